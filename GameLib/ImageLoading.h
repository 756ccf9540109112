#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

/// Picture files arrive with level packs from strangers, so their size is read
/// from the file header before anything is decoded: a tiny compressed file can
/// otherwise claim gigabytes of pixels.
namespace ImageLoading
{
/// Largest accepted width or height, in pixels.
constexpr int MAX_SIDE = 16384;
/// Largest accepted pixel count (32 million: 128 MiB as RGBA).
constexpr long long MAX_PIXELS = 1LL << 25;

/// The file type and size found in a picture file's header; type is
/// wxBITMAP_TYPE_INVALID when the file is missing, not a regular file, not in
/// a format whose size can be checked (PNG, JPEG, BMP), or too large.
struct Probe
{
    wxBitmapType type = wxBITMAP_TYPE_INVALID;
    int width = 0;
    int height = 0;
};
Probe ProbeFile(const wxString& path);

/// Loads a picture after probing it; an invalid wxImage when the probe fails,
/// the file is not of the required type (wxBITMAP_TYPE_ANY accepts all
/// checkable types) or the toolkit cannot decode it.
wxImage LoadImage(const wxString& path, wxBitmapType required = wxBITMAP_TYPE_ANY);
} // namespace ImageLoading
