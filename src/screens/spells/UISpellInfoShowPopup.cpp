/*
 * Builds and drives the popup that shows a single spell: heading, card, descriptions, engrave
 * badges and, for the player's own spell, its growth buttons. The Open overloads end in one that
 * activates the popup, stores the battle mode and the browsing list, and calls Initialize.
 * Initialize is the one full redraw: it sets shownId, shownLevel and shownEngrave, and the arrows,
 * the level slider and ReInitialize go back through it. Levelling is handed to the embedded pane
 * and engraving to the collection popup. Disabling the popup clears the list and the simple flag,
 * so neither carries over to the next opening.
 */
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/spells/SpellOpeners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/SkillCommonData.h"
#include "state/SkillDescText.h"
#include "state/User.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/ShopOpeners.h"
#include "screens/spells/SpellCurrency.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "ui/framework/EscapeSender.h"
#include "state/StateLinks.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/widgets/SliderBtnComponent.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

constexpr int32_t kSpellDetailDepth = 640;
constexpr int32_t kSpellMaterialItem = 7100002;  // the spell level-up material the amount counts

// Moves a container node and hands back its GameObject, so a node can be created, placed and
// stored in one expression.
GameObject* DetailAt(GameObject* go, engine::Vector3 at) {
    return Build::At(go->transform(), at)->gameObject();
}
// Yields an empty text when no common data can be made for the spell, so the label is cleared
// instead of keeping the previous spell's words.
std::string DetailDesc(int32_t id, int32_t level, int32_t engrave, qoDB::BattleMode mode) {
    const auto d = CommonModel::SkillCommonData::Create(id, level, 0, engrave, mode);
    return d ? SkillDescText::GetSkillDesc(*d) : std::string();
}

