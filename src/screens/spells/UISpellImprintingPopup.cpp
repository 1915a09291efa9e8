/*
 * Builds and runs the spell collection popup, one widget tree switched by uitype between a list
 * view and an engrave view. A selection runs through SelectedSkill to SetSkillInfo, which reads
 * the player's record into _data and redraws the card, the buttons and the level-up pane from it.
 * Growth presses check the cost and send a request but leave the record alone; the content calls
 * at the end bring the reply back, and the views read the record anew. Holding the level-up button
 * only previews levels and wallet, then sends one request for the whole hold.
 */
#include "screens/spells/UISpellImprintingPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/SkillCommonData.h"
#include "data/qoLocalization.h"
#include "ui/framework/EscapeSender.h"
#include "ui/widgets/UITweenRefresh.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketRequests.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/units/UnitOpeners.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "data/ItemTables.h"
#include "base/CsFormat.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/SpellCurrency.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "screens/spells/UICommonCharacterPopup.h"
#include "screens/spells/UIListItem_SpellList.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/SkillDescText.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StateLinks.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "base/EnumNames.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

// The large card's place beside the info block, where its float starts and settles.
const engine::Vector3 kSpellFloatFrom{-200, 0, 0};
// The card drifts between y 0 and y 12 and grows between scale 1 and 1.03. Both tweens start
// together and share one duration, so the card is largest at the top of its drift.
constexpr float kSpellFloatRise = 12.0f;
constexpr float kSpellFloatScale = 1.03f;
constexpr float kSpellFloatSeconds = 1.6f;

// Over the unit hub (600) it opens from.
constexpr int32_t kSpellCollectionDepth = 620;
// The five symbols have consecutive ids, 1000001 to 1000005. Tab index and id are converted by
// adding or subtracting this value, and both SkillDeckType and a spell's UseUnitID use the same
// ids.
constexpr int32_t kFirstSymbol = 1000001;
// Indexed by tab. Entry 0 stands for the first symbol, which has no lock; the code that asks about
// locks uses indexes 1 to 4 only.
constexpr EUtil::UserContents kSymbolLocks[5] = {EUtil::UserContents::NoContents, EUtil::UserContents::Spell_Holy,
                                                 EUtil::UserContents::Spell_Dark, EUtil::UserContents::Spell_Protect,
                                                 EUtil::UserContents::Spell_Wild};

// Takes a localization key, not finished text. It returns void so that a handler can leave with
// "return SpellToast(...)" in one statement.
void SpellToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}
// The locked looks of the four lockable symbols, in tab order.
constexpr const char* kSymbolLockLooks[5] = {nullptr, "gHoly_Dis", "gDark_Dis", "gProtect_Dis", "gWlid_Dis"};
// The tab's object names, in the order of kSymbolLocks and kSymbolLockLooks. The index into these
// arrays is what a tab hands to OnClick_Toggle, so reordering one array alone would put a symbol
// under another one's look or lock.
constexpr const char* kSymbolLooks[5] = {"gDestory", "gHoly", "gDark", "gProtect", "gWlid"};
// The order in which SpellHeadWidgets::Build makes the rarity frames. Draw hands the frames to
// SetRarity in this same order, so a change here changes which frame stands at which index.
constexpr EUtil::Rarity kRarities[] = {EUtil::Rarity::Normal, EUtil::Rarity::Rare,    EUtil::Rarity::Hero,
                                       EUtil::Rarity::Legend, EUtil::Rarity::Monster, EUtil::Rarity::Event};
// From this many pieces on, a spell still at level 0 counts as ready to acquire for the tab's red
// dot and for the sort. The Get button does not read this number: it takes its need from the
// upgrade data of level 0.
constexpr int32_t kAcquirablePieces = 20;

// Gives a record in every case: without tables, or for a spell the player has no record of, it
// makes a new one from the id and zeros. Callers can therefore read the level and pieces of _data
// without a null check after assigning it from here.
std::shared_ptr<qoDB::Skill> SpellRecord(int32_t id) {
    const qoTables* t = RPro::LT();
    auto record = t ? t->GetMySkill(id) : nullptr;
    return record ? record : std::make_shared<qoDB::Skill>(id, 0, 0, 0);
}

// A label is a component, so it is switched through the object that owns it. A label that was not
// built is skipped.
void ShowLabel(const engine::Ref<engine::ui::UILabel>& label, bool on) {
    if (engine::ui::UILabel* l = label.get()) l->gameObject()->SetActive(on);
}

// A spell's description at a level in one battle kind.
std::string SpellDesc(const qoDB::Skill& skill, int32_t level, qoDB::BattleMode mode) {
    // The level is passed apart from the record, so the level-up pane can describe a level not
    // reached yet while grade and engrave still come from the record. No data gives an empty text.
    const auto d = CommonModel::SkillCommonData::Create(skill.SkillID, level, skill.Grade, skill.Engrave, mode);
    return d ? SkillDescText::GetSkillDesc(*d) : std::string();
}

// Gives back the object rather than its transform, so that a placed object can be handed straight
// to Hidden, Build::Child or a ref.
GameObject* At(GameObject* go, engine::Vector3 at) {
    return Build::At(go->transform(), at)->gameObject();
}

// The engrave badges of one view, in a row under parent; the engrave view's carry the marker of
// the next step and an effect.
void BuildBadges(GameObject* parent, ImprintingObject (&badges)[UISpellImprintingPopup::kImprintingBadges], float gap,
                 bool withMarks) {
    for (int j = 0; j < UISpellImprintingPopup::kImprintingBadges; ++j) {
        // With a gap of 44 the badges stand at x -88, -44, 0, 44 and 88. The factor -2 centres a
        // row of five, so another badge count needs another start.
        GameObject* badge = At(Build::Child(parent, "obj_Imprinting_" + std::to_string(j + 1)),
                               {-2.0f * gap + gap * static_cast<float>(j), 0, 0});
        badges[j].obj_Imprinting = badge;
        badges[j].tex_Imprinting = Build::Texture(badge, "tex_Imprinting", 40, 40, 2);
        // Without marks, select and vfx stay empty refs. DrawBadges serves both rows of badges and
        // passes these refs on for either one.
        if (!withMarks) continue;
        badges[j].select = Hidden(Build::Sprite(badge, "select", "Frame_Select", 48, 48, 1)->gameObject());
        badges[j].vfx = Hidden(Build::Label(badge, "vfx", "+1", 22)->gameObject());
        Build::At(badges[j].vfx->transform(), {0, 32, 0});
    }
}

