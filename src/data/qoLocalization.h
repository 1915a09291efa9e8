// The game's texts: the text rows of the files "TextCommon" and "TextStory" (LocalDataBase),
// the text store they are installed into (TextStore), the lookups and formats every screen
// uses (qoLocalization) and the key and text cleaning around a lookup (CLocalize).
//
// TextStore stands for the widget toolkit's localization dictionary as the game uses it: a
// dictionary from key to one text per known language, the known language names, the current
// language (kept in the local setting "Language") and its index. Before the tables arrive it
// serves the built-in texts. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/CsFormat.h"
#include "base/DotNetDictionary.h"
#include "base/SocketJSONObject.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "engine/Device.h"

// One text row: the key and its text in each language (Thai and Indonesian may be absent).
struct LocalData {
    std::string ID;
    std::string Korean;
    std::string English;
    std::string ChineseTraditional;
    std::string ChineseSimplified;
    std::string Japanese;
    std::optional<std::string> Thai;
    std::optional<std::string> Indonesian;
};

// The text rows of both text files, in the order read; they accumulate across files and loads.
class LocalDataBase {
public:
    static LocalDataBase& I();
    static void ResetInstanceForTests();

    // Appends the rows of a text file's member named like the file. The row whose "id" is
    // "string" (the column types) is skipped. A row without a required column throws
    // TableLoadError and none of the file's rows is kept. isLangCommon has no effect.
    void LocalDataTable(const SocketJSONObject::Ptr& jData, bool isLangCommon, std::string_view filename);
    // At quit: drops the rows (later files are then ignored); the instance stays.
    static void Delete();

    // Absent after Delete.
    std::optional<std::vector<LocalData>> LocalDatabase = std::vector<LocalData>();
};

class TextStore {
public:
    // The store's built-in text asset: the known languages and the texts shown before the
    // tables arrive (for each key, one text per known language, in the languages' order).
    struct BuiltInTexts {
        std::vector<std::string> languages;
        std::vector<std::pair<std::string, std::vector<std::string>>> texts;
    };
    using BuiltInLoader = std::function<BuiltInTexts()>;
    enum class ControlScheme { Mouse, Touch, Controller };

    // The column order of every array the tables build; the built-in asset names the same.
    static const std::vector<std::string>& TableLanguages();

    // Replaces the built-in asset (by default the seven table languages and no texts).
    static void SetBuiltInLoader(BuiltInLoader loader);
    // Touch input first tries "key Mobile", a controller "key Controller". Touch by default,
    // as on the phone.
    static void SetControlScheme(ControlScheme scheme);

    // Loads the built-in asset unless a dictionary is installed already.
    static void EnsureLoaded();
    // Replaces the whole dictionary (the built-in texts included).
    static void Install(std::unordered_map<std::string, std::vector<std::string>> dictionary);
    static size_t Count();
    static const std::vector<std::string>& knownLanguages();
    // The current language's name, read from "Language" (default "English") on first use.
    static std::string language();
    // Selects a language by name: a known one becomes current (index, "Language" stored,
    // listeners told); an unknown one empties the dictionary.
    static void SetLanguage(std::string_view name);

    // The lookup of a key: absent for an empty key; the cleaned key when the dictionary has no
    // entry; the current language's text, or the Korean (first) text when that is empty.
    // A key missing from the dictionary is logged once ("missing text: KEY").
    static std::optional<std::string> Lookup(std::string_view key);
    // The dictionary holds the (cleaned) key.
    static bool Has(std::string_view key);
    // A screen asked for the key and the dictionary lacked it (and still does).
    static bool Missed(std::string_view key);

    // Told after a known language was selected: shown localized widgets refresh their text.
    static int32_t AddLanguageListener(std::function<void()> listener);
    static void RemoveLanguageListener(int32_t id);

    static void ResetForTests();
};

// SkillStatData comes with the skill tables.
namespace BattleCommon {
struct SkillStatData;
}
using SkillStatData = BattleCommon::SkillStatData;

class qoLocalization {
public:
    // What the item lookups read of the item, unit, skill, box, equipment, costume and
    // item-list tables: the text keys of one row. The tables' owners set these hooks when
    // they load; an unset hook finds no row.
    struct ItemTextKeys {
        std::string name;  // nameKey, NameID, name, nameId or Name of the row
        std::string desc;  // descKey, Desc, desc, descId of the row (empty when the row has none)
    };
    using ItemLookup = std::function<std::optional<ItemTextKeys>(int32_t id)>;
    struct ItemTables {
        std::function<std::optional<ItemTextKeys>(EUtil::ItemType kind, int32_t id)> extraItem;
        ItemLookup unitMeta;     // UnitDataBase.GetUnitMetaData: name = NameID
        ItemLookup skill;        // SkillDataBase.GetSkillData: name = NameID
        ItemLookup box;          // BoxDataBase.GetBoxData: name, desc
        ItemLookup timeBox;      // BoxDataBase.GetTimeBoxData
        ItemLookup confirmBox;   // BoxDataBase.GetConfirmBoxData: always a row (all-default when none)
        ItemLookup equipment;    // EquipmentDataBase.GetEquipmentData: name = NameID
        ItemLookup costume;      // CostumeDataBase.GetCostumeData: name = NameID, desc = Desc
        ItemLookup globalPiece;  // ItemListDatabase.GetGlobalPieceData: nameId, descId
        ItemLookup previewItem;  // ItemDataBase.GetPreviewItemData: Name, Desc
    };
    static ItemTables& itemTables();

    static inline const std::vector<std::string> StatTablecol = {"[level]", "[Attack]", "[HP]", "[HPRegen]",
                                                                 "[MoveRange]"};

    static std::string Get(std::string_view key);
    // Get(key) used as a composite format; base::FormatError when it does not fit the arguments.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return base::CsFormat::Format(Get(key), args...);
    }
    // String.Format over a text (of this store or a record); a text that is no valid format for
    // the values (a damaged text table) is logged and shown as it stands.
    template <class... Args>
    static std::string FormatOrText(const std::string& text, const Args&... args) {
        try {
            return base::CsFormat::Format(text, args...);
        } catch (const base::FormatError& e) {
            LogBadFormat(text, e.what());
            return text;
        }
    }
    static void LogBadFormat(const std::string& text, const char* why);
    static bool Contain(std::string_view key);
    static void InitLanguageSet();
    static bool IsInit();
    static base::DotNetDictionary<engine::SystemLanguage, std::string> GetLanguageSet();
    // Selects the language in the store; the network settings (NetUtil::szLang) then take the
    // store's current language name, also when the language is unknown or unchanged.
    static void ChangeLanguageSet(engine::SystemLanguage language);
    static void SetLanguageOption(engine::SystemLanguage language);

    static std::string UserSkillName(int32_t skillID);
    static std::string GetItemName(EUtil::ItemType type, int32_t itemID);
    static std::string GetItemDesc(EUtil::ItemType type, int32_t itemID);
    // The key's text; with the marker "[LevelStatsTable]" the stat names become {0}..{4},
    // filled with 0, 10, 10, 10 and 10 when a stat record is given (nothing otherwise).
    static std::optional<std::string> ParserforStatTable(std::string_view key,
                                                         const SkillStatData* stat = nullptr);
};

class CLocalize {
public:
    // Removes every blank and double quote.
    static void TrimBeforeLocalize(std::string& key);
    // Removes every backslash-r pair, then turns every backslash-quote into a quote.
    static void TrimAfterLocalize(std::string& text);
    static std::string SimpleWinCondition(EUtil::WinCondition condition);
    static std::string RoulletteRewardItem(EUtil::RouletteRewardType type);
};
