/*
 * Builds the game's item lists from the current level: each Build method clears its list, returns
 * with it empty when no level is loaded, and creates one item for each placement whose id the
 * level declares for that kind. Pictures come from GetBitmap, and wall and middle-platform
 * pictures share tile blocks that TileBlocksFor creates once per picture and keeps for the whole
 * game. BuildWorld calls the builders in a fixed order because enemy travel ranges are measured
 * against the platforms just built. Coin drift, enemy ranges and enemy speeds also depend on
 * levelIndex and on markers in enemy picture names.
 */
#include "Game.h"

#include "ScarWeapon.h"

#include <algorithm>
#include <cmath>

namespace
{
// Every coin of this level drifts left.
constexpr int32_t DRIFTING_COINS_LEVEL = 2;
constexpr double DRIFT_SPEED = 7.5; // px/s

// A scaled background may not exceed this on either side, nor MAX_BACKGROUND_PIXELS
// in all; a level that asks for more gets no background rather than gigabytes.
constexpr double MAX_BACKGROUND_SIDE = 16384;
constexpr double MAX_BACKGROUND_PIXELS = 1 << 25;

// Enemy markers in picture names and what they do.
const std::wstring DOOM_MARKER = L"doomenemy";
const std::wstring LOW_RANGE_MARKER = L"U-M";
constexpr double DOOM_REDUCTION = 0.55;
constexpr double DOOM_SPEED = 1.6;
constexpr double LEVEL2_ENEMY_SPEED = 0.7;
constexpr int32_t FAST_ENEMY_LEVEL = 2;
constexpr double SPRITE_CLEARANCE = 2; // px between an enemy and the platforms around it
constexpr double TRAVEL_TRIM = 10;     // px taken off each end of the travel
constexpr double LOW_RANGE_SHARE = 0.55;

/// Calls make(placement, declaration) for each placement, in file order, whose
/// id is declared for its kind; the others place nothing.
template <typename Placements, typename Table, typename Make>
void ForEachDeclared(const Placements& placements, const Table& table, Make make)
{
    // The lookup is by id, so one declaration may serve any number of placements.
    for (const auto& placement : placements)
        if (const auto found = table.find(placement.id); found != table.end())
            make(placement, found->second);
}

bool Usable(const std::shared_ptr<wxBitmap>& image)
{
    return image && image->IsOk();
}

/// Rounds half away from zero, at least 1.
int RoundedSide(double value)
{
    return std::max(1, int(std::lround(value)));
}
} // namespace

std::shared_ptr<TileBlocks> Game::TileBlocksFor(const std::shared_ptr<wxBitmap>& tile)
{
    // A null, invalid or empty picture gets no blocks and is not cached.
    if (!Usable(tile) || tile->GetWidth() <= 0 || tile->GetHeight() <= 0)
        return nullptr;
    // An existing set is found before the limit check, so pictures seen earlier keep their blocks
    // after MAX_TILE_BLOCK_SETS is reached; nothing here ever empties tileBlocks.
    if (const auto found = tileBlocks.find(tile.get()); found != tileBlocks.end())
        return found->second;
    if (tileBlocks.size() >= MAX_TILE_BLOCK_SETS)
        return nullptr;
    // The blocks keep the picture alive, so its address stays a unique key.
    auto blocks = std::make_shared<TileBlocks>(tile);
    tileBlocks.emplace(tile.get(), blocks);
    return blocks;
}

void Game::BuildWorld()
{
    BuildWalls();
    BuildBackgrounds();
    BuildPlatforms();
    BuildCoins();
    BuildGoalposts();
    BuildPowerUps();
    BuildEnemies(); // after the platforms: enemy ranges come from them
    BuildWeapons();
}

void Game::BuildWalls()
{
    walls.clear();
    if (!currentLevel)
        return;
    ForEachDeclared(currentLevel->wallPlacements, currentLevel->wallDeclarations,
                    [&](const SizedPlacement& placement, const ImageDeclaration& declaration) {
                        // A wall is built even when its picture is missing; it then has no tile
                        // blocks but still stops bullets.
                        auto wall = std::make_unique<Wall>(placement.x, placement.y,
                                                           placement.width, placement.height);
                        wall->sharedBitmap = GetBitmap(declaration.image);
                        wall->tileBlocks = TileBlocksFor(wall->sharedBitmap);
                        walls.push_back(std::move(wall));
                    });
}

