/*
 * Carries the game's texts from the table files to the screen. LocalDataBase collects text rows
 * file by file; InitLanguageSet turns them into a dictionary of key to texts, one per language,
 * and installs it in TextStore; qoLocalization::Get looks a key up in the current language and
 * tidies the result. The item, skill and roulette helpers choose a key and then go through Get.
 * LocalDataBase and TextStore are shared by the whole process and created on first use, so the
 * files must be loaded before InitLanguageSet runs.
 */
#include "data/qoLocalization.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <span>
#include <unordered_set>

#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "core/NetUtil.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "data/SSDataBase.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/device/PlayerPrefs.h"

// ---- LocalDataBase ---------------------------------------------------------------------------

namespace {
using base::rows::Cell;
using base::rows::Col;

// The text columns every text file has; "thai" and "Indonesian" are read only when present.
const auto kLocalColumns = base::rows::Columns(Col<Cell::Printed>("korean", &LocalData::Korean),
                                               Col<Cell::Printed>("english", &LocalData::English),
                                               Col<Cell::Printed>("japanese", &LocalData::Japanese),
                                               Col<Cell::Printed>("ch_cn", &LocalData::ChineseSimplified),
                                               Col<Cell::Printed>("ch_tw", &LocalData::ChineseTraditional));

// A cell's text as TableCell::Text gives it: a text as held, null as the empty text, anything
// else printed.
void AssignCellText(std::string& into, const SocketJSONObject& cell) {
    // STRING and BAKED cells both hold their text ready for str(), so they are copied without
    // printing.
    switch (cell.type()) {
        case SocketJSONObject::Type::STRING:
        case SocketJSONObject::Type::BAKED:
            into.assign(cell.str());
            return;
        case SocketJSONObject::Type::NULL_:
            into.clear();
            return;
        default:
            into = cell.ToString();
    }
}

// The columns of a text row by position. The rows of a parsed file share one key list, so the
// positions are found once per key list rather than by name for every cell; a row that lacks a
// required column goes the way by name, which names what is missing.
class LocalColumnPositions {
public:
    // The order carries meaning. Id to ChTw are the required columns, which Resolve checks as one
    // range; the optional ones follow; Count sizes the arrays. kNames must list its names in the
    // same order.
    enum Column : size_t { Id, Korean, English, Japanese, ChCn, ChTw, Thai, Indonesian, Count };

    // Fills the row from its cells; false (nothing read) when a required column is absent.
    bool Read(const SocketJSONObject& row, LocalData& d) {
        const std::span<const SocketJSONObject::Key> keys = row.keys();
        // A key list is recognised by its address and length, not its content, which keeps the
        // test cheap for each row. This holds while the parsed file stays alive, and the object
        // lives no longer than one LocalDataTable call.
        if (keys.data() != keys_ || keys.size() != keyCount_) Resolve(keys);
        if (!complete_) return false;
        const SocketJSONObject::Children cells = row.list();
        // A position past the children is a key without its value: the lookup by name decides.
        if (cells.size() < needed_) return false;
        AssignCellText(d.ID, *cells[at_[Id]]);
        // A row whose id is the word "string" holds no text, so its other cells are left alone.
        // The caller sees the same id and drops the row.
        if (d.ID == "string") return true;
        AssignCellText(d.Korean, *cells[at_[Korean]]);
        AssignCellText(d.English, *cells[at_[English]]);
        AssignCellText(d.Japanese, *cells[at_[Japanese]]);
        AssignCellText(d.ChineseSimplified, *cells[at_[ChCn]]);
        AssignCellText(d.ChineseTraditional, *cells[at_[ChTw]]);
        // Resolve counted the optional columns in needed_ too, so the size test above also covers
        // these reads.
        ReadOptional(cells, Thai, d.Thai);
        ReadOptional(cells, Indonesian, d.Indonesian);
        return true;
    }

private:
    static constexpr size_t kAbsent = static_cast<size_t>(-1);
    // The names are compared exactly, capitals included: "Indonesian" starts with one, the others
    // do not.
    static constexpr std::array<std::string_view, Count> kNames = {
        "id", "korean", "english", "japanese", "ch_cn", "ch_tw", "thai", "Indonesian"};