// Lays out the whole popup with empty texts. Parts that depend on the spell start hidden, and
// Initialize decides on each redraw which of them appear. Some node names matter beyond the
// layout, because later code finds the node by its name.
void BuildSpellDetail(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISpellInfoShowPopup>(root, kSpellDetailDepth);
    // The back key closes the detail (its level-up pane first).
    root.AddComponent<EscapeReceiver>()->nDepth = 9;
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 900, 600, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISpellInfoShowPopup::OnClick_Exit, 50, 50, 3), {420, 270, 0});
    // Both arrows start hidden; SetLeftRightButton shows them according to the spell's place in
    // the list.
    p->btn_Left = Hidden(Build::At(Build::Button(root, "btn_Left", "<", p, &UISpellInfoShowPopup::OnClick_Left, 60, 60, 3),
                                   {-420, 0, 0})->gameObject());
    p->btn_Right = Hidden(Build::At(Build::Button(root, "btn_Right", ">", p, &UISpellInfoShowPopup::OnClick_Right, 60, 60, 3),
                                    {420, 0, 0})->gameObject());
    GameObject* info = Build::Child(root, "obj_SpellInfo");
    p->obj_SpellInfo = info;
    // The name sits right of the rarity frame (the head's, at its left), on the same line.
    p->label_SkillName = Build::At(Build::Label(info, "label_SkillName", "", 22), {60, 200, 0});
    p->tr_SkillCard = Build::At(Build::Child(info, "tr_SkillCard")->transform(), {-250, 0, 0})->gameObject();
    p->tooltips.Build(*info, {250, 150, 0});
    p->label_CurrentLevel = Build::At(Build::Label(info, "label_CurrentLevel", "", 18), {-40, 170, 0});
    // The limit reads on from the level ("Lv.1 /10"): both labels are centred, so it stands close.
    p->label_CurrentLevelLimit = Build::At(Build::Label(info, "label_CurrentLevelLimit", "", 18), {2, 170, 0});
    // Stands nearly where the limit label does, because Initialize shows one of the two and hides
    // the other.
    p->label_CurrentLevelMax =
        Hidden(Build::At(Build::Label(info, "label_CurrentLevelMax", "MAX", 18), {8, 170, 0})->gameObject());
    p->head.Build(*DetailAt(Build::Child(info, "obj_Head"), {-50, 0, 0}), false, "Skill");
    p->obj_PieceCount = Build::Child(info, "obj_PieceCount");
    p->label_PieceCount = Build::At(Build::Label(p->obj_PieceCount.get(), "label_PieceCount", "", 18), {0, 100, 0});
    p->label_TurnSkillDesc = Build::At(Build::Label(info, "label_TurnSkillDesc", "", 14, 300), {60, 50, 0});
    p->label_RealSkillDesc = Build::At(Build::Label(info, "label_RealSkillDesc", "", 14, 300), {60, 0, 0});
    p->obj_spellImprintings = DetailAt(Build::Child(info, "obj_spellImprintings"), {60, -60, 0});
    // The badges' row as one press, behind the badges.
    Build::Button(p->obj_spellImprintings.get(), "btn_Imprinting", "", p, &UISpellInfoShowPopup::OnClick_Imprinting, 220, 44, 1);
    // Five badges 44 apart, centred on the row: index 0 stands at -88, index 2 at 0 and index 4 at
    // 88. The press behind them is 220 wide, which is five times 44. The node names count from 1,
    // the array from 0.
    for (int j = 0; j < UISpellImprintingPopup::kImprintingBadges; ++j) {
        GameObject* badge = DetailAt(Build::Child(p->obj_spellImprintings.get(), "obj_Imprinting_" + std::to_string(j + 1)),
                               {-88.0f + 44.0f * static_cast<float>(j), 0, 0});
        p->ImprintingObjects[j].obj_Imprinting = badge;
        p->ImprintingObjects[j].tex_Imprinting = Build::Texture(badge, "tex_Imprinting", 40, 40, 2);
        // The step's effect; the popup engraves nowhere itself, so it stays hidden here.
        p->ImprintingObjects[j].vfx = Hidden(Build::At(Build::Label(badge, "obj_Vfx", "+1", 22)->transform(), {0, 32, 0})->gameObject());
    }
    // Takes the same place as the badge row; Initialize shows one or the other, depending on
    // whether the spell can be engraved.
    p->obj_spellNotEngrave = Hidden(DetailAt(Build::Child(info, "obj_spellNotEngrave"), {60, -60, 0}));
    p->obj_spellNotEngraveMessage = Hidden(Build::At(Build::Label(info, "obj_spellNotEngraveMessage", "", 16), {60, -110, 0})->gameObject());
    p->obj_Goods = DetailAt(Build::Child(root, "obj_Goods"), {0, 0, 0});
    p->label_CurrentGold = Build::At(Build::Label(p->obj_Goods.get(), "label_CurrentGold", "", 18), {200, 265, 0});
    p->label_CurrentSkillReinforce = Build::At(Build::Label(p->obj_Goods.get(), "label_CurrentSkillReinforce", "", 18), {330, 265, 0});
    // Each amount beside its currency's icon (the material's is its item row's, set when shown).
    Build::At(Build::Sprite(p->obj_Goods.get(), "spr_Gold", "Icon_Gold", 28, 28, 3), {140, 265, 0});
    // Starts without a sprite. SetCurrency looks this node up by its name under obj_Goods and
    // fills it in, so renaming it here alone would leave the icon blank.
    Build::At(Build::Sprite(p->obj_Goods.get(), "spr_SkillReinforce", "", 28, 28, 3), {295, 265, 0});
    // Placed at the same x as the card's anchor, so the level-up text appears over the card.
    p->obj_VfxPos = Hidden(Build::At(Build::Label(root, "obj_VfxPos", "LEVEL UP", 28), {-250, 0, 0})->gameObject());
    p->btn_Get = Hidden(Build::At(Build::Button(info, "btn_Get", "Get", p, &UISpellInfoShowPopup::OnClick_Get), {0, -200, 0})
                            ->gameObject());
    p->btn_Levelup = Hidden(Build::At(Build::Button(info, "btn_Levelup", "Level up", p, &UISpellInfoShowPopup::OnClick_LevelUp),
                                      {-100, -200, 0})->gameObject());
    p->obj_LevelupArrow =
        Hidden(Build::At(Build::Sprite(p->btn_Levelup.get(), "obj_LevelupArrow", "Icon_Arrow_Up", 20, 24, 4), {70, 20, 0})
                   ->gameObject());
    p->btn_Engrave = Hidden(Build::At(Build::Button(info, "btn_Engrave", "Engrave", p, &UISpellInfoShowPopup::OnClick_Engrave),
                                      {100, -200, 0})->gameObject());
    p->obj_EngraveArrow =
        Hidden(Build::At(Build::Sprite(p->btn_Engrave.get(), "obj_EngraveArrow", "Icon_Arrow_Up", 20, 24, 4), {70, 20, 0})
                   ->gameObject());
    p->obj_Dict = Hidden(Build::At(Build::Child(info, "obj_Dict")->transform(), {0, -140, 0})->gameObject());
    p->label_LevelDict = Build::At(Build::Label(p->obj_Dict.get(), "label_LevelDict", "", 18), {0, 40, 0});
    // Only the parts are made here. The slider's limit and its callback are set by InitSlider in
    // Initialize, once the spell's rarity is known.
    GameObject* sliderNode = Build::Child(p->obj_Dict.get(), "levelSlider");
    auto* slider = sliderNode->AddComponent<SliderBtnComponent>();
    slider->Slider = Build::Slider(sliderNode, "Slider", 360, 30, 2);
    slider->addButton = Build::At(Build::Button(sliderNode, "btn_Plus", "+", 50, 50, 3), {220, 0, 0});
    slider->minusButton = Build::At(Build::Button(sliderNode, "btn_Minus", "-", 50, 50, 3), {-220, 0, 0});
    // The component's Awake ran before its parts existed: its own moves are bound here.
    slider->Slider->onChange.push_back({slider, &SliderBtnComponent::OnValueChange});
    slider->addButton->onClick.push_back({slider, &SliderBtnComponent::OnClick_AddButton});
    slider->minusButton->onClick.push_back({slider, &SliderBtnComponent::onClick_MinusButton});
    p->levelSlider = slider;
    // A child of the root and not of obj_SpellInfo: OnClick_LevelUp hides that node while the pane
    // is open, and a pane below it would vanish with it.
    GameObject* pane = Hidden(Build::Child(root, "Com_SpellSkillInfoLevelupCom"));
    p->Com_SpellSkillInfoLevelupCom = SkillInfoSkillLevelupCom::BuildPane(*pane);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISpellInfoShowPopup, BuildSpellDetail);

