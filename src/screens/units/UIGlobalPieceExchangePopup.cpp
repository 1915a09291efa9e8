/*
 * Builds and runs the popup that trades almighty pieces for pieces of one unit or one spell.
 * Opening it stores the target, sets pieceType to match and calls Init, which reads the held and
 * needed counts, fills the pictures and sets the slider's range. Slider moves reach ChangeSlider,
 * which previews both sides, and the exchange button sends the target, the material and the chosen
 * count. The reply comes back by name to ExchangeAfter, which shows the result and runs Init
 * again. pieceType and the stored target must change together, because the branches test both.
 */
#include "screens/units/UIGlobalPieceExchangePopup.h"
#include "screens/units/UnitOpeners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

constexpr int32_t kExchangeDepth = 700;

// The labels start empty at build time, since no target is known yet; Init, ChangeSlider and
// ExchangeAfter write their text.
engine::Ref<engine::ui::UILabel> ExchangeLabel(GameObject* parent, const char* name, engine::Vector3 at) {
    return Build::At(Build::Label(parent, name, "", 18), at);
}

// The slider's own moves, each bound once: the component's Awake binds them too when the popup
// first shows, and a second binding made one tap on a button move the count by two.
void BindSlider(SliderBtnComponent& s) {
    using engine::ui::EventDelegate;
    // Parts that are not set are skipped, so the slider and its buttons must be assigned before
    // this is called.
    if (s.Slider) EventDelegate::Set(s.Slider->onChange, EventDelegate(&s, &SliderBtnComponent::OnValueChange));
    if (s.addButton) EventDelegate::Set(s.addButton->onClick, EventDelegate(&s, &SliderBtnComponent::OnClick_AddButton));
    if (s.minusButton)
        EventDelegate::Set(s.minusButton->onClick, EventDelegate(&s, &SliderBtnComponent::onClick_MinusButton));
}