    void Resolve(std::span<const SocketJSONObject::Key> keys) {
        keys_ = keys.data();
        keyCount_ = keys.size();
        // Becomes the highest position found plus one. With the six required columns at 0 to 5 and
        // "thai" at 7, it is 8, so a row with fewer than 8 cells is read by name instead.
        needed_ = 0;
        for (size_t c = 0; c < Count; ++c) {
            // The first key of the name, as the lookup by name finds it.
            const auto found = std::find(keys.begin(), keys.end(), kNames[c]);
            at_[c] = found == keys.end() ? kAbsent : static_cast<size_t>(found - keys.begin());
            if (at_[c] != kAbsent) needed_ = std::max(needed_, at_[c] + 1);
        }
        complete_ = true;
        // A missing "thai" or "Indonesian" does not count here; a missing required column sends
        // the row to the lookup by name.
        for (size_t c = Id; c <= ChTw; ++c) complete_ = complete_ && at_[c] != kAbsent;
    }
    void ReadOptional(const SocketJSONObject::Children& cells, Column c, std::optional<std::string>& into) const {
        // A file without the column leaves the text unset, while a null cell in an existing column
        // gives an empty text. The reset matters if the row is reused.
        if (at_[c] == kAbsent) {
            into.reset();
            return;
        }
        AssignCellText(into.emplace(), *cells[at_[c]]);
    }

    const SocketJSONObject::Key* keys_ = nullptr;
    // Starts at a length no real key list has, so the first row is resolved even if its key list
    // is empty.
    size_t keyCount_ = kAbsent;
    std::array<size_t, Count> at_{};
    size_t needed_ = 0;
    bool complete_ = false;
};

// Held by pointer inside the function, so the instance can be dropped and built anew by a later
// call to I().
std::unique_ptr<LocalDataBase>& LocalDataBaseInstance() {
    static std::unique_ptr<LocalDataBase> instance;
    return instance;
}
}  // namespace

LocalDataBase& LocalDataBase::I() {
    auto& i = LocalDataBaseInstance();
    if (!i) i = std::make_unique<LocalDataBase>();
    return *i;
}

// References obtained from I() before this call dangle afterwards.
void LocalDataBase::ResetInstanceForTests() {
    LocalDataBaseInstance().reset();
}

void LocalDataBase::LocalDataTable(const SocketJSONObject::Ptr& jData, bool isLangCommon,
                                   std::string_view filename) {
    (void)isLangCommon;
    if (!jData) return;
    // Read the whole file first: a row that fails leaves none of the file's rows behind.
    std::vector<LocalData> rows;
    // The count is signed, so it is tested before the cast; a negative one would turn into a huge
    // reservation.
    if (jData->Count() > 0) rows.reserve(static_cast<size_t>(jData->Count()));
    LocalColumnPositions columns;
    TableCell::ForEachRow(jData, filename, [&](const SocketJSONObject& row, int) {
        // The row is built in place at the end of the list and taken off again if it proves to
        // hold no text, which saves moving each row that is kept.
        LocalData& d = rows.emplace_back();
        if (!columns.Read(row, d)) {
            // The way by name. The id is checked first, so a "string" row is dropped before its
            // missing columns can raise an error.
            std::string id = TableCell::Text(row, "id");
            if (id != "string") {
                d = kLocalColumns.Read<LocalData>(row);
                // Must follow the Read above, which replaces the whole row and does not cover the
                // id. The two optional texts are added after it for the same reason.
                d.ID = std::move(id);
                d.Thai = TableCell::OptionalText(row, "thai");
                d.Indonesian = TableCell::OptionalText(row, "Indonesian");
                return;
            }
        } else if (d.ID != "string") {
            return;
        }
        // Reached for "string" rows from both ways; each row with text has returned before this.
        rows.pop_back();
    });
    // The first file's rows are moved in whole and later files are appended, so rows stay in load
    // order. Repeated ids are kept here and settled in InitLanguageSet. When no list is held, as
    // after Delete, the rows are dropped.
    if (LocalDatabase && LocalDatabase->empty()) {
        *LocalDatabase = std::move(rows);
    } else if (LocalDatabase) {
        LocalDatabase->insert(LocalDatabase->end(), std::make_move_iterator(rows.begin()),
                              std::make_move_iterator(rows.end()));
    }
    Debug::Log("LocalDataTable : LocalTextdata Loaded~!! : " + std::string(filename), DLogType::Log);
}

