#include "TileBlocks.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>

namespace
{
int TilesPerBlock(int tileSize)
{
    return (TileBlocks::BLOCK_SPAN + tileSize - 1) / tileSize;
}

/// The tile repeated columns × rows times, with its transparency.
wxImage Repeat(const wxImage& tile, int columns, int rows)
{
    const int tw = tile.GetWidth();
    const int th = tile.GetHeight();
    wxImage block(tw * columns, th * rows, false);
    if (tile.HasAlpha())
        block.InitAlpha();
    if (tile.HasMask())
        block.SetMaskColour(tile.GetMaskRed(), tile.GetMaskGreen(), tile.GetMaskBlue());
    for (int y = 0; y < block.GetHeight(); ++y)
    {
        for (int x = 0; x < block.GetWidth(); ++x)
        {
            const int sx = x % tw;
            const int sy = y % th;
            block.SetRGB(x, y, tile.GetRed(sx, sy), tile.GetGreen(sx, sy), tile.GetBlue(sx, sy));
            if (tile.HasAlpha())
                block.SetAlpha(x, y, tile.GetAlpha(sx, sy));
        }
    }
    return block;
}
} // namespace

TileBlocks::TileBlocks(std::shared_ptr<wxBitmap> tile)
    : source(std::move(tile)), tileWidth(source->GetWidth()), tileHeight(source->GetHeight()),
      blockColumns(TilesPerBlock(tileWidth)), blockRows(TilesPerBlock(tileHeight))
{
}

const wxBitmap& TileBlocks::Block(int columns, int rows)
{
    if (columns == 1 && rows == 1)
        return *source;
    auto found = blocks.find({columns, rows});
    if (found == blocks.end())
    {
        const wxImage block = Repeat(source->ConvertToImage(), columns, rows);
        found = blocks.emplace(std::pair{columns, rows}, wxBitmap(block)).first;
    }
    return found->second;
}

void TileBlocks::Draw(wxDC& dc, int64_t left, int64_t top, int64_t totalColumns, int64_t totalRows,
                      TileRange columns, TileRange rows)
{
    // Blocks sit on a grid anchored at the run's first tile, so only the run's
    // last block column and row can be narrower than a full block.
    const int64_t spanX = int64_t(blockColumns) * tileWidth;
    const int64_t spanY = int64_t(blockRows) * tileHeight;
    for (int64_t by = rows.first / blockRows; by * blockRows < rows.end; ++by)
    {
        const int64_t height = std::min<int64_t>(blockRows, totalRows - by * blockRows);
        for (int64_t bx = columns.first / blockColumns; bx * blockColumns < columns.end; ++bx)
        {
            const int64_t width = std::min<int64_t>(blockColumns, totalColumns - bx * blockColumns);
            dc.DrawBitmap(Block(int(width), int(height)), DeviceCoord(left + bx * spanX),
                          DeviceCoord(top + by * spanY), true);
        }
    }
}
