/*
 * Opens a batch on the running engine's lifecycle at construction and closes it at destruction.
 */
#include "engine/core/CreationBatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"

namespace engine {

CreationBatch::CreationBatch() { Engine::Current().lifecycle_->OpenBatch(); }

CreationBatch::~CreationBatch() { Engine::Current().lifecycle_->CloseBatch(); }

}  // namespace engine
