/*
 * Builds and fills the large unit card: portrait, rarity frame, job, attack arrows, stats and
 * piece progress. Make creates a card from the template and passes the unit row to Initialize,
 * which works out the level, the costume to show and whether it is owned, then calls the setters.
 * Init hides the optional parts first and the setters after it show what applies. The row, costume
 * check and costume id stay on the card, so ReInitialize can repeat the fill. A tap goes to
 * whichever of two popups is open, unless SetUnitBtn has put another handler in place.
 */
#include "screens/units/UIListItem_Ch_L.h"

#include <cmath>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::OverArt;

namespace {

constexpr int32_t kLargeCardWidth = 220;
constexpr int32_t kLargeCardHeight = 380;
// One arrow for each of the eight direction bits that SetAttackArrow tests.
constexpr int32_t kLargeCardArrows = 8;

// Builds the card's node tree once for the template. Parts that depend on the unit start hidden or
// empty until Initialize fills them.
void BuildLargeCard(GameObject& root) {
    auto* card = LobbyUi::RowRoot<UIListItem_Ch_L>(root);
    // The waiting room's recycling list binds its cells through this.
    root.AddComponent<UIScrollView3Item>();
    auto* button = Build::Button(root, "btn_Unit", "", card, &UIListItem_Ch_L::OnClick_Unit, kLargeCardWidth,
                                 kLargeCardHeight, 2);
    card->btn_Unit = button->gameObject();
    GameObject* face = button->gameObject();
    card->texture_Ch_Icon = Build::At(Build::Texture(face, "texture_Ch_Icon", 200, 260, 3), {0, 40, 0});
    card->rarity = Build::Child(face, "rarity");
    // r + 7 skips the seven characters of "Rarity_", so "Rarity_Hero" gives the sprite
    // "Frame_Ch_L_Hero". A new entry has to keep that prefix.
    for (const char* r :
         {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        Hidden(Build::Sprite(card->rarity.get(), r, std::string("Frame_Ch_L_") + (r + 7), kLargeCardWidth,
                             kLargeCardHeight, 4)
                   ->gameObject());
    card->label_chName =
        UILayout::FitLabel(Build::At(OverArt(Build::Label(face, "label_chName", "", 20)), {0, -110, 0}), 200, 26);
    card->label_chGrade =
        UILayout::FitLabel(Build::At(OverArt(Build::Label(face, "label_chGrade", "", 16)), {0, -136, 0}), 200, 22);
    card->obj_Job = Build::At(Build::Child(face, "obj_Job")->transform(), {-80, 150, 0})->gameObject();
    card->tex_JobIcon = Build::Texture(card->obj_Job.get(), "tex_JobIcon", 36, 36, 5);
    card->obj_AttackInfo =
        Build::At(Build::Child(face, "obj_AttackInfo")->transform(), {70, 150, 0})->gameObject();
    for (int32_t i = 0; i < kLargeCardArrows; ++i) {
        auto* arrow =
            Build::Sprite(card->obj_AttackInfo.get(), "Arrow" + std::to_string(i), "Arrow_01", 12, 12, 5);
        // Places the arrows on a circle of radius 18, 45 degrees apart, starting at the right:
        // arrow 0 sits at (18, 0), arrow 1 near (12.7, 12.7) and arrow 2 at (0, 18). The index is
        // also the direction bit, so the order must not change.
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        Build::At(arrow, {18.0f * std::cos(angle), 18.0f * std::sin(angle), 0});
        // The two lists grow together, so one index means the same arrow in both: the first is
        // used to show it, the second to change its sprite.
        card->attackInfos.emplace_back(Hidden(arrow->gameObject()));
        card->attackInfos_Sprite.emplace_back(arrow);
    }
    card->stat = Build::At(Build::Child(face, "stat")->transform(), {0, -160, 0})->gameObject();
    card->label_Stat_Attack =
        Build::At(OverArt(Build::Label(card->stat.get(), "label_Stat_Attack", "", 16)), {-50, 0, 0});
    card->label_Stat_Hp = Build::At(OverArt(Build::Label(card->stat.get(), "label_Stat_Hp", "", 16)), {50, 0, 0});
    // Each stat leads with its picture.
    Build::At(Build::Sprite(card->stat.get(), "spr_AP", "Icon_AP", 16, 16, 7), {-84, 0, 0});
    Build::At(Build::Sprite(card->stat.get(), "spr_HP", "Icon_HP", 16, 16, 7), {16, 0, 0});
    card->upGrade = Hidden(Build::At(Build::Child(face, "upGrade")->transform(), {0, 120, 0})->gameObject());
    card->slider_Upgrade_01 = Build::ProgressBar(card->upGrade.get(), "slider_Upgrade_01", 180, 14, 5);
    card->slider_Upgrade_04 = Build::ProgressBar(card->upGrade.get(), "slider_Upgrade_04", 180, 14, 5);
    card->label_Upgrade_Count =
        Build::At(OverArt(Build::Label(card->upGrade.get(), "label_Upgrade_Count", "", 14)), {-20, 0, 0});
    card->label_Upgrade_CountPer =
        Build::At(OverArt(Build::Label(card->upGrade.get(), "label_Upgrade_CountPer", "", 14)), {20, 0, 0});
    // The order matters: SetUpGrade uses the number of the UpGradeType value as an index into this
    // list.
    for (const char* s : {"Piece_Lack", "Piece_Full_Material_Lack", "Piece_Full_Material_Full",
                          "Level_Max_Piece_Lack", "Level_Max_Piece_Full"})
        card->upGrades.emplace_back(Hidden(Build::Child(card->upGrade.get(), s)));
    card->new_Alram = Hidden(
        Build::At(Build::Sprite(face, "new_Alram", "Icon_New", 40, 20, 6), {80, 170, 0})->gameObject());
    card->upGrade_Notice =
        Hidden(Build::At(Build::Sprite(face, "upGrade_Notice", "Icon_Reddot", 16, 16, 6), {95, 170, 0})
                   ->gameObject());
    card->obj_Select =
        Hidden(Build::Sprite(face, "obj_Select", "Frame_Select", kLargeCardWidth + 8, kLargeCardHeight + 8, 7)
                   ->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_L, UIListItem_Ch_L::kTemplate, BuildLargeCard);

// Creates a card under the parent, or without one when the parent is null, and fills it. If the
// template is missing or carries no card component, it logs an error and returns null, so callers
// must check the result.
UIListItem_Ch_L* UIListItem_Ch_L::Make(GameObject* parent, const UnitMetaData& row,
                                       EUtil::CostumeCheck costumeCheck, int32_t costumeId) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_L>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Ch_L: no card template ") + std::string(kTemplate));
        return nullptr;
    }
    card->Initialize(row, costumeCheck, costumeId);
    return card;
}

// Fills the card for a unit row. The costume id, chInfo and ownership are settled first, because
// the icon, names and stats set further down depend on them.
void UIListItem_Ch_L::Initialize(const UnitMetaData& row, EUtil::CostumeCheck costumeCheck,
                                 int32_t costumeId) {
    _tCharacter = row;
    _costumeCheck = costumeCheck;
    chInfo = UnitStat::GetUnitInfo_(row.ID);
    // No player record counts as level 0, and level 0 counts as not owned.
    const int32_t level = chInfo ? chInfo->SyncLevel() : 0;
    bool owned = level > 0;
    switch (costumeCheck) {
        case EUtil::CostumeCheck::IdCheck:
            _costumeId = costumeId;
            // A costume given by id is judged by itself: the card looks owned when the player has
            // that costume, whatever the unit's level. With id 0, the default look, the unit's own
            // ownership stands.
            if (_costumeId > 0) {
                const qoTables* t = RPro::LT();
                owned = t && t->GetCostume(_costumeId) != nullptr;
            }
            break;
        case EUtil::CostumeCheck::NotCheck:
            _costumeId = 0;
            break;
        case EUtil::CostumeCheck::MyCheck:
            // The costume the player's unit is wearing now, or the default look when there is no
            // record.
            _costumeId = chInfo ? chInfo->costumeID : 0;
            break;
    }
    ownedLook_ = owned;
    SetChIcon(owned, false);
    // Has to run before the setters below, since it hides the arrows, the upgrade block and the
    // rarity frames that they show; run after them, it would blank the card.
    Init();
    SetAttackArrow();
    SetStat();
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), row.Rarity);
    SetChJob(row.JobType, owned);
    std::optional<CostumeData> costume;
    if (_costumeId > 0) costume = CostumeDataBase::I().GetCostumeData(_costumeId);
    // The line under the name has two uses. A card for a given costume shows the costume's
    // description, or the unit's when no costume applies; the other cards show the level.
    if (costumeCheck == EUtil::CostumeCheck::IdCheck) {
        SetAnotherName(_costumeId >= 1 && costume ? costume->Desc : row.DescID);
    } else {
        SetLevel(level);
    }
    SetUpgradeData(chInfo ? chInfo->Piece() : 0, level);
    SetName(_costumeId > 0 && costumeCheck == EUtil::CostumeCheck::IdCheck && costume ? costume->NameID
                                                                                      : row.NameID);
    SetHave(owned);
}

