/*
 * Sizes the game area, its edge bars and the safe-area content from the screen's shape. OnUpdate
 * tries Check every frame until it passes, fits once and sets fited; from then on size changes
 * lead to Resize, which skips a screen size it has already handled. Resize works out the factor
 * from screen pixels to canvas units, sets the game area and passes the factor to FitSafeArea.
 * That step reads the game area's rectangle, so it has to come last.
 */
#include "lobby/UI/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Screen.h"
#include "framework/KTool/Timer.h"

namespace UI {

namespace {

void ShowBar(const engine::Handle<engine::gui::LayoutRect>& edge, engine::gui::Axis axis, float size) {
    engine::gui::LayoutRect* bar = edge.Get();
    if (!bar) return;
    bar->SetSizeWithCurrentAnchors(axis, size);
    bar->Owner().SetActive(true);
}

// Whole values print without a fraction, so 1125 appears instead of the 1125.000000 that to_string
// gives for a float.
std::string Decimal(float value) {
    const float whole = std::round(value);
    return whole == value ? std::to_string(static_cast<long long>(whole)) : std::to_string(value);
}

}  // namespace

void ScreenFit::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Canvas", &ScreenFit::Canvas);
    v.Field("Tall", &ScreenFit::Tall);
    v.Field("Wide", &ScreenFit::Wide);
    v.Field("BottomMargin", &ScreenFit::BottomMargin);
    v.Field("GameArea", &ScreenFit::GameArea);
    v.Field("SafeArea", &ScreenFit::SafeArea);
    v.Field("LeftEdge", &ScreenFit::LeftEdge);
    v.Field("RightEdge", &ScreenFit::RightEdge);
    v.Field("TopEdge", &ScreenFit::TopEdge);
    v.Field("BottomEdge", &ScreenFit::BottomEdge);
}

void ScreenFit::OnCreate() {
    engine::StaticReset::Register([] { _ins.Reset(); });
    _ins = this;
}

void ScreenFit::OnDestroyed() {
    if (_ins.Get() == this) _ins.Reset();
}

// The refit is handed to a timer with zero delay, and the handle covers a component destroyed
// before it fires. Until the first fit this does nothing.
void ScreenFit::OnEnabled() {
    KTool::Timer::WaitToDo(this, 0, [self = engine::Handle<ScreenFit>(this)] {
        if (ScreenFit* fit = self.Get()) fit->OnRectSizeChanged();
    });
}

void ScreenFit::OnUpdate() {
    if (fited || !Check()) return;
    Resize();
    fited = true;
}

// Resize uses Canvas and GameArea without testing them, so it must not run before Check has passed
// once.
void ScreenFit::OnRectSizeChanged() {
    if (fited) Resize();
}

engine::Vec2 ScreenFit::GetMainGameViewSize() {
    return {static_cast<float>(engine::gui::Screen::Width()), static_cast<float>(engine::gui::Screen::Height())};
}

// The limits are heights over widths: by default Tall is about 2.165 and Wide about 1.333. Tall
// must not be the smaller, or the two bar cases would overlap. SafeArea is left out of the handle
// test because it is optional.
bool ScreenFit::Check() const {
    if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return false;
    if (Tall.y / Tall.x < Wide.y / Wide.x) {
        engine::Log::Error("ScreenFit: Tall rate < Wide rate!");
        return false;
    }
    return !std::isnan(engine::gui::Screen::SafeArea().width);
}

