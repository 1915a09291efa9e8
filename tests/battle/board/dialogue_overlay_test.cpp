// The in-battle dialogue overlay types its lines with their mark-up kept balanced.
#include <gtest/gtest.h>

#include "engine/ui/UIWidget.h"

#include "BoardFixture.h"
#include "battle/board/UICutScene_Storymode.h"
#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "core/AppRootTestSupport.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"

namespace board_test {
namespace {

using BattleClient::Board::UICutScene_Storymode;

TEST(DialogueTyping, HalfTypedRunsAreAlwaysClosed) {
    const auto steps = UICutScene_Storymode::TypeSteps("[b]Hold[/b] on");
    const std::vector<std::string> expected = {
        "[b][/b]",   "[b]H[/b]",        "[b]Ho[/b]",        "[b]Hol[/b]",       "[b]Hold[/b]",
        "[b]Hold[/b]", "[b]Hold[/b] o", "[b]Hold[/b] on",
    };
    EXPECT_EQ(steps, expected);
}

TEST(DialogueTyping, StrayTagsAreTypedAsPlainText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"no[/b] open", "no[/b] open"},                      // a closing tag with nothing open
        {"[color=red]a[/color][/i]", "[color=red]a[/color][/i]"},  // one too many
        {"half[b", "half[b"},                                // "[" without "]"
        {"[size=40]big", "[size=40]big[/size]"},             // left open: closed on display
    };
    for (const Case& c : cases) {
        const auto steps = UICutScene_Storymode::TypeSteps(c.text);
        ASSERT_FALSE(steps.empty()) << c.text;
        EXPECT_EQ(steps.back(), c.shown) << c.text;
    }
}

// The portraits a conversation names: skeletons of the "charsp" group (characters) and "mob"
// (monsters), each with an "idle" and an "Angry" animation and a material to tint.
class DialogueOverlayTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Templates::Register(kPortrait, [](engine::GameObject& root) {
            auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
            skeleton->set_skeletonData(engine::MakeSkeletonData("portrait", {{"idle", 1.0f}, {"Angry", 1.0f}}));
            root.AddComponent<engine::Renderer>()->sharedMaterial = engine::MakeMaterial("spine");
        });
        assets.AddTemplateInItsBundle("charsp", "hero", kPortrait);
        assets.AddTemplateInItsBundle("charsp", "rival", kPortrait);
        assets.AddTemplateInItsBundle("mob", "Mob_Slime", kPortrait);
        assets.Install();
    }
    void TearDown() override {
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        EngineTest::TearDown();
    }
    static engine::GameObject* PortraitOf(engine::GameObject* slot) {
        return slot->transform()->childCount() > 0 ? slot->transform()->GetChild(0)->gameObject() : nullptr;
    }
    static float ColourOf(engine::GameObject* portrait) {
        return portrait->GetComponent<engine::Renderer>()->material()->GetVector("_Color").x;
    }
    static constexpr const char* kPortrait = "test/DialoguePortrait";
    TestAssets assets;
};

TEST_F(DialogueOverlayTest, TypesALineWithMarkUpAndClearsItForTheNext) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    BattleCommon::UnitConversation first;
    first.UnitSayKey = "[b]Go[i]now";  // leaves two tags open
    first.CharPrefab = "hero";
    first.IsLeft = true;
    BattleCommon::UnitConversation second;
    second.UnitSayKey = "x[/b]y";
    data->Conversations->push_back(first);
    data->Conversations->push_back(second);

    overlay->StartConversation(data);
    EXPECT_TRUE(overlay->IsProcessing());
    EXPECT_EQ(overlay->guideCh_left, "hero");
    EXPECT_EQ(overlay->label, "[b][/b]");
    EXPECT_FALSE(overlay->btnNextShown);
    RunFrames(10);
    EXPECT_TRUE(overlay->donePrinting);
    EXPECT_EQ(overlay->label, "[b]Go[i]now[/i][/b]");
    EXPECT_TRUE(overlay->btnNextShown);

    // The next line starts with nothing open: its stray closing tag is plain text.
    overlay->OnClickNext();
    RunFrames(10);
    EXPECT_EQ(overlay->curIndex, 1);
    EXPECT_EQ(overlay->label, "x[/b]y");
    overlay->OnClickNext();
    EXPECT_FALSE(overlay->IsProcessing());
    EXPECT_FALSE(UICutScene_Storymode::GetActive());
}

TEST_F(DialogueOverlayTest, NextWhileTypingShowsTheWholeLineFirst) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    BattleCommon::UnitConversation line;
    line.UnitSayKey = "a long line";
    data->Conversations->push_back(line);
    overlay->StartConversation(data);
    overlay->OnClickNext();
    EXPECT_EQ(overlay->label, "a long line");
    EXPECT_TRUE(overlay->btnNextShown);
    EXPECT_TRUE(overlay->IsProcessing());
    overlay->OnClickNext();
    EXPECT_FALSE(overlay->IsProcessing());
}

