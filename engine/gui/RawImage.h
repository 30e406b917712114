#pragma once

#include <memory>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Texture.h"

namespace engine::gui {

// A graphic showing a whole texture, or the part of it named by texture coordinates.
class RawImage : public Graphic {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // The shown part in texture units; (0, 0, 1, 1) is the whole texture, a larger one repeats it.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);
    // Collapses the anchors to their minimum and sizes the rectangle to the shown texels; nothing
    // without a texture or a layout rectangle.
    void SetNativeSize();

    // A layout file's uvRect may not have a negative size.
    std::string FieldFault() const;

protected:
    void PopulateMesh(MeshBuilder& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::gui
