#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/DecimalText.h"

namespace UI_::Scripts::Util::Core {

// Picks items at random with probability proportional to their integer weights.
template <class T>
class RandomBuilder {
public:
    // config: pairs of (item, weight), walked in its own order. An item of weight 0 is never picked.
    // A negative weight, or one that would take the total beyond 32 bits, is logged and the item
    // skipped like weight 0.
    template <class Config>
    explicit RandomBuilder(const Config& config) {
        for (const auto& [item, weight] : config) Add(item, weight);
    }

    // One item drawn with the shared random generator; throws std::runtime_error when no item has weight.
    T GetNext() const { return ItemAt(engine::Random::Shared().Int(0, _maxPoint)); }

    // The item whose share of the total covers point (0 <= point < total).
    T ItemAt(int point) const {
        int previous = 0;
        for (const auto& [key, item] : _axis) {
            if (previous <= point && point < key) return item;
            previous = key;
        }
        throw std::runtime_error("产生器逻辑出错");
    }

private:
    void Add(const T& item, std::int64_t weight) {
        if (weight == 0) return;
        if (weight < 0 || weight > std::numeric_limits<int>::max() - _maxPoint) {
            engine::Log::Error("RandomBuilder: weight " + DecimalText(weight) + " skipped: below 0 or total beyond 32 bits");
            return;
        }
        _maxPoint += static_cast<int>(weight);
        _axis.emplace(_maxPoint, item);
    }

    std::map<int, T> _axis;
    int _maxPoint = 0;
};

}  // namespace UI_::Scripts::Util::Core
