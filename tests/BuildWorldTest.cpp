/*
 * Tests how a level's XML becomes game objects. Each case writes pictures and a level into a
 * scratch folder, builds a fresh Game and checks the resulting lists. The cases cover scaling of
 * backgrounds, sharing of cached pictures and tile blocks, and items whose id is undeclared or
 * declared as another kind. They also cover enemy movement ranges and a restart that rebuilds
 * everything.
 */
#include "Game.h"
#include "ScarWeapon.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
/// A scratch folder with a level 1 to build, plus any pictures written first.
struct BuiltLevel
{
    ScratchDir dir;
    // Replaced on each Build, so every build starts from a new Game.
    std::unique_ptr<Game> game;

    BuiltLevel& Png(const std::string& name, int w, int h)
    {
        dir.WritePng("images/" + name, w, h, *wxRED);
        return *this;
    }

    /// Writes the level with these root attributes and body, as index 1 (and
    /// as `index` when another is asked for), then builds it.
    Game& Build(const std::string& root, const std::string& body, int index = 1)
    {
        const std::string xml = "<level " + root + ">" + body + "</level>";
        // Level 1 is always written because constructing a Game loads it; any other index is then
        // reached through SelectLevel.
        dir.WriteLevel(1, xml);
        dir.WriteLevel(index, xml);
        game = std::make_unique<Game>();
        if (index != 1)
        {
            EXPECT_TRUE(game->SelectLevel(index));
        }
        return *game;
    }
};
} // namespace

TEST(BuildWorld, BackgroundsScaleToTheLevelHeight)
{
    BuiltLevel built;
    // Scaled to height 1024, the 400 × 200 picture becomes 2048 × 1024, and the 1 × 5000 one
    // becomes 1024 / 5000 = 0.2048 wide.
    built.Png("wide.png", 400, 200).Png("thin.png", 1, 5000);
    Game& game = built.Build(R"(height="1024")", R"(
        <declarations><background id="w" image="wide.png"/><background id="t" image="thin.png"/>
        <background id="none" image="missing.png"/></declarations>
        <items><background id="w" x="3000" y="777"/><background id="t" x="10"/>
        <background id="w" x="5000"/><background id="none"/></items>)");
    // Three, not four: the placement of "none" has no loadable picture.
    ASSERT_EQ(game.backgrounds.size(), 3u);
    const Background& wide = *game.backgrounds[0];
    EXPECT_EQ(wide.x, 3000);
    EXPECT_EQ(wide.y, 0); // the placement's y has no effect
    EXPECT_EQ(wide.sharedBitmap->GetSize(), wxSize(2048, 1024));
    EXPECT_EQ(wide.width, 2048);
    // lround(0.2048) is 0, raised to 1.
    EXPECT_EQ(game.backgrounds[1]->sharedBitmap->GetSize(), wxSize(1, 1024));
    // Each placement gets its own scaled copy; the cached picture is untouched.
    EXPECT_NE(game.backgrounds[2]->sharedBitmap, wide.sharedBitmap);
    // The cache is keyed by file name and keeps the original 400 × 200 picture.
    EXPECT_EQ(game.bitmapCache.at(L"wide.png")->GetSize(), wxSize(400, 200));
}

TEST(BuildWorld, BackgroundsWithAbsurdTargetSizesAreSkipped)
{
    // 0 and −50 are not positive heights. 20000 would make the 400 × 200 picture 40000 × 20000,
    // and 2000000000 would make it larger still.
    for (const char* height : {"0", "-50", "2000000000", "20000"})
    {
        BuiltLevel built;
        built.Png("bg.png", 400, 200);
        Game& game = built.Build(std::string("height=\"") + height + "\"", R"(
            <declarations><background id="b" image="bg.png"/></declarations>
            <items><background id="b"/></items>)");
        EXPECT_TRUE(game.backgrounds.empty()) << height;
    }
    // A 64 × 32 picture on a 2048-high level becomes 4096 × 2048 pixels:
    // within the bounds, so it is made.
    BuiltLevel built;
    built.Png("square.png", 64, 32);
    Game& game = built.Build(R"(height="2048")", R"(
        <declarations><background id="b" image="square.png"/></declarations>
        <items><background id="b"/></items>)");
    ASSERT_EQ(game.backgrounds.size(), 1u);
    EXPECT_EQ(game.backgrounds[0]->sharedBitmap->GetSize(), wxSize(4096, 2048));
}

