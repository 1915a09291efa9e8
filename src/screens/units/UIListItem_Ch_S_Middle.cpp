/*
 * Builds the selection card's widgets and fills them in one of three ways: a full unit, a plain
 * unit or an altar slot. Each way gets its card from Create, which can return null, then calls
 * Clear and turns on only the parts it needs. The list setters then adjust single parts of a
 * filled card. Which marks are on is stored nowhere else: the queries read it back from the
 * objects' active flags. The press and release checks share one armed flag.
 */
#include "screens/units/UIListItem_Ch_S_Middle.h"

#include <algorithm>
#include <utility>

#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "ui/framework/UIPopupBase.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UnitIconWidgets.h"

TOV_REGISTER_CALL(UIListItem_Ch_S_Middle, PressCheck);
TOV_REGISTER_CALL(UIListItem_Ch_S_Middle, ReleaseCheck);

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

// Side of the square card. The selection frame follows it at 96, but the offsets in the builder
// are fixed numbers, so a new size means placing those parts again.
constexpr int32_t kMiddleCardSize = 90;

// Every part hangs under the button face, so hiding or moving the face takes the whole card with
// it.
void BuildMiddleCard(GameObject& root) {
    auto* card = LobbyUi::RowRoot<UIListItem_Ch_S_Middle>(root);
    // The screens listing the card bind their own click to this button.
    GameObject* face = LobbyUi::HeldCardFace(root, "btn_Card", kMiddleCardSize);
    card->btn_Card = face;
    card->tex_CharIcon = Build::Texture(face, "tex_CharIcon", 84, 84, 5);
    card->rarity = Build::Child(face, "rarity");
    // r + 7 skips the seven characters of "Rarity_", so "Rarity_Hero" uses the sprite
    // "Frame_Ch_S_Hero". All six frames start hidden, and SetJobAndRarity later passes the unit's
    // rarity on to choose among them.
    for (const char* r :
         {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        Hidden(Build::Sprite(card->rarity.get(), r, std::string("Frame_Ch_S_") + (r + 7), kMiddleCardSize,
                             kMiddleCardSize, 6)
                   ->gameObject());
    card->tex_Job = Build::At(Build::Texture(face, "tex_Job", 24, 24, 7), {-30, 30, 0});
    // The icon's art writes the unit's name across its lower part: the level stands at the right
    // edge and the grade's stars along the top, between the job icon and the remove button.
    card->obj_Level = Build::At(Build::Child(face, "obj_Level")->transform(), {32, -4, 0})->gameObject();
    card->label_Level = LobbyUi::OverArt(Build::Label(card->obj_Level.get(), "label_Level", "", 14));
    card->spr_Grade = Build::At(Build::Sprite(face, "spr_Grade", "", 40, 10, 7), {4, 37, 0});
    card->obj_LockHave = Build::Sprite(face, "obj_LockHave", "Icon_Lock", 30, 30, 8)->gameObject();
    card->obj_Select =
        Build::Sprite(face, "obj_Select", "Frame_Select", kMiddleCardSize + 6, kMiddleCardSize + 6, 8)->gameObject();
    card->obj_Check = Build::Sprite(face, "obj_Check", "Icon_Check", 40, 40, 9)->gameObject();
    card->btn_Remove = Build::At(Build::Button(face, "btn_Remove", "x", 24, 24, 9), {34, 34, 0})->gameObject();
    // This mark is a label, but it is kept as a plain object because its text "E" stays fixed and
    // only its visibility changes.
    card->obj_EquipUnit = LobbyUi::OverArt(Build::Label(face, "obj_EquipUnit", "E", 16))->gameObject();
    card->obj_DispatchUnit = Build::Sprite(face, "obj_DispatchUnit", "Icon_Dispatch", 40, 20, 9)->gameObject();
    card->obj_LackLevel = Build::Sprite(face, "obj_LackLevel", "Icon_LevelLack", 40, 20, 9)->gameObject();
    card->obj_Gauge = Build::At(Build::Child(face, "obj_Gauge")->transform(), {0, -50, 0})->gameObject();
    card->slier_Gauge = Build::ProgressBar(card->obj_Gauge.get(), "slier_Gauge", 80, 10, 7);
    card->label_Gauge = LobbyUi::OverArt(Build::Label(card->obj_Gauge.get(), "label_Gauge", "", 12));
    // The pieces held at the left edge, mirroring the level, off the name.
    card->label_Piece = Build::At(LobbyUi::OverArt(Build::Label(face, "label_Piece", "", 14)), {-32, -4, 0});
    card->tex_Piece = Build::At(Build::Texture(face, "tex_Piece", 20, 20, 7), {-30, -32, 0});
    // Must stay last: Clear works through the refs, so a part assigned after it would miss the
    // hiding and start out visible.
    card->Clear();
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_S_Middle, UIListItem_Ch_S_Middle::kTemplate, BuildMiddleCard);

// The one place where the three Make functions get their card. It returns null, after a log, if
// the template or its component cannot be had. Position and scale are set explicitly so that the
// card sits at its parent's origin at its own size.
UIListItem_Ch_S_Middle* UIListItem_Ch_S_Middle::Create(GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_S_Middle>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_Ch_S_Middle: no card template ") + kTemplate);
        return nullptr;
    }
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return card;
}

UIListItem_Ch_S_Middle* UIListItem_Ch_S_Middle::Make(GameObject* parent, std::shared_ptr<qoDB::Unitinfo> unit,
                                                     bool isEquipShow, bool isDispatchShow, bool isLackLevel,
                                                     bool pieceCoreShow) {
    UIListItem_Ch_S_Middle* card = Create(parent);
    if (card) card->InitInfo(std::move(unit), isEquipShow, isDispatchShow, isLackLevel, pieceCoreShow);
    return card;
}

// Clear has to run before SetChInfo, which turns the equip, dispatch and level marks on but never
// off. Without it a reused card would keep the marks of its previous unit. With a null unit
// SetChInfo returns at once and the marks stay hidden.
void UIListItem_Ch_S_Middle::InitInfo(std::shared_ptr<qoDB::Unitinfo> unit, bool isEquipShow, bool isDispatchShow,
                                      bool isLackLevel, bool pieceCoreShow) {
    unitInfo = std::move(unit);
    Clear();
    SetChInfo(isEquipShow, isDispatchShow, isLackLevel, pieceCoreShow);
}

UIListItem_Ch_S_Middle* UIListItem_Ch_S_Middle::Make_(GameObject* parent, std::shared_ptr<qoDB::Unitinfo> unit) {
    UIListItem_Ch_S_Middle* card = Create(parent);
    if (card) card->InitInfo_(std::move(unit));
    return card;
}

// Level, grade, gauge and marks are absent only because Clear hides them; SetChInfo_ does not
// touch them.
void UIListItem_Ch_S_Middle::InitInfo_(std::shared_ptr<qoDB::Unitinfo> unit) {
    Clear();
    unitInfo = std::move(unit);
    SetChInfo_();
}

UIListItem_Ch_S_Middle* UIListItem_Ch_S_Middle::MakeAltarSynctheticDefault(GameObject* parent,
                                                                           EUtil::Rarity rarityType, bool isLock,
                                                                           EUtil::UnitJobType jobType, bool isJob) {
    UIListItem_Ch_S_Middle* card = Create(parent);
    if (card) card->SetAltarSyntheticDefault(rarityType, isLock, jobType, isJob);
    return card;
}

// No unit is involved: Clear hides the portrait, and on a fresh card unitInfo stays null, so
// UnitID gives 0. The lock is set after Clear, which would hide it again.
void UIListItem_Ch_S_Middle::SetAltarSyntheticDefault(EUtil::Rarity rarityType, bool isLock,
                                                      EUtil::UnitJobType jobType, bool isJob) {
    Clear();
    SetJobAndRarity(jobType, rarityType, isJob);
    engine::Show(obj_LockHave, isLock);
}

int32_t UIListItem_Ch_S_Middle::UnitID() const {
    return unitInfo ? unitInfo->UnitID : 0;
}

// Asks the object's own active flag, so IsCheck, IsSelect and the like report whatever was last
// shown or hidden. An unset ref counts as not shown.
bool UIListItem_Ch_S_Middle::Shown(const engine::Ref<GameObject>& go) {
    return go.get() && go->activeSelf();
}

// Resets visibility only. The unit, the callbacks, an armed press and the texts and textures
// already set all survive, and the rarity parent is turned on, not off.
void UIListItem_Ch_S_Middle::Clear() {
    engine::Show(rarity, true);
    for (const auto& go : {obj_Level, obj_LockHave, obj_Select, obj_Check, btn_Remove, obj_EquipUnit,
                           obj_DispatchUnit, obj_LackLevel, obj_Gauge})
        engine::Show(go, false);
    // These refs hold widgets, and gameObject() is called through them, so each is tested first.
    // The refs in the loop above already hold game objects.
    if (tex_Job.get()) engine::Show(tex_Job->gameObject(), false);
    if (label_Level.get()) engine::Show(label_Level->gameObject(), false);
    if (tex_CharIcon.get()) engine::Show(tex_CharIcon->gameObject(), false);
    if (spr_Grade.get()) engine::Show(spr_Grade->gameObject(), false);
    if (label_Piece.get()) engine::Show(label_Piece->gameObject(), false);
}

// The job texture is loaded only when it will be shown; the rarity frame is set in both cases.
void UIListItem_Ch_S_Middle::SetJobAndRarity(EUtil::UnitJobType job, EUtil::Rarity rarityType, bool showJob) {
    if (engine::ui::UITexture* tex = tex_Job.get()) {
        engine::Show(tex->gameObject(), showJob);
        if (showJob) tex->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(job, false));
    }
    engine::Show(rarity, true);
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), rarityType);
}