// The opening the other overloads lead to. The popup is activated before its instance is fetched,
// and nothing is drawn if there is none. The mode must be stored before Initialize, which picks
// the card's battle kind from it.
void UISpellInfoShowPopup::Open(qoDB::SimpleSkillData data, std::vector<qoDB::SimpleSkillData> list, InfoPopupType type,
                               ::GameMode mode) {
    SetActive(true);
    UISpellInfoShowPopup* p = GetInst();
    if (!p) return;
    p->Mode = mode;
    // An empty list becomes a list of just this spell, which leaves both arrows hidden. The entry
    // is copied from data here, so this has to come before data is moved into Initialize.
    p->skillList = list.empty() ? std::vector<qoDB::SimpleSkillData>{data} : std::move(list);
    p->Initialize(std::move(data), type);
}

// Opens a single spell from its table row, with no list to browse. The popup is activated here
// already because SetSimpleInfo needs the instance, and it has to run before the main Open draws.
void UISpellInfoShowPopup::Open(const SkillData& row, InfoPopupType type) {
    SetActive(true);
    if (UISpellInfoShowPopup* p = GetInst()) p->SetSimpleInfo();
    // Summon and shop previews show level 1. Other types pass level 0, which for the player's own
    // spell gives way to the record's level in Initialize.
    const bool previews = type == InfoPopupType::Gacha || type == InfoPopupType::Store;
    Open(qoDB::SimpleSkillData(row.ID, previews ? 1 : 0, 0, 0), {}, type);
}

// Each list entry gets the same level as the chosen spell, 1 in the dictionary and 0 elsewhere, so
// walking with the arrows keeps the same kind of view. The chosen row is not added to the list if
// it is missing from it.
void UISpellInfoShowPopup::Open(const SkillData& row, const std::vector<SkillData>& list, InfoPopupType type) {
    const int32_t level = type == InfoPopupType::Dictionary ? 1 : 0;
    std::vector<qoDB::SimpleSkillData> shown;
    shown.reserve(list.size());
    for (const SkillData& r : list) shown.emplace_back(r.ID, level, 0, 0);
    Open(qoDB::SimpleSkillData(row.ID, level, 0, 0), std::move(shown), type);
}

// The first match wins when an id is listed twice. An unknown id and an empty list both give 0, so
// a caller that indexes with the result must check for an empty list first, as the arrow handlers
// do.
int32_t UISpellInfoShowPopup::IndexOf(int32_t skillId) const {
    for (size_t i = 0; i < skillList.size(); ++i)
        if (skillList[i].SkillID == skillId) return static_cast<int32_t>(i);
    return 0;
}

