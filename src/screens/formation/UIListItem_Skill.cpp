/*
 * Builds the skill card's template at start-up, then fills, marks and stacks the cards made from
 * it. Make instantiates a card, binds it to the skill's id and passes it to InitInfo, which resets
 * the marks, looks up the skill's table row and derives the piece counter, arrows, rarity frame
 * and grey look. The record, row and counts stored there feed the later calls, so the join button,
 * the upgrade check and the piece animation work from the last filling. The click handlers at the
 * end pass on to the active formation and do nothing without one.
 */
#include "screens/formation/UIListItem_Skill.h"

#include <string>

#include "base/CsFormat.h"
#include "data/CData.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/formation/FormationDrag.h"
#include "screens/formation/UIFormation.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Returns the object it hides, so the builder can create a part, hide it and store it in one
// expression.
GameObject* SkillCardHidden(GameObject* go) {
    go->SetActive(false);
    return go;
}
// An empty reference is skipped, so callers need not check whether a card has the part.
void SkillCardShow(const engine::Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}
// Reads the object's own flag, not its parents': a part under a hidden parent can still count as
// shown here.
bool SkillCardShown(const engine::Ref<GameObject>& go) {
    return go.get() && go->activeSelf();
}

void BuildSkillCard(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* card = root.AddComponent<UIListItem_Skill>();
    auto* face = root.AddComponent<engine::ui::UISprite>();
    face->set_width(90);
    face->set_height(120);
    face->set_depth(2);
    Build::Collider(&root);
    root.AddComponent<engine::ui::UIButton>();
    FormationDeckCard::BuildParts(root, *card, "btn_Join");
    // The card's three panels: the card, its fixed-slot frame and the marks above it. Until an
    // owner sets them, they draw and take touches with the list around the card.
    card->pPanel = Build::FollowingPanel(Build::Panel(&root));
    card->Depth_HighPanel = Build::FollowingPanel(Build::Panel(root, "Depth_HighPanel"));
    card->obj_InDeck = SkillCardHidden(Build::Child(card->Depth_HighPanel->gameObject(), "obj_InDeck"));
    card->obj_UseLock = SkillCardHidden(Build::Child(card->Depth_HighPanel->gameObject(), "obj_UseLock"));
    card->label_Level = Build::At(Build::Label(root, "label_Level", "", 16), {0, -50, 0});
    card->tex_Icon = Build::At(Build::Texture(root, "tex_Icon", 64, 64, 3), {0, 4, 0});
    card->rarityScrollView = Build::Child(root, "rarityScrollView");
    card->rarityNoScrollView = SkillCardHidden(Build::Child(root, "rarityNoScrollView"));
    card->pNoScrollViewPanel = Build::FollowingPanel(Build::Panel(card->rarityNoScrollView.get()));
    // Both layouts get the same four frames, all hidden until a rarity is set. Adding 7 skips
    // "Rarity_", so "Rarity_Hero" takes the sprite "Frame_Spell_Hero".
    for (GameObject* frames : {card->rarityScrollView.get(), card->rarityNoScrollView.get()})
        for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
            SkillCardHidden(
                Build::At(Build::Sprite(frames, r, std::string("Frame_Spell_") + (r + 7), 76, 76, 4), {0, 4, 0})
                    ->gameObject());
    card->label_ActionPoint = Build::At(Build::OverPicture(Build::Label(root, "label_ActionPoint", "", 14)), {-30, 28, 0});
    card->label_ActionPoint->set_depth(6);
    card->tex_TypeIcon = Build::At(Build::Texture(root, "tex_TypeIcon", 22, 22, 6), {30, 28, 0});
    card->tex_Symbol = Build::At(Build::Texture(root, "tex_Symbol", 22, 22, 6), {-30, -26, 0});
    card->obj_Gray = SkillCardHidden(Build::Child(root, "obj_Gray"));
    card->obj_Symbol = Build::Child(root, "tex_Symbol");
    card->upGrade = SkillCardHidden(Build::Child(root, "upGrade"));
    card->label_Count = Build::Label(card->upGrade.get(), "label_Count", "", 14);
    card->label_MaxCount = Build::Label(card->upGrade.get(), "label_MaxCount", "", 14);
    card->slider_Upgrade_01 = Build::Slider(card->upGrade.get(), "slider_Upgrade_01", 80, 10, 3);
    card->slider_Upgrade_04 = Build::Slider(card->upGrade.get(), "slider_Upgrade_04", 80, 10, 3);
    card->obj_LvUpArrow = SkillCardHidden(Build::Child(root, "obj_LvUpArrow"));
    card->lvUpgrade = Build::Child(card->obj_LvUpArrow.get(), "lvUpgrade");
    card->engraveUpgrade = Build::Child(card->obj_LvUpArrow.get(), "engraveUpgrade");
    card->obj_UnableParty = SkillCardHidden(Build::Child(root, "obj_UnableParty"));
    card->btn_JoinDis = SkillCardHidden(Build::Button(root, "btn_Join_Dis", "Join", 80, 40, 4)->gameObject());
    card->obj_Amount = SkillCardHidden(Build::Child(root, "obj_Amount"));
    card->label_Amount = Build::Label(card->obj_Amount.get(), "label_Amount", "", 14);
    card->label_Name = Build::At(Build::Label(root, "label_SkillName", "", 14), {0, 50, 0});
    // The dimming cover lies on the high panel, at 60% black, so it darkens the card's picture
    // beneath; SetActiveLockBlackScreen switches it.
    auto* dim = Build::Sprite(card->Depth_HighPanel->gameObject(), "spr_LockBlack", "Black", 90, 120, 10);
    dim->set_color(engine::Color(0, 0, 0, 0.6f));
    dim->gameObject()->SetActive(false);
    card->spr_LockBlackScreens.emplace_back(dim);
    auto* open = root.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::string(UIListItem_Skill::kOpenClip);
    clip->length = 0.5f;
    open->AddClip(clip);
    card->ani_Open = open;
}

