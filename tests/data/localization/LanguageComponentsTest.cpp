/*
 * Drives the components and helpers that adapt scene objects to the language. ShowByLang switches
 * objects on or off when it comes to life, TextHelper replaces a Text's content by the dictionary
 * entry of its key, and FontCheckZht puts in fonts for Traditional Chinese. They read shared
 * state: the current language, the LocalizedDict and the hook TextFontReassign::onFontReq. So the
 * tests set the language or the dictionary first, then create the component or call the helper,
 * and then inspect the object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/localization/FontCheckZht.h"
#include "data/localization/LocalizedDict.h"
#include "data/localization/Localization.h"
#include "data/localization/ShowByLang.h"
#include "data/localization/TextHelper.h"
#include "data/resources/ResManagerFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Text.h"
#include "engine/render/Fonts.h"
#include "ui/widgets/TextFontReassign.h"

using engine::gui::Text;
using engine::render::Fonts;
using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;
using ZOdirid::UI::TextFontReassign;

namespace {

class LanguageComponentsTest : public testing_support::ResManagerFixture {
protected:
    void SetUp() override {
        // The same font path leads to two font names, so the name that comes back tells which
        // folder was read.
        PutAsset("Fonts/Title.json", R"({"name": "Title.ttf"})");
        PutAsset("zht/Fonts/Title.json", R"({"name": "Title-zht.ttf"})");
        ResManagerFixture::SetUp();
    }
};

// One row for ShowByLang. The expected visibility is true exactly when "the language is listed"
// equals show: listed with show gives visible, and so does not listed with hide.
struct ShowCase {
    const char* what;
    std::vector<LanguageEnum> langs;
    bool show;
    bool visible;
};

}  // namespace

TEST_F(LanguageComponentsTest, ShowByLangShowsOrHidesItsObjectOrItsTargetsAtCreation) {
    Localization::SetLanguage(LanguageEnum::jp);
    const ShowCase cases[] = {
        {"show, listed", {LanguageEnum::en, LanguageEnum::jp}, true, true},
        {"show, not listed", {LanguageEnum::en}, true, false},
        {"hide, listed", {LanguageEnum::jp}, false, false},
        {"hide, not listed", {LanguageEnum::zh}, false, true},
        {"show, nothing listed", {}, true, false},
    };
    for (const ShowCase& c : cases) {
        // Each row runs twice, since the component acts on its own object when it has no targets
        // and on the targets alone when it has some.
        for (bool withTargets : {false, true}) {
            engine::SceneObject* self = engine::SceneObject::Create(c.what);
            engine::SceneObject* target = engine::SceneObject::Create("target");
            // Visible ones start hidden, so that doing nothing fails.
            target->SetActive(!c.visible);
            // While the object is inactive the component does not act yet. This leaves time to
            // fill in langs, show and Targets; activating it below sets the component off with its
            // final values.
            self->SetActive(false);
            auto* component = self->AddComponent<ShowByLang>();
            component->langs = c.langs;
            component->show = c.show;
            // The null entry stands for an empty slot in the list and has to be passed over.
            if (withTargets) component->Targets = {target, nullptr};
            self->SetActive(true);
            const std::string where = std::string(c.what) + (withTargets ? ", with targets" : "");
            if (withTargets) {
                EXPECT_EQ(target->ActiveSelf(), c.visible) << where;
                EXPECT_TRUE(self->ActiveSelf()) << where << ": its own object is left alone";
            } else {
                EXPECT_EQ(self->ActiveSelf(), c.visible) << where;
                // Without targets the other object must keep its starting state, which is the
                // opposite of the expected visibility.
                EXPECT_EQ(target->ActiveSelf(), !c.visible) << where;
            }
            self->Destroy();
            target->Destroy();
        }
    }
}

TEST_F(LanguageComponentsTest, TextHelperLocalizesItsKeyBeforeTheFirstFrame) {
    // The "$$$" mark must come out as a line break, which shows that the helper goes through the
    // same conversion as other localized texts.
    LocalizedDict::Ins().Dict["Close"] = "Closed$$$now";
    auto* keyed = engine::SceneObject::Create("keyed")->AddComponent<Text>();
    keyed->SetContent("authored");
    keyed->Owner().AddComponent<VLocalization::TextHelper>()->Key = "Close";
    auto* unkeyed = engine::SceneObject::Create("unkeyed")->AddComponent<Text>();
    unkeyed->SetContent("authored");
    unkeyed->Owner().AddComponent<VLocalization::TextHelper>();
    // A helper on an object without a Text must get through the first frame too; there is nothing
    // to check but that it does not fail.
    engine::SceneObject::Create("no text")->AddComponent<VLocalization::TextHelper>()->Key = "Close";
    EXPECT_EQ(keyed->Content(), "authored") << "not before the first frame";
    runner_->Frames(1);
    EXPECT_EQ(keyed->Content(), "Closed\r\nnow");
    EXPECT_EQ(unkeyed->Content(), "authored") << "an empty key leaves the text as authored";
}

TEST_F(LanguageComponentsTest, TextHelperDebugCleanAndRecover) {
    auto* text = engine::SceneObject::Create("label")->AddComponent<Text>();
    text->SetContent("shown");
    text->SetFont(Fonts::Named("Title.ttf"));
    auto* helper = text->Owner().AddComponent<VLocalization::TextHelper>();
    helper->OriginStringValue = "origin";
    // Recovering fills in OriginStringValue only when the content is empty, so here "shown" has to
    // survive.
    helper->DebugRecover();
    EXPECT_EQ(text->Content(), "shown") << "only an empty text is recovered";
    helper->DebugClean();
    EXPECT_EQ(text->Content(), "");
    // Cleaning drops the font as well as the text. The recovery afterwards is checked for the text
    // only.
    EXPECT_EQ(text->GetFont(), nullptr);
    helper->DebugRecover();
    EXPECT_EQ(text->Content(), "origin");

    // With no Text beside it, both debug calls have to do nothing and return.
    auto* bare = engine::SceneObject::Create("bare")->AddComponent<VLocalization::TextHelper>();
    bare->DebugClean();
    bare->DebugRecover();
}

TEST_F(LanguageComponentsTest, FontCheckZhtSubstitutesOnlyUnderTraditionalChinese) {
    const auto arial = Fonts::Named("Arial.ttf");
    Text& text = *engine::SceneObject::Create("label")->AddComponent<Text>();
    Localization::SetLanguage(LanguageEnum::en);
    VUtil::FontCheckZht::CheckZhtText(text);
    EXPECT_EQ(text.GetFont(), nullptr);
    // A leftover hook is planted so that the next call has something to clear; an empty hook would
    // prove nothing.
    TextFontReassign::onFontReq = [](std::string_view) { return Fonts::Named("Stale.ttf"); };
    VUtil::FontCheckZht::CheckZht("Title");
    EXPECT_FALSE(TextFontReassign::onFontReq) << "cleared for other languages";

    Localization::SetLanguage(LanguageEnum::zht);
    VUtil::FontCheckZht::CheckZhtText(text);
    EXPECT_EQ(text.GetFont(), arial);
    VUtil::FontCheckZht::CheckZht("Title");
    ASSERT_TRUE(TextFontReassign::onFontReq);
    // The name given to CheckZht is the one font to be replaced by Arial. "Fonts/Other" is not
    // that font and has no asset, so the hook answers null.
    EXPECT_EQ(TextFontReassign::onFontReq("Fonts/Title"), arial);
    EXPECT_EQ(TextFontReassign::onFontReq("Fonts/Other"), nullptr);
    // A new call replaces the name. "Title" is now an ordinary font, and the hook loads it from
    // zht/Fonts/Title.json.
    VUtil::FontCheckZht::CheckZht("Round");
    EXPECT_EQ(TextFontReassign::onFontReq("Fonts/Title"), Fonts::Named("Title-zht.ttf"))
        << "other fonts load through the language folder";
}
