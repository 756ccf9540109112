#include "Game.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
const wxColour BLACK(0, 0, 0);

/// Concentric squares, one per layer, each smaller than the one below it, so
/// the colour at a ring tells which layer was drawn last there.
struct Layer
{
    const char* name;
    int size;
    wxColour colour;
};
const Layer LAYERS[] = {
    {"background", 400, wxColour(10, 0, 0)}, {"wall", 360, wxColour(20, 0, 0)},
    {"platform", 320, wxColour(30, 0, 0)},   {"goal", 280, wxColour(40, 0, 0)},
    {"power-up", 240, wxColour(50, 0, 0)},   {"coin", 200, wxColour(60, 0, 0)},
    {"enemy", 160, wxColour(70, 0, 0)},
};
} // namespace

TEST(SceneDraw, LayersCoverEachOtherInOrderAndThePlayerIsOnTop)
{
    ScratchDir dir;
    for (const Layer& layer : LAYERS)
        dir.WritePng(std::string("images/") + layer.name + ".png", layer.size, layer.size,
                     layer.colour);
    dir.WritePng("images/footballMid.png", 40, 40, wxColour(200, 200, 200));
    // Every item centred on (1000, 500); the background's top edge is at 0 and
    // the level is as high as the background picture, so it is not rescaled.
    dir.WriteLevel(1, R"(<level height="400" start-x="1000" start-y="200">
        <declarations>
            <background id="b" image="background.png"/><wall id="w" image="wall.png"/>
            <platform id="p" left-image="platform.png" mid-image="platform.png"
                      right-image="platform.png"/>
            <goal id="g" image="goal.png"/><powerup id="u" image="power-up.png"/>
            <coin id="c" image="coin.png"/><enemy id="e" image="enemy.png"/>
        </declarations>
        <items>
            <background id="b" x="1000"/><wall id="w" x="1000" y="200" width="360" height="360"/>
            <platform id="p" x="1000" y="200" width="320" height="320"/>
            <goal id="g" x="1000" y="200"/><powerup id="u" x="1000" y="200"/>
            <coin id="c" x="1000" y="200"/><enemy id="e" x="1000" y="200"/>
        </items></level>)");
    Game game;
    ASSERT_EQ(game.enemies.size(), 1u);
    game.enemies[0]->posY = 200; // wherever its range put it
    game.player.SetPosition(1000, 200);
    game.cameraX = 1000 - 300;
    game.popups.clear();

    Canvas canvas(600, 400);
    game.Draw(canvas.Dc());
    // Walking inwards from the background's edge, each ring shows its layer.
    for (const Layer& layer : LAYERS)
        EXPECT_EQ(canvas.At(300 - layer.size / 2 + 2, 200), layer.colour) << layer.name;
    EXPECT_EQ(canvas.At(300, 200), wxColour(200, 200, 200)) << "player";
}

TEST(SceneDraw, BulletsCoverEnemiesAndPopupsCoverTheWorld)
{
    ScratchDir dir;
    dir.WritePng("images/enemy.png", 100, 100, wxColour(0, 0, 200));
    dir.WritePng("images/bullet.png", 400, 400, wxColour(0, 200, 0)); // 20 × 20 on screen
    dir.WriteLevel(1, R"(<level><declarations><enemy id="e" image="enemy.png"/></declarations>
        <items><enemy id="e" x="500" y="500"/></items></level>)");
    Game game;
    game.enemies[0]->posY = 500;
    game.player.SetPosition(-5000, 0); // out of the way
    game.cameraX = 0;
    game.popups.clear();
    game.bullets.push_back(std::make_shared<Bullet>(500, 500));

    Canvas canvas(1000, 1000);
    game.Draw(canvas.Dc());
    EXPECT_EQ(canvas.At(500, 500), wxColour(0, 200, 0));
    EXPECT_EQ(canvas.At(460, 500), wxColour(0, 0, 200));
}

