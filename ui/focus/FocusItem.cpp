/*
 * Chooses the element that takes the focus when a direction key leaves this one, and carries out
 * its focus and click steps. Get tries the explicit neighbour first, then a scored search of the
 * list, and returns the element itself when neither gives a result. Enabling starts a routine that
 * finds the root and registers with the manager two frames later; disabling unregisters. A click
 * sets FirstFocus, and an unblocked move with a list clears it.
 */
#include "ui/focus/FocusItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/VecMath.h"
#include "ui/MivoGrey.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/SendPointerClick.h"

namespace ZOdirid::Focus {

using engine::Vec3;

std::optional<Vec3> FocusItem::DirectionVector(FocusDirType dir) {
    switch (dir) {
        case FocusDirType::Left: return Vec3{-1, 0, 0};
        case FocusDirType::Right: return Vec3{1, 0, 0};
        case FocusDirType::Up: return Vec3{0, 1, 0};
        case FocusDirType::Down: return Vec3{0, -1, 0};
    }
    return std::nullopt;
}

// IgnoreAlpha skips just the two alpha tests: a grey image, or one that is no hit target, still
// rules the element out.
bool FocusItem::IsActive() const {
    if (!Owner().ActiveInHierarchy() || !Enabled() || !isActive) return false;
    const auto* image = GetComponent<engine::gui::Image>();
    if (image && (!image->IsHitTarget() || MivoGrey::IsGrey(*image))) return false;
    if (IgnoreAlpha) return true;
    if (image && image->GetColor().a <= 0) return false;
    const auto* group = GetComponent<engine::gui::CanvasGroup>();
    return !group || group->Alpha() > 0;
}

FocusItem* FocusItem::Get(FocusDirType dir, const std::optional<FocusItemList>& list) {
    // No list and a blocked direction both return before ReleaseFirst, so FirstFocus keeps its
    // value; an empty list still releases it.
    if (!list) return this;
    if (IsBlocked(dir)) return this;
    if (FocusItem* neighbour = ActiveNeighbour(dir)) {
        ReleaseFirst();
        return neighbour;
    }
    return SearchOrStay(dir, *list);
}

bool FocusItem::IsBlocked(FocusDirType dir) const {
    const bool* blocked = ForDirection(dir, DisableLeft, DisableRight, DisableUp, DisableDown);
    return blocked && *blocked;
}

FocusItem* FocusItem::ActiveNeighbour(FocusDirType dir) const {
    const engine::Handle<FocusItem>* explicitNeighbour = ForDirection(dir, Left, Right, Up, Down);
    FocusItem* neighbour = explicitNeighbour ? explicitNeighbour->Get() : nullptr;
    // An inactive explicit neighbour counts as none, which lets the search have its turn.
    return neighbour && neighbour->IsActive() ? neighbour : nullptr;
}

FocusItem* FocusItem::SearchOrStay(FocusDirType dir, const FocusItemList& list) {
    std::optional<Vec3> unit = DirectionVector(dir);
    FocusItem* found = unit ? Search(*unit, list) : nullptr;
    ReleaseFirst();
    return found ? found : this;
}

FocusItem* FocusItem::Search(Vec3 dir, const FocusItemList& list) {
    FocusItem* best = nullptr;
    float bestScore = 0;
    for (FocusItem* candidate : list) {
        if (!candidate) continue;
        std::optional<float> score = Score(dir, *candidate);
        // Starting from 0 rejects scores of 0 or less, and the strict comparison keeps the earlier
        // of two equal candidates.
        if (score && *score > bestScore) {
            best = candidate;
            bestScore = *score;
        }
    }
    return best;
}

// Rates a candidate by nearness and by alignment with the key's direction. For dir (1,0,0) and an
// offset of (3,4,0) the distance is 5 and dot is 0.6, so it drops out if DotThreshold() is 0.6 or
// more; else it gets DisWeight / 5 + 0.6 * AngleWeight plus any bonuses.
std::optional<float> FocusItem::Score(Vec3 dir, FocusItem& candidate) const {
    if (&candidate == this || !candidate.IsActive()) return std::nullopt;
    const Vec3 d = candidate.GetFocusPos(true) - GetFocusPos(true);
    const float distance = engine::gui::Length(d);
    // A tiny offset has no usable direction; the zero vector makes dot 0.
    const Vec3 unit = distance > 0.00001f ? d * (1 / distance) : Vec3{};
    const float dot = engine::gui::Dot(dir, unit);
    if (dot <= DotThreshold()) return std::nullopt;
    // Passed with dot 0 when DotThreshold() is negative; returning here keeps the division below
    // from a zero distance.
    if (distance == 0) {
        engine::Log::Error("找到完全重合的点，跳过" + candidate.Name());
        return std::nullopt;
    }
    const float near = DisWeight / distance;
    float score = near + dot * AngleWeight + NeighbourBonus(dot, near, candidate);
    if (candidate.Root == Root) score += RootWeight;
    return score;
}

float FocusItem::NeighbourBonus(float dot, float near, const FocusItem& candidate) const {
    // A dot above 0.99 is within about 8 degrees of the key's direction, and near above 1.1
    // requires a distance under DisWeight / 1.1.
    return dot > 0.99f && near > 1.1f && IsSiblingOrChild(candidate) ? 1500.0f : 0.0f;
}

bool FocusItem::IsSiblingOrChild(const FocusItem& candidate) const {
    const engine::SceneObject* parent = candidate.Owner().Parent();
    // Two objects without a parent also match, both pointers being null.
    return parent == Owner().Parent() || parent == &Owner();
}

Vec3 FocusItem::GetFocusPos(bool ignorePos) const {
    const engine::gui::LayoutRect* rect = GetComponent<engine::gui::LayoutRect>();
    // ForceFocusPos moves the cursor's target but not the search, which passes true and measures
    // from the element's own rectangle.
    if (const engine::gui::LayoutRect* force = ForceFocusPos.Get();
        !ignorePos && force && force->Owner().ActiveInHierarchy()) {
        rect = force;
    }
    Vec3 centre = GetTransform().Position();
    if (rect) {
        const auto corners = rect->WorldCorners();
        // The middle of the diagonal: corners (0,0) and (4,2) give (2,1).
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    return centre + Vec3{OffsetPos.x, OffsetPos.y, 0};
}

void FocusItem::OnFocused() {
    if (OnGetFocus && FocusManager::Ins().ClickEnable()) OnGetFocus();
    ClearSelection();
}

void FocusItem::ClearSelection() {
    if (engine::gui::EventSystem* events = engine::gui::EventSystem::Current()) events->SetSelected(nullptr);
}

void FocusItem::OnLostFocuse() {
    if (OnLoseFocus && FocusManager::Ins().ClickEnable()) OnLoseFocus();
}

void FocusItem::OnPointerDown() {}

void FocusItem::OnPointerUp() { DoPointerClick(); }

void FocusItem::DoPointerClick() {
    FocusManager& manager = FocusManager::Ins();
    if (IsShowEffect && manager.ClickEnable()) SendPointerClick(Owner());
    // Updates are allowed and FirstFocus is set whether or not a click was sent.
    manager.SetCanUpdate(true);
    HoldFirst();
}

// Joins the names without a separator, skipping missing ones: root R, grandparent A, parent B and
// own name C give RABC. Elements with equal names along this path share one string.
std::string FocusItem::EncodeString() const {
    const engine::SceneObject* parent = Owner().Parent();
    const engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    std::string path;
    if (const FocusRoot* root = Root.Get()) path += root->Name();
    if (grandparent) path += grandparent->Name();
    if (parent) path += parent->Name();
    return path + Name();
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    if (TraceFirstFocus) FocusManager::Ins().AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
    FirstFocus = false;
    // The string must equal the one HoldFirst added, so names, parents and Root have to stay the
    // same in between.
    if (TraceFirstFocus) FocusManager::Ins().RemoveFirstFocus(EncodeString());
}

void FocusItem::FindRoot() {
    if (!Root) Root = GetComponentInParent<FocusRoot>();
}

void FocusItem::OnCreate() {
    if (!Target) Target = GetComponent<engine::gui::LayoutRect>();
    // Subscribed from creation to destruction, so the event also reaches a disabled element;
    // OnSceneLoaded filters with IsActive.
    engine::SceneManager::SceneLoaded().Add({this, &FocusItem::OnSceneLoaded});
}

void FocusItem::OnEnabled() { StartRoutine(Register()); }

// Root can still be empty here when the element is disabled before Register has finished waiting.
void FocusItem::OnDisabled() { FocusManager::Ins().UnRegister(Root.Get(), this); }

void FocusItem::OnDestroyed() { engine::SceneManager::SceneLoaded().Remove({this, &FocusItem::OnSceneLoaded}); }

engine::Routine FocusItem::Register() {
    // Updates stay off during the wait; the callback handed to the manager's Register turns them
    // on again.
    FocusManager::Ins().SetCanUpdate(false);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    FindRoot();
    FocusManager::Ins().Register(Root.Get(), this, [] { FocusManager::Ins().SetCanUpdate(true); });
}

void FocusItem::OnSceneLoaded(engine::Scene&, engine::LoadMode) {
    if (IsActive()) StartRoutine(Register());
}

}  // namespace ZOdirid::Focus
