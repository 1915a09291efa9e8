// The unit summon presentation: the intro and the first card's box, the reveal by rarity (flash,
// Legend video and effect, dialogue, character, piece card), skip-all of the new Legends, the short
// got-unit form, the effect camera's shakes and the character's colour reveal, and the result
// screen with receive, keep and the timed redraw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/AssetBundle.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/Video.h"
#include "screens/shop/summon/GachaPlayComponent.h"
#include "screens/shop/summon/SummonResultRows.h"
#include "sound/SoundManager.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "engine/Audio.h"
#include "ui/widgets/UIUpgradeComponent.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "base/EnumNames.h"
#include "net/ContentRequests.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "engine/ui/UIDriver.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"
#include "support/SourcePath.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"

namespace summon_presentation_test {

namespace {

using PT = EUtil::GachaPlayType;
constexpr int32_t kRare = 1003, kHero = 1001, kLegend = 1002;

GachaEntry Entry(int32_t index, int32_t unit, bool isNew, bool piece = false) {
    auto e = std::make_shared<qoDB::GachaItemInfo>();
    e->Item = std::make_shared<qoDB::ItemInfo>();
    e->Item->ItemType = EUtil::ItemType::UnitPiece;
    e->Item->ItemID = unit;
    e->Index = index;
    e->IsPiece = piece;
    e->IsCompleteNew = isNew && !piece;
    e->ShowAmount = piece || !isNew ? 10 : 1;
    return e;
}

class SummonPresentationTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The unit rows with one below Hero: unit 1003 made Rare.
        std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string rows = text.str();
        const size_t row = rows.find("{\"id\": 1003");
        const size_t rarity = row == std::string::npos ? row : rows.find("\"rarity\": 3", row);
        ASSERT_NE(rarity, std::string::npos);
        rows.replace(rarity, 11, "\"rarity\": 2");
        // The dialogue reads the unit's story row: the Legend unit 1002 shares story 7.
        const size_t legend = rows.find("{\"id\": 1002");
        const size_t story = legend == std::string::npos ? legend : rows.find("\"storyId\": 0", legend);
        ASSERT_NE(story, std::string::npos);
        rows.replace(story, 12, "\"storyId\": 7");
        UnitDataBase::I().InitDataTable(SocketJSONObject::Create(rows));
        ASSERT_EQ(UnitDataBase::GetUnitMetaData(kRare)->Rarity, EUtil::Rarity::Rare);
        // The Legend video: a short built-in clip (the UI root's sub video asks for it under the
        // streaming assets).
        engine::VideoPlayer::SetUrlResolver([](std::string_view url) -> engine::VideoClipPtr {
            const std::string_view name = "Gacha.mp4";
            const bool gacha = url.size() >= name.size() && url.substr(url.size() - name.size()) == name;
            return gacha ? engine::MakeVideoClip("Gacha.mp4", 0.5) : nullptr;
        });
    }
    void TearDown() override {
        UIGacha::SetActive(false);
        Frame();
        engine::VideoPlayer::SetUrlResolver(nullptr);
        ShopTest::TearDown();
    }
    UIGachaPlay* Start(std::vector<GachaEntry> draw, PT type = PT::Normal, bool resetable = false,
                       SocketJSONObject::Ptr comments = nullptr) {
        UIGacha::Play(std::move(draw), type, resetable, 7, {}, std::move(comments));
        Frame();
        return UIGacha::IsInst() ? UIGacha::GetInst()->play.get() : nullptr;
    }
    // Runs frames until the condition holds (at most the given seconds).
    template <class F>
    static bool RunUntil(F done, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Frame();
        return done();
    }
    static std::string StepName(UIGachaPlay* d) {
        return d && d->CurrentComponent.get() ? d->CurrentComponent->gameObject()->name() : std::string();
    }
    int Sent(const std::string& ev) const {
        int n = 0;
        for (const auto& e : manager->savedEmits) n += e.ev == ev;
        return n;
    }
};

