/*
 * Builds a sprite component from an inline layout and checks the quad and the material it
 * produces. The sprite rebuilds both while a frame runs, so the tests change it, run a frame and
 * then read the mesh and material from the components beside it. Nothing is compared before the
 * first frame.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/gui/Material.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Texture.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "engine/render/UiShaders.h"
#include "ui/widgets/PotSprite.h"

using engine::Vec2;
using engine::Vec3;
using engine::gui::Color;

namespace {

// A pot sprite of 200 x 100 pixels, made from a layout file.
class PotSpriteTest : public ui_test::UiTest {
protected:
    PotSpriteTest() {
        // The sprite's material uses shaders known by name, so they are registered before it is
        // created.
        engine::render::UiShaders::Register();
        engine::layout::ComponentTypes::Register<ZOdirid::PotSprite>();
        const std::string text = R"({"layout": "template", "root": {"name": "Pot", "components": [
            {"type": "ZOdirid.PotSprite", "fields": {"_size": [200, 100], "_transparent": true, "Color": [1, 1, 1, 0.5]}}]}})";
        engine::layout::Template pot(engine::layout::LayoutReader::ReadTemplate({"Pot", "json", "Pot.json", text}));
        // The template is local to the constructor, but the object made from it lives on in the
        // scene, so the pointer stays usable in the tests.
        sprite_ = pot.Instantiate()->GetComponent<ZOdirid::PotSprite>();
    }

    const engine::gui::Mesh& Mesh() const { return *sprite_->GetComponent<engine::gui::MeshFilter>()->GetMesh(); }
    const engine::gui::Material& Material() const {
        return *sprite_->GetComponent<engine::gui::MeshRenderer>()->SharedMaterial();
    }

    ZOdirid::PotSprite* sprite_ = nullptr;
};

TEST_F(PotSpriteTest, SpansItsSizeInUnitsCentredOnItsObject) {
    runner_.Frames(1);
    // At 100 pixels per unit, 200 x 100 pixels become 2 x 1 units, reaching 1 and 0.5 to either
    // side of the centre. The corners run from bottom left over top left and top right to bottom
    // right.
    EXPECT_EQ(Mesh().Vertices(), (std::vector<Vec3>{{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}}));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(Mesh().Triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    // The texture coordinates must keep the order of the corners, or the picture would be turned
    // or mirrored.
    EXPECT_EQ(Mesh().Uv(), (std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(Mesh().Colors(), std::vector<Color>(4, (Color{1, 1, 1, 0.5f})));
    ASSERT_TRUE(Material().GetShader());
    EXPECT_EQ(Material().GetShader()->Name(), "Unlit/Sprite/Transparent");
}

TEST_F(PotSpriteTest, RebuildsEveryFrameSoDirectEditsShow) {
    runner_.Frames(1);
    sprite_->Color = {1, 0, 0, 1};
    sprite_->SetSize({50, 300});
    sprite_->SetTransparent(false);
    auto texture = std::make_shared<engine::gui::Texture>(4, 4);
    sprite_->SetTexture(texture);
    runner_.Frames(1);
    // Corner 2 is the top right one: half of 50 and of 300 pixels, divided by 100, gives 0.25 and
    // 1.5.
    EXPECT_EQ(Mesh().Vertices()[2], (Vec3{0.25f, 1.5f, 0}));
    EXPECT_EQ(Mesh().Colors(), std::vector<Color>(4, (Color{1, 0, 0, 1})));
    EXPECT_EQ(Material().GetShader()->Name(), "Unlit/Sprite/Opaque");
    EXPECT_EQ(Material().GetTexture("_MainTex"), texture);
    // Color is a plain field, so the sprite gets no notice of the change and can pick it up only
    // by rebuilding.
    sprite_->Color = {0, 0, 1, 1};
    runner_.Frames(1);
    EXPECT_EQ(Mesh().Colors()[0], (Color{0, 0, 1, 1})) << "no setter ran, the quad follows all the same";
}

}  // namespace
