#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Vec.h"
#include "engine/tween/TimedTween.h"

namespace engine {

// A tween of a value read through a getter and written through a setter (a float, Vec2 or Vec3). It
// runs from the value it reads when it starts, or from a given "from" value, to its end value; when
// relative, the end value is an offset from that start.
template <class T>
class PropertyTween : public TimedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // Throws std::invalid_argument for a missing getter or setter (and as TimedTween does).
    PropertyTween(Getter getter, Setter setter, T end, float duration, Object* target)
        : TimedTween(duration, target), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        if (!getter_ || !setter_) throw std::invalid_argument("A tween needs both a getter and a setter");
    }

    void SetRelative(bool relative) override {
        RequireNotStarted();
        relative_ = relative;
    }
    // Starts from this value instead of the current one, and writes it at once so that nothing shows
    // the old value before the first update.
    void SetFrom(T from) {
        RequireNotStarted();
        from_ = from;
        setter_(from);
    }

protected:
    // The value written at this point; a subclass may shape the path.
    virtual T ValueAt(float eased, float linear) const {
        (void)linear;
        // Exactly the start at 0 and exactly the end at 1; beyond them outside 0...1 (overshooting eases).
        return start_ * (1 - eased) + end_ * eased;
    }

private:
    void Capture() override {
        start_ = from_ ? *from_ : getter_();
        if (relative_) end_ = start_ + end_;
    }
    void Apply(float eased, float linear) override { setter_(ValueAt(eased, linear)); }
    void RequireNotStarted() const {
        if (HasStarted()) throw std::logic_error("A tween's start and end cannot change once it has started");
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    std::optional<T> from_;
    bool relative_ = false;
};

}  // namespace engine
