/*
 * Builds a headless script that logs in as a guest and walks a chain of lobby stations: popup
 * offers, the idle-reward box, profile and rename, chat, the characters row, the zoom and the bar
 * buttons. Small helpers turn what the screens show into log text or find the popup that is up.
 * Progress sits in one static state: a reading step sets its flag in its own action, while a tap's
 * flag is set by the beforeClick hook, matched by the rule's name. Stations wait on flags of
 * earlier ones, so the flags carry the order. The run ends in an idle lobby, or gives a reason
 * through the unavailable text.
 */
#include "roads/LobbyExtrasRoad.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <string>

#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/ReplayDownload.h"
#include "data/UnitDataBase.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "flow/Managers.h"
#include "net/ChatManager.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "roads/kit/RoadKit.h"
#include "screens/lobby/ChatDetailPanels.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/UIChangeCharPopup.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyEffects.h"
#include "screens/lobby/UIChat_Popup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIListItem_Event_LimitShop.h"
#include "screens/lobby/UIChestUpgradePopup.h"
#include "screens/lobby/UIMessagePopup.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIAttendance_Popup.h"
#include "screens/ranking/UIRanking.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/purchase/UICashPaymentPopup.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/purchase/UIStoreConditionPackagePopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/shop/rows/PackageRows.h"
#include "screens/shop/rows/StoreRows.h"
#include "state/ShopRecords.h"
#include "state/User.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/UIFigureView.h"

namespace RoadKit {

namespace {

// Progress of one run. The flags go from false to true and stay there, except barPressed, barOpen
// and barLocked, which are cleared again for the next bar button. chatStep and barStep are
// positions in a sequence instead of flags.
struct ExtrasState {
    // boxFaceRead comes before boxOpened in time: the lobby button is read first, and the box's
    // tap waits for it. boxFaceAfter follows the collection or the close, and the profile station
    // waits for it.
    bool boxOpened = false, boxRead = false, boxClosed = false, boxFaceRead = false, boxFaceAfter = false;
    bool profileOpened = false, changeOpened = false, iconChosen = false, saved = false, portraitRead = false,
         profileClosed = false;
    bool blockOpened = false, blockChosen = false, blockRead = false, pvpTab = false, seasonRead = false;
    bool renameOpened = false, renameCancelled = false, renameAgain = false, badTyped = false, badTried = false, badRead = false,
         diced = false, diceRead = false, renameTried = false, renameDone = false;
    // nameBefore is the profile's label before the change; the rename counts as done once the
    // label differs from it.
    std::string offeredName, nameBefore;
    int32_t chatStep = 0;  // the chat's own stations after its filters, one after the other
    int64_t writer = 0;    // the other player whose line is tapped
    // The player's own rows counted before the line is sent. The sent line is recognised by the
    // count growing past this number, not by its text.
    size_t ownLines = 0;
    // A single digit from 1 to 9. It serves both as the name of the keypad key to tap and as the
    // number the keypad must hold before OK.
    std::string channelTo;
    bool chatOpened = false, unitOpened = false, unitRead = false, unitClosed = false, chatClosed = false;
    bool unitFramesRead = false;
    bool whisperTab = false, whisperRead = false, banTab = false, banRead = false, totalBack = false;
    bool filterOpened = false, filterRead = false, filterClosed = false;
    bool chestOpened = false, chestRead = false, chestClosed = false;
    // chosenPortrait follows the row the icon rule points at until iconChosen freezes it; the
    // saved account portrait is then compared with it.
    int32_t chosenPortrait = 0, portraitBefore = 0, leaderBefore = 0;
    bool attendanceRead = false, collected = false, goldRead = false, firstPaidRead = false;
    // offerDone has two ways to become true: the offer can't be bought here, or it was bought and
    // shows sold out. Until then the lobby's popup rule may not close the offer.
    bool offerRead = false, offerBuyable = false, offerBuying = false, paidRead = false, paidClosed = false,
         offerDone = false, limitOpened = false, limitRead = false, limitClosed = false;
    // The balance taken just before the collect tap; a different balance afterwards is the sign
    // that the goods were paid in.
    int64_t goldBefore = 0;
    bool rowPicked = false, poseRead = false, rowBack = false, rowDone = false;
    bool zoomPressed = false, zoomRead = false, zoomBack = false, zoomDone = false;
    // Which portrait was marked before the switch, so the same one can be put back; -1 means none
    // was marked.
    int32_t indexBefore = -1;
    // The lobby bars' buttons after the zoom, one after the other: each screen opened, read by
    // name and left by the back key.
    size_t barStep = 0;
    // These three describe the bar button of the current barStep and are cleared together when the
    // turn passes on.
    bool barPressed = false, barOpen = false, barLocked = false;
    // before holds the name of the unit marked before the switch. unavailable stays empty while
    // the road can go on; the steps that write it test that it is empty first, so the first reason
    // found is kept.
    std::string before, box, attendance, unavailable;
};
// A function-local static, so its address stays the same for the whole program. The rules keep a
// reference to it after the function that built them has returned, and a new run resets it by
// assignment, which leaves those references valid.
ExtrasState& Extras() {
    static ExtrasState s;
    return s;
}

// The instance is asked for after GetActive confirms that the popup is up, and a closed one gives
// null. The sibling helpers follow the same pattern, so one call answers both whether a popup is
// open and where it is.
UIMessagePopup* BoxOpen() {
    return UIMessagePopup::GetActive() ? UIMessagePopup::GetInst() : nullptr;
}

UIUserInfoPopup* ProfileOpen() {
    return UIUserInfoPopup::GetActive() ? UIUserInfoPopup::GetInst() : nullptr;
}

UIChangeCharPopup* ChangeOpen() {
    return UIChangeCharPopup::GetActive() ? UIChangeCharPopup::GetInst() : nullptr;
}

UINicknameChangePopup* RenameOpen() {
    return UINicknameChangePopup::GetActive() ? UINicknameChangePopup::GetInst() : nullptr;
}

// The rename's change button the popup shows: the paid one, or the free one.
std::string RenameButton() {
    // The paid button is tested before the free one. "-" stands for no target, both with the popup
    // closed and with neither face showing. The rename taps pass this as a function, so the face
    // is looked up at the time of the tap and not when the script is built.
    const UINicknameChangePopup* p = RenameOpen();
    if (!p) return "-";
    if (p->btn_Change.get() && p->btn_Change->activeSelf()) return "UINicknameChangePopup/btn_Change";
    if (p->btn_ChangeFree.get() && p->btn_ChangeFree->activeSelf()) return "UINicknameChangePopup/btn_ChangeFree";
    return "-";
}

// Empty both for a closed popup and for an empty field. Callers that must tell the two apart check
// that the popup is up first.
std::string RenameTyped() {
    const UINicknameChangePopup* p = RenameOpen();
    return p && p->input_Nickname ? p->input_Nickname->value() : std::string();
}

UIStore_Cash* ExtrasCashShop() {
    return UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr;
}

UIStoreConditionPackagePopup* OfferOpen() {
    return UIStoreConditionPackagePopup::GetActive() ? UIStoreConditionPackagePopup::GetInst() : nullptr;
}

UIChat_Popup* ChatOpen() {
    return UIChat_Popup::GetActive() ? UIChat_Popup::GetInst() : nullptr;
}

// What a locked face's touch shows: a left-menu lock answers with the general box's self-closing
// note, another with a toast.
std::string LockNote() {
    // A general box of another type doesn't count as a lock's answer, so the toast is read then
    // too. The result is empty while neither shows, and the bar steps use that to keep waiting.
    UICommonPopup* box = UICommonPopup::GetActive() ? UICommonPopup::GetInst() : nullptr;
    if (box && box->popupType == EUtil::COMMONPOPUP_TYPE::NOTI) return LabelText(box->desc.get());
    return ShownToastText();
}

// The left menu stands on the lobby (the plain view hides it).
bool LeftMenuShown() {
    return engine::ui::UIDriver::FindShowing("UILeft/Menu_Group/Btn_Message") != nullptr;
}

// The shared precondition of the lobby taps: none of the popups named here may stand over the
// lobby. Rules that work inside the chat can't use it, since an open chat makes it false. UIStore,
// the ranking and the missions are not named in this list, so the bar steps ask for those screens
// themselves.
bool LobbyIdle() {
    return InLobbyWithoutBattle() && !BoxOpen() && !ProfileOpen() && !ChangeOpen() && !RenameOpen() && !MessageOpen() && !ExtrasCashShop() &&
           !OfferOpen() && !ChatOpen() && !UILoadingPopup::GetActive();
}

// The lobby's characters row (the HUD's selector) when it shows and offers its units.
UILobbyChSelect* CharRow() {
    // Null unless the HUD, its selector and the grid are there, the grid is active in the
    // hierarchy and at least one unit is offered. A non-null row can therefore be read without
    // testing its units again.
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    UILobbyChSelect* row = hud ? hud->chSelect.get() : nullptr;
    return row && hud->gCharGrid && hud->gCharGrid->activeInHierarchy() && !row->SelectUnits().empty() ? row : nullptr;
}

int32_t RowShown(const UILobbyChSelect& row) {
    // Counts the portrait buttons that are switched on, which can be fewer than the array holds;
    // the switch needs two of them.
    int32_t n = 0;
    for (const auto& b : row.btn_Character)
        if (b.get() && b->gameObject()->activeSelf()) ++n;
    return n;
}

// The portrait whose selection mark shows, -1 with none.
int32_t MarkedIndex(const UILobbyChSelect& row) {
    // Bounded by both arrays, so an index from here is also valid in SelectUnits, which MarkedUnit
    // relies on. With several marks on, the first one wins.
    for (size_t k = 0; k < row.obj_Select.size() && k < row.SelectUnits().size(); ++k)
        if (row.obj_Select[k].get() && row.obj_Select[k]->activeSelf()) return static_cast<int32_t>(k);
    return -1;
}

// The unit of the portrait whose selection mark shows, by its name.
std::string MarkedUnit(const UILobbyChSelect& row) {
    // The -1 must be caught before the cast below, where it would become a huge index.
    const int32_t k = MarkedIndex(row);
    if (k < 0) return "(no portrait marked)";
    const auto meta = UnitDataBase::GetUnitMetaData(row.SelectUnits()[static_cast<size_t>(k)]);
    return meta ? qoLocalization::Get(meta->NameID) : std::string("(a unit without a row)");
}

// The lobby character's pose as its touch set it, "" before any.
std::string CharPose() {
    // The pose step waits for this to be non-empty, so a missing HUD or character reads the same
    // as one that has not been touched yet.
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    const CharClick* click = hud ? hud->c_Click.get() : nullptr;
    return click ? click->currentPose : std::string();
}

// The channel's first line that shares a unit, as its row's name under the channel table.
std::string SharedUnitRow(const UIChat_Popup& chat) {
    // Children are walked in table order and inactive rows are passed over. The row's object name
    // is returned because the tap addresses its target by path; an empty result means no active
    // row shares a unit.
    engine::GameObject* table = chat.uTable.get();
    if (!table) return {};
    for (int32_t i = 0; i < table->transform()->childCount(); ++i) {
        engine::GameObject* row = table->transform()->GetChild(i)->gameObject();
        if (row->activeInHierarchy() && row->GetComponent<UIListItem_Chat_Click>()) return row->name();
    }
    return {};
}

// The chat's own record of the account (its block list).
ChatManager* PopupChatManager() {
    return Managers::IsInstance() ? Managers::I()->ChatMgr() : nullptr;
}

// The rows of a chat list that carry a component of that kind.
template <class Row>
std::vector<Row*> ChatRowsOf(const engine::Ref<engine::GameObject>& table) {
    // Rows come back in child order, so front() is the first in the table and back() the last. The
    // pointers are borrowed from the row objects, which is why callers fetch them anew at each use
    // and keep a user id or a count between steps.
    std::vector<Row*> rows;
    if (!table.get()) return rows;
    for (int32_t i = 0; i < table->transform()->childCount(); ++i) {
        engine::GameObject* go = table->transform()->GetChild(i)->gameObject();
        if (go->activeInHierarchy())
            if (auto* r = go->GetComponent<Row>()) rows.push_back(r);
    }
    return rows;
}

// The chat's unit panel when it shows.
ChatDetailPanels* UnitPanel() {
    // The panel's own object must be active, not just the chat: the same component is there while
    // the panel is closed.
    UIChat_Popup* chat = ChatOpen();
    ChatDetailPanels* d = chat ? chat->details.get() : nullptr;
    return d && d->gChInfo.get() && d->gChInfo->activeSelf() ? d : nullptr;
}

// The lobby's limited-offer button, shown while a condition offer runs.
UIListItem_Event_LimitShop* LimitOffer() {
    // Visibility in the hierarchy is tested, so a button under a hidden parent counts as no offer,
    // and the box no longer waits for it.
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    UIListItem_Event_LimitShop* b = hud ? hud->limitShop.get() : nullptr;
    return b && b->gameObject()->activeInHierarchy() ? b : nullptr;
}

// The offer's banner has come, or its fetch is over (a failed one leaves the popup without it).
bool OfferBannerSettled(const UIStoreConditionPackagePopup& p) {
    // Without its row the popup has not been filled yet, so nothing can be said about the banner.
    if (!p._row) return false;
    if (p.uBanner.get() && p.uBanner->mainTexture) return true;
    const ReplayDownload* d = engine::Object::FindObjectOfType<ReplayDownload>();
    // A banner still missing counts as settled in three cases: the row names none, there is no
    // downloader, or the banner's address is no longer among the pending downloads. An address
    // still listed there keeps the offer waiting, so the log doesn't report a missing banner that
    // is about to arrive.
    return p._row->Banner.empty() || !d ||
           !d->fileDownloadPngs.count(UIStoreConditionPackagePopup::BannerAddress(p._row->Banner));
}

// What the condition offer shows: its name and label, its banner, its contents, the time and
// purchases left and its price with the price's currency.
std::string OfferShown(const UIStoreConditionPackagePopup& p) {
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeInHierarchy(); };
    // NEW is tested before LAST, so an offer showing both marks is reported as NEW.
    const std::string label = shown(p.gNew) ? "NEW" : shown(p.gLast) ? "LAST" : "none";
    std::string contents;
    // Grid children without a text are left out, so the contents list carries no empty entries
    // between its commas.
    if (const engine::ui::UIGrid* g = p.uGrid.get())
        for (const auto& c : g->gameObject()->children())
            if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) contents += (contents.empty() ? "" : ", ") + t;
    const engine::ui::UISprite* icon = p.uPriceIcon.get();
    // The currency is told by the name of the price icon's sprite; a switched-off or unnamed icon
    // gives "none".
    const std::string currency =
        icon && icon->gameObject()->activeSelf() && !icon->spriteName().empty() ? icon->spriteName() : std::string("none");
    return "\"" + LabelText(p.uName.get()) + "\" (label " + label + "), banner " +
           (p.uBanner.get() && p.uBanner->mainTexture ? "shown" : "none") + ", contents " +
           (contents.empty() ? std::string("none") : contents) + ", \"" + LabelText(p.uRemainTime.get()) + "\", \"" +
           LabelText(p.uBuyLimitNum.get()) + "\", price \"" + LabelText(p.uPrice.get()) + "\" in " + currency;
}

