/*
 * Builds a formation request for a battle and carries it to the open screen, or to a server
 * message when the deck is not ready. OnFormation fills in the mode and the enemy, stores the
 * request in the player tables and looks for the deck in the cache. A usable deck opens the screen
 * at once; a missing one, or one with the wrong symbol, sends "deck:list" or "deck:save" with an
 * after-action that names the next step, and the call ends there. The arena check follows the same
 * pattern, and the replay helpers stand apart, working on text alone.
 */
#include "screens/formation/FormationEntry.h"
#include "screens/formation/FormationOpeners.h"

#include "screens/guildwar/GuildWarOpeners.h"

#include <algorithm>
#include <any>
#include <cstdio>

#include "flow/Managers.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/CollectionDataBase.h"
#include "data/GuildDataBase.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketManager_Deck.h"
#include "screens/formation/FormationLinks.h"
#include "screens/formation/UIFormation.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/Skill.h"
#include "state/User.h"
#include "state/qoTables.h"

using EUtil::BattleSlotMode;

namespace {

// Null when the managers do not exist. The two senders then log an error and send nothing, so no
// reply will come to continue the entry.
SocketManager* EntrySocket() {
    if (!Managers::IsInstance()) return nullptr;
    return Managers::I()->SocketMgr();
}

void SendDeckList(BattleSlotMode mode, EUtil::LoadDeckAfterAction after, int32_t slot) {
    if (SocketManager* s = EntrySocket()) {
        s->SendDeckList(mode, after, {slot});
    } else {
        Debug::LogError("OnFormation: no socket manager; \"deck:list\" not sent");
    }
}

void SendDeckSave(const qoDB::UserDeckSlot& deck, EUtil::SaveDeckAfterAction after) {
    if (SocketManager* s = EntrySocket()) {
        s->SendDeckSave(deck, after);
    } else {
        Debug::LogError("OnFormation: no socket manager; \"deck:save\" not sent");
    }
}

// The guild war field is covered before the screen goes active, and the instance is fetched only
// after activation, so that Initialize reaches the screen just switched on.
void OpenScreen(const std::shared_ptr<qoDB::FormationInfo>& info) {
    if (info) CoverGuildWarFieldForFormation(info->SlotMode, info->SlotNumber);
    UIFormation::SetActive(true);
    if (UIFormation* f = UIFormation::GetInst()) f->Initialize(info);
}

// The guild raid's first road: a deck saved for the stage by the raid state, else another boss
// stage's deck renumbered to this stage, else the server's list.
void GuildRaidDeck(qoTables& t, const qoDB::FormationInfo& info, int32_t slot) {
    // Dereferenced without a test: the caller must have checked GuildRaidData.
    const auto& raid = *t.GuildRaidData;
    if (const auto* saved = raid.guildRaidSlotInfo.Find(slot)) {
        if (*saved && !(*saved)->slots.empty()) {
            auto deck = std::make_shared<qoDB::UserDeckSlot>();
            deck->Mode = BattleSlotMode::GuildRaid;
            deck->Slot = slot;
            deck = deck->Copy(**saved);
            SendDeckSave(*deck, EUtil::SaveDeckAfterAction::UIFormationOn);
        } else {
            // An entry that exists but holds no units goes to the server; the decks of other
            // stages are not tried in that case.
            SendDeckList(BattleSlotMode::GuildRaid, EUtil::LoadDeckAfterAction::UIFormation, slot);
        }
        return;
    }
    // The first stage in the list's order with a cached deck wins. With stage 7 requested and only
    // stage 3 cached, a copy of deck 3 gets Slot 7 and is saved; the cached deck keeps its own
    // number.
    for (const auto& [stageId, boss] : raid.guildRaidBossDataList) {
        auto other = t.GetDeckSlot(BattleSlotMode::GuildRaid, stageId);
        if (!other) continue;
        auto copy = other->Copy();
        copy->Slot = slot;
        SendDeckSave(*copy, EUtil::SaveDeckAfterAction::UIFormationOn);
        return;
    }
    (void)info;
    SendDeckList(BattleSlotMode::GuildRaid, EUtil::LoadDeckAfterAction::UIFormation, slot);
}

}  // namespace