// The colour is written each time, so a reused card does not keep the green of a synced unit. It
// depends on the unit the card holds, not on the level passed in, and is white without a unit.
void UIListItem_Ch_S_Middle::SetLevelText(int32_t level) {
    engine::ui::UILabel* label = label_Level.get();
    if (!label) return;
    label->set_text(std::to_string(level));
    label->set_color(unitInfo && unitInfo->IsSync ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color::white());
}

void UIListItem_Ch_S_Middle::SetChInfo(bool isEquipShow, bool isDispatchShow, bool isLackLevel, bool pieceCoreShow) {
    if (!unitInfo) return;
    const auto row = UnitDataBase::GetUnitMetaData(unitInfo->UnitID);
    if (!row) {
        Debug::LogError("UIListItem_Ch_S_Middle: no unit row " + std::to_string(unitInfo->UnitID));
        return;
    }
    const bool owned = unitInfo->IsHave;
    // Any one of the three flags, or a unit the player does not own, selects the icon whose name
    // ends in "_Dis".
    const bool dim = isEquipShow || isDispatchShow || isLackLevel || !owned;
    const std::string icon = UnitFormulas::GetUnitIconString(unitInfo->UnitID, EUtil::CostumeCheck::MyCheck, -1,
                                                             unitInfo->IsMonster, "_S") +
                             (dim ? "_Dis" : "");
    if (engine::ui::UITexture* tex = tex_CharIcon.get()) {
        tex->mainTexture = UI::LoadTexture("icon", icon);
        engine::Show(tex->gameObject(), true);
    }
    // An unowned unit always gets the gauge; an owned one only when the caller asks for it.
    const bool gauge = !owned || pieceCoreShow;
    engine::Show(obj_Gauge, gauge);
    if (gauge) {
        // The total is not capped here: 5 pieces give "5/20" and a bar value of 0.25, while 30
        // give "30/20" and 1.5. The casts to float matter, since integer division would give 0 for
        // any total from 0 to 19.
        const int32_t total =
            UnitDataBase::I().GetUnitTotalPiece(unitInfo->UnitID, unitInfo->Grade, owned, unitInfo->Piece());
        engine::ui::SetText(label_Gauge, std::to_string(total) + "/" + std::to_string(kGaugePieces));
        if (engine::ui::UIProgressBar* bar = slier_Gauge.get())
            bar->set_value(static_cast<float>(total) / static_cast<float>(kGaugePieces));
    }
    // The label is a child of obj_Level, and Clear hides both, so both must be shown again for the
    // number to appear.
    engine::Show(obj_Level, owned);
    if (label_Level.get()) engine::Show(label_Level->gameObject(), owned);
    if (owned) SetLevelText(unitInfo->SyncLevel());
    // A grade of 0 or less shows no stars; Clear has already hidden the sprite.
    if (unitInfo->Grade > 0)
        if (engine::ui::UISprite* s = spr_Grade.get()) {
            engine::Show(s->gameObject(), true);
            s->set_spriteName(UnitFormulas::GetChGradeName(unitInfo->Grade, false));
        }
    SetJobAndRarity(static_cast<EUtil::UnitJobType>(row->JobType), row->Rarity, true);
    // At most one mark is shown, in the order equipped, dispatched, level too low. A unit with
    // both the first and last flags shows only the "E", and IsLackLevelUnit then answers false.
    if (isEquipShow) {
        engine::Show(obj_EquipUnit, true);
    } else if (isDispatchShow) {
        engine::Show(obj_DispatchUnit, true);
    } else if (isLackLevel) {
        engine::Show(obj_LackLevel, true);
    }
}

