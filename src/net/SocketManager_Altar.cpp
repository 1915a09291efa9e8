// The unit and spell altars: conversion, synthesis, extraction and alchemy, and the tutorial's
// synthesis and alchemy. The server computes the outcome; each reply applies it to the player
// state and hands it to the altar screen by name. Every refusal tells the altar too, so it can
// leave its busy state.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/Debug.h"
#include "net/AltarRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/SummonRecords.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

// Turns altar actions into requests and their replies into changes of items, units and spells.
// Each action has one Request constant, used by its Send function and again by its handler through
// Reply. Success bodies first read what they need into locals, then change the player state, then
// pass the reward entries to the screen. The order of adding rewards and setting totals differs
// between synthesis and the other actions, and it decides the final counts. Tutorial handlers use
// one screen call for success and failure alike.
TOV_SOCKET_EVENTS_FILE(Altar);

using namespace ContentRequests;
using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

namespace {

// A Request holds the event name, the log label and the payload fields. Send passes its values as
// a list in field order, so a field added here needs a value at the same position in the matching
// call.
const Request kUnitChange{"lobby:unitConvert", "SendUnitChange !!!!!", {{"source", Kind::Json}}};
const Request kUnitSynthetic{"lobby:unitCombineRe", "SendUnitSynthetic !!!!!", {{"source", Kind::Json}}};
const Request kUnitExtract{"lobby:unitExtract", "SendUnitExtract !!!!!", {{"source", Kind::Json}}};
const Request kUnitAlchemy{"lobby:unitAlchemy", "SendUnitAlchemy !!!!!", {{"source", Kind::Json}}};
const Request kUnitSyntheticTutorial{"lobby:unitCombineReTutorial", "SendUnitSynthetic_Tutorial !!!!!", {}};
const Request kUnitAlchemyTutorial{"lobby:unitAlchemyTutorial", "SendUnitAlchemy_Tutorial !!!!!", {}};
const Request kSkillDisassemble{"lobby:skillConvert", "SendSkillDisassemble !!!!!", {{"source", Kind::Json}}};
const Request kSkillSynthetic{"lobby:skillCombineRe", "SendSkillSynthetic !!!!!", {{"source", Kind::Json}}};
const Request kSkillExtract{"lobby:skillExtract", "SendSkillExtract !!!!!", {{"source", Kind::Json}}};

constexpr int32_t kUnitPiece = 2;  // EUtil::ItemType::UnitPiece

// An optional without a value becomes an empty list, so callers can loop over the rewards without
// a check.
Rewards ReadRewards(const JsonPtr& data) {
    return qoDB::InGameReward::GetInGameRewards(Opt(data, "rewards")).value_or(Rewards{});
}
// The new totals of what the request consumed; read whole before any is applied.
Items UpdatedItems(const JsonPtr& data) {
    // A reply without "updateInfos" gives an empty list, and SetTotals then changes nothing.
    const JsonPtr update = Opt(data, "updateInfos");
    return update ? ItemInfos(update, "items") : Items{};
}
// Writes absolute counts, not differences: a total of 30 ends as 30 whatever was held before. That
// is why its place relative to AddQuietly matters in each handler.
void SetTotals(const Items& items) {
    qoTables* t = RPro::LT();
    if (!t) return;
    for (const auto& i : items)
        if (i) t->LocalSetItemCount(*i);
}
// Adds the items with the None start type; the altar screen gets the entries to show separately,
// through RewardsArg.
void AddQuietly(const Items& items) {
    if (qoTables* t = RPro::LT()) t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
}
// The reward entries as the altar screen reads them (the reply's own array).
JsonPtr RewardsArg(const JsonPtr& data, bool ok) {
    // The screen finds a "rewards" array in either case, empty when there is none. TutorialReply
    // passes null data for a failure and relies on Opt accepting it.
    auto arg = SocketJSONObject::obj();
    const JsonPtr rewards = Opt(data, "rewards");
    arg->AddField("rewards", rewards ? rewards : SocketJSONObject::arr());
    arg->AddField("success", ok);
    return arg;
}

// A refusal: the common error handling, then the altar leaves its busy state.
void UnitAltarRefused() {
    BattleContentHooks::Screen("UIAltarPopup.RecvRefused");
}
void SpellAltarRefused() {
    BattleContentHooks::Screen("UIAltar_Spell.RecvRefused");
}
// Wraps the whole exchange, success included: Reply runs the body, and the refused callback runs
// only when Reply returns false. A handler that calls Reply directly must report failure to the
// altar itself, or the screen stays busy.
void Refused(SocketManager& m, const SocketIOEvent& e, const Request& r, void (*refused)(),
             const std::function<void(const JsonPtr&)>& body) {
    if (!Reply(m, e, r, body)) refused();
}

// Rewards are added first and totals written last, so for an item in both lists the server's total
// wins. With 10 held, a reward of 5 and a total of 12, the result is 12; the other order would
// give 17.
void RecvUnitChange(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kUnitChange, UnitAltarRefused, [&](const JsonPtr& data) {
        const Items items = qoDB::InGameReward::GetItemInfos(ReadRewards(data));
        const Items totals = UpdatedItems(data);
        AddQuietly(items);
        SetTotals(totals);
        BattleContentHooks::Screen("UIAltarPopup.RecvChange", RewardsArg(data, true));
        HudCurrency();
    });
}
// Takes the same steps in the same order as RecvUnitChange; only the request and the screen call
// differ.
void RecvUnitAlchemy(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kUnitAlchemy, UnitAltarRefused, [&](const JsonPtr& data) {
        const Items items = qoDB::InGameReward::GetItemInfos(ReadRewards(data));
        const Items totals = UpdatedItems(data);
        AddQuietly(items);
        SetTotals(totals);
        BattleContentHooks::Screen("UIAltarPopup.RecvAlchemy", RewardsArg(data, true));
        HudCurrency();
    });
}
// The spell counterpart of RecvUnitChange, answering lobby:skillConvert. Its refusals go to the
// spell altar, which is a different screen from the unit altar.
void RecvSkillDisassemble(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kSkillDisassemble, SpellAltarRefused, [&](const JsonPtr& data) {
        const Items items = qoDB::InGameReward::GetItemInfos(ReadRewards(data));
        const Items totals = UpdatedItems(data);
        AddQuietly(items);
        SetTotals(totals);
        BattleContentHooks::Screen("UIAltar_Spell.RecvDisassemble", RewardsArg(data, true));
        HudCurrency();
    });
}

