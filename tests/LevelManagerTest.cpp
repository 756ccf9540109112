/*
 * Tests LevelManager, which loads levels by index from a fixed list of four file names in a levels
 * folder. It also hands out bitmaps from an images folder through a cache keyed by the exact name
 * asked for. Files are written through ScratchDir. Each test checks the resulting state and also
 * the messages counted by CountLogged, so every failure path must log its exact text once per time
 * it is hit.
 */
#include "LevelManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(LevelManager, StartsWithNoLevelAndFourFiles)
{
    LevelManager manager;
    EXPECT_EQ(manager.currentLevel, nullptr);
    EXPECT_TRUE(manager.bitmapCache.empty());
    EXPECT_EQ(manager.levelFiles, (std::vector<std::wstring>{L"level0.xml", L"level1.xml",
                                                             L"level2.xml", L"level3.xml"}));
    EXPECT_EQ(manager.imagesDir, L"images");
    EXPECT_EQ(manager.levelsDir, L"levels");
}

TEST(LevelManager, IndexOutOfRangeKeepsTheCurrentLevel)
{
    ScratchDir dir;
    dir.WriteLevel(1, "<level/>");
    LevelManager manager;
    // Index 4 is one past the last of the four files and -1 is below the first; both are refused
    // while no level is loaded yet.
    for (int index : {4, -1})
    {
        EXPECT_FALSE(manager.LoadLevelIndex(index)); // also with no current level
        EXPECT_EQ(manager.currentLevel, nullptr);
    }
    ASSERT_TRUE(manager.LoadLevelIndex(1));
    const Level* loaded = manager.currentLevel.get();
    // Index 4 has now been tried twice in all, so its message is counted twice below.
    EXPECT_FALSE(manager.LoadLevelIndex(4));
    EXPECT_EQ(manager.currentLevel.get(), loaded);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Level index out of range: 4"), 2);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Level index out of range: -1"), 1);
}

TEST(LevelManager, FailedLoadKeepsTheCurrentLevel)
{
    ScratchDir dir;
    dir.WriteLevel(1, R"(<level width="1111"/>)");
    dir.WriteLevel(3, "<notalevel/>");
    LevelManager manager;
    // Level 2 has no file; this attempt and the one after loading level 1 each log the failure,
    // which gives the count of 2.
    EXPECT_FALSE(manager.LoadLevelIndex(2)); // no file, no current level
    EXPECT_EQ(manager.currentLevel, nullptr);
    ASSERT_TRUE(manager.LoadLevelIndex(1));
    EXPECT_FALSE(manager.LoadLevelIndex(2));
    // level3.xml exists but has the wrong root. That logs a different message and still leaves
    // level 1 in place.
    EXPECT_FALSE(manager.LoadLevelIndex(3));
    ASSERT_NE(manager.currentLevel, nullptr);
    EXPECT_EQ(manager.currentLevel->width, 1111);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Failed to load level file: levels/level2.xml"), 2);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Invalid level root in levels/level3.xml"), 1);
}

TEST(LevelManager, ReloadingTheSameIndexGivesAFreshLevel)
{
    ScratchDir dir;
    dir.WriteLevel(0, R"(<level width="10"/>)");
    LevelManager manager;
    ASSERT_TRUE(manager.LoadLevelIndex(0));
    Level* first = manager.currentLevel.get();
    first->width = -5; // a change the fresh read must not carry
    // Loading the same index again reads the file anew instead of reusing the current object, so
    // the width returns from -5 to 10.
    ASSERT_TRUE(manager.LoadLevelIndex(0));
    EXPECT_EQ(manager.currentLevel->width, 10);
}

TEST(LevelManager, SharesOneBitmapPerName)
{
    ScratchDir dir;
    dir.WritePng("images/tile.png", 4, 4, *wxRED);
    dir.WritePng("images/Tile.png", 6, 2, *wxBLUE);
    LevelManager manager;
    // A second request for the same name returns the same shared pointer from the cache, with the
    // file loaded once.
    const auto first = manager.GetBitmap(L"tile.png");
    const auto second = manager.GetBitmap(L"tile.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetWidth(), 4);
    // Names differing only in case are separate entries, each loaded on its own.
    const auto other = manager.GetBitmap(L"Tile.png");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->GetWidth(), 6);
    // One key per exact name, so the cache holds two entries.
    EXPECT_EQ(manager.bitmapCache.size(), 2u);
    EXPECT_TRUE(LoggedMessages().empty());
}

TEST(LevelManager, MissingPictureIsWarnedOnceAndRemembered)
{
    ScratchDir dir;
    LevelManager manager;
    // The failure is cached as a null entry. The second call therefore returns null from the cache
    // without another warning and without looking at the new file.
    EXPECT_EQ(manager.GetBitmap(L"missing.png"), nullptr);
    // Even if the file appears later, the failure is remembered for the run.
    dir.WritePng("images/missing.png", 4, 4, *wxRED);
    EXPECT_EQ(manager.GetBitmap(L"missing.png"), nullptr);
    EXPECT_EQ(CountLogged(wxLOG_Warning, "Failed to load bitmap: images/missing.png"), 1);
    ASSERT_EQ(manager.bitmapCache.count(L"missing.png"), 1u);
    EXPECT_EQ(manager.bitmapCache.at(L"missing.png"), nullptr);
}

TEST(LevelManager, EmptyNameIsNeitherCachedNorLogged)
{
    ScratchDir dir;
    LevelManager manager;
    // An empty name gives null at once, with no cache entry and no message.
    EXPECT_EQ(manager.GetBitmap(L""), nullptr);
    EXPECT_TRUE(manager.bitmapCache.empty());
    EXPECT_TRUE(LoggedMessages().empty());
}

// Picture files come with level packs: names must stay inside the images
// folder, and no header may talk the game into allocating gigabytes.
TEST(LevelManagerHostile, RefusesPicturesOutsideTheFolderOrTooLarge)
{
    ScratchDir dir;
    dir.WritePng("secret.png", 4, 4, *wxRED);
    dir.WritePng("images/sub/inner.png", 4, 4, *wxRED);
    // A valid PNG signature and header claiming 100000 × 100000 pixels.
    std::string bomb("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0",
                     29);
    dir.WriteText("images/bomb.png", bomb);
    dir.WriteText("images/text.png", "not a picture");
    const std::string absolute = (dir.Path() / "secret.png").string();

    LevelManager manager;
    // Every refused name, whether it climbs out of the folder, enters a subfolder, is absolute, is
    // too large or is not a picture, is still cached as a null entry.
    for (const std::string& name :
         {std::string("../secret.png"), std::string("sub/inner.png"), absolute, std::string(".."),
          std::string("bomb.png"), std::string("text.png")})
    {
        EXPECT_EQ(manager.GetBitmap(wxString(name).ToStdWstring()), nullptr) << name;
        EXPECT_EQ(manager.bitmapCache.count(wxString(name).ToStdWstring()), 1u) << name;
    }
    // Only two warnings are checked by exact text; the message path is the name joined to the
    // images folder.
    EXPECT_EQ(CountLogged(wxLOG_Warning, "Failed to load bitmap: images/../secret.png"), 1);
    EXPECT_EQ(CountLogged(wxLOG_Warning, "Failed to load bitmap: images/bomb.png"), 1);
}