void ScreenFit::Resize() {
    const engine::Vec2 screen = GetMainGameViewSize();
    if (screen.x == lastSize.x && screen.y == lastSize.y) return;
    lastSize = screen;
    engine::Log::Info("ScreenFit: " + Decimal(screen.x) + " x " + Decimal(screen.y));
    const engine::Vec2 reference = Canvas->ReferenceResolution();
    // All bars are hidden first, since only the pair needed is shown again; a pair from the
    // previous screen shape would otherwise stay visible.
    for (const auto* edge : {&LeftEdge, &RightEdge, &TopEdge, &BottomEdge})
        if (engine::gui::LayoutRect* bar = edge->Get()) bar->Owner().SetActive(false);
    const float tall = Tall.y / Tall.x;
    const float wide = Wide.y / Wide.x;
    const float aspect = screen.y / screen.x;
    float s = 0;
    engine::Vec2 size;
    // A screen taller than the reference is matched by width, any other by height, so the other
    // side is never shorter than the reference.
    if (aspect > reference.y / reference.x) {
        s = reference.x / screen.x;
        size = screen * s;
        if (aspect >= tall) {
            // Half the surplus goes to each side, rounded up so no gap remains. With a 1000 x 2000
            // reference and a 1000 x 2400 screen, the default Tall allows about 2165.3, so each
            // bar is 118 high.
            const float bar = std::ceil((size.y - tall * size.x) * 0.5f);
            ShowBar(TopEdge, engine::gui::Axis::Vertical, bar);
            ShowBar(BottomEdge, engine::gui::Axis::Vertical, bar);
            size = {size.x, tall * size.x};
        }
    } else {
        s = reference.y / screen.y;
        size = screen * s;
        if (aspect < wide) {
            // The same split on the width: at a height of 2000 the default Wide allows 1500, so a
            // width of 2000 gets bars of 250.
            const float bar = std::ceil((size.x - size.y / wide) * 0.5f);
            ShowBar(LeftEdge, engine::gui::Axis::Horizontal, bar);
            ShowBar(RightEdge, engine::gui::Axis::Horizontal, bar);
            size = {size.y / wide, size.y};
        }
    }
    GameArea->SetSizeDelta(size);
    if (SafeArea) FitSafeArea(s, reference);
}

void ScreenFit::FitSafeArea(float scale, engine::Vec2 reference) {
    const engine::gui::Rect game = GameArea->LocalRect();
    engine::gui::Rect r = GetSafeAreaRect(scale, game);
    // Written as negated comparisons so that a NaN size is caught as well as zero or a negative
    // one.
    if (!(r.width > 0) || !(r.height > 0)) {
        // An empty safe area would divide by zero below: the content takes the whole game area.
        engine::Log::Warning("ScreenFit: the safe area misses the game area; the game area is used");
        r = game;
    }
    engine::gui::LayoutRect& area = *SafeArea;
    area.SetAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
    engine::Transform& transform = area.Owner().GetTransform();
    if (r.width >= reference.x && r.height >= reference.y) {
        transform.SetLocalScale({1, 1, 1});
        area.SetSizeDelta({r.width, r.height});
        return;
    }
    // The smaller ratio becomes the scale and the size is divided by it, so the scaled content
    // fills r exactly. For a 1000 x 2000 reference and r of 900 x 2100, the scale is 0.9 and the
    // size 1000 x 2333.3.
    const float kw = r.width / reference.x;
    const float kh = r.height / reference.y;
    if (kw < kh) {
        transform.SetLocalScale({kw, kw, 1});
        area.SetSizeDelta({reference.x, r.height / kw});
    } else {
        transform.SetLocalScale({kh, kh, 1});
        area.SetSizeDelta({r.width / kh, reference.y});
    }
}

engine::gui::Rect ScreenFit::GetSafeAreaRect(float scale, engine::gui::Rect gameRect) const {
    const engine::Vec2 screen = GetMainGameViewSize();
    engine::gui::Rect a = engine::gui::Screen::SafeArea();
    engine::Log::Info("SafeArea: " + engine::gui::ToString(a));
    // Without a bottom margin the area is stretched down to the screen's edge. Height grows by the
    // same amount as y drops, so the top edge stays put.
    if (!BottomMargin && a.y > 0) {
        a.height += a.y;
        a.y = 0;
    }
    // Moves the origin from the screen's corner to its centre, then scales. On a 1000 x 2400
    // screen at scale 1, a safe area starting at y 100 starts at -1100 here.
    const engine::gui::Rect r{(a.x - screen.x / 2) * scale, (a.y - screen.y / 2) * scale, a.width * scale, a.height * scale};
    const bool overlaps = r.XMin() < gameRect.XMax() && r.XMax() > gameRect.XMin() && r.YMin() < gameRect.YMax() &&
                          r.YMax() > gameRect.YMin();
    // Clipping rectangles that do not overlap would give negative sizes, so an empty one is
    // returned and FitSafeArea replaces it with the game area.
    if (!overlaps) return {};
    return engine::gui::Rect::MinMax(std::max(r.XMin(), gameRect.XMin()), std::max(r.YMin(), gameRect.YMin()),
                                     std::min(r.XMax(), gameRect.XMax()), std::min(r.YMax(), gameRect.YMax()));
}

}  // namespace UI
