#include "Enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// An enemy never advances by more than this in one tick, seconds.
constexpr double LONGEST_STEP = 0.1;
// Phase turned per second per unit of speed: 0.6 cycles.
constexpr double RADIANS_PER_RATE = 1.2 * std::numbers::pi;
// Pixels an enemy without a range bobs around restY.
constexpr double BOB_AMPLITUDE = 30;
// Pixels kept clear of each end of a range.
constexpr double RANGE_INSET = 2;
} // namespace

Enemy::Enemy(double x, double y, const wxBitmap* sprite)
    : posX(x), posY(y), sprite(sprite), restY(y)
{
}

void Enemy::SetSpeed(double value)
{
    speed = std::clamp(value, MIN_SPEED, MAX_SPEED);
}

wxSize Enemy::BoxSize() const
{
    return sprite != nullptr && sprite->IsOk() ? sprite->GetSize()
                                               : wxSize(FALLBACK_SIZE, FALLBACK_SIZE);
}

void Enemy::Update(double elapsed)
{
    const double dt = std::clamp(elapsed, 0.0, LONGEST_STEP);
    phase = std::fmod(phase + speed * RADIANS_PER_RATE * dt, 2 * std::numbers::pi);
    const double s = std::sin(phase);
    if (!hasRange)
    {
        posY = restY + BOB_AMPLITUDE * s;
        return;
    }
    const double mid = (minY + maxY) * 0.5;
    const double half = std::max((maxY - minY) * 0.5 - RANGE_INSET, 0.0);
    posY = mid + s * half;
    // When the two limits cross, the upper one wins.
    if (posY > maxY - RANGE_INSET)
        posY = maxY - RANGE_INSET;
    else if (posY < minY + RANGE_INSET)
        posY = minY + RANGE_INSET;
}

void Enemy::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (sprite == nullptr || !sprite->IsOk())
        return;
    const double w = sprite->GetWidth();
    const double h = sprite->GetHeight();
    DrawPlacedBitmap(dc, *sprite, posX - w * 0.5, posY - h * 0.5, w, h, cameraX, cameraY, viewWidth,
                     viewHeight);
}
