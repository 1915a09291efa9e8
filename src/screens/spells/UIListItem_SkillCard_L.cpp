/*
 * Draws one spell as a large card, from explicit growth values or from the player's record. Make
 * instantiates the registered template and passes everything to InitInfo, which settles level and
 * grade, calls Init to reset the marks and choose the frame set, then fills texts, textures and
 * the owned or grey look. The small setters adjust a filled card afterwards, and ReInitialize
 * repeats the fill from the stored row and flags. Ownership on the card means a settled level of
 * at least 1.
 */
#include "screens/spells/UIListItem_SkillCard_L.h"

#include <string>

#include "base/CsFormat.h"
#include "enums/UnitEnums.h"
#include "data/CData.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/LobbyUi.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/qoTables.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

constexpr int32_t kSkillCardLWidth = 240;
constexpr int32_t kSkillCardLHeight = 360;

// An empty reference is passed over, so callers need no check of their own.
void SkillCardLShow(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
bool SkillCardLShown(const engine::Ref<GameObject>& go) {
    return go.get() && go->activeSelf();
}
// Each name is also the child's name; r + 7 skips the seven characters of "Rarity_", so
// "Rarity_Hero" with prefix "Frame_Spell_L_" gives the sprite "Frame_Spell_L_Hero". All four start
// hidden until Init passes the set to SetRarity.
GameObject* SkillCardLFrames(GameObject* parent, const char* name, const char* prefix) {
    GameObject* frame = Build::Child(parent, name);
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        Hidden(Build::Sprite(frame, r, std::string(prefix) + (r + 7), kSkillCardLWidth, kSkillCardLHeight, 4)
                   ->gameObject());
    return frame;
}

// Depths set the stacking within the face: picture 3, rarity frames 4, veil 5, selection frame 6,
// action-point mark 7, cost and level texts 8. A new part has to fit into this order, or it covers
// a text or vanishes under the veil.
void BuildSkillCardL(GameObject& root) {
    auto* card = LobbyUi::RowRoot<UIListItem_SkillCard_L>(root);
    // Recycling lists (the waiting room's spell tab) bind their cells through this.
    root.AddComponent<UIScrollView3Item>();
    card->pPanel = Build::Panel(root, "pPanel", 0);
    card->Depth_HighPanel = Build::Panel(root, "Depth_HighPanel", 1);
    auto* button = Build::Button(root, "btn_SkillCard", "", card, &UIListItem_SkillCard_L::OnClick_SkillCard,
                                 kSkillCardLWidth, kSkillCardLHeight, 2);
    GameObject* face = button->gameObject();
    card->texture_Icon = Build::At(Build::Texture(face, "texture_Icon", 200, 200, 3), {0, 40, 0});
    // A spell not held: a dark veil over the card's picture and frame, under its texts.
    engine::ui::UISprite* veil = Build::Sprite(face, "obj_Gray", "black", kSkillCardLWidth, kSkillCardLHeight, 5);
    veil->set_color(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    card->obj_Gray = Hidden(veil->gameObject());
    card->rarityScrollView = SkillCardLFrames(face, "rarityScrollView", "Frame_Spell_L_");
    card->rarityNoScrollView = SkillCardLFrames(face, "rarityNoScrollView", "Frame_Spell_L_");
    card->label_Name = Build::At(Build::Label(face, "label_Name", "", 20), {0, -110, 0});
    // The cost and the level stand over the rarity frame, the cost on its action-point mark and
    // the level after its "Lv." caption, so both read as what they count.
    card->spr_APBg = Build::At(Build::Sprite(face, "spr_APBg", "Icon_AP", 40, 40, 7), {-90, 150, 0});
    card->label_ActionPoint = Build::At(Build::OverPicture(Build::Label(face, "label_ActionPoint", "", 20)), {-90, 150, 0});
    card->label_ActionPoint->set_depth(8);
    card->texture_TypeIcon = Build::At(Build::Texture(face, "texture_TypeIcon", 36, 36, 5), {90, 150, 0});
    card->spr_SymbolFrame = Build::At(Build::Sprite(face, "spr_SymbolFrame", "Btn_Frame03", 44, 44, 5), {-90, -150, 0})
                                ->gameObject();
    card->texture_Symbol = Build::Texture(card->spr_SymbolFrame.get(), "texture_Symbol", 36, 36, 6);
    Build::At(Build::OverPicture(Build::Label(face, "label_LevelCaption", "Lv.", 16)), {62, -150, 0})->set_depth(8);
    // Holds the bare number, because the caption to its left already supplies "Lv."; InitInfo and
    // SetFakeLevel both write it that way.
    card->label_Level = Build::At(Build::OverPicture(Build::Label(face, "label_Level", "", 18)), {84, -150, 0});
    card->label_Level->set_depth(8);
    card->upGrade = Hidden(Build::Child(face, "upGrade"));
    card->obj_Notice = Hidden(Build::Child(face, "obj_Notice"));
    card->obj_ArenaLock = Hidden(Build::Child(face, "obj_ArenaLock"));
    card->obj_Select = Hidden(Build::Sprite(face, "obj_Select", "Frame_Select", kSkillCardLWidth + 8,
                                            kSkillCardLHeight + 8, 6)
                                  ->gameObject());
    card->obj_Amount = Hidden(Build::Child(face, "obj_Amount"));
    card->label_Amount = Build::Label(card->obj_Amount.get(), "label_Amount", "", 16);
    card->obj_LvUpArrow = Hidden(Build::Child(face, "obj_LvUpArrow"));
    // The two arrows are not hidden themselves; their hidden parent keeps them out of sight until
    // SetUpgradeArrow picks one.
    card->lvUpgrade = Build::Child(card->obj_LvUpArrow.get(), "lvUpgrade");
    card->engarveUpgrade = Build::Child(card->obj_LvUpArrow.get(), "engarveUpgrade");
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_SkillCard_L, UIListItem_SkillCard_L::kTemplate, BuildSkillCardL);

// A null parent is allowed. When the template or its card component is missing, the error is
// logged and the caller gets nullptr, so the result must be checked.
UIListItem_SkillCard_L* UIListItem_SkillCard_L::Make(GameObject* parent, const SkillData& data, bool setUpgrade,
                                                     bool scrollView, int32_t lv, int32_t gr, int32_t engrave,
                                                     qoDB::BattleMode mode) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_SkillCard_L>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIListItem_SkillCard_L: no card template ") + kTemplate);
        return nullptr;
    }
    // Puts the card at its parent's origin in natural size, whatever transform the instance came
    // with.
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    card->InitInfo(data, setUpgrade, scrollView, lv, gr, engrave, mode);
    return card;
}

