/*
 * Ties an object's lifetime to the running engine's table: construction obtains the id,
 * destruction gives it up, and lookups resolve through it.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectTable.h"

namespace engine {

Object::Object() : id_(Engine::Current().objects_->Register(*this)) {}

Object::~Object() {
    if (Engine::IsRunning()) Engine::Current().objects_->Unregister(id_);
}

Object* ResolveObject(ObjectId id) {
    if (!Engine::IsRunning()) return nullptr;
    return Engine::Current().objects_->Resolve(id);
}

}  // namespace engine
