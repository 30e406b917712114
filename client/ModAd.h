#pragma once

#include <functional>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"

// The game's ad facade, on the client's menu object kept across loads: one ad at a time, and the
// game stands still (time scale 0, music muted) while an ad is on screen. Its end sets the time
// scale to 1, whatever it was before.
class ModAd : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
    // The last one created.
    static engine::Handle<ModAd> Instance() { return instance_; }

    // Lost levels after which a lost level asks for an interstitial.
    int noInterTimes = 3;
    bool isShowInter = false;
    bool isShowVideo = false;

    // Dropped without notice while an ad is on screen.
    void ShowInter(const std::string& placement);
    // As ShowInter, with probability pro.
    void ShowInterWithPro(const std::string& placement, float pro);
    // Dropped without notice, and isWatchVideoOver never called, while an ad is on screen; else
    // isWatchVideoOver hears, once the video has gone, whether it was watched to the end.
    void ShowVideo(const std::string& placement, std::function<void(bool)> isWatchVideoOver);
    // As ShowVideo, for a screen that may be gone when the video ends: then nothing runs.
    template <class Screen>
    void ShowVideo(const std::string& placement, Screen* screen, void (Screen::*isWatchVideoOver)(bool)) {
        ShowVideo(placement, [self = engine::Handle<Screen>(screen), isWatchVideoOver](bool watched) {
            if (Screen* alive = self.Get()) (alive->*isWatchVideoOver)(watched);
        });
    }

    // A banner with the empty placement.
    void ShowBanner();

protected:
    void OnCreate() override;

private:
    bool Busy() const { return isShowInter || isShowVideo; }
    // The game around an ad: frozen and silent while it shows (the facade's showing flag set),
    // running once it has gone.
    static void Freeze(const engine::Handle<ModAd>& self, bool ModAd::*showing, bool frozen);
    static void ResetInstance() { instance_.Reset(); }

    inline static engine::Handle<ModAd> instance_;
};

FK_TYPE_NAME(ModAd, "ModAd")
