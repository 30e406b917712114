#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenId.h"

namespace engine {

class TweenBase;

// What Tween and Sequence handles share. A handle owns nothing: once its tween has completed, been
// killed or lost its target, the handle reads as inactive and changing it does nothing. A tween that
// joined a sequence is controlled through the sequence: changing or killing it through its own handle
// throws std::logic_error.
class TweenRef {
public:
    // True while the tween waits or runs (inside a sequence too) and what it animates exists.
    bool IsActive() const;
    // Stops the tween. With complete, it first jumps to its end state and runs the callbacks that
    // the rest of it would have run (its completion callback last); without, no callback runs.
    void Kill(bool complete = false) const;

    TweenId Id() const { return id_; }
    friend bool operator==(const TweenRef& a, const TweenRef& b) { return a.id_ == b.id_; }

protected:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : id_(id) {}

    // The tween while it is not done, else null; throws std::logic_error when it is in a sequence.
    TweenBase* Live() const;
    void SetOnStart(std::function<void()> callback) const;
    void SetOnComplete(std::function<void()> callback) const;
    void SetUnscaledFlag(bool unscaled) const;

private:
    TweenId id_;
};

// The settings every kind of tween handle offers, returning the handle itself so they chain.
template <class Self>
class TweenControls : public TweenRef {
public:
    // Runs once, at the tween's first update, after it read its start values.
    Self& OnStart(std::function<void()> callback) {
        SetOnStart(std::move(callback));
        return static_cast<Self&>(*this);
    }
    // Runs once, when the tween reaches its end (or is killed with complete).
    Self& OnComplete(std::function<void()> callback) {
        SetOnComplete(std::move(callback));
        return static_cast<Self&>(*this);
    }
    // Unscaled: advance in real time, also while the time scale is 0. Scaled by default.
    Self& SetUnscaled(bool unscaled = true) {
        SetUnscaledFlag(unscaled);
        return static_cast<Self&>(*this);
    }

protected:
    using TweenRef::TweenRef;
};

}  // namespace engine
