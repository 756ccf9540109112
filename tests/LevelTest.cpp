/*
 * Tests Level::LoadXml, which reads a level file whose root is a level element. The root carries
 * size and start attributes and holds declarations and items sections. These fill per-kind tables:
 * declarations keyed by id, and placements kept as lists. Most tests go through LoadedLevel, which
 * writes the text to a scratch file and loads it; case tables cover the integer rule, failure
 * messages and hostile inputs. A failed load returns false and logs one error, and no load, good
 * or bad, keeps tables from the previous file.
 */
#include "Level.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
/// Loads the XML text through a scratch file.
struct LoadedLevel
{
    // Declared before level, so the scratch folder exists before level is built and is torn down
    // after it.
    ScratchDir dir;
    Level level;
    bool ok = false;

    // Writes the text to level.xml and loads it by that relative name; ok holds the result for the
    // tests to assert on.
    explicit LoadedLevel(const std::string& xml)
    {
        dir.WriteText("level.xml", xml);
        ok = level.LoadXml("level.xml");
    }
};
} // namespace

TEST(LevelReader, EmptyRootGivesDefaults)
{
    // An empty root gives the defaults: 2048 by 1024, with the start at 256, 256, and no tables
    // filled.
    LoadedLevel loaded("<level/>");
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.level.width, 2048);
    EXPECT_EQ(loaded.level.height, 1024);
    EXPECT_EQ(loaded.level.startX, 256.0);
    EXPECT_EQ(loaded.level.startY, 256.0);
    EXPECT_TRUE(loaded.level.wallDeclarations.empty());
    EXPECT_TRUE(loaded.level.wallPlacements.empty());
    EXPECT_TRUE(LoggedMessages().empty());
}

TEST(LevelReader, IntegerAttributeRules)
{
    struct Case
    {
        const char* attribute; // the whole attribute text, or "" for absent
        int32_t width;
    };
    // Integers are read from optional leading spaces, an optional sign and digits, and stop at the
    // first other character. A value outside the 32-bit range gives 0 rather than being clamped,
    // and text with no digits gives 0. The minimum is spelled -2147483647 - 1 because 2147483648
    // does not fit an int.
    const Case cases[] = {
        {"", 2048},             // absent: the default
        {"width=\"\"", 0},      // present but empty
        {"width=\"12.7\"", 12}, // stops at the first non-digit
        {"width=\"40px\"", 40},
        {"width=\"  -35\"", -35}, // leading space and sign
        {"width=\"+7\"", 7},
        {"width=\"abc\"", 0},
        {"width=\"2147483647\"", 2147483647},
        {"width=\"-2147483648\"", -2147483647 - 1},
        {"width=\"2147483648\"", 0}, // out of the 32-bit range
        {"width=\"-2147483649\"", 0},
        {"width=\"99999999999999999999999\"", 0},
        {"width=\"-\"", 0},
    };
    for (const Case& c : cases)
    {
        // An empty attribute text yields <level />, which is the absent case.
        LoadedLevel loaded(std::string("<level ") + c.attribute + "/>");
        ASSERT_TRUE(loaded.ok) << c.attribute;
        EXPECT_EQ(loaded.level.width, c.width) << c.attribute;
    }
}

TEST(LevelReader, RootAttributes)
{
    // start-x 100.9 comes out as 100.0, so the start coordinates follow the integer rule and lose
    // the fraction; an empty height reads as 0.
    LoadedLevel loaded(R"(<level width="5000" height="" start-x="100.9" start-y="-40"/>)");
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.level.width, 5000);
    EXPECT_EQ(loaded.level.height, 0);
    EXPECT_EQ(loaded.level.startX, 100.0);
    EXPECT_EQ(loaded.level.startY, -40.0);
}

