// The board's models follow the command queue: walks, attack clips and deaths, and the
// registry's questions over all units.
#include <gtest/gtest.h>

#include "engine/Physics.h"

#include <algorithm>

#include "BoardFixture.h"
#include "battle/board/BattleSceneBg.h"
#include "battle/board/BossSkillSetComponent.h"
#include "core/CFunc_SceneAnchors.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/SkillModels.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "base/SocketJSONObject.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/ParticleSystem.h"
#include "tutorial/BattleSteps.h"
#include "ui/figure/UnitFigure.h"
#include "battle/hud/UIBattleUnitArrow.h"
#include "presentation/EffectCom.h"

namespace board_test {
namespace {

using BattleCommon::ActionType;

TEST_F(BoardBattleTest, ModelsFollowTheCommandQueue) {
    QuietLog quiet;
    StartBattle(4);
    int checkedMoves = 0, checkedAttacks = 0;
    client().ActionController().OnCommandEnd = [&](const BattleActionCommand& cmd) {
        if (cmd.ActionType == ActionType::Move) {
            auto move = std::dynamic_pointer_cast<BattleCommon::Action_Move>(cmd.Action);
            if (!move) return;
            // The model stands on the block the animated state has it on.
            const engine::Vector3 p = board->GetUnitModel(move->MoveUnitID)->transform()->position();
            const engine::Vector3 b = BlockWorldPoint(move->MoveBlockID);
            EXPECT_FLOAT_EQ(p.x, b.x);
            EXPECT_FLOAT_EQ(p.z, b.z);
            EXPECT_EQ(board->GetUnitModel(move->MoveUnitID)->currentClip, "idle");
            ++checkedMoves;
        } else if (cmd.ActionType == ActionType::Attack) {
            auto attack = std::dynamic_pointer_cast<BattleCommon::Action_Attack>(cmd.Action);
            if (!attack) return;
            const auto& clips = board->GetUnitModel(attack->AttackID)->clipHistory;
            EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [](const std::string& c) { return c.rfind("attack", 0) == 0; }));
            BattleCommon::BattleUnitInfo* target = client().GetUnitInfoC(attack->DefenceID);
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(board->GetUnitModel(attack->DefenceID)->IsDestroy, target->IsDie());
            ++checkedAttacks;
        }
    };
    client().SetFullAuto(true, false);
    ASSERT_TRUE(hud.Completed.has_value());
    EXPECT_GT(checkedMoves, 0);
    EXPECT_GT(checkedAttacks, 0);
    int dead = 0;
    RunFrames(60);
    for (BattleCommon::BattleUnitInfo* u : client().BattleInfoClient->Units()) {
        Model_Unit* m = board->GetUnitModel(u->OriginID);
        EXPECT_EQ(m->IsDestroy, u->IsDie());
        if (u->IsDie()) {
            ++dead;
            EXPECT_EQ(m->currentClip, "dead");
            // A dead model plays nothing more.
            m->Animate("idle");
            EXPECT_EQ(m->currentClip, "dead");
        }
    }
    EXPECT_GT(dead, 0);
    // The losing side's last model: no other living unit of its team.
    const BattleCommon::TeamIndex loser =
        hud.Completed->Result == BattleCommon::GameResult::Win ? (client().MyTeamIndex() == BattleCommon::TeamIndex::First
                                                                     ? BattleCommon::TeamIndex::Second
                                                                     : BattleCommon::TeamIndex::First)
                                                               : client().MyTeamIndex();
    for (BattleCommon::BattleUnitInfo* u : client().BattleInfoClient->Units())
        if (u->CurrentInfo->TeamIndex == loser) {
            EXPECT_TRUE(registry().IsLastUnit(loser, u->OriginID));
        }
}

TEST_F(BoardBattleTest, RegistryQuestionsOverAllUnits) {
    QuietLog quiet;
    StartBattle();
    const std::vector<int32_t> mine = Units(true);
    ASSERT_GE(mine.size(), 2u);
    // Back lights: every unit but the named one.
    registry().SetUnitBackLight(mine[0], true);
    for (auto& [id, m] : registry().Units) EXPECT_EQ(m->backLight, id != mine[0]) << id;
    // The first living unit skips a dead one; none when all are dead.
    EXPECT_EQ(registry().GetFirstAliveUnit(), board->GetUnitModel(mine[0]));
    client().GetUnitInfo(mine[0])->CurrentInfo->SetHP(0);
    EXPECT_EQ(registry().GetFirstAliveUnit(), board->GetUnitModel(mine[1]));
    for (int32_t id : mine) client().GetUnitInfo(id)->CurrentInfo->SetHP(0);
    EXPECT_EQ(registry().GetFirstAliveUnit(), nullptr);
    // The last unit of a side: true once every other model of the side is destroyed.
    const BattleCommon::TeamIndex team = client().MyTeamIndex();
    EXPECT_FALSE(registry().IsLastUnit(team, mine[0]));
    for (size_t i = 1; i < mine.size(); ++i) board->GetUnitModel(mine[i])->DestroyUnit();
    EXPECT_TRUE(registry().IsLastUnit(team, mine[0]));
    EXPECT_EQ(registry().GetUnit(12345), nullptr);
    EXPECT_EQ(registry().Getblock(26), nullptr);
}

// A unit lights when it may act: the player's own by the immediate state in the player's turn,
// the other side's by the animated state, and neither without action points or after the game
// ends. While the player picks or orders a unit the lights stay as they are.
TEST_F(BoardBattleTest, AUnitLightsWhenItMayAct) {
    QuietLog quiet;
    StartBattle();
    Model_Unit& own = *board->GetUnitModel(Units(true).front());
    Model_Unit& enemy = *board->GetUnitModel(Units(false).front());
    BattleCommon::GameData& direct = *client().BattleInfoDirect->Data;
    const BattleCommon::TeamIndex myTeam = client().MyTeamIndex();
    const BattleCommon::TeamIndex otherTeam = enemy.CurrentInfo()->CurrentInfo->TeamIndex;
    struct Case {
        const char* what;
        bool myTurn;
        int32_t ownCount, enemyCountAnimated, actionPoint;
        bool gameEnded, ownLit, enemyLit;
    };
    const Case cases[] = {
        {"the player's turn with points", true, 1, 1, 3, false, true, true},
        {"the other side's turn", false, 1, 1, 3, false, false, true},
        {"no action count left", true, 0, 0, 3, false, false, false},
        {"no action points left", true, 1, 1, 0, false, false, false},
        {"the game has ended", true, 1, 1, 3, true, false, false},
    };
    for (const Case& c : cases) {
        direct.CurrentTeamIndex = c.myTurn ? myTeam : otherTeam;
        direct.CurrentActionPoint = c.actionPoint;
        own.CurrentInfo()->CurrentInfo->SetActionCount(c.ownCount);
        // The other side counts by what has played so far, not by the newest reply.
        enemy.CurrentInfo()->CurrentInfo->SetActionCount(1 - c.enemyCountAnimated);
        enemy.CurrentInfoC()->CurrentInfo->SetActionCount(c.enemyCountAnimated);
        client().GameEnd = c.gameEnded ? std::make_shared<BattleCommon::Action_GameEnd>() : nullptr;
        own.SetEnableBackLight();
        enemy.SetEnableBackLight();
        EXPECT_EQ(own.backLight, c.ownLit) << c.what;
        EXPECT_EQ(enemy.backLight, c.enemyLit) << c.what;
    }
    client().GameEnd = nullptr;
    // Picking or ordering holds the lights; waiting for input lets them follow again.
    direct.CurrentTeamIndex = myTeam;
    direct.CurrentActionPoint = 3;
    own.CurrentInfo()->CurrentInfo->SetActionCount(1);
    own.SetEnableBackLight(false);
    for (const auto held : {BattleCommon::UiInputState::Inputting, BattleCommon::UiInputState::OrderWait}) {
        input().set_uiInputState(held);
        own.SetEnableBackLight();
        EXPECT_FALSE(own.backLight);
    }
    input().set_uiInputState(BattleCommon::UiInputState::InputWait);
    own.SetEnableBackLight();
    EXPECT_TRUE(own.backLight);
}

