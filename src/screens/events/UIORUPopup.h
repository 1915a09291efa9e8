// Sponsor codes: the player supports an influencer (a streamer with a broadcast channel) by
// registering the influencer's code. UIORUPopup lists the influencers ranked by their sponsors,
// searches them, shows the selected one (channel, comment, game character, level, guild), visits
// the channel and registers or cancels the player's code; UIOruInputCodePopup takes the code;
// UIListItem_InfluencerComment is one row with its downloaded profile picture. The server holds
// the registration and the ranking ("oru:*", net/SocketManager_Oru.cpp).
//
// Outside data stays outside: the channel opens only as https through the lobby's link opener,
// after a question naming its host; a profile picture is fetched only over https (plain http on a
// development server type), with a body cap, and shown only when the picture decoder accepts it;
// names and comments are shown with their markup escaped. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/device/Http.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class WithOruUserData;
}

namespace SponsorCodes {
using Oru = std::shared_ptr<qoDB::WithOruUserData>;
// The address a profile picture may be fetched from: https, or http on a development server.
bool PictureAddressAllowed(std::string_view url, bool developmentServer);
// The host of a web address ("" when it has none).
std::string HostOf(std::string_view url);
// A picture's bytes, decoded: its size, none (with the reason) when the decoder refuses them.
struct Picture {
    int32_t width = 0, height = 0;
};
std::optional<Picture> DecodePicture(const std::string& bytes, std::string* why);
constexpr size_t kPictureMaxBytes = size_t{2} << 20;
}  // namespace SponsorCodes

class UIListItem_InfluencerComment : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_InfluencerComment";

    engine::Ref<engine::ui::UILabel> label_InfluencerName, label_Comment;
    engine::Ref<engine::ui::UITexture> tex_InfluencerIcon;
    SponsorCodes::Oru oruUser;

    void SetInfo(SponsorCodes::Oru user);
    void OnClick_ListItem();
    void DownLoadProfile(const std::string& path, int64_t channelUserId);

private:
    // Runs on the row: a row gone stops waiting, and its late answer shows nowhere.
    engine::Routine DownloadImg(std::string path, std::string name, int64_t channelUserId);
};

class UIORUPopup : public UIPopupBase<UIORUPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UIORUPopup"};

    engine::Ref<engine::GameObject> obj_Register, obj_UnRegister, grid_List, obj_EmptyListMessage, btn_SponsorCodeRegister,
        btn_SponsorCodeRegisterCancel, btn_ORU;
    engine::Ref<engine::ui::UILabel> label_InfluencerName, label_InfluencerGameNickName, label_InfluencerGameLevel,
        label_InfluencerGuildName, label_InfluencerDesc;
    engine::Ref<engine::ui::UITexture> tex_InfluencerGuildIcon, tex_InfluencerGuildBG, tex_InfluencerCharIcon;
    engine::Ref<engine::ui::UIInput> input_SearchText;

    SponsorCodes::Oru myOru;
    std::vector<SponsorCodes::Oru> oruUserList;
    SponsorCodes::Oru selectOruUserInfluencerData;
    std::string searchText;
    int32_t refreshTime = 0;
    int32_t withOruRegisterTimer = 10;
    int32_t registerRemainTime = 0;
    bool isOruRegister = true;

    std::string SelectOruUserInfluencerName() const;

    void Initialize(SponsorCodes::Oru mine, std::vector<SponsorCodes::Oru> list);
    void RecvRefesh(std::vector<SponsorCodes::Oru> list);
    void RecvOruCreate(SponsorCodes::Oru record);
    void RecvOruCancel();
    void SelectInfluencer(SponsorCodes::Oru user);
    void SetOruRegisterTimer();

    void OnClick_Exit();
    void OnClick_Refresh();
    void OnClick_Search();
    void OnChange_SearchText();
    void OnClick_BroadChannel();
    void OnClick_CodeRegister();
    void OnClick_CodeRegisterInput() { OnClick_CodeRegister(); }
    void OnClick_CodeRegisterCancel();
    void OnClick_ORU() {}
    const std::vector<engine::Ref<UIListItem_InfluencerComment>>& Rows() const { return _rows; }

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void InitRightInfo();
    void SetScrollView();
    void SetRightInfo(const SponsorCodes::Oru& user);
    void SetSponsorCodeBtn(const SponsorCodes::Oru& user);
    engine::Routine RefreshTimer();
    engine::Routine RegisterTimer();
    std::optional<engine::Coroutine> refreshTimer_, registerTimer_;
    std::vector<engine::Ref<UIListItem_InfluencerComment>> _rows;
};

class UIOruInputCodePopup : public UIPopupBase<UIOruInputCodePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UIOruInputCodePopup"};

    engine::Ref<engine::ui::UIInput> input_Code;
    std::string codeText;

    void OnChange_InputText();
    void OnClick_Confirm();
    void OnClick_Cancel();
};
