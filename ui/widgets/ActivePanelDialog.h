#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"
#include "ui/UIStack.h"

namespace engine {
class SceneObject;
}

// The dialog of the screen-stack demo: it writes to the log what the stack does with it.
class ActivePanelDialog : public VUI::UIBehaviour {
public:
    // The demo's stack and its two templates (a background, then the dialog) that Show overlays.
    // The demo sets them up; they are cleared with the engine.
    struct DemoStack {
        engine::Handle<VUI::UIStack> stack;
        VUI::PrefabPtr background;
        VUI::PrefabPtr dialog;
    };
    static DemoStack Demo;

    // Overlays the demo's templates with the three values as arguments. Without a demo stack it logs
    // an error and shows nothing (null).
    static std::shared_ptr<VUI::UIGroup> Show(std::int32_t score, std::string playerName, engine::SceneObject* go);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIShowArgs(std::int32_t score, const std::string& playerName, engine::SceneObject* go);
    void OnUIPause(bool cover) override;

    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

protected:
    void OnCreate() override;
};

inline const bool kActivePanelDialogShowArgs = VUI::UIShowArgs::Register(&ActivePanelDialog::OnUIShowArgs);

FK_TYPE_NAME(ActivePanelDialog, "ActivePanelDialog")
