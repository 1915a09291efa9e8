/*
 * Builds the mailbox popup and its rows in code, and runs them from socket replies. Initialize
 * stores the mails, SetMailList filters and sorts one category into rows, and OnSelectMail passes
 * the chosen row's mail to SetMail, which fills the right-hand view. Buttons just send requests;
 * the list changes when the reply arrives through the hooks set in WireHooks. Rows, _selectMails
 * and _totalMails share the same Mail objects, so marking one read in a row is seen by the badge
 * and button checks. Ad mails come from MailAdDataBase and take their state from the SDK manager
 * instead of the Read flag.
 */
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/missions/MissionOpeners.h"

#include <algorithm>
#include <cmath>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/MailAdDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "platform/SDKManager.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "state/ItemInfo.h"
#include "state/MailNoticeRecords.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

using MailPtr = std::shared_ptr<qoDB::Mail>;

constexpr int32_t kMailCategories = 3;  // System, Pay, Community
// A value of Mail::eType, unrelated to the category count above. It changes the receive button's
// text in SetMail and its action in OnClick_Receive.
constexpr int32_t kGuildInvitation = 3;
// The distance from one row to the next. SetMailList and DeleteMail both place row i at -76 * i,
// and the row's panels are 6 lower than this, which leaves a gap between neighbours.
constexpr int32_t kRowHeight = 76;
constexpr int32_t kRowTextDepth = 3;  // over the row's panels
// The reward icons, drawn smaller than their full size so five fit across the mail view.
constexpr float kRewardScale = 0.8f;
// The step between reward icons in both directions; OnSelectMail starts a new line after every
// fifth icon.
constexpr float kRewardCell = 110.0f;

// Null while the managers do not exist, so callers test the result before using it.
SDKManager* MailSdk() {
    return Managers::IsInstance() ? Managers::I()->SDKMgr() : nullptr;
}

SocketManager* MailSocket() {
    return LobbyNavigation::Socket();
}

// Ad mails carry ids shifted by ClientStartAdsID, whereas the SDK and the server request take the
// bare ad id. A mail with id ClientStartAdsID + 3 gives 3; RecvAdsMail adds the offset back.
int32_t AdIdOf(const qoDB::Mail& mail) {
    return mail.ID - MailAdDataBase::ClientStartAdsID;
}

// Means that a reward can still be claimed: an expired mail does not count even if it was never
// read, and neither does an ad, whose state is asked through AdPossible.
bool Unread(const MailPtr& m) {
    return m && !m->isAd && !m->Read && m->ReceivePossibleTime();
}

std::string MailText(const std::string& target) {
    return LobbyNavigation::GetTargetData(target);
}

// Two independent pairs of children make up a row's look. ReceiveColor switches between the
// Receivable and Receivabed panels, and SetOnOff between obj_CheckMark and obj_Background. The
// initial hiding matches a receivable row that is not selected.
void BuildMailRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_MailBox>(root);
    auto* button = Build::Button(root, "btn_Select", "", row, &UIListItem_MailBox::OnClick_MailBox, 380, kRowHeight - 6, 2);
    GameObject* b = button->gameObject();
    row->obj_Background_Receivable = Build::Child(b, "obj_Background_Receivable");
    row->obj_Background_Receivabed = Hidden(Build::Child(b, "obj_Background_Receivabed"));
    row->obj_CheckMark = Hidden(Build::Child(b, "obj_CheckMark"));
    row->obj_Background = Build::Child(b, "obj_Background");
    // The looks' panels, under the row's own texts: a mail still to receive, a received one, and
    // the selected row's rim over either.
    Build::Sprite(row->obj_Background_Receivable.get(), "BG", "listitem_bg", 380, kRowHeight - 6, 0);
    Build::Sprite(row->obj_Background_Receivabed.get(), "BG", "listitem_received", 380, kRowHeight - 6, 0);
    Build::Sprite(row->obj_CheckMark.get(), "BG", "listitem_select", 380, kRowHeight - 6, 1);
    // The icon spans -175 to -125 within the 380-wide row, so it ends before the texts, which
    // start at -115.
    row->spr_BannerIcon = Build::At(Build::Sprite(row->obj_CheckMark.get(), "spr_BannerIcon", "", 50, 50, 3), {-150, 0, 0});
    row->spr_BannerIconReceivalbeBackground =
        Build::At(Build::Sprite(row->obj_Background_Receivable.get(), "spr_BannerIconReceivalbeBackground", "", 50, 50, 3),
                  {-150, 0, 0});
    row->spr_BannerIconReceivabedBackground =
        Build::At(Build::Sprite(row->obj_Background_Receivabed.get(), "spr_BannerIconReceivabedBackground", "", 50, 50, 3),
                  {-150, 0, 0});
    // One title and one time line a look; only one look shows at a time.
    auto title = [](GameObject* parent, const char* name) {
        auto* l = Build::Label(parent, name, "", 18);
        l->set_depth(kRowTextDepth);
        UILayout::FitLabel(l, 260, 24);
        UILayout::Anchor(l, engine::ui::Pivot::Left, {-115, 12}, {}, {0, 0});
        return l;
    };
    auto time = [](GameObject* parent, const char* name) {
        auto* l = Build::Label(parent, name, "", 14);
        l->set_depth(kRowTextDepth);
        UILayout::FitLabel(l, 260, 18);
        UILayout::Anchor(l, engine::ui::Pivot::Left, {-115, -16}, {}, {0, 0});
        return l;
    };
    row->label_Title_CheckMark = title(row->obj_CheckMark.get(), "label_Title_CheckMark");
    row->label_Time_CheckMark = time(row->obj_CheckMark.get(), "label_Time_CheckMark");
    row->label_Title_Background = title(row->obj_Background.get(), "label_Title_Background");
    row->label_Time_Background = time(row->obj_Background.get(), "label_Time_Background");
    // This title has the same place as the ones in obj_CheckMark and obj_Background, one of which
    // is on show already, so it starts hidden to avoid drawing the text twice. Hidden works on the
    // GameObject, hence the way back to the label through GetComponent.
    row->label_Title_Background_Receivabed = Hidden(title(row->obj_Background_Receivabed.get(),
                                                          "label_Title_Background_Receivabed")->gameObject())
                                                 ->GetComponent<engine::ui::UILabel>();
    row->obj_Notice = Build::At(Build::Sprite(b, "obj_Notice", "Icon_Reddot", 16, 16, 4), {175, 25, 0})->gameObject();
}

