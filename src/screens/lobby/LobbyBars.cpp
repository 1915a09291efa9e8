/*
 * Builds the lobby's top, bottom and left bars and keeps their amounts, locks and red dots in step
 * with the user record and the lobby news. The builder adds each bar's component before it fills
 * the widget references, so OnEnable tests one widget and only registers the instance while the
 * build is under way. The bars reach each other through those registered instances: new user
 * information in the top bar also refreshes the locks of the other two. Many marks compare the
 * news with values in the local settings, most of them under keys that carry the member id.
 * Screens are opened after the bottom bar has closed the ones that stand, because that step would
 * close the new one too.
 */
#include "screens/lobby/LobbyBars.h"

#include <tuple>

#include "screens/missions/MissionOpeners.h"

#include <string>

#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITweener.h"
#include "net/BattleContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureOpeners.h"
#include "screens/formation/FormationOpeners.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UILobbyCh.h"
#include "screens/spells/SpellOpeners.h"
#include "screens/units/UnitOpeners.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Null while there are no tables or no user in them, so each caller tests it. The pointer is
// borrowed from the tables; fetch it afresh rather than keep it.
qoDB::User* Player() {
    qoTables* t = RPro::LT();
    return t ? t->Userinfo.get() : nullptr;
}

// Reads the object's own flag, so a lock that is switched on counts as shown even while the menu
// around it is hidden. A reference that is not set counts as not shown.
bool Shown(const engine::Ref<GameObject>& go) {
    return go.get() && go->activeSelf();
}


// A part of a whole, 0 when the whole is not above 0.
float Fraction(double part, double whole) {
    // The parameters are doubles, so whole-number arguments are not divided as integers: 3 of 4
    // gives 0.75, not 0.
    return whole > 0 ? static_cast<float>(part / whole) : 0.0f;
}

// Differs from Box below only in the popup type it asks for.
void Notice(const std::string& text) {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTI, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}
void Box(const std::string& text) {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}
// A table text filled with a level; a text that is no format is shown as it stands.
std::string WithLevel(const std::string& key, int32_t level) {
    const std::string text = qoLocalization::Get(key);
    // The text comes from a table, so its placeholders cannot be relied on. A format error is
    // caught here and must not escape into the click handler that asked for the text.
    try {
        return base::CsFormat::Format(text, level);
    } catch (const std::exception& e) {
        Debug::LogError("The text of " + key + " is no format: " + e.what());
        return text;
    }
}

void ComingSoon() {
    UINotice_Popup::SetActive(true, std::string_view{});
}
void Spinner() {
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
}

// Puts the member id into the key's placeholder, which keeps the settings of several players on
// one device apart. Without a user the id part is empty.
std::string MemberKey(std::string_view format) {
    qoDB::User* user = Player();
    return base::CsFormat::Format(format, user ? user->MemberID : std::string());
}

// The whole text has to be a number: for "123x" only three of four characters are used, so the
// result is 0. An empty or too large number makes stoll throw and gives 0 as well. Callers
// therefore read 0 as nothing usable stored.
int64_t Ticks(std::string_view text) {
    try {
        size_t used = 0;
        const int64_t v = std::stoll(std::string(text), &used);
        return used == text.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}

// "yyyy-MM-dd HH:mm:ss"; anything else: none.
std::optional<base::DateTime> ParseDate(const std::string& text) {
    static constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    // The length is tested first, because the loop indexes the text by the shape's positions.
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != shape[i]) return std::nullopt;
    // The shape check has proved that these places hold digits, so stoi cannot throw here. Ranges,
    // such as a month of 13, are left to TryCreate.
    auto n = [&](size_t at, size_t len) { return std::stoi(text.substr(at, len)); };
    return base::DateTime::TryCreate(n(0, 4), n(5, 2), n(8, 2), n(11, 2), n(14, 2), n(17, 2));
}

// The tutorial's targets on the bottom bar: the formation and summon buttons.
GameObject* LobbyBarsDownButton(const char* name) {
    // The name is the one the builder gives the button as a direct child of the bar, so renaming a
    // button there loses the tutorial's target. The result is null while no bar or no such button
    // exists.
    auto* down = engine::Object::FindObjectOfType<UIDown>();
    engine::Transform* t = down ? down->gameObject()->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
// The constant exists only so that its initializer runs at program start and registers the
// targets. The buttons do not exist by then, so the registered functions look them up when they
// are called.
[[maybe_unused]] const bool kLobbyBarsTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::FormationButton,
                                           [](int32_t) { return LobbyBarsDownButton("Btn_Formation"); });
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::GachaButton,
                                           [](int32_t) { return LobbyBarsDownButton("Btn_Gacha"); });
    return true;
}();

}  // namespace

// The row is found from the player's experience, not from a stored level. It is none without a
// user or without a matching row, and callers then leave their locks alone or fall back to a
// default.
std::optional<InitUserLevelData> LobbyPlayerLevelRow() {
    qoDB::User* user = Player();
    return user ? UserDataBase::GetInitUserLevelData(user->Exp()) : std::nullopt;
}

// ---- top bar ------------------------------------------------------------------------------------------

void UITop::SetEnable(bool flag) {
    if (s_inst) s_inst->set_enabled(flag);
}

