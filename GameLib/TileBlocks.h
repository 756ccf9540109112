#pragma once

#include "Item.h"

#include <wx/bitmap.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

/// Draws runs of a tile (copies placed edge to edge on a grid) a block of
/// several tiles at a time, so that a tiny tile costs a few draw calls per
/// frame instead of one per pixel of wall. A tile at least BLOCK_SPAN wide
/// and high is drawn as it is. The picture is the same as drawing each tile.
class TileBlocks
{
public:
    /// A block spans at least this many pixels on each axis (fewer when the
    /// run has fewer tiles).
    static constexpr int BLOCK_SPAN = 64;

    /// The tile must be valid and not empty.
    explicit TileBlocks(std::shared_ptr<wxBitmap> tile);

    /// Whether this was made for that tile.
    bool IsFor(const std::shared_ptr<wxBitmap>& tile) const { return tile == source; }

    /// Draws the tiles of a run of totalColumns × totalRows tiles whose first
    /// tile's top-left corner is at (left, top): those in the index ranges,
    /// and perhaps some more of the run beside them, never any beyond it.
    void Draw(wxDC& dc, int64_t left, int64_t top, int64_t totalColumns, int64_t totalRows,
              TileRange columns, TileRange rows);

private:
    /// The block of the given size in tiles, made on first use.
    const wxBitmap& Block(int columns, int rows);

    std::shared_ptr<wxBitmap> source;
    int tileWidth;
    int tileHeight;
    int blockColumns; // tiles per block, across
    int blockRows;    // tiles per block, down
    std::map<std::pair<int, int>, wxBitmap> blocks;
};
