/*
 * Copies the stencil values of a graphic's final material into plain fields every frame. Without a
 * graphic those fields keep their last values, while the stencil depth is still refreshed from the
 * owner.
 */
#include "ui/mask/DebugStencilInfo.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Material.h"

void DebugStencilInfo::OnUpdate() {
    engine::gui::Graphic* graphic = GetComponent<engine::gui::Graphic>();
    if (graphic) {
        mat = graphic->MaterialForRendering();
        matName = mat->Name();
        stencil = mat->GetFloat("_Stencil");
        // Material properties are floats, so the value is cut to a whole number before it becomes
        // an enum.
        compF = std::trunc(mat->GetFloat("_StencilComp"));
        comp = static_cast<engine::gui::CompareFunction>(static_cast<int>(compF));
        passF = std::trunc(mat->GetFloat("_StencilOp"));
        pass = static_cast<engine::gui::StencilOp>(static_cast<int>(passF));
        w = mat->GetFloat("_StencilWriteMask");
        r = mat->GetFloat("_StencilReadMask");
        // The toolkit rebuilds the graphic, as the inspector asks it to.
        graphic->SetVerticesDirty();
    }
    stencil_Calc = engine::gui::Graphic::StencilDepthOf(Owner());
}
