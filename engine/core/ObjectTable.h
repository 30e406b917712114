#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The engine's slot table: every live object by id, and ownership of every scene object.
class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;
    // Frees every scene object still owned, without callbacks.
    ~ObjectTable();

    ObjectId Register(Object& object);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.slot >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.slot];
        return slot.serial == id.serial && id.serial != 0 ? slot.object : nullptr;
    }

    void Adopt(std::unique_ptr<SceneObject> object);
    // Frees one scene object (its components with it; its children are freed separately).
    void Free(SceneObject& object);

private:
    struct Slot {
        Object* object = nullptr;
        std::uint64_t serial = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<SceneObject>> owned_;  // by slot
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
