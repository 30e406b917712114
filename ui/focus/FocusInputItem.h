#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "ui/focus/FocusItem.h"

namespace engine::gui {
class TextInput;
}

namespace ZOdirid::Focus {

// A focus element on a text field: while focused, the field's text changes only in edit mode, so
// keys meant for the navigation do not type into it.
class FocusInputItem : public FocusItem {
public:
    engine::Handle<engine::gui::TextInput> inputItem;  // when empty, the field on its own object
    std::string strInput;

    void OnFocused() override;
    void OnLostFocuse() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool isFoucsed = false;
};

}  // namespace ZOdirid::Focus
