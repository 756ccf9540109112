/*
 * Scales the fixed world view to cover a panel and centres the part that is cut off.
 */
#include "ViewScale.h"

#include "Game.h"

#include <algorithm>
#include <cmath>

ViewScale FitViewToPanel(int panelWidth, int panelHeight)
{
    const double w = panelWidth;
    const double h = panelHeight;
    const double scale = std::max(h / Game::VIEW_HEIGHT, w / Game::VIEW_WIDTH);
    // For 1280 × 800 the scale is 0.78125, so originX is (1280 − 1600) / 2 = −160.
    return {scale, int(std::floor((w - scale * Game::VIEW_WIDTH) * 0.5)),
            int(std::floor((h - scale * Game::VIEW_HEIGHT) * 0.5))};
}