void Game::BuildBackgrounds()
{
    backgrounds.clear();
    if (!currentLevel)
        return;
    const double levelHeight = currentLevel->height;
    ForEachDeclared(
        currentLevel->backgroundPlacements, currentLevel->backgroundDeclarations,
        [&](const Placement& placement, const ImageDeclaration& declaration) {
            const auto image = GetBitmap(declaration.image);
            if (!Usable(image))
                return;
            // Scaled to the level's height, keeping the picture's proportions.
            const double newWidth =
                std::max(1.0, std::round(levelHeight / image->GetHeight() * image->GetWidth()));
            // An 800 by 600 picture in a level 1024 high becomes 1365 wide; 16384 by 2048 equals
            // MAX_BACKGROUND_PIXELS and is still built, and a level height of 0 or less is
            // refused.
            if (levelHeight <= 0 || levelHeight > MAX_BACKGROUND_SIDE ||
                newWidth > MAX_BACKGROUND_SIDE || newWidth * levelHeight > MAX_BACKGROUND_PIXELS)
                return;
            const wxImage scaled = image->ConvertToImage().Scale(int(newWidth), int(levelHeight),
                                                                 wxIMAGE_QUALITY_HIGH);
            // y is 0 because a background's y is its top edge, so the picture spans the level from
            // top to bottom; x is its centre.
            backgrounds.push_back(
                std::make_unique<Background>(placement.x, 0.0, std::make_shared<wxBitmap>(scaled)));
        });
}

void Game::BuildPlatforms()
{
    platforms.clear();
    if (!currentLevel)
        return;
    ForEachDeclared(currentLevel->platformPlacements, currentLevel->platformDeclarations,
                    [&](const SizedPlacement& placement, const PlatformDeclaration& declaration) {
                        auto left = GetBitmap(declaration.leftImage);
                        auto middle = GetBitmap(declaration.midImage);
                        auto right = GetBitmap(declaration.rightImage);
                        auto blocks = TileBlocksFor(middle);
                        platforms.push_back(std::make_unique<Platform>(
                            placement.x, placement.y, placement.width, placement.height,
                            std::move(left), std::move(middle), std::move(right)));
                        platforms.back()->midBlocks = std::move(blocks);
                    });
}

void Game::BuildCoins()
{
    coins.clear();
    if (!currentLevel)
        return;
    ForEachDeclared(currentLevel->coinPlacements, currentLevel->coinDeclarations,
                    [&](const Placement& placement, const CoinDeclaration& declaration) {
                        // Coins are built even without a usable picture; they keep their default
                        // size and are not drawn, yet can still be collected.
                        auto coin = std::make_unique<Coin>(declaration.value);
                        coin->sharedBitmap = GetBitmap(declaration.image);
                        if (Usable(coin->sharedBitmap))
                        {
                            coin->width = coin->sharedBitmap->GetWidth();
                            coin->height = coin->sharedBitmap->GetHeight();
                        }
                        coin->x = placement.x;
                        coin->y = placement.y;
                        if (levelIndex == DRIFTING_COINS_LEVEL)
                        {
                            coin->moving = true;
                            coin->speed = DRIFT_SPEED;
                        }
                        coins.push_back(std::move(coin));
                    });
}

void Game::BuildGoalposts()
{
    goalposts.clear();
    if (!currentLevel)
        return;
    ForEachDeclared(currentLevel->goalpostPlacements, currentLevel->goalpostDeclarations,
                    [&](const Placement& placement, const ImageDeclaration& declaration) {
                        auto goalpost = std::make_unique<Goalpost>();
                        goalpost->x = placement.x;
                        goalpost->y = placement.y;
                        goalpost->sharedBitmap = GetBitmap(declaration.image);
                        goalposts.push_back(std::move(goalpost));
                    });
}

void Game::BuildPowerUps()
{
    powerUps.clear();
    if (!currentLevel)
        return;
    ForEachDeclared(currentLevel->powerUpPlacements, currentLevel->powerUpDeclarations,
                    [&](const Placement& placement, const ImageDeclaration& declaration) {
                        const auto image = GetBitmap(declaration.image);
                        // A power-up without a usable picture is not placed at all, unlike coins,
                        // walls and goalposts.
                        if (Usable(image))
                            powerUps.push_back(
                                std::make_unique<PowerUp>(placement.x, placement.y, *image));
                    });
}

