#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenId.h"

namespace engine {

// The running engine's tweens: owns them, finds them by id and advances them once per frame, after
// every OnAfterUpdate. A tween made while the tweens update (in a callback) first runs at the next
// update. Finished tweens are freed at the end of an update, never while a callback may still hold
// them.
class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The running engine's runner, made on first use (it hooks into the engine's frame then). Throws
    // std::logic_error when no engine runs.
    static TweenRunner& Current();
    // The runner if one exists, else null.
    static TweenRunner* Existing();

    TweenId Add(std::unique_ptr<TweenBase> tween);
    // The tween with that id until it is freed, else null.
    TweenBase* Find(TweenId id) const;

    // Every update of the frame: scaled tweens by the frame's scaled seconds, unscaled ones by its
    // unscaled seconds.
    void Update(float scaledSeconds, float unscaledSeconds);
    // Completes a tween (guarded: an error is logged and the tween is killed); one whose target is
    // gone is only killed.
    void Complete(TweenBase& tween);
    // The tweens that are not inside a sequence and not done, in order of making.
    std::vector<TweenBase*> Running() const;

private:
    struct Slot {
        std::unique_ptr<TweenBase> tween;
        std::uint64_t serial = 0;
    };

    static void Reset();
    void Step(TweenBase& tween, float seconds);
    void Free(TweenBase& tween);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<TweenBase*> topLevel_;  // in order of making; done and nested ones leave at an update
    std::vector<TweenBase*> finished_;  // freed at the end of an update
};

}  // namespace engine
