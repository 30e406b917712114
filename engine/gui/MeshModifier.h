#pragma once

#include "engine/core/Behaviour.h"

namespace engine::gui {

class MeshBuilder;

// A component that rewrites the mesh of the UI graphic on its own object. ModifyMesh runs, in
// component order, every time the graphic rebuilds its mesh while the modifier is active and
// enabled; it may replace the mesh entirely. Enabling or disabling it rebuilds the graphic
// (overrides of OnEnabled and OnDisabled call the base).
class MeshModifier : public Behaviour {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void MarkGraphicDirty();
};

}  // namespace engine::gui
