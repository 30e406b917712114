/*
 * Guards a text field while it has the focus: strInput follows the text during editing and is
 * written back over it each frame otherwise.
 */
#include "ui/focus/FocusInputItem.h"

#include "engine/gui/TextInput.h"

namespace ZOdirid::Focus {

void FocusInputItem::OnCreate() {
    FocusItem::OnCreate();
    if (!inputItem) inputItem = GetComponent<engine::gui::TextInput>();
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    isFoucsed = true;
    // Taken at focus, or the first update outside editing would write back an old text.
    if (engine::gui::TextInput* field = inputItem.Get()) strInput = field->Content();
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    isFoucsed = false;
}

void FocusInputItem::OnUpdate() {
    engine::gui::TextInput* field = inputItem.Get();
    if (!isFoucsed || !field) return;
    if (field->IsEditing()) {
        strInput = field->Content();
    } else {
        field->SetContent(strInput);
    }
}

}  // namespace ZOdirid::Focus