void BuildMailBox(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIMailBox_Popup>(root, 700);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 640, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Mail"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIMailBox_Popup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 480, frame.title.y, 0});

    // The category tabs above the list, each with its badge.
    GameObject* tabs = Build::At(Build::Child(root, "toggles_Mail")->transform(), {-330, frame.bodyTop.y - 20, 0})->gameObject();
    auto* set = tabs->AddComponent<ToggleSetComponent>();
    p->toggles_Mail = set;
    const char* tabNames[kMailCategories] = {"Toggle_System", "Toggle_Pay", "Toggle_Community"};
    const char* tabTexts[kMailCategories] = {"Txt_Mail_System", "Txt_Mail_Pay", "Txt_Mail_Community"};
    std::vector<GameObject*> tabObjects;
    // The loop index becomes the tab index that OnClick_Toggle hands to SetMailList as a category,
    // and the slot LeftReddotCheck uses for the badge. The order of tabs must therefore follow the
    // values of EUtil::MailCategory.
    for (int32_t i = 0; i < kMailCategories; ++i) {
        auto* toggle = Build::Toggle(tabs, tabNames[i], 7, i == 0, 130, 44, 2);
        Build::Label(toggle->gameObject(), "Label", qoLocalization::Get(tabTexts[i]), 16);
        set->Toggles.push_back(toggle);
        p->leftReddots.push_back(
            Hidden(Build::At(Build::Sprite(toggle->gameObject(), "Reddot", "Icon_Reddot", 16, 16, 4), {58, 16, 0})->gameObject()));
        tabObjects.push_back(toggle->gameObject());
    }
    UILayout::Row({tabObjects[0], tabObjects[1], tabObjects[2]}, {0, 0, 0}, 140);

    // The list at the left, the mail view at the right.
    auto* sv = Build::ScrollView(root, "sv_MailBox", 400, 420, engine::ui::UIScrollView::Movement::Vertical, 701);
    // The list is 420 high, so its top edge lies at bodyTop.y - 60, clear of the 44-high tabs
    // centred at bodyTop.y - 20.
    Build::At(sv, {-330, frame.bodyTop.y - 270, 0});
    p->sv_MailBox = sv->gameObject();
    auto* grid = Build::Grid(p->sv_MailBox.get(), "grid_MailBox", 400, kRowHeight, 1);
    // Puts the first row's centre half a row below the top edge: 210 - 38 = 172, so that row fills
    // the range from 134 to 210.
    Build::At(grid, {0, 210 - kRowHeight / 2.0f, 0});
    p->grid_MailBox = grid->gameObject();

    p->obj_NoMail = Hidden(Build::At(Build::Child(root, "obj_NoMail")->transform(), {0, 0, 0})->gameObject());
    Build::Label(p->obj_NoMail.get(), "label_NoMail", qoLocalization::Get("Txt_Mail_Empty"), 22);

    GameObject* view = Build::At(Build::Child(root, "obj_Type01")->transform(), {200, 0, 0})->gameObject();
    p->obj_Type01 = view;
    p->tex_Banner = Build::At(Build::Texture(view, "tex_Banner", 560, 110, 2), {0, 170, 0});
    p->label_Title = UILayout::FitLabel(Build::At(Build::Label(view, "label_Title", "", 22), {0, 90, 0}), 540, 28);
    p->label_Desc = Build::At(Build::Label(view, "label_Desc", "", 16, 540), {0, 30, 0});
    p->obj_TxtRemain = Build::At(Build::Label(view, "obj_TxtRemain", qoLocalization::Get("Txt_Mail_Remain"), 14), {-200, -40, 0})
                           ->gameObject();
    p->obj_TxtAdsEnd = Hidden(
        Build::At(Build::Label(view, "obj_TxtAdsEnd", qoLocalization::Get("Txt_Ad_Reset_Remain"), 14), {-200, -40, 0})->gameObject());
    p->label_LeftTime = Build::At(Build::Label(view, "label_LeftTime", "", 14), {0, -40, 0});
    p->obj_Reward = Build::At(Build::Child(view, "obj_Reward")->transform(), {0, -100, 0})->gameObject();
    p->sv_Items = p->obj_Reward;
    p->grid_Items = Build::Grid(p->obj_Reward.get(), "grid_Items", 110, 50, 5)->gameObject();
    // Five icons 110 apart starting at -220 have their centres at -220, -110, 0, 110 and 220,
    // which centres a full line in the view.
    Build::At(p->grid_Items->transform(), {-220, 0, 0});

    auto button = [&](GameObject* parent, const char* name, const char* text, void (UIMailBox_Popup::*click)()) {
        return Build::Button(parent, name, qoLocalization::Get(text), p, click, 170, 54, 3)->gameObject();
    };
    const engine::Vector3 actions{0, frame.buttons.y, 0};
    p->btn_Receive = button(view, "btn_Receive", "Txt_Guild_Receive", &UIMailBox_Popup::OnClick_Receive);
    // Relies on Build::Button giving its text child the name "Label". The result of Find is used
    // untested here and for adsBtnText, so another name would crash the build of the popup.
    p->label_Receive = p->btn_Receive->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::UILabel>();
    p->btn_Delete = Hidden(button(view, "btn_Delete", "Txt_Delete", &UIMailBox_Popup::OnClick_Delete));
    p->btn_AdRecieve = Hidden(button(view, "btn_AdRecieve", "Txt_Take", &UIMailBox_Popup::OnClick_AdRecieve));
    p->adsBtnText = p->btn_AdRecieve->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::UILabel>();
    p->btn_AdRecieveDis = Hidden(button(view, "btn_AdRecieveDis", "Txt_Take", &UIMailBox_Popup::OnClick_AdRecieveDis));
    p->obj_ReceiveComplete =
        Hidden(Build::Label(view, "obj_ReceiveComplete", qoLocalization::Get("Txt_Reward_Received"), 18)->gameObject());
    // The four actions can share one spot because SetMail shows exactly one of them: receive or
    // delete for an ordinary mail, by its Read flag, and the active or disabled take button for an
    // ad.
    for (const auto& go : {p->btn_Receive, p->btn_Delete, p->btn_AdRecieve, p->btn_AdRecieveDis})
        UILayout::Place(go, {actions.x + 100, actions.y, 0});
    UILayout::Place(p->obj_ReceiveComplete, {actions.x - 100, actions.y, 0});

    // Receive-all and delete-all under the list.
    p->btn_AllReceive = button(&root, "btn_AllReceive", "Txt_All_Receive", &UIMailBox_Popup::OnClick_AllReceive);
    p->btn_AllReceiveDis = Hidden(button(&root, "btn_AllReceiveDis", "Txt_All_Receive", &UIMailBox_Popup::OnClick_AllReceiveDis));
    p->btn_AllDelete = button(&root, "btn_AllDelete", "Txt_All_Delete", &UIMailBox_Popup::OnClick_AllReadDelete);
    UILayout::Row({p->btn_AllDelete, p->btn_AllReceive}, {-330, frame.buttons.y, 0}, 190);
    // Must follow the Row call above, which gives btn_AllReceive the position copied here.
    // SetAllBtnState then swaps the two buttons in place.
    UILayout::Place(p->btn_AllReceiveDis, p->btn_AllReceive->transform()->localPosition());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIMailBox_Popup, BuildMailBox);
