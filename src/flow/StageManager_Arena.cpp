// The entries of the asynchronous arenas played in the real-time battle against another
// player's saved team: the colosseum and the mayhem arena.
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/GameStartInfo.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/SkillDataBase.h"
#include "net/ContentRequests.h"
#include "diagnostics/Debug.h"
#include "state/ArenaOpponents.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/EnemyTeam.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

namespace {

// The opponent reduced to what EnterArena reads, so the colosseum's and the mayhem arena's
// different record types can share one entry path.
struct ArenaEnemy {
    int64_t userId = 0;
    std::string name;
    // Both lists are borrowed from the record inside the ExtraBattleInfo. EnterArena dereferences
    // them unchecked, so a caller must set both, and the extra info it passes along is what keeps
    // them alive meanwhile.
    const qoDB::BattleUnitList* units = nullptr;
    const qoDB::BattleSkillList* skills = nullptr;
};

// What differs between the two arenas apart from the fair flag. mapKey is a key into the config
// table, not a map name; EnterArena looks the name up.
struct ArenaScene {
    const char* mapKey;
    CM_SOUND bgm;
    EUtil::UserContents content;
};

}  // namespace

// Shared by both arenas; the player is always the first team and the enemy plays at level 1.
static bool EnterArena(StageManager& stage, GameMode mode, const qoDB::UserDeckSlot& slot,
                       std::shared_ptr<qoDB::ExtraBattleInfo> extra, const ArenaEnemy& enemyRecord, bool isFair,
                       const ArenaScene& sceneOf) {
    // The player state is checked before the preview goes out, so without it the deck is not
    // announced.
    qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) {
        Debug::LogError("StageManager: no player state; no arena battle entered");
        return false;
    }
    // The callers have already refused a missing deck or enemy, and no later step of this function
    // returns early, so an announced deck goes on to the scene change.
    StageManager::SendBattlePreview(slot);
    auto begin = std::make_shared<qoDB::BattleBeginInfo>();
    begin->GameMode = mode;
    auto start = std::make_shared<BattleCommon::GameStartInfo>();
    start->RuleInfo.EndPhase = 3;
    start->RuleInfo.SuddenDeathRule = true;
    start->RuleInfo.BuffBlockIndex = BattleCommon::BuffBlockIndex::Use_Random;

    auto own = std::make_shared<BattleCommon::BattleUserStartInfo>();
    own->TeamIndex = BattleCommon::TeamIndex::First;
    own->BattleArea = BattleCommon::BattleArea::My;
    own->UserID = t->Userinfo->ObjectID;
    own->CommonInfo = StageManager::GetMyBattleUserCommon();
    // The 0 is the AI id: these are the player's own units. A slot whose UnitID matches no owned
    // unit adds nothing to the deck.
    StageManager::AddBattleUnits(slot.Units, t->Units, own->UnitDeck, isFair, mode, 0);
    StageManager::AddBattleSkills(slot.Skills, t->HeroSkills, own->SkillDeck, isFair);

    auto enemy = std::make_shared<BattleCommon::BattleUserStartInfo>();
    enemy->TeamIndex = BattleCommon::TeamIndex::Second;
    enemy->BattleArea = BattleCommon::BattleArea::Enemy;
    // The saved team's real user id is used here, while the entries against the computer use the
    // player's id plus one.
    enemy->UserID = enemyRecord.userId;
    enemy->CommonInfo = StageManager::GetEnemyBattleUserCommon(enemyRecord.name, 1);
    // The saved team's units at multipliers 1, with the equipment they wear.
    StageManager::SetEnemyBattleUserUnits(*enemyRecord.units, enemy->UnitDeck, mode, 0, false, 1.0f, 1.0f);
    StageManager::SetEnemyBattleUserSkills(*enemyRecord.skills, enemy->SkillDeck);

    // The order matches the team indexes set above: the player first, the enemy second.
    start->UserInfo = {own, enemy};
    begin->GameStartInfo = start;
    // From here the descriptor holds the extra info and with it the opponent's record; the local
    // pointer is empty and must not be read again.
    begin->ExtraBattleInfo = std::move(extra);
    begin->MyTeamIndex = BattleCommon::TeamIndex::First;
    t->BattleBeginInfo.reset();
    // Stored only once its rules, both sides and extra info are filled in, so whoever reads the
    // player state's descriptor finds a complete battle.
    t->BattleBeginInfo = begin;

    auto scene = std::make_shared<qoDB::SceneLoadingInfo>();
    scene->sceneName = std::string(1, 'b');  // the real-time battle scene
    scene->mapName = ConfigDataBase::I().GetConfigStringData(sceneOf.mapKey);
    scene->cameraOption = 0;
    scene->Bgm = sceneOf.bgm;
    stage.sceneInfo = scene;
    stage.Next(EUtil::SceneType::FreeBattleZone, StageManager::GetBattleMap(scene->sceneName),
               static_cast<int32_t>(sceneOf.content));
    return true;
}

