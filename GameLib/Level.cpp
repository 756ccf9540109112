/*
 * Loads a level file into tables of declarations keyed by id and into lists of placements for each
 * item kind. The file is read whole under a byte limit and scanned for nesting depth before the
 * XML parser sees it. The root must be a level element, and its size and start point fall back to
 * defaults when absent. Child sections named declarations and items are then walked entry by
 * entry; each element name selects a kind, and the kind selects the table or list. Clear runs
 * first, so a failed load leaves every table empty.
 */
#include "Level.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace
{

/// True when the element nesting of an XML text goes deeper than maxDepth.
/// A rough tokenizer is enough: it only has to follow tags, comments, CDATA,
/// processing instructions and quoted attribute values. The parser still
/// judges well-formedness afterwards.
bool NestsDeeperThan(std::string_view text, int maxDepth)
{
    // For <a><b/></a> with maxDepth 1, depth goes to 1, stays at 1 for the self-closing tag, then
    // returns to 0, so the result is false.
    int depth = 0;
    size_t i = 0;
    const auto skipPast = [&](std::string_view terminator) {
        const size_t end = text.find(terminator, i);
        // An unterminated comment, CDATA section or instruction consumes the rest of the text.
        i = end == std::string_view::npos ? text.size() : end + terminator.size();
    };
    while (i < text.size())
    {
        if (text[i] != '<')
        {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--"))
        {
            skipPast("-->");
        }
        else if (rest.starts_with("<![CDATA["))
        {
            skipPast("]]>");
        }
        else if (rest.starts_with("<?"))
        {
            skipPast("?>");
        }
        else if (rest.starts_with("<!"))
        {
            // A document type with an internal subset ends at "]>".
            const size_t bracket = rest.find('[');
            const size_t close = rest.find('>');
            skipPast(bracket < close ? "]>" : ">");
        }
        else
        {
            const bool closing = rest.starts_with("</");
            char quote = 0;
            // Quotes are tracked so that a '>' inside an attribute value does not end the tag.
            size_t j = i + 1;
            for (; j < text.size(); ++j)
            {
                const char c = text[j];
                if (quote)
                {
                    if (c == quote)
                        quote = 0;
                }
                else if (c == '"' || c == '\'')
                {
                    quote = c;
                }
                else if (c == '>')
                {
                    break;
                }
            }
            // A tag is self-closing when the character just before its '>' is '/'. When no '>' is
            // found, j equals the text size, the tag counts as opening, and i moves past the end.
            const bool selfClosing = j < text.size() && j > i && text[j - 1] == '/';
            if (closing)
                --depth;
            else if (!selfClosing && ++depth > maxDepth)
                return true;
            i = j + 1;
        }
    }
    return false;
}

/// Reads a regular file of at most maxBytes. Anything else (missing, a
/// directory, a device, a pipe, or larger) gives false.
bool ReadSmallFile(const wxString& path, long long maxBytes, std::string& out)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    out.clear();
    // Reading stops at the first chunk that takes the total over maxBytes, so an oversized file is
    // never read to its end.
    char chunk[16384];
    for (;;)
    {
        const size_t got = file.Read(chunk, sizeof chunk);
        out.append(chunk, got);
        if (static_cast<long long>(out.size()) > maxBytes)
            return false;
        // A short read marks the end of the file or an error. A file whose size is an exact
        // multiple of the chunk size takes one more read, which returns nothing.
        if (got < sizeof chunk)
            return !file.Error();
    }
}

std::wstring Attr(const wxXmlNode* node, const char* name)
{
    return node->GetAttribute(name, wxString()).ToStdWstring();
}

int32_t IntAttr(const wxXmlNode* node, const char* name, const char* fallback)
{
    // The fallback applies only when the attribute is absent; a value that is present but
    // unreadable parses to 0.
    return ParseLevelInteger(node->GetAttribute(name, fallback));
}

} // namespace

int32_t ParseLevelInteger(const wxString& text)
{
    const std::wstring s = text.ToStdWstring();
    size_t i = 0;
    // Leading space, tab, newline, vertical tab, form feed and carriage return are skipped.
    // Anything after the digits is ignored, so " 12px" gives 12.
    while (i < s.size() && (s[i] == L' ' || (s[i] >= L'\t' && s[i] <= L'\r')))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-'))
    {
        negative = s[i] == L'-';
        ++i;
    }
    // Accumulate as a negative number so that INT32_MIN itself fits.
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    int64_t value = 0;
    bool anyDigit = false;
    for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
    {
        anyDigit = true;
        value = value * 10 - (s[i] - L'0');
        // Overflow gives 0, the same result as a text with no digits.
        if (value < lowest)
            return 0;
    }
    if (!anyDigit)
        return 0;
    if (!negative)
    {
        // "2147483648" accumulates to −2147483648 without tripping the overflow test above, then
        // becomes 2147483648 here, which is out of range and gives 0. "-2147483648" skips this
        // negation and returns INT32_MIN.
        value = -value;
        if (value > std::numeric_limits<int32_t>::max())
            return 0;
    }
    return static_cast<int32_t>(value);
}

void Level::Clear()
{
    backgroundDeclarations.clear();
    platformDeclarations.clear();
    wallDeclarations.clear();
    coinDeclarations.clear();
    goalpostDeclarations.clear();
    enemyDeclarations.clear();
    powerUpDeclarations.clear();
    weaponDeclarations.clear();
    wallPlacements.clear();
    backgroundPlacements.clear();
    platformPlacements.clear();
    coinPlacements.clear();
    goalpostPlacements.clear();
    enemyPlacements.clear();
    powerUpPlacements.clear();
    weaponPlacements.clear();
}