// Only makes the widgets and stores refs to them on the popup. Texts that depend on the spell
// start empty and parts that depend on its state start hidden, until SetSkillInfo or
// SetImprintingUI draws them. InitMainUI looks up "obj_Left_Spell" by name, so that name has to
// stay as it is.
void BuildSpellCollection(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISpellImprintingPopup>(root, kSpellCollectionDepth);
    // The back key serves the collection (its engrave view and level-up pane first), not the hub under it.
    root.AddComponent<EscapeReceiver>()->nDepth = 7;
    // The collider over the whole background takes the presses that miss a button, so they do not
    // reach the screen underneath.
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISpellImprintingPopup::OnClick_Exit, 50, 50, 3), {600, 320, 0});
    // The collection view's left side: the symbol tabs, the count and the list.
    GameObject* left = Build::Child(root, "obj_Left_Spell");
    // The tabs run from x -550 in steps of 175, which puts the fifth one at 150.
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 at{-550.0f + 175.0f * static_cast<float>(i), 300, 0};
        auto* b = Build::At(Build::Button(left, kSymbolLooks[i], "", 170, 50, 3), at);
        // The index is captured by value, because the loop variable is gone by the time the tab is
        // pressed.
        b->onClick.push_back({p, [p, i] { p->OnClick_Toggle(i); }});
        p->symbolTabs[i] = b->gameObject();
        p->symbolTabIcons[i] = Build::At(Build::Texture(b->gameObject(), "tex_Symbol", 32, 32, 4), {-65, 0, 0});
        p->symbolTabLabels[i] = Build::At(Build::Label(b->gameObject(), "label_Symbol", "", 16), {15, 0, 0});
        p->symbolTabReddots[i] =
            Hidden(Build::At(Build::Sprite(b->gameObject(), "reddot", "Icon_Reddot", 20, 20, 5)->transform(), {75, 20, 0})
                       ->gameObject());
        // The first symbol has no locked look, so its lock refs stay empty. SetSpellSetting starts
        // at index 1 to match.
        if (!kSymbolLockLooks[i]) continue;
        // The locked look stands over the tab, greyed; its press shows the symbol's content lock.
        auto* lock = Build::At(Build::Button(left, kSymbolLockLooks[i], "", 170, 50, 4), at);
        // Indexed by tab like the other symbol arrays. The null at 0 is not reached, as the loop
        // has gone on to the next tab by then.
        static constexpr void (UISpellImprintingPopup::*kLockClicks[5])() = {
            nullptr, &UISpellImprintingPopup::OnClick_Holy_Dis, &UISpellImprintingPopup::OnClick_Dark_Dis,
            &UISpellImprintingPopup::OnClick_Protect_Dis, &UISpellImprintingPopup::OnClick_Wlid_Dis};
        // The table of member pointers is static, so the handler can still read it after this
        // function has returned.
        lock->onClick.push_back({p, [p, i] { (p->*kLockClicks[i])(); }});
        p->symbolTabLockIcons[i] = Build::At(Build::Texture(lock->gameObject(), "tex_Symbol", 32, 32, 5), {-65, 0, 0});
        p->symbolTabLockIcons[i]->set_color(engine::Color::gray());
        p->symbolTabLockLabels[i] = Build::At(Build::Label(lock->gameObject(), "label_Symbol", "", 16), {15, 0, 0});
        p->symbolTabLockLabels[i]->set_color(engine::Color::gray());
        Build::At(Build::Sprite(lock->gameObject(), "spr_Lock", "Icon_Lock", 20, 20, 6), {75, 0, 0});
        // The lock button lies at depth 4 over the tab's 3. While it is shown it takes the press,
        // so the tab's own handler does not run.
        p->symbolTabLocks[i] = Hidden(lock->gameObject());
    }
    p->label_SkillCount = Build::At(Build::Label(left, "label_SkillCount", "", 18), {-300, 250, 0});
    // The symbol's spells, one row each under the count, scrolled when they run past the screen.
    p->obj_SpellList = Build::Child(root, "obj_SpellList");
    // The scroll view gets a depth one above the popup's own, so that its rows are drawn over the
    // background.
    auto* list = Build::At(Build::ScrollView(p->obj_SpellList.get(), "scrollView_SpellLeft", 380, 540,
                                             engine::ui::UIScrollView::Movement::Vertical, kSpellCollectionDepth + 1),
                           {-350, -40, 0});
    p->scrollView_SpellLeft = list;
    p->grid_SpellLeft = At(Build::Child(list->gameObject(), "grid_SpellLeft"), {0, 40, 0});
    // Through the list from the large card.
    p->label_CurrentGold = Build::At(Build::Label(root, "label_CurrentGold", "", 18), {300, 330, 0});
    p->label_CurrentSkillReinforce = Build::At(Build::Label(root, "label_CurrentSkillReinforce", "", 18), {450, 330, 0});
    // The icons take the same two positions as the gold and material labels above, so labels and
    // icons have to be moved together.
    SpellCurrency::Icons(root, {300, 330, 0}, {450, 330, 0});

    GameObject* info = At(Build::Child(root, "obj_SpellInfo"), {300, 0, 0});
    p->obj_SpellInfo = info;
    // The large card floats on its own holder so that the anchor keeps its place.
    p->obj_SpellTween = At(Build::Child(info, "obj_SpellTween"), kSpellFloatFrom);
    p->tr_SpellCard = Build::Child(p->obj_SpellTween.get(), "tr_SpellCard");
    // Through the list from the large card.
    p->btn_LeftArrow = Hidden(
        Build::At(Build::Button(info, "btn_LeftArrow", "<", p, &UISpellImprintingPopup::OnClick_Left, 40, 40, 3), {-260, -215, 0})
            ->gameObject());
    p->btn_RightArrow = Hidden(
        Build::At(Build::Button(info, "btn_RightArrow", ">", p, &UISpellImprintingPopup::OnClick_Right, 40, 40, 3),
                  {-140, -215, 0})
            ->gameObject());
    p->spellHead.Build(*info);
    p->spellTooltips.Build(*info, {200, 150, 0}, "tr_spellTurnTooltip", "tr_spellRealTooltip");
    p->label_SpellCurrentLevel = Build::At(Build::Label(info, "label_SpellCurrentLevel", "", 18), {20, 165, 0});
    p->label_SpellCurrentLevelLimit = Build::At(Build::Label(info, "label_SpellCurrentLevelLimit", "", 18), {70, 165, 0});
    p->label_SpellCurrentLevelMax = Hidden(Build::At(Build::Label(info, "label_SpellCurrentLevelMax", "MAX", 18), {70, 165, 0})->gameObject());
    p->label_SpellPiece = Build::At(Build::Label(info, "label_SpellPiece", "", 18), {20, 100, 0});
    p->label_TurnSkillDesc = Build::At(Build::Label(info, "label_TurnSkillDesc", "", 14, 260), {60, 15, 0});
    p->label_RealSkillDesc = Build::At(Build::Label(info, "label_RealSkillDesc", "", 14, 260), {60, -35, 0});
    p->obj_spellImprintings = At(Build::Child(info, "obj_spellImprintings"), {20, 60, 0});
    // The info block's badges are a plain row with no mark of the next step; the engrave view
    // builds its own wider row further down.
    BuildBadges(p->obj_spellImprintings.get(), p->spellImprintingObjects, 44.0f, false);
    p->obj_spellNotEngrave = Hidden(At(Build::Child(info, "obj_spellNotEngrave"), {20, 60, 0}));
    p->obj_spellNotEngraveMessage = Hidden(Build::At(Build::Label(info, "obj_spellNotEngraveMessage", "", 16), {40, -230, 0})->gameObject());
    // The acquire area: the held and needed pieces on the button.
    auto* get = Build::At(Build::Button(info, "btn_Get", "Get", p, &UISpellImprintingPopup::OnClick_Get), {0, -100, 0});
    p->btn_Get = Hidden(get->gameObject());
    p->label_SpellPieceGet = Build::At(Build::Label(get->gameObject(), "label_SpellPieceGet", "", 14), {-15, -42, 0});
    Build::At(Build::Label(get->gameObject(), "label_Slash", "/", 14), {0, -42, 0});
    p->label_SpellNeedPieceGet = Build::At(Build::Label(get->gameObject(), "label_SpellNeedPieceGet", "", 14), {15, -42, 0});
    // The greyed twin stands on the very place of btn_Get and has no handler. SetSkillInfo hides
    // both first and then shows one of them, and only for a spell not owned yet.
    auto* getDis = Build::At(Build::Button(info, "btn_Get_Dis", "Get", 160, 60), {0, -100, 0});
    getDis->set_isEnabled(false);
    p->btn_Get_Dis = Hidden(getDis->gameObject());
    p->label_SpellPieceGet_Dis = Build::At(Build::Label(getDis->gameObject(), "label_SpellPieceGet_Dis", "", 14), {-15, -42, 0});
    Build::At(Build::Label(getDis->gameObject(), "label_Slash", "/", 14), {0, -42, 0});
    p->label_SpellNeedPieceGet_Dis =
        Build::At(Build::Label(getDis->gameObject(), "label_SpellNeedPieceGet_Dis", "", 14), {15, -42, 0});
    // Under the Get button, clear of the large card's level at its left.
    p->obj_GetDesc = Hidden(Build::At(Build::Label(info, "obj_GetDesc", "Collect pieces to acquire this spell", 14), {60, -160, 0})->gameObject());
    p->obj_GetEffect = Hidden(Build::Child(info, "obj_GetEffect"));
    p->btn_PieceChange = Hidden(Build::At(Build::Button(info, "btn_PieceChange", "Change", p,
                                                        &UISpellImprintingPopup::OnClick_PieceChange, 120, 50),
                                          {230, -100, 0})
                                    ->gameObject());
    p->tr_BtnSpellLevelUp = At(Build::Child(info, "tr_BtnSpellLevelUp"), {-40, -230, 0});
    p->btn_SpellLevelUp = Hidden(Build::Button(p->tr_BtnSpellLevelUp.get(), "btn_SpellLevelUp", "Level up", p,
                                               &UISpellImprintingPopup::OnClick_SpellLevelUp)
                                     ->gameObject());
    // The arrow is a child of the button, so it disappears with the button whatever its own state
    // is.
    p->obj_LevelUpArrow =
        Hidden(Build::At(Build::Sprite(p->btn_SpellLevelUp.get(), "obj_LevelUpArrow", "Icon_Arrow_Up", 20, 24, 4), {70, 20, 0})
                   ->gameObject());
    p->btn_Imprinting = Hidden(Build::At(Build::Button(info, "btn_Imprinting", "Engrave", p,
                                                       &UISpellImprintingPopup::OnClick_Imprinting),
                                         {140, -230, 0})
                                   ->gameObject());
    p->obj_EngraveArrow =
        Hidden(Build::At(Build::Sprite(p->btn_Imprinting.get(), "obj_EngraveArrow", "Icon_Arrow_Up", 20, 24, 4), {70, 20, 0})
                   ->gameObject());

    // The level-up pane, in place of the info pane while open.
    GameObject* pane = Hidden(At(Build::Child(root, "Com_SpellSkillInfoLevelupCom"), {300, 0, 0}));
    p->Com_SpellSkillInfoLevelupCom = SkillInfoSkillLevelupCom::BuildPane(*pane);

    // The engrave view: the card and heading on the left, the badges and the engrave pane on the right.
    GameObject* engraveLeft = Hidden(At(Build::Child(root, "obj_Left_Imprinting"), {-350, 0, 0}));
    p->obj_Left_Imprinting = engraveLeft;
    // The engrave view has its own card and heading. The two views therefore keep separate cards,
    // spellSkillCard and imprintingSkillCard, each made on first use.
    p->tr_ImprintingSpellCard = At(Build::Child(engraveLeft, "tr_ImprintingSpellCard"), {-110, 0, 0});
    GameObject* engraveHead = At(Build::Child(engraveLeft, "obj_ImprintingHead"), {190, -30, 0});
    p->imprintingHead.Build(*engraveHead);
    p->label_ImprintingLevel = Build::At(Build::Label(engraveLeft, "label_ImprintingLevel", "", 18), {150, 20, 0});
    p->label_ImprintingLevelLimit = Build::At(Build::Label(engraveLeft, "label_ImprintingLevelLimit", "", 18), {200, 20, 0});
    p->label_ImprintingLevelMax =
        Hidden(Build::At(Build::Label(engraveLeft, "label_ImprintingLevelMax", "MAX", 18), {200, 20, 0})->gameObject());
    p->tex_ImprintingCurrent = Build::At(Build::Texture(engraveLeft, "tex_ImprintingCurrent", 48, 48, 2), {170, -40, 0});
    GameObject* engrave = Hidden(At(Build::Child(root, "obj_Imprinting"), {300, 0, 0}));
    p->obj_Imprinting = engrave;
    BuildBadges(At(Build::Child(engrave, "obj_ImprintingBadges"), {0, 220, 0}), p->ImprintingObjects, 60.0f, true);
    GameObject* engravePane = Build::Child(engrave, "Com_ImprintingSkillInfoEngraveCom");
    p->Com_ImprintingSkillInfoEngraveCom = SkillInfoSkillEngraveCom::BuildPane(*engravePane);
    // The level-up word over the top of the large card, above its art.
    p->obj_VfxPos =
        Hidden(Build::At(LobbyUi::OverArt(Build::Label(root, "obj_VfxPos", "LEVEL UP", 28)), {100, 150, 0})->gameObject());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISpellImprintingPopup, BuildSpellCollection);
// The hold's button messages name their methods by string, so PressCheck and ReleaseCheck have to
// be registered under exactly the names that BuildPane writes into functionName1 and functionName.
TOV_REGISTER_CALL(SkillInfoSkillLevelupCom, PressCheck);
TOV_REGISTER_CALL(SkillInfoSkillLevelupCom, ReleaseCheck);

// ---- the hold --------------------------------------------------------------------------------------

void SpellLevelHold::Start(int32_t currentLv, int32_t stepMax) {
    currentLv_ = currentLv;
    stepMax_ = stepMax;
    finalNextLv_ = 0;
    isPress_ = false;
}

// Counts one more previewed level. It gives nothing while the hold goes on, and the number of
// levels to send once the hold ends by itself. From level 3 with a limit of 5 and enough currency,
// the first call previews 4 and goes on; the second reaches 5 and returns 2.
std::optional<int32_t> SpellLevelHold::Repeat(const Affordable& affordable) {
    isPress_ = true;
    ++finalNextLv_;
    const int32_t uiLv = currentLv_ + finalNextLv_;
    // Reached when the record already stands at the limit. At level 5 of 5 the count goes to 1 and
    // is set back to 0, so End returns nothing and no request is sent. A limit of -1 makes the
    // count negative, which End treats the same way.
    if (uiLv > stepMax_) {
        finalNextLv_ = stepMax_ - currentLv_;
        return End();
    }
    if (uiLv == stepMax_) return End();
    // The button turns off as soon as the level after the shown one cannot be paid for, so the
    // hold ends on the last level the player can pay for rather than one repeat later.
    if (affordable && !affordable(finalNextLv_ + 1)) return End();
    return std::nullopt;
}

// Gives nothing for a short tap that never reached a repeat, and nothing after a hold that ended
// at a limit. Without this check the levels of a hold that has ended could be sent twice.
std::optional<int32_t> SpellLevelHold::Release() {
    if (!isPress_) return std::nullopt;
    return End();
}

std::optional<int32_t> SpellLevelHold::End() {
    isPress_ = false;
    // The count is copied before it is cleared, so the next hold starts at zero. A count below 1
    // means there is nothing to send.
    const int32_t n = finalNextLv_;
    finalNextLv_ = 0;
    if (n < 1) return std::nullopt;
    return n;
}

// ---- the level-up pane -------------------------------------------------------------------------------

