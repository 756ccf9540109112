/*
 * Draws short timed messages whose size, colour, lifetime and rise speed come from their kind.
 * Draw turns age, which this file only reads, into progress t between 0 and 1. From t it works out
 * the eased rise, the font growth and the point size. The text is then centred on the risen
 * anchor.
 */
#include "PopupText.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>

namespace
{
struct Style
{
    int32_t fontSize;
    double duration;  // s
    double riseSpeed; // px/s
    wxColour colour;
};

const Style& StyleOf(PopupKind kind)
{
    static const Style pickup{22, 0.75, 80.0, wxColour(255, 215, 0)};
    static const Style notice{35, 4.0, 60.0, wxColour(60, 200, 90)};
    static const Style banner{60, 1.25, 0.0, wxColour(0, 70, 255)};
    // Every value that is neither Pickup nor Notice takes the banner style.
    return kind == PopupKind::Pickup ? pickup : kind == PopupKind::Notice ? notice : banner;
}

/// Progress eased to slow down towards the end.
double Ease(double t)
{
    // Ease(0) = 0, Ease(0.5) = 0.875, Ease(1) = 1.
    return 1 - std::pow(1 - t, 3);
}

double Growth(PopupKind kind, double t)
{
    if (kind == PopupKind::Pickup)
        return 1 + 0.2 * (1 - (1 - t) * (1 - t));
    if (kind == PopupKind::Notice)
        return 1 + 0.6 * Ease(t);
    return 1;
}

constexpr int MIN_POINT_SIZE = 8;
} // namespace

PopupText::PopupText(const wxString& text, double x, double y, PopupKind kind, bool screenSpace)
    : text(text), x(x), y(y), kind(kind), screenSpace(screenSpace),
      duration(StyleOf(kind).duration), riseSpeed(StyleOf(kind).riseSpeed),
      fontSize(StyleOf(kind).fontSize)
{
}

void PopupText::Draw(wxDC& dc, int surfaceWidth, int surfaceHeight) const
{
    if (text.empty())
        return;
    // A zero duration counts as finished.
    const double t = duration > 0 ? std::clamp(age / duration, 0.0, 1.0) : 1.0;
    double drawX = x;
    // The full rise is riseSpeed × duration: 60 px for a pickup, 240 px for a notice, none for a
    // banner.
    double drawY = y - Ease(t) * riseSpeed * duration;
    if (screenSpace && x == 0 && y == 0)
    {
        // Centred on the window; a rising notice drifts up from the centre.
        drawX = surfaceWidth * 0.5;
        drawY = surfaceHeight * 0.5 - Ease(t) * riseSpeed * duration;
    }

    const int points = std::max(MIN_POINT_SIZE, int(std::lround(fontSize * Growth(kind, t))));
    dc.SetFont(wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold()));
    dc.SetTextForeground(StyleOf(kind).colour);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(text, &w, &h);
    dc.DrawText(text, int(std::lround(drawX - w * 0.5)), int(std::lround(drawY - h * 0.5)));
}
