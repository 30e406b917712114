/*
 * Follows templates from their JSON text to live objects. Two layouts written before each test, an
 * outer one that nests and references an inner one, serve for the checks on references, creation
 * order, caching and independence of instances. Other tests write files of their own: for field
 * values, for disabled components, for a loader that prefers localized files, for a downloaded
 * bundle and for the engine's widgets and meshes. Most of them load a template, instantiate it and
 * compare the resulting components with the text.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Material.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/layout/LayoutAssets.h"
#include "engine/render/Fonts.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/Png.h"
#include "engine/res/Bundle.h"
#include "support/ZipWriter.h"

namespace {

using engine::SceneObject;
using engine::gui::LayoutRect;
using engine::layout::LayoutAssets;
using engine::layout::Template;
using layout_test::Created;
using layout_test::Probe;
using layout_test::Tree;
using testing::ElementsAre;

// The path "Inner/Icon" starts with this file's own root name. It has to keep working when the
// outer layout nests this template and renames its root to "Close".
const char* const kInner = R"({
  "layout": "template",
  "root": {
    "name": "Inner",
    "rect": {"sizeDelta": [40, 20]},
    "components": [{"type": "Test.Probe", "fields": {"label": "inner", "peer": "Inner/Icon"}}],
    "children": [{"name": "Icon", "components": [{"type": "Test.Probe", "fields": {"label": "icon"}}]}]
  }
})";

// Cross references between its own nodes, into the nested template and to templates.
const char* const kOuter = R"({
  "layout": "template",
  "root": {
    "name": "Outer",
    "layer": 5,
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Test.Probe", "fields": {
      "label": "outer",
      "target": "Outer/Close/Icon",
      "peer": "Outer/Slot",
      "area": "Outer/Close",
      "peers": ["Outer/Slot", null, "Outer/Close/Icon"],
      "spawn": "UI/Inner",
      "spawns": ["UI/Inner", null]
    }}],
    "children": [
      {"name": "Slot", "components": [{"type": "Test.Probe", "fields": {"label": "slot", "peer": "Outer"}}]},
      {"template": "UI/Inner", "name": "Close", "rect": {"anchoredPosition": [5, 6]}},
      {"name": "Hidden", "active": false, "components": [{"type": "Test.Probe"}]}
    ]
  }
})";

// Both layouts are written before each test, because every test has its own directory. "UI/Outer"
// cannot be loaded without "UI/Inner", to which it refers three times.
class TemplateTest : public layout_test::LayoutTest {
protected:
    void SetUp() override {
        Put("UI/Inner.json", kInner);
        Put("UI/Outer.json", kOuter);
    }
};

TEST_F(TemplateTest, InstanceHasTheTreeFieldsLayersAndRectanglesOfItsFile) {
    // Gives each plain field a value different from its default, so a field that was skipped would
    // be noticed. The label is not ASCII, which checks that UTF-8 text comes through.
    Put("UI/Values.json", R"({"layout": "template", "root": {"name": "Values", "components": [{"type": "Test.Probe",
      "fields": {"label": "点心", "count": -3, "big": 9007199254740993, "ratio": 0.25, "precise": 0.1,
                 "flag": true, "tags": ["a", "b"], "offset": [1.5, -2], "tint": [1, 0.5, 0], "flavour": "Sour"}}]}})");
    SceneObject* values = Load("UI/Values")->Instantiate();
    const Probe& probe = *values->GetComponent<Probe>();
    EXPECT_EQ(probe.label, "点心");
    EXPECT_EQ(probe.count, -3);
    // This is 2^53 + 1, the first whole number a double cannot hold. Read by way of a double it
    // would come out as 9007199254740992.
    EXPECT_EQ(probe.big, 9007199254740993);
    EXPECT_FLOAT_EQ(probe.ratio, 0.25f);
    EXPECT_DOUBLE_EQ(probe.precise, 0.1);
    EXPECT_TRUE(probe.flag);
    EXPECT_THAT(probe.tags, ElementsAre("a", "b"));
    EXPECT_EQ(probe.offset, (engine::Vec2{1.5f, -2}));
    // The file gives three numbers; the fourth, alpha, becomes 1.
    EXPECT_EQ(probe.tint, (engine::gui::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(probe.flavour, layout_test::Flavour::Sour);

    SceneObject* outer = Load("UI/Outer")->Instantiate();
    // The nested root appears under the name the outer file gives it, "Close" instead of "Inner",
    // and the inactive "Hidden" is built along with the rest.
    EXPECT_EQ(Tree(*outer), "Outer(Slot,Close(Icon),Hidden)");
    EXPECT_EQ(outer->Layer(), 5);
    EXPECT_FALSE(outer->Find("Hidden")->ActiveSelf());
    const LayoutRect* close = LayoutRect::Of(*outer->Find("Close"));
    // Ends the test at once if there is no rectangle, since the next lines read through the
    // pointer.
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->SizeDelta(), (engine::Vec2{40, 20}));         // from the nested template
    EXPECT_EQ(close->AnchoredPosition(), (engine::Vec2{5, 6}));    // overridden by the outer file
    EXPECT_EQ(LayoutRect::Of(*outer)->AnchorMax(), (engine::Vec2{1, 1}));
    // "Slot" states no "rect" in the file, so it gets no rectangle at all, not even one with
    // default values.
    EXPECT_EQ(LayoutRect::Of(*outer->Find("Slot")), nullptr);
    // The outer file replaces the name and one member of the rectangle; the nested template's
    // components keep their own fields.
    EXPECT_EQ(outer->Find("Close")->GetComponent<Probe>()->label, "inner");
}

TEST_F(TemplateTest, ReferencesOfEachInstancePointInsideThatInstance) {
    std::shared_ptr<const Template> outer = Load("UI/Outer");
    // Both instances are made before either is checked, so a second instantiation that redirected
    // the references of the first would be caught.
    SceneObject* a = outer->Instantiate();
    SceneObject* b = outer->Instantiate();
    for (SceneObject* instance : {a, b}) {
        const Probe& root = *instance->GetComponent<Probe>();
        // The file writes the path with the root's name, "Outer/Close/Icon", while Find starts
        // below the object it is called on and so takes "Close/Icon".
        EXPECT_EQ(root.target.Get(), instance->Find("Close/Icon"));
        EXPECT_EQ(root.peer.Get(), instance->Find("Slot")->GetComponent<Probe>());
        EXPECT_EQ(root.area.Get(), LayoutRect::Of(*instance->Find("Close")));
        // The null in the file still counts as an entry: it keeps its place as an empty handle,
        // and the third reference stays at index 2.
        ASSERT_EQ(root.peers.size(), 3u);
        EXPECT_EQ(root.peers[0].Get(), instance->Find("Slot")->GetComponent<Probe>());
        EXPECT_FALSE(root.peers[1]);
        EXPECT_EQ(root.peers[2].Get(), instance->Find("Close/Icon")->GetComponent<Probe>());
        EXPECT_EQ(instance->Find("Slot")->GetComponent<Probe>()->peer.Get(), &root);
        // The nested template's own reference, inside the nested part of this instance.
        EXPECT_EQ(instance->Find("Close")->GetComponent<Probe>()->peer.Get(),
                  instance->Find("Close/Icon")->GetComponent<Probe>());
    }
    // Rules out that both pointers name the same object, in which case the loop above would have
    // proved nothing about separate instances.
    EXPECT_NE(a->Find("Slot"), b->Find("Slot"));
}

TEST_F(TemplateTest, CreationHooksRunInHierarchyOrderOnceEveryReferenceIsSet) {
    Load("UI/Outer")->Instantiate();
    // A parent comes before its children, and siblings follow the order of the file. "Outer"
    // already sees its peer and target although their own hooks run later. "Hidden" has a probe
    // too, but it is inactive and leaves no entry.
    EXPECT_THAT(Created(), ElementsAre("Outer peer=Slot target=Icon", "Slot peer=Outer", "Close peer=Icon", "Icon"));
}

TEST_F(TemplateTest, OneLoadedTemplatePerPathIsOneStableObject) {
    std::shared_ptr<const Template> outer = Load("UI/Outer");
    // Compares the pointers, not the contents. The first result is still held at this point, so
    // the test says nothing about a template whose last owner has gone.
    EXPECT_EQ(Load("UI/Outer"), outer);
    EXPECT_EQ(outer->Name(), "Outer");
    const Probe& probe = *outer->Instantiate()->GetComponent<Probe>();
    // A template field shares the object that a direct load of the same path returns, so the
    // reference makes no second copy.
    EXPECT_EQ(probe.spawn, Load("UI/Inner"));
    EXPECT_THAT(probe.spawns, ElementsAre(Load("UI/Inner"), nullptr));
}

TEST_F(TemplateTest, InstancesChangeIndependentlyOfTheTemplateAndEachOther) {
    std::shared_ptr<const Template> outer = Load("UI/Outer");
    SceneObject* first = outer->Instantiate();
    // Alters the first instance before the second one is made. If instances shared their field
    // values with the template, the second would show "changed" and an empty list.
    first->GetComponent<Probe>()->label = "changed";
    first->GetComponent<Probe>()->peers.clear();
    const Probe& second = *outer->Instantiate()->GetComponent<Probe>();
    EXPECT_EQ(second.label, "outer");
    EXPECT_EQ(second.peers.size(), 3u);
}

TEST_F(TemplateTest, InstanceGoesUnderTheParentAndKeepsItsLocalPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    // The parent is much larger than the 40 x 20 of the nested object. The size expected below is
    // the "sizeDelta" of the file, so nothing of the parent's 300 x 200 may be added to it.
    parent->AddComponent<LayoutRect>()->SetSizeDelta({300, 200});
    SceneObject* inner = Load("UI/Inner")->Instantiate(parent);
    EXPECT_EQ(inner->Parent(), parent);
    EXPECT_EQ(LayoutRect::Of(*inner)->AnchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(LayoutRect::Of(*inner)->Size(), (engine::Vec2{40, 20}));
}

TEST_F(TemplateTest, DisabledComponentIsBuiltDisabled) {
    // Only the probe states "enabled". A Plain has no such flag and is accepted as long as the
    // file does not try to switch it off.
    Put("UI/Off.json", R"({"layout": "template", "root": {"name": "Off",
      "components": [{"type": "Test.Probe", "enabled": false}, {"type": "Test.Plain"}]}})");
    SceneObject* off = Load("UI/Off")->Instantiate();
    EXPECT_FALSE(off->GetComponent<Probe>()->Enabled());
    // Being disabled does not hold back creation: the component counts as created even though it
    // is not enabled.
    EXPECT_TRUE(off->GetComponent<Probe>()->IsCreated());
    EXPECT_NE(off->GetComponent<layout_test::Plain>(), nullptr);
}

TEST_F(TemplateTest, ReferencedTemplatesLoadThroughTheLayoutHook) {
    // The localized version has no probe on its root, which tells it apart from the plain one. It
    // still needs an "Icon" with a probe, because the outer layout refers to "Outer/Close/Icon" in
    // "target" and "peers".
    Put("en/UI/Inner.json", R"({"layout": "template", "root": {"name": "English",
      "children": [{"name": "Icon", "components": [{"type": "Test.Probe"}]}]}})");
    std::vector<std::string> asked;
    // Asks for the path below "en/" first and falls back to the plain path when that gives null.
    // For "UI/Inner" the first attempt finds "en/UI/Inner.json".
    LayoutAssets::SetLoader([&asked](std::string_view path, const engine::res::AssetType& type) {
        asked.emplace_back(path);
        auto localized = engine::res::BuiltinResources::Load("en/" + std::string(path), type);
        return localized ? localized : engine::res::BuiltinResources::Load(path, type);
    });
    SceneObject* outer = Load("UI/Outer")->Instantiate();
    // The name given by the outer file also wins over the localized root name "English".
    EXPECT_EQ(Tree(*outer), "Outer(Slot,Close(Icon),Hidden)");
    EXPECT_EQ(outer->Find("Close")->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(outer->GetComponent<Probe>()->spawn->RootName(), "English");
    // One request each for the nested child, for "spawn" and for the first item of "spawns"; the
    // null item asks for nothing. "UI/Outer" is not in the list because the fixture loads it from
    // the built-in resources directly and not through this hook.
    EXPECT_THAT(asked, ElementsAre("UI/Inner", "UI/Inner", "UI/Inner"));
}

TEST_F(TemplateTest, DownloadedBundleEntryStandsInForTheBuiltInTemplate) {
    engine::io::TempDir scratch;
    // The entry is called "Inner.json", without a directory, and is found below by the path
    // "UI/Inner".
    const std::string bytes = testing_support::ZipWriter::Bytes(
        {{"Inner.json", R"({"layout": "template", "root": {"name": "Patched"}})"}}, scratch / "bundle.zip");
    std::unique_ptr<engine::res::Bundle> bundle = engine::res::Bundle::Open(bytes, "bundle");
    // Opening may yield no bundle, and the next statement reads through the pointer, so the test
    // has to stop here in that case.
    ASSERT_TRUE(bundle);
    auto patched = std::static_pointer_cast<const Template>(
        bundle->Load("UI/Inner", engine::res::AssetType::Of<Template>()));
    ASSERT_TRUE(patched);
    // The template's name comes from the path it was asked for, not from its root, which is called
    // "Patched". In "UI/Outer" the two are the same and would not show the difference.
    EXPECT_EQ(patched->Name(), "Inner");
    EXPECT_EQ(Tree(*patched->Instantiate()), "Patched");
}

TEST_F(TemplateTest, EngineWidgetsTakeTheirFieldsAndReferencesFromTheFile) {
    // Four pixels for an image of 2 x 2, the size that the sprite and the texture have to report
    // further down.
    const engine::gui::Color32 pixels[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
    Put("UI/Sprites/dot.png", engine::render::Png::Encode(2, 2, pixels));
    // Has to come before the load, in which the same PNG is wanted both as a sprite and as a
    // texture.
    engine::render::ImageAssets::Register();
    // "Widgets/Back" is referred to twice with different results: the button's "targetGraphic"
    // takes the Image of that node, the slider's "fill" its rectangle. The type of the field
    // decides what is looked up. The empty "rect" of "Back" is therefore not idle, as it gives the
    // node the rectangle that the slider needs.
    Put("UI/Widgets.json", R"({"layout": "template", "root": {"name": "Widgets",
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Canvas", "fields": {"mode": "WorldSpace", "sortingOrder": 3}}, {"type": "PointerHitTarget"}],
      "children": [
        {"name": "Back", "rect": {}, "components": [
          {"type": "Image", "fields": {"sprite": "UI/Sprites/dot", "color": [0, 0, 0, 0.5], "type": "Filled", "fillAmount": 0.5}},
          {"type": "Button", "fields": {"targetGraphic": "Widgets/Back", "interactable": false}}]},
        {"name": "Title", "rect": {}, "components": [{"type": "Text", "fields": {"content": "大厅", "font": "Arial.ttf", "alignment": "MiddleCenter"}}]},
        {"name": "Photo", "rect": {}, "components": [{"type": "RawImage", "fields": {"texture": "UI/Sprites/dot"}}]},
        {"name": "Volume", "rect": {}, "components": [{"type": "Slider", "fields": {"fill": "Widgets/Back", "direction": "BottomToTop"}}]}
      ]}})");
    SceneObject* widgets = Load("UI/Widgets")->Instantiate();
    const auto& canvas = *widgets->GetComponent<engine::gui::Canvas>();
    EXPECT_EQ(canvas.Mode(), engine::gui::CanvasMode::WorldSpace);
    EXPECT_EQ(canvas.SortingOrder(), 3);
    SceneObject* back = widgets->Find("Back");
    const auto& image = *back->GetComponent<engine::gui::Image>();
    EXPECT_EQ(image.GetColor(), (engine::gui::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(image.Type(), engine::gui::ImageType::Filled);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    // Stops here when the sprite was not found, because the following check reads through it.
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->PixelRect().Size(), (engine::Vec2{2, 2}));
    const auto& photo = *widgets->Find("Photo")->GetComponent<engine::gui::RawImage>();
    ASSERT_TRUE(photo.GetTexture());
    EXPECT_EQ(photo.GetTexture()->Width(), 2);
    const auto& button = *back->GetComponent<engine::gui::Button>();
    EXPECT_FALSE(button.Interactable());
    // Compares addresses: the button has to hold the Image of this very instance.
    EXPECT_EQ(button.TargetGraphic(), &image);
    const auto& title = *widgets->Find("Title")->GetComponent<engine::gui::Text>();
    EXPECT_EQ(title.Content(), "大厅");
    EXPECT_EQ(title.Alignment(), engine::gui::TextAlignment::MiddleCenter);
    // Fonts::Named returns the same font for the same name, so the text's font can be compared
    // directly with a second lookup.
    EXPECT_EQ(title.GetFont(), engine::render::Fonts::Named("Arial.ttf"));
    const auto& volume = *widgets->Find("Volume")->GetComponent<engine::gui::Slider>();
    EXPECT_EQ(volume.GetDirection(), engine::gui::Slider::Direction::BottomToTop);
    // The slider's fill is the rectangle of "Back", a sibling node and not one of the slider's own
    // children.
    EXPECT_EQ(volume.FillRect(), LayoutRect::Of(*back));
}

TEST_F(TemplateTest, AMeshTakesItsVertexCountTrianglesAndMaterialFromTheFileAndEachInstanceItsOwnMesh) {
    // Six indices make two triangles. With a "vertexCount" of 4 the largest index allowed is 3,
    // which the second triangle uses; one higher would be refused when the file is read.
    Put("UI/Overlay.json", R"({"layout": "template", "root": {"name": "Overlay",
      "components": [{"type": "Camera", "fields": {"overlay": true}}],
      "children": [{"name": "Quad", "components": [
        {"type": "MeshFilter", "fields": {"vertexCount": 4, "triangles": [0, 1, 2, 0, 2, 3]}},
        {"type": "MeshRenderer", "fields": {"sortingOrder": 7, "materials": [{"shader": "Unlit/Transparent", "color": [0, 0, 0]}]}}]}]}})");
    SceneObject* first = Load("UI/Overlay")->Instantiate();
    SceneObject* second = Load("UI/Overlay")->Instantiate();
    EXPECT_TRUE(first->GetComponent<engine::gui::Camera>()->Overlay());
    const auto& mesh = *first->Find("Quad")->GetComponent<engine::gui::MeshFilter>()->GetMesh();
    // The file gives the number of vertices but no positions, so the mesh starts with four default
    // ones.
    EXPECT_EQ(mesh.Vertices(), std::vector<engine::Vec3>(4));
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 1, 2, 0, 2, 3));
    // The two instances must not share a mesh, or moving the vertices of one would also change the
    // other.
    EXPECT_NE(first->Find("Quad")->GetComponent<engine::gui::MeshFilter>()->GetMesh(),
              second->Find("Quad")->GetComponent<engine::gui::MeshFilter>()->GetMesh())
        << "an instance writes its own vertices";
    const auto& renderer = *first->Find("Quad")->GetComponent<engine::gui::MeshRenderer>();
    EXPECT_EQ(renderer.SortingOrder(), 7);
    ASSERT_TRUE(renderer.SharedMaterial());
    EXPECT_EQ(renderer.SharedMaterial()->GetShader()->Name(), "Unlit/Transparent");
    // The file's member "color" ends up in the shader property "_Color".
    EXPECT_EQ(renderer.SharedMaterial()->GetColor("_Color"), engine::gui::Color::Black());
    // Unlike the mesh, the material is one object for both instances, so a change made through one
    // of them shows in the other.
    EXPECT_EQ(renderer.SharedMaterial(), second->Find("Quad")->GetComponent<engine::gui::MeshRenderer>()->SharedMaterial())
        << "instances share the material";
}

}  // namespace