// Builds the node tree and stores each part in the popup's fields. The unit and the spell variants
// are both built here and start hidden; Init later shows one pair and hides the other, so a single
// popup serves both targets.
void BuildExchangePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGlobalPieceExchangePopup>(root, kExchangeDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGlobalPieceExchangePopup::OnClick_Exit, 50, 50, 3),
              {600, 320, 0});

    // The upper area: what the unit or spell needs.
    p->upgradeChar = Hidden(Build::At(Build::Child(root, "upgradeChar")->transform(), {-300, 180, 0})->gameObject());
    // An empty node: the unit's card is made under it the first time Init runs for a unit.
    p->needCharHolder = Build::Child(p->upgradeChar.get(), "needChar");
    p->upgradeSpell =
        Hidden(Build::At(Build::Child(root, "upgradeSpell")->transform(), {-300, 180, 0})->gameObject());
    p->needSpell = Build::Texture(p->upgradeSpell.get(), "needSpell", 90, 90, 3);
    GameObject* need = Build::At(Build::Child(root, "needRolling")->transform(), {0, 180, 0})->gameObject();
    p->needRolling = need->AddComponent<RollingComponent>();
    p->needRolling->Slider = Build::ProgressBar(need, "Slider", 300, 16, 3);
    p->needRolling->Label = Build::At(Build::Label(need, "Label", "", 14), {0, -20, 0});
    p->needCount = ExchangeLabel(&root, "needCount", {0, 220, 0});

    // The trade: almighty pieces on the left, the target's pieces on the right.
    p->globalPiece = Build::At(Build::Texture(root, "globalPiece", 90, 90, 3), {-300, 0, 0});
    p->globalPieceName = ExchangeLabel(&root, "globalPieceName", {-300, -60, 0});
    p->globalPieceAmount = ExchangeLabel(&root, "globalPieceAmount", {-300, -90, 0});
    // Red when short: a dark outline keeps it readable on the dark slate behind.
    p->globalPieceAmount->effectStyle = engine::ui::UILabel::Effect::Outline;
    p->globalPieceAmount->effectColor = engine::Color::black();
    p->targetChar = Hidden(Build::At(Build::Child(root, "targetChar")->transform(), {300, 0, 0})->gameObject());
    // The holder is the targetChar node itself, so the piece cell that Init makes under it is
    // shown and hidden together with the unit side.
    p->targetCharPieceHolder = p->targetChar;
    p->targetSepll = Hidden(Build::At(Build::Child(root, "targetSepll")->transform(), {300, 0, 0})->gameObject());
    p->targetSepllPiece = Build::Texture(p->targetSepll.get(), "targetSepllPiece", 90, 90, 3);
    p->targetName = ExchangeLabel(&root, "targetName", {300, -60, 0});
    p->targetAmount = ExchangeLabel(&root, "targetAmount", {300, -90, 0});

    GameObject* sliderNode = Build::At(Build::Child(root, "pieceSlider")->transform(), {0, -170, 0})->gameObject();
    p->pieceSlider = sliderNode->AddComponent<SliderBtnComponent>();
    p->pieceSlider->Slider = Build::Slider(sliderNode, "Slider", 360, 30, 2);
    p->pieceSlider->addButton = Build::At(Build::Button(sliderNode, "btn_Plus", "+", 60, 60, 3), {230, 0, 0});
    p->pieceSlider->minusButton = Build::At(Build::Button(sliderNode, "btn_Minus", "-", 60, 60, 3), {-230, 0, 0});
    // Comes after the slider and both buttons are assigned; called any earlier, it would find them
    // null and bind nothing.
    BindSlider(*p->pieceSlider);
    p->pieceLabel = ExchangeLabel(sliderNode, "pieceLabel", {0, -44, 0});
    p->changeButton = Build::At(Build::Button(root, "changeButton", qoLocalization::Get("Txt_Exchange"), p,
                                              &UIGlobalPieceExchangePopup::OnClick_Exchange, 220, 64, 3),
                                {0, -270, 0})
                          ->gameObject();
    // Nothing chosen: the same button, captioned and greyed, that takes no tap.
    engine::ui::UIButton* dis = Build::At(
        Build::Button(root, "changeButtonDis", qoLocalization::Get("Txt_Exchange"), 220, 64, 3), {0, -270, 0});
    // Both buttons sit at the same spot and ChangeSlider swaps them, so the player sees one button
    // that turns grey at a count of zero.
    dis->set_isEnabled(false);
    p->changeButtonDis = dis->gameObject();

    // The result effects, shown after a trade until the next one.
    p->fxGetChar = Hidden(Build::At(Build::Child(root, "fxGetChar")->transform(), {0, 0, 0})->gameObject());
    p->beforeCharGlobalPiece = Build::At(Build::Texture(p->fxGetChar.get(), "beforeCharGlobalPiece", 70, 70, 8),
                                         {-80, 0, 0});
    p->beforeCharPieceAmount = ExchangeLabel(p->fxGetChar.get(), "beforeCharPieceAmount", {-80, -50, 0});
    // Stays empty until the first unit trade, when ExchangeAfter makes the piece cell inside it.
    p->getCharPieceHolder = Build::At(Build::Child(p->fxGetChar.get(), "getCharPiece")->transform(), {80, 0, 0})
                                ->gameObject();
    p->getCharPieceAmount = ExchangeLabel(p->fxGetChar.get(), "getCharPieceAmount", {80, -50, 0});
    p->fxGetSpell = Hidden(Build::At(Build::Child(root, "fxGetSpell")->transform(), {0, 0, 0})->gameObject());
    p->beforeSpellGlobalPiece = Build::At(
        Build::Texture(p->fxGetSpell.get(), "beforeSpellGlobalPiece", 70, 70, 8), {-80, 0, 0});
    p->beforeSpellPieceAmount = ExchangeLabel(p->fxGetSpell.get(), "beforeSpellPieceAmount", {-80, -50, 0});
    p->getSepllPiece = Build::At(Build::Texture(p->fxGetSpell.get(), "getSepllPiece", 70, 70, 8), {80, 0, 0});
    p->getSepllPieceAmount = ExchangeLabel(p->fxGetSpell.get(), "getSepllPieceAmount", {80, -50, 0});
}

// Puts an item's picture on a texture, doing nothing when the texture is null. Almighty pieces
// take their own path through the item table; the other kinds go through the shared picture
// helper.
void SetItem(engine::ui::UITexture* tex, EUtil::ItemType type, int32_t id) {
    if (!tex) return;
    // The almighty piece's picture is its item row's icon (the item picture helper knows no such kind).
    if (type == EUtil::ItemType::GlobalPiece) {
        const auto row = ItemListDatabase::HasInstance() ? ItemListDatabase::I().GetGlobalPieceData(id) : std::nullopt;
        tex->mainTexture = UI::LoadTexture("icon", row ? row->icon : std::string());
        return;
    }
    tex->mainTexture = UnitIconWidgets::GetTextureItem(type, id, "");
}

