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

    /// Copies larger than this many pixels are not kept; such a background is
    /// scaled by the device context on every frame instead.
    static constexpr double MAX_WINDOW_COPY_PIXELS = 16e6;

private:
    /// The picture at the window's scale, made when the scale changes: a
    /// picture as large as the view costs far more to scale on every frame.
    wxBitmap windowCopy;
    double windowCopyScale = 0;
};
