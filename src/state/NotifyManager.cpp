/*
 * Lights and clears the red dots on the game's screens and remembers, per player, what keeps them
 * lit. InitDB lists rows that tie a dot's position to show conditions and to the delete kinds that
 * clear them, and Initialize turns each row into a NotifyInfo that reloads its pending kinds from
 * local storage. Show events make kinds pending with a value, delete events remove values, and a
 * further pass serves rows that gather other positions. Storage keys carry the player id, so a
 * change of player needs InitailizeNotify.
 */
#include "state/NotifyManager.h"

#include <algorithm>
#include <charconv>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "enums/ItemEnums.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "engine/GameObject.h"
#include "state/ContentTables.h"
#include "state/DispatchRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

using namespace Notify;
using UC = EUtil::UserContents;

namespace {

// Holds the one owning pointer. It stays empty until Current() or InitailizeNotify() fills it,
// which is why Existing() can return null.
std::unique_ptr<NotifyManager>& CurrentManager() {
    static std::unique_ptr<NotifyManager> current;
    return current;
}

// Accepts a text only when the whole of it is a number that fits 32 bits: "12" gives 12, while
// "12a", an empty text or an overflowing number gives nullopt.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

bool Contains(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::string Join(std::string_view a, std::string_view b, std::string_view c) {
    return std::string(a) + "." + std::string(b) + "." + std::string(c);
}

// Gives 0 when the tables or the user info are not there yet, so the content checks then run as
// for stage 0.
int32_t NextStage() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
}

// NoContents counts as closed without asking the database.
bool ContentOpen(UC content) {
    if (content == UC::NoContents) return false;
    return UserDataBase::IsContentsOpen(content, NextStage());
}

// Whether the entry's table can ever make the kind pending.
bool OwnKind(const NotifyData& data, NotiDeleteCondition kind) {
    for (const auto& c : data.Conditions)
        if (std::find(c.DeleteConditions.begin(), c.DeleteConditions.end(), kind) != c.DeleteConditions.end())
            return true;
    return false;
}

}  // namespace

// ---- records ---------------------------------------------------------------------------------------------

NotifyData& NotifyData::SetLockCondition(NotiLockCondition con, int32_t value) {
    // Only the listed kinds are kept as a lock. With another kind the row loses its lock, and
    // LockConditionCheck then lets it through.
    switch (con) {
        case NotiLockCondition::Level:
        case NotiLockCondition::StoryPve_ID:
        case NotiLockCondition::ContentOpen:
        case NotiLockCondition::KnightsBond:
            LockCondition = NotiLockConditionInfo{con, value};
            break;
        default:
            LockCondition.reset();
            break;
    }
    return *this;
}

NotifyInfo::NotifyInfo(const NotifyData& d, int32_t value, int32_t storageIndex)
    : data(d), positionValue(value), storageIndex_(storageIndex) {
    // Has to run after the members are set, because the storage keys are built from data and
    // storageIndex_.
    LoadCheckDelete();
}

// The number part of the storage keys. A negative index gives the plain table value, such as "0";
// index 21 gives "0#21", which keeps two rows with the same position and value apart.
std::string NotifyInfo::ValueText() const {
    std::string v = std::to_string(data.PositionValue);
    if (storageIndex_ >= 0) v += "#" + std::to_string(storageIndex_);
    return v;
}

// Key of the list that names the pending kinds. The values of each kind lie under a separate key
// that also holds the kind's name.
std::string NotifyInfo::Key_NotiPosDeletes() const {
    return Join(base::EnumName(data.Position), ValueText(), NotifyManager::UserKey());
}
std::string NotifyInfo::GetKey_NotiPosDeletes(NotiDeleteCondition kind) const {
    return std::string(base::EnumName(data.Position)) + "." + ValueText() + "." +
           std::string(base::EnumName(kind)) + "." + NotifyManager::UserKey();
}
// Same text as Key_NotiPosDeletes() without the "#" part, so the two are equal for a row whose
// storage index is negative.
std::string NotifyInfo::LegacyKey() const {
    return Join(base::EnumName(data.Position), std::to_string(data.PositionValue), NotifyManager::UserKey());
}
std::string NotifyInfo::LegacyKey(NotiDeleteCondition kind) const {
    return std::string(base::EnumName(data.Position)) + "." + std::to_string(data.PositionValue) + "." +
           std::string(base::EnumName(kind)) + "." + NotifyManager::UserKey();
}

// Both the condition and its value must match, and the first match in the row is returned.
const NotifyConditionData* NotifyInfo::GetNotifyCondition(NotiShowCondition con, int32_t value) const {
    for (const auto& c : data.Conditions)
        if (c.ShowCondition == con && c.ShowConditionValue == value) return &c;
    return nullptr;
}
const NotifyConditionData* NotifyInfo::GetContainShowCondition(NotiShowCondition con) const {
    for (const auto& c : data.Conditions)
        if (c.ShowCondition == con) return &c;
    return nullptr;
}
// Returns a pointer into checkNotiDelete, which adding or erasing a kind can invalidate.
NotifyDeleteCondition* NotifyInfo::GetNotifyDeleteCondition(NotiDeleteCondition kind) {
    for (auto& d : checkNotiDelete)
        if (d.DeleteConditions == kind) return &d;
    return nullptr;
}