TEST(LevelReader, EveryDeclarationNameAndAlias)
{
    // goal and goalpost fill the same table, as do power-up and powerup, and a coin's value may be
    // negative.
    LoadedLevel loaded(R"(<level><declarations>
        <background id="b" image="b.png"/>
        <platform id="p" left-image="l.png" mid-image="m.png" right-image="r.png"/>
        <wall id="w" image="w.png"/>
        <coin id="c" image="c.png" value="-5"/>
        <goal id="g1" image="g1.png"/>
        <goalpost id="g2" image="g2.png"/>
        <enemy id="e" image="e.png"/>
        <power-up id="u1" image="u1.png"/>
        <powerup id="u2" image="u2.png"/>
        <weapon id="s" image="s.png"/>
    </declarations></level>)");
    ASSERT_TRUE(loaded.ok);
    const Level& level = loaded.level;
    EXPECT_EQ(level.backgroundDeclarations.at(L"b").image, L"b.png");
    const PlatformDeclaration& platform = level.platformDeclarations.at(L"p");
    EXPECT_EQ(platform.id, L"p");
    EXPECT_EQ(platform.leftImage, L"l.png");
    EXPECT_EQ(platform.midImage, L"m.png");
    EXPECT_EQ(platform.rightImage, L"r.png");
    EXPECT_EQ(level.wallDeclarations.at(L"w").image, L"w.png");
    EXPECT_EQ(level.coinDeclarations.at(L"c").image, L"c.png");
    EXPECT_EQ(level.coinDeclarations.at(L"c").value, -5);
    EXPECT_EQ(level.goalpostDeclarations.at(L"g1").image, L"g1.png");
    EXPECT_EQ(level.goalpostDeclarations.at(L"g2").image, L"g2.png");
    EXPECT_EQ(level.enemyDeclarations.at(L"e").image, L"e.png");
    EXPECT_EQ(level.powerUpDeclarations.at(L"u1").image, L"u1.png");
    EXPECT_EQ(level.powerUpDeclarations.at(L"u2").image, L"u2.png");
    EXPECT_EQ(level.weaponDeclarations.at(L"s").image, L"s.png");
}

TEST(LevelReader, EveryPlacementNameAndAlias)
{
    // Placements append to lists rather than replacing by id, so repeated ids stay in file order.
    // The aliases of goal and power-up each add a second entry to the same list.
    LoadedLevel loaded(R"(<level><items>
        <background id="b" x="1" y="2"/>
        <platform id="p" x="3" y="4" width="5" height="6"/>
        <wall id="w" x="-40" y="8" width="99" height="10"/>
        <coin id="c" x="11" y="12"/>
        <goal id="g" x="13" y="14"/>
        <goalpost id="g" x="15" y="16"/>
        <enemy id="e" x="17" y="18"/>
        <power-up id="u" x="19" y="20"/>
        <powerup id="u" x="21" y="22"/>
        <weapon id="s" x="23" y="24"/>
        <platform id="bare"/>
    </items></level>)");
    ASSERT_TRUE(loaded.ok);
    const Level& level = loaded.level;
    ASSERT_EQ(level.backgroundPlacements.size(), 1u);
    EXPECT_EQ(level.backgroundPlacements[0].x, 1.0);
    ASSERT_EQ(level.platformPlacements.size(), 2u);
    EXPECT_EQ(level.platformPlacements[0].width, 5.0);
    EXPECT_EQ(level.platformPlacements[0].height, 6.0);
    // Absent sizes read as 0.
    EXPECT_EQ(level.platformPlacements[1].width, 0.0);
    EXPECT_EQ(level.platformPlacements[1].height, 0.0);
    ASSERT_EQ(level.wallPlacements.size(), 1u);
    EXPECT_EQ(level.wallPlacements[0].x, -40.0);
    EXPECT_EQ(level.wallPlacements[0].width, 99.0);
    ASSERT_EQ(level.coinPlacements.size(), 1u);
    ASSERT_EQ(level.goalpostPlacements.size(), 2u);
    EXPECT_EQ(level.goalpostPlacements[1].x, 15.0);
    ASSERT_EQ(level.enemyPlacements.size(), 1u);
    ASSERT_EQ(level.powerUpPlacements.size(), 2u);
    EXPECT_EQ(level.powerUpPlacements[1].y, 22.0);
    ASSERT_EQ(level.weaponPlacements.size(), 1u);
    EXPECT_EQ(level.weaponPlacements[0].id, L"s");
}

TEST(LevelReader, IdsAreScopedByKindAndReplacedWithinAKind)
{
    // wall x is declared twice: the later one replaces the first. coin x lives in its own table.
    // The coins with a missing or an empty id are dropped, which leaves two coin declarations.
    LoadedLevel loaded(R"(<level><declarations>
        <wall id="x" image="first.png"/>
        <coin id="x" image="coin.png" value="3"/>
        <wall id="x" image="second.png"/>
        <coin id="y" value="abc"/>
        <coin image="no-id.png" value="1"/>
        <coin id="" image="empty-id.png"/>
    </declarations><items>
        <coin image="no-id.png"/>
    </items></level>)");
    ASSERT_TRUE(loaded.ok);
    const Level& level = loaded.level;
    ASSERT_EQ(level.wallDeclarations.size(), 1u);
    EXPECT_EQ(level.wallDeclarations.at(L"x").image, L"second.png");
    ASSERT_EQ(level.coinDeclarations.size(), 2u);
    EXPECT_EQ(level.coinDeclarations.at(L"x").value, 3);
    // A non-numeric value reads as 0 and a missing image reads as an empty string.
    EXPECT_EQ(level.coinDeclarations.at(L"y").value, 0);
    EXPECT_EQ(level.coinDeclarations.at(L"y").image, L"");
    // A placement is kept whatever its id.
    ASSERT_EQ(level.coinPlacements.size(), 1u);
    EXPECT_EQ(level.coinPlacements[0].id, L"");
}

