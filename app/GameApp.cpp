#include "GameApp.h"

#include "GameView.h"

#include <wx/image.h>
#include <wx/log.h>

wxIMPLEMENT_APP_NO_MAIN(GameApp);

bool GameApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    // Before the window: constructing the game loads level 1 and its pictures.
    wxInitAllImageHandlers();
    auto* view = new GameView(); // owned by the toolkit, like every top-level window
    view->SetTitle("Orvanta");
    // The client area gets exactly the view's 2:1 shape: scale 0.625.
    view->SetClientSize(1280, 640);
    view->Show(true);
    return true;
}

int main(int argc, char** argv)
{
#ifdef NDEBUG
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
#endif
    return wxEntry(argc, argv);
}
