#pragma once

#include "Item.h"

#include <memory>

/// A picture behind the level. Unlike other items its `y` is the top edge.
class Background : public Item
{
public:
    /// Takes over the image, which only this background uses (it is scaled
    /// for the level when the world is built).
    Background(double x, double y, std::shared_ptr<wxBitmap> image);

    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth,
              double viewHeight) override;

    std::shared_ptr<wxBitmap> sharedBitmap;
};