TEST(LevelReader, IgnoresNestedUnknownAndMisnamedElements)
{
    // Only elements named exactly as a kind, placed directly in a declarations or items section
    // directly under the root, are read. Text, comments, entries at root level, other
    // capitalisation, unknown kinds, children of entries and sections nested anywhere else are all
    // skipped.
    LoadedLevel loaded(R"(<level>
        text and <!-- a comment -->
        <wall id="root-level-entry"/>
        <declarations>
            <Coin id="capital"/>
            <tree id="unknown"/>
            <items><wall id="nested-section"/></items>
            <wall id="kept" image="k.png"><wall id="nested-entry"/></wall>
        </declarations>
        <items>
            <wall id="a" x="1"><platform id="nested-placement"/></wall>
        </items>
        <other><items><wall id="under-other"/></items></other>
    </level>)");
    ASSERT_TRUE(loaded.ok);
    const Level& level = loaded.level;
    EXPECT_TRUE(level.coinDeclarations.empty());
    ASSERT_EQ(level.wallDeclarations.size(), 1u);
    EXPECT_EQ(level.wallDeclarations.count(L"kept"), 1u);
    ASSERT_EQ(level.wallPlacements.size(), 1u);
    EXPECT_EQ(level.wallPlacements[0].id, L"a");
    EXPECT_TRUE(level.platformPlacements.empty());
}

TEST(LevelReader, SectionsAddUpInDocumentOrder)
{
    // Sections may repeat in any order. Each is read as it comes, with placements appended and
    // declarations added to the same tables.
    LoadedLevel loaded(R"(<level>
        <items><coin id="c" x="1"/></items>
        <declarations><coin id="c" image="c.png"/></declarations>
        <items><coin id="c" x="2"/><coin id="c" x="3"/></items>
        <declarations><wall id="w"/></declarations>
    </level>)");
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(loaded.level.coinPlacements.size(), 3u);
    EXPECT_EQ(loaded.level.coinPlacements[0].x, 1.0);
    EXPECT_EQ(loaded.level.coinPlacements[1].x, 2.0);
    EXPECT_EQ(loaded.level.coinPlacements[2].x, 3.0);
    EXPECT_EQ(loaded.level.coinDeclarations.size(), 1u);
    EXPECT_EQ(loaded.level.wallDeclarations.size(), 1u);
}

TEST(LevelReader, ReloadKeepsNothingOfTheFirstFile)
{
    ScratchDir dir;
    dir.WriteText("first.xml", R"(<level width="100"><declarations>
        <background id="b"/><platform id="p"/><wall id="w"/><coin id="c"/>
        <goal id="g"/><enemy id="e"/><powerup id="u"/><weapon id="s"/>
    </declarations><items>
        <background id="b"/><platform id="p"/><wall id="w"/><coin id="c"/>
        <goal id="g"/><enemy id="e"/><powerup id="u"/><weapon id="s"/>
    </items></level>)");
    dir.WriteText("second.xml", "<level/>");
    Level level;
    // first.xml fills every table. Loading second.xml must empty all sixteen and put width back to
    // its default.
    ASSERT_TRUE(level.LoadXml("first.xml"));
    ASSERT_EQ(level.weaponPlacements.size(), 1u);
    ASSERT_TRUE(level.LoadXml("second.xml"));
    EXPECT_EQ(level.width, 2048);
    EXPECT_TRUE(level.backgroundDeclarations.empty() && level.platformDeclarations.empty() &&
                level.wallDeclarations.empty() && level.coinDeclarations.empty() &&
                level.goalpostDeclarations.empty() && level.enemyDeclarations.empty() &&
                level.powerUpDeclarations.empty() && level.weaponDeclarations.empty());
    EXPECT_TRUE(level.backgroundPlacements.empty() && level.platformPlacements.empty() &&
                level.wallPlacements.empty() && level.coinPlacements.empty() &&
                level.goalpostPlacements.empty() && level.enemyPlacements.empty() &&
                level.powerUpPlacements.empty() && level.weaponPlacements.empty());
}

