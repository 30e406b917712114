#include "engine/tween/TweenRunner.h"

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::unique_ptr<TweenRunner> g_runner;
std::uint64_t g_nextSerial = 1;  // never reused within the process

// Runs one step of a tween; an error from it (a getter or setter that throws) is logged and ends
// the tween, while the other tweens go on.
template <class F>
void Guarded(TweenBase& tween, F&& step) {
    std::string what;
    try {
        step();
        return;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "unknown error";
    }
    Log::Error("Error in a tween: " + what);
    tween.Kill();
}

}  // namespace

TweenRunner& TweenRunner::Current() {
    Engine& engine = Engine::Current();
    if (!g_runner) {
        g_runner = std::make_unique<TweenRunner>();
        StaticReset::Register(&TweenRunner::Reset);
        engine.AddFrameHook(FramePhase::AfterUpdate, [] {
            if (g_runner) g_runner->Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
        });
    }
    return *g_runner;
}

TweenRunner* TweenRunner::Existing() { return g_runner.get(); }

void TweenRunner::Reset() { g_runner.reset(); }

TweenId TweenRunner::Add(std::unique_ptr<TweenBase> tween) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    tween->id_ = {slot, g_nextSerial++};
    slots_[slot].serial = tween->id_.serial;
    topLevel_.push_back(tween.get());
    slots_[slot].tween = std::move(tween);
    return slots_[slot].tween->id_;
}

TweenBase* TweenRunner::Find(TweenId id) const {
    if (id.serial == 0 || id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.serial == id.serial ? slot.tween.get() : nullptr;
}

void TweenRunner::Update(float scaledSeconds, float unscaledSeconds) {
    // One pass steps the tweens and sorts out the finished ones. Tweens made meanwhile (past count)
    // wait for the next update. Nothing is freed before the pass ends: a callback may still reach
    // any tween, and freeing a sequence frees its tweens, which may come later in the list.
    const std::size_t count = topLevel_.size();
    std::size_t kept = 0;
    const auto sort = [&](TweenBase* tween) {
        if (tween->IsNested()) return;  // its sequence drives and frees it
        if (tween->IsDone()) {
            finished_.push_back(tween);
        } else {
            topLevel_[kept++] = tween;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* tween = topLevel_[i];
        if (!tween->IsDone() && !tween->IsNested()) Step(*tween, tween->IsUnscaled() ? unscaledSeconds : scaledSeconds);
        sort(tween);
    }
    for (std::size_t i = count; i < topLevel_.size(); ++i) sort(topLevel_[i]);
    topLevel_.resize(kept);
    for (TweenBase* tween : finished_) Free(*tween);
    finished_.clear();
}

void TweenRunner::Step(TweenBase& tween, float seconds) {
    Guarded(tween, [&] { tween.Step(seconds); });
}

void TweenRunner::Complete(TweenBase& tween) {
    // A tween whose target is gone dies with it: nothing is left to put in its end state.
    if (!tween.TargetsAlive()) {
        tween.Kill();
        return;
    }
    Guarded(tween, [&] { tween.Complete(); });
}

std::vector<TweenBase*> TweenRunner::Running() const {
    std::vector<TweenBase*> running;
    for (TweenBase* tween : topLevel_)
        if (!tween->IsDone() && !tween->IsNested()) running.push_back(tween);
    return running;
}

void TweenRunner::Free(TweenBase& tween) {
    for (TweenBase* child : tween.Children()) Free(*child);
    const std::uint32_t slot = tween.id_.slot;
    slots_[slot].serial = 0;
    slots_[slot].tween.reset();  // tween is gone from here on
    freeSlots_.push_back(slot);
}

}  // namespace engine
