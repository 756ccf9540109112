/*
 * Tests the player's movement against platforms and walls. Most tests run single physics sub-steps
 * of 1/120 s by hand: integrate the player, then resolve walls, then platforms, each given the
 * position from before the move. Shapes are placed by centre and size. The expected values put the
 * player box at 56 wide and 80 tall, so a player at y 460 rests on a platform whose top is 500.
 * The last two tests call Game::Update directly to check how a frame is split into sub-steps.
 */
#include "Game.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

namespace
{
constexpr double STEP = 1.0 / 120;
constexpr double G = Game::GRAVITY;

/// A game with no level file: an empty world the tests furnish themselves,
/// already past its intro freeze.
class PhysicsTest : public testing::Test
{
protected:
    // Zeroing introTime skips the intro freeze, so sub-steps move the player from the start.
    PhysicsTest()
    {
        game.introTime = 0;
        game.popups.clear();
    }

    Platform& AddPlatform(double x, double y, double w, double h)
    {
        game.platforms.push_back(std::make_unique<Platform>(x, y, w, h, nullptr, nullptr, nullptr));
        return *game.platforms.back();
    }

    Wall& AddWall(double x, double y, double w, double h)
    {
        game.walls.push_back(std::make_unique<Wall>(x, y, w, h));
        return *game.walls.back();
    }

    /// One physics sub-step, as the frame update runs it.
    void SubStep(double dt = STEP)
    {
        const double prevX = player().x;
        const double prevY = player().y;
        player().Integrate(dt, G);
        // Walls are resolved before platforms. LandingOnAWallAllowsAJump relies on this order,
        // because the platform pass clears onGround after the wall pass has placed the player.
        game.ResolveWallCollisions(prevX, prevY);
        game.ResolvePlatformCollisions(prevX, prevY);
    }

    Player& player() { return game.player; }

    ScratchDir dir;
    Game game;
};
} // namespace

TEST_F(PhysicsTest, RestingOnAPlatformStaysPut)
{
    AddPlatform(500, 520, 400, 40); // top 500
    player().SetPosition(500, 460);
    player().SetOnGround(true);
    for (int i = 0; i < 10; ++i)
    {
        SubStep();
        EXPECT_EQ(player().y, 460);
        EXPECT_EQ(player().vy, 0);
        EXPECT_TRUE(player().onGround);
    }
}

TEST_F(PhysicsTest, LandsWithinTheContactMargin)
{
    struct Case
    {
        double prevBottom;
        double vy;
        bool lands;
    };
    // The player's bottom is y + 40. At 501.4 the bottom is 1.4 below the top at 500 and still
    // lands; 501.6 is beyond the 1.5 margin.
    const Case cases[] = {
        {499, 300, true},
        {501.4, 300, true}, // up to 1.5 below the top still lands
        {501.6, 300, false},
        {499, -10, false}, // rising never lands
    };
    for (const Case& c : cases)
    {
        game.platforms.clear();
        AddPlatform(500, 520, 400, 40);
        player().SetPosition(500, c.prevBottom - 40);
        player().vy = c.vy;
        player().SetOnGround(false);
        // Zeroed so that no grace left over from an earlier case affects the result.
        player().coyoteTime = 0;
        SubStep();
        EXPECT_EQ(player().onGround, c.lands) << c.prevBottom << " vy " << c.vy;
        if (c.lands)
        {
            EXPECT_EQ(player().y, 460);
            EXPECT_EQ(player().vy, 0);
        }
    }
}

TEST_F(PhysicsTest, CoyoteTimeAfterWalkingOffAnEdge)
{
    // LandingOnAWallAllowsAJump shows a grace of 0.08 s, which is 9.6 sub-steps, so a press 5
    // steps after the edge falls inside it and one 12 steps after falls outside.
    for (const auto& [delaySteps, jumps] : {std::pair{5, true}, {12, false}})
    {
        game.platforms.clear();
        AddPlatform(500, 520, 400, 40); // right edge 700
        player().SetPosition(660, 460);
        player().SetOnGround(true);
        player().vy = 0;
        player().direction = +1;
        // Walks right until the box no longer overlaps the platform's right edge at 700.
        while (player().onGround)
            SubStep();
        // Off the edge; wait, then press jump.
        for (int i = 0; i < delaySteps; ++i)
            SubStep();
        EXPECT_GT(player().vy, 0);
        player().HandleKeyDown(WXK_SPACE, false);
        SubStep();
        EXPECT_EQ(player().vy < 0, jumps) << delaySteps << " steps after the edge";
    }
}

TEST_F(PhysicsTest, BufferedJumpHappensOnLandingWhenPressedRecently)
{
    // A jump pressed in the air is remembered for a while. After a 5-unit fall it fires on
    // landing; after a 30-unit fall the press is too old.
    for (const auto& [gap, jumps] : {std::pair{5.0, true}, {30.0, false}})
    {
        game.platforms.clear();
        AddPlatform(500, 520, 400, 40);
        player().SetPosition(500, 460 - gap);
        player().vy = 0;
        player().SetOnGround(false);
        player().coyoteTime = 0;
        player().HandleKeyDown(WXK_SPACE, false); // pressed in the air
        bool jumped = false;
        for (int i = 0; i < 40 && !jumped; ++i)
        {
            SubStep();
            jumped = player().vy < 0;
        }
        EXPECT_EQ(jumped, jumps) << "gap " << gap;
    }
}

