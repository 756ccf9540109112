#include "Background.h"
#include "Goalpost.h"
#include "Item.h"
#include "Platform.h"
#include "Player.h"
#include "TestSupport.h"
#include "TileBlocks.h"
#include "Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace
{
const wxColour BLACK(0, 0, 0);
const wxColour RED(255, 0, 0);
const wxColour GREEN(0, 255, 0);
const wxColour BLUE(0, 0, 255);
const wxColour YELLOW(255, 255, 0);
const wxColour WALL_GREY(60, 60, 70);
const wxColour PLATFORM_GREY(90, 90, 96);

std::shared_ptr<wxBitmap> Solid(int w, int h, const wxColour& colour)
{
    return std::make_shared<wxBitmap>(SolidImage(w, h, colour));
}

/// A solid picture whose top-left pixel is marked, to find where each copy lands.
std::shared_ptr<wxBitmap> Marked(int w, int h, const wxColour& fill, const wxColour& mark)
{
    wxImage image = SolidImage(w, h, fill);
    image.SetRGB(0, 0, mark.Red(), mark.Green(), mark.Blue());
    return std::make_shared<wxBitmap>(image);
}
} // namespace

TEST(ViewTest, RectVisibility)
{
    struct Case
    {
        double left, top, width, height, viewLeft, viewTop;
        bool visible;
    };
    const Case cases[] = {
        {0, 0, 100, 50, 100, 0, false}, // ends at the view's left edge
        {0, 0, 100, 50, 99.5, 0, true}, // half a pixel inside
        {2048, 0, 10, 10, 0, 0, false}, // begins at the view's right edge
        {2047.9, 0, 10, 10, 0, 0, true},
        {0, 1024, 10, 10, 0, 0, false}, // wholly below: top = viewTop + viewHeight
        {0, -10, 10, 10, 0, 0, false},  // ends at the top edge
        {-5000, -5000, 1e6, 1e6, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            IsRectVisible(c.left, c.top, c.width, c.height, c.viewLeft, c.viewTop, 2048, 1024),
            c.visible)
            << c.left << "," << c.top << " view " << c.viewLeft << "," << c.viewTop;
}

TEST(ViewTest, VisibleTilesCoverExactlyTheTilesThatReachTheView)
{
    // Brute force over small runs: the range must hold exactly the tiles that
    // start before the run's end and overlap [0, viewEnd).
    for (int64_t origin = -20; origin <= 20; ++origin)
        for (int64_t step = 1; step <= 7; ++step)
            for (int64_t run = 0; run <= 30; run += 3)
            {
                const TileRange range = VisibleTiles(origin, step, origin + run, 10);
                for (int64_t k = 0; origin + k * step < origin + run; ++k)
                {
                    const int64_t at = origin + k * step;
                    const bool reaches = at + step > 0 && at < 10;
                    EXPECT_EQ(k >= range.first && k < range.end, reaches)
                        << "origin " << origin << " step " << step << " run " << run << " k " << k;
                }
                EXPECT_LE(range.first, range.end);
            }
}

TEST(WallDraw, TinyTilesDrawTheSamePictureAsTileByTile)
{
    // A 3 × 2 tile with a half-transparent pixel, a 1 × 1 tile and a tile with
    // a mask colour:
    // drawn in blocks, with narrower blocks at the wall's right and bottom.
    wxImage withAlpha = SolidImage(3, 2, RED);
    withAlpha.SetRGB(1, 0, 0, 255, 0);
    withAlpha.InitAlpha();
    withAlpha.SetAlpha(2, 1, 100);
    const wxImage onePixel = SolidImage(1, 1, BLUE);
    wxImage masked = SolidImage(2, 1, BLUE);
    masked.SetRGB(1, 0, 255, 0, 255);
    masked.SetMaskColour(255, 0, 255);
    struct Case
    {
        wxImage tile;
        double x, y, width, height, cameraX, cameraY;
    };
    const Case cases[] = {
        {withAlpha, 150, 100, 290, 190, 0, 0},   // 97 × 95 tiles, odd fringes
        {withAlpha, 150, 100, 290, 190, 37, -3}, // scrolled
        {onePixel, 100, 80, 190, 150, 5.5, 0},
        {masked, 100, 80, 201, 150, -20, 10},
    };
    for (const Case& c : cases)
    {
        auto tile = std::make_shared<wxBitmap>(c.tile);
        Canvas blocks(320, 240);
        Wall wall(c.x, c.y, c.width, c.height);
        wall.sharedBitmap = tile;
        wall.tileBlocks = std::make_shared<TileBlocks>(tile);
        wall.Draw(blocks.Dc(), c.cameraX, c.cameraY, 2048, 1024);

        Canvas each(320, 240);
        const int left = int(std::floor(c.x - c.width / 2 - c.cameraX));
        const int top = int(std::floor(c.y - c.height / 2 - c.cameraY));
        for (int ty = top; ty < top + int(c.height); ty += tile->GetHeight())
            for (int tx = left; tx < left + int(c.width); tx += tile->GetWidth())
                each.Dc().DrawBitmap(*tile, tx, ty, true);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(blocks.At(x, y), each.At(x, y)) << x << "," << y;
    }
}

TEST(PlatformDraw, TinyMiddlePieceDrawsTheSamePictureAsPieceByPiece)
{
    for (const double cameraX : {0.0, 0.5, 13.25})
    {
        const auto middle = Marked(3, 10, GREEN, BLUE);
        Canvas blocks(400, 40);
        Platform platform(150, 20, 281, 20, Solid(5, 10, RED), middle, Solid(7, 10, YELLOW));
        platform.midBlocks = std::make_shared<TileBlocks>(middle);
        platform.Draw(blocks.Dc(), cameraX, 0, 2048, 1024);

        Canvas each(400, 40);
        const int startX = int(std::floor(150 - 140.5 - cameraX));
        const int endX = int(std::floor(150 + 140.5 - 7 - cameraX));
        each.Dc().DrawBitmap(*Solid(5, 10, RED), startX, 20, true);
        for (int x = startX + 5; x < endX; x += 3)
            each.Dc().DrawBitmap(*middle, x, 20, true);
        each.Dc().DrawBitmap(*Solid(7, 10, YELLOW), endX, 20, true);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 400; ++x)
                ASSERT_EQ(blocks.At(x, y), each.At(x, y)) << x << "," << y << " camera " << cameraX;
    }
}