// Frees the rows but keeps the instance, and creates none if there is none. Texts already
// installed stay usable, since InitLanguageSet copied them into TextStore.
void LocalDataBase::Delete() {
    auto& i = LocalDataBaseInstance();
    if (!i) return;
    if (i->LocalDatabase) i->LocalDatabase->clear();
    i->LocalDatabase.reset();
}

// ---- TextStore -------------------------------------------------------------------------------

namespace {

struct TextStoreState {
    TextStore::BuiltInLoader loader;
    TextStore::ControlScheme scheme = TextStore::ControlScheme::Touch;
    bool dictionarySet = false;  // a dictionary was loaded or installed
    // Key to texts, where the position in the list is the language's position in languages below.
    std::unordered_map<std::string, std::vector<std::string>> dictionary;
    std::vector<std::string> languages;
    std::optional<std::string> language;  // read from the settings on first use
    // Position of the current language in languages; -1 means it must be looked up again.
    int32_t index = -1;
    std::vector<std::pair<int32_t, std::function<void()>>> listeners;
    int32_t nextListener = 1;
    std::unordered_set<std::string> missingLogged;  // keys a screen asked for that the tables lack
};

// One state for the process; the lookups, settings and listeners all work on it.
TextStoreState& Store() {
    static TextStoreState state;
    return state;
}

// Without a loader there are no texts, but the language names are still supplied, so a position
// can be found before the tables arrive.
TextStore::BuiltInTexts DefaultBuiltIn() {
    return {TextStore::TableLanguages(), {}};
}

// Replaces both languages and texts. The position is reset because the new list may order its
// languages differently. The flag is set even when no texts came, so an empty result is not loaded
// again on each lookup.
void LoadBuiltIn(TextStoreState& s) {
    TextStore::BuiltInTexts builtIn = s.loader ? s.loader() : DefaultBuiltIn();
    s.languages = std::move(builtIn.languages);
    s.dictionary.clear();
    for (auto& [key, texts] : builtIn.texts) s.dictionary[key] = std::move(texts);
    s.dictionarySet = true;
    s.index = -1;
}

const std::string& CurrentLanguage(TextStoreState& s) {
    // The stored setting is read once and then kept, so a later change of the setting made
    // elsewhere is not seen until the state is reset.
    if (!s.language) s.language = engine::PlayerPrefs::GetString(LocalSettingKeys::Language, "English");
    return *s.language;
}

// The store a lookup reads: on first use the language is read, then the built-in texts loaded.
TextStoreState& LoadedStore() {
    TextStoreState& s = Store();
    if (!s.dictionarySet) {
        CurrentLanguage(s);
        LoadBuiltIn(s);
    }
    return s;
}

// Works on a copy and strips spaces and quotes from the whole key, not just its ends. Dictionary
// keys are not stripped, so an id in a table must be free of both to be found.
std::string TrimmedKey(std::string_view keyIn) {
    std::string key(keyIn);
    CLocalize::TrimBeforeLocalize(key);
    return key;
}

}  // namespace

const std::vector<std::string>& TextStore::TableLanguages() {
    // InitLanguageSet writes its texts in exactly this order, Korean at 0 to Indonesian at 6. A
    // language added or moved here must be added or moved there as well.
    static const std::vector<std::string> names = {
        "Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Thai", "Indonesian"};
    return names;
}

// Only stores the loader; it has an effect at the next built-in load, so it should be set before
// the first lookup.
void TextStore::SetBuiltInLoader(BuiltInLoader loader) {
    Store().loader = std::move(loader);
}

void TextStore::SetControlScheme(ControlScheme scheme) {
    // Lookup reads the scheme on each call, so the next text already follows it. The language
    // listeners are not called.
    Store().scheme = scheme;
}

void TextStore::EnsureLoaded() {
    TextStoreState& s = Store();
    if (!s.dictionarySet) LoadBuiltIn(s);
}