// Turns a show event into pending delete kinds: each kind of the matching condition receives
// deleteValue. A row without a matching condition is left alone. The dot is refreshed once, after
// the kinds are in place.
void NotifyInfo::AddNotiShowCondition(NotiShowCondition con, int32_t showValue, int32_t deleteValue) {
    if (con == NotiShowCondition::None) return;
    const NotifyConditionData* cond = GetNotifyCondition(con, showValue);
    if (!cond) return;
    for (NotiDeleteCondition kind : cond->DeleteConditions) AddNotiDeleteCondition(kind, deleteValue);
    CheckNotiOn(nullptr);
}

// Adds one value to a pending kind, creating the kind if needed. Kinds that need no value are
// stored under 0, so repeated events collapse into a single entry. A value already held returns
// early and skips the save.
void NotifyInfo::AddNotiDeleteCondition(NotiDeleteCondition kind, int32_t value) {
    if (kind == NotiDeleteCondition::None) return;
    if (!IsNeedValueNotiDeleteCondition(kind)) value = 0;
    if (NotifyDeleteCondition* pending = GetNotifyDeleteCondition(kind)) {
        if (Contains(pending->Values, value)) return;
        pending->Values.push_back(value);
    } else {
        checkNotiDelete.push_back({kind, {value}, false});
    }
    SaveCheckDelete();
}

// Takes one value from a pending kind, or every value when given -1. Unlike the add, it does not
// turn the value into 0 for kinds that need none, so callers pass 0 or -1 for those. With values
// {5, 7}, deleting 5 leaves the kind pending on 7; deleting 7 as well removes the kind.
void NotifyInfo::DeleteNotiCondition(NotiDeleteCondition kind, int32_t value) {
    if (kind == NotiDeleteCondition::None) return;
    auto it = std::find_if(checkNotiDelete.begin(), checkNotiDelete.end(),
                           [&](const NotifyDeleteCondition& d) { return d.DeleteConditions == kind; });
    if (it == checkNotiDelete.end()) return;
    if (value == -1) {
        it->Values.clear();
    } else {
        auto v = std::find(it->Values.begin(), it->Values.end(), value);
        if (v != it->Values.end()) it->Values.erase(v);
    }
    if (it->Values.empty()) {
        // The kind's stored values must be emptied here, before the erase: SaveCheckDelete writes
        // only kinds that are still pending and would leave the old list behind.
        CFunc::SetLocalMemoryStringList(GetKey_NotiPosDeletes(kind), {});
        checkNotiDelete.erase(it);
    }
    CheckNotiOn(nullptr);
    SaveCheckDelete();
}

// A non-null object becomes the one this row drives; null refreshes the object remembered earlier.
// The row keeps a bare pointer, so the object must outlive the tie or be dropped through Forget.
// SetActive is called only when the state really changes.
void NotifyInfo::CheckNotiOn(NotifyObject* obj) {
    if (obj) notiObj = obj;
    if (!notiObj) return;
    engine::GameObject* dot = notiObj->Reddot.get();
    if (dot && dot->activeSelf() != IsShow()) dot->SetActive(IsShow());
}

// For a gathering row, adds the position number of each lit row it lists as a pending value.
// Values already held are ignored further down, so running this again adds nothing twice.
void NotifyInfo::CheckOnContainReddotOption(const std::vector<std::unique_ptr<NotifyInfo>>& infos) {
    const NotifyConditionData* cond = GetContainShowCondition(NotiShowCondition::ContainOtherReddots);
    if (!cond) return;
    for (const auto& other : infos) {
        if (!other->IsShow()) continue;
        const auto& list = cond->ContainPositions;
        if (std::find(list.begin(), list.end(), other->Position()) == list.end()) continue;
        // The 0 has to equal the show value that the gather helper in InitDB gives its condition,
        // or the lookup finds nothing.
        AddNotiShowCondition(NotiShowCondition::ContainOtherReddots, 0, static_cast<int32_t>(other->Position()));
    }
}

void NotifyInfo::CheckOffContainReddotOption(const std::vector<std::unique_ptr<NotifyInfo>>& infos) {
    const NotifyConditionData* cond = GetContainShowCondition(NotiShowCondition::ContainOtherReddots);
    if (!cond) return;
    for (const auto& other : infos) {
        const auto& list = cond->ContainPositions;
        if (std::find(list.begin(), list.end(), other->Position()) == list.end()) continue;
        if (!other->IsShow()) continue;
        AddNotiDeleteCondition(NotiDeleteCondition::OffOtherReddot, static_cast<int32_t>(other->Position()));
    }
}

