/*
 * Gives tests of the screen stack a stack to work on and screens that log what happens to them.
 * Templates built from JSON text carry a recording component, whose label is filled in from the
 * template, and each hook it hears adds a line to one shared list. A test shows and closes such
 * templates on the stack and compares the list with the order it expects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/core/AnyArg.h"
#include "engine/gui/Canvas.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "ui/UIBehaviour.h"
#include "ui/UIStack.h"

namespace ui_test {

// Every hook a screen hears, as "label Hook(argument)".
inline std::vector<std::string>& Heard() {
    // As a static inside an inline function this is one list for the whole program, so it outlives
    // a test and the fixture has to clear it.
    static std::vector<std::string> heard;
    return heard;
}

// A screen that writes down every hook it hears.
class Recorder : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("label", &Recorder::label); }

    void OnUISpawned() override { Note("Spawned"); }
    void OnUIDespawn() override { Note("Despawn"); }
    void OnUIClose() override { Note("Close"); }
    void OnUIPause(bool cover) override { Note(cover ? "Pause(true)" : "Pause(false)"); }
    void OnUIShow(const VUI::UIArgs& args) override { Note("Show(" + std::to_string(args.size()) + ")"); }
    void OnUIResume(bool fromCover) override { Note(fromCover ? "Resume(true)" : "Resume(false)"); }

    std::string label;

private:
    void Note(const std::string& hook) const { Heard().push_back(label + " " + hook); }
};

// A fresh engine with a stack on a canvas (sorting order 100) and templates of recording screens.
class ScreenTest : public UiTest {
protected:
    ScreenTest() {
        // The name must match the type written in the templates, and it has to be registered
        // before a template is read.
        engine::layout::ComponentTypes::Register<Recorder>("Test.Recorder");
        Heard().clear();
        engine::SceneObject* root = engine::SceneObject::Create("Stack");
        root->AddComponent<engine::gui::LayoutRect>();
        root->AddComponent<engine::gui::Canvas>()->SetSortingOrder(100);
        stack_ = root->AddComponent<VUI::UIStack>();
    }

    // The labels are pasted into the JSON as they are, so they must not contain quotes or
    // backslashes. An empty childLabel leaves the children out altogether.
    static VUI::PrefabPtr MakeTemplate(const std::string& label, const std::string& childLabel = "") {
        std::string children;
        if (!childLabel.empty())
            children = R"(, "children": [{"name": "Child", "components": [{"type": "Test.Recorder", "fields": {"label": ")" +
                       childLabel + R"("}}]}])";
        const std::string text = R"({"layout": "template", "root": {"name": ")" + label +
                                 R"(", "rect": {}, "components": [{"type": "Test.Recorder", "fields": {"label": ")" +
                                 label + R"("}}])" + children + "}}";
        engine::res::AssetSource source{"UI/" + label, "json", label + ".json", text};
        return std::make_shared<engine::layout::Template>(engine::layout::LayoutReader::ReadTemplate(source));
    }

    VUI::UIStack* stack_ = nullptr;
};

}  // namespace ui_test