TEST(WallDraw, TilesFromTheTopLeftWithoutClipping)
{
    Canvas canvas(300, 200);
    Wall wall(50, 50, 100, 100);
    wall.sharedBitmap = Marked(64, 64, RED, GREEN);
    wall.Draw(canvas.Dc(), 0, 0, 2048, 1024);
    for (const auto& [x, y] : {std::pair{0, 0}, {64, 0}, {0, 64}, {64, 64}})
        EXPECT_EQ(canvas.At(x, y), GREEN) << x << "," << y;
    // The last column and row reach past the wall to 128.
    EXPECT_EQ(canvas.At(127, 127), RED);
    EXPECT_EQ(canvas.At(128, 100), BLACK);
    EXPECT_EQ(canvas.At(100, 128), BLACK);

    Canvas shallow(300, 200);
    Wall low(50, 30, 100, 60); // a second row would start at 64, past the wall
    low.sharedBitmap = wall.sharedBitmap;
    low.Draw(shallow.Dc(), 0, 0, 2048, 1024);
    EXPECT_EQ(shallow.At(64, 0), GREEN);
    EXPECT_EQ(shallow.At(10, 63), RED);
    EXPECT_EQ(shallow.At(10, 64), BLACK);
}

TEST(WallDraw, FallbackFillsExactlyTheWallAtTheFlooredCorner)
{
    struct Case
    {
        double x, cameraX;
        int firstColumn; // floor(x - 10 - cameraX)
    };
    const Case cases[] = {{100.4, 0, 90}, {100.4, 100.5, -11}, {60, 0, 50}};
    for (const Case& c : cases)
    {
        Canvas canvas(200, 100);
        Wall wall(c.x, 50, 20, 40);
        wall.Draw(canvas.Dc(), c.cameraX, 0, 2048, 1024);
        const int last = c.firstColumn + 19;
        EXPECT_EQ(canvas.At(last, 50), WALL_GREY) << c.x << " camera " << c.cameraX;
        EXPECT_EQ(canvas.At(last + 1, 50), BLACK) << c.x << " camera " << c.cameraX;
        if (c.firstColumn > 0)
        {
            EXPECT_EQ(canvas.At(c.firstColumn, 50), WALL_GREY);
            EXPECT_EQ(canvas.At(c.firstColumn - 1, 50), BLACK);
        }
        EXPECT_EQ(canvas.At(last, 29), BLACK);
        EXPECT_EQ(canvas.At(last, 30), WALL_GREY);
        EXPECT_EQ(canvas.At(last, 69), WALL_GREY);
        EXPECT_EQ(canvas.At(last, 70), BLACK);
    }
}