bool NotifyInfo::DeleteNotiCheck(NotiDeleteCondition kind, int32_t value) const {
    for (const auto& d : checkNotiDelete)
        if (d.DeleteConditions == kind && Contains(d.Values, value)) return true;
    return false;
}
// Looks under every pending kind, whereas DeleteNotiCheck wants the kind to match too.
bool NotifyInfo::DeleteNotiCheckFromValue(int32_t value) const {
    for (const auto& d : checkNotiDelete)
        if (Contains(d.Values, value)) return true;
    return false;
}

// Rebuilds the pending kinds from storage in two steps: the list of kind names, then one list of
// values per kind. Unknown or repeated kinds, unreadable or repeated values, and kinds left with
// no value are skipped.
void NotifyInfo::LoadCheckDelete() {
    checkNotiDelete.clear();
    const auto kinds = CFunc::GetLocalMemoryStringList(Key_NotiPosDeletes());
    if (!kinds) return;
    for (const auto& name : *kinds) {
        // Only this class writes these lists; a name or number that does not read back is dropped.
        const auto kind = base::EnumParse<NotiDeleteCondition>(name);
        if (!kind || !base::EnumIsDefined(*kind) || GetNotifyDeleteCondition(*kind)) continue;
        const auto values = CFunc::GetLocalMemoryStringList(GetKey_NotiPosDeletes(*kind));
        if (!values) continue;
        // The last member is true for a kind read from storage and false for one added by an
        // event.
        NotifyDeleteCondition pending{*kind, {}, true};
        for (const auto& v : *values)
            if (auto n = ParseInt(v); n && !Contains(pending.Values, *n)) pending.Values.push_back(*n);
        if (!pending.Values.empty()) checkNotiDelete.push_back(std::move(pending));
    }
}

// Writes the whole pending state each time. The values go first and the list of names last, so a
// name in the new list has its values already stored. With nothing pending, an empty list of names
// replaces the old one.
void NotifyInfo::SaveCheckDelete() const {
    std::vector<std::string> names;
    for (const auto& d : checkNotiDelete) {
        std::vector<std::string> values;
        for (int32_t v : d.Values) values.push_back(std::to_string(v));
        CFunc::SetLocalMemoryStringList(GetKey_NotiPosDeletes(d.DeleteConditions), values);
        names.emplace_back(base::EnumName(d.DeleteConditions));
    }
    CFunc::SetLocalMemoryStringList(Key_NotiPosDeletes(), names);
}

// ---- the manager -----------------------------------------------------------------------------------------

NotifyManager& NotifyManager::Current() {
    auto& current = CurrentManager();
    if (!current) {
        // The pointer is set before Initialize runs, so a call to Current() from within it would
        // get this same object instead of starting another one.
        current = std::make_unique<NotifyManager>();
        current->Initialize();
    }
    return *current;
}

NotifyManager* NotifyManager::Existing() {
    return CurrentManager().get();
}

// Replaces the manager and reloads for the present player id. The old object is destroyed, so
// references from Current() and NotifyInfo pointers taken before are no longer valid, and screens
// must be shown again to tie their dots to the new rows.
void NotifyManager::InitailizeNotify() {
    if (auto& current = CurrentManager()) current->Clear();
    CurrentManager() = std::make_unique<NotifyManager>();
    CurrentManager()->Initialize();
}

namespace {
bool& NotifyRenewsAtLogin() {
    static bool renews = false;
    return renews;
}
}  // namespace

// Does nothing unless SetRenewAtLogin(true) was called earlier; the flag starts as false and is
// kept outside the manager, so it outlives a renewal.
void NotifyManager::RenewAtLogin() {
    if (NotifyRenewsAtLogin()) InitailizeNotify();
}

void NotifyManager::SetRenewAtLogin(bool renew) {
    NotifyRenewsAtLogin() = renew;
}

std::string NotifyManager::UserKey() {
    return std::to_string(CFunc::PlayerObjectID());
}

// Static rather than part of a manager, so registered screens survive InitailizeNotify.
std::map<ShowPosition, NotifyManager::ScreenBadges>& NotifyManager::Screens() {
    static std::map<ShowPosition, ScreenBadges> screens;
    return screens;
}

// Hands back the source that was registered before, so a caller can put it back later. The first
// registration for a position returns an empty one.
NotifyManager::ScreenBadges NotifyManager::RegisterScreen(ShowPosition position, ScreenBadges source) {
    ScreenBadges& slot = Screens()[position];
    ScreenBadges previous = std::move(slot);
    slot = std::move(source);
    return previous;
}

