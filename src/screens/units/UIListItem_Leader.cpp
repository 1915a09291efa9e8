/*
 * Builds the leader icon card's object tree and fills it from one unit record. BuildLeaderCard
 * makes the tree with its locks, stars and upgrade parts hidden and stores references to them in
 * the component, which Make then finds on the instantiated template. InitInfo drives the rest: it
 * drops the state of a former leader, hides the optional parts through Init and lets the Set
 * methods show what applies. These read leaderInfo and _tCharacter, so both must be set before
 * they run. The path ends in either the arena lock or the upgrade display, not both.
 */
#include "screens/units/UIListItem_Leader.h"

#include <utility>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"

namespace {

constexpr int32_t kLeaderCardSize = 160;
constexpr int32_t kLeaderCardStars = 6;  // index 0 stays hidden: a leader's level starts at 1

void BuildLeaderCard(engine::GameObject& root) {
    using engine::ui::Build;
    using LobbyUi::Hidden;
    auto* card = LobbyUi::RowRoot<UIListItem_Leader>(root);
    auto* face = Build::Button(root, "btn_Leader", "", card, &UIListItem_Leader::LeaderInfo_OnClick, kLeaderCardSize,
                               kLeaderCardSize, 2)
                     ->gameObject();
    card->texture_Leader_Icon = Build::Texture(face, "texture_Leader_Icon", 140, 140, 3);
    auto* stars = Build::At(Build::Child(face, "grades")->transform(), {0, -60, 0})->gameObject();
    for (int32_t i = 0; i < kLeaderCardStars; ++i)
        card->grades.emplace_back(
            Hidden(Build::Sprite(stars, "Grade" + std::to_string(i), "Icon_Star_" + std::to_string(i), 100, 20, 4)
                       ->gameObject()));
    card->upGrade = Hidden(Build::At(Build::Child(face, "upGrade")->transform(), {0, 60, 0})->gameObject());
    card->slider_Upgrade_01 = Build::ProgressBar(card->upGrade.get(), "slider_Upgrade_01", 130, 12, 5);
    card->slider_Upgrade_04 = Build::ProgressBar(card->upGrade.get(), "slider_Upgrade_04", 130, 12, 5);
    card->label_Upgrade_Count = Build::Label(card->upGrade.get(), "label_Upgrade_Count", "", 14);
    // The order matters: SetUpGrade uses the number of its EUtil::UpGradeType value as the index
    // into this list, so a name moved here would light the wrong state.
    for (const char* s : {"Piece_Lack", "Piece_Full_Material_Lack", "Piece_Full_Material_Full",
                          "Level_Max_Piece_Lack", "Level_Max_Piece_Full"})
        card->upGrades.emplace_back(Hidden(Build::Child(card->upGrade.get(), s)));
    card->lock_Arena = Hidden(Build::Sprite(face, "lock_Arena", "Icon_Lock", kLeaderCardSize, kLeaderCardSize, 6)
                                  ->gameObject());
    card->label_Leader_Arena = Build::Label(card->lock_Arena.get(), "label_Leader_Arena", "", 16);
    card->lock_NotHas = Hidden(
        Build::Sprite(face, "lock_NotHas", "Icon_Lock", kLeaderCardSize, kLeaderCardSize, 6)->gameObject());
    card->equip = Hidden(Build::At(Build::Sprite(face, "equip", "Icon_Equip", 30, 30, 7), {55, 55, 0})->gameObject());
    card->btn_Info = Hidden(Build::At(Build::Button(face, "btn_Info", "", 30, 30), {-55, 55, 0})->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Leader, UIListItem_Leader::kTemplate, BuildLeaderCard);

UIListItem_Leader* UIListItem_Leader::Make(engine::GameObject* parent, const std::shared_ptr<qoDB::Unitinfo>& leader) {
    engine::GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Leader>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Leader: no card template ") + kTemplate);
        return nullptr;
    }
    card->InitInfo(leader);
    return card;
}

void UIListItem_Leader::InitInfo(const std::shared_ptr<qoDB::Unitinfo>& leader) {
    leaderInfo = leader;
    // Cleared before the null check, so UpgradeState and UnitID give None and 0 for a null record
    // and nothing of a former leader remains in them.
    _tCharacter.reset();
    _tUpgrade.reset();
    upGradeType = EUtil::UpGradeType::None;
    if (!leaderInfo) return;
    _tCharacter = UnitDataBase::GetUnitMetaData(leaderInfo->UnitID);
    Init();
    SetLeaderIcon();
    SetLeaderGrade();
    const qoTables* t = RPro::LT();
    const int32_t arenaGrade = t && t->Userinfo ? t->Userinfo->ArenaGrade : 0;
    // Only a leader that is not owned can be held back by the arena. With a required grade of 5
    // and a player at 3 the lock shows and the upgrade part stays hidden; an owned leader goes on
    // to SetUpGrade whatever the grade. Without the player's tables the grade counts as 0.
    if (!leaderInfo->IsHave && _tCharacter && _tCharacter->ArenaGrade > arenaGrade) {
        SetArenaGrade();
        return;
    }
    SetUpGrade();
}

// Resets the optional parts, so that a card filled a second time does not keep the former star,
// lock or upgrade state. It relies on InitInfo having checked leaderInfo. equipDeck is read here,
// so a change to it shows at the next InitInfo.
void UIListItem_Leader::Init() {
    for (const auto& g : grades) engine::Show(g, false);
    for (const auto& s : upGrades) engine::Show(s, false);
    engine::Show(upGrade, false);
    engine::Show(lock_Arena, false);
    engine::Show(lock_NotHas, !leaderInfo->IsHave);
    engine::Show(equip, equipDeck);
    engine::Show(btn_Info, false);
}

void UIListItem_Leader::SetLeaderIcon() {
    const std::string name = _tCharacter ? _tCharacter->Icon : std::string();
    engine::TexturePtr texture = UI::LoadTexture("icon", name);
    if (!texture) Debug::Log(ColorString::RedString("textureName = >" + name), DLogType::Log);
    // Assigned even when loading gave no texture, so a reused card drops the former leader's icon.
    if (engine::ui::UITexture* tex = texture_Leader_Icon.get()) tex->mainTexture = texture;
}

void UIListItem_Leader::SetLeaderGrade() {
    const int32_t level = leaderInfo->SyncLevel();
    // Init has hidden all stars, so at most one shows. With six entries level 3 shows grades[3],
    // while a negative level or one from 6 up shows none.
    if (level >= 0 && static_cast<size_t>(level) < grades.size()) engine::Show(grades[static_cast<size_t>(level)], true);
}

void UIListItem_Leader::SetArenaGrade() {
    engine::Show(lock_Arena, true);
    engine::ui::SetText(label_Leader_Arena, base::CsFormat::Format("Arena {0}", _tCharacter ? _tCharacter->ArenaGrade : 0));
}

void UIListItem_Leader::SetUpGrade() {
    if (!_tCharacter) return;
    const int32_t level = leaderInfo->SyncLevel();
    {
        // The table is held for the walk: the list it hands out may be its only owner.
        const auto heldLeaderUpgrades = UnitDataBase::I().UnitUpgradeDatabase();
        // Up to level 4 the row must match both the leader's ability ID and its level. Above that
        // the ID alone decides, so the first such row in table order wins.
        for (const UnitUpgradeData& row : *heldLeaderUpgrades)
            if (row.ID == _tCharacter->nGradeAbilityID && (level > 4 || static_cast<int32_t>(row.Grade) == level)) {
                _tUpgrade = row;
                break;
            }
    }
    // Without a row there is nothing to count against: upGrade stays hidden as Init left it and
    // upGradeType stays None.
    if (!_tUpgrade) return;
    const qoTables* t = RPro::LT();
    const int64_t material = t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, _tUpgrade->UpItemId) : 0;
    const int32_t piece = leaderInfo->Piece();
    const int32_t needed = _tUpgrade->PieceNum;
    const float share = needed > 0 ? static_cast<float>(piece) / static_cast<float>(needed) : 0.0f;
    if (level > 4) {
        if (piece < needed) {
            upGradeType = EUtil::UpGradeType::Level_Max_Piece_Lack;
            if (auto* bar = slider_Upgrade_04.get()) bar->set_value(share);
        } else {
            upGradeType = EUtil::UpGradeType::Level_Max_Piece_Full;
        }
    } else if (piece < needed) {
        upGradeType = EUtil::UpGradeType::Piece_Lack;
        if (auto* bar = slider_Upgrade_01.get()) bar->set_value(share);
    } else {
        // Pieces are checked before material: 50 of 50 pieces with 3 of 10 items is
        // Piece_Full_Material_Lack, with 10 of 10 it is Piece_Full_Material_Full. The branch for
        // levels above 4 does not look at the material.
        upGradeType = material < _tUpgrade->UpItemNum ? EUtil::UpGradeType::Piece_Full_Material_Lack
                                                      : EUtil::UpGradeType::Piece_Full_Material_Full;
    }
    engine::ui::SetText(label_Upgrade_Count, base::CsFormat::Format("{0}/{1}", piece, needed));
    engine::Show(upGrade, true);
    const auto index = static_cast<int32_t>(upGradeType);
    if (index >= 0 && static_cast<size_t>(index) < upGrades.size()) engine::Show(upGrades[static_cast<size_t>(index)], true);
}