// Redraws everything for one spell. With init true the slider is set up afresh as well; redraws
// that come from the slider or from a reply pass false, which leaves the slider where the player
// put it.
void UISpellInfoShowPopup::Initialize(qoDB::SimpleSkillData data, InfoPopupType type, bool init) {
    Debug::Log("SkillID : " + std::to_string(data.SkillID), DLogType::Log);
    _type = type;
    shownId = data.SkillID;
    const auto mine = data.MySkill();
    // For the player's own spell the live record overrides the level and engrave step passed in.
    // List entries keep the values they were opened with, so without this an arrow click after a
    // level-up would show the old level.
    const bool own = type == InfoPopupType::My && mine;
    shownLevel = own ? mine->Level : data.Level();
    shownEngrave = own ? mine->Engrave : data.Engrave();
    // Null for an id without a table row. The name then falls back to the id, the limit is 0, and
    // the parts that need the row are skipped, so each use of row below needs its check.
    const SkillData* row = SkillDataBase::I().FindSkillData(shownId);
    engine::ui::SetText(label_SkillName, row ? qoLocalization::Get(row->NameID) : std::to_string(shownId));
    const SkillDataBase& db = SkillDataBase::I();
    // Spells a player holds, own or another's, are measured against the limit of their current
    // engrave step; previews and the dictionary against the last level their rarity can reach.
    const int32_t limit = !row ? 0
                          : (type == InfoPopupType::My || type == InfoPopupType::Other)
                              ? db.GetSkillEngraveMaxLevel(shownEngrave, row->Rarity)
                              : db.FinalMaxLevelFromEngraveData(row->Rarity);
    engine::ui::SetText(label_CurrentLevel, "Lv." + std::to_string(shownLevel));
    engine::ui::SetText(label_CurrentLevelLimit, "/" + std::to_string(limit));
    // With a limit of 10, level 9 reads "Lv.9" and "/10", while level 10 hides the limit and shows
    // MAX. The two conditions are exact opposites, so the labels never overlap.
    engine::Show(label_CurrentLevelLimit.get() ? label_CurrentLevelLimit->gameObject() : nullptr, shownLevel < limit);
    engine::Show(label_CurrentLevelMax, shownLevel >= limit);
    const bool my = type == InfoPopupType::My;
    engine::Show(obj_PieceCount, my);
    // Without a record the held pieces count as 0.
    if (row) engine::ui::SetText(label_PieceCount, UISpellImprintingPopup::PieceCountText(*row, mine ? mine->Piece : 0, shownLevel, shownEngrave));
    engine::ui::SetText(label_TurnSkillDesc, DetailDesc(shownId, shownLevel, shownEngrave, qoDB::BattleMode::Turn));
    engine::ui::SetText(label_RealSkillDesc, DetailDesc(shownId, shownLevel, shownEngrave, qoDB::BattleMode::Real));
    if (row) head.Draw(*row);
    engine::Show(obj_Goods, !isSimpleShow);
    SetCurrency();
    // Growth: only the player's own spell, and only one that can be engraved.
    const bool engraveOn = row && row->engraveOn;
    bool levelArrow = false, engraveArrow = false;
    engine::Show(obj_spellImprintings, engraveOn);
    engine::Show(obj_spellNotEngrave, !engraveOn);
    UISpellImprintingPopup::DrawBadges(ImprintingObjects, shownEngrave);
    engine::Show(obj_spellNotEngraveMessage, my && !engraveOn);
    // Levelling and engraving need an acquired spell, so level 0 hides both buttons; that is the
    // level at which the Get button may appear instead.
    engine::Show(btn_Levelup, my && engraveOn && shownLevel > 0);
    engine::Show(btn_Engrave, my && engraveOn && shownLevel > 0);
    if (my && engraveOn && row) {
        const auto step = db.GetSkillEngraveData(shownEngrave, row->Rarity);
        // The engrave arrow means the step can be taken now: the spell is acquired and below its
        // final level, and both pieces and gold suffice. The order of the tests matters, as step
        // is dereferenced only after IsEngravePossible has accepted it.
        engraveArrow = shownLevel > 0 && shownLevel < db.FinalMaxLevelFromEngraveData(row->Rarity) && mine &&
                       SkillDataBase::IsEngravePossible(step) && mine->Piece >= step->pieceNum && SpellCurrency::Gold() >= step->gold;
        // A missing step counts as limit -1, which no level is below, so the level arrow stays
        // off. Otherwise the level must be under the step's limit and the upgrade form must report
        // no obstacle.
        levelArrow = shownLevel < (step ? step->maxLv : -1) &&
                     UnitFormulas::GetSkillUpgradeData(shownId, shownLevel).ImpossiblePopupType() ==
                         EUtil::UpgradeImpossibleType::None;
    }
    engine::Show(obj_LevelupArrow, levelArrow);
    engine::Show(obj_EngraveArrow, engraveArrow);
    // Offered at level 0 when the upgrade from 0 has no obstacle. OnClick_Get takes its costs from
    // the same form.
    engine::Show(btn_Get, my && shownLevel <= 0 &&
                              UnitFormulas::GetSkillUpgradeData(shownId, 0).ImpossiblePopupType() ==
                                  EUtil::UpgradeImpossibleType::None);
    // The pane is filled on each redraw, even while hidden, because OnClick_LevelUp merely
    // switches it on. This also refreshes an open pane after a reply.
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get(); pane && my && mine && shownLevel > 0)
        pane->SetInfo(mine);
    if (row) {
        // The large card: made once (grade 0), then refilled with the record's grade.
        const qoDB::BattleMode cardMode = ::IsBMode(Mode) ? qoDB::BattleMode::Real : qoDB::BattleMode::Turn;
        if (UIListItem_SkillCard_L* card = spellSkillCard.get()) {
            card->InitInfo(*row, false, true, shownLevel, -1, 0, cardMode);
        } else if (GameObject* anchor = tr_SkillCard.get()) {
            // Walks from the last child to the first, so the remaining indexes stay valid whether
            // or not a destroyed child leaves its parent at once.
            for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
            spellSkillCard = UIListItem_SkillCard_L::Make(anchor, *row, false, true, shownLevel, 0, 0, cardMode);
        }
        if (UIListItem_SkillCard_L* card = spellSkillCard.get()) {
            card->SetDepth(8);
            card->SetUpgradeArrow(engraveArrow, levelArrow);
        }
        // A spell not yet acquired has level 0; its explanations are those of level 1.
        tooltips.Fill(shownId, std::max(shownLevel, 1), 0, shownEngrave);
    }
    engine::Show(obj_Dict, ShowsSlider(type));
    if (ShowsSlider(type)) {
        engine::ui::SetText(label_LevelDict, "Lv." + std::to_string(shownLevel));
        // Runs on a full initialization only. If the slider then stands elsewhere, say at 1 while
        // level 3 was asked for, OnSliderChange calls Initialize again with level 1. That inner
        // call passes init false, so it skips this block, runs to the end and sets the arrows
        // itself; that is why the outer call can return early.
        if (SliderBtnComponent* slider = levelSlider.get(); slider && init && row) {
            slider->InitSlider([this] { OnSliderChange(); }, SkillDataBase::I().FinalMaxLevelFromEngraveData(row->Rarity),
                               1, false, true);
            // The view starts where the slider does, whether or not its value moved.
            if (slider->SelectCount() != shownLevel) return OnSliderChange();
        }
    }
    SetLeftRightButton();
}

