#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vec.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusDirType.h"
#include "ui/focus/FocusRoot.h"

namespace engine::gui {
class LayoutRect;
}

namespace ZOdirid::Focus {

// A UI element the remote-control navigation can focus. It registers with the FocusManager under
// its root two frames after it is enabled (and again after every scene load while it is active),
// unregisters when disabled, picks its neighbour for a direction key and clicks its object when
// the press key is released.
class FocusItem : public engine::Behaviour {
public:
    bool ForceFirstFocus = false;  // chosen first whenever it is active
    bool FirstFocus = false;       // a candidate for the first focus: set by a click, cleared by leaving
    bool TraceFirstFocus = false;  // a click also remembers the element's path with the manager
    engine::Handle<FocusRoot> Root;  // when empty, the nearest root above, found at registration
    engine::Handle<engine::gui::LayoutRect> Target;
    engine::Vec2 OffsetPos;  // added to the focus position
    // When set and active, the cursor goes to this rectangle instead of the element's.
    engine::Handle<engine::gui::LayoutRect> ForceFocusPos;
    bool IsShowEffect = true;   // the press key clicks only while set
    bool UseLerpEffect = true;  // the cursor glides to the element; cleared for a jump
    bool IgnoreAlpha = false;   // the activity test skips its transparency checks
    // Weights and threshold of the neighbour search.
    float DisWeight = 1;
    float AngleWeight = 1;
    float RootWeight = 0;
    float Dot = 0.2f;
    bool DisableLeft = false;
    engine::Handle<FocusItem> Left;
    bool DisableRight = false;
    engine::Handle<FocusItem> Right;
    bool DisableUp = false;
    engine::Handle<FocusItem> Up;
    bool DisableDown = false;
    engine::Handle<FocusItem> Down;
    std::function<void()> OnLoseFocus;
    std::function<void()> OnGetFocus;

    // Whether the element can take the focus now: active and enabled, its image (if any) hit and
    // not grey and, unless IgnoreAlpha, neither its image nor its canvas group fully transparent.
    virtual bool IsActive() const;
    void SetIsActive(bool active) { isActive = active; }

    // The element a key in the direction should focus, given the candidates of the move (none:
    // stay); the element itself when the focus is to stay.
    virtual FocusItem* Get(FocusDirType dir, const std::optional<FocusItemList>& list);
    // The best candidate in the direction (a unit vector), or null.
    FocusItem* Search(engine::Vec3 dir, const FocusItemList& list);
    // A candidate's score for a move in the direction, or none when it does not qualify.
    std::optional<float> Score(engine::Vec3 dir, FocusItem& candidate) const;
    // The centre of the element's rectangle (or of ForceFocusPos, unless ignorePos) in the world,
    // moved by OffsetPos.
    virtual engine::Vec3 GetFocusPos(bool ignorePos) const;

    virtual void OnFocused();
    virtual void OnLostFocuse();
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    // The press key was released but the key listener dropped the release.
    virtual void OnPointerUpSkipped() {}
    virtual void DoPointerClick();

    // The names of the root's object, the grandparent, the parent and the element's object, joined;
    // a missing one counts as empty.
    std::string EncodeString() const;
    void HoldFirst();
    void ReleaseFirst();
    virtual void FindRoot();
    static float WeightByDot(float dot) { return dot > 0.9f ? 1000.0f : dot * 1000.0f; }

    // The unit vector of a direction, or none for a value outside the four.
    static std::optional<engine::Vec3> DirectionVector(FocusDirType dir);

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // The candidate is skipped when its dot product with the direction is at most this.
    virtual float DotThreshold() const { return Dot; }
    // What a candidate in the direction earns beyond distance and angle, root aside.
    virtual float NeighbourBonus(float dot, float near, const FocusItem& candidate) const;

    // Clears the current event system's selected object, so keys do not also drive a widget.
    static void ClearSelection();
    bool IsBlocked(FocusDirType dir) const;
    // The explicit neighbour of the direction when it is set and active, else null.
    FocusItem* ActiveNeighbour(FocusDirType dir) const;
    // Searches the list, leaves the first-focus mark and returns the result or the element itself.
    FocusItem* SearchOrStay(FocusDirType dir, const FocusItemList& list);
    // The candidate shares this element's parent or is its child.
    bool IsSiblingOrChild(const FocusItem& candidate) const;

private:
    engine::Routine Register();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);

    bool isActive = true;
};

}  // namespace ZOdirid::Focus
