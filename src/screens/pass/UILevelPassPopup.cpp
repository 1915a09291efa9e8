/*
 * Builds and runs the popup of three account-level passes, one per tab, with a horizontal list of
 * steps that hold a free reward above a paid one. OnStartAfter calls TapOpen for the account level
 * and the tab locks, then InitData, which loads the tab's pass and the user's record of it;
 * InitRewardData rebuilds the rows and SetType fills what surrounds them. Rows keep their own
 * progress figures but look the user's record up again in Refresh. Reward clicks send a request
 * and mark nothing as received; the registered content calls redraw from the user tables.
 */
#include "screens/pass/UILevelPassPopup.h"
#include "screens/pass/PassOpeners.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/ShopDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/PassRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pass/PassScreen.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/ItemInfo.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// The width is also the distance between neighbouring rows and the step FocusOn moves the grid by,
// so one value must serve the row builder, the row placement and the focus.
constexpr int32_t kLevelRowWidth = 150, kLevelRowHeight = 330;

// Null until the table's instance exists; callers test for it and fall back to no pass data.
const SeasonPassDataBase* LevelPassTable() {
    return SeasonPassDataBase::HasInstance() ? &SeasonPassDataBase::I() : nullptr;
}

// Finds the user's record of one step by its id, skipping null entries. Null means that nothing is
// recorded for the step, which Refresh reads as neither reward received.
std::shared_ptr<qoDB::UserLevelPassRewardData> LevelPassRecord(const qoDB::LevelPass* pass, int32_t step) {
    if (!pass || !pass->receiveRewards) return nullptr;
    for (const auto& r : *pass->receiveRewards)
        if (r && r->id == step) return r;
    return nullptr;
}

// Derives the level from the user's total exp through the level table. Without user data or a
// matching level row it is 0.
int32_t LevelPassAccountLevel() {
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) return 0;
    const auto row = UserDataBase::GetInitUserLevelData(t->Userinfo->Exp());
    return row ? row->Level : 0;
}


// Pass types count from 0 and the shop's slots from 1, so type 2 asks for slot 3. A type outside 0
// to 2 has no product.
std::optional<PassProduct> LevelPassProductOf(int32_t type) {
    if (type < 0 || type > 2) return std::nullopt;
    return PassProductOf(UILevelPassPopup::kPassShopGroup, type + 1);
}

void BuildLevelPassRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_LevelPassItem_001>(root);
    Build::Sprite(root, "BG", "listitem_bg", kLevelRowWidth - 10, kLevelRowHeight - 10, 0);  // under the row's own texts
    row->uLevel = Build::At(Build::Label(root, "uLevel", "", 18), {0, 0, 0});
    // The progress line runs up to the step's level from both sides and leaves its figure clear.
    constexpr int32_t kLevelGap = 44, kHalf = (kLevelRowWidth - kLevelGap) / 2;
    // The half line is (150 - 44) / 2 = 53 wide and centred at -48.5, so it covers -75 to -22; the
    // right one covers 22 to 75. Rows stand 150 apart, so the halves of neighbours meet at the row
    // edge and read as one line.
    row->gLeftProgress = Hidden(Build::At(Build::Sprite(root, "gLeftProgress", "gauge_fill", kHalf, 8, 2),
                                          {-(kLevelGap + kHalf) / 2.0f, 0, 0})->gameObject());
    row->gRightProgress = Hidden(Build::At(Build::Sprite(root, "gRightProgress", "gauge_fill", kHalf, 8, 2),
                                           {(kLevelGap + kHalf) / 2.0f, 0, 0})->gameObject());
    row->LevelupEffect = Hidden(Build::Child(root, "LevelupEffect"));
    GameObject* top = Build::At(Build::Button(root, "topItem", "", row, &UIListItem_LevelPassItem_001::SelectItem_OnClick_Top, 120, 120, 3),
                                {0, 90, 0})->gameObject();
    // The reward's widget is a child of the button and sits 14 above its centre, which leaves room
    // for the label at -44. The received mark uses the same 14 to stay on the icon.
    row->topItem = UIListItem_PassItem::Make(*top);
    row->topItem->transform()->set_localPosition({0, 14, 0});
    row->topLabel = UILayout::FitLabel(Build::At(Build::Label(top, "label", "", 12), {0, -44, 0}), 110, 30);
    row->topLabel->set_depth(6);  // over the grey and the glow
    row->topNotice = Hidden(Build::At(Build::Sprite(top, "Notice", "Icon_Reddot", 16, 16, 5), {50, 50, 0})->gameObject());
    // The received mark on the reward's icon, centred on it.
    row->topAlready = Hidden(Build::At(Build::Sprite(top, "Already", "Icon_Complete", 60, 60, 5), {0, 14, 0})->gameObject());
    // Depth 4 puts the grey over the button at 3 but below the notice and received mark at 5 and
    // the label at 6, so these stay clear on a greyed reward.
    row->topGrey = Hidden(PassOverlay(top, "Grey", "grey_cover", 120, 4));
    GameObject* down = Build::At(Build::Button(root, "downItem", "", row, &UIListItem_LevelPassItem_001::SelectItem_OnClick_Down, 120, 120, 3),
                                 {0, -90, 0})->gameObject();
    row->downItem = UIListItem_PassItem::Make(*down);
    row->downItem->transform()->set_localPosition({0, 14, 0});
    row->downLabel = UILayout::FitLabel(Build::At(Build::Label(down, "label", "", 12), {0, -44, 0}), 110, 30);
    row->downLabel->set_depth(6);  // over the grey and the glow
    row->downNotice = Hidden(Build::At(Build::Sprite(down, "Notice", "Icon_Reddot", 16, 16, 5), {50, 50, 0})->gameObject());
    row->downAlready = Hidden(Build::At(Build::Sprite(down, "Already", "Icon_Complete", 60, 60, 5), {0, 14, 0})->gameObject());
    row->downGrey = Hidden(PassOverlay(down, "Grey", "grey_cover", 120, 4));
    // The lock and the highlight glow exist on the paid side alone: Refresh shows the lock while
    // the pass is not bought, and the highlighted steps are drawn with their paid rewards.
    row->gLock_Cash = Hidden(Build::At(Build::Sprite(down, "gLock_Cash", "Icon_Lock", 30, 30, 6), {-45, 45, 0})->gameObject());
    row->gLastReward = Hidden(PassOverlay(down, "gLastReward", "fx_Glow", 120, 2));
}

