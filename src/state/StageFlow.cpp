/*
 * Connects callers to the running stage manager and builds the name and level records of the two
 * sides of a battle. The manager is reached through an installed getter that is asked on every
 * call, so no pointer to it is kept here. Until SetCurrentSource has run, Current() answers null
 * and a battle end is logged and dropped.
 */
#include "state/StageFlow.h"

#include <utility>

#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "data/MonsterDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

using BattleCommon::BattleUserCommonInfo;

namespace {
// Constant-initialised to null, so a source installed during another file's static initialisation
// is not overwritten later.
StageFlow* (*g_currentSource)() = nullptr;
}

StageFlow* StageFlow::Current() {
    return g_currentSource ? g_currentSource() : nullptr;
}

void StageFlow::SetCurrentSource(StageFlow* (*source)()) {
    g_currentSource = source;
}

// The match is exact and case-sensitive: "A" gives the empty view, just as an unknown key does.
std::string_view StageFlow::GetBattleMap(std::string_view key) {
    if (key == "a") return CFunc::InGameMapName_A;
    if (key == "b") return CFunc::InGameMapName_B;
    if (key == "c") return CFunc::InGameMapName_C;
    if (key == "raid") return CFunc::InGameMapName_Raid;
    return {};
}

BattleUserCommonInfo StageFlow::GetMyBattleUserCommon() {
    BattleUserCommonInfo info;
    const qoTables* t = RPro::LT();
    if (t && t->Userinfo) {
        info.NickName = t->Userinfo->NickName;
        info.Level = t->Userinfo->Level;
        info.Exp = t->Userinfo->exp;
    }
    return info;
}

// An id without a row leaves the whole record at its defaults; Exp stays at its default in either
// case.
BattleUserCommonInfo StageFlow::GetEnemyBattleUserCommon(int32_t aiID) {
    BattleUserCommonInfo info;
    if (auto row = MonsterDataBase::I().GetAIUnitData(aiID)) {
        info.NickName = qoLocalization::Get(row->EnemyName);
        info.Level = row->AILevel;
    }
    return info;
}

BattleUserCommonInfo StageFlow::GetEnemyBattleUserCommon(std::string nickName, int32_t level) {
    BattleUserCommonInfo info;
    info.NickName = std::move(nickName);
    info.Level = level;
    return info;
}

void CompleteBattleFromClient(const BattleClient::StageCompleteView& view) {
    StageFlow* stage = StageFlow::Current();
    if (!stage) {
        Debug::LogError("CompleteBattleFromClient: no stage manager");
        return;
    }
    stage->BattleCompleteFromClient(view);
}

BattleEndLinks& BattleEndLinks::Get() {
    static BattleEndLinks links;
    return links;
}

TOV_HOOK_STRUCT("BattleEndLinks", BattleEndLinks::Get(), playConversation);
