#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class wxString;
class wxXmlNode;

struct ImageDeclaration
{
    std::wstring id;
    std::wstring image;
};

struct PlatformDeclaration
{
    std::wstring id;
    std::wstring leftImage;
    std::wstring midImage;
    std::wstring rightImage;
};

struct CoinDeclaration
{
    std::wstring id;
    std::wstring image;
    int32_t value = 0;
};

struct Placement
{
    std::wstring id;
    double x = 0;
    double y = 0;
};

struct SizedPlacement
{
    std::wstring id;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One level file held in memory: size, start point, the declarations by kind
/// and id, and the placements in file order. Filled by LoadXml, then only read.
class Level
{
public:
    template <typename Record> using Table = std::map<std::wstring, Record>;

    /// Refuse files larger than this before parsing: real levels are a few
    /// tens of kilobytes, and the parsed tree costs far more than the text.
    static constexpr long long MAX_FILE_BYTES = 2 * 1024 * 1024;
    /// Deeper element nesting than this is refused: level files need three
    /// levels, and the toolkit frees its tree recursively.
    static constexpr int MAX_NESTING = 64;

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    bool LoadXml(const wxString& path);

    int32_t width = 2048;
    int32_t height = 1024;
    double startX = 256.0;
    double startY = 256.0;

    Table<ImageDeclaration> backgroundDeclarations;
    Table<PlatformDeclaration> platformDeclarations;
    Table<ImageDeclaration> wallDeclarations;
    Table<CoinDeclaration> coinDeclarations;
    Table<ImageDeclaration> goalpostDeclarations;
    Table<ImageDeclaration> enemyDeclarations;
    Table<ImageDeclaration> powerUpDeclarations;
    Table<ImageDeclaration> weaponDeclarations;

    std::vector<SizedPlacement> wallPlacements;
    std::vector<Placement> backgroundPlacements;
    std::vector<SizedPlacement> platformPlacements;
    std::vector<Placement> coinPlacements;
    std::vector<Placement> goalpostPlacements;
    std::vector<Placement> enemyPlacements;
    std::vector<Placement> powerUpPlacements;
    std::vector<Placement> weaponPlacements;

private:
    /// The eight kinds of object, each named by one or two element names.
    enum class Kind
    {
        Background,
        Platform,
        Wall,
        Coin,
        Goalpost,
        Enemy,
        PowerUp,
        Weapon,
    };
    static std::optional<Kind> KindOf(const wxString& elementName);
    /// The declaration table of a kind declared by id and image alone.
    Table<ImageDeclaration>& ImageTable(Kind kind);
    /// The placement list of a kind placed by a point alone.
    std::vector<Placement>& PointPlacements(Kind kind);

    /// Calls visit(node, kind) for each entry of a section, in document order.
    template <typename Visit> static void ForEachEntry(const wxXmlNode* section, Visit visit);

    void Clear();
    void LoadDeclarations(const wxXmlNode* section);
    void LoadItems(const wxXmlNode* section);
};

/// Reads a level file integer: leading white space and a sign are accepted,
/// reading stops at the first non-digit ("12.7" gives 12, "40px" gives 40);
/// no digits at all, or a value outside 32 bits, gives 0.
int32_t ParseLevelInteger(const wxString& text);
