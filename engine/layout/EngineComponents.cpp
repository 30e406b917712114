/*
 * Lists the engine's component types under the names layout files use for them. The registry in
 * ComponentTypes goes through this list while it is being constructed, so these names are taken
 * before a subsystem can register its own. Each entry captures, through ComponentType::Of, the
 * functions that make, attach and address one C++ type.
 */
#include "engine/layout/EngineComponents.h"

#include "engine/gui/Animator.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/Button.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/ClipAnimation.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/HitArea.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/Mask.h"
#include "engine/gui/Light.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/NavAgent.h"
#include "engine/gui/ParticleRenderer.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/PhysicsBody.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/RectClipMask.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Slider.h"
#include "engine/gui/SpriteRenderer.h"
#include "engine/gui/Text.h"
#include "engine/gui/TextInput.h"
#include "engine/gui/Toggle.h"

namespace engine::layout {

// To add a type, include its header and add an entry; it must derive from Component, declare its
// fields and be default constructible, or Of does not compile. The order of entries does not
// matter, but names and types must each be unique: a clash throws std::logic_error while the
// registry is constructed.
std::vector<ComponentType> EngineComponentTypes() {
    using namespace gui;
    // The names are written out rather than taken from TypeName, so renaming a class leaves layout
    // files readable, while changing a string here makes Find return null for files that use the
    // old one. Registering one of these types again under a second name throws.
    return {
        ComponentType::Of<Canvas>("Canvas"),
        ComponentType::Of<CanvasGroup>("CanvasGroup"),
        ComponentType::Of<PointerHitTarget>("PointerHitTarget"),
        ComponentType::Of<EventSystem>("EventSystem"),
        ComponentType::Of<Camera>("Camera"),
        ComponentType::Of<Image>("Image"),
        ComponentType::Of<RawImage>("RawImage"),
        ComponentType::Of<Text>("Text"),
        ComponentType::Of<HitArea>("HitArea"),
        ComponentType::Of<Button>("Button"),
        ComponentType::Of<Toggle>("Toggle"),
        ComponentType::Of<Slider>("Slider"),
        ComponentType::Of<TextInput>("TextInput"),
        ComponentType::Of<ScrollView>("ScrollView"),
        ComponentType::Of<RectClipMask>("RectClipMask"),
        ComponentType::Of<Mask>("Mask"),
        ComponentType::Of<LayoutElement>("LayoutElement"),
        ComponentType::Of<Animator>("Animator"),
        ComponentType::Of<ClipAnimation>("ClipAnimation"),
        ComponentType::Of<ParticleSystem>("ParticleSystem"),
        ComponentType::Of<ParticleRenderer>("ParticleRenderer"),
        ComponentType::Of<SpriteRenderer>("SpriteRenderer"),
        ComponentType::Of<MeshFilter>("MeshFilter"),
        ComponentType::Of<MeshRenderer>("MeshRenderer"),
        ComponentType::Of<Light>("Light"),
        ComponentType::Of<AudioSource>("AudioSource"),
        ComponentType::Of<PhysicsBody>("PhysicsBody"),
        ComponentType::Of<NavAgent>("NavAgent"),
    };
}

}  // namespace engine::layout