TEST_F(SummonPresentationTest, TheFirstCardWaitsInItsBoxThenEachRarityPlaysItsSteps) {
    UIGachaPlay* d = Start({Entry(1, kRare, true), Entry(2, kHero, true), Entry(3, kLegend, true), Entry(4, kRare, false, true)});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->targetRarity, EUtil::Rarity::Legend);
    EXPECT_EQ(d->targetCount_normal, 1);
    EXPECT_EQ(d->targetCount_hero, 2);
    // After the intro the first card waits in its box as long as the player does not tap it.
    ASSERT_TRUE(RunUntil([d] { return d->waitingBox; }, 10));
    RunFrames(300);
    EXPECT_TRUE(d->waitingBox);
    EXPECT_EQ(StepName(d), "Box");
    EXPECT_EQ(d->CurrentGachaIndex, 1);
    // The box shows itself in the first card's rarity, and that one alone.
    for (const char* rarity : {"Normal", "Rare", "Hero", "Legend"}) {
        engine::Transform* look = d->CurrentComponent->transform()->Find(std::string("Box_") + rarity);
        ASSERT_TRUE(look) << rarity;
        EXPECT_EQ(look->gameObject()->activeSelf(), std::string(rarity) == "Rare") << rarity;
    }
    d->OnClick_EnterBox();
    // Each card's steps in order, recorded as they come on screen.
    std::vector<std::string> seen;
    RunUntil([&] {
        const std::string s = StepName(d) + "@" + std::to_string(d->CurrentGachaIndex);
        if (!StepName(d).empty() && (seen.empty() || seen.back() != s)) seen.push_back(s);
        return d->ResultShown();
    }, 60);
    // (The tap starts the first card's flash at once.)
    const std::vector<std::string> expected{"Flash@1",         "UIGacha_Ch@1",   "Flash@2",
                                            "UIGachaDialogue@2", "UIGacha_Ch@2",   "Flash@3",        "UIGachaEmpty@3",
                                            "Legend@3",       "UIGachaDialogue@3", "UIGacha_Ch@3",  "Flash@4",
                                            "UIGachaPiece@4"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(d->ResultShown());
    EXPECT_TRUE(d->GachaRewards[2]->isShowGachaVideoPlay);
    EXPECT_FALSE(d->obj_Skip->activeSelf());
}

TEST_F(SummonPresentationTest, TheIntroOpensOnTheArtworkThatItsTimerOrATapEnds) {
    for (const bool tap : {false, true}) {
        UIGachaPlay* d = Start({Entry(1, kRare, true)});
        ASSERT_TRUE(d);
        ASSERT_EQ(StepName(d), "UIGachaArtwork") << tap;
        ASSERT_TRUE(dynamic_cast<GachaPlayComponent_UIGachaArtwork*>(d->CurrentComponent.get()));
        EXPECT_TRUE(d->obj_Skip->activeSelf()) << "the artwork may be skipped";
        if (tap) {
            RunFrames(5);
            d->OnClick_Next();
            RunFrames(2);
            EXPECT_EQ(StepName(d), "Intro_Open") << "a tap ends the artwork at once";
        } else {
            RunFrames(40);  // 0.8 s of its second
            EXPECT_EQ(StepName(d), "UIGachaArtwork");
            RunFrames(12);
            EXPECT_EQ(StepName(d), "Intro_Open") << "its timer ends it after a second";
        }
        UIGacha::SetActive(false);
        Frame();
    }
}

