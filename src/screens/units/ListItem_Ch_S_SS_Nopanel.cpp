/*
 * Builds and fills the square unit card of the unit lists: picture, rarity frame, level, grade,
 * attack arrows, stats and state marks. BuildParts assembles the template's parts, Make creates a
 * card from that template, and InitInfo binds a unit record whose chInfo, tCharacter and costumeId
 * the other methods then read. Attack and health come from GetMaxStatValue or its variant without
 * equipment, and the SetStat methods turn them into text, colour and the death mark. Call InitInfo
 * first and apply a game mode's figures or extra marks afterwards, because it hides marks and
 * rewrites the stats.
 */
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "data/qoLocalization.h"
#include "base/CsFormat.h"
#include "ui/framework/UICommonPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/CSharpMath.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameLogic_Common.h"
#include "core/CFunc.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "engine/Physics.h"
#include "screens/lobby/LobbyUi.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/SkillDescText.h"
#include "state/StageClearRecords.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kNoPanelCardSize = 100;
// Arrow i answers to bit i of the skill's AttackDirection in ArrowsFrom, so four arrows cover bits
// 0 to 3.
constexpr int32_t kNoPanelArrows = 4;

void BuildNoPanelCard(GameObject& root) {
    ListItem_Ch_S_SS_Nopanel::BuildParts(root, *LobbyUi::RowRoot<ListItem_Ch_S_SS_Nopanel>(root));
}

// A synced unit's level is written in green; any other level, and that of a card with no unit, in
// white.
engine::Color NoPanelLevelColour(const qoDB::Unitinfo* u) {
    return u && u->IsSync ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color::white();
}

}  // namespace

// Each part's reference is stored as soon as the part is made, because Init at the end works
// through those references to put the optional marks away. The last number given to most parts is
// the drawing depth: background 4, picture 5, rarity frame 6, then icons and text above them.
void ListItem_Ch_S_SS_Nopanel::BuildParts(GameObject& root, ListItem_Ch_S_SS_Nopanel& cardRef) {
    ListItem_Ch_S_SS_Nopanel* card = &cardRef;
    // The lists bind their own tap to the card's button.
    Build::Widget(&root, "bg", kNoPanelCardSize, kNoPanelCardSize, 4);
    Build::Collider(&root);
    root.AddComponent<engine::ui::UIButton>();
    GameObject* face = &root;
    card->texture_Ch_Icon = Build::Texture(face, "texture_Ch_Icon", 90, 90, 5);
    card->rarity = Build::Child(face, "rarity");
    // Adding 7 to the pointer skips the prefix "Rarity_", so "Rarity_Hero" takes the sprite
    // "Frame_Ch_S_Hero". A new entry must keep a prefix of that length.
    for (const char* r :
         {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        LobbyUi::Hidden(Build::Sprite(card->rarity.get(), r, std::string("Frame_Ch_S_") + (r + 7), kNoPanelCardSize,
                                      kNoPanelCardSize, 6)
                            ->gameObject());
    // The icon's art writes the name across its lower part: the level stands at the right edge above it.
    card->obj_Level = Build::At(Build::Child(face, "obj_Level")->transform(), {38, -10, 0})->gameObject();
    card->label_Level = LobbyUi::OverArt(Build::Label(card->obj_Level.get(), "label_Level", "", 14));
    card->obj_Grade = Build::At(Build::Child(face, "obj_Grade")->transform(), {0, 38, 0})->gameObject();
    card->sprite_Grade = Build::Sprite(card->obj_Grade.get(), "sprite_Grade", "", 60, 12, 7);
    card->AttackInfo = Build::At(Build::Child(face, "AttackInfo")->transform(), {-38, 0, 0})->gameObject();
    // Both lists grow in step, so index i is the same arrow as an object and as a sprite.
    // ArrowsFrom relies on this when it shows the one and renames the other.
    for (int32_t i = 0; i < kNoPanelArrows; ++i) {
        auto* arrow = Build::Sprite(card->AttackInfo.get(), "Arrow_" + std::to_string(i), "Arrow_01", 12, 12, 7);
        card->attackInfos.emplace_back(arrow->gameObject());
        card->attackInfos_Sprite.emplace_back(arrow);
    }
    card->stat = Build::At(Build::Child(face, "stat")->transform(), {0, -60, 0})->gameObject();
    GameObject* attack = Build::At(Build::Child(card->stat.get(), "obj_Attack")->transform(), {-30, 0, 0})->gameObject();
    card->spr_AP = Build::At(Build::Sprite(attack, "spr_AP", "Icon_AP", 12, 12, 7), {-20, 0, 0});
    card->label_Stat_Attack = LobbyUi::OverArt(Build::Label(attack, "label_Stat_Attack", "", 12));
    GameObject* health = Build::At(Build::Child(card->stat.get(), "obj_Hp")->transform(), {10, 0, 0})->gameObject();
    card->spr_HP = Build::At(Build::Sprite(health, "spr_HP", "Icon_HP", 12, 12, 7), {-20, 0, 0});
    card->label_Stat_Hp = LobbyUi::OverArt(Build::Label(health, "label_Stat_Hp", "", 12));
    card->label_Stat_SC = Build::At(LobbyUi::OverArt(Build::Label(face, "label_Stat_SC", "", 14)), {38, 30, 0});
    card->sprActionType = Build::At(Build::Sprite(face, "sprActionType", "", 16, 16, 7), {38, 10, 0});
    // The lock of a unit the player cannot obtain yet: pressing it tells the arena grade that opens it.
    // It draws over every part of the card and stands nearer than the card's own collider, so it
    // takes the touches on it (the card takes the rest).
    auto* lock = Build::At(Build::Sprite(face, "lock_Have", "Icon_Lock", 30, 30, LobbyUi::kCardTextDepth + 1),
                           {0, 0, -1});
    Build::Collider(lock->gameObject());
    lock->gameObject()->AddComponent<engine::ui::UIButton>()->onClick.push_back(
        {card, &ListItem_Ch_S_SS_Nopanel::ArenaLock_OnClick});
    card->lock_Have = lock->gameObject();
    card->new_Alram = Build::At(Build::Sprite(face, "new_Alram", "Icon_New", 24, 16, 8), {-30, 38, 0})->gameObject();
    card->select_Mark =
        Build::Sprite(face, "select_Mark", "Frame_Select", kNoPanelCardSize + 6, kNoPanelCardSize + 6, 8)->gameObject();
    card->equip = Build::Child(face, "equip");
    card->label_Equip = LobbyUi::OverArt(Build::Label(card->equip.get(), "label_Equip", "", 14));
    card->upGrade = Build::At(Build::Child(face, "upGrade")->transform(), {-38, -30, 0})->gameObject();
    card->lvUpgrade = Build::Sprite(card->upGrade.get(), "lvUpgrade", "Icon_LvUp", 16, 16, 8)->gameObject();
    card->elevateUpgrade =
        Build::Sprite(card->upGrade.get(), "elevateUpgrade", "Icon_Elevate", 16, 16, 8)->gameObject();
    card->gGetable = Build::Sprite(face, "gGetable", "Icon_Getable", 40, 20, 8)->gameObject();
    card->obj_Death = Build::Sprite(face, "obj_Death", "Icon_Death", 40, 40, 9)->gameObject();
    card->obj_AdventureUse = Build::Sprite(face, "obj_AdventureUse", "Icon_Adventure", 20, 20, 8)->gameObject();
    card->obj_GetPieceGauge = Build::At(Build::Child(face, "obj_GetPieceGauge")->transform(), {0, -50, 0})->gameObject();
    card->slider_PeiceSlider = Build::ProgressBar(card->obj_GetPieceGauge.get(), "slider_PeiceSlider", 80, 10, 7);
    card->label_Piece = LobbyUi::OverArt(Build::Label(card->obj_GetPieceGauge.get(), "label_Piece", "", 12));
    card->Reddot = Build::At(Build::Sprite(face, "Reddot", "Icon_Reddot", 14, 14, 9), {42, 42, 0})->gameObject();
    // The gain button of a unit not owned, in its two looks above the piece gauge. It does
    // nothing, so it lets the card take the touches on it.
    for (auto* slot : {&card->btn_GainCh, &card->btn_GainCh_Dis}) {
        // The loop runs over the addresses of the two members, so one body builds both buttons and
        // stores each in its own member. Comparing the address tells the greyed look from the
        // normal one.
        const bool dis = slot == &card->btn_GainCh_Dis;
        // High on the card, clear of the unit's name along the bottom of its picture and of the
        // count in the top-right corner.
        auto* button = Build::At(Build::Button(face, dis ? "btn_GainCh_Dis" : "btn_GainCh", "Obtain", 60, 22, 8),
                                 {-8, 24, 0});
        if (auto* collider = button->GetComponent<engine::BoxCollider>()) collider->set_enabled(false);
        if (dis) button->GetComponent<engine::ui::UISprite>()->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1));
        *slot = button->gameObject();
    }
    // No unit is bound yet, so this call puts the marks away and loads no picture.
    card->Init();
    // Init leaves the red dot alone, since SetReddotCheck governs it, so the template has to hide
    // it separately.
    engine::Show(card->Reddot, false);
}

