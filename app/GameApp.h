#pragma once

#include <wx/app.h>

/// The toolkit application: registers the picture formats and opens the main window.
class GameApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(GameApp);