// The extracted unit or spell takes the grade and level the reply names.
void RecvUnitExtract(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kUnitExtract, UnitAltarRefused, [&](const JsonPtr& data) {
        const Items items = qoDB::InGameReward::GetItemInfos(ReadRewards(data));
        const Items totals = UpdatedItems(data);
        struct NewValues {
            int32_t id, grade, level;
        };
        // Collected before AddQuietly, so an entry that can't be read stops the body while the
        // player state is still untouched.
        std::vector<NewValues> units;
        for (const auto& el : List(Opt(data, "updateInfos"), "units"))
            units.push_back({Int(el, "unitId"), Int(el, "grade"), Int(el, "level")});
        AddQuietly(items);
        // A unit named in the reply but missing from the player's list is skipped; no new entry is
        // made for it.
        if (qoTables* t = RPro::LT())
            for (const auto& v : units)
                for (const auto& u : t->Units)
                    if (u && u->UnitID == v.id) {
                        // Grade and level are the resulting values, not steps down: a reply with
                        // grade 2 and level 1 sets exactly those.
                        u->Grade = v.grade;
                        u->Level = v.level;
                        // Ends only the search for this unit; the outer loop goes on with the next
                        // entry of the reply.
                        break;
                    }
        SetTotals(totals);
        BattleContentHooks::Screen("UIAltarPopup.RecvExtract", RewardsArg(data, true));
        HudCurrency();
    });
}
// Works like RecvUnitExtract, but on HeroSkills, and a spell also takes the engrave value from the
// reply.
void RecvSkillExtract(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kSkillExtract, SpellAltarRefused, [&](const JsonPtr& data) {
        const Items items = qoDB::InGameReward::GetItemInfos(ReadRewards(data));
        const Items totals = UpdatedItems(data);
        struct NewValues {
            int32_t id, grade, level, engrave;
        };
        std::vector<NewValues> skills;
        for (const auto& el : List(Opt(data, "updateInfos"), "skills"))
            skills.push_back({Int(el, "skillId"), Int(el, "grade"), Int(el, "level"), Int(el, "engrave")});
        AddQuietly(items);
        if (qoTables* t = RPro::LT())
            for (const auto& v : skills)
                for (const auto& s : t->HeroSkills)
                    if (s && s->SkillID == v.id) {
                        s->Grade = v.grade;
                        s->Level = v.level;
                        s->Engrave = v.engrave;
                        break;
                    }
        SetTotals(totals);
        BattleContentHooks::Screen("UIAltar_Spell.RecvExtract", RewardsArg(data, true));
        HudCurrency();
    });
}

