/*
 * Checks how an atlas turns two parallel lists, sprites and names, into a lookup by name. Entries
 * are paired by position when a sprite is first asked for; later changes to the lists go
 * unnoticed, and an unknown name gives null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/UiTest.h"
#include "engine/gui/Sprite.h"
#include "support/LogCapture.h"
#include "ui/widgets/Atlas.h"

using engine::gui::Sprite;

namespace {

class AtlasTest : public ui_test::UiTest {};

std::shared_ptr<Sprite> MakeSprite(const char* name) {
    return std::make_shared<Sprite>(name, nullptr, engine::gui::Rect{0, 0, 10, 10});
}

}  // namespace

TEST_F(AtlasTest, LooksSpritesUpByNameAndTheFirstOfANameWins) {
    Atlas atlas;
    auto coin = MakeSprite("coin");
    auto gem = MakeSprite("gem");
    // Positions 0 and 2 share the name "coin"; the sprite at 0 must be the one found.
    atlas.Sprites = {coin, gem, MakeSprite("coin again")};
    atlas.SpriteNames = {"coin", "gem", "coin"};
    EXPECT_EQ(atlas.GetSprite("coin"), coin);
    EXPECT_EQ(atlas.GetSprite("gem"), gem);
    EXPECT_EQ(atlas.GetSprite("star"), nullptr);
    EXPECT_EQ(atlas.GetSprite(""), nullptr);
}

TEST_F(AtlasTest, AMissingSpriteIsLoggedOnceAndLeftOut) {
    testing_support::LogCapture log;
    Atlas atlas;
    auto gem = MakeSprite("gem");
    // "gem" is paired with a sprite at position 1 and with null at position 2: the null is logged
    // but must not displace the sprite already found.
    atlas.Sprites = {nullptr, gem, nullptr};
    atlas.SpriteNames = {"coin", "gem", "gem"};
    EXPECT_EQ(atlas.GetSprite("coin"), nullptr);
    EXPECT_EQ(atlas.GetSprite("gem"), gem);
    EXPECT_EQ(log.Count("null sprite for coin"), 1);
    EXPECT_EQ(log.Count("null sprite for gem"), 1);
}

TEST_F(AtlasTest, ListsOfDifferentLengthsPairOnlyTheSharedPositions) {
    Atlas atlas;
    auto coin = MakeSprite("coin");
    atlas.Sprites = {coin, MakeSprite("unnamed")};
    atlas.SpriteNames = {"coin"};
    EXPECT_EQ(atlas.GetSprite("coin"), coin);
    // Position 1 now has both a name and a sprite, yet "gem" stays unknown because the lookup
    // above has already been built.
    atlas.SpriteNames = {"coin", "gem", "star"};
    EXPECT_EQ(atlas.GetSprite("gem"), nullptr) << "the lookup is built once, at the first use";

    // A fresh atlas is needed here, since the first one would answer from its finished lookup.
    Atlas names;
    names.SpriteNames = {"coin"};
    EXPECT_EQ(names.GetSprite("coin"), nullptr);
}
