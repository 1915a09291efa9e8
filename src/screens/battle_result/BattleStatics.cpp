/*
 * Shows the battle figures of both teams as two columns of rows under four tabs. Build creates the
 * hidden panel with a fixed number of rows, Init shows it on the first tab, and the tab buttons go
 * through OnClick_Toggle to SetData. SetData fetches the unit lists anew, picks the tab's figure
 * with ValueOf and lets BattleResultModes::StaticsRows decide which unit goes in which row. Rows
 * are refilled or hidden, not recreated. Report reads its text back from the rows, so it reflects
 * the last SetData.
 */
#include "screens/battle_result/BattleStatics.h"

#include <algorithm>

#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "screens/battle_result/BattleResultModes.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

void SetLabel(const engine::Ref<engine::ui::UILabel>& l, const std::string& text) {
    if (l) l->set_text(text);
}

// The rarities that get a frame in each row. Object and sprite names are made from the enum names,
// so a rarity added here also needs a sprite named "Frame_" plus its name.
constexpr EUtil::Rarity kRarities[] = {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero,
                                      EUtil::Rarity::Legend, EUtil::Rarity::Event};

// A row: the unit's icon in its rarity frame with its grade under it, its level, the figure and
// the bar relative to the battle's best, and the MVP mark beside the icon.
UIListItem_BattleStatics* BuildRow(GameObject* parent, const std::string& name, float y) {
    GameObject* go = Build::Child(parent, name);
    // Only a starting position, since SetData has the grid arrange the rows again.
    go->transform()->set_localPosition(Vector3(0, y, 0));
    auto* r = go->AddComponent<UIListItem_BattleStatics>();
    r->tex_Ch = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Ch", 44, 44, 4), {-170, 4, 0}));
    GameObject* frame = Build::At(Build::Child(go, "rarity")->transform(), {-170, 4, 0})->gameObject();
    // The frames lie on top of each other at the icon's place and start inactive. Init passes them
    // to SetRarity together with the unit's rarity.
    for (EUtil::Rarity rt : kRarities)
        Build::Sprite(frame, "Rarity_" + base::EnumToString(rt), "Frame_" + base::EnumToString(rt), 48, 48, 5)
            ->gameObject()
            ->SetActive(false);
    r->rarity = engine::Ref<GameObject>(frame);
    r->spr_Grade = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_Grade", "", 44, 8, 6), {-170, -22, 0}));
    r->label_ChLevel = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_ChLevel", "", 16, 70), {-105, 0, 0}));
    r->label_Damage = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_Damage", "", 16, 90), {-20, 0, 0}));
    r->rolling_Percent = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(go, "rolling_Percent", 130, 12), {100, 0, 0}));
    GameObject* mvp = Build::At(Build::Child(go, "obj_Mvp")->transform(), {-216, 18, 0})->gameObject();
    Build::Label(mvp, "label_Mvp", "MVP", 14, 40)->set_depth(8);
    r->obj_Mvp = engine::Ref<GameObject>(mvp);
    r->obj_Mvp->SetActive(false);
    return r;
}

// Walks from the tables to the world raid data and gives 0 as soon as a link is missing, as in a
// battle without a world raid.
int32_t BossLevel() {
    const qoTables* t = RPro::LT();
    const auto* extra = t && t->BattleBeginInfo ? t->BattleBeginInfo->ExtraBattleInfo.get() : nullptr;
    return extra && extra->WorldRaidData ? extra->WorldRaidData->bossLevel : 0;
}

}  // namespace

// Fills everything in the row that does not depend on the tab; SetData adds the figure and the
// bar. Rows are reused for other units, so a value left unset here would still show the previous
// unit.
void UIListItem_BattleStatics::Init(const StaticsUnit& unit, bool isMvp, int32_t bossLevel) {
    // A world boss shows the level passed in, and the level in its own entry is ignored.
    SetLabel(label_ChLevel, "Lv." + CFunc::T(unit.IsWorldBoss ? bossLevel : unit.Level, false));
    // A monster's row comes from the monster table, as its icon does.
    const auto meta = unit.IsMonster ? UnitFormulas::GetMonsterUnitModel(unit.UnitID)
                                     : UnitDataBase::GetUnitMetaData(unit.UnitID);
    if (rarity) {
        std::vector<GameObject*> frames = UnitIconWidgets::RarityObjsOf(rarity.get());
        // Without table data the unit gets rarity None, for which no frame was built.
        UnitIconWidgets::SetRarity(frames, meta ? meta->Rarity : EUtil::Rarity::None);
    }
    // The zero is fixed text, so grade 3 asks for "Icon_Grade_Gauge_03".
    if (spr_Grade) spr_Grade->set_spriteName("Icon_Grade_Gauge_0" + std::to_string(unit.Grade));
    // The unit's icon (its costume's when it wears one), small form.
    if (tex_Ch)
        tex_Ch->mainTexture =
            UnitIconWidgets::GetUnitIcon(unit.UnitID, EUtil::CostumeCheck::IdCheck, unit.CostumeID, unit.IsMonster, "_S");
    // The name is not drawn in the row; Report uses it. A unit without table data or with an empty
    // translation is called by its id, such as "unit 1234".
    unitName = meta ? qoLocalization::Get(meta->NameID) : std::string();
    if (unitName.empty()) unitName = "unit " + std::to_string(unit.UnitID);
    if (obj_Mvp) obj_Mvp->SetActive(isMvp);
}

