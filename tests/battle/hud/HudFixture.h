// The battle HUD panels on a UI root, and a headless story battle whose presenter hands the
// battle's figures, card changes and action points to the panels as the battle scene does.
#pragma once

#include <map>
#include <memory>

#include "../../ui/UITestSupport.h"
#include "../client/BattleClientFixture.h"
#include "battle/hud/UIBattleActing.h"
#include "battle/hud/UIBattleCardSkill.h"
#include "battle/hud/UIBattleDamage.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/SkillModels.h"
#include "engine/Camera.h"
#include "support/RecordingPresenter.h"

namespace hud_test {

// A unit node as the board makes it, keeping what the damage layer tells it.
class FakeUnit : public engine::MonoBehaviour, public IDamageFigureTarget {
public:
    // The state handed to the damage layer through DamageFigureState. It stays null unless a test
    // sets it, and the test must keep the pointed-to state alive.
    const BattleCommon::UnitCommonInfo* state = nullptr;
    // Type and amount of each UpdateDamage call, in call order. Tests clear it between cases.
    std::vector<std::pair<std::string, int64_t>> damages;
    const BattleCommon::UnitCommonInfo* DamageFigureState() const override { return state; }
    void UpdateDamage(std::string_view type, int64_t damage) override { damages.emplace_back(type, damage); }
};

class HudTest : public UIFrameworkTest {
protected:
    // The layer and its two cameras come first, then the hand, and one frame runs so that a test
    // starts with panels that have been through an update.
    void SetUp() override {
        UIFrameworkTest::SetUp();
        engine::GameObject* layerGo = engine::GameObject::Create(std::string(UIBattleDamage::kObjectName));
        layer = layerGo->AddComponent<UIBattleDamage>();
        engine::GameObject* world = engine::GameObject::Create("World");
        layer->WorldCamera = world->AddComponent<engine::Camera>();
        engine::GameObject* gui = engine::GameObject::Create("GUI");
        layer->GUICamera = gui->AddComponent<engine::Camera>();
        engine::GameObject* hud = engine::GameObject::Create("HUD_Battle");
        hand = UIBattleCardSkill::BuildInto(*hud);
        Frame();
    }

public:
    // Registers the node under its origin ID; a second call with the same ID replaces the map
    // entry.
    FakeUnit* MakeUnit(int32_t originID) {
        engine::GameObject* go = engine::GameObject::Create("Unit_" + std::to_string(originID));
        FakeUnit* u = go->AddComponent<FakeUnit>();
        units[originID] = u;
        return u;
    }

protected:
    // Figures are the direct children of the layer, so the child count is the number alive and the
    // last index is the newest.
    int32_t FigureCount() const { return layer->transform()->childCount(); }
    // The index must be below FigureCount(). The search includes inactive children.
    UI_Num* Figure(int32_t i) const { return layer->transform()->GetChild(i)->gameObject()->GetComponentInChildren<UI_Num>(true); }

    UIBattleDamage* layer = nullptr;
    UIBattleCardSkill* hand = nullptr;
    std::map<int32_t, FakeUnit*> units;
};

// The battle scene's join of the battle client and these panels.
struct PanelPresenter : BattleClient::RecordingPresenter {
    HudTest* test = nullptr;
    // Called after the panel has taken the new points, so a test can compare the panel's marks
    // with the arguments.
    std::function<void(int32_t, BattleCommon::TeamIndex, int32_t)> onActionPoints;
    // Counts every request, even one whose target has no node, so a figure that failed to appear
    // shows as a difference from FigureCount().
    int32_t figuresAsked = 0;

    // The recording base runs first in each override, so the log is kept whether or not a panel
    // exists.
    void ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) override {
        RecordingPresenter::ShowDamage(targetID, text, kind);
        ++figuresAsked;
        engine::GameObject* node = nullptr;
        // An unknown target leaves the node null, and the request still goes to the layer.
        if (auto it = units.find(targetID); it != units.end()) node = it->second->gameObject();
        UIBattleDamage::Instance()->ShowDamage(node, text, kind, BattleCommon::Skill::AbStateGroup::NONE);
    }
    void CardsChanged(const std::vector<BattleCommon::CardSkillInfo*>& mine,
                      const std::vector<BattleCommon::CardSkillInfo*>& enemy) override {
        RecordingPresenter::CardsChanged(mine, enemy);
        if (UIBattleCardSkill* h = UIBattleCardSkill::GetInst()) h->SetSkill(mine);
    }
    void ActionPoints(int32_t points, BattleCommon::TeamIndex team, int32_t turn, bool fly,
                      int32_t useSkillUnitID) override {
        RecordingPresenter::ActionPoints(points, team, turn, fly, useSkillUnitID);
        // The panel is looked up at each call, so points that arrive before it is switched on are
        // not shown.
        if (UIBattleActing* panel = UIBattleActing::GetInst()) panel->SetActing_T(points, team, false, turn);
        if (onActionPoints) onActionPoints(points, team, turn);
    }
    // Filled by whoever sets up the battle; it is separate from the map of the same name in
    // HudTest.
    std::map<int32_t, FakeUnit*> units;
};

}  // namespace hud_test
