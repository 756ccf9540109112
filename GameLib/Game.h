#pragma once

#include "Background.h"
#include "Bullet.h"
#include "Coin.h"
#include "Enemy.h"
#include "Goalpost.h"
#include "LevelManager.h"
#include "Platform.h"
#include "Player.h"
#include "PopupText.h"
#include "PowerUp.h"
#include "Scoreboard.h"
#include "TileBlocks.h"
#include "Wall.h"
#include "Weapon.h"

#include <map>
#include <memory>
#include <vector>

class wxDC;

/// The whole simulated world: the level manager extended with the player, the
/// HUD, the pop-ups, the items built from the current level, the camera and the
/// flags and countdowns that make up the game state. Knows nothing of windows:
/// it receives elapsed seconds, key codes, level indices and a device context.
///
/// The state follows from the flags, in this precedence: completed
/// (`levelCompleted`), lost (`lost`), intro (`introTime` > 0), playing.
class Game : public LevelManager
{
public:
    /// The world view is always this many world pixels; the window scales it.
    static constexpr double VIEW_WIDTH = 2048;
    static constexpr double VIEW_HEIGHT = 1024;
    static constexpr double INTRO_TIME = 1.25;        // s of level-start freeze
    static constexpr double LOSE_TIME = 1.2;          // s before a lost level restarts
    static constexpr double COMPLETE_TIME = 1.2;      // s before the next level starts
    static constexpr double MAX_TICK = 0.2;           // s; longer ticks are cut to this
    static constexpr double PHYSICS_STEP = 1.0 / 120; // s; longest integration step
    static constexpr double GRAVITY = 3200;           // px/s²
    static constexpr double FALL_OUT_MARGIN = 200;    // px below the level that loses it
    static constexpr double PICKUP_RADIUS = 80;       // px between centres, for coins and weapons
    static constexpr double CAMERA_EASING = 4;        // share of the remaining distance per second

    Game();

    /// Advances the world by the elapsed seconds (limited to 0 … MAX_TICK).
    void Update(double elapsed);
    void Draw(wxDC& dc);
    void OnKeyDown(int keyCode);
    void OnKeyUp(int keyCode);
    /// Loads and starts the level; false (nothing changed) when it does not load.
    bool SelectLevel(int index);
    /// Rebuilds the world from the level in memory and places the player.
    void StartLevel();
    void AddPopup(const wxString& text, double x, double y, PopupKind kind, bool screenSpace);
    void AgePopups(double elapsed);
    void Fire();

    // Building the world from the current level, one list each.
    void BuildWorld();
    void BuildWalls();
    void BuildBackgrounds();
    void BuildPlatforms();
    void BuildCoins();
    void BuildGoalposts();
    void BuildPowerUps();
    void BuildEnemies();
    void BuildWeapons();

    // Player movement, run in sub-steps of at most PHYSICS_STEP.
    void ResolveWallCollisions(double prevX, double prevY);
    void ResolvePlatformCollisions(double prevX, double prevY);

    // Rules of one playing tick.
    void CollectCoins();
    void CheckEnemyContact();
    void ResolveBulletHits();
    void RemoveExpiredBullets();

    Scoreboard scoreboard;
    Player player;
    std::vector<std::shared_ptr<PopupText>> popups;
    std::vector<std::shared_ptr<Weapon>> weapons;
    std::vector<std::shared_ptr<Bullet>> bullets;
    double cameraX = 0;
    double cameraY = 0;
    bool snapCamera = false;
    bool lost = false;
    double introTime = 0;
    double loseTime = 0;
    bool levelCompleted = false;
    double completeTime = 0;
    int32_t levelIndex = 0;
    std::vector<std::unique_ptr<Coin>> coins;
    std::vector<std::unique_ptr<PowerUp>> powerUps;
    int32_t coinMultiplier = 1;
    std::vector<std::unique_ptr<Goalpost>> goalposts;
    std::vector<std::unique_ptr<Enemy>> enemies;
    std::vector<std::unique_ptr<Wall>> walls;
    std::vector<std::unique_ptr<Background>> backgrounds;
    std::vector<std::unique_ptr<Platform>> platforms;
    /// Reduced enemy pictures made by the last BuildEnemies, which the enemies
    /// point at without owning them. Kept per game rather than per process, so
    /// that no picture outlives the toolkit at exit.
    std::vector<std::shared_ptr<wxBitmap>> scaledEnemyBitmaps;
    /// Tile blocks by picture; like the bitmap cache, kept for the whole game.
    std::map<const wxBitmap*, std::shared_ptr<TileBlocks>> tileBlocks;

    /// The shared blocks for a tile picture, made on first request; null for a
    /// picture that cannot be tiled, or once MAX_TILE_BLOCK_SETS exist.
    std::shared_ptr<TileBlocks> TileBlocksFor(const std::shared_ptr<wxBitmap>& tile);
    /// Bounds the memory blocks can take (64 KiB a set) whatever a level holds.
    static constexpr size_t MAX_TILE_BLOCK_SETS = 1024;

private:
    void PlaceCamera();
    void UpdateCamera(double dt);
    void Restart();
    void Lose();
    void GoToNextLevel();
    /// Runs the physics sub-steps of one tick; false when the player fell out.
    bool StepPlayer(double dt);
    double LevelHeight() const;
};