// Unlike SetChInfo, it never picks the "_Dis" icon, even for a unit the player does not own.
void UIListItem_Ch_S_Middle::SetChInfo_() {
    if (!unitInfo) return;
    const auto row = UnitDataBase::GetUnitMetaData(unitInfo->UnitID);
    if (!row) {
        Debug::LogError("UIListItem_Ch_S_Middle: no unit row " + std::to_string(unitInfo->UnitID));
        return;
    }
    if (engine::ui::UITexture* tex = tex_CharIcon.get()) {
        tex->mainTexture =
            UnitIconWidgets::GetUnitIcon(unitInfo->UnitID, EUtil::CostumeCheck::MyCheck, -1, unitInfo->IsMonster, "_S");
        engine::Show(tex->gameObject(), true);
    }
    SetJobAndRarity(static_cast<EUtil::UnitJobType>(row->JobType), row->Rarity, true);
}

void UIListItem_Ch_S_Middle::SelectCheck(bool isSelect) {
    engine::Show(obj_Check, isSelect);
}

void UIListItem_Ch_S_Middle::SelectItem(bool isSelect) {
    engine::Show(obj_Select, isSelect);
}

// Changes only this mark. The portrait keeps the normal or "_Dis" icon it was filled with, and the
// other marks stay as they are.
void UIListItem_Ch_S_Middle::SetEquip(bool enable) {
    engine::Show(obj_EquipUnit, enable);
}