TEST_F(SummonPresentationTest, SkipPlaysOnlyTheNewLegendsNotYetShownAndASecondSkipShowsTheResult) {
    const struct {
        const char* name;
        std::vector<GachaEntry> draw;
        bool secondSkip;
        std::vector<int32_t> queued;  // indexes of the Legends the skip plays
    } cases[] = {
        {"no new Legend", {Entry(1, kRare, true), Entry(2, kLegend, false), Entry(3, kLegend, false, true)}, false, {}},
        {"one new Legend", {Entry(1, kRare, true), Entry(2, kLegend, true), Entry(3, kLegend, false)}, false, {2}},
        {"two, skipped again", {Entry(1, kLegend, true), Entry(2, kLegend, true)}, true, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIGachaPlay* d = Start(c.draw);
        ASSERT_TRUE(d);
        RunFrames(10);  // during the intro
        d->OnClick_Skip();
        ASSERT_TRUE(d->IsSkipGachaReward());
        std::vector<int32_t> played;
        if (c.queued.empty()) {
            EXPECT_TRUE(d->ResultShown());
        }
        if (c.secondSkip) {
            Frame();
            EXPECT_FALSE(d->obj_Skip->activeSelf());  // the queued Legends play without the skip button
            d->OnClick_Skip();
            EXPECT_TRUE(d->ResultShown());
        } else {
            RunUntil([&] {
                if (d->currentTarget && (played.empty() || played.back() != d->currentTarget->Index))
                    played.push_back(d->currentTarget->Index);
                return d->ResultShown();
            }, 60);
            if (!c.queued.empty()) {
                EXPECT_EQ(played, c.queued);
            }
        }
        EXPECT_TRUE(d->ResultShown());
        UIGacha::SetActive(false);
        Frame();
    }
}

TEST_F(SummonPresentationTest, TheBackKeySkipsThenKeepsTheDrawButDoesNothingDuringTheSummonTutorial) {
    UIGachaPlay* d = Start({Entry(1, kRare, true), Entry(2, kHero, true)}, PT::Normal, true);
    ASSERT_TRUE(d);
    UIGacha* screen = UIGacha::GetInst();
    RunFrames(10);  // during the intro
    Tutorial::TutorialController* tutorial = Tutorial::TutorialController::Inst();
    auto* group = engine::GameObject::Create("Tuto_Gacha", tutorial->transform())->AddComponent<Tutorial::TutorialGroup>();
    group->TutorialType = EUtil::TutorialType::GACHA;
    tutorial->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(group);
    EXPECT_FALSE(screen->EscapeCloseEvent());
    EXPECT_FALSE(d->IsSkipGachaReward());
    EXPECT_FALSE(d->ResultShown());
    tutorial->CurrentTutorialGroup = {};
    engine::Object::Destroy(group->gameObject());

    // No new Legend in the draw: the back key goes straight to the result, never closing the screen.
    EXPECT_FALSE(screen->EscapeCloseEvent());
    EXPECT_TRUE(d->ResultShown());
    EXPECT_TRUE(UIGacha::GetActive());
    EXPECT_EQ(Sent("gacha:confirmedGachaGet"), 0);
    // On the result it keeps the confirmed draw and leaves.
    screen->EscapeCloseEvent();
    Frame();
    EXPECT_EQ(Sent("gacha:confirmedGachaGet"), 1);
    EXPECT_FALSE(UIGacha::GetActive());
}

TEST_F(SummonPresentationTest, TheCountBoardShowsHeroSlotsFirstAndAtMostSix) {
    const struct {
        int32_t normal, hero;
        std::string slots;  // per slot: G gold, B blue, - hidden
    } cases[] = {{2, 1, "GBB---"}, {0, 0, "------"}, {5, 3, "GGGBBB"}};
    for (const auto& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("board");
        engine::GameObject* board = GachaPlayComponent::MakeDirection(*root, "Gacha_Count");
        GachaPlayComponent::SetSlots(board, c.normal, c.hero);
        std::string got;
        for (int j = 1; j <= 6; ++j) {
            engine::GameObject* slot = CFunc::FindDeepChild(board, "move_" + std::to_string(j));
            ASSERT_TRUE(slot);
            if (!slot->activeSelf())
                got += '-';
            else
                got += CFunc::FindDeepChild(slot, "Gold")->activeSelf() ? 'G' : 'B';
        }
        EXPECT_EQ(got, c.slots) << c.normal << " normal, " << c.hero << " hero";
        engine::Object::DestroyImmediate(root);
    }
}

class CountingStep : public GachaPlayComponent {
public:
    int ends = 0;
    void OnEnd() override {
        ++ends;
        GachaPlayComponent::OnEnd();
    }
};

TEST_F(SummonPresentationTest, AStepEndsOncePerPlay) {
    engine::GameObject* go = engine::GameObject::Create("step");
    auto* step = go->AddComponent<CountingStep>();
    step->ShowWaitTime = 0.1f;
    step->Play();
    RunFrames(30);
    EXPECT_TRUE(step->IsEnd);
    EXPECT_EQ(step->ends, 1);
    step->Play();
    RunFrames(30);
    EXPECT_EQ(step->ends, 2);
    engine::Object::DestroyImmediate(go);
}

TEST_F(SummonPresentationTest, TheGotUnitFormEndsWithoutAResultAndTheResultOnlyFormOpensAtOnce) {
    UIGachaPlay* d = Start({Entry(1, kHero, true)}, PT::OnlyGetEffect);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->obj_Skip->activeSelf());
    ASSERT_TRUE(RunUntil([] { return !UIGacha::IsInst(); }, 30));
    engine::AssetBundle::Load("lobby_uigacha");
    d = Start({Entry(1, kHero, true)}, PT::OnlyGetEffect);
    d->OnClick_Skip();
    Frame();
    EXPECT_FALSE(UIGacha::IsInst());
    EXPECT_EQ(engine::AssetBundle::Find("lobby_uigacha"), nullptr);  // its assets go with the screen
    d = Start({Entry(1, kHero, true), Entry(2, kRare, false)}, PT::OnlyResult);
    EXPECT_TRUE(d->ResultShown());
    EXPECT_EQ(d->CurrentGachaIndex, 0);
}

