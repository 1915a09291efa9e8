/*
 * Checks the lobby's skirmish, its HUD box, the announcement ticker and the camera zoom on a built
 * scene. The skirmish tests give the user units and a story deck, call SetUpScene, and then read
 * the LobbyManager's player and monster lists while frames run. The box tests drive the HUD with a
 * fixed clock or with clicks. The ticker tests queue chat messages on the HUD's panel and call
 * Step to start the next text. Data tables and hooks are shared between tests, so those a test
 * fills are reset afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LobbySceneTestSupport.h"
#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "battle/hud/UIBattleDamage.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "data/AutoBattleDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StateServices.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/Triggers.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "net/ChatManager.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/LobbyScene.h"
#include "screens/lobby/LobbyTicker.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/ClippedModel.h"
#include "ui/widgets/UIRandom.h"

namespace lobby_scene_test_cases {

namespace {

using namespace lobby_scene_test;

// Three ids are put in the deck but only two have unit rows, so the list holds two bodies while
// the names and points still follow the deck index.
TEST_F(LobbySceneTest, TheDeckStandsAtItsPointsAndThreeMonstersAtDifferentPoints) {
    for (int32_t id : {1001, 7777, 1002}) Own(id);  // 7777 has no unit row
    StoryDeck({1001, 7777, 1002});
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    // The list is packed although the deck is not: entry 1 is the unit from deck index 2, so a
    // list position must not be used as a deck index.
    ASSERT_EQ(mgr->PlayerList().size(), 2u);
    CharBody* first = mgr->PlayerList()[0].get();
    CharBody* third = mgr->PlayerList()[1].get();
    EXPECT_EQ(first->gameObject()->name(), "Ch_1001_0");
    EXPECT_EQ(third->gameObject()->name(), "Ch_1002_2");  // its own index, not shifted up
    EXPECT_EQ(third->transform()->position(), mgr->MyPoint[2]->position());
    EXPECT_TRUE(first->isPlayer);
    EXPECT_EQ(first->gameObject()->tag(), "player");
    EXPECT_EQ(first->cR->gameObject()->tag(), "player");
    EXPECT_FLOAT_EQ(first->cR->_attackRange, 1.0f);
    // The bodies hang below the scene's LobbyChar object, where a later test counts them to find
    // leftovers.
    EXPECT_EQ(first->transform()->parent()->gameObject(), CFunc::Scene.LobbyChar.get());

    ASSERT_EQ(mgr->MonsterList().size(), 3u);
    // A set drops duplicates, so three entries at the end mean that no two monsters share a spawn
    // point.
    std::set<int32_t> points;
    for (const auto& m : mgr->MonsterList()) {
        points.insert(m.sp);
        EXPECT_FALSE(m.mob->isPlayer);
        EXPECT_EQ(m.mob->gameObject()->tag(), "mob");
        EXPECT_EQ(m.mob->cR->gameObject()->tag(), "mob");
        EXPECT_EQ(m.mob->transform()->position(), mgr->Enemy_Points[m.sp]->position());
        // A monster's name ends in its spawn point, as a deck unit's ends in its deck index.
        EXPECT_EQ(m.mob->gameObject()->name(), m.mob->cName + "_" + std::to_string(m.sp));
        EXPECT_TRUE(m.mob->isWait);
    }
    EXPECT_EQ(points.size(), 3u);
    // "Sp_" goes wherever it stands in the model name.
    const std::string name = mgr->MonsterList()[0].mob->cName;
    EXPECT_TRUE(name == "Goblin" || name == "Orc_Archer") << name;
    // Thirty frames are 0.6 s at 0.02 s a frame. The monsters wait on spawning and must be
    // released by then.
    RunFrames(30);  // the target-search delay of the body
    for (const auto& m : mgr->MonsterList()) EXPECT_FALSE(m.mob->isWait);
}

// Follows one monster from its first hit to its removal. The dead body stays in the list while it
// fades, so for a time the list holds it and its replacement together.
TEST_F(LobbySceneTest, AMonsterDiesOnTheFifthHitIsReplacedOnceAndRemovedAfterItsDeath) {
    Own(1001);
    StoryDeck({1001});
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    ASSERT_EQ(mgr->MonsterList().size(), 3u);
    CharBody* mob = mgr->MonsterList()[0].mob.get();
    // Four hits leave it alive; the fifth, given on its own below, is the one that kills.
    for (int i = 0; i < 4; ++i) mob->SetHitCount();
    EXPECT_FALSE(mob->isDie);
    mob->SetHitCount();
    EXPECT_TRUE(mob->isDie);
    // The sixth hit falls on a dead body. Were it counted as another death, a second replacement
    // would come and the list below would hold five.
    mob->SetHitCount();  // later hits change nothing
    ASSERT_EQ(mob->MeshList.size(), 1u);  // its renderers fade out
    Frame();
    // Four entries are the two untouched monsters, the dying one and its single replacement.
    EXPECT_EQ(mgr->MonsterList().size(), 4u);
    // The dying body is still listed, so the search for a target has to pass over it.
    EXPECT_EQ(mgr->FindMonsterTwo(0) == mob, false);
    RunFrames(40);  // 0.8 s
    // The fade shows in the alpha of the material's colour, the w component, which has reached
    // zero by 0.8 s while the body itself still exists.
    EXPECT_NEAR(mob->MeshList[0]->GetComponent<engine::Renderer>()->material()->GetVector("_Color").w, 0.0f, 1e-4);
    RunFrames(60);  // 2 s: past the 1.8 s removal
    EXPECT_EQ(mgr->MonsterList().size(), 3u);
    // Compares addresses only; the removed body is not read through mob any more.
    for (const auto& m : mgr->MonsterList()) EXPECT_NE(m.mob.get(), mob);
}

// Damage numbers are separate objects on one shared layer, found by its name, and each one removes
// itself when its time is over.
TEST_F(LobbySceneTest, AMonstersHitShowsItsNumberOnTheHudsLayerUntilItsTimeIsOver) {
    Own(1001);
    StoryDeck({1001});
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    ASSERT_FALSE(mgr->MonsterList().empty());
    CharBody* mob = mgr->MonsterList()[0].mob.get();
    // The count is kept by the class and not by this scene, so the test measures the growth from
    // here instead of expecting an absolute number.
    const int64_t before = FreeBattle::UI_LobbyBattleDamage::FiguresShown();
    mgr->Skirmish()->ShowDamage(*mob, 45);
    mgr->Skirmish()->ShowDamage(*mob, 7);
    EXPECT_EQ(FreeBattle::UI_LobbyBattleDamage::FiguresShown(), before + 2);
    // Both numbers on one layer under the HUD, each a damage figure with its text.
    engine::GameObject* layer = engine::GameObject::Find(FreeBattle::UI_LobbyBattleDamage::kObjectName);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->transform()->parent()->gameObject(), CFunc::Scene.UIHUD.get());
    ASSERT_EQ(layer->transform()->childCount(), 2);
    // The children are read in the order they were added, and each shows the damage with a minus
    // sign: 45 becomes "-45".
    std::vector<std::string> shown;
    for (int32_t i = 0; i < 2; ++i) {
        auto* num = layer->transform()->GetChild(i)->gameObject()->GetComponent<UI_Num>();
        ASSERT_TRUE(num);
        shown.push_back(num->DamageType + " " + num->ShownText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Damage -45", "Damage -7"}));
    // 110 frames are 2.2 s. The layer itself stays and only its children go.
    RunFrames(110);  // past the 2 s the lobby gives a number
    EXPECT_EQ(layer->transform()->childCount(), 0);
}

// Covers the queries by spawn point and by unit id, the reaction to a tap on a unit, and setting
// the skirmish up again without leaving old bodies behind.
TEST_F(LobbySceneTest, TargetQueriesTheTapReactionAndTheReset) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    EXPECT_TRUE(mgr->FindMonsterOne(4));  // no deck unit has a target
    CharBody* hero = mgr->PlayerList()[0].get();
    const auto& target = mgr->MonsterList()[1];
    // Once a deck unit has a target the query depends on the spawn point: true for the point of
    // the targeted monster, false for another one.
    hero->AttackTargetTransform = target.mob->transform();
    EXPECT_TRUE(mgr->FindMonsterOne(target.sp));
    EXPECT_FALSE(mgr->FindMonsterOne(target.sp + 10));

    // GetChar takes the unit id as text, while the tap call below takes it as a number; both mean
    // the second deck unit.
    EXPECT_EQ(mgr->GetChar("1002"), mgr->PlayerList()[1].get());
    // A tap plays the victory pose, enlarges the unit to 1.7 and drops its target, so it does not
    // go on attacking while it poses.
    mgr->SetSpineClickLobbyCharAni(1002, 2.0f);
    CharBody* tapped = mgr->PlayerList()[1].get();
    EXPECT_EQ(tapped->CharAssetState, EUtil::ECharState::Victory);
    EXPECT_EQ(tapped->transform()->localScale(), (engine::Vector3{1.7f, 1.7f, 1.7f}));
    EXPECT_FALSE(tapped->AttackTargetTransform);
    mgr->SetSpineClickLobbyCharAni(4242, 2.0f);  // no such unit: nothing

    // A reset rebuilds the deck's units, and the frame after it lets the change settle before the
    // list is counted.
    mgr->ResetLobbyBattle();
    Frame();
    EXPECT_EQ(mgr->PlayerList().size(), 2u);
    LobbyManager::SetUpLobbyScene();  // the lobby set up again: the same skirmish, anew
    Frame();
    // The manager object is the same one after the second set-up; only the skirmish it runs is
    // new.
    EXPECT_EQ(mgr, CFunc::Scene.LobbyMgr.get());
    EXPECT_EQ(mgr->PlayerList().size(), 2u);
    EXPECT_EQ(mgr->MonsterList().size(), 3u);
    EXPECT_EQ(mgr->MonsterList().size(), 3u);
    // Counts bodies in the scene itself, since the manager's lists could be right while old
    // objects still stood there. Two deck units and three monsters make five.
    EXPECT_EQ(CFunc::Scene.LobbyChar->GetComponentsInChildren<CharBody>().size(), 5u);  // the old ones are gone
}

// The monsters come from the row of the user's next story stage. Without that row the deck still
// stands, but no monster appears.
TEST_F(LobbySceneTest, WithoutAnAutoBattleRowNoMonsterSpawns) {
    Own(1001);
    StoryDeck({1001});
    // Must be set before SetUpScene, which spawns the monsters.
    t->Userinfo->nextNormalStoryPvEId = 424242;
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    EXPECT_TRUE(mgr->MonsterList().empty());
    // One log line for each of the three spawn attempts: a missing row fails each attempt by
    // itself and does not end the set-up.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Sp_NewMob Data Null!!!!!"), 3);
}

// The idle-reward box fills tier by tier as whole minutes reach each auto-battle row's time (a
// collection time in the future counts up from below zero), glows from the first tier and is
// full at twelve hours; a new collection time empties it again.
TEST_F(LobbySceneTest, TheBoxFillsTierByTierByWholeMinutesAndAResetEmptiesIt) {
    // Three tiers at 10, 60 and 240 minutes. The box has four piles, so with this table the fourth
    // never shows, not even when the box is full.
    AutoBattleDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"autoBattle": [{"id": 1, "time": 10, "resource": "a"}, {"id": 2, "time": 60, "resource": "b"},
                           {"id": 3, "time": 240, "resource": "c"}]})"));
    const base::DateTime now(2026, 12, 28, 8, 0, 0);
    // The clock is frozen, so the elapsed time is exactly the seconds each case subtracts and does
    // not drift while the test runs.
    qoDB::StateServices::hooks().localNow = [now] { return now; };
    ASSERT_TRUE(SetUpScene());
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud && hud->gVFX_CLick && hud->gMax);
    ASSERT_EQ(hud->boxGoods.size(), 4u);
    // Counts the piles that are showing; an entry without an object counts as hidden.
    auto piles = [hud] {
        int32_t n = 0;
        for (const auto& g : hud->boxGoods) n += g.get() && g->activeSelf() ? 1 : 0;
        return n;
    };
    struct Case {
        int32_t seconds, piles;
        bool glow, full;
    };
    // Seconds are cut to whole minutes: 599 s is 9 minutes and misses the first tier, 600 s is 10
    // and reaches it. 72000 s is twenty hours, past the twelve that fill the box. The last case
    // follows the full one on purpose, so it shows that a reset hides the piles, the glow and the
    // full mark again.
    for (const Case& c : {Case{-30, 0, false, false}, Case{599, 0, false, false}, Case{600, 1, true, false},
                          Case{3599, 1, true, false}, Case{3600, 2, true, false}, Case{14400, 3, true, false},
                          Case{72000, 3, true, true}, Case{0, 0, false, false}}) {
        hud->SetResetTime(now - base::TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(piles(), c.piles) << c.seconds;
        EXPECT_EQ(hud->gVFX_CLick->activeSelf(), c.glow) << c.seconds;
        EXPECT_EQ(hud->gMax->activeSelf(), c.full) << c.seconds;
    }
    // One second more reaches the first tier's ten whole minutes.
    hud->SetResetTime(now - base::TimeSpan::FromSeconds(599));
    // One tick adds one second to the elapsed time without reading the frozen clock, so 599
    // becomes 600 and the first pile appears.
    hud->OnTimer();
    EXPECT_EQ(piles(), 1);

    // During the idle-reward tutorial the box shows full every second while its time stands still.
    hud->SetResetTime(now);
    Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst();
    auto* group = engine::GameObject::Create("Tuto_AutoReward", tutorial->transform())->AddComponent<Tutorial::TutorialGroup>();
    // The box looks at the type of the current tutorial group, so a group of this type is enough
    // and no tutorial step has to run.
    group->TutorialType = EUtil::TutorialType::AUTOREWARD;
    tutorial->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
    // Two ticks, so that a time that still ran would show as 2 below.
    hud->OnTimer();
    hud->OnTimer();
    EXPECT_EQ(hud->nTotalTime, 0);
    EXPECT_EQ(piles(), 3);
    EXPECT_TRUE(hud->gMax->activeSelf());
    // With the group gone, the next tick counts from where the time stood, giving 1 second, and
    // the piles shown for the tutorial disappear.
    tutorial->CurrentTutorialGroup = {};
    hud->OnTimer();
    EXPECT_EQ(hud->nTotalTime, 1);
    EXPECT_EQ(piles(), 0);
    AutoBattleDataBase::ResetInstanceForTests();
}

// A click on the box checks the next stage's data first and sends the request only when it is
// found. savedEmits records what would go to the server.
TEST_F(LobbySceneTest, TheBoxAsksForItsListOnlyWhenTheNextStageHasItsEnemyTeam) {
    SocketManager* socket = managers->AddComponent<SocketManager>();
    StoryDataBase::I().InitDataTable(Fixture("pve/storyPve.json"));
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud);
    // Drops whatever was saved earlier, so that the list holds only what the clicks below send.
    socket->savedEmits.clear();
    t->Userinfo->nextNormalStoryPvEId = 999;  // no story row
    hud->onBoxClick();
    EXPECT_TRUE(Logged(engine::LogType::Error, "onBoxClick AIMonsterData == NULL"));
    EXPECT_TRUE(socket->savedEmits.empty());
    t->Userinfo->nextNormalStoryPvEId = 30;  // its team 10101 exists
    hud->onBoxClick();
    ASSERT_EQ(socket->savedEmits.size(), 1u);
    EXPECT_EQ(socket->savedEmits[0].ev, "autoReward:list");
    StoryDataBase::ResetInstanceForTests();
}

// ---- the ticker -------------------------------------------------------------------------------------------

class LobbyTickerTest : public LobbyTest {
protected:
    // The unit table and the texts are in place before the HUD is built. Each text is entered
    // twice, the same for both languages, so the expected strings do not depend on the language in
    // use.
    void SetUp() override {
        LobbyTest::SetUp();
        UnitDataBase::I().InitDataTable(Fixture("unit.json"));
        TextStore::SetBuiltInLoader([] {
            auto both = [](std::string text) { return std::vector<std::string>{text, text}; };
            return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                           {{"Txt_Chat_getUnit", both("{1} got {0}")},
                                            {"Txt_Msg_Main_Match_Notice", both("{0} vs {1}")},
                                            {"Txt_Chat_Hero", both("[ffaa00]")},
                                            {"Dat_Unit_1001", both("Knight")}}};
        });
        UIHud_Lobby::SetUpLobbyScene();
        Frame();
        hud = UIHud_Lobby::Get();
        ASSERT_TRUE(hud);
        panel = hud->ufPanel.get();
        ASSERT_TRUE(panel);
    }
    void TearDown() override {
        UnitDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    // An announcement that a player obtained unit 1001. With the texts above, {1} is the nickname
    // and {0} the unit's name in its rarity colour, so "Ann" gives "Ann got [ffaa00]Knight[-]".
    static ChatMessage Unit(const std::string& nick) {
        ChatMessage m;
        m.type = EUtil::ChatMessageType::GET_UNIT;
        m.info.pUnit.nickName = nick;
        m.info.pUnit.unitId = 1001;
        return m;
    }
    // An announcement of an arena match; its text puts the two nicknames in order, giving "A vs
    // B".
    static ChatMessage BestGame() {
        ChatMessage m;
        m.type = EUtil::ChatMessageType::ARENA_BEST_GAME;
        m.info.pBestGame.nickName0 = "A";
        m.info.pBestGame.nickName1 = "B";
        return m;
    }
    std::string Running() const { return panel->noti_Text->uText->text(); }
    // Lets the running text pass and fade.
    void RunOut() {
        // The limit of 4000 frames turns a text that never ends into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 4000 && panel->IsNotiAni; ++i) Frame();
        ASSERT_FALSE(panel->IsNotiAni);
    }

    UIHud_Lobby* hud = nullptr;
    UIFlowTextPanel* panel = nullptr;
};

// Step starts one text at a time: the oldest queued announcement first, and the standing text only
// when the queue is empty.
TEST_F(LobbyTickerTest, AnnouncementsRunOldestFirstThenTheStandingTextAgain) {
    panel->Step();
    EXPECT_FALSE(panel->IsNotiAni);  // nothing queued, no standing text: nothing runs
    panel->NotiStr = "Welcome";
    panel->Step();
    EXPECT_EQ(Running(), "Welcome");
    // Both are queued while "Welcome" is still running. They do not interrupt it, hence the RunOut
    // before the next Step.
    panel->AddNoti(Unit("Ann"));
    panel->AddNoti(BestGame());
    EXPECT_FALSE(hud->Chat_VFX->activeSelf());  // the effect plays when it runs, not when queued
    RunOut();
    panel->Step();
    EXPECT_EQ(Running(), "Ann got [ffaa00]Knight[-]");
    RunOut();
    panel->Step();
    EXPECT_EQ(Running(), "A vs B");
    EXPECT_TRUE(hud->Chat_VFX->activeSelf());
    RunOut();
    // The queue is empty again, and the standing text returns without being set anew: running it
    // does not use it up.
    panel->Step();
    EXPECT_EQ(Running(), "Welcome");
}

// The queue is bounded at 100 and drops from the front. Of p0 to p149 the first fifty go, which
// leaves p50 as the oldest.
TEST_F(LobbyTickerTest, TheQueueKeepsTheNewestHundredAndIgnoresOtherKinds) {
    for (int i = 0; i < 150; ++i) panel->AddNoti(Unit("p" + std::to_string(i)));
    ASSERT_EQ(panel->NotiQueue().Count(), 100);
    EXPECT_EQ(panel->NotiQueue().oQueue.front().sz.substr(0, 3), "p50");
    ChatMessage guild;
    guild.type = EUtil::ChatMessageType::GUILD_NOTICE;
    ChatMessage unknownUnit = Unit("x");
    unknownUnit.info.pUnit.unitId = 999999;  // no unit row: no announcement
    panel->AddNoti(guild);
    panel->AddNoti(unknownUnit);
    EXPECT_EQ(panel->NotiQueue().Count(), 100);
}

// An obtained item is named as the item tables name it, whatever its kind; one no table names
// is not announced.
TEST_F(LobbyTickerTest, AnObtainedItemIsNamedByItsKindsTable) {
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));
    // Repeats a text once for each table language, so an announcement reads the same in all of
    // them.
    const auto all = [](const char* text) { return std::vector<std::string>(TextStore::TableLanguages().size(), text); };
    TextStore::Install({{"Txt_Chat_getEquip", all("{1} got {0}")},
                        {"Txt_Chat_Legend", all("[ff00ff]")},
                        {"Txt_Chat_Hero", all("[ffaa00]")},
                        {"Dat_Costume_5001", all("Festival Coat")},
                        {"Dat_Unit_1001", all("Knight")}});
    struct Case {
        EUtil::ItemType type;
        int32_t id;
        const char* shown;  // nullptr: nothing queued
    };
    // The kind of item decides where the name comes from: a costume is named by its own text, a
    // unit piece by that of its unit. The colour follows the item's rarity, so the two differ.
    // Costume 5999 has no name and must leave the queue empty.
    for (const Case& c : {Case{EUtil::ItemType::CostumeItem, 5001, "Ann got [ff00ff]Festival Coat[-]"},
                          Case{EUtil::ItemType::UnitPiece, 1001, "Ann got [ffaa00]Knight[-]"},
                          Case{EUtil::ItemType::CostumeItem, 5999, nullptr}}) {
        while (panel->NotiQueue().Count() > 0) panel->NotiQueue().Dequeue();
        ChatMessage m;
        m.type = EUtil::ChatMessageType::GET_ITEM;
        m.info.pItem.nickName = "Ann";
        m.info.pItem.itemType = c.type;
        m.info.pItem.itemId = c.id;
        panel->AddNoti(m);
        if (!c.shown) {
            EXPECT_EQ(panel->NotiQueue().Count(), 0) << c.id;
            continue;
        }
        ASSERT_EQ(panel->NotiQueue().Count(), 1) << c.id;
        // The text is read from the queue without a Step: name and colour are filled in when the
        // message is added, not when it runs.
        EXPECT_EQ(panel->NotiQueue().oQueue.front().sz, c.shown);
    }
    CostumeDataBase::ResetInstanceForTests();
}

// A nickname is the player's own text, and the ticker's label reads square brackets as mark-up.
// The tags in the name must have no effect, while those of the announcement itself still work.
TEST_F(LobbyTickerTest, ANicknameCannotInjectMarkup) {
    panel->AddNoti(Unit("[ff0000]Evil[-][u]"));
    panel->Step();
    auto* label = panel->noti_Text->uText.get();
    // What the label would show once its mark-up is taken out.
    std::string visible = engine::ui::UILabel::StripSymbols(label->text());
    EXPECT_EQ(visible.find("[ffaa00]"), std::string::npos);  // the rarity colour is still mark-up
    // Removes zero-width spaces, three bytes each in UTF-8. They cannot be seen on the label but
    // would make the comparison with the plain text fail.
    for (size_t at = visible.find("\xE2\x80\x8B"); at != std::string::npos; at = visible.find("\xE2\x80\x8B"))
        visible.erase(at, 3);
    EXPECT_EQ(visible, "Evil got Knight");  // the nickname's own tags neither style nor show
}

// The chat store reaches the HUD only through hooks: WireHooks fills them, an announcement goes to
// the queue, and a notice becomes the standing text.
TEST_F(LobbyTickerTest, TheChatStoreFeedsTheHudTicker) {
    UIFlowTextPanel::WireHooks();
    auto& h = ChatManager::hooks();
    ASSERT_TRUE(h.hudLobbyExists && h.hudLobbyExists());
    h.hudAddNoti(Unit("Ann"));
    h.hudSetNotice("Notice");
    EXPECT_EQ(panel->NotiQueue().Count(), 1);
    EXPECT_EQ(panel->NotiStr, "Notice");
    // The hooks are shared by the whole program, so they are cleared here and do not carry over
    // into later tests.
    ChatManager::ResetHooksForTests();
}

}  // namespace

namespace {

// The name of the first renderer's material, which the tests compare with the manager's shader
// names. Inactive children are searched too, and a body without renderer or material gives an
// empty string, so the comparison fails instead of crashing.
std::string ShaderOf(CharBody* body) {
    auto* r = body->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    return r && r->material() ? r->material()->name : std::string();
}

// One call singles out a deck unit by making the others transparent; the other does the same to
// the monsters. Each is checked for its effect on the other side as well.
TEST_F(LobbySceneTest, ShaderSwapsSingleOutOneDeckUnitOrTheMonsters) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    ASSERT_EQ(mgr->PlayerList().size(), 2u);
    ASSERT_FALSE(mgr->MonsterList().empty());
    CharBody* sai = mgr->PlayerList()[0].get();
    CharBody* other = mgr->PlayerList()[1].get();
    // The name is given without the deck index that the object's own name carries, here
    // "Ch_1001_0".
    mgr->CharShaderChange("Ch_1001");
    EXPECT_EQ(ShaderOf(sai), LobbyManager::kToonShader);
    EXPECT_EQ(ShaderOf(other), LobbyManager::kTransparentShader);
    auto* r = other->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    // Transparent means drawn at an alpha of 0.4 here, not hidden.
    EXPECT_FLOAT_EQ(r->material()->GetVector("_Color").w, 0.4f);

    mgr->MobShaderChange(true);
    for (const auto& m : mgr->MonsterList()) EXPECT_EQ(ShaderOf(m.mob.get()), LobbyManager::kTransparentShader);
    EXPECT_EQ(ShaderOf(other), LobbyManager::kTransparentShader) << "deck units keep theirs";
    // Turning it off is wider than turning it on: the deck unit made transparent by
    // CharShaderChange gets its normal shader back as well.
    mgr->MobShaderChange(false);
    for (const auto& m : mgr->MonsterList()) EXPECT_EQ(ShaderOf(m.mob.get()), LobbyManager::kToonShader);
    EXPECT_EQ(ShaderOf(other), LobbyManager::kToonShader);
}

}  // namespace

namespace {

TEST_F(LobbySceneTest, PlacedCharactersIgnoreTheFloorAndTheirOwnSide) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr && mgr->FloorBoxCollider);
    RunFrames(2);
    ASSERT_EQ(mgr->PlayerList().size(), 2u);
    ASSERT_GE(mgr->MonsterList().size(), 2u);
    // A body has two colliders to exclude: the controller on the body and the sphere on its cR
    // object.
    auto sphere = [](CharBody* b) { return b->cR->GetComponent<engine::SphereCollider>(); };
    CharBody* a = mgr->PlayerList()[0].get();
    CharBody* b = mgr->PlayerList()[1].get();
    CharBody* m0 = mgr->MonsterList()[0].mob.get();
    CharBody* m1 = mgr->MonsterList()[1].mob.get();
    using engine::Physics;
    for (CharBody* c : {a, b, m0, m1}) EXPECT_TRUE(Physics::GetIgnoreCollision(mgr->FloorBoxCollider.get(), sphere(c)));
    EXPECT_TRUE(Physics::GetIgnoreCollision(a->controller.get(), b->controller.get()));
    // Asked in the opposite order to the line above, as an exclusion holds for the pair whichever
    // collider is named first.
    EXPECT_TRUE(Physics::GetIgnoreCollision(sphere(b), sphere(a)));
    EXPECT_TRUE(Physics::GetIgnoreCollision(m1->controller.get(), m0->controller.get()));
    // The deck stood before any monster: the sides are not excluded from each other.
    EXPECT_FALSE(Physics::GetIgnoreCollision(a->controller.get(), m0->controller.get()));
}

// The zoom runs on the scene's own camera rig: the main camera moves in LobbyMain's time and the
// character view below its animated unit follows; the rig's camera takes no drawing of the UI.
TEST_F(LobbySceneTest, TheZoomMovesTheScenesMainCameraAndItsCharacterView) {
    using engine::GameObject;
    SetUpScene();
    // Connects the HUD's hooks before the zoom is started.
    UIHud_Lobby::WireHooks();
    GameObject* camera = GameObject::Find("Main Camera");
    ASSERT_TRUE(camera);
    auto* rig = camera->GetComponent<UICamCustomRoot>();
    ASSERT_TRUE(rig && rig->mCamera && rig->CameraAniUnit && rig->SpawnEffect);
    EXPECT_NE(engine::ui::UITools::FindCameraForLayer(5), rig->mCamera.get());
    auto* view = rig->CameraAniUnit->GetComponentInChildren<InitSetting>(true);
    ASSERT_TRUE(view);
    ASSERT_TRUE(CFunc::Scene.LobbyMain);
    // A value set by the test, so the tween's duration below shows that the time is read from
    // LobbyMain when the zoom starts.
    CFunc::Scene.LobbyMain->GetComponent<LobbyMain>()->fMainCameraTime = 0.5f;

    SceneUI::SetCameraAni();
    // Touches on the interface are blocked as soon as the zoom begins.
    EXPECT_TRUE(CFunc::Link.IsUINotTouch);
    auto* move = camera->GetComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->duration, 0.5f);
    EXPECT_TRUE(view->GetComponent<engine::ui::TweenScale>());
    // 40 frames are 0.8 s, past the half second the move takes.
    RunFrames(40);
    EXPECT_TRUE(camera->transform()->localPosition() == CFunc::MainCameraPos2);
    // The same call goes the other way when the camera is zoomed in, so a pair of calls ends at
    // the starting position.
    SceneUI::SetCameraAni();
    RunFrames(40);
    EXPECT_TRUE(camera->transform()->localPosition() == CFunc::MainCameraPos1);

    // Without the character view there is no zoom: nothing moves and the interface stays.
    engine::Object::DestroyImmediate(view->gameObject());
    // The camera stands at its first position here, so a zoom that started anyway would take it to
    // the second.
    SceneUI::SetCameraAni();
    EXPECT_FALSE(CFunc::Link.IsUINotTouch);
    RunFrames(40);
    EXPECT_TRUE(camera->transform()->localPosition() == CFunc::MainCameraPos1);
}

}  // namespace

}  // namespace lobby_scene_test_cases