bool Level::LoadXml(const wxString& path)
{
    Clear();

    // Level files come from strangers: the size and nesting checks keep a
    // crafted file from exhausting memory or the stack before it is parsed.
    std::string text;
    wxXmlDocument document;
    // The nesting check runs only on text that was read successfully. A read failure, a nesting
    // failure or a parse failure each logs an error and returns false.
    bool loaded = ReadSmallFile(path, MAX_FILE_BYTES, text) && !NestsDeeperThan(text, MAX_NESTING);
    if (loaded)
    {
        wxMemoryInputStream stream(text.data(), text.size());
        // The bytes are handed to the parser as UTF-8.
        loaded = document.Load(stream, "UTF-8");
    }
    if (!loaded)
    {
        wxLogError("Failed to load level file: %s", path);
        return false;
    }

    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "level")
    {
        wxLogError("Invalid level root in %s", path);
        return false;
    }

    width = IntAttr(root, "width", "2048");
    height = IntAttr(root, "height", "1024");
    startX = IntAttr(root, "start-x", "256");
    startY = IntAttr(root, "start-y", "256");

    // Only direct element children of the root are sections; elements with other names are
    // ignored.
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "declarations")
            LoadDeclarations(child);
        else if (child->GetName() == "items")
            LoadItems(child);
    }
    return true;
}

std::optional<Level::Kind> Level::KindOf(const wxString& elementName)
{
    // Two spellings each map to the goal and power-up kinds. Any other name gives nullopt, and
    // ForEachEntry then skips that entry.
    static const std::pair<const char*, Kind> NAMES[] = {
        {"background", Kind::Background},
        {"platform", Kind::Platform},
        {"wall", Kind::Wall},
        {"coin", Kind::Coin},
        {"goal", Kind::Goalpost},
        {"goalpost", Kind::Goalpost},
        {"enemy", Kind::Enemy},
        {"power-up", Kind::PowerUp},
        {"powerup", Kind::PowerUp},
        {"weapon", Kind::Weapon},
    };
    for (const auto& [name, kind] : NAMES)
        if (elementName == name)
            return kind;
    return std::nullopt;
}

Level::Table<ImageDeclaration>& Level::ImageTable(Kind kind)
{
    switch (kind)
    {
    case Kind::Background:
        return backgroundDeclarations;
    case Kind::Wall:
        return wallDeclarations;
    case Kind::Goalpost:
        return goalpostDeclarations;
    case Kind::Enemy:
        return enemyDeclarations;
    case Kind::PowerUp:
        return powerUpDeclarations;
    // Platform and Coin would also land here, but LoadDeclarations routes those two kinds to their
    // own tables before calling this.
    default:
        return weaponDeclarations;
    }
}

std::vector<Placement>& Level::PointPlacements(Kind kind)
{
    switch (kind)
    {
    case Kind::Background:
        return backgroundPlacements;
    case Kind::Coin:
        return coinPlacements;
    case Kind::Goalpost:
        return goalpostPlacements;
    case Kind::Enemy:
        return enemyPlacements;
    case Kind::PowerUp:
        return powerUpPlacements;
    // Platform and Wall would also land here, but LoadItems sends those kinds to the sized lists
    // first.
    default:
        return weaponPlacements;
    }
}

template <typename Visit> void Level::ForEachEntry(const wxXmlNode* section, Visit visit)
{
    // Only direct element children with a known name are entries.
    for (const wxXmlNode* node = section->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (const std::optional<Kind> kind = KindOf(node->GetName()))
            visit(node, *kind);
    }
}

void Level::LoadDeclarations(const wxXmlNode* section)
{
    ForEachEntry(section, [this](const wxXmlNode* node, Kind kind) {
        // Every attribute is read first; an entry without an id is then dropped.
        const std::wstring id = Attr(node, "id");
        if (kind == Kind::Platform)
        {
            PlatformDeclaration read{id, Attr(node, "left-image"), Attr(node, "mid-image"),
                                     Attr(node, "right-image")};
            // Assignment through operator[] means a repeated id replaces the earlier declaration
            // of the same kind.
            if (!id.empty())
                platformDeclarations[id] = std::move(read);
        }
        else if (kind == Kind::Coin)
        {
            CoinDeclaration read{id, Attr(node, "image"), IntAttr(node, "value", "0")};
            if (!id.empty())
                coinDeclarations[id] = std::move(read);
        }
        else
        {
            ImageDeclaration read{id, Attr(node, "image")};
            if (!id.empty())
                ImageTable(kind)[id] = std::move(read);
        }
    });
}

void Level::LoadItems(const wxXmlNode* section)
{
    ForEachEntry(section, [this](const wxXmlNode* node, Kind kind) {
        // Unlike declarations, placements are kept even with an empty id, and their ids are not
        // matched against the tables here. Their order follows the file.
        const std::wstring id = Attr(node, "id");
        // Coordinates go through the int32 parser, so "12.5" reads as 12.
        const double x = IntAttr(node, "x", "0");
        const double y = IntAttr(node, "y", "0");
        if (kind == Kind::Platform || kind == Kind::Wall)
        {
            auto& sized = kind == Kind::Platform ? platformPlacements : wallPlacements;
            // Walls and platforms carry a width and height, each defaulting to 0; the other kinds
            // store only an id and a position.
            sized.push_back({id, x, y, double(IntAttr(node, "width", "0")),
                             double(IntAttr(node, "height", "0"))});
        }
        else
        {
            PointPlacements(kind).push_back({id, x, y});
        }
    });
}