void NotifyManager::InitDB() {
    using S = NotiShowCondition;
    using D = NotiDeleteCondition;
    using P = NotiPosition;
    using SP = ShowPosition;
    using L = NotiLockCondition;
    // Row order matters: lookups by position take the first match, and a row's place in the list
    // becomes part of its storage key when it shares position and value with an earlier row.
    defaultInfos.clear();
    // The returned reference points into defaultInfos and holds only until the next row is added,
    // so SetLockCondition is chained on at once.
    auto entry = [&](SP show, P pos, int32_t value, std::vector<NotifyConditionData> conditions) -> NotifyData& {
        NotifyData d;
        d.ShowPosition = show;
        d.Position = pos;
        d.PositionValue = value;
        d.Conditions = std::move(conditions);
        defaultInfos.push_back(std::move(d));
        return defaultInfos.back();
    };
    auto c = [](S show, std::vector<D> deletes, bool save = false, int32_t showValue = 0) {
        return NotifyConditionData{show, std::move(deletes), save, showValue, {}};
    };
    // The server's code is the show value. A ServerOn event with 20201, for example, reaches the
    // OutSide_Daily row and makes Daily_1StageClear pending.
    auto server = [](int32_t code, std::vector<D> deletes) {
        return NotifyConditionData{S::ServerOn, std::move(deletes), false, code, {}};
    };
    // A row built with this lights because other positions are lit. Once OutSide_Daily is on, the
    // Lobby_Outdoor row holds OffOtherReddot with the number of OutSide_Daily as its value.
    auto gather = [](std::vector<P> positions) {
        return NotifyConditionData{S::ContainOtherReddots, {D::OffOtherReddot}, false, 0, std::move(positions)};
    };
    auto open = [](UC content) { return static_cast<int32_t>(content); };

    entry(SP::HudLobby, P::Lobby_AutoReward, 0, {c(S::AutoReward_Full, {D::GetAutoRewrad}, true)});
    entry(SP::HudLobby, P::Lobby_Hamburger_Album, 0,
          {c(S::GetNew_Equip, {D::EnterGuidbook}, true), c(S::GetNew_Spell, {D::EnterGuidbook}, true),
           c(S::GetNew_Unit, {D::EnterGuidbook}, true)});
    entry(SP::HudLobby, P::Lobby_Hamburger_Making, 0, {c(S::New_MakingItemCheck, {D::Making_Noti_Delete})})
        .SetLockCondition(L::ContentOpen, open(UC::MakingEquip));
    entry(SP::HudLobby, P::Lobby_Mission, 0,
          {c(S::Mission_Complete, {D::Mission_GetRewards}, true), c(S::Mission_NewMission, {D::Mission_QuestUI}, true)});
    entry(SP::HudLobby, P::Lobby_Manage, 0,
          {c(S::GetNew_Unit, {D::Manage_TouchNewUnit}, true), c(S::GetNew_Spell, {D::Manage_TouchNewSkill}, true),
           c(S::GetNew_KnightsBond, {D::Manage_TouchNewKnightsBond}, true)})
        .SetLockCondition(L::ContentOpen, open(UC::Manager));
    entry(SP::UIUnitList, P::UIUnitList_Item, 0, {c(S::GetNew_Unit, {D::Manage_TouchNewUnit}, true)});
    entry(SP::UIUnitList, P::UIUnitList_Item, 1, {c(S::GetNew_Spell, {D::Manage_TouchNewSkill}, true)})
        .SetLockCondition(L::ContentOpen, open(UC::SpellCount));
    entry(SP::UIUnitList, P::UIUnitList_Item, 2, {c(S::GetNew_KnightsBond, {D::Manage_TouchNewKnightsBond}, true)})
        .SetLockCondition(L::KnightsBond, open(UC::KnightsBond));
    entry(SP::UIUnitListPopup, P::UIManage_ChItem_SS, 0, {c(S::GetNew_Unit, {D::Manage_TouchNewUnit}, true)});
    entry(SP::HudLobby, P::Lobby_Inventory, 0, {c(S::GetNew_ItemStack, {D::Inventory_Open})});
    entry(SP::HudLobby, P::Lobby_GuideQuest, 0, {c(S::GuideQuest_RemainRewards, {D::GuideQuest_RewardGet})});
    // Code 10601 makes both kinds pending at once, and each is cleared by its own delete event.
    entry(SP::HudLobby, P::Lobby_Contract, 0, {server(10601, {D::Contract_ChSelect, D::Contract_Restart})});
    entry(SP::HudLobby, P::Lobby_Outdoor, 0,
          {gather({P::OutSide_Daily, P::OutSide_ChStory, P::OutSide_Tower, P::OutSide_Weekly, P::OutSide_Collection})})
        .SetLockCondition(L::ContentOpen, open(UC::OutDoor));
    entry(SP::HudLobby, P::Lobby_Outdoor_PVP, 0,
          {gather({P::OutSide_Colloseum, P::OutSide_FairArena, P::OutSide_HighArena})})
        .SetLockCondition(L::ContentOpen, open(UC::OutDoor_PVP));
    entry(SP::UIOutSide, P::OutSide_Daily, 0,
          {server(20201, {D::Daily_1StageClear}), server(20203, {D::Daily_GetAllBoxReward}),
           server(20202, {D::Daily_GetAllDayReward})})
        .SetLockCondition(L::ContentOpen, open(UC::DailyDungeon));
    entry(SP::UIOutSide, P::OutSide_Tower, 0, {c(S::Contents_Open, {D::Tower_Open}, true)})
        .SetLockCondition(L::ContentOpen, open(UC::Tower));
    entry(SP::UIOutSide, P::OutSide_Weekly, 0,
          {server(20301, {D::Weekly_UseAllTicket}), server(20302, {D::Weekly_GetAllDayReward})})
        .SetLockCondition(L::ContentOpen, open(UC::WeeklyDungeon));
    entry(SP::UIOutSide, P::OutSide_ChStory, 0,
          {server(20101, {D::ChStory_AllStageClear}), server(20101, {D::ChStory_BannerAllStageClear})})
        .SetLockCondition(L::ContentOpen, open(UC::ChStory));
    entry(SP::UIOutSide, P::OutSide_Collection, 0, {c(S::Collection_Enable, {D::Collection_AllCollectionEnd}, true)})
        .SetLockCondition(L::ContentOpen, open(UC::Collection));
    {
        // Built by hand because the server helper leaves the save member false and this condition
        // needs IsHardwareSave set.
        NotifyConditionData coin = server(20601, {D::FairArena_CoinLimit});
        coin.IsHardwareSave = true;
        entry(SP::UIOutDoor_PVP, P::OutSide_FairArena, 0, {coin}).SetLockCondition(L::ContentOpen, open(UC::FairArena));
    }
    entry(SP::HudLobby, P::Lobby_Manage, 0, {gather({P::Manage_Spell, P::Manage_Unit, P::Manage_Spell})});
    entry(SP::UIUnitList, P::Manage_Unit, 0, {gather({P::UIManage_ChItem_SS})})
        .SetLockCondition(L::ContentOpen, open(UC::ChLvUp));
    entry(SP::UIUnitList, P::Manage_Spell, 0, {gather({P::UIManage_SpellItem_SS})});
    entry(SP::HudLobby, P::Lobby_Guild, 0,
          {server(10361, {D::Guild_EnterMenu}), server(10362, {D::Guild_EnterMenu}),
           server(10364, {D::GuildRaid_RewardGet}), server(10363, {D::GuildRaid_AllTicketUse}),
           c(S::Guild_Join, {D::Guild_JoinConfirm}, true), c(S::Guild_JoinApply, {D::Guild_EnterMenu}, true)})
        .SetLockCondition(L::ContentOpen, open(UC::Guild));
    entry(SP::UIGuildMain, P::Guild_Raid, 0,
          {server(10364, {D::GuildRaid_RewardGet}), server(10363, {D::GuildRaid_AllTicketUse})});
    entry(SP::UISummon, P::Summon_Banner, 0,
          {server(20801, {D::Summon_Open}), server(20801, {D::Summon_TicketUnder10})});
    entry(SP::UISummon, P::Summon_TenSummonBtn, 0, {server(20801, {D::Summon_TicketUnder10})});
    manufactureSaveNoti.clear();
}

