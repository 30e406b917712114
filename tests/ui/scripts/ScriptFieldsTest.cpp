/*
 * Checks that the script components can be created and filled from layout JSON under their
 * registered type and field names. Instantiate wraps a list of component entries in a one-object
 * template, reads it and builds the object. The tests then compare the fields with the given
 * values, with the defaults, or expect a load error. No frame is run, so the values seen are those
 * the loader left, before a script could change them.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/scripts/ScriptTest.h"
#include "app/GameComponents.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "engine/res/AssetLoadError.h"
#include "ui/scripts/AtsMobileVegatation.h"
#include "ui/scripts/CameraFly.h"
#include "ui/scripts/MouseLook.h"
#include "ui/scripts/Move.h"
#include "ui/scripts/Rotate.h"
#include "ui/scripts/SampleAnimation.h"
#include "ui/scripts/ShowMarkerIcon.h"

namespace {

class ScriptFieldsTest : public ui_test::ScriptTest {
protected:
    // The reader finds components by type name, so the game's own types have to be registered
    // before a test reads a template.
    ScriptFieldsTest() { fourkitchens::RegisterGameComponents(); }

    // The argument is the inside of a JSON array: entries separated by commas, without the
    // brackets. A bad entry makes this throw, whether reading or instantiating finds it.
    static engine::SceneObject* Instantiate(const std::string& components) {
        const std::string text = R"({"layout": "template", "root": {"name": "Scripted", "components": [)" + components + "]}}";
        const engine::res::AssetSource source{"Test/Scripted", "json", "Scripted.json", text};
        return engine::layout::Template(engine::layout::LayoutReader::ReadTemplate(source)).Instantiate();
    }
};

// Covers each kind of value the fields take: numbers, a bool, an enum given by name, and arrays
// for vectors and colours. A type inside a namespace is written with a dot, as in
// Game.AtsMobileVegatation.
TEST_F(ScriptFieldsTest, LayoutFilesSetEveryFieldByItsName) {
    engine::SceneObject* object = Instantiate(R"(
        {"type": "MouseLook", "fields": {"axes": "MouseY", "sensitivityX": 1, "sensitivityY": 2, "minimumX": -3,
                                         "maximumX": 3, "minimumY": -4, "maximumY": 4, "rotationY": 1.5}},
        {"type": "Move", "fields": {"speed": [1, 2, 3]}},
        {"type": "Rotate", "fields": {"eulerAngle": [0, 45, 0], "timeScale": false}},
        {"type": "CameraFly", "fields": {"speed": 4, "boostSpeed": 8}},
        {"type": "Game.AtsMobileVegatation", "fields": {"VertexLitTranslucencyColor": [1, 0, 0, 1], "ShadowStrength": 0.1,
                                                        "Wind": [0.1, 0.2, 0.3, 0.4], "WindFrequency": 3, "GrassWindFrequency": 6}},
        {"type": "SampleAnimation"}, {"type": "ShowMarkerIcon"})");

    const auto* look = object->GetComponent<MouseLook>();
    // Stops the test here if the component is missing, because the lines below dereference the
    // pointer.
    ASSERT_TRUE(look);
    EXPECT_EQ(look->axes, MouseLook::RotationAxes::MouseY);
    EXPECT_EQ(look->sensitivityX, 1);
    EXPECT_EQ(look->sensitivityY, 2);
    EXPECT_EQ(look->minimumX, -3);
    EXPECT_EQ(look->maximumX, 3);
    EXPECT_EQ(look->minimumY, -4);
    EXPECT_EQ(look->maximumY, 4);
    EXPECT_EQ(look->rotationY, 1.5f);
    EXPECT_EQ(object->GetComponent<Move>()->speed, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(object->GetComponent<Rotate>()->eulerAngle, (engine::Vec3{0, 45, 0}));
    EXPECT_FALSE(object->GetComponent<Rotate>()->timeScale);
    EXPECT_EQ(object->GetComponent<CameraFly>()->speed, 4);
    EXPECT_EQ(object->GetComponent<CameraFly>()->boostSpeed, 8);
    const auto* vegetation = object->GetComponent<Game::AtsMobileVegatation>();
    EXPECT_EQ(vegetation->VertexLitTranslucencyColor, (engine::gui::Color{1, 0, 0, 1}));
    EXPECT_EQ(vegetation->ShadowStrength, 0.1f);
    EXPECT_EQ(vegetation->Wind, (engine::gui::Vec4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(vegetation->WindFrequency, 3);
    EXPECT_EQ(vegetation->GrassWindFrequency, 6);
    // These two are listed without fields, so only their presence is checked.
    EXPECT_TRUE(object->GetComponent<SampleAnimation>());
    EXPECT_TRUE(object->GetComponent<ShowMarkerIcon>());
}

// The entries leave out the fields key altogether. Other tests lean on some of these defaults:
// MouseLookTest on the pitch limits of -60 and 60, CameraFlyTest on the boost speed of 20.
TEST_F(ScriptFieldsTest, ComponentsWithoutFieldsKeepTheirDefaults) {
    engine::SceneObject* object = Instantiate(
        R"({"type": "MouseLook"}, {"type": "Move"}, {"type": "Rotate"}, {"type": "CameraFly"}, {"type": "Game.AtsMobileVegatation"})");
    const auto* look = object->GetComponent<MouseLook>();
    EXPECT_EQ(look->axes, MouseLook::RotationAxes::MouseXAndY);
    EXPECT_EQ(look->minimumY, -60);
    EXPECT_EQ(look->maximumY, 60);
    EXPECT_EQ(object->GetComponent<Move>()->speed, (engine::Vec3{0, 0, 10}));
    EXPECT_TRUE(object->GetComponent<Rotate>()->timeScale);
    EXPECT_EQ(object->GetComponent<CameraFly>()->boostSpeed, 20);
    EXPECT_EQ(object->GetComponent<Game::AtsMobileVegatation>()->Wind, (engine::gui::Vec4{0.85f, 0.075f, 0.4f, 0.5f}));
}

TEST_F(ScriptFieldsTest, AWrongValueIsAnErrorNamingTheField) {
    // Each row pairs a component entry with the field name that the error text must contain.
    const char* const cases[][2] = {
        {R"({"type": "Game.AtsMobileVegatation", "fields": {"Wind": [1, 2, 3]}})", "Wind"},  // a 4D vector
        {R"({"type": "MouseLook", "fields": {"axes": "MouseZ"}})", "axes"},                 // no such axes
    };
    for (const auto& [components, field] : cases) {
        try {
            Instantiate(components);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the next row.
            ADD_FAILURE() << components;
        } catch (const engine::res::AssetLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