SkillInfoSkillLevelupCom* SkillInfoSkillLevelupCom::BuildPane(GameObject& pane) {
    // The component sits on the pane object itself. That is why the two button messages below
    // target the pane: the named methods are found on that object.
    auto* com = pane.AddComponent<SkillInfoSkillLevelupCom>();
    // The level-up stat area: the current and next levels and explanations in both battle kinds.
    GameObject* stat = Build::Child(pane, "tr_LevelupStat");
    com->tr_LevelupStat = stat;
    com->label_CurTurnLevel = Build::At(Build::Label(stat, "label_CurTurnLevel", "", 18), {-120, 170, 0});
    com->label_NextTurnLevel = Build::At(Build::Label(stat, "label_NextTurnLevel", "", 18), {120, 170, 0});
    com->label_CurTurnDesc = Build::At(Build::Label(stat, "label_CurTurnDesc", "", 13, 220), {-120, 125, 0});
    com->label_NextTurnDesc = Build::At(Build::Label(stat, "label_NextTurnDesc", "", 13, 220), {120, 125, 0});
    com->label_CurRealLevel = Build::At(Build::Label(stat, "label_CurRealLevel", "", 18), {-120, 60, 0});
    com->label_NextRealLevel = Build::At(Build::Label(stat, "label_NextRealLevel", "", 18), {120, 60, 0});
    com->label_CurRealDesc = Build::At(Build::Label(stat, "label_CurRealDesc", "", 13, 220), {-120, 15, 0});
    com->label_NextRealDesc = Build::At(Build::Label(stat, "label_NextRealDesc", "", 13, 220), {120, 15, 0});
    Build::At(Build::Label(stat, "label_Arrow", ">", 24), {0, 170, 0});
    com->obj_RequireMent = Build::Child(pane, "obj_RequireMent");
    Build::At(Build::Label(com->obj_RequireMent.get(), "label_GoldTitle", "Gold", 14), {-80, -95, 0});
    com->label_NeedGold = Build::At(Build::Label(com->obj_RequireMent.get(), "label_NeedGold", "", 18), {-80, -120, 0});
    Build::At(Build::Label(com->obj_RequireMent.get(), "label_MaterialTitle", "Material", 14), {80, -95, 0});
    com->label_NeedMaterial1 =
        Build::At(Build::Label(com->obj_RequireMent.get(), "label_NeedMaterial1", "", 18), {80, -120, 0});
    com->tr_BtnLvUp = At(Build::Child(pane, "tr_BtnLvUp"), {0, -200, 0});
    com->btn_Levelup =
        Build::Button(com->tr_BtnLvUp.get(), "btn_Levelup", "Level up", com, &SkillInfoSkillLevelupCom::OnClick_LevelUp)
            ->gameObject();
    // Held: after 1 s one more level every 0.05 s; the release sends what was previewed.
    auto* repeat = com->btn_Levelup->AddComponent<UIButtonMessage4>();
    repeat->target1 = &pane;
    repeat->functionName1 = "PressCheck";
    repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
    auto* release = com->btn_Levelup->AddComponent<engine::ui::UIButtonMessage>();
    release->target = &pane;
    release->functionName = "ReleaseCheck";
    release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
    com->obj_LevelUpArrow =
        Hidden(Build::At(Build::Sprite(com->btn_Levelup.get(), "obj_LevelUpArrow", "Icon_Arrow_Up", 20, 24, 4), {70, 20, 0})
                   ->gameObject());
    // Stands in the same place as btn_Levelup and has no handler. SetSkillUI shows exactly one of
    // the two.
    com->btn_Levelup_Dis = Build::Button(com->tr_BtnLvUp.get(), "btn_Levelup_Dis", "Level up", 160, 60)->gameObject();
    // The hint balloon under the button: it tells of the hold and hides itself after its lifetime.
    auto* balloon = Build::At(Build::Sprite(com->tr_BtnLvUp.get(), "btn_LevelUp_Balloon", "balloon", 300, 44, 10), {0, -60, 0});
    auto* hint = Build::Label(balloon->gameObject(), "label_Hint", qoLocalization::Get("Txt_LevelUp_Hold_Hint"), 14, 280);
    // One over the balloon's depth of 10, otherwise the balloon would cover its own text.
    hint->set_depth(11);
    hint->set_color(engine::Color(0.18f, 0.16f, 0.15f, 1));  // dark on the light balloon
    // OnClick_LevelUp looks up this component on the balloon to start the hint.
    balloon->gameObject()->AddComponent<UIFade>();
    com->btn_LevelUp_Balloon = Hidden(balloon->gameObject());
    Build::At(Build::Button(pane, "btn_Close", "X", com, &SkillInfoSkillLevelupCom::OnClick_Exit, 50, 50, 3), {250, 250, 0});
    com->tooltips.Build(pane, {-250, 170, 0});
    return com;
}


// Takes the record to show and restarts the hold at its level. The record is shared with the
// collection while currentLv is a copy taken here, so after a level change SetInfo has to run
// again. A null record leaves the old texts standing, and presses then send nothing.
void SkillInfoSkillLevelupCom::SetInfo(const std::shared_ptr<qoDB::Skill>& skill) {
    skillInfo = skill;
    if (!skillInfo) return;
    currentLv = skillInfo->Level;
    const SkillData* row = SkillDataBase::I().FindSkillData(skillInfo->SkillID);
    const auto engrave = row ? SkillDataBase::I().GetSkillEngraveData(skillInfo->Engrave, row->Rarity) : std::nullopt;
    // Without step data the limit is -1. Every level then counts as the highest one, and
    // SetSkillUI draws the pane with no cost and the greyed button.
    skillMaxLevel = engrave ? engrave->maxLv : -1;
    hold.Start(currentLv, skillMaxLevel);
    engine::ui::SetText(label_CurTurnDesc, SpellDesc(*skillInfo, currentLv, qoDB::BattleMode::Turn));
    engine::ui::SetText(label_CurRealDesc, SpellDesc(*skillInfo, currentLv, qoDB::BattleMode::Real));
    // A spell not owned yet has level 0, so the tooltips describe level 1 for it.
    tooltips.Fill(skillInfo->SkillID, std::max(currentLv, 1), skillInfo->Grade, skillInfo->Engrave);
    SetSkillUI(currentLv, false);
}

// Tells whether this many levels above the record's level can be paid together. Checking each step
// alone would not do, as every step taken leaves less for the next one.
bool SkillInfoSkillLevelupCom::CanPay(int32_t levels) const {
    if (!skillInfo) return false;
    qoDB::SpellImprintingCheckForm sum;
    // The sum starts as a blank form, so the held material has to be put in by hand. Forms from
    // GetSkillUpgradeData are used with the held count they already carry.
    sum.CurMaterial1 = static_cast<int32_t>(SpellCurrency::Material());
    // The upgrade data at level l holds the price of going from l to l + 1. For a record at level
    // 3 and two levels, the prices at 3 and 4 are added.
    for (int32_t l = skillInfo->Level; l < skillInfo->Level + levels; ++l) {
        const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo->SkillID, l);
        sum.NeedGold += form.NeedGold;
        sum.NeedMaterial1 += form.NeedMaterial1;
    }
    return sum.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None;
}

void SkillInfoSkillLevelupCom::DrawCost(const qoDB::SpellImprintingCheckForm& form) {
    // One level's cost in full digits, each red while the player is short of it.
    engine::ui::SetText(label_NeedGold, CFunc::T(form.NeedGold));
    // Gold is compared with the wallet, but material with the count carried in the form. The form
    // therefore has to come from GetSkillUpgradeData and not from a blank one.
    if (engine::ui::UILabel* gold = label_NeedGold.get())
        gold->set_color(SpellCurrency::Gold() < form.NeedGold ? engine::Color::red() : engine::Color::white());
    engine::ui::SetText(label_NeedMaterial1, CFunc::T(form.NeedMaterial1));
    if (engine::ui::UILabel* material = label_NeedMaterial1.get())
        material->set_color(form.CurMaterial1 < form.NeedMaterial1 ? engine::Color::red() : engine::Color::white());
}

// Draws the pane as if the spell stood at uiLv. With isFake the level is only the preview of a
// hold: the record is unchanged, the host shows the level too, and the button is judged by the
// total of the hold instead of a single step.
void SkillInfoSkillLevelupCom::SetSkillUI(int32_t uiLv, bool isFake) {
    engine::ui::SetText(label_CurTurnLevel, "Lv." + std::to_string(uiLv));
    engine::ui::SetText(label_CurRealLevel, "Lv." + std::to_string(uiLv));
    engine::Show(obj_LevelUpArrow, false);
    if (uiLv < skillMaxLevel) {
        for (const auto* next : {&label_NextTurnLevel, &label_NextRealLevel}) {
            ShowLabel(*next, true);
            engine::ui::SetText(*next, "Lv." + std::to_string(uiLv + 1));
        }
        if (skillInfo) {
            engine::ui::SetText(label_NextTurnDesc, SpellDesc(*skillInfo, uiLv + 1, qoDB::BattleMode::Turn));
            engine::ui::SetText(label_NextRealDesc, SpellDesc(*skillInfo, uiLv + 1, qoDB::BattleMode::Real));
        }
        engine::Show(obj_RequireMent, true);
        // This is the price of the single step from uiLv to the next level. What the previewed
        // levels cost so far is taken off the shown wallet by PressCheck.
        const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo ? skillInfo->SkillID : 0, uiLv);
        if (isFake) HostFakeLevel(uiLv);
        DrawCost(form);
        const bool payable = form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None;
        engine::Show(obj_LevelUpArrow, payable);
        // While held the button tells whether the shown levels and the next one can be paid.
        const bool ok = isFake ? CanPay(uiLv - currentLv + 1) : payable;
        // For a record at level 3 shown at 5, three levels are asked for: 3 to 4, 4 to 5 and 5 to
        // 6. If they cannot be paid together, the greyed button takes the place of the live one.
        engine::Show(btn_Levelup, ok);
        engine::Show(btn_Levelup_Dis, !ok);
        return;
    }
    // No next level: cost and next level numbers go, while the two next descriptions stay visible
    // and carry the text for the highest level.
    engine::Show(obj_RequireMent, false);
    ShowLabel(label_NextTurnLevel, false);
    ShowLabel(label_NextRealLevel, false);
    engine::ui::SetText(label_NextTurnDesc, qoLocalization::Get("Lab_MaxLv"));
    engine::ui::SetText(label_NextRealDesc, qoLocalization::Get("Lab_MaxLv"));
    engine::Show(btn_Levelup, false);
    engine::Show(btn_Levelup_Dis, true);
}

void SkillInfoSkillLevelupCom::OnClick_LevelUp() {
    // While a hold runs it sends its own total, so a click during it must not add a request for
    // one more level.
    if (hold.IsPress() || !skillInfo) return;
    if (GameObject* b = btn_LevelUp_Balloon.get())
        if (auto* fade = b->GetComponent<UIFade>()) fade->Init("");
    const SkillData* row = SkillDataBase::I().FindSkillData(skillInfo->SkillID);
    const auto engrave = row ? SkillDataBase::I().GetSkillEngraveData(skillInfo->Engrave, row->Rarity) : std::nullopt;
    // The limit is worked out from the record as it is now instead of taken from skillMaxLevel,
    // which was set at the last SetInfo.
    const int32_t maxLv = engrave ? engrave->maxLv : -1;
    if (SkillDataBase::IsEngravePossible(engrave) && skillInfo->Level >= maxLv) return SpellToast("Text_Max_Level");
    if (skillInfo->Level >= maxLv) return SpellToast("Err_Popup_NotEnough_Stamp");
    const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo->SkillID, skillInfo->Level);
    // The wallet may have changed since the pane was drawn: the colours tell what is short now.
    DrawCost(form);
    switch (form.ImpossiblePopupType()) {
        case EUtil::UpgradeImpossibleType::None:
            // The number after the spell id tells the kind of growth: 1 levels up, 2 engraves and
            // 3 changes pieces. The last one is the number of levels, one for a tap. Nothing is
            // changed on this side; the pane is redrawn when the popup reads the record again.
            if (SocketManager* socket = LobbyNavigation::Socket())
                EconomyRequests::SendSkillReinforce(*socket, skillInfo->SkillID, 1, 1);
            return;
        case EUtil::UpgradeImpossibleType::Gold: return SpellToast("Err_Popup_NotEnough_Gold");
        case EUtil::UpgradeImpossibleType::Material: return SpellToast("Txt_Error_Lack_Manument");
        // Two shortfalls at once have their own text rather than an empty toast.
        default: return SpellToast("Txt_Alarm_Spell_Unable_UpgradeMulti");
    }
}

