/*
 * Checks how a battle's changes travel from a server copy to a client copy. A change raises flags
 * on units, cards, blocks, users or the game data; GetChangeGameData turns the raised flags into a
 * delta and clears them, so the order of a change and a call decides what a delta holds. The
 * parser carries deltas through JSON, and SetChangeBattleInfo, or the GameLogic_Common merge
 * functions directly, writes them into a battle. The fixture cases share one battle whose creation
 * flags are already spent, while the ChangeGameDataTest cases build records by hand and need no
 * battle.
 */
#include <gtest/gtest.h>

#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle/rules/ChangeGameData.h"
#include "battle_test_tables.h"

namespace change_delta_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;

// Units 10 and 11 belong to the first side and 12 and 13 to the second, each starting with 300 HP
// where a case reads it. The cases rely on these ids and on unit 10 standing on block 1.
class DeltaTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle = MakeBattle({1, 2}, {1, 2});
        codec.DataBase = battle.database;
        // Without this call the first GetChangeGameData of a case would still report the freshly
        // made battle, and the null and one-unit expectations would fail.
        battle.info->GetAllChangeGameData();  // the start reply consumes the creation flags
    }
    // Gives the unit an ab-state under an origin id chosen by the case, since merges and deletions
    // find ab-states by that id. The 4 comes back as the base record's StartTurn in the deletion
    // case. The addition raises change flags, so a case that wants a later change alone takes a
    // delta first.
    std::shared_ptr<UnitAbStateInfo> Place(int32_t unit, int32_t origin) {
        auto ab = std::make_shared<UnitAbStateInfo>(
            origin, battle.database->GetCommonSkillAbStateData(3001, 1, 1, {}), 4, 7, TeamIndex::Second,
            &battle.Data(), true);
        battle.Unit(unit).AddAbState(ab);
        return ab;
    }
    // Each card is made from the same first deck entry, so cards differ by origin id alone. That
    // id is what the delta records and the CardSkills map are keyed by.
    std::shared_ptr<CardSkillInfo> Draw(int32_t origin) {
        auto card = std::make_shared<CardSkillInfo>(origin, *battle.start->UserInfo[0]->SkillDeck[0],
                                                    *battle.database, battle.info->Data.get());
        card->TeamIndex = TeamIndex::First;
        battle.info->AddCardSkill(card);
        return card;
    }
    std::string DeltaText(const ChangeGameData& delta) {
        return codec.ChangeGameDataToJson(delta)->ToString();
    }

    TestBattle battle;
    BattleMessageParser codec;
};

TEST_F(DeltaTest, NoChangeGivesNoDeltaAndNoFd) {
    // With no flag raised the result is a null pointer, not an empty delta. The move below is
    // given that null, and its reply must then leave the key out altogether.
    EXPECT_FALSE(battle.info->GetChangeGameData());
    TC_Move reply;
    reply.Actions->push_back(std::make_shared<Action_Move>(10, 8, battle.info->GetChangeGameData()));
    const std::string text = codec.EncodeToClient(reply);
    EXPECT_EQ(text.find("\"fd\""), std::string::npos) << text;
}

TEST_F(DeltaTest, PartialDeltaCarriesOnlyWhatChanged) {
    battle.Unit(11).SetHPAdd(-20);
    auto delta = battle.info->GetChangeGameData();
    ASSERT_TRUE(delta);
    EXPECT_FALSE(delta->ChangeAll);
    ASSERT_TRUE(delta->Units);
    // Four units are in play, but the list holds the one whose flag was raised: 300 - 20 = 280.
    // Its AbStates stay unset because no ab-state changed; unset means "no news", which differs
    // from an empty list.
    ASSERT_EQ(delta->Units->size(), 1u);
    EXPECT_EQ((*delta->Units)[0].OriginID, 11);
    EXPECT_EQ((*delta->Units)[0].HP, 280);
    EXPECT_FALSE((*delta->Units)[0].AbStates);
    EXPECT_FALSE(delta->CardSkills || delta->Users || delta->Blocks);
    EXPECT_FALSE(battle.info->GetChangeGameData());  // the flags were consumed
}

TEST_F(DeltaTest, BlockFlagCarriesEveryBlock) {
    // Moving unit 10 from block 1 to block 8 touches two blocks, yet the delta lists all 25. The
    // vacated block is written with "on":0, so the receiver learns that it became free.
    battle.info->OnBlock_(10, 8);
    auto delta = battle.info->GetChangeGameData();
    ASSERT_TRUE(delta && delta->Blocks);
    EXPECT_EQ(delta->Blocks->size(), 25u);
    const std::string text = DeltaText(*delta);
    EXPECT_NE(text.find(R"({"id":8,"on":10})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"id":1,"on":0})"), std::string::npos) << text;
}