TEST(SceneDraw, WorldPopupsAreUnscaledRelativeToTheCameraAndOnlyTheNewestScreenPopupShows)
{
    ScratchDir dir;
    dir.WritePng("images/coin.png", 40, 40, wxColour(255, 255, 0));
    dir.WriteLevel(1, R"(<level><declarations><coin id="c" image="coin.png"/></declarations>
        <items><coin id="c" x="1500" y="300"/></items></level>)");
    Game game;
    game.player.SetPosition(-5000, 0);
    game.cameraX = 1000;
    game.popups.clear();
    game.AddPopup("MMMM", 1500, 300, PopupKind::Pickup, false);

    // The window's paint handler has set the 0.625 scale of a 1280 × 640 panel.
    Canvas canvas(1280, 640);
    wxDC& dc = canvas.Dc();
    dc.SetUserScale(0.625, 0.625);
    game.Draw(dc);
    // The coin is in the scaled view: centred at (1500 - 1000) × 0.625 = 312.5.
    EXPECT_EQ(canvas.At(312, 187), wxColour(255, 255, 0));
    // Its text is drawn at scale 1 relative to the camera: centred at x 500.
    const auto goldAround = [&](int centreX) {
        int gold = 0;
        for (int y = 280; y < 320; ++y)
            for (int x = centreX - 30; x < centreX + 30; ++x)
            {
                const wxColour c = canvas.At(x, y);
                gold += c.Red() > 150 && c.Green() > 100 && c.Blue() < 60;
            }
        return gold;
    };
    EXPECT_GT(goldAround(500), 20);
    EXPECT_EQ(goldAround(312), 0);

    // Two screen pop-ups: only the newer one is drawn, at the surface centre.
    game.popups.clear();
    game.AddPopup("MMMMMMMMMMMMMMMM", 0, 0, PopupKind::Notice, true);
    game.AddPopup("MMMM", 0, 0, PopupKind::Banner, true);
    Canvas screen(1280, 640);
    game.Draw(screen.Dc());
    int blue = 0;
    int green = 0;
    for (int x = 0; x < 1280; x += 2)
    {
        blue += screen.At(x, 320) == wxColour(0, 70, 255);
        green += screen.At(x, 320) == wxColour(60, 200, 90);
    }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(green, 0);
}

TEST(SceneDraw, ScoreboardStaysInWindowPixels)
{
    ScratchDir dir;
    dir.WriteLevel(1, "<level/>");
    Game game;
    game.player.SetPosition(-5000, 0);
    game.popups.clear();
    Canvas canvas(1280, 640);
    wxDC& dc = canvas.Dc();
    dc.SetUserScale(2, 2);
    dc.SetDeviceOrigin(-300, -300);
    game.Draw(dc);
    // "0:00" at (24, 24) in window pixels, whatever scale the world used.
    int red = 0;
    for (int y = 24; y < 90; ++y)
        for (int x = 24; x < 80; ++x)
            red += canvas.At(x, y) == wxColour(255, 0, 0);
    EXPECT_GT(red, 20);
    EXPECT_EQ(dc.GetDeviceOrigin(), wxPoint(0, 0));
}

TEST(SceneDraw, LevelRectangleWithoutLevelAndWithHugeLevels)
{
    for (const char* root :
         {"", R"(width="2000000000" height="2000000000")", R"(width="-5" height="-5")"})
    {
        ScratchDir dir;
        if (*root != '\0')
            dir.WriteLevel(1, std::string("<level ") + root + "/>");
        Game game;
        game.player.SetPosition(-5000, 0);
        game.cameraX = -1e12; // a camera far away must not break the rectangle
        Canvas canvas(256, 128);
        game.Draw(canvas.Dc()); // no toolkit assertion, no crash
        game.cameraX = 0;
        game.Draw(canvas.Dc());
        EXPECT_EQ(canvas.At(255, 0), BLACK) << root;
    }
}