TEST(BuildWorld, WallsPlatformsAndGoalpostsShareCachedPictures)
{
    BuiltLevel built;
    built.Png("tile.png", 8, 8).Png("l.png", 4, 4).Png("m.png", 4, 4);
    Game& game = built.Build("", R"(
        <declarations><wall id="w" image="tile.png"/><wall id="bare"/>
        <platform id="p" left-image="l.png" mid-image="m.png" right-image="l.png"/>
        <goal id="g" image="nothing.png"/><coin id="c"/></declarations>
        <items><wall id="w" x="10" y="20" width="99.9" height="50"/><wall id="w"/>
        <wall id="bare"/><wall id="nope"/><wall id="c"/>
        <platform id="p" x="5" y="6" width="7" height="8"/><goalpost id="g" x="1" y="2"/></items>)");
    // Three walls: "nope" is undeclared and "c" is declared as a coin, so both of those placements
    // are dropped.
    ASSERT_EQ(game.walls.size(), 3u);
    EXPECT_EQ(game.walls[0]->width, 99);
    EXPECT_EQ(game.walls[0]->sharedBitmap, game.walls[1]->sharedBitmap);
    // One set of tile blocks per picture, for walls and platforms alike.
    ASSERT_NE(game.walls[0]->tileBlocks, nullptr);
    EXPECT_EQ(game.walls[0]->tileBlocks, game.walls[1]->tileBlocks);
    // The bare wall has no picture, so it gets no tile blocks and is filled instead.
    EXPECT_EQ(game.walls[2]->tileBlocks, nullptr);
    EXPECT_EQ(game.walls[0]->sharedBitmap, game.bitmapCache.at(L"tile.png"));
    EXPECT_EQ(game.walls[2]->sharedBitmap, nullptr);
    ASSERT_EQ(game.platforms.size(), 1u);
    const Platform& platform = *game.platforms[0];
    EXPECT_EQ(platform.width, 7);
    // Both ends name l.png, so they share one cached picture.
    EXPECT_EQ(platform.leftBitmap, platform.rightBitmap);
    EXPECT_NE(platform.midBitmap, nullptr);
    ASSERT_NE(platform.midBlocks, nullptr);
    EXPECT_TRUE(platform.midBlocks->IsFor(platform.midBitmap));
    ASSERT_EQ(game.goalposts.size(), 1u);
    EXPECT_EQ(game.goalposts[0]->x, 1);
    // A goalpost whose picture is missing is still placed, just without a picture.
    EXPECT_EQ(game.goalposts[0]->sharedBitmap, nullptr);
}

TEST(BuildWorld, CoinsPowerUpsAndWeapons)
{
    // Built as level 1 and as level 2, since level 2 changes how coins move.
    for (int index : {1, 2})
    {
        BuiltLevel built;
        built.Png("coin.png", 12, 10).Png("star.png", 16, 16);
        Game& game = built.Build("", R"(
            <declarations><coin id="c" image="coin.png" value="25"/><coin id="blank" value="3"/>
            <powerup id="u" image="star.png"/><power-up id="dark" image="none.png"/>
            <weapon id="s"/></declarations>
            <items><coin id="c" x="100" y="200"/><coin id="blank"/><coin id="s"/>
            <powerup id="u" x="7" y="8"/><powerup id="dark"/>
            <weapon id="s" x="300" y="400"/><weapon id="c"/></items>)",
                                 index);
        // The placement "s" names a weapon declaration, so only two coins are made.
        ASSERT_EQ(game.coins.size(), 2u);
        const Coin& coin = *game.coins[0];
        EXPECT_EQ(coin.value, 25);
        // The coin's size is taken from its 12 × 10 picture.
        EXPECT_EQ(coin.width, 12);
        EXPECT_EQ(coin.height, 10);
        EXPECT_EQ(coin.x, 100);
        // Only on level index 2 do the coins drift.
        EXPECT_EQ(coin.moving, index == 2);
        EXPECT_EQ(coin.speed, index == 2 ? 7.5 : 6.0);
        EXPECT_EQ(game.coins[1]->width, 0);  // no picture: invisible but collectable
        ASSERT_EQ(game.powerUps.size(), 1u); // no power-up without a picture
        EXPECT_EQ(game.powerUps[0]->bitmap.GetWidth(), 16);
        // The weapon placement "c" names a coin, so it is dropped.
        ASSERT_EQ(game.weapons.size(), 1u);
        EXPECT_NE(dynamic_cast<ScarWeapon*>(game.weapons[0].get()), nullptr);
        EXPECT_EQ(game.weapons[0]->x, 300);
        EXPECT_FALSE(game.weapons[0]->held);
    }
}