TEST_F(PhysicsTest, JumpFromAPlatformAppliesGravityInTheSameStep)
{
    AddPlatform(500, 520, 400, 40);
    player().SetPosition(500, 460);
    player().SetOnGround(true);
    player().HandleKeyDown(WXK_SPACE, false);
    SubStep();
    // The jump sets an upward speed of 1550, gravity is added in the same step, and the position
    // moves by the new velocity rather than the old one.
    EXPECT_DOUBLE_EQ(player().vy, -1550 + G * STEP);
    EXPECT_DOUBLE_EQ(player().y, 460 + player().vy * STEP);
    EXPECT_FALSE(player().onGround);
    // The buffered press is used up by the jump.
    EXPECT_EQ(player().jumpBuffer, 0);
}

TEST_F(PhysicsTest, HeadBumpStopsTheRise)
{
    // The player's top at 361 - 40 = 321 lies one below the platform's bottom at 320. Rising 1000
    // * STEP, about 8.3, would cross it, so the player is held at y 360 with its top on the bottom
    // edge.
    AddPlatform(500, 300, 400, 40); // bottom 320
    player().SetPosition(500, 361);
    player().vy = -1000;
    SubStep();
    EXPECT_EQ(player().y, 360);
    EXPECT_EQ(player().vy, 0);
    SubStep(); // the fall starts from rest
    EXPECT_DOUBLE_EQ(player().vy, G * STEP);
}

TEST_F(PhysicsTest, SidePushesOffPlatforms)
{
    struct Case
    {
        double startX;
        int direction;
        double endX;
    };
    // Platform 400 … 600 horizontally, 450 … 550 vertically.
    const Case cases[] = {{371, +1, 372}, {629, -1, 628}};
    for (const Case& c : cases)
    {
        game.platforms.clear();
        AddPlatform(500, 500, 200, 100);
        player().SetPosition(c.startX, 500);
        player().vy = 0;
        player().direction = c.direction;
        SubStep();
        EXPECT_EQ(player().x, c.endX);
        EXPECT_EQ(player().vx, 0);
    }
}

TEST_F(PhysicsTest, NoSlidingWhenTheArrowIsReleased)
{
    AddPlatform(500, 520, 400, 40);
    player().SetPosition(500, 460);
    player().SetOnGround(true);
    player().direction = +1;
    SubStep();
    // Speed jumps straight to 420 while the arrow is held and straight to 0 on release, with no
    // easing either way.
    EXPECT_EQ(player().vx, 420);
    player().HandleKeyUp(WXK_RIGHT);
    const double x = player().x;
    SubStep();
    EXPECT_EQ(player().vx, 0);
    EXPECT_EQ(player().x, x);
}

TEST_F(PhysicsTest, WallStruckFromTheSideIsResolvedSideways)
{
    AddWall(500, 500, 100, 200); // 450 … 550, top 400
    // The previous box is beside the wall and barely below its top: the
    // vertical overlap is the smaller one, but the push is sideways.
    player().SetPosition(421, 360.5);
    player().vy = 0;
    player().direction = +1;
    SubStep();
    EXPECT_EQ(player().x, 422);
    EXPECT_EQ(player().vx, 0);
    EXPECT_GT(player().y, 360.5);
}

TEST_F(PhysicsTest, LandingOnAWallAllowsAJump)
{
    AddWall(500, 500, 200, 200); // top 400
    player().SetPosition(500, 358);
    // 600 * STEP is 5, which takes the bottom from 398 to 403, 3 into the wall; the player is set
    // back to rest on the top at 400.
    player().vy = 600;
    SubStep();
    EXPECT_EQ(player().y, 360); // bottom on the wall's top
    EXPECT_EQ(player().vy, 0);
    EXPECT_FALSE(player().onGround); // the platform pass clears it
    // The wall gives the 0.08 s grace rather than onGround, and that grace lets the next press
    // jump.
    EXPECT_EQ(player().coyoteTime, 0.08);
    player().HandleKeyDown(WXK_SPACE, false);
    SubStep();
    EXPECT_DOUBLE_EQ(player().vy, -1550 + G * STEP);
}

TEST_F(PhysicsTest, WallUndersideStopsTheRise)
{
    AddWall(500, 200, 200, 100); // bottom 250
    // The top at 251 rises 7.5 to 243.5, past the wall's bottom at 250, and is put back so it
    // touches 250.
    player().SetPosition(500, 291);
    player().vy = -900;
    SubStep();
    EXPECT_EQ(player().y, 290);
    EXPECT_EQ(player().vy, 0);
}

TEST_F(PhysicsTest, FrameOfSixteenMillisecondsRunsTwoSubSteps)
{
    player().SetPosition(1000, 100);
    // Update splits 0.016 into one full step of 1/120 and a remainder of 0.016 - 1/120, about
    // 0.00767, run as a second, shorter sub-step; the expected values repeat the integration over
    // both.
    game.Update(0.016);
    const double h1 = STEP;
    const double h2 = 0.016 - STEP;
    const double vy1 = G * h1;
    const double y1 = 100 + vy1 * h1;
    const double vy2 = vy1 + G * h2;
    EXPECT_DOUBLE_EQ(player().vy, vy2);
    EXPECT_DOUBLE_EQ(player().y, y1 + vy2 * h2);
}

TEST_F(PhysicsTest, NoSubStepForANonPositiveFrame)
{
    player().SetPosition(1000, 100);
    // Zero and negative frames run no sub-step, so the player stays where it is, at rest.
    for (double elapsed : {0.0, -1.0})
    {
        game.Update(elapsed);
        EXPECT_EQ(player().y, 100);
        EXPECT_EQ(player().vy, 0);
    }
}
