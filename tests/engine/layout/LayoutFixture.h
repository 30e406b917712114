/*
 * Supplies the layout tests with an engine over a temporary assets directory and with two
 * component types that layout files can name. A test writes its files with Put, loads a template
 * with Load and instantiates it. Each Probe that gets created adds a line to one shared list,
 * which lets a test check the order of creation and the references already set by then. Tree turns
 * a hierarchy into a single string, so that its shape can be compared in one step.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "engine/io/TempDir.h"
#include "engine/layout/AssetReferenceType.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/Template.h"
#include "engine/res/BuiltinResources.h"

namespace layout_test {

enum class Flavour { Sweet, Sour };

}  // namespace layout_test

// The first text is the type name that error messages show, as in "takes a Flavour"; the others
// are the words a file may use. The macro stands outside the namespace, hence the full names.
ENGINE_ENUM_FIELD(layout_test::Flavour, "Flavour", {"Sweet", layout_test::Flavour::Sweet}, {"Sour", layout_test::Flavour::Sour})

namespace layout_test {

// What the probes saw when they were created, in order.
inline std::vector<std::string>& Created() {
    // One list for the whole test program, even though several source files include this header.
    // It outlives a single test, so the fixture has to empty it.
    static std::vector<std::string> created;
    return created;
}

// A component with a field of every kind a layout file can set.
class Probe : public engine::Behaviour {
public:
    // The text is the key a file uses under "fields" and the name that error messages repeat. A
    // key that is not listed here is refused, as the misspelt "lable" in the error tests shows.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("label", &Probe::label);
        v.Field("count", &Probe::count);
        v.Field("big", &Probe::big);
        v.Field("ratio", &Probe::ratio);
        v.Field("precise", &Probe::precise);
        v.Field("flag", &Probe::flag);
        v.Field("tags", &Probe::tags);
        v.Field("offset", &Probe::offset);
        v.Field("tint", &Probe::tint);
        v.Field("flavour", &Probe::flavour);
        v.Field("target", &Probe::target);
        v.Field("peer", &Probe::peer);
        v.Field("area", &Probe::area);
        v.Field("peers", &Probe::peers);
        v.Field("spawn", &Probe::spawn);
        v.Field("spawns", &Probe::spawns);
    }

    std::string label;
    std::int32_t count = 7;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::vector<std::string> tags;
    engine::Vec2 offset;
    engine::gui::Color tint;
    Flavour flavour = Flavour::Sweet;
    engine::Handle<engine::SceneObject> target;
    engine::Handle<Probe> peer;
    engine::Handle<engine::gui::LayoutRect> area;
    std::vector<engine::Handle<Probe>> peers;
    // Shared ownership: a template stays alive for as long as a probe refers to it.
    std::shared_ptr<const engine::layout::Template> spawn;
    std::vector<std::shared_ptr<const engine::layout::Template>> spawns;

protected:
    // Every reference of the instance is set before any creation hook runs.
    void OnCreate() override {
        // Appends the object's name and then those of the two references that are set. "Stove"
        // with a peer on "Counter" and a target "Tap" gives "Stove peer=Counter target=Tap"; with
        // neither set it gives "Stove".
        Created().push_back(Name() + (peer ? " peer=" + peer->Name() : "") + (target ? " target=" + target->Name() : ""));
    }
};

// A component without an enabled flag.
class Plain : public engine::Component {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
};

// A fresh engine over a temporary assets directory that a test fills before its first load.
class LayoutTest : public testing::Test {
protected:
    // Runs before each test, when the engine member already exists. The same names are therefore
    // registered again for every test in the process.
    LayoutTest() {
        engine::layout::ComponentTypes::Register<Probe>("Test.Probe");
        engine::layout::ComponentTypes::Register<Plain>("Test.Plain");
        Created().clear();
    }

    // Writes the bytes unchanged, which binary content such as a PNG needs, and replaces a file of
    // the same name. The stream is a temporary that closes at the end of its statement, so the
    // file is complete on return.
    void Put(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The pointer comes back untyped; the cast holds because the same call asks for the Template
    // type.
    std::shared_ptr<const engine::layout::Template> Load(const std::string& path) {
        return std::static_pointer_cast<const engine::layout::Template>(
            engine::res::BuiltinResources::Load(path, engine::res::AssetType::Of<engine::layout::Template>()));
    }

    static engine::EngineOptions Options(const std::filesystem::path& assets) {
        engine::EngineOptions options;
        options.assetsDir = assets;
        return options;
    }

    // Has to be declared before the engine: members are built in this order and destroyed in
    // reverse, so the directory exists when its path is read and outlasts the engine.
    engine::io::TempDir dir_;
    engine::Engine engine_{Options(dir_.Path())};
};

// Names of an object's subtree, depth first: "A(B(C),D)".
inline std::string Tree(const engine::SceneObject& object) {
    std::string text = object.Name();
    if (object.ChildCount() == 0) return text;
    text += "(";
    for (std::size_t i = 0; i < object.ChildCount(); ++i) text += (i ? "," : "") + Tree(*object.Child(i));
    return text + ")";
}

}  // namespace layout_test
