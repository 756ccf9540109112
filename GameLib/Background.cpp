#include "Background.h"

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
    DrawPlacedBitmap(dc, *sharedBitmap, x - w * 0.5, y, w, h, cameraX, cameraY, viewWidth,
                     viewHeight);
}
