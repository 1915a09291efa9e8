// The mail box: the player's mails by category tab, the selected mail's title, text, rewards and
// time left, receiving one mail or all of a tab, deleting one mail or all read mails of a tab, and
// the advertisement mails of the System tab, whose reward follows a rewarded video.
//
// The box keeps no mail state beyond its open life: the "mail:list" reply opens it with the
// server's list, and the later replies (mail/SocketManager_Mail.cpp) reach it through the mail
// hooks that WireHooks sets. Advertisement mails are built from the mail-ad table each time a
// tab is shown; their counters are the SDK manager's. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/ToggleSetComponent.h"

namespace qoDB {
class Mail;
}

class UIListItem_MailBox : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Mailbox";

    engine::Ref<engine::GameObject> obj_Notice, obj_CheckMark, obj_Background, obj_Background_Receivabed,
        obj_Background_Receivable;
    engine::Ref<engine::ui::UILabel> label_Title_CheckMark, label_Title_Background, label_Title_Background_Receivabed,
        label_Time_CheckMark, label_Time_Background;
    engine::Ref<engine::ui::UISprite> spr_BannerIcon, spr_BannerIconReceivalbeBackground,
        spr_BannerIconReceivabedBackground;

    void Initialize(std::shared_ptr<qoDB::Mail> mail);
    void ReceiveColor();
    void SetOnOff(bool selected);
    void OnClick_MailBox();
    void OnReceive();
    const std::shared_ptr<qoDB::Mail>& Data() const { return _data; }

    void OnDestroy() override { _data.reset(); }

private:
    std::shared_ptr<qoDB::Mail> _data;
};

class UIMailBox_Popup : public UIPopupBase<UIMailBox_Popup>, public ToggleSetComponent::EventDelegate {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIMailboxPopup"};
    using Mails = std::vector<std::shared_ptr<qoDB::Mail>>;

    engine::Ref<engine::GameObject> sv_MailBox, grid_MailBox, obj_Reward, sv_Items, grid_Items, obj_TxtRemain,
        obj_TxtAdsEnd, obj_ReceiveComplete, btn_Receive, btn_Delete, btn_AllReceive, btn_AllReceiveDis, btn_AllDelete,
        btn_AdRecieve, btn_AdRecieveDis, obj_Type01, obj_NoMail;
    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_LeftTime, adsBtnText, label_Receive;
    engine::Ref<engine::ui::UITexture> tex_Banner;
    engine::Ref<ToggleSetComponent> toggles_Mail;
    std::vector<engine::Ref<engine::GameObject>> leftReddots;

    // The mail hooks of the connection: the list reply opens the box, the others reach it
    // while it is open.
    static void WireHooks();

    void Initialize(Mails mails);
    void OnClick_Toggle(ToggleSetComponent* thisCom, int32_t index) override;
    void SetMailList(int32_t category);
    void OnSelectMail(UIListItem_MailBox* row);
    void SetMail(const std::shared_ptr<qoDB::Mail>& mail);
    void SetAllBtnState();
    void LeftReddotCheck();

    void OnClick_Receive();
    void OnClick_AllReceive();
    void OnClick_AllReceiveDis();
    void OnClick_Delete();
    void OnClick_AllReadDelete();
    void OnClick_AdRecieve();
    void OnClick_AdRecieveDis() {}
    // The rewarded video's reward: the ad mail's claim (the box may have closed meanwhile).
    static void ShowRewardAdsCallBack(int32_t adId);
    void OnClick_Exit();

    void OnReceiveMail(int32_t mailId);
    void OnAllReceiveMail();
    void OnDeleteMail(int32_t mailId);
    void OnAllDeleteMail(const std::vector<int32_t>& ids);
    void RecvAdsMail(int32_t adId);

    const std::shared_ptr<qoDB::Mail>& SelectData() const { return _selectData; }
    bool AdsTimer() const { return adsTimer; }
    int32_t Category() const { return _category; }
    const std::vector<engine::Ref<UIListItem_MailBox>>& Rows() const { return _items; }
    // The banner image of a mail ("Img_Mailbox_00{type}", types 4 and 5 sharing the second,
    // an advertisement mail its row's image).
    static std::string BannerImage(const qoDB::Mail& mail);
    // The stand-by label for that many seconds left (whole seconds, truncated).
    static std::string StandbyText(double secondsLeft);
    // Whether an advertisement mail's ad can be taken now.
    static bool AdPossible(const qoDB::Mail& mail);

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void DeleteMail(int32_t mailId);
    void AfterDelete();
    void StartAdsTimer();
    engine::Routine AdsTextProc();

    std::vector<engine::Ref<UIListItem_MailBox>> _items;
    std::shared_ptr<qoDB::Mail> _selectData;
    std::vector<engine::Ref<engine::GameObject>> _rewardItems;
    Mails _totalMails;
    Mails _selectMails;
    int32_t _category = 0;
    engine::Coroutine AdsTimerProc;
    bool adsTimer = false;
};
