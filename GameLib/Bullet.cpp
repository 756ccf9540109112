/*
 * Each update adds the elapsed time to the bullet's age and moves it right by speed × elapsed.
 */
#include "Bullet.h"

#include "SmallSprite.h"

Bullet::Bullet(double x, double y)
{
    this->x = x;
    this->y = y;
    LoadSmallSprite(*this, "images/bullet.png");
}

void Bullet::Update(double elapsed)
{
    age += elapsed;
    x += elapsed * speed;
}