void UITop::OnEnable() {
    s_inst = this;
    // While the builder is adding the component the label is not set yet, so only the registration
    // above takes place. Start fills the bar afterwards.
    if (Player() && label_NickName.get()) {
        SetUserInfo(true);
        SetCashInfo();
    }
}

void UITop::Start() {
    for (const auto* l : {&label_Material_01, &label_Material_02, &label_Material_05}) SetText(*l, "0");
    if (Player()) {
        SetUserInfo(true);
        SetCashInfo();
    }
}

void UITop::OnDisable() {
    ActiveGoodsInfo(false);
    // Another bar that registered itself in the meantime keeps its place.
    if (s_inst == this) s_inst = nullptr;
}

// With isInit the bar shows the experience from before the last change (BeforeExp), otherwise the
// current one. The locks of the left and bottom bars are refreshed here too, since they depend on
// the player's level.
void UITop::SetUserInfo(bool isInit) {
    qoDB::User* user = Player();
    if (!user) return;
    std::string name = user->NickName;
    // A name with "play_" anywhere in it is replaced by the summoner text. The test for an empty
    // name comes second, so it also catches a replacement text that turns out empty.
    if (name.find("play_") != std::string::npos) name = qoLocalization::Get("Txt_Name_Summoner");
    if (name.empty()) name = qoLocalization::Get("Lab_Commander");
    SetText(label_NickName, name);
    SetExp(isInit ? user->BeforeExp : user->Exp());
    SetText(label_Trophy, CFunc::T(user->ArenaPoint));
    if (UILeft* left = UILeft::GetInst()) left->SetLockBtn();
    // The adventure panel is rebuilt with the new user information.
    RefreshUIMode();
    if (UIDown* down = UIDown::GetInst()) down->SetDownLock();
}

void UITop::SetCashInfo() {
    qoDB::User* user = Player();
    if (!user) return;
    SetText(label_Gold, CFunc::T(user->GetCurrencyTotalCount(EUtil::CurrencyType::Gold)));
    SetText(label_Cash, CFunc::T(user->GetCurrencyTotalCount(EUtil::CurrencyType::Gem)));
    if (auto* label = label_PveTicket.get()) {
        auto* tween = label->gameObject()->GetComponent<engine::ui::UITweener>();
        // Below the maximum the label goes back to plain white and its tween stops; the color is
        // set explicitly because stopping a tween does not restore it. At or above the maximum the
        // tween runs.
        if (user->PVETicket < user->PVEMaxTicket) {
            label->set_color(engine::Color::white());
            if (tween) tween->set_enabled(false);
        } else if (tween) {
            tween->set_enabled(true);
        }
    }
}

void UITop::UserInfoUpdate() {
    SetUserInfo(false);
    SetCashInfo();
}

// Turns total experience into progress within the level. With a row from 100 to 199 and an
// experience of 150, shown is 50 and span is 99: the bar stands at 50/99, about 0.51, and the
// label counts 50 of 100.
void UITop::SetExp(int32_t exp) {
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    if (!row) return;  // outside the level table: the bar keeps what it shows
    SetText(label_UserLevel, std::to_string(row->Level));
    const int32_t shown = exp - row->MinExp;
    const int32_t span = row->MaxExp - row->MinExp;
    // A level whose range is a single point has no span: the bar stays empty.
    if (auto* bar = progress_Level.get()) bar->set_value(Fraction(shown, span));
    // MaxExp is the last point that still belongs to the level, so the number of points is the
    // span plus one. It is widened to 64 bits first so that the addition cannot overflow.
    SetText(label_UserLevelValue, CFunc::T(shown, true) + "/" + CFunc::T(static_cast<int64_t>(span) + 1, true));
    // Has to come last: at the highest level it overwrites the bar and the text set just above.
    MaxExpSet(row->Level, shown);
}

// Below the highest level of the table nothing changes. At it, the bar is shown full with the
// "MAX" mark, and the label holds the experience alone, without a target.
void UITop::MaxExpSet(int32_t curLevel, int32_t curShowExp) {
    if (curLevel != UserDataBase::GetInitUserMaxLevelData().Level) return;
    SetEXP(curShowExp);
}

void UITop::SetEXP(int32_t setEXP) {
    RollingExpMax(setEXP);
}

void UITop::RollingEXP(int32_t startExp, int32_t finExp, int32_t staticValue) {
    // Without a positive end value the bar, the text and the mark keep what they show. With 30 and
    // 120 the label reads "30/120" and the bar stands at 0.25.
    if (finExp <= 0) return;
    Show(obj_MaxExp, false);
    (void)startExp;  // the number and the bar that follows it land at their end values
    SetText(label_UserLevelValue, std::to_string(finExp) + "/" + std::to_string(staticValue));
    if (auto* bar = progress_Level.get()) bar->set_value(Fraction(finExp, staticValue));
}

void UITop::RollingExpMax(int32_t finExp) {
    Show(obj_MaxExp, true);
    if (auto* bar = progress_Level.get()) bar->set_value(1.0f);
    SetText(label_UserLevelValue, std::to_string(finExp));
}

void UITop::SetLevelUp(int32_t level, int32_t maxExp) {
    SetText(label_UserLevel, std::to_string(level));
    SetText(label_UserLevelValue, "1/" + std::to_string(maxExp));
}

