/*
 * Runs the focus in two steps, a request and a choice. Registering or unregistering changes a
 * root's container and, a frame later, sets _needUpdate if canUpdate allows; OnAfterUpdate then
 * makes one choice at the end of the frame. Arrow keys take a shorter path: Move asks the focused
 * element for its neighbour and hands it straight to Focus, the one place here that assigns
 * CurrentFocusItem. SetEnable(true) has to come before registration, which is ignored until then.
 */
#include "ui/focus/FocusManager.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusRoot.h"

namespace ZOdirid::Focus {
namespace {

engine::Handle<FocusManager> _ins;

void ResetInstance() { _ins.Reset(); }

// A missing root counts as a root of priority 0 without a layer.
std::int32_t PriorityOf(const engine::Handle<FocusRoot>& root) { return root ? root->PriorityLevel : 0; }
std::int32_t LayerOf(const engine::Handle<FocusRoot>& root) { return root ? root->RootLayer : 0; }

// Skips destroyed elements, so the raw pointers in the list are live when it is built; use them at
// once.
void Append(FocusItemList& list, const FocusContainer& container) {
    for (const engine::Handle<FocusItem>& item : container.Items)
        if (FocusItem* live = item.Get()) list.push_back(live);
}

}  // namespace

FocusManager& FocusManager::Ins() {
    if (FocusManager* live = _ins.Get()) return *live;
    engine::StaticReset::Register(&ResetInstance);
    engine::SceneObject* service = engine::SceneObject::Create("FocusManager(AUTO)");
    service->KeepAcrossLoads();
    auto* manager = service->AddComponent<FocusManager>();
    // Set before the listener is added, so a call to Ins() during the listener's creation finds
    // this manager instead of building a second one.
    _ins = manager;
    manager->listener_ = service->AddComponent<FocusInputListener>();
    return *manager;
}

void FocusManager::SetEnable(bool enable) {
    // InitFocus runs while Enable_ is still false, and switching on twice in a row does not repeat
    // it.
    if (enable && !Enable_) InitFocus();
    Enable_ = enable;
}

void FocusManager::InitFocus() {
    OnLoseFocus();
    canUpdate = true;
    ClickEnable_ = true;
    BackEnable_ = true;
    // Without a listener the flag stays false, so a later switch-on tries again.
    if (FocusInputListener* listener = listener_.Get(); listener && !keyHandlersAttached_) {
        AttachKeyHandlers(*listener);
        keyHandlersAttached_ = true;
    }
    // Replaces whatever callback was assigned before, at each switch-on from off; a custom one has
    // to be set afterwards.
    OnGetFocus = [](FocusItem& item) {
        if (FocusFinger* finger = FocusFinger::Ins().Get()) finger->SetData(&item);
    };
}

void FocusManager::AttachKeyHandlers(FocusInputListener& listener) {
    using Handler = engine::Delegate<void()>;
    listener.OnPointerDown.Add(Handler(this, &FocusManager::OnPressDown));
    listener.OnPointerUp.Add(Handler(this, &FocusManager::OnPressUp));
    listener.OnPointerUpSkipped.Add(Handler(this, &FocusManager::OnPressUpSkipped));
    listener.OnBackDown.Add(Handler(this, &FocusManager::OnBackDown));
    listener.OnBackUp.Add(Handler(this, &FocusManager::OnBackUp));
    listener.OnMenu.Add(Handler(this, &FocusManager::OnMenuKey));
    listener.OnHome.Add(Handler(this, &FocusManager::OnHomeKey));
    listener.OnLeft.Add(Handler(this, &FocusManager::OnLeftKey));
    listener.OnRight.Add(Handler(this, &FocusManager::OnRightKey));
    listener.OnUp.Add(Handler(this, &FocusManager::OnUpKey));
    listener.OnDown.Add(Handler(this, &FocusManager::OnDownKey));
}

void FocusManager::OnPressDown() {
    if (FocusItem* item = CurrentFocusItem.Get()) item->OnPointerDown();
}

void FocusManager::OnPressUp() {
    if (FocusItem* item = CurrentFocusItem.Get()) item->OnPointerUp();
}

void FocusManager::OnPressUpSkipped() {
    if (FocusItem* item = CurrentFocusItem.Get()) item->OnPointerUpSkipped();
}

// Without shields the newest cancel item answers. With a shield present it answers only if its
// root is that of the top container, so a dialog underneath does not hear the key.
FocusCancelItem* FocusManager::BackTarget() {
    if (CancelItems.empty()) return nullptr;
    FocusCancelItem* cancel = CancelItems.back().Get();
    if (!cancel || ShieldCancelItems.empty()) return cancel;
    // This also prunes Containers, so a back key can change the lists.
    const FocusContainer* top = LastFocusContainer();
    return top && top->Root == cancel->Root ? cancel : nullptr;
}

void FocusManager::OnBackDown() {
    if (FocusCancelItem* cancel = BackTarget()) cancel->OnBackDown();
}

void FocusManager::OnBackUp() {
    if (FocusCancelItem* cancel = BackTarget()) cancel->OnBackUp();
}

void FocusManager::OnMenuKey() {
    if (MenuItems.empty()) return;
    if (FocusMenuItem* item = MenuItems.back().Get()) item->OnMenu();
}

void FocusManager::OnHomeKey() {
    if (HomeItems.empty()) return;
    if (FocusHomeItem* item = HomeItems.back().Get()) item->OnHome();
}

void FocusManager::Move(FocusDirType dir) {
    if (FocusItem* current = CurrentFocusItem.Get()) {
        // An element that wants to stay returns itself, which Focus ignores.
        Focus(current->Get(dir, CurrentFocusItems()));
    } else {
        // With nothing focused, an arrow key only asks for a new choice at the end of the frame.
        _needUpdate = canUpdate;
    }
}

std::optional<FocusItemList> FocusManager::CurrentFocusItems() const {
    const FocusItem* current = CurrentFocusItem.Get();
    if (!current) return std::nullopt;
    const engine::Handle<FocusRoot>& root = current->Root;
    const std::int32_t layer = LayerOf(root);
    FocusItemList items;
    bool taken = false;
    for (const FocusContainer& container : Containers) {
        // A focused root in layer 2 gathers the containers of all layer 2 roots, whatever their
        // priority; in layer 0 only its own root matches.
        if (layer != 0 ? LayerOf(container.Root) == layer : container.Root == root) {
            Append(items, container);
            taken = true;
        }
    }
    if (!taken) return std::nullopt;
    return items;
}

// The result points into Containers, so it must not be kept across a Register or UnRegister call,
// which may move or erase entries.
FocusContainer* FocusManager::LastFocusContainer() {
    for (FocusContainer& container : Containers)
        std::erase_if(container.Items, [](const engine::Handle<FocusItem>& item) { return !item; });
    std::erase_if(Containers, [](const FocusContainer& container) { return container.Items.empty(); });
    FocusContainer* top = nullptr;
    // The >= lets a later container win a tie: with priorities 0, 5 and 5 the third is taken.
    for (FocusContainer& container : Containers)
        if (!top || PriorityOf(container.Root) >= PriorityOf(top->Root)) top = &container;
    return top;
}

std::optional<FocusItemList> FocusManager::LastFocusItems() {
    const FocusContainer* top = LastFocusContainer();
    if (!top) return std::nullopt;
    FocusItemList items;
    const std::int32_t layer = LayerOf(top->Root);
    // A top root of layer 3 and priority 0 offers all of layer 3, while one of priority 2 offers
    // only its own elements, although arrow keys can still cross the layer.
    if (layer == 0 || PriorityOf(top->Root) > 0) {
        Append(items, *top);
        return items;
    }
    for (const FocusContainer& container : Containers)
        if (LayerOf(container.Root) == layer) Append(items, container);
    return items;
}

void FocusManager::OnAfterUpdate() {
    if (_needUpdate) ChooseFocus();
}

void FocusManager::ChooseFocus() {
    // Cleared first, so a request made by the focus callbacks below survives to the next frame.
    _needUpdate = false;
    FocusItem* choice = nullptr;
    if (!Containers.empty()) {
        std::optional<FocusItemList> list = LastFocusItems();
        if (list && !list->empty()) choice = Choice(*list);
    }
    if (choice) choice->UseLerpEffect = false;
    // A null choice, when no element is left, clears the focus.
    Focus(choice);
}

// The list must not be empty. An active ForceFirstFocus element beats the current focus, which in
// turn beats the first-focus marks.
FocusItem* FocusManager::Choice(const FocusItemList& list) const {
    for (FocusItem* item : list)
        if (item->IsActive() && item->ForceFirstFocus) return item;
    // The current element keeps the focus even if it is not active now.
    if (FocusItem* current = CurrentFocusItem.Get(); current && std::ranges::find(list, current) != list.end())
        return current;
    for (FocusItem* item : list)
        if (item->IsActive() && (ContainsFirstFocus(item->EncodeString()) || item->FirstFocus)) return item;
    // Last resort, taken without an activity test.
    return list.front();
}

void FocusManager::Focus(FocusItem* item) {
    if (item == CurrentFocusItem.Get()) return;
    // The old element is told while CurrentFocusItem still names it; the new one is stored before
    // its own OnFocused runs.
    if (FocusItem* previous = CurrentFocusItem.Get()) previous->OnLostFocuse();
    CurrentFocusItem = item;
    if (item) item->OnFocused();
    if (item) {
        OnGetFocus(*item);
    } else {
        OnLoseFocus();
    }
}

void FocusManager::FocusDelayed(FocusItem* item) { StartRoutine(FocusAfterFrames(item)); }

engine::Routine FocusManager::FocusAfterFrames(engine::Handle<FocusItem> item) {
    // Tells a requested null, which clears the focus, from an element destroyed during the wait,
    // which must change nothing.
    const bool given = static_cast<bool>(item);
    co_await engine::WaitFrames(4);
    FocusItem* target = item.Get();
    if (given && !target) co_return;  // destroyed meanwhile
    const FocusItem* current = CurrentFocusItem.Get();
    if (!current || !target || current->Root == target->Root) Focus(target);
}

// A null root also matches a container whose root has been destroyed.
FocusContainer* FocusManager::ContainerOf(const FocusRoot* root) {
    auto found = std::ranges::find_if(Containers, [&](const FocusContainer& c) { return c.Root.Get() == root; });
    return found == Containers.end() ? nullptr : &*found;
}

void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
    // While off, onDone is not called either.
    if (!Enable_) return;
    FocusContainer* container = ContainerOf(root);
    if (!container) container = &Containers.emplace_back(FocusContainer{root, {}});
    // Elements register again after scene loads, so a repeat must not add a second entry; onDone
    // still runs for it.
    if (item && std::ranges::find(container->Items, engine::Handle<FocusItem>(item)) == container->Items.end())
        container->Items.emplace_back(item);
    if (onDone) onDone();
    RequestUpdateList();
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
    if (!Enable_) return;
    if (FocusContainer* container = ContainerOf(root)) {
        if (item) std::erase(container->Items, engine::Handle<FocusItem>(item));
        // The pointer's offset from data() is the index to erase; container is invalid afterwards.
        if (container->Items.empty()) Containers.erase(Containers.begin() + (container - Containers.data()));
    }
    RequestUpdateList();
}

void FocusManager::RequestUpdateList() {
    // A manager being torn down has no focus left to choose.
    if (!IsDestroying() && IsActiveAndEnabled()) StartRoutine(UpdateList());
}

engine::Routine FocusManager::UpdateList() {
    // Several changes in one frame each start a routine, but they all set the same flag, so they
    // do not each choose a focus.
    co_await engine::NextFrame();
    OnUpdateList();
}

void FocusManager::AddFirstFocus(const std::string& path) {
    if (!ContainsFirstFocus(path)) FirstFocusItems.push_back(path);
}

void FocusManager::RemoveFirstFocus(const std::string& path) { std::erase(FirstFocusItems, path); }

bool FocusManager::ContainsFirstFocus(const std::string& path) const {
    return std::ranges::find(FirstFocusItems, path) != FirstFocusItems.end();
}

}  // namespace ZOdirid::Focus
