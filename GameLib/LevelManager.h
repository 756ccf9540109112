#pragma once

#include "Level.h"

#include <wx/bitmap.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Knows where levels and pictures live, which level is current, and keeps
/// every picture asked for so that each file is read at most once per run.
class LevelManager
{
public:
    LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    /// Makes the level file at index current; false (current level kept) when
    /// the index is out of range or the file does not load.
    bool LoadLevelIndex(int32_t index);

    /// The picture of that name from the images folder, shared with every
    /// other caller; null for an empty name or a file that does not load.
    std::shared_ptr<wxBitmap> GetBitmap(const std::wstring& name);

    std::wstring imagesDir = L"images";
    std::wstring levelsDir = L"levels";
    std::unique_ptr<Level> currentLevel;
    std::map<std::wstring, std::shared_ptr<wxBitmap>> bitmapCache;
    std::vector<std::wstring> levelFiles;

private:
    void InitLevelFiles();
};