TEST_F(DeltaTest, AbStatesInCompleteAndPartialDeltas) {
    for (int32_t id : {1, 2, 3}) Place(10, id);
    // Spends the flags of the three additions. Otherwise the partial delta below would carry all
    // three ab-states in place of the one marked next.
    battle.info->GetChangeGameData();
    battle.Unit(10).AbStates[1]->OnChange(ChangeValue::AbState_Detail);
    battle.Unit(10).SetHPAdd(-1);
    auto partial = battle.info->GetChangeGameData();
    ASSERT_TRUE(partial && partial->Units && partial->Units->size() == 1);
    ASSERT_TRUE((*partial->Units)[0].AbStates);
    EXPECT_EQ((*partial->Units)[0].AbStates->size(), 1u);
    // The complete delta does not depend on flags: they were just spent, and unit 10 still reports
    // its three ab-states while the other units report none.
    auto full = battle.info->GetAllChangeGameData();
    for (const auto& unit : *full->Units)
        EXPECT_EQ(unit.AbStates ? unit.AbStates->size() : 0u, unit.OriginID == 10 ? 3u : 0u) << unit.OriginID;
}

TEST_F(DeltaTest, RemovedRecordsTravelAsDeletedUntilTheSweep) {
    Draw(30);
    auto ab = Place(11, 5);
    // Sends the additions off first, so that what follows shows the removals alone.
    battle.info->GetChangeGameData();
    battle.info->RemoveCardSkill(30);
    battle.Unit(11).RemoveAbState(*ab);
    // The second round raises the list flags again with nothing newly changed. The removed card is
    // still reported as deleted, while the Units list is present but empty, because unit 11's own
    // flags were spent in round 0.
    for (int round = 0; round < 2; ++round) {
        battle.Data().OnChange(GameDataChangeValue::Skills);
        battle.Data().OnChange(GameDataChangeValue::Units);
        auto delta = battle.info->GetChangeGameData();
        ASSERT_TRUE(delta && delta->CardSkills && delta->Units);
        ASSERT_EQ(delta->CardSkills->size(), 1u);
        EXPECT_EQ((*delta->CardSkills)[0].ChangeState, ChangeState::Delete);
        ASSERT_EQ(delta->Units->size(), round == 0 ? 1u : 0u);
        if (round == 0) {
            // The record is read in its new form, which has a StartTurn of its own that hides the
            // base one. For a deletion the new-form field holds 0 and the team is NoUse, although
            // the ab-state was placed with Second; the base StartTurn keeps the 4 it was placed
            // with. The qualified name below is what reaches the base field.
            const auto& record = static_cast<const ChangeNewAbStateInfo&>(*(*(*delta->Units)[0].AbStates)[0]);
            EXPECT_EQ(record.ChangeState, ChangeState::Delete);
            EXPECT_EQ(record.AbstateID, 3001);
            EXPECT_EQ(record.StartTurn, 0);
            EXPECT_EQ(record.UseSkillTeamIndex, TeamIndex::NoUse);
            EXPECT_EQ(record.ChangeAbStateInfo::StartTurn, 4);
        }
    }
    // After the sweep the Skills flag still produces a list, but with no deleted card left in it.
    // The list is empty, not missing.
    battle.Data().ClearDelete();
    battle.Data().OnChange(GameDataChangeValue::Skills);
    EXPECT_TRUE(battle.info->GetChangeGameData()->CardSkills->empty());
}

TEST_F(DeltaTest, UserRecordsCarryWhatTheUserChanged) {
    UserCommonInfo& user = *battle.Data().GetUserInfo(int64_t{7})->CurrentUser;
    user.OnChange(ChangeValue::User_TurnActionPoint);
    auto delta = battle.info->GetChangeGameData();
    ASSERT_TRUE(delta && delta->Users);
    // The record is picked by UserID, so the case does not depend on the order of the two users in
    // the list.
    const ChangeUserInfo& record = (*delta->Users)[0].UserID == 7 ? (*delta->Users)[0] : (*delta->Users)[1];
    EXPECT_TRUE(record.TurnActionPoint);
    EXPECT_FALSE(record.UnitAbStates);
    user.AddAbStateToUnit(
        std::make_shared<UnitAbStateInfo>(9, battle.database->GetCommonSkillAbStateData(3001, 1, 1, {}), 0, 0,
                                          TeamIndex::First, &battle.Data(), true));
    delta = battle.info->GetChangeGameData();
    const ChangeUserInfo& second = (*delta->Users)[0].UserID == 7 ? (*delta->Users)[0] : (*delta->Users)[1];
    // The action point list went out with the first delta and its flag is spent, so the second
    // delta carries the new ab-state without it.
    EXPECT_FALSE(second.TurnActionPoint);
    ASSERT_TRUE(second.UnitAbStates);
    EXPECT_EQ(second.UnitAbStates->size(), 1u);
}

