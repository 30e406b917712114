/*
 * Hands the owning object to the engine's static batching when the behaviour starts.
 */
#include "ui/utility/StaticBatchThis.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/StaticBatching.h"

namespace OrloUtility {

void StaticBatchThis::OnStart() { engine::gui::StaticBatching::Combine(Owner()); }

}  // namespace OrloUtility