void NotifyManager::Initialize() {
    // The table must be complete before the loop below, which compares each row with all the
    // others.
    InitDB();
    infos.clear();
    valuePositionParseData.clear();
    // Entries 5 and 21 share a position and value: the later one stores under its own key
    // (carrying its entry number), so neither overwrites the other's pending kinds.
    const std::string marker =
        base::CsFormat::Format(LocalSettingKeys::NotiSharedKeysRead_Format, UserKey());
    const bool migrate = CFunc::GetLocalMemoryInt(marker, 0) == 0;
    for (size_t i = 0; i < defaultInfos.size(); ++i) {
        const NotifyData& d = defaultInfos[i];
        bool shared = false, sharedLater = false;
        // Finds rows with equal position and value. For rows 5 and 21 (i = 4 and 20) both are
        // shared, but only i = 20 has an earlier partner, so it gets storage index 21 and the
        // first keeps the plain key.
        for (size_t j = 0; j < defaultInfos.size(); ++j) {
            if (j == i || defaultInfos[j].Position != d.Position || defaultInfos[j].PositionValue != d.PositionValue)
                continue;
            shared = true;
            if (j < i) sharedLater = true;
        }
        auto info = std::make_unique<NotifyInfo>(d, d.PositionValue, sharedLater ? static_cast<int32_t>(i + 1) : -1);
        if (shared && migrate) {
            // The old shared key is read once: each entry takes the kinds its own table can make
            // pending (their values keys are per kind, so nothing either one held is lost).
            NotifyInfo& e = *info;
            // The old list mixed the kinds of both rows. Row 5 keeps its three Manage_Touch kinds
            // here and drops OffOtherReddot, which belongs to row 21.
            std::erase_if(e.checkNotiDelete, [&](const NotifyDeleteCondition& p) { return !OwnKind(d, p.DeleteConditions); });
            for (const auto& cond : d.Conditions)
                for (NotiDeleteCondition kind : cond.DeleteConditions) {
                    if (e.GetNotifyDeleteCondition(kind)) continue;
                    // Goes straight to the values key and not through the list of names, because
                    // the save for row 5 has already rewritten that list without the kinds of row
                    // 21.
                    const std::string key = std::string(base::EnumName(d.Position)) + "." +
                                            std::to_string(d.PositionValue) + "." +
                                            std::string(base::EnumName(kind)) + "." + UserKey();
                    const auto values = CFunc::GetLocalMemoryStringList(key);
                    if (!values) continue;
                    NotifyDeleteCondition pending{kind, {}, true};
                    for (const auto& v : *values)
                        if (auto n = ParseInt(v); n && !Contains(pending.Values, *n)) pending.Values.push_back(*n);
                    if (!pending.Values.empty()) e.checkNotiDelete.push_back(std::move(pending));
                }
            e.SaveCheckDelete();
        }
        infos.push_back(std::move(info));
    }
    // Set after the loop, so a run that stops halfway repeats the reading next time. The marker is
    // per player.
    if (migrate) CFunc::SetLocalMemoryInt(marker, 1);

    const std::string valueKey = base::CsFormat::Format(KeyFormat_GetNotiValue, UserKey());
    if (const auto items = CFunc::GetLocalMemoryStringList(valueKey)) {
        // Restores rows added at run time from items such as "7.120", meaning position 7 and value
        // 120. An item that does not parse is skipped, and AddNotify drops duplicates and
        // positions that have no table row.
        for (const auto& item : *items) {
            const auto dot = item.find('.');
            const auto pos = ParseInt(std::string_view(item).substr(0, dot));
            if (!pos) continue;
            // Without the npos test, dot + 1 would wrap to 0 and an item with no dot would use its
            // position as its value.
            const auto value = dot == std::string::npos ? std::nullopt : ParseInt(std::string_view(item).substr(dot + 1));
            if (!value) continue;
            // Passes false because a save here would overwrite the stored list with only the part
            // read so far.
            AddNotify(static_cast<NotiPosition>(*pos), *value, false);
        }
    }
}

