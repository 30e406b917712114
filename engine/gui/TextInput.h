#pragma once

#include <string>
#include <string_view>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/gui/Selectable.h"

namespace engine::gui {

class Text;

// A single-line text field. A click while interactable starts editing (and selects the field);
// while editing, typed text arrives through InsertText, Backspace removes the last character and
// Return ends editing, as does losing the selection or being disabled. The field shows its content
// in its text component (one "*" per character when masked) and shows its placeholder graphic
// while empty.
class TextInput : public Selectable, public PointerClickHandler, public KeyHandler {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    const std::string& Content() const { return content_; }
    // Cut to the character limit; raises ValueChanged on a change.
    void SetContent(std::string content);
    void SetContentWithoutNotify(std::string content);
    // At most this many characters; 0 means no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool Masked() const { return masked_; }
    void SetMasked(bool masked);
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool IsEditing() const { return editing_; }
    void BeginEditing();
    // Raises EditEnded with the content when editing was going on.
    void EndEditing();
    // Appends typed UTF-8 text while editing (control characters are dropped), up to the limit.
    void InsertText(std::string_view text);

    MulticastDelegate<void(const std::string&)>& ValueChanged() { return valueChanged_; }
    MulticastDelegate<void(const std::string&)>& EditEnded() { return editEnded_; }

    void OnPointerClick(PointerEventData& pointer) override;
    void OnDeselect() override;
    void OnKey(const KeyEventData& key) override;

protected:
    void OnDisabled() override;

private:
    bool Apply(std::string content);
    void Show();

    std::string content_;
    int characterLimit_ = 0;
    bool masked_ = false;
    bool editing_ = false;
    Handle<Text> text_;
    Handle<Graphic> placeholder_;
    MulticastDelegate<void(const std::string&)> valueChanged_;
    MulticastDelegate<void(const std::string&)> editEnded_;
};

}  // namespace engine::gui