TEST_F(DialogueOverlayTest, TheSpeakingSideIsLitAndTheOtherOneDimmed) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    auto line = [&](const char* ch, bool left) {
        BattleCommon::UnitConversation l;
        l.UnitSayKey = "x";
        l.CharPrefab = ch;
        l.IsLeft = left;
        data->Conversations->push_back(l);
    };
    line("hero", true);
    line("rival", false);
    line("rival", false);
    line("hero", true);
    overlay->StartConversation(data);
    RunFrames(5);
    EXPECT_FLOAT_EQ(overlay->Shade(true), 1.0f);
    // The right side speaks: the left portrait greys over 0.5 s.
    overlay->OnClickNext();
    RunFrames(10);
    EXPECT_GT(overlay->Shade(true), UICutScene_Storymode::kGrey);
    EXPECT_LT(overlay->Shade(true), 1.0f);
    RunFrames(20);
    EXPECT_FLOAT_EQ(overlay->Shade(true), UICutScene_Storymode::kGrey);
    EXPECT_FLOAT_EQ(overlay->Shade(false), 1.0f);
    EXPECT_FLOAT_EQ(ColourOf(PortraitOf(overlay->charPositionLeft)), UICutScene_Storymode::kGrey);
    // The same character again: no reload, still lit; then the left speaks and is lit again.
    auto* rival = overlay->charPositionRight->transform()->GetChild(0)->gameObject();
    overlay->OnClickNext();
    RunFrames(30);
    EXPECT_EQ(overlay->charPositionRight->transform()->GetChild(0)->gameObject(), rival);
    EXPECT_FLOAT_EQ(overlay->Shade(false), 1.0f);
    overlay->OnClickNext();
    RunFrames(30);
    EXPECT_FLOAT_EQ(overlay->Shade(true), 1.0f);
    EXPECT_FLOAT_EQ(overlay->Shade(false), UICutScene_Storymode::kGrey);
}

// A voiced line plays in the chosen voice pack; a missing clip is logged and the line still
// types; with no pack chosen nothing is heard and nothing logged.
TEST_F(DialogueOverlayTest, AVoicedLineWithoutItsClipIsLoggedAndStillTyped) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    BattleCommon::UnitConversation line;
    line.UnitSayKey = "hi";
    line.UnitVoiceKey = "Gimmick_Voice_1";
    data->Conversations->push_back(line);
    const char* error = "[AnimateText] audio is null : Gimmick_Voice_1";

    CFunc::SetSelectVoice("none");
    overlay->StartConversation(data);
    EXPECT_FALSE(Logged(engine::LogType::Error, error));
    ASSERT_TRUE(overlay->AudioSource);
    EXPECT_FALSE(overlay->AudioSource->isPlaying());

    CFunc::SetSelectVoice("voicekr");
    overlay->StartConversation(data);
    EXPECT_TRUE(Logged(engine::LogType::Error, error));
    RunFrames(5);
    EXPECT_EQ(overlay->label, "hi");
    EXPECT_TRUE(overlay->btnNextShown);
    CFunc::SetSelectVoice("none");
}

// A speaker named by an id that is neither a unit nor a monster shows no portrait on its side,
// and takes the one shown there before away.
TEST_F(DialogueOverlayTest, ASpeakerInNoTableShowsNoPortrait) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    BattleCommon::UnitConversation known;
    known.UnitSayKey = "x";
    known.CharPrefab = "hero";
    known.IsLeft = true;
    BattleCommon::UnitConversation unknown = known;
    unknown.CharPrefab.clear();
    unknown.UnitID = 987654;
    data->Conversations->push_back(known);
    data->Conversations->push_back(unknown);
    overlay->StartConversation(data);
    EXPECT_EQ(overlay->charPositionLeft->transform()->childCount(), 1);
    overlay->OnClickNext();  // a one-letter line is whole at once
    RunFrames(2);
    EXPECT_EQ(overlay->curIndex, 1);
    EXPECT_EQ(overlay->guideCh_left, "");
    EXPECT_EQ(overlay->charPositionLeft->transform()->childCount(), 0);
}

