#include "Platform.h"

#include "Item.h"

#include <wx/dc.h>

#include <cmath>

namespace
{
const wxColour PLATFORM_FALLBACK(90, 90, 96);

wxSize PieceSize(const wxBitmap& piece)
{
    return piece.IsOk() ? wxSize(piece.GetWidth(), piece.GetHeight()) : wxSize(0, 0);
}

/// Draws an end piece unless it lies wholly outside the view (then it could
/// not show anyway, and its coordinates may be far out of range).
void DrawPiece(wxDC& dc, const wxBitmap& piece, int64_t left, int64_t top, int64_t viewRight)
{
    if (!piece.IsOk() || left + piece.GetWidth() <= 0 || left >= viewRight)
        return;
    dc.DrawBitmap(piece, DeviceCoord(left), DeviceCoord(top), true);
}
} // namespace

Platform::Platform(double x, double y, double width, double height, std::shared_ptr<wxBitmap> left,
                   std::shared_ptr<wxBitmap> middle, std::shared_ptr<wxBitmap> right)
    : x(x), y(y), width(width), height(height), leftBitmap(std::move(left)),
      midBitmap(std::move(middle)), rightBitmap(std::move(right))
{
}

void Platform::Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth, double viewHeight)
{
    if (!IsRectVisible(Left(), Top(), width, height, cameraX, cameraY, viewWidth, viewHeight))
        return;

    const int64_t viewRight = CeilToDevice(viewWidth);
    if (leftBitmap && midBitmap && rightBitmap)
    {
        const wxSize leftSize = PieceSize(*leftBitmap);
        const wxSize midSize = PieceSize(*midBitmap);
        const wxSize rightSize = PieceSize(*rightBitmap);
        // The row sits on the bottom edge and is as tall as the middle piece.
        const int64_t rowY = FloorToDevice(Bottom() - midSize.y - cameraY);
        const int64_t startX = FloorToDevice(Left() - cameraX);
        const int64_t endX = FloorToDevice(Right() - rightSize.x - cameraX);

        DrawPiece(dc, *leftBitmap, startX, rowY, viewRight);
        if (midSize.x > 0)
        {
            // Only the middle pieces that can reach the view: a very wide
            // platform costs no more than a narrow one.
            const int64_t firstX = startX + leftSize.x;
            const TileRange pieces = VisibleTiles(firstX, midSize.x, endX, viewRight);
            const int64_t total = endX > firstX ? (endX - firstX + midSize.x - 1) / midSize.x : 0;
            if (midBlocks && midBlocks->IsFor(midBitmap))
                midBlocks->Draw(dc, firstX, rowY, total, 1, pieces, {0, 1});
            else
                TileBlocks::DrawEach(dc, *midBitmap, firstX, rowY, pieces, {0, 1});
        }
        // Drawn last so that it covers the overrun of the last middle piece.
        DrawPiece(dc, *rightBitmap, endX, rowY, viewRight);
        return;
    }

    dc.SetBrush(wxBrush(PLATFORM_FALLBACK, wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const int64_t deviceX = FloorToDevice(Left() - cameraX);
    const int64_t deviceY = FloorToDevice(Top() - cameraY);
    const int64_t w = FloorToDevice(std::round(width));
    const int64_t h = FloorToDevice(std::round(height));
    FillClippedRect(dc, deviceX, deviceY, w, h, viewWidth, viewHeight);
}
