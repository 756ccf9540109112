#pragma once

#include <wx/bitmap.h>

class wxDC;

/// Doubles the value of coins for the rest of the level once touched.
class PowerUp
{
public:
    PowerUp(double x, double y, const wxBitmap& image);

    /// Collects the power-up when the box (left, top, width, height) touches
    /// or overlaps its picture; true at most once.
    bool TryCollect(double left, double top, double width, double height);
    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight);

    double x;
    double y;
    wxBitmap bitmap;
    bool collected = false;
};