// Each arriving action refreshes the lights from the immediate state at once, before its command
// plays: the points spent by a move darken the units then; a turn's end leaves them to its turn.
TEST_F(BoardBattleTest, AnArrivingActionRefreshesTheLightsAtOnce) {
    QuietLog quiet;
    StartBattle();
    Model_Unit& own = *board->GetUnitModel(Units(true).front());
    BattleCommon::GameData& direct = *client().BattleInfoDirect->Data;
    direct.CurrentTeamIndex = client().MyTeamIndex();
    direct.CurrentActionPoint = 3;
    own.CurrentInfo()->CurrentInfo->SetActionCount(1);
    own.SetEnableBackLight();
    ASSERT_TRUE(own.backLight);
    direct.CurrentActionPoint = 0;
    client().SetChangeGameDataFirst(BattleCommon::Action_Turn{});
    EXPECT_TRUE(own.backLight) << "a turn's end refreshes nothing";
    client().SetChangeGameDataFirst(BattleCommon::Action_MoveEnd{});
    EXPECT_FALSE(own.backLight) << "no points left once the move arrived";
}

// The camera looks at a unit's centre, a block above where it stands.
TEST_F(BoardBattleTest, AUnitsCentreIsRaisedByOne) {
    StartBattle();
    Model_Unit& own = *board->GetUnitModel(Units(true).front());
    const engine::Vector3 at = own.transform()->position();
    const engine::Vector3 centre = own.GetCenterPosition();
    EXPECT_FLOAT_EQ(centre.x, at.x);
    EXPECT_FLOAT_EQ(centre.y, at.y + 1.0f);
    EXPECT_FLOAT_EQ(centre.z, at.z);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

std::shared_ptr<BattleCommon::UnitAbStateInfo> State(int32_t origin, BattleCommon::Skill::AddOption option) {
    auto data = std::make_shared<BattleCommon::SkillAbStateData>();
    data->AddOption = option;
    auto row = std::make_shared<BattleCommon::AbStateCommonData>();
    row->data = data;
    auto ab = std::make_shared<BattleCommon::UnitAbStateInfo>();
    ab->Data = row;
    ab->OriginID = origin;
    return ab;
}

// A leader state that takes a side's action points away locks them on its gauge while it lasts;
// one that takes none, or another kind of state, locks nothing.
TEST_F(BoardBattleTest, ALeaderStateLocksTheSidesPointsWhileItLasts) {
    using Option = BattleCommon::Skill::AddOption;
    QuietLog quiet;
    StartBattle();
    const BattleCommon::TeamIndex team = client().MyTeamIndex();
    BattleCommon::BattleUserInfo* user = client().BattleInfoClient->GetUserInfo(team);
    ASSERT_TRUE(user && user->CurrentUser);
    auto taking = State(901, Option::LeaderSpDebuff);
    taking->Value = -2;
    auto none = State(902, Option::LeaderSpDebuff);
    auto other = State(903, Option::Shield);
    other->Value = -5;
    user->CurrentUser->UnitAbStates = {taking, none, other};
    const int32_t start = client().BattleInfoClient->Data->GetStartActionPoint(team, 1);
    const std::string t = std::to_string(static_cast<int32_t>(team));
    board->TeamAbStatesChanged(team, *user);
    board->TeamAbStatesChanged(team, *user);  // a state already shown locks no more
    EXPECT_EQ(hud.Count("hud Acting.SetLockPoint_T"), 1);
    EXPECT_EQ(hud.Count("hud Acting.SetLockPoint_T " + t + " " + std::to_string(start > 0 ? start - 1 : start) + " 2"), 1);
    user->CurrentUser->UnitAbStates = {none};
    board->TeamAbStatesChanged(team, *user);
    EXPECT_EQ(hud.Count("hud Acting.ResetLockPoint_T " + t + " 2"), 1);
    user->CurrentUser->UnitAbStates.clear();
    board->TeamAbStatesChanged(team, *user);
    EXPECT_EQ(hud.Count("hud Acting.ResetLockPoint_T"), 1) << "the state that took nothing frees nothing";
}

TEST_F(BoardBattleTest, AbStatesOnAUnitChangeItsClips) {
    using Option = BattleCommon::Skill::AddOption;
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    BattleCommon::BattleUnitInfo& unit = *client().GetUnitInfoC(id);
    Model_Unit& m = *board->GetUnitModel(id);
    auto& list = unit.CurrentInfo->AbStates;

    // A stun without an icon or effect object is not kept and does not make the unit groggy.
    list = {State(501, Option::Stun)};
    m.SetUnitAbStates(unit, false);
    EXPECT_TRUE(m.abStates.empty());
    EXPECT_FALSE(m.groggy);
    // A freeze is kept and stops the clips.
    list.push_back(State(502, Option::Freeze));
    m.SetUnitAbStates(unit, false);
    EXPECT_EQ(m.abStates.count(502), 1u);
    EXPECT_TRUE(m.frozen);
    // Marked deleted while still listed: removed, not shown again; the unit idles.
    list.back()->SetIsDelete(true);
    m.SetUnitAbStates(unit, false);
    EXPECT_TRUE(m.abStates.empty());
    EXPECT_FALSE(m.frozen);
    EXPECT_EQ(m.currentClip, "idle");
    // No list: kept unless it is a full change.
    list = {State(503, Option::Freeze)};
    m.SetUnitAbStates(unit, false);
    list.clear();
    m.SetUnitAbStates(unit, false);
    EXPECT_EQ(m.abStates.size(), 1u);
    m.SetUnitAbStates(unit, true);
    EXPECT_TRUE(m.abStates.empty());
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// Voices: a line with a time plays its voice on the background's player (kept as data, no
// clips ship); the story row's key of each dialogue type; the enemy's side stays silent.
TEST_F(BoardBattleTest, VoicesPlayByNameFromTheUnitsLines) {
    QuietLog quiet;
    StartBattle();
    VoicesPlayed().clear();
    Model_Unit& mine = *board->GetUnitModel(Units(true).front());
    mine.Dialogue("v_hello|Hello", 2.0f);
    ASSERT_EQ(VoicesPlayed().size(), 1u);
    EXPECT_EQ(VoicesPlayed().back(), "v_hello");
    EXPECT_EQ(mine.balloonText, "Hello");
    EXPECT_FLOAT_EQ(mine.balloonTime, 2.0f) << "no clip: the given time";
    mine.Dialogue("x|v_quiet|Quiet", 0.0f);
    EXPECT_EQ(VoicesPlayed().size(), 1u) << "no time: no voice";
    EXPECT_EQ(mine.balloonText, "Quiet");
    Model_Unit& enemy = *board->GetUnitModel(Units(false).front());
    enemy.Dialogue("v_enemy|Grr", 2.0f);
    EXPECT_EQ(VoicesPlayed().size(), 1u);

    UnitStoryMetaData story;
    story.Wait = std::vector<std::string>{"w1", "w2"};
    story.Die = "d";
    story.Attack = "a";
    story.Damage = "dm";
    story.Skill01 = "s";
    story.Title = "t";
    using T = EUtil::DialogueType;
    const std::pair<T, const char*> keys[] = {{T::Die, "d"},   {T::Attack, "a"}, {T::Damage, "dm"},
                                              {T::Skill_01, "s"}, {T::Title, "t"}, {T::None, ""}};
    for (const auto& [type, key] : keys) EXPECT_EQ(DialogueKey(type, story, 0), key);
    EXPECT_EQ(DialogueKey(T::Wait, story, 1), "w2");
    EXPECT_EQ(DialogueKey(T::Wait, UnitStoryMetaData{}, 1), "") << "no waiting lines";
    // A unit without a story row says nothing.
    mine.Speak(T::Attack, 0.0f, false);
    EXPECT_EQ(VoicesPlayed().size(), 1u);
}

TEST_F(BoardBattleTest, DeathPlaysOnceInTimedSteps) {
    QuietLog quiet;
    StartBattle();
    const std::vector<int32_t> enemies = Units(false);
    ASSERT_GE(enemies.size(), 2u);
    Model_Unit& m = *board->GetUnitModel(enemies[0]);
    m.DeathCheck(5, 0.0f);  // alive: nothing
    EXPECT_FALSE(m.IsDestroy);
    m.DeathCheck(0, 0.0f);
    // Marked, untouchable, speaking and "dead" in the same frame.
    EXPECT_TRUE(m.IsDestroy);
    EXPECT_FALSE(m.touchCollider->enabled());
    EXPECT_EQ(m.currentClip, "dead");
    EXPECT_EQ(m.lastDialogue, 2);
    EXPECT_FALSE(m.isLastUnitCheckNext);
    const size_t clips = m.clipHistory.size();
    m.DeathCheck(0, 0.0f);  // a second call starts nothing
    EXPECT_EQ(m.clipHistory.size(), clips);
    RunFrames(26);  // 0.52 s
    EXPECT_EQ(m.dieEffectName, "fx_Char_Die");
    EXPECT_TRUE(m.modelAlive);
    RunFrames(25);  // 0.45 s more: the parts went and the model is gone
    EXPECT_FALSE(m.partsShown);
    EXPECT_FALSE(m.modelAlive);
    RunFrames(120);
    EXPECT_TRUE(m.dieEffectName.empty());
    // The side's last unit shows the leader's death.
    for (size_t i = 1; i + 1 < enemies.size(); ++i) board->GetUnitModel(enemies[i])->DestroyUnit();
    Model_Unit& last = *board->GetUnitModel(enemies.back());
    last.DeathCheck(0, 0.5f);
    EXPECT_TRUE(last.isLastUnitCheckNext);
    EXPECT_NE(last.currentClip, "dead") << "the delay comes first";
    RunFrames(30);
    EXPECT_EQ(last.currentClip, "dead");
    RunFrames(30);
    EXPECT_EQ(last.dieEffectName, "fx_Leader_Die");
    RunFrames(150);  // 3 s: the leader's death effect stays 3.7 s
    EXPECT_EQ(last.dieEffectName, "fx_Leader_Die");
    RunFrames(50);
    EXPECT_TRUE(last.dieEffectName.empty());
}

// The death effect is an object of the "gameprefab" assets under the unit's block; it goes when
// its time is up, and a completed battle drops its pending removal.
TEST_F(BoardBattleTest, TheDeathEffectIsAnObjectUnderTheBlock) {
    QuietLog quiet;
    engine::Templates::Register("test/fx_Char_Die", [](engine::GameObject&) {});
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField("fx_Char_Die.prefab", SocketJSONObject::CreateStringObject("gameprefab\\fx_Char_Die.prefab"));
    MemoryAssetStore store;
    store.AddBundleAsset("gameprefab", "fx_Char_Die.prefab",
                         GameAsset{GameAsset::Kind::Template, "fx_Char_Die", "test/fx_Char_Die", ""});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    StartBattle();
    const std::vector<int32_t> enemies = Units(false);
    ASSERT_GE(enemies.size(), 2u);
    Model_Unit& m = *board->GetUnitModel(enemies[0]);
    Model_Block* block = registry().Getblock(m.CurrentInfoC()->CurrentInfo->Pos());
    ASSERT_NE(block, nullptr);
    m.DeathCheck(0, 0.0f);
    RunFrames(26);
    engine::GameObject* fx = m.dieObject.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "fx_Char_Die");
    EXPECT_EQ(fx->transform()->parent(), block->FxPoint());
    EXPECT_EQ(block->FxPoint()->gameObject()->name(), "Fx_Point");
    RunFrames(150);  // 3 s: past its 2.8 s
    EXPECT_EQ(m.dieObject.get(), nullptr);
    EXPECT_TRUE(m.dieEffectName.empty());

    Model_Unit& other = *board->GetUnitModel(enemies[1]);
    other.DeathCheck(0, 0.0f);
    RunFrames(26);
    ASSERT_NE(other.dieObject.get(), nullptr);
    other.GameEndClearObject();
    RunFrames(200);
    EXPECT_NE(other.dieObject.get(), nullptr) << "the completed battle keeps it until the board goes";
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

// With the content's game-prefab effects a unit that may act carries its side's marker and a
// dying one leaves its death effect, both objects of the scene that the board picture draws as
// rings where they stand; the marker goes with the unit's death.
TEST_F(BoardBattleTest, TheCanActMarkerAndTheDeathEffectStandInTheSceneAndThePicture) {
    QuietLog quiet;
    auto catalogue = SocketJSONObject::obj();
    MemoryAssetStore store;
    for (const char* name : {"fx_Char_Die", "fx_Leader_Die", "Fx_Ingame_Ch", "Fx_Ingame_Ch_Enemy"}) {
        const std::string file = std::string(name) + ".prefab";
        catalogue->AddField(file, SocketJSONObject::CreateStringObject("gameprefab\\Fx\\" + file));
        store.AddBundleAsset("gameprefab", file,
                             GameAsset{GameAsset::Kind::Template, name, "gameprefab/" + std::string(name), ""});
    }
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    StartBattle();
    const auto ringsAt = [&](engine::Vector3 at) {
        std::vector<engine::render::BoardShape> out;
        board->CollectShapes(out);
        return std::count_if(out.begin(), out.end(), [&](const engine::render::BoardShape& s) {
            return s.kind == engine::render::BoardShape::Kind::Effect && (s.position - at).magnitude() < 1e-3f;
        });
    };
    Model_Unit& mine = *board->GetUnitModel(Units(true).front());
    mine.SetBlockAddObjcet(*mine.CurrentInfo());
    engine::GameObject* marker = mine.enableAction.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name(), "Fx_Ingame_Ch");
    mine.SetEnableBackLight(false);
    EXPECT_EQ(ringsAt(marker->transform()->position()), 0);
    mine.SetEnableBackLight(true);
    EXPECT_TRUE(marker->activeInHierarchy());
    EXPECT_EQ(ringsAt(marker->transform()->position()), 1);
    Model_Unit& enemy = *board->GetUnitModel(Units(false).front());
    enemy.SetBlockAddObjcet(*enemy.CurrentInfo());
    ASSERT_NE(enemy.enableAction.get(), nullptr);
    EXPECT_EQ(enemy.enableAction->name(), "Fx_Ingame_Ch_Enemy");

    mine.DeathCheck(0, 0.0f);
    RunFrames(26);
    EXPECT_EQ(mine.enableAction.get(), nullptr) << "the dying unit's marker goes";
    engine::GameObject* fx = mine.dieObject.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_GE(ringsAt(fx->transform()->position()), 1);
    RunFrames(150);  // past its 2.8 s: gone from the scene and the picture
    EXPECT_EQ(mine.dieObject.get(), nullptr);
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

TEST_F(BoardBattleTest, AnAttackerTurnsToItsTarget) {
    StartBattle();
    const std::vector<int32_t> mine = Units(true), enemies = Units(false);
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(enemies.empty());
    Model_Unit& attacker = *board->GetUnitModel(mine[0]);
    Model_Unit& target = *board->GetUnitModel(enemies[0]);
    board->AnimateToward(mine[0], enemies[0], "attack");
    EXPECT_EQ(attacker.currentClip, "attack");
    engine::Vector3 dir = target.transform()->position() - attacker.transform()->position();
    dir.y = 0;
    const engine::Vector3 forward = attacker.transform()->rotation() * engine::Vector3{0, 0, 1};
    EXPECT_NEAR(engine::Vector3::Dot(forward, dir.normalized()), 1.0f, 1e-4f);
    // Without a target model only the clip plays.
    const engine::Quaternion before = attacker.transform()->rotation();
    board->AnimateToward(mine[0], 9999, "attack3");
    EXPECT_EQ(attacker.currentClip, "attack3");
    EXPECT_EQ(attacker.transform()->rotation(), before);
}

// A scripted line's blocking decides how long it holds the conversation: the line's time, not at
// all, its own wait, or the default say time; without a voice it shows for its own time.
TEST_F(BoardBattleTest, AScriptedLinesBlockingDecidesHowLongItHoldsTheConversation) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    Model_Unit& m = *board->GetUnitModel(id);
    using B = BattleCommon::GimmickConversationBlocking;
    struct Case {
        B blocking;
        float waitTime;
        double holds;
        float shows;
    };
    const float say = Model_Unit::UnitSayTime;
    for (const Case c : {Case{B::Wait, 2.0f, 2.0, 2.0f}, Case{B::NonBlocking, 2.0f, 0.0, 2.0f},
                         Case{B::WaitTime, 3.0f, 3.0, 3.0f}, Case{B::DefaultWait, 2.0f, say, say},
                         Case{B::Wait, 0.0f, say, say}}) {
        BattleCommon::UnitConversation line;
        line.UnitGameID = id;
        line.UnitSayKey = "Hello";
        line.WaitTime = c.waitTime;
        line.ConversationBlocking = c.blocking;
        EXPECT_DOUBLE_EQ(board->Balloon(id, line), c.holds) << static_cast<int>(c.blocking);
        EXPECT_TRUE(m.balloonShown);
        EXPECT_FLOAT_EQ(m.balloonTime, c.shows) << static_cast<int>(c.blocking);
    }
}

TEST_F(BoardBattleTest, SpeechLinesShowTheirTextPart) {
    QuietLog quiet;
    StartBattle();
    Model_Unit& m = *board->GetUnitModel(Units(true).front());
    struct Case {
        const char* line;
        float seconds;
        const char* text;
        const char* voice;
        float stays;
    };
    const Case cases[] = {
        {"x|v_01|Hello", 2.0f, "Hello", "v_01", 2.0f},
        {"v_02|Go", 0.0f, "Go", "", Model_Unit::UnitSayTime},
        {"Plain", 1.0f, "Plain", "", 1.0f},
    };
    for (const Case& c : cases) {
        m.Dialogue(c.line, c.seconds);
        EXPECT_TRUE(m.balloonShown) << c.line;
        EXPECT_EQ(m.balloonText, c.text);
        EXPECT_EQ(m.lastVoice, c.voice);
        EXPECT_FLOAT_EQ(m.balloonTime, c.stays);
    }
    RunFrames(60);
    EXPECT_FALSE(m.balloonShown);
    // The opponent's units say nothing.
    Model_Unit& enemy = *board->GetUnitModel(Units(false).front());
    enemy.Dialogue("Hi", 1.0f);
    EXPECT_FALSE(enemy.balloonShown);
}

}  // namespace
}  // namespace board_test


