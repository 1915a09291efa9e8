// The guild raid's end report "guildRaid:end": sent once when a guild raid battle ends or is
// given up, with the damage dealt to the boss; its reply records the units used, updates the boss
// stage and opens the result screen. A refused or unreadable reply leads back to the lobby.
#include <memory>
#include <string>
#include <vector>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "data/RecordFields.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"

using namespace ContentRequests;

namespace {

// A lost reply is asked for again after a reconnection (the battle-end slot).
const Request kGuildRaidEnd{"guildRaid:end",
                            "SendGuildRaidEnd !!!!!",
                            {{"stageId", Kind::Int}, {"damage", Kind::Long}, {"battleKey", Kind::Int}, {"units", Kind::Json}},
                            true,
                            true,
                            true};

void RecvGuildRaidEnd(SocketManager& m, const SocketIOEvent& e) {
    const bool ok = Reply(m, e, kGuildRaidEnd, [&](const JsonPtr& data) {
        // Everything is read before anything changes.
        std::vector<int64_t> units;
        for (const auto& u : List(data, "units")) {
            const auto id = u ? u->ExactInteger() : std::nullopt;
            if (!id) throw qoDB::RecordParseError("a unit of \"units\" is not a whole number");
            units.push_back(*id);
        }
        Opt(data, "guildMyPoint");
        Opt(data, "guildTotalPoint");
        Opt(data, "season");
        const int32_t stageId = Int(data, "stageId");
        const int64_t damage = Long(data, "damage");
        const int64_t best = Long(data, "bestDamage");
        const JsonPtr stage = Req(data, "data");
        Req(data, "rewards");
        const Items items = RewardItems(data, "rewards");
        qoTables* t = RPro::LT();
        if (t && t->GuildRaidData) {
            qoDB::UserGuildRaidData& raid = *t->GuildRaidData;
            raid.useUnits = units;
            if (auto boss = raid.GetStageData(stageId)) boss->SetUserGuildRaidBossInfo(*stage);
            if (raid.GetTotalLeftCount() <= 1)
                NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::GuildRaid_AllTicketUse, -1);
        }
        if (t) {
            t->LocalGetRewardsNone(0, 0, items, EUtil::UIRewardStartType::None);
            t->CheckGetUnitsAndSkillsCustom(items, 0, true, true, EUtil::SendGetUnitSkill_Source::None);
        }
        auto result = std::make_shared<qoDB::StageCompleteInfo>();
        result->AddItemInfos = items;
        result->eBeforeGameMode = ::GameMode::GuildRaid;
        result->GuildRaidBestDamage = best;
        Context(m).lastResult = result;
        auto arg = SocketJSONObject::obj();
        arg->AddField("damage", damage);
        BattleContentHooks::Screen("UIBattleResult.SetBattleEnd_GuildRaid", arg);
    });
    if (!ok) {
        if (FreeBattle::FreeBattleSceneRoot* root = FreeBattle::FreeBattleSceneRoot::Current()) root->OnEndRefused();
    }
}

}  // namespace

TOV_SOCKET_EVENT_FN("guildRaid:end", RecvGuildRaidEnd);

namespace FreeBattle {

void SendGuildRaidEnd(SocketManager& m, int32_t stageId, int64_t damage, const std::vector<int32_t>& unitIds,
                      int32_t battleKey) {
    auto units = SocketJSONObject::arr();
    for (int32_t id : unitIds) units->Add(SocketJSONObject::Create(int64_t{id}));
    Send(m, kGuildRaidEnd, {int64_t{stageId}, damage, int64_t{battleKey}, JsonPtr(units)});
}

}  // namespace FreeBattle
