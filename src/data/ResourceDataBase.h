// ResourceDataBase: the asset catalogue. It maps every asset key (a file name with its
// extension, as the resource loader builds it) to the bundle that holds the asset and the
// asset's name inside it, from one JSON file of key -> authoring path ("folder\\sub\\File.ext":
// the first folder names the bundle). Entries are filed into 35 lists, one per category, in the
// file's member order; each lookup scans its own list.
//
// A miss logs "<lookup> Fail key : <key>" and answers nothing; after Delete every lookup answers
// nothing. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"

struct ReData {
    std::string Key;
    std::string BundleName;
    std::string BundlePath;  // the asset's name in the bundle: the path after its last backslash
    std::string EditerPath;  // the authoring path as the catalogue gives it
    bool operator==(const ReData&) const = default;
};

// The 35 lists, in their field order.
enum class ResourceList : int {
    ActionL,
    GamePrefabL,
    IconL,
    ImageL,
    LangCommonL,
    LangTitleL,
    LangStoryL,
    MaterialL,
    SoundL,
    TextL,
    TextureL,
    UIL,
    StoryPrefabL,
    MonsterL,
    TipL,
    LocalInfoL,
    VoicejpL,
    VoicekrL,
    MovieL,
    CharacterL,
    CharSpL,
    MobL,
    ConfigL,
    EventL,
    LobbyL,
    BattleL,
    LoginL,
    ListItemL,
    PopupL,
    DirectionL,
    ChapterL,
    BgstageL,
    MissionL,
    EmoticonL,
    BannerL,
};
inline constexpr size_t kResourceListCount = 35;

class ResourceDataBase {
public:
    static ResourceDataBase& I();
    static bool HasInstance();
    static void ResetInstanceForTests();

    // Rebuilds every list from a parsed catalogue file; an absent document changes nothing.
    void ResourcesDataTable(const SocketJSONObject::Ptr& jData);
    // At quit: empties and drops the lists.
    static void Delete();

    // The entries of one list (empty after Delete).
    const std::vector<ReData>& List(ResourceList list) const;

    std::optional<ReData> GetActionR(std::string_view key) const;
    std::optional<ReData> GetGamePrefabR(std::string_view key) const;
    std::optional<ReData> GetIconR(std::string_view key) const;
    std::optional<ReData> GetImageR(std::string_view key) const;
    std::optional<ReData> GetLangCommonR(std::string_view key) const;
    std::optional<ReData> GetLangTitleR(std::string_view key) const;
    std::optional<ReData> GetLangStoryR(std::string_view key) const;
    std::optional<ReData> GetMaterialR(std::string_view key) const;
    std::optional<ReData> GetSoundR(std::string_view key) const;
    std::optional<ReData> GetTextR(std::string_view key) const;
    std::optional<ReData> GetTextureR(std::string_view key) const;
    std::optional<ReData> GetUIR(std::string_view key) const;
    std::optional<ReData> GetStoryPrefabR(std::string_view key) const;
    std::optional<ReData> GetMonsterR(std::string_view key) const;
    std::optional<ReData> GetTipR(std::string_view key) const;
    std::optional<ReData> GetLocalInfoR(std::string_view key) const;
    std::optional<ReData> GetVoiceJpR(std::string_view key) const;
    std::optional<ReData> GetVoiceKrR(std::string_view key) const;
    std::optional<ReData> GetMovieR(std::string_view key) const;
    std::optional<ReData> GetCharacterR(std::string_view key) const;
    std::optional<ReData> GetCharSpR(std::string_view key) const;
    std::optional<ReData> GetMobR(std::string_view key) const;
    std::optional<ReData> GetConfigR(std::string_view key) const;
    std::optional<ReData> GetEventR(std::string_view key) const;
    std::optional<ReData> GetLobbyR(std::string_view key) const;
    std::optional<ReData> GetBattleR(std::string_view key) const;
    std::optional<ReData> GetLoginR(std::string_view key) const;
    std::optional<ReData> GetListItemR(std::string_view key) const;
    std::optional<ReData> GetPopupR(std::string_view key) const;
    std::optional<ReData> GetDirectionR(std::string_view key) const;
    std::optional<ReData> GetChapterR(std::string_view key) const;
    std::optional<ReData> GetBgStageR(std::string_view key) const;
    std::optional<ReData> GetMissionR(std::string_view key) const;
    std::optional<ReData> GetEmoticonR(std::string_view key) const;
    std::optional<ReData> GetBannerR(std::string_view key) const;

    // The bundle name the catalogue derives for an asset key and its authoring folder.
    static std::string BundleNameOf(std::string_view folder, std::string_view key);
    // The list an entry of that bundle name goes to; nothing when no category matches.
    static std::optional<ResourceList> ListOf(std::string_view bundleName);

private:
    std::optional<ReData> Lookup(ResourceList list, std::string_view logName, std::string_view key) const;

    std::optional<std::array<std::vector<ReData>, kResourceListCount>> lists_{std::in_place};
};