void UISpellInfoShowPopup::SetLeftRightButton() {
    // A spell not in the list counts as the first.
    const int32_t at = IndexOf(shownId);
    const bool many = skillList.size() > 1;
    // Of three spells, the first shows only the right arrow, the second both and the third only
    // the left.
    engine::Show(btn_Left, many && at > 0);
    engine::Show(btn_Right, many && at + 1 < static_cast<int32_t>(skillList.size()));
}

// Redraws the same spell at the slider's level and keeps the engrave step. It passes init false,
// since setting the slider up again from its own callback would call back in here. Types without a
// slider are turned away.
void UISpellInfoShowPopup::OnSliderChange() {
    SliderBtnComponent* slider = levelSlider.get();
    if (!slider || !ShowsSlider(_type)) return;
    Initialize(qoDB::SimpleSkillData(shownId, slider->SelectCount(), 0, shownEngrave), _type, false);
}

// Redraws after a growth reply without touching the slider. The record is looked up anew, and when
// the tables or the record are absent the values already shown are drawn again.
void UISpellInfoShowPopup::ReInitialize(bool isLevelup) {
    const qoTables* t = RPro::LT();
    const auto mine = t ? t->GetMySkill(shownId) : nullptr;
    // A level-up or engraving shows the record's new values; an acquisition redraws the same spell
    // (the own spell then reads its new record itself).
    if (isLevelup && mine)
        Initialize(qoDB::SimpleSkillData(mine->SkillID, mine->Level, mine->Grade, mine->Engrave), _type, false);
    else
        Initialize(qoDB::SimpleSkillData(shownId, shownLevel, 0, shownEngrave), _type, false);
    // Comes after Initialize, so shownLevel is already the new level and the label and the card
    // are up to date; the effect therefore runs as not fake.
    if (isLevelup) LvUpEffect(shownLevel, false);
}

