// The formation road without a server: entry and deck hand-over per mode, editing units and
// spells with their refusals, the save request and its replies, and the battle start.
#include <gtest/gtest.h>
#include "state/ArenaOpponents.h"
#include "net/SocketRequests.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "engine/AssetBundle.h"

#include "engine/ui/UIDriver.h"
#include "engine/ui/UIButton.h"
#include <algorithm>
#include <string>
#include <vector>

#include "FormationTestSupport.h"
#include "engine/ui/UIScrollView.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/FormationDrag.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/formation/FormationCards.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UILabel.h"
#include "data/qoLocalization.h"
#include "state/StageClearRecords.h"
#include "data/StoryDataBase.h"
#include "state/ArenaRecords.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/CollectionDataBase.h"
#include "data/GuildDataBase.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "core/CFunc.h"
#include "sound/SoundManager.h"
#include "screens/battle_result/ResultLobbyEvents.h"
#include "state/LobbyEvents.h"
#include "data/ItemTables.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "data/DataTestSupport.h"

namespace formation_test {

namespace {

using EUtil::BattleSlotMode;
using SDT = EUtil::SkillDeckType;

TEST(FormationEntryTest, EachDeckFamilyHasItsGameMode) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        ::GameMode want;
    };
    const Case cases[] = {
        {BattleSlotMode::Common, 0, ::GameMode::None},
        {BattleSlotMode::MainStory, 0, ::GameMode::StoryPvE},
        {BattleSlotMode::DailyDungeon, 0, ::GameMode::DailyDungeon},
        {BattleSlotMode::InfinityTower, 0, ::GameMode::InfinityTower},
        {BattleSlotMode::WeeklyDungeon, 0, ::GameMode::WeeklyDungeon},
        {BattleSlotMode::OtherStory, 0, ::GameMode::CharacterPve},
        {BattleSlotMode::Collection, 0, ::GameMode::CollectionPvE},
        {BattleSlotMode::Colloseum, 0, ::GameMode::AsyncPvpDefence},
        {BattleSlotMode::Colloseum, 1, ::GameMode::AsyncPvpAttack},
        {BattleSlotMode::FairArena, 0, ::GameMode::FairArena},
        {BattleSlotMode::AdvanceArena, 0, ::GameMode::RealTimePvP},
        {BattleSlotMode::GuildRaid, 3001, ::GameMode::GuildRaid},
        {BattleSlotMode::GuildBattle, 1, ::GameMode::GuildBattle},
        {BattleSlotMode::MayhemArena, 0, ::GameMode::MayHemArena},
        {BattleSlotMode::NoSpellArena, 0, ::GameMode::NoSpellArena},
        {BattleSlotMode::WorldRaid, 7, ::GameMode::WorldRaid},
        {BattleSlotMode::RelationArena, 0, ::GameMode::RelationArena},
        {BattleSlotMode::SymbolDungeon, 2, ::GameMode::SymbolDungeon},
        {BattleSlotMode::None, 0, ::GameMode::None},
        {static_cast<BattleSlotMode>(12345), 0, ::GameMode::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormationEntry::GetGameMode(c.mode, c.slot), c.want)
            << static_cast<int>(c.mode) << "/" << c.slot;
}

TEST(FormationEntryTest, ReplayAddressesEncodeTheirSegmentsAndRefuseWalkingAway) {
    EXPECT_EQ(FormationEntry::ReplayAddress("https://cdn/", "arena", "r-1.gz", true),
              "https://cdn/replay/arena/r-1.gz");
    EXPECT_EQ(FormationEntry::ReplayAddress("https://cdn/", "arena", "r 1?x=%", false),
              "https://cdn/best_replay/arena/r%201%3Fx%3D%25");
    for (const char* bad : {"", ".", "..", "a/b", "../x", "a\\b"}) {
        EXPECT_FALSE(FormationEntry::ReplayAddress("https://cdn/", bad, "n", true)) << bad;
        EXPECT_FALSE(FormationEntry::ReplayAddress("https://cdn/", "c", bad, false)) << bad;
    }
    EXPECT_EQ(FormationEntry::PercentEncode("\xED\x95\x9C"), "%ED%95%9C");
}

// A collection step's row gives the battle its enemy and its cut scenes.
TEST_F(FormationTest, ACollectionStepsRowGivesTheEnemyAndTheCutScenes) {
    qoDB::FormationInfo info;
    info.Mode = ::GameMode::CollectionPvE;
    info.Extra = std::make_shared<qoDB::ExtraBattleInfo>();
    CollectionGroupData row;
    row.AiMonsterID = 1010002;
    row.StartCutScene = "Collection_Start";
    row.EndCutScene = "Collection_End";
    info.Extra->CollectionInfo = row;
    FormationEntry::SetExtraInfo(info);
    EXPECT_EQ(info.EnemyAiId, 1010002);
    EXPECT_EQ(info.Extra->StartCutScene.value_or(""), "Collection_Start");
    EXPECT_EQ(info.Extra->EndCutScene.value_or(""), "Collection_End");
}

// A guild raid stage's row names the boss's enemy set, whatever id the caller left before.
TEST_F(FormationTest, AGuildRaidStagesRowGivesTheEnemy) {
    qoDB::FormationInfo info;
    info.Mode = ::GameMode::GuildRaid;
    info.EnemyAiId = 5;
    info.Extra = std::make_shared<qoDB::ExtraBattleInfo>();
    FormationEntry::SetExtraInfo(info);
    EXPECT_EQ(info.EnemyAiId, 5);
    GuildRaidStageData row;
    row.aiMonsterId = 3001002;
    info.Extra->GuildRaidStageData = row;
    FormationEntry::SetExtraInfo(info);
    EXPECT_EQ(info.EnemyAiId, 3001002);
}

TEST_F(FormationTest, DefaultSpellsOfASymbolAreTheOwnedOnesInTheAutomaticOrder) {
    t->HeroSkills[1]->Level = 9;  // 302
    const auto list = FormationEntry::GetMyDefaultSymbolList(SDT::Destory);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->SkillID, 302);
    EXPECT_EQ(list[0]->Pos, 1);
    EXPECT_EQ(list[2]->Pos, 3);
    EXPECT_TRUE(FormationEntry::GetMyDefaultSymbolList(SDT::Wild).empty());
}