void Game::BuildEnemies()
{
    enemies.clear();
    if (!currentLevel)
        return;
    // Enemies are cleared before their reduced pictures, since they hold raw pointers into
    // scaledEnemyBitmaps; with no level the old pictures stay, but no enemy points at them.
    scaledEnemyBitmaps.clear();
    ForEachDeclared(
        currentLevel->enemyPlacements, currentLevel->enemyDeclarations,
        [&](const Placement& placement, const ImageDeclaration& declaration) {
            const auto image = GetBitmap(declaration.image);
            if (!Usable(image))
                return;
            const bool doom = declaration.image.find(DOOM_MARKER) != std::wstring::npos;
            const bool lowRange = declaration.image.find(LOW_RANGE_MARKER) != std::wstring::npos;

            const wxBitmap* sprite = image.get();
            double h = image->GetHeight();
            if (doom)
            {
                // Each side is reduced to 55% with halves rounded away from zero: 200 by 150
                // becomes 110 by 83.
                const wxImage reduced = image->ConvertToImage().Scale(
                    RoundedSide(image->GetWidth() * DOOM_REDUCTION),
                    RoundedSide(image->GetHeight() * DOOM_REDUCTION), wxIMAGE_QUALITY_HIGH);
                auto small = std::make_shared<wxBitmap>(reduced);
                if (small->IsOk())
                {
                    scaledEnemyBitmaps.push_back(small);
                    sprite = small.get();
                    h = small->GetHeight();
                }
            }
            auto enemy = std::make_unique<Enemy>(placement.x, placement.y, sprite);

            // The enemy sweeps the gap between the nearest platform above and
            // below its column (or the level's top and bottom).
            const double px = placement.x;
            const double py = placement.y;
            double floor = 1e9;
            double ceiling = -1e9;
            // Only platforms whose horizontal extent holds the enemy's x, ends included, count; y
            // grows downward, so the nearest bottom above the enemy becomes the ceiling and the
            // nearest top below it the floor, and a platform the enemy sits inside is neither.
            for (const auto& platform : platforms)
            {
                if (platform->Left() > px || px > platform->Right())
                    continue;
                if (py >= platform->Bottom())
                    ceiling = std::max(ceiling, platform->Bottom());
                if (platform->Top() >= py)
                    floor = std::min(floor, platform->Top());
            }
            // Without a platform above or below, the level's top (0) or its height is used.
            if (ceiling < -1e8)
                ceiling = 0;
            if (floor > 1e8)
                floor = currentLevel->height;

            // Example: ceiling 200, floor 800 and a sprite 100 high give 252 … 748, trimmed to 262
            // … 738; the low-range rule then lifts lo to 738 − 476 × 0.55 = 476.2.
            double lo = ceiling + h * 0.5 + SPRITE_CLEARANCE;
            double hi = floor - h * 0.5 - SPRITE_CLEARANCE;
            // A gap narrower than the sprite makes lo pass hi, and the swaps keep a small band
            // around the gap's centre: ceiling 200, floor 300 and height 100 give 252 and 248,
            // swapped, trimmed to 258 and 242, and swapped again to 242 … 258.
            if (lo > hi)
                std::swap(lo, hi);
            lo += TRAVEL_TRIM;
            hi -= TRAVEL_TRIM;
            if (lo > hi)
                std::swap(lo, hi);
            // Marked pictures and every enemy on FAST_ENEMY_LEVEL keep only the 55% of the travel
            // nearest the floor.
            if (lowRange || levelIndex == FAST_ENEMY_LEVEL)
                lo = hi - (hi - lo) * LOW_RANGE_SHARE; // the part nearest the floor

            enemy->minY = std::min(lo, hi);
            enemy->maxY = std::max(lo, hi);
            // A band of 1 px or less leaves the enemy without a range, so it bobs around its
            // placed height instead.
            enemy->hasRange = enemy->maxY > enemy->minY + 1;
            // Only the starting position is clamped; restY keeps the placement height.
            if (enemy->hasRange)
                enemy->posY = std::clamp(enemy->posY, enemy->minY, enemy->maxY);

            if (levelIndex == FAST_ENEMY_LEVEL)
                enemy->SetSpeed(LEVEL2_ENEMY_SPEED);
            // Applied after the level-2 speed, so a doom enemy always moves at DOOM_SPEED.
            if (doom)
                enemy->SetSpeed(DOOM_SPEED);
            enemies.push_back(std::move(enemy));
        });
}

void Game::BuildWeapons()
{
    weapons.clear();
    if (!currentLevel)
        return;
    // Only that the weapon is declared matters: it brings its own picture.
    ForEachDeclared(currentLevel->weaponPlacements, currentLevel->weaponDeclarations,
                    [&](const Placement& placement, const ImageDeclaration&) {
                        // Every declared weapon placement becomes a ScarWeapon, held through the
                        // shared pointer the weapons list uses.
                        auto weapon = std::make_shared<ScarWeapon>();
                        weapon->x = placement.x;
                        weapon->y = placement.y;
                        weapons.push_back(std::move(weapon));
                    });
}