// The number only decides whether the countdown is visible; the text shown is szTime as given.
// Below 1 the old text stays in the label, hidden with its group.
void UITop::SetPveTicketTime(int32_t nTime, const std::string& szTime) {
    if (nTime >= 1) {
        SetText(Label_PveTicketTime, szTime);
        Show(gPveTime, true);
    } else {
        Show(gPveTime, false);
    }
}

void UITop::ActiveGoodsInfo(bool isActive) {
    Show(goodsInfoOn, isActive);
    Show(goodsInfoOff, !isActive);
    isShowUpgradeItem = isActive;
    qoDB::User* user = Player();
    // With the tickets at their maximum there is no refill to wait for, so opening the panel hides
    // the countdown. SetPveTicketTime shows it again when it is given a time of 1 or more.
    if (isActive && user && user->PVETicket >= user->PVEMaxTicket) Show(gPveTime, false);
}

void UITop::Shop_OnClick(GameObject* pressed) {
    // Both plus buttons share this handler and are told apart by their object names, which have to
    // match those the builder gives. Any other name, or no button, leaves the value handed over
    // earlier in place.
    if (pressed && pressed->name() == "Btn_Cash") CFunc::HandOver.GotoCurrecyType = 2;
    if (pressed && pressed->name() == "Btn_Coin") CFunc::HandOver.GotoCurrecyType = 1;
    if (UIFrameworkHooks::IsTutorial()) return;
    ShopOnClick();
}
void UITop::ShopOnClick() {
    if (UIDown* down = UIDown::GetInst()) down->Shop_OnClick();
}
void UITop::ShopNoClick() {
    CFunc::HandOver.GotoCurrecyType = 0;
}
void UITop::PveTicket_OnClick() {
    if (!UIFrameworkHooks::IsTutorial()) ActiveGoodsInfo(false);
}
void UITop::UpgradeItem_OnClick() {
    // Refused during a tutorial; the variant below, without the underscore, switches the flag
    // without that test.
    if (!UIFrameworkHooks::IsTutorial()) isShowUpgradeItem = !isShowUpgradeItem;
}
void UITop::UpgradeItemOnClick() {
    isShowUpgradeItem = !isShowUpgradeItem;
}
void UITop::Option_OnClick() {
    if (!UIFrameworkHooks::IsTutorial()) OptionOnClick();
}
void UITop::OptionOnClick() {
    if (UIDown* down = UIDown::GetInst()) down->InitDown();
}

void UITop::ChargeInfoAfter(int32_t nCnt) {
    // The row looked up is the one after nCnt: 4 asks for charge 5, while 5 would ask for charge 6
    // and gets the message instead.
    if (nCnt + 1 >= 6) {
        Box(qoLocalization::Get("Lab_Buy_Stamina_Zero"));
        return;
    }
    const auto row = UserDataBase::GetPVETicketCharge(nCnt + 1);
    if (!row) return;
    // Id and price are kept together for TicketYes. When the row is missing both keep their
    // earlier values.
    nProductID = row->Id;
    nGem = row->Price;
}

void UITop::TicketYes() {
    // An id of -1 stands for no chosen product, so ChargeInfoAfter has to have found a row before
    // this is called.
    if (nProductID == -1) {
        Debug::Log("nProductID == -1 !!!!!", DLogType::Log);
        return;
    }
    qoDB::User* user = Player();
    if (user && user->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) < nGem)
        Box(qoLocalization::Get("Err_Popup_NotEnough_Gem"));
}

void UITop::ChargeAfter() {
    SetCashInfo();
    if (qoDB::User* user = Player())
        SetText(label_PveTicket, std::to_string(user->PVETicket) + "/" + std::to_string(user->PVEMaxTicket));
    Box(qoLocalization::Get("Txt_Buy_Complete"));
}

// ---- bottom bar ---------------------------------------------------------------------------------------

void UIDown::SetEnable(bool flag) {
    if (s_inst) s_inst->set_enabled(flag);
}

void UIDown::OnEnable() {
    s_inst = this;
    if (!medalGage.get()) return;  // still being built
    SetMedal();
    if (qoTables* t = RPro::LT(); t && t->LobbyNew) NoticeOn(*t->LobbyNew);
}

void UIDown::OnDestroy() {
    if (s_inst == this) s_inst = nullptr;
}

