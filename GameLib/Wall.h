#pragma once

#include "Item.h"
#include "TileBlocks.h"

#include <memory>

/// A solid block, tiled with its picture or filled when it has none.
class Wall : public Item
{
public:
    /// The size is truncated toward zero to whole pixels (99.9 gives 99).
    Wall(double x, double y, double width, double height);

    void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth,
              double viewHeight) override;
    void Accept(ItemVisitor* visitor) override;

    std::shared_ptr<wxBitmap> sharedBitmap;
    /// Blocks of sharedBitmap to draw with, shared with every item using the
    /// same picture; without them the tiles are drawn one by one.
    std::shared_ptr<TileBlocks> tileBlocks;
};