// Per mode: the cached deck opens at once in its starting mode with the mode's start button and
// ticket bar.
TEST_F(FormationTest, EveryModeSetsUpFromItsCachedDeck) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        bool onlyEdit;
        bool start;
        bool tickets;
        int32_t maxUnits;
    };
    const Case cases[] = {
        {BattleSlotMode::Common, 0, true, false, false, 5},
        {BattleSlotMode::MainStory, 0, false, true, true, 5},
        {BattleSlotMode::DailyDungeon, 0, false, true, false, 5},
        {BattleSlotMode::InfinityTower, 0, false, true, false, 5},
        {BattleSlotMode::Collection, 0, false, true, false, 5},
        {BattleSlotMode::Colloseum, 0, true, false, true, 5},
        {BattleSlotMode::Colloseum, 1, false, true, true, 5},
        {BattleSlotMode::AdvanceArena, 0, false, true, false, 5},
        {BattleSlotMode::GuildRaid, 3001, false, true, false, 5},
        {BattleSlotMode::GuildBattle, 0, true, false, false, 5},
        {BattleSlotMode::GuildBattle, 2, false, true, false, 5},
        {BattleSlotMode::NoSpellArena, 0, false, true, false, 5},
        {BattleSlotMode::WorldRaid, 7, false, true, false, 8},
        {BattleSlotMode::RelationArena, 0, false, true, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10000 + c.slot);
        auto deck = CacheDeck(c.mode, c.slot, {{1, 1001}, {6, 1002}});
        if (c.mode == BattleSlotMode::Common) {
            // A common deck is handed over by the caller.
            auto info = std::make_shared<qoDB::FormationInfo>();
            info->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
            info->Slot = deck;
            FormationEntry::OnFormation(info, 0);
        } else {
            FormationEntry::OnFormation(c.mode, c.slot, nullptr, 0);
        }
        Settle();
        UIFormation* f = Screen();
        ASSERT_TRUE(f && UIFormation::GetActive());
        EXPECT_EQ(t->RecentFormationInfo, f->info);
        EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1002 ");
        EXPECT_NE(f->currentSlot, deck) << "the screen edits a copy";
        EXPECT_EQ(f->isMakeTeamClick, c.onlyEdit);
        EXPECT_EQ(f->Btn_Start->activeSelf() || f->Btn_Start_Ticket->activeSelf(), c.start);
        EXPECT_EQ(f->isTicketMode, c.tickets);
        EXPECT_EQ(f->MaxUnitCount, c.maxUnits);
        EXPECT_EQ(BoardCard(1)->id, 1001);
        if (c.mode == BattleSlotMode::NoSpellArena) {
            EXPECT_TRUE(f->obj_SkillLock->activeSelf());
            EXPECT_EQ(SpellCard(1), nullptr);
        } else {
            EXPECT_EQ(SpellCard(1)->id, 301);
        }
        EXPECT_TRUE(Emits().empty()) << Emits().front();
        // Only a spell-less arena's edit mode says why its spells are gone.
        engine::GameObject* reason = f->obj_SkillLock2_NoSpellArenaCondition.get();
        ASSERT_TRUE(reason);
        const bool spellLess = c.mode == BattleSlotMode::NoSpellArena;
        EXPECT_EQ(reason->activeSelf(), spellLess && c.onlyEdit);
        f->SetMakeTeam(true, false);
        EXPECT_EQ(reason->activeSelf(), spellLess);
        if (spellLess) {
            EXPECT_EQ(reason->GetComponentInChildren<engine::ui::UILabel>()->text(),
                      qoLocalization::Get("Txt_NoSpellArena_Desc"));
        }
        f->SetMakeTeam(false, false);
        EXPECT_FALSE(reason->activeSelf());
        UIFormation::SetActive(false);
        Frame();
    }
}

TEST_F(FormationTest, WithoutACachedDeckTheListReplyOpensTheScreen) {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = 10101;
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, extra, 0);
    ASSERT_EQ(Emits(), std::vector<std::string>{R"(deck:list {"mode":10,"slots":[0]})"});
    EXPECT_FALSE(UIFormation::GetActive());
    Recv("deck:list",
         R"({"res":0,"data":{"decks":[{"id":9,"mode":10,"slot":0,"name":"A","skillSymbolId":1000001,
        "units":[{"pos":2,"unit":1003}],"skills":[{"pos":1,"skill":301},{"pos":2,"skill":302},{"pos":3,"skill":306}]}]}})");
    Settle();
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(UnitsOf(*Screen()->currentSlot), "2:1003 ");
    ASSERT_TRUE(t->GetDeckSlot(BattleSlotMode::MainStory, 0));
    EXPECT_EQ(Screen()->info->Extra->StroyPvEId, 10101);
    // The voices know the formation is shown (its units speak their attack lines).
    const auto& shown = SoundManager::hooks().formationShown;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown());
    // Under the unit detail they speak their idle lines.
    UIChInfoShowPopup::SetActive(true);
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    EXPECT_FALSE(shown());
    UIChInfoShowPopup::SetActive(false);
    Frame();
    EXPECT_TRUE(shown());

    // A refused list opens nothing.
    UIFormation::SetActive(false);
    Frame();
    EXPECT_FALSE(shown());
    FormationEntry::OnFormation(BattleSlotMode::DailyDungeon, 0, nullptr, 77);
    EXPECT_EQ(t->RecentFormationInfo->EnemyAiId, 0) << "the daily enemy comes from the dungeon's information";
    Recv("deck:list", R"({"res":7,"data":{}})");
    Frame();
    EXPECT_FALSE(UIFormation::GetActive());
}

// The lobby events a battle's result queues (retry, next stage) open the story formation.
TEST_F(FormationTest, TheLobbyEventsOfABattlesResultOpenTheStoryFormation) {
    t->Userinfo->nextNormalStoryPvEId = 10103;
    StoryPveEvent(10102).Show();
    ASSERT_EQ(Emits(), std::vector<std::string>{R"(deck:list {"mode":10,"slots":[0]})"});
    Recv("deck:list", R"({"res":0,"data":{"decks":[{"id":9,"mode":10,"slot":0,"name":"A","skillSymbolId":1000001,
        "units":[{"pos":2,"unit":1003}],"skills":[]}]}})");
    Settle();
    ASSERT_TRUE(UIFormation::GetActive());
    const auto extra = Screen()->info->Extra;
    EXPECT_EQ(extra->StroyPvEId, 10102);
    EXPECT_TRUE(extra->IsStoryPvENormalMode);
    EXPECT_TRUE(extra->IsRepeatPvE) << "a stage before the next one is a repeat";

    UIFormation::SetActive(false);
    Frame();
    StoryHardPveEvent(20105, true, {}).Show();  // the deck is cached now: the screen opens at once
    Settle();
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(Screen()->info->Extra->StroyPvEId, 20105);
    EXPECT_FALSE(Screen()->info->Extra->IsStoryPvENormalMode);
    EXPECT_TRUE(Screen()->info->Extra->IsRepeatPvE);

    UIFormation::SetActive(false);
    Frame();
    GoToFormationEvent().Show();  // no stage given: the player's next one
    Settle();
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(Screen()->info->Extra->StroyPvEId, 10103);
}

TEST_F(FormationTest, ADungeonSymbolIsSavedBeforeTheScreenOpensAndTheCacheWaitsForTheReply) {
    auto deck = CacheDeck(BattleSlotMode::WeeklyDungeon, 0, {{1, 1001}}, {{1, 303}}, SDT::Holy);
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    WeeklyDungeonData row;
    row.DayWeek = 1;
    row.Stage = 2;
    row.AbleSymbol = 1000001;
    row.AiMonsterId = 0;
    extra->WeeklyDungeonInfo = row;
    FormationEntry::OnFormation(BattleSlotMode::WeeklyDungeon, 0, extra, 0);
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_EQ(Emits()[0],
              R"(deck:save {"mode":40,"slot":0,"name":"Deck","skillSymbolId":1000001,)"
              R"("units":[{"pos":1,"unit":1001}],"skills":[{"pos":1,"skill":302},{"pos":2,"skill":301},)"
              R"({"pos":3,"skill":306}]})")
        << "the symbol's owned spells by level, then rarity";
    EXPECT_FALSE(UIFormation::GetActive());
    EXPECT_EQ(deck->Symbol, SDT::Holy) << "the cached deck is the server's until the reply";
    Recv("deck:save",
         R"({"res":0,"data":{"deck":{"id":90,"mode":40,"slot":0,"name":"Deck","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1001}],"skills":[{"pos":1,"skill":301},{"pos":2,"skill":302},{"pos":3,"skill":306}]}}})");
    Settle();
    ASSERT_TRUE(UIFormation::GetActive());
    EXPECT_EQ(t->GetDeckSlot(BattleSlotMode::WeeklyDungeon, 0)->Symbol, SDT::Destory);
    EXPECT_FALSE(Screen()->toggleSet_Symbol->activeSelf()) << "the dungeon's symbol is not chosen";
    EXPECT_TRUE(Screen()->obj_SymbolDungeon->activeSelf());
}

class FormationEditTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        saved = CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
        FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
        Settle();
        ASSERT_TRUE(Screen());
        f = Screen();
        ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_MakeTeam.get()));
        ASSERT_TRUE(f->isMakeTeamClick);
        RunFrames(30);  // the edit row rises into place before a player can press its buttons
    }
    // Centres the list card of the unit and presses its join button.
    void Join(int32_t unitId) {
        FormationDeckCard* card = f->GetListItemInScroll(unitId);
        ASSERT_TRUE(card);
        f->OnCenterObj(card);
        ASSERT_TRUE(engine::ui::UIDriver::Click(card->btn_Join.get()));
        Settle();
    }

    std::shared_ptr<qoDB::UserDeckSlot> saved;
    UIFormation* f = nullptr;
};

// The spell list scrolled by hand comes to rest on the card nearest its middle when the drag ends,
// and that card becomes the centred one with its join button; a tap on another card centres that.
TEST_F(FormationEditTest, TheListsCentreTheCardNearestTheirMiddleAndMarkIt) {
    UICenterOnChildEx* center = f->centerOnChildExSkill.get();
    ASSERT_TRUE(center);
    ASSERT_GE(f->SkillItems.size(), 2u);
    auto* sv = center->GetComponentInParent<engine::ui::UIScrollView>();
    ASSERT_TRUE(sv && sv->panel());
    engine::GameObject* second = f->SkillItems[1].get();
    ASSERT_NE(f->centerObjSkill.get(), second);
    engine::Transform* pt = sv->panel()->transform();
    const auto corners = sv->panel()->worldCorners();
    const engine::Vector3 middle = pt->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    const engine::Vector3 at = pt->InverseTransformPoint(second->transform()->position());
    sv->MoveRelative(engine::Vector3(middle.x - at.x + 10.0f, 0.0f, 0.0f));  // just short of the middle
    center->Recenter();
    EXPECT_EQ(f->centerObjSkill.get(), second);
    EXPECT_EQ(center->centeredObject(), second);
    RunFrames(60);
    const auto now = pt->InverseTransformPoint(second->transform()->position());
    const auto mid = pt->InverseTransformPoint((sv->panel()->worldCorners()[0] + sv->panel()->worldCorners()[2]) * 0.5f);
    EXPECT_NEAR(now.x, mid.x, 1.0f) << "the spring brings it to rest in the middle";

    // The unit list: a tap on a card away from the centre centres it through the list.
    ASSERT_GE(f->mySlotDeck.size(), 2u);
    engine::GameObject* unit = f->mySlotDeck[1].get();
    f->ListItemCh_OnClick(unit);
    EXPECT_EQ(f->centerObj.get(), unit);
    EXPECT_EQ(f->centerOnChildEx->centeredObject(), unit);
}

TEST_F(FormationEditTest, TheButtonRowRisesIntoPlaceOnASwitchButNotWhenACancelRestoresTheDeck) {
    engine::Transform* showRow = f->objs_ShowMode->transform()->Find("BtnAni");
    engine::Transform* editRow = f->objs_EditMode->transform()->Find("BtnAni");
    ASSERT_TRUE(showRow && editRow);
    EXPECT_TRUE(f->btn_MakeTeam->transform()->IsChildOf(showRow));
    EXPECT_TRUE(f->btn_SaveTeam->transform()->IsChildOf(editRow));
    RunFrames(30);
    EXPECT_FLOAT_EQ(editRow->localPosition().y, 0.0f) << "the edit row has risen into place";
    // A cancel without changes animates the show row from below.
    f->OnClick_CancelSaveTeam();
    ASSERT_FALSE(f->isMakeTeamClick);
    Frame();
    EXPECT_LT(showRow->localPosition().y, 0.0f);
    EXPECT_GT(showRow->localPosition().y, f->btnAniStartPosY - 1.0f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(showRow->localPosition().y, 0.0f);
    // A cancel that restores the saved deck switches at once.
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_MakeTeam.get()));
    RunFrames(30);
    Join(1003);
    f->OnClick_CancelSaveTeam();
    ASSERT_FALSE(f->isMakeTeamClick);
    Frame();
    EXPECT_FLOAT_EQ(showRow->localPosition().y, 0.0f);
}

TEST_F(FormationEditTest, TheTutorialsMoveCentresTheUnitListOnTheUnitAfterItsWait) {
    FormationDeckCard* other = f->GetListItemInScroll(1002);
    FormationDeckCard* target = f->GetListItemInScroll(1003);
    ASSERT_TRUE(other && target);
    f->OnCenterObj(other);
    f->StartCoroutine(f->MoveOnCenterItem(1003));
    Frame();
    EXPECT_EQ(f->centerObj.get(), other->Body()) << "not before its wait";
    RunFrames(15);
    EXPECT_EQ(f->centerObj.get(), target->Body());
    f->StartCoroutine(f->MoveOnCenterItem(4242));  // a unit not listed: the centre stays
    RunFrames(15);
    EXPECT_EQ(f->centerObj.get(), target->Body());
}

TEST_F(FormationEditTest, TheListCentresItsFirstUnitOnceThenTheNeighbourOfAUnitThatLeavesTheBaseGroup) {
    ASSERT_FALSE(f->SortList.empty());
    EXPECT_FALSE(f->isStart) << "the first deck display centred the list";
    FormationDeckCard* first = f->GetListItemInScroll(f->SortList.front()->UnitID);
    ASSERT_TRUE(first);
    EXPECT_EQ(f->centerObj.get(), first->Body());

    const auto base = f->SortBaseList;
    ASSERT_GE(base.size(), 2u);
    struct Case {
        int32_t unit;
        int32_t neighbour;
    };
    for (const Case& c : {Case{base.front()->UnitID, base[1]->UnitID},
                          Case{base.back()->UnitID, base[base.size() - 2]->UnitID}, Case{4242, 0}}) {
        f->moveCenterOnUnitId = -1;
        f->SetNextMoveUnit(c.unit);
        EXPECT_EQ(f->moveCenterOnUnitId, c.neighbour) << c.unit;
    }

    // With no card centred the remembered neighbour is centred, and forgotten.
    const int32_t neighbour = base[1]->UnitID;
    f->centerObj = nullptr;
    f->moveCenterOnUnitId = neighbour;
    f->MoveItem();
    RunFrames(15);
    ASSERT_TRUE(f->centerObj.get());
    EXPECT_EQ(f->centerObj->GetComponent<FormationDeckCard>()->id, neighbour);
    EXPECT_EQ(f->moveCenterOnUnitId, 0);
    EXPECT_EQ(f->changeUnitId, 0);
    // Nothing centred and nothing remembered: the list stays.
    f->centerObj = nullptr;
    f->MoveItem();
    RunFrames(15);
    EXPECT_FALSE(f->centerObj.get());
}

