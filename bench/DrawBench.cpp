// Cost of one full frame of Game::Draw at the default window's scale, on a
// busy level and on one with a 100,000,000-pixel-wide wall.
#include "Game.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cmath>

namespace
{
constexpr int PANEL_WIDTH = 1280;
constexpr int PANEL_HEIGHT = 640;
constexpr double PANEL_SCALE = 0.625;

/// A picture with a transparent border, like the game's own art.
std::shared_ptr<wxBitmap> Sprite(int w, int h, unsigned char shade)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), shade, 100, 255 - shade);
    image.InitAlpha();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetAlpha(x, y, (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0 : 255);
    return std::make_shared<wxBitmap>(image);
}

/// A world with a background, about 200 visible wall tiles and platform
/// pieces and about 50 other items, with the camera on it.
void Furnish(Game& game)
{
    game.cameraX = 0;
    game.popups.clear();
    game.AddPopup("Level 1 Begin", 0, 0, PopupKind::Banner, true);
    game.player.SetPosition(1024, 600);

    wxImage sky(2048, 1024);
    sky.SetRGB(wxRect(0, 0, 2048, 1024), 20, 30, 60);
    game.backgrounds.push_back(
        std::make_unique<Background>(1024, 0, std::make_shared<wxBitmap>(sky)));

    const auto tile = Sprite(32, 32, 90);
    for (int i = 0; i < 4; ++i) // 4 walls of 20 × 2 tiles
    {
        auto wall = std::make_unique<Wall>(300 + i * 480, 900, 640, 64);
        wall->sharedBitmap = tile;
        wall->tileBlocks = game.TileBlocksFor(tile);
        game.walls.push_back(std::move(wall));
    }
    const auto end = Sprite(16, 32, 150);
    const auto middle = Sprite(32, 32, 160);
    for (int i = 0; i < 4; ++i) // 4 platforms of about 12 pieces
    {
        game.platforms.push_back(
            std::make_unique<Platform>(250 + i * 500, 500, 400, 32, end, middle, end));
        game.platforms.back()->midBlocks = game.TileBlocksFor(middle);
    }

    const auto coinImage = Sprite(32, 32, 220);
    for (int i = 0; i < 30; ++i)
    {
        auto coin = std::make_unique<Coin>(10);
        coin->sharedBitmap = coinImage;
        coin->x = 60 + i * 64;
        coin->y = 420;
        game.coins.push_back(std::move(coin));
    }
    static const auto enemyImage = Sprite(64, 64, 30);
    for (int i = 0; i < 15; ++i)
        game.enemies.push_back(std::make_unique<Enemy>(100 + i * 130, 300, enemyImage.get()));
    const auto starImage = Sprite(48, 48, 200);
    for (int i = 0; i < 4; ++i)
        game.powerUps.push_back(std::make_unique<PowerUp>(400 + i * 400, 700, *starImage));
    auto goal = std::make_unique<Goalpost>();
    goal->x = 1900;
    goal->y = 780;
    goal->sharedBitmap = Sprite(80, 180, 250);
    game.goalposts.push_back(std::move(goal));
}

void DrawFrames(benchmark::State& state, Game& game)
{
    wxBitmap surface(PANEL_WIDTH, PANEL_HEIGHT, 24);
    wxMemoryDC dc(surface);
    for (auto _ : state)
    {
        // What the window's paint handler does before handing over.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetDeviceOrigin(0, 0);
        dc.SetUserScale(PANEL_SCALE, PANEL_SCALE);
        game.Draw(dc);
    }
}

void BM_DrawBusyFrame(benchmark::State& state)
{
    Game game;
    Furnish(game);
    DrawFrames(state, game);
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// The busy frame with one more wall, 100,000,000 pixels wide, across the view.
void DrawWithWorldWideWall(benchmark::State& state, int tileSize, double wallHeight)
{
    Game game;
    Furnish(game);
    auto wall = std::make_unique<Wall>(0, 1024 - wallHeight / 2, 100000000, wallHeight);
    wall->sharedBitmap = Sprite(tileSize, tileSize, 60);
    wall->tileBlocks = game.TileBlocksFor(wall->sharedBitmap);
    game.walls.push_back(std::move(wall));
    DrawFrames(state, game);
}

void BM_DrawFrameWithHugeWall(benchmark::State& state)
{
    DrawWithWorldWideWall(state, 32, 64);
}
BENCHMARK(BM_DrawFrameWithHugeWall)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A hostile level: a 1-pixel tile on a wall as high as the view.
void BM_DrawFrameWithHugeOnePixelTiledWall(benchmark::State& state)
{
    DrawWithWorldWideWall(state, 1, 1024);
}
BENCHMARK(BM_DrawFrameWithHugeOnePixelTiledWall)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    wxApp::SetInstance(new BenchApp()); // the toolkit owns and deletes it
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    wxInitAllImageHandlers();
    wxLogNull quiet; // the game looks for level files that a benchmark does not have
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