TEST_F(SummonPresentationTest, TheResultNumbersWholeUnitsAndShowsReceiveForANormalSummon) {
    GachaEntry duplicate = Entry(3, kHero, false);
    duplicate->BeforeCount = 5;
    duplicate->Item->FreeAmount = 10;
    UIGachaPlay* d = Start({Entry(1, kRare, true), Entry(2, kRare, false, true), duplicate}, PT::OnlyResult);
    ASSERT_TRUE(d && d->ResultShown());
    UIGachaResult* r = d->UIResult.get();
    ASSERT_EQ(r->obj_Items.size(), 3u);
    EXPECT_EQ(r->obj_Items[0]->name(), "Row_1");
    EXPECT_EQ(r->obj_Items[2]->name(), "Row_2");  // the piece cell takes no number
    // A new unit's row and a duplicate's pieces row: portrait, rarity and name, and the pieces.
    auto* whole = r->obj_Items[0]->GetComponent<UIListItem_Ch_Summon>();
    ASSERT_TRUE(whole);
    EXPECT_FALSE(dynamic_cast<UIListItem_Ch_Summon_Piece*>(whole));
    EXPECT_EQ(whole->label_chName->text(), qoLocalization::Get(UnitDataBase::GetUnitMetaData(kRare)->NameID));
    auto* pieces = dynamic_cast<UIListItem_Ch_Summon_Piece*>(r->obj_Items[2]->GetComponent<UIListItem_Ch_Summon>());
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->label_Count->text(), "x10");
    EXPECT_TRUE(pieces->rarity->transform()->Find("Rarity_" + base::EnumToString(EUtil::Rarity::Hero))->gameObject()->activeSelf());
    // Its gauge counts the pieces held before and the ones drawn.
    UIUpgradeComponent* gauge = pieces->com_Slider;
    ASSERT_TRUE(gauge);
    ASSERT_TRUE(gauge->obj_Lack->activeSelf() || gauge->obj_Full->activeSelf());
    const std::string held = gauge->obj_Lack->activeSelf() ? gauge->label_Lack->text() : gauge->label_Full->text();
    EXPECT_EQ(held.rfind("15/", 0), 0u) << held;
    EXPECT_TRUE(r->type_Receive->activeSelf());
    EXPECT_FALSE(r->type_Reset->activeSelf());
    EXPECT_FALSE(r->type_Complete->activeSelf());
    EXPECT_FALSE(r->obj_suggestionBtn->activeSelf());
    RunFrames(400);
    EXPECT_EQ(r->time, 10);  // no countdown for a normal summon
    r->OnClick_Complete();
    Frame();
    EXPECT_FALSE(UIGacha::IsInst());
    EXPECT_EQ(Sent("gacha:confirmedGachaGet"), 0);
}

