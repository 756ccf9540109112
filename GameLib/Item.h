#pragma once

#include <wx/bitmap.h>

#include <cstdint>

class wxDC;
class ItemVisitor;

/// Base of the world objects kept in the game's lists. Positions are centres
/// in world pixels (y grows downward); every Draw culls against the view first.
class Item
{
public:
    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item() = default;

    /// Draws the item relative to the camera; the default draws `bitmap`
    /// centred on (x, y) at width × height.
    virtual void Draw(wxDC& dc, double cameraX, double cameraY, double viewWidth,
                      double viewHeight);
    virtual void Update(double /*elapsed*/) {}
    /// Whether the item asks to be taken out of its list; no kind does yet.
    virtual bool WantsRemoval() const { return false; }
    virtual void Accept(ItemVisitor* /*visitor*/) {}

    double x = 0;
    double y = 0;
    int32_t width = 0;
    int32_t height = 0;
    wxBitmap bitmap;
};

/// True when the rectangle (left, top, width, height) overlaps the view by a
/// positive amount on both axes; touching edges are not visible.
bool IsRectVisible(double left, double top, double width, double height, double viewLeft,
                   double viewTop, double viewWidth, double viewHeight);

/// floor(value) as a device coordinate. Values far outside any surface are
/// clamped so the conversion is always defined; whatever lands there is off
/// screen either way.
int64_t FloorToDevice(double value);

/// ceil(value) as a device coordinate: where a view of that size ends.
int64_t CeilToDevice(double value);

/// The same, narrowed to the toolkit's coordinate type for things already
/// known to lie near the view (after culling).
int DeviceCoord(int64_t value);

/// The common placement rule: culls the world rectangle (left, top, w, h)
/// against the view and draws the image, unscaled and with its mask, at the
/// floor of the rectangle's camera-relative corner.
void DrawPlacedBitmap(wxDC& dc, const wxBitmap& image, double left, double top, double w, double h,
                      double cameraX, double cameraY, double viewWidth, double viewHeight);

/// Fills the device rectangle with the current pen and brush, clipped to just
/// beyond a view of the given size so that huge rectangles keep coordinates
/// small; what shows inside the view is unchanged. Empty rectangles draw nothing.
void FillClippedRect(wxDC& dc, int64_t left, int64_t top, int64_t width, int64_t height,
                     double viewWidth, double viewHeight);

/// Tiles placed at origin + k × step (k = 0, 1, …) for as long as they start
/// before runEnd. This gives the k range [first, end) of the tiles that can
/// reach a view spanning [0, viewEnd), so a huge run costs no more than a
/// small one. step must be positive.
struct TileRange
{
    int64_t first = 0;
    int64_t end = 0;
};
TileRange VisibleTiles(int64_t origin, int64_t step, int64_t runEnd, int64_t viewEnd);
