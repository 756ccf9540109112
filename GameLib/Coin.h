#pragma once

#include "Item.h"

#include <memory>

/// Points to pick up. A collected coin stays in its list, neither drawn nor moved.
class Coin : public Item
{
public:
    explicit Coin(int32_t value);

    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth,
              double viewHeight) override;
    /// Drifts left at `speed` while `moving` and not collected.
    void Update(double elapsed) override;

    int32_t value;
    bool moving = false;
    double speed = 6.0;
    bool collected = false;
    std::shared_ptr<wxBitmap> sharedBitmap;
};