// Synthesis: the totals first; then, for a reward of the summon-result kind, the reward at the
// index of an entry whose item was among the updated totals is lowered by 20 (those pieces are in
// the new total already), and the rewards are added.
void LowerByUpdated(const std::vector<std::shared_ptr<qoDB::GachaItemInfo>>& entries, const Items& totals,
                    Items& items) {
    // Entry i is matched with item i, so both lists must come from the same rewards in the same
    // order. The double bound stops at the shorter list.
    for (size_t i = 0; i < entries.size() && i < items.size(); ++i) {
        const auto& entry = entries[i];
        // Null entries are skipped without shifting the index, so later pairs still line up.
        if (!entry || !entry->Item || !items[i]) continue;
        for (const auto& u : totals)
            if (u && u->ItemID == entry->Item->ItemID && u->ItemType == entry->Item->ItemType) {
                // With a FreeAmount of 60 and the item among the totals, 40 is left to add on top
                // of the total. An item that isn't among the totals keeps its full 60.
                items[i]->FreeAmount -= 20;
                // Lowers each reward at most once, even if the totals list the same item twice.
                break;
            }
    }
}

// Works in two modes: if every reward is a unit piece, the reply is treated as a summon result and
// lowered by the totals; a single reward of another type switches both off for the whole reply. An
// empty reward list counts as the summon case.
void RecvUnitSyntheticRe(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kUnitSynthetic, UnitAltarRefused, [&](const JsonPtr& data) {
        const Rewards rewards = ReadRewards(data);
        Items items = qoDB::InGameReward::GetItemInfos(rewards);
        const Items totals = UpdatedItems(data);
        bool nonPiece = false;
        for (const auto& r : rewards)
            if (r && static_cast<int32_t>(r->ItemType) != kUnitPiece) nonPiece = true;
        std::vector<std::shared_ptr<qoDB::GachaItemInfo>> entries;
        if (!nonPiece) entries = qoDB::GachaItemInfo::GetGachaItemInfos(rewards);
        // Totals must come before the rewards here, the reverse of RecvUnitChange. With a total of
        // 40 and a lowered reward of 40, the count ends at 80; setting the total last would leave
        // 40 and lose the reward.
        SetTotals(totals);
        if (!nonPiece) LowerByUpdated(entries, totals, items);
        AddQuietly(items);
        auto arg = RewardsArg(data, true);
        arg->AddField("summonResult", !nonPiece);
        arg->AddField("nonPiece", nonPiece);
        BattleContentHooks::Screen("UIAltarPopup.RecvSynthetic", arg);
        HudCurrency();
    });
}

// Lowers the rewards without checking their type, and so sends no summonResult or nonPiece flag to
// the screen. Totals go first for the same reason as in RecvUnitSyntheticRe.
void RecvSkillSyntheticRe(SocketManager& m, const SocketIOEvent& e) {
    Refused(m, e, kSkillSynthetic, SpellAltarRefused, [&](const JsonPtr& data) {
        const Rewards rewards = ReadRewards(data);
        Items items = qoDB::InGameReward::GetItemInfos(rewards);
        const Items totals = UpdatedItems(data);
        const auto entries = qoDB::GachaItemInfo::GetGachaItemInfos(rewards);
        SetTotals(totals);
        LowerByUpdated(entries, totals, items);
        AddQuietly(items);
        HudCurrency();
        BattleContentHooks::Screen("UIAltar_Spell.RecvSynthetic", RewardsArg(data, true));
    });
}

// The tutorial row that runs is recorded cleared on success only; a refusal is logged and the
// altar ends its tutorial step with the failure.
void TutorialCleared() {
    qoTables* t = RPro::LT();
    const auto& current = SocketRequestHooks::Get().currentTutorialId;
    // An unset hook and a hook that reports no running tutorial both give an empty id, and then
    // nothing is recorded.
    const auto id = current ? current() : std::nullopt;
    if (!t || !id) return;
    t->LastClearTutorialID = *id;
    if (!t->CompleteTutorials) t->CompleteTutorials.emplace();
    // Keeps ids unique, so repeating a tutorial that is already recorded doesn't lengthen the
    // list.
    if (std::find(t->CompleteTutorials->begin(), t->CompleteTutorials->end(), *id) == t->CompleteTutorials->end())
        t->CompleteTutorials->push_back(*id);
}

