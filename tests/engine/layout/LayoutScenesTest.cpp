/*
 * Checks scenes that are built from layout files. The usual order is to write the files, register
 * the scene by name, have the engine load it and then look at the root objects of the active
 * scene. Further tests replace the source that supplies scene layouts, run the lint over a
 * directory of good and bad files, and measure where the children of a canvas end up on screens of
 * several sizes.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Screen.h"
#include "engine/layout/LayoutLint.h"
#include "engine/layout/LayoutScenes.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;
using engine::layout::LayoutLint;
using engine::layout::LayoutScenes;
using layout_test::Created;
using layout_test::Probe;
using layout_test::Tree;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives one string per root and keeps their order, so a single ElementsAre checks both the order
// of the roots and the shape of each.
std::vector<std::string> Trees(const std::vector<SceneObject*>& roots) {
    std::vector<std::string> trees;
    for (const SceneObject* root : roots) trees.push_back(Tree(*root));
    return trees;
}

using LayoutScenesTest = layout_test::LayoutTest;

TEST_F(LayoutScenesTest, SceneLoadsByNameFromItsFileWithReferencesAcrossRoots) {
    Put("UI/Counter.json", R"({"layout": "template", "root": {"name": "Counter", "components": [{"type": "Test.Probe"}]}})");
    // "Stove" refers to nodes of roots that come after it, one of them made from a template.
    // References can therefore be resolved only once all roots of the scene are known. A path
    // begins with the name of its root: "Sink/Tap" is the child "Tap" of the root "Sink".
    Put("Scenes/Kitchen.json", R"({"layout": "scene", "roots": [
      {"name": "Stove", "components": [{"type": "Test.Probe", "fields": {"peer": "Counter", "target": "Sink/Tap"}}]},
      {"template": "UI/Counter"},
      {"name": "Sink", "children": [{"name": "Tap"}]}
    ]})");
    LayoutScenes::Register("Kitchen");
    engine_.LoadSceneNow("Kitchen");
    const std::vector<SceneObject*> roots = SceneManager::ActiveScene().RootObjects();
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Kitchen");
    EXPECT_THAT(Trees(roots), ElementsAre("Stove", "Counter", "Sink(Tap)"));
    EXPECT_EQ(roots[0]->GetComponent<Probe>()->peer.Get(), roots[1]->GetComponent<Probe>());
    EXPECT_EQ(roots[0]->GetComponent<Probe>()->target.Get(), roots[2]->Find("Tap"));
    // "Stove" already sees its peer although the hook of "Counter" runs later. "Sink" and "Tap"
    // carry no probe and leave no entry.
    EXPECT_THAT(Created(), ElementsAre("Stove peer=Counter target=Tap", "Counter"));
}

TEST_F(LayoutScenesTest, SceneWithoutFileIsAnEmptySceneAndAnErrorNamingThePath) {
    // Has to exist before the load, since the error goes to the log and is not thrown to the
    // caller of LoadSceneNow.
    testing_support::LogCapture capture;
    LayoutScenes::Register("Nowhere");
    engine_.LoadSceneNow("Nowhere");
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 0u);
    EXPECT_TRUE(capture.Contains("Error while building scene \"Nowhere\": The scene layout \"Scenes/Nowhere\" does not exist"));
}

TEST_F(LayoutScenesTest, SceneSourceHookSuppliesTheLayout) {
    Put("Patched/Kitchen.json", R"({"layout": "scene", "roots": [{"name": "Patched"}]})");
    std::vector<std::string> asked;
    // No "Scenes/Kitchen.json" is written in this test, so the root "Patched" can only have come
    // through this hook.
    LayoutScenes::SetSource([&asked](std::string_view path) {
        asked.emplace_back(path);
        return std::static_pointer_cast<const engine::layout::SceneLayout>(engine::res::BuiltinResources::Load(
            "Patched/Kitchen", engine::res::AssetType::Of<engine::layout::SceneLayout>()));
    });
    LayoutScenes::Register("Kitchen");
    engine_.LoadSceneNow("Kitchen");
    // The hook receives the path made from the scene name, "Kitchen" giving "Scenes/Kitchen", and
    // is asked once for one load.
    EXPECT_THAT(asked, ElementsAre("Scenes/Kitchen"));
    EXPECT_THAT(Trees(SceneManager::ActiveScene().RootObjects()), ElementsAre("Patched"));
}

TEST_F(LayoutScenesTest, LintReportsEachFaultyLayoutAndSkipsOtherFiles) {
    // This file and the next are valid JSON without a "layout" member, so the lint passes over
    // them. The loader, asked for such a file by path, reports it as an error instead.
    Put("config.json", R"({"totalLevelNum": 3})");
    Put("Tables/Levels.json", "[1, 2]");
    Put("UI/Good.json", R"({"layout": "template", "root": {"name": "Good"}})");
    Put("UI/Typo.json", R"({"layout": "template", "root": {"name": "Typo", "components": [{"type": "Test.Prob"}]}})");
    Put("Scenes/Main.json", R"({"layout": "scene", "roots": [{"template": "UI/Good"}, {"template": "UI/Gone"}]})");
    // Text that cannot be parsed does not reveal whether it was meant as a layout, and it is
    // reported all the same.
    Put("UI/Broken.json", R"({"layout": "template", "root": )");
    // Neither a directory with a leading dot nor "streaming" is searched. If they were, these two
    // files would raise the number of faults from 3 to 5.
    Put(".hidden/Skip.json", "not even JSON");
    Put("streaming/Skip.json", "not even JSON");
    const std::vector<std::string> faults = LayoutLint::Check(dir_.Path());
    // Stops the test here when the count differs, because the lines below index the list. The
    // faults come in the order of their paths: Scenes/Main, UI/Broken, UI/Typo.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_THAT(faults[0], HasSubstr("The layout \"Scenes/Main\""));
    EXPECT_THAT(faults[0], HasSubstr("the template \"UI/Gone\" does not exist"));
    EXPECT_THAT(faults[1], HasSubstr("\"UI/Broken.json\" is not valid JSON"));
    EXPECT_THAT(faults[2], HasSubstr("The layout \"UI/Typo\""));
    EXPECT_THAT(faults[2], HasSubstr("the component type \"Test.Prob\" is unknown"));
}

// A canvas root that states no rectangle of its own: its children's anchors still hold against
// the screen, whatever size the screen has when the scene loads.
TEST_F(LayoutScenesTest, ChildrenOfACanvasRootWithoutARectangleSitAtTheirAnchorsOnTheScreen) {
    Put("Scenes/Hud.json", R"({"layout": "scene", "roots": [{"name": "Hud", "components": [{"type": "Canvas"}],
      "children": [
        {"name": "Pause", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                   "anchoredPosition": [-16, -16], "sizeDelta": [88, 88]}},
        {"name": "Floor", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 120]},
         "children": [{"name": "Bin", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                               "anchoredPosition": [20, 0], "sizeDelta": [40, 40]}}]}
      ]}]})");
    LayoutScenes::Register("Hud");
    struct Case {
        int width, height;
        float scale;  // screen pixels per canvas unit
    };
    // The canvas is laid out for 750 x 1334, and the expected scale is the smaller of the two
    // ratios. For 1125 x 2436 these are 1.5 and about 1.83, so 1.5; for 1536 x 2048 they are 2.048
    // and about 1.535, so the height decides.
    const Case cases[] = {{750, 1334, 1}, {1125, 2436, 1.5f}, {1536, 2048, 2048.0f / 1334}};
    auto expectAnchored = [](const SceneObject& hud, const Case& c, const std::string& what) {
        using engine::gui::LayoutRect;
        // Corner 2 is the top right one. Anchor and pivot of "Pause" both sit at the top right, so
        // this corner lies 16 units inside the screen corner: at 1125 x 2436 that is 24 pixels,
        // giving (1101, 2412).
        const engine::Vec3 pauseTopRight = LayoutRect::Of(*hud.Find("Pause"))->WorldCorners()[2];
        EXPECT_NEAR(pauseTopRight.x, c.width - 16 * c.scale, 0.01f) << what;
        EXPECT_NEAR(pauseTopRight.y, c.height - 16 * c.scale, 0.01f) << what;
        // Corner 0 is the bottom left one. "Floor" is 120 units high, so the anchor of "Bin" is at
        // 60; being 40 high and centred there, "Bin" starts at 40, and its left edge is at 20. At
        // scale 1.5 that makes (30, 60).
        const engine::Vec3 binBottomLeft = LayoutRect::Of(*hud.Find("Floor/Bin"))->WorldCorners()[0];
        EXPECT_NEAR(binBottomLeft.x, 20 * c.scale, 0.01f) << what;
        EXPECT_NEAR(binBottomLeft.y, 40 * c.scale, 0.01f) << what;
    };
    for (const Case& c : cases) {
        // Set before the load, so the scene is built for this size from the start.
        engine::gui::Screen::SetSize(c.width, c.height);
        engine_.LoadSceneNow("Hud");
        const SceneObject& hud = *SceneManager::ActiveScene().RootObjects().front();
        expectAnchored(hud, c, "loaded at " + std::to_string(c.width) + " x " + std::to_string(c.height));
        // Changes the size under the scene that is already loaded. The same objects have to move
        // to their new places without another load.
        engine::gui::Screen::SetSize(750, 1334);
        expectAnchored(hud, cases[0], "refitted to the reference after loading at " + std::to_string(c.width));
    }
}

}  // namespace
