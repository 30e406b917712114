/*
 * Hands out slots with fresh serials, reusing freed slots, and deletes the scene objects it owns.
 */
#include "engine/core/ObjectTable.h"

#include <utility>

namespace engine {

namespace {
// Process-wide, never reset: an id from an earlier engine can never match a later object.
std::uint64_t g_nextSerial = 1;
}  // namespace

ObjectTable::~ObjectTable() {
    for (auto& owned : owned_) {
        std::unique_ptr<SceneObject> object = std::move(owned);
    }
}

ObjectId ObjectTable::Register(Object& object) {
    std::uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        // Both vectors grow together, so one slot number indexes either.
        slots_.emplace_back();
        owned_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    slots_[slot] = {&object, g_nextSerial++};
    return {slot, slots_[slot].serial};
}

void ObjectTable::Unregister(ObjectId id) {
    // A stale id is ignored, which keeps a slot from entering the free list twice.
    if (!Resolve(id)) return;
    slots_[id.slot] = {};
    free_.push_back(id.slot);
}

void ObjectTable::Adopt(std::unique_ptr<SceneObject> object) {
    std::uint32_t slot = object->Id().slot;
    owned_[slot] = std::move(object);
}

void ObjectTable::Free(SceneObject& object) {
    // The local pointer deletes the object on return, when the table's entry is already null.
    std::unique_ptr<SceneObject> owned = std::move(owned_[object.Id().slot]);
}

}  // namespace engine
