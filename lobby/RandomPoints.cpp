/*
 * Numbers BreathPoint children by position, which sets their phase.
 */
#include "lobby/RandomPoints.h"

#include "engine/core/SceneObject.h"
#include "lobby/BreathPoint.h"

void RandomPoints::SetPointsIndex() {
    const auto& children = Owner().Children();
    // A child without a BreathPoint is skipped but still uses up an index.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (auto* point = children[i]->GetComponent<BreathPoint>()) point->pointIndex = static_cast<int>(i);
}