TEST(BuildWorld, EnemyRanges)
{
    struct Case
    {
        const char* name;
        const char* platforms;
        double y;
        int index;
        double minY, maxY;
        bool hasRange;
    };
    // The 64-high bat keeps half its height plus 2 + 10 from each edge: 32 + 12 = 44, so an open
    // 1024 column gives 44 … 980. On level 2 only the lower 55 % of 936 is kept, from 465.2.
    // Platforms are centred boxes: y 290 with height 20 has its bottom at 300, giving min 344, and
    // y 710 has its top at 700, giving max 656. In the tight gap the lower top 388 − 44 also gives
    // 344, leaving no room. A platform at x 600 with width 200 reaches the enemy's column at x
    // 500, while one at x 601 stops at 501.
    const Case cases[] = {
        {"open column", "", 500, 1, 44, 980, true},
        {"open column on level 2", "", 500, 2, 980 - 936 * 0.55, 980, true},
        {"between platforms",
         R"(<platform id="p" x="500" y="290" width="200" height="20"/>
            <platform id="p" x="500" y="710" width="200" height="20"/>)",
         500, 1, 344, 656, true},
        {"tight gap",
         R"(<platform id="p" x="500" y="290" width="200" height="20"/>
            <platform id="p" x="400" y="398" width="200" height="20"/>)",
         340, 1, 344, 344, false},
        {"edge counts as inside", R"(<platform id="p" x="600" y="710" width="200" height="20"/>)",
         500, 1, 44, 656, true},
        {"column missed", R"(<platform id="p" x="601" y="710" width="200" height="20"/>)", 500, 1,
         44, 980, true},
    };
    for (const Case& c : cases)
    {
        BuiltLevel built;
        built.Png("bat.png", 40, 64);
        Game& game = built.Build(R"(height="1024")",
                                 std::string(R"(<declarations><enemy id="e" image="bat.png"/>
            <platform id="p"/></declarations><items>)") +
                                     c.platforms + "<enemy id=\"e\" x=\"500\" y=\"" +
                                     std::to_string(int(c.y)) + "\"/></items>",
                                 c.index);
        ASSERT_EQ(game.enemies.size(), 1u) << c.name;
        const Enemy& enemy = *game.enemies[0];
        EXPECT_NEAR(enemy.minY, c.minY, 1e-9) << c.name;
        EXPECT_NEAR(enemy.maxY, c.maxY, 1e-9) << c.name;
        EXPECT_EQ(enemy.hasRange, c.hasRange) << c.name;
        // Level 2 enemies move faster: 0.7 instead of 0.18.
        EXPECT_EQ(enemy.speed, c.index == 2 ? 0.7 : 0.18) << c.name;
        // A plain pointer into the cache, not a copy.
        EXPECT_EQ(enemy.sprite, game.bitmapCache.at(L"bat.png").get()) << c.name;
    }
}

TEST(BuildWorld, EnemyPositionIsMovedIntoItsRange)
{
    BuiltLevel built;
    built.Png("bat.png", 40, 64);
    Game& game = built.Build("", R"(<declarations><enemy id="e" image="bat.png"/></declarations>
        <items><enemy id="e" x="1" y="10"/><enemy id="e" x="1" y="2000"/></items>)");
    ASSERT_EQ(game.enemies.size(), 2u);
    // Placed y values 10 and 2000 are clamped into 44 … 980, while restY keeps the placed value.
    EXPECT_EQ(game.enemies[0]->posY, 44);
    EXPECT_EQ(game.enemies[1]->posY, 980);
    EXPECT_EQ(game.enemies[1]->restY, 2000);
}