// Relies on _tUserSkill and isScrollView, so InitInfo sets both before calling it. The template
// carries two full sets of rarity frames; one is shown and only that one receives the rarity.
void UIListItem_SkillCard_L::Init() {
    SkillCardLShow(upGrade, false);
    SkillCardLShow(obj_ArenaLock, false);
    SkillCardLShow(obj_Notice, false);
    SkillCardLShow(obj_LvUpArrow, false);
    SkillCardLShow(rarityScrollView, isScrollView);
    SkillCardLShow(rarityNoScrollView, !isScrollView);
    const EUtil::Rarity rarity = _tUserSkill ? _tUserSkill->Rarity : EUtil::Rarity::None;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf((isScrollView ? rarityScrollView : rarityNoScrollView).get()),
                               rarity);
}

// Can be called again on the same card, so every look that depends on ownership is written in both
// directions. For a record at level 3 and grade 2, -1 and -1 settle to 3 and 2 and a copy of the
// record is drawn; explicit values such as 1 and 0 build a fresh skill from them, with the engrave
// argument.
void UIListItem_SkillCard_L::InitInfo(const SkillData& data, bool setUpgrade, bool scrollView, int32_t lv, int32_t gr,
                                      int32_t engrave, qoDB::BattleMode mode) {
    _tUserSkill = data;
    isSetUpgrade = setUpgrade;
    isScrollView = scrollView;
    const qoTables* t = RPro::LT();
    const std::shared_ptr<qoDB::Skill> mine = t ? t->GetMySkill(data.ID) : nullptr;
    if (lv == -1) lv = mine ? mine->Level : 0;
    // The card draws a copy, so that the mode it shows does not change the player's record.
    std::shared_ptr<qoDB::Skill> shown;
    if (gr == -1 && mine) {
        gr = mine->Grade;
        shown = std::make_shared<qoDB::Skill>(*mine);
    } else {
        if (gr == -1) gr = 0;
        shown = std::make_shared<qoDB::Skill>(data.ID, lv, gr, engrave);
    }
    if (shown->Data) shown->Data->BattleMode(mode);
    Init();
    // The piece counter is kept for its callers but never shown on this card.
    Count = lv >= 1 && mine ? mine->Piece : 0;
    const SkillDataBase& db = SkillDataBase::I();
    const int32_t finalMax = db.FinalMaxLevelFromEngraveData(data.Rarity);
    // A spell not held asks for step 0, whatever grade was passed. The first lookup argument turns
    // to 2 only when the step equals the final maximum: with a maximum of 5, grade 4 asks with 1
    // and grade 5 with 2. Without a matching row MaxCount is 0.
    const int32_t step = lv < 1 ? 0 : gr;
    const auto upgrade = db.GetSkillUpGradeData(step == finalMax ? 2 : 1, data.UpgradeId, step);
    MaxCount = upgrade ? upgrade->PieceCount : 0;
    // Decided by the settled level and not by the record, so an explicit level of 1 draws a
    // full-colour card even for a spell the player lacks.
    const bool owned = lv >= 1;
    SkillPanelWidgets::SetSymbol(texture_Symbol.get(), data.UseUnitID, owned);
    SetIsHave(owned);
    engine::ui::SetText(label_Level, std::to_string(lv));
    grade = gr;
    level = lv;
    if (shown->Data)
        SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::LeaderSkill, *shown->Data, texture_Icon.get(),
                                        label_Name.get(), nullptr, label_ActionPoint.get(), nullptr,
                                        texture_TypeIcon.get(), false);
    // Has to follow SetSkillInfo, which is given the same type icon and would otherwise have the
    // last word on it.
    if (!owned && texture_TypeIcon.get())
        texture_TypeIcon->mainTexture = SkillPanelWidgets::GetTextureSkillType(data, false);
    // The grey look of a spell not held: its icon and its cost's mark dimmed.
    const engine::Color look = owned ? engine::Color::white() : kNotOwnedTint;
    if (engine::ui::UITexture* icon = texture_Icon.get()) icon->set_color(look);
    if (engine::ui::UISprite* ap = spr_APBg.get()) ap->set_color(look);
    SkillCardLShow(obj_Gray, !owned);
}