::GameMode FormationEntry::GetGameMode(BattleSlotMode slotMode, int32_t slot) {
    switch (slotMode) {
        case BattleSlotMode::MainStory:
            return ::GameMode::StoryPvE;
        case BattleSlotMode::DailyDungeon:
            return ::GameMode::DailyDungeon;
        case BattleSlotMode::InfinityTower:
            return ::GameMode::InfinityTower;
        case BattleSlotMode::WeeklyDungeon:
            return ::GameMode::WeeklyDungeon;
        case BattleSlotMode::OtherStory:
            return ::GameMode::CharacterPve;
        case BattleSlotMode::Collection:
            return ::GameMode::CollectionPvE;
        case BattleSlotMode::Colloseum:
            // The one family where the slot counts: 0 is defence, any other number attack.
            return slot == 0 ? ::GameMode::AsyncPvpDefence : ::GameMode::AsyncPvpAttack;
        case BattleSlotMode::FairArena:
            return ::GameMode::FairArena;
        case BattleSlotMode::AdvanceArena:
            return ::GameMode::RealTimePvP;
        case BattleSlotMode::GuildRaid:
            return ::GameMode::GuildRaid;
        case BattleSlotMode::GuildBattle:
            return ::GameMode::GuildBattle;
        case BattleSlotMode::MayhemArena:
            return ::GameMode::MayHemArena;
        case BattleSlotMode::NoSpellArena:
            return ::GameMode::NoSpellArena;
        case BattleSlotMode::WorldRaid:
            return ::GameMode::WorldRaid;
        case BattleSlotMode::RelationArena:
            return ::GameMode::RelationArena;
        case BattleSlotMode::SymbolDungeon:
            return ::GameMode::SymbolDungeon;
        // Families without a battle mode of their own, such as Common, end here.
        default:
            return ::GameMode::None;
    }
}

// Mode and EnemyAiId must be set before SetExtraInfo, which switches on the mode and may replace
// the enemy. The passed aiID survives where that mode brings no enemy of its own, as in the
// arenas.
void FormationEntry::OnFormation(BattleSlotMode slotMode, int32_t slot,
                                 std::shared_ptr<qoDB::ExtraBattleInfo> extra, int32_t aiID) {
    auto info = std::make_shared<qoDB::FormationInfo>();
    info->Extra = extra ? std::move(extra) : std::make_shared<qoDB::ExtraBattleInfo>();
    info->SlotMode = slotMode;
    info->Mode = GetGameMode(slotMode, slot);
    info->EnemyAiId = aiID;
    info->SlotNumber = slot;
    SetExtraInfo(*info);
    OnFormation(std::move(info), slot);
}

// Lookups that find nothing leave the request as it came: a missing stage row or empty extras keep
// the former enemy and cut scenes. The story extras may be changed too, since a stage id of 0 is
// replaced by the player's next stage.
void FormationEntry::SetExtraInfo(qoDB::FormationInfo& info) {
    if (!info.Extra) info.Extra = std::make_shared<qoDB::ExtraBattleInfo>();
    auto& x = *info.Extra;
    const qoTables* t = RPro::LT();
    const qoDB::User* user = t && t->Userinfo ? t->Userinfo.get() : nullptr;
    switch (info.Mode) {
        case ::GameMode::StoryPvE:
            if (x.IsStoryPvENormalMode) {
                if (x.StroyPvEId == 0 && user) x.StroyPvEId = user->nextNormalStoryPvEId;
                if (auto row = StoryDataBase::GetNormalStoryPvE(x.StroyPvEId)) {
                    // A repeated stage takes its own enemy team; the cut scenes are set either
                    // way.
                    info.EnemyAiId = x.IsRepeatPvE ? row->pveRepeatAiId : row->pvEAiId;
                    x.StartCutScene = row->startScene;
                    x.EndCutScene = row->endScene;
                }
            } else {
                // Hard mode has its own progress counter and table, and sets no cut scenes.
                if (x.StroyPvEId == 0 && user) x.StroyPvEId = user->nextHardStoryPvEId;
                if (auto row = StoryDataBase::GetHardStoryPvE(x.StroyPvEId))
                    info.EnemyAiId = x.IsRepeatPvE ? row->pveRepeatAiId : row->pvEAiId;
            }
            break;
        case ::GameMode::DailyDungeon:
            // The daily enemy comes with the dungeon's own information.
            info.EnemyAiId = 0;
            break;
        case ::GameMode::WeeklyDungeon:
            if (x.WeeklyDungeonInfo) info.EnemyAiId = x.WeeklyDungeonInfo->AiMonsterId;
            break;
        case ::GameMode::CharacterPve:
            if (x.CharacterStageData) {
                const auto& row = *x.CharacterStageData;
                info.EnemyAiId = row.AiMonsterId;
                x.StartCutScene = row.StartCutScene;
                x.EndCutScene = row.EndCutScene;
                x.EpKey = row.Chapter;
                x.TitleKey = row.ChapterTitle;
            }
            break;
        case ::GameMode::InfinityTower:
            if (x.TowerDungeonData) info.EnemyAiId = x.TowerDungeonData->MonsterId;
            break;
        case ::GameMode::SymbolDungeon:
            if (x.SymbolDungeonData) info.EnemyAiId = x.SymbolDungeonData->MonsterId;
            break;
        case ::GameMode::GuildRaid:
            // The pointer form of any_cast gives null for an empty or differently typed value
            // instead of throwing, so such extras simply leave the enemy unchanged.
            if (const auto* row = std::any_cast<GuildRaidStageData>(&x.GuildRaidStageData))
                info.EnemyAiId = row->aiMonsterId;
            break;
        case ::GameMode::CollectionPvE:
            // The collection screen hands its step row over as it has it.
            if (const auto* row = std::any_cast<CollectionGroupData>(&x.CollectionInfo)) {
                info.EnemyAiId = row->AiMonsterID;
                x.StartCutScene = row->StartCutScene;
                x.EndCutScene = row->EndCutScene;
            }
            break;
        default:
            break;
    }
}

