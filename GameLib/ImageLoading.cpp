/*
 * Reads a picture's format and size from its first bytes before the toolkit decodes anything. PNG
 * and BMP sizes come from the header, and JPEG sizes from a walk of its marker segments. Sizes
 * outside the limits are rejected. LoadImage calls ProbeFile first, then checks the required type
 * and that the decoded size matches the probe.
 */
#include "ImageLoading.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

uint32_t BigEndian32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

int32_t LittleEndian32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}

ImageLoading::Probe ProbeJpeg(wxFFile& file)
{
    // Walk the marker segments up to the first start-of-frame, which holds the size.
    unsigned char marker[4];
    // Offset 2 skips the two-byte start marker already checked by ProbeFile. Each segment then
    // starts with 0xFF, a code byte and a big-endian length that counts its own two bytes.
    file.Seek(2);
    while (file.Read(marker, 4) == 4 && marker[0] == 0xFF)
    {
        const unsigned code = marker[1];
        const unsigned length = unsigned(marker[2]) << 8 | marker[3];
        const bool startOfFrame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (startOfFrame)
        {
            unsigned char frame[5];
            if (file.Read(frame, 5) != 5)
                break;
            // The frame data holds one byte, then the height, then the width, each two bytes
            // big-endian, so frame[3..4] is the width.
            return {wxBITMAP_TYPE_JPEG, int(frame[3]) << 8 | frame[4],
                    int(frame[1]) << 8 | frame[2]};
        }
        // A length below 2 cannot cover its own field, so the walk ends with an empty probe.
        if (length < 2 || !file.Seek(length - 2, wxFromCurrent))
            break;
    }
    return {};
}

} // namespace

ImageLoading::Probe ImageLoading::ProbeFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return {};
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return {};

    std::array<unsigned char, 26> head{};
    const size_t got = file.Read(head.data(), head.size());
    Probe probe;
    static constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got >= 24 && std::equal(PNG_SIGNATURE, PNG_SIGNATURE + 8, head.begin()) &&
        std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
    {
        const uint32_t w = BigEndian32(&head[16]);
        const uint32_t h = BigEndian32(&head[20]);
        // A side above INT32_MAX becomes 0, so the sanity check below rejects it.
        probe = {wxBITMAP_TYPE_PNG, w > INT32_MAX ? 0 : int(w), h > INT32_MAX ? 0 : int(h)};
    }
    else if (got >= 26 && head[0] == 'B' && head[1] == 'M')
    {
        // Height is negative for top-down bitmaps; INT32_MIN has no magnitude.
        const int32_t w = LittleEndian32(&head[18]);
        const int32_t h = LittleEndian32(&head[22]);
        if (h != INT32_MIN)
            probe = {wxBITMAP_TYPE_BMP, w, h < 0 ? -h : h};
    }
    else if (got >= 4 && head[0] == 0xFF && head[1] == 0xD8)
    {
        probe = ProbeJpeg(file);
    }

    // The product is taken in long long. 16384 × 16384 passes the side test, but its 2^28 pixels
    // exceed MAX_PIXELS. 8192 × 4096 is exactly the pixel limit and passes.
    const bool sane = probe.width > 0 && probe.height > 0 && probe.width <= MAX_SIDE &&
                      probe.height <= MAX_SIDE &&
                      (long long)probe.width * probe.height <= MAX_PIXELS;
    return sane ? probe : Probe{};
}

wxImage ImageLoading::LoadImage(const wxString& path, wxBitmapType required)
{
    const Probe probe = ProbeFile(path);
    if (probe.type == wxBITMAP_TYPE_INVALID ||
        (required != wxBITMAP_TYPE_ANY && required != probe.type))
        return wxImage();
    wxImage image;
    // The decoded size must match the header that was checked.
    if (!image.LoadFile(path, probe.type) || image.GetWidth() != probe.width ||
        image.GetHeight() != probe.height)
        return wxImage();
    return image;
}