namespace board_test {
namespace {

TEST_F(BoardBattleTest, BossPanelListsTheBossSkillsAndIgnoresRequestsBeforeItsSetUp) {
    QuietLog quiet;
    StartBattle();
    engine::GameObject* go = engine::GameObject::Create("BossSkillSet");
    auto* panel = go->AddComponent<BossSkillSetComponent>();
    panel->obj_BossSkillOn = engine::GameObject::Create("On", go->transform());
    panel->obj_BossSkillOff = engine::GameObject::Create("Off", go->transform());
    panel->obj_SkillInfo = engine::GameObject::Create("Info", go->transform());
    panel->obj_BossSkillOn->SetActive(false);
    panel->obj_SkillInfo->SetActive(false);
    Model_Unit* boss = board->GetUnitModel(Units(false).front());
    BattleCommon::UnitCommonInfo& info = *boss->CurrentInfo()->CurrentInfo;
    // Before the set-up nothing answers.
    panel->UIOnOff(true);
    panel->SetTooltipSkill(true, info.UnitSkill);
    EXPECT_FALSE(panel->UIOn());
    EXPECT_FALSE(panel->obj_SkillInfo->activeSelf());

    panel->InitBossSkillSetComponent(boss);
    EXPECT_TRUE(panel->IsInit());
    EXPECT_EQ(panel->BossSpells.size(), 1 + info.AddUnitSkills.size());
    EXPECT_EQ(panel->BossSpells.front(), info.UnitSkill);
    panel->OnClick_UIOn();
    EXPECT_TRUE(panel->UIOn());
    EXPECT_FALSE(panel->obj_BossSkillOff->activeSelf());
    panel->SetTooltipSkill(true, info.UnitSkill);
    EXPECT_TRUE(panel->obj_SkillInfo->activeSelf());
    panel->DisableUI();
    EXPECT_FALSE(panel->UIOn());
    EXPECT_TRUE(panel->obj_BossSkillOff->activeSelf());
    EXPECT_FALSE(panel->obj_SkillInfo->activeSelf());
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// A unit's lines come from the story row of what it wears: a costume's own row, else the unit's;
// an unknown costume gives no row (the unit then says nothing) rather than the unit's.
TEST(UnitStoryRows, ACostumeSpeaksWithItsOwnStoryRow) {
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "unit": [{"id": 1001, "nameId": "Dat_Unit_1001", "type": 1, "statId": 1, "statRTId": 5, "jobType": 1,
                  "movePattern": "m", "movePatternP2": "", "moveJump": true, "attackJump": 1, "normalSkill": 501,
                  "skill": 502, "allAttack": 0, "upgradeId": 100, "meshName": "Ch_1001", "icon": "Icon_1001",
                  "storyId": 7, "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 3, "elevateId": 10,
                  "combineOn": 1, "obtainBg": "", "maxUpgrade": 60}],
        "unitStory": [{"id": 7, "storyDetail": "", "wait": "", "skill01": "", "die": "d_unit", "upgrade_voice": "",
                       "attack_voice": "", "damage_voice": "", "obtainUnit": "", "obtainUnitSub": "", "cv": "",
                       "storySummary": "", "dispatch_voice": "", "title01_voice": "", "summonLobby": "",
                       "summonFormation": ""}, {"id": 8, "storyDetail": "", "wait": "", "skill01": "", "die": "d_costume", "upgrade_voice": "",
                       "attack_voice": "", "damage_voice": "", "obtainUnit": "", "obtainUnitSub": "", "cv": "",
                       "storySummary": "", "dispatch_voice": "", "title01_voice": "", "summonLobby": "",
                       "summonFormation": ""}]})"));
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "costume": [{"id": 5001, "unitId": 1001, "nameId": "", "desc": "", "meshName": "", "icon": "",
                     "storyId": 8}]})"));
    struct Case {
        int32_t costume;
        const char* die;
    };
    for (const Case c : {Case{0, "d_unit"}, Case{5001, "d_costume"}, Case{5999, nullptr}}) {
        const auto story = UnitStoryOf(1001, false, c.costume);
        if (!c.die) {
            EXPECT_FALSE(story) << c.costume;
            continue;
        }
        ASSERT_TRUE(story) << c.costume;
        EXPECT_EQ(story->Die, c.die) << c.costume;
    }
    CostumeDataBase::ResetInstanceForTests();
    UnitDataBase::ResetInstanceForTests();
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// The close-up action view shows one block with the camera nodes before it and hides the rest;
// the board view brings everything back. Without its effect template nothing plays and the old
// effect is gone all the same.
TEST_F(BoardBattleTest, TheActionViewClosesInOnOneBlockAndTheBoardViewReturns) {
    QuietLog quiet;
    StartBattle();
    engine::GameObject* bg = engine::GameObject::Create("BattleBG");
    CFunc::Scene.BattleBG = bg;
    engine::GameObject* centre = engine::GameObject::Create("FxPoint_Center");
    CFunc::Scene.FxPoint_Center = centre;
    engine::GameObject* shake = engine::GameObject::Create("Main CameraShake");
    ResetMainCameraShake();
    engine::GameObject* near = engine::GameObject::Create("Camera_45", shake->transform());
    engine::GameObject* rig = engine::GameObject::Create("Rig", shake->transform());
    engine::GameObject* hidden = engine::GameObject::Create("Camera_45", rig->transform());
    hidden->SetActive(false);
    engine::GameObject* oldFx = engine::GameObject::Create("old effect");
    CFunc::Scene.objEffect = oldFx;
    engine::Ref<engine::GameObject> oldRef(oldFx);

    SetBattleActionOff(board->Registry(), EUtil::ActionMode::UnitSkil, 13, 0.5f);
    Frame();
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_FALSE(centre->activeSelf());
    for (const auto& [id, block] : registry().Blocks) EXPECT_EQ(block->gameObject()->activeSelf(), id == 13) << id;
    const engine::Vector3 at = board->GetBlockModel(13)->transform()->position();
    for (engine::GameObject* cam : {near, hidden})
        EXPECT_EQ(cam->transform()->localPosition(), (engine::Vector3{at.x, at.y - 2.0f, at.z + 2.8f}));
    EXPECT_FALSE(oldRef) << "the previous effect is destroyed";
    EXPECT_FALSE(CFunc::Scene.objEffect);

    SetBattleActionOn(board->Registry());
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_TRUE(centre->activeSelf());
    for (const auto& [id, block] : registry().Blocks) EXPECT_TRUE(block->gameObject()->activeSelf()) << id;
    for (engine::GameObject* cam : {near, hidden}) EXPECT_EQ(cam->transform()->localPosition(), engine::Vector3::zero());

    // A block id off the board hides every block and moves no camera.
    SetBattleActionOff(board->Registry(), EUtil::ActionMode::None, 99, 0.0f);
    for (const auto& [id, block] : registry().Blocks) EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_EQ(near->transform()->localPosition(), engine::Vector3::zero());
    SetBattleActionOn(board->Registry());
    ResetMainCameraShake();
}

}  // namespace
}  // namespace board_test

