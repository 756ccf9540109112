#pragma once

#include "Item.h"

/// A hazard that swings up and down on a sine wave: bobbing 30 pixels around
/// its placed height, or sweeping the vertical range the world builder gave it.
class Enemy : public Item
{
public:
    static constexpr double MIN_SPEED = 0.05;
    static constexpr double MAX_SPEED = 4.0;
    /// Used for contacts when the sprite is not a valid picture.
    static constexpr int FALLBACK_SIZE = 64;

    /// The sprite is not owned: it lives in the bitmap cache or in the
    /// builder's list of reduced pictures, both of which outlive the enemy.
    Enemy(double x, double y, const wxBitmap* sprite);

    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth,
              double viewHeight) override;
    void Update(double elapsed) override;
    /// Sets the rate factor, limited to MIN_SPEED … MAX_SPEED.
    void SetSpeed(double value);
    /// The sprite's size, or FALLBACK_SIZE square without a valid sprite.
    wxSize BoxSize() const;

    double posX;
    double posY;
    const wxBitmap* sprite;
    double restY;
    double phase = 0;
    double minY = 0;
    double maxY = 0;
    bool hasRange = false;
    double speed = 0.18;
};
