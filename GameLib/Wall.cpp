#include "Wall.h"

#include "ItemVisitor.h"

#include <wx/dc.h>

#include <cmath>
#include <limits>

namespace
{
const wxColour WALL_FALLBACK(60, 60, 70);

int32_t TruncateToInt32(double value)
{
    if (!(std::abs(value) < 2147483648.0))
        return value > 0 ? std::numeric_limits<int32_t>::max()
                         : (value < 0 ? std::numeric_limits<int32_t>::min() : 0);
    return int32_t(value);
}
} // namespace

Wall::Wall(double x, double y, double width, double height)
{
    this->x = x;
    this->y = y;
    this->width = TruncateToInt32(width);
    this->height = TruncateToInt32(height);
}

void Wall::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    // A wall of no size is not solid either (its collision box is empty).
    if (width <= 0 || height <= 0)
        return;
    const double left = x - width * 0.5;
    const double top = y - height * 0.5;
    if (!IsRectVisible(left, top, width, height, cameraX, cameraY, viewWidth, viewHeight))
        return;
    const int64_t deviceX = FloorToDevice(left - cameraX);
    const int64_t deviceY = FloorToDevice(top - cameraY);
    const int64_t viewRight = CeilToDevice(viewWidth);
    const int64_t viewBottom = CeilToDevice(viewHeight);

    // A zero-sized picture would never advance the tiling, so it counts as missing.
    const bool tiled = sharedBitmap && sharedBitmap->IsOk() && sharedBitmap->GetWidth() > 0 &&
                       sharedBitmap->GetHeight() > 0;
    if (tiled)
    {
        // Only the tiles that can reach the view are drawn: the picture is the
        // same as tiling the whole wall, at a cost independent of its size.
        const int64_t tw = sharedBitmap->GetWidth();
        const int64_t th = sharedBitmap->GetHeight();
        const TileRange columns = VisibleTiles(deviceX, tw, deviceX + width, viewRight);
        const TileRange rows = VisibleTiles(deviceY, th, deviceY + height, viewBottom);
        // Tiles are not clipped: the last ones may reach past the wall's edges.
        if (tileBlocks && tileBlocks->IsFor(sharedBitmap))
            tileBlocks->Draw(dc, deviceX, deviceY, (width + tw - 1) / tw, (height + th - 1) / th,
                             columns, rows);
        else
            TileBlocks::DrawEach(dc, *sharedBitmap, deviceX, deviceY, columns, rows);
        return;
    }

    dc.SetBrush(wxBrush(WALL_FALLBACK, wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    FillClippedRect(dc, deviceX, deviceY, width, height, viewWidth, viewHeight);
}

void Wall::Accept(ItemVisitor* visitor)
{
    if (visitor != nullptr)
        visitor->VisitWall(this);
}
