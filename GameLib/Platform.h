#pragma once

#include "TileBlocks.h"

#include <wx/bitmap.h>

#include <memory>

class wxDC;

/// A ledge the player can stand on: a left end, a repeated middle piece and a
/// right end, drawn as one row along the platform's bottom edge.
class Platform
{
public:
    Platform(double x, double y, double width, double height, std::shared_ptr<wxBitmap> left,
             std::shared_ptr<wxBitmap> middle, std::shared_ptr<wxBitmap> right);

    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight);

    double Left() const { return x - width * 0.5; }
    double Right() const { return x + width * 0.5; }
    double Top() const { return y - height * 0.5; }
    double Bottom() const { return y + height * 0.5; }

    double x;
    double y;
    double width;
    double height;
    std::shared_ptr<wxBitmap> leftBitmap;
    std::shared_ptr<wxBitmap> midBitmap;
    std::shared_ptr<wxBitmap> rightBitmap;
    /// Blocks of midBitmap to draw with, shared with every item using the
    /// same picture; without them the middle pieces are drawn one by one.
    std::shared_ptr<TileBlocks> midBlocks;
};