void BuildLevelPass(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UILevelPassPopup>(root, 700);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1240, 680, 0);
    UILayout::Place(Build::Label(root, "uPassLabel", qoLocalization::Get("Txt_LevelPass"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UILevelPassPopup::OnClick_Exit, 50, 50, 3), {frame.title.x + 580, frame.title.y, 0});
    GameObject* tabs = Build::At(Build::Child(root, "gToggles")->transform(), {-520, frame.bodyTop.y - 30, 0})->gameObject();
    // The loop index is the pass type. It goes into the name Tab_0 to Tab_2, which OnClick_Toggle
    // compares to find the tab, so the names must change in both places together. Texts count from
    // 1. The first tab has no lock, hence TabLock[0] belongs to tab 1 and TabLock[1] to tab 2.
    for (int32_t i = 0; i < 3; ++i) {
        auto* b = Build::Button(tabs, "Tab_" + std::to_string(i), qoLocalization::Get("Txt_LevelPass_" + std::to_string(i + 1)), p,
                                &UILevelPassPopup::OnClick_Toggle, 150, 50, 3);
        Build::At(b, {160.0f * static_cast<float>(i), 0, 0});
        p->gLevelPassNotices[i] = Hidden(Build::At(Build::Sprite(b->gameObject(), "Notice", "Icon_Reddot", 16, 16, 5), {66, 20, 0})->gameObject());
        // The lock stands at the tab's corner, clear of its name.
        if (i > 0) p->TabLock[i - 1] = Build::At(Build::Sprite(b->gameObject(), "TabLock", "Icon_Lock", 20, 20, 5), {-70, 26, 0})->gameObject();
    }
    // The account level under its caption's name; the gems beside their picture.
    Build::At(Build::Label(root, "Caption_Level", qoLocalization::Get("Txt_Level"), 18), {-550, frame.bodyTop.y - 100, 0});
    p->uLevel = Build::At(Build::Label(root, "uLevel", "", 26), {-485, frame.bodyTop.y - 100, 0});
    Build::At(Build::Sprite(root, "Icon_Gem", "Icon_Gem", 28, 28, 2), {440, frame.title.y, 0});
    auto* bar = Build::At(Build::ProgressBar(root, "slider_Exp", 400, 16, 2), {-200, frame.bodyTop.y - 100, 0});
    // SetType checks both the RollingSliders component and its UISlider before setting a value, so
    // the bar has to be attached here or the exp gauge would stay as built.
    p->slider_Exp = bar->gameObject()->AddComponent<RollingSliders>();
    p->slider_Exp->UISlider = bar;
    // The highlighted rewards: a row of slots at the top right, each with its glow.
    for (int32_t i = 0; i < UILevelPassPopup::kRewardSlots; ++i) {
        // Slots stand 110 apart from x 200, so the third is at 420. The glow and the reward share
        // this position.
        const engine::Vector3 at{200.0f + 110.0f * static_cast<float>(i), frame.bodyTop.y - 100, 0};
        p->tEffect[i] = Hidden(PassOverlay(&root, "tEffect_" + std::to_string(i), "fx_Glow", 100, 2));
        p->tEffect[i]->transform()->set_localPosition(at);
        p->tReward[i] = Hidden(Build::At(Build::Child(root, "tReward_" + std::to_string(i))->transform(), at)->gameObject());
        // UIChildInfo carries the step id of the slot's reward in nLevel, which
        // OnClick_RewardPosition takes as the place to scroll to.
        p->tReward[i]->AddComponent<UIChildInfo>();
        p->tReward[i]->transform()->set_localScale({0.8f, 0.8f, 1});
    }
    p->uExp = Build::At(Build::Label(root, "uExp", "", 14), {-200, frame.bodyTop.y - 125, 0});
    p->uGemCnt = Build::At(Build::Label(root, "uGemCnt", "", 16), {480, frame.title.y, 0});
    auto* sv = Build::ScrollView(root, "sv_Rewards", 1160, kLevelRowHeight, engine::ui::UIScrollView::Movement::Horizontal, 701);
    Build::At(sv, {0, frame.bodyTop.y - 320, 0});
    // The list is 1160 wide, so its left edge is at -580; adding half a row, 75, gives -505 and
    // puts the first row flush with that edge. FocusOn starts from the same figure, and the two
    // must agree.
    p->sg_grid = Build::At(Build::Grid(sv->gameObject(), "sg_grid", kLevelRowWidth, kLevelRowHeight, 0),
                           {-580 + kLevelRowWidth / 2.0f, 0, 0})->gameObject();
    // Three purchase buttons share the place buy and two receive-all buttons the place all.
    // SetType shows one of the former and IsAllRewardCheck one of the latter, so a new state must
    // hide the others too.
    const engine::Vector3 buy{-300, frame.buttons.y, 0}, all{300, frame.buttons.y, 0};
    p->ubtnPassBuy = Build::At(Build::Button(root, "ubtnPassBuy", "", p, &UILevelPassPopup::OnClick_Buy, 200, 56, 3), buy)->gameObject();
    p->uPassPriceLabel = Build::Label(p->ubtnPassBuy.get(), "uPassPriceLabel", "", 18);
    p->ubtnPassBuy_Lock =
        Hidden(Build::At(Build::Button(root, "ubtnPassBuy_Lock", "", p, &UILevelPassPopup::OnClick_BuyDis, 200, 56, 3), buy)->gameObject());
    p->uPassPriveLockLabel = Build::Label(p->ubtnPassBuy_Lock.get(), "uPassPriveLockLabel", "", 18);
    p->ubtnPassBuy_Dis = Hidden(Build::At(Build::Sprite(root, "ubtnPassBuy_Dis", "btn_disabled", 200, 56, 3), buy)->gameObject());
    p->gBtn = Hidden(Build::At(Build::Button(root, "gBtn", "?", p, &UILevelPassPopup::OnClick_GuildGetInfo, 40, 40, 3),
                               {-160, frame.buttons.y, 0})->gameObject());
    p->gWordBalloon = Hidden(Build::At(Build::Child(root, "gWordBalloon")->transform(), {-160, frame.buttons.y + 60, 0})->gameObject());
    p->labelWordBalloon = Build::Label(p->gWordBalloon.get(), "label", "", 14);
    p->ubtnReceiveAll = Build::At(Build::Button(root, "ubtnReceiveAll", qoLocalization::Get("Txt_All_Receive"), p,
                                                &UILevelPassPopup::OnClick_RewardAll, 200, 56, 3),
                                  all)->gameObject();
    p->ubtnReceiveAll_Dis = Hidden(Build::At(Build::Sprite(root, "ubtnReceiveAll_Dis", "btn_disabled", 200, 56, 3), all)->gameObject());
    // The disabled sprite is drawn at depth 3, so its label is raised to 4 to stay visible on it.
    Build::Label(p->ubtnReceiveAll_Dis.get(), "label", qoLocalization::Get("Txt_All_Receive"), 18)->set_depth(4);
}

}  // namespace

