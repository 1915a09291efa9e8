// The damage figures, the card hand and the action-point panel, alone and in a headless battle.
#include <gtest/gtest.h>

#include <set>

#include "HudFixture.h"
#include "core/AppRootTestSupport.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "battle/hud/UIDamageControl.h"
#include "battle/hud/UIBattleOption_Acting.h"
#include "ui/framework/UI.h"
#include "sound/qoPlaySound.h"
#include "data/qoLocalization.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleUnitInfo.h"

namespace hud_test {
namespace {

using namespace battle_client_test;
using BattleCommon::TeamIndex;
using PosType = UIBattleCardSlot::PosType;
using Direction = UIBattleCardSlot::Direction;

// Runs whole battles without a scene and checks what the HUD panels made of them, next to tests
// that call the panels directly. HudBattle starts a battle, makes a unit node for each unit and
// lets both sides play by themselves; Play then runs it, and the presenter passes damage, cards
// and action points to the panels on the way. Panel animations advance only with frames, so tests
// run frames before looking at settled results. The action-point panel must be switched on before
// play starts if it is to follow a battle.
struct HudBattle {
    PanelPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    // Declared last, so it is destroyed first, while the presenter, clock and reports it was given
    // still exist.
    std::unique_ptr<GameLogic_Total> total;

