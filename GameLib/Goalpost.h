#pragma once

#include "Item.h"

#include <memory>

/// The end of a level. Its size is its picture's, or 80 × 180 without one.
class Goalpost : public Item
{
public:
    static constexpr int FALLBACK_WIDTH = 80;
    static constexpr int FALLBACK_HEIGHT = 180;

    Goalpost() = default;

    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth,
              double viewHeight) override;
    /// Whether the box given by its edges touches or overlaps the goal.
    bool Overlaps(double left, double top, double right, double bottom) const;

    std::shared_ptr<wxBitmap> sharedBitmap;

private:
    bool HasImage() const;
    wxSize Size() const;
};
