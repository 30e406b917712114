#include "client/UI/QRCodeDialog.h"

#include <vector>

#include "client/ModMenu.h"
#include "engine/core/Log.h"
#include "ui/ButtonBinding.h"
#include "ui/QRGenerator.h"

namespace UI {

void QRCodeDialog::Show(const std::string& url) {
    ModMenu* menu = ModMenu::Ins().Get();
    if (!menu) return engine::Log::Error("QRCodeDialog: no client screen stack to show the address on");
    menu->Overlay(std::vector<std::string>{"UI/AlphaBg", ITEM_NAME}, {url});
}

void QRCodeDialog::OnCreate() {
    if (BackBtn) VUI::BindButton(this, BackBtn, "BackBtn", &QRCodeDialog::OnBackClick);
}

void QRCodeDialog::OnUIShowArgs(const std::string& url) {
    url_ = url;
    engine::gui::RawImage* image = imgQRCode.Get();
    if (!image || url.empty()) return;
    image->SetTexture(ZOdirid::QR::QRGenerator::EncodeString(url));
}

void QRCodeDialog::OnBackClick() {
    if (ModMenu* menu = ModMenu::Ins().Get()) menu->Back(true);
}

}  // namespace UI