// Here total is the best single value in the battle, not a sum: 300 against a best of 1200 fills a
// quarter of the bar. When nobody scored, total is 0 and the bar stays empty instead of dividing
// by it.
void UIListItem_BattleStatics::SetData(int64_t current, int64_t total) {
    SetLabel(label_Damage, CFunc::T(current, false));
    if (rolling_Percent)
        rolling_Percent->set_value(total > 0 ? std::clamp(static_cast<float>(static_cast<double>(current) /
                                                                              static_cast<double>(total)),
                                                          0.0f, 1.0f)
                                             : 0.0f);
}

// The number of rows is settled here. Units beyond rowCount get no row, because SetData plans only
// for the rows that exist.
BattleStaticsComponent* BattleStaticsComponent::Build(GameObject* parent, int32_t rowCount) {
    GameObject* root = Build::Child(parent, "BattleStatics");
    auto* c = root->AddComponent<BattleStaticsComponent>();
    // Its own window over the result, which takes the touches meant for the result under it.
    Build::Panel(root, 60);
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 1040, 660, 0));
    Build::At(Build::Label(root, "label_Title", "Battle statistics", 26, 400), {0, 290, 0})->set_depth(2);
    Build::At(Build::Label(root, "label_MyTeam", "My team", 20, 200), {-250, 190, 0})->set_depth(2);
    Build::At(Build::Label(root, "label_EnemyTeam", "Enemy team", 20, 200), {250, 190, 0})->set_depth(2);
    c->label_Tab = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(root, "label_Tab", "", 18, 300), {0, 190, 0}));
    c->label_Tab->set_depth(2);
    c->grid_MyStatics = engine::Ref<GameObject>(Build::At(Build::Grid(root, "grid_MyStatics", 460, 52, 1), {-250, 140, 0})->gameObject());
    c->grid_EnemyStatics = engine::Ref<GameObject>(Build::At(Build::Grid(root, "grid_EnemyStatics", 460, 52, 1), {250, 140, 0})->gameObject());
    for (int32_t i = 0; i < rowCount; ++i) {
        // Matches the grid's cell height of 52, so row 3 starts at -156.
        const float y = -52.0f * static_cast<float>(i);
        c->MyBattleStatics.emplace_back(BuildRow(c->grid_MyStatics.get(), "row_" + std::to_string(i), y));
        c->EnemyBattleStatics.emplace_back(BuildRow(c->grid_EnemyStatics.get(), "row_" + std::to_string(i), y));
    }
    GameObject* tabs = Build::Child(root, "toggle_Tab");
    // The button handlers take no argument, so each tab has a small method that supplies its
    // index. The order here must follow TabCaption.
    void (BattleStaticsComponent::*handlers[])() = {&BattleStaticsComponent::OnTab0, &BattleStaticsComponent::OnTab1,
                                                    &BattleStaticsComponent::OnTab2, &BattleStaticsComponent::OnTab3};
    // The tabs stand 220 apart around the centre, at -330, -110, 110 and 330.
    for (int32_t i = 0; i < 4; ++i)
        Build::At(Build::Button(tabs, "tab_" + std::to_string(i), TabCaption(i), c, handlers[i], 200, 44, 3),
                  {static_cast<float>(-330 + 220 * i), 240, 0});
    Build::At(Build::Button(root, "btn_Exit", "Close", c, &BattleStaticsComponent::OnClick_Exit, 160, 50, 3), {0, -290, 0});
    // Stays hidden until Init is called.
    root->SetActive(false);
    return c;
}