// Does not call SetExtraInfo, so whoever hands in a finished request must have set its mode, enemy
// and cut scenes already.
void FormationEntry::OnFormation(std::shared_ptr<qoDB::FormationInfo> info, int32_t slot) {
    qoTables* t = RPro::LT();
    if (!info || !t) {
        Debug::LogError("OnFormation: no request or no player state");
        return;
    }
    if (!info->Extra) info->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
    const BattleSlotMode m = info->SlotMode;
    // Stored before the deck lookup, because several roads below return after only sending a
    // message, and the request has to outlive this call.
    t->RecentFormationInfo = info;
    if (m == BattleSlotMode::AdvanceArena)
        NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::Arena_Open, 0);

    auto d = t->GetDeckSlot(m, slot);
    if (!d) {
        // These two families depend on a symbol, so their after-action is LoadSymbol and not the
        // plain opening of the screen.
        if (m == BattleSlotMode::WeeklyDungeon || m == BattleSlotMode::SymbolDungeon) {
            SendDeckList(m, EUtil::LoadDeckAfterAction::LoadSymbol, slot);
        } else if (m == BattleSlotMode::Common) {
            // A common deck needs no server round: the screen opens with whatever Slot the request
            // already carries.
            OpenScreen(info);
        } else if (m == BattleSlotMode::GuildRaid && t->GuildRaidData) {
            GuildRaidDeck(*t, *info, slot);
        } else {
            SendDeckList(m, EUtil::LoadDeckAfterAction::UIFormation, slot);
        }
        return;
    }
    const auto& x = *info->Extra;
    // A deck of the wrong symbol may not enter. If the deck has symbol 2 and the dungeon allows 3,
    // the default spells of 3 are saved to it and this call ends; the screen opens only after the
    // save.
    if (m == BattleSlotMode::WeeklyDungeon && x.WeeklyDungeonInfo &&
        static_cast<int32_t>(d->Symbol) != x.WeeklyDungeonInfo->AbleSymbol) {
        OnSymbolSave(d, static_cast<EUtil::SkillDeckType>(x.WeeklyDungeonInfo->AbleSymbol));
        return;
    }
    if (m == BattleSlotMode::SymbolDungeon && x.SymbolDungeonData &&
        static_cast<int32_t>(d->Symbol) != x.SymbolDungeonData->SymbolType) {
        OnSymbolSave(d, static_cast<EUtil::SkillDeckType>(x.SymbolDungeonData->SymbolType));
        return;
    }
    if (m == BattleSlotMode::FairArena) {
        d = FairArenaDeckCopy(*d);
        // No deck from the copy step ends the entry quietly, with the request stored but the
        // screen unopened.
        if (!d) return;
    }
    info->Slot = d;
    OpenScreen(info);
}

