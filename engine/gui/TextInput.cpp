/*
 * Keeps the content of an editable text field and mirrors it into a text and a placeholder
 * graphic. Content changes made by code, typing or Backspace go through Apply, which cuts to the
 * limit, stores and refreshes the display; SetContent adds the change event. Typing and keys have
 * an effect only between BeginEditing and EndEditing, and Return, deselection and disabling all
 * end editing through the same method.
 */
#include "engine/gui/TextInput.h"

#include "engine/gui/PointerEventData.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"

namespace engine::gui {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

// The text cut after `limit` characters.
std::string Truncate(std::string text, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls at the start of the first character past the limit, so no UTF-8 sequence
        // is split: "aéb" with limit 2 is cut at byte 3 and leaves "aé".
        if (seen++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

bool TextInput::Apply(std::string content) {
    if (characterLimit_ > 0) content = Truncate(std::move(content), static_cast<std::size_t>(characterLimit_));
    // Compared after the cut and before the move, so text typed into a full field counts as no
    // change and raises no event.
    bool changed = content != content_;
    content_ = std::move(content);
    Show();
    return changed;
}

void TextInput::SetContent(std::string content) {
    if (Apply(std::move(content))) valueChanged_.Invoke(content_);
}

void TextInput::SetContentWithoutNotify(std::string content) { Apply(std::move(content)); }

void TextInput::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Runs the present content through the new limit; if that shortens it, ValueChanged is raised.
    SetContent(content_);
}

void TextInput::SetMasked(bool masked) {
    masked_ = masked;
    Show();
}

Text* TextInput::TextComponent() const { return text_.Get(); }

void TextInput::SetTextComponent(Text* text) {
    text_ = text;
    Show();
}

Graphic* TextInput::Placeholder() const { return placeholder_.Get(); }

void TextInput::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void TextInput::Show() {
    // The stars are counted per character rather than per byte, so "é" shows one star.
    if (Text* text = text_.Get()) text->SetContent(masked_ ? std::string(CountCharacters(content_), '*') : content_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(content_.empty());
}

void TextInput::BeginEditing() {
    editing_ = true;
    Select();
}

void TextInput::EndEditing() {
    if (!editing_) return;
    // Cleared before the event, so a listener that disables or deselects the field cannot raise
    // EditEnded a second time.
    editing_ = false;
    editEnded_.Invoke(content_);
}

void TextInput::InsertText(std::string_view text) {
    if (!editing_) return;
    std::string typed;
    // Dropping control bytes removes tabs and line breaks. The unsigned cast matters where char is
    // signed: the bytes of "é" would be negative there and fail the test against 0x20.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
    SetContent(content_ + typed);
}

void TextInput::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) BeginEditing();
}

void TextInput::OnDeselect() {
    Selectable::OnDeselect();
    EndEditing();
}

void TextInput::OnKey(const KeyEventData& key) {
    if (!editing_ || !key.pressed) return;
    if (key.key == KeyCode::Return) {
        EndEditing();
    } else if (key.key == KeyCode::Backspace && !content_.empty()) {
        // Steps back over continuation bytes, then removes the lead byte too: for "aé" (61 C3 A9)
        // end goes from 3 to 2 and the first byte is kept.
        std::size_t end = content_.size();
        while (end > 0 && IsContinuation(static_cast<unsigned char>(content_[end - 1]))) --end;
        SetContent(content_.substr(0, end > 0 ? end - 1 : 0));
    }
}

void TextInput::OnDisabled() {
    Selectable::OnDisabled();
    EndEditing();
}

// The visitor gets the members directly, so a value stored through it is neither cut to the limit
// nor shown until Apply or Show runs.
void TextInput::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("content", &TextInput::content_);
    v.Field("characterLimit", &TextInput::characterLimit_);
    v.Field("masked", &TextInput::masked_);
    v.Field("text", &TextInput::text_);
    v.Field("placeholder", &TextInput::placeholder_);
}

}  // namespace engine::gui