TOV_UI_BUILTIN_TEMPLATE(ListItem_Ch_S_SS_NoPanel, ListItem_Ch_S_SS_Nopanel::kTemplate, BuildNoPanelCard);

// Returns null, after logging an error, when the template is missing or its root has no card
// component, so callers must check the result. The card comes back without a unit; InitInfo still
// has to fill it.
ListItem_Ch_S_SS_Nopanel* ListItem_Ch_S_SS_Nopanel::Make(GameObject* parent) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<ListItem_Ch_S_SS_Nopanel>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("ListItem_Ch_S_SS_Nopanel: no card template ") + kTemplate);
        return nullptr;
    }
    // Set after the card has its parent, so it sits at the parent's origin at normal scale
    // whatever the template's own transform held.
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return card;
}

// ---- pure rules ----------------------------------------------------------------------------------------------

int32_t ListItem_Ch_S_SS_Nopanel::SkillCounter(int32_t value, float skillRate) {
    // The rate takes its share off the full counter. A value of 5 at rate 0.5 loses 2.5, rounded
    // to 2, and shows 3; a value of 7 loses 3.5, rounded to 4, and also shows 3. Rate 0 shows the
    // whole value.
    const float reduction = static_cast<float>(value) * skillRate;
    return value - static_cast<int32_t>(std::nearbyint(reduction));  // the default rounding: halves to even
}

int32_t ListItem_Ch_S_SS_Nopanel::DailyHp(float hpRate, int32_t maxHp) {
    // Rounding up keeps a survivor from reading as dead: 0.001 of 500 is about half a point and
    // shows 1. The death mark depends on this, as ShowRemainingHp sets it at exactly 0.
    const float product = hpRate * static_cast<float>(maxHp);
    return static_cast<int32_t>(std::ceil(product));
}