// Registers the row builder under the name that SetMailList instantiates.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Mailbox, UIListItem_MailBox::kTemplate, BuildMailRow);

// ---- the hooks ----------------------------------------------------------------------------------------

void UIMailBox_Popup::WireHooks() {
    auto& h = SocketRequestHooks::Get();
    // Opening goes through Inst() without asking whether the box is active, unlike the replies
    // below.
    h.openMailBox = [](const Mails& mails) {
        if (UIMailBox_Popup* p = Inst()) p->Initialize(mails);
    };
    // Yields null when the box is not active, so a reply that arrives after the player has closed
    // it is dropped instead of touching a closed popup. The hooks capture this lambda by value
    // because they outlive WireHooks.
    auto open = [] { return GetActive() ? GetInst() : nullptr; };
    h.mailBoxReceive = [open](int32_t id) {
        if (UIMailBox_Popup* p = open()) p->OnReceiveMail(id);
    };
    h.mailBoxAllReceive = [open] {
        if (UIMailBox_Popup* p = open()) p->OnAllReceiveMail();
    };
    h.mailBoxDelete = [open](int32_t id) {
        if (UIMailBox_Popup* p = open()) p->OnDeleteMail(id);
    };
    h.mailBoxAllDelete = [open](const std::vector<int32_t>& ids) {
        if (UIMailBox_Popup* p = open()) p->OnAllDeleteMail(ids);
    };
    // The stand-by time starts with the reward whether the box is still open or not.
    h.mailBoxRecvAdsMail = [open](int32_t adId) {
        if (UIMailBox_Popup* p = open()) {
            p->RecvAdsMail(adId);
        } else if (SDKManager* sdk = MailSdk()) {
            sdk->SetNextAdsTime();
        }
    };
}

// ---- rows ------------------------------------------------------------------------------------------------

