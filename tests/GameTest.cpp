/*
 * Tests the game's level lifecycle: the state right after construction, a missing first level and
 * choosing levels from outside. It also covers moving on after a completed level, restarting after
 * a loss, and which countdown runs when both flags are set. Each case writes its level files into
 * a scratch folder before constructing the Game, which loads level 1 at once.
 */
#include "Game.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace
{
// Must match the banner the game shows at the start of each level.
const char* BANNER_FORMAT = "Level %d Begin";

wxString BannerText(int index)
{
    return wxString::Format(BANNER_FORMAT, index);
}

/// Level files whose width tells them apart.
void WriteLevels(const ScratchDir& dir, std::initializer_list<int> indices)
{
    // Level n is 1000 + n wide, so currentLevel->width tells which file was loaded.
    for (int index : indices)
        dir.WriteLevel(index, "<level width=\"" + std::to_string(1000 + index) + "\"/>");
}
} // namespace

TEST(GameLifecycle, StateAfterConstruction)
{
    ScratchDir dir;
    dir.WriteLevel(1, R"(<level start-x="700" start-y="300"/>)");
    Game game;
    ASSERT_NE(game.currentLevel, nullptr);
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_EQ(game.introTime, Game::INTRO_TIME);
    EXPECT_FALSE(game.lost);
    EXPECT_FALSE(game.levelCompleted);
    EXPECT_EQ(game.loseTime, 0);
    EXPECT_EQ(game.completeTime, 0);
    ASSERT_EQ(game.popups.size(), 1u);
    EXPECT_EQ(game.popups[0]->text, BannerText(1));
    EXPECT_EQ(game.popups[0]->kind, PopupKind::Banner);
    EXPECT_TRUE(game.popups[0]->screenSpace);
    EXPECT_FALSE(game.snapCamera);
    // With no platforms the player starts at the level's start point.
    EXPECT_EQ(game.player.x, 700);
    EXPECT_EQ(game.player.y, 300);
    // The camera centres the player in the 2048-wide view: 700 − 1024.
    EXPECT_EQ(game.cameraX, 700 - 1024);
    EXPECT_EQ(game.cameraY, 0);
    EXPECT_EQ(game.scoreboard.score, 0);
    EXPECT_EQ(game.coinMultiplier, 1);
    EXPECT_EQ(game.imagesDir, L"images");
    EXPECT_EQ(game.levelsDir, L"levels");
}

TEST(GameLifecycle, MissingLevelOneStillRuns)
{
    ScratchDir dir;
    Game game;
    EXPECT_EQ(game.currentLevel, nullptr);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Failed to load level file: levels/level1.xml"), 1);
    EXPECT_EQ(game.levelIndex, 1);
    // Without a level the player keeps the default start at (256, 6).
    EXPECT_EQ(game.player.x, 256);
    EXPECT_EQ(game.player.y, 6);
    EXPECT_TRUE(game.walls.empty() && game.platforms.empty() && game.coins.empty() &&
                game.enemies.empty() && game.weapons.empty() && game.backgrounds.empty());

    // With nothing to stand on the player falls out of the default 1024-high
    // level and the level restarts, again and again.
    for (int tick = 0; tick < 100 && !game.lost; ++tick)
        game.Update(0.1);
    EXPECT_TRUE(game.lost);
    // The player is well below the 1024-high level by the time the loss is declared.
    EXPECT_GT(game.player.y, 1224);
    ASSERT_EQ(game.popups.size(), 1u);
    EXPECT_EQ(game.popups[0]->text, "YOU LOSE!");
    // The lose countdown ends within two seconds, and level 1 starts again from the same point.
    for (int tick = 0; tick < 20 && game.lost; ++tick)
        game.Update(0.1);
    EXPECT_FALSE(game.lost);
    EXPECT_EQ(game.player.y, 6);
    EXPECT_EQ(game.popups.back()->text, BannerText(1));
}

TEST(GameLifecycle, SelectLevel)
{
    ScratchDir dir;
    WriteLevels(dir, {1, 2});
    Game game;

    // Out of range and missing: false, nothing changes.
    for (int index : {4, -1, 3})
    {
        // 4 and −1 are out of range and logged as such; 3 is in range but has no file.
        EXPECT_FALSE(game.SelectLevel(index)) << index;
        EXPECT_EQ(game.levelIndex, 1);
        EXPECT_EQ(game.currentLevel->width, 1001);
        EXPECT_EQ(game.popups.size(), 1u);
    }
    EXPECT_EQ(CountLogged(wxLOG_Error, "Level index out of range: 4"), 1);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Level index out of range: -1"), 1);

    // Selecting while lost starts the new level afresh.
    game.lost = true;
    // A lost game with a score and a multiplier, to show that choosing a level resets both.
    game.loseTime = 1.0;
    game.coinMultiplier = 2;
    game.scoreboard.score = 40;
    ASSERT_TRUE(game.SelectLevel(2));
    EXPECT_FALSE(game.lost);
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(game.currentLevel->width, 1002);
    EXPECT_EQ(game.coinMultiplier, 1);
    EXPECT_EQ(game.scoreboard.score, 0);
    EXPECT_EQ(game.introTime, Game::INTRO_TIME);
    EXPECT_EQ(game.popups.back()->text, BannerText(2));
    EXPECT_FALSE(game.snapCamera);
    EXPECT_EQ(game.cameraX, game.player.x - 1024);
}