TEST(WallDraw, ZeroSizedOrMissingTileFallsBack)
{
    for (const auto& tile : {std::shared_ptr<wxBitmap>(), std::make_shared<wxBitmap>()})
    {
        Canvas canvas(100, 100);
        Wall wall(50, 50, 100, 100);
        wall.sharedBitmap = tile;
        wall.Draw(canvas.Dc(), 0, 0, 2048, 1024);
        EXPECT_EQ(canvas.At(0, 0), WALL_GREY);
        EXPECT_EQ(canvas.At(99, 99), WALL_GREY);
    }
}

TEST(WallDraw, HugeWallDrawsTheSamePictureInTheView)
{
    // 100,000,000 pixels wide: only the tiles in the view are drawn, and the
    // picture matches a small wall's.
    Canvas huge(256, 64);
    Wall wide(0, 32, 100000000, 64);
    wide.sharedBitmap = Marked(16, 64, RED, GREEN);
    wide.tileBlocks = std::make_shared<TileBlocks>(wide.sharedBitmap);
    const double camera = -8.5; // the wall's left end is 50,000,000 off screen
    wide.Draw(huge.Dc(), camera, 0, 256, 64);
    for (int x = 0; x < 256; ++x)
    {
        // Tile columns sit at multiples of 16 from the wall's left edge.
        const bool mark = (x - 8) % 16 == 0;
        EXPECT_EQ(huge.At(x, 0), mark ? GREEN : RED) << x;
    }

    Canvas fallback(64, 64);
    Wall plain(0, 0, 100000000, 100000000);
    plain.Draw(fallback.Dc(), 12345.5, 999.25, 64, 64);
    EXPECT_EQ(fallback.At(0, 0), WALL_GREY);
    EXPECT_EQ(fallback.At(63, 63), WALL_GREY);
}

TEST(WallDraw, CulledWhenOnlyTouchingTheView)
{
    // The canvas is wider than the view and fills reach one pixel past it,
    // so a wall that was not culled would show at x 100.
    Canvas canvas(300, 100);
    Wall touching(150, 50, 100, 100); // left edge at 100 = the view's right edge
    touching.Draw(canvas.Dc(), 0, 0, 100, 100);
    EXPECT_EQ(canvas.At(100, 50), BLACK);
    Wall overlapping(149.5, 50, 100, 100);
    overlapping.Draw(canvas.Dc(), 0, 0, 100, 100);
    EXPECT_EQ(canvas.At(99, 50), WALL_GREY);
}

