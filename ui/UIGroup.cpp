/*
 * Builds the instances of one push, passes stack notifications on to them and gives them back when
 * the group is popped. Items are made by the stack's PrefabToUIItem, so pooling and canvases stay
 * its concern, while the notifications simply fan out in template order.
 */
#include "ui/UIGroup.h"

#include "engine/gui/LayoutRect.h"
#include "ui/UIStack.h"

namespace VUI {
namespace {

engine::SceneObject& MakeContainer(engine::SceneObject& parent) {
    engine::SceneObject* container = engine::SceneObject::Create("Group", &parent);
    auto* rect = container->AddComponent<engine::gui::LayoutRect>();
    // Anchors at opposite corners with zero offsets make the container fill its parent's
    // rectangle.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return *container;
}

}  // namespace

UIGroup::UIGroup(UIStack& stack, const std::vector<PrefabPtr>& prefabs) : Stack(&stack) {
    // The container comes first because the items are moved into it; when it is null they stay
    // under the stack's own object.
    engine::SceneObject* container = stack.CreateGroupGameObject ? &MakeContainer(stack.Owner()) : nullptr;
    gameObject = container;
    for (const PrefabPtr& prefab : prefabs) Items.push_back(stack.PrefabToUIItem(prefab, container));
    // At this point all items exist, but Cover and Overlay have not yet put the group on a page or
    // sent the show hooks.
    stack.OnUIGroupCreated(*this);
}

void UIGroup::Despawn(bool destroy) {
    UIStack* stack = Stack.Get();
    for (const UIItem& item : Items)
        if (stack) stack->Despawn(item.Instance.Get(), destroy);
    // Must follow the loop: kept instances have by then been moved back under the pool's object,
    // so they do not go down with the container.
    if (engine::SceneObject* container = gameObject.Get()) container->Destroy();
}

void UIGroup::Spawn() {
    for (UIItem& item : Items) item.Instance = Stack->UIPool::Spawn(item.Prefab);
}

void UIGroup::SendEnterStack(const UIArgs& args) const {
    ForLiveItems([&args](const UIItem& item) { item.SendEnterStack(args); });
}

void UIGroup::SendLeaveStack() const {
    ForLiveItems([](const UIItem& item) { item.SendLeaveStack(); });
}

void UIGroup::SendBeenOverlay() const {
    ForLiveItems([](const UIItem& item) { item.SendBeenOverlay(); });
}

void UIGroup::SendDeOverlay() const {
    ForLiveItems([](const UIItem& item) { item.SendDeOverlay(); });
}

void UIGroup::SendBeenCover() const {
    for (const UIItem& item : Items) item.SendBeenCover();
}

void UIGroup::SendDeCover() const {
    for (const UIItem& item : Items) item.SendDeCover();
}

void UIGroup::SetActive(bool active) const {
    ForLiveItems([active](const UIItem& item) { item.Instance->SetActive(active); });
}

}  // namespace VUI
