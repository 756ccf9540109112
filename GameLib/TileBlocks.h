#pragma once

#include "Item.h"

#include <wx/bitmap.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

/// Draws runs of one tile picture (copies placed edge to edge on a grid) a
/// block of several tiles at a time, so that a small tile costs a few draw
/// calls per frame rather than one per tile. The picture is the same as
/// drawing each tile. One object serves every wall or platform using the tile.
class TileBlocks
{
public:
    /// A block is made of a power-of-two number of tiles on each axis, about
    /// this many pixels across ...
    static constexpr int BLOCK_SPAN = 64;
    /// ... and never more pixels than this in all: the blocks of one tile
    /// (every power-of-two size up to a full block) take at most 64 KiB.
    static constexpr int MAX_BLOCK_PIXELS = BLOCK_SPAN * BLOCK_SPAN;

    /// The tile must be valid and not empty.
    explicit TileBlocks(std::shared_ptr<wxBitmap> tile);

    /// Whether this was made for that tile.
    bool IsFor(const std::shared_ptr<wxBitmap>& tile) const { return tile == source; }

    /// Draws the tiles of a run of totalColumns × totalRows tiles whose first
    /// tile's top-left corner is at (left, top): those in the index ranges,
    /// and perhaps some more of the run beside them, never any beyond it.
    void Draw(wxDC& dc, int64_t left, int64_t top, int64_t totalColumns, int64_t totalRows,
              TileRange columns, TileRange rows);

    /// Draws the same tiles one by one, without blocks.
    static void DrawEach(wxDC& dc, const wxBitmap& tile, int64_t left, int64_t top,
                         TileRange columns, TileRange rows);

private:
    /// The block of the given size in tiles (powers of two), made on first use.
    const wxBitmap& Block(int columns, int rows);

    std::shared_ptr<wxBitmap> source;
    int tileWidth;
    int tileHeight;
    int blockColumns; // tiles per full block, across
    int blockRows;    // tiles per full block, down
    std::map<std::pair<int, int>, wxBitmap> blocks;
};