// After the first centring a change re-binds the list's cards where they stand, in the new order,
// and a card a drop took away is stood in for; the remembered unit's card takes the centre, but
// never the first card: the one after it does.
TEST_F(FormationEditTest, TheListRebindsItsCardsInPlaceAndTheFirstCardHandsTheCentreOn) {
    ASSERT_FALSE(f->isStart);
    const auto cards = [&] {
        std::vector<engine::GameObject*> v;
        for (auto& ref : f->mySlotDeck) v.push_back(ref.get());
        return v;
    };
    const auto before = cards();
    ASSERT_GE(before.size(), 3u);
    Join(1003);
    EXPECT_EQ(cards(), before) << "the same cards, not new ones";
    ASSERT_EQ(f->SortList.size(), before.size());
    for (size_t i = 0; i < f->SortList.size(); ++i)
        EXPECT_EQ(FormationDeckCard::Of(before[i])->id, f->SortList[i]->UnitID) << i;
    EXPECT_TRUE(f->GetListItemInScroll(1003)->InDeck());
    EXPECT_FALSE(f->GetListItemInScroll(1003)->DragEnabled());

    f->nextCenterUnit = f->SortList.front()->UnitID;
    f->SetChList();
    EXPECT_EQ(f->centerObj.get(), before[1]);
    EXPECT_EQ(f->curClickIndex, 1);
    EXPECT_EQ(f->nextCenterUnit, 0);
    f->nextCenterUnit = f->SortList[2]->UnitID;
    f->SetChList();
    EXPECT_EQ(f->centerObj.get(), before[2]);

    // A drop that consumed a list card: one stands in for it and every unit is listed again.
    engine::Object::DestroyImmediate(before.back());
    f->isEquip = true;
    f->SetChList();
    EXPECT_FALSE(f->isEquip);
    ASSERT_EQ(f->mySlotDeck.size(), f->SortList.size());
    EXPECT_EQ(f->GetListItemInScroll(f->SortList.back()->UnitID)->Body(), f->mySlotDeck.back().get());
}

TEST_F(FormationEditTest, PlacingMovingAndRemovingUnitsChangesTheDeckAndTheSave) {
    Join(1003);
    Join(1002);
    // Free positions are taken in the order 1, 6, 2, 7, ...
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1003 2:1002 ");
    EXPECT_TRUE(f->GetListItemInScroll(1003)->InDeck());

    // The free-position markers follow each committed change.
    ASSERT_EQ(f->MySlots_EmptyAble.size(), 10u);
    EXPECT_FALSE(f->MySlots_EmptyAble[5]->activeSelf()) << "position 6 now holds a unit";
    EXPECT_TRUE(f->MySlots_EmptyAble[6]->activeSelf());

    f->OnSlotChange_Empty(6, 7, BoardCard(6));
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 2:1002 7:1003 ");
    EXPECT_TRUE(f->MySlots_EmptyAble[5]->activeSelf());
    EXPECT_FALSE(f->MySlots_EmptyAble[6]->activeSelf());

    // Two occupied slots exchange their units.
    FormationDeckCard* dragged = BoardCard(1);
    FormationDeckCard* target = BoardCard(2);
    dragged->Body()->transform()->SetParent(f->GetSlot(2)->transform(), false);
    f->OnSlotChange_Ch(f->GetSlot(1), target, 2, nullptr);
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1002 2:1001 7:1003 ");

    f->OnUnEquipSlot_Ch(BoardCard(7), 7);
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1002 2:1001 ");
    EXPECT_FALSE(f->GetListItemInScroll(1003)->InDeck());
    EXPECT_EQ(UnitsOf(*saved), "1:1001 ") << "edits stay on the working copy";

    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_SaveTeam.get()));
    ASSERT_EQ(Emits().size(), 1u);
    EXPECT_EQ(Emits()[0],
              R"(deck:save {"mode":10,"slot":0,"name":"Deck","skillSymbolId":1000001,)"
              R"("units":[{"pos":1,"unit":1002},{"pos":2,"unit":1001}],"skills":[{"pos":1,"skill":301},)"
              R"({"pos":2,"skill":302},{"pos":3,"skill":306}]})");
    Recv("deck:save",
         R"({"res":0,"data":{"deck":{"id":60,"mode":10,"slot":0,"name":"Deck","skillSymbolId":1000001,
        "units":[{"pos":1,"unit":1002},{"pos":2,"unit":1001}],"skills":[{"pos":1,"skill":301},{"pos":2,"skill":302},
        {"pos":3,"skill":306}]}}})");
    Settle();
    EXPECT_EQ(UnitsOf(*t->GetDeckSlot(BattleSlotMode::MainStory, 0)), "1:1002 2:1001 ");
    EXPECT_EQ(UnitsOf(*f->info->Slot), "1:1002 2:1001 ");
    EXPECT_FALSE(f->isMakeTeamClick) << "a save goes back to the show mode";
}

// The board and the list draw the small unit card; a unit at level 0 cannot be dragged or joined.
TEST_F(FormationEditTest, TheCardsAreSmallUnitCardsAndALevelZeroUnitCannotBeDraggedOrJoined) {
    auto* board = dynamic_cast<UIListItem_Ch_S*>(BoardCard(1));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->UnitID(), 1001);
    EXPECT_EQ(board->Body()->name(), "1001");
    EXPECT_EQ(board->equipSlot, 1);
    EXPECT_TRUE(board->NotScrollView->activeSelf()) << "a board card takes the fixed-slot layout";

    auto* listed = dynamic_cast<UIListItem_Ch_S*>(f->GetListItemInScroll(1003));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->ScrollView->activeSelf());
    EXPECT_TRUE(listed->DragEnabled());

    // A unit known only by its pieces (the fair arena lists such units).
    auto pieces = std::make_shared<qoDB::Unitinfo>();
    pieces->UnitID = 1004;
    pieces->IsHave = false;
    pieces->Level = 0;
    UIListItem_Ch_S* card = UIListItem_Ch_S::MakeFormation(f->grid_Ch.get(), 1004);
    ASSERT_TRUE(card);
    card->InitInfo(pieces, true, true, true, true, EUtil::CostumeCheck::IdCheck, 0, true, 0, 1.0f, 1.0f);
    EXPECT_FALSE(card->DragEnabled());
    auto* drag = card->Body()->GetComponent<UIDragDropItemSlot>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->StartDragging(), nullptr);
    card->SetJoinBtn(true, false);
    EXPECT_FALSE(card->btn_Join->activeSelf());
    EXPECT_TRUE(card->btn_JoinCh_Dis->activeSelf());
    engine::Object::DestroyImmediate(card->Body());
}