// Swaps the texts and leaves the languages and the position alone. Since it also marks the store
// as loaded, calling it on a fresh store would keep the built-in load from supplying the language
// list, and lookups would find no language. EnsureLoaded has to come first.
void TextStore::Install(std::unordered_map<std::string, std::vector<std::string>> dictionary) {
    TextStoreState& s = Store();
    s.dictionary = std::move(dictionary);
    s.dictionarySet = true;
}

size_t TextStore::Count() {
    // Does not trigger a load, so a store not yet used answers 0.
    return Store().dictionary.size();
}

const std::vector<std::string>& TextStore::knownLanguages() {
    return Store().languages;
}

std::string TextStore::language() {
    return CurrentLanguage(Store());
}

void TextStore::SetLanguage(std::string_view name) {
    TextStoreState& s = Store();
    // Choosing the current language again does nothing: no save and no call to the listeners.
    if (CurrentLanguage(s) == name) return;
    s.language = std::string(name);
    // With no texts held, the built-in set is loaded again, which brings back the language list
    // the search below needs.
    if (s.dictionary.empty()) LoadBuiltIn(s);
    auto it = std::find(s.languages.begin(), s.languages.end(), name);
    if (it != s.languages.end()) {
        // Position and setting are both in place before the listeners run, so a listener that
        // fetches texts gets the new language.
        s.index = static_cast<int32_t>(it - s.languages.begin());
        engine::PlayerPrefs::SetString(LocalSettingKeys::Language, name);
        auto listeners = s.listeners;  // a listener may add or remove listeners
        // Running over the copy means a listener removed during this round may still be called,
        // and one added waits for the next change.
        for (auto& [id, fn] : listeners) fn();
    } else {
        // An unknown name is not saved and nobody is told. The name stays current, and with the
        // texts gone Lookup answers with the keys until texts are installed or a known language is
        // chosen.
        s.dictionary.clear();
        s.index = -1;
    }
}

// Gives nothing for an empty key or when no language is known, the text when the key is found, and
// otherwise the stripped key itself. Callers therefore cannot tell a missing key by an empty
// result alone and use Has for that.
std::optional<std::string> TextStore::Lookup(std::string_view keyIn) {
    if (keyIn.empty()) return std::nullopt;
    std::string key = TrimmedKey(keyIn);
    TextStoreState& s = LoadedStore();
    if (s.languages.empty()) {
        Debug::LogError("No localization data present");
        return std::nullopt;
    }
    if (s.index < 0) {
        const std::string& current = CurrentLanguage(s);
        auto it = std::find(s.languages.begin(), s.languages.end(), current);
        if (it != s.languages.end()) {
            s.index = static_cast<int32_t>(it - s.languages.begin());
        } else {
            // Falls back to the first language. The position is remembered, so the warning is not
            // repeated until something resets it.
            s.index = 0;
            Debug::LogWarning("Language not found: " + current);
        }
    }
    const auto index = static_cast<size_t>(s.index);
    if (s.scheme != ControlScheme::Mouse) {
        // The ending is added after the key was stripped, so its space survives. Under Touch,
        // "Lab_Exp" first tries "Lab_Exp Mobile" and then the plain key; Mouse goes straight to
        // the plain key.
        auto alt = s.dictionary.find(key + (s.scheme == ControlScheme::Touch ? " Mobile" : " Controller"));
        // Unlike the plain key below, this text is returned even when it is empty.
        if (alt != s.dictionary.end() && index < alt->second.size()) return alt->second[index];
    }
    auto found = s.dictionary.find(key);
    if (found != s.dictionary.end()) {
        const std::vector<std::string>& texts = found->second;
        // An untranslated text falls back to the first language. For a row without Thai the entry
        // at 5 is empty, so the Korean text at 0 is shown.
        if (index < texts.size() && !texts[index].empty()) return texts[index];
        if (!texts.empty()) return texts[0];
        return std::string();
    }
    return key;
}

// Tests the plain key alone, without the endings Lookup tries, and counts a row as present even if
// its texts are empty.
bool TextStore::Has(std::string_view keyIn) {
    if (keyIn.empty()) return false;
    std::string key = TrimmedKey(keyIn);
    TextStoreState& s = LoadedStore();
    return s.dictionary.count(key) > 0;
}