namespace board_test {

// A unit's model is its figure from the bundles: clips play at their length, the rotation node
// turns to the side over frames, a boss stands larger, hits flash their colours and a group
// displacement glides.
TEST_F(BoardBattleTest, AUnitModelIsItsFigureWithClipsFacingAndHitColours) {
    QuietLog quiet;
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField("T_Boss_Figure.prefab", SocketJSONObject::CreateStringObject("mob_origin\\T_Boss\\T_Boss_Figure.prefab"));
    MemoryAssetStore store;
    store.AddBundleAsset("mob_t_boss_figure", "T_Boss_Figure.prefab",
                         GameAsset{GameAsset::Kind::Text, "T_Boss_Figure.prefab", "",
                                   R"({"name":"T_Boss","body":"golem","clips":[
                                     {"name":"T_Boss_idle","length":1,"loop":true,"keys":[{"t":0}]},
                                     {"name":"T_Boss_attack","length":0.8,"keys":[{"t":0},{"t":0.8}]},
                                     {"name":"T_Boss_victory","length":0.5,"keys":[{"t":0},{"t":0.5}]}]})"});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    StartBattle();
    const std::vector<int32_t> enemies = Units(false);
    ASSERT_FALSE(enemies.empty());
    Model_Unit& m = *board->GetUnitModel(enemies[0]);
    m.InitModelCanvas("Sp_T_Boss");
    EXPECT_EQ(m.MeshName, "T_Boss");
    ASSERT_NE(m.figure(), nullptr);
    EXPECT_EQ(m.TeamRotationNode(), m.ModelMeshObject->transform());

