/*
 * A power-up is its picture centred on (x, y). The first box to touch that picture collects it,
 * and from then on it is neither drawn nor collectable. Without a valid picture it does neither.
 */
#include "PowerUp.h"

#include "Item.h"

PowerUp::PowerUp(double x, double y, const wxBitmap& image) : x(x), y(y), bitmap(image) {}

bool PowerUp::TryCollect(double left, double top, double width, double height)
{
    if (collected || !bitmap.IsOk())
        return false;
    const double l = x - bitmap.GetWidth() * 0.5;
    const double r = l + bitmap.GetWidth();
    const double t = y - bitmap.GetHeight() * 0.5;
    const double b = t + bitmap.GetHeight();
    // The comparisons are strict, so boxes whose edges only touch still count as touching.
    if (left > r || l > left + width || top > b || t > top + height)
        return false;
    collected = true;
    return true;
}

void PowerUp::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (collected || !bitmap.IsOk())
        return;
    const double w = bitmap.GetWidth();
    const double h = bitmap.GetHeight();
    DrawPlacedBitmap(dc, bitmap, x - w * 0.5, y - h * 0.5, w, h, cameraX, cameraY, viewWidth,
                     viewHeight);
}