// Runs during static initialization, so the template is registered before Make can ask for it by
// name in normal play.
[[maybe_unused]] const bool kSkillCardTemplate = [] {
    engine::Templates::Register(UIListItem_Skill::kTemplate, BuildSkillCard);
    return true;
}();

}  // namespace

// Returns nullptr when the template or its card component is missing. A null skill still gives a
// card, bound to id 0 and left unfilled.
UIListItem_Skill* UIListItem_Skill::Make(GameObject* parent, const std::shared_ptr<qoDB::Skill>& skill,
                                         bool isScrollView, bool isSetUpGrade, bool isNotice,
                                         bool isShowUpgradeArrow) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Skill>() : nullptr;
    if (!card) return nullptr;
    card->BindId(skill ? skill->SkillID : 0, true);
    if (skill) card->InitInfo(skill, isScrollView, isSetUpGrade, isNotice, isShowUpgradeArrow);
    return card;
}

// Clears what an earlier filling may have left on a recycled card. The in-deck mark is the
// exception: it follows equipDeck, which survives a refill. skillInfo and isScrollView must
// already be stored, as the layout and the table row are taken from them.
void UIListItem_Skill::Init() {
    SkillCardShow(obj_InDeck, equipDeck);
    SkillCardShow(upGrade, false);
    SkillCardShow(btn_Change, false);
    SkillCardShow(obj_LvUpArrow, false);
    SkillCardShow(obj_UnableParty, false);
    SkillCardShow(btn_Join, false);
    SkillCardShow(btn_JoinDis, false);
    NoScrollView(isScrollView);
    _tUserSkill = skillInfo ? SkillDataBase::I().GetSkillData(skillInfo->SkillID) : std::nullopt;
}

