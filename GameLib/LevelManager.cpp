#include "LevelManager.h"

#include "ImageLoading.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace
{

/// Picture names are plain file names inside the images folder. A name with a
/// directory part could reach any file on the player's disk, so it is refused.
bool IsPlainFileName(const std::wstring& name)
{
    return name.find_first_of(L"/\\") == std::wstring::npos && name != L"." && name != L"..";
}

} // namespace

LevelManager::LevelManager()
{
    InitLevelFiles();
}

void LevelManager::InitLevelFiles()
{
    levelFiles.clear();
    for (const wchar_t* name : {L"level0.xml", L"level1.xml", L"level2.xml", L"level3.xml"})
        levelFiles.emplace_back(name);
}

bool LevelManager::LoadLevelIndex(int32_t index)
{
    if (index < 0 || size_t(index) >= levelFiles.size())
    {
        wxLogError("Level index out of range: %d", index);
        return false;
    }
    const wxString path = wxFileName(levelsDir, levelFiles[size_t(index)]).GetFullPath();
    auto level = std::make_unique<Level>();
    if (!level->LoadXml(path))
        return false;
    currentLevel = std::move(level);
    return true;
}

std::shared_ptr<wxBitmap> LevelManager::GetBitmap(const std::wstring& name)
{
    if (name.empty())
        return nullptr;
    if (const auto found = bitmapCache.find(name); found != bitmapCache.end())
        return found->second;

    const bool plain = IsPlainFileName(name);
    // The toolkit's file names reject a name with a directory part; such a
    // name is only spelled out for the warning.
    const wxString path = plain ? wxFileName(imagesDir, name).GetFullPath()
                                : wxString(imagesDir) + wxFILE_SEP_PATH + wxString(name);
    std::shared_ptr<wxBitmap> bitmap;
    if (plain)
    {
        const wxImage image = ImageLoading::LoadImage(path);
        if (image.IsOk())
            bitmap = std::make_shared<wxBitmap>(image);
    }
    if (!bitmap || !bitmap->IsOk())
    {
        wxLogWarning("Failed to load bitmap: %s", path);
        bitmap.reset();
    }
    bitmapCache.emplace(name, bitmap);
    return bitmap;
}
