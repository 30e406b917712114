#pragma once

#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Toggle.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// Raised with whether the tab became active and the tab's customArg.
using TabBtnEvent = engine::MulticastDelegate<void(bool, const std::string&)>;

// One tab of a row: the tab row is the parent of its toggle's object. Turning a tab on turns the
// row's other active tabs off and shows the tab's contents; a tab only turns off through a sibling.
class TabBtn : public engine::Behaviour {
public:
    engine::Handle<engine::SceneObject> activeNode;     // optional
    engine::Handle<engine::SceneObject> disactiveNode;  // optional
    std::vector<engine::Handle<engine::SceneObject>> contents;
    std::string customArg;
    bool isActived = false;
    TabBtnEvent onActiveChange;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("activeNode", &TabBtn::activeNode);
        v.Field("disactiveNode", &TabBtn::disactiveNode);
        v.Field("contents", &TabBtn::contents);
        v.Field("customArg", &TabBtn::customArg);
        v.Field("isActived", &TabBtn::isActived);
    }

    void OnToggleOn(bool active);
    void HandleData(bool active);
    // Only true does something: it switches the tab's toggle on.
    void SetActive(bool active);

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::gui::Toggle> _toggle;
};

}  // namespace UI

FK_TYPE_NAME(UI::TabBtn, "UI.TabBtn")