// Level, grade, engrave step and mode of the earlier call are not kept: the record decides again,
// in turn mode, and a text from SetFakeLevel is replaced. Before the first InitInfo this does
// nothing.
void UIListItem_SkillCard_L::ReInitialize() {
    if (_tUserSkill) InitInfo(*_tUserSkill, isSetUpgrade, isScrollView, -1, -1, 0, qoDB::BattleMode::Turn);
}

// Keeps the upper panel exactly one above the lower, as the template builds them with 0 and 1.
void UIListItem_SkillCard_L::SetDepth(int32_t depth) {
    if (pPanel) pPanel->sortingOrder = depth;
    if (Depth_HighPanel) Depth_HighPanel->sortingOrder = depth + 1;
}

void UIListItem_SkillCard_L::SetSortingLayer(const std::string& name) {
    if (pPanel) pPanel->sortingLayerName = name;
    if (Depth_HighPanel) Depth_HighPanel->sortingLayerName = name;
}

void UIListItem_SkillCard_L::SetSelect(bool on) {
    SkillCardLShow(obj_Select, on);
}

// Changes the text alone; Level() still returns the value InitInfo settled.
void UIListItem_SkillCard_L::SetFakeLevel(int32_t fakeLevel) {
    engine::ui::SetText(label_Level, std::to_string(fakeLevel));
}

// The amount is hidden in the template and InitInfo does not show it, so it appears only on cards
// that get this call.
void UIListItem_SkillCard_L::SetAmount(int32_t amount) {
    SkillCardLShow(obj_Amount, true);
    engine::ui::SetText(label_Amount, CData::AmountString(amount));
}

// The reference is to the frame's object, so the sprite is looked up on it. Only the symbol's
// frame changes here; the veil and the tints belong to InitInfo.
void UIListItem_SkillCard_L::SetIsHave(bool isHave) {
    if (GameObject* frame = spr_SymbolFrame.get())
        if (auto* sprite = frame->GetComponent<engine::ui::UISprite>())
            sprite->set_spriteName(isHave ? "Btn_Frame03" : "Btn_Frame03_Dis");
}

// A grade step wins over a level step: with both true the engarveUpgrade arrow shows and lvUpgrade
// is hidden. With both false the parent goes dark and the children keep their state unseen.
void UIListItem_SkillCard_L::SetUpgradeArrow(bool gradeUp, bool levelUp) {
    GameObject* arrow = obj_LvUpArrow.get();
    if (!arrow) return;
    arrow->SetActive(gradeUp || levelUp);
    if (!lvUpgrade || !engarveUpgrade) return;
    if (gradeUp) {
        engarveUpgrade->SetActive(true);
        lvUpgrade->SetActive(false);
    } else if (levelUp) {
        lvUpgrade->SetActive(true);
        engarveUpgrade->SetActive(false);
    }
}

// Reads the veil's own active flag, so it reflects the last InitInfo and is false on a card not
// yet filled.
bool UIListItem_SkillCard_L::IsGray() const {
    return SkillCardLShown(obj_Gray);
}

std::string UIListItem_SkillCard_L::SymbolFrameName() const {
    if (GameObject* frame = spr_SymbolFrame.get())
        if (auto* sprite = frame->GetComponent<engine::ui::UISprite>()) return sprite->spriteName();
    return {};
}