TEST(PlatformDraw, PiecesSitOnTheBottomEdgeWithTheRightPieceLast)
{
    Canvas canvas(400, 120);
    // 300 wide, centre 150 (left edge 0), y 50 height 40: bottom edge at 70.
    Platform platform(150, 50, 300, 40, Solid(40, 30, RED), Marked(64, 20, GREEN, BLUE),
                      Solid(40, 30, YELLOW));
    platform.Draw(canvas.Dc(), 0, 0, 2048, 1024);
    // The row's top is the bottom edge less the middle piece's height.
    EXPECT_EQ(canvas.At(0, 49), BLACK);
    EXPECT_EQ(canvas.At(0, 50), RED);
    EXPECT_EQ(canvas.At(39, 79), RED); // end pieces reach 10 below the platform
    EXPECT_EQ(canvas.At(0, 80), BLACK);
    for (int x : {40, 104, 168, 232})
        EXPECT_EQ(canvas.At(x, 50), BLUE) << x;
    EXPECT_EQ(canvas.At(259, 50), GREEN);
    EXPECT_EQ(canvas.At(40, 70), BLACK);
    // The last middle piece runs under the right piece, which covers it.
    EXPECT_EQ(canvas.At(260, 50), YELLOW);
    EXPECT_EQ(canvas.At(295, 50), YELLOW);
    EXPECT_EQ(canvas.At(299, 79), YELLOW);
    EXPECT_EQ(canvas.At(300, 50), BLACK);
}

TEST(PlatformDraw, NarrowerThanItsEndsDrawsNoMiddle)
{
    Canvas canvas(200, 60);
    // 60 wide at left 10: the right piece starts at 30, inside the left one.
    Platform platform(40, 30, 60, 20, Solid(40, 20, RED), Solid(8, 20, GREEN),
                      Solid(40, 20, YELLOW));
    platform.Draw(canvas.Dc(), 0, 0, 2048, 1024);
    EXPECT_EQ(canvas.At(10, 30), RED);
    EXPECT_EQ(canvas.At(29, 30), RED);
    EXPECT_EQ(canvas.At(30, 30), YELLOW);
    EXPECT_EQ(canvas.At(69, 30), YELLOW);
    EXPECT_EQ(canvas.At(70, 30), BLACK);
}

TEST(PlatformDraw, MissingPieceDrawsARoundedRectangle)
{
    Canvas canvas(200, 100);
    // Left edge 9.75 floors to 9; width 20.5 rounds to 21 (half away from zero).
    Platform platform(20, 50, 20.5, 10.5, Solid(4, 4, RED), nullptr, Solid(4, 4, RED));
    platform.Draw(canvas.Dc(), 0, 0, 2048, 1024);
    EXPECT_EQ(canvas.At(8, 50), BLACK);
    EXPECT_EQ(canvas.At(9, 50), PLATFORM_GREY);
    EXPECT_EQ(canvas.At(29, 50), PLATFORM_GREY);
    EXPECT_EQ(canvas.At(30, 50), BLACK);
    EXPECT_EQ(canvas.At(20, 43), BLACK); // top 44.75 floors to 44, height 11
    EXPECT_EQ(canvas.At(20, 44), PLATFORM_GREY);
    EXPECT_EQ(canvas.At(20, 54), PLATFORM_GREY);
    EXPECT_EQ(canvas.At(20, 55), BLACK);
}

TEST(PlatformDraw, HugePlatformCostsOnlyTheVisiblePieces)
{
    Canvas canvas(128, 32);
    Platform platform(0, 16, 100000000, 32, Solid(8, 32, RED), Marked(1, 32, GREEN, BLUE),
                      Solid(8, 32, YELLOW));
    platform.midBlocks = std::make_shared<TileBlocks>(platform.midBitmap);
    platform.Draw(canvas.Dc(), -64, 0, 128, 32);
    for (int x = 0; x < 128; x += 9)
        EXPECT_EQ(canvas.At(x, 0), BLUE) << x;
}