TEST(LevelReader, FailuresReportTheirMessage)
{
    struct Case
    {
        const char* name;
        const char* contents; // nullptr: the file does not exist
        const char* message;
    };
    // Unreadable or malformed input, including an empty file, logs the load failure. Well-formed
    // XML whose root is not exactly level, including a capitalised Level, logs the root message
    // instead.
    const Case cases[] = {
        {"missing.xml", nullptr, "Failed to load level file: %s"},
        {"broken.xml", "<level><items></level>", "Failed to load level file: %s"},
        {"empty.xml", "", "Failed to load level file: %s"},
        {"binary.xml", "\x89PNG\r\n\x1a\n", "Failed to load level file: %s"},
        {"other-root.xml", "<Level/>", "Invalid level root in %s"},
        {"html.xml", "<html><level/></html>", "Invalid level root in %s"},
    };
    for (const Case& c : cases)
    {
        ScratchDir dir;
        if (c.contents != nullptr)
            dir.WriteText(c.name, c.contents);
        Level level;
        // Width is set first to show that a failed load leaves the root values untouched, even
        // though the tables are still emptied.
        level.width = 77; // the root values of a failed load stay as they were
        EXPECT_FALSE(level.LoadXml(c.name)) << c.name;
        EXPECT_EQ(level.width, 77) << c.name;
        EXPECT_EQ(CountLogged(wxLOG_Error, wxString::Format(c.message, c.name)), 1) << c.name;
    }
}

TEST(LevelReader, FailedLoadEmptiesTheTables)
{
    ScratchDir dir;
    dir.WriteText("good.xml", R"(<level><items><coin id="c"/></items></level>)");
    dir.WriteText("bad.xml", "<nope/>");
    Level level;
    ASSERT_TRUE(level.LoadXml("good.xml"));
    // Unlike the root values, the tables are emptied even when the load fails, so the coin from
    // good.xml is gone.
    EXPECT_FALSE(level.LoadXml("bad.xml"));
    EXPECT_TRUE(level.coinPlacements.empty());
}

// Level packs come from strangers: none of these may crash, hang or exhaust
// memory, and each is refused as a failed load.
TEST(LevelReaderHostile, RefusesFilesBuiltToHurt)
{
    // Two hundred thousand nested elements, closed again so the text is well-formed apart from its
    // depth.
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    for (int i = 0; i < 200000; ++i)
        deep += "</a>";
    std::string huge = "<level><items>";
    // Adds one coin at a time until the text is larger than MAX_FILE_BYTES, so the file exceeds
    // the limit even though it would parse.
    while (huge.size() <= size_t(Level::MAX_FILE_BYTES))
        huge += "<coin id=\"c\" x=\"1\" y=\"2\"/>\n";
    huge += "</items></level>";
    // Each entity repeats the one before it sixteen times, so expanding g would produce 16^6
    // copies of the text of a.
    const std::string laughs = R"(<?xml version="1.0"?>
        <!DOCTYPE level [
          <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
          <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
          <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
          <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
          <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
          <!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">
          <!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">
        ]>
        <level><declarations><wall id="&g;"/></declarations></level>)";
    const std::pair<const char*, std::string> cases[] = {
        {"deep.xml", deep},
        {"huge.xml", huge},
        {"laughs.xml", laughs},
    };
    for (const auto& [name, contents] : cases)
    {
        ScratchDir dir;
        dir.WriteText(name, contents);
        Level level;
        EXPECT_FALSE(level.LoadXml(name)) << name;
        // Each of these must be refused with the generic load message, logged once.
        EXPECT_EQ(CountLogged(wxLOG_Error, wxString::Format("Failed to load level file: %s", name)),
                  1)
            << name;
    }
}

TEST(LevelReaderHostile, RefusesWhatIsNotARegularFile)
{
    ScratchDir dir;
    // A folder named like a level file and a device that yields bytes without end must both be
    // refused.
    std::filesystem::create_directories(dir.Path() / "folder.xml");
    Level level;
    EXPECT_FALSE(level.LoadXml("folder.xml"));
    EXPECT_FALSE(level.LoadXml("/dev/zero"));
    EXPECT_EQ(CountLogged(wxLOG_Error, "Failed to load level file: folder.xml"), 1);
    EXPECT_EQ(CountLogged(wxLOG_Error, "Failed to load level file: /dev/zero"), 1);
}

TEST(LevelReaderHostile, ModestNestingInsideCommentsAndQuotesIsFine)
{
    // Tags inside comments, CDATA and attribute values do not count as nesting.
    std::string tricky = "<level><!-- ";
    // A thousand opening tags inside a comment must not count toward any nesting limit.
    for (int i = 0; i < 1000; ++i)
        tricky += "<a>";
    // The id uses entity escapes that decode to <a>, and a raw > inside an attribute value is
    // legal XML and is kept as written.
    tricky += " --><declarations><wall id=\"&lt;a&gt;\" image=\"x>y.png\"/></declarations>";
    tricky += "<![CDATA[<b><b><b>]]></level>";
    LoadedLevel loaded(tricky);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.level.wallDeclarations.at(L"<a>").image, L"x>y.png");
}