int32_t TextStore::AddLanguageListener(std::function<void()> listener) {
    TextStoreState& s = Store();
    // The stored id and the returned one are the same number; the counter moves on afterwards. Ids
    // start at 1 and are not reused when a listener is removed.
    s.listeners.emplace_back(s.nextListener, std::move(listener));
    return s.nextListener++;
}

void TextStore::RemoveLanguageListener(int32_t id) {
    std::erase_if(Store().listeners, [id](const auto& e) { return e.first == id; });
}

void TextStore::ResetForTests() {
    Store() = TextStoreState();
}

// ---- qoLocalization ------------------------------------------------------------------------------

qoLocalization::ItemTables& qoLocalization::itemTables() {
    static ItemTables tables;
    return tables;
}

bool TextStore::Missed(std::string_view key) {
    // Keys stay in the log after a table supplies them, so Has is asked again and such a key no
    // longer counts as missed. The key must be spelled as it was given to Get, because the log
    // keeps it unstripped.
    return !key.empty() && Store().missingLogged.count(std::string(key)) > 0 && !Has(key);
}

std::string qoLocalization::Get(std::string_view key) {
    TovGameOption* option = TovGameOption::Inst();
    // In this mode the key is returned untouched, before any lookup, trimming or warning.
    if (option && option->IsTextKeyMode) return std::string(key);
    std::optional<std::string> result = TextStore::Lookup(key);
    if (result) CLocalize::TrimAfterLocalize(*result);
    // Covers an empty result. A key the tables lack comes back as its own name, which is not
    // empty, so the check after this one is needed to report it.
    if (!result || result->empty()) Debug::LogWarning("can't find " + std::string(key));
    // Shown as its key: said once, so a table that lacks it is found without flooding the log.
    if (!key.empty() && !TextStore::Has(key) && Store().missingLogged.insert(std::string(key)).second)
        Debug::LogWarning("missing text: " + std::string(key));
    return result.value_or(std::string());
}

void qoLocalization::LogBadFormat(const std::string& text, const char* why) {
    Debug::LogError("the text \"" + text + "\" is no valid format: " + why);
}

bool qoLocalization::Contain(std::string_view key) {
    std::optional<std::string> result = TextStore::Lookup(key);
    if (!result || result->empty()) return false;
    // Lookup answers a missing key with the key, so a text equal to its key is not counted as
    // contained.
    return *result != key;
}

void qoLocalization::InitLanguageSet() {
    LocalDataBase& db = LocalDataBase::I();
    // Without rows the installed texts stay as they are; this also makes a call after Delete
    // harmless to them.
    if (!db.LocalDatabase || db.LocalDatabase->empty()) return;
    // Must come before Install, which sets no languages.
    TextStore::EnsureLoaded();
    std::unordered_map<std::string, std::vector<std::string>> dictionary;
    dictionary.reserve(db.LocalDatabase->size());
    for (const LocalData& row : *db.LocalDatabase) {
        // The positions follow TableLanguages. A repeated id overwrites the earlier row, so the
        // file loaded last wins. An unset Thai or Indonesian text becomes empty, which Lookup
        // replaces with the first language's text.
        dictionary[row.ID] = {row.Korean,
                              row.English,
                              row.Japanese,
                              row.ChineseSimplified,
                              row.ChineseTraditional,
                              row.Thai.value_or(std::string()),
                              row.Indonesian.value_or(std::string())};
    }
    TextStore::Install(std::move(dictionary));
}

bool qoLocalization::IsInit() {
    // True from ten keys on. Counting does not load anything, so an unused store answers false.
    return TextStore::Count() > 9;
}

base::DotNetDictionary<engine::SystemLanguage, std::string> qoLocalization::GetLanguageSet() {
    using L = engine::SystemLanguage;
    // Maps a language to its own name for display. It holds more languages than TableLanguages:
    // French to Turkish have a name here but no text column, so an entry here does not mean that
    // texts exist.
    base::DotNetDictionary<L, std::string> set;
    set.Add(L::Korean, "한국어");
    set.Add(L::Japanese, "日本語");
    set.Add(L::English, "English");
    set.Add(L::ChineseSimplified, "中文(簡體)");
    set.Add(L::ChineseTraditional, "中文(繁體)");
    set.Add(L::Thai, "ภาษาไทย");
    set.Add(L::Indonesian, "Indonesian");
    set.Add(L::French, "Français");
    set.Add(L::Spanish, "español");
    set.Add(L::Portuguese, "português");
    set.Add(L::Dutch, "Nederlands");
    set.Add(L::German, "Deutsch");
    set.Add(L::Russian, "русский язык");
    set.Add(L::Turkish, "Türkçe");
    return set;
}


