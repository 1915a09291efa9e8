/*
 * Builds the battle's opening banner hidden, then fills it for a given match. Build prepares every
 * team layout in advance; an Initialize call has the mesh component pick a layout for each side
 * and load its portraits, and Common then sets the parts that both forms share. Common also starts
 * the routine that takes the background away, while the rest of the banner stays. Neither
 * Initialize switches the banner's root on, so its owner has to do that.
 */
#include "battle/hud/UIBattleStart.h"

#include <string_view>

#include <algorithm>
#include <string>

#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using BattleCommon::TeamIndex;

namespace BattleClient {

namespace {


// Makes one layout per team size, with one to five portraits, so 15 portraits for a side. Portrait
// i sits 90 + 115 * i from the centre: the third (i = 2) is at 320, which becomes -320 for "My",
// and the fifth is at 550. The side string must be exactly "My" to be mirrored to the left.
std::vector<StartTeamMesh> BuildLayouts(GameObject* parent, const char* side) {
    std::vector<StartTeamMesh> layouts;
    for (int32_t k = 0; k < UIBattleStart::kLayouts; ++k) {
        StartTeamMesh mesh;
        GameObject* layout = Build::Child(parent, std::string(side) + "_" + std::to_string(k + 1));
        mesh.obj = layout;
        for (int32_t i = 0; i <= k; ++i) {
            GameObject* r = Build::Texture(layout, "Portrait" + std::to_string(i), 110, 165, 9)->gameObject();
            // The player's team stands on the left, the opponent's on the right: five a side fit
            // the screen's half.
            const float x = 90.0f + 115.0f * static_cast<float>(i);
            r->transform()->set_localPosition({std::string_view(side) == "My" ? -x : x, 0.0f, 0.0f});
            mesh.meshRenderer.push_back(r->AddComponent<UnitPortrait>());
        }
        // Layouts start hidden because the layouts of one side overlap; showing a team switches on
        // the one it needs.
        layout->SetActive(false);
        layouts.push_back(std::move(mesh));
    }
    return layouts;
}

void HideAll(std::vector<StartTeamMesh>& layouts) {
    for (auto& m : layouts) Show(m.obj, false);
}

// The unit-model form: a team larger than the layouts, or an empty one, is not shown.
void ShowTeam(std::vector<StartTeamMesh>& layouts, const std::vector<const BattleCommon::BattleUnitInfo*>& team) {
    // Hiding comes before the size check, so a refused team also clears whatever an earlier call
    // showed, and a team of another size never leaves two layouts on top of each other.
    HideAll(layouts);
    if (team.empty() || team.size() > layouts.size()) return;
    // A team of 3 takes element 2, the layout with three portraits. The check above keeps the
    // index from wrapping below zero on an empty team.
    StartTeamMesh& mesh = layouts[team.size() - 1];
    Show(mesh.obj, true);
    for (std::size_t i = 0; i < team.size() && i < mesh.meshRenderer.size(); ++i) {
        // A null unit, or one without current info, is passed over: its portrait keeps the picture
        // it had, and the units after it keep their places.
        const BattleCommon::UnitCommonInfo* info = team[i] ? team[i]->CurrentInfo.get() : nullptr;
        if (UnitPortrait* p = mesh.meshRenderer[i].get(); p && info) p->Set(info->UnitID, info->CostumeID, info->IsMonster);
    }
}

// The real-time bodies' form: in the given order; a team larger than the layouts, or an empty
// one, is not shown.
void ShowBodies(std::vector<StartTeamMesh>& layouts, const std::vector<StartUnitInfo>& team) {
    HideAll(layouts);
    if (team.empty() || team.size() > layouts.size()) return;
    // The chosen layout has as many portraits as the team has units, so no portrait of a smaller
    // or larger team shows through.
    StartTeamMesh& mesh = layouts[team.size() - 1];
    Show(mesh.obj, true);
    for (std::size_t i = 0; i < team.size() && i < mesh.meshRenderer.size(); ++i)
        if (UnitPortrait* p = mesh.meshRenderer[i].get()) p->Set(team[i].UnitID, team[i].CostumeID, team[i].IsMonster);
}

// The unit-info form: sorted by position; a team beyond the layouts uses the last one.
void ShowTeam(std::vector<StartTeamMesh>& layouts, std::vector<StartUnitInfo> team) {
    HideAll(layouts);
    if (team.empty() || layouts.empty()) return;
    // The list came in by value, so sorting it leaves the caller's order untouched.
    std::stable_sort(team.begin(), team.end(), [](const StartUnitInfo& a, const StartUnitInfo& b) {
        return UIBattleStartMesh::UnitInfoSort(a, b) < 0;
    });
    // Unlike the other two forms, an oversized team is cut rather than refused: 7 units with five
    // layouts take element 4, and the first five after sorting are drawn.
    StartTeamMesh& mesh = layouts[std::min(team.size(), layouts.size()) - 1];
    Show(mesh.obj, true);
    for (std::size_t i = 0; i < mesh.meshRenderer.size(); ++i) {
        UnitPortrait* p = mesh.meshRenderer[i].get();
        if (!p) continue;
        // This loop runs over the portraits, not the units, so a portrait without a unit is
        // switched off instead of keeping an old picture.
        p->gameObject()->SetActive(i < team.size());
        if (i < team.size()) p->Set(team[i].UnitID, team[i].CostumeID, team[i].IsMonster);
    }
}

// Picks the modes in which neither side gets a first-turn mark. A mode that is not listed falls to
// the default and shows one, so a new mode without the mark has to be added here.
bool NoFirstTurnMark(GameMode mode) {
    switch (mode) {
        case GameMode::InfinityTower:
        case GameMode::StoryPvE:
        case GameMode::AsyncPvpAttack:
        case GameMode::TutorialPvE:
        case GameMode::DailyDungeon:
        case GameMode::WeeklyDungeon:
        case GameMode::CharacterPve:
        case GameMode::CollectionPvE:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Records the unit, then loads its icon into the UITexture on the same object; without that widget
// just the ids change. Suffix goes into the icon name, so a different one must be set before this
// call.
void UnitPortrait::Set(int32_t unitID, int32_t costumeID, bool isMonster) {
    UnitID = unitID;
    CostumeID = costumeID;
    IsMonster = isMonster;
    if (auto* texture = GetComponent<engine::ui::UITexture>())
        texture->mainTexture = UI::LoadTexture(
            "icon", UnitFormulas::GetUnitIconString(unitID, EUtil::CostumeCheck::IdCheck, costumeID, isMonster, Suffix));
}

// Setting UnitID to 0 is what makes Empty() true again. Suffix is kept, so the portrait can be
// filled anew with the same kind of icon.
void UnitPortrait::Clear() {
    UnitID = 0;
    CostumeID = 0;
    IsMonster = false;
    // The portraits are large pictures: the banner keeps none once it is gone.
    if (auto* texture = GetComponent<engine::ui::UITexture>()) texture->mainTexture = nullptr;
}

int32_t UIBattleStartMesh::UnitInfoSort(const StartUnitInfo& a, const StartUnitInfo& b) {
    if (a.Pos == 0 || b.Pos == 0) return 0;
    return a.Pos < b.Pos ? -1 : (a.Pos > b.Pos ? 1 : 0);
}

// The same three-way rule as UnitInfoSort, on two plain numbers: 3 against 1 gives 1, 1 against 3
// gives -1, and 0 against 4 gives 0.
int32_t UIBattleStartMesh::Comparer(int32_t leftGrade, int32_t rightGrade) {
    if (leftGrade == 0 || rightGrade == 0) return 0;
    return leftGrade < rightGrade ? -1 : (leftGrade > rightGrade ? 1 : 0);
}

// The element type of the lists selects the ShowTeam overload: unit pointers go to the form that
// keeps the given order and refuses an oversized team.
void UIBattleStartMesh::MeshInit(const std::vector<const BattleCommon::BattleUnitInfo*>& myTeam,
                                 const std::vector<const BattleCommon::BattleUnitInfo*>& enemyTeam) {
    ShowTeam(mesh_MyTeams, myTeam);
    ShowTeam(mesh_EnemyTeams, enemyTeam);
}

// Unit records go to the sorting overload. The lists are already this call's own copies, so they
// are moved on rather than copied again.
void UIBattleStartMesh::MeshInit(std::vector<StartUnitInfo> myTeam, std::vector<StartUnitInfo> enemyTeam) {
    ShowTeam(mesh_MyTeams, std::move(myTeam));
    ShowTeam(mesh_EnemyTeams, std::move(enemyTeam));
}

void UIBattleStartMesh::MeshInitBodies(const std::vector<StartUnitInfo>& myTeam,
                                       const std::vector<StartUnitInfo>& enemyTeam) {
    ShowBodies(mesh_MyTeams, myTeam);
    ShowBodies(mesh_EnemyTeams, enemyTeam);
}

// Goes through every layout of both sides, not just the visible one, because an earlier fill with
// another team size may have left pictures in a layout that is hidden now.
void UIBattleStartMesh::OnDestroy() {
    for (auto* layouts : {&mesh_MyTeams, &mesh_EnemyTeams})
        for (auto& mesh : *layouts)
            for (auto& r : mesh.meshRenderer)
                if (UnitPortrait* p = r.get()) p->Clear();
}

UIBattleStart* UIBattleStart::Build(GameObject& parent) {
    GameObject* root = Build::Child(parent, "UIBattleStart");
    // Switched off before the component is added, so the banner is put together out of sight.
    root->SetActive(false);
    auto* banner = root->AddComponent<UIBattleStart>();
    banner->obj_ImgBack = Build::Child(root, "obj_ImgBack");
    // The banner's background dims the whole board, the units' icons too, while the teams face
    // each other over it.
    engine::ui::UISprite* back = Build::Sprite(banner->obj_ImgBack.get(), "Back", "blank", 4000, 4000, 8);
    back->set_color({0.0f, 0.0f, 0.0f, 0.6f});
    auto* mesh = Build::Child(root, "battleStartMesh")->AddComponent<UIBattleStartMesh>();
    banner->battleStartMesh = mesh;
    mesh->mesh_MyTeams = BuildLayouts(mesh->gameObject(), "My");
    mesh->mesh_EnemyTeams = BuildLayouts(mesh->gameObject(), "Enemy");
    banner->obj_MyFirstTurn = Build::Child(root, "obj_MyFirstTurn");
    banner->obj_EnemyFirstTurn = Build::Child(root, "obj_EnemyFirstTurn");
    banner->obj_Start = Build::Child(root, "obj_Start");
    // Nicknames are other players' text: shown as typed, never read as mark-up.
    banner->label_MyNickname = Build::Label(root, "label_MyNickname", "", 26);
    banner->label_MyNickname->transform()->set_localPosition({-400.0f, -190.0f, 0.0f});
    banner->label_MyNickname->set_supportEncoding(false);
    banner->label_EnemyNickname = Build::Label(root, "label_EnemyNickname", "", 26);
    banner->label_EnemyNickname->transform()->set_localPosition({400.0f, -190.0f, 0.0f});
    banner->label_EnemyNickname->set_supportEncoding(false);
    // Over the background and the units' icons, as the portraits.
    for (auto* label : {banner->label_MyNickname.get(), banner->label_EnemyNickname.get()}) label->set_depth(10);
    banner->obj_FontBoss = Build::Child(root, "obj_FontBoss");
    banner->obj_myWorldIcon = Build::Child(root, "obj_myWorldIcon");
    banner->obj_enemyWorldIcon = Build::Child(root, "obj_enemyWorldIcon");
    // Each side's world emblem stands above its nickname.
    banner->obj_myWorldIcon->transform()->set_localPosition({-400.0f, -120.0f, 0.0f});
    banner->obj_enemyWorldIcon->transform()->set_localPosition({400.0f, -120.0f, 0.0f});
    banner->tex_myWorldIcon = Build::Texture(banner->obj_myWorldIcon.get(), "tex_myWorldIcon", 80, 80, 10);
    banner->tex_enemyWorldIcon = Build::Texture(banner->obj_enemyWorldIcon.get(), "tex_enemyWorldIcon", 80, 80, 10);
    // These nodes wait for Initialize and Common to switch on what the match calls for. The
    // battleStartMesh node is not among them, since its layouts are already hidden one by one.
    for (const auto* node : {&banner->obj_ImgBack, &banner->obj_MyFirstTurn, &banner->obj_EnemyFirstTurn,
                             &banner->obj_Start, &banner->obj_FontBoss, &banner->obj_myWorldIcon,
                             &banner->obj_enemyWorldIcon})
        Show(*node, false);
    // Shown by the game-start command.
    root->SetActive(false);
    return banner;
}

// Asking for true does nothing. The base class is named in the call below because an unqualified
// SetActive would call this function again.
void UIBattleStart::SetActive(bool active) {
    if (active) return;
    BattlePanel<UIBattleStart>::SetActive(false);
}

void UIBattleStart::Initialize(const BattleCommon::GameStartInfo& start, TeamIndex myTeamIndex,
                               const std::vector<const BattleCommon::BattleUnitInfo*>& myTeam,
                               const std::vector<const BattleCommon::BattleUnitInfo*>& enemyTeam) {
    Show(obj_ImgBack, true);
    if (UIBattleStartMesh* mesh = battleStartMesh.get()) mesh->MeshInit(myTeam, enemyTeam);
    const bool fair = start.GameMode == GameMode::FairArena || start.GameMode == GameMode::FairArenaAsync;
    // Written for every mode, not just the fair arenas, so that emblems from an earlier fill
    // disappear when the next match has none.
    Show(obj_myWorldIcon, fair);
    Show(obj_enemyWorldIcon, fair);
    if (fair) {
        // An empty name keeps the emblem shown before; a name that is no picture changes nothing.
        auto load = [](const std::string& name, engine::ui::UITexture* widget, std::string& shown) {
            if (name.empty()) return;
            shown = name;
            if (engine::TexturePtr texture = UI::LoadTexture("icon", name); texture && widget)
                widget->mainTexture = texture;
        };
        // Either side's entry may be missing; its emblem then keeps the picture it had.
        if (const auto* my = start.My()) load(my->wIcon, tex_myWorldIcon.get(), myWorldIconName);
        if (const auto* enemy = start.Enemy()) load(enemy->wIcon, tex_enemyWorldIcon.get(), enemyWorldIconName);
    }
    Common(start, myTeamIndex);
}

// Does not touch the world emblems, which stay hidden on a banner fresh from Build.
void UIBattleStart::Initialize(const BattleCommon::GameStartInfo& start, TeamIndex myTeamIndex,
                               const std::vector<StartUnitInfo>& myTeam, const std::vector<StartUnitInfo>& enemyTeam,
                               bool byRecords) {
    Show(obj_ImgBack, true);
    if (UIBattleStartMesh* mesh = battleStartMesh.get()) {
        // The two paths differ in order and in size limit: with six units a side, the records form
        // draws five of them and the bodies form shows no team.
        if (byRecords)
            mesh->MeshInit(myTeam, enemyTeam);
        else
            mesh->MeshInitBodies(myTeam, enemyTeam);
    }
    Common(start, myTeamIndex);
}

// The last step of both Initialize forms. It writes the on or off state of each part it handles,
// so the result does not depend on what an earlier match left showing.
void UIBattleStart::Common(const BattleCommon::GameStartInfo& start, TeamIndex myTeamIndex) {
    if (NoFirstTurnMark(start.GameMode)) {
        Show(obj_MyFirstTurn, false);
        Show(obj_EnemyFirstTurn, false);
    } else {
        // Exactly one mark is shown. Any index other than First counts as the opponent opening.
        Show(obj_MyFirstTurn, myTeamIndex == TeamIndex::First);
        Show(obj_EnemyFirstTurn, myTeamIndex != TeamIndex::First);
    }
    // Both pointers may be null: a missing side gets an empty nickname, and a missing enemy is not
    // treated as a boss.
    const auto* my = start.My();
    const auto* enemy = start.Enemy();
    // Nicknames and the boss caption exclude each other. The labels are switched on explicitly
    // because the other branch may have hidden them before.
    if (CFunc::IsPvp(start.GameMode)) {
        if (auto* l = label_MyNickname.get()) {
            l->gameObject()->SetActive(true);
            l->set_text(my ? my->CommonInfo.NickName : "");
        }
        if (auto* l = label_EnemyNickname.get()) {
            l->gameObject()->SetActive(true);
            l->set_text(enemy ? enemy->CommonInfo.NickName : "");
        }
        Show(obj_FontBoss, false);
    } else {
        if (auto* l = label_MyNickname.get()) l->gameObject()->SetActive(false);
        if (auto* l = label_EnemyNickname.get()) l->gameObject()->SetActive(false);
        Show(obj_FontBoss, enemy && enemy->IsBoss);
    }
    Show(obj_Start, true);
    // A timer from an earlier call must not outlive it: with a second call 1.0 s after the first,
    // the old timer would remove the new background after just 0.7 s.
    StopCoroutine(close_);
    close_ = StartCoroutine(CloseBack());
}

// Takes away the background alone; the portraits, marks and names remain until the banner itself
// is hidden.
engine::Routine UIBattleStart::CloseBack() {
    co_await engine::WaitForSeconds{1.7};
    Show(obj_ImgBack, false);
}

}  // namespace BattleClient