// Shows the real amounts, which also replaces any reduced ones left by SetFakeCurrency.
void UISpellInfoShowPopup::SetCurrency() {
    SpellCurrency::Show(label_CurrentGold.get(), label_CurrentSkillReinforce.get());
    engine::Transform* icon = obj_Goods ? obj_Goods->transform()->Find("spr_SkillReinforce") : nullptr;
    if (auto* sprite = icon ? icon->gameObject()->GetComponent<engine::ui::UISprite>() : nullptr)
        sprite->set_spriteName(UnitFormulas::GetItemSprite(EUtil::ItemType::UpgradeItem, kSpellMaterialItem));
}

// Shows the amounts less what a running hold would spend. Only the labels are written here.
void UISpellInfoShowPopup::SetFakeCurrency(int32_t minusGold, int32_t minusReinforce) {
    SpellCurrency::Show(label_CurrentGold.get(), label_CurrentSkillReinforce.get(), minusGold, minusReinforce);
}

// Each call restarts the wait, so a series of quick level-ups keeps the text up until
// skillLevelupWaitTime after the last one.
void UISpellInfoShowPopup::LvUpEffect(int32_t level, bool fake) {
    if (currentLvupProc) StopCoroutine(currentLvupProc);
    engine::Show(obj_VfxPos, true);
    // A fake level reaches the label and the card but not shownLevel, so the next redraw does not
    // take it for the spell's real level.
    if (fake) {
        engine::ui::SetText(label_CurrentLevel, "Lv." + std::to_string(level));
        if (UIListItem_SkillCard_L* card = spellSkillCard.get()) card->SetFakeLevel(level);
    }
    // A coroutine needs an active object to run on, hence the check.
    if (gameObject()->activeInHierarchy()) currentLvupProc = StartCoroutine(LvUpEffectRoutine());
}

engine::Routine UISpellInfoShowPopup::LvUpEffectRoutine() {
    co_await engine::WaitForSeconds{skillLevelupWaitTime};
    engine::Show(obj_VfxPos, false);
}

// Returning false means the key was spent on closing the level-up pane and the popup stays; true
// lets the popup itself close.
bool UISpellInfoShowPopup::EscapeCloseEvent() {
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get(); pane && pane->gameObject()->activeSelf()) {
        pane->OnClick_Exit();
        return false;
    }
    return true;
}

// The arrows walk the list round: before the first comes the last, after the last the first.
void UISpellInfoShowPopup::OnClick_Left() {
    // Signed, because the step to the left passes through at - 1, which would wrap round in an
    // unsigned type.
    const auto n = static_cast<int32_t>(skillList.size());
    if (n == 0) return;
    const int32_t at = IndexOf(shownId);
    // Adding n keeps the remainder from going negative: with three spells at index 0, (0 - 1 + 3)
    // % 3 is 2, the last one, whereas -1 % 3 is -1 in C++.
    Initialize(skillList[static_cast<size_t>((at - 1 + n) % n)], _type);
}

void UISpellInfoShowPopup::OnClick_Right() {
    const auto n = static_cast<int32_t>(skillList.size());
    if (n == 0) return;
    const int32_t at = IndexOf(shownId);
    // With three spells at index 2, (2 + 1) % 3 is 0, the first one.
    Initialize(skillList[static_cast<size_t>((at + 1) % n)], _type);
}

