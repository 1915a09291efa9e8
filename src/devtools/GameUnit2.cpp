/*
 * Stores test units as small XML texts and reads them back without a general XML parser. ToXml
 * writes fields through Element and Escape; FromXml cuts out the root's content with Child, then
 * looks up each field in it, with Unescape undoing the escaping. LoaderModelData reads through the
 * resource loader but saves and lists through the file system. The element names are repeated in
 * ToXml and FromXml and must match, or a field falls back to its default on loading.
 */
#include "devtools/GameUnit2.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/DataPaths.h"

namespace {

// Quotes stay as they are, since the values are written only as element content, never as
// attributes.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Gives none for the whole text when an entity is unknown or has no closing semicolon, so a caller
// never gets a half-decoded value.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const size_t end = text.find(';', i);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.size() > 1 && entity[0] == '#') {
            // Numeric references of ASCII only: the unit records hold names and numbers.
            auto code =
                entity[1] == 'x' ? std::optional<int64_t>() : base::CsFormat::ParseInt64(entity.substr(1));
            // "#65" gives the letter A. Hexadecimal references arrive here without a code and are
            // refused, as are 0 and anything above 127, which would not fit one UTF-8 byte.
            if (!code || *code <= 0 || *code > 127) return std::nullopt;
            out += static_cast<char>(*code);
        } else {
            return std::nullopt;
        }
        // Moves to the semicolon; the loop's own step then passes it.
        i = end;
    }
    return out;
}

// The content of the element name, or none when it is absent. An empty element ("<Name />" or
// "<Name></Name>") gives the empty text. A leaf's text has its entities resolved; an element
// holding others is given as written.
std::optional<std::string> Child(std::string_view body, std::string_view name, bool leaf = true) {
    // Finds the first element of that name at any depth in body, not just among direct children.
    const std::string open = "<" + std::string(name);
    size_t at = 0;
    while ((at = body.find(open, at)) != std::string_view::npos) {
        const size_t after = at + open.size();
        // The character after the name must end it, so a search for SkillName1 passes over an
        // element called SkillName10.
        if (after < body.size() && (body[after] == '>' || body[after] == ' ' || body[after] == '/')) break;
        at = after;
    }
    if (at == std::string_view::npos) return std::nullopt;
    const size_t tagEnd = body.find('>', at);
    if (tagEnd == std::string_view::npos) return std::nullopt;
    if (body[tagEnd - 1] == '/') return std::string();
    const std::string close = "</" + std::string(name) + ">";
    // The first closing tag ends the content, so an element nested in one of the same name would
    // cut it short.
    const size_t closeAt = body.find(close, tagEnd);
    if (closeAt == std::string_view::npos) return std::nullopt;
    const std::string_view content = body.substr(tagEnd + 1, closeAt - tagEnd - 1);
    // Entities must wait until the fields are cut out: decoded here, an escaped angle bracket in a
    // name would look like a tag to the next search, and the text would be decoded twice.
    if (!leaf) return std::string(content);
    return Unescape(content);
}

// Matches lower case only, as ToXml writes it; "True" gives none.
std::optional<bool> Bool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

void Element(std::string& out, std::string_view name, std::string_view value) {
    out += "  <" + std::string(name);
    // Child reads this short form back as empty text, so an empty field stays empty instead of
    // taking its default.
    if (value.empty()) {
        out += " />\n";
        return;
    }
    out += ">" + Escape(value) + "</" + std::string(name) + ">\n";
}

}  // namespace

std::string GameUnit2::GetSkillNameByIndex(int32_t index) const {
    switch (index) {
        case 0:
            return SkillName1;
        case 1:
            return SkillName2;
        case 2:
            return SkillName3;
        default:
            Debug::Log("not defined Skill Index Name : " + std::to_string(index), DLogType::Log);
            return {};
    }
}

std::string GameUnit2::ToXml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GameUnit2>\n";
    Element(out, "UnitName", UnitName);
    Element(out, "IsFriendTeam", IsFriendTeam ? "true" : "false");
    Element(out, "IsAI", IsAI ? "true" : "false");
    Element(out, "Lv", std::to_string(Lv));
    Element(out, "MAXHP", std::to_string(MAXHP));
    Element(out, "PortraitName", PortraitName);
    Element(out, "SkillName1", SkillName1);
    Element(out, "SkillName2", SkillName2);
    Element(out, "SkillName3", SkillName3);
    out += "</GameUnit2>\n";
    return out;
}

// Fields are read independently and in any order. One that is absent or unreadable keeps the
// default from GameUnit2, so an Lv of "abc" loads as 1 and the rest still load.
std::optional<GameUnit2> GameUnit2::FromXml(std::string_view xml) {
    std::optional<std::string> body = Child(xml, "GameUnit2", false);
    if (!body) return std::nullopt;
    GameUnit2 unit;
    auto text = [&](std::string_view name, std::string& field) {
        if (auto v = Child(*body, name)) field = *v;
    };
    auto flag = [&](std::string_view name, bool& field) {
        if (auto v = Child(*body, name)) {
            if (auto b = Bool(*v)) field = *b;
        }
    };
    auto number = [&](std::string_view name, int32_t& field) {
        if (auto v = Child(*body, name)) {
            if (auto n = base::CsFormat::ParseInt32(*v)) field = *n;
        }
    };
    text("UnitName", unit.UnitName);
    flag("IsFriendTeam", unit.IsFriendTeam);
    flag("IsAI", unit.IsAI);
    number("Lv", unit.Lv);
    number("MAXHP", unit.MAXHP);
    text("PortraitName", unit.PortraitName);
    text("SkillName1", unit.SkillName1);
    text("SkillName2", unit.SkillName2);
    text("SkillName3", unit.SkillName3);
    return unit;
}

std::optional<GameUnit2> LoaderModelData::Load(std::string_view name) {
    if (name.empty()) return std::nullopt;
    GameAssetPtr asset = ResourceLoader::Load("None", std::string(kFolder) + std::string(name));
    // A caller can't tell a missing asset from a stored unit with all default values; an empty
    // result means an empty name or a text without a unit.
    if (!asset) return GameUnit2{};
    return GameUnit2::FromXml(asset->text);
}

std::filesystem::path LoaderModelData::Folder() {
    return engine::DataPaths::dataPath() / "Resources" / "XmlData" / "Unit";
}

bool LoaderModelData::Save(const GameUnit2& unit) {
    const std::filesystem::path name(unit.UnitName + ".xml");
    // The name is checked before it is joined to the folder, because a separator or an absolute
    // path would lead the write elsewhere.
    if (unit.UnitName.empty() || name.has_parent_path() ||
        unit.UnitName.find_first_of("/\\") != std::string::npos || unit.UnitName == "." ||
        unit.UnitName == "..") {
        Debug::LogError("LoaderModelData.Save: \"" + unit.UnitName + "\" is not a file name");
        return false;
    }
    // Binary mode keeps the line ends as ToXml wrote them, and an existing file of that name is
    // replaced.
    std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
    out << unit.ToXml();
    // Closing first flushes the buffer, so the one check below catches a failed open, such as a
    // missing folder, as well as a failed write.
    out.close();
    if (!out) {
        Debug::LogError("LoaderModelData.Save: cannot write " + (Folder() / name).string());
        return false;
    }
    return true;
}

std::vector<std::string> LoaderModelData::ModelLists() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string BUnitTestLog::ToString() const {
    // Type O, parameter 3 and content "done" give "[O] p : 3  done".
    return base::CsFormat::Format("[{0}] p : {1}  {2}", base::EnumToString(type), parameter, content);
}