// Ties the popup and the row to their builders. InitRewardData instantiates rows by the same
// kTemplate, once per step.
TOV_UI_POPUP_TEMPLATE(UILevelPassPopup, BuildLevelPass);
TOV_UI_BUILTIN_TEMPLATE(ListItem_LevelPassItem_001, UIListItem_LevelPassItem_001::kTemplate, BuildLevelPassRow);

TOV_CONTENT_SCREEN("UILevelPassPopup", [] { return UILevelPassPopup::GetActive(); });
// Marks the end of a claim for the row stored in selectItem. Like the two calls below, it tests
// GetActive before GetInst, so a call that comes after the popup has closed does nothing.
TOV_CONTENT_CALL("UILevelPassPopup.selectItemChange", [](const SocketJSONObject::Ptr&) {
    if (UILevelPassPopup::GetActive())
        if (UILevelPassPopup* p = UILevelPassPopup::GetInst()) p->selectItemChange();
});
// Reloads the shown tab from the tables and rebuilds its rows, which also moves the list back to
// the start step.
TOV_CONTENT_CALL("UILevelPassPopup.InitData", [](const SocketJSONObject::Ptr&) {
    if (UILevelPassPopup::GetActive())
        if (UILevelPassPopup* p = UILevelPassPopup::GetInst()) p->InitData();
});
// Keeps the built rows and refreshes them after a short wait, unlike InitData, which replaces
// them.
TOV_CONTENT_CALL("UILevelPassPopup.ReFreshItem", [](const SocketJSONObject::Ptr&) {
    if (UILevelPassPopup::GetActive())
        if (UILevelPassPopup* p = UILevelPassPopup::GetInst()) p->ReFreshItem();
});

