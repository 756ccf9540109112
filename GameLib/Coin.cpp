/*
 * Draws an uncollected coin centred on its x and y, and while it is moving shifts it left by speed
 * × elapsed each update.
 */
#include "Coin.h"

Coin::Coin(int32_t value) : value(value) {}

void Coin::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (collected || !sharedBitmap || !sharedBitmap->IsOk())
        return;
    const double w = sharedBitmap->GetWidth();
    const double h = sharedBitmap->GetHeight();
    DrawPlacedBitmap(dc, *sharedBitmap, x - w * 0.5, y - h * 0.5, w, h, cameraX, cameraY, viewWidth,
                     viewHeight);
}

void Coin::Update(double elapsed)
{
    if (!collected && moving)
        x -= elapsed * speed;
}
