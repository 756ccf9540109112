#pragma once

#include "Item.h"

/// A shot that flies to the right until it strikes something or grows old.
class Bullet : public Item
{
public:
    Bullet(double x, double y);

    void Update(double elapsed) override;
    bool IsExpired() const { return age >= lifetime; }

    double speed = 800.0;
    double lifetime = 1.0;
    double age = 0;
};