// ---- the rules -----------------------------------------------------------------------------------------

int32_t UILevelPassPopup::ProgressIndexOf(int32_t group, int32_t level) {
    // The result is a step id counted from 1, and 0 means no step is reached. With steps at levels
    // 5 to 50, level 4 gives 0 and level 51 gives the last step's id; from 5 to 50 the table is
    // asked for the current step, and a miss there gives 0.
    const SeasonPassDataBase* db = LevelPassTable();
    if (!db) return 0;
    const auto first = db->GetLevelPassFirstData(group);
    const auto last = db->GetLevelPassLastData(group);
    if (!first || !last || level < first->displayLevel) return 0;
    if (level > last->displayLevel) return last->id;
    const auto current = db->GetLevelPassCurrentData(group, level);
    return current ? current->id : 0;
}

// Returns the first record of the type, or null when the user has none. SetType and Refresh treat
// null as a pass not bought.
std::shared_ptr<qoDB::LevelPass> UILevelPassPopup::PassOf(int32_t passType) {
    const qoTables* t = RPro::LT();
    if (!t || !t->levelPass) return nullptr;
    for (const auto& lp : *t->levelPass)
        if (lp && lp->passType == passType) return lp;
    return nullptr;
}

// ---- the screen ----------------------------------------------------------------------------------------

void UILevelPassPopup::SetActive(bool active, int32_t passType) {
    // Closing does nothing unless the popup is active. Opening stores the type alone; the tab is
    // drawn once InitData reads bType.
    if (!active) {
        if (GetActive())
            if (UILevelPassPopup* p = GetInst()) p->OnClick_Exit();
        return;
    }
    if (UILevelPassPopup* p = Inst()) p->bType = passType;
}

void UILevelPassPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // TapOpen must precede InitData: SetType and IsAllRewardCheck read CurrentLevel and whether
    // the tab locks are showing. The other way round, the buy button and the notices would follow
    // old locks.
    TapOpen();
    InitData();
    UpdateCurrency();
}

void UILevelPassPopup::OnDestroyAfter() {
    AccountLevelGroupDatas.clear();
    _rows.clear();
    // Drops the pointer to the last claimed row along with the row list, so neither outlives the
    // rows.
    selectItem = nullptr;
}

void UILevelPassPopup::TapOpen() {
    CurrentLevel = LevelPassAccountLevel();
    const SeasonPassDataBase* db = LevelPassTable();
    for (int32_t i = 0; i < 2; ++i) {
        // Pass i opens tab i + 1 once its maxLv is reached. With maxLv 50 on pass 0, tab 1 is
        // locked at level 49 and open at 50. A missing pass row leaves the lock on.
        const auto data = db ? db->GetAccountPassData(i) : std::nullopt;
        Show(TabLock[i].get(), !(data && CurrentLevel >= data->maxLv));
    }
}

void UILevelPassPopup::InitData() {
    const SeasonPassDataBase* db = LevelPassTable();
    // Both the pass row and the user's record are loaded before InitRewardData, because SetType
    // takes the step list, the bought state and the highlights from them.
    AccountData = db ? db->GetAccountPassData(bType) : std::nullopt;
    currentLevelPass = PassOf(bType);
    UpdateCurrency();
    InitRewardData(bType);
}