// Repeats the fill with the stored arguments, so level, pieces and ownership are read anew. Under
// MyCheck the worn costume is looked up again, while under IdCheck the stored id is used. A card
// never initialized is left alone.
void UIListItem_Ch_L::ReInitialize() {
    if (_tCharacter) Initialize(*_tCharacter, _costumeCheck, _costumeId);
}

// Loads the portrait and greys it when not owned. The costume is already settled in _costumeId, so
// the name is built by id whatever check the card was opened with. The ending selects the size:
// "_S" for the formation picture, "_L" for this card.
void UIListItem_Ch_L::SetChIcon(bool isHave, bool isShowFormation) {
    const std::string name = UnitFormulas::GetUnitIconString(UnitID(), EUtil::CostumeCheck::IdCheck,
                                                             _costumeId, chInfo && chInfo->IsMonster, "") +
                             (isShowFormation ? "_S" : "_L");
    engine::ui::UITexture* tex = texture_Ch_Icon.get();
    engine::TexturePtr texture = UI::LoadTexture("icon", name);
    if (!texture) Debug::Log(ColorString::RedString("textureName = >" + name), DLogType::Log);
    if (!tex) return;
    tex->mainTexture = texture;
    // The grey look of a unit the player does not hold.
    tex->set_color(isHave ? engine::Color::white() : engine::Color(0.45f, 0.45f, 0.45f, 1.0f));
}