// The order matters: the fields are stored before Init reads them, and SetUpgradeData needs the
// table row Init looks up and produces the counts the labels below print.
void UIListItem_Skill::InitInfo(const std::shared_ptr<qoDB::Skill>& skill, bool scrollView, bool isSetUpGrade,
                                bool /*isNotice: the notice marker stays hidden*/, bool isShowUpgradeArrow) {
    skillInfo = skill;
    isScrollView = scrollView;
    Init();
    IsSetUpgrade = isSetUpGrade;
    SetUpgradeData();
    // A missing skill counts as level 0, so the card shows "0" and is drawn grey.
    const int32_t level = skillInfo ? skillInfo->Level : 0;
    engine::ui::SetText(label_Level, std::to_string(level));
    // Init has just hidden the upGrade group, so writing these labels does not by itself make the
    // counter visible.
    if (isSetUpGrade) {
        engine::ui::SetText(label_MaxCount, "/" + base::CsFormat::Format("{0:#,##0}", MaxCount));
        engine::ui::SetText(label_Count, std::to_string(Count));
    }
    // Without the flag the arrow stays hidden, as Init left it.
    if (isShowUpgradeArrow) UpgradeCheck();
    if (_tUserSkill) {
        // Both layouts are given the rarity, so NoScrollView can switch between them later without
        // a refill.
        for (const auto* frames : {&rarityScrollView, &rarityNoScrollView})
            UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(frames->get()), _tUserSkill->Rarity);
        SkillPanelWidgets::SetSymbol(tex_Symbol.get(), _tUserSkill->UseUnitID, skillInfo && skillInfo->IsHave);
        if (skillInfo && skillInfo->Data)
            SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::LeaderSkill, *skillInfo->Data, tex_Icon.get(), nullptr,
                                            nullptr, label_ActionPoint.get(), nullptr, tex_TypeIcon.get(), false);
        engine::ui::SetText(label_Name, qoLocalization::Get(_tUserSkill->NameID));
        // The object's name carries the unit's id: a UseUnitID of 12 gives "tex_Symbol_12".
        if (obj_Symbol) obj_Symbol->set_name("tex_Symbol_" + std::to_string(_tUserSkill->UseUnitID));
    }
    // Level 0: known only by its pieces, drawn grey (a tint: the renderer has no grey shaders).
    if (engine::ui::UITexture* icon = tex_Icon.get()) icon->set_color(level == 0 ? kGrayTint : engine::Color::white());
    SkillCardShow(obj_Gray, level == 0);
    // In the formation a skill already in the deck cannot be dragged in again; elsewhere the drag
    // is left as it is.
    if (UIFormation::GetActive())
        if (auto* drag = gameObject()->GetComponent<UIDragDropItemSlot>()) drag->set_enabled(!equipDeck);
}

// Compares the pieces owned with those the next step costs. With 30 of 50 pieces below the final
// level, fill is 0.6, the state is Piece_Lack and slider_Upgrade_01 shows it; at the final level
// the same counts give Level_Max_Piece_Lack on slider_Upgrade_04. An early return leaves
// upGradeType untouched, so it describes this skill only when _upGradeData is set.
void UIListItem_Skill::SetUpgradeData() {
    Count = skillInfo ? skillInfo->Piece : 0;
    MaxCount = 0;
    // A recycled card keeps no upgrade row of the spell it showed before.
    _upGradeData.reset();
    if (!skillInfo || !_tUserSkill) return;
    const SkillDataBase& db = SkillDataBase::I();
    const int32_t finalMax = db.FinalMaxLevelFromEngraveData(_tUserSkill->Rarity);
    // Type 2 rows are asked for only at the final level, type 1 rows below it.
    const int32_t type = skillInfo->Level == finalMax ? 2 : 1;
    _upGradeData = db.GetSkillUpGradeData(type, _tUserSkill->UpgradeId, skillInfo->Level);
    if (!_upGradeData) return;
    MaxCount = _upGradeData->PieceCount;
    // The casts keep the fraction, which integer division would cut to 0. A MaxCount of 0 gives an
    // empty bar instead of a division by zero, while any Count from 0 up then counts as full.
    const float fill = MaxCount > 0 ? static_cast<float>(Count) / static_cast<float>(MaxCount) : 0.0f;
    if (skillInfo->Level == finalMax) {
        if (Count >= MaxCount) {
            upGradeType = UpGradeType::Level_Max_Piece_Full;
        } else {
            upGradeType = UpGradeType::Level_Max_Piece_Lack;
            if (slider_Upgrade_04) slider_Upgrade_04->set_value(fill);
        }
    } else if (Count >= MaxCount) {
        // Decided on pieces alone: no gold or other material is checked here, whatever the state's
        // name suggests.
        upGradeType = UpGradeType::Piece_Full_Material_Full;
    } else {
        upGradeType = UpGradeType::Piece_Lack;
        if (slider_Upgrade_01) slider_Upgrade_01->set_value(fill);
    }
}