void UIListItem_MailBox::Initialize(std::shared_ptr<qoDB::Mail> mail) {
    // The parameter is taken by value, so OnReceiveMail can pass the row's own Data() back in to
    // refresh it. A null mail is stored, but the texts and icons stay as they were.
    _data = std::move(mail);
    if (!_data) return;
    const qoDB::Mail& m = *_data;
    std::string sprite;
    std::string time;
    bool timeShown = true;
    if (m.isAd) {
        const bool possible = UIMailBox_Popup::AdPossible(m);
        SDKManager* sdk = MailSdk();
        time = sdk ? CFunc::TimeString_RemainTime(sdk->GetMailAdsResetTime(AdIdOf(m))) : std::string();
        sprite = m.mailAdData ? m.mailAdData->bannerIcon : std::string();
        Show(obj_Notice.get(), possible);
        // The time of an ad row counts down to its next availability, so it is hidden while the ad
        // can be taken and the dot shows instead.
        timeShown = !possible;
    } else {
        time = CFunc::TimeString_RemainTime(m.EndTime);
        Show(obj_Notice.get(), !m.Read && m.ReceivePossibleTime());
        // Mails of the Pay category show no remaining time in the row, and SetMail leaves it out
        // of the view for them as well.
        timeShown = m.MailCategory != EUtil::MailCategory::Pay;
        sprite = "Icon_weekly";
    }
    // Both the selected and the unselected look get the text, so SetOnOff has nothing to refresh
    // when it switches between them.
    for (auto* l : {label_Time_CheckMark.get(), label_Time_Background.get()}) {
        SetText(l, time);
        if (l) Show(l->gameObject(), timeShown);
    }
    for (auto* s : {spr_BannerIcon.get(), spr_BannerIconReceivalbeBackground.get(), spr_BannerIconReceivabedBackground.get()})
        if (s) s->set_spriteName(sprite);
    // An ad row is titled with its banner text, while the mail view takes the ad's Title. Without
    // ad data the row falls back to Title too.
    const std::string title =
        m.isAd && m.mailAdData ? qoLocalization::Get(m.mailAdData->bannerText) : MailText(m.Title);
    for (auto* l : {label_Title_CheckMark.get(), label_Title_Background.get(), label_Title_Background_Receivabed.get()})
        SetText(l, title);
    ReceiveColor();
}

// An ordinary mail goes by its Read flag alone, not by its receive period, so one that expires
// while listed keeps the receivable look. A row without a mail gets the received look.
void UIListItem_MailBox::ReceiveColor() {
    const bool receivable = _data && (_data->isAd ? UIMailBox_Popup::AdPossible(*_data) : !_data->Read);
    Show(obj_Background_Receivable.get(), receivable);
    Show(obj_Background_Receivabed.get(), !receivable);
}

void UIListItem_MailBox::SetOnOff(bool selected) {
    Show(obj_CheckMark.get(), selected);
    Show(obj_Background.get(), !selected);
}

void UIListItem_MailBox::OnClick_MailBox() {
    if (UIMailBox_Popup::GetActive()) UIMailBox_Popup::GetInst()->OnSelectMail(this);
}

// Setting Read here writes to the Mail object shared with the popup's lists, which is how Unread,
// the badges and the receive-all button learn of it. The popup must run its own checks afterwards.
void UIListItem_MailBox::OnReceive() {
    if (_data) _data->Read = true;
    Show(obj_Notice.get(), false);
    ReceiveColor();
}

// ---- the box -----------------------------------------------------------------------------------------------

bool UIMailBox_Popup::AdPossible(const qoDB::Mail& mail) {
    // False for an ordinary mail and also when there is no SDK manager, so ads then appear as not
    // available.
    SDKManager* sdk = MailSdk();
    return mail.isAd && sdk && sdk->GetMailAdsRecievePossible(AdIdOf(mail));
}

// Returns an image name built from the banner type's number, so value 1 gives "Img_Mailbox_001";
// the number is not padded further. An ad without data gives an empty name, on which SetMail keeps
// the banner already shown.
std::string UIMailBox_Popup::BannerImage(const qoDB::Mail& mail) {
    using B = EUtil::MailBannerType;
    if (mail.MailBannerType == B::Coupon || mail.MailBannerType == B::GuildBenefit) return "Img_Mailbox_002";
    if (mail.MailBannerType == B::AdMail) return mail.mailAdData ? mail.mailAdData->mailImage : std::string();
    return "Img_Mailbox_00" + std::to_string(static_cast<int32_t>(mail.MailBannerType));
}

// Cuts the fraction off, so 4.9 seconds reads as 4 and the last part of a second as 0.
std::string UIMailBox_Popup::StandbyText(double secondsLeft) {
    const int64_t whole = static_cast<int64_t>(std::trunc(secondsLeft));
    const std::string text = qoLocalization::Get("Txt_Ad_Shop_Standby_Sec");
    try {
        return base::CsFormat::Format(text, std::to_string(whole));
    } catch (const std::exception& e) {
        // A translation with a broken placeholder is logged and shown raw; otherwise the exception
        // would escape into the countdown coroutine that calls this.
        Debug::LogError("The text of Txt_Ad_Shop_Standby_Sec is no format: " + std::string(e.what()));
        return text;
    }
}

