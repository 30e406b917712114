/*
 * Opens the demo dialog on a screen stack and logs the events it receives. Show sends score,
 * player name and object as one argument list; OnUIShow reads just the front of that untyped list,
 * while OnUIShowArgs, registered in the header, takes all three typed. The order of the values in
 * Show must therefore match both.
 */
#include "ui/widgets/ActivePanelDialog.h"

#include <any>

#include "engine/core/AnyArg.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Text.h"

ActivePanelDialog::DemoStack ActivePanelDialog::Demo;

namespace {

void ResetDemo() { ActivePanelDialog::Demo = {}; }
engine::StaticReset resetDemo{&ResetDemo};

}  // namespace

std::shared_ptr<VUI::UIGroup> ActivePanelDialog::Show(std::int32_t score, std::string playerName, engine::SceneObject* go) {
    VUI::UIStack* stack = Demo.stack.Get();
    if (!stack || !Demo.background || !Demo.dialog) {
        engine::Log::Error("ActivePanelDialog.Show: the demo stack and its templates are not set up");
        return nullptr;
    }
    return stack->Overlay({Demo.background, Demo.dialog}, {score, std::move(playerName), go});
}

void ActivePanelDialog::OnCreate() {
    // Only the first child is looked at; without it, or without a Text on it, no id is shown.
    engine::SceneObject* first = Owner().Child(0);
    auto* text = first ? first->GetComponent<engine::gui::Text>() : nullptr;
    if (text) text->SetContent("id:" + std::to_string(engine::Random::Shared().Int(0, 100)));
}

void ActivePanelDialog::OnUIShow(const VUI::UIArgs& args) {
    static const std::any none;
    // front() needs a list that is not empty, so without arguments an empty std::any goes to AnyAs
    // instead.
    const std::any& first = args.empty() ? none : args.front();
    engine::Log::Info("对话款出现了,得分是" + std::to_string(engine::AnyAs<std::int32_t>(first)));
}

void ActivePanelDialog::OnUIShowArgs(std::int32_t score, const std::string& playerName, engine::SceneObject* go) {
    engine::Log::Warning(" 活动对话框显示了 参数是 " + std::to_string(score) + " " + playerName + " " +
                         (go ? go->Name() : std::string("null")));
}

// cover picks the message: true logs that the panel was covered, false that something was overlaid
// on it.
void ActivePanelDialog::OnUIPause(bool cover) { engine::Log::Warning(cover ? "活动界面被覆盖了" : "活动界面被叠加了"); }
