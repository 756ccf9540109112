#include "Game.h"

#include <algorithm>

namespace
{
// How far a platform contact may be off and still count as landing on its
// top or bumping its underside, in pixels; it absorbs one sub-step of sinking.
constexpr double CONTACT_MARGIN = 1.5;
constexpr double HALF_W = PLAYER_HALF_WIDTH;
constexpr double HALF_H = PLAYER_HALF_HEIGHT;
} // namespace

bool Game::StepPlayer(double dt)
{
    const double fallOutLine = LevelHeight() + FALL_OUT_MARGIN;
    double remaining = dt;
    while (remaining > 0)
    {
        // Repeated subtraction, so a tick that is a whole number of steps can
        // leave a vanishing last step; that is harmless.
        const double step = std::min(PHYSICS_STEP, remaining);
        remaining -= step;
        const double prevX = player.x;
        const double prevY = player.y;
        player.Integrate(step, GRAVITY);
        ResolveWallCollisions(prevX, prevY);
        ResolvePlatformCollisions(prevX, prevY);
        if (player.y > fallOutLine)
            return false;
    }
    return true;
}

void Game::ResolveWallCollisions(double prevX, double prevY)
{
    const double prevLeft = prevX - HALF_W;
    const double prevRight = prevX + HALF_W;
    const double prevTop = prevY - HALF_H;
    const double prevBottom = prevY + HALF_H;

    for (const auto& wall : walls)
    {
        // Read anew for every wall, so that earlier pushes count.
        const double left = player.x - HALF_W;
        const double right = player.x + HALF_W;
        const double top = player.y - HALF_H;
        const double bottom = player.y + HALF_H;
        const double wLeft = wall->x - wall->width / 2.0;
        const double wRight = wall->x + wall->width / 2.0;
        const double wTop = wall->y - wall->height / 2.0;
        const double wBottom = wall->y + wall->height / 2.0;
        if (!(wLeft < right && left < wRight && wTop < bottom && top < wBottom))
            continue;

        const bool wasLeft = prevRight <= wLeft;
        const bool wasRight = prevLeft >= wRight;
        const bool wasAbove = prevBottom <= wTop;
        const bool wasBelow = prevTop >= wBottom;
        const double penLeft = right - wLeft;
        const double penRight = wRight - left;
        const double penUp = bottom - wTop;
        const double penDown = wBottom - top;
        const double minX = std::min(penRight, penLeft);
        const double minY = std::min(penDown, penUp);

        // Coming from the side beats a smaller vertical overlap; otherwise the
        // shallower axis wins, and a tie goes vertical.
        const bool horizontal = ((wasLeft || wasRight) && !wasAbove && !wasBelow) || minY > minX;
        if (horizontal)
        {
            if (wasLeft || (!wasRight && penRight >= penLeft))
                player.x -= penLeft;
            else
                player.x += penRight;
            player.vx = 0;
        }
        else if (wasAbove || (!wasBelow && penDown >= penUp))
        {
            player.y -= penUp;
            player.vy = 0;
            player.SetOnGround(true);
            player.coyoteTime = Player::COYOTE_TIME;
        }
        else
        {
            player.y += penDown;
            if (player.vy < 0)
                player.vy = 0;
        }
    }
}

void Game::ResolvePlatformCollisions(double prevX, double prevY)
{
    // The entry box is fixed for the whole pass, even after a platform moves the player.
    const double left = player.x - HALF_W;
    const double right = player.x + HALF_W;
    const double top = player.y - HALF_H;
    const double bottom = player.y + HALF_H;
    const double prevLeft = prevX - HALF_W;
    const double prevRight = prevX + HALF_W;
    const double prevTop = prevY - HALF_H;
    const double prevBottom = prevY + HALF_H;

    player.SetOnGround(false);

    for (const auto& platform : platforms)
    {
        const double pLeft = platform->Left();
        const double pRight = platform->Right();
        const double pTop = platform->Top();
        const double pBottom = platform->Bottom();
        if (!(pLeft < right && left < pRight && pTop < bottom && top < pBottom))
            continue;

        if (player.vy >= 0 && prevBottom <= pTop + CONTACT_MARGIN &&
            bottom >= pTop - CONTACT_MARGIN && top < pBottom - CONTACT_MARGIN)
        {
            player.SetPosition(player.x, pTop - HALF_H);
            player.vy = 0;
            player.SetOnGround(true);
            continue;
        }
        if (player.vy < 0 && prevTop >= pBottom - CONTACT_MARGIN &&
            top <= pBottom + CONTACT_MARGIN && bottom > pTop + CONTACT_MARGIN)
        {
            player.SetPosition(player.x, pBottom + HALF_H);
            player.vy = 0; // it was rising; the fall starts from rest
            continue;
        }
        if (!(bottom > pTop + CONTACT_MARGIN && top < pBottom - CONTACT_MARGIN))
            continue;

        const bool fromLeft = prevRight <= pLeft && right > pLeft;
        const bool fromRight = prevLeft >= pRight && left < pRight;
        if (fromLeft || fromRight)
        {
            double x;
            if (fromLeft && fromRight)
                x = (pRight - left) >= (right - pLeft) ? pLeft - HALF_W : pRight + HALF_W;
            else
                x = fromLeft ? pLeft - HALF_W : pRight + HALF_W;
            player.SetPosition(x, player.y);
            player.vx = 0;
        }
        else if (top > pTop + CONTACT_MARGIN && bottom < pBottom - CONTACT_MARGIN)
        {
            // Wholly inside the platform's height band: out by the shorter way.
            const double penLeft = right - pLeft;
            const double penRight = pRight - left;
            player.x = penRight >= penLeft ? player.x - penLeft : player.x + penRight;
            player.vx = 0;
        }
    }
}