TEST(BackgroundDraw, TopEdgeAtYAndCulledAtTouchingEdges)
{
    Canvas canvas(300, 100);
    Background background(50, 10, Solid(100, 40, BLUE));
    EXPECT_EQ(background.width, 100);
    EXPECT_EQ(background.height, 40);
    background.Draw(canvas.Dc(), 0, 0, 2048, 1024);
    EXPECT_EQ(canvas.At(0, 9), BLACK);
    EXPECT_EQ(canvas.At(0, 10), BLUE);
    EXPECT_EQ(canvas.At(99, 49), BLUE);
    EXPECT_EQ(canvas.At(100, 49), BLACK);

    // Right edge exactly at the view's left edge: not drawn.
    Canvas culled(300, 100);
    Background left(500, 0, Solid(1000, 40, BLUE));
    left.Draw(culled.Dc(), 1000, 0, 100, 100);
    EXPECT_EQ(culled.At(0, 0), BLACK);

    Background missing(50, 0, nullptr);
    EXPECT_EQ(missing.width, 0);
    missing.Draw(canvas.Dc(), 0, 0, 2048, 1024); // draws nothing, no assertion
}

TEST(BackgroundDraw, ScaledWindowMatchesTheScaledPicture)
{
    // Left half red, right half blue: 100 × 40 at scale 0.5 is 50 × 20.
    wxImage picture = SolidImage(100, 40, RED);
    picture.SetRGB(wxRect(50, 0, 50, 40), 0, 0, 255);
    Background background(60, 4, std::make_shared<wxBitmap>(picture));
    for (const auto& [scale, originX, originY] :
         {std::tuple{0.5, 0, 0}, {0.5, 7, 3}, {0.25, 0, 0}, {0.5, 0, 0}})
    {
        Canvas copied(200, 100);
        copied.Dc().SetDeviceOrigin(originX, originY);
        copied.Dc().SetUserScale(scale, scale);
        background.Draw(copied.Dc(), 0, 0, 2048, 1024);
        double afterX = 0;
        double afterY = 0;
        copied.Dc().GetUserScale(&afterX, &afterY);
        EXPECT_EQ(afterX, scale); // the context's scale is given back

        Canvas direct(200, 100);
        direct.Dc().SetDeviceOrigin(originX, originY);
        direct.Dc().SetUserScale(scale, scale);
        direct.Dc().DrawBitmap(*background.sharedBitmap, 10, 4, true);
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                differing += copied.At(x, y) != direct.At(x, y);
        // Nearest-pixel sampling both ways: at most a seam of pixels differs.
        EXPECT_LE(differing, 20) << "scale " << scale << " origin " << originX;
        const int left = int(10 * scale) + originX;
        const int top = int(4 * scale) + originY;
        EXPECT_EQ(copied.At(left + 1, top + 1), RED);
        EXPECT_EQ(copied.At(left + int(95 * scale), top + 1), BLUE);
        EXPECT_EQ(copied.At(left + int(100 * scale) + 1, top + 1), BLACK);
    }
}

