/*
 * Test helpers: a process-wide message log with a counter, a scratch directory that is the working
 * directory for its lifetime, writers for text, solid PNG and level files in it, and a Canvas that
 * draws into a memory bitmap and reads pixels back. Canvas caches one snapshot for At(). Only Dc()
 * drops that snapshot, so drawing through a saved context after a read stays unseen.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

std::vector<LoggedMessage>& LoggedMessages()
{
    // Shared by every test. Each ScratchDir constructor clears it.
    static std::vector<LoggedMessage> messages;
    return messages;
}

int CountLogged(wxLogLevel level, const wxString& text)
{
    // Only exact matches of both level and text count, so no match gives 0.
    int count = 0;
    for (const auto& message : LoggedMessages())
        if (message.level == level && message.text == text)
            ++count;
    return count;
}

ScratchDir::ScratchDir() : previous(std::filesystem::current_path())
{
    std::random_device random;
    path = std::filesystem::temp_directory_path() /
           ("orvanta-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path);
    // Relative paths such as "images/x.png" now resolve inside the scratch directory.
    std::filesystem::current_path(path);
    LoggedMessages().clear();
}

ScratchDir::~ScratchDir()
{
    // The old directory is restored before removal. The error_code overload keeps a failed removal
    // from throwing in a destructor.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void ScratchDir::WriteText(const std::string& relative, const std::string& contents) const
{
    const auto file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream flushes and closes at the end of the statement.
    std::ofstream(file, std::ios::binary) << contents;
}

void ScratchDir::WritePng(const std::string& relative, int width, int height,
                          const wxColour& colour) const
{
    const auto file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    // On failure, the fatal assertion returns only from this helper, and the calling test keeps
    // running.
    ASSERT_TRUE(SolidImage(width, height, colour).SaveFile(file.string(), wxBITMAP_TYPE_PNG));
}

void ScratchDir::WriteLevel(int index, const std::string& xml) const
{
    // Index 1 gives levels/level1.xml.
    WriteText("levels/level" + std::to_string(index) + ".xml", xml);
}

wxImage SolidImage(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

Canvas::Canvas(int width, int height)
    : bitmap(width, height, 24), dc(std::make_unique<wxMemoryDC>(bitmap))
{
    // Black is the colour the tests read as "nothing drawn".
    dc->SetBackground(*wxBLACK_BRUSH);
    dc->Clear();
}

Canvas::~Canvas() = default;

wxDC& Canvas::Dc()
{
    snapshot = wxImage();
    return *dc;
}

wxColour Canvas::At(int x, int y)
{
    if (!snapshot.IsOk())
    {
        // The bitmap is unselected while it is converted, then selected again so later drawing
        // still reaches it.
        dc->SelectObject(wxNullBitmap);
        snapshot = bitmap.ConvertToImage();
        dc->SelectObject(bitmap);
    }
    // There is no bounds check, so x and y must lie inside the canvas.
    return wxColour(snapshot.GetRed(x, y), snapshot.GetGreen(x, y), snapshot.GetBlue(x, y));
}

std::ostream& operator<<(std::ostream& out, const wxColour& colour)
{
    // The channels are cast to int so they print as numbers rather than characters in failure
    // messages.
    return out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", "
               << int(colour.Blue()) << ")";
}
