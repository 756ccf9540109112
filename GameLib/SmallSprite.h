#pragma once

class Item;
class wxString;

/// Loads a PNG into the item's own bitmap at a twentieth of its size (whole
/// pixels, truncated) and sets the item's width and height to match. Leaves the
/// item without a picture, size 0, when the file does not load.
void LoadSmallSprite(Item& item, const wxString& path);