int32_t ListItem_Ch_S_SS_Nopanel::GuildBattleHp(double hpRate, int32_t maxHp) {
    // Rounds to the nearest point with halves to even, where DailyHp rounds up: 0.5 of 101 is
    // 50.5, which gives 50 here and 51 there.
    return base::CastToInt32(base::RoundHalfEven(static_cast<double>(maxHp) * hpRate));
}

ListItem_Ch_S_SS_Nopanel::HpColour ListItem_Ch_S_SS_Nopanel::DailyHpColour(int32_t current, int32_t maxHp) {
    // Testing for full health first also makes 0 of 0 white. With a maximum of 100, a current
    // value of 100 or more is white, 50 to 99 is yellow and 49 or less is red; exactly half still
    // counts as yellow.
    if (current >= maxHp) return HpColour::White;
    return static_cast<float>(maxHp) * 0.5f > static_cast<float>(current) ? HpColour::Red : HpColour::Yellow;
}

// ---- filling -------------------------------------------------------------------------------------------------

void ListItem_Ch_S_SS_Nopanel::InitInfo(std::shared_ptr<qoDB::Unitinfo> info, bool isSetUpGrade, bool isFormation,
                                        bool isNotice, bool isMy, EUtil::CostumeCheck costumeCheck, int32_t costume,
                                        bool isEquipStat, int32_t aiId) {
    // The unit, its metadata and the costume are stored before any drawing, because Init and the
    // setters below take no unit argument and read these fields instead.
    chInfo = std::move(info);
    my = isMy;
    aiid = aiId;
    // A null record unbinds the unit but redraws nothing, so the card keeps showing what it showed
    // before.
    if (!chInfo) return;
    tCharacter = UnitFormulas::GetUnitOrMonsterMetaData(chInfo->UnitID, chInfo->IsMonster);
    isShowFormation = isFormation;
    chID = chInfo->UnitID;
    // A refilled card starts without the red dot. A list that wants it calls SetReddotCheck(true)
    // after this method.
    SetReddotCheck(false);
    // Settles which costume the picture shows: none, the one the caller names, or the one the
    // record says is worn. An id of 0 means no costume, and Init then judges ownership by the unit
    // instead of the costume.
    switch (costumeCheck) {
        case EUtil::CostumeCheck::NotCheck: costumeId = 0; break;
        case EUtil::CostumeCheck::IdCheck: costumeId = costume; break;
        default: costumeId = chInfo->costumeID; break;
    }
    // Must come before the setters below: it hides the arrows, marks and rarity frames that they
    // switch on again for this unit.
    Init();
    SetAttackArrow();
    SetChGrade();
    if (isEquipStat)
        SetStat(GameMode::None);
    else
        SetStatNoEquip(GameMode::None);
    // An unowned unit shows level 0; its record keeps what it holds.
    SetLevel(chInfo->IsHave ? chInfo->SyncLevel() : 0);
    // The upgrade and notice marks are optional. Init has just hidden them, so a list that does
    // not ask for them gets a card without them.
    if (isSetUpGrade) SetUpGradeArrow();
    if (isNotice) SetNotice();
    // Ownership alone is not enough: an owned unit whose level is 0 does not enable dragging
    // either.
    dragEnabled = chInfo->IsHave && chInfo->SyncLevel() != 0;
    // Init has hidden all the rarity frames, so a unit without metadata is left with no frame and
    // not with the previous unit's.
    if (tCharacter)
        UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), tCharacter->Rarity);
}

// Returns the card to a plain state before it is filled. The equip mark and the stats are the
// exception: they follow equipDeck and IsStatShow, which outlast a change of unit.
void ListItem_Ch_S_SS_Nopanel::Init() {
    for (const auto& a : attackInfos) engine::Show(a, false);
    for (const auto& go : {upGrade, lock_Have, new_Alram, select_Mark, obj_Death, obj_GetPieceGauge, obj_AdventureUse,
                           btn_GainCh, btn_GainCh_Dis})
        engine::Show(go, false);
    for (GameObject* r : UnitIconWidgets::RarityObjsOf(rarity.get())) engine::Show(r, false);
    engine::Show(equip, equipDeck);
    engine::Show(stat, IsStatShow);
    bool owned = chInfo && chInfo->IsHave;
    // With a costume chosen, the picture's owned look depends on the costume and not on the unit.
    // An owned unit shown in a costume the player lacks therefore gets the "_Dis" picture, and so
    // does any costume while the user tables are not there.
    if (costumeId >= 1) {
        const qoTables* t = RPro::LT();
        owned = t && t->GetCostume(costumeId) != nullptr;
    }
    if (chInfo) SetChIcon(owned);
}

void ListItem_Ch_S_SS_Nopanel::Selected(bool isCheck) {
    engine::Show(select_Mark, isCheck);
}

// Init takes the lock off again the next time the card is filled.
void ListItem_Ch_S_SS_Nopanel::SetLock() {
    engine::Show(lock_Have, true);
}

void ListItem_Ch_S_SS_Nopanel::SetEquipDeck(bool isEquip) {
    // Kept as well as shown, because Init reads the flag and would otherwise drop the mark on the
    // next refill.
    equipDeck = isEquip;
    engine::Show(equip, isEquip);
}

void ListItem_Ch_S_SS_Nopanel::SetAdventureUse(bool enable) {
    engine::Show(obj_AdventureUse, enable);
}

// Works on each label's parent, obj_Attack or obj_Hp, so that the icon goes with its figure. The
// stat group above them keeps its own state, and while that is hidden these stay unseen whatever
// is passed here.
void ListItem_Ch_S_SS_Nopanel::SetStatVisible(bool isVisible) {
    if (label_Stat_Attack.get()) engine::Show(label_Stat_Attack->transform()->parent()->gameObject(), isVisible);
    if (label_Stat_Hp.get()) engine::Show(label_Stat_Hp->transform()->parent()->gameObject(), isVisible);
}