// Runs once for each repeat while the button is held. It previews one more level, draws the wallet
// less the cost so far and, when the hold ends by itself, stops the repeating and sends the total.
void SkillInfoSkillLevelupCom::PressCheck() {
    if (!skillInfo) return;
    // The first repeat of a press starts from the level last given to SetInfo, so nothing is left
    // over from an earlier hold.
    if (!hold.IsPress()) hold.Start(currentLv, skillMaxLevel);
    const auto send = hold.Repeat([this](int32_t levels) { return CanPay(levels); });
    // The repeat that ends the hold is drawn too: its level and the button turned off.
    const int32_t shown = currentLv + (send ? *send : hold.Levels());
    SetSkillUI(shown, true);
    int32_t gold = 0, material = 0;
    // Adds the prices of the levels passed so far. From level 3 shown at 5 these are the steps at
    // 3 and 4; with nothing previewed both sums stay 0.
    for (int32_t l = currentLv; l < shown; ++l) {
        const auto form = UnitFormulas::GetSkillUpgradeData(skillInfo->SkillID, l);
        gold += form.NeedGold;
        material += form.NeedMaterial1;
    }
    // Only the shown numbers are lowered. The wallet itself is untouched, so CanPay goes on
    // comparing against the full amounts.
    HostFakeCurrency(gold, material);
    // Past this line the hold has ended in this very repeat.
    if (hold.IsPress()) return;
    // The finger may still be down, so the repeating component is stopped too. Otherwise its next
    // call would find no hold running and would start a new one from the old level.
    if (btn_Levelup)
        if (auto* repeat = btn_Levelup->GetComponent<UIButtonMessage4>()) repeat->isPress = false;
    Send(send);
}

// The pane is hosted by two popups. The collection is asked first and the detail popup only when
// the collection is not active, so just one of them shows the preview.
void SkillInfoSkillLevelupCom::HostFakeCurrency(int32_t gold, int32_t material) {
    if (UISpellImprintingPopup::GetActive()) return UISpellImprintingPopup::GetInst()->SetFakeCurrency(gold, material);
    if (UISpellInfoShowPopup::GetActive()) UISpellInfoShowPopup::GetInst()->SetFakeCurrency(gold, material);
}

void SkillInfoSkillLevelupCom::HostFakeLevel(int32_t level) {
    if (UISpellImprintingPopup::GetActive()) return UISpellImprintingPopup::GetInst()->FakeLevelUpEffect(level);
    if (UISpellInfoShowPopup::GetActive()) UISpellInfoShowPopup::GetInst()->FakeLevelUpEffect(level);
}

// Ends a hold that is still running and sends what it had counted. After a short tap, or a hold
// that had already ended at a limit, Release gives nothing and Send returns at once.
void SkillInfoSkillLevelupCom::ReleaseCheck() {
    Send(hold.Release());
}

void SkillInfoSkillLevelupCom::Send(std::optional<int32_t> levels) {
    if (!levels || !skillInfo) return;
    // The whole total is checked once more against the present wallet, because the preview only
    // looked at what was held when each repeat ran. A total that cannot be paid is logged and not
    // sent.
    if (!CanPay(*levels)) {
        Debug::Log("Send LvUp fail", DLogType::Log);
        return;
    }
    // One request carries all the levels of the hold, however many repeats were drawn.
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendSkillReinforce(*socket, skillInfo->SkillID, 1, *levels);
}

void SkillInfoSkillLevelupCom::OnClick_Exit() {
    // Drops a running hold, so a release that comes after closing sends nothing. SetSkillInfo and
    // the back key close the pane through this method as well.
    hold.Start(currentLv, skillMaxLevel);
    gameObject()->SetActive(false);
    // The collection first, else the detail popup.
    if (UISpellImprintingPopup::GetActive()) return UISpellImprintingPopup::GetInst()->SkillInfoLevelUpCom_Close();
    if (UISpellInfoShowPopup::GetActive()) UISpellInfoShowPopup::GetInst()->SkillInfoLevelUpCom_Close();
}

// ---- the engrave pane ----------------------------------------------------------------------------------

SkillInfoSkillEngraveCom* SkillInfoSkillEngraveCom::BuildPane(GameObject& pane) {
    auto* com = pane.AddComponent<SkillInfoSkillEngraveCom>();
    com->label_EngraveInfo = Build::At(Build::Label(pane, "label_EngraveInfo", "", 16, 420), {0, 150, 0});
    com->label_CurEngrave = Build::At(Build::Label(pane, "label_CurEngrave", "", 18), {-130, 100, 0});
    com->obj_CurEngrave = At(Build::Child(pane, "obj_CurEngrave"), {-130, 50, 0});
    com->tex_CurEngrave = Build::Texture(com->obj_CurEngrave.get(), "tex_CurEngrave", 48, 48, 2);
    com->label_CurLevelCheck = Build::At(Build::Label(pane, "label_CurLevelCheck", "", 16), {-130, 0, 0});
    Build::At(Build::Label(pane, "label_Arrow", ">", 24), {0, 50, 0});
    com->label_NextEngrave = Build::At(Build::Label(pane, "label_NextEngrave", "", 18), {130, 100, 0});
    com->obj_NextEngrave = At(Build::Child(pane, "obj_NextEngrave"), {130, 50, 0});
    com->tex_NextEngrave = Build::Texture(com->obj_NextEngrave.get(), "tex_NextEngrave", 48, 48, 2);
    com->label_NextLevelCheck = Build::At(Build::Label(pane, "label_NextLevelCheck", "", 16), {130, 0, 0});
    com->label_NextLevelMax = Hidden(Build::At(Build::Label(pane, "label_NextLevelMax", "MAX", 20), {130, 50, 0})->gameObject());
    com->obj_Requirement = At(Build::Child(pane, "obj_Requirement"), {0, -70, 0});
    Build::At(Build::Label(com->obj_Requirement.get(), "label_GoldTitle", "Gold", 14), {-80, 22, 0});
    com->label_NeedGold = Build::At(Build::Label(com->obj_Requirement.get(), "label_NeedGold", "", 18), {-80, 0, 0});
    Build::At(Build::Label(com->obj_Requirement.get(), "label_PieceTitle", "Pieces", 14), {80, 22, 0});
    com->label_NeedPiece = Build::At(Build::Label(com->obj_Requirement.get(), "label_NeedPiece", "", 18), {80, 0, 0});
    // Shares its place with btn_Engrave_Dis. SetInfo shows one of the two, depending on whether
    // the next step exists and can be paid.
    com->btn_Engrave = Hidden(
        Build::At(Build::Button(pane, "btn_Engrave", "Engrave", com, &SkillInfoSkillEngraveCom::OnClick_Engrave), {0, -150, 0})
            ->gameObject());
    com->obj_EngraveArrow =
        Hidden(Build::At(Build::Sprite(com->btn_Engrave.get(), "obj_EngraveArrow", "Icon_Arrow_Up", 20, 24, 4), {70, 20, 0})
                   ->gameObject());
    com->btn_Engrave_Dis = Hidden(Build::At(Build::Button(pane, "btn_Engrave_Dis", "Engrave", com,
                                                          &SkillInfoSkillEngraveCom::OnClick_Engrave_Dis),
                                            {0, -150, 0})
                                      ->gameObject());
    com->btn_PieceAchieve = Build::At(Build::Button(pane, "btn_PieceAchieve", "Where to get", com,
                                                    &SkillInfoSkillEngraveCom::OnClick_Achieve, 150, 50),
                                      {-170, -240, 0})
                                ->gameObject();
    com->btn_GlobalPiece = Hidden(Build::At(Build::Button(pane, "btn_GlobalPiece", "Almighty piece", com,
                                                          &SkillInfoSkillEngraveCom::OnClick_GlobalPieceExchange, 170, 50),
                                            {30, -240, 0})
                                      ->gameObject());
    auto* globalDis = Build::At(Build::Button(pane, "btn_GlobalPiece_Dis", "Almighty piece", 170, 50), {30, -240, 0});
    // Unlike btn_Engrave_Dis, this greyed button has no handler and is switched off altogether.
    globalDis->set_isEnabled(false);
    com->btn_GlobalPiece_Dis = Hidden(globalDis->gameObject());
    return com;
}

// Draws the step from the record's engrave to the next one with its price, and the state of the
// engrave and almighty piece buttons. A null record leaves the old drawing in place, and the
// handlers then do nothing with it.
void SkillInfoSkillEngraveCom::SetInfo(const std::shared_ptr<qoDB::Skill>& skill) {
    skillInfo = skill;
    if (!skillInfo) return;
    const SkillDataBase& db = SkillDataBase::I();
    const EUtil::Rarity rarity = UnitStat::GetSkillRarity(skillInfo->SkillID);
    engine::ui::SetText(label_EngraveInfo, qoLocalization::Get("Txt_skill_Engrave_List_info"));
    const auto cur = db.GetSkillEngraveData(skillInfo->Engrave, rarity);
    engine::ui::SetText(label_CurEngrave, base::CsFormat::Format(qoLocalization::Get("Txt_Spell_Grade"), skillInfo->Engrave));
    engine::ui::SetText(label_CurLevelCheck, base::CsFormat::Format("Lv.{0}/{1}", skillInfo->Level, cur ? cur->maxLv : -1));
    UnitIconWidgets::SetSkillImprinting(obj_CurEngrave.get(), tex_CurEngrave.get(), skillInfo->Engrave, false);
    bool affordable = false;
    // The branch below reads cur without a further check, so IsEngravePossible has to be false for
    // a missing step.
    const bool engravable = SkillDataBase::IsEngravePossible(cur);
    if (engravable) {
        // The next step is read only for its level limit. The price of engraving stands in the
        // current step, so gold and pieces below come from cur.
        const auto next = db.GetSkillEngraveData(skillInfo->Engrave + 1, rarity);
        ShowLabel(label_NextEngrave, true);
        ShowLabel(label_NextLevelCheck, true);
        engine::Show(label_NextLevelMax, false);
        engine::ui::SetText(label_NextEngrave,
                            base::CsFormat::Format(qoLocalization::Get("Txt_Spell_Grade"), skillInfo->Engrave + 1));
        engine::ui::SetText(label_NextLevelCheck,
                            base::CsFormat::Format("Lv.{0}/{1}", skillInfo->Level, next ? next->maxLv : -1));
        UnitIconWidgets::SetSkillImprinting(obj_NextEngrave.get(), tex_NextEngrave.get(), skillInfo->Engrave + 1, false);
        // Having exactly the price is enough for both gold and pieces.
        const bool goldOk = SpellCurrency::Gold() >= cur->gold;
        const bool pieceOk = skillInfo->Piece >= cur->pieceNum;
        engine::ui::SetText(label_NeedGold, std::to_string(cur->gold));
        if (engine::ui::UILabel* gold = label_NeedGold.get())
            gold->set_color(goldOk ? engine::Color::white() : engine::Color::red());
        // The colour is written into the text so that only the held count is coloured. Holding 12
        // of 20 gives "[ff0000]12[-]/20".
        engine::ui::SetText(label_NeedPiece, base::CsFormat::Format("{0}{1}[-]/{2}", pieceOk ? "[ffffff]" : "[ff0000]",
                                                                    skillInfo->Piece, cur->pieceNum));
        affordable = goldOk && pieceOk;
        engine::Show(obj_Requirement, true);
    } else {
        // At the last step there is nothing to pay. affordable stays false, so the greyed button
        // is shown together with the MAX label.
        engine::Show(obj_NextEngrave, false);
        ShowLabel(label_NextEngrave, false);
        ShowLabel(label_NextLevelCheck, false);
        engine::Show(label_NextLevelMax, true);
        engine::Show(obj_Requirement, false);
    }
    engine::Show(btn_Engrave, affordable);
    engine::Show(obj_EngraveArrow, affordable);
    engine::Show(btn_Engrave_Dis, !affordable);
    // Almighty pieces are separate items for each rarity, so the one matching this spell's rarity
    // is looked up before its count is read.
    const auto global = ItemListDatabase::I().GetGlobalPieceData(static_cast<int32_t>(EUtil::GlobalPieceType::GlobalPieceSpell),
                                                                 static_cast<int32_t>(rarity));
    const qoTables* t = RPro::LT();
    // The order of the tests matters: the item row and the tables are each checked before they are
    // used. With either one missing the player counts as holding none.
    const bool held = global && t && t->GetItemCount(EUtil::ItemType::GlobalPiece, global->itemId) > 0;
    engine::Show(btn_GlobalPiece, held);
    engine::Show(btn_GlobalPiece_Dis, !held);
}

