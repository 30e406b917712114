#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

namespace UI {

// The lobby dialog that offers diamonds for a rewarded video. A watched video returns to the main
// board, closing every screen above it, and pays the tuning's moreDiamondNum.
class WatchAdDialog : public VUI::UIBehaviour {
public:
    engine::Handle<engine::SceneObject> SureBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("SureBtn", &WatchAdDialog::SureBtn); }

    // Overlays the dialog on the lobby's stack; without a lobby nothing shows.
    static void Show();

    void OnSureClick();

protected:
    void OnCreate() override;

private:
    void OnVideoOver(bool watched);
};

}  // namespace UI

FK_TYPE_NAME(UI::WatchAdDialog, "UI.WatchAdDialog")