void qoLocalization::ChangeLanguageSet(engine::SystemLanguage language) {
    // The listeners run inside this call, so they still see the old NetUtil::szLang, which is
    // updated after it.
    TextStore::SetLanguage(engine::SystemLanguageName(language));
    NetUtil::szLang = TextStore::language();
}

void qoLocalization::SetLanguageOption(engine::SystemLanguage language) {
    // Stores the choice as the enum's number under a setting separate from the one TextStore
    // reads; the texts shown do not change.
    engine::PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(language));
}

namespace {
std::optional<qoLocalization::ItemTextKeys> Find(const qoLocalization::ItemLookup& lookup, int32_t id) {
    // A table whose lookup was never set answers like one that lacks the id, so callers handle one
    // case.
    return lookup ? lookup(id) : std::nullopt;
}
}  // namespace

std::string qoLocalization::UserSkillName(int32_t skillID) {
    auto row = Find(itemTables().skill, skillID);
    return row ? Get(row->name) : std::string();
}

namespace {
// The text keys of an item's row, from the table its type names.
std::optional<qoLocalization::ItemTextKeys> ItemKeys(EUtil::ItemType type, int32_t itemID) {
    using T = EUtil::ItemType;
    qoLocalization::ItemTables& t = qoLocalization::itemTables();
    switch (type) {
        case T::Currency:
        case T::UpgradeItem:
        case T::ChargeTicket:
        case T::SummonTicket:
        case T::RewardPoint:
        case T::Ticket:
            // Six item types share this lookup, so it needs the type as well as the id.
            return t.extraItem ? t.extraItem(type, itemID) : std::nullopt;
        case T::UnitPiece:
            return Find(t.unitMeta, itemID);
        case T::SkillPiece:
            return Find(t.skill, itemID);
        case T::Box:
            return Find(t.box, itemID);
        case T::EquipItem:
            return Find(t.equipment, itemID);
        case T::CostumeItem:
            return Find(t.costume, itemID);
        case T::TimeBox:
            return Find(t.timeBox, itemID);
        case T::GlobalPiece:
            return Find(t.globalPiece, itemID);
        case T::ConfirmBox:
            return Find(t.confirmBox, itemID);
        case T::PreviewItem:
            return Find(t.previewItem, itemID);
        default:
            // A type without a table looks like a missing row. Exp ends here too, which is why the
            // name and description functions treat it first.
            return std::nullopt;
    }
}
}  // namespace

// A row that is missing where the game would read it anyway gives the empty text.
std::string qoLocalization::GetItemName(EUtil::ItemType type, int32_t itemID) {
    using T = EUtil::ItemType;
    if (type == T::Exp) return Get("Lab_Exp");
    const std::optional<ItemTextKeys> row = ItemKeys(type, itemID);
    switch (type) {
        case T::CostumeItem:
            // The description comes before the name, joined by a space.
            return row ? Get(row->desc) + " " + Get(row->name) : std::string();
        case T::ConfirmBox:
            // Goes through Get even without a row: the empty key gives an empty text, but a
            // warning is logged, unlike in the other cases.
            return Get(row ? row->name : std::string());
        default:
            return row ? Get(row->name) : std::string();
    }
}

std::string qoLocalization::GetItemDesc(EUtil::ItemType type, int32_t itemID) {
    using T = EUtil::ItemType;
    if (type == T::Exp) return Get("Lab_Exp_Desc");
    // Equipment has no description text here, so its row is not looked up.
    if (type == T::EquipItem) return std::string();
    const std::optional<ItemTextKeys> row = ItemKeys(type, itemID);
    switch (type) {
        case T::UnitPiece:
            // The description is a shared sentence that takes the unit's name; the row's own desc
            // is not used.
            return row ? Format("Item_Info_Charactor", Get(row->name)) : std::string();
        case T::SkillPiece:
            return row ? Format("Item_Info_Spell", Get(row->name)) : std::string();
        case T::CostumeItem:
            return row ? Format("Item_Info_Costume", Get(row->desc), Get(row->name)) : std::string();
        case T::ConfirmBox:
            return Get(row ? row->desc : std::string());
        default:
            return row ? Get(row->desc) : std::string();
    }
}