// True when the skill is below its final level and both the pieces and the gold for the next
// engraving are there. A cost of -1 in the engrave row, for gold or pieces, rules the step out.
bool UIListItem_Skill::EngravePossible(const qoDB::Skill& skill, const SkillData& row) {
    const SkillDataBase& db = SkillDataBase::I();
    if (!row.engraveOn || skill.Level >= db.FinalMaxLevelFromEngraveData(row.Rarity)) return false;
    const auto engrave = db.GetSkillEngraveData(skill.Engrave, row.Rarity);
    if (!engrave || engrave->gold == -1 || engrave->pieceNum == -1) return false;
    if (skill.Piece < engrave->pieceNum) return false;
    const qoTables* t = RPro::LT();
    // Without user tables the gold counts as 0, so only an engraving that costs none could pass.
    const int64_t gold = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
    return gold >= engrave->gold;
}

// The ceiling here is the one for the skill's current engraving, not the final level
// EngravePossible uses. Level 0, a skill known only by its pieces, cannot be levelled. The cost
// check comes last, so upgrade data is fetched only for a level that can rise.
bool UIListItem_Skill::LevelUpPossible(const qoDB::Skill& skill, const SkillData& row) {
    const int32_t stepMax = SkillDataBase::I().GetSkillEngraveMaxLevel(skill.Engrave, row.Rarity);
    if (skill.Level < 1 || skill.Level >= stepMax || !row.engraveOn) return false;
    return UnitFormulas::GetSkillUpgradeData(skill.SkillID, skill.Level).ImpossiblePopupType() ==
           EUtil::UpgradeImpossibleType::None;
}

void UIListItem_Skill::UpgradeCheck() {
    if (!skillInfo || !_tUserSkill) return;
    SetUpgradeArrow(EngravePossible(*skillInfo, *_tUserSkill), LevelUpPossible(*skillInfo, *_tUserSkill));
}

// Engraving wins when both are possible. When neither is, only the parent is hidden and the two
// variants keep their old flags, which is why the queries further down test the parent as well.
void UIListItem_Skill::SetUpgradeArrow(bool isEngraveOn, bool isLvUp) {
    GameObject* arrow = obj_LvUpArrow.get();
    if (!arrow) return;
    arrow->SetActive(isEngraveOn || isLvUp);
    if (!lvUpgrade || !engraveUpgrade) return;
    if (isEngraveOn) {
        engraveUpgrade->SetActive(true);
        lvUpgrade->SetActive(false);
    } else if (isLvUp) {
        lvUpgrade->SetActive(true);
        engraveUpgrade->SetActive(false);
    }
}

// The offset advances past a missing panel too, so each keeps its fixed place: from 10 the card
// gets 10, the fixed-slot frame 11 and the marks 12, even if the frame has no panel.
void UIListItem_Skill::SetDepth(int32_t nDepth) {
    int32_t k = 0;
    for (auto* p : {pPanel.get(), pNoScrollViewPanel.get(), Depth_HighPanel.get()}) {
        if (p) {
            p->Pin();
            p->set_depth(nDepth + k);
        }
        ++k;
    }
}

// Stacks the card directly above the given panel. Counting starts at 1 so that no part shares its
// depth: a panel at depth 20 and order 5 gives 21, 22, 23 and orders 6, 7, 8. The panels stop
// following the outer one first, as they now carry their own layer and order.
void UIListItem_Skill::SetDepth(const engine::ui::UIPanel& panel) {
    int32_t k = 1;
    for (auto* p : {pPanel.get(), pNoScrollViewPanel.get(), Depth_HighPanel.get()}) {
        if (p) {
            p->followsOuterPanel = false;
            p->sortingLayerName = panel.sortingLayerName;
            p->set_depth(panel.depth() + k);
            p->sortingOrder = panel.sortingOrder + k;
        }
        ++k;
    }
}