    EXPECT_FLOAT_EQ(m.Animate("attack", true), 0.8f);  // the length at speed 1
    EXPECT_EQ(m.figure()->currentClip(), "T_Boss_attack");
    RunFrames(35);  // 0.7 s at speed 1.3 is past the clip: the idle follows
    EXPECT_EQ(m.figure()->currentClip(), "T_Boss_idle");
    EXPECT_EQ(m.Animate("groggy"), 0.0f);  // no such clip
    EXPECT_EQ(m.figure()->currentClip(), "T_Boss_idle");
    // The victory pose repeats although its clip does not loop by itself, and no idle follows it.
    EXPECT_FLOAT_EQ(m.Animate("victory", true), 0.5f);
    RunFrames(40);
    EXPECT_EQ(m.figure()->currentClip(), "T_Boss_victory");
    EXPECT_TRUE(m.figure()->playing());
    m.Animate("idle");

    m.SetTeamRotation(true, false);
    m.SetTeamRotation(false, true);
    EXPECT_FLOAT_EQ(m.transform()->localScale().x, 1.2f);  // a boss
    RunFrames(60);
    const engine::Vector3 forward = m.TeamRotationNode()->rotation() * engine::Vector3::forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-3f);
    EXPECT_EQ(m.figure()->FacingOnScreen(*board->BoardCamera()), -1.0f);
    EXPECT_EQ(m.TeamRotationNode()->localScale().x, -1.0f);

    m.PlayHitColorRepeat();
    Frame(0.01);
    EXPECT_EQ(m.figure()->tint().a, 0.0f);  // the first colour is the model's own
    Frame(0.05);
    EXPECT_TRUE(m.PlayingHitColor());
    EXPECT_FLOAT_EQ(m.figure()->tint().r, 1.0f);
    EXPECT_GT(m.figure()->tint().a, 0.0f);
    RunFrames(15);
    EXPECT_FALSE(m.PlayingHitColor());
    EXPECT_EQ(m.figure()->tint().a, 0.0f);

    const engine::Vector3 from = m.transform()->position();
    Model_Unit::UnitLerpInfo glide;
    glide.Position = from + engine::Vector3{1.0f, 0.0f, 0.0f};
    m.TranslateLerp(glide);
    RunFrames(25);  // half the time: eased, not yet there
    EXPECT_TRUE(m.Gliding());
    EXPECT_GT(m.transform()->position().x, from.x + 0.1f);
    EXPECT_LT(m.transform()->position().x, from.x + 1.0f);
    RunFrames(30);
    EXPECT_FALSE(m.Gliding());
    EXPECT_NEAR(m.transform()->position().x, from.x + 1.0f, 1e-4f);

    // Its ab-states show on the figure: a freeze rings and tints it, a stun turns stars.
    auto shapes = [&] {
        std::vector<engine::render::BoardShape> out;
        board->CollectShapes(out);
        return out;
    };
    const size_t plain = shapes().size();
    m.abStates[900] = static_cast<int32_t>(BattleCommon::Skill::AddOption::Freeze);
    m.frozen = true;
    EXPECT_EQ(shapes().size(), plain + 1);
    EXPECT_GT(m.figure()->tint().a, 0.0f);
    m.abStates[901] = static_cast<int32_t>(BattleCommon::Skill::AddOption::Stun);
    EXPECT_EQ(shapes().size(), plain + 4);
    m.abStates.clear();
    m.frozen = false;
    EXPECT_EQ(shapes().size(), plain);
    EXPECT_EQ(m.figure()->tint().a, 0.0f);

    // A unit the shown unit skill would reach is outlined red; unmarked, its plain brown edge.
    const engine::Color plainEdge(120.0f / 255.0f, 96.0f / 255.0f, 80.0f / 255.0f, 1.0f);
    ASSERT_FALSE(m.backLight);
    shapes();
    EXPECT_TRUE(m.figure()->outlined());
    EXPECT_EQ(m.figure()->outlineColor(), plainEdge);
    m.SetSkillTarget(true);
    shapes();
    EXPECT_EQ(m.figure()->outlineColor(), engine::Color(3.0f, 0.0f, 0.0f, 3.0f)) << "the marked red, threefold";
    input().ResetUnitColor();
    shapes();
    EXPECT_EQ(m.figure()->outlineColor(), plainEdge);

    // The other loader stands the model as a scene prop under the link node, in place of the
    // one shown, its touch areas off; a path that loads nothing leaves no model.
    engine::GameObject* before = m.ModelMeshObject.get();
    m.InitModel(std::string("T_Boss"));
    ASSERT_TRUE(m.ModelMeshObject);
    EXPECT_NE(m.ModelMeshObject.get(), before);
    EXPECT_EQ(m.ModelMeshObject->transform()->parent(), m.LinkModel->transform());
    for (const engine::BoxCollider* box : m.ModelMeshObject->GetComponentsInChildren<engine::BoxCollider>(true))
        EXPECT_FALSE(box->enabled());
    m.InitModel(std::string("No_Such_Model"));
    EXPECT_FALSE(m.ModelMeshObject);
    Figure::ClearFigureModels();
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

}  // namespace board_test