// The cash shop's limited offers as the limited-offer button opens them: their names.
std::string LimitOffersShown(const UIStore_Cash& shop) {
    // The number is the count of rows, while the names come from rows that carry data. Three rows
    // of which two have data read as: 3 offers "A", "B".
    std::string names;
    for (const auto& r : shop.npitems)
        if (r.get() && r->SData()) names += (names.empty() ? "\"" : ", \"") + qoLocalization::Get(r->SData()->name) + "\"";
    return std::to_string(shop.npitems.size()) + " offers " + (names.empty() ? std::string("(none named)") : names);
}

// The box's button shows its locked face.
bool BoxLocked() {
    // The first lock component for this content decides. If no component guards it, the box counts
    // as not locked.
    for (LockComponent* lock : engine::Object::FindObjectsOfType<LockComponent>())
        if (lock->Contents == EUtil::UserContents::LobbyBattleReward)
            return lock->Lock.get() && lock->Lock->activeInHierarchy();
    return false;
}

// 0 stands for an account whose tables have not arrived.
int32_t Portrait() {
    const qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->Portrait : 0;
}

// The box has drawn its level and its goods (its routine fills them a moment after it opens).
bool BoxFilled() {
    // Level text and goods are both required, since a box read too early would be logged with an
    // empty level or no goods.
    UIMessagePopup* p = BoxOpen();
    return p && !LabelText(p->LevelLabel.get()).empty() && p->sGrid.get() && p->sGrid->transform()->childCount() > 0;
}

// What the day attendance board shows: its title, the days with a reward, today's and the days
// already received.
std::string AttendanceShown(UIAttendance_Popup& p) {
    // today is counted from 1, so 0 in the log means that no cell is marked as today's.
    int32_t days = 0, today = 0, received = 0;
    for (int32_t i = 0; i < UIAttendance_Popup::kDayCells; ++i) {
        const auto& c = p.com_Attendance[i];
        // A cell counts as a day when it has an item assigned, whether or not it has been
        // received.
        days += c.item.get() ? 1 : 0;
        if (c.obj_Today.get() && c.obj_Today->activeSelf()) today = i + 1;
        received += c.obj_Get.get() && c.obj_Get->activeSelf() ? 1 : 0;
    }
    return "\"" + LabelText(p.label_Title.get()) + "\": " + std::to_string(days) + " days, today day " + std::to_string(today) +
           ", " + std::to_string(received) + " received";
}

// What the lobby's box button shows: the goods piles of the tiers gathered, its glow, its full mark.
std::string BoxFaceShown() {
    const UIHud_Lobby* hud = UIHud_Lobby::Get();
    if (!hud) return "no HUD";
    // Piles are counted by visibility in the hierarchy, so the number is what a player would see
    // on the button at this moment.
    int32_t piles = 0;
    for (const auto& g : hud->boxGoods) piles += g.get() && g->activeInHierarchy() ? 1 : 0;
    auto on = [](const engine::Ref<engine::GameObject>& g) { return g.get() && g->activeInHierarchy(); };
    return std::to_string(piles) + " goods piles, glow " + (on(hud->gVFX_CLick) ? "on" : "off") + ", " +
           (on(hud->gMax) ? "full" : "not full");
}

// What the box shows: its level, its elapsed time, the five rates and the goods' count.
std::string BoxShown(UIMessagePopup& p) {
    // Slots with an empty label are skipped, so the log may show fewer rates than the box has
    // slots.
    std::string rates;
    for (const auto& slot : p.autoRewardItem) {
        const std::string r = LabelText(slot.label.get());
        if (!r.empty()) rates += (rates.empty() ? "" : " ") + r;
    }
    return LabelText(p.LevelLabel.get()) + ", " + LabelText(p.TimeLabel.get()) + ", rates " + rates + ", " +
           std::to_string(p.GoosRewards.size()) + " goods";
}

// The box's upgrade button that opens the chest upgrade (its enabled or its dimmed face), or
// none at the last level or while the upgrade is locked.
std::string ChestButton(UIMessagePopup& p) {
    // The last level is ruled out first, whatever the buttons show. The enabled face is preferred
    // to the dimmed one. An empty result means there is nothing to open, and the box may then be
    // collected or closed without waiting for the upgrade.
    if (p.isLastLv) return {};
    auto on = [](const engine::Ref<engine::GameObject>& g) { return g.get() && g->activeInHierarchy(); };
    if (on(p.btnUpgrade)) return "UIMessagePopup/btnUpgrade";
    if (on(p.btnUpgradeDis)) return "UIMessagePopup/btnUpgradeDis";
    return {};
}

// What the chest upgrade shows: the two levels, the conditions met of all, each rate now and
// next, and which upgrade button shows.
std::string ChestShown(UIChestUpgradePopup& p) {
    // Grid rows without the condition component are not counted in either number. A row counts as
    // met when its go_Condition object is on, so four rows with three of those on read as 3 of 4.
    int32_t rows = 0, met = 0;
    if (p.table_Condition.get())
        for (engine::Transform* row : p.table_Condition->GetChildList()) {
            const auto* item = row->gameObject()->GetComponent<UIListItem_ChestUpgrade>();
            if (!item) continue;
            ++rows;
            met += item->go_Condition.get() && item->go_Condition->activeSelf() ? 1 : 0;
        }
    std::string rates;
    for (const auto& slot : p.autoRewardItem) {
        // A slot without a next value is left out. One going from 10 to 12 with IsUp set reads as:
        // 10 -> 12 up.
        const std::string now = LabelText(slot.labelCurrent.get()), next = LabelText(slot.labelNext.get());
        if (!next.empty()) rates += (rates.empty() ? "" : " ") + now + " -> " + next + (slot.IsUp ? " up" : "");
    }
    const bool upgrade = p.btnUpgrade.get() && p.btnUpgrade->activeSelf();
    return LabelText(p.label_currentLv.get()) + " -> " + LabelText(p.label_nextLv.get()) + ", " + std::to_string(met) +
           " of " + std::to_string(rows) + " conditions met, rates " + rates + ", upgrade " + (upgrade ? "open" : "dimmed");
}

// The interface root shows (the zoom hides it).
bool InterfaceShown() {
    // Looks at the root's own switch. The zoom steps read it in both directions: off proves the
    // zoom has begun, on proves it is over.
    UI* root = UI::Inst();
    return root && root->gameObject()->activeSelf();
}

// The lobby's main character, by its unit's name, when its model is there to zoom.
std::string MainCharacterShown() {
    // The text is fixed; callers only test whether it is empty, which decides between the zoom and
    // the reason for not zooming.
    ScrollRotationOnClick* click = CFunc::Scene.Click.get();
    return click && click->gameObject()->activeInHierarchy() ? std::string("the main character") : std::string();
}

// The zoom view: the unit it shows close up, by its name, when its picture shows.
std::string ZoomedUnit() {
    // The picture needs a texture and must be visible, not merely have its popup active; otherwise
    // the step would log the unit before it can be seen.
    UIZoom* z = UIZoom::GetActive() ? UIZoom::GetInst() : nullptr;
    const engine::ui::UITexture* picture = z ? z->tex_Character.get() : nullptr;
    if (!picture || !picture->mainTexture || !picture->gameObject()->activeInHierarchy()) return {};
    const auto meta = UnitDataBase::GetUnitMetaData(z->unitID);
    return meta ? qoLocalization::Get(meta->NameID) : std::string("(a unit without a row)");
}

}  // namespace