void ListItem_Ch_S_SS_Nopanel::SetOffStat() {
    SetStatVisible(false);
}

void ListItem_Ch_S_SS_Nopanel::SetInfoVisible(bool /*isInfo*/, bool isStat) {
    const bool owned = chInfo && chInfo->IsHave;
    if (isStat && chInfo) {
        // A leader keeps its stats but shows no arrows, and an unowned unit shows neither. The
        // first parameter is ignored; isStat alone decides.
        engine::Show(AttackInfo, owned && !chInfo->IsLeader);
        engine::Show(stat, owned);
        return;
    }
    engine::Show(AttackInfo, false);
    engine::Show(stat, false);
}

void ListItem_Ch_S_SS_Nopanel::SetCostumeTemp() {
    engine::Show(upGrade, false);
    engine::Show(stat, false);
    // This hides the whole group. Init and ArrowsFrom switch only the single arrows inside it, so
    // after a refill the arrows stay unseen until SetInfoVisible shows the group again.
    engine::Show(AttackInfo, false);
}

void ListItem_Ch_S_SS_Nopanel::ShowCostumeMarker(bool unitOwned, int32_t costume, int32_t worn) {
    const qoTables* t = RPro::LT();
    // The worn test comes first so that the basic look, costume 0, can also be marked as equipped:
    // with costume 0 and worn 0 an owned unit gets the equipped text. Otherwise the basic look and
    // an owned costume carry no mark, and any other costume reads as not owned, also when the user
    // tables are not there.
    if (unitOwned && costume == worn) {
        engine::Show(equip, true);
        LobbyUi::SetText(label_Equip.get(), qoLocalization::Get("Txt_Deck_List_Equip"));
    } else if (costume < 1 || (t && t->GetCostume(costume))) {
        engine::Show(equip, false);
    } else {
        engine::Show(equip, true);
        LobbyUi::SetText(label_Equip.get(), qoLocalization::Get("Txt_Deck_List_Not_Owned"));
    }
}

void ListItem_Ch_S_SS_Nopanel::SetGetPeiceInfo(bool isHave, int32_t curPiece, int32_t needPiece) {
    // An owned unit needs no piece gauge. Init has already hidden it, so there is nothing to undo.
    if (isHave) return;
    engine::Show(obj_GetPieceGauge, true);
    // A need of no pieces reads as a full gauge.
    if (engine::ui::UIProgressBar* bar = slider_PeiceSlider.get())
        bar->set_value(needPiece > 0 ? static_cast<float>(curPiece) / static_cast<float>(needPiece) : 1.0f);
    // The text keeps the raw counts. With 12 of 30 pieces the bar stands at 0.4 beside "12/30",
    // and a surplus reads as it is, for example "35/30".
    engine::ui::SetText(label_Piece, std::to_string(curPiece) + "/" + std::to_string(needPiece));
}

// Passing true asks for the check and does not force the dot: it appears when a new-unit notice is
// held for chID or when the unit can be obtained. Passing false hides it without a lookup. The
// notice is found by chID, so InitInfo has to come first.
void ListItem_Ch_S_SS_Nopanel::SetReddotCheck(bool enable) {
    bool on = false;
    if (enable) {
        on = NotifyManager::Current().IsDeleteConditionNoti(Notify::NotiDeleteCondition::Manage_TouchNewUnit, chID) ||
             (chInfo && chInfo->GetEnableGet());
    }
    engine::Show(Reddot, on);
}

void ListItem_Ch_S_SS_Nopanel::SetLevel(int32_t level) {
    engine::Show(obj_Level, true);
    if (engine::ui::UILabel* label = label_Level.get()) {
        label->set_text(std::to_string(level));
        label->set_color(NoPanelLevelColour(chInfo.get()));
    }
}

void ListItem_Ch_S_SS_Nopanel::SetChGrade() {
    // Grades start at 1, so a record with grade 0 hides the stars and does not ask for a sprite
    // name.
    if (!chInfo || chInfo->Grade < 1) {
        engine::Show(obj_Grade, false);
        return;
    }
    engine::Show(obj_Grade, true);
    if (engine::ui::UISprite* s = sprite_Grade.get()) s->set_spriteName(UnitFormulas::GetChGradeName(chInfo->Grade, false));
}

void ListItem_Ch_S_SS_Nopanel::SetGradeVisible(bool enabled) {
    // Showing goes through SetChGrade, so a unit without a grade stays without stars even when
    // they are asked for.
    if (enabled) return SetChGrade();
    engine::Show(obj_Grade, false);
}

void ListItem_Ch_S_SS_Nopanel::SetChIcon(bool isHave) {
    engine::ui::UITexture* tex = texture_Ch_Icon.get();
    if (!tex || !chInfo) return;
    // The costume is passed by id because InitInfo has already settled which one applies; asking
    // for the worn one here would override a caller's choice.
    std::string name = UnitFormulas::GetUnitIconString(chInfo->UnitID, EUtil::CostumeCheck::IdCheck, costumeId,
                                                       chInfo->IsMonster, "");
    name += isShowFormation ? "_S" : "_L";
    // The endings add up: a base name X becomes "X_S" in a formation and "X_L" elsewhere, and an
    // unowned unit outside a formation gets "X_L_Dis". Monsters are not collected, so they never
    // take the "_Dis" ending.
    if (!isHave && !chInfo->IsMonster) name += "_Dis";
    if (name == iconName_) return;  // a refilled card keeps the picture it shows
    // Remembered before the load, so a picture that cannot be found is logged once and not looked
    // for again on each refill with the same name.
    iconName_ = name;
    tex->mainTexture = UI::LoadTexture("icon", name);
    if (!tex->mainTexture) Debug::Log("textureName = >" + name, DLogType::UI);
}

