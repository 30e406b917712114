#pragma once

#include <string>
#include <vector>

#include "client/ModMenu.h"
#include "client/UI/QRCodeDialog.h"
#include "engine/core/SceneObject.h"
#include "ui/UIStack.h"

namespace testing_support {

// The names of the screens on a stack, bottom first.
inline std::vector<std::string> ScreenNames(const VUI::UIStack& stack) {
    std::vector<std::string> names;
    for (const auto& page : stack.Pages)
        for (const auto& group : page.Groups)
            for (const auto& item : group->Items)
                if (item.Instance) names.push_back(item.Instance->Name());
    return names;
}

// The topmost screen of the stack, null when it is empty.
inline engine::SceneObject* TopScreen(const VUI::UIStack& stack) {
    if (stack.Pages.empty() || stack.Pages.back().Groups.empty()) return nullptr;
    const auto& items = stack.Pages.back().Groups.back()->Items;
    return items.empty() ? nullptr : items.back().Instance.Get();
}

// The addresses of the QR code dialogs on the client's stack, bottom first.
inline std::vector<std::string> ShownQRCodes() {
    std::vector<std::string> addresses;
    const UI::ModMenu* menu = UI::ModMenu::Ins().Get();
    if (!menu) return addresses;
    for (const auto& page : menu->Pages)
        for (const auto& group : page.Groups)
            for (const auto& item : group->Items)
                if (const auto* dialog = item.Instance ? item.Instance->GetComponent<UI::QRCodeDialog>() : nullptr)
                    addresses.push_back(dialog->Address());
    return addresses;
}

}  // namespace testing_support
