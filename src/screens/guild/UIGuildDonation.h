// The guild's donation screen: a fixed number of slots, each a ladder of stages of one currency;
// the player picks how far up each ladder to go today, sees what the chosen stages yield, and
// sends all of them in one request. A finished ladder can be reset for gems a few times.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/GuildDataBase.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class EventRewardCom;
namespace qoDB {
class GuildDonationInfo;
class GuildMember;
}  // namespace qoDB

class UIListItem_GuildDonation : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildDonation";
    int32_t slotIndex = 0, slotMax = 0, slotMaxDonationAmount = 0, slotMin = 0, currentIndex = 0;
    int32_t guild_donationResetCost = 0, guild_donationResetCnt = 0;
    std::vector<GuildDonationData> gDataList;
    std::shared_ptr<qoDB::GuildDonationInfo> gInfo;
    engine::Ref<engine::ui::UILabel> DonationName, Cnt, gCnt, uResetCost, uResetCnt, uDonationAmount;
    engine::Ref<engine::ui::UISlider> uSlider;
    // The slot's item; a tap on it shows the item's information.
    engine::Ref<EventRewardCom> RewardComs;
    engine::Ref<engine::GameObject> gReset, gComplete;

    // Fills the row of list position p (slot p + 1); false when the slot has no ladder.
    bool Init(int32_t p);
    void ChangeSlider(int32_t k);
    // A drag picks the nearest stage; below the stage already reached it springs back.
    void OnSliderChange();
    const GuildDonationData& GetDonationData() const { return gDataList[static_cast<size_t>(currentIndex)]; }
    const GuildDonationData& GetBeforeDonationData() const { return gDataList[static_cast<size_t>(slotMin)]; }
    // What the chosen stage still needs over what was donated.
    int32_t Need() const;
    void SetPerData();
    void OnClick_Plus();
    void OnClick_Minus();
    void OnClick_ResetDonation();
    void OnClick_Reset();
    // The slot's item in the goods information.
    void OnClick_ItemInfo();
};

class UIGuildDonationPopup : public UIPopupBase<UIGuildDonationPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildDonationPopup"};
    enum class DonationReason : int32_t { None = 0, NotMyGoldCurrency = 1, NotMyGemCurrency = 2, AllZero = 3, CountOver = 4 };

    std::vector<engine::Ref<UIListItem_GuildDonation>> gList;
    int32_t guild_donationSlotCnt = 0;
    DonationReason dR = DonationReason::AllZero;
    engine::Ref<engine::ui::UILabel> uL, uL2, uL3, uGuildDonationCnt, uGetItemLabel0, uGetItemLabel1;
    engine::Ref<engine::GameObject> uGrid, Btn_Donation, Btn_DonationDis, objSpine;

    void Initialize();
    // The screen again; after a donation the character plays its donation pose.
    void ResetData(bool donated);
    void PlayDonationPose();
    void InitData();
    void AddItem(UIListItem_GuildDonation* row);

    void OnClick_Donation();
    void OnClick_DonationDis();
    void OnClick_Rank();
    // What donating gives: the guild coin on the left, the guild point on the right.
    void OnClick_Info();
    void OnClick_LeftItemInfo();
    void OnClick_RightItemInfo();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
};

class UIListItem_GuildDonationRank : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildDonationRank";
    int32_t Rank = 0;
    std::shared_ptr<qoDB::GuildMember> gMem;
    engine::Ref<engine::ui::UILabel> uRankNum, uNickName, uLv, uWeeklyPoint, uTodayPoint;
    engine::Ref<engine::ui::UISprite> uRankBg;
    // Rank 0 for a member without a weekly donation, else the list position + 1.
    void Init(int32_t p, const std::shared_ptr<qoDB::GuildMember>& member);
};

// The guild's members by their weekly donation, highest first (equal ones keep their order), and
// the player's own row.
class UIGuildDonationRankPopup : public UIPopupBase<UIGuildDonationRankPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildDonationRankPopup"};
    engine::Ref<engine::GameObject> uGrid;
    engine::Ref<UIListItem_GuildDonationRank> uMyRank;
    std::vector<engine::Ref<UIListItem_GuildDonationRank>> rows;
    void Initialize();
    void SetMyData();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};
