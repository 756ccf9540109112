/*
 * Implements the main window. The frame handles resizing, the timer, menus and closing, while the
 * panel that fills it receives paint and key events. Each timer tick advances the game by the real
 * time since the previous tick and asks for a repaint. Painting scales the whole world view with
 * FitViewToPanel before the game draws, and keys and level choices go straight to the game.
 */
#include "GameView.h"

#include "ViewScale.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/time.h>

#include <algorithm>

// Only the frame's own events are listed here; paint and keys are bound on the panel, which holds
// the focus. The four level entries must match LEVEL_COUNT.
wxBEGIN_EVENT_TABLE(GameView, wxFrame)
    EVT_SIZE(GameView::OnSize)
    EVT_TIMER(wxID_ANY, GameView::OnTimer)
    EVT_MENU(GameView::ID_LEVEL_0, GameView::OnLevelMenu)
    EVT_MENU(GameView::ID_LEVEL_0 + 1, GameView::OnLevelMenu)
    EVT_MENU(GameView::ID_LEVEL_0 + 2, GameView::OnLevelMenu)
    EVT_MENU(GameView::ID_LEVEL_0 + 3, GameView::OnLevelMenu)
    EVT_MENU(wxID_EXIT, GameView::OnExit)
    EVT_MENU(wxID_ABOUT, GameView::OnAbout)
    EVT_CLOSE(GameView::OnClose)
wxEND_EVENT_TABLE()

GameView::GameView()
    : wxFrame(nullptr, wxID_ANY, "Orvanta", wxDefaultPosition, wxSize(1280, 800),
              wxDEFAULT_FRAME_STYLE, wxASCII_STR(wxFrameNameStr)),
      timer(this, wxID_ANY)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxBLACK);

    // Wants every key, so arrows, Space and Enter reach the game.
    panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                        wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    // The paint handler clears and redraws everything, so the panel needs no separate erase step.
    panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    panel->SetBackgroundColour(*wxBLACK);
    panel->Bind(wxEVT_PAINT, &GameView::OnPaint, this);
    panel->Bind(wxEVT_KEY_DOWN, &GameView::OnKeyDown, this);
    panel->Bind(wxEVT_KEY_UP, &GameView::OnKeyUp, this);

    auto* menuBar = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    auto* levelMenu = new wxMenu();
    auto* helpMenu = new wxMenu();
    for (int level = 0; level < LEVEL_COUNT; ++level)
        levelMenu->AppendRadioItem(ID_LEVEL_0 + level, wxString::Format("Level &%d", level));
    // Level 1 is ticked to match the level the game loads when it is constructed.
    levelMenu->Check(ID_LEVEL_0 + 1, true);
    fileMenu->Append(wxID_EXIT, "E&xit\tAlt-X", "Quit this program");
    helpMenu->Append(wxID_ABOUT, "&About\tF1", "Show about dialog");
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(levelMenu, "&Level");
    menuBar->Append(helpMenu, "&Help");
    SetMenuBar(menuBar);

    // Taken just before the timer starts, so the first tick measures from here.
    lastTickMs = wxGetLocalTimeMillis().GetValue();
    timer.Start(TIMER_PERIOD_MS, wxTIMER_CONTINUOUS);
    panel->SetFocus();
}

GameView::~GameView() = default;

void GameView::OnSize(wxSizeEvent& event)
{
    // The check covers any size event that arrives before the constructor has created the panel.
    if (panel != nullptr)
        panel->SetSize(GetClientSize());
    Refresh(false);
    event.Skip();
}

void GameView::OnTimer(wxTimerEvent& /*event*/)
{
    const long long now = wxGetLocalTimeMillis().GetValue();
    // Milliseconds to seconds: a 16 ms tick gives 0.016.
    const double elapsed = double(now - lastTickMs) / 1000.0;
    lastTickMs = now;
    // A stalled event loop must not make the world jump.
    game.Update(std::min(Game::MAX_TICK, elapsed));
    Refresh(false);
}

void GameView::OnPaint(wxPaintEvent& /*event*/)
{
    // Buffered so that the clear and the redraw do not flicker.
    wxAutoBufferedPaintDC dc(panel);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    const wxSize size = panel->GetClientSize();
    const ViewScale fit = FitViewToPanel(size.x, size.y);
    // The origin is in device pixels, so the scale set next does not affect it; the scale then
    // maps world units onto the panel.
    dc.SetDeviceOrigin(fit.originX, fit.originY);
    dc.SetUserScale(fit.scale, fit.scale);
    game.Draw(dc);
}

void GameView::OnKeyDown(wxKeyEvent& event)
{
    game.OnKeyDown(event.GetKeyCode());
    event.Skip();
}

void GameView::OnKeyUp(wxKeyEvent& event)
{
    game.OnKeyUp(event.GetKeyCode());
    event.Skip();
}

void GameView::OnLevelMenu(wxCommandEvent& event)
{
    const int index = event.GetId() - ID_LEVEL_0;
    if (index < 0 || index >= LEVEL_COUNT)
        return;
    // SelectLevel returns false for a missing file or a bad index and leaves the world unchanged,
    // so no repaint is needed.
    if (game.SelectLevel(index))
        Refresh(false);
}

void GameView::OnExit(wxCommandEvent& /*event*/)
{
    Close(true);
}

void GameView::OnAbout(wxCommandEvent& /*event*/)
{
    wxMessageBox("Orvanta\n\nDeveloped by Kellowan", "About Orvanta", wxOK | wxICON_INFORMATION,
                 this);
}

void GameView::OnClose(wxCloseEvent& /*event*/)
{
    // Stopping first keeps ticks from reaching a window that is being destroyed.
    timer.Stop();
    Destroy();
}