    HudBattle(HudTest& test, int32_t seed, std::function<void(GameStartInfo&)> edit = {}) {
        presenter.test = &test;
        presenter.Record = true;
        total = std::make_unique<GameLogic_Total>(StorySetup(seed), presenter, clock, reports, nullptr);
        // Can be set only now, as it points back at the battle just made.
        reports.answer = total.get();
        auto start = WithAreas(SmallStage());
        // The caller's edit comes after the areas are filled in and before the start, its only
        // chance to change the start data.
        if (edit) edit(*start);
        total->GameStart(start);
        GameLogic_Client& c = *total->Client();
        for (TeamIndex team : {TeamIndex::First, TeamIndex::Second})
            for (BattleCommon::BattleUnitInfo* u : c.BattleInfoDirect->GetUnits(team))
                presenter.units[u->OriginID] = test.MakeUnit(u->OriginID);
        // With waits skipped and both sides automatic, Play returns with the battle already
        // completed, without a frame.
        c.ActionController().SkipWaits = true;
        c.SetFullAuto(true, false);
    }
    void Play() { total->Client()->AfterStageSetting(); }
};

TEST_F(HudTest, DamageFiguresAppearForEveryHitOfAHeadlessBattle) {
    QuietLog quiet;
    HudBattle b(*this, 3);
    b.Play();
    ASSERT_TRUE(b.presenter.Completed.has_value());
    // Makes sure there was at least one hit, or the equalities below would hold with nothing
    // shown.
    ASSERT_GT(b.presenter.figuresAsked, 0);
    // Every hit made a figure over its target (the figures live 2 s; no frame has run).
    EXPECT_EQ(FigureCount(), b.presenter.figuresAsked);
    int32_t told = 0;
    // Sums over the fixture's own map, which holds the same nodes as the presenter's.
    for (const auto& [id, unit] : units) told += static_cast<int32_t>(unit->damages.size());
    EXPECT_EQ(told, b.presenter.figuresAsked) << "each unit model heard of the figures over it";
    // 110 frames of 0.02 s are 2.2 s, just past the 2 s life time.
    RunFrames(110, 0.02);
    EXPECT_EQ(FigureCount(), 0) << "figures go after their life time";
}

TEST_F(HudTest, FiguresByTypeAndSixtyFourBitNumbers) {
    FakeUnit* unit = MakeUnit(10);
    struct Case {
        const char* type;
        const char* text;
        const char* shown;
        const char* passed;
    } cases[] = {
        {"Damage", "5000000000", "-5000000000", "Damage"},  // a raid boss's hit beyond 32 bits
        {"Heal", "12", "+12", "Heal"},
        {"Immune_Effect", "0", "Immune", "Immunity"},
    };
    for (const Case& k : cases) {
        unit->damages.clear();
        layer->ShowDamage(unit->gameObject(), k.text, k.type, BattleCommon::Skill::AbStateGroup::NONE);
        // The newest figure is the layer's last child; those of the earlier cases are still there,
        // as no frame has run.
        UI_Num* num = Figure(FigureCount() - 1);
        ASSERT_NE(num, nullptr) << k.type;
        EXPECT_EQ(num->ShownText(), k.shown) << k.type;
        ASSERT_EQ(unit->damages.size(), 1u) << k.type;
        EXPECT_EQ(unit->damages[0].first, k.passed);
        // The unit is told the plain amount: the figure reads -5000000000, but the unit gets
        // 5000000000. The sign belongs to the shown text.
        EXPECT_EQ(unit->damages[0].second, *UIBattleDamage::ParseDamage(k.text));
    }
    EXPECT_EQ(UIBattleDamage::ParseDamage("5000000000"), 5000000000LL);
    // One stray character rejects the whole text; the leading 12 is not taken as a number.
    EXPECT_FALSE(UIBattleDamage::ParseDamage("12a").has_value());
}

// A unit state carrying one ab-state of the given add option.
void GiveState(BattleCommon::UnitCommonInfo& info, BattleCommon::Skill::AddOption option) {
    // The option sits three levels down, in the table row inside the common data inside the unit's
    // state, so all three are built.
    auto row = std::make_shared<BattleCommon::SkillAbStateData>();
    row->AddOption = option;
    auto common = std::make_shared<BattleCommon::AbStateCommonData>();
    common->data = row;
    auto ab = std::make_shared<BattleCommon::UnitAbStateInfo>();
    ab->Data = common;
    info.AbStates.push_back(ab);
}

TEST_F(HudTest, ProtectedUnitsTakeTheReducedLookUnlessTheEffectPiercesIt) {
    QuietLog quiet;
    HudBattle b(*this, 1);
    GameLogic_Client& c = *b.total->Client();
    BattleCommon::BattleUnitInfo* shielded = c.BattleInfoClient->GetUnits(TeamIndex::First)[0];
    BattleCommon::BattleUnitInfo* guarding = c.BattleInfoClient->GetUnits(TeamIndex::First)[1];
    GiveState(*shielded->CurrentInfo, BattleCommon::Skill::AddOption::Shield);
    GiveState(*guarding->CurrentInfo, BattleCommon::Skill::AddOption::DefensePosition);
    FakeUnit* a = units[shielded->OriginID];
    FakeUnit* g = units[guarding->OriginID];
    // The node keeps a raw pointer into the battle's state, so the battle must stay alive while
    // figures are asked for.
    a->state = shielded->CurrentInfo.get();
    g->state = guarding->CurrentInfo.get();
    using Group = BattleCommon::Skill::AbStateGroup;
    // The shield gives the reduced look for both groups tried. The defence position gives it only
    // to a plain hit: with FIRE or POISON the figure stays an ordinary "Damage".
    const struct {
        FakeUnit* unit;
        Group group;
        const char* type;
    } cases[] = {{a, Group::NONE, "ReduceDamage"}, {a, Group::FIRE, "ReduceDamage"},
                 {g, Group::NONE, "ReduceDamage"}, {g, Group::FIRE, "Damage"}, {g, Group::POISON, "Damage"}};
    for (const auto& k : cases) {
        k.unit->damages.clear();
        layer->ShowDamage(k.unit->gameObject(), "7", "Damage", k.group);
        ASSERT_EQ(k.unit->damages.size(), 1u);
        EXPECT_EQ(k.unit->damages[0].first, k.type) << static_cast<int>(k.group);
        // Only the look changes; the amount passed on is still 7.
        EXPECT_EQ(k.unit->damages[0].second, 7);
        EXPECT_EQ(Figure(FigureCount() - 1)->DamageType, k.type);
    }
}

TEST_F(HudTest, TheBattleResetClearsTheFiguresAndStraightensTheHand) {
    // Wires the panels to the UI's reset, which the call to UIBattleReset below relies on.
    battle_hud::WireUiNeighbours();
    FakeUnit* unit = MakeUnit(10);
    layer->ShowDamage(unit->gameObject(), "3", "Damage", BattleCommon::Skill::AbStateGroup::NONE);
    layer->ShowDamage(unit->gameObject(), "4", "Heal", BattleCommon::Skill::AbStateGroup::NONE);
    // A tilt of 6 degrees gives the reset something to straighten.
    hand->CardSlots[1]->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, 6));
    ASSERT_EQ(FigureCount(), 2);
    ASSERT_NE(ui(), nullptr);
    ui()->UIBattleReset();
    // The result is read after one frame, which gives removed figures time to leave the layer.
    Frame();
    EXPECT_EQ(FigureCount(), 0);
    EXPECT_EQ(hand->CardSlots[1]->transform()->localRotation(), engine::Quaternion::identity());
}

