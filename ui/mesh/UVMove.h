#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"

namespace engine::gui {
class Renderer;
}

// Scrolls a material's texture at a constant speed in scaled time; the offset is never wrapped.
class UVMove : public engine::Behaviour {
public:
    engine::Vec2 Speed;  // texture units per second
    std::string PropertyName = "_MainTex";
    engine::Handle<engine::gui::Renderer> Renderer;  // when unset, the renderer of its own object
    bool SharedMaterial = true;  // false: the renderer's own copy of its material

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Vec2 _offset;
};

FK_TYPE_NAME(UVMove, "UVMove")