// Acquires the spell as an upgrade from level 0. The request carries the pieces, material and gold
// of the level 0 form, computed again at the click. Nothing is changed on the screen here.
void UISpellInfoShowPopup::OnClick_Get() {
    const auto form = UnitFormulas::GetSkillUpgradeData(shownId, 0);
    auto info = std::make_shared<qoDB::SendSkillInfo>();
    info->SkillID = shownId;
    info->Level = shownLevel;
    info->UsePiece = form.NeedPiece;
    info->UseMaterialID = form.NeedMaterial1_ID;
    info->UseMaterialCount = form.NeedMaterial1;
    info->UseGold = form.NeedGold;
    // The new-spell presentation plays at once, over the screen the spell was gained on.
    info->ShowEvent = true;
    info->DirectShowEvent = true;
    // Without a socket the click does nothing.
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSkillUpGrade(*socket, {info}, nullptr);
}

// Swaps the spell's details for the level-up pane, which Initialize has already filled. The
// heading, the descriptions and the other buttons go with obj_SpellInfo, while the currency
// amounts stay, as they hang from the root.
void UISpellInfoShowPopup::OnClick_LevelUp() {
    engine::Show(obj_SpellInfo, false);
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get()) pane->gameObject()->SetActive(true);
}

// Brings back what OnClick_LevelUp hid. The pane itself is not touched here.
void UISpellInfoShowPopup::SkillInfoLevelUpCom_Close() {
    engine::Show(obj_SpellInfo, true);
}

// A spell without engraving, or an id without a table row, gets a message instead of the engrave
// view.
void UISpellInfoShowPopup::OnClick_Engrave() {
    const SkillData* row = SkillDataBase::I().FindSkillData(shownId);
    if (!row || !row->engraveOn)
        return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Carve_Impossible_Spell"));
    UISpellImprintingPopup::OpenEngrave(shownId);
}

void UISpellInfoShowPopup::OnClick_Imprinting() {
    // Growth belongs to the player's own spell only.
    if (_type == InfoPopupType::My && RPro::LT() && RPro::LT()->GetMySkill(shownId)) UISpellImprintingPopup::OpenEngrave(shownId);
}

void UISpellInfoShowPopup::OnClick_Exit() {
    Close();
}

// Leaves nothing behind for the next opening. Stopping the coroutines also stops the one that
// would hide the level-up text, so it is hidden by hand. isSimpleShow has to be reset because the
// main Open does not touch it, and a later opening would otherwise lack its currency area.
void UISpellInfoShowPopup::OnDisableAfter() {
    StopAllCoroutines();
    engine::Show(obj_VfxPos, false);
    skillList.clear();
    isSimpleShow = false;
    // A spell opened from a summon's result hid the presentation, which comes back now.
    ShowSpellGacha();
}

// One-time setup once the parts exist: the press triggers of both tooltip sets, the popup's own
// and the pane's, and the fixed message for spells that cannot be engraved. Initialize later only
// shows or hides that message.
void UISpellInfoShowPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    tooltips.SetTooltipTrigger();
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get()) pane->tooltips.SetTooltipTrigger();
    if (GameObject* message = obj_spellNotEngraveMessage.get())
        if (auto* label = message->GetComponent<engine::ui::UILabel>())
            label->set_text(qoLocalization::Get("Txt_Carve_Impossible_Spell"));
}

TOV_CONTENT_SCREEN("UISpellInfoShowPopup", [] { return UISpellInfoShowPopup::GetActive(); });
// Lets reply handling redraw the popup by name. Nothing happens while it is closed. A missing
// argument or field counts as 0, which takes the path of an acquisition: the same spell redrawn
// without the level-up effect.
TOV_CONTENT_CALL("UISpellInfoShowPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    if (UISpellInfoShowPopup::GetActive())
        UISpellInfoShowPopup::GetInst()->ReInitialize(arg && arg->GetFieldInt("isLevelup", 0) != 0);
});

// Opens another player's spell. The type Other makes Initialize show the values passed in, even if
// the player owns the same spell, and keeps the piece count and the growth buttons hidden.
void OpenOthersSpellInfo(const qoDB::SimpleSkillData& shown, const std::vector<qoDB::SimpleSkillData>& list) {
    UISpellInfoShowPopup::Open(shown, list, UISpellInfoShowPopup::InfoPopupType::Other);
}

// Does nothing when the popup is not open, so a caller need not check first.
void CloseSpellInfo() {
    if (UISpellInfoShowPopup::GetActive()) UISpellInfoShowPopup::SetActive(false);
}
