#pragma once

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/RawImage.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// Shows a web address as a QR code on the client's screen stack, for TV mode, where no browser
// opens.
class QRCodeDialog : public VUI::UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

    engine::Handle<engine::gui::RawImage> imgQRCode;
    engine::Handle<engine::SceneObject> BackBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("imgQRCode", &QRCodeDialog::imgQRCode);
        v.Field("BackBtn", &QRCodeDialog::BackBtn);
    }

    // Overlays the dialog on the client's stack; without one nothing shows.
    static void Show(const std::string& url);

    void OnUIShowArgs(const std::string& url);
    void OnBackClick();
    // The address shown.
    const std::string& Address() const { return url_; }

protected:
    void OnCreate() override;

private:
    std::string url_;
};

inline const bool kQRCodeDialogShowArgs = VUI::UIShowArgs::Register(&QRCodeDialog::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::QRCodeDialog, "UI.QRCodeDialog")