void SkillInfoSkillEngraveCom::OnClick_Engrave() {
    if (!skillInfo) return;
    // Record and wallet are checked anew at the press, since either may have changed after the
    // pane was drawn.
    const auto row = SkillDataBase::I().GetSkillEngraveData(skillInfo->Engrave, UnitStat::GetSkillRarity(skillInfo->SkillID));
    // This has to come first, as the lines below read the price from row. After it, pieces are
    // tested before gold, so a player short of both is told about the pieces.
    if (!SkillDataBase::IsEngravePossible(row)) return SpellToast("Txt_Carve_Impossible_Spell");
    if (skillInfo->Piece < row->pieceNum) return SpellToast("Txt_skill_Engrave_Impossible");
    if (SpellCurrency::Gold() < row->gold) return SpellToast("Err_Popup_NotEnough_Gold");
    // Kind 2 asks for an engrave. One press raises the engrave by one step, so the count is 1.
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSkillReinforce(*socket, skillInfo->SkillID, 2, 1);
}

void SkillInfoSkillEngraveCom::OnClick_Engrave_Dis() {
    Debug::Log("OnClick_Engrave Dis", DLogType::Log);
}

void SkillInfoSkillEngraveCom::OnClick_GlobalPieceExchange() {
    // The press is ignored while CharUpgradeDirOpen reports true, and without a record there is
    // nothing to exchange for.
    if (UIUnitListPopup::CharUpgradeDirOpen() || !skillInfo) return;
    OpenGlobalPieceExchange(skillInfo);
}

void SkillInfoSkillEngraveCom::OnClick_Achieve() {
    if (!skillInfo) return;
    // The popup is shown before it is asked for its instance, and filled only if there is one.
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::SkillPiece), skillInfo->SkillID);
}

// ---- the heading ---------------------------------------------------------------------------------------

void SpellHeadWidgets::Build(GameObject& parent, bool withName, const std::string& kind) {
    // kind goes into the widget names, and without withName the name label is not built. The
    // frames and icons keep the same names for either kind.
    if (withName) label_Name = Build::At(Build::Label(parent, "label_" + kind + "Name", "", 20), {60, 200, 0});
    tex_Type = Build::At(Build::Texture(parent, "tex_" + kind + "Type", 32, 32, 2), {-45, 132, 0});
    label_Type = Build::At(Build::Label(parent, "label_" + kind + "Type", "", 16), {20, 132, 0});
    tex_Symbol = Build::At(Build::Texture(parent, "tex_" + kind + "Symbol", 32, 32, 2), {95, 132, 0});
    label_Symbol = Build::At(Build::Label(parent, "label_" + kind + "Symbol", "", 16), {180, 132, 0});
    tr_Rarity = At(Build::Child(parent, "tr_Rarity"), {-25, 200, 0});
    // All frames lie on the same spot and start hidden. Draw then lets SetRarity pick the one to
    // show.
    for (EUtil::Rarity r : kRarities)
        spr_Rarity.emplace_back(Hidden(
            Build::Sprite(tr_Rarity.get(), "Rarity_" + base::EnumToString(r), "Frame_Rarity_" + base::EnumToString(r), 60, 20, 2)
                ->gameObject()));
    spr_PieceIcons.emplace_back(Build::At(Build::Sprite(parent, "spr_SpellPieceIcon", "Icon_Card_Normal", 24, 24, 2), {-40, 100, 0}));
}

// Draws only what belongs to the spell itself, such as type, symbol, name and rarity. Nothing here
// depends on the player's record, so level and piece changes need no redraw of the heading.
void SpellHeadWidgets::Draw(const SkillData& row) const {
    if (engine::ui::UITexture* tex = tex_Type.get()) tex->mainTexture = SkillPanelWidgets::GetTextureSkillType(row, true);
    std::string typeKey = row.TypeIconName;
    // The text key is made from the icon's name: "Icon_X" becomes "Dat_Spell_X", where 5 is the
    // length of "Icon_". A name without that part is used as the key unchanged, and an empty name
    // gives an empty label without a lookup.
    if (const size_t at = typeKey.find("Icon_"); at != std::string::npos) typeKey.replace(at, 5, "Dat_Spell_");
    engine::ui::SetText(label_Type, typeKey.empty() ? std::string() : qoLocalization::Get(typeKey));
    if (engine::ui::UITexture* tex = tex_Symbol.get())
        tex->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(row.UseUnitID, false);
    engine::ui::SetText(label_Symbol, UnitFormulas::GetSymbolText(row.UseUnitID));
    engine::ui::SetText(label_Name, qoLocalization::Get(row.NameID));
    // Plain pointers are gathered for this one call. The refs in spr_Rarity stay the ones that are
    // kept.
    std::vector<GameObject*> frames;
    for (const auto& f : spr_Rarity) frames.push_back(f.get());
    UnitIconWidgets::SetRarity(frames, row.Rarity);
    // The sprite name is made from the enum's name, so renaming a rarity value also changes which
    // sprite is looked for.
    for (const auto& icon : spr_PieceIcons)
        if (engine::ui::UISprite* sprite = icon.get()) sprite->set_spriteName("Icon_Card_" + base::EnumToString(row.Rarity));
}

// ---- the collection ----------------------------------------------------------------------------------

// An owned spell's card drifts up and down and breathes; one not owned yet stands still.
void UISpellImprintingPopup::SetSpellFloat(bool on) {
    GameObject* holder = obj_SpellTween.get();
    if (!holder) return;
    using engine::ui::TweenPosition;
    using engine::ui::TweenScale;
    using engine::ui::UITweener;
    auto* move = holder->GetComponent<TweenPosition>();
    auto* grow = holder->GetComponent<TweenScale>();
    // The tweens are stopped before the holder is put back, otherwise a running one would write
    // over the position and scale again.
    if (!on) {
        if (move) move->set_enabled(false);
        if (grow) grow->set_enabled(false);
        holder->transform()->set_localPosition(kSpellFloatFrom);
        holder->transform()->set_localScale({1, 1, 1});
        return;
    }
    if (move && move->enabled()) return;  // already floating: keep its phase
    // Position and scale have to run in step, so both tweens get the same duration, style and
    // easing and are started in the same call.
    move = UITweener::Begin<TweenPosition>(holder, kSpellFloatSeconds);
    move->from = kSpellFloatFrom;
    move->to = kSpellFloatFrom + engine::Vector3{0, kSpellFloatRise, 0};
    move->style = UITweener::Style::PingPong;
    move->method = UITweener::Method::EaseInOut;
    grow = UITweener::Begin<TweenScale>(holder, kSpellFloatSeconds);
    grow->from = {1, 1, 1};
    grow->to = {kSpellFloatScale, kSpellFloatScale, 1};
    grow->style = UITweener::Style::PingPong;
    grow->method = UITweener::Method::EaseInOut;
}

void UISpellImprintingPopup::Open() {
    SetActive(true);
    // The instance is taken only after SetActive. Initialize_Spell then sets the list view,
    // whichever view was shown last.
    if (UISpellImprintingPopup* p = GetInst()) p->Initialize_Spell();
}

void UISpellImprintingPopup::OpenEngrave(int32_t skillId) {
    SetActive(true);
    UISpellImprintingPopup* p = GetInst();
    const SkillData* row = SkillDataBase::I().FindSkillData(skillId);
    if (!p || !row) return;
    // The engrave view draws from skillData and _data and does not look a spell up itself, so both
    // have to be set before Initialize_Imprinting.
    p->skillData = *row;
    p->_data = SpellRecord(skillId);
    p->selectSkillID = skillId;
    p->curSkillDeckType = static_cast<EUtil::SkillDeckType>(row->UseUnitID);
    // Marks that the engrave view was opened without the list behind it. Back and exit then close
    // the popup instead of returning to a list the player never saw.
    p->isDirectImprinting = true;
    p->Initialize_Imprinting();
}

void UISpellImprintingPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    // The collection's info block and the level-up pane each have their own tooltips, so both sets
    // of triggers are hooked up here.
    spellTooltips.SetTooltipTrigger();
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get()) pane->tooltips.SetTooltipTrigger();
    // Both looks of each tab carry the symbol's icon and name.
    for (int i = 0; i < 5; ++i) {
        const std::string name = UnitFormulas::GetSymbolText(kFirstSymbol + i);
        engine::ui::SetText(symbolTabLabels[i], name);
        engine::ui::SetText(symbolTabLockLabels[i], name);
        const engine::TexturePtr icon = SkillPanelWidgets::GetSymbolIconTexture(kFirstSymbol + i, false);
        if (engine::ui::UITexture* tex = symbolTabIcons[i].get()) tex->mainTexture = icon;
        if (engine::ui::UITexture* tex = symbolTabLockIcons[i].get()) tex->mainTexture = icon;
    }
    // This message is the same for every spell that cannot be engraved, so it is written once and
    // later only shown or hidden.
    if (GameObject* message = obj_spellNotEngraveMessage.get())
        if (auto* label = message->GetComponent<engine::ui::UILabel>())
            label->set_text(qoLocalization::Get("Txt_Carve_Impossible_Spell"));
}

void UISpellImprintingPopup::OnDisableAfter() {
    // The level-up word is hidden by a coroutine. Stopping it here means the word would be left
    // on, so it is hidden by hand on the next line.
    StopAllCoroutines();
    engine::Show(obj_VfxPos, false);
    // The unit list may lie open underneath and show spells that have grown meanwhile, so it is
    // drawn again.
    if (UIUnitList::GetActive()) UIUnitList::GetInst()->ReInitialize();
}