// Changes the layer alone; depths and sorting orders stay as set before.
void UIListItem_Skill::SetSortName(const std::string& name) {
    for (auto* p : {pPanel.get(), pNoScrollViewPanel.get(), Depth_HighPanel.get()}) {
        if (!p) continue;
        p->Pin();
        p->sortingLayerName = name;
    }
}

void UIListItem_Skill::SetShopCard(int32_t amount) {
    if (auto* button = gameObject()->GetComponent<engine::ui::UIButton>()) {
        // Earlier handlers are cleared so that a card set up twice still reacts once per click.
        // The handler holds a Ref and tests it on the click instead of capturing the bare pointer.
        button->onClick.clear();
        engine::Ref<UIListItem_Skill> self(this);
        button->onClick.push_back(engine::ui::EventDelegate([self] {
            if (UIListItem_Skill* c = self.get()) c->SkillCardOnClick();
        }));
    }
    SetAmount(amount);
    constexpr int32_t kShopDepth = 802;
    // Unlike SetDepth, a missing panel uses up no number here: normally the card gets 802 and its
    // marks 803, but the marks get 802 if the card has no panel. The fixed-slot frame's panel is
    // left alone.
    int32_t depth = kShopDepth;
    for (auto* p : {pPanel.get(), Depth_HighPanel.get()}) {
        if (!p) continue;
        p->Pin();
        p->sortingLayerName = "UIBase";
        p->set_depth(depth++);
    }
}

// Adds the drag switch to SetEquipDeck, which on its own changes only the flag and the mark.
void UIListItem_Skill::SetEquip(bool inDeck) {
    SetEquipDeck(inDeck);
    if (UIFormation::GetActive())
        if (auto* drag = gameObject()->GetComponent<UIDragDropItemSlot>()) drag->set_enabled(!inDeck);
}

void UIListItem_Skill::SetEquipDeck(bool inDeck) {
    equipDeck = inDeck;
    SkillCardShow(obj_InDeck, inDeck);
}

// Leaves the in-deck mark as it is, unlike the small unit card, which hides it for a used unit.
void UIListItem_Skill::SetUnitLock(bool used) {
    SkillCardShow(obj_UseLock, used);
}

bool UIListItem_Skill::UnitLockShown() const {
    return SkillCardShown(obj_UseLock);
}

// Greys btn_Join itself through its button state and never touches btn_JoinDis; the overload
// without arguments swaps the two objects instead.
void UIListItem_Skill::SetJoinBtn(bool show, bool enabled) {
    GameObject* b = btn_Join.get();
    if (!b) return;
    b->SetActive(show);
    if (auto* button = b->GetComponent<engine::ui::UIButton>()) button->set_isEnabled(enabled);
}

// True shows the mark; neither the join button nor the drag changes with it.
void UIListItem_Skill::SetUnablePartyEnable(bool enable) {
    SkillCardShow(obj_UnableParty, enable);
}

// True shows the scrolling frames, the reverse of what the name suggests and of the unit card's
// method of that name. Init therefore passes isScrollView unchanged.
void UIListItem_Skill::NoScrollView(bool isSet) {
    SkillCardShow(rarityScrollView, isSet);
    SkillCardShow(rarityNoScrollView, !isSet);
}

// A skill in the deck gets the disabled look and a free one the live button, but only from level
// 1: a skill known just by its pieces shows neither.
void UIListItem_Skill::SetJoinBtn() {
    if (equipDeck) {
        SkillCardShow(btn_Join, false);
        SkillCardShow(btn_JoinDis, true);
        return;
    }
    SkillCardShow(btn_JoinDis, false);
    SkillCardShow(btn_Join, skillInfo && skillInfo->Level >= 1);
}

void UIListItem_Skill::SetJoinBtnOff() {
    SkillCardShow(btn_Join, false);
    SkillCardShow(btn_JoinDis, false);
}

