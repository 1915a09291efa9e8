// The rest mark, the unit figures, the attack arrows and the block pop-up.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/hud/Item_RestMark.h"
#include "battle/hud/UIBattleUnitArrow.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "engine/Texture.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "battle/hud/UIBlock_Info.h"
#include "battle/rules/BattleUnitInfo.h"
#include "engine/ui/UILabel.h"
#include "support/RecordingPresenter.h"

namespace hud_test {
namespace {

using namespace battle_client_test;
using Kind = Item_RestMark::Kind;

// Takes one mark through its kinds, its number limits, the change effect and the ready state. The
// steps build on each other, since the mark keeps its value and its ready state between Init
// calls.
TEST_F(HudTest, RestMarkShowsTheCounterOfItsKind) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(category) + "/" + std::string(name);
        return texture;
    };
    // Clears the shared texture hook in its destructor, so it is removed even when the test leaves
    // early.
    struct Reset {
        ~Reset() { UI::neighbours().loadTexture = nullptr; }
    } reset;
    engine::GameObject* parent = engine::GameObject::Create("Icon");
    Item_RestMark* mark = Item_RestMark::Make(*parent);
    // Passive has an icon without a number, and Stat has neither.
    const struct {
        Kind kind;
        const char* icon;
        bool number;
    } cases[] = {{Kind::Wait, "Icon_Turnstandby", true},       {Kind::Attack, "Icon_Turnattack", true},
                 {Kind::Move, "Icon_Turnmove", true},          {Kind::SkillCard, "Icon_Turnuseskill", true},
                 {Kind::Passive, "Icon_Turnpassiveskill", false}, {Kind::Stat, "", false}};
    for (const auto& k : cases) {
        // The value equals the last argument, the amount the skill needs, so the number is not
        // over the limit in any of these cases.
        mark->Init(k.kind, 3, true, 3);
        EXPECT_EQ(mark->texTurnName, k.icon) << static_cast<int>(k.kind);
        // The icon is drawn: it says what the number counts and stands behind it on the unit.
        EXPECT_EQ(mark->Tex_Turn->gameObject()->activeSelf(), *k.icon != 0) << static_cast<int>(k.kind);
        if (*k.icon) {
            // The hook puts the category into the texture's name, so this one comparison checks
            // both the category and the icon asked for.
            EXPECT_EQ(mark->Tex_Turn->mainTexture->name, std::string("icon/") + k.icon) << static_cast<int>(k.kind);
        }
        EXPECT_EQ(mark->Label_Turn->gameObject()->activeSelf(), k.number) << static_cast<int>(k.kind);
    }
    mark->Init(Kind::Attack, 4, true, 3);
    EXPECT_EQ(mark->Label_Turn->color(), engine::Color::red()) << "more than the skill needs";
    // A count below zero is raised to 0 in both the stored value and the label.
    mark->Init(Kind::Attack, -2, true, 3);
    EXPECT_EQ(mark->CurValue(), 0);
    EXPECT_EQ(mark->Label_Turn->text(), "0");
    EXPECT_NE(mark->Label_Turn->effectStyle, engine::ui::UILabel::Effect::None)
        << "the number is edged: it reads over a light unit";

    // A change of the number plays the number effect, unless it is the first fill.
    mark->vfx_TurnNumScale->SetActive(false);
    // The number goes from 0 to 2 and the third argument is now false, so this counts as a change
    // and not as the first fill.
    mark->Init(Kind::Attack, 2, false, 3);
    EXPECT_TRUE(mark->vfx_TurnNumScale->activeSelf());

    mark->SkillReadyOn();
    EXPECT_FALSE(mark->Obj_Turn->activeSelf());
    // Init may refresh the counter while the skill is ready, but it must not bring the counter
    // back; SkillReadyOff does that.
    mark->Init(Kind::Attack, 1, true, 3);
    EXPECT_FALSE(mark->Obj_Turn->activeSelf()) << "the ready mark stays in front";
    mark->SkillReadyOff(0);
    EXPECT_TRUE(mark->Obj_Turn->activeSelf());
}

