/*
 * Builds small gui screens in code, renders them and compares each picture with a stored one found
 * by name, covering sprites, fills, materials, text, clipping and custom meshes. The helpers hang
 * a new object under a parent and return its component, so a test can go on to set what it needs
 * before its one Render call. Positions given to them count from the parent's lower left corner,
 * and objects added later are drawn over earlier ones, so the order of the calls is part of the
 * picture.
 */
#include "RenderTest.h"

#include <memory>
#include <string>

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Material.h"
#include "engine/gui/MeshModifier.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Shader.h"
#include "engine/gui/Text.h"
#include "engine/render/UiShaders.h"

namespace {

using engine::Vec2;
using engine::gui::Color;
using engine::gui::Image;
using engine::gui::Text;
using render_test::MatchesGolden;
using render_test::RenderTest;

// Small screens built in code, each checked against its committed picture.
class GoldenTest : public RenderTest {
protected:
    engine::SceneObject& Root() { return canvas_.Owner(); }

    Image& AddImage(const std::string& name, engine::SceneObject* parent, Vec2 position, Vec2 size,
                    const std::string& art = "") {
        auto* image = MakeRect(name, parent, position, size).Owner().AddComponent<Image>();
        if (!art.empty()) image->SetSprite(Art(art));
        return *image;
    }

    Text& AddText(const std::string& name, engine::SceneObject* parent, Vec2 position, Vec2 size,
                  const std::string& content, int fontSize) {
        auto* text = MakeRect(name, parent, position, size).Owner().AddComponent<Text>();
        text->SetContent(content);
        text->SetFontSize(fontSize);
        return *text;
    }