void ListItem_Ch_S_SS_Nopanel::SetUpGradeArrow() {
    if (!chInfo || !tCharacter) return;
    // Owned units of level 1 or more get the upgrade arrows. Everything else, including an owned
    // record still at level 0, goes on to the obtain marks at the end.
    if (chInfo->IsHave && chInfo->Level >= 1) {
        // Looked up by the unit's current grade. Without a row neither a level-up nor an elevation
        // is offered, since both conditions below need it.
        const auto elevate = UnitDataBase::GetUnitElevateData(tCharacter->ElevateId, chInfo->Grade);
        // Below the grade's cap only: past it there is no next level to cost.
        const bool belowCap = elevate && chInfo->SyncLevel() < elevate->limitLevel &&
                              chInfo->SyncLevel() < tCharacter->MaxUpgrade;
        const qoDB::LevelupCheckForm form =
            belowCap ? UnitFormulas::GetUnitLevelUpData(chInfo->UnitID, chInfo->SyncLevel(), true) : qoDB::LevelupCheckForm();
        // A synced unit gets no level-up arrow even if the cost could be paid.
        const bool levelUp = belowCap &&
                             form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None && !chInfo->IsSync;
        const bool elevation = elevate && chInfo->Grade < 5 && chInfo->Piece() >= elevate->pieceNum &&
                               form.CurGold() >= elevate->gold;
        engine::Show(upGrade, levelUp || elevation);
        if (lvUpgrade.get() && elevateUpgrade.get()) {
            // Elevation wins when both are possible, so one icon shows at a time. When neither is,
            // the two icons keep their state, unseen because their parent upGrade is hidden.
            if (elevation) {
                engine::Show(elevateUpgrade, true);
                engine::Show(lvUpgrade, false);
            } else if (levelUp) {
                engine::Show(lvUpgrade, true);
                engine::Show(elevateUpgrade, false);
            }
        }
        engine::Show(gGetable, false);
        engine::Show(btn_GainCh, false);
        engine::Show(btn_GainCh_Dis, false);
        return;
    }
    // A unit that can be obtained gets the active button and no lock. Any other gets the grey
    // button and the lock, whose press names the arena grade.
    const bool getable = chInfo->GetEnableGet();
    engine::Show(gGetable, getable);
    engine::Show(btn_GainCh, getable);
    engine::Show(btn_GainCh_Dis, !getable);
    if (!getable) SetLock();
}

void ListItem_Ch_S_SS_Nopanel::SetNotice() {
    if (!new_Alram.get() || !chInfo) return;
    if (UnitFormulas::IsFormationNoticeId(chID, true)) {
        // A unit at level 0, or one whose upGradeType is neither of the two full states, gets the
        // mark at once. For a unit in a full state it depends on the player: the mark appears when
        // the account level found from the experience has reached MenuOpenUpgrade. Without user
        // data or a level row it stays off.
        bool show = chInfo->Level == 0 || (upGradeType != EUtil::UpGradeType::Piece_Full_Material_Full &&
                                            upGradeType != EUtil::UpGradeType::Level_Max_Piece_Full);
        const qoTables* t = RPro::LT();
        if (!show && t && t->Userinfo)
            if (const auto lv = UserDataBase::GetInitUserLevelData(t->Userinfo->Exp()))
                show = lv->Level >= lv->MenuOpenUpgrade;
        if (show) {
            engine::Show(new_Alram, true);
            return;
        }
    }
    // Reached whenever the mark was not shown above. It switches the mark off, so nothing is left
    // over from an earlier call.
    CheckNewDeco();
}

void ListItem_Ch_S_SS_Nopanel::CheckNewDeco() {
    engine::Show(new_Alram, false);
}

void ListItem_Ch_S_SS_Nopanel::SetAttackArrow() {
    ArrowsFrom(true);
}

void ListItem_Ch_S_SS_Nopanel::SetAttackArrow(bool isMyTeam, bool isVisible) {
    // Hiding needs no skill data. Showing works the arrows out afresh, so one whose direction bit
    // is clear stays off even when isVisible is true.
    if (!isVisible) {
        for (const auto& a : attackInfos) engine::Show(a, false);
        return;
    }
    ArrowsFrom(isMyTeam);
}

void ListItem_Ch_S_SS_Nopanel::ArrowsFrom(bool isMyTeam) {
    // Each early return in this method leaves the arrows as they stand, which straight after Init
    // means hidden.
    if (!tCharacter || !chInfo || !SkillDataBase::HasInstance()) return;
    const auto skill = SkillDataBase::I().GetSkillData(tCharacter->nNormalSkill);
    if (!skill) {
        Debug::Log(" NormalSkill ID null = >" + std::to_string(tCharacter->nNormalSkill), DLogType::UI);
        return;
    }
    const auto group = SkillDataBase::I().GetSkillAbStateGroupData(skill->SkillAbStateGroupID, 1);
    if (!group) {
        Debug::Log("SetAttackArrow SkillAbStateGroupID => " + std::to_string(skill->SkillAbStateGroupID), DLogType::UI);
        return;
    }
    std::string sprite;
    // Range 2 gives "Arrow_02" for the player's side and "Arrow_02_Enemy" for the other. A range
    // outside 1 to 3 leaves the name empty, and the arrows then keep the sprite they have.
    if (group->Range >= 1 && group->Range <= 3) sprite = "Arrow_0" + std::to_string(group->Range) + (isMyTeam ? "" : "_Enemy");
    for (size_t i = 0; i < attackInfos.size(); ++i) {
        // An AttackDirection of 5, binary 0101, lights arrows 0 and 2. A unit at level 0 shows
        // none.
        engine::Show(attackInfos[i], ((group->AttackDirection >> i) & 1) != 0 && chInfo->SyncLevel() > 0);
        if (!sprite.empty() && i < attackInfos_Sprite.size())
            if (engine::ui::UISprite* s = attackInfos_Sprite[i].get()) s->set_spriteName(sprite);
    }
}