namespace board_test {

// The block states show on their tiles: the player's own trap as a cross (the other side's stays
// hidden), the magnetic field as a frame.
TEST_F(BoardBattleTest, BlockStatesAreDrawnOnTheirTiles) {
    StartBattle();
    auto row = [](BattleCommon::Skill::AddOption option) {
        auto data = std::make_shared<BattleCommon::SkillAbStateData>();
        data->ID = 7001;
        data->AddOption = option;
        auto common = std::make_shared<BattleCommon::AbStateCommonData>();
        common->data = data;
        return common;
    };
    auto lines = [&] {
        std::vector<engine::render::BoardShape> out;
        board->CollectShapes(out);
        return std::count_if(out.begin(), out.end(),
                             [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Line; });
    };
    const auto before = lines();
    Model_Block* block = registry().Getblock(13);
    ASSERT_NE(block, nullptr);
    BattleCommon::BattleBlockInfo* info = block->BlockInfoC();
    ASSERT_NE(info, nullptr);
    const BattleCommon::TeamIndex mine = client().MyTeamIndex();
    const BattleCommon::TeamIndex other =
        mine == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
    info->AbStates.push_back(std::make_shared<BattleCommon::BlockAbStateInfo>(
        901, row(BattleCommon::Skill::AddOption::StunTrap), 1, 0, 0, other, false));
    EXPECT_EQ(lines(), before) << "the other side's trap stays hidden";
    info->AbStates.push_back(std::make_shared<BattleCommon::BlockAbStateInfo>(
        902, row(BattleCommon::Skill::AddOption::StunTrap), 1, 0, 0, mine, false));
    EXPECT_EQ(lines(), before + 2);
    info->AbStates.push_back(std::make_shared<BattleCommon::BlockAbStateInfo>(
        903, row(BattleCommon::Skill::AddOption::Magnetic_Field), 1, 0, 0, mine, false));
    EXPECT_EQ(lines(), before + 6);
    // a lingering area hazes the tile; a deleted one is gone
    auto fills = [&] {
        std::vector<engine::render::BoardShape> out;
        board->CollectShapes(out);
        return std::count_if(out.begin(), out.end(),
                             [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Block; });
    };
    const auto tiles = fills();
    auto area = std::make_shared<BattleCommon::BlockAbStateInfo>(
        904, row(BattleCommon::Skill::AddOption::DurationStayGroup_Block), 1, 0, 0, other, false);
    info->AbStates.push_back(area);
    EXPECT_EQ(fills(), tiles + 1);
    area->SetIsDelete(true);
    EXPECT_EQ(fills(), tiles);
    // the buff block's area is framed while it waits, and lit (no frame) once alive
    block->SetBlockSkill();
    EXPECT_EQ(lines(), before + 10);
    block->BlockSkillEffectOn();
    EXPECT_EQ(lines(), before + 6);
    block->hasBlockSkill = false;
    block->BlockSkillEffectOff();
    info->AbStates.clear();
}

// The tutorial's buff block step lights its block with the activation flash, standing on the
// block's skill-effect point; a block the board lacks is passed over.
TEST_F(BoardBattleTest, TheTutorialsBuffBlockStepFlashesOnItsBlock) {
    QuietLog quiet;
    const std::string file = "VFX_BuffArea_Activation_Tuto.prefab";
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField(file, SocketJSONObject::CreateStringObject("gameprefab\\Fx\\" + file));
    MemoryAssetStore store;
    store.AddBundleAsset("gameprefab", file,
                         GameAsset{GameAsset::Kind::Template, "VFX_BuffArea_Activation_Tuto",
                                   "gameprefab/VFX_BuffArea_Activation_Tuto", ""});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    StartBattle();
    for (int32_t blockID : {13, 99}) {
        auto* step = engine::GameObject::Create("Step")->AddComponent<Tutorial::BuffBlockActiveSequence>();
        step->blockID = blockID;
        step->RunSequence();
    }
    engine::Transform* at = board->GetBlockModel(13)->OffSkillObject();
    ASSERT_NE(at, board->GetBlockModel(13)->transform()) << "the board builds the skill-effect point";
    engine::Transform* fx = at->Find("VFX_BuffArea_Activation_Tuto");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(fx->localScale(), engine::Vector3::one());
    EXPECT_FALSE(fx->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true).empty());
    for (int32_t b = 1; b <= 25; ++b)
        if (b != 13) {
            EXPECT_EQ(board->GetBlockModel(b)->OffSkillObject()->childCount(), 0) << b;
        }
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

}  // namespace board_test

