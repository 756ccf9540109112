/*
 * Holds the game's states and plays the rules of each tick on the loaded level. Update clamps the
 * elapsed time, then either counts down a completed or lost level, holds the player during the
 * intro, or plays a tick: physics, pickups, enemies, goal, camera, weapons and bullets, in that
 * order. StartLevel rebuilds the world and places the player, and SelectLevel, Restart and the
 * constructor then place the camera on the player. Key presses reach the player, fire a held
 * weapon or restart a lost level.
 */
#include "Game.h"

#include <wx/defs.h>

#include <algorithm>

namespace
{
// Where the player appears when there is no level at all.
constexpr double NO_LEVEL_START_X = 256;
constexpr double NO_LEVEL_START_Y = 6;
// The player starts this far above the platform nearest the start point and drops onto it.
constexpr double START_DROP = 2;
constexpr int LAST_LEVEL = 3;
// The coin's "+N" starts this far above the coin; the weapon hint this far to its left.
constexpr double COIN_POPUP_LIFT = 40;
constexpr double WEAPON_HINT_OFFSET = 50;
// Where a bullet leaves a held weapon: inside its right end, a little above its centre.
constexpr double MUZZLE_INSET = 15;
constexpr double MUZZLE_RISE = 10;

template <typename List, typename Predicate> void RemoveIf(List& list, Predicate predicate)
{
    list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}
} // namespace

Game::Game()
{
    imagesDir = L"images";
    levelsDir = L"levels";
    // A missing or broken level 1 leaves no current level: the game still runs.
    LoadLevelIndex(1);
    levelIndex = 1;
    StartLevel();
    PlaceCamera();
}

void Game::PlaceCamera()
{
    cameraX = player.x - VIEW_WIDTH / 2;
    snapCamera = false;
    cameraY = 0;
}

void Game::UpdateCamera(double dt)
{
    const double target = player.x - VIEW_WIDTH / 2;
    // snapCamera, set when a level starts, makes the next update jump to the target instead of
    // easing.
    if (snapCamera)
    {
        cameraX = target;
        snapCamera = false;
    }
    else
    {
        // Moves CAMERA_EASING × dt of the remaining gap: camera 800, target 1000 and dt 0.1 give
        // 880. With dt at most MAX_TICK the share stays at or below 0.8, so the camera never
        // overshoots.
        cameraX = ((target - cameraX) * CAMERA_EASING) * dt + cameraX;
    }
    cameraY = 0;
}

double Game::LevelHeight() const
{
    return currentLevel ? currentLevel->height : VIEW_HEIGHT;
}

bool Game::SelectLevel(int index)
{
    if (!LoadLevelIndex(index))
        return false;
    levelIndex = index;
    coinMultiplier = 1;
    StartLevel();
    PlaceCamera();
    return true;
}

void Game::StartLevel()
{
    // The player's pictures are chosen by levelIndex, so it must be set before StartLevel runs.
    player.LoadImagesForLevel(levelIndex);
    lost = false;
    levelCompleted = false;
    completeTime = 0;
    player.Stop();
    player.SetOnGround(false);
    player.direction = 0;
    player.jumpBuffer = 0;
    player.coyoteTime = 0;
    scoreboard.Reset();
    coinMultiplier = 1;
    // Built before the start search below, which walks the new platforms.
    BuildWorld();
    bullets.clear();

    double startX = NO_LEVEL_START_X;
    double startY = NO_LEVEL_START_Y;
    if (currentLevel)
    {
        startX = currentLevel->startX;
        startY = currentLevel->startY;
        // The platform top nearest the start point; the first of equals wins.
        const Platform* nearest = nullptr;
        double best = 1e30;
        for (const auto& platform : platforms)
        {
            const double dy = platform->Top() - currentLevel->startY;
            const double dx = platform->x - currentLevel->startX;
            const double d = dy * dy + dx * dx;
            if (d < best)
            {
                best = d;
                nearest = platform.get();
            }
        }
        if (nearest != nullptr)
        {
            startX = nearest->x;
            // The player's feet start START_DROP above the platform top, so a top at 800 puts them
            // at 798 and the player falls onto it.
            startY = nearest->Top() - PLAYER_HALF_HEIGHT - START_DROP;
        }
    }
    player.SetPosition(startX, startY);

    introTime = INTRO_TIME;
    loseTime = 0;
    AddPopup(wxString::Format("Level %d Begin", levelIndex), 0, 0, PopupKind::Banner, true);
    snapCamera = true;
}

