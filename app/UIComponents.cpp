/*
 * Registers the component classes used by the UI and its scenes with the layout engine's
 * ComponentTypes, one call for each class. The work sits in one plain function that takes no
 * arguments, returns nothing and keeps no state of its own. Nothing is registered by including a
 * header or by static initialisation here, so the calls take effect only once RegisterUIComponents
 * runs. Each class is passed as a template argument, which ties this list to the includes above: a
 * new component needs its header there and a line below.
 */
#include "app/GameComponents.h"
#include "engine/layout/ComponentTypes.h"
#include "ui/DarkHole.h"
#include "ui/DiamondPool.h"
#include "ui/SimpleScroller.h"
#include "ui/KPool/AnimPool.h"
#include "ui/KPool/OrderBasePool.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenScale.h"
#include "ui/DontDestroyThis.h"
#include "ui/ModTip.h"
#include "ui/TestMivoGrey.h"
#include "ui/mask/DebugRectClipMask.h"
#include "ui/mask/DebugStencilInfo.h"
#include "ui/mesh/UVMove.h"
#include "ui/scripts/AtsMobileVegatation.h"
#include "ui/scripts/CameraFly.h"
#include "ui/scripts/MouseLook.h"
#include "ui/scripts/Move.h"
#include "ui/scripts/Rotate.h"
#include "ui/scripts/SampleAnimation.h"
#include "ui/scripts/ShowMarkerIcon.h"
#include "ui/utility/AutoDestroy.h"
#include "ui/utility/CameraLayerCull.h"
#include "ui/utility/CommonPlayerSetting.h"
#include "ui/utility/CubeMarker.h"
#include "ui/utility/DestroyOnCreate.h"
#include "ui/utility/LoadTemplateOnCreate.h"
#include "ui/utility/Pool.h"
#include "ui/utility/ShowFPS.h"
#include "ui/utility/SphereMarker.h"
#include "ui/utility/StaticBatchThis.h"
#include "ui/widgets/ActivePanelDialog.h"
#include "ui/widgets/AnimatorCheckEnd.h"
#include "ui/widgets/Empty4Raycast.h"
#include "ui/widgets/ImageSpriteReassign.h"
#include "ui/widgets/PotSprite.h"
#include "ui/widgets/RawImagePot.h"
#include "ui/widgets/SliderColors.h"
#include "ui/widgets/TextFontFix.h"
#include "ui/widgets/TextFontReassign.h"
#include "ui/widgets/UIEffectOrder.h"
#include "ui/widgets/UIFontDirty.h"

namespace fourkitchens {

// Call this before anything depends on these registrations. The list is written out by hand, so a
// class that is renamed or removed breaks the build here instead of dropping out silently.
void RegisterUIComponents() {
    using engine::layout::ComponentTypes;
    // UI here is a different namespace from the ZOdirid::UI used further down, so the qualifiers
    // cannot be shortened to match each other.
    ComponentTypes::Register<UI::ModTip>();
    ComponentTypes::Register<VUI::DiamondPool>();
    ComponentTypes::Register<SimpleScroller>();
    ComponentTypes::Register<AnimPool>();
    ComponentTypes::Register<OrderBasePool>();
    ComponentTypes::Register<TweenAlpha>();
    ComponentTypes::Register<TweenScale>();
    ComponentTypes::Register<UIEffectOrder>();
    ComponentTypes::Register<Empty4Raycast>();
    ComponentTypes::Register<Game::DarkHole>();
    ComponentTypes::Register<AnimatorCheckEnd>();
    ComponentTypes::Register<ZOdirid::PotSprite>();
    ComponentTypes::Register<RawImagePot>();
    ComponentTypes::Register<SliderColors>();
    ComponentTypes::Register<ActivePanelDialog>();
    // Keep the full ZOdirid::UI prefix: a bare UI:: would search the namespace that holds ModTip.
    ComponentTypes::Register<ZOdirid::UI::ImageSpriteReassign>();
    ComponentTypes::Register<ZOdirid::UI::TextFontReassign>();
    ComponentTypes::Register<ZOdirid::UI::TextFontFix>();
    ComponentTypes::Register<UIFontDirty>();
    ComponentTypes::Register<OrloUtility::Pool>();
    ComponentTypes::Register<OrloUtility::AutoDestroy>();
    ComponentTypes::Register<OrloUtility::ShowFPS>();
    ComponentTypes::Register<OrloUtility::CommonPlayerSetting>();
    ComponentTypes::Register<OrloUtility::CameraLayerCull>();
    ComponentTypes::Register<OrloUtility::DestroyOnCreate>();
    ComponentTypes::Register<OrloUtility::LoadTemplateOnCreate>();
    ComponentTypes::Register<OrloUtility::StaticBatchThis>();
    ComponentTypes::Register<OrloUtility::SphereMarker>();
    ComponentTypes::Register<OrloUtility::CubeMarker>();
    ComponentTypes::Register<TestMivoGrey>();
    ComponentTypes::Register<DebugRectClipMask>();
    ComponentTypes::Register<DebugStencilInfo>();
    ComponentTypes::Register<UVMove>();
    ComponentTypes::Register<MouseLook>();
    // Unqualified names are looked up in fourkitchens first and then in the global namespace. With
    // names as short as Move and Rotate, a class of the same name added to fourkitchens would win
    // over a global one and be registered in its place.
    ComponentTypes::Register<Move>();
    ComponentTypes::Register<Rotate>();
    ComponentTypes::Register<CameraFly>();
    ComponentTypes::Register<Game::AtsMobileVegatation>();
    ComponentTypes::Register<SampleAnimation>();
    ComponentTypes::Register<ShowMarkerIcon>();
    ComponentTypes::Register<Game::DontDestroyThis>();
}

}  // namespace fourkitchens
