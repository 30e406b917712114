/*
 * Keeps one shared list of layer names in which a name's index is its drawing order. The list
 * holds the default layer from the start, and both Define and the reset preserve that, so Order
 * can fall back on it.
 */
#include "engine/gui/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/StaticReset.h"

namespace engine::gui {
namespace {

std::vector<std::string> DefaultNames() { return {std::string(SortingLayers::kDefault)}; }

std::vector<std::string> names = DefaultNames();

void ResetNames() { names = DefaultNames(); }
StaticReset resetNames{&ResetNames};

int IndexOf(std::string_view name) {
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> layers) {
    // Duplicates are rejected before the shared list is touched, so a throw leaves the earlier
    // layers in force.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (std::find(layers.begin() + static_cast<std::ptrdiff_t>(i) + 1, layers.end(), layers[i]) != layers.end())
            throw std::invalid_argument("The sorting layer \"" + layers[i] + "\" is defined twice");
    // Given "Back" and "Front", the list becomes "Default", "Back", "Front", and Order("Front") is
    // 2.
    if (std::find(layers.begin(), layers.end(), kDefault) == layers.end())
        layers.insert(layers.begin(), std::string(kDefault));
    names = std::move(layers);
}

const std::vector<std::string>& SortingLayers::Names() { return names; }

bool SortingLayers::Exists(std::string_view name) { return IndexOf(name) >= 0; }

int SortingLayers::Order(std::string_view name) {
    int index = IndexOf(name);
    return index >= 0 ? index : IndexOf(kDefault);
}

}  // namespace engine::gui