// Animates a gain of count pieces on top of skillInfo->Piece, so the record must still hold the
// amount before the gain. With 20 pieces, a gain of 5 and a cost of 50, the bar starts at 0.4 and
// its roll gets 20, 25 and 50, while the label rolls to 25. Nothing happens while the upGrade
// group is hidden.
engine::Routine UIListItem_Skill::StartPieceCountNumber_1(int32_t count, bool isOpen) {
    GameObject* group = upGrade.get();
    if (!group || !group->activeSelf()) co_return;
    const int32_t pieces = skillInfo ? skillInfo->Piece : 0;
    engine::ui::UILabel* countLabel = label_Count.get();
    if (countLabel) countLabel->set_text(std::to_string(pieces));
    RollingNumbers* rolling = countLabel ? countLabel->gameObject()->GetComponent<RollingNumbers>() : nullptr;
    if (isOpen && rolling) rolling->MoveToTime(0, count + pieces, "");
    // Only the slider that is switched on is rolled. This runs whether or not isOpen is set; that
    // flag governs the label alone.
    for (engine::ui::UISlider* slider : {slider_Upgrade_01.get(), slider_Upgrade_04.get()}) {
        if (!slider || !slider->gameObject()->activeSelf()) continue;
        slider->set_value(MaxCount > 0 ? static_cast<float>(pieces) / static_cast<float>(MaxCount) : 0.0f);
        if (auto* roll = slider->gameObject()->GetComponent<RollingSliders>()) {
            roll->value01 = static_cast<float>(pieces);
            roll->value02 = static_cast<float>(count + pieces);
            roll->value03 = static_cast<float>(MaxCount);
            roll->Play(EUtil::RollingSliderType::Direction, false);
        }
    }
    if (isOpen && rolling) {
        // Holds the routine for as long as the label rolls, then leaves early so the line below
        // does not put the old piece count over the rolled total.
        co_await engine::WaitForSeconds{rolling->m_During};
        co_return;
    }
    if (engine::ui::UILabel* l = label_Count.get()) l->set_text(std::to_string(pieces));
}

// Init does not hide the amount again, so it stays visible when the card is refilled.
void UIListItem_Skill::SetAmount(int32_t amount) {
    SkillCardShow(obj_Amount, true);
    engine::ui::SetText(label_Amount, CData::AmountString(amount));
}

bool UIListItem_Skill::ArrowShown() const { return SkillCardShown(obj_LvUpArrow); }
// The parent is tested first because a variant keeps its own flag while the arrow is hidden.
bool UIListItem_Skill::EngraveVariantShown() const { return ArrowShown() && SkillCardShown(engraveUpgrade); }
// The builder leaves both variants switched on, so the level-up one counts only once the engraving
// one is off.
bool UIListItem_Skill::LevelUpVariantShown() const {
    return ArrowShown() && SkillCardShown(lvUpgrade) && !SkillCardShown(engraveUpgrade);
}
bool UIListItem_Skill::GrayIcon() const { return SkillCardShown(obj_Gray); }

// Covers every dim in the list, though the template adds just one; empty references are skipped.
void UIListItem_Skill::SetActiveLockBlackScreen(bool isActive) {
    for (const auto& dim : spr_LockBlackScreens)
        if (engine::ui::UISprite* sprite = dim.get()) sprite->gameObject()->SetActive(isActive);
}

// Passes the card's own object, which tells the formation which slot was clicked. GetActive guards
// the GetInst call that follows, here and in the two handlers below.
void UIListItem_Skill::SkillChange_OnClick() {
    if (UIFormation::GetActive()) UIFormation::GetInst()->OnClick_SkillSlotChange(gameObject());
}

// Takes no card along: the formation resets its skill buttons as a whole.
void UIListItem_Skill::BtnCancel_OnClick() {
    if (UIFormation::GetActive()) UIFormation::GetInst()->OnResetItemBtnSkill();
}

void UIListItem_Skill::OnChange_OnClick() {
    if (UIFormation::GetActive()) UIFormation::GetInst()->OnClick_ChangeSkill(gameObject());
}