TEST(GameLifecycle, StartPositionPrefersTheNearestPlatformTopFirstOfEquals)
{
    ScratchDir dir;
    // Start (500, 300). Platform tops: a at 400 (d = 100²), b equally near at
    // (600, 300) (d = 100²), c farther. The first listed of a and b wins.
    dir.WriteLevel(1, R"(<level start-x="500" start-y="300">
        <declarations><platform id="p"/></declarations>
        <items>
            <platform id="p" x="900" y="320" width="100" height="40"/>
            <platform id="p" x="500" y="420" width="100" height="40"/>
            <platform id="p" x="600" y="320" width="100" height="40"/>
        </items></level>)");
    Game game;
    EXPECT_EQ(game.player.x, 500);
    // The platforms at x 500 and x 600 both have tops 100 from the start; the one at x 500 is
    // listed first, so the start comes from its top at 400.
    EXPECT_EQ(game.player.y, 400 - 40 - 2);
}

TEST(GameLifecycle, NextLevelChain)
{
    struct Case
    {
        std::initializer_list<int> files;
        int from;
        int expected;
    };
    // Completion moves to the next index; when that file is missing it tries 0 and then 1, and the
    // last index, 3, repeats. From 1 with only 1 and 3 present, both 2 and 0 fail, so 1 is played
    // again.
    const Case cases[] = {
        {{0, 1, 2, 3}, 3, 3}, // the last level is played again
        {{0, 1, 2, 3}, 0, 1}, {{0, 1, 2, 3}, 1, 2}, {{0, 1, 3}, 1, 0}, // level 2 missing: back to 0
        {{1, 3}, 1, 1},                                                // 2 and 0 missing: level 1
        {{3}, 3, 3},
    };
    for (const Case& c : cases)
    {
        ScratchDir dir;
        WriteLevels(dir, c.files);
        Game game;
        // Construction lands on level 1, so only other starting levels need SelectLevel.
        if (game.levelIndex != c.from)
        {
            ASSERT_TRUE(game.SelectLevel(c.from));
        }
        game.levelCompleted = true;
        game.completeTime = 0.1;
        // A 0.2 s tick outlasts the remaining 0.1 s, so the next level loads within this one
        // update.
        game.Update(0.2);
        EXPECT_FALSE(game.levelCompleted);
        EXPECT_EQ(game.levelIndex, c.expected) << "from " << c.from;
        EXPECT_EQ(game.currentLevel->width, 1000 + c.expected) << "from " << c.from;
        ASSERT_EQ(game.popups.size(), 1u);
        EXPECT_EQ(game.popups[0]->text, BannerText(c.expected));
    }
}

TEST(GameLifecycle, NoCandidateLevelLoadsKeepsTheOldWorld)
{
    ScratchDir dir;
    WriteLevels(dir, {1});
    Game game;
    // Removed after loading, so no candidate file can load when the level completes.
    std::filesystem::remove(dir.Path() / "levels" / "level1.xml");
    game.introTime = 0;
    game.levelCompleted = true;
    game.completeTime = 0.01;
    game.Update(0.1);
    EXPECT_FALSE(game.levelCompleted);
    EXPECT_EQ(game.completeTime, 0);
    EXPECT_EQ(game.levelIndex, 1);
    EXPECT_NE(game.currentLevel, nullptr);
    // The old world stays, but the completion flag, its countdown and the popups are still
    // cleared.
    EXPECT_TRUE(game.popups.empty());
}

TEST(GameLifecycle, RestartAfterALossKeepsTheLevelAndResetsTheScore)
{
    ScratchDir dir;
    dir.WritePng("images/coin.png", 8, 8, *wxYELLOW);
    dir.WriteLevel(2, R"(<level start-x="100" start-y="100">
        <declarations><coin id="c" image="coin.png" value="5"/><enemy id="e" image="coin.png"/>
        </declarations>
        <items><coin id="c" x="100" y="100"/><enemy id="e" x="900" y="500"/></items></level>)");
    WriteLevels(dir, {1});
    Game game;
    ASSERT_TRUE(game.SelectLevel(2));
    game.coins[0]->collected = true;
    game.enemies.clear();
    game.scoreboard.score = 9;
    game.lost = true;
    game.loseTime = 1.2;

    // 'R' after a loss rebuilds the same level: the collected coin returns, the enemy list is
    // refilled and the score drops to 0.
    game.OnKeyDown('R');
    EXPECT_FALSE(game.lost);
    EXPECT_EQ(game.levelIndex, 2);
    EXPECT_EQ(game.scoreboard.score, 0);
    ASSERT_EQ(game.coins.size(), 1u);
    EXPECT_FALSE(game.coins[0]->collected);
    EXPECT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.introTime, Game::INTRO_TIME);
}

TEST(GameLifecycle, StatePrecedence)
{
    ScratchDir dir;
    WriteLevels(dir, {1, 2});
    Game game;
    // Completed wins over lost: the completion countdown runs, not the lose one.
    game.lost = true;
    game.loseTime = 1.2;
    game.levelCompleted = true;
    game.completeTime = 1.2;
    game.Update(0.1);
    // Only the completion countdown ran: 1.2 − 0.1.
    EXPECT_DOUBLE_EQ(game.completeTime, 1.1);
    EXPECT_EQ(game.loseTime, 1.2);
    // The next level clears both flags.
    for (int tick = 0; tick < 20 && game.levelCompleted; ++tick)
        game.Update(0.1);
    EXPECT_FALSE(game.lost);
    EXPECT_EQ(game.levelIndex, 2);
}