// A result row's tap shows the unit's detail over the hidden summon, which comes back when the
// detail closes; a unit the tables lack opens nothing.
TEST_F(SummonPresentationTest, AResultRowOpensTheUnitsDetailAndClosingItShowsTheResultAgain) {
    UIGachaPlay* d = Start({Entry(1, kRare, true), Entry(2, kHero, false), Entry(3, kLegend, false, true)}, PT::OnlyResult);
    ASSERT_TRUE(d && d->ResultShown());
    UIGachaResult* r = d->UIResult.get();
    ASSERT_EQ(r->obj_Items.size(), 3u);
    // A duplicate's pieces row and a piece cell.
    for (size_t i : {1u, 2u}) {
        // A touch on the row, as a player makes it.
        ASSERT_TRUE(engine::ui::UIDriver::Click(r->obj_Items[i].get(), "btn_Info")) << i;
        Frame();
        ASSERT_TRUE(UIChInfoShowPopup::GetActive()) << i;
        EXPECT_EQ(UIChInfoShowPopup::GetInst()->label_Name->text(),
                  qoLocalization::Get(UnitDataBase::GetUnitMetaData(i == 1 ? kHero : kLegend)->NameID));
        EXPECT_FALSE(UIGacha::GetInst()->gameObject()->activeSelf());
        UIChInfoShowPopup::GetInst()->OnClick_Exit();
        Frame();
        EXPECT_FALSE(UIChInfoShowPopup::GetActive());
        ASSERT_TRUE(UIGacha::IsInst());
        EXPECT_TRUE(UIGacha::GetInst()->gameObject()->activeSelf());
        EXPECT_TRUE(d->ResultShown());
    }
    r->OnClick_ListItem(Entry(3, 999999, true));
    Frame();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
    EXPECT_TRUE(UIGacha::GetInst()->gameObject()->activeSelf());
}