// Returns false when the back key was used up by an inner step, and true when the popup itself may
// close. The engrave view goes back to the list first, then an open level-up pane closes, and only
// after these is it the popup's turn.
bool UISpellImprintingPopup::EscapeCloseEvent() {
    if (uitype == SpellUIType::Imprinting && !isDirectImprinting) {
        ReInitialize_Spell(selectSkillID);
        return false;
    }
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get(); pane && pane->gameObject()->activeSelf()) {
        pane->OnClick_Exit();
        return false;
    }
    return true;
}

void UISpellImprintingPopup::SetSymbolReddot(EUtil::SkillDeckType symbol) {
    // None stands for all symbols and calls this method again once for each of the five.
    if (symbol == EUtil::SkillDeckType::None) {
        for (int i = 0; i < 5; ++i) SetSymbolReddot(static_cast<EUtil::SkillDeckType>(kFirstSymbol + i));
        return;
    }
    const int32_t index = static_cast<int32_t>(symbol) - kFirstSymbol;
    // An id outside the five symbols has no tab, so it is ignored.
    if (index < 0 || index >= 5) return;
    const qoTables* t = RPro::LT();
    const NotifyManager* notify = NotifyManager::Existing();
    bool dot = false;
    for (const SkillData& r : SkillDataBase::I().GetSkillDatas(symbol)) {
        const auto record = t ? t->GetMySkill(r.ID) : nullptr;
        // One spell is enough for a dot: either its new-spell notice is still pending, or it
        // stands at level 0 with 20 pieces or more. A spell at level 1 gives no dot by its pieces,
        // however many there are.
        if ((notify && notify->IsDeleteConditionNoti(Notify::NotiDeleteCondition::Manage_TouchNewSkill, r.ID)) ||
            (record && record->Level == 0 && record->Piece >= kAcquirablePieces)) {
            dot = true;
            break;
        }
    }
    engine::Show(symbolTabReddots[index], dot);
}

// Puts the spells ready to acquire first, then the owned ones, then the rest, each group with the
// highest rarity on top. A Rare spell at level 0 with 20 pieces therefore stands above an owned
// Legend one.
std::vector<SkillData> UISpellImprintingPopup::SpellSort(const std::vector<SkillData>& rows) {
    const qoTables* t = RPro::LT();
    std::vector<SkillData> acquirable, owned, others;
    for (const auto& r : rows) {
        const auto record = t ? t->GetMySkill(r.ID) : nullptr;
        // Level 0 and level 1 or more exclude each other, so each spell lands in one group. A
        // missing record, or one with too few pieces, falls to the rest.
        if (record && record->Level == 0 && record->Piece >= kAcquirablePieces) acquirable.push_back(r);
        else if (record && record->Level >= 1) owned.push_back(r);
        else others.push_back(r);
    }
    auto byRarity = [](const SkillData& a, const SkillData& b) {
        return static_cast<int32_t>(a.Rarity) > static_cast<int32_t>(b.Rarity);
    };
    // Only rarity is compared in these two groups, and the stable sort keeps spells of equal
    // rarity in the order they came in. Owned spells are ordered further by level and then by id,
    // both from high to low.
    std::stable_sort(acquirable.begin(), acquirable.end(), byRarity);
    std::stable_sort(others.begin(), others.end(), byRarity);
    std::stable_sort(owned.begin(), owned.end(), [t](const SkillData& a, const SkillData& b) {
        if (a.Rarity != b.Rarity) return static_cast<int32_t>(a.Rarity) > static_cast<int32_t>(b.Rarity);
        // Each spell in owned had a record when the groups were made, so the lookup is not checked
        // for null again here.
        const int32_t la = t ? t->GetMySkill(a.ID)->Level : 0;
        const int32_t lb = t ? t->GetMySkill(b.ID)->Level : 0;
        if (la != lb) return la > lb;
        return a.ID > b.ID;
    });
    std::vector<SkillData> out = std::move(acquirable);
    out.insert(out.end(), owned.begin(), owned.end());
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

void UISpellImprintingPopup::SetSpellSetting() {
    // The symbols open in order: the last open one opens all before it.
    int32_t lastOpen = 0;
    // Searching from the last symbol down finds the last open one at once. If index 3 is open and
    // 4 is not, tabs 1 to 3 lose their locks and only 4 stays locked; with none open, all four are
    // locked.
    for (int i = 4; i >= 1; --i)
        if (ContentLocks::IsContentOpen(kSymbolLocks[i])) {
            lastOpen = i;
            break;
        }
    for (int i = 1; i < 5; ++i) engine::Show(symbolTabLocks[i], i > lastOpen);
}

// Each of the four handlers names its own entry in kSymbolLocks and only shows the lock's notice.
// The chosen symbol stays as it was.
void UISpellImprintingPopup::OnClick_Holy_Dis() { ContentLocks::ShowContentsLock(kSymbolLocks[1]); }
void UISpellImprintingPopup::OnClick_Dark_Dis() { ContentLocks::ShowContentsLock(kSymbolLocks[2]); }
void UISpellImprintingPopup::OnClick_Protect_Dis() { ContentLocks::ShowContentsLock(kSymbolLocks[3]); }
void UISpellImprintingPopup::OnClick_Wlid_Dis() { ContentLocks::ShowContentsLock(kSymbolLocks[4]); }

// Shows the parts of the view that uitype names and hides those of the other. The caller has to
// set uitype first; texts and selection are left to SetSpellUI or SetImprintingUI.
void UISpellImprintingPopup::InitMainUI() {
    SetSpellSetting();
    const bool spell = uitype == SpellUIType::Spell;
    if (engine::Transform* left = transform()->Find("obj_Left_Spell")) left->gameObject()->SetActive(spell);
    engine::Show(obj_SpellList, spell);
    engine::Show(obj_Left_Imprinting, !spell);
    engine::Show(obj_Imprinting, !spell);
    // The level-up effect belongs to the spell view: it does not play on over the engrave view.
    if (!spell) {
        // The stopped coroutine can no longer hide the word, so it is hidden here. The handle is
        // cleared so that the next LvUpEffect has no old routine to stop.
        if (currentLvupProc) StopCoroutine(currentLvupProc);
        currentLvupProc = {};
        engine::Show(obj_VfxPos, false);
    }
    // The level-up pane takes the place of the info block. If it is open in the list view it
    // stays, and the info block remains hidden behind it.
    const bool paneOpen = Com_SpellSkillInfoLevelupCom && Com_SpellSkillInfoLevelupCom->gameObject()->activeSelf();
    engine::Show(obj_SpellInfo, spell && !paneOpen);
    if (!spell && paneOpen) Com_SpellSkillInfoLevelupCom->gameObject()->SetActive(false);
}

void UISpellImprintingPopup::Initialize_Spell() {
    uitype = SpellUIType::Spell;
    isDirectImprinting = false;
    // Has to happen before InitMainUI, which reads whether the pane is open to decide about the
    // info block.
    if (Com_SpellSkillInfoLevelupCom) Com_SpellSkillInfoLevelupCom->gameObject()->SetActive(false);
    InitMainUI();
    SetSymbolReddot(EUtil::SkillDeckType::None);
    engine::Show(obj_SpellInfo, true);
    SetSpellUI();
    SetCurrency();
}

// Rebuilds the list of the current symbol and selects a spell in it. The selection redraws the
// whole info side, so a caller needs no separate call to SetSkillInfo.
void UISpellImprintingPopup::SetSpellUI() {
    const SkillDataBase& db = SkillDataBase::I();
    // Sorted anew each time, because a gained spell or a new level can move a row to another
    // place.
    leftSkillList = SpellSort(db.GetSkillDatas(curSkillDeckType));
    const qoTables* t = RPro::LT();
    int32_t held = 0;
    // Any record counts as held here, also one still at level 0.
    for (const auto& r : leftSkillList)
        if (t && t->GetMySkill(r.ID)) ++held;
    engine::ui::SetText(label_SkillCount, UnitFormulas::GetSymbolText(static_cast<int32_t>(curSkillDeckType)) + " (" +
                                              std::to_string(held) + "/" + std::to_string(leftSkillList.size()) + ")");
    // The rows have to exist before the selection below, as OnSelectBtn works by clicking a row.
    SetSpellListScrollView();
    // The selected spell is kept if it belongs to this symbol. Otherwise the first of the sorted
    // list is taken, and an empty list selects nothing.
    const bool keep = std::any_of(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == selectSkillID; });
    if (keep) OnSelectBtn(selectSkillID);
    else if (!leftSkillList.empty()) SelectedSkill(leftSkillList.front().ID);
}

void UISpellImprintingPopup::SetSpellListScrollView() {
    if (GameObject* grid = grid_SpellLeft.get()) Util::UI::DestoryChildren(grid->transform());
    // Counts the rows made, not the spells, so a row that could not be made leaves no gap. Rows 0,
    // 1 and 2 stand at y 170, 55 and -60.
    int32_t i = 0;
    for (const auto& r : leftSkillList) {
        UIListItem_SpellList* row = UIListItem_SpellList::Make(grid_SpellLeft.get(), r, i);
        if (!row) continue;
        row->gameObject()->set_name("Spell_" + std::to_string(r.ID));
        // The rows start under the symbol's count.
        row->transform()->set_localPosition(engine::Vector3(0, static_cast<float>(170 - 115 * i), 0));
        ++i;
    }
    // Done last, when all rows are in place, so that the list starts from its top.
    if (engine::ui::UIScrollView* list = scrollView_SpellLeft.get()) list->ResetPosition();
}

// Goes through the rows under the grid. It gives null when there is no grid or the spell belongs
// to a symbol not listed now.
UIListItem_SpellList* UISpellImprintingPopup::GetSpellListItem(int32_t skillId) const {
    GameObject* grid = grid_SpellLeft.get();
    if (!grid) return nullptr;
    for (int32_t c = 0; c < grid->transform()->childCount(); ++c)
        if (auto* row = grid->transform()->GetChild(c)->gameObject()->GetComponent<UIListItem_SpellList>();
            row && row->skillData && row->skillData->ID == skillId)
            return row;
    return nullptr;
}

void UISpellImprintingPopup::OnSelectBtn(int32_t skillId) {
    // The list stands whole on the screen, so the row's click is all there is to centring it.
    if (UIListItem_SpellList* row = GetSpellListItem(skillId)) row->OnClick_ListItem();
}

engine::GameObject* UISpellImprintingPopup::GetSymbolObject(int32_t symbol) const {
    const int32_t index = symbol - kFirstSymbol;
    // An id outside the five symbols gives null instead of reading past the array.
    return index >= 0 && index < 5 ? symbolTabs[index].get() : nullptr;
}

void UISpellImprintingPopup::OnClick_SpellSymbolToggle(int32_t symbol) {
    // An id outside the five falls back to the first symbol, which is never locked. The rest is
    // the same way as a tap on the tab, lock check included.
    const int32_t index = symbol >= kFirstSymbol && symbol <= kFirstSymbol + 4 ? symbol - kFirstSymbol : 0;
    OnClick_Toggle(index);
}

void UISpellImprintingPopup::SetArrows(size_t index) {
    engine::Show(btn_LeftArrow, index > 0);
    // Written as index + 1 because size() - 1 would wrap around for an empty unsigned size. With a
    // single spell both arrows are hidden.
    engine::Show(btn_RightArrow, index + 1 < leftSkillList.size());
}

