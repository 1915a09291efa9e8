#include "screens/battle_result/BattleStatics.h"

#include <algorithm>

#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/battle_result/BattleResultModes.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

void SetLabel(const engine::Ref<engine::ui::UILabel>& l, const std::string& text) {
    if (l) l->set_text(text);
}

UIListItem_BattleStatics* BuildRow(GameObject* parent, const std::string& name, float y) {
    GameObject* go = Build::Child(parent, name);
    go->transform()->set_localPosition(Vector3(0, y, 0));
    auto* r = go->AddComponent<UIListItem_BattleStatics>();
    r->tex_Ch = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "tex_Ch", "", 16), {-150, 0, 0}));
    r->label_ChLevel = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_ChLevel", "", 16), {-110, 0, 0}));
    r->rarity = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "rarity", "", 16), {-80, 0, 0}));
    r->spr_Grade = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "spr_Grade", "", 16), {-50, 0, 0}));
    r->label_Damage = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_Damage", "", 16), {0, 0, 0}));
    r->rolling_Percent = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(go, "rolling_Percent", 120, 12), {80, 0, 0}));
    r->obj_Mvp = engine::Ref<GameObject>(Build::Child(go, "obj_Mvp"));
    r->obj_Mvp->SetActive(false);
    return r;
}

int32_t BossLevel() {
    const qoTables* t = RPro::LT();
    const auto* extra = t && t->BattleBeginInfo ? t->BattleBeginInfo->ExtraBattleInfo.get() : nullptr;
    return extra && extra->WorldRaidData ? extra->WorldRaidData->bossLevel : 0;
}

}  // namespace

void UIListItem_BattleStatics::Init(const StaticsUnit& unit, bool isMvp, int32_t bossLevel) {
    SetLabel(label_ChLevel, CFunc::T(unit.IsWorldBoss ? bossLevel : unit.Level, false));
    const auto meta = unit.IsMonster ? std::nullopt : UnitDataBase::GetUnitMetaData(unit.UnitID);
    SetLabel(rarity, std::to_string(meta ? static_cast<int32_t>(meta->Rarity) : 0));
    SetLabel(spr_Grade, "Icon_Grade_Gauge_0" + std::to_string(unit.Grade));
    // The unit's icon (its costume's when it wears one), small form.
    SetLabel(tex_Ch, std::to_string(unit.CostumeID >= 1 ? unit.CostumeID : unit.UnitID) + "_S");
    if (obj_Mvp) obj_Mvp->SetActive(isMvp);
}

void UIListItem_BattleStatics::SetData(int64_t current, int64_t total) {
    SetLabel(label_Damage, CFunc::T(current, false));
    if (rolling_Percent)
        rolling_Percent->set_value(total > 0 ? std::clamp(static_cast<float>(static_cast<double>(current) /
                                                                              static_cast<double>(total)),
                                                          0.0f, 1.0f)
                                             : 0.0f);
}

BattleStaticsComponent* BattleStaticsComponent::Build(GameObject* parent, int32_t rowCount) {
    GameObject* root = Build::Child(parent, "BattleStatics");
    auto* c = root->AddComponent<BattleStaticsComponent>();
    c->grid_MyStatics = engine::Ref<GameObject>(Build::At(Build::Grid(root, "grid_MyStatics", 300, 40, 1), {-300, 200, 0})->gameObject());
    c->grid_EnemyStatics = engine::Ref<GameObject>(Build::At(Build::Grid(root, "grid_EnemyStatics", 300, 40, 1), {300, 200, 0})->gameObject());
    for (int32_t i = 0; i < rowCount; ++i) {
        const float y = -40.0f * static_cast<float>(i);
        c->MyBattleStatics.emplace_back(BuildRow(c->grid_MyStatics.get(), "row_" + std::to_string(i), y));
        c->EnemyBattleStatics.emplace_back(BuildRow(c->grid_EnemyStatics.get(), "row_" + std::to_string(i), y));
    }
    GameObject* tabs = Build::Child(root, "toggle_Tab");
    void (BattleStaticsComponent::*handlers[])() = {&BattleStaticsComponent::OnTab0, &BattleStaticsComponent::OnTab1,
                                                    &BattleStaticsComponent::OnTab2, &BattleStaticsComponent::OnTab3};
    for (int32_t i = 0; i < 4; ++i)
        Build::At(Build::Button(tabs, "tab_" + std::to_string(i), std::to_string(i), c, handlers[i], 80, 40, 3),
                  {static_cast<float>(-150 + 100 * i), 300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", c, &BattleStaticsComponent::OnClick_Exit, 50, 50, 3), {600, 320, 0});
    root->SetActive(false);
    return c;
}

int64_t BattleStaticsComponent::ValueOf(const StaticsUnit& unit, int32_t type) {
    switch (type) {
        case 0: return unit.AttackDamage;
        case 1: return unit.TakenDamage;
        case 2: return unit.TakenHeal;
        case 3: return unit.SkillNum;
        default: return 0;
    }
}

void BattleStaticsComponent::Init() {
    gameObject()->SetActive(true);
    SetData(0);
}

void BattleStaticsComponent::OnClick_Toggle(int32_t index) {
    SetData(index);
}

void BattleStaticsComponent::SetData(int32_t type) {
    shownTab = type;
    const auto& h = BattleStaticsSource::Get().lists;
    const BattleStaticsSource::Lists lists = h ? h() : BattleStaticsSource::Lists{};
    auto values = [&](const std::vector<StaticsUnit>& team) {
        std::vector<int64_t> out;
        for (const auto& u : team) out.push_back(ValueOf(u, type));
        return out;
    };
    const auto mine = values(lists.myTeam);
    const auto theirs = values(lists.otherTeam);
    int64_t myBest = 0, theirBest = 0;
    BattleResultModes::MvpIndex(mine, myBest);
    BattleResultModes::MvpIndex(theirs, theirBest);
    const int64_t best = std::max(myBest, theirBest);
    const int32_t bossLevel = BossLevel();
    auto fill = [&](std::vector<engine::Ref<UIListItem_BattleStatics>>& rows, const std::vector<StaticsUnit>& team,
                    const std::vector<int64_t>& vals, const std::vector<StaticsUnit>& reserves) {
        const auto plan =
            BattleResultModes::StaticsRows(vals, static_cast<int32_t>(reserves.size()), static_cast<int32_t>(rows.size()));
        for (size_t j = 0; j < rows.size() && j < plan.size(); ++j) {
            UIListItem_BattleStatics* row = rows[j].get();
            if (!row) continue;
            const auto& p = plan[j];
            row->gameObject()->SetActive(p.shown);
            if (!p.shown) continue;
            if (p.fighting >= 0)
                row->Init(team[static_cast<size_t>(p.fighting)], p.mvp, bossLevel);
            else if (p.reserve >= 0)
                row->Init(reserves[static_cast<size_t>(p.reserve)], false, bossLevel);
            row->SetData(p.value, best);
        }
    };
    fill(MyBattleStatics, lists.myTeam, mine, lists.myCandidates);
    fill(EnemyBattleStatics, lists.otherTeam, theirs, lists.otherCandidates);
}

void BattleStaticsComponent::OnClick_Exit() {
    gameObject()->SetActive(false);
}
