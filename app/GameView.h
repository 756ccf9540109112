#pragma once

#include "Game.h"

#include <wx/frame.h>
#include <wx/timer.h>

class wxPanel;

/// The main window: owns the game, drives it with a 16 ms timer, paints it
/// scaled into a panel that fills the window and forwards keys and menu choices.
class GameView : public wxFrame
{
public:
    static constexpr int TIMER_PERIOD_MS = 16;
    static constexpr int ID_LEVEL_0 = 6999; // ids of Level 0 … 3 follow on
    static constexpr int LEVEL_COUNT = 4;

    GameView();
    ~GameView() override;

    Game game;
    wxPanel* panel = nullptr;
    wxTimer timer;
    long long lastTickMs = 0;

private:
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnLevelMenu(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