// ---- stats ---------------------------------------------------------------------------------------------------

void ListItem_Ch_S_SS_Nopanel::GetMaxStatValue_NoEquip(int32_t& maxHp, int32_t& maxAp) {
    if (!tCharacter && chInfo) tCharacter = UnitFormulas::GetUnitOrMonsterMetaData(chInfo->UnitID, chInfo->IsMonster);
    // On this return and the one below the outputs are not written, so callers must set them to 0
    // beforehand, as the setters here do.
    if (!tCharacter || !chInfo) return;
    const auto base = UnitStat::GetStatValue(chInfo->UnitID, chInfo->IsMonster, chInfo->SyncLevel(), chInfo->Grade,
                                             aiid, modAp, modHp);
    if (!base) {
        Debug::Log(" StatID  " + std::to_string(tCharacter->StatID), DLogType::UI);
        return;
    }
    maxAp = static_cast<int32_t>(base->ap);
    maxHp = static_cast<int32_t>(base->hp);
}

void ListItem_Ch_S_SS_Nopanel::GetMaxStatValue(int32_t& maxHp, int32_t& maxAp) {
    if (!tCharacter && chInfo) tCharacter = UnitFormulas::GetUnitOrMonsterMetaData(chInfo->UnitID, chInfo->IsMonster);
    if (!tCharacter || !chInfo) return;
    const auto base = UnitStat::GetStatValue(chInfo->UnitID, chInfo->IsMonster, chInfo->SyncLevel(), chInfo->Grade,
                                             aiid, modAp, modHp);
    if (!base) {
        Debug::Log(" StatID  " + std::to_string(tCharacter->StatID), DLogType::UI);
        return;
    }
    // The player's own equipment is found by unit id. Another player's is not in the local user
    // data, so it is added up from the record in two stages: weapon and armour first, then
    // accessories and added options on top of that total.
    qoDB::StatInfo bonus;
    if (my) {
        bonus = UnitStat::GetEquipItemStat(chInfo->UnitID);
    } else {
        // Another player's unit: the items stored in its record.
        const auto weapon = chInfo->GetOtherUnitEquipmentItem(EUtil::EquipmentType::Attack);
        const auto armour = chInfo->GetOtherUnitEquipmentItem(EUtil::EquipmentType::Defense);
        const auto acce1 = chInfo->GetOtherUnitEquipmentItem(EUtil::EquipmentType::Accessory1);
        const auto acce2 = chInfo->GetOtherUnitEquipmentItem(EUtil::EquipmentType::Accessory2);
        for (const auto& item : {weapon, armour}) {
            const qoDB::StatInfo s = UnitStat::GetEquipItemStatFromEquipItem(item.get());
            // Divided by 100 and floored for each item before adding: two items of 150 each give 1
            // + 1 = 2, not 3.
            bonus.AddStat(std::floor(s.ap / 100.0f), std::floor(s.hp / 100.0f));
        }
        // These totals stay fixed for the rest of the calculation. Accessory and option bonuses
        // are worked out from them and gathered in extra, so none of those bonuses builds on
        // another.
        const float totalAp = base->ap + bonus.ap, totalHp = base->hp + bonus.hp;
        qoDB::StatInfo extra;
        for (const auto& item : {acce1, acce2})
            if (item) extra.AddStat(UnitStat::GetEquipItemStatAcceRate(item.get(), false, totalAp, totalHp));
        for (const auto& item : {weapon, armour, acce1, acce2}) {
            if (!item) continue;
            const qoDB::StatInfo o = UnitStat::GetEquipAddOptionStat(item.get(), totalAp, totalHp);
            extra.AddStat(std::floor(o.ap), std::floor(o.hp));
        }
        bonus.AddStat(extra);
    }
    // Base and bonus lose their fractions separately, so 100.6 and 20.6 give 120, not 121. Adding
    // before the cast would change the figures shown.
    maxAp = static_cast<int32_t>(base->ap) + static_cast<int32_t>(bonus.ap);
    maxHp = static_cast<int32_t>(base->hp) + static_cast<int32_t>(bonus.hp);
}

void ListItem_Ch_S_SS_Nopanel::SetStat(::GameMode gameMode) {
    // If the figures cannot be worked out these zeros stay, and the labels read 0.
    int32_t hp = 0, ap = 0;
    GetMaxStatValue(hp, ap);
    engine::ui::SetText(label_Stat_Attack, std::to_string(ap));
    engine::ui::SetText(label_Stat_Hp, std::to_string(hp));
    // Clears the red or yellow that ShowRemainingHp may have left on a reused card.
    if (engine::ui::UILabel* l = label_Stat_Hp.get()) l->set_color(engine::Color::white());
    SetExclusiveStatUI();
    // A rate of 0 shows the skill's full counter, the state before any of it has been taken off.
    SetSkillStat(0.0f, gameMode);
}

