#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/tween/TimedTween.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// Tweens, pauses and callbacks run one after another. Time left over when one part ends runs on into
// the next, so parts of no length pass within the same update. It dies, with all its tweens, when an
// object one of its tweens animates is destroyed.
class SequenceTween final : public TweenBase {
public:
    SequenceTween() = default;

    // The tween is driven by the sequence from now on. Throws std::logic_error once the sequence has
    // started or when the tween has started or joined a sequence, std::invalid_argument for a tween
    // with endless loops.
    void Append(TimedTween& tween);
    // Throws std::invalid_argument for a negative or non-finite length.
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);

    bool TargetsAlive() const override;
    bool Animates(ObjectId target) const override;
    std::vector<TweenBase*> Children() const override;

private:
    struct Part {
        TimedTween* tween = nullptr;  // or
        double interval = 0;          // or
        std::function<void()> callback;
    };

    void Begin() override {}
    double Advance(double seconds) override;
    void CompleteRest() override;
    void OnKilled() override;
    void RequireNotStarted() const;

    std::vector<Part> parts_;
    std::size_t current_ = 0;
    double intervalElapsed_ = 0;
};

}  // namespace engine