// Joins the parts with ParseSelect. Initialize splits the stored text at the first '.', so the
// written form has to stay readable there.
std::string ParseData::GetParseKey() const {
    if (ParseContents.empty()) return {};
    std::string key = ParseContents.front();
    for (size_t i = 1; i < ParseContents.size(); ++i) key += ParseSelect + ParseContents[i];
    return key;
}

NotifyValuePositionParseData::NotifyValuePositionParseData(Notify::NotiPosition position, int32_t key)
    : NotiPosition(position), NeedKey(key) {
    ParseContents = {std::to_string(static_cast<int32_t>(position)), std::to_string(key)};
}

void NotifyManager::Clear() {
    // Drops the infos before the table rows they were built from.
    infos.clear();
    defaultInfos.clear();
    valuePositionParseData.clear();
    manufactureNotiList.clear();
    manufactureSaveNoti.clear();
}

// Adds a row for one more value of a position, using the first table row of that position as its
// pattern. Values below 1, a pair that exists already and a position without a table row are
// ignored. The pair is recorded even when save is false, so a later save includes it.
void NotifyManager::AddNotify(NotiPosition position, int32_t value, bool save) {
    if (value < 1 || GetInfo(position, value)) return;
    const NotifyData* data = GetNotifyData(position);
    if (!data) return;
    infos.push_back(std::make_unique<NotifyInfo>(*data, value));
    valuePositionParseData.emplace_back(position, value);
    if (save) SaveNotifyValuePositionParseData();
}

void NotifyManager::SaveNotifyValuePositionParseData() const {
    std::vector<std::string> items;
    for (const auto& data : valuePositionParseData) items.push_back(data.GetParseKey());
    CFunc::SetLocalMemoryStringList(base::CsFormat::Format(KeyFormat_GetNotiValue, UserKey()), items);
}

// The pointer leads into defaultInfos and is good until the table is cleared or rebuilt.
const NotifyData* NotifyManager::GetNotifyData(NotiPosition position) const {
    for (const auto& d : defaultInfos)
        if (d.Position == position) return &d;
    return nullptr;
}

// Infos are held by unique_ptr, so the returned pointer stays valid when AddNotify makes the
// vector grow.
NotifyInfo* NotifyManager::GetInfo(NotiPosition position, int32_t value) const {
    for (const auto& info : infos)
        if (info->Position() == position && info->PositionValue() == value) return info.get();
    return nullptr;
}

// Here value is a pending delete value, such as the unit a new-unit event was raised for, and not
// the row's own position value.
NotifyInfo* NotifyManager::GetDeleteNotiCheckInfo(NotiPosition position, int32_t value) const {
    for (const auto& info : infos)
        if (info->Position() == position && info->DeleteNotiCheckFromValue(value)) return info.get();
    return nullptr;
}

bool NotifyManager::IsDeleteConditionNoti(NotiDeleteCondition kind, int32_t value) const {
    return std::any_of(infos.begin(), infos.end(), [&](const auto& i) { return i->DeleteNotiCheck(kind, value); });
}

