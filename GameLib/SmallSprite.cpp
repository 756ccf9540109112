#include "SmallSprite.h"

#include "ImageLoading.h"
#include "Item.h"

namespace
{
constexpr int REDUCTION = 20;
}

void LoadSmallSprite(Item& item, const wxString& path)
{
    const wxImage image = ImageLoading::LoadImage(path, wxBITMAP_TYPE_PNG);
    if (!image.IsOk())
        return;
    const int w = image.GetWidth() / REDUCTION;
    const int h = image.GetHeight() / REDUCTION;
    // A picture under 20 pixels on a side reduces to nothing; the toolkit
    // cannot make an empty image, so the item stays without a picture.
    if (w <= 0 || h <= 0)
        return;
    item.bitmap = wxBitmap(image.Scale(w, h, wxIMAGE_QUALITY_HIGH));
    item.width = w;
    item.height = h;
}