TEST_F(DeltaTest, NamedKindsOnly) {
    const GameDataChangeValue kinds[] = {GameDataChangeValue::Units, GameDataChangeValue::TurnInfo};
    // Asking by kind needs no raised flags: nothing changed since SetUp, yet all four units come
    // back and the delta is marked ChangeAll. Kinds not asked for stay unset.
    auto delta = battle.info->GetChangeGameDataFromChangeValue(kinds);
    ASSERT_TRUE(delta->Units);
    EXPECT_EQ(delta->Units->size(), 4u);
    EXPECT_TRUE(delta->ChangeAll);
    EXPECT_FALSE(delta->Blocks || delta->CardSkills || delta->Users);
}

TEST(ChangeGameDataTest, SetReverseMirrorsBlocksAndPositionsOnly) {
    ChangeGameData delta;
    delta.Blocks = std::vector<ChangeBattleBlockInfo>(2);
    (*delta.Blocks)[0].ID = 25;
    (*delta.Blocks)[1].ID = 13;
    delta.Units = std::vector<ChangeUnitCommonInfo>(1);
    (*delta.Units)[0].Pos = 7;
    delta.CardSkills = std::vector<ChangeCardSkillInfo>(1);
    (*delta.CardSkills)[0].HandPos = 3;
    // On a board of 25 a block p becomes 26 - p: 25 turns into 1, 7 into 19, and the middle block
    // 13 stays. HandPos is a place in the hand, not on the board, so it keeps its 3.
    delta.SetReverse(25);
    EXPECT_EQ((*delta.Blocks)[0].ID, 1);
    EXPECT_EQ((*delta.Blocks)[1].ID, 13);
    EXPECT_EQ((*delta.Units)[0].Pos, 19);
    EXPECT_EQ((*delta.CardSkills)[0].HandPos, 3);
}

TEST(ChangeGameDataTest, WideValuesAndListsRoundTrip) {
    // No database is set on this parser; delta records are written and read from the JSON alone.
    BattleMessageParser codec;
    ChangeGameData delta;
    // 3000000000 is above the signed 32-bit maximum of 2147483647, and the user id below does not
    // fit in 32 bits at all, so a narrowing anywhere on the way would change them.
    delta.Units = std::vector<ChangeUnitCommonInfo>(1);
    (*delta.Units)[0].HP = 3000000000LL;
    delta.Users = std::vector<ChangeUserInfo>(1);
    (*delta.Users)[0].UserID = 5000000000LL;
    (*delta.Users)[0].TurnActionPoint = std::vector<int32_t>{2, 3, 4};
    const auto json = codec.ChangeGameDataToJson(delta);
    const auto back = codec.ChangeGameDataToData(*SocketJSONObject::Create(json->ToString()));
    EXPECT_EQ((*back->Units)[0].HP, 3000000000LL);
    EXPECT_EQ((*back->Units)[0].OriginID, -1);
    EXPECT_FALSE((*back->Units)[0].TakenDams);
    EXPECT_EQ((*back->Users)[0].UserID, 5000000000LL);
    EXPECT_EQ(*(*back->Users)[0].TurnActionPoint, (std::vector<int32_t>{2, 3, 4}));
    // Comparing the text of a second encoding also covers the fields that are not checked one by
    // one above.
    EXPECT_EQ(codec.ChangeGameDataToJson(*back)->ToString(), json->ToString());
}