void FormationEntry::OnSymbolSave(const std::shared_ptr<qoDB::UserDeckSlot>& slot,
                                  EUtil::SkillDeckType symbol) {
    if (!slot) return;
    // The change travels on a copy: the cache is written by the save reply alone.
    auto copy = slot->Copy();
    // Replaces the whole spell list, so nothing of the old symbol stays. A player without spells
    // of the new symbol sends an empty list.
    copy->Skills = GetMyDefaultSymbolList(symbol);
    copy->Symbol = symbol;
    SendDeckSave(*copy, EUtil::SaveDeckAfterAction::UIFormationOn);
}

std::vector<std::shared_ptr<qoDB::SkillPosSlot>> FormationEntry::GetMyDefaultSymbolList(
    EUtil::SkillDeckType symbol) {
    std::vector<std::shared_ptr<qoDB::SkillPosSlot>> out;
    const qoTables* t = RPro::LT();
    if (!t) return out;
    // Positions follow the order in which the skills arrive, without gaps: three owned spells get
    // 1, 2 and 3. Without player state the list is empty.
    int32_t pos = 1;
    for (const auto& skill : t->GetMyHaveSkills(symbol, 8)) {
        auto s = std::make_shared<qoDB::SkillPosSlot>();
        s->Pos = pos++;
        s->SkillID = skill->SkillID;
        out.push_back(std::move(s));
    }
    return out;
}

// A cached deck goes on at once within this call. Otherwise, also when there is no player state,
// the list is requested and the arena step has to wait for the reply.
void FormationEntry::OnCheckSlotDeck(BattleSlotMode slotMode, int32_t slot) {
    const qoTables* t = RPro::LT();
    if (t && t->GetDeckSlot(slotMode, slot)) return OnSlotDeck_AfterAction(slotMode, slot);
    SendDeckList(slotMode, EUtil::LoadDeckAfterAction::SlotModeBehavior, slot);
}

void FormationEntry::OnSlotDeck_AfterAction(BattleSlotMode slotMode, int32_t slot) {
    switch (slotMode) {
        case BattleSlotMode::RelationArena:
            // Opens with deck 0 whatever slot was asked for, and with no extras or enemy.
            OnFormation(BattleSlotMode::RelationArena, 0, nullptr, 0);
            return;
        case BattleSlotMode::Colloseum:
            // Only the attack deck, slot 1, leads on to the arena request; for the defence deck
            // the check ends here.
            if (slot == 1) FormationLinks::ArenaInfoRequest(slotMode);
            return;
        case BattleSlotMode::FairArena:
        case BattleSlotMode::AdvanceArena:
        case BattleSlotMode::MayhemArena:
        case BattleSlotMode::NoSpellArena:
            FormationLinks::ArenaInfoRequest(slotMode);
            return;
        default:
            return;
    }
}

// Works byte by byte, so a UTF-8 character becomes several escapes: the bytes C3 A9 give "%C3%A9".
// A "%" is escaped as well, to "%25", so text that is already encoded would be encoded twice.
std::string FormationEntry::PercentEncode(std::string_view segment) {
    std::string out;
    out.reserve(segment.size());
    // Unsigned on purpose: a negative char would widen to a value with more than two hex digits.
    for (unsigned char c : segment) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// The base is used as given and must end in "/", since the folder name is joined on directly. With
// base "B/", category "arena", name "a b" and mine set, the result is "B/replay/arena/a%20b".
std::optional<std::string> FormationEntry::ReplayAddress(std::string_view base, std::string_view category,
                                                         std::string_view name, bool mine) {
    for (std::string_view seg : {category, name}) {
        // Tested on the raw text, because PercentEncode leaves dots as they are and ".." would
        // pass through it unchanged. Only a whole segment of dots is refused; "a..b" is accepted.
        if (seg.empty() || seg == "." || seg == ".." || seg.find('/') != std::string_view::npos ||
            seg.find('\\') != std::string_view::npos) {
            Debug::LogError("PlayReplay: refused replay segment \"" + std::string(seg) + "\"");
            return std::nullopt;
        }
    }
    return std::string(base) + (mine ? "replay/" : "best_replay/") + PercentEncode(category) + "/" +
           PercentEncode(name);
}

void CheckFormationSlotDeck(EUtil::BattleSlotMode slotMode, int32_t slot) {
    FormationEntry::OnCheckSlotDeck(slotMode, slot);
}

::GameMode FormationGameMode(EUtil::BattleSlotMode slotMode, int32_t slot) {
    return FormationEntry::GetGameMode(slotMode, slot);
}