// Resets the optional parts to hidden. The selection frame is not among them, so refilling a card
// keeps it selected.
void UIListItem_Ch_L::Init() {
    for (const auto& a : attackInfos) engine::Show(a, false);
    engine::Show(upGrade, false);
    engine::Show(new_Alram, false);
    engine::Show(upGrade_Notice, false);
    for (GameObject* r : UnitIconWidgets::RarityObjsOf(rarity.get())) engine::Show(r, false);
}

// Shows the reach of the unit's normal skill. If the skill or its state group is not found, it
// logs and returns, and the arrows stay hidden as Init left them.
void UIListItem_Ch_L::SetAttackArrow() {
    if (!_tCharacter) return;
    const auto skill = SkillDataBase::I().GetSkillData(_tCharacter->nNormalSkill);
    if (!skill) {
        Debug::Log(
            ColorString::RedString(" NormalSkill ID null = >" + std::to_string(_tCharacter->nNormalSkill)),
            DLogType::Log);
        return;
    }
    const auto group = SkillDataBase::I().GetSkillAbStateGroupData(skill->SkillAbStateGroupID, 1);
    if (!group) {
        Debug::Log(ColorString::RedString("SetAttackArrow SkillAbStateGroupID => " +
                                          std::to_string(skill->SkillAbStateGroupID)),
                   DLogType::Log);
        return;
    }
    static const char* const kArrowSprites[] = {"Arrow_01", "Arrow_02", "Arrow_03"};
    for (size_t i = 0; i < attackInfos.size(); ++i) {
        // Bit i of AttackDirection switches arrow i: a value of 5, binary 101, shows arrows 0 and
        // 2 and hides the rest.
        engine::Show(attackInfos[i], ((group->AttackDirection >> i) & 1) != 0);
        // Ranges 1 to 3 map to the three sprites, so range 2 takes "Arrow_02". Any other range
        // leaves the sprite alone, which also keeps the array index in bounds.
        if (group->Range >= 1 && group->Range <= 3 && i < attackInfos_Sprite.size())
            if (engine::ui::UISprite* s = attackInfos_Sprite[i].get())
                s->set_spriteName(kArrowSprites[group->Range - 1]);
    }
}