TEST_F(SummonPresentationTest, AConfirmedSummonRedrawsOnlyFiveSecondsAfterTheStartAndKeepsOnComplete) {
    UIGachaPlay* d = Start({Entry(1, kRare, true)}, PT::Normal, true, SocketJSONObject::arr());
    ASSERT_TRUE(d);
    RunFrames(static_cast<int>(2.5 / kFrame) - 1);
    d->OnClick_Skip();
    UIGachaResult* r = d->UIResult.get();
    ASSERT_TRUE(d->ResultShown());
    EXPECT_TRUE(r->type_Reset->activeSelf());
    EXPECT_TRUE(r->type_Complete->activeSelf());
    EXPECT_FALSE(r->type_Receive->activeSelf());
    EXPECT_FALSE(r->obj_suggestionBtn->activeSelf());  // an empty comment list
    // The whole seconds left, as the label is given them: 2, 1, then 0 and the redraw works.
    std::vector<int32_t> seconds;
    for (int i = 0; i < 200; ++i) {
        Frame();
        if (seconds.empty() || seconds.back() != r->time) seconds.push_back(r->time);
        if (r->time >= 1) {
            r->OnClick_Reset();
            EXPECT_EQ(Sent("gacha:confirmedGacha"), 0);
        }
    }
    EXPECT_EQ(seconds, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(r->label_Reset->text(), qoLocalization::Get("Txt_Summon_Again"));
    r->OnClick_Reset();
    EXPECT_EQ(Sent("gacha:confirmedGacha"), 1);
    // The redraw's reply opens a new resettable presentation of the new draw.
    auto arg = SocketJSONObject::obj();
    arg->AddField("cards", SocketJSONObject::Create(R"([{"id":0,"itemType":2,"itemId":1002,"freeAmount":10,"paidAmount":0,"groupId":0,"isHotevent":false}])"));
    arg->AddField("productId", 7);
    arg->AddField("comments", SocketJSONObject::Create(R"([{"id":1}])"));
    UIGacha::SetActive(false);
    BattleContentHooks::Screen("UIGacha.GachaResetOn", arg);
    Frame();
    ASSERT_TRUE(UIGacha::IsInst());
    d = UIGacha::GetInst()->play.get();
    EXPECT_TRUE(d->isResetable);
    EXPECT_EQ(d->GachaRewards.size(), 1u);
    d->OnClick_Skip();
    EXPECT_TRUE(d->UIResult->obj_suggestionBtn->activeSelf());
    d->UIResult->OnClick_Complete();
    EXPECT_EQ(Sent("gacha:confirmedGachaGet"), 1);
}

// Starting the Legend video pauses the background music, which plays on once the video ends.
TEST_F(SummonPresentationTest, TheLegendVideoPausesTheMusicThatPlaysOnAfterIt) {
    engine::GameObject* go = engine::GameObject::Create("Sound");
    auto* music = go->AddComponent<engine::AudioSource>();
    auto* sound = go->AddComponent<SoundManager>();
    sound->audio_music_main = music;
    music->set_clip(engine::MakeAudioClip("Bgm_Lobby", 600.0f));
    music->Play();
    SoundManager::SetCurrent(sound);
    UIGachaPlay* d = Start({Entry(1, kLegend, true)}, PT::GetEffectAndResult);
    ASSERT_TRUE(d);
    ASSERT_TRUE(RunUntil([d] { return StepName(d) == "UIGachaEmpty"; }, 10));
    ASSERT_TRUE(RunUntil([music] { return !music->isPlaying(); }, 5));
    ASSERT_TRUE(RunUntil([d] { return StepName(d) != "UIGachaEmpty"; }, 10));
    EXPECT_TRUE(music->isPlaying());
    SoundManager::SetCurrent(nullptr);
    engine::Object::Destroy(go);
    Frame();
}

// The character step dresses the unit: its rarity, job icon, its rarity's backdrop on both bands
// and its obtain backdrop, and pauses the lobby's battle scene behind it; a rarity without a
// backdrop keeps the template's; hidden, the step lets its textures go.
TEST_F(SummonPresentationTest, TheCharacterStepShowsRarityJobAndBackdropsAndLetsTheTexturesGoWhenHidden) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "image" || (name != "Bg_1" && name != "Bg_Rarity_Hero")) return nullptr;
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(name);
        return t;
    };
    const std::vector<GachaPlayComponent_UIGachaCh::RarityBGName> backdrops{
        {EUtil::Rarity::Legend, "Bg_Rarity_Legend"}, {EUtil::Rarity::Hero, "Bg_Rarity_Hero"}};
    auto name = [](const engine::ui::UITexture* tex) { return tex && tex->mainTexture ? tex->mainTexture->name : std::string("-"); };
    engine::GameObject* host = engine::GameObject::Create("host");
    GachaPlayComponent_UIGachaCh* hero = GachaPlayComponent_UIGachaCh::Make(*host);
    hero->rarityBGNames = backdrops;
    CFunc::Link.IsLobbyBattlePause = false;
    hero->Initialize(kHero, 0);
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    std::vector<std::string> marks;
    for (engine::GameObject* m : UnitIconWidgets::RarityObjsOf(hero->rarity.get()))
        if (m->activeSelf()) marks.push_back(m->name());
    EXPECT_EQ(marks, std::vector<std::string>{"Rarity_Hero"});
    EXPECT_EQ(hero->spr_JobIcon->spriteName(),
              UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(UnitDataBase::GetUnitMetaData(kHero)->JobType)));
    EXPECT_EQ(name(hero->tex_RarityTop.get()), "Bg_Rarity_Hero");
    EXPECT_EQ(name(hero->tex_RarityBottom.get()), "Bg_Rarity_Hero");
    EXPECT_EQ(name(hero->tex_CharOptainBG.get()), "Bg_1");
    // A Rare unit: no backdrop of its rarity and no obtain backdrop.
    GachaPlayComponent_UIGachaCh* rare = GachaPlayComponent_UIGachaCh::Make(*host);
    rare->rarityBGNames = backdrops;
    rare->Initialize(kRare, 0);
    EXPECT_EQ(name(rare->tex_RarityTop.get()), "-");
    EXPECT_EQ(name(rare->tex_CharOptainBG.get()), "-");
    hero->gameObject()->SetActive(false);
    EXPECT_EQ(name(hero->tex_RarityTop.get()), "-");
    EXPECT_EQ(name(hero->tex_RarityBottom.get()), "-");
    EXPECT_EQ(name(hero->tex_CharOptainBG.get()), "-");
    // The get-voice comes a second after the model; the step hidden sooner says nothing.
    EXPECT_FALSE(rare->label_Balloon->gameObject()->activeSelf());
    RunUntil([rare] { return rare->voicePlayed; }, 1.5);
    EXPECT_TRUE(rare->voicePlayed);
    EXPECT_TRUE(rare->label_Balloon->gameObject()->activeSelf());
    EXPECT_FALSE(hero->voicePlayed);
    // A unit the tables lack ends its step at once.
    GachaPlayComponent_UIGachaCh* none = GachaPlayComponent_UIGachaCh::Make(*host);
    none->Play(*Entry(9, 999999, true));
    EXPECT_TRUE(none->IsEnd);
    EXPECT_FALSE(none->isEffectPlay);
    engine::Object::Destroy(host);
    Frame();
    UI::neighbours().loadTexture = nullptr;
    CFunc::Link.IsLobbyBattlePause = false;
}

