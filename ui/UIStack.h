#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/gui/Canvas.h"
#include "engine/core/TypeNames.h"
#include "ui/UIGroup.h"
#include "ui/UIPage.h"
#include "ui/UIPool.h"

namespace VUI {

// A stack of pages of groups of screen instances on a canvas object. Cover starts a page and hides
// the one below; Overlay puts a group on the top page; Back and BackTo pop. The instances come from
// the stack's own pool and hear every change through their stack behaviours.
class UIStack : public UIPool {
public:
    bool CreateGroupGameObject = true;
    bool CreateCanvasPerObject = true;
    std::int32_t CanvasSortOffset = 20;
    engine::Handle<engine::gui::Canvas> ThisCanvas;
    std::vector<UIPage> Pages;

    // A missing template throws std::invalid_argument before anything changes. destroyBefore is not read.
    std::shared_ptr<UIGroup> Cover(const std::vector<PrefabPtr>& prefabs, bool destroyBefore, const UIArgs& args);
    std::shared_ptr<UIGroup> Overlay(const std::vector<PrefabPtr>& prefabs, const UIArgs& args);
    void Back(bool destroy);
    void BackTo(const std::shared_ptr<UIGroup>& group, bool destroy);
    UIItem PrefabToUIItem(const PrefabPtr& prefab, engine::SceneObject* parent);
    // Sets the drawing order of the top page's visible instances, CanvasSortOffset apart.
    void UpdateCanvasOrder();

    // Runs when a group's items all exist, before the group goes on a page.
    virtual void OnUIGroupCreated(UIGroup& uiGroup) { (void)uiGroup; }

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnCreate() override;

private:
    // Pops the top page's last group: close, give back; pops the page when it empties.
    void PopGroup(bool destroy);
    void ShowTopPage();
};

}  // namespace VUI

FK_TYPE_NAME(VUI::UIStack, "VUI.UIStack")