bool StageManager::GameStartCollosseumInfo(GameMode mode, int32_t /*MyTeamIndex: the player is always first*/,
                                           const std::shared_ptr<qoDB::UserDeckSlot>& slot,
                                           std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo) {
    // Missing extra info and extra info without an enemy both end as a null record, so one check
    // below covers the two cases.
    const qoDB::AsyncEnemyUserSimpleData* e =
        extraBattleInfo ? extraBattleInfo->AsyncEnemyUserSimpleData.get() : nullptr;
    if (!slot || !e) {
        Debug::LogError("StageManager.GameStartCollosseumInfo: no deck or no enemy record; no battle entered");
        return false;
    }
    const ArenaEnemy enemy{e->UserId, e->Name, &e->userUnits, &e->userSkills};
    // The fair flag reaches only the player's units and spells; the calls that build the enemy
    // side take no such argument.
    const bool isFair = mode == GameMode::FairArena || mode == GameMode::FairArenaAsync;
    return EnterArena(*this, mode, *slot, std::move(extraBattleInfo), enemy, isFair,
                      {"COLOSSEUM_MAP", CM_SOUND::BGM_Ingame_Castle, EUtil::UserContents::Colloseum});
}

bool StageManager::GameStartMayhemArenaInfo(GameMode mode, const std::shared_ptr<qoDB::UserDeckSlot>& slot,
                                            std::shared_ptr<qoDB::ExtraBattleInfo> extraBattleInfo) {
    // The opponent sits two levels down, and either level may be absent; both cases give a null
    // record and are refused before the preview.
    const qoDB::MayhemArenaInitData* init = extraBattleInfo ? extraBattleInfo->MayhemArenaInitData.get() : nullptr;
    const qoDB::MayhemEnemyUserSimpleData* e = init ? init->MayhemEnemyUserSimpleData.get() : nullptr;
    if (!slot || !e) {
        Debug::LogError("StageManager.GameStartMayhemArenaInfo: no deck or no enemy record; no battle entered");
        return false;
    }
    const ArenaEnemy enemy{e->UserId, e->Name, &e->userUnits, &e->userSkills};
    // The mayhem arena passes no fair flag whatever the mode, so the player's units and spells go
    // in unmarked.
    return EnterArena(*this, mode, *slot, std::move(extraBattleInfo), enemy, false,
                      {"MAYHEM_MAP", CM_SOUND::Bgm_Ingame_Mayhem, EUtil::UserContents::MayhemArena});
}

// The accepted mayhem battle start: the opponent, the player's point and the round's buffs go with
// the mayhem deck (slot mode 130, slot 0).
TOV_CONTENT_CALL("StageManager.GameStartMayhemArenaInfo", [](const SocketJSONObject::Ptr& arg) {
    StageManager* stage = Managers::CurrentStage();
    qoTables* t = RPro::LT();
    if (!stage || !t || !arg) return;
    // An exception thrown while the reply is read or the battle is entered ends as a log line here
    // instead of leaving the callback.
    try {
        auto opponent =
            std::make_shared<qoDB::MayhemEnemyUserSimpleData>(*ContentRequests::Req(arg, "battleData"));
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        // The opponent travels inside the init data because GameStartMayhemArenaInfo looks for it
        // there and refuses the battle without it.
        extra->MayhemArenaInitData =
            std::make_shared<qoDB::MayhemArenaInitData>(ContentRequests::Int(arg, "point", 0), std::move(opponent));
        extra->BuffList = SkillDataBase::I().GetSkillBuffData(ContentRequests::Int(arg, "buffGroupId", 0));
        const auto deck = t->GetDeckSlot(EUtil::BattleSlotMode::MayhemArena, 0);
        if (!deck) {
            Debug::LogError("StageManager.GameStartMayhemArenaInfo: no mayhem deck; no battle entered");
            return;
        }
        // The result can be dropped: a refused entry has already logged its reason and left the
        // current scene as it was.
        stage->GameStartMayhemArenaInfo(GameMode::MayHemArena, deck, extra);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("StageManager.GameStartMayhemArenaInfo: ") + e.what());
    }
});