void Game::Restart()
{
    StartLevel();
    PlaceCamera();
}

void Game::GoToNextLevel()
{
    // The last level replays; otherwise the next level, then 0, then 1 are tried, and if none
    // loads the current world stays.
    if (levelIndex == LAST_LEVEL)
        SelectLevel(LAST_LEVEL);
    else if (!SelectLevel(levelIndex + 1) && !SelectLevel(0))
        SelectLevel(1);
    snapCamera = true;
}

void Game::Lose()
{
    lost = true;
    player.Stop();
    player.SetOnGround(false);
    loseTime = LOSE_TIME;
    introTime = 0;
    // Only the loss banner remains, and pop-ups are not aged while lost, so it stays until the
    // restart.
    popups.clear();
    AddPopup("YOU LOSE!", 0, 0, PopupKind::Banner, true);
}

void Game::AddPopup(const wxString& text, double x, double y, PopupKind kind, bool screenSpace)
{
    popups.push_back(std::make_shared<PopupText>(text, x, y, kind, screenSpace));
}

void Game::AgePopups(double elapsed)
{
    for (auto& popup : popups)
        popup->age = std::min(popup->duration, popup->age + elapsed);
    RemoveIf(popups, [](const auto& popup) { return popup->age >= popup->duration; });
}

void Game::Update(double elapsed)
{
    // A stalled frame moves the world at most MAX_TICK seconds, and a negative elapsed time moves
    // it not at all.
    const double dt = std::clamp(elapsed, 0.0, MAX_TICK);

    if (levelCompleted)
    {
        completeTime -= dt;
        if (completeTime <= 0)
        {
            levelCompleted = false;
            completeTime = 0;
            // Cleared before the change so the new level's Begin banner, added by StartLevel,
            // survives.
            popups.clear();
            GoToNextLevel();
        }
        UpdateCamera(dt);
        return;
    }

    if (lost)
    {
        if (loseTime > 0)
        {
            loseTime -= dt;
            if (loseTime <= 0)
                Restart();
        }
        return;
    }

    // Taken before the decrement, so play resumes on the tick after the intro runs out.
    const bool frozen = introTime > 0;
    if (frozen)
        introTime -= dt;
    AgePopups(dt);
    if (frozen)
    {
        player.direction = 0;
        player.Stop();
        UpdateCamera(dt);
        return;
    }

    scoreboard.Update(dt);
    if (!StepPlayer(dt))
    {
        Lose();
        return;
    }

    for (auto& coin : coins)
        coin->Update(dt);

    const double left = player.x - PLAYER_HALF_WIDTH;
    const double top = player.y - PLAYER_HALF_HEIGHT;
    for (auto& powerUp : powerUps)
    {
        // Each power-up pays once, and the multiplier is set to 2, not doubled, however many are
        // taken.
        if (!powerUp->collected &&
            powerUp->TryCollect(left, top, 2 * PLAYER_HALF_WIDTH, 2 * PLAYER_HALF_HEIGHT))
        {
            coinMultiplier = 2;
            AddPopup("POWER-UP", 0, 0, PopupKind::Notice, true);
        }
    }

    // After the power-ups, so a coin reached on the same tick as a power-up already counts double.
    CollectCoins();

    for (auto& weapon : weapons)
    {
        const double dx = player.x - weapon->x;
        const double dy = player.y - weapon->y;
        // Distance between centres: 60 px across and 60 px down is about 85 px, out of reach.
        if (!weapon->held && dx * dx + dy * dy <= PICKUP_RADIUS * PICKUP_RADIUS)
        {
            weapon->AttachToPlayer(player.x, player.y, 2 * PLAYER_HALF_WIDTH);
            AddPopup("Push 'F' to fire!", weapon->x - WEAPON_HINT_OFFSET, weapon->y,
                     PopupKind::Pickup, false);
        }
    }

    for (auto& enemy : enemies)
        enemy->Update(dt);
    CheckEnemyContact();

    if (!levelCompleted)
    {
        const double right = player.x + PLAYER_HALF_WIDTH;
        const double bottom = player.y + PLAYER_HALF_HEIGHT;
        const bool reached = std::any_of(goalposts.begin(), goalposts.end(), [&](const auto& goal) {
            return goal->Overlaps(left, top, right, bottom);
        });
        if (reached)
        {
            levelCompleted = true;
            completeTime = COMPLETE_TIME;
            player.Stop();
            player.direction = 0;
            AddPopup("LEVEL COMPLETED!", 0, 0, PopupKind::Banner, true);
        }
    }

    UpdateCamera(dt);

    for (auto& weapon : weapons)
    {
        if (weapon->held)
            weapon->AttachToPlayer(player.x, player.y, 2 * PLAYER_HALF_WIDTH);
        weapon->Update(dt);
    }
    for (auto& bullet : bullets)
        bullet->Update(dt);
    // Before expiry, so a bullet on its last tick still removes the enemy it strikes.
    ResolveBulletHits();
    RemoveExpiredBullets();
}