void UILevelPassPopup::InitRewardData(int32_t type) {
    bType = _curTabIndex = type;
    ++_builds;
    // The old rows go first, then SetType loads the new step list, whose size sets how many rows
    // are built, and the progress figures handed to them. It also fills the highlight slots, which
    // the rows read in their first Refresh.
    DropPassRows(_rows, "ListItem_LevelPassItem_gone");
    SetType();
    for (size_t i = 0; i < AccountLevelGroupDatas.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_LevelPassItem_001::kTemplate, sg_grid->transform());
        if (!go) {
            Debug::LogError("UILevelPassPopup: no row template");
            break;
        }
        go->set_name("ListItem_LevelPassItem_" + std::to_string(i));
        go->transform()->set_localPosition({static_cast<float>(kLevelRowWidth) * static_cast<float>(i), 0, 0});
        auto* row = go->GetComponent<UIListItem_LevelPassItem_001>();
        // The step is found by id and not by position, so the table's order does not matter: row 4
        // shows the step with id 5. When no step has that id the row gets an empty value, and
        // Refresh leaves its rewards unset.
        std::optional<AccountPassLevelGroupData> step;
        for (const auto& s : AccountLevelGroupDatas)
            if (s.id == static_cast<int32_t>(i) + 1) step = s;
        row->Initialize(step, bType, CurrentTypeProgressLevel, CurrentTypeProgressIndex, static_cast<int32_t>(i));
        // The row must be listed before the focus is set, since FocusOn clamps to the size of this
        // list.
        _rows.emplace_back(row);
    }
    // Another pass starts at its first step, then moves to the step the account level works towards.
    FocusOn(0);
    // Forgets the focus on 0, so focused_ stays -1 when there is no start step.
    focused_ = -1;
    if (const int32_t step = StartStep(); step != -1) FocusOn(step);
}

// Gives the id of the step the table finds for the account level, or -1 when the pass or the step
// is missing.
int32_t UILevelPassPopup::StartStep() const {
    const SeasonPassDataBase* db = LevelPassTable();
    if (!db || !AccountData) return -1;
    const auto step = db->GetLevelPassGroup(AccountData->passLevelGroup, CurrentLevel);
    return step ? step->id : -1;
}

void UILevelPassPopup::SetType() {
    const SeasonPassDataBase* db = LevelPassTable();
    // Without the table or the pass row the list is empty, so no rows are built and no highlight
    // finds a reward.
    AccountLevelGroupDatas = db && AccountData ? db->GetAccountLevelData(AccountData->passLevelGroup) : std::vector<AccountPassLevelGroupData>{};
    if (bType >= 0 && bType <= 2) _curTabIndex = bType;
    CurrentTypeProgressLevel = CurrentLevel;
    CurrentTypeProgressIndex = AccountData ? ProgressIndexOf(AccountData->passLevelGroup, CurrentLevel) : 0;
    // The exp bar within the account level (a range of one exp is full once reached).
    const qoTables* t = RPro::LT();
    const int32_t exp = t && t->Userinfo ? t->Userinfo->Exp() : 0;
    if (const auto row = UserDataBase::GetInitUserLevelData(exp)) {
        // For MinExp 100, MaxExp 199 and exp 150, done is 50 and span 99: the bar stands at about
        // 0.51 and the text gives 50 of 100. The text adds 1 to the span, the bar does not, so at
        // exp 199 the bar is full beside 99 of 100. A span of 0 skips the division.
        const int32_t span = row->MaxExp - row->MinExp;
        const int32_t done = exp - row->MinExp;
        const float ratio = span > 0 ? static_cast<float>(done) / static_cast<float>(span) : (done > 0 ? 1.0f : 0.0f);
        if (slider_Exp && slider_Exp->UISlider) slider_Exp->UISlider->set_value(std::clamp(ratio, 0.0f, 1.0f));
        SetText(uExp.get(), CFunc::T(done, false) + "/" + CFunc::T(span + 1, false));
    }
    SetText(uLevel.get(), std::to_string(CurrentLevel));
    const bool bought = currentLevelPass && currentLevelPass->buy != 0;
    if (bought) {
        Show(gBtn.get(), false);
        Show(gWordBalloon.get(), false);
        Show(ubtnPassBuy.get(), false);
        Show(ubtnPassBuy_Lock.get(), false);
        Show(ubtnPassBuy_Dis.get(), true);
    } else {
        // Type 0 has no lock. The others read the lock object TapOpen has set, so a locked tab can
        // still be looked at but offers the locked button.
        const bool locked = bType >= 1 && bType <= 2 && TabLock[bType - 1] && TabLock[bType - 1]->activeSelf();
        Show(ubtnPassBuy.get(), !locked);
        Show(ubtnPassBuy_Lock.get(), locked);
        Show(ubtnPassBuy_Dis.get(), false);
        const auto product = LevelPassProductOf(bType);
        if (product) InappPurchase::SetInappPrice(uPassPriceLabel.get(), product->price, product->slotId);
        // No price to show (the shop's tables lack the pass): the button still says what it does.
        if (uPassPriceLabel && uPassPriceLabel->text().empty()) SetText(uPassPriceLabel.get(), qoLocalization::Get("Txt_Buy"));
        // Copied last, after the price or its fallback text is in place, so the locked button
        // reads the same as the open one.
        SetText(uPassPriveLockLabel.get(), uPassPriceLabel ? uPassPriceLabel->text() : std::string());
        Show(gBtn.get(), product && product->guildRewardGroupId > 0);
        Show(gWordBalloon.get(), false);
    }
    SetTitleReward();
    // Comes after the step data and locks are settled, as it decides the notices and the
    // receive-all button from them.
    IsAllRewardCheck(CurrentLevel);
}