TEST_F(HudTest, TheOlderFigureLayerAndItsFallingFigure) {
    engine::Templates::Register("test/Num_Damage", [](engine::GameObject& root) {
        engine::ui::Build::Label(root, "label", "", 20, 100);
    });
    engine::GameObject* go = engine::GameObject::Create("UIDamageControl");
    UIDamageControl* control = go->AddComponent<UIDamageControl>();
    control->WorldCamera = layer->WorldCamera.get();
    control->GUICamera = layer->GUICamera.get();
    // Links a damage code to the template registered above. Only "Damage" is linked, so "Heal"
    // must return null.
    control->links = {{"Damage", "test/Num_Damage"}};
    ASSERT_EQ(UIDamageControl::Instance(), control);
    FakeUnit* unit = MakeUnit(10);
    engine::GameObject* figure = control->ShowDamage(unit->gameObject(), "7", "Damage");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(engine::ui::UIDriver::LabelText(figure, "label"), "-7");
    EXPECT_EQ(control->ShowDamage(unit->gameObject(), "7", "Heal"), nullptr) << "no link for the code";

    engine::GameObject* falling = engine::GameObject::Create("Figure");
    UIDamage* motion = falling->AddComponent<UIDamage>();
    motion->Play({0, 1, 0}, 0.5f);
    // 10 frames bring it to 0.2 s of its 0.5 s, 5 more to 0.3 s, and the last 15 to 0.6 s, past
    // the end.
    RunFrames(10, 0.02);
    EXPECT_GT(falling->transform()->position().y, 0.0f);
    const float top = falling->transform()->position().y;
    RunFrames(5, 0.02);
    EXPECT_GT(falling->transform()->position().y, top) << "still rising, slower";
    // A raw pointer would dangle once the object is destroyed; the reference reads null instead.
    engine::Ref<engine::GameObject> alive(falling);
    RunFrames(15, 0.02);
    EXPECT_EQ(alive.get(), nullptr) << "gone after its duration";
}

TEST_F(HudTest, AMissingCameraShowsNothingAndIsLookedUpAgain) {
    FakeUnit* unit = MakeUnit(10);
    layer->WorldCamera.reset();
    layer->ShowDamage(unit->gameObject(), "7", "Damage", BattleCommon::Skill::AbStateGroup::NONE);
    EXPECT_EQ(FigureCount(), 0);
    // The unit hears nothing either: without a figure there is no UpdateDamage call.
    EXPECT_TRUE(unit->damages.empty());
    // A null target must be accepted quietly as well.
    layer->ShowDamage(nullptr, "7", "Damage", BattleCommon::Skill::AbStateGroup::NONE);
    EXPECT_EQ(FigureCount(), 0);
}

// ---- the action-point panel --------------------------------------------------------------------

int32_t Shown(const std::vector<engine::GameObject*>& marks) {
    int32_t n = 0;
    // Null entries count as hidden, and each active mark adds 1.
    for (const engine::GameObject* go : marks) n += go && go->activeSelf();
    return n;
}

TEST(ActionPointTurnIndex, ReadsTheListAsTheRulesGrantIt) {
    // Turn 0 and 1: the first half-turn's entry; the rules' own reading (list[ceil(t/2) - 1]).
    const int32_t expected[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}};
    for (const auto& [turn, index] : expected) EXPECT_EQ(BattleClient::TurnActionPointIndex(turn), index) << turn;
}

