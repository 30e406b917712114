#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// The one-button message dialog on the lobby's stack. Its button closes it first and then runs the
// action, so a dialog the action opens lands on the screen below.
class CommonDialog : public VUI::UIBehaviour {
public:
    using Action = std::function<void()>;

    engine::Handle<engine::gui::Text> ContentText;  // optional
    engine::Handle<engine::gui::Text> ConfirmText;
    engine::Handle<engine::gui::Button> ConfirmBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("ContentText", &CommonDialog::ContentText);
        v.Field("ConfirmText", &CommonDialog::ConfirmText);
        v.Field("ConfirmBtn", &CommonDialog::ConfirmBtn);
    }

    static const std::vector<std::string> UINames;
    static std::string GetDefaultConfirmText();

    // Without a lobby stack this logs an error and shows nothing.
    static void Show(const std::string& content, const std::string& confirmText, Action confirmAction);
    static void Alert(const std::string& content, const std::string& confirmText, Action confirmAction);
    static void Alert(const std::string& content, Action confirmAction);

    void OnUIShowArgs(const std::string& content, const std::string& confirmText, const Action& confirmAction);

private:
    void OnConfirm();

    Action confirmAction_;
};

inline const bool kCommonDialogShowArgs = VUI::UIShowArgs::Register(&CommonDialog::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::CommonDialog, "UI.CommonDialog")