void NotifyManager::ContainPass(bool on) {
    // Visits each row once, in order, so a gathering row sees other rows as they stand at that
    // moment. Only the rows' pending kinds change, so walking infos inside the pass is fine.
    for (const auto& info : infos) {
        if (on)
            info->CheckOnContainReddotOption(infos);
        else
            info->CheckOffContainReddotOption(infos);
    }
}

// Drops an exact repeat of the last show event, which spares a full pass and the writes to
// storage. The delete memory is reset so that a matching delete event gets through afterwards;
// likewise a delete event lets the same show event through again.
void NotifyManager::AddNotiShowCondition(NotiShowCondition con, int32_t showValue, int32_t deleteValue) {
    if (con == beforeShowCon && showValue == beforeShowValue && deleteValue == beforeShow_DeleteValue) return;
    beforeShowCon = con;
    beforeShowValue = showValue;
    beforeShow_DeleteValue = deleteValue;
    ResetBeforeDeleteCondition();
    shown.push_back({con, showValue, deleteValue});
    for (const auto& info : infos) info->AddNotiShowCondition(con, showValue, deleteValue);
    ContainPass(true);
}

// Counterpart of AddNotiShowCondition, with the same repeat filter. The value has to be the
// deleteValue given when showing, or -1 to clear the kind entirely.
void NotifyManager::OnDeleteNotiEvent(NotiDeleteCondition con, int32_t value) {
    if (con == beforeDeleteCon && value == beforeDeleteValue) return;
    beforeDeleteCon = con;
    beforeDeleteValue = value;
    ResetBeforeShowCondition();
    deleted.push_back({con, value});
    for (const auto& info : infos) info->DeleteNotiCondition(con, value);
    ContainPass(false);
}

// Makes a kind pending directly, without looking for a show condition. Both memories are reset
// first, so the next show or delete event goes through even if it equals the last one.
void NotifyManager::AddDeleteNotiEvent(NotiDeleteCondition con, int32_t value) {
    ResetBeforeShowCondition();
    ResetBeforeDeleteCondition();
    for (const auto& info : infos) info->AddNotiDeleteCondition(con, value);
    ContainPass(true);
}

void NotifyManager::ResetBeforeShowCondition() {
    beforeShowCon = NotiShowCondition::None;
    beforeShowValue = 0;
    beforeShow_DeleteValue = 0;
}
void NotifyManager::ResetBeforeDeleteCondition() {
    beforeDeleteCon = NotiDeleteCondition::None;
    beforeDeleteValue = 0;
}

// Does nothing for a position with no registered source, or when the source returns null because
// it has no objects to offer.
void NotifyManager::Show(ShowPosition position) {
    auto it = Screens().find(position);
    if (it == Screens().end() || !it->second) return;
    if (NotifyObjects* objects = it->second()) Show(*objects);
}

void NotifyManager::Show(NotifyObjects& objects) {
    for (NotifyObject* o : objects.Reddots)
        if (o && o->Reddot.get()) Show(*o);
}

// When the row is missing or its lock is closed, the object is not tied and its dot stays as it
// was.
void NotifyManager::Show(NotifyObject& object) {
    NotifyInfo* info = GetInfo(object.NotiPosition, object.NotiValue);
    if (info && LockConditionCheck(info->LockCondition())) info->CheckNotiOn(&object);
}

// For list entries whose NotiValue is an item's id. If a new unit 105 leaves 105 pending on the
// row, the entry with 105 finds it and the others switch their dots off. Entries of one row share
// its single object pointer, so the last one shown is the one later events refresh.
void NotifyManager::ListItemShow(NotifyObject& object) {
    NotifyInfo* info = GetDeleteNotiCheckInfo(object.NotiPosition, object.NotiValue);
    if (!info) {
        if (engine::GameObject* dot = object.Reddot.get(); dot && dot->activeSelf()) dot->SetActive(false);
        return;
    }
    if (LockConditionCheck(info->LockCondition())) info->CheckNotiOn(&object);
}

// Must be called before a screen's objects are destroyed, since the next event would otherwise go
// through a stale pointer. Pending kinds stay, so the dots return when the screen is shown again.
void NotifyManager::Forget(const NotifyObjects& objects) {
    for (const auto& info : infos)
        if (std::find(objects.Reddots.begin(), objects.Reddots.end(), info->notiObj) != objects.Reddots.end())
            info->notiObj = nullptr;
}

