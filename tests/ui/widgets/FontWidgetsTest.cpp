/*
 * Tests three components that keep texts and their fonts in step: one gives a text the font found
 * under a resource path, one passes texture rebuilds on to the texts below it, and a
 * single-instance one redraws the texts of rebuilt fonts during the frame. A rebuild is simulated
 * by invoking the static TextureRebuilt event. The dirty state of a text's mesh tells whether a
 * report reached it, so a frame has to run first to clear the state left by its creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/localization/Localization.h"
#include "data/resources/ResManagerFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Font.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Text.h"
#include "engine/render/Fonts.h"
#include "ui/widgets/TextFontFix.h"
#include "ui/widgets/TextFontReassign.h"
#include "ui/widgets/UIFontDirty.h"

using engine::gui::Font;
using engine::gui::Text;
using engine::render::Fonts;
using ZOdirid::UI::TextFontFix;
using ZOdirid::UI::TextFontReassign;

namespace {

// Font resources name their fonts: "Fonts/Title" is "Title.ttf", in English "Title-en.ttf".
class FontWidgetsTest : public testing_support::ResManagerFixture {
protected:
    void SetUp() override {
        // The same resource exists plain and under "en/" with different font names, so the name of
        // the font reveals which file was read.
        PutAsset("Fonts/Title.json", R"({"name": "Title.ttf"})");
        PutAsset("en/Fonts/Title.json", R"({"name": "Title-en.ttf"})");
        ResManagerFixture::SetUp();
    }

    static Text& MakeText(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        object->AddComponent<engine::gui::LayoutRect>()->SetSizeDelta({100, 20});
        return *object->AddComponent<Text>();
    }

    // A font with a reassigning component that asked for it.
    static TextFontReassign& Reassigned(Text& text, const std::string& fontPath) {
        // The font is assigned when the component becomes active. Adding it to an inactive object
        // leaves time to set fontPath; on an active object that moment would pass with the path
        // still empty.
        text.Owner().SetActive(false);
        auto* reassign = text.Owner().AddComponent<TextFontReassign>();
        reassign->fontPath = fontPath;
        text.Owner().SetActive(true);
        return *reassign;
    }

    // Meshes are rebuilt every frame, so whether a text redraws is read right after a frame's updates.
    class DirtyProbe : public engine::Behaviour {
    public:
        std::vector<const Text*> texts;
        std::vector<std::string> dirty;

    protected:
        // Names pile up over the frames, one per dirty text and frame, so a test either clears the
        // list or counts the earlier entries in.
        void OnAfterUpdate() override {
            for (const Text* text : texts)
                if (text->IsMeshDirty()) dirty.push_back(text->Name());
        }
    };
};

}  // namespace

TEST_F(FontWidgetsTest, ReassignLoadsTheFontResourceOrAsksTheInstalledRequest) {
    Text& title = MakeText("title");
    Reassigned(title, "Fonts/Title");
    EXPECT_EQ(title.GetFont(), Fonts::Named("Title.ttf"));

    Text& missing = MakeText("missing");
    // Starting with a font shows that the missing resource takes it away, which a text that never
    // had one could not show.
    missing.SetFont(Fonts::Named("Old.ttf"));
    Reassigned(missing, "Fonts/Nothing");
    EXPECT_EQ(missing.GetFont(), nullptr) << "a missing font leaves the text without one";

    std::vector<std::string> asked;
    // While a request is installed it is asked instead of loading the resource: "Fonts/Title" now
    // yields "Asked.ttf". The lambda refers to a local list, so it must be removed before the test
    // returns.
    TextFontReassign::onFontReq = [&asked](std::string_view path) {
        asked.emplace_back(path);
        return Fonts::Named("Asked.ttf");
    };
    Text& requested = MakeText("requested");
    TextFontReassign& reassign = Reassigned(requested, "Fonts/Title");
    EXPECT_EQ(requested.GetFont(), Fonts::Named("Asked.ttf"));

    TextFontReassign::onFontReq = nullptr;
    ZOdirid::Localization::Localization::SetLanguage(ZOdirid::Localization::LanguageEnum::en);
    reassign.ReAssign();
    EXPECT_EQ(requested.GetFont(), Fonts::Named("Title-en.ttf")) << "the language folder comes first";
    // A single entry shows that the second ReAssign, made after the request was removed, did not
    // go through it.
    EXPECT_EQ(asked, std::vector<std::string>{"Fonts/Title"});
}

TEST_F(FontWidgetsTest, ReassignSetsTheNamedTextElseItsOwn) {
    Text& other = MakeText("other");
    Text& own = MakeText("own");
    own.Owner().SetActive(false);
    auto* reassign = own.Owner().AddComponent<TextFontReassign>();
    reassign->fontPath = "Fonts/Title";
    // Set while the object is inactive, like fontPath, because the target is chosen on activation.
    reassign->text = &other;
    own.Owner().SetActive(true);
    EXPECT_EQ(other.GetFont(), Fonts::Named("Title.ttf"));
    EXPECT_EQ(own.GetFont(), nullptr);
}

TEST_F(FontWidgetsTest, FontFixPassesRebuildsToTheReassigningTextsOfItsSubtree) {
    auto title = Fonts::Named("Title.ttf");
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    panel->AddComponent<TextFontFix>();
    Text& inside = MakeText("inside", panel);
    Reassigned(inside, "Fonts/Title");
    Text& otherFont = MakeText("other font", panel);
    otherFont.Owner().AddComponent<TextFontReassign>()->fontPath = "Fonts/Nothing";
    Text& outside = MakeText("outside");
    Reassigned(outside, "Fonts/Title");
    // Rebuilds the meshes of the new texts, so that a dirty one below can be due only to the
    // event.
    runner_->Frames(1);

    Font::TextureRebuilt().Invoke(*title);
    EXPECT_TRUE(inside.IsMeshDirty());
    EXPECT_FALSE(otherFont.IsMeshDirty()) << "a text in another font is left alone";
    EXPECT_FALSE(outside.IsMeshDirty()) << "outside the subtree";

    panel->Destroy();
    // Destruction takes effect during the frame, so the next rebuild is raised with no TextFontFix
    // left in the scene.
    runner_->Frames(1);
    // New content makes the mesh dirty and the following frame clears it, which shows that the
    // text still works before the event is raised again.
    outside.SetContent("still here");
    runner_->Frames(1);
    Font::TextureRebuilt().Invoke(*title);
    EXPECT_FALSE(outside.IsMeshDirty());
}

TEST_F(FontWidgetsTest, FontDirtyKeepsOneInstance) {
    engine::SceneObject* first = engine::SceneObject::Create("FontDirty");
    auto* dirty = first->AddComponent<UIFontDirty>();
    engine::SceneObject* second = engine::SceneObject::Create("FontDirty 2");
    second->AddComponent<UIFontDirty>();
    // The handle turns false once its object is destroyed, whereas the raw pointer would dangle.
    engine::Handle<engine::SceneObject> secondHandle(second);
    // The newcomer does not take over, even before the frame in which it disappears.
    EXPECT_EQ(UIFontDirty::Instance().Get(), dirty);
    runner_->Frames(1);
    EXPECT_FALSE(secondHandle) << "the second destroys its own object";
    EXPECT_EQ(UIFontDirty::Instance().Get(), dirty);

    first->Destroy();
    runner_->Frames(1);
    EXPECT_FALSE(UIFontDirty::Instance());
    auto* next = engine::SceneObject::Create("FontDirty 3")->AddComponent<UIFontDirty>();
    EXPECT_EQ(UIFontDirty::Instance().Get(), next) << "once the first is gone another may live";
}

TEST_F(FontWidgetsTest, FontDirtyRedrawsTheTextsOfEachRebuiltFontAfterTheUpdates) {
    auto title = Fonts::Named("Title.ttf");
    engine::SceneObject::Create("FontDirty")->AddComponent<UIFontDirty>();
    auto* probe = engine::SceneObject::Create("Probe")->AddComponent<DirtyProbe>();
    Text& inTitle = MakeText("in title");
    inTitle.SetFont(title);
    Text& inBody = MakeText("in body");
    // A control in another font, whose name must never turn up in the probe's list.
    inBody.SetFont(Fonts::Named("Body.ttf"));
    probe->texts = {&inTitle, &inBody};
    runner_->Frames(1);
    // Drops the names noted in the first frame, when new texts are dirty anyway.
    probe->dirty.clear();

    Font::TextureRebuilt().Invoke(*title);
    // The event was raised between frames; the redraw happens within the next one, where the probe
    // can see it.
    runner_->Frames(1);
    EXPECT_EQ(probe->dirty, std::vector<std::string>{"in title"}) << "the first report of a font";
    runner_->Frames(1);
    EXPECT_EQ(probe->dirty, std::vector<std::string>{"in title"}) << "the mark is cleared";

    // Repeated because a font reported once before must be marked again, not just on its first
    // report.
    Font::TextureRebuilt().Invoke(*title);
    runner_->Frames(1);
    EXPECT_EQ(probe->dirty, (std::vector<std::string>{"in title", "in title"})) << "a later report of the font";

    // This font is a temporary that is gone before the frame runs, so the report must not leave
    // anything behind that still points to it.
    Font::TextureRebuilt().Invoke(Font("Unowned.ttf"));
    runner_->Frames(1);
    EXPECT_EQ(probe->dirty.size(), 2u);
}
