/*
 * Draws a goal centred on its position and tests boxes against it. It draws the picture held by
 * sharedBitmap when that is loaded, and otherwise an outlined rectangle of the fallback size. Size
 * feeds both Draw and Overlaps, so the hit area matches what is drawn.
 */
#include "Goalpost.h"

#include <wx/dc.h>

namespace
{
const wxColour OUTLINE_COLOUR(255, 0, 255);
constexpr int OUTLINE_WIDTH = 4;
} // namespace

bool Goalpost::HasImage() const
{
    return sharedBitmap && sharedBitmap->IsOk();
}

wxSize Goalpost::Size() const
{
    return HasImage() ? sharedBitmap->GetSize() : wxSize(FALLBACK_WIDTH, FALLBACK_HEIGHT);
}

void Goalpost::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    const wxSize size = Size();
    const double left = x - size.x * 0.5;
    const double top = y - size.y * 0.5;
    if (!IsRectVisible(left, top, size.x, size.y, cameraX, cameraY, viewWidth, viewHeight))
        return;
    const int deviceX = DeviceCoord(FloorToDevice(left - cameraX));
    const int deviceY = DeviceCoord(FloorToDevice(top - cameraY));
    if (HasImage())
    {
        // The final true draws with the bitmap's mask.
        dc.DrawBitmap(*sharedBitmap, deviceX, deviceY, true);
        return;
    }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(OUTLINE_COLOUR, OUTLINE_WIDTH, wxPENSTYLE_SOLID));
    dc.DrawRectangle(deviceX, deviceY, FALLBACK_WIDTH, FALLBACK_HEIGHT);
}

bool Goalpost::Overlaps(double left, double top, double right, double bottom) const
{
    const wxSize size = Size();
    const double gl = x - size.x * 0.5;
    const double gr = x + size.x * 0.5;
    const double gt = y - size.y * 0.5;
    const double gb = y + size.y * 0.5;
    // Edges are inclusive. For a goal at x 100 that is 80 wide, a box whose right edge is exactly
    // 60 still counts, unlike the strict culling test used by Draw.
    return !(gl > right || left > gr || gt > bottom || top > gb);
}