// The way by which the arrows and SetSpellUI change the selection. A spell not in the current list
// changes nothing.
void UISpellImprintingPopup::SelectedSkill(int32_t skillId) {
    const auto it = std::find_if(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == skillId; });
    if (it == leftSkillList.end()) return;
    const size_t at = static_cast<size_t>(it - leftSkillList.begin());
    // SetSkillInfo comes first: it clears the spell's new notice, and OnSelectedSkill then redraws
    // the rows with that already done.
    SetSkillInfo(*it);
    OnSelectedSkill(skillId);
    SetArrows(at);
}

void UISpellImprintingPopup::OnSelectedSkill(int32_t skillId) {
    const auto it = std::find_if(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == skillId; });
    selectSkillID = skillId;
    // 0 means no neighbour on that side. In a list of 7, 9, 4 the choice of 9 gives 7 and 4, and
    // the choice of 7 gives 0 and 9.
    nearID[0] = nearID[1] = 0;
    if (it != leftSkillList.end()) {
        const size_t at = static_cast<size_t>(it - leftSkillList.begin());
        if (at > 0) nearID[0] = leftSkillList[at - 1].ID;
        if (at + 1 < leftSkillList.size()) nearID[1] = leftSkillList[at + 1].ID;
    }
    // The rows redraw their selected and neighbour looks.
    if (GameObject* grid = grid_SpellLeft.get())
        for (int32_t c = 0; c < grid->transform()->childCount(); ++c)
            if (auto* row = grid->transform()->GetChild(c)->gameObject()->GetComponent<UIListItem_SpellList>();
                row && row->skillData)
                row->InitInfo(*row->skillData, c);
}

void UISpellImprintingPopup::OnClick_Left() {
    if (leftSkillList.empty()) return;
    const auto it = std::find_if(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == selectSkillID; });
    // A selection that is not in the list counts as the first spell, and the step before the first
    // one is the last.
    const size_t at = it == leftSkillList.end() ? 0 : static_cast<size_t>(it - leftSkillList.begin());
    SelectedSkill(leftSkillList[at == 0 ? leftSkillList.size() - 1 : at - 1].ID);
}

void UISpellImprintingPopup::OnClick_Right() {
    if (leftSkillList.empty()) return;
    const auto it = std::find_if(leftSkillList.begin(), leftSkillList.end(), [&](const SkillData& r) { return r.ID == selectSkillID; });
    // The remainder below wraps the end to the start: in a list of three, index 2 gives 3 and so
    // spell 0. A list of one gives its only spell again.
    const size_t next = it == leftSkillList.end() ? 1 : static_cast<size_t>(it - leftSkillList.begin()) + 1;
    SelectedSkill(leftSkillList[next % leftSkillList.size()].ID);
}

// Draws everything on the info side for one spell from a freshly read record. Each button and
// label is set in every case, since the same widgets serve the next spell, whether it is owned or
// not.
void UISpellImprintingPopup::SetSkillInfo(const SkillData& row) {
    skillData = row;
    _data = SpellRecord(row.ID);
    const int32_t level = _data->Level;
    const int32_t held = _data->Piece;
    SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get();
    // Looking at a spell ends its new-spell notice. This comes before SetSymbolReddot, which asks
    // for the notice and would otherwise keep the tab's dot for it.
    if (NotifyManager* notify = NotifyManager::Existing())
        notify->OnDeleteNotiEvent(Notify::NotiDeleteCondition::Manage_TouchNewSkill, row.ID);
    SetSymbolReddot(static_cast<EUtil::SkillDeckType>(row.UseUnitID));
    // A spell not owned cannot be levelled up, so a pane left open from the previous spell is
    // closed. That also brings the info block back.
    if (level < 1 && pane && pane->gameObject()->activeSelf()) pane->OnClick_Exit();
    // The large card: made once, refilled for each spell.
    if (UIListItem_SkillCard_L* card = spellSkillCard.get()) {
        // Grade and engrave are passed as 0 for this card, here and where it is made. The engrave
        // view's card gets the record's values instead.
        card->InitInfo(row, true, false, level, 0, 0, qoDB::BattleMode::Turn);
    } else if (GameObject* anchor = tr_SpellCard.get()) {
        // Clears the anchor before the first card is made, going from the last child to the first
        // so that the remaining indexes stay right.
        for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
        spellSkillCard = UIListItem_SkillCard_L::Make(anchor, row, true, false, level, 0, 0, qoDB::BattleMode::Turn);
    }
    SetSpellFloat(level >= 1);
    spellHead.Draw(row);
    Debug::Log("Spell " + std::to_string(row.ID) + " " + qoLocalization::Get(row.NameID), DLogType::Log);
    // Both descriptions at the record's level.
    engine::ui::SetText(label_TurnSkillDesc, SpellDesc(*_data, level, qoDB::BattleMode::Turn));
    engine::ui::SetText(label_RealSkillDesc, SpellDesc(*_data, level, qoDB::BattleMode::Real));
    SetPeiceCount(row);
    spellTooltips.Fill(row.ID, std::max(level, 1), _data->Grade, _data->Engrave);
    // Growth buttons against the final level and the current engrave step.
    const SkillDataBase& db = SkillDataBase::I();
    // Two limits are at work: finalMax is the highest level over all engrave steps, while stepMax
    // is the one for the step reached now. Levelling up stops at stepMax until the spell is
    // engraved further.
    const int32_t finalMax = db.FinalMaxLevelFromEngraveData(row.Rarity);
    const auto step = db.GetSkillEngraveData(_data->Engrave, row.Rarity);
    const int32_t stepMax = step ? step->maxLv : -1;
    bool engraveArrow = false;
    if (row.engraveOn) {
        engine::Show(obj_spellNotEngraveMessage, false);
        engine::Show(btn_Imprinting, level >= 1);
        engine::Show(btn_SpellLevelUp, level >= 1);
        // The arrow needs an owned or unowned spell below the final level, a further step, and
        // both its pieces and its gold. The step is read only after IsEngravePossible has passed
        // it.
        engraveArrow = level < finalMax && SkillDataBase::IsEngravePossible(step) && held >= step->pieceNum &&
                       SpellCurrency::Gold() >= step->gold;
    } else {
        // A spell without engraving has neither growth button, whatever its level, and shows the
        // message in their place.
        engine::Show(btn_SpellLevelUp, false);
        engine::Show(btn_Imprinting, false);
        engine::Show(obj_spellNotEngraveMessage, true);
    }
    engine::Show(obj_EngraveArrow, engraveArrow);
    // The level against the current engrave step's limit, and the engrave badges.
    engine::ui::SetText(label_SpellCurrentLevel, "Lv." + std::to_string(level));
    engine::ui::SetText(label_SpellCurrentLevelLimit, "/" + std::to_string(stepMax));
    // The limit and MAX exclude each other. At level 10 of 10 MAX is shown even if engraving would
    // raise the limit, and a missing step (-1) also shows MAX.
    if (engine::ui::UILabel* limit = label_SpellCurrentLevelLimit.get()) limit->gameObject()->SetActive(level < stepMax);
    engine::Show(label_SpellCurrentLevelMax, level >= stepMax);
    engine::Show(obj_spellImprintings, row.engraveOn);
    engine::Show(obj_spellNotEngrave, !row.engraveOn);
    DrawBadges(spellImprintingObjects, _data->Engrave);
    // The acquire area.
    engine::Show(btn_Get, false);
    engine::Show(btn_Get_Dis, false);
    // The piece change is offered for an owned spell (the only way to it); its press checks the pieces.
    engine::Show(btn_PieceChange, level >= 1);
    engine::Show(obj_GetEffect, true);
    engine::Show(obj_GetDesc, false);
    bool levelArrow = false;
    if (level < 1) {
        // The upgrade data at level 0 holds the price of acquiring the spell. OnClick_Get reads
        // the same row, so button and handler agree.
        const auto form = UnitFormulas::GetSkillUpgradeData(row.ID, 0);
        const bool enough = held >= form.NeedPiece;
        engine::Show(btn_Get, enough);
        engine::Show(btn_Get_Dis, !enough);
        const std::string heldText = (enough ? "[ffffff]" : "[ff0000]") + std::to_string(held) + "[-]";
        // Each of the two buttons has its own pair of labels, so only those on the shown button
        // are written. Holding 12 of 20 puts "[ff0000]12[-]" on the greyed one.
        engine::ui::SetText(enough ? label_SpellPieceGet : label_SpellPieceGet_Dis, heldText);
        engine::ui::SetText(enough ? label_SpellNeedPieceGet : label_SpellNeedPieceGet_Dis, std::to_string(form.NeedPiece));
        engine::Show(obj_GetDesc, true);
        engine::Show(obj_GetEffect, false);
    } else if (level < stepMax && row.engraveOn) {
        // Levels can still be gained in this engrave step, so the arrow depends only on whether
        // the next one can be paid.
        levelArrow = UnitFormulas::GetSkillUpgradeData(row.ID, level).ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None;
    }
    engine::Show(obj_LevelUpArrow, levelArrow);
    // The card was drawn further up, but its arrows can only be set now that both have been worked
    // out.
    if (UIListItem_SkillCard_L* card = spellSkillCard.get()) card->SetUpgradeArrow(engraveArrow, levelArrow);
    // The pane gets the record even while hidden, so it is up to date when opened. If it is open,
    // it follows the new spell and any hold in it starts over.
    if (pane) pane->SetInfo(_data);
}

void UISpellImprintingPopup::DrawBadges(ImprintingObject (&badges)[kImprintingBadges], int32_t engrave) {
    // Every step shows its badge; the steps not reached are dimmed.
    for (int j = 0; j < kImprintingBadges; ++j) {
        engine::ui::UITexture* tex = badges[j].tex_Imprinting.get();
        UnitIconWidgets::SetSkillImprinting(badges[j].obj_Imprinting.get(), tex, j + 1, false);
        // With an engrave of 2 the first two badges are white and the others grey, and the third
        // carries the marker. When all steps are reached, no index equals engrave and nothing is
        // marked.
        if (tex) tex->set_color(j < engrave ? engine::Color::white() : engine::Color::gray());
        // The engrave view marks the next step.
        engine::Show(badges[j].select, j == engrave);
        // Each redraw puts out the "+1" that RecvImprinting lights, which is how the effect ends.
        engine::Show(badges[j].vfx, false);
    }
}

// Works from its arguments alone and reads no state of the popup, so it also serves a spell that
// is not the selected one.
std::string UISpellImprintingPopup::PieceCountText(const SkillData& row, int32_t held, int32_t level, int32_t engrave) {
    const SkillDataBase& db = SkillDataBase::I();
    const auto step = db.GetSkillEngraveData(engrave, row.Rarity);
    // With no further step to save for, only the held count is shown. This test also keeps the
    // last line from reading a missing step.
    if (!row.engraveOn || level >= db.FinalMaxLevelFromEngraveData(row.Rarity) || !SkillDataBase::IsEngravePossible(step))
        return std::to_string(held);
    // Holding 12 of 20 gives "[ff0000]12[-]/20". From 20 on the count turns white.
    return (held < step->pieceNum ? "[ff0000]" : "[ffffff]") + std::to_string(held) + "[-]/" + std::to_string(step->pieceNum);
}

void UISpellImprintingPopup::SetPeiceCount(const SkillData& row) {
    engine::ui::SetText(label_SpellPiece, _data ? PieceCountText(row, _data->Piece, _data->Level, _data->Engrave) : "0");
}