// The reply's outcome for the altar: its reward entries and success, or none and failure.
std::optional<JsonPtr> TutorialReply(SocketManager& m, const SocketIOEvent& e, const Request& r, bool synthesis) {
    JsonPtr arg;
    const bool ok = Reply(m, e, r, [&](const JsonPtr& data) {
        const Rewards rewards = ReadRewards(data);
        // The result is discarded on purpose: the call is a check, placed before AddQuietly so
        // that a failure leaves the items untouched.
        if (synthesis) qoDB::GachaItemInfo::GetGachaItemInfos(rewards);  // every unit row must be there
        AddQuietly(qoDB::InGameReward::GetItemInfos(rewards));
        TutorialCleared();
        arg = RewardsArg(data, true);
    });
    // Both returns hold a value, which is why the two handlers below dereference the result
    // without a test.
    if (ok) return arg;
    Debug::LogWarning(std::string(r.event) + ": refused; the tutorial is not recorded cleared");
    return RewardsArg(nullptr, false);
}
// Doesn't go through Refused: a failure reaches the altar by this same call, with an empty reward
// list and success set to false.
void RecvUnitSynthetic_Tutorial(SocketManager& m, const SocketIOEvent& e) {
    BattleContentHooks::Screen("UIAltarPopup.RecvSynthetic_Tutorial", *TutorialReply(m, e, kUnitSyntheticTutorial, true));
}
void RecvUnitAlchemy_Tutorial(SocketManager& m, const SocketIOEvent& e) {
    BattleContentHooks::Screen("UIAltarPopup.RecvAlchemy_Tutorial", *TutorialReply(m, e, kUnitAlchemyTutorial, false));
}

// A template because callers pass both 32-bit and 64-bit ids. An empty vector gives an empty
// array, not a missing field.
template <class T>
JsonPtr Ids(const std::vector<T>& ids) {
    auto a = SocketJSONObject::arr();
    for (T id : ids) a->Add(SocketJSONObject::Create(id));
    return a;
}

}  // namespace

// These names must match the event strings in the Request constants above; a reply under a name
// not registered here would reach none of these handlers.
TOV_SOCKET_EVENT_FN("lobby:unitCombineRe", RecvUnitSyntheticRe);
TOV_SOCKET_EVENT_FN("lobby:unitConvert", RecvUnitChange);
TOV_SOCKET_EVENT_FN("lobby:unitExtract", RecvUnitExtract);
TOV_SOCKET_EVENT_FN("lobby:unitAlchemy", RecvUnitAlchemy);
TOV_SOCKET_EVENT_FN("lobby:unitCombineReTutorial", RecvUnitSynthetic_Tutorial);
TOV_SOCKET_EVENT_FN("lobby:unitAlchemyTutorial", RecvUnitAlchemy_Tutorial);
TOV_SOCKET_EVENT_FN("lobby:skillCombineRe", RecvSkillSyntheticRe);
TOV_SOCKET_EVENT_FN("lobby:skillConvert", RecvSkillDisassemble);
TOV_SOCKET_EVENT_FN("lobby:skillExtract", RecvSkillExtract);

namespace AltarRequests {

void SendUnitChange(SocketManager& m, const std::vector<int64_t>& unitIds) {
    Send(m, kUnitChange, {Ids(unitIds)});
}
void SendUnitSyntheticRe(SocketManager& m, const std::vector<int32_t>& unitIds) {
    Send(m, kUnitSynthetic, {Ids(unitIds)});
}
void SendUnitExtract(SocketManager& m, const std::vector<int64_t>& objectIds) {
    Send(m, kUnitExtract, {Ids(objectIds)});
}
// Alchemy takes an amount per unit, so "source" holds objects here and not bare ids: the pair {7,
// 30} becomes {"unitId": 7, "amount": 30}.
void SendUnitAlchemy(SocketManager& m, const std::vector<std::pair<int32_t, int32_t>>& pieces) {
    auto a = SocketJSONObject::arr();
    for (const auto& [unitId, amount] : pieces) {
        auto o = SocketJSONObject::obj();
        o->AddField("unitId", unitId);
        o->AddField("amount", amount);
        a->Add(o);
    }
    Send(m, kUnitAlchemy, {a});
}
// The request declares no fields, so no values are passed; the client doesn't say which units to
// combine.
void SendUnitSynthetic_Tutorial(SocketManager& m) {
    Send(m, kUnitSyntheticTutorial);
}
void SendUnitAlchemy_Tutorial(SocketManager& m) {
    Send(m, kUnitAlchemyTutorial);
}
void SendSkillDisassemble(SocketManager& m, const std::vector<int64_t>& skillIds) {
    Send(m, kSkillDisassemble, {Ids(skillIds)});
}
void SendSkillSyntheticRe(SocketManager& m, const std::vector<int32_t>& skillIds) {
    Send(m, kSkillSynthetic, {Ids(skillIds)});
}
void SendSkillExtract(SocketManager& m, const std::vector<int64_t>& objectIds) {
    Send(m, kSkillExtract, {Ids(objectIds)});
}

}  // namespace AltarRequests
