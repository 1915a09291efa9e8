/*
 * Builds the asset catalogue from a parsed JSON document and answers key lookups on it. For each
 * path string, ResourcesDataTable takes the first folder, BundleNameOf derives a bundle name from
 * folder and key, and ListOf picks the list from the part of that name before its first
 * underscore. The getters scan one list through Lookup and return a copy of the entry. One shared
 * instance holds the lists; Delete drops them but keeps the instance, so lookups find nothing
 * until ResourcesDataTable runs again.
 */
#include "data/ResourceDataBase.h"

#include <algorithm>
#include <memory>

#include "diagnostics/Debug.h"

namespace {

// The holder starts empty and is filled by I(), so HasInstance can ask about the catalogue without
// creating it.
std::unique_ptr<ResourceDataBase>& Instance() {
    static std::unique_ptr<ResourceDataBase> instance;
    return instance;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string RemoveAll(std::string text, std::string_view part) {
    // An empty part is found at position 0 every time, so without this return the loop below would
    // never end.
    if (part.empty()) return text;
    // The search restarts at the front after each erase, so a match formed by joining the two
    // sides goes too: removing "ab" from "aabb" leaves nothing.
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The position moves past the inserted text, so a replacement that contains the searched text
    // is not matched again. The searched text must not be empty, since an empty one matches at
    // every position.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string BeforeFirstDot(std::string_view text) {
    // Without a dot, find gives npos and the whole text is kept. With several, the first one cuts:
    // "a.b.png" gives "a".
    return std::string(text.substr(0, text.find('.')));
}

// Empty parts are kept, and n separators give n + 1 parts. Even an empty text yields one empty
// part, so callers may use parts[0] and back() without a size check.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The key without its sprite-sheet suffixes and extension.
std::string StemOf(std::string_view key) {
    std::vector<std::string> parts = SplitAt(key, '_');
    std::string stem(key);
    // The prefix test looks at the whole first part: "Sp_Hero.png" becomes "Hero", while
    // "Spear_1.png" falls through to the png case.
    if (parts[0] == "Sp") {
        stem = RemoveAll(stem, "Sp_");
    } else if (Contains(key, "png")) {
        // The last two parts are cut: "Hero_Sp_01.png" loses "_01.png", then "_Sp", leaving
        // "Hero". In a two-part key such as "Hero_1.png" the second removal looks for "_Hero",
        // finds none, and "Hero" stays. RemoveAll drops repeats as well, so "A_1_1_2.png" ends as
        // "A".
        stem = RemoveAll(stem, "_" + parts[parts.size() - 1]);
        // A key of one part has no second-to-last part to remove.
        if (parts.size() >= 2) stem = RemoveAll(stem, "_" + parts[parts.size() - 2]);
    }
    return BeforeFirstDot(stem);
}

// One row of the filing table: a rule, the text it compares and the list it selects. The text is
// read by Contains and Equals; MonsterNotNpc and Banner carry their words in Passes.
struct CategoryTest {
    enum class Rule { Contains, Equals, MonsterNotNpc, Banner } rule;
    std::string_view text;
    ResourceList list;
};

// The rows are tried from the top and the first match wins, so their order is part of the
// behaviour: "uiicon" is filed under icons because that row comes before "ui". Texture needs an
// exact match, so "uitexture" goes on to the "ui" row. A new category belongs ahead of any row
// whose text it contains.
constexpr CategoryTest kCategoryTests[] = {
    {CategoryTest::Rule::Contains, "action", ResourceList::ActionL},
    {CategoryTest::Rule::Contains, "lobby", ResourceList::LobbyL},
    {CategoryTest::Rule::Contains, "gameprefab", ResourceList::GamePrefabL},
    {CategoryTest::Rule::Contains, "icon", ResourceList::IconL},
    {CategoryTest::Rule::Contains, "image", ResourceList::ImageL},
    {CategoryTest::Rule::Contains, "langcommon", ResourceList::LangCommonL},
    {CategoryTest::Rule::Contains, "langtitle", ResourceList::LangTitleL},
    {CategoryTest::Rule::Contains, "langstory", ResourceList::LangStoryL},
    {CategoryTest::Rule::Contains, "material", ResourceList::MaterialL},
    {CategoryTest::Rule::Contains, "sound", ResourceList::SoundL},
    {CategoryTest::Rule::Contains, "txt", ResourceList::TextL},
    {CategoryTest::Rule::Equals, "texture", ResourceList::TextureL},
    {CategoryTest::Rule::Contains, "ui", ResourceList::UIL},
    {CategoryTest::Rule::Contains, "storyprefab", ResourceList::StoryPrefabL},
    {CategoryTest::Rule::MonsterNotNpc, "monster", ResourceList::MonsterL},
    {CategoryTest::Rule::Contains, "tip", ResourceList::TipL},
    {CategoryTest::Rule::Contains, "localinfo", ResourceList::LocalInfoL},
    {CategoryTest::Rule::Contains, "voicejp", ResourceList::VoicejpL},
    {CategoryTest::Rule::Contains, "voicekr", ResourceList::VoicekrL},
    {CategoryTest::Rule::Contains, "movies", ResourceList::MovieL},
    {CategoryTest::Rule::Contains, "character", ResourceList::CharacterL},
    {CategoryTest::Rule::Contains, "charsp", ResourceList::CharSpL},
    {CategoryTest::Rule::Contains, "mob", ResourceList::MobL},
    {CategoryTest::Rule::Contains, "event", ResourceList::EventL},
    {CategoryTest::Rule::Contains, "config", ResourceList::ConfigL},
    {CategoryTest::Rule::Contains, "battle", ResourceList::BattleL},
    {CategoryTest::Rule::Contains, "login", ResourceList::LoginL},
    {CategoryTest::Rule::Contains, "listitem", ResourceList::ListItemL},
    {CategoryTest::Rule::Contains, "popup", ResourceList::PopupL},
    {CategoryTest::Rule::Contains, "direction", ResourceList::DirectionL},
    {CategoryTest::Rule::Contains, "chapter", ResourceList::ChapterL},
    {CategoryTest::Rule::Contains, "bgstage", ResourceList::BgstageL},
    {CategoryTest::Rule::Contains, "mission", ResourceList::MissionL},
    {CategoryTest::Rule::Contains, "emote", ResourceList::EmoticonL},
    {CategoryTest::Rule::Banner, "", ResourceList::BannerL},
};

bool Passes(const CategoryTest& t, std::string_view category) {
    switch (t.rule) {
        case CategoryTest::Rule::Contains:
            return Contains(category, t.text);
        case CategoryTest::Rule::Equals:
            return category == t.text;
        case CategoryTest::Rule::MonsterNotNpc:
            // An npc category is refused here but still runs through the rows below, and lands in
            // no list if none of them matches.
            return Contains(category, "monster") && !Contains(category, "npc");
        case CategoryTest::Rule::Banner:
            // Four language variants share a single list. A category of plain "banner" passes none
            // of these tests.
            return Contains(category, "bannerkr") || Contains(category, "bannerjp") ||
                   Contains(category, "banneren") || Contains(category, "bannerchtw");
    }
    return false;
}

// List returns a reference, so the answer after Delete has to be an object that outlives the call.
const std::vector<ReData>& EmptyList() {
    static const std::vector<ReData> empty;
    return empty;
}

}  // namespace

ResourceDataBase& ResourceDataBase::I() {
    auto& i = Instance();
    if (!i) i = std::make_unique<ResourceDataBase>();
    return *i;
}

bool ResourceDataBase::HasInstance() {
    return Instance() != nullptr;
}

// Destroys the instance itself, unlike Delete, so references obtained from I() end here. The next
// I() starts with empty lists.
void ResourceDataBase::ResetInstanceForTests() {
    Instance().reset();
}

// Does not create an instance just to empty it. The instance survives, so references from I() stay
// valid, and a later ResourcesDataTable call can fill it again.
void ResourceDataBase::Delete() {
    auto& i = Instance();
    if (!i) return;
    if (i->lists_)
        for (auto& list : *i->lists_) list.clear();
    i->lists_.reset();
}

// The enum value is the array index, unchecked, so ResourceList must stay numbered from 0 and in
// step with kResourceListCount. The reference shows the live list: a rebuild changes its contents
// and Delete ends it.
const std::vector<ReData>& ResourceDataBase::List(ResourceList list) const {
    return lists_ ? (*lists_)[static_cast<size_t>(list)] : EmptyList();
}

// Characters, sprite characters, mobs and lobby assets get a bundle name per asset, made from the
// lower-cased key; other folders name their bundle directly, in the case they are written in. The
// folder tests are case-sensitive, and the first that matches decides.
std::string ResourceDataBase::BundleNameOf(std::string_view folder, std::string_view key) {
    if (Contains(folder, "character")) {
        std::string k(key);
        // Animation assets share the bundle of their character: "Hero_anim.prefab" loses
        // "_anim.prefab" and gives "character_hero", the same as "Hero.prefab".
        if (Contains(k, "anim")) k = RemoveAll(k, "_" + SplitAt(key, '_').back());
        return "character_" + Lower(BeforeFirstDot(k));
    }
    if (Contains(folder, "charsp")) return "charsp_" + Lower(StemOf(key));
    if (Contains(folder, "mob")) {
        // The folder's last segment is dropped and "mob_origin" shortened: folder "mob_origin_a"
        // with key "Slime.prefab" gives "mob_slime".
        size_t last = folder.rfind('_');
        // A folder without "_" is taken whole.
        std::string head(last == std::string_view::npos ? folder : folder.substr(0, last));
        return ReplaceAll(head, "mob_origin", "mob") + "_" + Lower(StemOf(key));
    }
    if (Contains(folder, "lobby")) return "lobby_" + Lower(BeforeFirstDot(key));
    return std::string(folder);
}

std::optional<ResourceList> ResourceDataBase::ListOf(std::string_view bundleName) {
    // Only the text before the first underscore is tested, so words from the asset's own name
    // cannot misfile it: "character_icon" is judged as "character", not as an icon.
    std::string_view category = bundleName.substr(0, bundleName.find('_'));
    for (const CategoryTest& t : kCategoryTests)
        if (Passes(t, category)) return t.list;
    return std::nullopt;
}

// Replaces the whole catalogue in one pass. Members that are not strings, have no backslash in
// their path or match no category are skipped without a log; they show up later as failed lookups.
void ResourceDataBase::ResourcesDataTable(const SocketJSONObject::Ptr& jData) {
    if (!jData) {
        Debug::Log("ResourcesData Load Failed : jData == null", DLogType::Log);
        return;
    }
    // After Delete the lists are gone, so they are made again before being filled.
    if (!lists_) lists_.emplace();
    for (auto& list : *lists_) list.clear();
    const auto& keys = jData->keys();
    const auto& values = jData->list();
    // Keys and values are parallel arrays; stopping at the shorter one keeps both indexes in
    // range.
    for (size_t k = 0; k < keys.size() && k < values.size(); ++k) {
        const std::string key(keys[k]);
        if (!values[k] || !values[k]->IsString()) continue;
        const std::string path(values[k]->str());
        size_t first = path.find('\\');
        if (first == std::string::npos) continue;
        size_t last = path.rfind('\\');
        const std::string folder = path.substr(0, first);
        // For key "Sword.png" and path "icon\sub\Sword.png" the folder is "icon", the bundle name
        // "icon" and the name in the bundle "Sword.png"; the middle folders survive only in
        // EditerPath.
        ReData entry{key, BundleNameOf(folder, key), path.substr(last + 1), path};
        std::optional<ResourceList> list = ListOf(entry.BundleName);
        if (!list) continue;
        // Stage backgrounds get their own bundle each, but only after ListOf has filed them by
        // folder. The key keeps its case here: "Stage_01.prefab" gives "bgstage_Stage_01".
        if (*list == ResourceList::BgstageL) entry.BundleName = "bgstage_" + BeforeFirstDot(key);
        (*lists_)[static_cast<size_t>(*list)].push_back(std::move(entry));
    }
}

std::optional<ReData> ResourceDataBase::Lookup(ResourceList list, std::string_view logName,
                                               std::string_view key) const {
    // After Delete this returns before the log line, so lookups made during shutdown stay quiet.
    if (!lists_) return std::nullopt;
    // A linear scan with an exact, case-sensitive comparison, extension included. If a key occurs
    // twice in a list, the earlier entry wins. The result is a copy, so it outlives a rebuild of
    // the lists.
    for (const ReData& entry : (*lists_)[static_cast<size_t>(list)])
        if (entry.Key == key) return entry;
    Debug::Log(std::string(logName) + " Fail key : " + std::string(key), DLogType::Log);
    return std::nullopt;
}

// The getters differ only in the list they scan and the name a miss is logged under. They share
// one signature, which lets ResourceLoader hold them as member pointers; changing it means
// changing its Getter type too.
std::optional<ReData> ResourceDataBase::GetActionR(std::string_view key) const {
    return Lookup(ResourceList::ActionL, "GetActionR", key);
}
std::optional<ReData> ResourceDataBase::GetGamePrefabR(std::string_view key) const {
    return Lookup(ResourceList::GamePrefabL, "GetGamePrefabR", key);
}
std::optional<ReData> ResourceDataBase::GetIconR(std::string_view key) const {
    return Lookup(ResourceList::IconL, "GetIconR", key);
}
std::optional<ReData> ResourceDataBase::GetImageR(std::string_view key) const {
    return Lookup(ResourceList::ImageL, "GetImageR", key);
}
std::optional<ReData> ResourceDataBase::GetLangCommonR(std::string_view key) const {
    return Lookup(ResourceList::LangCommonL, "GetLangCommonR", key);
}
std::optional<ReData> ResourceDataBase::GetLangTitleR(std::string_view key) const {
    return Lookup(ResourceList::LangTitleL, "GetLangTitleR", key);
}
std::optional<ReData> ResourceDataBase::GetLangStoryR(std::string_view key) const {
    return Lookup(ResourceList::LangStoryL, "GetLangStoryR", key);
}
std::optional<ReData> ResourceDataBase::GetMaterialR(std::string_view key) const {
    return Lookup(ResourceList::MaterialL, "GetMaterialR", key);
}
std::optional<ReData> ResourceDataBase::GetSoundR(std::string_view key) const {
    return Lookup(ResourceList::SoundL, "GetSoundR", key);
}
std::optional<ReData> ResourceDataBase::GetTextR(std::string_view key) const {
    return Lookup(ResourceList::TextL, "GetTextR", key);
}
std::optional<ReData> ResourceDataBase::GetTextureR(std::string_view key) const {
    return Lookup(ResourceList::TextureL, "GetTextureR", key);
}
std::optional<ReData> ResourceDataBase::GetUIR(std::string_view key) const {
    return Lookup(ResourceList::UIL, "GetUIR", key);
}
std::optional<ReData> ResourceDataBase::GetStoryPrefabR(std::string_view key) const {
    return Lookup(ResourceList::StoryPrefabL, "GetStoryPrefabR", key);
}
std::optional<ReData> ResourceDataBase::GetMonsterR(std::string_view key) const {
    return Lookup(ResourceList::MonsterL, "GetMonsterR", key);
}
std::optional<ReData> ResourceDataBase::GetTipR(std::string_view key) const {
    return Lookup(ResourceList::TipL, "GetTipR", key);
}
std::optional<ReData> ResourceDataBase::GetLocalInfoR(std::string_view key) const {
    return Lookup(ResourceList::LocalInfoL, "GetLocalInfoR", key);
}
std::optional<ReData> ResourceDataBase::GetVoiceJpR(std::string_view key) const {
    return Lookup(ResourceList::VoicejpL, "GetVoiceJpR", key);
}
std::optional<ReData> ResourceDataBase::GetVoiceKrR(std::string_view key) const {
    return Lookup(ResourceList::VoicekrL, "GetVoiceKrR", key);
}
std::optional<ReData> ResourceDataBase::GetMovieR(std::string_view key) const {
    // A miss is logged as GetVideoR, so that is the name to search for in the log.
    return Lookup(ResourceList::MovieL, "GetVideoR", key);
}
std::optional<ReData> ResourceDataBase::GetCharacterR(std::string_view key) const {
    return Lookup(ResourceList::CharacterL, "GetCharacterR", key);
}
std::optional<ReData> ResourceDataBase::GetCharSpR(std::string_view key) const {
    // A miss is logged as GetSpCharR.
    return Lookup(ResourceList::CharSpL, "GetSpCharR", key);
}
std::optional<ReData> ResourceDataBase::GetMobR(std::string_view key) const {
    return Lookup(ResourceList::MobL, "GetMobR", key);
}
std::optional<ReData> ResourceDataBase::GetConfigR(std::string_view key) const {
    return Lookup(ResourceList::ConfigL, "GetConfigR", key);
}
std::optional<ReData> ResourceDataBase::GetEventR(std::string_view key) const {
    return Lookup(ResourceList::EventL, "GetEventR", key);
}
std::optional<ReData> ResourceDataBase::GetLobbyR(std::string_view key) const {
    return Lookup(ResourceList::LobbyL, "GetLobbyR", key);
}
std::optional<ReData> ResourceDataBase::GetBattleR(std::string_view key) const {
    return Lookup(ResourceList::BattleL, "GetBattleR", key);
}
std::optional<ReData> ResourceDataBase::GetLoginR(std::string_view key) const {
    return Lookup(ResourceList::LoginL, "GetLoginR", key);
}
std::optional<ReData> ResourceDataBase::GetListItemR(std::string_view key) const {
    return Lookup(ResourceList::ListItemL, "GetListItemR", key);
}
std::optional<ReData> ResourceDataBase::GetPopupR(std::string_view key) const {
    return Lookup(ResourceList::PopupL, "GetPopupR", key);
}
std::optional<ReData> ResourceDataBase::GetDirectionR(std::string_view key) const {
    return Lookup(ResourceList::DirectionL, "GetDirectionR", key);
}
std::optional<ReData> ResourceDataBase::GetChapterR(std::string_view key) const {
    return Lookup(ResourceList::ChapterL, "GetChapterR", key);
}
std::optional<ReData> ResourceDataBase::GetBgStageR(std::string_view key) const {
    return Lookup(ResourceList::BgstageL, "GetBgStageR", key);
}
std::optional<ReData> ResourceDataBase::GetMissionR(std::string_view key) const {
    return Lookup(ResourceList::MissionL, "GetMissionR", key);
}
std::optional<ReData> ResourceDataBase::GetEmoticonR(std::string_view key) const {
    return Lookup(ResourceList::EmoticonL, "GetEmoticonR", key);
}
std::optional<ReData> ResourceDataBase::GetBannerR(std::string_view key) const {
    // The language variants are not told apart: if two of them hold the same key, the one earlier
    // in the catalogue is returned.
    return Lookup(ResourceList::BannerL, "GetBannerR", key);
}
