#pragma once

#include "Weapon.h"

/// The rifle: the one kind of weapon a level can place.
class ScarWeapon : public Weapon
{
public:
    ScarWeapon() = default;
};
