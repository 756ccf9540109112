#pragma once

/// How the fixed 2048 × 1024 world view is fitted to a panel: the larger of
/// the two ratios, so the view always covers the panel, with the excess cut
/// off equally on both sides (the origin is 0 or negative).
struct ViewScale
{
    double scale;
    int originX;
    int originY;
};

ViewScale FitViewToPanel(int panelWidth, int panelHeight);