namespace board_test {

// A skill group's effect lands when the action's hit reaches it, not when the action starts.
TEST_F(BoardBattleTest, AGroupActionLandsItsEffectsAtTheirHit) {
    QuietLog quiet;
    // An action of its own: one hit on the targets 0.3 s in.
    engine::Templates::Register("action/Fx_Test_GroupHit", [](engine::GameObject& root) {
        auto* player = root.AddComponent<EffectCom>();
        EffectComSub sub;
        sub.EffectName = "Fx_Hit_Slash";
        sub.eAttach = EUtil::EffectAttach::Target_Unit;
        sub.StartTime = 0.3f;
        sub.DurationTime = 0.3f;
        player->SubEffectList.push_back(sub);
    });
    engine::Templates::Register("action/Fx_Hit_Slash", [](engine::GameObject&) {});
    auto catalogue = SocketJSONObject::obj();
    for (const char* name : {"Fx_Test_GroupHit", "Fx_Hit_Slash"})
        catalogue->AddField(std::string(name) + ".prefab",
                            SocketJSONObject::CreateStringObject(std::string("action\\Skill\\") + name + ".prefab"));
    MemoryAssetStore store;
    for (const char* name : {"Fx_Test_GroupHit", "Fx_Hit_Slash"})
        store.AddBundleAsset("action", std::string(name) + ".prefab",
                             GameAsset{GameAsset::Kind::Template, name, std::string("action/") + name, ""});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    StartBattle();
    const std::vector<int32_t> enemies = Units(false);
    ASSERT_FALSE(enemies.empty());
    auto effect = std::make_shared<BattleCommon::Action_SkillGroupEffect>();
    effect->TargetPos = std::make_shared<BattleCommon::TargetInfo>(BattleCommon::SelectTargetType::Unit, enemies[0]);
    std::vector<std::shared_ptr<BattleCommon::Action_SkillGroupEffect>> list{effect};
    std::vector<std::pair<bool, double>> landed;
    double now = 0.0;
    const auto life = board->GroupEffect("Fx_Test_GroupHit", 13, {{1, &list}},
                                         [&](const auto&, bool figure) { landed.emplace_back(figure, now); });
    ASSERT_TRUE(life.has_value());
    EXPECT_GE(*life, 0.5);
    for (int i = 0; i < 5; ++i, now += kFrame) Frame();
    EXPECT_TRUE(landed.empty()) << "the hit comes 0.3 s in";
    for (int i = 0; i < 20; ++i, now += kFrame) Frame();
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_TRUE(landed[0].first);
    EXPECT_GE(landed[0].second, 0.25);
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

// Every unit carries its attack-direction arrows on the ground ("Obj_Arrow" under its noneNode),
// set from its attack's step-1 row; a unit drawn as its figure shows them as strokes pointing out
// from it, in its side's colour; a dead unit shows none.
TEST_F(BoardBattleTest, UnitsCarryTheirAttackArrowsOnTheGround) {
    QuietLog quiet;
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField("T_Boss_Figure.prefab", SocketJSONObject::CreateStringObject("mob_origin\\T_Boss\\T_Boss_Figure.prefab"));
    MemoryAssetStore store;
    store.AddBundleAsset("mob_t_boss_figure", "T_Boss_Figure.prefab",
                         GameAsset{GameAsset::Kind::Text, "T_Boss_Figure.prefab", "",
                                   R"({"name":"T_Boss","body":"golem","clips":[
                                     {"name":"T_Boss_idle","length":1,"loop":true,"keys":[{"t":0}]}]})"});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    StartBattle();
    const std::vector<int32_t> enemies = Units(false);
    ASSERT_FALSE(enemies.empty());
    Model_Unit& m = *board->GetUnitModel(enemies[0]);
    UIBattleUnitArrow* arrows = m.uiBattleUnitArrow();
    ASSERT_NE(arrows, nullptr);
    EXPECT_EQ(arrows->transform()->parent(), m.NoneNode->transform());
    const BattleCommon::BattleUnitInfo* unit = client().GetUnitInfo(enemies[0]);
    ASSERT_TRUE(unit && unit->CurrentInfo && unit->CurrentInfo->Attack);
    const auto* row = unit->CurrentInfo->Attack->Skill->groupCommonData->GetData(1);
    ASSERT_NE(row, nullptr);
    int32_t shown = 0;
    for (int32_t bit = 0; bit < 8; ++bit) {
        const bool on = (row->AttackDirection >> bit) & 1;
        EXPECT_EQ(arrows->attackArrows[UIBattleUnitArrow::ArrowIndex(bit, false)]->activeSelf(), on) << "bit " << bit;
        shown += on;
    }
    ASSERT_GT(shown, 0);

    m.InitModelCanvas("Sp_T_Boss");
    ASSERT_NE(m.figure(), nullptr);
    const auto arrowStrokes = [&] {
        std::vector<engine::render::BoardShape> shapes;
        board->CollectShapes(shapes);
        int32_t n = 0;
        const engine::Vector3 at = m.transform()->position();
        for (const auto& s : shapes)
            // (the figure's own plain edge is drawn in the outline colour, not the side's)
            if (s.kind == engine::render::BoardShape::Kind::Line && s.color.r > s.color.b &&
                !(s.color.r == m.outlineColor.r && s.color.g == m.outlineColor.g && s.color.b == m.outlineColor.b) &&
                (s.corners[0] - at).magnitude() < 0.7f && (s.corners[0] - at).magnitude() > 0.2f)
                ++n;
        return n;
    };
    // The arrows alone: the formation frame round the block is another picture.
    for (auto& [id, unit] : registry().Units) unit->BlockFormation->SetActive(false);
    EXPECT_EQ(arrowStrokes(), shown * 3) << "a shaft and two barbs per arrow, in the enemy's colour";
    m.IsDestroy = true;
    EXPECT_EQ(arrowStrokes(), 0);
    m.IsDestroy = false;
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

}  // namespace board_test

namespace board_test {
namespace {

using BattleCommon::ChangeReason;

// The empty blocks of the board (no unit in either state).
std::vector<Model_Block*> EmptyBlocks(BattleUIComponentController& registry) {
    std::vector<Model_Block*> out;
    for (auto& [id, b] : registry.Blocks)
        if (!b->unitOnBlockC && !b->UnitOnBlock() && !b->UnitOnBlockC()) out.push_back(b);
    return out;
}

// The strokes of a frame round the point (its corners as far off as a formation frame's).
int32_t FrameStrokesAt(BoardPresenter& board, engine::Vector3 at) {
    std::vector<engine::render::BoardShape> shapes;
    board.CollectShapes(shapes);
    int32_t n = 0;
    for (const auto& s : shapes) {
        if (s.kind != engine::render::BoardShape::Kind::Line) continue;
        const float a = (s.corners[0] - at).magnitude(), b = (s.corners[1] - at).magnitude();
        if (a > 0.4f && a < 0.45f && b > 0.4f && b < 0.45f) ++n;
    }
    return n;
}

TEST_F(BoardBattleTest, UnitsStandOnTheirBlocksInTheirSidesFormationFrame) {
    QuietLog quiet;
    StartBattle();
    RunFrames(20);  // past the frames' appearing
    const std::vector<int32_t> mine = Units(true), enemies = Units(false);
    ASSERT_GE(mine.size(), 2u);
    ASSERT_FALSE(enemies.empty());
    for (int32_t id : {mine[0], enemies[0]}) {
        Model_Unit& m = *board->GetUnitModel(id);
        Model_Block* block = registry().Getblock(BlockOf(id));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(m.transform()->parent(), block->CharPoint()) << id;
        EXPECT_EQ(block->unitOnBlockC.get(), &m) << id;
        ASSERT_TRUE(m.BlockFormation);
        EXPECT_TRUE(m.BlockFormation->activeSelf());
        EXPECT_TRUE(m.formationShown);
        const std::string frame = m.FormationRenderer->sharedMaterial->name;
        EXPECT_EQ(frame.rfind(id == mine[0] ? "Img_Block_My" : "Img_Block_Enemy", 0), 0u) << frame;
        EXPECT_EQ(FrameStrokesAt(*board, m.transform()->position()), 4) << id;
    }
    // The frame tells whether the unit may still act; black as its colour reads dark grey.
    Model_Unit& own = *board->GetUnitModel(mine[0]);
    own.SetEnableBackLight(true);
    EXPECT_EQ(own.FormationRenderer->sharedMaterial->name, "Img_Block_My");
    own.SetEnableBackLight(false);
    EXPECT_EQ(own.FormationRenderer->sharedMaterial->name, "Img_Block_My_Used");
    own.SetBlockColor(engine::Color::black());
    EXPECT_EQ(own.BlockMesh_()->sharedMaterial->GetVector("_Color"), (engine::Vector4{0.27f, 0.27f, 0.27f, 1.0f}));

    // A unit coming onto its own side's block keeps its look; onto the other side's it shows
    // its frame; emptying a block shows nothing.
    Model_Unit& ally = *board->GetUnitModel(mine[1]);
    Model_Block* ownBlock = registry().Getblock(BlockOf(mine[0]));
    Model_Block* enemyBlock = registry().Getblock(BlockOf(enemies[0]));
    ally.BlockFormation->SetActive(false);
    ownBlock->SetMoveC(&ally, false);
    EXPECT_FALSE(ally.BlockFormation->activeSelf());
    EXPECT_EQ(ownBlock->unitOnBlockC.get(), &own) << "no update: the holder stays";
    enemyBlock->SetMoveC(&ally, false);
    EXPECT_TRUE(ally.BlockFormation->activeSelf());
    enemyBlock->SetMoveC_Fin(nullptr);
    EXPECT_FALSE(enemyBlock->unitOnBlockC);
    enemyBlock->SetMoveC_Fin(board->GetUnitModel(enemies[0]));
}

TEST_F(BoardBattleTest, AUnitMovesOntoABlockAtOnceOrGlidesThereForAGroupSkill) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    Model_Unit& m = *board->GetUnitModel(id);
    Model_Block* from = registry().Getblock(BlockOf(id));
    const std::vector<Model_Block*> empty = EmptyBlocks(registry());
    ASSERT_GE(empty.size(), 2u);
    Model_Block* to = empty[0];
    // Its own block and poison move nothing.
    m.MoveC(from, true, ChangeReason::None);
    m.MoveC(to, true, ChangeReason::Posion);
    EXPECT_EQ(m.transform()->parent(), from->CharPoint());
    EXPECT_EQ(from->unitOnBlockC.get(), &m);
    // A plain move stands it there at once and hands the block on.
    m.MoveC(to, true, ChangeReason::None);
    EXPECT_EQ(m.transform()->parent(), to->CharPoint());
    EXPECT_EQ(m.transform()->position(), to->CharPoint()->position());
    EXPECT_EQ(to->unitOnBlockC.get(), &m);
    EXPECT_FALSE(from->unitOnBlockC);
    // A group skill's displacement holds the block at once and glides there over a second.
    Model_Block* far = empty[1];
    const engine::Vector3 start = m.transform()->position(), goal = far->CharPoint()->position();
    m.MoveC(far, true, ChangeReason::GroupActive);
    EXPECT_EQ(far->unitOnBlockC.get(), &m);
    EXPECT_EQ(m.transform()->position(), start);
    EXPECT_TRUE(m.Gliding());
    RunFrames(25);
    const float half = (m.transform()->position() - start).magnitude() / (goal - start).magnitude();
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 1.0f);
    RunFrames(30);
    EXPECT_FALSE(m.Gliding());
    EXPECT_LT((m.transform()->position() - goal).magnitude(), 1e-4f);
    // A later placement snaps it back onto a block and stops any glide.
    m.MoveC(to, true, ChangeReason::GroupActive);
    m.MoveC(from, true, ChangeReason::None);
    EXPECT_FALSE(m.Gliding());
    EXPECT_EQ(m.transform()->position(), from->CharPoint()->position());
}

TEST_F(BoardBattleTest, ADyingUnitLeavesItsBlockAndDropsWhatItCarried) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(false).front();
    Model_Unit& m = *board->GetUnitModel(id);
    Model_Block* block = registry().Getblock(BlockOf(id));
    ASSERT_TRUE(m.arrowObject);
    m.DeathCheck(0, 0.0f);
    EXPECT_FALSE(block->unitOnBlockC) << "at once, before the death plays";
    RunFrames(26);
    EXPECT_FALSE(m.arrowObject);
    EXPECT_EQ(m.uiBattleUnitArrow(), nullptr);
    EXPECT_FALSE(m.iconObject);
    // The tear-down's removal of a unit: its icon and model go.
    Model_Unit& other = *board->GetUnitModel(Units(true).front());
    other.iconObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("my_icon"));
    other.ModelMeshObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("model", other.LinkModel->transform()));
    other.DeleteModel();
    Frame();
    EXPECT_FALSE(other.iconObject);
    EXPECT_FALSE(other.ModelMeshObject);
}

}  // namespace
}  // namespace board_test