TEST_F(HudTest, ActionPointPanelFollowsTheTurnsOfAHeadlessBattle) {
    QuietLog quiet;
    // Switched on before the battle is made, because the presenter skips the panel while there is
    // no instance.
    UIBattleActing::SetActive(true);
    UIBattleActing* panel = UIBattleActing::GetInst();
    ASSERT_NE(panel, nullptr);
    HudBattle b(*this, 5);
    // Comes after the battle has started, as the point lists belong to that battle.
    panel->Init();
    int32_t checks = 0;
    // The checks run in the middle of Play, at each points message. A failed ASSERT here leaves
    // only this callback, and the battle plays on.
    b.presenter.onActionPoints = [&](int32_t points, TeamIndex team, int32_t turn) {
        const bool mine = team == b.total->Client()->MyTeamIndex();
        const std::vector<int32_t>* list = UIBattleActing::TurnActionPoints(team);
        ASSERT_NE(list, nullptr);
        const int32_t index = BattleClient::TurnActionPointIndex(turn);
        // A turn past the end of the list is granted 5 points.
        const int32_t grant = index < static_cast<int32_t>(list->size()) ? (*list)[index] : 5;
        // The panel has five marks to a side, so 7 points would still light 5. The used marks
        // follow the turn's grant, not the points left.
        EXPECT_EQ(Shown(mine ? panel->myActingPoints : panel->enemyActingPoints), std::min(points, 5)) << turn;
        EXPECT_EQ(Shown(mine ? panel->myActingUsedPoints : panel->enemyActingUsedPoints), std::min(grant, 5))
            << turn;
        ++checks;
    };
    b.Play();
    ASSERT_TRUE(b.presenter.Completed.has_value());
    // Proves that the callback ran, since its checks would otherwise pass by never happening.
    EXPECT_GT(checks, 2);
}

TEST_F(HudTest, ActionPointPanelPastTheListFallsBackToFiveAndSaysSo) {
    UIBattleActing::SetActive(true);
    UIBattleActing* panel = UIBattleActing::GetInst();
    ASSERT_NE(panel, nullptr);
    panel->Init();  // no battle: an empty list
    ClearLogs();
    // Turn 99 lies beyond the empty list, so the grant falls back to 5 and an error is logged; the
    // 3 points are still shown as given.
    panel->SetActing_T(3, TeamIndex::First, false, 99);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Turn Over"));
    EXPECT_EQ(Shown(panel->myActingUsedPoints), 5);
    EXPECT_EQ(Shown(panel->myActingPoints), 3);
    EXPECT_EQ(Shown(panel->myActingBeginEffects), 3) << "each gained mark restarts its charge effect";
    panel->SetActing_T(1, TeamIndex::First, false, 99);
    EXPECT_EQ(Shown(panel->myActingPoints), 1);
    // Going from 3 points to 1 spends two marks, and each plays its use effect.
    EXPECT_EQ(Shown(panel->myActingUseEffects), 2);
}

// A gained mark plays the charge sound, a spent one the use sound, once the reset has switched sounds on.
TEST_F(HudTest, ActionPointPanelPlaysItsChargeAndUseSounds) {
    TestAssets assets;
    assets.AddSound("sound", "Fx_Play_SP_Charge", 0.5f);
    assets.AddSound("sound", "Fx_Play_SP_Use", 0.5f);
    assets.Install();
    UIBattleActing::SetActive(true);
    UIBattleActing* panel = UIBattleActing::GetInst();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->MoveSound, nullptr);
    ASSERT_NE(panel->ReduceSound, nullptr);
    panel->Init();
    EXPECT_FALSE(panel->MoveSound->isPlaying()) << "the reset plays nothing";
    // From 0 to 2 points marks are gained, so only the charge sound may start; the step from 2 to
    // 1 below brings in the use sound.
    panel->SetActing_T(2, TeamIndex::First, false, 0);
    EXPECT_TRUE(panel->MoveSound->isPlaying());
    EXPECT_FALSE(panel->ReduceSound->isPlaying());
    panel->SetActing_T(1, TeamIndex::First, false, 0);
    EXPECT_TRUE(panel->ReduceSound->isPlaying());
    // The assets go with this test.
    UIBattleActing::SetActive(false);
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

