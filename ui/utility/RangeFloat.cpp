/*
 * Draws a range's random value from the engine's shared random generator.
 */
#include "ui/utility/RangeFloat.h"

#include "engine/core/Random.h"

namespace OrloUtility {

float RangeFloat::Random() const { return engine::Random::Shared().Float(min, max); }

}  // namespace OrloUtility