// From the lobby: the idle-reward box opened, read and its goods collected, then the profile's portrait change: another portrait chosen and saved,
// the profile read with it and closed, back in the lobby.
HeadlessScript::Script LobbyExtrasRoad() {
    // The login script is the base: its rules bring the account into the lobby, and what follows
    // adds to them and wraps one of them.
    HeadlessScript::Script s = GuestLogin();
    s.name = "lobby-extras-road";
    RetryFromState(s, Extras);
    Extras() = {};
    // Refers to the static state, not to a local, so the lambdas below may capture it by reference
    // and still run after this function has returned.
    auto& w = Extras();
    // The day attendance board the lobby opens on its first entry: read before it is closed.
    auto attendance = StepWhen("lobby: the day attendance", [&w] {
        // The flag in front makes this a one-time step: once the board has been read, the
        // condition stays false even while the board is still up. The other reading steps are
        // built the same way.
        return !w.attendanceRead && UIAttendance_Popup::GetActive() && UIAttendance_Popup::GetInst()->_invenItem.get();
    }, [&w] {
        // The flag is set first in the action, so the step's condition is already false when the
        // text is put together and logged.
        w.attendanceRead = true;
        w.attendance = AttendanceShown(*UIAttendance_Popup::GetInst());
        Say("lobby-extras-road: the day attendance shows " + w.attendance);
    });
    // A new account's lobby plays its introduction tutorial, whose steps another road walks.
    auto tutorial = StepWhen("lobby: a tutorial runs", [&w] {
        // Once the box has been opened the road is past the point where an introduction would hold
        // it up, so a tutorial is no longer looked for. The HUD must be there, which leaves out a
        // tutorial running before the lobby stands.
        return !w.boxOpened && w.unavailable.empty() && Tutorial::TutorialController::IsTutorial() && UIHud_Lobby::Get();
    }, [&w] { w.unavailable = "the lobby plays its tutorial first"; });
    // A running condition offer shows at lobby entry: read once its banner has come (the lobby's
    // popup rule closes it after that), then the lobby's limited-offer button opens the cash
    // shop's limited offers, read and closed, before the box.
    auto offer = StepWhen("lobby: the condition offer", [&w] {
        UIStoreConditionPackagePopup* p = OfferOpen();
        // Waiting for the banner to settle matters because this reading also decides whether the
        // offer is bought or released for closing.
        return !w.offerRead && p && !MessageOpen() && OfferBannerSettled(*p);
    }, [&w] {
        w.offerRead = true;
        UIStoreConditionPackagePopup* p = OfferOpen();
        Say("lobby-extras-road: the condition offer shows " + OfferShown(*p));
        // Bought where it is priced in gems or gold, not sold out and the player can pay.
        const bool soldOut = p->gSoldOut.get() && p->gSoldOut->activeSelf();
        // An offer without data is treated as priced in real money. That rules out buying it and
        // also keeps the next line from reading a price through a null pointer, since the test
        // stops before CanPay.
        const int32_t priceType = p->_data ? static_cast<int32_t>(p->_data->CurrencyType) : ShopUi::kPriceIap;
        w.offerBuyable = !soldOut && priceType != ShopUi::kPriceIap && ShopUi::CanPay(priceType, p->_data->Price);
        // An offer that can't be bought is finished here, which lets the popup rule close it. A
        // buyable one stays open until the purchase has gone through and the popup shows sold out.
        if (!w.offerBuyable) {
            Say(std::string("lobby-extras-road: the condition offer is not bought: ") +
                (soldOut ? "sold out" : "not payable here"));
            w.offerDone = true;
        }
    });
    HeadlessScript::Rule offerBuy{"condition offer: buy", {"UIStoreConditionPackagePopup/btn_Buy"}, 1};
    // offerBuying is set by the hook just before the tap, so the gate shuts before the purchase's
    // own dialogs come up and the button isn't pressed twice.
    offerBuy.gate = [&w](std::string_view) { return w.offerBuyable && !w.offerBuying && OfferOpen() && !MessageOpen(); };
    // The purchase-complete notice: the goods wait in the mail box.
    auto paid = StepWhen("purchase notice: read", [&w] {
        // Tied to offerBuying, so a payment popup with another cause isn't taken for this
        // purchase.
        return w.offerBuying && !w.paidRead && UICashPaymentPopup::GetActive();
    }, [&w] {
        w.paidRead = true;
        UICashPaymentPopup* p = UICashPaymentPopup::GetInst();
        // The note's label is looked for only while the note object is on; a hidden note is logged
        // as no mail note, whatever text it holds.
        const bool mail = p->gMailBoxNoti.get() && p->gMailBoxNoti->activeSelf();
        const auto* note = mail ? p->gMailBoxNoti->GetComponent<engine::ui::UILabel>() : nullptr;
        Say("lobby-extras-road: the purchase notice \"" + LabelText(p->uTitle.get()) + "\" \"" +
            LabelText(p->uProductName.get()) + "\", " + (note ? "\"" + note->text() + "\"" : std::string("no mail note")));
    });
    HeadlessScript::Rule paidClose{"purchase notice: close", {"UICashPaymentPopup/btn_Ok"}, 1};
    // The notice is closed after it has been read, and the step that confirms the purchase waits
    // for that close.
    paidClose.gate = [&w](std::string_view) { return w.paidRead && !w.paidClosed; };
    auto bought = StepWhen("condition offer: bought", [&w] {
        // The sold-out mark on the offer is the proof of the purchase; the closed notice alone
        // isn't enough. The popup must still be up for this, which the popup rule's extended gate
        // provides by holding back its exit until offerDone.
        UIStoreConditionPackagePopup* p = OfferOpen();
        return w.paidClosed && !w.offerDone && p && !UICashPaymentPopup::GetActive() && p->gSoldOut.get() &&
               p->gSoldOut->activeSelf();
    }, [&w] {
        w.offerDone = true;
        Say("lobby-extras-road: the condition offer now shows \"" + LabelText(OfferOpen()->uBuyLimitNum.get()) +
            "\", sold out");
    });
    HeadlessScript::Rule limit{"lobby: the limited offer", {"Btn_LimitShop/UnLock"}, 1};
    limit.gate = [&w](std::string_view) {
        // QueuedPopupClose must be empty as well: while a queued popup still waits to be closed, a
        // tap on the lobby would come too early.
        return !w.limitOpened && !w.boxOpened && LobbyIdle() && QueuedPopupClose().empty() && LimitOffer();
    };
    auto limitRead = StepWhen("cash shop: the limited offers", [&w] {
        UIStore_Cash* c = ExtrasCashShop();
        // The selected target proves that the button led to the limited offers and not to another
        // tab, and the non-empty list that the rows have been built.
        return w.limitOpened && !w.limitRead && c && !MessageOpen() &&
               c->SelectShopTargetValue == EUtil::ItemAcquisitionTargetValue::LimitShop && !c->npitems.empty();
    }, [&w] {
        w.limitRead = true;
        Say("lobby-extras-road: the limited offer opens the cash shop on " + LimitOffersShown(*ExtrasCashShop()));
    });
    HeadlessScript::Rule limitClose{"cash shop: close", {"UIStore_Cash/gTop/btn_Close"}, 1};
    limitClose.gate = [&w](std::string_view) { return w.limitRead && !w.limitClosed && ExtrasCashShop() && !MessageOpen(); };
    // The box button before it opens (the tiers gathered since the last collection) and after it
    // (a collection empties it; the box's list brings the servers' collection time either way).
    auto boxFace = StepWhen("lobby: the box button", [&w] {
        // The limited offer goes first where its button shows: the box's face is read after that
        // shop was closed, or at once when there is no such button. A locked box is left to the
        // step that gives up on it.
        return !w.boxFaceRead && !w.boxOpened && LobbyIdle() && (w.limitClosed || !LimitOffer()) && !BoxLocked();
    }, [&w] {
        w.boxFaceRead = true;
        Say("lobby-extras-road: the lobby's box button shows " + BoxFaceShown());
    });
    auto boxFaceAfter = StepWhen("lobby: the box button after", [&w] {
        // Two ways lead here: the collected gold has come in, or a box with nothing to collect was
        // closed. The text below tells them apart by goldRead.
        return (w.goldRead || w.boxClosed) && !w.boxFaceAfter && LobbyIdle();
    }, [&w] {
        w.boxFaceAfter = true;
        Say(std::string("lobby-extras-road: after the box ") + (w.goldRead ? "collected" : "closed") +
            " its button shows " + BoxFaceShown());
    });
    HeadlessScript::Rule box{"lobby: the idle-reward box", {"Btn_Box/UnLock"}, 1};
    box.gate = [&w](std::string_view) {
        // Waits for boxFaceRead, since opening and collecting change what the button shows and the
        // earlier state could no longer be logged.
        return w.boxFaceRead && !w.boxOpened && LobbyIdle() && (w.limitClosed || !LimitOffer());
    };
    auto locked = StepWhen("lobby: the box locked", [&w] {
        // Without this step a locked box would leave the road waiting: the button's reading
        // refuses a locked box, and the box's tap waits for that reading.
        return !w.boxOpened && LobbyIdle() && w.unavailable.empty() && BoxLocked();
    }, [&w] { w.unavailable = "the idle-reward box is locked"; });
    auto boxRead = StepWhen("box: read", [&w] { return w.boxOpened && !w.boxRead && BoxFilled(); },
                            [&w] {
                                w.boxRead = true;
                                w.box = BoxShown(*BoxOpen());
                                Say("lobby-extras-road: the box shows " + w.box);
                            });
    // The chest upgrade over the box: its levels, conditions and rates read, closed again.
    HeadlessScript::Rule chest{"box: the chest upgrade", {}, 1};
    chest.target = [&w] {
        // The target is worked out when asked for, because which upgrade face shows depends on the
        // box's state. "-" holds the tap back until the box has been read, and again once the
        // upgrade has been opened.
        UIMessagePopup* p = BoxOpen();
        const std::string button = p && w.boxRead && !w.chestOpened && !MessageOpen() ? ChestButton(*p) : std::string();
        return button.empty() ? std::string("-") : button;
    };
    auto chestRead = StepWhen("chest: read", [&w] {
        UIChestUpgradePopup* p = UIChestUpgradePopup::GetActive() ? UIChestUpgradePopup::GetInst() : nullptr;
        // The next level's label is the sign that the popup has been filled; an active popup alone
        // could still be blank.
        return w.chestOpened && !w.chestRead && p && !LabelText(p->label_nextLv.get()).empty();
    }, [&w] {
        w.chestRead = true;
        Say("lobby-extras-road: the chest upgrade shows " + ChestShown(*UIChestUpgradePopup::GetInst()));
    });
    HeadlessScript::Rule chestClose{"chest: close", {"UIChestUpgradePopup/btnClose"}, 1};
    chestClose.gate = [&w](std::string_view) { return w.chestRead && !w.chestClosed && !MessageOpen(); };
    // The box waits for the chest upgrade when it can open one.
    auto chestDone = [&w] {
        // True after the upgrade was closed, or when the open box offers no upgrade button at all.
        // An upgrade that was opened but not yet closed is in neither case, so the box's own
        // buttons stay untouched meanwhile.
        UIMessagePopup* p = BoxOpen();
        return w.chestClosed || (p && !w.chestOpened && ChestButton(*p).empty());
    };
    // The goods gathered are collected: the box closes and the gold comes in.
    HeadlessScript::Rule collect{"box: collect", {"UIMessagePopup/btnConfirm"}, 1};
    // chestDone is captured by copy, because it is a local that is gone when the gate runs; the
    // state it refers to is static.
    collect.gate = [&w, chestDone](std::string_view) {
        return w.boxRead && !w.collected && chestDone() && !UIChestUpgradePopup::GetActive() && !MessageOpen();
    };
    HeadlessScript::Rule boxClose{"box: close", {"UIMessagePopup/btnClose"}, 1};
    boxClose.gate = [&w, chestDone](std::string_view) {
        UIMessagePopup* p = BoxOpen();
        // The counterpart of the collect rule: closing is the way out when the confirm button
        // isn't visible. With the button visible this gate is false, so goods that can be
        // collected are not left behind.
        return w.boxRead && !w.collected && p && !(p->btnConfirm.get() && p->btnConfirm->activeInHierarchy()) &&
               chestDone() && !UIChestUpgradePopup::GetActive() && !MessageOpen();
    };
    auto gold = StepWhen("box: the gold collected", [&w] {
        // The box must be gone and the balance changed, because the popup can close before the new
        // balance has arrived. With 500 before the tap and 740 now, the log reads 500 -> 740.
        return w.collected && !w.goldRead && !BoxOpen() && PlayerCurrency(EUtil::CurrencyType::Gold) != w.goldBefore;
    }, [&w] {
        w.goldRead = true;
        Say("lobby-extras-road: the box's gold " + std::to_string(w.goldBefore) + " -> " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
    });
    HeadlessScript::Rule profile{"lobby: profile", {"Btn_Profile/UnLock"}, 1};
    profile.gate = [&w](std::string_view) {
        // boxFaceAfter is the link between the box and the profile; the profile isn't opened
        // before the box's last reading.
        return w.boxFaceAfter && !w.profileOpened && LobbyIdle();
    };
    HeadlessScript::Rule change{"profile: portrait", {"UIUserInfoPopup/btn_PortraitChange"}, 1};
    change.gate = [&w](std::string_view) { return w.profileOpened && !w.changeOpened && !ChangeOpen() && !MessageOpen(); };
    HeadlessScript::Rule icon{"portraits: another one", {}, 1};
    icon.target = [&w] {
        UIChangeCharPopup* p = ChangeOpen();
        // After the tap iconChosen is true and the target is "-", so the selection can't move on
        // to a further portrait before the save.
        if (!p || w.iconChosen || MessageOpen()) return std::string("-");
        const auto rows = p->Rows();
        // Takes the first row that isn't the selected one. With rows 11, 12, 13 and 11 selected,
        // it points at 12 and remembers 12 as the portrait to expect after the save.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->id != p->SelectUnitId) {
                w.chosenPortrait = rows[i]->id;
                return "UIChangeCharPopup/uScrollView/uGrid/" + rows[i]->gameObject()->name();
            }
        return std::string("-");
    };
    auto single = StepWhen("portraits: only one", [&w] {
        UIChangeCharPopup* p = ChangeOpen();
        // Exactly one row, not none: an empty list may still be filling and must not end the road.
        return p && !w.iconChosen && w.unavailable.empty() && p->Rows().size() == 1;
    }, [&w] { w.unavailable = "the profile offers a single portrait"; });
    HeadlessScript::Rule save{"portraits: save", {"UIChangeCharPopup/btn_Save"}, 1};
    save.gate = [&w](std::string_view) { return w.iconChosen && !w.saved && !MessageOpen(); };
    auto shown = StepWhen("profile: the new portrait", [&w] {
        // Compared with the account's own portrait and not with the popup's selection, so the step
        // passes once the saved value has reached the account data.
        return w.saved && !w.portraitRead && ProfileOpen() && !ChangeOpen() && Portrait() == w.chosenPortrait;
    }, [&w] {
        w.portraitRead = true;
        Say("lobby-extras-road: the portrait " + std::to_string(w.portraitBefore) + " -> " + std::to_string(Portrait()));
    });
    // The first tab's accrued statistics, chosen in the drop-down its caption opens; then the
    // colosseum tab, whose deck and season record the servers send.
    HeadlessScript::Rule blocks{"profile: the statistics drop-down", {"UIUserInfoPopup/obj_AdvanceInfo/btn_AdvanceToggle"}, 1};
    // The readings of the profile's tabs begin after the new portrait was confirmed, with the
    // portrait popup gone.
    blocks.gate = [&w](std::string_view) {
        return w.portraitRead && !w.blockOpened && ProfileOpen() && !ChangeOpen() && !MessageOpen();
    };
    HeadlessScript::Rule accrued{"profile: the accrued block", {"UIUserInfoPopup/toggle_Advance/Toggle01_01"}, 1};
    accrued.gate = [&w](std::string_view) { return w.blockOpened && !w.blockChosen && !MessageOpen(); };
    auto accruedRead = StepWhen("profile: the accrued statistics", [&w] {
        UIUserInfoPopup* p = ProfileOpen();
        // Choosing an entry folds the drop-down away; its list being off again is what shows that
        // the choice was taken, and the labels are read after that.
        return w.blockChosen && !w.blockRead && p && p->toggle_Advance && !p->toggle_Advance->activeSelf();
    }, [&w] {
        w.blockRead = true;
        UIUserInfoPopup* p = ProfileOpen();
        Say("lobby-extras-road: the profile's block \"" + LabelText(p->label_CurrentToggleText.get()) + "\": units " +
            LabelText(p->label_TotalUnitCount.get()) + ", exclusives " +
            LabelText(p->label_TotalExclusiveEquipmentCount.get()) + ", last stage " + LabelText(p->label_LastStage.get()));
    });
    HeadlessScript::Rule pvp{"profile: the colosseum tab", {"UIUserInfoPopup/Toggle_Pvp"}, 1};
    // The loading popup is checked here and in the step below, because this tab's data comes from
    // the servers and its labels would be read too early while it loads.
    pvp.gate = [&w](std::string_view) { return w.blockRead && !w.pvpTab && !MessageOpen() && !UILoadingPopup::GetActive(); };
    auto season = StepWhen("profile: the colosseum record", [&w] {
        UIUserInfoPopup* p = ProfileOpen();
        return w.pvpTab && !w.seasonRead && p && !UILoadingPopup::GetActive() && p->CollosseumInfo &&
               p->CollosseumInfo->gameObject()->activeSelf();
    }, [&w] {
        w.seasonRead = true;
        UIUserInfoPopup* p = ProfileOpen();
        // Collects the names of the toggles that are on, so the log shows which tab the profile
        // itself considers selected.
        std::string on;
        for (const auto& entry : p->leftToggles)
            if (entry.toggle && entry.toggle->value()) on += (on.empty() ? "" : ", ") + entry.toggle->gameObject()->name();
        Say("lobby-extras-road: the profile's colosseum tab: deck \"" + LabelText(p->label_DeckName.get()) + "\", power " +
            LabelText(p->label_BattlePower.get()) + ", wins " + LabelText(p->CollosseumInfo->label_WinTotal.get()) +
            ", win rate " + LabelText(p->CollosseumInfo->label_WinRate.get()) + ", tab on: " + on);
    });
    // The rename: opened and cancelled once; opened again, a name with a space refused by the
    // popup itself, the server's offered name taken by the dice and changed for its gems (short
    // of them, the road says so and cancels).
    auto renameIdle = [] { return RenameOpen() && !MessageOpen() && !UILoadingPopup::GetActive(); };
    // Captured by copy in the rules below, as it is a local. It asks for the profile without the
    // rename over it, so a rename's result is read from the profile after its popup has gone.
    auto profileIdle = [] { return ProfileOpen() && !RenameOpen() && !ChangeOpen() && !MessageOpen() && !UILoadingPopup::GetActive(); };
    auto rename = TouchWhen("profile: rename", [&w, profileIdle] { return w.seasonRead && !w.renameOpened && profileIdle(); },
                            "UIUserInfoPopup/btn_NickNameChange");
    auto renameCancel = TouchWhen("rename: cancel", [&w, renameIdle] { return w.renameOpened && !w.renameCancelled && renameIdle(); },
                                  "UINicknameChangePopup/btn_Cancel");
    // The same button as in the first rename rule. The two differ in name and in flags, and the
    // hook relies on the different names to tell the second opening from the first.
    auto renameAgain = TouchWhen("profile: rename again", [&w, profileIdle] {
        return w.renameCancelled && !w.renameAgain && profileIdle();
    }, "UIUserInfoPopup/btn_NickNameChange");
    // Static, because the rules read it after this function has returned; it is used without a
    // capture. The space in the name is what the popup is expected to refuse.
    static const std::string kSpaced = "Sir Knight";
    auto badType = StepWhen("rename: type a name with a space", [&w, renameIdle] {
        return w.renameAgain && !w.badTyped && renameIdle();
    }, [&w] {
        w.badTyped = true;
        // Taken from the profile, which stays open under the rename popup. It is the value the
        // later check compares the label with.
        w.nameBefore = LabelText(ProfileOpen() ? ProfileOpen()->label_NickName.get() : nullptr);
        const UINicknameChangePopup* p = RenameOpen();
        Say("lobby-extras-road: the rename costs " + std::to_string(p->ChangePrice) + " gems (" +
            (RenameButton() == "UINicknameChangePopup/btn_Change" ? "the paid button" : "the free button") + ")");
        engine::ui::UIDriver::Type(p->input_Nickname.get(), kSpaced);
    });
    auto badTry = TouchWhen("rename: change", [&w, renameIdle] {
        // Waits until the field really holds the typed text. Pressing change earlier would send
        // whatever stood there before, and the refusal would say nothing about the space.
        return w.badTyped && !w.badTried && renameIdle() && RenameTyped() == kSpaced;
    }, [] { return RenameButton(); });
    auto badRead = StepWhen("rename: the name refused", [&w] {
        // The popup must still be open: a refusal leaves it up and answers with a toast, and that
        // toast's text is what gets logged.
        return w.badTried && !w.badRead && RenameOpen() && !ShownToastText().empty();
    }, [&w] {
        w.badRead = true;
        Say("lobby-extras-road: \"" + kSpaced + "\" refused: \"" + ShownToastText() + "\"");
        // Clearing the field is needed for the dice step, which takes any non-empty text as the
        // offered name. With the refused name left in, that step could log it as the offer before
        // the server answered.
        RenameOpen()->input_Nickname->set_value("");
    });
    auto dice = TouchWhen("rename: dice", [&w, renameIdle] { return w.badRead && !w.diced && renameIdle(); },
                          "UINicknameChangePopup/btn_Dice");
    auto diceRead = StepWhen("rename: the offered name", [&w, renameIdle] {
        // The loading popup must be gone and the field, emptied before the dice, filled again;
        // that text is then the server's offer.
        return w.diced && !w.diceRead && renameIdle() && !RenameTyped().empty();
    }, [&w] {
        w.diceRead = true;
        w.offeredName = RenameTyped();
        Say("lobby-extras-road: the dice offers \"" + w.offeredName + "\"");
    });
    auto renameSave = TouchWhen("rename: change to the offered name", [&w, renameIdle] {
        return w.diceRead && !w.renameTried && renameIdle();
    }, [] { return RenameButton(); });
    auto renamed = StepWhen("profile: the new name", [&w, profileIdle] {
        // Success is read from the profile: the rename popup has closed and the label differs from
        // nameBefore. The new label isn't compared with the offered name.
        return w.renameTried && !w.renameDone && profileIdle() && LabelText(ProfileOpen()->label_NickName.get()) != w.nameBefore;
    }, [&w] {
        w.renameDone = true;
        Say("lobby-extras-road: the profile's name \"" + w.nameBefore + "\" -> \"" + LabelText(ProfileOpen()->label_NickName.get()) +
            "\", gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)));
    });
    auto renameShort = StepWhen("rename: short of gems", [&w] {
        const UINicknameChangePopup* p = RenameOpen();
        // The other end of the rename: the popup is still open and its price is above the gems
        // held. At a price of 100 with 40 gems held this passes, and the road goes on under the
        // old name.
        return w.renameTried && !w.renameDone && p && p->ChangePrice > PlayerCurrency(EUtil::CurrencyType::Gem) && !MessageOpen();
    }, [&w] {
        w.renameDone = true;
        Say("lobby-extras-road: the rename costs " + std::to_string(RenameOpen()->ChangePrice) + " gems and the player holds " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + " (\"" + ShownToastText() + "\"): the name stays");
    });
    // Needed where the rename popup stays up, as it does when the player is short of gems. After a
    // change that closed the popup itself, renameIdle is false and this rule has nothing to do.
    auto renameClose = TouchWhen("rename: close", [&w, renameIdle] { return w.renameDone && renameIdle(); },
                                 "UINicknameChangePopup/btn_Exit");
    HeadlessScript::Rule profileClose{"profile: close", {"UIUserInfoPopup/btn_Exit"}, 1};
    // renameDone stands for both results of the rename, so the profile closes the same way after a
    // new name and after a refused payment.
    profileClose.gate = [&w](std::string_view) { return w.renameDone && !RenameOpen() && !ChangeOpen() && !MessageOpen(); };
    // The lobby chat: the channel's line that shares a unit opens its panel, read and closed.
    HeadlessScript::Rule chat{"lobby: chat", {"Btn_Chat/UnLock"}, 1};
    // The chat opens from an idle lobby after the profile has closed. It is the entrance to a long
    // run of stations that ends with chatClosed.
    chat.gate = [&w](std::string_view) { return w.profileClosed && !w.chatOpened && LobbyIdle(); };
    HeadlessScript::Rule unit{"chat: the shared unit", {}, 1};
    unit.target = [&w] {
        UIChat_Popup* c = ChatOpen();
        // "-" keeps the tap back while there is no chat, a message stands over it, or the unit has
        // already been opened.
        if (!c || w.unitOpened || MessageOpen()) return std::string("-");
        const std::string row = SharedUnitRow(*c);
        return row.empty() ? std::string("-") : "UIChat_Popup/goTotal/uScrollView/uTable/" + row + "/gCollider";
    };
    auto noUnit = StepWhen("chat: no shared unit", [&w] {
        UIChat_Popup* c = ChatOpen();
        // The table must hold at least one child before the road gives up; an empty table may
        // still be waiting for its lines. Lines that are there without a shared unit end the road
        // with this reason.
        return c && !w.unitOpened && w.unavailable.empty() && c->uTable.get() && c->uTable->transform()->childCount() > 0 &&
               SharedUnitRow(*c).empty();
    }, [&w] { w.unavailable = "the lobby chat shows no shared unit"; });
    auto unitRead = StepWhen("chat: the unit panel", [&w] {
        // The name label must have text: the panel can be on before its unit has been filled in.
        return w.unitOpened && !w.unitRead && UnitPanel() && !LabelText(UnitPanel()->label_ChName.get()).empty();
    }, [&w] {
        w.unitRead = true;
        ChatDetailPanels* d = UnitPanel();
        const auto* icon = d->tex_ChIcon.get();
        Say("lobby-extras-road: the chat's shared unit shows \"" + LabelText(d->label_ChName.get()) + "\", attack " +
            LabelText(d->label_ChAtk.get()) + ", health " + LabelText(d->label_ChHp.get()) + ", \"" +
            LabelText(d->label_ChDesc.get()) + "\", " + (icon && icon->mainTexture ? "picture shown" : "no picture"));
    });
    // Then the panel's frame and marks: the grade frame shown, the job mark and the unit's main missions.
    auto unitFrames = StepWhen("chat: the unit panel's frames", [&w] {
        // A step of its own after the panel's first reading; the panel can't be closed until both
        // have been logged.
        return w.unitRead && !w.unitFramesRead && UnitPanel();
    }, [&w] {
        w.unitFramesRead = true;
        ChatDetailPanels* d = UnitPanel();
        std::string grade = "none";
        // Walks the frame's children and keeps the name of the active one. Should several be on,
        // the last one is named, and none leaves the word none.
        if (engine::GameObject* frame = d->obj_ChIconRarity.get())
            for (int32_t i = 0; i < frame->transform()->childCount(); ++i)
                if (engine::GameObject* g = frame->transform()->GetChild(i)->gameObject(); g->activeSelf()) grade = g->name();
        const auto* job = d->spr_ChJob.get();
        Say("lobby-extras-road: the unit panel's frame " + grade + ", job mark \"" + (job ? job->spriteName() : std::string()) +
            "\", missions \"" + LabelText(d->label_ChMission.get()) + "\"");
    });
    HeadlessScript::Rule unitClose{"chat: unit panel close", {"UIChat_Popup/gChInfo/btn_Exit"}, 1};
    unitClose.gate = [&w](std::string_view) { return w.unitFramesRead && !w.unitClosed && UnitPanel() && !MessageOpen(); };
    // Its other two tabs: the conversations and the block list, each read, then the channel again.
    auto chatIdle = [] { return ChatOpen() && !UnitPanel() && !MessageOpen(); };
    HeadlessScript::Rule whisperTab{"chat: the whisper tab", {"UIChat_Popup/Toggle_Whispering"}, 1};
    // The other tabs are taken in turn: conversations, block list, channel. Each tap waits for the
    // reading of the tab before it, so a list isn't left before it has been logged.
    whisperTab.gate = [&w, chatIdle](std::string_view) { return w.unitClosed && !w.whisperTab && chatIdle(); };
    // A label that is hidden gives an empty text even if it still holds words, so the notice of an
    // empty list is quoted just when a player could see it.
    auto shownText = [](const engine::Ref<engine::ui::UILabel>& l) {
        return l.get() && l->gameObject()->activeInHierarchy() ? LabelText(l.get()) : std::string();
    };
    auto whisperRead = StepWhen("chat: the conversations", [&w] {
        UIChat_Popup* c = ChatOpen();
        // The chat's own type is the proof that the tab has changed; the toggle's tap alone isn't
        // enough to read the list.
        return w.whisperTab && !w.whisperRead && c && c->CType() == EUtil::ChatChannelType::PRIVATELIST;
    }, [&w, shownText] {
        w.whisperRead = true;
        UIChat_Popup* c = ChatOpen();
        const std::string empty = shownText(c->uNotNotice);
        Say("lobby-extras-road: the chat's conversations: " +
            std::to_string(c->uGridPrivate.get() ? c->uGridPrivate->transform()->childCount() : 0) + " rows" +
            (empty.empty() ? std::string() : ", \"" + empty + "\""));
    });
    HeadlessScript::Rule banTab{"chat: the blocked tab", {"UIChat_Popup/Toggle_ChattingBan"}, 1};
    banTab.gate = [&w, chatIdle](std::string_view) { return w.whisperRead && !w.banTab && chatIdle(); };
    auto banRead = StepWhen("chat: the block list", [&w] {
        UIChat_Popup* c = ChatOpen();
        return w.banTab && !w.banRead && c && c->CType() == EUtil::ChatChannelType::BAN;
    }, [&w, shownText] {
        w.banRead = true;
        UIChat_Popup* c = ChatOpen();
        const std::string empty = shownText(c->uNotNotice);
        Say("lobby-extras-road: the chat's block list " + shownText(c->uBottom1Label) +
            (empty.empty() ? std::string() : ", \"" + empty + "\""));
    });
    HeadlessScript::Rule totalTab{"chat: the channel tab", {"UIChat_Popup/Toggle_Total"}, 1};
    totalTab.gate = [&w, chatIdle](std::string_view) { return w.banRead && !w.totalBack && chatIdle(); };
    // The filter panel: each kind of line it lets through read with its state, closed unchanged.
    HeadlessScript::Rule filter{"chat: filter", {"UIChat_Popup/btn_Option"}, 1};
    filter.gate = [&w, chatIdle](std::string_view) {
        // The channel must be back before the filter panel is opened, since the stations after the
        // filters begin on the channel's own view.
        return w.totalBack && !w.filterOpened && chatIdle() && ChatOpen()->CType() == EUtil::ChatChannelType::CHANNEL;
    };
    auto filterRead = StepWhen("chat: the filters", [&w] {
        UIChat_Popup* c = ChatOpen();
        return w.filterOpened && !w.filterRead && c && c->gFilter.get() && c->gFilter->activeInHierarchy();
    }, [&w] {
        w.filterRead = true;
        UIChat_Popup* c = ChatOpen();
        std::string line;
        // The list holds pointers to the three references, so they are looked at in place. A
        // toggle that isn't assigned is left out of the line.
        for (const engine::Ref<engine::ui::UIToggle>* t : {&c->uOption0, &c->uOption1, &c->uOption2}) {
            if (!t->get()) continue;
            // The caption is found by name: the toggle's object name with "_Label" added. It is
            // looked up under the filter panel, so renaming a toggle there means renaming its
            // caption too.
            engine::Transform* caption = c->gFilter->transform()->Find((*t)->gameObject()->name() + "_Label");
            const auto* label = caption ? caption->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
            line += (line.empty() ? "" : ", ") + std::string("\"") + LabelText(label) + "\" " +
                    ((*t)->value() ? "on" : "off");
        }
        Say("lobby-extras-road: the chat's filters: " + line);
    });
    HeadlessScript::Rule filterClose{"chat: filter close", {"UIChat_Popup/gFilter/btn_Exit"}, 1};
    filterClose.gate = [&w](std::string_view) { return w.filterRead && !w.filterClosed && ChatOpen() && !MessageOpen(); };
    // Then, one after the other: the channel's notice read and closed; another player's line
    // tapped: the writer's profile read and closed, a private conversation opened and left, the
    // writer blocked and, on the block list, unblocked again; the channel keypad (a digit typed and
    // taken back, another cleared, then another channel than the one shown, sent); a line of the
    // player's own sent to the new channel and read back.
    enum ChatStep : int32_t {
        // The stations in the order they are taken, from 0 up to CDone. A finished station adds
        // one to chatStep, so a new one must be put at the place where it is to run, and it needs
        // a rule that advances it. CKeypad must stay behind the writer's stations, as it is the
        // target of the jump past them.
        CNotice, CNoticeRead, CNoticeClose, CWriter, CWriterPanel, CWriterProfile, CWriterProfileRead, CWriterProfileClose,
        CWriterAgain, CWhisper, CWhisperRead, CWhisperBack, CWhisperTotal, CWriterThird, CBlock, CBlocked, CBanTab, CBanRead,
        CUnblock, CUnblocked, CBackTotal, CKeypad, CKeypadRead, CNine, CBack, CNineAgain, CClear, CDigits, COk, CMoved, CType,
        CSend, CSent, CDone
    };
    // Filters must be closed first, because chatStep starts at 0, which is already the number of
    // CNotice.
    auto at = [&w](int32_t step) { return w.filterClosed && w.chatStep == step; };
    // The stations that start from the plain channel use this: no filter, profile, notice or
    // keypad panel is up, the public profile is closed and nothing is loading. chatIdle comes
    // first and confirms the chat is open, so the pointer may be used after it.
    auto channelIdle = [chatIdle] {
        UIChat_Popup* c = ChatOpen();
        return chatIdle() && !UILoadingPopup::GetActive() && c->CType() == EUtil::ChatChannelType::CHANNEL &&
               !c->gFilter->activeInHierarchy() && !c->gProfile->activeInHierarchy() && !c->gGuildNotice->activeInHierarchy() &&
               !c->gChannel->activeInHierarchy() && !UIUserInfoShowPopup::GetActive();
    };
    // Takes the panel by reference and asks for it to be visible. Callers get the reference from
    // the open chat, so they test the chat before passing one of its panels.
    auto panelUp = [](const engine::Ref<engine::GameObject>& panel) {
        UIChat_Popup* c = ChatOpen();
        return c && !MessageOpen() && !UILoadingPopup::GetActive() && panel.get() && panel->activeInHierarchy();
    };
    // Static since the click hook looks into it after this function has returned.
    static std::map<std::string, int32_t> chatTaps;  // a tap's rule and the station it takes
    // Emptied on each build, as the static map would otherwise keep the entries of an earlier
    // build.
    chatTaps.clear();
    // Builds a tap and notes its station in the same place. The rule itself doesn't advance
    // chatStep; the click hook does, by finding the name in the map. That is why these taps need
    // no flag in the state, and why a name may be used once.
    auto chatTap = [&w](const char* name, int32_t step, std::function<bool()> ready, std::function<std::string()> path) {
        chatTaps[name] = step;
        return TouchWhen(name, [&w, step, ready] { return w.filterClosed && w.chatStep == step && ready(); }, path);
    };
    // Wraps a constant path as a function, the form chatTap asks for. The pointers passed in are
    // string literals, so they outlive the rule.
    auto fixedPath = [](const char* path) { return [path] { return std::string(path); }; };
    auto keypadUp = [panelUp] { return ChatOpen() && panelUp(ChatOpen()->gChannel); };
    auto profileUp = [panelUp] { return ChatOpen() && panelUp(ChatOpen()->gProfile); };
    auto writerPath = [&w] {
        // Finds the row again at each tap by the writer's id, since rows may have been rebuilt or
        // moved after a tab change. The first row of that writer is taken; with none in view the
        // answer is "-" and the tap waits.
        UIChat_Popup* c = ChatOpen();
        for (auto* r : ChatRowsOf<UIListItem_Chat_Other>(c ? c->uTable : engine::Ref<engine::GameObject>()))
            if (r->userId == w.writer) return "UIChat_Popup/goTotal/uScrollView/uTable/" + r->gameObject()->name() + "/gCollider";
        return std::string("-");
    };
    // The order in this list isn't the order of play: the keypad and the sent line stand ahead of
    // the writer's stations here but come after them in the run. The station numbers decide, as
    // the conditions here compare chatStep with their own station.
    std::vector<HeadlessScript::Rule> chatStations = {
        chatTap("chat: the notice", CNotice, channelIdle, fixedPath("UIChat_Popup/gNotice")),
        StepWhen("chat: the notice read", [at, panelUp] { return at(CNoticeRead) && panelUp(ChatOpen()->gGuildNotice); }, [&w] {
            UIChat_Popup* c = ChatOpen();
            Say("lobby-extras-road: the chat's notice \"" + LabelText(c->uNoticeTitle.get()) + "\": \"" + LabelText(c->uNotice.get()) +
                "\"");
            ++w.chatStep;
        }),
        chatTap("chat: the notice closed", CNoticeClose, [panelUp] { return panelUp(ChatOpen()->gGuildNotice); },
                fixedPath("UIChat_Popup/gGuildNotice/btn_Exit")),
        chatTap("chat: the channel keypad", CKeypad, channelIdle, fixedPath("UIChat_Popup/gChannelBtn")),
        StepWhen("chat: the channel shown", [at, keypadUp] { return at(CKeypadRead) && keypadUp(); }, [&w] {
            UIChat_Popup* c = ChatOpen();
            const std::string shown = LabelText(c->uChannelNum.get());
            // Joins all the digits of the label into one number and ignores the rest, so a label
            // of "CH 12" gives 12. A label without digits leaves 0.
            int32_t now = 0;
            for (char ch : shown) now = std::isdigit(static_cast<unsigned char>(ch)) ? now * 10 + (ch - '0') : now;
            // Gives a channel from 1 to 9 that differs from the shown one: 3 leads to 4, 9 to 1,
            // 12 to 4 and an unread 0 to 1. A single digit is enough, so one key on the keypad
            // enters it.
            w.channelTo = std::to_string(now % 9 + 1);
            Say("lobby-extras-road: the channel keypad shows \"" + shown + "\"; the player moves to channel " + w.channelTo);
            ++w.chatStep;
        }),
        chatTap("chat: keypad 9", CNine, keypadUp, fixedPath("UIChat_Popup/gChannel/9")),
        chatTap("chat: keypad back", CBack, keypadUp, fixedPath("UIChat_Popup/gChannel/btn_Back")),
        chatTap("chat: keypad 9 again", CNineAgain, keypadUp, fixedPath("UIChat_Popup/gChannel/9")),
        chatTap("chat: keypad clear", CClear, keypadUp, fixedPath("UIChat_Popup/gChannel/btn_Clear")),
        chatTap("chat: keypad channel", CDigits, [keypadUp] { return keypadUp() && ChatOpen()->szChannelNum.empty(); },
                [&w] { return "UIChat_Popup/gChannel/" + w.channelTo; }),
        chatTap("chat: keypad OK", COk, [&w, keypadUp] { return keypadUp() && ChatOpen()->szChannelNum == w.channelTo; },
                fixedPath("UIChat_Popup/gChannel/btn_OK")),
        StepWhen("chat: the channel moved", [at, channelIdle] { return at(CMoved) && channelIdle(); }, [&w] {
            Say("lobby-extras-road: the keypad sent channel " + w.channelTo + ", the keypad closed");
            ++w.chatStep;
        }),
        StepWhen("chat: type a line", [at, channelIdle] { return at(CType) && channelIdle(); }, [&w] {
            UIChat_Popup* c = ChatOpen();
            // Counted before the line is typed and sent, so one row more than this means the line
            // has arrived.
            w.ownLines = ChatRowsOf<UIListItem_Chat_My>(c->uTable).size();
            engine::ui::UIDriver::Type(c->uMessage.get(), "Good luck, everyone");
            ++w.chatStep;
        }),
        chatTap("chat: send", CSend, channelIdle, fixedPath("UIChat_Popup/gBottomAll/btn_Send")),
        StepWhen("chat: the line sent", [&w, at, channelIdle] {
            // Compared with the count taken before typing, so lines of the player's own from
            // earlier don't pass for the new one.
            return at(CSent) && channelIdle() && ChatRowsOf<UIListItem_Chat_My>(ChatOpen()->uTable).size() > w.ownLines;
        }, [&w] {
            // Can't be empty here: the condition asked for more rows than the earlier count, which
            // is at least zero. The last row is the newest in table order.
            const auto own = ChatRowsOf<UIListItem_Chat_My>(ChatOpen()->uTable);
            Say("lobby-extras-road: the player's line reads \"" + LabelText(own.back()->uMessage.get()) + "\" in the channel");
            ++w.chatStep;
        }),
        StepWhen("chat: another player's line", [at, channelIdle] { return at(CWriter) && channelIdle(); }, [&w] {
            const auto others = ChatRowsOf<UIListItem_Chat_Other>(ChatOpen()->uTable);
            if (others.empty()) {
                Say("lobby-extras-road: the channel shows no other player's line");
                // With nobody else in view, the stations from the writer's panel to the last
                // unblock have no one to act on. The jump to CKeypad leaves them out, and the road
                // goes on with the channel change.
                w.chatStep = CKeypad;
                return;
            }
            // The id is kept instead of the row, so the same person can be found again for the
            // profile, the private conversation, the block and the unblock.
            w.writer = others.front()->userId;
            ++w.chatStep;
        }),
        chatTap("chat: the writer", CWriterPanel, channelIdle, writerPath),
        chatTap("chat: the writer's profile", CWriterProfile, profileUp, fixedPath("UIChat_Popup/gProfile/btn_Profile")),
        StepWhen("chat: the writer's profile read", [at] {
            // The public profile lies over the chat, and the writer's panel under it is read in
            // the same line, so the log shows both names side by side.
            return at(CWriterProfileRead) && UIUserInfoShowPopup::GetActive() && !MessageOpen() && !UILoadingPopup::GetActive();
        }, [&w] {
            Say("lobby-extras-road: the writer's panel shows \"" + LabelText(ChatOpen()->profileNickName.get()) + "\", the profile \"" + LabelText(UIUserInfoShowPopup::GetInst()->label_NickName.get()) +
                "\", level " + LabelText(UIUserInfoShowPopup::GetInst()->label_UserLevel.get()));
            ++w.chatStep;
        }),
        chatTap("chat: the writer's profile closed", CWriterProfileClose,
                [] { return UIUserInfoShowPopup::GetActive() && !MessageOpen(); }, fixedPath("UIUserInfoShowPopup/btn_Exit")),
        chatTap("chat: the writer again", CWriterAgain, channelIdle, writerPath),
        // The writer's panel stays under the profile it opened: still the writer's.
        StepWhen("chat: the writer's panel still up", [at, profileUp] {
            // Shares its station with the tap on the writer's line. The two can't both be ready:
            // that tap needs the writer's panel gone and this step needs it up. Either way the
            // next station finds the panel open.
            return at(CWriterAgain) && profileUp() && !UIUserInfoShowPopup::GetActive();
        }, [&w] { ++w.chatStep; }),
        chatTap("chat: whisper", CWhisper, profileUp, fixedPath("UIChat_Popup/gProfile/gProfileChatBtn")),
        StepWhen("chat: the conversation", [at] {
            // The tap leads to a server answer, so the step waits for the loading to end and for
            // the chat's type to become the private conversation.
            UIChat_Popup* c = ChatOpen();
            return at(CWhisperRead) && c && !MessageOpen() && !UILoadingPopup::GetActive() &&
                   c->CType() == EUtil::ChatChannelType::PRIVATECHAT;
        }, [&w] {
            Say("lobby-extras-road: the private conversation with \"" + LabelText(ChatOpen()->uPrivateUserName.get()) + "\" opened");
            ++w.chatStep;
        }),
        chatTap("chat: the conversation left", CWhisperBack, [] { return ChatOpen() && !MessageOpen(); },
                fixedPath("UIChat_Popup/uPrivateInfo/btn_Back")),
        chatTap("chat: the channel again", CWhisperTotal, [] {
            UIChat_Popup* c = ChatOpen();
            // Leaving a conversation lands on the list of conversations, not on the channel, so a
            // second tap is needed to get back. The type check makes sure the first has taken
            // effect.
            return c && !MessageOpen() && c->CType() == EUtil::ChatChannelType::PRIVATELIST;
        }, fixedPath("UIChat_Popup/Toggle_Total")),
        chatTap("chat: the writer once more", CWriterThird, channelIdle, writerPath),
        chatTap("chat: block", CBlock, profileUp, fixedPath("UIChat_Popup/gProfile/btn_AddBen")),
        StepWhen("chat: blocked", [at, channelIdle] {
            // The account's own record must name the writer as blocked. A closed panel alone would
            // not show that the block had gone through.
            return at(CBlocked) && channelIdle() && PopupChatManager() && PopupChatManager()->IsCheckUser(Extras().writer);
        }, [&w] { ++w.chatStep; }),
        chatTap("chat: the blocked tab again", CBanTab, channelIdle, fixedPath("UIChat_Popup/Toggle_ChattingBan")),
        StepWhen("chat: the block list again", [at] {
            UIChat_Popup* c = ChatOpen();
            // The tab's type changes before its rows need be there, so at least one visible row is
            // asked for as well.
            return at(CBanRead) && c && !MessageOpen() && c->CType() == EUtil::ChatChannelType::BAN &&
                   !ChatRowsOf<UIListItem_Chat_Ban>(c->uTable2).empty();
        }, [&w] {
            std::string names;
            for (auto* r : ChatRowsOf<UIListItem_Chat_Ban>(ChatOpen()->uTable2))
                names += (names.empty() ? "" : ", ") + LabelText(r->uNickName.get());
            Say("lobby-extras-road: the block list holds " + names + " (" + LabelText(ChatOpen()->uBottom1Label.get()) + ")");
            ++w.chatStep;
        }),
        chatTap("chat: unblock", CUnblock, [] { return ChatOpen() && !MessageOpen(); }, [&w] {
            // Matches on the writer's id, so someone who was blocked before this run is not
            // unblocked by mistake.
            for (auto* r : ChatRowsOf<UIListItem_Chat_Ban>(ChatOpen()->uTable2))
                if (r->userID == w.writer) return "UIChat_Popup/goBan/uScrollView2/uTable2/" + r->gameObject()->name() + "/btn";
            return std::string("-");
        }),
        StepWhen("chat: unblocked", [at] {
            UIChat_Popup* c = ChatOpen();
            // The reverse of the blocked step: the record must exist and no longer name the
            // writer. A missing chat manager isn't taken as unblocked.
            return at(CUnblocked) && c && !MessageOpen() && !UILoadingPopup::GetActive() && PopupChatManager() &&
                   !PopupChatManager()->IsCheckUser(Extras().writer);
        }, [&w] {
            Say("lobby-extras-road: unblocked; the block list " + LabelText(ChatOpen()->uBottom1Label.get()));
            ++w.chatStep;
        }),
        chatTap("chat: the channel at last", CBackTotal, [] { return ChatOpen() && !MessageOpen(); }, fixedPath("UIChat_Popup/Toggle_Total")),
    };
    HeadlessScript::Rule chatClose{"chat: close", {"UIChat_Popup/btn_Exit"}, 1};
    chatClose.gate = [&w, channelIdle](std::string_view) {
        // CDone is reached after the sent line was read back, so the chat stays open until the
        // last station has been logged.
        return w.filterClosed && w.chatStep == CDone && !w.chatClosed && channelIdle();
    };
    // The lobby character row: the other portrait picked (the second, or the first where an earlier
    // visit left the second chosen), its pose and line read, the one before put back.
    auto pickAt = [&w](int32_t index) {
        // The index is copied into the gate, so one function serves both portraits.
        return [&w, index](std::string_view) {
            UILobbyChSelect* row = CharRow();
            // For a given mark one of the two gates is open. With portrait 0 marked, index 1
            // passes; with portrait 1 marked, index 0 passes; with no mark or a later one, index 1
            // passes. The test on the mark also keeps the road from tapping the portrait already
            // chosen, which would change nothing.
            return w.chatClosed && !w.rowPicked && LobbyIdle() && row && RowShown(*row) >= 2 &&
                   MarkedIndex(*row) != index && (index == 1 || MarkedIndex(*row) == 1);
        };
    };
    HeadlessScript::Rule pick{"lobby: the second character", {"LobbyCh/CharRow/gCharGrid/btn_Character1"}, 1};
    pick.gate = pickAt(1);
    HeadlessScript::Rule pickFirst{"lobby: the first character", {"LobbyCh/CharRow/gCharGrid/btn_Character0"}, 1};
    pickFirst.gate = pickAt(0);
    auto lone = StepWhen("lobby: a single character", [&w] {
        UILobbyChSelect* row = CharRow();
        // With a single portrait there is nothing to switch to, and the pick gates would stay
        // shut; the road ends with this reason instead.
        return w.chatClosed && !w.rowPicked && w.unavailable.empty() && LobbyIdle() && row && RowShown(*row) < 2;
    }, [&w] { w.unavailable = "the lobby characters row offers a single unit"; });
    auto pose = StepWhen("lobby: the character's pose", [&w] {
        UILobbyChSelect* row = CharRow();
        // The mark must have moved from the earlier portrait and the touch must have set a pose,
        // so the reading belongs to the new character.
        return w.rowPicked && !w.poseRead && row && MarkedIndex(*row) != w.indexBefore && !CharPose().empty();
    }, [&w] {
        w.poseRead = true;
        UILobbyChSelect* row = CharRow();
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        const UIBalloon* balloon = hud ? hud->c_Bolloon.get() : nullptr;
        const bool says = balloon && balloon->gameObject()->activeInHierarchy();
        Say("lobby-extras-road: the lobby character " + w.before + " -> " + MarkedUnit(*row) + ", its pose \"" +
            CharPose() + "\", " +
            (says ? "saying \"" + LabelText(balloon->Label_Word.get()) + "\"" : std::string("no balloon")) +
            (row->objCurrentUnit && row->objCurrentUnit->GetComponent<UIFigureView>() ? ", drawn" : ", not drawn"));
    });
    auto backAt = [&w](int32_t index) {
        return [&w, index](std::string_view) {
            // indexBefore chooses between the two ways back: the portrait tapped is the one that
            // was marked before the switch. poseRead comes first, so the new character isn't left
            // before it has been logged.
            return w.poseRead && !w.rowBack && w.indexBefore == index && LobbyIdle() && CharRow();
        };
    };
    HeadlessScript::Rule back{"lobby: the first character again", {"LobbyCh/CharRow/gCharGrid/btn_Character0"}, 1};
    back.gate = backAt(0);
    HeadlessScript::Rule backSecond{"lobby: the second character again", {"LobbyCh/CharRow/gCharGrid/btn_Character1"}, 1};
    backSecond.gate = backAt(1);
    auto backRead = StepWhen("lobby: the character back", [&w] {
        UILobbyChSelect* row = CharRow();
        // Passes when the mark is on the earlier portrait again, which also opens the way to the
        // zoom.
        return w.rowBack && !w.rowDone && row && MarkedIndex(*row) == w.indexBefore;
    }, [&w] {
        w.rowDone = true;
        Say("lobby-extras-road: the lobby character is " + MarkedUnit(*CharRow()) + " again");
    });
    // The left menu's zoom: the interface fades out over the main character close up, and a tap
    // on the screen brings the lobby back.
    HeadlessScript::Rule zoom{"lobby: zoom", {"UILeft/Menu_Group/Btn_Zoom"}, 1};
    // The character must be there before the button is tapped; the step below covers a lobby
    // without one, so one of the two applies in an idle lobby.
    zoom.gate = [&w](std::string_view) { return w.rowDone && !w.zoomPressed && LobbyIdle() && !MainCharacterShown().empty(); };
    auto noZoom = StepWhen("lobby: no main character", [&w] {
        return w.rowDone && !w.zoomPressed && w.unavailable.empty() && LobbyIdle() && MainCharacterShown().empty();
    }, [&w] { w.unavailable = "the lobby shows no main character to zoom"; });
    auto zoomed = StepWhen("zoom: the character close up", [&w] {
        // Both halves of the zoom are asked for: the interface hidden and the character's picture
        // showing. The fade takes a while, and either could come first.
        return w.zoomPressed && !w.zoomRead && !InterfaceShown() && !ZoomedUnit().empty();
    }, [&w] {
        w.zoomRead = true;
        Say("lobby-extras-road: the zoom hides the lobby's interface and shows " + ZoomedUnit() + " close up");
    });
    HeadlessScript::Rule zoomBack{"zoom: tap back", {"UIZoom/View/btn_Back"}, 1};
    zoomBack.gate = [&w](std::string_view) { return w.zoomRead && !w.zoomBack && UIZoom::GetActive(); };
    auto zoomOut = StepWhen("zoom: the lobby again", [&w] {
        // The zoom popup being gone isn't enough: the interface and the left menu must show again,
        // because the bar stations that follow begin with a button of that menu.
        return w.zoomBack && !w.zoomDone && !UIZoom::GetActive() && InterfaceShown() && LobbyIdle() && UILeft::GetInst() &&
               UILeft::GetInst()->gameObject()->activeInHierarchy();
    }, [&w] {
        w.zoomDone = true;
        Say("lobby-extras-road: the zoom is over, the lobby's interface shows again");
    });
    // The lobby bars: the left menu's messages (which returns the lobby to its plain view, the left
    // menu hidden) and the bottom bar's lobby (which shows it again), ranking, missions and the
    // roster, the top bar's gold and gems (the game-currency shop), its ticket (which only folds the
    // goods panel) and options (the plain view again), the bottom bar's friends and battle box (a
    // notice) and its shop (the game-currency shop); each screen is left by its close button.
    enum class BarAnswer { Nothing, Notice, Screen, Hides, Shows };
    // One row per button to try. open and closePath must be given where the answer is Screen,
    // since the steps below use them there without a test for null; the other answers leave open
    // null and are judged by the toast, the idle lobby or the left menu.
    struct Bar {
        const char* what;
        const char* path;
        BarAnswer answer;
        bool (*open)();
        const char* lockPath;  // the locked face a content not yet open shows instead
        const char* closePath = nullptr;  // a screen's own close button
        std::string (*shows)() = nullptr;  // what the opened screen shows, where more than its name tells
    };
    // The shop's tabs and the one it opened on.
    static const auto storeTabs = [] {
        // Takes the shop's instance without a test, as it is called after the row's open function
        // has found UIStore active. Tabs without a row are passed over, and a tab counts as
        // selected when its select mark is on.
        std::string tabs, on;
        for (const auto& row : UIStore::GetInst()->_Category) {
            const UIListItem_StoreList* r = row.get();
            if (!r) continue;
            const std::string name = LabelText(r->uName1.get());
            tabs += (tabs.empty() ? "\"" : ", \"") + name + "\"";
            if (r->gSelect && r->gSelect->activeSelf()) on = name;
        }
        return "the shop with the tabs " + tabs + ", on \"" + on + "\"";
    };
    // The order matters. The messages button hides the left menu, so the lobby button must follow
    // it before ranking, missions and inventory can be tapped there. The options button hides the
    // menu again, and the lobby button after it brings it back.
    static const Bar kBars[] = {
        {"the left menu's messages", "UILeft/Menu_Group/Btn_Message", BarAnswer::Hides, nullptr, nullptr},
        {"the bottom bar's lobby", "UIDown/Btn_Lobby", BarAnswer::Shows, nullptr, nullptr},
        {"the left menu's ranking", "UILeft/Menu_Group/Btn_Rank", BarAnswer::Screen, [] { return UIRanking::GetActive(); },
         "UILeft/Menu_Group/Btn_Lock_Rank", "UIRanking/btn_Exit"},
        {"the left menu's missions", "UILeft/Menu_Group/Btn_Mission", BarAnswer::Screen, [] { return UIAllmissionPopup::GetActive(); },
         "UILeft/Menu_Group/Btn_Lock_Mission", "UIAllmissionPopup/Btn_Close"},
        {"the left menu's inventory", "UILeft/Menu_Group/Btn_Inven", BarAnswer::Screen, [] { return UIWaitingRoom_Popup::GetActive(); },
         "UILeft/Menu_Group/Btn_Lock_Inven", "UIWaitingRoom_Popup/btn_Exit"},
        {"the top bar's gold", "UITop/Btn_Coin", BarAnswer::Screen, [] { return UIStore::GetActive(); }, nullptr,
         "UIStore/gTop/btn_Close"},
        {"the top bar's gems", "UITop/Btn_Cash", BarAnswer::Screen, [] { return UIStore::GetActive(); }, nullptr,
         "UIStore/gTop/btn_Close"},
        {"the top bar's ticket", "UITop/Btn_PveTicket", BarAnswer::Nothing, nullptr, nullptr},
        {"the bottom bar's friends", "UIDown/Btn_Friend", BarAnswer::Notice, nullptr, nullptr},
        {"the bottom bar's shop", "UIDown/Btn_Shop", BarAnswer::Screen, [] { return UIStore::GetActive(); }, nullptr,
         "UIStore/gTop/btn_Close", +storeTabs},
        {"the top bar's options", "UITop/Btn_Option", BarAnswer::Hides, nullptr, nullptr},
        {"the bottom bar's lobby (after the options)", "UIDown/Btn_Lobby", BarAnswer::Shows, nullptr, nullptr},
        {"the bottom bar's battle box", "UIDown/Btn_Box", BarAnswer::Notice, nullptr, nullptr}};
    // Follows from the table, so a row added there is counted in the goal, the range tests and the
    // repeat counts without further changes.
    constexpr size_t kBarCount = std::size(kBars);
    std::vector<HeadlessScript::Rule> bars;
    // Says whether it is the turn of button i: the zoom is over, barStep stands at i and this
    // button has not been pressed yet. For one button three rules follow, the open face, the
    // locked face and no button at all, and their extra conditions exclude one another.
    const auto barTurn = [&w](size_t i) { return w.zoomDone && w.barStep == i && !w.barPressed && LobbyIdle() && !UILoadingPopup::GetActive(); };
    for (size_t i = 0; i < kBarCount; ++i) {
        const Bar& bar = kBars[i];
        // Name and path become strings of their own inside the rule. The click hook depends on the
        // "lobby bar: " prefix, so these names must keep it.
        bars.push_back(TouchWhen(std::string("lobby bar: ") + bar.what, [barTurn, i, path = std::string(bar.path)] {
            return barTurn(i) && engine::ui::UIDriver::FindShowing(path);
        }, bar.path));
        // A content not open yet shows its locked face, whose touch tells when it opens.
        const std::string lock = bar.lockPath ? bar.lockPath : "";
        // Rows without a locked face get no such rule. For the others the locked face is tapped
        // when the open one doesn't show, and its name carries the longer prefix the hook uses to
        // set barLocked.
        if (!lock.empty())
            bars.push_back(TouchWhen(std::string("lobby bar: the locked ") + bar.what, [barTurn, i, path = std::string(bar.path), lock] {
                return barTurn(i) && !engine::ui::UIDriver::FindShowing(path) && engine::ui::UIDriver::FindShowing(lock);
            }, lock));
        // A button the lobby does not show at all is passed by.
        bars.push_back(StepWhen(std::string("lobby bar: without ") + bar.what, [barTurn, i, path = std::string(bar.path), lock] {
            // Neither face shows, so waiting for a tap would hold the road up. With no lock path
            // the first test alone decides.
            return barTurn(i) && !engine::ui::UIDriver::FindShowing(path) && (lock.empty() || !engine::ui::UIDriver::FindShowing(lock));
        }, [&w, what = std::string(bar.what)] {
            ++w.barStep;
            Say("lobby-extras-road: the lobby shows no button for " + what);
        }));
    }
    // Passes the turn on. The three flags are cleared along with the step, since a barPressed left
    // true would shut out every later button.
    const auto barNext = [&w] {
        w.barOpen = w.barPressed = w.barLocked = false;
        ++w.barStep;
    };
    auto barAnswered = StepWhen("lobby bar: answered", [&w] {
        // Applies between the tap and the moment a screen is noted as open. The range test comes
        // before the table is indexed, because barStep equals kBarCount once the last button is
        // through.
        if (!w.barPressed || w.barOpen || w.barStep >= kBarCount || UILoadingPopup::GetActive()) return false;
        const Bar& bar = kBars[w.barStep];
        // The locked face is judged first, whatever the row's answer says: a locked content
        // doesn't open its screen, so its note is what to wait for.
        if (w.barLocked) return !LockNote().empty();
        if (bar.answer == BarAnswer::Notice) return !ShownToastText().empty();
        if (bar.answer == BarAnswer::Nothing) return LobbyIdle();
        // Hides and Shows differ just in whether the left menu stands; both ask for an idle lobby,
        // so a popup covering the lobby is not taken for a change of view.
        if (bar.answer == BarAnswer::Hides) return LobbyIdle() && !LeftMenuShown();
        if (bar.answer == BarAnswer::Shows) return LobbyIdle() && LeftMenuShown();
        return bar.open() && !MessageOpen();
    }, [&w, barNext] {
        const Bar& bar = kBars[w.barStep];
        if (w.barLocked) {
            Say(std::string("lobby-extras-road: the locked face of ") + bar.what + " shows \"" + LockNote() + "\"");
            return barNext();
        }
        if (bar.answer == BarAnswer::Screen) {
            // A screen doesn't end the turn yet. barOpen hands over to the close rule, and the
            // turn passes on when the lobby is back.
            w.barOpen = true;
            // Takes the part of the path before the first slash as the screen's name, so
            // "UIStore/gTop/btn_Close" gives "UIStore".
            const std::string screen = std::string(bar.closePath).substr(0, std::string(bar.closePath).find('/'));
            Say(std::string("lobby-extras-road: ") + bar.what + " opens " + (bar.shows ? bar.shows() : "its screen " + screen) +
                "; its close button leaves it");
            return;
        }
        std::string answer = " keeps the lobby as it is";
        if (bar.answer == BarAnswer::Notice) answer = " shows \"" + ShownToastText() + "\"";
        else if (bar.answer == BarAnswer::Hides) answer = " returns the lobby to its plain view, the left menu hidden";
        else if (bar.answer == BarAnswer::Shows) answer = " shows the left menu again";
        Say(std::string("lobby-extras-road: ") + bar.what + answer);
        barNext();
    }, static_cast<int32_t>(kBarCount));
    // Not every screen here takes the back key (with none to take it the lobby asks to quit), so
    // each is left by its own close button.
    auto barClose = TouchWhen("bar screen: close", [&w] {
        // The screen must be open and have nothing over it. The rule's name lies outside the
        // "lobby bar: " prefix, so the hook doesn't take this tap for a press of the next button.
        return w.barOpen && w.barStep < kBarCount && kBars[w.barStep].open() && !MessageOpen() && !UILoadingPopup::GetActive();
    }, [&w] { return w.barStep < kBarCount && kBars[w.barStep].closePath ? std::string(kBars[w.barStep].closePath) : std::string("-"); },
        static_cast<int32_t>(kBarCount));
    auto barClosed = StepWhen("lobby bar: the lobby again", [&w] {
        // The screen being closed isn't enough; the lobby must be idle and nothing loading, as the
        // next button is tapped right after this.
        return w.barOpen && w.barStep < kBarCount && !kBars[w.barStep].open() && !UILoadingPopup::GetActive() && LobbyIdle();
    }, barNext, static_cast<int32_t>(kBarCount));
    // Records taps by the name of the rule about to click. The names are plain strings that must
    // match those given to the rules above: renaming a rule there without changing it here leaves
    // its flag false, and the stations behind it wait.
    s.beforeClick = [&w](const std::string& rule) {
        if (rule.rfind("lobby bar: ", 0) == 0) {
            w.barPressed = true;
            // Set on each bar tap, true or false, so the answer is judged by the face that was
            // really tapped.
            w.barLocked = rule.rfind("lobby bar: the locked ", 0) == 0;
        }
        // Advances when the tap belongs to the station the chat is at; a tap noted for another
        // station leaves the count alone. It stands apart from the chain below, which doesn't know
        // these names.
        if (auto it = chatTaps.find(rule); it != chatTaps.end() && it->second == w.chatStep) ++w.chatStep;
        if (rule == "lobby: zoom") w.zoomPressed = true;
        else if (rule == "zoom: tap back") w.zoomBack = true;
        else if (rule == "lobby: the second character" || rule == "lobby: the first character") {
            w.rowPicked = true;
            // Mark and name are read here, before the tap changes them; afterwards the earlier
            // portrait could no longer be found out.
            const UILobbyChSelect* row = CharRow();
            w.indexBefore = row ? MarkedIndex(*row) : -1;
            w.before = row ? MarkedUnit(*row) : std::string();
        } else if (rule == "lobby: the first character again" || rule == "lobby: the second character again")
            w.rowBack = true;
        else if (rule == "lobby: chat") w.chatOpened = true;
        else if (rule == "chat: the shared unit") w.unitOpened = true;
        else if (rule == "chat: unit panel close") w.unitClosed = true;
        else if (rule == "chat: the whisper tab") w.whisperTab = true;
        else if (rule == "chat: the blocked tab") w.banTab = true;
        else if (rule == "chat: the channel tab") w.totalBack = true;
        else if (rule == "chat: filter") w.filterOpened = true;
        else if (rule == "chat: filter close") w.filterClosed = true;
        else if (rule == "chat: close") w.chatClosed = true;
        else if (rule == "lobby: the idle-reward box") w.boxOpened = true;
        else if (rule == "lobby: the limited offer") {
            // The remaining time is read before the tap, while the button is still in view.
            const UIListItem_Event_LimitShop* b = LimitOffer();
            Say("lobby-extras-road: the lobby's limited offer, \"" + (b ? LabelText(b->label_RemainTime.get()) : std::string()) + "\"");
            w.limitOpened = true;
        } else if (rule == "cash shop: close") w.limitClosed = true;
        else if (rule == "condition offer: buy") {
            w.offerBuying = true;
            Say("lobby-extras-road: buying the condition offer with " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) +
                " gems");
        } else if (rule == "purchase notice: close") w.paidClosed = true;
        else if (rule == "box: close") w.boxClosed = true;
        else if (rule == "box: the chest upgrade") w.chestOpened = true;
        else if (rule == "chest: close") w.chestClosed = true;
        else if (rule == "box: collect") w.collected = true, w.goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
        else if (rule == "lobby: profile") w.profileOpened = true, w.portraitBefore = Portrait();
        else if (rule == "profile: portrait") w.changeOpened = true;
        else if (rule == "portraits: another one") w.iconChosen = true;
        else if (rule == "portraits: save") w.saved = true;
        else if (rule == "profile: the statistics drop-down") w.blockOpened = true;
        else if (rule == "profile: the accrued block") w.blockChosen = true;
        else if (rule == "profile: the colosseum tab") w.pvpTab = true;
        else if (rule == "profile: close") w.profileClosed = true;
        else if (rule == "profile: rename") w.renameOpened = true;
        else if (rule == "rename: cancel") w.renameCancelled = true;
        else if (rule == "profile: rename again") w.renameAgain = true;
        else if (rule == "rename: change") w.badTried = true;
        else if (rule == "rename: dice") w.diced = true;
        else if (rule == "rename: change to the offered name") w.renameTried = true;
    };
    // The first-payment offer the lobby shows once a day while it runs: each day's rewards read
    // (the lobby's popup rule closes it).
    auto firstPaid = StepWhen("lobby: the first-payment offer", [&w] {
        // A first-payment popup that doesn't come leaves this step unused; no later station waits
        // for firstPaidRead.
        return !w.firstPaidRead && UIFirstPaid_Popup::GetActive() && !MessageOpen();
    }, [&w] {
        w.firstPaidRead = true;
        UIFirstPaid_Popup* p = UIFirstPaid_Popup::GetInst();
        std::string days;
        // Days are numbered from 1 in the log while the array starts at 0, so entry 0 reads as day
        // 1. Anchors not set and children without an item text are passed over, and a day left
        // without any reads as no reward.
        for (size_t d = 0; d < p->RewardDatas.size(); ++d) {
            std::string rewards;
            for (const auto& anchor : p->RewardDatas[d].tr_Reward) {
                if (!anchor.get()) continue;
                for (const auto& c : anchor->children())
                    if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) rewards += (rewards.empty() ? "" : ", ") + t;
            }
            const engine::GameObject* done = p->RewardDatas[d].obj_Complete.get();
            days += (days.empty() ? "" : "; ") + std::string("day ") + std::to_string(d + 1) + " " +
                    (rewards.empty() ? std::string("(no reward)") : rewards) + (done && done->activeSelf() ? " (received)" : "");
        }
        Say("lobby-extras-road: the first-payment offer shows " + days);
    });
    // The lobby's popup rule leaves the condition offer open until it is read.
    for (auto& r : s.rules)
        if (r.name == kQueuedPopupRule) {
            // The earlier gate is copied first, because the line below replaces it; the new gate
            // then asks the copy. An empty gate counts as open.
            auto gate = r.gate;
            r.gate = [&w, gate](std::string_view target) {
                // Adds one condition for a single target: the condition offer's exit waits for
                // offerDone. Other popups are closed under the same terms as before, so the
                // login's queue keeps moving.
                return (!gate || gate(target)) && (target != "UIStoreConditionPackagePopup/btn_Exit" || w.offerDone);
            };
        }
    // These go ahead of the login's rules, which include the one that closes queued popups. Since
    // each insert is at the front, the last one comes first: the attendance board, the
    // first-payment offer, then the condition offer's steps.
    s.rules.insert(s.rules.begin(), {offer, offerBuy, paid, paidClose, bought});
    s.rules.insert(s.rules.begin(), firstPaid);
    s.rules.insert(s.rules.begin(), attendance);
    // The remaining stations go behind the login's rules. Their turn comes from their flags, so
    // the order within this list doesn't follow the run; the chat's tabs, for instance, stand
    // before the characters row just as they play, while the tap that closes the chat is added
    // later.
    s.rules.insert(s.rules.end(), {tutorial, limit, limitRead, limitClose, boxFace, box, locked, boxRead, chest, chestRead, chestClose, collect, boxClose, gold, boxFaceAfter, profile, change, icon, single, save, shown,
                                   blocks, accrued, accruedRead, pvp, season, rename, renameCancel, renameAgain, badType, badTry,
                                   badRead, dice, diceRead, renameSave, renamed, renameShort, renameClose, profileClose, chat, unit, noUnit, unitRead, unitFrames, unitClose, whisperTab, whisperRead, banTab, banRead,
                                   totalTab, filter, filterRead, filterClose, pick, pickFirst, lone, pose, back, backSecond, backRead,
                                   zoom, noZoom, zoomed, zoomBack, zoomOut});
    s.rules.insert(s.rules.end(), chatStations.begin(), chatStations.end());
    s.rules.push_back(chatClose);
    s.rules.insert(s.rules.end(), bars.begin(), bars.end());
    s.rules.insert(s.rules.end(), {barAnswered, barClose, barClosed});
    // Empty as long as the road can go on; a step that finds the way blocked fills it.
    s.unavailable = [&w] { return w.unavailable; };
    // The bars are the last stations and begin after zoomDone, so a full barStep stands for the
    // whole chain behind it. An idle lobby is asked for too, so the run doesn't end under a popup.
    s.goal = [&w] { return w.zoomDone && w.barStep == kBarCount && LobbyIdle(); };
    s.goalText = "back in the lobby after its box and the portrait change, then the chat's shared unit, the lobby character's pose, its zoom and the lobby bars' screens";
    // The portrait is read when the outcome is asked for, while the box text is the one kept from
    // its reading, as the box has long been closed.
    s.outcome = [&w] { return "box " + w.box + "; portrait " + std::to_string(Portrait()); };
    return s;
}

}  // namespace RoadKit