void UIMailBox_Popup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Takes over the mails and starts on the System tab. The final SetMailList must come after
// _totalMails is replaced, since it builds the rows from that list.
void UIMailBox_Popup::Initialize(Mails mails) {
    IsFullScreenPopup = true;
    if (ToggleSetComponent* set = toggles_Mail.get()) {
        set->EV = engine::Ref<engine::Behaviour>(this);
        set->OnToggle(0);
    }
    _totalMails = std::move(mails);
    SetMailList(static_cast<int32_t>(EUtil::MailCategory::System));
}

void UIMailBox_Popup::OnClick_Toggle(ToggleSetComponent*, int32_t index) {
    SetMailList(index);
}

// Rebuilds everything below the tabs for one category. Mails outside their receive period are left
// out of the list but stay in _totalMails, and ads join the System tab alone. The first row ends
// up selected.
void UIMailBox_Popup::SetMailList(int32_t category) {
    _category = category;
    _selectMails.clear();
    for (const auto& m : _totalMails)
        if (m && static_cast<int32_t>(m->MailCategory) == category && m->ReceivePossibleTime()) _selectMails.push_back(m);
    Mails ads;
    if (category == static_cast<int32_t>(EUtil::MailCategory::System)) ads = MailAdDataBase::I().GetAdMails();

    // References to rows and icons are dropped before their objects are destroyed, so nothing here
    // points at a dead widget while the list is rebuilt.
    _items.clear();
    _selectData.reset();
    _rewardItems.clear();
    // Walks from the last child down because DestroyImmediate removes the child at once; counting
    // upwards would skip every second one. Immediate removal also means that the new rows are not
    // added beside old ones.
    for (GameObject* g : {grid_Items.get(), grid_MailBox.get()})
        if (g)
            for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());

    // This early return skips the selection, so the badges and the receive-all buttons have to be
    // brought up to date here.
    if (_selectMails.empty() && ads.empty()) {
        Show(obj_NoMail.get(), true);
        Show(obj_Type01.get(), false);
        LeftReddotCheck();
        SetAllBtnState();
        return;
    }
    // Unread before read; the newest (highest id) first among equals.
    std::reverse(_selectMails.begin(), _selectMails.end());
    // For example, mails 5 (read), 6 and 7 (both unread) come out as 7, 6, 5. The reversal
    // beforehand matters just for mails equal in both flag and id, since the stable sort keeps
    // their order.
    std::stable_sort(_selectMails.begin(), _selectMails.end(), [](const MailPtr& a, const MailPtr& b) {
        if (a->Read != b->Read) return !a->Read;
        return a->ID > b->ID;
    });
    // Inserted after the sort, so ads keep the order of MailAdDataBase, stay above the mails, and
    // an ad is the one selected when the tab opens.
    _selectMails.insert(_selectMails.begin(), ads.begin(), ads.end());

    Show(obj_NoMail.get(), false);
    Show(obj_Type01.get(), true);
    LeftReddotCheck();
    for (size_t i = 0; i < _selectMails.size(); ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_MailBox::kTemplate, grid_MailBox->transform());
        if (!go) {
            Debug::LogError(std::string("UIMailBox_Popup: no row template ") + UIListItem_MailBox::kTemplate);
            break;
        }
        go->set_name("ListItem_Mailbox_" + std::to_string(i));
        // Rows hang downwards from the grid's origin: row 0 at 0, row 1 at -76, row 2 at -152.
        go->transform()->set_localPosition({0, -static_cast<float>(kRowHeight) * static_cast<float>(i), 0});
        auto* row = go->GetComponent<UIListItem_MailBox>();
        row->Initialize(_selectMails[i]);
        _items.emplace_back(row);
    }
    // Another tab starts at its first mail, not where the last one was scrolled to.
    if (auto* sv = sv_MailBox ? sv_MailBox->GetComponent<engine::ui::UIScrollView>() : nullptr) {
        // The bounds come from the previous rows until they are invalidated, so this goes before
        // the reset of the position.
        sv->InvalidateBounds();
        sv->ResetPosition();
    }
    SetText(label_Title.get(), {});
    SetText(label_Desc.get(), {});
    // _items can still be empty here if the row template failed on the first mail; the title and
    // text cleared above then stay blank.
    if (!_items.empty()) OnSelectMail(_items.front().get());
    SetAllBtnState();
}

// Looks at the mails of the shown tab. Ads in that list do not enable receive-all, because Unread
// rejects them.
void UIMailBox_Popup::SetAllBtnState() {
    const bool any = std::any_of(_selectMails.begin(), _selectMails.end(), Unread);
    Show(btn_AllReceive.get(), any);
    Show(btn_AllReceiveDis.get(), !any);
}

// Also used to redraw the current mail: the reply handlers select a row again once its state has
// changed. A null row or one without a mail changes nothing.
void UIMailBox_Popup::OnSelectMail(UIListItem_MailBox* row) {
    if (!row || !row->Data()) return;
    for (auto& item : _items)
        if (UIListItem_MailBox* r = item.get()) r->SetOnOff(r == row);
    SetMail(row->Data());
    if (GameObject* g = grid_Items.get())
        for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
    _rewardItems.clear();
    int32_t n = 0;
    for (const auto& item : row->Data()->Items) {
        // A missing item or an icon that cannot be made is skipped without raising n, so the icons
        // close up and leave no gap.
        if (!item || !grid_Items) continue;
        UIListItem_Item* icon = UIListItem_Item::Make(grid_Items->transform(), item, true, "Reward_" + std::to_string(n));
        if (!icon) continue;
        icon->transform()->set_localScale({kRewardScale, kRewardScale, 1});
        UILayout::Place(icon->gameObject(), {kRewardCell * static_cast<float>(n % 5), -kRewardCell * static_cast<float>(n / 5), 0});
        _rewardItems.emplace_back(icon->gameObject());
        ++n;
    }
}

