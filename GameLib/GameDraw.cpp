#include "Game.h"

#include <wx/dc.h>

#include <cmath>

namespace
{
template <typename List> void DrawAll(const List& list, wxDC& dc, double cameraX, double cameraY)
{
    for (const auto& item : list)
        item->Draw(dc, cameraX, cameraY, Game::VIEW_WIDTH, Game::VIEW_HEIGHT);
}
} // namespace

void Game::Draw(wxDC& dc)
{
    // The level area: black on the already black background, clipped to the view.
    const int64_t levelWidth = currentLevel ? currentLevel->width : int64_t(VIEW_WIDTH);
    const int64_t levelHeight = currentLevel ? currentLevel->height : int64_t(VIEW_HEIGHT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    FillClippedRect(dc, FloorToDevice(std::trunc(-cameraX)), FloorToDevice(std::trunc(-cameraY)),
                    levelWidth, levelHeight, VIEW_WIDTH, VIEW_HEIGHT);

    // Later lists cover earlier ones.
    DrawAll(backgrounds, dc, cameraX, cameraY);
    DrawAll(walls, dc, cameraX, cameraY);
    DrawAll(platforms, dc, cameraX, cameraY);
    DrawAll(goalposts, dc, cameraX, cameraY);
    DrawAll(powerUps, dc, cameraX, cameraY);
    DrawAll(coins, dc, cameraX, cameraY);
    DrawAll(enemies, dc, cameraX, cameraY);
    DrawAll(weapons, dc, cameraX, cameraY);
    DrawAll(bullets, dc, cameraX, cameraY);
    player.Draw(dc, cameraX, cameraY);

    // From here on, window pixels: the HUD keeps its size when the window is resized.
    dc.SetDeviceOrigin(0, 0);
    dc.SetUserScale(1.0, 1.0);
    scoreboard.Draw(dc);

    const wxSize surface = dc.GetSize();
    // World pop-ups follow the camera at scale 1, not the scaled view.
    dc.SetDeviceOrigin(DeviceCoord(FloorToDevice(-cameraX)), DeviceCoord(FloorToDevice(-cameraY)));
    for (const auto& popup : popups)
        if (!popup->screenSpace)
            popup->Draw(dc, surface.x, surface.y);

    // Only the newest window pop-up shows; older ones keep ageing, hidden.
    dc.SetDeviceOrigin(0, 0);
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup)
    {
        if ((*popup)->screenSpace)
        {
            (*popup)->Draw(dc, surface.x, surface.y);
            break;
        }
    }
}