TEST_F(FormationEditTest, AUnitStandsOnTheBoardOnceAndTheLimitsHold) {
    Join(1002);
    ASSERT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1002 ");
    // Placed again, by a placement or by replacing another unit: refused, the board redrawn.
    f->OnEquipSlot_Ch(1001, 2, 0, nullptr);
    Settle();
    f->OnEquipAndUnEquip_Ch(BoardCard(6), 1001, 6, nullptr);
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1002 ");
    EXPECT_EQ(BoardCard(6)->id, 1002);
    EXPECT_EQ(toasts.size(), 2u);
    // A unit may replace itself.
    f->OnEquipAndUnEquip_Ch(BoardCard(6), 1002, 6, nullptr);
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1002 ");

    // The last unit cannot go; a full deck takes no sixth unit but a replacement.
    f->OnUnEquipSlot_Ch(BoardCard(6), 6);
    Settle();
    f->OnUnEquipSlot_Ch(BoardCard(1), 1);
    Settle();
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Err_Popup_Cha_1Under"));
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");
    f->MaxUnitCount = 2;
    Join(1002);
    Join(1003);
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1002 ");
    EXPECT_TRUE(BoardCard(1)->ChangeBtnShown()) << "a full deck asks which unit to replace";
    BoardCard(6)->Body()->GetComponent<UIListItem_Ch_S>()->ChChange_OnClick();
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1003 ");
    // The replaced unit, back in the list, is the centred card with the join button.
    ASSERT_TRUE(f->centerObj.get());
    EXPECT_EQ(f->centerObj->GetComponent<FormationDeckCard>()->id, 1002);
    f->OnEquipSlot_Ch(1004, 2, 0, nullptr);
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1003 ");
}

TEST_F(FormationEditTest, ATapOnAnEmptySlotEndsTheChangeMode) {
    f->MaxUnitCount = 2;
    Join(1002);
    Join(1003);  // a full deck: the placed units offer to be replaced
    ASSERT_TRUE(BoardCard(1)->ChangeBtnShown());
    UIListItem_Slot* empty = f->GetSlot(2);
    ASSERT_TRUE(empty && empty->Cards().empty());
    EXPECT_TRUE(engine::ui::UIDriver::Click(empty->gameObject()));
    Settle();
    EXPECT_FALSE(BoardCard(1)->ChangeBtnShown());
    EXPECT_FALSE(BoardCard(6)->ChangeBtnShown());
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1002 ");
}

TEST_F(FormationEditTest, TheSpellListCentresItsFirstSpellOnceAndAPlacedSpellHandsTheCentreOn) {
    ASSERT_FALSE(f->SkillItems.empty());
    RunFrames(30);  // past the short wait before the centring
    EXPECT_FALSE(f->isStartSkill);
    EXPECT_EQ(f->centerObjSkill.get(), f->SkillItems.front().get());
    // The neighbour that takes the centre from a spell leaving the owned group.
    auto spell = [](int32_t id) { return std::make_shared<qoDB::Skill>(id, 1, 0, 0); };
    f->SortSkillBaseList = {spell(401), spell(402), spell(403)};
    for (auto [placed, next] : {std::pair{401, 402}, std::pair{402, 403}, std::pair{403, 402}, std::pair{999, 0}}) {
        f->SetNextSkillID(placed);
        EXPECT_EQ(f->moveCenterOnSkillId, next) << placed;
    }
    f->SortSkillBaseList = {spell(401)};
    f->SetNextSkillID(401);
    EXPECT_EQ(f->moveCenterOnSkillId, 0);
}

TEST_F(FormationEditTest, SpellsAreExchangedOnlyForOwnedSpellsInUnlockedSlots) {
    ASSERT_EQ(SkillsOf(*f->currentSlot), "1:301 2:302 3:306 ");
    // Exchange by the change mode of a list spell.
    f->OnEquipAndUnEquip_Skill(SpellCard(2), 303, 2, nullptr);
    Settle();
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:301 2:303 3:306 ");
    // Two slots exchange their spells.
    FormationDeckCard* dragged = SpellCard(1);
    FormationDeckCard* target = SpellCard(3);
    dragged->Body()->transform()->SetParent(f->GetSlotSkill(3)->transform(), false);
    f->OnSlotChange_Skill(f->GetSlotSkill(1), target, 3, nullptr);
    Settle();
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:306 2:303 3:301 ");
    // Taken out: refused, the spell goes back.
    f->OnUnEquipSlot_Skill(SpellCard(2), 303, 2);
    Settle();
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:306 2:303 3:301 ");
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Err_Popup_Skill_8Under"));

    // A spell the player does not own: nothing placed, the spinner is hidden.
    calls.clear();
    f->OnEquipAndUnEquip_Skill(SpellCard(1), 304, 1, nullptr);
    Settle();
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:306 2:303 3:301 ");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "loading:0");
    EXPECT_EQ(SpellCard(1)->id, 306);
}

// A spell of the symbol the player does not own is listed last as the table's spell at level 0:
// named, never dragged, and centred it offers no join; a centred deck spell shows its join disabled.
TEST_F(FormationTest, ASpellNotOwnedIsListedLastWithItsNameAndOffersNoJoin) {
    t->HeroSkills.erase(std::remove_if(t->HeroSkills.begin(), t->HeroSkills.end(),
                                       [](const auto& s) { return s->SkillID == 306; }),
                        t->HeroSkills.end());
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}}, {{1, 301}, {2, 302}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    ASSERT_TRUE(f);
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_MakeTeam.get()));
    RunFrames(30);
    ASSERT_EQ(f->SkillItems.size(), 3u);
    auto* last = f->SkillItems.back()->GetComponent<UIListItem_Skill>();
    ASSERT_TRUE(last && last->skillInfo);
    EXPECT_EQ(last->id, 306);
    EXPECT_EQ(last->skillInfo->Level, 0);
    EXPECT_EQ(last->label_Name->text(), qoLocalization::Get("Dat_Skill_306"));
    EXPECT_FALSE(last->DragEnabled());
    f->OnCenterObjSkill(last->gameObject());
    EXPECT_FALSE(last->btn_Join->activeSelf());
    auto* inDeck = f->SkillItems.front()->GetComponent<UIListItem_Skill>();
    ASSERT_TRUE(inDeck && inDeck->InDeck());
    f->OnCenterObjSkill(inDeck->gameObject());
    EXPECT_TRUE(inDeck->btn_Join->activeSelf());
    EXPECT_FALSE(inDeck->btn_Join->GetComponent<engine::ui::UIButton>()->isEnabled());
    EXPECT_EQ(f->curClickIndexSkill, 0);
}

// A deck short of spells gets the symbol's owned spells at entry; the screen then opens in show
// mode, where no board position is marked, and editing marks the free ones.
TEST_F(FormationTest, TheAutomaticSpellsShowTheFreeBoardPositions) {
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}}, {});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    ASSERT_TRUE(f);
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:302 2:301 3:306 ");
    ASSERT_EQ(f->MySlots_EmptyAble.size(), 10u);
    for (const auto& marker : f->MySlots_EmptyAble) EXPECT_FALSE(marker->activeSelf());
    f->SetMakeTeam(true, false);
    EXPECT_FALSE(f->MySlots_EmptyAble[0]->activeSelf()) << "position 1 holds a unit";
    for (size_t i = 1; i < 10; ++i) EXPECT_TRUE(f->MySlots_EmptyAble[i]->activeSelf()) << i + 1;
}

