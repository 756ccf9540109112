// Starts the toolkit as a GUI application (bitmaps and device contexts need
// it), routes its assertions to test failures and its log to a recorder, so
// no dialog can ever open during a test.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

class RecordingLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        LoggedMessages().push_back({level, msg});
    }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion in " << func << ": " << cond << " " << msg;
}
} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp()); // the toolkit owns and deletes it
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "cannot start the toolkit on display '%s'\n",
                getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new RecordingLog());
    wxSetAssertHandler(FailOnAssert);

    const int result = RUN_ALL_TESTS();

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
