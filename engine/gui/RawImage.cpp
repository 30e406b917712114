/*
 * Draws its layout rectangle as a single quad in the graphic's colour, mapped to uvRect_. Setters
 * mark the vertices dirty so that the mesh is built again from the new values.
 */
#include "engine/gui/RawImage.h"

#include "engine/gui/LayoutRect.h"
#include "engine/layout/ReferenceFields.h"

namespace engine::gui {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    LayoutRect* rect = Layout();
    if (!texture_ || !rect) return;
    // With equal anchors the parent's size adds nothing, so the size delta is the whole size: a
    // 200 x 100 texture at uvRect 0.5 x 1 gives 100 x 100.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                        static_cast<float>(texture_->Height()) * uvRect_.height});
}

std::string RawImage::FieldFault() const {
    if (uvRect_.width < 0 || uvRect_.height < 0) return "the field \"uvRect\" takes no negative width or height";
    return {};
}

void RawImage::PopulateMesh(MeshBuilder& mesh) { AddQuad(mesh, LocalRect(), uvRect_, ToColor32(GetColor())); }

void RawImage::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("texture", &RawImage::texture_);
    v.Field("uvRect", &RawImage::uvRect_);
}

}  // namespace engine::gui