// Fills the view for one mail and then updates the badges, so it has to run again after any change
// to the mail's state. A null mail clears the selection but leaves the view untouched.
void UIMailBox_Popup::SetMail(const std::shared_ptr<qoDB::Mail>& mail) {
    _selectData = mail;
    if (!mail) return;
    const qoDB::Mail& m = *mail;
    const bool pay = m.MailCategory == EUtil::MailCategory::Pay;
    // The two captions share one place: the remaining-time caption belongs to ordinary mails
    // outside Pay, the ad caption to ads. For an ad that can be taken, the caption and the time
    // are hidden again below.
    Show(obj_TxtRemain.get(), !pay && !m.isAd);
    Show(obj_TxtAdsEnd.get(), m.isAd);
    if (label_LeftTime) Show(label_LeftTime->gameObject(), !pay);
    if (m.isAd) {
        if (AdPossible(m)) {
            Show(obj_TxtAdsEnd.get(), false);
            if (label_LeftTime) Show(label_LeftTime->gameObject(), false);
        } else if (SDKManager* sdk = MailSdk()) {
            SetText(label_LeftTime.get(), CFunc::TimeString_RemainTime(sdk->GetMailAdsResetTime(AdIdOf(m))));
        }
    } else {
        SetText(label_LeftTime.get(),
                m.ReceivePossibleTime() ? CFunc::TimeString_RemainTime(m.EndTime) : qoLocalization::Get("Txt_Expires"));
    }
    SetText(label_Title.get(), MailText(m.Title));
    SetText(label_Desc.get(), MailText(m.szDesc));
    if (m.isAd) {
        const bool possible = AdPossible(m);
        Show(btn_Receive.get(), false);
        Show(btn_Delete.get(), false);
        Show(btn_AdRecieve.get(), possible);
        Show(obj_ReceiveComplete.get(), !possible);
        Show(btn_AdRecieveDis.get(), !possible);
        SetText(adsBtnText.get(), qoLocalization::Get("Txt_Take"));
        SDKManager* sdk = MailSdk();
        // An ad may be available by itself while the stand-by time, which is not kept per ad, is
        // still running. The take button then stays visible but counts down, and OnClick_AdRecieve
        // answers with a toast until the timer ends.
        if (possible && sdk && sdk->NextAdsTime() > CFunc::Now()) StartAdsTimer();
    } else {
        Show(btn_Receive.get(), !m.Read);
        SetText(label_Receive.get(),
                qoLocalization::Get(m.eType == kGuildInvitation ? "Txt_Guild_Invite_Check" : "Txt_Guild_Receive"));
        Show(btn_Delete.get(), m.Read);
        Show(obj_ReceiveComplete.get(), m.Read);
        Show(btn_AdRecieve.get(), false);
        Show(btn_AdRecieveDis.get(), false);
    }
    // The banner is loaded only when it changes.
    if (engine::ui::UITexture* tex = tex_Banner.get()) {
        const std::string image = BannerImage(m);
        // The texture object's own name records which image is loaded. Renaming that object
        // elsewhere would cause a needless load or, if the name matched an image, leave the wrong
        // banner in place. An empty image name changes nothing.
        if (tex->gameObject()->name() != image && !image.empty()) {
            tex->mainTexture = UI::LoadTexture("image", image);
            tex->gameObject()->set_name(image);
        }
    }
    // Badges: nothing unread left clears the mail dots and the server's mail alert.
    if (std::none_of(_totalMails.begin(), _totalMails.end(), Unread))
        NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::NewMail_Click, -1);
    // Stricter than the test above: a mail that expired unread has no reward left to claim, so it
    // does not hold back the first clearing, but its Read flag is still false and the alert count
    // stays. Null entries count as read.
    if (std::all_of(_totalMails.begin(), _totalMails.end(), [](const MailPtr& x) { return !x || x->Read; })) {
        if (qoTables* t = RPro::LT(); t && t->Alerts) t->Alerts->UpdateAlertInfo(EUtil::ALERT_TYPE::MAIL, 0);
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetMailReddot();
    }
    LeftReddotCheck();
}

// Turns all dots off and then on again where needed, so it can be called after any change. It
// reads _totalMails, which lets tabs that are not shown keep correct badges.
void UIMailBox_Popup::LeftReddotCheck() {
    for (auto& dot : leftReddots) Show(dot.get(), false);
    for (const auto& m : _totalMails) {
        if (!Unread(m)) continue;
        const auto c = static_cast<size_t>(m->MailCategory);
        // The cast to size_t turns a negative category into a huge number, so this one comparison
        // rejects values on both sides of the range.
        if (c < leftReddots.size()) Show(leftReddots[c].get(), true);
    }
    const Mails ads = MailAdDataBase::I().GetAdMails();
    // Ads are listed in the first tab, so an available ad lights that tab's dot whichever category
    // is shown.
    if (!leftReddots.empty() && std::any_of(ads.begin(), ads.end(), [](const MailPtr& a) { return a && AdPossible(*a); }))
        Show(leftReddots[0].get(), true);
}

