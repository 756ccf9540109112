/*
 * Loads the weapon's picture when built and, once held, places it just right of the player.
 */
#include "Weapon.h"

#include "SmallSprite.h"

Weapon::Weapon()
{
    LoadSmallSprite(*this, "images/scar.png");
}

void Weapon::AttachToPlayer(double playerX, double playerY, double playerWidth)
{
    held = true;
    x = playerX + playerWidth * 0.5 + HOLD_GAP;
    y = playerY;
}
