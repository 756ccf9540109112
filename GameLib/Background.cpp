/*
 * Draws a picture whose x is its horizontal centre. When the context scales both axes by one
 * factor other than 1, the picture is scaled once to that factor into windowCopy, rebuilt only
 * when the factor changes, and drawn with the user scale briefly set to 1. Otherwise, or when the
 * copy would pass MAX_WINDOW_COPY_PIXELS, DrawPlacedBitmap draws it at the context's own scale.
 */
#include "Background.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

Background::Background(double x, double y, std::shared_ptr<wxBitmap> image)
    : sharedBitmap(std::move(image))
{
    this->x = x;
    this->y = y;
    if (sharedBitmap && sharedBitmap->IsOk())
    {
        width = sharedBitmap->GetWidth();
        height = sharedBitmap->GetHeight();
    }
}

void Background::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (!sharedBitmap || !sharedBitmap->IsOk())
        return;
    const double w = sharedBitmap->GetWidth();
    const double h = sharedBitmap->GetHeight();
    // The stored y is the top edge, not the centre.
    const double left = x - w * 0.5;
    double scaleX = 1;
    double scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    // At scale 0.5 a 2048 by 1024 picture needs 524,288 copy pixels, well under the limit, so the
    // copy is used.
    const bool copyPays = scaleX == scaleY && scaleX != 1 && scaleX > 0 &&
                          w * h * scaleX * scaleX <= MAX_WINDOW_COPY_PIXELS;
    if (!copyPays)
    {
        DrawPlacedBitmap(dc, *sharedBitmap, left, y, w, h, cameraX, cameraY, viewWidth, viewHeight);
        return;
    }
    if (!IsRectVisible(left, y, w, h, cameraX, cameraY, viewWidth, viewHeight))
        return;
    // windowCopyScale starts at 0, which copyPays never allows, so the first visible draw always
    // builds the copy.
    if (windowCopyScale != scaleX)
    {
        // Nearest-pixel sampling, as the device context would scale it.
        const wxImage scaled = sharedBitmap->ConvertToImage().Scale(
            std::max(1, int(std::lround(w * scaleX))), std::max(1, int(std::lround(h * scaleX))),
            wxIMAGE_QUALITY_NEAREST);
        windowCopy = wxBitmap(scaled);
        windowCopyScale = scaleX;
    }
    // The corner where the scaled drawing would put it, then drawn unscaled.
    const wxPoint corner(dc.LogicalToDeviceX(DeviceCoord(FloorToDevice(left - cameraX))),
                         dc.LogicalToDeviceY(DeviceCoord(FloorToDevice(y - cameraY))));
    dc.SetUserScale(1, 1);
    dc.DrawBitmap(windowCopy, dc.DeviceToLogicalX(corner.x), dc.DeviceToLogicalY(corner.y), true);
    // Restores the window's scale for any later drawing on this context.
    dc.SetUserScale(scaleX, scaleY);
}