TEST_F(FormationTest, SlotsAboveTheUnlockedCountAreLockedAndRefuseASpell) {
    OpenContents({{EUtil::UserContents::SpellCount, 8}, {EUtil::UserContents::SpellCount, 3},
                  {EUtil::UserContents::Symbol, 1000005}, {EUtil::UserContents::SpellCount, 8}},
                 {-1, -1, -1, 1010005});  // the last spell row is not reached yet
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    for (int32_t pos = 1; pos <= 8; ++pos) EXPECT_EQ(f->GetSlotSkill(pos)->IsLocked(), pos > 3) << pos;
    f->SetMakeTeam(true, false);
    f->OnEquipAndUnEquip_Skill(nullptr, 303, 4, nullptr);
    Settle();
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:301 2:302 3:306 ");
    EXPECT_EQ(SpellCard(4), nullptr);
    EXPECT_EQ(toasts.size(), 1u);
}

// A spell slot opened since the last fill turns over: face down, then its opening with the card.
TEST_F(FormationTest, ANewlyOpenedSpellSlotTurnsOverWithItsCard) {
    OpenContents({{EUtil::UserContents::SpellCount, 3}, {EUtil::UserContents::Symbol, 1000005}});
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    UIListItem_Slot* fourth = f->GetSlotSkill(4);
    ASSERT_TRUE(fourth && fourth->IsLocked());
    EXPECT_EQ(fourth->nCnt, 4);
    EXPECT_TRUE(fourth->obj_CardLock->activeSelf());
    EXPECT_EQ(fourth->label_Lock->text(), qoLocalization::Get("Txt_Spell_Mini_4"));
    EXPECT_FALSE(fourth->obj_CardBack->activeSelf());
    EXPECT_FALSE(f->GetSlotSkill(3)->ani_CardBack->isPlaying()) << "a slot open from the start does not turn";

    // Face down: the placed card and the lock cover hidden, the face-down card shown.
    fourth->Unlock();
    engine::GameObject* card = engine::GameObject::Create("303", fourth->transform());
    fourth->equipItem = card;
    fourth->Back();
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(fourth->obj_CardLock->activeSelf());
    EXPECT_TRUE(fourth->obj_CardBack->activeSelf());
    fourth->PlayOpen();
    EXPECT_TRUE(fourth->fxOpen->activeSelf());
    EXPECT_TRUE(fourth->ani_CardBack->IsPlaying(UIListItem_Slot::kOpenClip));
    EXPECT_TRUE(card->activeSelf());
    EXPECT_FALSE(fourth->obj_CardBack->activeSelf());
    engine::Object::DestroyImmediate(card);
    fourth->equipItem = nullptr;

    // The player's spell slots grew to 4: the next fill opens slot 4 with its placed spell's own opening.
    fourth->Lock(4);
    f->_skillMaxCount = 4;
    auto placed = std::make_shared<qoDB::SkillPosSlot>();
    placed->Pos = 4;
    placed->SkillID = 303;
    f->SetCurrentDeck_Skill({placed}, true);
    Settle();
    EXPECT_FALSE(fourth->IsLocked());
    EXPECT_TRUE(fourth->ani_CardBack->IsPlaying(UIListItem_Slot::kOpenClip));
    auto* spell = fourth->equipItem ? fourth->equipItem->GetComponent<UIListItem_Skill>() : nullptr;
    ASSERT_TRUE(spell);
    EXPECT_TRUE(spell->gameObject()->activeSelf());
    EXPECT_TRUE(spell->ani_Open->IsPlaying(UIListItem_Skill::kOpenClip));
    EXPECT_TRUE(f->GetSlotSkill(5)->IsLocked());
}

TEST_F(FormationEditTest, AFailedSaveLeavesTheCacheAndRestoresTheWorkingCopy) {
    Join(1002);
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_SaveTeam.get()));
    ASSERT_EQ(Emits().size(), 1u);
    Recv("deck:save", R"({"res":3,"data":{}})");
    Settle();
    EXPECT_EQ(UnitsOf(*t->GetDeckSlot(BattleSlotMode::MainStory, 0)), "1:1001 ");
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");
    EXPECT_EQ(BoardCard(6), nullptr);
    // A reply that does not read does the same.
    Join(1002);
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_SaveTeam.get()));
    Recv("deck:save", R"({"res":0,"data":{"deck":{"id":"x"}}})");
    Settle();
    EXPECT_EQ(UnitsOf(*t->GetDeckSlot(BattleSlotMode::MainStory, 0)), "1:1001 ");
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");
}

TEST_F(FormationEditTest, CancelRestoresTheSavedDeck) {
    Join(1002);
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_CancelSaveTeam.get()));
    Settle();
    EXPECT_FALSE(f->isMakeTeamClick);
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");
    EXPECT_TRUE(Emits().empty());
}

TEST_F(FormationTest, ACharacterStoryDeckIsNeverSent) {
    auto d = CacheDeck(BattleSlotMode::OtherStory, 0, {{1, 1001}});
    calls.clear();
    manager->SendDeckSave(*d, EUtil::SaveDeckAfterAction::None);
    EXPECT_TRUE(Emits().empty());
    EXPECT_TRUE(calls.empty()) << "no spinner";
}

TEST_F(FormationTest, AStoryStartEntersTheBattleOnceWithTheSavedDeck) {
    GiveTickets(8000105, 2);
    auto saved = CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}, {6, 1002}, {2, 1003}, {7, 1004}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->Btn_Start.get()));
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->Btn_Start.get()));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].entry, FormationLinks::Entry::PvE);
    EXPECT_EQ(starts[0].mode, ::GameMode::StoryPvE);
    EXPECT_EQ(starts[0].deck, f->info->Slot);
    EXPECT_EQ(starts[0].teamIndex, 1);
    EXPECT_FALSE(f->isOpenWorldMap);
}

// A stage that requires a unit the deck lacks opens the required-unit popup and starts nothing.
TEST_F(FormationTest, AMissingRequiredUnitOpensItsPopupAndStartsNothing) {
    GiveTickets(8000105, 2);
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    f->_needUnitCondition = 1003;
    f->OnBattleStart();
    Frame();
    EXPECT_TRUE(starts.empty());
    ASSERT_TRUE(UICharacterNeededpopup::GetActive());
    // The popup's card shows the unit the stage asks for, in its own looks.
    const UIListItem_Ch_S_Simple* card = UICharacterNeededpopup::GetInst()->com_UnitIcon.get();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->nUnitID(), 1003);
    EXPECT_EQ(card->CostumeId(), -1);
    UICharacterNeededpopup::SetActive(false);
    f->_needUnitCondition = 1001;
    f->OnBattleStart();
    EXPECT_EQ(starts.size(), 1u);
}

// A full inventory stops the start with its message before anything else is checked; with room
// in the bag the same press starts the battle.
TEST_F(FormationTest, AFullInventoryStopsTheStartWithItsMessage) {
    GiveTickets(8000105, 2);
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    UIFormation* f = Screen();
    t->Userinfo->InventoryCount = 0;  // no slot free
    f->OnBattleStart();
    EXPECT_TRUE(starts.empty());
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_Alert_Inventory_Max"));
    EXPECT_TRUE(UIFormation::GetActive());
    t->Userinfo->InventoryCount = 100;
    f->OnBattleStart();
    EXPECT_EQ(starts.size(), 1u);
}