// Each trade restarts the result: its pictures are hidden and shown again with the effect.
void ShowTexture(const engine::Ref<engine::ui::UITexture>& tex, bool show) {
    if (engine::ui::UITexture* t = tex.get()) t->gameObject()->SetActive(show);
}

// Sets the number and its colour in one go, so that a colour from an earlier call cannot stay
// behind: the red or green of a picked count turns white again when ChangeSlider passes zero.
void SetAmount(const engine::Ref<engine::ui::UILabel>& label, int64_t n, engine::Color color) {
    if (engine::ui::UILabel* l = label.get()) {
        l->set_text(CFunc::T(n, true));
        l->set_color(color);
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGlobalPieceExchangePopup, BuildExchangePopup);

// Opens the popup for a unit. With false it only forwards to the plain SetActive, and the unit is
// ignored. A literal nullptr as second argument would not compile, since it fits this overload and
// the spell one equally well.
void UIGlobalPieceExchangePopup::SetActive(bool bActive, std::shared_ptr<qoDB::Unitinfo> unit) {
    if (!bActive) return SetActive(false);
    // The popup has to be up first, because GetInst is asked for it next and the target is stored
    // on that instance. Init runs last, as it reads the three fields set before it.
    SetActive(true);
    UIGlobalPieceExchangePopup* p = GetInst();
    if (!p) return;
    p->selectUnitInfo = std::move(unit);
    // Drops a spell kept from an earlier opening, so the popup holds one target at a time.
    p->selectSkillInfo.reset();
    p->pieceType = EUtil::GlobalPieceType::GlobalPieceKnight;
    p->Init();
}

// The spell counterpart: same order of steps, with the unit dropped and the piece type set to
// spell.
void UIGlobalPieceExchangePopup::SetActive(bool bActive, std::shared_ptr<qoDB::Skill> spell) {
    if (!bActive) return SetActive(false);
    SetActive(true);
    UIGlobalPieceExchangePopup* p = GetInst();
    if (!p) return;
    p->selectSkillInfo = std::move(spell);
    p->selectUnitInfo.reset();
    p->pieceType = EUtil::GlobalPieceType::GlobalPieceSpell;
    p->Init();
}

void UIGlobalPieceExchangePopup::OnStartAfter() {
    IsFullScreenPopup = true;
}

int32_t UIGlobalPieceExchangePopup::Held() const {
    if (pieceType == EUtil::GlobalPieceType::GlobalPieceSpell) return selectSkillInfo ? selectSkillInfo->Piece : 0;
    return selectUnitInfo ? selectUnitInfo->Piece() : 0;
}

// Refills the whole popup from the player state. It runs on opening and again after each trade, so
// it must stand being repeated: the unit's card and piece cell are made once and then only
// refilled.
void UIGlobalPieceExchangePopup::Init() {
    const qoTables* t = RPro::LT();
    int32_t held = 0, need = 0;
    // Looks up the almighty piece for this type and the target's rarity, and keeps its item id for
    // the request. With no matching row both the id and the amount become 0, which also brings the
    // slider's maximum down to 0.
    auto almighty = [&](int32_t type, EUtil::Rarity rarity) {
        const auto row = ItemListDatabase::I().GetGlobalPieceData(type, static_cast<int32_t>(rarity));
        materialID = row ? row->itemId : 0;
        gPieceAmount =
            row && t ? static_cast<int32_t>(t->GetItemCount(EUtil::ItemType::GlobalPiece, row->itemId)) : 0;
        SetItem(globalPiece.get(), EUtil::ItemType::GlobalPiece, materialID);
        engine::ui::SetText(globalPieceName, qoLocalization::GetItemName(EUtil::ItemType::GlobalPiece, materialID));
    };
    // Captures held and need by reference, so each branch must set both before calling it; called
    // earlier, it would print 0/0. With 12 held of 50 the text ends in "(12/50)".
    auto needTexts = [&](const std::string& nameKey) {
        if (RollingComponent* r = needRolling.get()) r->SetValue(static_cast<float>(held), need);
        engine::ui::SetText(needCount, qoLocalization::Get(nameKey) + " (" + std::to_string(held) + "/" +
                                           std::to_string(need) + ")");
        engine::ui::SetText(targetName, qoLocalization::Get(nameKey));
    };
    if (pieceType == EUtil::GlobalPieceType::GlobalPieceSpell && selectSkillInfo) {
        const auto row = SkillDataBase::I().GetSkillData(selectSkillInfo->SkillID);
        const EUtil::Rarity rarity = row ? row->Rarity : EUtil::Rarity::None;
        // The row for the spell's present engrave step and rarity tells how many pieces that step
        // takes. Without a row need is 0, so nothing can be picked.
        const auto engrave = SkillDataBase::I().GetSkillEngraveData(selectSkillInfo->Engrave, rarity);
        almighty(static_cast<int32_t>(EUtil::GlobalPieceType::GlobalPieceSpell), rarity);
        held = selectSkillInfo->Piece;
        need = engrave ? engrave->pieceNum : 0;
        engine::Show(upgradeSpell, true);
        engine::Show(targetSepll, true);
        engine::Show(upgradeChar, false);
        engine::Show(targetChar, false);
        SetItem(needSpell.get(), EUtil::ItemType::SkillPiece, row ? row->ID : 0);
        SetItem(targetSepllPiece.get(), EUtil::ItemType::SkillPiece, row ? row->ID : 0);
        needTexts(row ? row->NameID : std::string{});
    } else if (pieceType == EUtil::GlobalPieceType::GlobalPieceKnight && selectUnitInfo) {
        const auto row = UnitDataBase::GetUnitMetaData(selectUnitInfo->UnitID);
        if (!row) {
            Debug::LogError("UIGlobalPieceExchangePopup: no unit row " + std::to_string(selectUnitInfo->UnitID));
            return;
        }
        // The unit's present grade selects the elevate row, whose piece count is the goal. A
        // missing row gives a need of 0, as with spells.
        const auto elevate = UnitDataBase::GetUnitElevateData(row->ElevateId, selectUnitInfo->Grade);
        almighty(static_cast<int32_t>(EUtil::GlobalPieceType::GlobalPieceKnight), row->Rarity);
        held = selectUnitInfo->Piece();
        need = elevate ? elevate->pieceNum : 0;
        engine::Show(upgradeChar, true);
        engine::Show(targetChar, true);
        engine::Show(upgradeSpell, false);
        engine::Show(targetSepll, false);
        // The unit on its small card in the fixed-slot layout, without stats or arrows.
        if (!needChar) needChar = UIListItem_Ch_S::MakeSmall(needCharHolder.get());
        if (UIListItem_Ch_S* card = needChar.get()) {
            card->InitInfo(selectUnitInfo, false, true, false, false, EUtil::CostumeCheck::IdCheck, 0, true, 0, 1.0f,
                           1.0f);
            card->SetInfoVisible(false, false);
            card->SetOffStat();
            card->SetAttackArrow(true, false);
            card->NoScrollView(true);
        }
        // Made on the first unit and kept; later runs only give the cell the new row.
        if (!targetCharPiece_ && targetCharPieceHolder) targetCharPiece_ = UIListItem_Piece::Make(*targetCharPieceHolder);
        if (UIListItem_Piece* cell = targetCharPiece_.get()) cell->Initialize(*row);
        needTexts(row->NameID);
    }
    // Init runs many times, and Set replaces the handler rather than adding one, so repeated
    // refills do not stack moves.
    if (SliderBtnComponent* s = pieceSlider.get()) BindSlider(*s);
    // The maximum is the smaller of what the player holds and what the step still lacks. With 30
    // almighty pieces and 12 of 50 held, it is min(30, 38) = 30; with 100 almighty pieces it is
    // 38. When the target already has 60 of 50, the lack of -10 is raised to 0.
    if (SliderBtnComponent* s = pieceSlider.get())
        s->InitSlider([this] { ChangeSlider(); }, std::min(gPieceAmount, std::max(0, need - held)), 0, false, true);
    // Called directly as well, so the buttons and amounts match the new range whether or not
    // InitSlider ran the callback.
    ChangeSlider();
}

// Previews the trade without touching the player state. With 30 almighty pieces and 8 picked, the
// left side shows the remaining 22 in red and the right side shows 8 in green; at zero both are
// white. A missing slider counts as zero picked.
void UIGlobalPieceExchangePopup::ChangeSlider() {
    SliderBtnComponent* s = pieceSlider.get();
    const int32_t n = s ? s->SelectCount() : 0;
    engine::Show(changeButton, n > 0);
    engine::Show(changeButtonDis, n == 0);
    engine::ui::SetText(pieceLabel, std::to_string(n) + "/" + std::to_string(s ? s->MaxCount() : 0));
    SetAmount(globalPieceAmount, gPieceAmount - n,
              n < 1 ? engine::Color::white() : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    SetAmount(targetAmount, n, n < 1 ? engine::Color::white() : engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// Sends the trade and leaves the popup as it is; the amounts change only when the reply calls
// ExchangeAfter.
void UIGlobalPieceExchangePopup::OnClick_Exchange() {
    SliderBtnComponent* s = pieceSlider.get();
    // Checks the count again at the moment of the tap, so a zero or out-of-range value is never
    // sent.
    if (!s || s->SelectCount() > s->MaxCount() || s->SelectCount() < 1) return;
    int32_t target = 0;
    if (pieceType == EUtil::GlobalPieceType::GlobalPieceSpell && selectSkillInfo) target = selectSkillInfo->SkillID;
    if (pieceType == EUtil::GlobalPieceType::GlobalPieceKnight && selectUnitInfo) target = selectUnitInfo->UnitID;
    // Still 0 when no target matches the piece type, and then there is nothing to ask for.
    if (target == 0) return;
    // Remembered before sending, because ExchangeAfter is not given the count and takes it from
    // here for the result labels.
    lastExchanged = s->SelectCount();
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendGlobalPieceExchange(*socket, target, materialID, lastExchanged);
}

// Shows what the last trade gave, then refills the popup. The effect node is switched off, filled
// and switched on again, so a second trade in a row restarts it and the old pictures are not seen
// in between.
void UIGlobalPieceExchangePopup::ExchangeAfter() {
    if (pieceType == EUtil::GlobalPieceType::GlobalPieceSpell && selectSkillInfo) {
        engine::Show(fxGetSpell, false);
        ShowTexture(beforeSpellGlobalPiece, false);
        SetItem(beforeSpellGlobalPiece.get(), EUtil::ItemType::GlobalPiece, materialID);
        ShowTexture(beforeSpellGlobalPiece, true);
        SetItem(getSepllPiece.get(), EUtil::ItemType::SkillPiece, selectSkillInfo->SkillID);
        SetAmount(beforeSpellPieceAmount, lastExchanged, engine::Color::white());
        SetAmount(getSepllPieceAmount, lastExchanged, engine::Color::white());
        engine::Show(fxGetSpell, true);
    } else if (pieceType == EUtil::GlobalPieceType::GlobalPieceKnight && selectUnitInfo) {
        engine::Show(fxGetChar, false);
        ShowTexture(beforeCharGlobalPiece, false);
        SetItem(beforeCharGlobalPiece.get(), EUtil::ItemType::GlobalPiece, materialID);
        ShowTexture(beforeCharGlobalPiece, true);
        // The result cell is made on the first unit trade and reused for later ones.
        if (!getCharPiece_ && getCharPieceHolder) getCharPiece_ = UIListItem_Piece::Make(*getCharPieceHolder);
        if (auto row = UnitDataBase::GetUnitMetaData(selectUnitInfo->UnitID))
            if (UIListItem_Piece* cell = getCharPiece_.get()) cell->Initialize(*row);
        SetAmount(beforeCharPieceAmount, lastExchanged, engine::Color::white());
        SetAmount(getCharPieceAmount, lastExchanged, engine::Color::white());
        engine::Show(fxGetChar, true);
    }
    // Comes last and rereads the unit or spell object kept since opening, so the player state must
    // already hold the new counts when the reply gets here.
    Init();
}

void UIGlobalPieceExchangePopup::OnClick_Exit() {
    Close();
}

TOV_CONTENT_SCREEN("UIGlobalPieceExchangePopup", [] { return UIGlobalPieceExchangePopup::GetActive(); });
// The reply may arrive after the player has closed the popup, so it is dropped unless the popup is
// active. Its content is not read: the amounts come from the player state and lastExchanged.
TOV_CONTENT_CALL("UIGlobalPieceExchangePopup.ExchangeAfter", [](const SocketJSONObject::Ptr&) {
    if (UIGlobalPieceExchangePopup::GetActive()) UIGlobalPieceExchangePopup::GetInst()->ExchangeAfter();
});

// Lets other screens open the exchange without naming the popup class; the type of the argument
// selects the unit or the spell version.
void OpenGlobalPieceExchange(std::shared_ptr<qoDB::Unitinfo> unit) {
    UIGlobalPieceExchangePopup::SetActive(true, std::move(unit));
}

void OpenGlobalPieceExchange(std::shared_ptr<qoDB::Skill> spell) {
    UIGlobalPieceExchangePopup::SetActive(true, std::move(spell));
}
