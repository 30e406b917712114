/*
 * Sends injected pointer and key input through the EventSystem and checks which object receives
 * it, in which order, and what it does with it. The fixture creates the EventSystem, and each test
 * builds canvases with images, buttons or recorders. Input is injected first and handled when
 * runner_ runs a frame: the hit test picks the topmost graphic under the pointer, and its object
 * or a parent gets the event. Recorders write to log_, and buttons count clicks in a local int.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "engine/core/Input.h"
#include "engine/gui/Button.h"
#include "engine/gui/Camera.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/HitFilter.h"
#include "engine/gui/HitTester.h"
#include "engine/gui/Image.h"
#include "engine/gui/TextInput.h"
#include "support/LogCapture.h"

using engine::Input;
using engine::SceneObject;
using engine::Vec2;
using engine::gui::Button;
using engine::gui::Canvas;
using engine::gui::CanvasGroup;
using engine::gui::EventSystem;
using engine::gui::Image;
using engine::gui::LayoutRect;
using engine::gui::PointerEventData;
using testing::ElementsAre;

namespace {

// Half of 750 x 1334, so the middle of a screen with the reference size. Rectangles made without
// an offset lie around it, which lets the tests work out edges as plain offsets from here.
constexpr Vec2 kCentre{375, 667};

// Records every pointer event it hears as "<object>:<event>".
class Recorder : public engine::Behaviour,
                 public engine::gui::PointerEnterHandler,
                 public engine::gui::PointerExitHandler,
                 public engine::gui::PointerDownHandler,
                 public engine::gui::PointerUpHandler,
                 public engine::gui::PointerClickHandler,
                 public engine::gui::BeginDragHandler,
                 public engine::gui::DragHandler,
                 public engine::gui::EndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    // The click count is part of the entry, so a test can tell a double click from two single
    // ones.
    void OnPointerClick(PointerEventData& p) override { Record("click" + std::to_string(p.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Record("beginDrag"); }
    void OnDrag(PointerEventData&) override { Record("drag"); }
    void OnEndDrag(PointerEventData&) override { Record("endDrag"); }

private:
    void Record(const std::string& event) { log_.push_back(Name() + ":" + event); }
    // Not owned: the vector must outlive every event the component may still receive.
    std::vector<std::string>& log_;
};

// Records presses and clicks only (no drags).
class PressRecorder : public engine::Behaviour,
                      public engine::gui::PointerEnterHandler,
                      public engine::gui::PointerDownHandler,
                      public engine::gui::PointerUpHandler,
                      public engine::gui::PointerClickHandler {
public:
    // Having no drag handlers matters: a drag that starts on this object is offered to its parents
    // instead. Leaving the object goes unrecorded too, because no exit handler is implemented.
    explicit PressRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { log_.push_back(Name() + ":enter"); }
    void OnPointerDown(PointerEventData&) override { log_.push_back(Name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log_.push_back(Name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log_.push_back(Name() + ":click"); }

private:
    std::vector<std::string>& log_;
};

// Accepts only the left half of the screen.
class LeftHalfOnly : public engine::Behaviour, public engine::gui::HitFilter {
public:
    // The comparison is strict, so x = 375, the exact middle, is already refused.
    bool AcceptsHit(Vec2 point, const engine::gui::Camera*) const override { return point.x < 375; }
};

class EventSystemTest : public gui_test::GuiTest {
protected:
    // A test needs no setup of its own for input. The same EventSystem is what
    // EventSystem::Current() returns later on.
    EventSystemTest() { SceneObject::Create("events")->AddComponent<EventSystem>(); }

    // A 200 x 100 button in the middle of the canvas that counts its clicks.
    Button& MakeButton(const std::string& name, Canvas& canvas, int& clicks) {
        LayoutRect& rect = MakeRect(name, &canvas.Owner(), {200, 100});
        // The Image is what the hit test finds; the Button turns the hit into a click. Without a
        // graphic the rectangle would let taps through.
        rect.Owner().AddComponent<Image>();
        auto* button = rect.Owner().AddComponent<Button>();
        // The counter is captured by reference, so it has to live as long as the button can still
        // be clicked.
        button->Clicked().Add([&clicks] { ++clicks; });
        return *button;
    }

    // Presses and releases within one frame. The injected events are queued and handled in order,
    // so the full press and click have been delivered when this returns, and a test can check its
    // counters straight away.
    void Tap(Vec2 at) {
        Input::InjectPointerDown(at);
        Input::InjectPointerUp(at);
        runner_.Frames(1);
    }

    std::vector<std::string> log_;
};

TEST_F(EventSystemTest, OverlappingButtonsOnSortedCanvases) {
    struct Case {
        const char* what;
        bool topHitTarget;
        bool topGroupBlocks;
        bool topInteractable;
        int topClicks, bottomClicks;
    };
    const Case cases[] = {
        {"the canvas sorted higher takes the click", true, true, true, 1, 0},
        {"its image no hit target: the click falls through", false, true, true, 0, 1},
        {"a canvas group that blocks no hits lets it through", true, false, true, 0, 1},
        {"a non-interactable button still takes the hit, but does not click", true, true, false, 0, 0},
    };
    // Each round taps two buttons that cover each other exactly, so only the settings of the upper
    // one decide who gets the click.
    for (const Case& c : cases) {
        int topClicks = 0;
        int bottomClicks = 0;
        Canvas& top = MakeCanvas("top", 20);  // made first: order comes from sorting, not creation
        Canvas& bottom = MakeCanvas("bottom", 0);
        Button& topButton = MakeButton("topButton", top, topClicks);
        MakeButton("bottomButton", bottom, bottomClicks);
        topButton.GetComponent<Image>()->SetHitTarget(c.topHitTarget);
        topButton.SetInteractable(c.topInteractable);
        // The group sits on the button's own object, so it governs only that button and leaves the
        // rest of its canvas alone.
        topButton.Owner().AddComponent<CanvasGroup>()->SetBlocksHits(c.topGroupBlocks);

        Tap(kCentre);

        EXPECT_EQ(topClicks, c.topClicks) << c.what;
        EXPECT_EQ(bottomClicks, c.bottomClicks) << c.what;
        // Both canvases have to go before the next round. Their buttons lie at the same spot and
        // would compete for its tap, and they refer to counters that go out of scope here.
        top.Owner().Destroy();
        bottom.Owner().Destroy();
        runner_.Frames(1);
    }
}

TEST_F(EventSystemTest, WithinACanvasTheLaterGraphicIsOnTopUnlessANestedCanvasSortsHigher) {
    Canvas& canvas = MakeCanvas("canvas");
    int first = 0, second = 0, nested = 0;
    MakeButton("first", canvas, first);
    MakeButton("second", canvas, second);
    Tap(kCentre);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1) << "later in the hierarchy draws, and is hit, on top";

    // A nested canvas with its own sorting, under the first button, lifts its button above both.
    LayoutRect& holder = MakeRect("holder", &canvas.Owner());
    // Index 0 puts the holder before both buttons, where plain hierarchy order would leave it at
    // the bottom. Only its sorting order of 5 can lift it.
    holder.Owner().SetSiblingIndex(0);
    auto* inner = holder.Owner().AddComponent<Canvas>();
    inner->SetOverrideSorting(true);
    inner->SetSortingOrder(5);
    holder.Owner().AddComponent<engine::gui::PointerHitTarget>();
    MakeButton("nested", *inner, nested);
    Tap(kCentre);
    EXPECT_EQ(nested, 1);
    // Still the one click from the first tap: the nested button took the second tap alone.
    EXPECT_EQ(second, 1);

    // Without a hit target of its own, a nested canvas's graphics are never hit.
    holder.GetComponent<engine::gui::PointerHitTarget>()->SetEnabled(false);
    Tap(kCentre);
    // The third tap passes the nested button, now no longer hit, and lands on second, whose count
    // goes from 1 to 2.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(EventSystemTest, HitFiltersAndTheGraphicsRectangleDecide) {
    Canvas& canvas = MakeCanvas("canvas");
    int clicks = 0;
    Button& button = MakeButton("button", canvas, clicks);
    // The filter sits on the canvas, not on the button, and still decides about it: a hit has to
    // be accepted by the parents of the graphic as well.
    canvas.Owner().AddComponent<LeftHalfOnly>();
    // The button covers x from 275 to 475 and y from 617 to 717. The first tap is inside it and in
    // the left half. The second is inside but at x = 450, in the right half. The third is in the
    // left half, but y = 800 is above the button.
    Tap({300, 667});
    Tap({450, 667});
    Tap({300, 800});
    EXPECT_EQ(clicks, 1) << "only the left half, and only inside the rectangle";
    // HitAll lists the hits from the top down, so the front one is what a press would reach.
    EXPECT_EQ(engine::gui::HitTester::HitAll({300, 667}).front().object.Get(), &button.Owner());
}

TEST_F(EventSystemTest, GraphicsAreHitWhereTheyShowWhenTurnedOrSeenThroughACamera) {
    Canvas& canvas = MakeCanvas("canvas");
    int clicks = 0;
    Button& turned = MakeButton("turned", canvas, clicks);
    turned.Owner().GetTransform().SetLocalEulerAngles({0, 0, 90});  // 200 x 100 now stands 100 x 200
    // Turned, the button covers 325 to 425 across and 567 to 767 up. This tap at y = 747 hits,
    // though the upright button would have ended at 717. The next, at x = 455, misses, though the
    // upright one reached 475. Exactly one click therefore shows that the rotation counts.
    Tap(kCentre + Vec2{0, 80});
    Tap(kCentre + Vec2{80, 0});
    EXPECT_EQ(clicks, 1);

    SceneObject* cameraObject = SceneObject::Create("camera");
    // The camera is moved sideways on purpose. The canvas follows it, so the button must still be
    // found at its place on the screen, not at its place in the world.
    cameraObject->GetTransform().SetLocalPosition({50, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::gui::Camera>();
    camera->SetOrthographicSize(6.67f);
    Canvas& seen = MakeCanvas("seen", 50);
    seen.SetMode(engine::gui::CanvasMode::CameraSpace);
    seen.SetPlaneDistance(5);
    seen.SetWorldCamera(camera);
    int seenClicks = 0;
    MakeButton("through camera", seen, seenClicks).GetComponent<LayoutRect>()->SetAnchoredPosition({250, 0});
    // The button's middle is 250 to the right of the screen's, so it spans x from 525 to 725 and
    // is clear of the turned button, which ends at 425. That is why the hit list at this point has
    // a single entry.
    Tap(kCentre + Vec2{250, 0});
    EXPECT_EQ(seenClicks, 1);
    // The hit carries the camera it was seen through. An overlay canvas needs none, since its
    // points are already screen pixels.
    EXPECT_EQ(engine::gui::HitTester::HitAll(kCentre + Vec2{250, 0}).front().eventCamera.Get(), camera);
    EXPECT_TRUE(engine::gui::HitTester::HitAll(kCentre + Vec2{250, 0}).size() == 1u);
    EXPECT_EQ(engine::gui::HitTester::HitAll(kCentre).front().object.Get(), &turned.Owner())
        << "an overlay canvas is above camera canvases whatever their order";
}

TEST_F(EventSystemTest, AChildIsHitAboveItsParent) {
    Canvas& canvas = MakeCanvas("canvas");
    int parentClicks = 0, childClicks = 0;
    Button& parent = MakeButton("parent", canvas, parentClicks);
    LayoutRect& child = MakeRect("child", &parent.Owner(), {50, 50});
    child.Owner().AddComponent<Image>();
    child.Owner().AddComponent<Button>()->Clicked().Add([&childClicks] { ++childClicks; });
    // The child reaches 25 from the middle and the parent 100. The first tap hits both but clicks
    // only the child; the second, 80 to the right, is beyond the child and clicks the parent.
    Tap(kCentre);
    Tap(kCentre + Vec2{80, 0});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(parentClicks, 1);
}

TEST_F(EventSystemTest, PointerSequences) {
    Canvas& canvas = MakeCanvas("canvas");
    LayoutRect& target = MakeRect("target", &canvas.Owner(), {200, 100});
    target.Owner().AddComponent<Image>();
    target.Owner().AddComponent<Recorder>(log_);

    Tap(kCentre);
    // The release comes before the click, and a first click has the count 1.
    EXPECT_THAT(log_, ElementsAre("target:enter", "target:down", "target:up", "target:click1")) << "down-up clicks";
    log_.clear();

    Input::InjectPointerDown(kCentre);
    // A move of 4 pixels stays under the drag threshold and so leaves no entry; the move to 40
    // passes it. At 40 the pointer is still within the 100 to the right edge, so there is no exit
    // either.
    Input::InjectPointerMove(kCentre + Vec2{4, 0});
    runner_.Frames(1);
    Input::InjectPointerMove(kCentre + Vec2{40, 0});
    runner_.Frames(1);
    Input::InjectPointerUp(kCentre + Vec2{40, 0});
    runner_.Frames(1);
    // No second enter: the pointer has been over the target since the first tap. The up arrives
    // before endDrag.
    EXPECT_THAT(log_, ElementsAre("target:down", "target:beginDrag", "target:drag", "target:up", "target:endDrag"))
        << "moving past the drag threshold turns the press into a drag, which does not click";
    log_.clear();

    Input::InjectPointerDown(kCentre);
    // y = 100 is far below the target's lower edge at 617, so a single move both leaves the object
    // and starts the drag, in that order. The three inputs share one frame and are still handled
    // one by one.
    Input::InjectPointerMove({375, 100});
    Input::InjectPointerUp({375, 100});
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("target:down", "target:exit", "target:beginDrag", "target:drag", "target:up",
                                  "target:endDrag"))
        << "leaving the object: exit, and no click on a release elsewhere";
}

TEST_F(EventSystemTest, ADragOfTheScrollingParentReleasesThePressedChildAtOnce) {
    Canvas& canvas = MakeCanvas("canvas");
    LayoutRect& list = MakeRect("list", &canvas.Owner(), {400, 400});
    // Implements only the two drag interfaces, so the press passes it by and the end of the drag
    // leaves no entry.
    struct DragOnly : engine::Behaviour, engine::gui::BeginDragHandler, engine::gui::DragHandler {
        explicit DragOnly(std::vector<std::string>& log) : log(log) {}
        void OnBeginDrag(PointerEventData&) override { log.push_back("list:beginDrag"); }
        void OnDrag(PointerEventData&) override { log.push_back("list:drag"); }
        std::vector<std::string>& log;
    };
    list.Owner().AddComponent<DragOnly>(log_);
    LayoutRect& cell = MakeRect("cell", &list.Owner(), {200, 100});
    // Only the cell has a graphic, so the cell is what gets hit. The list is reached as the
    // nearest parent that handles drags.
    cell.Owner().AddComponent<Image>();
    cell.Owner().AddComponent<PressRecorder>(log_);

    Input::InjectPointerDown(kCentre);
    // 30 up is still inside the cell, whose edge is 50 from the middle, so the early release
    // cannot come from leaving it.
    Input::InjectPointerMove(kCentre + Vec2{0, 30});
    Input::InjectPointerUp(kCentre + Vec2{0, 30});
    runner_.Frames(1);
    // The cell's up falls between the list's beginDrag and its first drag. It appears once, so the
    // real release is not reported to the cell again, and no click follows.
    EXPECT_THAT(log_, ElementsAre("cell:enter", "cell:down", "list:beginDrag", "cell:up", "list:drag"));
}

TEST_F(EventSystemTest, TwoQuickPressesCountAsADoubleClick) {
    Canvas& canvas = MakeCanvas("canvas");
    LayoutRect& target = MakeRect("target", &canvas.Owner(), {200, 100});
    target.Owner().AddComponent<Image>();
    target.Owner().AddComponent<Recorder>(log_);
    Tap(kCentre);
    runner_.Frames(5);  // 5 / 60 s later
    Tap(kCentre);
    runner_.Frames(30);  // half a second later
    Tap(kCentre);
    std::vector<std::string> clicks;
    for (const std::string& entry : log_)
        if (entry.find("click") != std::string::npos) clicks.push_back(entry);
    // The short pause raises the count to 2; the long one starts again at 1, not 3.
    EXPECT_THAT(clicks, ElementsAre("target:click1", "target:click2", "target:click1"));
}

TEST_F(EventSystemTest, AnExceptionInAHandlerIsLoggedAndTheObjectsOtherHandlersStillRun) {
    testing_support::LogCapture log;
    Canvas& canvas = MakeCanvas("canvas");
    int clicks = 0;
    Button& button = MakeButton("button", canvas, clicks);
    // Added after the counting handler, which has therefore already run when this one throws. The
    // error leaves the button's OnPointerClick, and that is the name the log gives.
    button.Clicked().Add([] { throw std::runtime_error("boom"); });
    // On the same object as the button, to show that one failing handler does not keep the event
    // from the others.
    button.Owner().AddComponent<PressRecorder>(log_);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("Error in OnPointerClick of \"button\": boom"));
    EXPECT_THAT(log_, testing::Contains("button:click"));
}

TEST_F(EventSystemTest, PressingATextInputSelectsItAndKeysEditIt) {
    Canvas& canvas = MakeCanvas("canvas");
    LayoutRect& field = MakeRect("field", &canvas.Owner(), {300, 60});
    // Moves the field 200 up, so it covers y from 837 to 897 and the tap has to be moved by the
    // same amount.
    field.SetAnchoredPosition({0, 200});
    field.Owner().AddComponent<Image>();
    auto* input = field.Owner().AddComponent<engine::gui::TextInput>();
    std::vector<std::string> ended;
    input->EditEnded().Add([&ended](const std::string& text) { ended.push_back(text); });
    input->SetCharacterLimit(4);

    Tap(kCentre + Vec2{0, 200});
    // Selection belongs to the EventSystem, while the input only knows whether it is being edited.
    // Both are checked, as the press has to change both.
    EventSystem* events = EventSystem::Current();
    EXPECT_EQ(events->Selected(), &field.Owner());
    EXPECT_TRUE(input->IsEditing());
    // Without the line break the text is "abcdéf", and the first four characters of that are
    // "abcd".
    input->InsertText("ab\ncdéf");
    EXPECT_EQ(input->Content(), "abcd") << "control characters dropped, cut at the limit";
    // Pressed without a release in this frame, so that the release can be checked on its own
    // below.
    Input::InjectKeyDown(engine::KeyCode::Backspace);
    runner_.Frames(1);
    EXPECT_EQ(input->Content(), "abc");
    Input::InjectKeyUp(engine::KeyCode::Backspace);
    runner_.Frames(1);
    EXPECT_EQ(input->Content(), "abc") << "releasing the key removes nothing";
    // "é" takes two bytes in UTF-8, so the text grows to five bytes but four characters. It fits
    // because the limit of 4 counts characters. Had it been refused, the Backspace below would
    // leave "ab".
    input->InsertText("é");
    // Press and release within one frame still count as one press: the key is not missed because
    // it is up again when the frame ends.
    Input::InjectKeyDown(engine::KeyCode::Backspace);
    Input::InjectKeyUp(engine::KeyCode::Backspace);
    runner_.Frames(1);
    EXPECT_EQ(input->Content(), "abc") << "a two-byte character goes with one Backspace";

    // Far from the field, with nothing to hit. Losing the selection ends the edit, which reports
    // the final text exactly once; the Backspaces and insertions before it reported nothing.
    Tap({10, 10});
    EXPECT_EQ(events->Selected(), nullptr) << "a press elsewhere deselects";
    EXPECT_FALSE(input->IsEditing());
    EXPECT_THAT(ended, ElementsAre("abc"));
}

}  // namespace