// Ab-state entries read in the form their keys show; a present list key makes a list even for
// an empty array, and null entries are skipped.
TEST(ChangeGameDataTest, RecordReadersKeepTheFormAndTheLists) {
    BattleMessageParser codec;
    auto plain = SocketJSONObject::Create(
        R"({"id":4,"nowst":1,"sc":0,"ndc":2,"val":30,"duration":3,"stTurn":5,"cs":2,"activeBuffBlock":false,"as":true})");
    const auto base = codec.GetChangeAbStateInfo(*plain);
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->IsNewForm());
    EXPECT_TRUE(base->IsDelete());
    EXPECT_EQ(base->StartTurn, 5);

    ChangeNewAbStateInfo made;
    made.OriginID = 9;
    // The two StartTurn fields get different values, 2 and 6, so a reader or writer that mixed
    // them up would be caught.
    made.ChangeAbStateInfo::StartTurn = 2;
    made.StartTurn = 6;
    made.AbstateID = 3001;
    made.UseSkillTeamIndex = TeamIndex::Second;
    const auto back = codec.GetChangeAbStateInfo(*SocketJSONObject::Create(codec.ChangeAbStateInfoToJson(made)->ToString()));
    ASSERT_TRUE(back && back->IsNewForm());
    const auto& n = static_cast<const ChangeNewAbStateInfo&>(*back);
    EXPECT_EQ(n.ChangeAbStateInfo::StartTurn, 2);
    EXPECT_EQ(n.StartTurn, 6);
    EXPECT_EQ(n.AbstateID, 3001);
    EXPECT_EQ(n.UseSkillTeamIndex, TeamIndex::Second);

    const auto block = codec.ChangeBattleBlockInfoToData(*SocketJSONObject::Create(R"({"id":13,"on":0,"ab":[]})"));
    ASSERT_TRUE(block.AbStates);
    EXPECT_TRUE(block.AbStates->empty());
    // Without the "ab" key the list stays unset, while the empty array above gave an empty list.
    // Merges depend on the difference.
    EXPECT_FALSE(codec.ChangeBattleBlockInfoToData(*SocketJSONObject::Create(R"({"id":13,"on":0})")).AbStates);
    const auto user = codec.ChangeUserInfoToData(*SocketJSONObject::Create(R"({"id":7,"ti":2,"uab":[null]})"));
    EXPECT_FALSE(user.TurnActionPoint);
    ASSERT_TRUE(user.UnitAbStates);
    EXPECT_TRUE(user.UnitAbStates->empty());
}

// A client copy that applies every delta (through JSON) ends in the server copy's state.
TEST_F(DeltaTest, AppliedDeltasReproduceTheState) {
    // The clone is taken before any change, so whatever it shows at the end came through the
    // deltas. It also works with a database object of its own.
    auto client = battle.info->Clone();
    auto clientDb = std::make_shared<BattleDataBase>(battle.tables);
    auto apply = [&](const std::shared_ptr<ChangeGameData>& delta) {
        ASSERT_TRUE(delta);
        const auto text = codec.ChangeGameDataToJson(*delta)->ToString();
        BattleMessageParser clientCodec(clientDb);
        client->Data->SetChangeBattleInfo(
            clientCodec.ChangeGameDataToData(*SocketJSONObject::Create(text)).get(), *clientDb);
    };
    Draw(30);
    Draw(31);
    auto ab = Place(12, 5);
    battle.Unit(12).SetHPAdd(-100);
    battle.info->OnBlock_(10, 8);
    battle.Data().CurrentActionPoint = 3;
    // The first delta brings the additions, the HP loss and the move; the second brings the
    // removals. Two deltas are needed so that the client really holds card 30 and the ab-state
    // before it is told to drop them.
    apply(battle.info->GetChangeGameData());
    battle.info->RemoveCardSkill(30);
    battle.Unit(12).RemoveAbState(*ab);
    battle.Data().CurrentTurn = 2;
    apply(battle.info->GetChangeGameData());

    EXPECT_EQ(client->Data->CurrentActionPoint, 3);
    EXPECT_EQ(client->Data->CurrentTurn, 2);
    EXPECT_EQ(client->Data->GetUnitInfo(12)->CurrentInfo->Stat().HP(), 200);
    EXPECT_TRUE(client->Data->GetUnitInfo(12)->CurrentInfo->AbStates.empty());
    EXPECT_EQ(client->Data->GetUnitInfo(10)->CurrentInfo->Pos(), 8);
    // The client's block must point at the client's own unit object, so the pointer is compared
    // with the client's lookup and not with the server's unit.
    EXPECT_EQ(client->GetBlockInfo(8)->OnUnit(), client->GetUnitInfo(10));
    EXPECT_EQ(client->GetBlockInfo(1)->OnUnit(), nullptr);
    EXPECT_FALSE(client->Data->CardSkills.ContainsKey(30));
    ASSERT_TRUE(client->Data->CardSkills.ContainsKey(31));
    // The list remembers ids that were added from deltas, even after the card is gone: 30 stays in
    // it though the card was removed.
    EXPECT_EQ(client->Data->addCards, (std::vector<int32_t>{30, 31}));
    // A card already added once is not added again by a repeated record.
    battle.Data().OnChange(GameDataChangeValue::Skills);
    auto again = battle.info->GetAllChangeGameData();
    (*again->CardSkills).push_back((*again->CardSkills)[0]);
    (*again->CardSkills).back().OriginID = 30;
    // The complete delta now names card 30 again through a copied record. The client finds 30 in
    // addCards and does not bring the card back.
    apply(again);
    EXPECT_FALSE(client->Data->CardSkills.ContainsKey(30));
}

