#pragma once

#include "Item.h"

/// A pick-up that, once held, travels beside the player and lets it fire.
class Weapon : public Item
{
public:
    /// Gap between the player's box and the held weapon's centre, in pixels.
    static constexpr double HOLD_GAP = 25;

    Weapon();

    /// Holds the weapon and moves it to the right of the player's box.
    void AttachToPlayer(double playerX, double playerY, double playerWidth);

    bool held = false;
};
