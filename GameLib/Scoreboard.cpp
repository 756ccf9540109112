/*
 * Keeps the play clock, the score and the one-point-per-second penalty, and draws the clock and
 * score in the window's top corners.
 */
#include "Scoreboard.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace
{
// Keeps 59.99995 s from showing as 0:59 through rounding of the summed ticks.
constexpr double CLOCK_ALLOWANCE = 0.0001;
constexpr int FONT_POINTS = 48;
} // namespace

Scoreboard::Scoreboard()
    : font(FONT_POINTS, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
           wxEmptyString, wxFONTENCODING_DEFAULT)
{
}

void Scoreboard::Reset()
{
    elapsedTime = 0;
    score = 0;
    penaltyTime = 0;
}

void Scoreboard::Update(double elapsed)
{
    // A negative step is ignored so that the clock never runs backwards.
    const double d = std::max(elapsed, 0.0);
    elapsedTime += d;
    penaltyTime += d;
    // Seconds spent at a score of 0 build up in penaltyTime. They are charged as soon as the score
    // turns positive: after 5 s at 0, a score of 10 drops to 5 on the next update.
    while (penaltyTime >= 1 && score > 0)
    {
        --score;
        penaltyTime -= 1;
    }
}

void Scoreboard::Draw(wxDC& dc) const
{
    const int surfaceWidth = dc.GetSize().GetWidth();
    const wxFont oldFont = dc.GetFont();
    const wxColour oldColour = dc.GetTextForeground();
    dc.SetFont(font);
    dc.SetTextForeground(*wxRED);

    // Clamped so that a clock left running for ages cannot overflow.
    const double seconds = std::clamp(std::floor(elapsedTime + CLOCK_ALLOWANCE), 0.0, 2e9);
    const int s = int(seconds);
    // 125 s shows as "2:05".
    dc.DrawText(wxString::Format("%d:%02d", s / 60, s % 60), margin, margin);

    const wxString scoreText = wxString::Format("%d", score);
    const int w = dc.GetTextExtent(scoreText).GetWidth();
    // The score's end lines up with the right margin because its width is measured in the bold
    // font.
    dc.DrawText(scoreText, surfaceWidth - margin - w, margin);

    dc.SetFont(oldFont);
    dc.SetTextForeground(oldColour);
}
