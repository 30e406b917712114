#pragma once

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "UiTest.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/LayoutRect.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"

namespace focus_test {

// Counts the clicks its object receives.
class ClickCounter : public engine::Behaviour, public engine::gui::PointerClickHandler {
public:
    void OnPointerClick(engine::gui::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A fresh engine stepped at 60 frames a second, with helpers that build focus roots and elements
// in world units (no canvas: an element's focus position is its rectangle's centre).
class FocusTest : public testing::Test {
protected:
    static ZOdirid::Focus::FocusManager& Manager() { return ZOdirid::Focus::FocusManager::Ins(); }

    static ZOdirid::Focus::FocusRoot& MakeRoot(const std::string& name, int priority = 0, int layer = 0) {
        auto* root = engine::SceneObject::Create(name)->AddComponent<ZOdirid::Focus::FocusRoot>();
        root->PriorityLevel = priority;
        root->RootLayer = layer;
        return *root;
    }

    // An element of a 0.2 x 0.2 rectangle centred on the position, which counts its clicks.
    template <class T = ZOdirid::Focus::FocusItem>
    static T& MakeItem(const std::string& name, engine::SceneObject* parent, engine::Vec2 position) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        object->AddComponent<engine::gui::LayoutRect>()->SetSizeDelta({0.2f, 0.2f});
        object->GetTransform().SetLocalPosition({position.x, position.y, 0});
        object->AddComponent<ClickCounter>();
        return *object->AddComponent<T>();
    }

    static int ClicksOn(const ZOdirid::Focus::FocusItem& item) { return item.GetComponent<ClickCounter>()->clicks; }

    // Down and up within one frame.
    void Tap(engine::KeyCode key) {
        engine::Input::InjectKeyDown(key);
        engine::Input::InjectKeyUp(key);
        runner_.Frames(1);
    }

    // Registration takes two frames, the choice one more.
    void Settle() { runner_.Frames(4); }

    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
};

// The navigation switched on, and a root "Screen" holding "Grid" with nine elements r<row>c<col>
// half a unit apart: row 0 at the top, column 0 on the left.
class FocusGridTest : public FocusTest {
protected:
    void SetUp() override {
        Manager().SetEnable(true);
        root_ = &MakeRoot("Screen");
        grid_ = engine::SceneObject::Create("Grid", &root_->Owner());
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                cells_[r][c] = &MakeItem("r" + std::to_string(r) + "c" + std::to_string(c), grid_,
                                         {c * 0.5f, -r * 0.5f});
        Settle();
    }

    ZOdirid::Focus::FocusItem& Cell(int r, int c) { return *cells_[r][c]; }
    ZOdirid::Focus::FocusItem* Focused() { return Manager().CurrentFocusItem.Get(); }

    ZOdirid::Focus::FocusRoot* root_ = nullptr;
    engine::SceneObject* grid_ = nullptr;
    std::array<std::array<ZOdirid::Focus::FocusItem*, 3>, 3> cells_{};
};

}  // namespace focus_test
