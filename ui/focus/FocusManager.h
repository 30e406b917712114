#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/focus/FocusContainer.h"
#include "ui/focus/FocusDirType.h"

namespace ZOdirid::Focus {

class FocusCancelItem;
class FocusHomeItem;
class FocusInputListener;
class FocusItem;
class FocusMenuItem;
class FocusRoot;
class FocusShieldCancelItem;

// The remote-control navigation: keeps the registered focus elements grouped by root, chooses
// the focused element, moves the focus on arrow keys, clicks on the press key and routes the back,
// menu and home keys. The navigation is off until Enable is set: while off, registration is
// refused, nothing is focused and the keys reach no handler.
//
// One instance lives on the service object "FocusManager(AUTO)", made on first use and kept across
// scene loads, together with its key listener.
class FocusManager : public engine::Behaviour {
public:
    // Raised when the focus becomes empty.
    std::function<void()> OnLoseFocus = [] {};
    // Raised with the newly focused element; switching on makes it show the cursor there.
    std::function<void(FocusItem&)> OnGetFocus = [](FocusItem&) {};
    // Filled and emptied by the key-target components themselves; the keys use the last entry.
    std::vector<engine::Handle<FocusCancelItem>> CancelItems;
    std::vector<engine::Handle<FocusShieldCancelItem>> ShieldCancelItems;
    std::vector<engine::Handle<FocusMenuItem>> MenuItems;
    std::vector<engine::Handle<FocusHomeItem>> HomeItems;
    // Paths (FocusItem::EncodeString) of elements to be focused first; no duplicates.
    std::vector<std::string> FirstFocusItems;
    // One per root, in the order of first registration.
    std::vector<FocusContainer> Containers;
    engine::Handle<FocusItem> CurrentFocusItem;

    // The instance, made with its service object and key listener when there is none.
    static FocusManager& Ins();

    bool Enable() const { return Enable_; }
    // Switching on from off runs the switch-on steps first; switching off only clears the flag.
    void SetEnable(bool enable);
    bool ClickEnable() const { return ClickEnable_; }
    void SetClickEnable(bool enable) { ClickEnable_ = enable; }
    bool BackEnable() const { return BackEnable_; }
    void SetBackEnable(bool enable) { BackEnable_ = enable; }
    bool CanUpdate() const { return canUpdate; }
    void SetCanUpdate(bool can) { canUpdate = can; }

    // Adds the element to its root's container (a null item only makes the container) and calls
    // onDone; a new choice of focus follows a frame later. Ignored while the navigation is off.
    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
    void UnRegister(FocusRoot* root, FocusItem* item);
    // Makes the element (or nothing) the focused one.
    void Focus(FocusItem* item);
    // Focuses the element four frames later, unless by then another root holds the focus.
    void FocusDelayed(FocusItem* item);

    void AddFirstFocus(const std::string& path);
    void RemoveFirstFocus(const std::string& path);
    bool ContainsFirstFocus(const std::string& path) const;

    // The elements a move from the focused element searches: its root's container, or every
    // container of its root's layer; none without a focused element.
    std::optional<FocusItemList> CurrentFocusItems() const;
    // Drops destroyed elements and empty containers, then gives the last registered container
    // among those of the highest priority, or null.
    FocusContainer* LastFocusContainer();
    // The elements a new focus is chosen among, or none.
    std::optional<FocusItemList> LastFocusItems();

    void OnUpdateList() { _needUpdate = canUpdate; }
    // Waits one frame, then OnUpdateList.
    engine::Routine UpdateList();

protected:
    // At the end of every frame: chooses the focus when asked to.
    void OnAfterUpdate() override;

private:
    void InitFocus();
    void AttachKeyHandlers(FocusInputListener& listener);
    void ChooseFocus();
    FocusItem* Choice(const FocusItemList& list) const;
    FocusContainer* ContainerOf(const FocusRoot* root);
    void RequestUpdateList();
    FocusCancelItem* BackTarget();
    engine::Routine FocusAfterFrames(engine::Handle<FocusItem> item);

    void OnPressDown();
    void OnPressUp();
    void OnPressUpSkipped();
    void OnBackDown();
    void OnBackUp();
    void OnMenuKey();
    void OnHomeKey();
    void OnLeftKey() { Move(FocusDirType::Left); }
    void OnRightKey() { Move(FocusDirType::Right); }
    void OnUpKey() { Move(FocusDirType::Up); }
    void OnDownKey() { Move(FocusDirType::Down); }
    void Move(FocusDirType dir);

    bool _needUpdate = false;
    bool Enable_ = false;
    bool ClickEnable_ = false;
    bool BackEnable_ = false;
    bool canUpdate = false;
    // A second switch-on must not make every key act twice.
    bool keyHandlersAttached_ = false;
    engine::Handle<FocusInputListener> listener_;
};

}  // namespace ZOdirid::Focus