// A card picked up by a drag plays the hand's drag sound, one chosen by a tap its activation sound.
TEST_F(HudTest, TheHandPlaysItsDragAndActivationSounds) {
    TestAssets assets;
    assets.AddSound("sound", "Fx_Card_Drag", 0.5f);
    assets.AddSound("sound", "Fx_Card_Active", 0.5f);
    assets.Install();
    ASSERT_NE(hand->DragSound, nullptr);
    ASSERT_NE(hand->ActiveSound, nullptr);
    // A name the hand does not know plays nothing. Neither sound has an audio source yet, so any
    // later source comes from its own play call.
    hand->PlaySound("Other");
    EXPECT_EQ(hand->DragSound->audiosource(), nullptr);
    EXPECT_EQ(hand->ActiveSound->audiosource(), nullptr);
    hand->PlaySound("DragSound");
    ASSERT_NE(hand->DragSound->audiosource(), nullptr);
    EXPECT_EQ(hand->DragSound->audiosource()->playingOneShotCount(), 1);
    // Playing the drag sound must leave the activation sound untouched.
    EXPECT_EQ(hand->ActiveSound->audiosource(), nullptr);
    hand->PlaySound("ActiveSound");
    ASSERT_NE(hand->ActiveSound->audiosource(), nullptr);
    EXPECT_EQ(hand->ActiveSound->audiosource()->playingOneShotCount(), 2);
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

TEST_F(HudTest, ActionPointLocksFillDownwardsAndClearFromTheTop) {
    UIBattleActing::SetActive(true);
    UIBattleActing* panel = UIBattleActing::GetInst();
    ASSERT_NE(panel, nullptr);
    auto& locks = panel->myActingLockPoints;
    locks[4]->SetActive(true);
    // Starts at mark 4 and goes down until two new marks are locked. Mark 4 is locked already, so
    // marks 3 and 2 are taken and mark 1 stays free.
    panel->SetLockPoint(TeamIndex::First, 4, 2);
    EXPECT_TRUE(locks[3]->activeSelf());
    EXPECT_TRUE(locks[2]->activeSelf());
    EXPECT_FALSE(locks[1]->activeSelf()) << "the mark already locked is not counted";

    ClearLogs();
    // The marks run from 0 to 4, so 5 is no valid start and is reported as an error.
    panel->SetLockPoint(TeamIndex::First, 5, 1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[SetLockPoint] startpoint error, startPoint : 5"));

    for (auto* go : locks) go->SetActive(false);
    for (int i : {0, 1, 3}) locks[i]->SetActive(true);
    // Two locks are cleared from the top: mark 3, then mark 1, as the unlocked mark 2 does not
    // count. Mark 0 is left.
    panel->ResetLockPoint(TeamIndex::First, 2);
    EXPECT_FALSE(locks[3]->activeSelf());
    EXPECT_FALSE(locks[1]->activeSelf());
    EXPECT_TRUE(locks[0]->activeSelf());
    // A count of 0 clears nothing.
    panel->ResetLockPoint(TeamIndex::First, 0);
    EXPECT_TRUE(locks[0]->activeSelf());
}

// ---- the card hand -----------------------------------------------------------------------------

TEST_F(HudTest, CardHandHoldsTheDrawnCardsOfAHeadlessBattle) {
    QuietLog quiet;
    HudBattle b(*this, 7);
    b.Play();
    ASSERT_TRUE(b.presenter.Completed.has_value());
    ASSERT_GT(b.presenter.Count("cards "), 0);
    // 1000 frames of 0.05 s are 50 s of animation time, as the battle itself ended before the
    // first frame.
    RunFrames(1000, 0.05);  // every deal and take-out has played
    GameLogic_Client& c = *b.total->Client();
    std::set<int32_t> held;
    // Cards marked as deleted may still be in the rules' list, but the hand must not show them, so
    // they are left out.
    for (BattleCommon::CardSkillInfo* card : c.BattleInfoClient->GetCardSkillInfos(c.MyTeamIndex()))
        if (card && !card->IsDelete()) held.insert(card->OriginID);
    std::set<int32_t> shown;
    for (UIBattleCardSlot* slot : hand->GetTotalCards()) shown.insert(slot->SkilllOrigin);
    // Two empty sets would also be equal, so there must be something to compare.
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(shown, held);
    // The map by origin ID and the count of occupied slots must agree, or a card was dropped from
    // one and not the other.
    EXPECT_EQ(static_cast<int32_t>(hand->Cards.size()), hand->TotalCardCount());
}

std::shared_ptr<BattleCommon::CardSkillInfo> Card(int32_t origin, int32_t cost, const std::string& nameId = "",
                                                  int32_t level = 0) {
    // The card is first made from a real table row, then its skill is replaced by one built here,
    // so that cost, name key and level are the caller's.
    BattleCommon::ChangeCardSkillInfo record;
    record.OriginID = origin;
    record.SkillID = rules_test::kStrike;
    record.TeamIndex = TeamIndex::First;
    auto db = std::make_shared<BattleCommon::BattleDataBase>(std::make_shared<BattleCommon::BattleContext>(
        rules_test::MakeSimTables(), 1));
    auto card = std::make_shared<BattleCommon::CardSkillInfo>(record, *db);
    auto skill = std::make_shared<BattleCommon::SkillCommonData>();
    auto data = std::make_shared<BattleCommon::SkillData>();
    data->SkillAP = cost;
    data->NameID = nameId;
    skill->skillData = data;
    skill->level = level;
    card->Skill = skill;
    return card;
}

TEST_F(HudTest, CardHandFansOutAndClosesUp) {
    // Three cards dealt into an empty hand, one after another.
    std::vector<BattleCommon::CardSkillInfo*> cards;
    // The hand is given raw pointers, so this list owns the cards and must outlast their use.
    std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> keep;
    for (int32_t origin : {10, 11, 12}) {
        keep.push_back(Card(origin, 0));
        cards.push_back(keep.back().get());
    }
    hand->SetSkill(cards);
    RunFrames(300, 0.05);
    ASSERT_EQ(hand->TotalCardCount(), 3);
    const PosType places[] = {PosType::Left, PosType::Center, PosType::Right};
    // Each card lies 10 above its left neighbour, starting at 100.
    const int32_t depths[] = {100, 110, 120};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hand->CardSlots[i]->SkilllOrigin, 10 + i);
        EXPECT_EQ(hand->CardSlots[i]->pType, places[i]) << i;
        EXPECT_EQ(hand->CardSlots[i]->depth, depths[i]) << i;
    }
    EXPECT_EQ(hand->CardSlots[2]->clip, "Skill_Get_3");

    // The middle card is played: the others swing back to the half places.
    cards.erase(cards.begin() + 1);
    hand->SetSkill(cards);
    RunFrames(60, 0.05);
    ASSERT_EQ(hand->TotalCardCount(), 2);
    EXPECT_EQ(hand->CardSlots[0]->pType, PosType::LeftHalf);
    EXPECT_EQ(hand->CardSlots[0]->clip, "Card_Rotation_LeftCenterToLeft");
    EXPECT_EQ(hand->CardSlots[0]->clipDirection, Direction::Reverse);
    EXPECT_EQ(hand->CardSlots[2]->pType, PosType::RightHalf);
    EXPECT_EQ(hand->CardSlots[2]->clip, "Card_Rotation_RightCenterToRight");
    EXPECT_EQ(hand->CardSlots[2]->clipDirection, Direction::Reverse);
    EXPECT_EQ(hand->CardSlots[2]->depth, 110);
    EXPECT_EQ(hand->CardSlots[0]->depth, 100);
    // A freed slot has origin 0, and its card must be gone from the map too.
    EXPECT_EQ(hand->CardSlots[1]->SkilllOrigin, 0);
    EXPECT_EQ(hand->Cards.count(11), 0u);

    // A new card takes the free slot and the fan opens again.
    keep.push_back(Card(13, 0));
    // Appended at the end of the list, yet it goes to slot 1: a new card takes the free slot,
    // whatever its place in the list.
    cards.push_back(keep.back().get());
    hand->SetSkill(cards);
    RunFrames(60, 0.05);
    EXPECT_EQ(hand->TotalCardCount(), 3);
    EXPECT_EQ(hand->CardSlots[1]->SkilllOrigin, 13);
}

