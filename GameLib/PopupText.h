#pragma once

#include <wx/string.h>

#include <cstdint>

class wxDC;

/// Style of a pop-up: fixes its size, colour, lifetime and motion. Any value
/// other than Pickup and Notice behaves as a Banner.
enum class PopupKind : int32_t
{
    Pickup = 0,
    Notice = 1,
    Banner = 2,
};

/// A short timed message, anchored in the world (it scrolls with the camera)
/// or on the window.
class PopupText
{
public:
    PopupText(const wxString& text, double x, double y, PopupKind kind, bool screenSpace);

    /// Draws the text centred on its (risen) anchor in the context's current
    /// coordinates; surface size is used for screen pop-ups anchored at (0, 0).
    void Draw(wxDC& dc, int surfaceWidth, int surfaceHeight) const;

    wxString text;
    double x;
    double y;
    PopupKind kind;
    bool screenSpace;
    double age = 0;
    double duration;
    double riseSpeed;
    int32_t fontSize;
};
