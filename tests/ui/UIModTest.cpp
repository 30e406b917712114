/*
 * Checks the per-class Ins handle of the UI stacks and the pushing of screens by resource path.
 * Adding a stack component makes it the current Ins of its own class, replacing an earlier one.
 */
#include <string>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "app/GameComponents.h"
#include "client/ModMenu.h"
#include "kitchen/ModWindowDialog.h"
#include "lobby/LobbyUIMod.h"
#include "ui/UIMod.h"

namespace {

class UIModTest : public ui_test::UiTest {};

TEST_F(UIModTest, InsIsClearedByTheDestructionOfAnyStackOfItsClass) {
    auto* first = engine::SceneObject::Create("Lobby")->AddComponent<LobbyUIMod>();
    EXPECT_EQ(LobbyUIMod::Ins().Get(), first);
    auto* second = engine::SceneObject::Create("Lobby2")->AddComponent<LobbyUIMod>();
    EXPECT_EQ(LobbyUIMod::Ins().Get(), second);
    EXPECT_FALSE(ModWindowDialog::Ins());
    // The first stack is no longer the current one, yet its destruction clears Ins although the
    // second still lives. The frame lets the destruction take effect.
    first->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_FALSE(LobbyUIMod::Ins());
}

TEST_F(UIModTest, PushesTheShippedBackgroundsByPath) {
    fourkitchens::RegisterGameComponents();
    auto* menu = engine::SceneObject::Create("ModMenu")->AddComponent<UI::ModMenu>();
    ASSERT_EQ(UI::ModMenu::Ins().Get(), menu);
    auto group = menu->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/AlphaBGBlock", "UI/CommonTip"}, {});
    ASSERT_EQ(group->Items.size(), 3u);
    // The instance is named after the last part of its path.
    EXPECT_EQ(group->Items[2].Instance->Name(), "CommonTip");
    EXPECT_THROW(menu->Overlay(std::vector<std::string>{"UI/NoSuchScreen"}, {}), std::invalid_argument);
}

}  // namespace