void UIDown::Lobby_OnClickTo() {
    // A press during a tutorial is dropped here. Lobby_OnClick does not refuse it but has a
    // tutorial step of its own, for callers that go to it directly.
    if (!UIFrameworkHooks::IsTutorial()) Lobby_OnClick();
}
void UIDown::Lobby_OnClick() {
    // Read before the screens are closed, so the last step goes by the state at the time of the
    // press.
    const bool tutorial = UIFrameworkHooks::IsTutorial();
    InitDown();
    // Back on the lobby's home the left menu stands again: the screens that hid it (the roster,
    // the shops) return here, and nothing else would bring it back.
    ActiveLeft();
    // Has to follow InitDown, which hides the main-character group.
    if (tutorial) UILobbyCh::LobbyButtonInTutorial();
}
void UIDown::LobbyOnClick() {
    InitDown();
}
void UIDown::Formation_OnClick() {
    FormationOnClick();
}
void UIDown::FormationOnClick() {
    // The order matters: InitDown closes the waiting room, so calling it second would close the
    // screen just opened.
    InitDown();
    OpenWaitingRoom();
}
void UIDown::Shop_OnClick() {
    // The shop for game currency on its gold tab; the cash shop has its own button on the HUD.
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Gold);
}
void UIDown::ShopOnClick() {
    InitDown();
    Spinner();
    Shop_OnClick();
}
void UIDown::Gacha_OnClick() {
    GachaOnClick();
}
void UIDown::GachaOnClick() {
    LobbyNavigation::GoContents(EUtil::UserContents::Gacha);
}
void UIDown::Friend_OnClick() {
    ComingSoon();
}
void UIDown::Box_OnClick() {
    ComingSoon();
}
void UIDown::BoxOnClick() {
    Spinner();
}
void UIDown::LockBox_OnClick() {
    const auto row = LobbyPlayerLevelRow();
    // Names the level that SetDownLock compares with, so the notice and the lock agree. Without a
    // level row the text is filled with 0.
    Notice(WithLevel("Lab_Box_Lock_Notice", row ? row->MenuOpenArena : 0));
}

// Clears the lobby for the next screen. It hides the left menu as well, so a caller that stays on
// the lobby's home has to call ActiveLeft afterwards, as Lobby_OnClick does.
void UIDown::InitDown() {
    // The adventure mode panel stays: the screens opened after this have no way back that would
    // show it again.
    if (UILeft* left = UILeft::GetInst()) left->SetActive(false);
    // The plain view has no main-character group (a tutorial's lobby button shows it again).
    if (UILobbyCh* group = UILobbyCh::Row()) group->gameObject()->SetActive(false);
    CloseFormation();
    CloseSpellInfo();
    CloseUnitInfo();
    CloseWaitingRoom();
}

void UIDown::ActiveLeft() {
    ShowUIMode();
    if (UILeft* left = UILeft::GetInst()) left->SetActive(true);
    // The main character's group shows only in a tutorial (the plain lobby has one row of portraits).
}

void UIDown::SetDownLock() {
    const auto row = LobbyPlayerLevelRow();
    if (!row) return;
    // The gauge and the lock button exclude each other. With MenuOpenArena at 5, a player of level
    // 4 sees the lock and one of level 5 the gauge. Without a row both stay as they are.
    const bool locked = row->Level < row->MenuOpenArena;
    Show(medalGage, !locked);
    Show(lock_Box, locked);
}

void UIDown::SetMedal() {
    SetDownLock();
    qoDB::User* user = Player();
    if (!user) return;
    GameObject* count = label_MedalCount.get() ? label_MedalCount->gameObject() : nullptr;
    // Without a ticket medalDis is the only one of the three marks shown and the count is hidden.
    // The slider is not touched.
    if (user->MedalTicketCount < 1) {
        if (count) count->SetActive(false);
        Show(medalLack, false);
        Show(medalOpen, false);
        Show(medalDis, true);
        return;
    }
    Show(medalDis, false);
    if (count) count->SetActive(true);
    SetText(label_MedalCount, std::to_string(user->MedalCount) + "/" + std::to_string(user->LimitMedalCount));
    // A limit of 0 (a bad record) leaves the gauge empty rather than dividing by it.
    if (auto* slider = slider_Medal.get()) slider->set_value(Fraction(user->MedalCount, user->LimitMedalCount));
    // With 7 of 10 medals the gauge stands at 0.7 and medalLack shows; from 10 on medalOpen takes
    // its place. In a tutorial medalLack shows even when the gauge is full.
    const bool full = user->MedalCount >= user->LimitMedalCount;
    if (UIFrameworkHooks::IsTutorial()) {
        Show(medalLack, true);
        Show(medalOpen, false);
    } else {
        Show(medalLack, !full);
        Show(medalOpen, full);
    }
}

