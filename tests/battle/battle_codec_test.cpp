/*
 * Checks the text form of battle messages in both directions, by encoding hand-built messages and
 * decoding literal JSON through one BattleMessageParser. Most tests compare whole strings or
 * fragments, so key names, key order and number format are all part of what is fixed here. The
 * message's type number selects the reader, and the result carries either a message or an error,
 * with one case where it carries neither. Skill data is not sent in full: the text holds ids,
 * which the decoder turns back into shared objects through the parser's DataBase.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <utility>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle_test_tables.h"

namespace battle_codec_test {

namespace {

using namespace BattleCommon;
using namespace battle_test;
// The client's global tables reuse these names: the battle rules' own are the ones meant here.
using BattleCommon::SkillOptionSet;

// GoogleTest builds a new fixture for each test, so the tables and whatever the skill cache has
// handed out never carry over from one test to the next.
class CodecTest : public ::testing::Test {
protected:
    CodecTest() : codec(std::make_shared<BattleDataBase>(StandardTables())) {}

    std::string RoundTripClient(const std::string& text) {
        const auto decoded = codec.DecodeToClient(text);
        EXPECT_TRUE(decoded.Ok()) << decoded.Error;
        if (!decoded.Message) return {};
        return codec.EncodeToClient(*decoded.Message);
    }

    BattleMessageParser codec;
};

// The move's own keys come first and the shared ones (userId, msgID, msgType) last. The test sets
// neither MessageID nor MessageType, yet 0 and 4 are written, so a new TS_Move already knows its
// type. The comparison is on exact text: reordering the writer's fields breaks it even though the
// JSON would mean the same.
TEST_F(CodecTest, MoveRequestKeysInWireOrder) {
    TS_Move move;
    move.MoveUnitID = 12;
    move.MoveBlockID = 8;
    move.CheckSP = false;
    move.DirectMoveEnd = true;
    move.UserID = 7;
    const std::string text = codec.EncodeToServer(move);
    EXPECT_EQ(text, R"({"uid":12,"mb":8,"sp":false,"dme":true,"userId":7,"msgID":0,"msgType":4})");
    const auto decoded = codec.DecodeToServer(text);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    // The pointer form of dynamic_cast yields null for a wrong class, so the next assertion stops
    // the test before the fields are read.
    const auto* back = dynamic_cast<const TS_Move*>(decoded.Message.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->MoveUnitID, 12);
    EXPECT_TRUE(back->DirectMoveEnd);
    EXPECT_EQ(back->UserID, 7);
}

TEST_F(CodecTest, TypeDispatch) {
    // Type 0 exists only in the direction towards the client, which makes this one text usable for
    // both decoders below.
    const std::string start =
        R"({"errorType":0,"targetUser":0,"msgID":0,"msgType":0,"firstUser":7,"bb":13,"us":[]})";
    const auto asServer = codec.DecodeToServer(start);
    EXPECT_TRUE(asServer.Ok());
    // A type number with no request kind is not an error: Ok() is true and Message is null. Code
    // that uses the result must therefore test Message itself, not just Ok().
    EXPECT_FALSE(asServer.Message);
    const auto asClient = codec.DecodeToClient(start);
    ASSERT_TRUE(asClient.Message);
    EXPECT_EQ(asClient.Message->MessageType, MessageType::GameStart);
    EXPECT_FALSE(codec.DecodeToClient(R"({"msgType":11})").Message);
    // A message whose class is not its type's class gives no JSON instead of a bad cast.
    ToClientBattleMessage plain;
    plain.MessageType = MessageType::GameStart;
    EXPECT_FALSE(codec.GetToClientBattleMessage(plain));
    TS_MoveEnd moveEnd;
    moveEnd.MessageType = MessageType::Move;
    EXPECT_FALSE(codec.GetToServerBattleMessageToJson(moveEnd));
    // Attack and charm attack requests carry the same keys (aid, did, mb), so nothing in the
    // contents would give the mismatch away. The refusal has to come from the object's class.
    TS_CharmAttack charmAsAttack;
    charmAsAttack.MessageType = MessageType::Attack;
    EXPECT_FALSE(codec.GetToServerBattleMessageToJson(charmAsAttack));
    TC_Move moveAsAttack;
    moveAsAttack.MessageType = MessageType::Attack;
    EXPECT_FALSE(codec.GetToClientBattleMessage(moveAsAttack));
}

// Every kind goes to its own reader: it comes back as its type's class and writes the same text.
TEST_F(CodecTest, EveryKindReadsBackAsItsClass) {
    // The texts must be in the encoder's own key order with no spaces, because the loop compares
    // the re-encoded text with them character by character. A type_info cannot be copied, so its
    // address is stored; the object lives until the program ends.
    const std::pair<std::string, const std::type_info*> requests[] = {
        {R"({"target":{"ttype":1,"tid":3},"state":true,"userId":7,"msgID":1,"msgType":1})",
         &typeid(TS_UIShowTarget)},
        {R"({"aid":1,"did":2,"mb":3,"userId":7,"msgID":1,"msgType":2})", &typeid(TS_Attack)},
        {R"({"aid":1,"did":2,"mb":3,"userId":7,"msgID":1,"msgType":3})", &typeid(TS_CharmAttack)},
        {R"({"uid":12,"mb":8,"sp":true,"dme":false,"userId":7,"msgID":1,"msgType":4})", &typeid(TS_Move)},
        {R"({"uid":12,"userId":7,"msgID":1,"msgType":5})", &typeid(TS_MoveEnd)},
        {R"({"uid":12,"aiu":true,"userId":7,"msgID":1,"msgType":6})", &typeid(TS_UseUnitSkill)},
        {R"({"origin":1201,"select":13,"userId":7,"msgID":1,"msgType":7})", &typeid(TS_UseCardSkill)},
        {R"({"userId":7,"msgID":1,"msgType":8})", &typeid(TS_TurnEnd)},
        {R"({"userId":7,"msgID":1,"msgType":9})", &typeid(TS_UpdateGame)},
        {R"({"suid":12,"userId":7,"msgID":1,"msgType":10})", &typeid(TS_OnUpUnit)},
    };
    for (const auto& [text, kind] : requests) {
        const auto decoded = codec.DecodeToServer(text);
        ASSERT_TRUE(decoded.Message) << text << " " << decoded.Error;
        const BattleMessage& message = *decoded.Message;
        // Through a reference to a polymorphic class, typeid gives the dynamic type and matches it
        // exactly. A dynamic_cast would also accept a subclass and so miss a message read as
        // something more derived.
        EXPECT_EQ(typeid(message), *kind) << text;
        EXPECT_EQ(codec.EncodeToServer(*decoded.Message), text);
    }
    // The reply kinds do not all put their own keys in the same place: "aiuse" comes before the
    // shared keys, while "timeover" and the game start keys come after msgType. New rows must
    // follow the place their writer uses.
    const std::pair<std::string, const std::type_info*> replies[] = {
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":0,"firstUser":7,"bb":13,"us":[]})",
         &typeid(TC_GameStart)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":1})", &typeid(TC_UIShowTarget)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":2})", &typeid(TC_Attack)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":3})", &typeid(TC_CharmAttack)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":4})", &typeid(TC_Move)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":5})", &typeid(TC_MoveEnd)},
        {R"({"aiuse":false,"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":6})",
         &typeid(TC_UseUnitSkill)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":7})", &typeid(TC_UseCardSkill)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":8,"timeover":true})",
         &typeid(TC_TurnEnd)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":9})", &typeid(TC_UpdateGame)},
        {R"({"errorType":0,"targetUser":7,"action":[],"msgID":1,"msgType":10})", &typeid(TC_OnUpUnit)},
    };
    for (const auto& [text, kind] : replies) {
        const auto decoded = codec.DecodeToClient(text);
        ASSERT_TRUE(decoded.Message) << text << " " << decoded.Error;
        const BattleMessage& message = *decoded.Message;
        EXPECT_EQ(typeid(message), *kind) << text;
        EXPECT_EQ(codec.EncodeToClient(*decoded.Message), text);
    }
}

TEST_F(CodecTest, EnvelopeEdgeCases) {
    // Without "action" a reply has no list at all; a new reply writes an empty one.
    const auto noList = codec.DecodeToClient(R"({"errorType":3,"targetUser":0,"msgID":1,"msgType":2})");
    ASSERT_TRUE(noList.Message);
    EXPECT_FALSE(noList.Message->Actions);
    TC_Attack rejected;
    rejected.ErrorType = ErrorType::ERROR_NotMyTurn;
    EXPECT_EQ(codec.EncodeToClient(rejected),
              R"({"errorType":3,"targetUser":0,"action":[],"msgID":0,"msgType":2})");
    // A rejected start is read without its own keys, a rejected turn end without "timeover".
    const auto start =
        codec.DecodeToClient(R"({"errorType":1,"targetUser":0,"msgID":0,"msgType":0,"bb":"x"})");
    // "bb" holds a string here, which would be a type error if it were read. Success shows that
    // errorType 1 makes the reader pass over the start's own keys altogether.
    ASSERT_TRUE(start.Ok()) << start.Error;
    // A newly built TC_GameStart already has a Units list, as the equipment test pushes into one
    // without creating it. A rejected start must come back with none, so "no list" stays distinct
    // from "empty list".
    EXPECT_FALSE(static_cast<const TC_GameStart&>(*start.Message).Units);
    TC_TurnEnd turnEnd;
    turnEnd.ErrorType = ErrorType::ERROR_NotMyTurn;
    turnEnd.TimeOver = true;
    const auto back = codec.DecodeToClient(codec.EncodeToClient(turnEnd));
    ASSERT_TRUE(back.Message);
    // TimeOver goes in as true and comes back as false because the error is set. Only the round
    // trip is checked, not whether the key was left out of the text or ignored on reading.
    EXPECT_FALSE(static_cast<const TC_TurnEnd&>(*back.Message).TimeOver);
    TC_UseUnitSkill unitSkill;
    unitSkill.AIUse = true;
    EXPECT_EQ(codec.EncodeToClient(unitSkill),
              R"({"aiuse":true,"errorType":0,"targetUser":0,"action":[],"msgID":0,"msgType":6})");
}

TEST_F(CodecTest, StartInfosCarryEquipmentAndExtras) {
    TC_GameStart start;
    auto unit = UnitStart(1001, 3);
    unit->OriginID = 10;
    unit->TeamIndex = TeamIndex::First;
    unit->AttackEquip = std::make_shared<EquipmentInfo>();
    // The value is above 2147483647, so it survives only if equipment ids stay 64 bits wide all
    // the way. Unit ids differ: a "uid" of 3000000000 is refused in HostileInputIsAnErrorResult.
    unit->AttackEquip->OriginID = 3000000000LL;
    unit->AttackEquip->PlusAP = 19;
    unit->AttackEquip->PlusPenetration = 4;  // not carried
    unit->modAp = 2;                         // not carried
    start.Units->push_back(unit);
    start.Units->push_back(UnitStart(1002, 4));
    start.Units->back()->Extra = std::make_shared<BattleUnitStartExtraInfo>();
    start.Units->back()->Extra->HpRatio = 0.5;
    const std::string text = codec.EncodeToClient(start);
    const auto decoded = codec.DecodeToClient(text);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    const auto& units = *static_cast<const TC_GameStart&>(*decoded.Message).Units;
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->AttackEquip->OriginID, 3000000000LL);
    // Fields that are not carried fall back to the defaults of a new object: the 4 set above
    // returns as 0, and modAp returns as 1 rather than 2.
    EXPECT_EQ(units[0]->AttackEquip->PlusPenetration, 0);
    EXPECT_EQ(units[0]->modAp, 1);
    // Slots that were null must come back null, not as default-filled objects. Joining them with
    // || makes a single non-null one fail the check.
    EXPECT_FALSE(units[0]->DefenceEquip || units[0]->Acce1Equip || units[0]->Acce2Equip || units[0]->Extra);
    EXPECT_DOUBLE_EQ(units[1]->Extra->HpRatio, 0.5);
    // The second encoding can match even though some fields were lost, since those fields never
    // appear in the text.
    EXPECT_EQ(codec.EncodeToClient(*decoded.Message), text);
}

// Malformed input of every kind decodes to an error and nothing else.
TEST_F(CodecTest, HostileInputIsAnErrorResult) {
    // Each entry breaks one rule: empty text, invalid JSON, a root that is not an object, a
    // missing msgType, then wrong value types. Nothing is converted: "4" is not a number, 0 is not
    // a bool, 12.5 is not an integer, and 3000000000 does not fit 32 bits. The last two cover a
    // nested target that is not an object or lacks "tid".
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"uid":12})",
        R"({"uid":12,"mb":8,"sp":false,"dme":true,"userId":7,"msgID":0,"msgType":"4"})",
        R"({"uid":"12","mb":8,"sp":false,"dme":true,"userId":7,"msgID":0,"msgType":4})",
        R"({"uid":12,"mb":8,"sp":0,"dme":true,"userId":7,"msgID":0,"msgType":4})",
        R"({"uid":12.5,"mb":8,"sp":false,"dme":true,"userId":7,"msgID":0,"msgType":4})",
        R"({"uid":3000000000,"mb":8,"sp":false,"dme":true,"userId":7,"msgID":0,"msgType":4})",
        R"({"target":5,"state":true,"userId":7,"msgID":0,"msgType":1})",
        R"({"target":{"ttype":1},"state":true,"userId":7,"msgID":0,"msgType":1})",
    };
    for (const char* text : cases) {
        const auto decoded = codec.DecodeToServer(text);
        EXPECT_FALSE(decoded.Message) << text;
        // Both checks are needed, because a null Message alone could also be the error-free result
        // for an unknown type shown in TypeDispatch.
        EXPECT_FALSE(decoded.Ok()) << text;
    }
    // One bad spot deep inside must fail the whole reply, with no partial message. The skill entry
    // with sid 4242 has the same shape as the one with 1201 that decodes in
    // DecodingSkillDataNeedsATableCache, so only the table lookup sets them apart. Split maps are
    // refused for a repeated key ([1,1]) and for unequal lengths (two keys, one value). A start
    // with errorType 0 must have "us", unlike a rejected one.
    const char* replies[] = {
        R"({"errorType":0,"targetUser":0,"action":{},"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":4,"timing":0}],"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":10,"timing":0}],"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":99,"timing":0}],"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":6,"timing":0,"mu":1}],"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[null],"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":6,"timing":0,"mu":1,"mb":2,"fd":{"curAp":1}}],"msgID":0,"msgType":4})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":1,"timing":0,"s":{"sid":4242,"level":1,"grade":1},"target":{"ttype":1,"tid":3}}],"msgID":0,"msgType":7})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":5,"timing":0,"blockkey":[1,1],"blockval":[3,3],"state":1}],"msgID":0,"msgType":1})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":5,"timing":0,"blockkey":[1,2],"blockval":[3],"state":1}],"msgID":0,"msgType":1})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":8,"timing":0,"group":{"gid":0,"level":1,"grade":1},"target":{"ttype":1,"tid":3},"key":[1],"value":[]}],"msgID":0,"msgType":7})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":8,"timing":0,"group":{"gid":0,"level":1,"grade":1},"target":{"ttype":1,"tid":3},"key":[1],"value":{"1":[{"type":6,"timing":0,"mu":1,"mb":2}]}}],"msgID":0,"msgType":7})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":13,"timing":0,"fd":{"curAp":1,"curTurn":1,"curTeam":1,"chall":false,"ul":[{"id":1}]}}],"msgID":0,"msgType":9})",
        R"({"errorType":0,"targetUser":0,"action":[{"type":13,"timing":0,"fd":{"curAp":1,"curTurn":1,"curTeam":1,"chall":false,"bl":[{"id":1,"on":0,"ab":[{"id":1,"abId":3001}]}]}}],"msgID":0,"msgType":9})",
        R"({"errorType":0,"targetUser":0,"msgID":0,"msgType":0,"firstUser":7,"bb":13,"us":[{"uid":1}]})",
        R"({"errorType":0,"targetUser":0,"msgID":0,"msgType":0,"firstUser":7,"bb":13})",
    };
    for (const char* text : replies) {
        const auto decoded = codec.DecodeToClient(text);
        EXPECT_FALSE(decoded.Ok()) << text;
        EXPECT_FALSE(decoded.Message) << text;
    }
}

TEST_F(CodecTest, DeepNestingAndHugeTextsDoNotCrash) {
    std::string deep;
    // Each step opens one object and one array that are never closed, giving 10000 open levels.
    // The text is invalid in any case; the point is that the decoder returns an error instead of
    // exhausting the stack.
    for (int i = 0; i < 5000; ++i) deep += R"({"type":12,"timing":0,"tg":[)";
    EXPECT_FALSE(
        codec.DecodeToClient(R"({"errorType":0,"targetUser":0,"msgID":0,"msgType":8,"action":[)" + deep)
            .Ok());
    std::string wide = R"({"errorType":0,"targetUser":0,"msgID":0,"msgType":9,"action":[)";
    // Many actions side by side are legal, so a guard against depth must not limit length. The
    // loop writes 2000 actions with trailing commas, and the last one is added without a comma,
    // which makes 2001.
    for (int i = 0; i < 2000; ++i) wide += R"({"type":0,"timing":0},)";
    wide += R"({"type":0,"timing":0}]})";
    const auto decoded = codec.DecodeToClient(wide);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    EXPECT_EQ(decoded.Message->Actions->size(), 2001u);
}

TEST_F(CodecTest, DecodingSkillDataNeedsATableCache) {
    // This parser has no DataBase. Text that needs a skill lookup must then give an error result,
    // not reach through a missing cache; the fixture's codec accepts the very same text.
    BattleMessageParser bare;
    const std::string text =
        R"({"errorType":0,"targetUser":0,"action":[{"type":1,"timing":0,"s":{"sid":1201,"level":1,"grade":1},"target":{"ttype":1,"tid":3}}],"msgID":0,"msgType":7})";
    EXPECT_FALSE(bare.DecodeToClient(text).Ok());
    const auto decoded = codec.DecodeToClient(text);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    const auto& card = static_cast<const Action_UseCardSkill&>(*(*decoded.Message->Actions)[0]);
    // The decoded action holds the cache's shared instance.
    EXPECT_EQ(card.useSkill, codec.DataBase->GetCommonSkillData(1201, 1, 1));
}

TEST_F(CodecTest, ActionEdgeCases) {
    TC_Move reply;
    auto move = std::make_shared<Action_Move>(10, 8, nullptr);
    reply.Actions->push_back(move);
    reply.Actions->push_back(std::make_shared<Action_Tutorial>(3));
    reply.Actions->push_back(std::make_shared<Action_Conversation>());
    auto attack = std::make_shared<Action_Attack>();
    attack->AttackID = 10;
    attack->DefenceID = 13;
    attack->AttackValue = 150;
    reply.Actions->push_back(attack);
    const auto json = codec.GetToClientBattleMessage(reply);
    ASSERT_TRUE(json);
    // Four actions went in and two are written: kinds the writer does not send are skipped without
    // failing the reply. Only the count is checked, so the test does not say which two remain.
    EXPECT_EQ(json->GetField("action")->Count(), 2);
    // "fr" may be absent.
    const auto noFr = codec.DecodeToClient(
        R"({"errorType":0,"targetUser":0,"action":[{"aid":1,"did":2,"re":true,"av":5,"type":3,"timing":0}],"msgID":0,"msgType":2})");
    ASSERT_TRUE(noFr.Ok()) << noFr.Error;
    EXPECT_FALSE(static_cast<const Action_Attack&>(*(*noFr.Message->Actions)[0]).FollowReAttack);
    // Types 0 and 13 read back as the plain action and the update action.
    const auto kinds = codec.DecodeToClient(
        R"({"errorType":0,"targetUser":0,"action":[{"type":0,"timing":1},{"type":13,"timing":0}],"msgID":0,"msgType":9})");
    ASSERT_TRUE(kinds.Ok()) << kinds.Error;
    // The exact type matters here, since every action kind would pass a dynamic_cast to Action.
    EXPECT_EQ(typeid(*(*kinds.Message->Actions)[0]), typeid(Action));
    EXPECT_EQ((*kinds.Message->Actions)[0]->ActionTiming, ActionTiming::AfterTurn);
    // An update action without "fd" is accepted, whereas one with an incomplete "fd" is an error
    // in HostileInputIsAnErrorResult.
    EXPECT_TRUE(dynamic_cast<const Action_UpdateGame*>((*kinds.Message->Actions)[1].get()));
}

TEST_F(CodecTest, SkillGroupAndShowTargetMaps) {
    TC_UseCardSkill reply;
    auto group = std::make_shared<Action_SkillGroup>();
    group->Group = codec.DataBase->GetCommonSkillGroupData(501, 1, 1, 0);
    group->SelectTarget = std::make_shared<TargetInfo>(SelectTargetType::Block, 13);
    // Origin is set only to show that it does not travel: the decoded group has none.
    group->Origin = std::make_shared<ActiveGroupOrigin>();
    reply.Actions->push_back(group);
    auto show = std::make_shared<Action_UIShowTarget>();
    // These maps are optional. emplace() makes them present but empty, which has to stay different
    // from absent.
    show->Blocks.emplace();
    show->AttackToMoveBlock.emplace();
    reply.Actions->push_back(show);
    const std::string text = codec.EncodeToClient(reply);
    // A map is sent as two fields, a list of keys and the values. When it is empty, the values are
    // written as [] and not {}, and the closing brace in the expected text fixes "key" as the
    // group's last field.
    EXPECT_NE(text.find(R"("ut":0,"value":[],"key":[]})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("atmkey":[],"atmVals":[])"), std::string::npos) << text;
    const auto decoded = codec.DecodeToClient(text);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    const auto& g = static_cast<const Action_SkillGroup&>(*(*decoded.Message->Actions)[0]);
    EXPECT_TRUE(g.SkillGroupEffects.Empty());
    EXPECT_FALSE(g.Origin);
    const auto& s = static_cast<const Action_UIShowTarget&>(*(*decoded.Message->Actions)[1]);
    // Empty lists read back as present maps, not as missing ones. MoveToAttackBlock is expected
    // too, although this test never fills it in.
    EXPECT_TRUE(s.MoveToAttackBlock && s.AttackToMoveBlock && s.Blocks);
    // The reply shares ownership of show, so changing it here alters what the next encoding
    // writes. With entries present, the values become an object keyed by the number as text: 12
    // gives "12":[7,8], and 13 keeps its place with an empty list.
    show->AttackToMoveBlock->Add(12, {7, 8});
    show->AttackToMoveBlock->Add(13, {});
    EXPECT_NE(codec.EncodeToClient(reply).find(R"("atmkey":[12,13],"atmVals":{"12":[7,8],"13":[]})"),
              std::string::npos);
}

TEST_F(CodecTest, UpgradeOptionFloatsReadBack) {
    SkillOptionSet set;
    set.Option = Skill::UpgradeOption::Plus;
    set.opValue1 = 0.5f;
    // 0.5 is exact in binary but 0.1f is not, so this second value is the real test of float
    // precision. The text check below stops after "uv1":0.5 and leaves the digits of the second
    // value open.
    set.opValue2 = 0.1f;
    auto ab = codec.DataBase->GetCommonSkillAbStateData(3001, 2, 1, set);
    TC_UseCardSkill reply;
    auto effect = std::make_shared<Action_SkillGroupEffect>();
    effect->AbState = ab;
    effect->TargetPos = std::make_shared<TargetInfo>(SelectTargetType::Unit, 10);
    effect->SelectTarget = std::make_shared<TargetInfo>(SelectTargetType::Block, 13);
    reply.Actions->push_back(effect);
    const std::string text = codec.EncodeToClient(reply);
    EXPECT_NE(text.find(R"("up":{"uo":1,"uv1":0.5,)"), std::string::npos) << text;
    const auto decoded = codec.DecodeToClient(text);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error;
    const auto& back = static_cast<const Action_SkillGroupEffect&>(*(*decoded.Message->Actions)[0]);
    // The decoder asks the cache again with the options it read from the text. Getting the very
    // same object back means the lookup led to the entry created above, so the floats must be
    // written with enough digits to return unchanged.
    EXPECT_EQ(back.AbState, ab);
    EXPECT_EQ(codec.EncodeToClient(*decoded.Message), text);
}

}  // namespace

}  // namespace battle_codec_test
