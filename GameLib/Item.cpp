/*
 * Holds the geometry shared by every Draw: culling, double-to-device conversion with clamping,
 * clipped fills, and the tile range for repeated images. It also holds the default Item drawing,
 * which centres the item's bitmap.
 */
#include "Item.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace
{
// Far beyond any surface, yet comfortably inside int after adding a tile.
constexpr int64_t DEVICE_LIMIT = int64_t(1) << 30;
// Clamping to this before floor keeps the conversion to int64_t defined.
constexpr double WORLD_LIMIT = 1e15;

int64_t CeilDiv(int64_t numerator, int64_t step)
{
    // Returns zero for a non-positive numerator, so a run or view that ends at or before the
    // origin gives no tiles.
    return numerator <= 0 ? 0 : (numerator + step - 1) / step;
}
} // namespace

bool IsRectVisible(double left, double top, double width, double height, double viewLeft,
                   double viewTop, double viewWidth, double viewHeight)
{
    return !(viewLeft >= left + width || left >= viewLeft + viewWidth || viewTop >= top + height ||
             top >= viewTop + viewHeight);
}

int64_t FloorToDevice(double value)
{
    // NaN would pass through std::clamp unchanged, so it is mapped to 0 first.
    if (std::isnan(value))
        return 0;
    return int64_t(std::floor(std::clamp(value, -WORLD_LIMIT, WORLD_LIMIT)));
}

int64_t CeilToDevice(double value)
{
    return FloorToDevice(std::ceil(value));
}

int DeviceCoord(int64_t value)
{
    return int(std::clamp(value, -DEVICE_LIMIT, DEVICE_LIMIT));
}

TileRange VisibleTiles(int64_t origin, int64_t step, int64_t runEnd, int64_t viewEnd)
{
    TileRange range;
    // Tiles lying wholly left of the view are skipped. Origin −250 with step 100 gives first 2,
    // which is the tile at −50 whose right half is visible.
    range.first = origin < 0 ? -origin / step : 0;
    // Continuing that example with runEnd 10000 and viewEnd 800, the view bound wins: ceil(1050 /
    // 100) = 11, so k runs from 2 to 10 and the last tile starts at 750.
    range.end = std::min(CeilDiv(runEnd - origin, step), CeilDiv(viewEnd - origin, step));
    range.end = std::max(range.end, range.first);
    return range;
}

void FillClippedRect(wxDC& dc, int64_t left, int64_t top, int64_t width, int64_t height,
                     double viewWidth, double viewHeight)
{
    // The rectangle is clipped one pixel beyond each view edge, so its own borders land outside
    // the view.
    const int64_t x0 = std::max<int64_t>(left, -1);
    const int64_t y0 = std::max<int64_t>(top, -1);
    const int64_t x1 = std::min<int64_t>(left + width, CeilToDevice(viewWidth) + 1);
    const int64_t y1 = std::min<int64_t>(top + height, CeilToDevice(viewHeight) + 1);
    if (x1 > x0 && y1 > y0)
        dc.DrawRectangle(DeviceCoord(x0), DeviceCoord(y0), DeviceCoord(x1 - x0),
                         DeviceCoord(y1 - y0));
}

void DrawPlacedBitmap(wxDC& dc, const wxBitmap& image, double left, double top, double w, double h,
                      double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (!IsRectVisible(left, top, w, h, cameraX, cameraY, viewWidth, viewHeight))
        return;
    dc.DrawBitmap(image, DeviceCoord(FloorToDevice(left - cameraX)),
                  DeviceCoord(FloorToDevice(top - cameraY)), true);
}

void Item::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (bitmap.IsOk())
        DrawPlacedBitmap(dc, bitmap, x - width * 0.5, y - height * 0.5, width, height, cameraX,
                         cameraY, viewWidth, viewHeight);
}
