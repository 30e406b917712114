/*
 * Looks the tween up again by its id on every call, so a handle never keeps a pointer that could
 * go stale. Kill and the setters go through Live, which drops done tweens and refuses nested ones;
 * IsActive resolves directly and therefore also answers for a tween inside a sequence.
 */
#include "engine/tween/TweenRef.h"

#include <stdexcept>

#include "engine/tween/TweenBase.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

TweenBase* Resolve(TweenId id) {
    // Existing rather than Current, so using an old handle neither creates a runner nor throws
    // when no engine runs.
    TweenRunner* runner = TweenRunner::Existing();
    return runner ? runner->Find(id) : nullptr;
}

}  // namespace

bool TweenRef::IsActive() const {
    const TweenBase* tween = Resolve(id_);
    return tween && !tween->IsDone() && tween->TargetsAlive();
}

void TweenRef::Kill(bool complete) const {
    TweenBase* tween = Live();
    if (!tween) return;
    if (complete) {
        TweenRunner::Current().Complete(*tween);
    } else {
        tween->Kill();
    }
}

TweenBase* TweenRef::Live() const {
    TweenBase* tween = Resolve(id_);
    if (!tween || tween->IsDone()) return nullptr;
    if (tween->IsNested()) throw std::logic_error("A tween inside a sequence is controlled through its sequence");
    return tween;
}

void TweenRef::SetOnStart(std::function<void()> callback) const {
    if (TweenBase* tween = Live()) tween->SetOnStart(std::move(callback));
}

void TweenRef::SetOnComplete(std::function<void()> callback) const {
    if (TweenBase* tween = Live()) tween->SetOnComplete(std::move(callback));
}

void TweenRef::SetUnscaledFlag(bool unscaled) const {
    if (TweenBase* tween = Live()) tween->SetUnscaled(unscaled);
}

}  // namespace engine