void UIListItem_Ch_L::SetStat() {
    if (!_tCharacter) return;
    const auto stat = UnitStat::GetStatValue(_tCharacter->ID, chInfo && chInfo->IsMonster);
    if (!stat) return;
    // The cast drops the fraction rather than rounding: 1234.9 is shown as 1234.
    engine::ui::SetText(label_Stat_Attack, std::to_string(static_cast<int64_t>(stat->AP())));
    engine::ui::SetText(label_Stat_Hp, std::to_string(static_cast<int64_t>(stat->HP())));
}

// The flag is passed on reversed: the texture name helper gets true when the unit is not owned.
void UIListItem_Ch_L::SetChJob(int32_t jobType, bool isHave) {
    if (engine::ui::UITexture* tex = tex_JobIcon.get())
        tex->mainTexture = UI::LoadTexture(
            "icon", UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(jobType), !isHave));
}

// Writes to the same label as SetLevel, so Initialize calls only one of the two.
void UIListItem_Ch_L::SetAnotherName(const std::string& key) {
    engine::ui::SetText(label_chGrade, qoLocalization::Get(key));
}

void UIListItem_Ch_L::SetLevel(int32_t level) {
    if (level < 1) {
        engine::ui::SetText(label_chGrade, qoLocalization::Get("Txt_Not_Acquisition"));
        return;
    }
    const std::string format = qoLocalization::Get("Dat_Lv");
    try {
        // The pattern comes from the localization table, so a malformed one is possible; the raw
        // text is then shown instead of letting the exception leave the card.
        engine::ui::SetText(label_chGrade, base::CsFormat::Format(format, level));
    } catch (const base::FormatError&) {
        engine::ui::SetText(label_chGrade, format);
    }
}

// Finds the upgrade row for the unit's ability id and level, then sorts the card into one state
// from the pieces, materials and gold. SetUpGrade draws that state.
void UIListItem_Ch_L::SetUpgradeData(int32_t piece, int32_t level) {
    _tUpgrade.reset();
    int32_t needed = 0;
    if (_tCharacter) {
        // The table is held for the walk: the list it hands out may be its only owner.
        const auto heldUnitUpgradeDatabase = UnitDataBase::I().UnitUpgradeDatabase();
        for (const UnitUpgradeData& row : *heldUnitUpgradeDatabase)
            if (row.ID == _tCharacter->nGradeAbilityID && static_cast<int32_t>(row.Grade) == level) {
                _tUpgrade = row;
                break;
            }
    }
    if (!_tUpgrade) {
        Debug::Log("chInfo.UnitID : " + std::to_string(chInfo ? chInfo->UnitID : 0), DLogType::Log);
        Debug::Log("chInfo.Level : " + std::to_string(chInfo ? chInfo->Level : 0), DLogType::Log);
        Debug::Log("_tCharacter.Value.nGradeAbilityID : " +
                       std::to_string(_tCharacter ? _tCharacter->nGradeAbilityID : 0),
                   DLogType::Log);
        // No row matches this level, so there is no step to show: the type is None and the needed
        // count stays 0.
        upGradeType = EUtil::UpGradeType::None;
    } else {
        const qoTables* t = RPro::LT();
        const int64_t material = t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, _tUpgrade->UpItemId) : 0;
        needed = _tUpgrade->PieceNum;
        // A row that needs no pieces would divide by zero, so its share is 0. Otherwise 20 of 50
        // pieces fill the bar to 0.4.
        const float share = needed > 0 ? static_cast<float>(piece) / static_cast<float>(needed) : 0.0f;
        // Above level 4 only the pieces are judged, not materials or gold, and the progress goes
        // to the second bar.
        if (level > 4) {
            if (piece < needed) {
                upGradeType = EUtil::UpGradeType::Level_Max_Piece_Lack;
                if (auto* bar = slider_Upgrade_04.get()) bar->set_value(share);
            } else {
                upGradeType = EUtil::UpGradeType::Level_Max_Piece_Full;
            }
        } else if (piece < needed) {
            upGradeType = EUtil::UpGradeType::Piece_Lack;
            // With enough pieces, a unit that has a level also needs the material and the gold,
            // and being short of either gives the lack state: all the items but 4,999 of 5,000
            // gold is still a lack. Without a level, the pieces alone are enough.
            if (auto* bar = slider_Upgrade_01.get()) bar->set_value(share);
        } else if (chInfo && chInfo->Level != 0) {
            const qoDB::User* user = t ? t->Userinfo.get() : nullptr;
            const int64_t gold = user ? user->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
            upGradeType = material < _tUpgrade->UpItemNum || gold < _tUpgrade->Gold
                              ? EUtil::UpGradeType::Piece_Full_Material_Lack
                              : EUtil::UpGradeType::Piece_Full_Material_Full;
        } else {
            upGradeType = EUtil::UpGradeType::Piece_Full_Material_Full;
        }
    }
    SetUpGrade(needed, piece);
}

