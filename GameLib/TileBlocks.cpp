#include "TileBlocks.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>

namespace
{
/// The smallest power of two of tiles that spans BLOCK_SPAN pixels.
int TilesPerBlock(int tileSize)
{
    int tiles = 1;
    while (tiles * tileSize < TileBlocks::BLOCK_SPAN)
        tiles *= 2;
    return tiles;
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
    // Halve the longer side of the block until it holds few enough pixels.
    while (int64_t(blockColumns) * blockRows * tileWidth * tileHeight > MAX_BLOCK_PIXELS &&
           blockColumns * blockRows > 1)
    {
        if (blockColumns * tileWidth >= blockRows * tileHeight && blockColumns > 1)
            blockColumns /= 2;
        else if (blockRows > 1)
            blockRows /= 2;
        else
            blockColumns /= 2;
    }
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
    // last block column and row can be short. A short one is drawn as its
    // power-of-two parts (13 tiles: 8 + 4 + 1), so that every wall of any
    // size makes do with the same few blocks.
    for (int64_t row = rows.first / blockRows * blockRows; row < rows.end; row += blockRows)
    {
        const int height = int(std::min<int64_t>(blockRows, totalRows - row));
        for (int64_t column = columns.first / blockColumns * blockColumns; column < columns.end;
             column += blockColumns)
        {
            const int width = int(std::min<int64_t>(blockColumns, totalColumns - column));
            int64_t partRow = row;
            for (int partHeight = blockRows; partHeight > 0; partHeight /= 2)
            {
                if ((height & partHeight) == 0)
                    continue;
                int64_t partColumn = column;
                for (int partWidth = blockColumns; partWidth > 0; partWidth /= 2)
                {
                    if ((width & partWidth) == 0)
                        continue;
                    dc.DrawBitmap(Block(partWidth, partHeight),
                                  DeviceCoord(left + partColumn * tileWidth),
                                  DeviceCoord(top + partRow * tileHeight), true);
                    partColumn += partWidth;
                }
                partRow += partHeight;
            }
        }
    }
}

void TileBlocks::DrawEach(wxDC& dc, const wxBitmap& tile, int64_t left, int64_t top,
                          TileRange columns, TileRange rows)
{
    for (int64_t row = rows.first; row < rows.end; ++row)
        for (int64_t column = columns.first; column < columns.end; ++column)
            dc.DrawBitmap(tile, DeviceCoord(left + column * tile.GetWidth()),
                          DeviceCoord(top + row * tile.GetHeight()), true);
}