// The box mark follows its condition both ways. The gacha and shop marks are only switched on
// here, so news without a reason for them leaves a lit mark lit.
void UIDown::NoticeOn(const qoDB::LobbyNew& lobbyNew) {
    qoDB::User* user = Player();
    const bool medalsFull = user && user->MedalCount >= user->LimitMedalCount;
    Show(notice_Box, CFunc::HandOver.IsBoxOpenEnable || lobbyNew.Box || medalsFull);

    if (lobbyNew.BoxShopID != 0) {
        const int32_t saved = CFunc::GetLocalMemoryInt(MemberKey(LocalSettingKeys::newBoxShopId_Format), 0);
        // A saved value of 0 means no box shop has been recorded yet, and that alone lights
        // nothing. With 6 saved and 7 in the news the mark goes on.
        if (saved != 0 && saved != lobbyNew.BoxShopID) Show(notice_Gacha, true);
    }
    if (lobbyNew.TodayShopRenew || lobbyNew.Roulette) Show(notice_Gacha, true);

    // Unlike the box shop above, nothing saved counts as a difference: id 7 against the default 0
    // lights the mark. An id of 0 in the news is skipped.
    if (lobbyNew.EventShopID != 0 &&
        lobbyNew.EventShopID != CFunc::GetLocalMemoryInt(MemberKey(LocalSettingKeys::eventShopId_Format), 0))
        Show(notice_Shop, true);
    if (lobbyNew.DecoShopID != 0 &&
        lobbyNew.DecoShopID != CFunc::GetLocalMemoryInt(MemberKey(LocalSettingKeys::decoShopId_Format), 0))
        Show(notice_Shop, true);

    // The social flags are kept in members so that SocialMarkUpdate can work out the mark again
    // without the news.
    IsSocialGuildBox = lobbyNew.GuildBox;
    if (qoTables* t = RPro::LT(); t && t->LobbyNew) {
        // Any difference from the stored moment counts, not only a later one. Nothing stored reads
        // as 0 and so differs from any real date.
        auto changed = [&](std::string_view suffix, const base::DateTime& mine) {
            // The key is the member id directly followed by the suffix: id 42 gives
            // "42latestGuildUpdatedDtm". Code that stores the moment has to build the key the same
            // way.
            const std::string key = MemberKey("{0}") + std::string(suffix);
            return Ticks(CFunc::GetLocalMemoryString(key, "0")) != mine.Ticks();
        };
        IsSocialGuildUpdate = changed("latestGuildUpdatedDtm", t->LobbyNew->latestGuildUpdatedDtm);
        IsSocialFriendUpodate = changed("latestFriendUpdatedDtm", t->LobbyNew->latestFriendUpdatedDtm);
        IsSoicalFriendGameUpdate = changed("latestFriendshipGameUpdatedDtm", t->LobbyNew->latestFriendshipGameUpdatedDtm);
    }
    SocialMarkUpdate();
}

void UIDown::SocialMarkUpdate() {
    // The automatic-add setting lights the mark by itself when it is 1, whatever the flags last
    // set by NoticeOn say.
    const bool autoAdd = CFunc::GetLocalMemoryInt(MemberKey(LocalSettingKeys::AutoAddFriend_Format), 0) == 1;
    Show(notice_Friend,
         IsSocialGuildBox || IsSocialFriendUpodate || IsSoicalFriendGameUpdate || IsSocialGuildUpdate || autoAdd);
}

// ---- left bar -----------------------------------------------------------------------------------------

void UILeft::SetEnable(bool flag) {
    if (s_inst) s_inst->set_enabled(flag);
}

void UILeft::OnEnable() {
    s_inst = this;
    if (!lock_House.get()) return;  // still being built
    // Has to run before the two calls at the end: SetRoomNewMark and SetRequestNewMark ask whether
    // their locks are shown, and would otherwise go by an old lock state.
    SetLockBtn();
    if (qoTables* t = RPro::LT(); t && t->LobbyNew) {
        NoticeOn(*t->LobbyNew);
        SetSeasonStart(t->LobbyNew->SeasonStartDtm);
    }
    SetRoomNewMark();
    SetRequestNewMark();
}

void UILeft::OnDestroy() {
    // The registration ends when the bar is destroyed, not when it is hidden. InitDown hides this
    // bar, and ActiveLeft must still reach it to show it again.
    if (s_inst == this) s_inst = nullptr;
}

void UILeft::MessageOnClick() {
    if (UIDown* down = UIDown::GetInst()) down->InitDown();
}
void UILeft::Album_OnClick() {
    if (UIDown* down = UIDown::GetInst()) down->InitDown();
}
void UILeft::ReplayOnClick() {
    Spinner();
}
void UILeft::MissionOnClicc() {
    OpenAllMissions();
}
void UILeft::BeginnerMission_OnClick() {
    Spinner();
}
void UILeft::RankOnClick() {
    SocketManager* socket = Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr;
    // Only the request is sent here; without a socket manager the press does nothing.
    if (socket) BattleContent::SendRankingInfo(*socket);
}
void UILeft::InventoryOnClick() {
    OpenWaitingRoom();
}
void UILeft::ZoomClick() {
    UILobbyCh::ZoomFromHud();
}

// One handler serves the lock buttons. The pressed object's name picks both the text and the level
// put into it, so the names here have to match those in the builder's table.
void UILeft::Lock_OnClick(GameObject* pressed) {
    const auto row = LobbyPlayerLevelRow();
    const InitUserLevelData r = row ? *row : InitUserLevelData{};
    const std::string name = pressed ? pressed->name() : std::string();
    std::string key;
    int32_t level = 0;
    if (name == "Btn_Lock_Rank") key = "Lab_Rank_Lock_Notice", level = r.MenuOpenRanking;
    else if (name == "Btn_Lock_Inven") key = "Lab_Inven_Lock_Notice", level = r.MenuOpenInventory;
    else if (name == "Btn_Lock_Mission") key = "Txt_Lobby_Menu_Lock_Notice", level = r.MenuOpenMission;
    else if (name == "Btn_Lock_Replay") key = "Lab_Replay_Lock_Notice", level = r.MenuOpenReplay;
    else if (name == "Btn_Lock_Story") key = "Lab_Story_Lock_Notice", level = r.MenuOpenSubStory;
    Notice(key.empty() ? std::string() : WithLevel(key, level));
}

void UILeft::SetActive(bool flag) {
    Show(Menu_Group, flag);
    // The bar's own object is switched along with the group, and only when its flag differs, so a
    // repeated call does not switch it again.
    if (gameObject()->activeSelf() != flag) gameObject()->SetActive(flag);
}