// The Hero's model under the character step, with one material, from the asset catalogue.
class SummonCharacterColourTest : public SummonPresentationTest {
protected:
    void SetUp() override {
        SummonPresentationTest::SetUp();
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(R"({"Ch_1001.prefab": "charsp\\Ch_1001.prefab"})"));
        const auto entry = ResourceDataBase::I().GetCharSpR("Ch_1001.prefab");
        ASSERT_TRUE(entry);
        GameAsset a;
        a.kind = GameAsset::Kind::Template;
        a.name = "Ch_1001";
        a.templateName = "summon_presentation_test/Ch_1001";
        engine::Templates::Register(a.templateName, [](engine::GameObject& root) {
            root.AddComponent<engine::Renderer>()->sharedMaterial = engine::MakeMaterial("spine");
        });
        store_.AddBundleAsset(entry->BundleName, "Ch_1001.prefab", a);
        store_.Install();
    }
    void TearDown() override {
        SummonPresentationTest::TearDown();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
    }
    MemoryAssetStore store_;
};

TEST_F(SummonCharacterColourTest, TheModelRisesFromItsSilhouetteInTheTintShaderAndTheCameraShakesPerCard) {
    UIGachaPlay* d = Start({Entry(1, kHero, true)}, PT::GetEffectAndResult);
    ASSERT_TRUE(d);
    GachaPlayComponent_UIGachaCh* ch = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        ch = dynamic_cast<GachaPlayComponent_UIGachaCh*>(d->CurrentComponent.get());
        return ch != nullptr;
    }, 10));
    engine::GameObject* model = ch->tr_Character->children().empty() ? nullptr : ch->tr_Character->children().front().get();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name(), "Ch_1001");
    EXPECT_EQ(model->layer(), 22);
    const engine::MaterialPtr& m = model->GetComponent<engine::Renderer>()->sharedMaterial;
    auto grey = [&m](const char* property) { return m->GetVector(property).x; };
    // A black silhouette in the tint shader for the wait.
    EXPECT_EQ(m->shader, GachaPlayComponent_UIGachaCh::kTintShader);
    EXPECT_EQ(grey("_Color"), 0.0f);
    EXPECT_EQ(grey("_Black"), 0.0f);
    EXPECT_TRUE(ch->isEffectPlay);
    // A tap on the backdrop does nothing while the colours come in.
    ASSERT_TRUE(engine::ui::UIDriver::Click(ch->tex_CharOptainBG->gameObject()));
    EXPECT_FALSE(ch->IsEnd);
    // The white flash, then the dark tint fades.
    ASSERT_TRUE(RunUntil([&] { return grey("_Color") == 1.0f; }, 3));
    EXPECT_GT(grey("_Black"), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !ch->isEffectPlay; }, 3));
    EXPECT_EQ(grey("_Color"), 1.0f);
    EXPECT_EQ(grey("_Black"), 0.0f);
    // A tap on the backdrop ends the step once the colours are in.
    ASSERT_TRUE(engine::ui::UIDriver::Click(ch->tex_CharOptainBG->gameObject()));
    EXPECT_TRUE(ch->IsEnd);
    // Each card shakes the effect camera: 40 for half a second as it is picked, 8 for 3 s as
    // it is revealed.
    EXPECT_EQ(d->shakes, (std::vector<std::pair<float, float>>{{40.0f, 0.5f}, {8.0f, 3.0f}}));
    EXPECT_TRUE(d->fxCamera->activeSelf());
}

}  // namespace

}  // namespace summon_presentation_test