void ListItem_Ch_S_SS_Nopanel::SetStatNoEquip(::GameMode gameMode) {
    int32_t hp = 0, ap = 0;
    // The one difference from SetStat is this source of figures. The exclusive-item icons below
    // are still chosen from the unit's equipment.
    GetMaxStatValue_NoEquip(hp, ap);
    engine::ui::SetText(label_Stat_Attack, std::to_string(ap));
    engine::ui::SetText(label_Stat_Hp, std::to_string(hp));
    if (engine::ui::UILabel* l = label_Stat_Hp.get()) l->set_color(engine::Color::white());
    SetExclusiveStatUI();
    SetSkillStat(0.0f, gameMode);
}

void ListItem_Ch_S_SS_Nopanel::SetStat(const qoDB::DailyUnitInfo& info) {
    engine::ui::UILabel* hpLabel = label_Stat_Hp.get();
    if (!chInfo) {
        if (hpLabel) hpLabel->set_color(engine::Color::white());
        return;
    }
    int32_t maxHp = 0, maxAp = 0;
    GetMaxStatValue(maxHp, maxAp);
    int32_t ap = maxAp;
    int32_t hp = DailyHp(info.Hp, maxHp);
    // The small card raises the shown attack, and both the remaining and the full health, with the
    // run's buffs; the panel-less card shows the unit's own figures.
    if (RaisesWithRunBuffs()) {
        // Buffs apply one after another and drop the fraction each time: an attack of 105 with two
        // buffs of 0.1 goes to 115 and then 126, where one combined factor would give 127. Current
        // and full health are raised alike, so the colour still compares like with like.
        for (const qoDB::DailyUserBuff& buff : info.Buffs) {
            const float factor = buff.Value + 1.0f;
            if (buff.Type == EUtil::DailyDungeonRewardType::APUp) {
                ap = static_cast<int32_t>(factor * static_cast<float>(ap));
            } else if (buff.Type == EUtil::DailyDungeonRewardType::HPUp) {
                hp = static_cast<int32_t>(factor * static_cast<float>(hp));
                maxHp = static_cast<int32_t>(factor * static_cast<float>(maxHp));
            }
        }
    }
    ShowRemainingHp(hp, maxHp, ap);
    // The stored Sp is the share taken off the counter, so a unit that has charged further shows a
    // lower number.
    SetSkillStat(info.Sp, GameMode::DailyDungeon);
}

void ListItem_Ch_S_SS_Nopanel::SetStat_GuildBattle(double unitHp) {
    if (!chInfo) return;
    int32_t maxHp = 0, maxAp = 0;
    GetMaxStatValue(maxHp, maxAp);
    // Attack is shown in full. The skill counter is not touched and keeps what the last fill gave
    // it.
    ShowRemainingHp(GuildBattleHp(unitHp, maxHp), maxHp, maxAp);
}

// Needs a bound unit, because the level is read from chInfo without a check. Both SetStat for the
// daily dungeon and SetStat_GuildBattle return early without one, and a new caller must do the
// same.
void ListItem_Ch_S_SS_Nopanel::ShowRemainingHp(int32_t current, int32_t maxHp, int32_t maxAp) {
    engine::ui::UILabel* hpLabel = label_Stat_Hp.get();
    // Set on each call in both directions, so a card reused for a living unit loses the mark.
    engine::Show(obj_Death, current == 0);
    engine::ui::SetText(label_Stat_Attack, std::to_string(maxAp));
    engine::ui::SetText(label_Stat_Hp, std::to_string(current));
    if (hpLabel) {
        switch (DailyHpColour(current, maxHp)) {
            case HpColour::Red: hpLabel->set_color(engine::Color(1.0f, 0.0f, 0.0f, 1.0f)); break;
            case HpColour::Yellow: hpLabel->set_color(engine::Color(1.0f, 1.0f, 0.0f, 1.0f)); break;
            default: hpLabel->set_color(engine::Color::white()); break;
        }
    }
    // Writes the record's level as it is, whereas InitInfo shows 0 for an unowned unit.
    engine::ui::SetText(label_Level, std::to_string(chInfo->SyncLevel()));
    if (engine::ui::UILabel* l = label_Level.get()) l->set_color(NoPanelLevelColour(chInfo.get()));
}

void ListItem_Ch_S_SS_Nopanel::ShowSkillCounter(bool visible, int32_t value, float skillRate) {
    engine::ui::UILabel* sc = label_Stat_SC.get();
    if (!sc) return;
    // The counter is hidden on its own object, and its text is rewritten only when it is shown, so
    // a hidden counter keeps an old figure.
    engine::Show(sc->gameObject(), visible);
    if (visible) sc->set_text(std::to_string(SkillCounter(value, skillRate)));
}

void ListItem_Ch_S_SS_Nopanel::SetSkillStat(float skillRate, ::GameMode gameMode) {
    if (!tCharacter || !SkillDataBase::HasInstance()) return;
    const auto skill = SkillDataBase::I().GetSkillData(tCharacter->nSkill);
    if (!skill) return;
    const std::string name = SkillDescText::GetTurnActionTypeName(skill->ActionType);
    if (engine::ui::UISprite* s = sprActionType.get()) {
        // An action type without a name hides the icon. The old sprite name stays on it but is
        // replaced before the icon is shown again.
        if (!name.empty()) s->set_spriteName(name);
        engine::Show(s->gameObject(), !name.empty());
    }
    const bool counted = skill->ActionType != 100 && skill->ActionType != 101;  // Passive, Stat
    ShowSkillCounter(counted, ::IsBMode(gameMode) ? skill->ActionValueRT : skill->ActionValue, skillRate);
}