void UILevelPassPopup::SetTitleReward() {
    // The pass names its highlighted steps as "id|id|...": anything else names none.
    ShowPassHighlights(
        tReward, tEffect, kRewardSlots, AccountData ? AccountData->levelPassRewardImage : std::string(),
        [this](int32_t stepId) {
            // Turns a highlighted step's id into its paid reward, or -1 when the shown pass has no
            // such step. AccountLevelGroupDatas must therefore be loaded first.
            for (const auto& s : AccountLevelGroupDatas)
                if (s.id == stepId) return s.paidRewardId;
            return -1;
        },
        this, [this](UIChildInfo* info) { OnClick_RewardPosition(info); });
}

int32_t UILevelPassPopup::HighlightedStep(int32_t slot) const {
    // Bounds are checked before the array is read; an outside slot gives -1, which matches no row
    // since their step ids start at 1.
    return slot < 0 || slot >= kRewardSlots ? -1 : PassHighlightLevel(tReward[slot]);
}

void UILevelPassPopup::OnClick_RewardPosition(UIChildInfo* slot) {
    // A slot with a negative level names no step, so a click on it leaves the list where it is.
    if (slot && slot->nLevel >= 0) FocusOn(slot->nLevel);
}

void UILevelPassPopup::FocusOn(int32_t index) {
    if (!sg_grid) return;
    // The row of the index stands second, after the row before it: focused on a step's id (the
    // index of the step after it) the list shows that step first.
    const int32_t last = std::max(0, static_cast<int32_t>(_rows.size()) - 1);
    // For step id 3 in a list of 10, the grid is focused on row 2, which is step 3 itself, at x
    // -505 - 300 = -805. Id 10 is clamped to 9, so row 8 stands first and the last step second.
    // Index 0 passes -1, which FocusPassGrid clamps to the first row.
    const int32_t focused = std::clamp(index, 0, last);
    if (FocusPassGrid(sg_grid.get(), _rows.size(), focused - 1, -580.0f + kLevelRowWidth / 2.0f, -static_cast<float>(kLevelRowWidth),
                      true) >= 0)
        focused_ = focused;
}

void UILevelPassPopup::IsAllRewardCheck(int32_t level) {
    const SeasonPassDataBase* db = LevelPassTable();
    if (!db) return;
    // Asks about all three passes and not just the shown one, because each tab carries its own
    // notice. A locked tab gets none, and receive-all needs the shown tab to have something and be
    // unlocked.
    const bool a = db->IsRewrdCheck(0, level), b = db->IsRewrdCheck(1, level), c = db->IsRewrdCheck(2, level);
    const bool lock0 = TabLock[0] && TabLock[0]->activeSelf(), lock1 = TabLock[1] && TabLock[1]->activeSelf();
    Show(gLevelPassNotices[0].get(), a);
    Show(gLevelPassNotices[1].get(), b && !lock0);
    Show(gLevelPassNotices[2].get(), c && !lock1);
    const bool all = (bType == 0 && a) || (bType == 1 && b && !lock0) || (bType == 2 && c && !lock1);
    Show(ubtnReceiveAll.get(), all);
    Show(ubtnReceiveAll_Dis.get(), !all);
    // The lobby's own season notice is brought up to date along with the tabs; it is skipped when
    // there is no lobby HUD.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->HUDSeasonUpdateNoti();
}

void UILevelPassPopup::UpdateCurrency() {
    const qoTables* t = RPro::LT();
    SetText(uGemCnt.get(), CFunc::T(t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0, true));
}

void UILevelPassPopup::selectItemChange() {
    UpdateCurrency();
    // Resets just the claimed row, so the list keeps its place; the notices are then worked out
    // again, as the claim may have been the last one open.
    if (selectItem) selectItem->ResetData();
    IsAllRewardCheck(CurrentLevel);
}

