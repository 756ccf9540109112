#pragma once

#include <wx/font.h>

#include <cstdint>

class wxDC;

/// The heads-up display: play time top left, score top right. It also owns
/// the score and the penalty of one point per second of play.
class Scoreboard
{
public:
    Scoreboard();

    void Reset();
    /// Advances the clock and charges one point per full second while the score is positive.
    void Update(double elapsed);
    /// Draws in window pixels; the context's font and text colour are kept.
    void Draw(wxDC& dc) const;

    double elapsedTime = 0;
    int32_t score = 0;
    double penaltyTime = 0;
    int32_t margin = 24;
    wxFont font;
};