void ListItem_Ch_S_SS_Nopanel::SetSkillStatFromGameMode(float skillRate, qoDB::BattleMode battleMode) {
    if (!tCharacter || !SkillDataBase::HasInstance()) return;
    const auto skill = SkillDataBase::I().GetSkillData(tCharacter->nSkill);
    if (!skill) return;
    // In Real mode both the type and the value come from the skill's RT columns, so a skill can
    // have a counter in one mode and none in the other. The action icon is left as SetSkillStat
    // set it.
    const bool real = battleMode == qoDB::BattleMode::Real;
    const int32_t type = real ? skill->ActionTypeRT : skill->ActionType;
    ShowSkillCounter(type != 100 && type != 101, real ? skill->ActionValueRT : skill->ActionValue, skillRate);
}

void ListItem_Ch_S_SS_Nopanel::SetStatDecreaseLevel(int32_t apDec, int32_t hpDec) {
    int32_t maxHp = 0, maxAp = 0;
    GetMaxStatValue(maxHp, maxAp);
    const auto cut = [](int32_t dec, int32_t full) {
        // The cut is given in ten-thousandths: 2500 takes a quarter off, so 800 shows as 600, and
        // 0 leaves the full figure. The fraction is dropped.
        return static_cast<int32_t>((1.0 - static_cast<double>(dec) / 10000.0) * static_cast<double>(full));
    };
    engine::ui::SetText(label_Stat_Attack, std::to_string(cut(apDec, maxAp)));
    engine::ui::SetText(label_Stat_Hp, std::to_string(cut(hpDec, maxHp)));
}

void ListItem_Ch_S_SS_Nopanel::SetStatBlessOfEve() {
    const qoTables* t = RPro::LT();
    const auto& last = t && t->Userinfo ? t->Userinfo->LastStageInfo : nullptr;
    int32_t elapsed = 0;
    if (last) {
        const double open = (CFunc::UtcNow() - last->OpenedTime).TotalSeconds();
        // Clamped before the cast, because converting a double that does not fit into an int32_t
        // is undefined in C++. An opening time ahead of the clock counts as 0 seconds, and a very
        // long span as INT32_MAX.
        elapsed = open <= 0 ? 0 : open >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(open);
    }
    const auto relief = last ? StoryDataBase::GetReduceLevelStoryPvETime(elapsed) : nullptr;
    // With no last stage or no matching row both cuts are 0, so the card shows its full figures.
    SetStatDecreaseLevel(relief ? relief->apDecrease : 0, relief ? relief->hpDecrease : 0);
}

void ListItem_Ch_S_SS_Nopanel::SetStatPvPRev() {
    int32_t maxHp = 0, maxAp = 0;
    GetMaxStatValue(maxHp, maxAp);
    int64_t hp = maxHp;
    int32_t ap = maxAp;
    // The level's PvP revision row, when there is one, rewrites both figures.
    if (const auto rev = chInfo ? UnitDataBase::GetPVPStatRevisionData(chInfo->SyncLevel()) : std::nullopt) {
        // The revision works on totals that already include the equipment. Without a row for this
        // level those totals are shown unchanged.
        hp = BattleCommon::GameLogic_Common::GetStatRevisionValue(rev->HpRev, static_cast<float>(hp));
        ap = BattleCommon::GameLogic_Common::GetStatRevisionValue(rev->ApRev, static_cast<float>(ap));
    }
    engine::ui::SetText(label_Stat_Attack, std::to_string(ap));
    engine::ui::SetText(label_Stat_Hp, std::to_string(hp));
}

void ListItem_Ch_S_SS_Nopanel::SetExclusiveStatUI() {
    engine::ui::UISprite* apIcon = spr_AP.get();
    engine::ui::UISprite* hpIcon = spr_HP.get();
    if (!apIcon || !hpIcon) return;
    // An item is exclusive when its table row names this very unit as its condition. An empty slot
    // or an item without a row counts as ordinary, and because the sprite is set either way, a
    // reused card loses the special icon.
    const auto exclusive = [this](EUtil::EquipmentType slot) {
        if (!chInfo) return false;
        const auto item = my ? chInfo->GetMyEquipmentItem(slot) : chInfo->GetOtherUnitEquipmentItem(slot);
        const auto row = item ? EquipmentDataBase::I().GetEquipmentData(item->EquipmentID) : std::nullopt;
        return row && row->UnitCondition == chInfo->UnitID;
    };
    apIcon->set_spriteName(exclusive(EUtil::EquipmentType::Attack) ? "Icon_AP_Exclusive" : "Icon_AP");
    hpIcon->set_spriteName(exclusive(EUtil::EquipmentType::Defense) ? "Icon_HP_Exclusive" : "Icon_HP");
}

void ListItem_Ch_S_SS_Nopanel::ArenaLock_OnClick() {
    // Without a row the message still opens and names grade 0.
    const auto row = chInfo ? UnitDataBase::GetUnitMetaData(chInfo->UnitID) : std::nullopt;
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                             base::CsFormat::Format(qoLocalization::Get("Err_Popup_Unit_Info_Arena_Lock"),
                                                    row ? row->ArenaGrade : 0),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIListItem_Ch_S_SS_NoPanel_3Line::SetSkillStatFromGameMode(float skillRate, qoDB::BattleMode battleMode) {
    // Empty references and switched-off cards are skipped, so a card that is switched on later
    // keeps its old counter until this is called again.
    for (const auto& ref : Listitem_Nopanels)
        if (ListItem_Ch_S_SS_Nopanel* card = ref.get(); card && card->gameObject()->activeSelf())
            card->SetSkillStatFromGameMode(skillRate, battleMode);
}