TEST(GoalpostDraw, OutlineWithoutImageLeavesPenAndBrushSet)
{
    Canvas canvas(200, 250);
    Goalpost goal;
    goal.x = 100;
    goal.y = 120;
    goal.Draw(canvas.Dc(), 0, 0, 2048, 1024);
    const wxColour magenta(255, 0, 255);
    // The 80 × 180 outline starts at (60, 30).
    EXPECT_EQ(canvas.At(60, 120), magenta);
    EXPECT_EQ(canvas.At(100, 30), magenta);
    EXPECT_EQ(canvas.At(100, 120), BLACK); // transparent inside
    EXPECT_EQ(canvas.At(50, 120), BLACK);
    EXPECT_EQ(canvas.Dc().GetPen().GetColour(), magenta);
    EXPECT_EQ(canvas.Dc().GetPen().GetWidth(), 4);
    EXPECT_EQ(canvas.Dc().GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
}

TEST(PlayerDraw, FallbackEllipseFillsTheCollisionBox)
{
    ScratchDir dir; // no pictures at all
    Player player;
    player.LoadImagesForLevel(0);
    EXPECT_EQ(player.imageMid, nullptr);
    player.SetPosition(130, 110);
    Canvas canvas(300, 250);
    player.Draw(canvas.Dc(), 30, 10);
    // Box: x 72 … 128, y 60 … 140 relative to the camera.
    EXPECT_EQ(canvas.At(100, 100), wxColour(22, 62, 52));
    EXPECT_EQ(canvas.At(72, 100), wxColour(8, 28, 24));
    EXPECT_EQ(canvas.At(100, 60), wxColour(8, 28, 24));
    EXPECT_EQ(canvas.At(70, 100), BLACK);
    EXPECT_EQ(canvas.At(100, 142), BLACK);
    EXPECT_EQ(canvas.At(73, 62), BLACK); // a corner of the box is outside the ellipse
}

TEST(PlayerDraw, LevelThreePictureStandsOnTheBoxFloorAndMirrorsLeft)
{
    ScratchDir dir;
    // Left half red, right half blue, so the mirror image is told apart.
    wxImage picture = SolidImage(20, 40, RED);
    picture.SetRGB(wxRect(10, 0, 10, 40), 0, 0, 255);
    std::filesystem::create_directories("images");
    ASSERT_TRUE(picture.SaveFile("images/playerL3.png", wxBITMAP_TYPE_PNG));

    Player player;
    player.LoadImagesForLevel(3);
    ASSERT_NE(player.imageRight, nullptr);
    EXPECT_EQ(player.imageMid, player.imageRight);
    EXPECT_EQ(player.imageRight->GetSize(), wxSize(111, 159));
    EXPECT_EQ(player.drawOffsetY, -39);
    player.SetPosition(200, 200);

    for (int direction : {0, 1, -1})
    {
        player.direction = direction;
        Canvas canvas(400, 400);
        player.Draw(canvas.Dc(), 0, 0);
        // Drawn from x - 55 to x + 56 and from y - 118 to y + 41.
        const wxColour leftSide = direction < 0 ? BLUE : RED;
        EXPECT_EQ(canvas.At(145, 82), leftSide) << direction;
        EXPECT_EQ(canvas.At(255, 240), direction < 0 ? RED : BLUE) << direction;
        EXPECT_EQ(canvas.At(144, 150), BLACK) << direction;
        EXPECT_EQ(canvas.At(256, 150), BLACK) << direction;
        EXPECT_EQ(canvas.At(150, 81), BLACK) << direction;
        EXPECT_EQ(canvas.At(150, 241), BLACK) << direction;
    }

    // Without the picture, level 3 uses the footballs with no offset.
    std::filesystem::remove("images/playerL3.png");
    dir.WritePng("images/footballMid.png", 10, 10, GREEN);
    player.LoadImagesForLevel(3);
    EXPECT_EQ(player.drawOffsetY, 0);
    ASSERT_NE(player.imageMid, nullptr);
    EXPECT_EQ(player.imageLeft, nullptr);
}

TEST(PlayerDraw, RoundsHalfAwayFromZeroAndFallsBackToTheMiddleImage)
{
    ScratchDir dir;
    dir.WritePng("images/footballMid.png", 56, 80, GREEN);
    dir.WritePng("images/footballRight.png", 56, 80, BLUE);
    Player player;
    player.LoadImagesForLevel(1);
    player.SetPosition(100.5, 100);
    player.direction = -1; // no left picture: the middle one is drawn
    Canvas canvas(300, 300);
    player.Draw(canvas.Dc(), 0, 0);
    // 100.5 - 28 = 72.5 rounds to 73.
    EXPECT_EQ(canvas.At(72, 100), BLACK);
    EXPECT_EQ(canvas.At(73, 100), GREEN);
    EXPECT_EQ(canvas.At(128, 100), GREEN);
    EXPECT_EQ(canvas.At(129, 100), BLACK);
}