TEST_F(HudTest, ADealtCardShowsItsNameLevelAndCostAndAFreedSlotClearsThem) {
    std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> keep{Card(10, 3, "Dat_Boss_Name", 4)};
    hand->SetSkill({keep[0].get()});
    RunFrames(100, 0.05);
    ASSERT_EQ(hand->TotalCardCount(), 1);
    // at() throws if the card was never entered under its origin ID, so a missing deal fails here.
    UIBattleCardSlot* slot = hand->Cards.at(10);
    EXPECT_FALSE(slot->SkillName->text().empty());
    EXPECT_EQ(slot->SkillName->text(), qoLocalization::Get("Dat_Boss_Name"));
    EXPECT_EQ(slot->label_Level->text(), "Lv.4");
    EXPECT_EQ(slot->LabelAPPoint->text(), "3");
    // A null face is how a slot is emptied; the old card's texts must not remain.
    slot->SetFace(nullptr);
    EXPECT_EQ(slot->SkillName->text(), "");
    EXPECT_EQ(slot->label_Level->text(), "");
}

TEST_F(HudTest, CardTapsSelectReleaseAndReactivate) {
    std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> keep{Card(10, 3), Card(11, 9)};
    std::vector<BattleCommon::CardSkillInfo*> cards{keep[0].get(), keep[1].get()};
    hand->SetSkill(cards);
    RunFrames(200, 0.05);
    ASSERT_EQ(hand->TotalCardCount(), 2);
    // With 5 points the card costing 3 stays open and the one costing 9 is locked.
    hand->SetSkillLocks(5);  // the second card costs more than the points

    std::vector<std::string> calls;
    int64_t now = 1000;
    const auto steadyClock = UIBattleCardSkill::nowMs();
    // The clock is shared by all hands and this one reads a local variable, so it must be put back
    // before the test returns. No ASSERT may stand between here and that line, as it would return
    // early.
    UIBattleCardSkill::nowMs() = [&now] { return now; };
    auto& l = UIBattleCardSkill::links();
    l.onDownSkillCard = [&](BattleCommon::CardSkillInfo* c, bool locked, bool) {
        calls.push_back("down " + std::to_string(c->OriginID) + (locked ? " locked" : ""));
    };
    l.onUpSkillCard = [&](BattleCommon::CardSkillInfo* c, bool) { calls.push_back("up " + std::to_string(c->OriginID)); };
    l.clearActiveCard = [&] { calls.push_back("clear"); };

    // The second argument is the slot index: slot 1 holds card 11.
    hand->SkillDisPlay(true, 1);
    EXPECT_EQ(calls.back(), "down 11 locked") << "a locked card still reports its press";

    // Tap: selected. A quick second tap: let go. A long press: selected again.
    hand->SkillDisPlay(true, 0);
    hand->SkillDisPlay(false, 0);
    EXPECT_EQ(hand->SelectIndex, 0);
    EXPECT_EQ(calls.back(), "up 10");
    now += 200;
    // Pressed at 1200 and released at 1500: 300 ms still count as a tap, and a tap on the selected
    // card lets it go.
    hand->SkillDisPlay(true, 0);
    now += 300;
    hand->SkillDisPlay(false, 0);
    EXPECT_EQ(hand->SelectIndex, -1);
    // Selects the card again, so that the long press below starts from a selected card.
    hand->SkillDisPlay(true, 0);
    hand->SkillDisPlay(false, 0);
    EXPECT_EQ(hand->SelectIndex, 0);
    calls.clear();
    hand->SkillDisPlay(true, 0);
    now += 401;
    hand->SkillDisPlay(false, 0);
    EXPECT_EQ(hand->SelectIndex, 0) << "held 401 ms: active again and kept";
    EXPECT_EQ(calls.back(), "up 10");

    // A release that ends a drag.
    hand->CardSlots[0]->isDraggingEnd = false;
    // With the flag down, the release counts as the end of a drag: the selection is dropped, the
    // active card is cleared and the flag is raised again.
    hand->SkillDisPlay(false, 0);
    EXPECT_EQ(hand->SelectIndex, -1);
    EXPECT_EQ(calls.back(), "clear");
    EXPECT_TRUE(hand->CardSlots[0]->isDraggingEnd);

    // A slot without a card does nothing.
    calls.clear();
    // Slot 2 is free, as only two cards were dealt.
    hand->SkillDisPlay(true, 2);
    EXPECT_TRUE(calls.empty());
    UIBattleCardSkill::nowMs() = steadyClock;
}

TEST_F(HudTest, CardHandLocksTheCardsThePlayerCannotPay) {
    std::vector<std::shared_ptr<BattleCommon::CardSkillInfo>> keep{Card(10, 3), Card(11, 5), Card(12, 6)};
    std::vector<BattleCommon::CardSkillInfo*> cards;
    for (const auto& k : keep) cards.push_back(k.get());
    hand->SetSkill(cards);
    RunFrames(300, 0.05);
    ASSERT_EQ(hand->TotalCardCount(), 3);
    // Costs 3, 5 and 6 against 5 points: a card costing exactly the points left stays playable,
    // and only the 6 is locked.
    hand->SetSkillLocks(5);
    EXPECT_FALSE(hand->CardSlots[0]->Locked());
    EXPECT_FALSE(hand->CardSlots[1]->Locked());
    EXPECT_TRUE(hand->CardSlots[2]->Locked());
    // A negative number of points locks all slots, whether or not they hold a card.
    hand->SetSkillLocks(-1);
    for (UIBattleCardSlot* s : hand->CardSlots) EXPECT_TRUE(s->Locked());
}

}  // namespace
}  // namespace hud_test
