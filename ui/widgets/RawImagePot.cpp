/*
 * Undoes anchor stretching on a raw image and restores its configured size.
 */
#include "ui/widgets/RawImagePot.h"

#include "engine/gui/LayoutRect.h"
#include "engine/layout/ValueFields.h"

void RawImagePot::SetOriginSize() {
    engine::gui::LayoutRect* rect = Layout();
    if (!rect) return;
    // With both anchors at one point, the size delta is the whole size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(OriginSize);
}

void RawImagePot::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    RawImage::Fields(v);
    v.Field("OriginSize", &RawImagePot::OriginSize);
}