void Game::CollectCoins()
{
    for (auto& coin : coins)
    {
        const double dx = player.x - coin->x;
        const double dy = player.y - coin->y;
        if (coin->collected || dx * dx + dy * dy > PICKUP_RADIUS * PICKUP_RADIUS)
            continue;
        coin->collected = true;
        // In 64 bits: a level file may give any 32-bit value, and the sum must not overflow.
        const int64_t gain = int64_t(coin->value) * coinMultiplier;
        const int64_t total = int64_t(scoreboard.score) + gain;
        // A score of 2,000,000,000 plus a 100,000,000 coin doubled is 2,200,000,000, cut to
        // INT32_MAX; a negative coin cannot drop the score below 0.
        scoreboard.score = int32_t(std::clamp<int64_t>(total, 0, INT32_MAX));
        AddPopup(wxString::Format("+%lld", static_cast<long long>(gain)), coin->x,
                 coin->y - COIN_POPUP_LIFT, PopupKind::Pickup, false);
    }
}

namespace
{
struct Box
{
    double left, top, right, bottom;

    bool Overlaps(const Box& other) const
    {
        // Strict tests: a box whose right edge is 100 does not overlap one whose left edge is 100.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

Box EnemyBox(const Enemy& enemy)
{
    const wxSize size = enemy.BoxSize();
    return {enemy.posX - size.x * 0.5, enemy.posY - size.y * 0.5, enemy.posX + size.x * 0.5,
            enemy.posY + size.y * 0.5};
}

Box CentredBox(double x, double y, double w, double h)
{
    return {x - w * 0.5, y - h * 0.5, x + w * 0.5, y + h * 0.5};
}
} // namespace

void Game::CheckEnemyContact()
{
    if (levelCompleted || lost)
        return;
    const Box you = CentredBox(player.x, player.y, 2 * PLAYER_HALF_WIDTH, 2 * PLAYER_HALF_HEIGHT);
    // A platform thinner than the contact margin between the two can keep them apart.
    constexpr double MARGIN = 0.5;
    for (const auto& enemy : enemies)
    {
        const Box them = EnemyBox(*enemy);
        if (!you.Overlaps(them))
            continue;
        const double spanLeft = std::max(you.left, them.left);
        const double spanRight = std::min(you.right, them.right);
        const bool separated =
            std::any_of(platforms.begin(), platforms.end(), [&](const auto& platform) {
                if (!(spanLeft < platform->Right() && platform->Left() < spanRight))
                    return false;
                const double pt = platform->Top() + MARGIN;
                const double pb = platform->Bottom() - MARGIN;
                // With the boxes overlapping, only a platform under 2 × MARGIN tall can pass: one
                // from 500 to 500.8 gives pt 500.5 and pb 500.3, so a player bottom of 500.4 over
                // an enemy top of 500.35 counts as separated.
                return (you.bottom <= pt && them.top >= pb) || (them.bottom <= pt && you.top >= pb);
            });
        if (!separated)
        {
            Lose();
            return;
        }
    }
}

void Game::ResolveBulletHits()
{
    // Hits are marked first and enemies erased after the loop, so indices stay valid while bullets
    // are tested.
    std::vector<bool> hit(enemies.size(), false);
    std::vector<std::shared_ptr<Bullet>> survivors;
    for (auto& bullet : bullets)
    {
        const Box box = CentredBox(bullet->x, bullet->y, bullet->width, bullet->height);
        const bool blocked =
            std::any_of(platforms.begin(), platforms.end(),
                        [&](const auto& p) {
                            return box.Overlaps({p->Left(), p->Top(), p->Right(), p->Bottom()});
                        }) ||
            std::any_of(walls.begin(), walls.end(), [&](const auto& w) {
                return box.Overlaps(CentredBox(w->x, w->y, w->width, w->height));
            });
        // A bullet inside a platform or wall is dropped without striking anything.
        if (blocked)
            continue;
        bool struck = false;
        // Each bullet strikes only the first enemy it overlaps in list order; several bullets may
        // mark one enemy, which is removed once.
        for (size_t i = 0; i < enemies.size() && !struck; ++i)
        {
            if (box.Overlaps(EnemyBox(*enemies[i])))
            {
                hit[i] = true;
                struck = true;
            }
        }
        if (!struck)
            survivors.push_back(bullet);
    }
    bullets = std::move(survivors);
    // Erased from the back so the indices still to be visited keep their enemies.
    for (size_t i = enemies.size(); i-- > 0;)
        if (hit[i])
            enemies.erase(enemies.begin() + std::ptrdiff_t(i));
}

void Game::RemoveExpiredBullets()
{
    RemoveIf(bullets, [](const auto& bullet) { return bullet->IsExpired(); });
}

void Game::OnKeyDown(int keyCode)
{
    if (levelCompleted)
        return;
    if (lost)
    {
        // These keys restart a lost level at once, without waiting for loseTime.
        if (keyCode == 'R' || keyCode == WXK_RETURN || keyCode == WXK_SPACE)
            Restart();
        return;
    }
    const bool frozen = introTime > 0;
    // During the intro keys still reach the player, flagged as frozen, but cannot fire.
    player.HandleKeyDown(keyCode, frozen);
    if (!frozen && keyCode == 'F')
        Fire();
}

void Game::OnKeyUp(int keyCode)
{
    if (levelCompleted || lost || introTime > 0)
        return;
    player.HandleKeyUp(keyCode);
}

void Game::Fire()
{
    const auto weapon =
        std::find_if(weapons.begin(), weapons.end(), [](const auto& w) { return w->held; });
    if (weapon == weapons.end())
        return;
    const Weapon& held = **weapon;
    // The bullet starts MUZZLE_INSET inside the right end and MUZZLE_RISE above the weapon's y: a
    // weapon at x 1000, y 500 and 120 px wide fires from 1045, 490.
    bullets.push_back(
        std::make_shared<Bullet>(held.x + held.width * 0.5 - MUZZLE_INSET, held.y - MUZZLE_RISE));
}