std::string BattleStaticsComponent::TabCaption(int32_t type) {
    switch (type) {
        case 0: return "Damage dealt";
        case 1: return "Damage taken";
        case 2: return "Healing taken";
        case 3: return "Skills used";
        default: return {};
    }
}

// Gives one line such as "tab Damage dealt; my team: A Lv.30 950 MVP, B Lv.28 400; enemy team:
// none".
std::string BattleStaticsComponent::Report() const {
    std::string out = "tab " + TabCaption(shownTab);
    auto team = [&out](const char* side, const std::vector<engine::Ref<UIListItem_BattleStatics>>& rows) {
        out += std::string("; ") + side + ":";
        int32_t shown = 0;
        for (const auto& ref : rows) {
            const UIListItem_BattleStatics* row = ref.get();
            // Tests the row's own flag, which SetData sets, and so skips the rows that have no
            // unit.
            if (!row || !row->gameObject()->activeSelf()) continue;
            out += std::string(shown++ ? ", " : " ") + row->unitName + " " +
                   (row->label_ChLevel ? row->label_ChLevel->text() : std::string()) + " " +
                   (row->label_Damage ? row->label_Damage->text() : std::string()) +
                   (row->obj_Mvp && row->obj_Mvp->activeSelf() ? " MVP" : "");
        }
        if (!shown) out += " none";
    };
    team("my team", MyBattleStatics);
    team("enemy team", EnemyBattleStatics);
    return out;
}

// The case numbers are the tab indices and must agree with TabCaption. Another tab needs a case in
// both, a handler and a larger button count in Build.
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
    // Each opening starts on the first tab, whichever was shown last.
    SetData(0);
}

void BattleStaticsComponent::OnClick_Toggle(int32_t index) {
    SetData(index);
}

void BattleStaticsComponent::SetData(int32_t type) {
    shownTab = type;
    SetLabel(label_Tab, TabCaption(type));
    const auto& h = BattleStaticsSource::Get().lists;
    // Without a source the lists are empty, so the plan hides all rows.
    const BattleStaticsSource::Lists lists = h ? h() : BattleStaticsSource::Lists{};
    auto values = [&](const std::vector<StaticsUnit>& team) {
        std::vector<int64_t> out;
        for (const auto& u : team) out.push_back(ValueOf(u, type));
        return out;
    };
    const auto mine = values(lists.myTeam);
    const auto theirs = values(lists.otherTeam);
    int64_t myBest = 0, theirBest = 0;
    // Only the largest value is wanted here; StaticsRows works out the marked unit for itself.
    BattleResultModes::MvpIndex(mine, myBest);
    BattleResultModes::MvpIndex(theirs, theirBest);
    // Both teams share one scale, so bars can be compared across the columns. If the best values
    // are 800 and 1000, the first team's longest bar reaches 0.8, though each team still has its
    // own MVP.
    const int64_t best = std::max(myBest, theirBest);
    const int32_t bossLevel = BossLevel();
    // The vals must match team in order and length, because p.fighting indexes both.
    auto fill = [&](std::vector<engine::Ref<UIListItem_BattleStatics>>& rows, const std::vector<StaticsUnit>& team,
                    const std::vector<int64_t>& vals, const std::vector<StaticsUnit>& reserves) {
        const auto plan =
            BattleResultModes::StaticsRows(vals, static_cast<int32_t>(reserves.size()), static_cast<int32_t>(rows.size()));
        for (size_t j = 0; j < rows.size() && j < plan.size(); ++j) {
            UIListItem_BattleStatics* row = rows[j].get();
            if (!row) continue;
            const auto& p = plan[j];
            row->gameObject()->SetActive(p.shown);
            // A hidden row keeps its old texts, which are replaced when it is next shown.
            if (!p.shown) continue;
            if (p.fighting >= 0)
                row->Init(team[static_cast<size_t>(p.fighting)], p.mvp, bossLevel);
            else if (p.reserve >= 0)
                row->Init(reserves[static_cast<size_t>(p.reserve)], false, bossLevel);
            // A reserve's planned value is 0, so it shows 0 and an empty bar on every tab.
            row->SetData(p.value, best);
        }
    };
    fill(MyBattleStatics, lists.myTeam, mine, lists.myCandidates);
    fill(EnemyBattleStatics, lists.otherTeam, theirs, lists.otherCandidates);
    // Repositioned so the shown rows close up from the top.
    for (const auto& grid : {grid_MyStatics, grid_EnemyStatics})
        if (auto* g = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
}

void BattleStaticsComponent::OnClick_Exit() {
    // Only hides the panel; its rows stay for the next Init.
    gameObject()->SetActive(false);
}