void UIListItem_Ch_S_Middle::SetDispatch(bool enable) {
    engine::Show(obj_DispatchUnit, enable);
}

// Without customPiece, countStr is ignored and the label reads as a full gauge, "20/20".
void UIListItem_Ch_S_Middle::SetMainPiece(bool enable, bool customPiece, const std::string& countStr) {
    if (label_Piece.get()) engine::Show(label_Piece->gameObject(), enable);
    if (!enable) return;
    engine::ui::SetText(label_Piece, customPiece ? countStr
                                                 : std::to_string(kGaugePieces) + "/" + std::to_string(kGaugePieces));
}

// The bracket codes colour the number: a selected card with 3 pieces gets "[ff0000]3[-]", which is
// red, and an unselected one is white.
void UIListItem_Ch_S_Middle::SetListPiece(bool enable, bool isSelect, int32_t pieceCount) {
    if (label_Piece.get()) engine::Show(label_Piece->gameObject(), enable);
    if (!enable) return;
    engine::ui::SetText(label_Piece,
                        std::string(isSelect ? "[ff0000]" : "[ffffff]") + std::to_string(pieceCount) + "[-]");
}

// Shows the caller's level whether or not the unit is owned, where SetChInfo uses the unit's
// SyncLevel. The colour still follows the held unit.
void UIListItem_Ch_S_Middle::SetListLevel(bool enable, int32_t level) {
    engine::Show(obj_Level, enable);
    if (label_Level.get()) engine::Show(label_Level->gameObject(), enable);
    if (enable) SetLevelText(level);
}

void UIListItem_Ch_S_Middle::SetListGrade(bool enable, int32_t grade) {
    engine::ui::UISprite* s = spr_Grade.get();
    if (!s) return;
    engine::Show(s->gameObject(), enable);
    if (enable) s->set_spriteName(UnitFormulas::GetChGradeName(grade, false));
}

// Replaces both callbacks at once. Either may be empty, since each is tested before it is called.
// An armed press stays armed.
void UIListItem_Ch_S_Middle::SetPressReleaseCallBack(PressCallback pressCb, ReleaseCallback releaseCb) {
    pressCallback = std::move(pressCb);
    releaseCallback = std::move(releaseCb);
}

// The flag stays set after firing, so each further call fires again until a release. Three presses
// and a release run the press callback twice and the release callback once.
void UIListItem_Ch_S_Middle::PressCheck() {
    if (!isPress) {
        isPress = true;
        return;
    }
    if (pressCallback) pressCallback(unitInfo);
}

// An unarmed release is ignored, so one arming gives at most one release callback. It also runs
// after a single press that never fired the press callback. The flag is cleared first, so the
// callback already sees the card unarmed.
void UIListItem_Ch_S_Middle::ReleaseCheck() {
    if (!isPress) return;
    isPress = false;
    if (releaseCallback) releaseCallback();
}
