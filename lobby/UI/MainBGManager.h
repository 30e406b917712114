/*
 * Holds the background's two images and a list of objects, and offers a pair of calls, cover and
 * resume, that both go through one private method. Whoever covers the board must also report its
 * return, or the background stays dimmed.
 */
#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/Singleton.h"

namespace UI {

// The main board's background: dimmed, with some parts hidden, while a screen covers the board.
class MainBGManager : public Singleton<MainBGManager> {
public:
    engine::Handle<engine::gui::Image> flower;
    engine::Handle<engine::gui::Image> word;
    // Switched off on cover and on again at resume, whatever their state was before.
    std::vector<engine::Handle<engine::SceneObject>> hide;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("flower", &MainBGManager::flower);
        v.Field("word", &MainBGManager::word);
        v.Field("hide", &MainBGManager::hide);
    }

    void onMainBoardCover();
    void onMainBoardResume();

private:
    void Tint(float alpha, bool showHidden);
};

}  // namespace UI

FK_TYPE_NAME(UI::MainBGManager, "UI.MainBGManager")
