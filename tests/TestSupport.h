#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/string.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

/// One message that reached the toolkit's log during a test.
struct LoggedMessage
{
    wxLogLevel level;
    wxString text;
};

/// The messages logged so far; cleared by every ScratchDir.
std::vector<LoggedMessage>& LoggedMessages();
/// How many logged messages have exactly this level and text.
int CountLogged(wxLogLevel level, const wxString& text);

/// A fresh temporary folder that is the working directory while the object
/// lives, so code reading "levels/…" and "images/…" sees only the test's files.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a text file at a path relative to the folder, creating folders.
    void WriteText(const std::string& relative, const std::string& contents) const;
    /// Writes a PNG of the given size filled with one colour.
    void WritePng(const std::string& relative, int width, int height, const wxColour& colour) const;
    /// Writes "levels/levelN.xml".
    void WriteLevel(int index, const std::string& xml) const;

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};

/// A solid-colour image of the given size, with no alpha.
wxImage SolidImage(int width, int height, const wxColour& colour);

/// A black memory surface to draw on and read pixels back from.
class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    wxDC& Dc();
    /// The colour at a device pixel (the drawing is finished first).
    wxColour At(int x, int y);

private:
    wxBitmap bitmap;
    std::unique_ptr<wxMemoryDC> dc;
    wxImage snapshot;
};

/// Prints colours readably in assertion messages.
std::ostream& operator<<(std::ostream& out, const wxColour& colour);