// A line's portrait is loaded from its group onto the portrait layer, mirrored by its flag,
// plays its emotion, and its x offset moves the side's slot for the lines after it; a portrait
// that does not load is logged and leaves the side empty.
TEST_F(DialogueOverlayTest, APortraitIsLoadedPlacedAndPlaysItsEmotion) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    BattleCommon::UnitConversation first;
    first.UnitSayKey = "x";
    first.CharPrefab = "hero";
    first.IsLeft = true;
    first.FlipCh = true;
    first.UnitXPos = 60.0f;
    first.CharEmotion = BattleCommon::CharEmotion::Angry;
    BattleCommon::UnitConversation monster;
    monster.UnitSayKey = "y";
    monster.CharPrefab = "Mob_Slime";
    monster.CharEmotion = BattleCommon::CharEmotion::Sad;  // the skeleton has no such animation
    BattleCommon::UnitConversation missing = monster;
    missing.CharPrefab = "ghost";
    data->Conversations->push_back(first);
    data->Conversations->push_back(monster);
    data->Conversations->push_back(missing);
    overlay->StartConversation(data);

    engine::GameObject* hero = PortraitOf(overlay->charPositionLeft);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->layer(), CFunc::PortraitLayer);
    EXPECT_NE(overlay->charPositionLeft->layer(), CFunc::PortraitLayer) << "the slot itself keeps its layer";
    EXPECT_FLOAT_EQ(hero->transform()->localEulerAngles().y, 180.0f);
    const engine::Vector3 slot = overlay->charPositionLeft->transform()->localPosition();
    EXPECT_FLOAT_EQ(slot.x, UICutScene_Storymode::kSlotLeft.x + 60.0f);
    auto* skeleton = hero->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "Angry");

    overlay->OnClickNext();
    engine::GameObject* slime = PortraitOf(overlay->charPositionRight);
    ASSERT_NE(slime, nullptr);
    EXPECT_FLOAT_EQ(slime->transform()->localEulerAngles().y, 0.0f);
    EXPECT_EQ(slime->GetComponent<engine::SkeletonAnimation>()->state()->GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(overlay->charPositionLeft->transform()->localPosition().x, slot.x) << "the slot keeps its place";

    ClearLogs();
    overlay->OnClickNext();
    RunFrames(2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "SetChar _unit == null :ghost"));
    EXPECT_EQ(overlay->charPositionRight->transform()->childCount(), 0);
    EXPECT_EQ(overlay->curIndex, 2) << "the line still plays";
}

TEST_F(DialogueOverlayTest, FullAutoAdvancesAfterTheLineWait) {
    UICutScene_Storymode* overlay = UICutScene_Storymode::Inst();
    overlay->fullAuto = true;
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    BattleCommon::UnitConversation line;
    line.UnitSayKey = "hi";
    line.WaitTime = 0.5f;
    data->Conversations->push_back(line);
    overlay->StartConversation(data);
    RunFrames(10);
    EXPECT_TRUE(overlay->IsProcessing());
    RunFrames(20);
    EXPECT_FALSE(overlay->IsProcessing());
}

}  // namespace
}  // namespace board_test


namespace board_test {
namespace {

TEST_F(BoardBattleTest, AConversationCommandOpensTheOverlayWithItsLines) {
    QuietLog quiet;
    StartBattle();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    data->ConversationType = BattleCommon::ConversationType::CutScene;
    BattleCommon::UnitConversation line;
    line.UnitSayKey = "[b]Hi[/b]";
    data->Conversations->push_back(line);
    client().StartAction(std::make_shared<BattleCommon::Action_Conversation>(data));
    ASSERT_NE(UICutScene_Storymode::s_inst, nullptr);
    EXPECT_TRUE(UICutScene_Storymode::s_inst->IsProcessing());
    RunFrames(5);
    EXPECT_EQ(UICutScene_Storymode::s_inst->label, "[b]Hi[/b]");
    // The queue waits for the scene: the conversation stays the playing command until the
    // overlay has finished, then the queue goes on.
    auto playing = [this] {
        const auto& cmd = client().ActionController().CurrentCommand;
        return cmd && cmd->ActionType == BattleCommon::ActionType::Conversation;
    };
    clock.Advance(1.0);
    EXPECT_TRUE(playing());
    for (int i = 0; i < 4 && UICutScene_Storymode::s_inst->IsProcessing(); ++i) {
        UICutScene_Storymode::s_inst->OnClickNext();
        RunFrames(5);
    }
    ASSERT_FALSE(UICutScene_Storymode::s_inst->IsProcessing());
    EXPECT_TRUE(playing()) << "looked at on the next frame";
    clock.Advance(0.1);
    EXPECT_FALSE(playing());
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// A scripted balloon line shows in the speaking unit's bubble (an enemy's too) for its time, and
// the conversation command goes on after it.
TEST_F(BoardBattleTest, ABalloonConversationShowsEachLineInItsUnitsBubble) {
    QuietLog quiet;
    StartBattle();
    const int32_t enemy = Units(false).front();
    auto data = std::make_shared<BattleCommon::UnitConversationData>();
    data->ConversationType = BattleCommon::ConversationType::Balloon;
    BattleCommon::UnitConversation line;
    line.UnitGameID = enemy;
    line.UnitSayKey = "Grr, you again";
    line.WaitTime = 0.5f;
    data->Conversations->push_back(line);
    client().StartAction(std::make_shared<BattleCommon::Action_Conversation>(data));
    RunFrames(2);
    Board::Model_Unit* speaker = board->GetUnitModel(enemy);
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->balloonShown);
    EXPECT_EQ(speaker->balloonText, "Grr, you again");
    EXPECT_GT(speaker->balloonTime, 0.0f);
    EXPECT_LE(speaker->balloonTime, 0.5f) << "the line's own time";
}

}  // namespace
}  // namespace board_test