// ---- buttons ------------------------------------------------------------------------------------------------

void UIMailBox_Popup::OnClick_Receive() {
    // A true result ends the click before anything is sent; OnClick_AllReceive starts with the
    // same check.
    if (CFunc::GoTo_InventoryCheck()) return;
    if (!_selectData) return;
    // Tested again at the click because the receive period can run out while the mail is on
    // display.
    if (!_selectData->ReceivePossibleTime()) {
        Debug::Log("Impossible Recieve", DLogType::Log);
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                                 qoLocalization::Get("Txt_Message_Time_end"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    if (_selectData->eType == kGuildInvitation) {
        // The invitation's guild (its reward group) is loaded; its reply opens the invitation card.
        if (SocketManager* m = MailSocket())
            GuildRequests::SendGuildInfo(*m, _selectData->RewardGroupId, false, true, EUtil::UserContents::NoContents);
        return;
    }
    // Nothing is marked as read yet; that happens in OnReceiveMail when the reply comes in through
    // the hook.
    if (SocketManager* m = MailSocket()) m->SendGetMail(_selectData->ID);
}

void UIMailBox_Popup::OnClick_AllReceive() {
    if (CFunc::GoTo_InventoryCheck()) return;
    if (_items.empty()) return;
    // Searches _totalMails with the category filter, so the answer does not depend on which rows
    // were built.
    const bool any = std::any_of(_totalMails.begin(), _totalMails.end(), [this](const MailPtr& m) {
        return Unread(m) && static_cast<int32_t>(m->MailCategory) == _category;
    });
    if (!any) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_All_Mail_Reward_Receipt"));
    if (SocketManager* m = MailSocket()) m->SendGetMails(_category);
}

void UIMailBox_Popup::OnClick_AllReceiveDis() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_All_Mail_Reward_Receipt"));
}

void UIMailBox_Popup::OnClick_Delete() {
    // Ads have no delete action: their entries come from MailAdDataBase, and their shifted id must
    // not go out as a mail id.
    if (!_selectData || _selectData->isAd) return;
    if (SocketManager* m = MailSocket()) m->SendDeleteMail(_selectData->ID);
}

void UIMailBox_Popup::OnClick_AllReadDelete() {
    if (_items.empty()) return;
    // Requires at least one read mail among the rows, so no request goes out for nothing. The
    // request names the category alone; the ids to remove arrive with the reply in
    // OnAllDeleteMail.
    const bool anyRead = std::any_of(_items.begin(), _items.end(), [](const engine::Ref<UIListItem_MailBox>& r) {
        return r && r->Data() && !r->Data()->isAd && r->Data()->Read;
    });
    if (!anyRead) return;
    if (SocketManager* m = MailSocket()) m->SendDeleteAllMail(_category);
}

void UIMailBox_Popup::OnClick_AdRecieve() {
    if (!_selectData || !_selectData->isAd) return;
    // adsTimer is true while AdsTextProc counts down, which blocks a second ad during the stand-by
    // time although the button is still shown.
    if (adsTimer) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Ad_Shop_Standby_Sec_Message"));
    SDKManager* sdk = MailSdk();
    if (!sdk) return Debug::LogError("UIMailBox_Popup: no ads manager");
    // The reward itself is the server's answer to the request sent once the video is watched
    // (or, when no ad could be had, once its notice is confirmed).
    const int32_t adId = AdIdOf(*_selectData);
    // The callback holds the ad id by value and calls a static method, so it works even if another
    // mail is selected or the popup is gone by the time it runs.
    sdk->ShowRewardedAd([adId] { ShowRewardAdsCallBack(adId); });
}

void UIMailBox_Popup::ShowRewardAdsCallBack(int32_t adId) {
    if (SocketManager* m = MailSocket()) m->SendMailGetAd(adId);
}

void UIMailBox_Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- replies --------------------------------------------------------------------------------------------------

void UIMailBox_Popup::OnReceiveMail(int32_t mailId) {
    for (auto& item : _items) {
        UIListItem_MailBox* row = item.get();
        if (!row || !row->Data() || row->Data()->ID != mailId) continue;
        // An ad's state lies in the SDK manager, so its row is filled again from there; an
        // ordinary mail just needs its Read flag set.
        if (row->Data()->isAd)
            row->Initialize(row->Data());
        else
            row->OnReceive();
        // Selecting the row again makes SetMail swap the receive button for the delete button and
        // recheck the badges. The row keeps its place; sorting by read state happens when
        // SetMailList next runs.
        OnSelectMail(row);
        break;
    }
    SetAllBtnState();
}

// Marks the whole category as read and then selects the first row, so the view and badges are
// redrawn from the new flags.
void UIMailBox_Popup::OnAllReceiveMail() {
    for (auto& item : _items)
        if (UIListItem_MailBox* row = item.get(); row && row->Data() && !row->Data()->isAd) row->OnReceive();
    // The rows show only the shown tab; the other mails of the category are read too.
    for (auto& m : _totalMails)
        if (Unread(m) && static_cast<int32_t>(m->MailCategory) == _category) m->Read = true;
    if (!_items.empty()) OnSelectMail(_items.front().get());
    SetAllBtnState();
}

// Removes one mail from the rows and both lists but does not choose a new selection; the caller
// must finish with AfterDelete. An id with no row in the shown tab changes nothing at all.
void UIMailBox_Popup::DeleteMail(int32_t mailId) {
    auto it = std::find_if(_items.begin(), _items.end(), [mailId](const engine::Ref<UIListItem_MailBox>& r) {
        return r && r->Data() && r->Data()->ID == mailId;
    });
    if (it == _items.end()) return;
    // Copied before the erase, which invalidates the iterator; the copy is needed further down to
    // destroy the row's object.
    engine::Ref<UIListItem_MailBox> row = *it;
    _items.erase(it);
    auto m = std::find_if(_totalMails.begin(), _totalMails.end(), [mailId](const MailPtr& x) { return x && x->ID == mailId; });
    if (m != _totalMails.end()) _totalMails.erase(m);
    std::erase_if(_selectMails, [mailId](const MailPtr& x) { return x && x->ID == mailId; });
    // The empty selection is the sign by which AfterDelete knows that the shown mail is gone.
    if (_selectData && _selectData->ID == mailId) _selectData.reset();
    if (row) engine::Object::DestroyImmediate(row->gameObject());
    // Closes the gap left by the removed row: with rows 0 to 3 and row 1 deleted, the old row 2
    // moves from -152 to -76.
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) _items[i]->transform()->set_localPosition({0, -static_cast<float>(kRowHeight) * static_cast<float>(i), 0});
    // The list is shorter now: its scroll bounds follow.
    if (auto* sv = sv_MailBox ? sv_MailBox->GetComponent<engine::ui::UIScrollView>() : nullptr) sv->InvalidateBounds();
}