    engine::gui::Canvas& canvas_ = MakeCanvas("Canvas");
};

TEST_F(GoldenTest, TintedSpritesOverASlicedPanel) {
    Image& panel = AddImage("Panel", &Root(), {4, 4}, {152, 112}, "UI/Panel");
    panel.SetType(engine::gui::ImageType::Sliced);
    AddImage("Star", &Root(), {12, 70}, {32, 32}, "UI/Icons#Star");
    Image& red = AddImage("RedStar", &Root(), {52, 62}, {48, 48}, "UI/Icons#Star");
    red.SetColor({1, 0.3f, 0.3f, 1});
    AddImage("Coin", &Root(), {108, 70}, {32, 32}, "UI/Icons#Coin");
    auto& faded = MakeRect("Faded", &Root(), {12, 14}, {136, 40});
    // The group's alpha reaches both children: the opaque block ends up at 0.4 and lets the panel
    // show through. Their positions count from the group, so the diamond at (0, 4) stands at (12,
    // 18) on the canvas.
    faded.Owner().AddComponent<engine::gui::CanvasGroup>()->SetAlpha(0.4f);
    AddImage("Diamond", &faded.Owner(), {0, 4}, {32, 32}, "UI/Icons#Diamond");
    Image& block = AddImage("Block", &faded.Owner(), {44, 0}, {88, 40});
    block.SetColor({0.2f, 0.4f, 1, 1});
    EXPECT_TRUE(MatchesGolden(Render(), "tinted_sprites"));
}

TEST_F(GoldenTest, BarsFilledToHalf) {
    struct Bar {
        engine::gui::FillMethod method;
        int origin;
        Vec2 position;
        Vec2 size;
    };
    // The first two bars differ only in origin and place, so a fill that ignored its origin would
    // show up as two equal bars.
    const Bar bars[] = {
        {engine::gui::FillMethod::Horizontal, 0, {8, 90}, {144, 24}},
        {engine::gui::FillMethod::Horizontal, 1, {8, 60}, {144, 24}},
        {engine::gui::FillMethod::Vertical, 0, {8, 8}, {24, 44}},
        {engine::gui::FillMethod::Radial360, 2, {44, 8}, {44, 44}},
        {engine::gui::FillMethod::Radial90, 0, {100, 8}, {44, 44}},
    };
    int index = 0;
    for (const Bar& bar : bars) {
        std::string name = "Bar" + std::to_string(index++);
        AddImage(name + "Frame", &Root(), bar.position, bar.size, "UI/BarFrame").SetType(engine::gui::ImageType::Sliced);
        Image& fill = AddImage(name, &Root(), bar.position, bar.size, "UI/BarFill");
        fill.SetType(engine::gui::ImageType::Filled);
        fill.SetFillMethod(bar.method);
        fill.SetFillOrigin(bar.origin);
        fill.SetFillAmount(0.5f);
    }
    EXPECT_TRUE(MatchesGolden(Render(), "bars_half"));
}

TEST_F(GoldenTest, GreyButtonBesideItsColouredTwin) {
    // One material is shared by the images of the disabled button; the enabled twin keeps its
    // default one, so the picture shows both side by side.
    auto grey = std::make_shared<engine::gui::Material>(engine::gui::Shader::Find(engine::render::UiShaders::kGrey));
    for (int i = 0; i < 2; ++i) {
        std::string name = i == 0 ? "Enabled" : "Disabled";
        Image& button = AddImage(name, &Root(), {10, 66.0f - 52 * i}, {140, 44}, "UI/ButtonGreen");
        button.SetType(engine::gui::ImageType::Sliced);
        AddImage("Icon", &button.Owner(), {10, 6}, {32, 32}, "UI/Icons#Coin");
        Text& label = AddText("Label", &button.Owner(), {44, 0}, {90, 44}, "Collect", 18);
        label.SetAlignment(engine::gui::TextAlignment::MiddleCenter);
        label.SetColor({1, 0.95f, 0.6f, 1});
        if (i == 1)
            for (Image* image : button.Owner().GetComponentsInChildren<Image>()) image->SetMaterial(grey);
    }
    EXPECT_TRUE(MatchesGolden(Render(), "grey_button"));
}

TEST_F(GoldenTest, LatinAndChineseTextWrappedAlignedColouredAndCut) {
    AddImage("Back", &Root(), {0, 0}, {160, 120}).SetColor({0.15f, 0.15f, 0.2f, 1});
    AddText("Latin", &Root(), {4, 78}, {152, 40}, "Serve the <color=#ff6060>hot</color> cakes <b>before</b> they burn", 14);
    Text& chinese = AddText("Chinese", &Root(), {4, 36}, {152, 40}, "今天的<color=yellow>第一位</color>顾客来了，请快一点！", 14);
    chinese.SetAlignment(engine::gui::TextAlignment::MiddleCenter);
    Text& cut = AddText("Cut", &Root(), {4, 4}, {152, 28}, "Typing 打字中…", 16);
    cut.SetAlignment(engine::gui::TextAlignment::LowerRight);
    // The space counts as a character, so the nine shown end with 字, and 中… is left out.
    cut.SetVisibleCharacterLimit(9);
    EXPECT_TRUE(MatchesGolden(Render(), "text"));
}

TEST_F(GoldenTest, ListClippedByItsScrollView) {
    AddImage("Back", &Root(), {0, 0}, {160, 120}).SetColor({0.9f, 0.85f, 0.75f, 1});
    auto& view = MakeRect("List", &Root(), {20, 20}, {120, 80});
    view.Owner().AddComponent<Image>()->SetColor({0.3f, 0.25f, 0.25f, 1});
    auto* scroll = view.Owner().AddComponent<engine::gui::ScrollView>();
    auto& content = MakeRect("Content", &view.Owner(), {0, 0}, {120, 5 * 30});
    content.SetAnchors({0, 1}, {0, 1});
    content.SetPivot({0, 1});
    // Anchor and pivot are at the top left, so y 20 lifts the content 20 above the view's top, as
    // if scrolled. The view of 80 then shows the content from 20 to 100 below its top: the lowest
    // 8 units of the cell in row 0, rows 1 and 2 whole, the highest 8 of the cell in row 3 and
    // nothing of row 4.
    content.SetAnchoredPosition({0, 20});
    scroll->SetContent(&content);
    scroll->SetHorizontal(false);
    for (int row = 0; row < 5; ++row) {
        // A row takes 30 units and its cell 26, with 2 left above and below: the cell of row 0
        // starts at 150 - 30 + 2 = 122 and that of row 4 at 2.
        Image& cell = AddImage("Row" + std::to_string(row), &content.Owner(), {4, 150.0f - 30 * (row + 1) + 2}, {112, 26},
                               "UI/ButtonBlue");
        cell.SetType(engine::gui::ImageType::Sliced);
        AddImage("Icon", &cell.Owner(), {4, 1}, {24, 24}, "UI/Icons#Star");
        AddText("Label", &cell.Owner(), {32, 0}, {76, 26}, "Level " + std::to_string(row + 1), 14)
            .SetAlignment(engine::gui::TextAlignment::MiddleLeft);
    }
    EXPECT_TRUE(MatchesGolden(Render(), "clipped_list"));
}

// A frame of triangles around a hole with a colour per corner: the shape of a spotlight overlay.
class HoleFrame : public engine::gui::MeshModifier {
public:
    void ModifyMesh(engine::gui::MeshBuilder& mesh) override {
        // What the graphic generated is dropped, so the frame below is the whole mesh.
        mesh.Clear();
        const Vec2 outer[4] = {{0, 0}, {0, 100}, {140, 100}, {140, 0}};
        const Vec2 inner[4] = {{40, 30}, {40, 70}, {100, 70}, {100, 30}};
        const engine::gui::Color32 colors[4] = {{255, 0, 0, 200}, {0, 255, 0, 200}, {0, 0, 255, 200}, {255, 255, 0, 200}};
        for (int i = 0; i < 4; ++i) mesh.AddVertex({outer[i].x, outer[i].y, 0}, colors[i], {});
        for (int i = 0; i < 4; ++i) mesh.AddVertex({inner[i].x, inner[i].y, 0}, {255, 255, 255, 60}, {});
        for (std::uint32_t i = 0; i < 4; ++i) {
            // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones in the same order,
            // so 4 + i faces i. A side is two triangles: side 0 gives (0, 1, 4) and (1, 5, 4), and
            // side 3 wraps round to (3, 0, 7) and (0, 4, 7). The middle gets none and stays open.
            std::uint32_t next = (i + 1) % 4;
            mesh.AddTriangle(i, next, 4 + i);
            mesh.AddTriangle(next, 4 + next, 4 + i);
        }
    }
};

TEST_F(GoldenTest, TriangleMeshWithVertexColoursAndAPlaceholder) {
    // The sprite has a name and a size but no texture, so there are no pixels to draw from.
    AddImage("Missing", &Root(), {50, 40}, {60, 40}).SetSprite(
        std::make_shared<engine::gui::Sprite>("NoArtYet", nullptr, engine::gui::Rect{0, 0, 60, 40}));
    auto& frame = MakeRect("Spotlight", &Root(), {10, 10}, {140, 100});
    frame.Owner().AddComponent<engine::gui::Graphic>();
    frame.Owner().AddComponent<HoleFrame>();
    EXPECT_TRUE(MatchesGolden(Render(), "mesh_and_placeholder"));
}

}  // namespace