void UILevelPassPopup::ReFreshItem() {
    UpdateCurrency();
    // The record is fetched again so that SetType sees a new purchase. The list moves at once,
    // while the rows and buttons follow in RefreshLater.
    currentLevelPass = PassOf(bType);
    if (const int32_t step = StartStep(); step > 0) FocusOn(step);
    StartCoroutine(RefreshLater());
}

engine::Routine UILevelPassPopup::RefreshLater() {
    // _rows is read after the wait, so if a tab change has replaced the rows in the meantime, the
    // new ones are refreshed. SetType then updates the buttons, price and highlights.
    co_await engine::WaitForSeconds{0.5};
    for (const auto& row : _rows)
        if (row) row->Refresh();
    SetType();
}

void UILevelPassPopup::OnClick_Exit() {
    // The base class's SetActive is named on purpose: this class's own SetActive(false) calls
    // OnClick_Exit and would come back here.
    UIPopupBase<UILevelPassPopup>::SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UILevelPassPopup::OnClick_Toggle(GameObject* tab) {
    const std::string name = tab ? tab->name() : std::string();
    // A missing tab or a name other than the first two counts as the third tab. Clicking the tab
    // already shown returns below, without a rebuild.
    const int32_t index = name == "Tab_0" ? 0 : name == "Tab_1" ? 1 : 2;
    if (index == _curTabIndex) return;
    bType = index;
    InitData();
}

void UILevelPassPopup::OnClick_RewardAll() {
    // A true result from the inventory check ends the claim before anything is sent; without a
    // socket nothing is sent either.
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* socket = LobbyNavigation::Socket()) PassRequests::SendLevelPassRewardAll(*socket, bType);
}

void UILevelPassPopup::OnClick_Buy() {
    // Type 0 gives the text key ending in 01 and type 2 the one ending in 03; another type shows
    // an empty text.
    const std::string key = bType >= 0 && bType <= 2 ? "Txt_Buy_AccountPass_Pop_0" + std::to_string(bType + 1) : std::string();
    // The callback captures no pointer and looks the popup up when it runs, since the popup may be
    // gone by the time the purchase is confirmed. OnBuyPass then uses the tab shown at that
    // moment.
    UIBattlePassBuyPopup::SetActive(true, key.empty() ? std::string() : qoLocalization::Get(key), [] {
        if (UILevelPassPopup::GetActive())
            if (UILevelPassPopup* p = UILevelPassPopup::GetInst()) p->OnBuyPass();
    });
}

void UILevelPassPopup::OnBuyPass() {
    BuyPassProduct(LevelPassProductOf(bType), kLevelPassTarget);
}

void UILevelPassPopup::OnClick_GuildGetInfo() {
    // An open balloon is left as it is; SetType hides it again. It names the first item of the
    // guild reward group, and a pass without such a group or items shows nothing.
    if (gWordBalloon && gWordBalloon->activeSelf()) return;
    const auto product = LevelPassProductOf(bType);
    if (!product || product->guildRewardGroupId < 1 || !ItemDataBase::HasInstance()) return;
    const auto rows = ItemDataBase::I().GetItemData(product->guildRewardGroupId);
    if (rows.empty()) return;
    SetText(labelWordBalloon.get(), qoLocalization::FormatOrText(qoLocalization::Get("Txt_GuildReward_ShopTip"),
                                                                 qoLocalization::GetItemName(rows.front().ItemType, rows.front().ItemID),
                                                                 CFunc::T(rows.front().Amount, true)));
    Show(gWordBalloon.get(), true);
}

// ---- a step row ----------------------------------------------------------------------------------------

void UIListItem_LevelPassItem_001::Initialize(const std::optional<AccountPassLevelGroupData>& row, int32_t type, int32_t progressLevel,
                                              int32_t progressIndex, int32_t index) {
    bType = type;
    ProgressLevel = progressLevel;
    ProgressIndex = progressIndex;
    nIndex = index;
    // Everything is stored before Refresh, which takes no arguments and can be run again later.
    // nIndex counts from 0, so the row's step id is nIndex + 1.
    AccountLevelData = row;
    Refresh();
}