void UIMailBox_Popup::AfterDelete() {
    // If the mail on display survived, the view stays as it is. Otherwise the first remaining row
    // is selected, or the box shows its empty state when none is left.
    if (!_selectData) {
        SetText(label_Title.get(), {});
        SetText(label_Desc.get(), {});
        if (!_items.empty()) OnSelectMail(_items.front().get());
    }
    Show(obj_NoMail.get(), _items.empty());
    Show(obj_Type01.get(), !_items.empty());
    SetAllBtnState();
}

void UIMailBox_Popup::OnDeleteMail(int32_t mailId) {
    DeleteMail(mailId);
    AfterDelete();
}

void UIMailBox_Popup::OnAllDeleteMail(const std::vector<int32_t>& ids) {
    // All removals come first and the view is settled once, so no mail is opened that a later id
    // in the same reply would delete.
    for (int32_t id : ids) DeleteMail(id);
    AfterDelete();
}

void UIMailBox_Popup::RecvAdsMail(int32_t adId) {
    // Has to come before OnReceiveMail, which selects the ad's row again: SetMail then reads the
    // stand-by time as it is after this call.
    if (SDKManager* sdk = MailSdk()) sdk->SetNextAdsTime();
    OnReceiveMail(adId + MailAdDataBase::ClientStartAdsID);
}

// ---- the stand-by countdown ----------------------------------------------------------------------------------

void UIMailBox_Popup::StartAdsTimer() {
    // An earlier countdown is stopped first, so that two of them never write to the button
    // together or clear adsTimer for each other.
    if (!AdsTimerProc.done()) StopCoroutine(AdsTimerProc);
    AdsTimerProc = StartCoroutine(AdsTextProc());
}

engine::Routine UIMailBox_Popup::AdsTextProc() {
    adsTimer = true;
    SDKManager* sdk = MailSdk();
    // Read once at the start, so a later change of the stand-by time needs a new StartAdsTimer.
    // Without an SDK manager the deadline is the present moment and the loop ends at once.
    const base::DateTime next = sdk ? sdk->NextAdsTime() : CFunc::Now();
    // With 2.5 seconds left the button reads 2, 1 and 0 at one-second steps, and after the third
    // wait the loop ends. The remainder is taken from the clock each time, so late wake-ups do not
    // add up.
    while (next > CFunc::Now()) {
        SetText(adsBtnText.get(), StandbyText((next - CFunc::Now()).TotalSeconds()));
        co_await engine::WaitForSeconds{1.0};
    }
    SetText(adsBtnText.get(), qoLocalization::Get("Txt_Take"));
    // Reached when the countdown runs to its end. A stopped coroutine does not get here, which is
    // why OnDestroyAfter clears the flag itself.
    adsTimer = false;
}

void UIMailBox_Popup::OnDestroyAfter() {
    // The countdown writes to this popup's label and flag, so it is stopped before the popup's
    // data is released.
    if (!AdsTimerProc.done()) StopCoroutine(AdsTimerProc);
    adsTimer = false;
    _items.clear();
    _totalMails.clear();
    _selectMails.clear();
    _rewardItems.clear();
    _selectData.reset();
}

// Lets callers set the mail hooks through a free function; until it has run, the handlers in
// WireHooks are not in place.
void WireMailBoxHooks() { UIMailBox_Popup::WireHooks(); }