TEST_F(HudTest, UnitFiguresColourByTheirReference) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
    battle.GameStart(WithAreas(SmallStage()));
    BattleCommon::BattleUnitInfo* unit = battle.Client()->BattleInfoClient->GetUnits(BattleCommon::TeamIndex::First)[0];
    // Eight billion is beyond 32 bits, so the colour rule has to compare in 64 bits. The maximum
    // must be set before the figures are drawn, since they are coloured against it.
    const int64_t maxHp = 8'000'000'000LL;
    unit->CurrentInfo->Stat().SetMaxHP(maxHp);

    engine::GameObject* icon = engine::GameObject::Create("Icon");
    UIBattleUnitStat* hp = UIBattleUnitStat::Make(*icon, EUtil::StatType::HP, UIBattleUnitStat::StatColorChangeType::ThreeColor);
    const struct {
        int64_t value;
        engine::Color colour;
        bool reduced;
    } hpCases[] = {{maxHp, engine::Color::white(), false},
                   {5'000'000'000LL, engine::Color::yellow(), false},
                   {4'000'000'000LL, engine::Color::red(), true}};
    // Full HP is white. 5 of 8 billion is 62.5 % and yellow, while 4 of 8 billion is exactly half
    // and already red with the reduced background.
    for (const auto& k : hpCases) {
        hp->SetNumber(k.value, unit, false, false);
        EXPECT_EQ(hp->StatLabel->text(), std::to_string(k.value));
        EXPECT_EQ(hp->StatLabel->color(), k.colour) << k.value;
        EXPECT_EQ(hp->ReduceBG->activeSelf(), k.reduced) << k.value;
    }

    UIBattleUnitStat* ap = UIBattleUnitStat::Make(*icon, EUtil::StatType::AP, UIBattleUnitStat::StatColorChangeType::ThreeColor);
    ap->SetActiveZero = true;
    // AP is measured against the unit's value in StartAfterRevInfo, not against a maximum: one
    // above it is green, equal is white.
    const int64_t ref = unit->StartAfterRevInfo->Stat().AP();
    ap->SetNumber(ref + 1, unit, false, false);
    EXPECT_EQ(ap->StatLabel->color(), engine::Color::green());
    ap->SetNumber(ref, unit, false, false);
    EXPECT_EQ(ap->StatLabel->color(), engine::Color::white());
    ap->SetNumber(0, unit, false, false);
    EXPECT_FALSE(ap->gameObject()->activeSelf()) << "an AP figure of 0 is hidden";
}

TEST_F(HudTest, AnAnimatedFigureChangesAtItsCountClipsEventAndTheFirstOneAtOnce) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
    battle.GameStart(WithAreas(SmallStage()));
    BattleCommon::BattleUnitInfo* unit = battle.Client()->BattleInfoClient->GetUnits(BattleCommon::TeamIndex::First)[0];
    engine::GameObject* icon = engine::GameObject::Create("Icon");
    UIBattleUnitStat* hp = UIBattleUnitStat::Make(*icon, EUtil::StatType::HP, UIBattleUnitStat::StatColorChangeType::None);
    hp->SetNumber(500, unit, true, true);
    EXPECT_EQ(hp->StatLabel->text(), "500") << "the start figure is drawn at once";
    // With the third argument set and the fourth clear, the new number waits for an event in the
    // count clip, and the label keeps the old one until then.
    hp->SetNumber(350, unit, true, false);
    EXPECT_EQ(hp->StatLabel->text(), "500") << "the count clip runs first";
    RunFrames(3, 0.05);
    EXPECT_EQ(hp->StatLabel->text(), "500");
    // Three frames made 0.15 s and two more bring it to 0.25 s, so the event lies between those
    // two times.
    RunFrames(2, 0.05);
    EXPECT_EQ(hp->StatLabel->text(), "350");
    // The same figure again plays no clip; an unanimated change draws at once.
    hp->SetNumber(350, unit, true, false);
    // The repeated 350 above leaves no clip running, so nothing can write over the 90 that is
    // drawn here straight away.
    hp->SetNumber(90, unit, false, false);
    EXPECT_EQ(hp->StatLabel->text(), "90");
}

TEST_F(HudTest, AttackArrowsTurnHalfARoundForTheEnemy) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    UIBattleUnitArrow* arrows = UIBattleUnitArrow::Make(*unit);
    arrows->SetArrows(2, 0b00000001, true);
    EXPECT_TRUE(arrows->attackArrows[2]->activeSelf());
    EXPECT_EQ(arrows->arrowTextures[2], "Arrow_02");
    // Bits 0 and 1 stand for arrows 2 and 3 on the player's side; half a round of the eight arrows
    // adds 4, which gives 6 and 7. Arrow 2 from the call before has to go out.
    arrows->SetArrows(3, 0b00000011, false);
    EXPECT_FALSE(arrows->attackArrows[2]->activeSelf());
    EXPECT_TRUE(arrows->attackArrows[6]->activeSelf());
    EXPECT_TRUE(arrows->attackArrows[7]->activeSelf());
    EXPECT_EQ(arrows->arrowTextures[7], "Arrow_03_Enemy");
    EXPECT_EQ(UIBattleUnitArrow::TextureName(1, true), "Arrow_01");
    // The arrow's texture widget shows the picture of that name from the "image" category.
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "image" || name == "Arrow_01") return nullptr;
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    arrows->SetArrows(2, 0b00000001, true);
    // The widget is fetched once and keeps its picture across the next call, where the hook has
    // none for Arrow_01.
    auto* widget = arrows->attackArrows[2]->GetComponent<engine::ui::UITexture>();
    ASSERT_TRUE(widget && widget->mainTexture);
    EXPECT_EQ(widget->mainTexture->name, "Arrow_02");
    arrows->SetArrows(1, 0b00000001, true);
    EXPECT_EQ(widget->mainTexture->name, "Arrow_02") << "a missing picture leaves the one shown";
    UI::neighbours().loadTexture = nullptr;
    // The index wraps around the eight arrows: bit 7 is (7 + 2) % 8 = 1 for the player, and half a
    // round further is 5 for the enemy.
    EXPECT_EQ(UIBattleUnitArrow::ArrowIndex(7, false), 5);
}

TEST_F(HudTest, BlockPopupStandsAtItsBlocksPlace) {
    UIBlock_Info::SetActive(true, 7, "Lava", "Burns");
    UIBlock_Info* info = UIBlock_Info::GetInst();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->label_SkillName->text(), "Lava");
    // Blocks count from 1 and the places from 0, so block 7 stands at index 6.
    const engine::Vector2 p = info->position[6];
    EXPECT_EQ(info->transform()->localPosition().x, p.x);
    EXPECT_EQ(info->transform()->localPosition().y, p.y);
    UIBlock_Info::SetActive(true, 99, "X", "Y");  // no such place: stays where it was
    EXPECT_EQ(info->transform()->localPosition().x, p.x);
    UIBlock_Info::SetActive(false, 0, "", "");
    EXPECT_FALSE(UIBlock_Info::GetActive());
}

}  // namespace
}  // namespace hud_test