// Writes the counts and shows the one marker for the present state. All markers are hidden first,
// so the one from an earlier fill does not stay on.
void UIListItem_Ch_L::SetUpGrade(int32_t maxCount, int32_t count) {
    engine::Show(upGrade, true);
    // Only the needed count is grouped: 1200 becomes "/1,200", while the held count is printed as
    // plain digits.
    engine::ui::SetText(label_Upgrade_CountPer, "/" + base::CsFormat::Format("{0:#,##0}", maxCount));
    engine::ui::SetText(label_Upgrade_Count, std::to_string(count));
    for (const auto& s : upGrades) engine::Show(s, false);
    // Cards with the upgrade display turned off hide the whole block again, after the counts have
    // been written.
    if (!IsSetUpgrade) {
        engine::Show(upGrade, false);
        return;
    }
    const auto index = static_cast<int32_t>(upGradeType);
    // The bounds check covers upgrade types that have no marker in the list; for those, only the
    // counts are shown.
    if (index >= 0 && static_cast<size_t>(index) < upGrades.size())
        engine::Show(upGrades[static_cast<size_t>(index)], true);
}

void UIListItem_Ch_L::SetName(const std::string& key) {
    engine::ui::SetText(label_chName, qoLocalization::Get(key));
}

// Stats and attack arrows are shown only on owned cards. Hiding the parent node hides the arrows
// under it, whatever SetAttackArrow did to each.
void UIListItem_Ch_L::SetHave(bool isHave) {
    engine::Show(stat, isHave);
    engine::Show(obj_AttackInfo, isHave);
}

void UIListItem_Ch_L::SetSelect(bool select) {
    engine::Show(obj_Select, select);
}

// Strips the card down for showing a costume. Call it after Initialize, which can show the upgrade
// block, stats and arrows again.
void UIListItem_Ch_L::SetCostumeTemp() {
    engine::Show(obj_Job, false);
    engine::Show(upGrade, false);
    engine::Show(stat, false);
    engine::Show(obj_AttackInfo, false);
}

// Clears the button's handlers before adding the new one, so the card no longer calls OnClick_Unit
// and a second call does not make one tap fire twice.
void UIListItem_Ch_L::SetUnitBtn(std::function<void()> callback) {
    auto* button = btn_Unit.get() ? btn_Unit->GetComponent<engine::ui::UIButton>() : nullptr;
    if (!button) return;
    button->onClick.clear();
    button->onClick.push_back({this, std::move(callback)});
}

// The costume popup is asked first and receives the costume id, where 0 means the default look.
// Otherwise an open waiting room gets the unit's row. With neither open, the tap does nothing.
void UIListItem_Ch_L::OnClick_Unit() {
    if (UIChInfoShowPopup::GetActive()) {
        UIChInfoShowPopup::GetInst()->SelectCostume(_costumeId);
    } else if (UIWaitingRoom_Popup::GetActive() && _tCharacter) {
        if (UIWaitingRoom_Unit* unit = UIWaitingRoom_Popup::GetInst()->Unit.get())
            unit->OnClick_Unit(*_tCharacter);
    }
}
