/*
 * Checks three small lobby components: one that shows or hides objects by a method's answer, a tab
 * button and a back button on the Escape key. `Probe` supplies methods that are looked up by name,
 * `ShowBy` and `TabRow` build the objects, and the back button test injects key presses into the
 * lobby's own stack of screens. The method registrations run during static initialization, before
 * the tests look the names up.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Toggle.h"
#include "lobby/LobbyTest.h"
#include "lobby/UI/MenuBackBtn.h"
#include "lobby/UI/ShowByFunc.h"
#include "lobby/UI/TabBtn.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneObject;

// A component with the kinds of methods a template might name.
class Probe : public engine::Behaviour {
public:
    bool answer = true;
    bool Answer() const { return answer; }
    int Count() const { return 3; }
    void Nothing() {}
    // Has the right signature but is left out of the registrations below, so a lookup by this name
    // must fail.
    bool Unregistered() const { return true; }
};
// The constant exists for its initializer, which performs the registrations. They are chained with
// &&, so a false result would skip the ones after it.
const bool kProbeMethods = UI::ShowByFunc::Register("Answer", &Probe::Answer) &&
                           UI::ShowByFunc::Register("Count", &Probe::Count) &&
                           UI::ShowByFunc::Register("Nothing", &Probe::Nothing);

class SmallComponentsTest : public lobby_test::LobbyTest {
protected:
    // A ShowByFunc made inactive, set up, then created, as a template would create it.
    SceneObject* ShowBy(Probe* target, const std::string& func, bool show, std::vector<SceneObject*> targets) {
        SceneObject* object = SceneObject::Create("ShowByFunc");
        object->SetActive(false);
        auto* show_by = object->AddComponent<UI::ShowByFunc>();
        show_by->InvokeTarget = target;
        show_by->FuncName = func;
        show_by->Show = show;
        for (SceneObject* t : targets) show_by->Targets.emplace_back(t);
        object->SetActive(true);
        return object;
    }

    // Three tabs in a row, each with an active and an inactive node and one content object.
    struct Tab {
        UI::TabBtn* tab;
        SceneObject* on;
        SceneObject* off;
        SceneObject* content;
    };
    // The handlers keep a reference to `events`, so the caller's vector must outlive the tabs.
    std::vector<Tab> TabRow(std::vector<std::pair<bool, std::string>>& events) {
        SceneObject* row = SceneObject::Create("Tabs");
        std::vector<Tab> tabs;
        for (const char* name : {"A", "B", "C"}) {
            SceneObject* object = SceneObject::Create(name, row);
            auto* toggle = object->AddComponent<engine::gui::Toggle>();
            // A starting state set without raising the toggle's change event, so building the row
            // records nothing.
            toggle->SetIsOnWithoutNotify(false);
            auto* tab = object->AddComponent<UI::TabBtn>();
            // The on and off nodes are children of the tab's object, while the content is a
            // separate object outside the row.
            Tab t{tab, SceneObject::Create("On", object), SceneObject::Create("Off", object), SceneObject::Create(std::string(name) + "Content")};
            tab->activeNode = t.on;
            tab->disactiveNode = t.off;
            tab->contents.emplace_back(t.content);
            tab->customArg = name;
            tab->onActiveChange.Add([&events](bool active, const std::string& arg) { events.emplace_back(active, arg); });
            tabs.push_back(t);
        }
        return tabs;
    }
};

TEST_F(SmallComponentsTest, ShowByFuncShowsOrHidesByTheAnswerOfARegisteredMethod) {
    struct Case {
        bool answer, show, ownObject, visible;
    };
    // The expected visibility is `answer == show`: false with false shows the object, true with
    // false hides it. Without targets, the component's own object is the one decided on.
    for (const Case& c : {Case{true, true, false, true}, Case{true, false, false, false}, Case{false, false, false, true},
                          Case{false, true, true, false}, Case{true, true, true, true}}) {
        auto* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
        probe->answer = c.answer;
        SceneObject* target = SceneObject::Create("Target");
        // Starts in the opposite state, so the expected value can only come from the component. No
        // frame is run, which means the decision has to be made during activation.
        target->SetActive(!c.visible);
        SceneObject* shown = ShowBy(probe, "Answer", c.show, c.ownObject ? std::vector<SceneObject*>{} : std::vector{target});
        SceneObject* decided = c.ownObject ? shown : target;
        EXPECT_EQ(decided->ActiveSelf(), c.visible) << "answer " << c.answer << " show " << c.show << " own " << c.ownObject;
    }
}

TEST_F(SmallComponentsTest, ShowByFuncReachesOnlyRegisteredBoolMethodsAndSaysWhy) {
    auto* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
    struct Case {
        std::string func, error;
    };
    // The first two names are registered but do not return bool, and the last two are not
    // registered, hence the two different messages.
    for (const Case& c : {Case{"Count", "ShowByFunc: Probe.Count should return bool!"},
                          Case{"Nothing", "ShowByFunc: Probe.Nothing should return bool!"},
                          Case{"Unregistered", "ShowByFunc: Probe.Unregistered not found!"},
                          Case{"Destroy", "ShowByFunc: Probe.Destroy not found!"}}) {
        SceneObject* target = SceneObject::Create("Target");
        testing_support::LogCapture log;
        ShowBy(probe, c.func, true, {target});
        EXPECT_TRUE(log.Contains(c.error)) << c.func;
        EXPECT_TRUE(target->ActiveSelf()) << "nothing changes: " << c.func;
    }
    testing_support::LogCapture log;
    // With Show false and a method that answers true, this object would be hidden if a target were
    // set; without one it stays active.
    SceneObject* own = ShowBy(nullptr, "Answer", false, {});
    EXPECT_TRUE(own->ActiveSelf());
    EXPECT_EQ(log.Count(""), 0) << "no target: nothing happens, nothing is logged";
}

TEST_F(SmallComponentsTest, ActivatingTheThirdTabTurnsTheOthersOffAndRaisesEachEvent) {
    std::vector<std::pair<bool, std::string>> events;
    std::vector<Tab> tabs = TabRow(events);
    tabs[2].tab->SetActive(true);
    // The tabs turned off report before the one turned on, and A and B raise an event although
    // their toggles were already off.
    EXPECT_EQ(events, (std::vector<std::pair<bool, std::string>>{{false, "A"}, {false, "B"}, {true, "C"}}));
    for (int i = 0; i < 3; ++i) {
        const bool active = i == 2;
        EXPECT_EQ(tabs[i].tab->isActived, active) << i;
        EXPECT_EQ(tabs[i].on->ActiveSelf(), active) << i;
        EXPECT_EQ(tabs[i].off->ActiveSelf(), !active) << i;
        EXPECT_EQ(tabs[i].content->ActiveSelf(), active) << i;
    }
    events.clear();
    // The third tab is already active, so turning it on again raises no second event. Tabs are
    // switched off by activating another one, not by a false passed to either method.
    tabs[2].tab->OnToggleOn(true);
    tabs[2].tab->SetActive(false);
    tabs[0].tab->OnToggleOn(false);
    EXPECT_TRUE(events.empty()) << "an active tab, a false SetActive and a toggle switched off do nothing";
}

TEST_F(SmallComponentsTest, EscapeClosesTheLobbysTopScreenOncePerEnabledBackButton) {
    // Three overlays make three groups on the page, enough to leave one after two back buttons
    // have each closed a screen.
    for (int i = 0; i < 3; ++i) lobby_->Overlay(std::vector<std::string>{"UI/AlphaBG"}, {});
    SceneObject* other = SceneObject::Create("OtherStackScreen");
    other->AddComponent<UI::MenuBackBtn>();
    auto* second = SceneObject::Create("Second")->AddComponent<UI::MenuBackBtn>();
    runner_.Frames(1);
    ASSERT_EQ(lobby_->Pages.back().Groups.size(), 3u);

    // Held for three frames: only the frame it goes down counts.
    auto press = [this] {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        runner_.Frames(3);
        // The release and the extra frame end the press, so the next injected key down counts as a
        // new one.
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        runner_.Frames(1);
    };
    press();
    EXPECT_EQ(lobby_->Pages.back().Groups.size(), 1u) << "two enabled back buttons close two screens";

    // With one button disabled, the next press closes the single remaining screen, and the emptied
    // page goes with it.
    second->SetEnabled(false);
    press();
    EXPECT_TRUE(lobby_->Pages.empty());
}

}  // namespace

// The expected messages, such as "ShowByFunc: Probe.Count should return bool!", spell the type
// this way, so the two must stay in step.
FK_TYPE_NAME(Probe, "Probe")