// Records meet ab-states and cards by origin id: a partial deletion of an absent id changes
// nothing, a full list drops what it does not carry (a missing list drops every ab-state), and a
// card the full list names again keeps its object.
TEST_F(DeltaTest, MergesMatchRecordsByOriginId) {
    UnitCommonInfo& unit = battle.Unit(12);
    auto kept = Place(12, 5);
    Place(12, 6);
    auto deletion = [](int32_t origin) {
        auto record = std::make_shared<ChangeAbStateInfo>();
        record->OriginID = origin;
        record->ChangeState = ChangeState::Delete;
        return record;
    };
    // The last argument of the merge says whether the list is complete. With false, the records
    // are instructions, and 77 matches neither 5 nor 6, so both ab-states remain.
    ChangeAbStateList partial{deletion(77)};
    GameLogic_Common::ChangeUnitAbStates(unit, &partial, *battle.database, false);
    EXPECT_EQ(unit.AbStates.size(), 2u);
    partial = {deletion(6)};
    GameLogic_Common::ChangeUnitAbStates(unit, &partial, *battle.database, false);
    ASSERT_EQ(unit.AbStates.size(), 1u);
    // Pointer equality: the surviving ab-state is the same object, not one rebuilt from data.
    EXPECT_EQ(unit.AbStates[0], kept);
    GameLogic_Common::ChangeUnitAbStates(unit, nullptr, *battle.database, false);
    EXPECT_EQ(unit.AbStates.size(), 1u);
    GameLogic_Common::ChangeUnitAbStates(unit, nullptr, *battle.database, true);
    EXPECT_TRUE(unit.AbStates.empty());

    auto card = Draw(30);
    Draw(32);
    std::vector<int32_t> addCards;
    const std::vector<ChangeCardSkillInfo> full{ChangeCardSkillInfo(*card)};
    // The complete list names card 30 alone, so 32 is dropped. Card 30 was already there, so its
    // object is kept and nothing is noted in addCards.
    GameLogic_Common::ChangeCardSkills(battle.Data().CardSkills, &full, *battle.database, true, addCards);
    ASSERT_TRUE(battle.Data().CardSkills.ContainsKey(30));
    EXPECT_EQ(battle.Data().CardSkills[30], card);
    EXPECT_FALSE(battle.Data().CardSkills.ContainsKey(32));
    EXPECT_TRUE(addCards.empty());
    // An id once added from a delta is not added again after its card went.
    std::vector<ChangeCardSkillInfo> added{ChangeCardSkillInfo(*card)};
    added[0].OriginID = 33;
    added[0].ChangeState = ChangeState::Add;
    GameLogic_Common::ChangeCardSkills(battle.Data().CardSkills, &added, *battle.database, false, addCards);
    ASSERT_TRUE(battle.Data().CardSkills.ContainsKey(33));
    EXPECT_EQ(addCards, (std::vector<int32_t>{33}));
    // Takes the card out directly, leaving 33 in addCards. Applying the same Add record again must
    // then do nothing, which keeps a repeated delta from reviving a card.
    battle.Data().CardSkills.Remove(33);
    GameLogic_Common::ChangeCardSkills(battle.Data().CardSkills, &added, *battle.database, false, addCards);
    EXPECT_FALSE(battle.Data().CardSkills.ContainsKey(33));
}

// None of the ids 999, 77 and 12345 exists in this battle. The records are passed over and the
// rest of the delta still applies, as the turn of 4 shows.
TEST_F(DeltaTest, DeltasNamingAbsentRecordsAreSkipped) {
    ChangeGameData delta;
    delta.Units = std::vector<ChangeUnitCommonInfo>(1);
    (*delta.Units)[0].OriginID = 999;
    delta.Blocks = std::vector<ChangeBattleBlockInfo>(1);
    (*delta.Blocks)[0].ID = 77;
    delta.Users = std::vector<ChangeUserInfo>(1);
    (*delta.Users)[0].UserID = 12345;
    delta.CurrentTurn = 4;
    battle.Data().SetChangeBattleInfo(&delta, *battle.database);
    EXPECT_EQ(battle.Data().CurrentTurn, 4);
    // A null delta is accepted too; the case passes if the call returns normally.
    battle.Data().SetChangeBattleInfo(nullptr, *battle.database);
}

}  // namespace

}  // namespace change_delta_test