bool NotifyManager::LockConditionCheck(const std::optional<NotiLockConditionInfo>& lock) {
    if (!lock) return true;
    switch (lock->Con) {
        case NotiLockCondition::ContentOpen:
            return ContentOpen(static_cast<UC>(lock->Val));
        case NotiLockCondition::KnightsBond: {
            // Opens once the player owns enough units rarer than Hero: with Param 3, the third
            // such unit returns true and ends the loop. A missing row or missing tables count as
            // locked.
            const auto row = UserDataBase::GetLastUserContentsOpenData(static_cast<UC>(lock->Val), NextStage());
            const qoTables* t = RPro::LT();
            if (!row || !t) return false;
            int32_t count = 0;
            for (const auto& unit : t->Units) {
                if (!unit || !unit->IsHave) continue;
                const auto meta = UnitDataBase::GetUnitMetaData(unit->UnitID);
                if (meta && static_cast<int32_t>(meta->Rarity) > static_cast<int32_t>(EUtil::Rarity::Hero)) ++count;
                if (count >= row->Param) return true;
            }
            return false;
        }
        default:
            return true;
    }
}

// Matches the condition and the delete value, and ignores the show value. It reads the record of
// show events, which a later delete event does not shorten.
bool NotifyManager::IsRaised(NotiShowCondition con, int32_t deleteValue) const {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const ShowCall& c) { return c.con == con && c.deleteValue == deleteValue; });
}

// Exact repeats in a row count once, because they are dropped before being recorded.
int32_t NotifyManager::RaisedCount(NotiShowCondition con) const {
    return static_cast<int32_t>(
        std::count_if(shown.begin(), shown.end(), [&](const ShowCall& c) { return c.con == con; }));
}

bool NotifyManager::GetManufactureNoti(int32_t id) const {
    return Contains(manufactureNotiList, id);
}

bool NotifyManager::GetManufactureTypeNoti(EUtil::ManufactureCategory category) const {
    // Recipes come from the content table, so a listed id that has no row there does not light its
    // category.
    for (const auto& recipe : qoDB::ContentTables::GetManufactureDatas())
        if (recipe.Category == category && Contains(manufactureNotiList, recipe.ID)) return true;
    return false;
}

// Marks a recipe's badge as seen: the id moves from the badge list to the seen list. When the last
// badge goes, the delete event uses value 0, the same value ManufacturePossibleCheck raised it
// with.
void NotifyManager::SetManufactureNotiSaveLocal(int32_t id) {
    if (!Contains(manufactureSaveNoti, id)) manufactureSaveNoti.push_back(id);
    std::erase(manufactureNotiList, id);
    if (manufactureNotiList.empty()) OnDeleteNotiEvent(NotiDeleteCondition::Making_Noti_Delete, 0);
}

// Lets the recipe be badged again at the next ManufacturePossibleCheck, provided it is makeable
// then.
void NotifyManager::DeletemanufactureNotiSaveLocal(int32_t id) {
    std::erase(manufactureSaveNoti, id);
}

namespace {

// An event recipe is refused when its own record says it cannot be made; without a record, only
// the materials decide. A recipe with no materials passes.
bool Makeable(const qoTables& lt, const qoDB::ManufactureRow& recipe) {
    if (recipe.Category == EUtil::ManufactureCategory::Event && lt.ManufactureInfos) {
        for (const auto& info : *lt.ManufactureInfos) {
            if (info && info->Id == recipe.ID) {
                if (!info->IsMakeable()) return false;
                break;
            }
        }
    }
    for (const auto& m : qoDB::ContentTables::GetManufactureMaterialDatas(recipe.MaterialGroupId)) {
        // Equipment is counted through its own lookup, other items by type and id. Each material
        // line is compared on its own: holding 4 of a needed 5 fails, holding 5 passes.
        int64_t held = m.ItemType == EUtil::ItemType::EquipItem ? lt.GetEquipmentItemCount(m.ItemID, 0)
                                                                : lt.GetItemCount(m.ItemType, m.ItemID);
        if (held < m.ItemAmount) return false;
    }
    return true;
}

}  // namespace

void NotifyManager::ManufacturePossibleCheck() {
    // While the content is closed, both lists and the dot keep their present state.
    if (!ContentOpen(UC::MakingEquip)) return;
    manufactureNotiList.clear();
    if (const qoTables* lt = RPro::LT()) {
        for (const auto& recipe : qoDB::ContentTables::GetManufactureDatas()) {
            if (Makeable(*lt, recipe))
                manufactureNotiList.push_back(recipe.ID);
            else
                std::erase(manufactureSaveNoti, recipe.ID);  // badges again once it is makeable
        }
    }
    // Leaves only the makeable recipes that were not seen yet. If 1 and 2 are makeable and the
    // seen list was {2, 3}, the loop has already dropped 3 from it, and removing 2 here leaves
    // {1}.
    std::erase_if(manufactureNotiList, [&](int32_t id) {
        return std::find(manufactureSaveNoti.begin(), manufactureSaveNoti.end(), id) !=
               manufactureSaveNoti.end();
    });
    // Without tables the list is empty, so this ends in the delete event. Both events use value 0,
    // and calling this often is cheap because an unchanged result is filtered as a repeat.
    if (!manufactureNotiList.empty())
        AddNotiShowCondition(NotiShowCondition::New_MakingItemCheck, 0, 0);
    else
        OnDeleteNotiEvent(NotiDeleteCondition::Making_Noti_Delete, 0);
}