// A lock shows while the player's level is below the one its content needs, so a content that
// needs level 5 is open at 5. Without a row the locks keep their state.
void UILeft::SetLockBtn() {
    const auto row = LobbyPlayerLevelRow();
    if (!row) return;
    Show(lock_Rank, row->Level < row->MenuOpenRanking);
    Show(lock_Inven, row->Level < row->MenuOpenInventory);
    Show(lock_Mission, row->Level < row->MenuOpenMission);
    Show(lock_Replay, row->Level < row->MenuOpenReplay);
    Show(lock_Request, row->Level < row->MenuOpenRequest);
    Show(lock_House, row->Level < row->MenuOpenHouse);
}

void UILeft::NoticeOn(const qoDB::LobbyNew& lobbyNew) {
    const auto row = LobbyPlayerLevelRow();
    // The mission mark waits until the missions are unlocked, so a reward never puts a dot on a
    // locked content. Without a level row they count as locked.
    const bool missionOpen = row && row->Level >= row->MenuOpenMission;
    Show(MissionNew, missionOpen && (lobbyNew.ReceivableAchievementReward || lobbyNew.ReceivableMissionReward));
    Show(InstanceQuestNotice, lobbyNew.ReceivableBeginnerMissionReward);
    Show(messageNewMark, lobbyNew.ReceivableMail);
}

void UILeft::SetSeasonStart(const base::DateTime& seasonStart) {
    const int64_t saved = Ticks(CFunc::GetLocalMemoryString(LocalSettingKeys::seasonStartDtm, "0"));
    // With nothing saved there is no earlier season to compare with, so no mark is lit. With 500
    // saved, a start at 700 lights it if the ranking is unlocked, and one at 500 does not. The key
    // carries no member id, so players on one device share the value.
    if (saved == 0 || seasonStart.Ticks() <= saved) return;
    const auto row = LobbyPlayerLevelRow();
    Show(RankNew, row && row->Level >= row->MenuOpenRanking);
}

void UILeft::SetMessageNewMark(bool flag) {
    Show(messageNewMark, flag);
}

void UILeft::SetRoomNewMark() {
    // Switched off first, so that the early return for a locked house leaves no old mark behind.
    Show(RoomNew, false);
    if (Shown(lock_House)) return;
    // The key carries the member id like the other per-player keys; a value stored under the
    // literal key (before it did) is taken over once.
    const std::string key = MemberKey(LocalSettingKeys::TutorialRoom_Format);
    // The literal key is read only while the player's own key is missing, so a value the player
    // has stored since is not overwritten. The literal key itself stays in place.
    if (!engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::HasKey(LocalSettingKeys::TutorialRoom_Format))
        CFunc::SetLocalMemoryBool(key, CFunc::GetLocalMemoryBool(LocalSettingKeys::TutorialRoom_Format, true));
    // Nothing stored counts as true: the mark shows until a false is saved.
    Show(RoomNew, CFunc::GetLocalMemoryBool(key, true));
}

void UILeft::SetRequestNewMark() {
    Show(RequestNew, false);
    if (Shown(lock_Request)) return;
    // Until a false is saved under this key the mark shows regardless of the request times, and
    // they are not read.
    if (CFunc::GetLocalMemoryBool(MemberKey(LocalSettingKeys::TutorialRoomQuest_Format), true)) {
        Show(RequestNew, true);
        return;
    }
    const base::DateTime now = qoDB::StateServices::LocalNow();
    qoDB::User* user = Player();
    // The six slots have a key each, made of the member id and the slot number. One ended request
    // is enough for the mark, so the search stops there.
    for (int i = 1; i <= 6; ++i) {
        const std::string key = base::CsFormat::Format(LocalSettingKeys::userRequestEndDtm_Format,
                                                       user ? user->MemberID : std::string(), i);
        const auto end = ParseDate(CFunc::GetLocalMemoryString(key));
        if (!end) continue;  // absent or unreadable: not ended
        // An end at 12:00:00 with the clock at 12:00:05 gives -5 and counts as ended, as does the
        // exact moment itself.
        if ((*end - now).TotalSeconds() <= 0) {
            Show(RequestNew, true);
            return;
        }
    }
}

// ---- the bars' layout -----------------------------------------------------------------------------------

namespace {

// `at`: a button's mark sits in its upper right corner, clear of the caption.
GameObject* Mark(GameObject* parent, const std::string& name, bool on = false, engine::Vector3 at = {}) {
    GameObject* go = Build::At(Build::Sprite(parent, name, "reddot", 16, 16, 5), at)->gameObject();
    go->SetActive(on);
    return go;
}

}  // namespace