void UIListItem_LevelPassItem_001::Refresh() {
    Show(LevelupEffect.get(), false);
    LPass = UILevelPassPopup::PassOf(bType);
    bool highlighted = false;
    // The glow is settled before the test for step data, so it is also right on a row without any.
    // Without an active popup no step counts as highlighted.
    if (UILevelPassPopup* p = UILevelPassPopup::GetActive() ? UILevelPassPopup::GetInst() : nullptr)
        for (int32_t i = 0; i < UILevelPassPopup::kRewardSlots; ++i)
            if (p->HighlightedStep(i) == nIndex + 1) highlighted = true;
    Show(gLastReward.get(), highlighted);
    if (!AccountLevelData) return;
    const AccountPassLevelGroupData& row = *AccountLevelData;
    SetText(uLevel.get(), std::to_string(row.displayLevel));
    SetText(topLabel.get(), UIListItem_PassItem::RewardText(row.freeRewardId));
    SetText(downLabel.get(), UIListItem_PassItem::RewardText(row.paidRewardId));
    if (topItem.get()) topItem->InitGroup(row.freeRewardId);
    if (downItem.get()) downItem->InitGroup(row.paidRewardId);
    const bool bought = LPass && LPass->buy != 0;
    Show(gLock_Cash.get(), !bought);
    Show(gLeftProgress.get(), false);
    Show(gRightProgress.get(), false);
    auto look = [](GameObject* grey, GameObject* notice, GameObject* already, PassRewardState state, bool noticeOn) {
        Show(grey, state == PassRewardState::Disable);
        Show(notice, state == PassRewardState::Enable && noticeOn);
        Show(already, state == PassRewardState::AlreadyReward);
    };
    // With ProgressIndex 3, rows 0 to 2 are reached and row 3 is the first one greyed out. Both
    // rewards of a row share this test; being bought does not matter here.
    if (ProgressIndex < nIndex + 1) {
        topState = downState = PassRewardState::Disable;
    } else {
        Show(gLeftProgress.get(), true);
        int32_t lastLevel = -1;
        if (SeasonPassDataBase::HasInstance())
            if (const auto pass = SeasonPassDataBase::I().GetAccountPassData(bType))
                if (const auto last = SeasonPassDataBase::I().GetLevelPassLastData(pass->passLevelGroup)) lastLevel = last->displayLevel;
        // The right half is left out on the step that sits exactly at the account's level, where
        // the line ends. At level 20 the step of level 20 has the left half alone and the step of
        // level 15 has both. On the last step the line runs through.
        Show(gRightProgress.get(), row.displayLevel != ProgressLevel || ProgressLevel == lastLevel);
        const auto record = LevelPassRecord(LPass.get(), nIndex + 1);
        // The free and paid flags are separate, so one reward can be received while the other is
        // still open. Without a record both are Enable.
        topState = record && record->free ? PassRewardState::AlreadyReward : PassRewardState::Enable;
        downState = record && record->paid ? PassRewardState::AlreadyReward : PassRewardState::Enable;
    }
    look(topGrey.get(), topNotice.get(), topAlready.get(), topState, true);
    // The paid side can be Enable on a pass not bought, so its notice depends on bought too; the
    // free side passes true.
    look(downGrey.get(), downNotice.get(), downAlready.get(), downState, bought);
    if (topItem.get()) topItem->SetGrayScrollView(topState == PassRewardState::Disable);
    if (downItem.get()) downItem->SetGrayScrollView(downState == PassRewardState::Disable);
}

void UIListItem_LevelPassItem_001::SelectItem_OnClick_Top() {
    // A reward not to be claimed now shows what it is.
    if (topState != PassRewardState::Enable || !AccountLevelData) {
        if (topItem.get()) topItem->OnClick_Enter();
        return;
    }
    if (CFunc::GoTo_InventoryCheck()) return;
    // The row is remembered before the request goes out, so selectItemChange knows which one to
    // reset. The final 0 in the request stands for the free reward, and the lower button sends 1.
    if (UILevelPassPopup* p = UILevelPassPopup::GetActive() ? UILevelPassPopup::GetInst() : nullptr) p->selectItem = this;
    if (SocketManager* socket = LobbyNavigation::Socket()) PassRequests::SendLevelPassReward(*socket, bType, AccountLevelData->id, 0);
}

void UIListItem_LevelPassItem_001::SelectItem_OnClick_Down() {
    // The paid side also needs a bought pass, tested on the record from the last Refresh. If any
    // condition fails, the click falls through to the item's own view and sends nothing.
    if (!LPass || LPass->buy != 1 || downState != PassRewardState::Enable || !AccountLevelData) {
        if (downItem.get()) downItem->OnClick_Enter();
        return;
    }
    if (CFunc::GoTo_InventoryCheck()) return;
    if (UILevelPassPopup* p = UILevelPassPopup::GetActive() ? UILevelPassPopup::GetInst() : nullptr) p->selectItem = this;
    if (SocketManager* socket = LobbyNavigation::Socket()) PassRequests::SendLevelPassReward(*socket, bType, AccountLevelData->id, 1);
}

void OpenLevelPass(int32_t passType) { UILevelPassPopup::SetActive(true, passType); }