TEST(BuildWorld, EnemyMarkers)
{
    for (int index : {1, 2})
    {
        BuiltLevel built;
        // The file names carry the markers: "doomenemy" shrinks the sprite and "U-M" narrows the
        // range.
        built.Png("big-doomenemy.png", 100, 80).Png("U-M-bat.png", 40, 64);
        Game& game = built.Build(R"(height="1024")", R"(<declarations>
            <enemy id="doom" image="big-doomenemy.png"/><enemy id="low" image="U-M-bat.png"/>
            <enemy id="gone" image="missing.png"/></declarations>
            <items><enemy id="doom" x="5" y="500"/><enemy id="low" x="5" y="500"/>
            <enemy id="gone"/><enemy id="undeclared"/></items>)",
                                 index);
        ASSERT_EQ(game.enemies.size(), 2u);
        const Enemy& doom = *game.enemies[0];
        // The shrunk copy is kept in the game's list, since the enemy holds only a plain pointer.
        ASSERT_EQ(game.scaledEnemyBitmaps.size(), 1u);
        EXPECT_EQ(doom.sprite, game.scaledEnemyBitmaps[0].get());
        // 100 × 80 scaled by 0.55 gives 55 × 44.
        EXPECT_EQ(doom.sprite->GetSize(), wxSize(55, 44));
        EXPECT_EQ(doom.speed, 1.6); // on every level
        const double lo = 0 + 22 + 2 + 10;
        const double hi = 1024 - 22 - 2 - 10;
        // Half the 44-high sprite is 22, so lo is 34 and hi is 990; on level 2 only the lower 55 %
        // is kept.
        EXPECT_NEAR(doom.minY, index == 2 ? hi - (hi - lo) * 0.55 : lo, 1e-9);
        EXPECT_EQ(doom.maxY, hi);
        // "U-M" keeps the lower 55 % of the range.
        const Enemy& low = *game.enemies[1];
        EXPECT_NEAR(low.minY, 980 - 936 * 0.55, 1e-9);
        EXPECT_EQ(low.maxY, 980);
        // The cached picture keeps its full size.
        EXPECT_EQ(game.bitmapCache.at(L"big-doomenemy.png")->GetSize(), wxSize(100, 80));
    }
}

TEST(BuildWorld, RestartRebuildsEveryList)
{
    BuiltLevel built;
    built.Png("p.png", 10, 10).Png("doomenemy.png", 20, 20);
    Game& game = built.Build("", R"(<declarations><coin id="c" image="p.png"/>
        <enemy id="e" image="doomenemy.png"/><weapon id="s"/></declarations>
        <items><coin id="c"/><enemy id="e"/><weapon id="s"/></items>)");
    // The live state is changed first, then the test checks that StartLevel rebuilds all of it
    // from the level.
    game.coins[0]->collected = true;
    game.weapons[0]->held = true;
    game.enemies.clear();
    game.StartLevel();
    EXPECT_FALSE(game.coins[0]->collected);
    EXPECT_FALSE(game.weapons[0]->held);
    ASSERT_EQ(game.enemies.size(), 1u);
    // Still one scaled copy: the restart replaces the list rather than adding to it.
    ASSERT_EQ(game.scaledEnemyBitmaps.size(), 1u);
    EXPECT_EQ(game.enemies[0]->sprite, game.scaledEnemyBitmaps[0].get());
}

TEST(BuildWorld, TileBlockSetsAreBounded)
{
    BuiltLevel built;
    Game& game = built.Build("", "");
    std::vector<std::shared_ptr<wxBitmap>> tiles;
    // One picture more than the bound allows.
    for (size_t i = 0; i <= Game::MAX_TILE_BLOCK_SETS; ++i)
        tiles.push_back(std::make_shared<wxBitmap>(2, 2));
    for (size_t i = 0; i < Game::MAX_TILE_BLOCK_SETS; ++i)
        EXPECT_NE(game.TileBlocksFor(tiles[i]), nullptr);
    // Past the bound, tiles are drawn one by one; known pictures keep their set.
    EXPECT_EQ(game.TileBlocksFor(tiles.back()), nullptr);
    // Asking again for a known picture returns its existing set.
    EXPECT_EQ(game.TileBlocksFor(tiles[0]), game.TileBlocksFor(tiles[0]));
    EXPECT_EQ(game.TileBlocksFor(nullptr), nullptr);
    // Null and unloaded pictures get no set.
    EXPECT_EQ(game.TileBlocksFor(std::make_shared<wxBitmap>()), nullptr);
}