// Creates the three bars under the parent and hands their widgets to the components. Object names
// are more than labels here: click handlers and the tutorial's targets find buttons by them.
void BuildLobbyBars(GameObject* parent) {
    GameObject* topGo = Build::Child(parent, "UITop");
    // The one top bar: the player on the left, the currencies and options on the right.
    topGo->transform()->set_localPosition({0, 330, 0});
    // The component is enabled as it is added, before any of the references below are set, which
    // is why OnEnable tests a label first.
    auto* top = topGo->AddComponent<UITop>();
    top->label_NickName = Build::At(Build::Label(topGo, "label_NickName", "", 22), {-545, 0, 0});
    // The level under its caption's name; the experience over its bar.
    Build::At(Build::Label(topGo, "Caption_Level", qoLocalization::Get("Txt_Level"), 16), {-432, 0, 0});
    top->label_UserLevel = Build::At(Build::Label(topGo, "label_UserLevel", "", 20), {-390, 0, 0});
    top->progress_Level = Build::At(Build::Slider(topGo, "progress_Level", 120, 12), {-305, -20, 0});
    top->label_UserLevelValue = Build::At(Build::Label(topGo, "label_UserLevelValue", "", 16), {-305, 0, 0});
    // The top level's mark beside the experience it shows (a badge dot here read as a notice in the
    // bar's middle).
    top->obj_MaxExp = Build::At(Build::Label(topGo, "obj_MaxExp", "MAX", 14), {-255, 0, 0})->gameObject();
    top->obj_MaxExp->SetActive(false);
    top->label_Trophy = Build::At(Build::Label(topGo, "label_Trophy", "", 20), {-150, 0, 0});
    // The amounts' marks before them: arena points, gold, gems.
    for (const auto& [name, sprite, x] : {std::tuple{"spr_Trophy", "Icon_ArenaPoint", -205.0f},
                                          std::tuple{"spr_Gold", "Icon_Gold", 92.0f},
                                          std::tuple{"spr_Cash", "Icon_Gem", 292.0f}})
        Build::At(Build::Sprite(topGo, name, sprite, 28, 28, 2), {x, 0, 0});
    top->label_Gold = Build::At(Build::Label(topGo, "label_Gold", "", 20), {150, 0, 0});
    top->label_Cash = Build::At(Build::Label(topGo, "label_Cash", "", 20), {330, 0, 0});
    top->label_PveTicket = Build::At(Build::Label(topGo, "label_PveTicket", "", 20), {480, 0, 0});
    top->gPveTime = Build::Child(topGo, "gPveTime");
    top->Label_PveTicketTime = Build::Label(top->gPveTime.get(), "Label_PveTicketTime", "", 16);
    top->gPveTime->SetActive(false);
    top->goodsInfoOn = Build::Child(topGo, "goodsInfoOn");
    // The starting state is the one ActiveGoodsInfo(false) produces: this group off, goodsInfoOff
    // on.
    top->goodsInfoOn->SetActive(false);
    top->goodsInfoOff = Build::Child(topGo, "goodsInfoOff");
    top->label_Material_01 = Build::Label(top->goodsInfoOn.get(), "label_Material_01", "", 16);
    top->label_Material_02 = Build::Label(top->goodsInfoOn.get(), "label_Material_02", "", 16);
    top->label_Material_05 = Build::Label(top->goodsInfoOn.get(), "label_Material_05", "", 16);
    Build::At(Build::Button(topGo, "Btn_Coin", "+", top, &UITop::Shop_OnClick, 30, 30), {230, 0, 0});
    Build::At(Build::Button(topGo, "Btn_Cash", "+", top, &UITop::Shop_OnClick, 30, 30), {410, 0, 0});
    // The ticket's and the options' buttons are their icons.
    Build::At(Build::Button(topGo, "Btn_PveTicket", "", top, &UITop::PveTicket_OnClick, 30, 30), {540, 0, 0})
        ->GetComponent<engine::ui::UISprite>()
        ->set_spriteName("Icon_PveTicket");
    Build::At(Build::Button(topGo, "Btn_Option", "", top, &UITop::Option_OnClick, 30, 30), {600, 0, 0})
        ->GetComponent<engine::ui::UISprite>()
        ->set_spriteName("Icon_Option");

    GameObject* downGo = Build::Child(parent, "UIDown");
    downGo->transform()->set_localPosition({0, -320, 0});
    auto* down = downGo->AddComponent<UIDown>();
    // The notice member tells which reference of the bar receives the button's red dot; null means
    // a button without one.
    struct DownButton {
        const char* name;
        void (UIDown::*handler)();
        engine::Ref<GameObject> UIDown::*notice;
    };
    const DownButton buttons[] = {
        {"Btn_Lobby", &UIDown::Lobby_OnClickTo, nullptr},
        {"Btn_Formation", &UIDown::Formation_OnClick, nullptr},
        {"Btn_Gacha", &UIDown::Gacha_OnClick, &UIDown::notice_Gacha},
        {"Btn_Shop", &UIDown::ShopOnClick, &UIDown::notice_Shop},
        {"Btn_Friend", &UIDown::Friend_OnClick, &UIDown::notice_Friend},
        {"Btn_Box", &UIDown::Box_OnClick, &UIDown::notice_Box},
    };
    // The six buttons take -450 to 300 in steps of 150, which leaves x at 450 for the medal gauge
    // after the loop. Another button moves the gauge along.
    float x = -450;
    for (const DownButton& b : buttons) {
        // Each its picture over its name, as the content buttons above.
        const std::string name = std::string(b.name).substr(4);
        // The name has lost its first four characters, "Btn_": "Btn_Gacha" yields the caption key
        // "Txt_Lobby_Btn_Gacha", the picture "Icon_Gacha" and the mark "notice_Gacha". A name in
        // the table has to begin with that prefix.
        auto* button = Build::At(Build::Button(downGo, b.name, qoLocalization::Get("Txt_Lobby_Btn_" + name), down, b.handler, 130, 60),
                                 {x, 0, 0});
        LobbyUi::PictureOverCaption(*button->gameObject(), "Icon_" + name);
        if (b.notice) down->*b.notice = Mark(button->gameObject(), std::string("notice_") + (b.name + 4), false, {53, 20, 0});
        x += 150;
    }
    down->medalGage = Build::Child(downGo, "medalGage");
    down->medalGage->transform()->set_localPosition({x, 0, 0});
    down->label_MedalCount = Build::Label(down->medalGage.get(), "label_MedalCount", "", 16);
    down->slider_Medal = Build::Slider(down->medalGage.get(), "slider_Medal", 100, 10);
    down->medalLack = Mark(down->medalGage.get(), "medalLack");
    down->medalOpen = Mark(down->medalGage.get(), "medalOpen");
    down->medalDis = Mark(down->medalGage.get(), "medalDis");
    down->lock_Box = Build::Button(downGo, "Btn_Lock_Box", "", down, &UIDown::LockBox_OnClick, 130, 60)->gameObject();
    // Hidden until SetDownLock, which knows the player's level, decides between it and the gauge.
    down->lock_Box->SetActive(false);

    GameObject* leftGo = Build::Child(parent, "UILeft");
    leftGo->transform()->set_localPosition({-575, 30, 0});
    auto* left = leftGo->AddComponent<UILeft>();
    left->Menu_Group = Build::Child(leftGo, "Menu_Group");
    GameObject* menu = left->Menu_Group.get();
    // The lock reference and lockName belong together: lockName is used only where a lock is
    // given, and Lock_OnClick recognizes the button by it.
    struct LeftButton {
        const char* name;
        void (UILeft::*handler)();
        engine::Ref<GameObject> UILeft::*mark;
        engine::Ref<GameObject> UILeft::*lock;
        const char* lockName;
    };
    const LeftButton lefts[] = {
        {"Btn_Message", &UILeft::MessageOnClick, &UILeft::messageNewMark, nullptr, nullptr},
        {"Btn_Rank", &UILeft::RankOnClick, &UILeft::RankNew, &UILeft::lock_Rank, "Btn_Lock_Rank"},
        {"Btn_Inven", &UILeft::InventoryOnClick, nullptr, &UILeft::lock_Inven, "Btn_Lock_Inven"},
        {"Btn_Mission", &UILeft::MissionOnClicc, &UILeft::MissionNew, &UILeft::lock_Mission, "Btn_Lock_Mission"},
        {"Btn_Replay", &UILeft::ReplayOnClick, nullptr, &UILeft::lock_Replay, "Btn_Lock_Replay"},
        {"Btn_Story", &UILeft::StoryOnClick, nullptr, nullptr, nullptr},
        {"Btn_Zoom", &UILeft::ZoomClick, nullptr, nullptr, nullptr},
        {"Btn_BeginnerMission", &UILeft::BeginnerMission_OnClick, &UILeft::InstanceQuestNotice, nullptr, nullptr},
        {"Btn_Room", &UILeft::RoomClick, &UILeft::RoomNew, &UILeft::lock_House, "Btn_Lock_House"},
        {"Btn_Request", &UILeft::RequestClick, &UILeft::RequestNew, &UILeft::lock_Request, "Btn_Lock_Request"},
    };
    // Each menu button is its content's picture over its name, as the HUD's content buttons are.
    float y = 250;
    // The rows go down from 250 in steps of 60, so the tenth and last stands at -290. A button is
    // 58 high, which leaves a gap of 2.
    for (const LeftButton& b : lefts) {
        const std::string name = std::string(b.name).substr(4);
        auto* button = Build::At(Build::Button(menu, b.name, qoLocalization::Get("Txt_Lobby_Btn_" + name), left,
                                               b.handler, 110, 58),
                                 {0, y, 0});
        LobbyUi::PictureOverCaption(*button->gameObject(), "Icon_" + name);
        // A long caption shrinks into its button rather than run off the screen's edge.
        if (engine::Transform* caption = button->transform()->Find("Label"))
            UILayout::FitLabel(caption->gameObject()->GetComponent<engine::ui::UILabel>(), 104);
        if (b.mark) left->*b.mark = Mark(button->gameObject(), "New", false, {50, 22, 0});
        if (b.lock) {
            // A locked content keeps its picture and name under the padlock.
            auto* lock = Build::At(Build::Button(menu, b.lockName, qoLocalization::Get("Txt_Lobby_Btn_" + name), left,
                                                 &UILeft::Lock_OnClick, 110, 58),
                                   {0, y, 0});
            LobbyUi::PictureOverCaption(*lock->gameObject(), "Icon_" + name);
            Build::At(Build::Sprite(lock->gameObject(), "LockMark", "Icon_Lock", 18, 18, 3), {14, 4, 0});
            // The lock has the size and place of the button it stands for and is created after it.
            // SetLockBtn switches only the lock; the button beneath stays as it is.
            left->*b.lock = lock->gameObject();
            lock->gameObject()->SetActive(false);
        }
        y -= 60;
    }
}