// Text without the marker is returned as Get gave it. Otherwise the marker is removed and the
// column names in the text become numbered slots for the formatter.
std::optional<std::string> qoLocalization::ParserforStatTable(std::string_view key,
                                                              const SkillStatData* stat) {
    static constexpr std::string_view kMarker = "[LevelStatsTable]";
    std::string text = Get(key);
    if (text.find(kMarker) == std::string::npos) return text;
    // The search starts from the front each time, so a marker formed by removing another one goes
    // too.
    for (size_t at; (at = text.find(kMarker)) != std::string::npos;) text.erase(at, kMarker.size());
    for (size_t k = 0; k < StatTablecol.size(); ++k) {
        const std::string& col = StatTablecol[k];
        std::string slot = "{" + std::to_string(k) + "}";
        // The name at position 1 becomes "{1}", and the search continues behind the new slot.
        // Names are handled in list order, so one that is part of a later, longer name would be
        // replaced inside it first. An empty name would never let this loop end.
        for (size_t at = 0; (at = text.find(col, at)) != std::string::npos; at += slot.size())
            text.replace(at, col.size(), slot);
    }
    // Tested only once a marker was found: plain text is returned even for a null stat.
    if (!stat) return std::nullopt;
    return base::CsFormat::Format(text, 0, 10, 10, 10, 10);
}

// ---- CLocalize ------------------------------------------------------------------------------------

void CLocalize::TrimBeforeLocalize(std::string& key) {
    if (key.empty()) return;
    // Removes these characters anywhere: "Lab Exp" becomes "LabExp".
    std::erase_if(key, [](char c) { return c == ' ' || c == '"'; });
}

void CLocalize::TrimAfterLocalize(std::string& text) {
    if (text.empty()) return;
    // One pass, as a replace of the pair: a pair that only forms once another is gone stays.
    for (size_t at = 0; (at = text.find("\\r", at)) != std::string::npos;) text.erase(at, 2);
    // Drops the backslash and keeps the quote, then steps past it. Both passes look for a written
    // backslash followed by a character, not for a real carriage return.
    for (size_t at = 0; (at = text.find("\\\"", at)) != std::string::npos; ++at) text.erase(at, 1);
}

std::string CLocalize::SimpleWinCondition(EUtil::WinCondition condition) {
    // The member's name is part of the key, so renaming a member of the enum needs a matching key
    // in the tables.
    return qoLocalization::Get(
        base::CsFormat::Format("Simple_Wincondition_{0}", base::EnumToString(condition)));
}

std::string CLocalize::RoulletteRewardItem(EUtil::RouletteRewardType type) {
    using R = EUtil::RouletteRewardType;
    // The numbers in the keys do not follow the order of the cases: UNIT_PIECE uses 2 and
    // LEADER_PIECE uses 1. A value outside these eight leaves the switch and gives an empty text.
    switch (type) {
        case R::GOLD_SMALL:
            return qoLocalization::Get("Dat_Spin_Money_1");
        case R::GOLD_LARGE:
            return qoLocalization::Get("Dat_Spin_Money_2");
        case R::GEM_SMALL:
            return qoLocalization::Get("Dat_Spin_Cash_1");
        case R::GEM_LARGE:
            return qoLocalization::Get("Dat_Spin_Cash_2");
        case R::UNIT_PIECE:
            return qoLocalization::Get("Dat_Spin_Piece_2");
        case R::LEADER_PIECE:
            return qoLocalization::Get("Dat_Spin_Piece_1");
        case R::SKILL_PIECE:
            return qoLocalization::Get("Dat_Spin_Piece_3");
        case R::UNIT_UPGRADE_ITEM:
            return qoLocalization::Get("Dat_Spin_Upgrade_1");
    }
    return qoLocalization::Get("");
}

// Names just extraItem of the shared tables; until that lookup is set, the six item types relying
// on it have no row.
TOV_HOOK_STRUCT("qoLocalization::ItemTables", qoLocalization::itemTables(),
                extraItem);
