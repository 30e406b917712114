#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Identity of an engine-owned object: its slot in the engine's object table and the serial of the
// occupant. Serials are never reused within the process, so the id of a destroyed object (or of an
// object of an earlier engine) never resolves again.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;  // 0: no object

    bool IsNull() const { return serial == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Base of everything a handle can point at (scene objects and components). An object registers in
// the running engine's table when it is constructed and leaves it when it is freed, so handles read
// as null from the moment the memory is gone. Constructing one without a running engine throws.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // True from the destruction request until the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    Object();

private:
    friend class ObjectTable;
    friend class Lifecycle;
    ObjectId id_;
    bool destroying_ = false;
};

// The live object with this id, or null once it is freed or when no engine runs.
Object* ResolveObject(ObjectId id);

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<std::uint64_t>{}(id.serial);
    }
};