// A deck-based arena asks for its information once its deck is known; the colosseum only for its
// attack deck.
TEST_F(FormationTest, AnArenasDeckListAsksForTheArenasInformation) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        const char* event;  // none: nothing is asked
    };
    const Case cases[] = {
        {BattleSlotMode::Colloseum, 1, "colosseum:infoRe"}, {BattleSlotMode::Colloseum, 0, nullptr},
        {BattleSlotMode::FairArena, 0, "fairArena:info"},   {BattleSlotMode::AdvanceArena, 0, "premiumArena:info"},
        {BattleSlotMode::MayhemArena, 0, "mayhemArena:info"}, {BattleSlotMode::NoSpellArena, 0, "nospellArena:info"},
        {BattleSlotMode::MainStory, 0, nullptr},
    };
    for (const Case& c : cases) {
        manager->savedEmits.clear();
        FormationEntry::OnSlotDeck_AfterAction(c.mode, c.slot);
        const auto sent = Emits();
        if (!c.event) {
            EXPECT_TRUE(sent.empty()) << static_cast<int32_t>(c.mode);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.event;
        EXPECT_EQ(sent[0].rfind(std::string(c.event) + " ", 0), 0u) << sent[0];
    }
}

// The matching entry opens the matching screen with the deck, the mode and the extras; the open
// popups and the lobby HUD step aside until it closes.
TEST_F(FormationTest, TheMatchingEntryOpensTheMatchingScreen) {
    FormationLinks::Get().gameStart = nullptr;
    FormationLinks::Start start;
    start.entry = FormationLinks::Entry::Matching;
    start.mode = ::GameMode::FairArena;
    start.deck = CacheDeck(BattleSlotMode::FairArena, 0, {{1, 1001}});
    start.extra = std::make_shared<qoDB::ExtraBattleInfo>();
    start.forceUserMatching = true;
    engine::GameObject* lobbyHud = engine::GameObject::Create("HUD_Lobby");
    lobbyHud->AddComponent<UIHud_Lobby>();
    CFunc::Scene.UIHUD = lobbyHud;
    FormationLinks::GameStart(start);
    Frame();
    ASSERT_TRUE(UIPVPMathing::GetActive());
    EXPECT_FALSE(lobbyHud->activeSelf()) << "the lobby HUD is off under the matching wait";
    const auto& setting = UIPVPMathing::GetInst()->setting;
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->Mode, ::GameMode::FairArena);
    EXPECT_EQ(setting->MySlot, start.deck);
    EXPECT_EQ(setting->ExtraInfo, start.extra);
    EXPECT_TRUE(setting->ForceUserMatching);
    UIPVPMathing::GetInst()->OnClick_Cancel();
    Frame();
    EXPECT_FALSE(UIPVPMathing::GetActive());
    EXPECT_TRUE(lobbyHud->activeSelf()) << "a cancelled matching gives the lobby its HUD back";
    CFunc::Scene.UIHUD.reset();
    engine::Object::DestroyImmediate(lobbyHud);
}

// A normal stage left open for long is fought with the relief of the last row its open time has
// reached; a cleared or another stage gets none.
TEST_F(FormationTest, AStageLeftOpenLongIsFoughtWithItsRelief) {
    auto table = ReadTableFixture("storyPve");
    table->SetField("reduceLevel", SocketJSONObject::Create(
                                       R"([{"id":1,"level":1,"applyTime":3600,"apDecrease":500,"hpDecrease":600},)"
                                       R"({"id":2,"level":2,"applyTime":7200,"apDecrease":1000,"hpDecrease":1200},)"
                                       R"({"id":3,"level":3,"applyTime":86400,"apDecrease":2000,"hpDecrease":2400}])"));
    StoryDataBase::I().InitDataTable(table);
    GiveTickets(8000105, 5);
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    struct Case {
        int32_t openStage;
        bool cleared;
        double hoursOpen;
        int32_t relief;  // the row's id; 0: none
    };
    for (const Case& c : {Case{1010002, false, 3.0, 2}, Case{1010002, false, 0.5, 0}, Case{1010002, true, 3.0, 0},
                          Case{1010001, false, 30.0, 0}}) {
        auto last = std::make_shared<qoDB::UserLastStageInfo>();
        last->StageID = c.openStage;
        last->IsClear = c.cleared;
        last->OpenedTime = CFunc::UtcNow().AddHours(-c.hoursOpen);
        t->Userinfo->LastStageInfo = last;
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->StroyPvEId = 1010002;
        extra->IsStoryPvENormalMode = true;
        starts.clear();
        FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, extra, 0);
        Settle();
        Screen()->OnBattleStart();
        ASSERT_EQ(starts.size(), 1u) << c.hoursOpen;
        const auto& relief = starts[0].extra->StoryPveReduceLevelData;
        EXPECT_EQ(relief ? relief->id : 0, c.relief) << c.openStage << " open " << c.hoursOpen << " h";
        UIFormation::SetActive(false);
        Frame();
    }
    StoryDataBase::ResetInstanceForTests();
}

TEST_F(FormationTest, WithoutTicketsTheStoryStartStops) {
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    Screen()->OnBattleStart();
    EXPECT_TRUE(starts.empty());
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().desc, qoLocalization::Get("Txt_Adventure_Ticket_Not_Enough"));
}

// Short of tickets with purchases left, the start offers the purchase slider over the day's ladder;
// its count is what the charge request asks for.
TEST_F(FormationTest, WithoutTicketsTheStartOffersTheSliderAndBuysTheChosenCount) {
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"Ticket":[{"itemType":135,"itemId":8000105,"ticketType":1,"buyLimit":5,"currencyType":2,)"
        R"("buyValue":"10|20|40","limitAmount":5,"exchangeId":0,"exchangeAmount":0,"resetType":2,)"
        R"("resetValue":1,"resetTime":0}]})"));
    t->Userinfo->CurrencyDict.emplace();
    (*t->Userinfo->CurrencyDict)[EUtil::CurrencyType::Gem] = qoDB::Currency(EUtil::CurrencyType::Gem, 100, 0);
    CacheDeck(BattleSlotMode::MainStory, 0, {{1, 1001}});
    FormationEntry::OnFormation(BattleSlotMode::MainStory, 0, nullptr, 0);
    Settle();
    Screen()->OnBattleStart();
    EXPECT_TRUE(starts.empty());
    UISliderBuyPopup* slider = UISliderBuyPopup::GetInst();
    ASSERT_TRUE(slider && UISliderBuyPopup::GetActive());
    EXPECT_EQ(slider->slider->MaxCount(), 5);
    slider->slider->SetSelectCount(2);
    EXPECT_EQ(slider->label_Currency->text(), "30");
    slider->OnClick_Confirm();
    Frame();
    ASSERT_FALSE(Emits().empty());
    EXPECT_EQ(Emits().back(), R"(lobby:ticketcharge {"ticketId":8000105,"type":2,"count":2})");
    UISliderBuyPopup::SetActive(false);
    ItemListDatabase::ResetInstanceForTests();
}

