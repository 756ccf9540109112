/*
 * Tests Player's arrow and Space handling, its small state setters, and that deleting a Wall
 * through an Item pointer releases its pictures. The key test replays one script of presses and
 * releases on a single Player, checking direction after each step, and then checks the jump buffer
 * that Space sets. The second argument of HandleKeyDown is true while frozen, and then no key
 * changes anything.
 */
#include "Player.h"
#include "Item.h"
#include "Wall.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

TEST(PlayerKeys, ArrowsAndJumpBuffer)
{
    struct Step
    {
        bool press; // false: release
        int key;
        int direction; // expected afterwards
    };
    // Right pressed while left is held wins; releasing left keeps it;
    // releasing right stops.
    const Step steps[] = {
        {true, WXK_LEFT, -1},  {true, WXK_RIGHT, +1}, {false, WXK_LEFT, +1},
        {false, WXK_RIGHT, 0}, {true, WXK_RIGHT, +1}, {false, WXK_SPACE, +1},
        {true, WXK_UP, +1},    {false, WXK_RIGHT, 0}, {false, WXK_RIGHT, 0},
    };
    Player player;
    for (const Step& step : steps)
    {
        if (step.press)
            player.HandleKeyDown(step.key, false);
        else
            player.HandleKeyUp(step.key);
        // The streamed text names the failing step, because the loop has no index to report.
        EXPECT_EQ(player.direction, step.direction)
            << (step.press ? "press " : "release ") << step.key;
    }
    // The script's Space release and Up press both left the buffer untouched.
    EXPECT_EQ(player.jumpBuffer, 0);
    player.HandleKeyDown(WXK_SPACE, false);
    // EXPECT_EQ compares doubles exactly, so the stored value must equal the literal 0.12 bit for
    // bit.
    EXPECT_EQ(player.jumpBuffer, 0.12);
    player.HandleKeyUp(WXK_SPACE); // releasing Space does not cancel the jump
    EXPECT_EQ(player.jumpBuffer, 0.12);
}

TEST(PlayerKeys, NothingChangesWhileFrozen)
{
    Player player;
    for (int key : {WXK_LEFT, WXK_RIGHT, WXK_SPACE})
        player.HandleKeyDown(key, true);
    EXPECT_EQ(player.direction, 0);
    EXPECT_EQ(player.jumpBuffer, 0);
}

TEST(PlayerState, SmallOperations)
{
    Player player;
    EXPECT_EQ(player.x, 256);
    EXPECT_EQ(player.y, 256);
    player.vx = 5;
    player.vy = -7;
    player.Stop();
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.vy, 0);
    player.SetOnGround(true);
    EXPECT_TRUE(player.onGround);
    // Landing resets the grace time to 0.08.
    EXPECT_EQ(player.coyoteTime, 0.08);
    player.coyoteTime = 0.01;
    player.SetOnGround(false); // leaving the ground keeps the grace time
    EXPECT_EQ(player.coyoteTime, 0.01);
    player.SetPosition(-3.5, 9);
    EXPECT_EQ(player.x, -3.5);
    EXPECT_EQ(player.y, 9);
}

TEST(ItemLifetime, DeletingAWallThroughItsBaseReleasesItsPictures)
{
    auto tile = std::make_shared<wxBitmap>(4, 4);
    std::unique_ptr<Item> wall = std::make_unique<Wall>(0, 0, 10, 10);
    // sharedBitmap is a Wall member, so the Item reference is cast down to reach it.
    static_cast<Wall&>(*wall).sharedBitmap = tile;
    wall->bitmap = *tile; // shares pixel data through the toolkit's own count
    // The bitmap copy adds nothing to use_count, so the two owners are this test and sharedBitmap.
    EXPECT_EQ(tile.use_count(), 2);
    // Deleting through the Item pointer must run Wall's destructor, or the count stays at 2.
    wall.reset();
    EXPECT_EQ(tile.use_count(), 1);
}
