/*
 * Adds Speed times the frame time to an offset and writes it to a material's texture property; at
 * speed 0.5, a 0.02 s frame adds 0.01.
 */
#include "ui/mesh/UVMove.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/gui/Material.h"
#include "engine/gui/Renderer.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/ValueFields.h"

void UVMove::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Speed", &UVMove::Speed);
    v.Field("PropertyName", &UVMove::PropertyName);
    v.Field("Renderer", &UVMove::Renderer);
    v.Field("SharedMaterial", &UVMove::SharedMaterial);
}

void UVMove::OnCreate() {
    if (!Renderer) Renderer = GetComponent<engine::gui::Renderer>();
}

void UVMove::OnUpdate() {
    // The offset grows even while there is no renderer, so one assigned later starts at the
    // accumulated value.
    _offset = _offset + Speed * engine::Time::DeltaTime();
    engine::gui::Renderer* renderer = Renderer.Get();
    if (!renderer) return;
    std::shared_ptr<engine::gui::Material> material = SharedMaterial ? renderer->SharedMaterial() : renderer->OwnMaterial();
    if (material) material->SetTextureOffset(PropertyName, _offset);
}