// The request modes send their start once until a reply refuses it; the accepted reply, through
// the connection's own handler, enters the battle once.
TEST_F(FormationTest, ARequestModeSendsOneStartUntilItIsRefusedAndItsReplyEntersTheBattle) {
    struct Case {
        BattleSlotMode mode;
        int32_t slot;
        const char* event;
        const char* reply;  // the accepted reply's data; none: answered by another screen
        FormationLinks::Entry entry;
    };
    using E = FormationLinks::Entry;
    const Case cases[] = {
        {BattleSlotMode::SymbolDungeon, 1, "symbolDungeon:start", R"({"battleKey":77})", E::PvE},
        {BattleSlotMode::WeeklyDungeon, 0, "weeklyBattle:start", "{}", E::PvE},
        {BattleSlotMode::Colloseum, 1, "colosseum:start", "{}", E::Colosseum},
        {BattleSlotMode::GuildRaid, 3001, "guildRaid:start", nullptr, E::PvE},
        {BattleSlotMode::WorldRaid, 7, "worldRaid:start", nullptr, E::WorldRaid},
        {BattleSlotMode::FairArena, 0, "fairArena:start", "{}", E::Matching},
        {BattleSlotMode::NoSpellArena, 0, "nospellArena:start", "{}", E::Matching},
    };
    for (int32_t id : {8000101, 8000102}) GiveTickets(id, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        requests.clear();
        CacheDeck(c.mode, c.slot, {{1, 1001}, {6, 1002}, {2, 1003}, {7, 1004}});
        UIFormation::SetActive(true);
        auto info = std::make_shared<qoDB::FormationInfo>();
        info->SlotMode = c.mode;
        info->Mode = FormationEntry::GetGameMode(c.mode, c.slot);
        info->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
        info->SlotNumber = c.slot;
        info->Slot = t->GetDeckSlot(c.mode, c.slot);
        Screen()->Initialize(info);
        Settle();
        // The "users only" choice is switched on: only the fair arena's matching takes it.
        Screen()->tg_ArenaMatchingToggle->Set(true, false);
        Screen()->OnBattleStart();
        Screen()->OnBattleStart();
        EXPECT_EQ(requests, std::vector<std::string>{c.event});
        FormationReplyHooks::Get().formationStartRefused();
        Screen()->OnBattleStart();
        EXPECT_EQ(requests.size(), 2u);
        EXPECT_TRUE(starts.empty());
        if (c.reply) {
            Recv(c.event, std::string(R"({"res":0,"data":)") + c.reply + "}");
            Recv(c.event, std::string(R"({"res":0,"data":)") + c.reply + "}");
            ASSERT_EQ(starts.size(), 1u) << "the accepted reply enters the battle once";
            EXPECT_EQ(starts[0].entry, c.entry);
            EXPECT_EQ(starts[0].mode, Screen()->info->Mode);
            EXPECT_EQ(starts[0].deck, Screen()->info->Slot);
            if (c.mode == BattleSlotMode::SymbolDungeon) {
                EXPECT_EQ(starts[0].extra->battleKey, 77);
            }
            EXPECT_EQ(starts[0].forceUserMatching, c.mode == BattleSlotMode::FairArena);
            starts.clear();
        }
        UIFormation::SetActive(false);
        Frame();
    }
    // A reply after the screen closed starts nothing.
    Recv("weeklyBattle:start", R"({"res":0,"data":{}})");
    EXPECT_TRUE(starts.empty());
}

// The colosseum's start request and the character story's battle entry each report their
// analytics event with the enemy's id or the story group; closing the screen returns to the
// content it was opened from and unloads its bundle.
TEST_F(FormationTest, StartsReportTheirAnalyticsAndClosingReturnsToTheRememberedContent) {
    std::vector<std::string> sent;
    SocketRequestHooks::Get().analytics = [&sent](const std::string& name, const auto& params) {
        sent.push_back(name + (params.empty() ? std::string() : " " + params[0].first + "=" + params[0].second));
    };
    const auto open = [this](BattleSlotMode mode, int32_t slot, const std::function<void(qoDB::ExtraBattleInfo&)>& extra) {
        CacheDeck(mode, slot, {{1, 1001}, {6, 1002}});
        UIFormation::SetActive(true);
        auto info = std::make_shared<qoDB::FormationInfo>();
        info->SlotMode = mode;
        info->Mode = FormationEntry::GetGameMode(mode, slot);
        info->Extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra(*info->Extra);
        info->SlotNumber = slot;
        info->Slot = t->GetDeckSlot(mode, slot);
        Screen()->Initialize(info);
        Settle();
    };
    GiveTickets(8000102, 5);
    open(BattleSlotMode::Colloseum, 1, [](qoDB::ExtraBattleInfo& x) {
        x.AsyncEnemyUserSimpleData = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
        x.AsyncEnemyUserSimpleData->id = 4242;
    });
    Screen()->OnBattleStart();
    EXPECT_EQ(requests, std::vector<std::string>{"colosseum:start"});
    UIFormation::SetActive(false);
    Frame();
    open(BattleSlotMode::OtherStory, 0, [](qoDB::ExtraBattleInfo& x) {
        x.CharacterStageData.emplace();
        x.CharacterStageData->GroupId = 31;
    });
    Screen()->OnBattleStartAfter();  // the story's own team stands on the board
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(sent, (std::vector<std::string>{"af_Colosseum af_param_1=4242", "af_Substory af_param_1=31"}));
    SocketRequestHooks::Get().analytics = nullptr;

    std::vector<EUtil::UserContents> returned;
    UIFrameworkHooks::Get().beforeUIContentGo = [&returned](EUtil::UserContents c) { returned.push_back(c); };
    engine::AssetBundle::Load("lobby_uiformation");
    Screen()->SetBeforeContents(EUtil::UserContents::OutDoor);
    UIFormation::SetActive(false);
    Frame();
    UIFrameworkHooks::Get().beforeUIContentGo = nullptr;
    EXPECT_EQ(returned, std::vector<EUtil::UserContents>{EUtil::UserContents::OutDoor});
    EXPECT_EQ(engine::AssetBundle::Find("lobby_uiformation"), nullptr);
}

}  // namespace

namespace {

// The unit list's filter: counts over every owned unit, one job or rarity at a time, and All
// brings every unit back. Fixture units: 1001 and 1003 warriors (rarity 3), 1004 a berserker
// (rarity 3), 1002 of no known job (rarity 4).
TEST_F(FormationEditTest, TheUnitFilterCountsEveryOwnedUnitAndListsOnlyTheChosenOnes) {
    const auto listed = [this] {
        std::string s;
        for (auto& ref : f->mySlotDeck) s += ref->name() + " ";
        return s;
    };
    const auto toggle = [this](const char* name) {
        return f->totaltoggle_Unit->transform()->Find(name)->gameObject();
    };
    EXPECT_EQ(listed(), "1004 1003 1002 1001 ");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(toggle("All"), "Off/label"), "Txt_All(4)");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(toggle("Job_1"), "Off/label"),
              qoLocalization::Get(CFunc::GetJobString(EUtil::UnitJobType::Warrior)) + "(2)");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(toggle("Rarity_3"), "Off/label"), "Txt_Chat_Hero(3)");

    ASSERT_TRUE(engine::ui::UIDriver::Click(toggle("Job_1")));
    EXPECT_EQ(listed(), "1003 1001 ");
    ASSERT_TRUE(engine::ui::UIDriver::Click(toggle("Rarity_4")));
    EXPECT_EQ(listed(), "1002 ");
    EXPECT_EQ(engine::ui::UIDriver::LabelText(toggle("All"), "Off/label"), "Txt_All(4)") << "counted before filtering";
    ASSERT_TRUE(engine::ui::UIDriver::Click(toggle("All")));
    EXPECT_EQ(listed(), "1004 1003 1002 1001 ");
}

}  // namespace

}  // namespace formation_test