void UISpellImprintingPopup::OnClick_Toggle(int32_t index) {
    // The lock is checked here too, because this method is also reached from
    // OnClick_SpellSymbolToggle and not only from a tab with its lock button over it.
    if (index >= 1 && index <= 4 && !ContentLocks::IsContentOpen(kSymbolLocks[index]))
        return ContentLocks::ShowContentsLock(kSymbolLocks[index]);
    const auto symbol = static_cast<EUtil::SkillDeckType>(kFirstSymbol + (index >= 1 && index <= 4 ? index : 0));
    // A second tap on the open tab leaves the list, its scroll position and the selection as they
    // are.
    if (symbol == curSkillDeckType) return;
    curSkillDeckType = symbol;
    SetSpellUI();
}

// Too few pieces is told in a box with one button, before anything is sent.
void UISpellImprintingPopup::TooFewPieces() {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("1215"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UISpellImprintingPopup::OnClick_PieceChange() {
    if (!_data || !skillData) return;
    // Normal spells have their own piece count for a change, and all other rarities share the
    // second one.
    const int32_t need = skillData->Rarity == EUtil::Rarity::Normal ? NormalPieceCount : RarePieceCount;
    if (_data->Piece < need) return TooFewPieces();
    // The id is copied for the handler. The request then concerns the spell the question was asked
    // about, even if the selection changes before the answer.
    const int32_t skillId = skillData->ID;
    UICommonCharacterPopup::SetActive(
        true,
        [skillId] {
            // The socket is asked for when the player confirms, not when the question opens, since
            // the connection may be gone by then.
            SocketManager* socket = LobbyNavigation::Socket();
            if (!socket) return;
            EconomyRequests::SendSkillReinforce(*socket, skillId, 3, 1);
        },
        nullptr, qoLocalization::Get("Txt_Title_Spellchange"), qoLocalization::Get("Txt_Notice_Spellchange"));
}

void UISpellImprintingPopup::OnClick_Get() {
    if (!_data || !skillData) return;
    // The costs come from the same upgrade data that the Get button was drawn with. The pieces are
    // checked again because the record may have changed since.
    const auto form = UnitFormulas::GetSkillUpgradeData(skillData->ID, 0);
    if (_data->Piece < form.NeedPiece) return TooFewPieces();
    auto info = std::make_shared<qoDB::SendSkillInfo>();
    info->SkillID = skillData->ID;
    info->Level = _data->Level;
    // Pieces, material and gold are all taken from the one form that was just checked, so the
    // request states the same price as the button.
    info->UsePiece = form.NeedPiece;
    info->UseMaterialID = form.NeedMaterial1_ID;
    info->UseMaterialCount = form.NeedMaterial1;
    info->UseGold = form.NeedGold;
    // The new-spell presentation plays at once, over the screen the spell was gained on.
    info->ShowEvent = true;
    info->DirectShowEvent = true;
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSkillUpGrade(*socket, {info}, nullptr);
}

void UISpellImprintingPopup::OnClick_SpellLevelUp() {
    // The pane takes the place of the info block. Its close button undoes this by way of
    // SkillInfoLevelUpCom_Close.
    engine::Show(obj_SpellInfo, false);
    if (SkillInfoSkillLevelupCom* pane = Com_SpellSkillInfoLevelupCom.get()) {
        pane->gameObject()->SetActive(true);
        pane->SetInfo(_data);
    }
}

void UISpellImprintingPopup::SkillInfoLevelUpCom_Close() {
    engine::Show(obj_SpellInfo, true);
}

void UISpellImprintingPopup::OnClick_Imprinting() {
    // Does not touch isDirectImprinting, so from here back and exit return to the list.
    if (!skillData || !skillData->engraveOn) return SpellToast("Txt_Carve_Impossible_Spell");
    Debug::Log("Spell Engrave", DLogType::Log);
    Initialize_Imprinting();
}

void UISpellImprintingPopup::Initialize_Imprinting() {
    // uitype has to be set before InitMainUI, which switches the views by it. skillData and _data
    // must already hold the spell to engrave.
    uitype = SpellUIType::Imprinting;
    InitMainUI();
    SetImprintingUI();
    SetCurrency();
}

// Draws the engrave view from _data as it stands and does not read the record anew. Callers that
// come after a reply have to refresh _data first.
void UISpellImprintingPopup::SetImprintingUI() {
    if (!_data || !skillData) return;
    const SkillData& row = *skillData;
    if (UIListItem_SkillCard_L* card = imprintingSkillCard.get()) {
        card->InitInfo(row, true, false, _data->Level, _data->Grade, _data->Engrave, qoDB::BattleMode::Turn);
    } else if (GameObject* anchor = tr_ImprintingSpellCard.get()) {
        for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
        imprintingSkillCard =
            UIListItem_SkillCard_L::Make(anchor, row, true, false, _data->Level, _data->Grade, _data->Engrave, qoDB::BattleMode::Turn);
    }
    imprintingHead.Draw(row);
    const auto step = SkillDataBase::I().GetSkillEngraveData(_data->Engrave, row.Rarity);
    // The same rule as in the list view: below the step's limit the limit is shown, at it or
    // without step data MAX is shown.
    const int32_t stepMax = step ? step->maxLv : -1;
    engine::ui::SetText(label_ImprintingLevel, "Lv." + std::to_string(_data->Level));
    engine::ui::SetText(label_ImprintingLevelLimit, "/" + std::to_string(stepMax));
    ShowLabel(label_ImprintingLevelLimit, _data->Level < stepMax);
    engine::Show(label_ImprintingLevelMax, _data->Level >= stepMax);
    if (engine::ui::UITexture* tex = tex_ImprintingCurrent.get())
        UnitIconWidgets::SetSkillImprinting(tex->gameObject(), tex, _data->Engrave, false);
    DrawBadges(ImprintingObjects, _data->Engrave);
    if (SkillInfoSkillEngraveCom* pane = Com_ImprintingSkillInfoEngraveCom.get()) pane->SetInfo(_data);
}

void UISpellImprintingPopup::SetCurrency() {
    SpellCurrency::Show(label_CurrentGold.get(), label_CurrentSkillReinforce.get());
}

// Changes only what the two labels show. The next SetCurrency writes the real amounts again.
void UISpellImprintingPopup::SetFakeCurrency(int32_t minusGold, int32_t minusReinforce) {
    SpellCurrency::Show(label_CurrentGold.get(), label_CurrentSkillReinforce.get(), minusGold, minusReinforce);
}

void UISpellImprintingPopup::LvUpEffect(int32_t level, bool fake) {
    // An older routine still waiting would hide the word too early for the new level, so it is
    // stopped first.
    if (currentLvupProc) StopCoroutine(currentLvupProc);
    engine::Show(obj_VfxPos, false);
    // Switching the word off and on again makes it appear anew for each level of a hold.
    engine::Show(obj_VfxPos, true);
    if (fake) {
        // In a preview the record still has the old level, so the label and the card get the shown
        // level by hand. After a real level-up both have already been redrawn.
        engine::ui::SetText(label_SpellCurrentLevel, "Lv." + std::to_string(level));
        if (UIListItem_SkillCard_L* card = spellSkillCard.get()) card->SetFakeLevel(level);
    }
    // A coroutine needs an active object to run on, so it is not started while the popup is
    // hidden.
    if (gameObject()->activeInHierarchy()) currentLvupProc = StartCoroutine(LvUpEffectRoutine());
}

engine::Routine UISpellImprintingPopup::LvUpEffectRoutine() {
    co_await engine::WaitForSeconds{skillLevelupWaitTime};
    engine::Show(obj_VfxPos, false);
}

void UISpellImprintingPopup::RecvImprinting() {
    if (currentImprintingProc) StopCoroutine(currentImprintingProc);
    // Stands over the view while the effect plays and is taken away at the end of
    // ImprintingEffectRoutine.
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    const int32_t engrave = _data ? _data->Engrave : 0;
    // _data already holds the new engrave here. After reaching step 2 the second badge, index 1,
    // lights its "+1".
    for (int j = 0; j < kImprintingBadges; ++j) engine::Show(ImprintingObjects[j].vfx, j + 1 == engrave);
    if (gameObject()->activeInHierarchy()) currentImprintingProc = StartCoroutine(ImprintingEffectRoutine());
}

engine::Routine UISpellImprintingPopup::ImprintingEffectRoutine() {
    co_await engine::WaitForSeconds{kEngraveEffectTime};
    // The view is redrawn only after the effect, so the old badges, card and price stay visible
    // while it plays. The redraw also puts out the "+1".
    SetImprintingUI();
    SetCurrency();
    UILoadingPopup::SetActive(false, 0.0f, true, 0);
}

// Takes the reply to a growth request for whichever view is open: the engrave view plays its
// effect and redraws later, the list view redraws at once and then plays the level-up word.
void UISpellImprintingPopup::ReInitialize(int32_t skillId) {
    SetCurrency();
    if (uitype == SpellUIType::Imprinting) {
        // The record is read anew: the reply may have replaced the one held.
        _data = SpellRecord(skillId);
        return RecvImprinting();
    }
    ReInitialize_Spell(skillId);
    // Comes after the redraw, because selecting the spell is what reads its new record into _data.
    if (_data) LvUpEffect(_data->Level, false);
}

// Unlike Initialize_Spell this leaves an open level-up pane open, so the player can go on
// levelling after a reply. InitMainUI keeps the info block hidden in that case.
void UISpellImprintingPopup::ReInitialize_Spell(int32_t skillId) {
    uitype = SpellUIType::Spell;
    InitMainUI();
    SetSymbolReddot(EUtil::SkillDeckType::None);
    // Has to be set before SetSpellUI, which keeps the selection by this id. An id not in the
    // list, such as 0, leads to the first spell.
    selectSkillID = skillId;
    SetSpellUI();
    SetCurrency();
}

void UISpellImprintingPopup::OnClick_Exit() {
    // The same rule as for the back key: the engrave view returns to the list it was opened from,
    // and closes the popup only when it was opened directly.
    if (uitype == SpellUIType::Imprinting && !isDirectImprinting) return ReInitialize_Spell(selectSkillID);
    Close();
}

namespace {
int32_t SpellIdOf(const SocketJSONObject::Ptr& arg) {
    // A call without an argument or without the field gives 0, which matches no row and so selects
    // the first spell of the list.
    return arg ? arg->GetFieldInt("skillId", 0) : 0;
}
}  // namespace

TOV_CONTENT_SCREEN("UISpellImprintingPopup", [] { return UISpellImprintingPopup::GetActive(); });
// Does nothing while the popup is not active, so a late reply does not open it again.
TOV_CONTENT_CALL("UISpellImprintingPopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    if (UISpellImprintingPopup::GetActive()) UISpellImprintingPopup::GetInst()->ReInitialize(SpellIdOf(arg));
});
// The piece exchange's reply: the engrave view of the selection, with the new piece counts.
TOV_CONTENT_CALL("UISpellImprintingPopup.Initialize_Imprinting", [](const SocketJSONObject::Ptr&) {
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetActive() ? UISpellImprintingPopup::GetInst() : nullptr;
    if (!p || !p->skillData) return;
    // Initialize_Imprinting draws from _data, so the record is read again first to bring in the
    // new piece counts.
    p->_data = SpellRecord(p->skillData->ID);
    p->Initialize_Imprinting();
});
// Returns to the list and redraws it around the given spell, without the level-up word that
// ReInitialize plays.
TOV_CONTENT_CALL("UISpellImprintingPopup.ReInitialize_Spell", [](const SocketJSONObject::Ptr& arg) {
    if (UISpellImprintingPopup::GetActive()) UISpellImprintingPopup::GetInst()->ReInitialize_Spell(SpellIdOf(arg));
});
