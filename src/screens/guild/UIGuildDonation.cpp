/*
 * Builds and runs the guild donation screen and its weekly ranking from code-made templates.
 * Initialize rebuilds the slot rows from the config and the guild's state. Each row turns its
 * stage table and the player's earlier donation into a slider range, and each stage change makes
 * the screen total all rows again and choose between its two donate buttons. Donating sends the
 * amounts still missing in one request; the rows change when ResetData rebuilds them. The ranking
 * sorts the guild's member list first, because a rank is read from the position in it.
 */
#include "screens/guild/UIGuildDonation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "state/GuildRecords.h"
#include "state/ItemInfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/GuildMarkWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Ten more than the row's 100-high background. A taller background needs a larger value here too.
constexpr float kDonationRowHeight = 110.0f;
constexpr auto kShopUi = static_cast<EUtil::ItemAcquisitionTargetUI>(4);

// The slot count, the reset cost and the reset limit are all read through here as whole numbers.
int32_t DonationConfig(const char* key) {
    return static_cast<int32_t>(ConfigDataBase::I().GetConfigData(key));
}

// The player's total of the currency whose id is given; a non-currency id owns nothing.
int64_t DonationOwned(int32_t currencyId) {
    // Without loaded tables the player counts as owning nothing, so a slot that still needs
    // something shows the disabled donate button instead of sending a request.
    qoTables* t = GuildUi::Tables();
    if (!t || !t->Userinfo) return 0;
    return t->Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(currencyId));
}

// A group id below 1 means the stage has no reward. Of a group with several items just the first
// one's amount counts, so the reward total on the screen is a sum of first items.
int32_t RewardAmount(const GuildDonationData& row) {
    if (row.rewardGroupId < 1) return 0;
    const auto items = ItemDataBase::I().GetItemData(row.rewardGroupId);
    return items.empty() ? 0 : items.front().Amount;
}

// Lays out a slot row and wires its controls. The texts stay empty here, since the slot is not
// known until Init gives the row its list position.
void BuildDonationRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildDonation>(root);
    Build::Sprite(root, "BG", "popup_bg", 700, 100, 0);  // under the row's own texts
    // The slot's item at the row's head, drawn smaller than a reward cell; its name and amounts
    // grow rightwards from beside it.
    r->RewardComs = EventRewardCom::MakeIn(&root, "RewardComs");
    r->RewardComs->transform()->set_localPosition({-310, 0, 0});
    r->RewardComs->transform()->set_localScale({0.65f, 0.65f, 1});
    r->DonationName = Build::Label(root, "DonationName", "", 18);
    UILayout::Anchor(r->DonationName, engine::ui::Pivot::Left, {-270, 25}, {}, {0, 0});
    r->Cnt = Build::Label(root, "Cnt", "", 16);
    UILayout::Anchor(r->Cnt, engine::ui::Pivot::Left, {-270, -15}, {}, {0, 0});
    r->gCnt = Build::At(Build::Label(root, "gCnt", "", 16), {220, 25, 0});
    r->uDonationAmount = Build::At(Build::Label(root, "uDonationAmount", "", 14), {0, 25, 0});
    r->uSlider = Build::At(Build::Slider(root, "uSlider", 260, 24), {0, -15, 0});
    // The listener is attached before the row has a ladder, which is why OnSliderChange has to
    // return on an empty gDataList.
    r->uSlider->onChange.push_back({r, &UIListItem_GuildDonation::OnSliderChange});
    Build::At(Build::Button(root, "btn_Minus", "-", r, &UIListItem_GuildDonation::OnClick_Minus, 36, 36, 3), {-160, -15, 0});
    Build::At(Build::Button(root, "btn_Plus", "+", r, &UIListItem_GuildDonation::OnClick_Plus, 36, 36, 3), {160, -15, 0});
    // The reset button and the completed mark share one place and both start hidden. Init shows at
    // most one of them.
    r->gReset = Hidden(Build::At(Build::Button(root, "gReset", qoLocalization::Get("Txt_Reset"), r,
                                               &UIListItem_GuildDonation::OnClick_ResetDonation, 110, 40, 3),
                                 {280, -20, 0})
                           ->gameObject());
    r->uResetCost = Build::At(Build::Label(root, "uResetCost", "", 14), {280, -45, 0});
    r->uResetCnt = Build::At(Build::Label(root, "uResetCnt", "", 14), {280, 5, 0});
    r->gComplete = Hidden(Build::At(Build::Sprite(root, "gComplete", "Icon_Complete", 80, 40, 4), {280, -20, 0})->gameObject());
}

// Lays out the screen without any slot rows; Initialize adds those under uGrid. The currency
// labels, totals and buttons are kept in the popup's fields so that Initialize and InitData can
// refill them without building the screen again.
void BuildDonation(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildDonationPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 1000, 640, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildDonationPopup::OnClick_Exit, 50, 50, 3), {470, 290, 0});
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Donation"), 22), {0, 290, 0});
    p->uL = Build::At(Build::Label(root, "uL", "", 16), {150, 290, 0});
    p->uL2 = Build::At(Build::Label(root, "uL2", "", 16), {270, 290, 0});
    p->uL3 = Build::At(Build::Label(root, "uL3", "", 16), {380, 290, 0});
    LobbyUi::CurrencyIcons(root, {150, 290, 0}, {270, 290, 0});
    LobbyUi::AmountIcon(root, "uIconDonationCoin", static_cast<int32_t>(EUtil::ItemType::Currency),
                        static_cast<int32_t>(EUtil::CurrencyType::GuildDonationCoin), {380, 290, 0});
    // What the chosen donations bring, each after its caption.
    const std::pair<const char*, float> gains[] = {{"Txt_Guild_Caption_Coins", 150},
                                                    {"Txt_Guild_Caption_Rewards", 100},
                                                    {"Txt_Guild_Caption_Points", 50}};
    // The heights 150, 100 and 50 are repeated by the three amount labels built below. Move a
    // caption and its amount together.
    for (const auto& [key, y] : gains) {
        auto* l = Build::Label(root, std::string("Caption_") + key, qoLocalization::Get(key), 15);
        l->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        UILayout::Anchor(l, engine::ui::Pivot::Right, {330, y}, {}, {0, 0});
    }
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-100, 200, 0})->gameObject();
    p->uGuildDonationCnt = Build::At(Build::Label(root, "uGuildDonationCnt", "", 16), {360, 150, 0});
    p->uGetItemLabel0 = Build::At(Build::Label(root, "uGetItemLabel0", "", 16), {360, 100, 0});
    p->uGetItemLabel1 = Build::At(Build::Label(root, "uGetItemLabel1", "", 16), {360, 50, 0});
    Build::At(Build::Button(root, "btn_Info", "?", p, &UIGuildDonationPopup::OnClick_Info, 36, 36, 3), {-120, 290, 0});
    Build::At(Build::Button(root, "btn_LeftItemInfo", "?", p, &UIGuildDonationPopup::OnClick_LeftItemInfo, 30, 30, 3),
              {440, 150, 0});  // after the amount, clear of its caption
    Build::At(Build::Button(root, "btn_RightItemInfo", "?", p, &UIGuildDonationPopup::OnClick_RightItemInfo, 30, 30, 3),
              {440, 50, 0});
    Build::At(Build::Button(root, "Btn_Rank", qoLocalization::Get("Txt_Ranking"), p, &UIGuildDonationPopup::OnClick_Rank, 160, 46, 3),
              {360, -150, 0});
    // This button and Btn_DonationDis lie on exactly the same spot, so InitData must keep one
    // hidden whenever it shows the other.
    p->Btn_Donation = Build::At(Build::Button(root, "Btn_Donation", qoLocalization::Get("Txt_Guild_Donation"), p,
                                              &UIGuildDonationPopup::OnClick_Donation, 180, 50, 3),
                                {360, -240, 0})
                          ->gameObject();
    p->Btn_DonationDis = Build::At(Build::Button(root, "Btn_DonationDis", qoLocalization::Get("Txt_Guild_Donation"), p,
                                                 &UIGuildDonationPopup::OnClick_DonationDis, 180, 50, 3),
                                   {360, -240, 0})
                             ->gameObject();
    // The screen's skeletal character with its idle and donation poses.
    GameObject* spine = Build::At(Build::Child(root, "objSpine")->transform(), {360, -20, 0})->gameObject();
    // The pose names must match the ones asked for later: PlayDonationPose plays Pose_idle_Input
    // by name.
    spine->AddComponent<engine::SkeletonAnimation>()->set_skeletonData(
        engine::MakeSkeletonData("guild_donation", {{"Pose_idle", 1.0f}, {"Pose_idle_Input", 1.0f}}));
    p->objSpine = spine;
}

// Serves both the scrolling list's template and the player's own row, which BuildDonationRank
// builds directly, so a layout change here reaches both.
void BuildDonationRankRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildDonationRank>(root);
    r->uRankBg = Build::At(Build::Sprite(root, "uRankBg", "", 40, 40, 2), {-300, 0, 0});
    r->uRankNum = Build::At(Build::Label(root, "uRankNum", "", 16), {-300, 0, 0});
    r->uRankNum->set_depth(4);  // read on its medal
    r->uLv = Build::At(Build::Label(root, "uLv", "", 16), {-220, 0, 0});
    r->uNickName = Build::At(Build::Label(root, "uNickName", "", 18), {-100, 0, 0});
    // Each figure under its own small caption, so a row reads by itself wherever it scrolls.
    const auto captioned = [&root](const char* name, const char* key, float x) {
        // The caption sits 12 above the row's middle and the figure 8 below it, at the same x. The
        // figure's label is returned for the row to keep and fill.
        auto* caption = Build::At(Build::Label(root, std::string("Caption_") + name, qoLocalization::Get(key), 11), {x, 12, 0});
        caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        return Build::At(Build::Label(root, name, "", 16), {x, -8, 0});
    };
    r->uWeeklyPoint = captioned("uWeeklyPoint", "Txt_Guild_Caption_Weekly", 100);
    r->uTodayPoint = captioned("uTodayPoint", "Txt_Guild_Caption_Today", 250);
}

void BuildDonationRank(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildDonationRankPopup>(root, 46);
    Build::Sprite(root, "BG", "popup_bg", 800, 600, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildDonationRankPopup::OnClick_Exit, 50, 50, 3), {370, 270, 0});
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Donation_Rank"), 22), {0, 270, 0});
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {0, 200, 0})->gameObject();
    // The player's row hangs on the popup itself and not in uGrid, so clearing the grid in
    // Initialize leaves it alive for SetMyData to refill.
    GameObject* mine = Build::At(Build::Child(root, "uMyRank")->transform(), {0, -250, 0})->gameObject();
    BuildDonationRankRow(*mine);
    p->uMyRank = mine->GetComponent<UIListItem_GuildDonationRank>();
}

}  // namespace

// The registrations tie each builder to its popup or row template. GuildUi::Row asks for the rows
// by the same kTemplate constants, so a row without its registration here could not be made.
TOV_UI_POPUP_TEMPLATE(UIGuildDonationRankPopup, BuildDonationRank);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildDonationRank, UIListItem_GuildDonationRank::kTemplate, BuildDonationRankRow);
TOV_UI_POPUP_TEMPLATE(UIGuildDonationPopup, BuildDonation);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildDonation, UIListItem_GuildDonation::kTemplate, BuildDonationRow);

TOV_CONTENT_SCREEN("UIGuildDonationPopup", [] { return UIGuildDonationPopup::GetActive(); });
// The call is dropped when the screen is not active. A missing argument or a missing "donated"
// field counts as false: the screen is still rebuilt, but without the donation pose.
TOV_CONTENT_CALL("UIGuildDonationPopup.ResetData", [](const SocketJSONObject::Ptr& arg) {
    if (UIGuildDonationPopup::GetActive()) UIGuildDonationPopup::GetInst()->ResetData(arg && arg->GetField("donated") && arg->GetField("donated")->b());
});

// ---- a slot -----------------------------------------------------------------------------------

bool UIListItem_GuildDonation::Init(int32_t p) {
    // The reset cost and limit are read again for each row, before the ladder is checked. The
    // status texts and the choice of the reset button below depend on the limit.
    guild_donationResetCost = DonationConfig("GUILD_DONATION_COUNT_RESET");
    guild_donationResetCnt = DonationConfig("GUILD_DONATION_COUNT_COUNT");
    SetText(uResetCost, CFunc::T(guild_donationResetCost, true));
    slotIndex = p + 1;
    gDataList = GuildDataBase::I().GetGuildDonationDatas(slotIndex);
    if (gDataList.empty()) return false;
    // A row's position in gDataList is taken as its stage number. Five rows must therefore run
    // from stage 0 to stage 4; a last stage of 5 with five rows fails the check below and the slot
    // is left out.
    slotMax = gDataList.back().donationStage;
    slotMaxDonationAmount = gDataList.back().donationItemValue;
    // A table whose last stage number runs past its rows would index outside the ladder.
    if (slotMax < 0 || static_cast<size_t>(slotMax) >= gDataList.size()) return false;
    const GuildDonationData& item = gDataList[static_cast<size_t>(slotMax)];
    // The icon gets a fresh item record with amount 0, as it stands for the kind of item and not
    // for a quantity. Its tap goes to the row's own handler.
    if (EventRewardCom* icon = RewardComs.get()) {
        auto shown = std::make_shared<qoDB::ItemInfo>();
        shown->ItemType = item.donationItemType;
        shown->ItemID = item.donationItemId;
        icon->SetReward(shown, 0);
        icon->onClick = [this](EventRewardCom*) { OnClick_ItemInfo(); };
    }
    SetText(DonationName, qoLocalization::GetItemName(item.donationItemType, item.donationItemId));
    // Cleared before the search, so that a row filled a second time cannot keep the donation of
    // its earlier slot. It stays null when the player has given nothing of this item.
    gInfo = nullptr;
    if (qoDB::Guild* g = GuildUi::MyGuild())
        for (const auto& d : g->myDonations)
            if (d && d->itemType == item.donationItemType && d->itemId == item.donationItemId) {
                gInfo = d;
                break;
            }
    if (gInfo) {
        // The amount already given decides the lowest stage the slider may take. A stage outside
        // the ladder falls back to 0, which also keeps slotMin at or below slotMax, as the clamp
        // in ChangeSlider requires.
        slotMin = GuildDataBase::I().GetGuildDonationSlot(gInfo->itemType, gInfo->itemId, gInfo->donationAmount);
        if (slotMin < 0 || slotMin > slotMax) slotMin = 0;
        SetText(uResetCnt, qoLocalization::Format("Txt_Guild_Donation_Reset_Cost_Count", gInfo->resetCount, guild_donationResetCnt));
        // With a limit of 2, a full ladder offers a reset at count 0 or 1 and shows the completed
        // mark at 2. A ladder that is not full offers no reset, and a count of 3 shows the mark
        // whatever the amount is.
        if (gInfo->resetCount > guild_donationResetCnt) {
            Show(gComplete, true);
            Show(gReset, false);
        } else if (gInfo->donationAmount < slotMaxDonationAmount) {
            Show(gReset, false);
        } else if (gInfo->resetCount < guild_donationResetCnt) {
            Show(gReset, true);
            Show(gComplete, false);
        } else {
            Show(gComplete, true);
            Show(gReset, false);
        }
    } else {
        // Nothing was donated yet, so the whole ladder is open from stage 0, and the reset button
        // and the completed mark stay hidden as they were built.
        slotMin = 0;
        SetText(uResetCnt, qoLocalization::Format("Txt_Guild_Donation_Reset_Cost_Count", 0, guild_donationResetCnt));
    }
    // Stage 0 counts as a step too: a slotMax of 4 gives five stops, at 0, 0.25, 0.5, 0.75 and 1.
    if (auto* s = uSlider.get()) s->numberOfSteps = slotMax + 1;
    // Must come last, since it uses slotMin, slotMax and gInfo. Starting at the reached stage
    // means that a new row asks for nothing until the player moves it.
    ChangeSlider(slotMin);
    return true;
}

int32_t UIListItem_GuildDonation::Need() const {
    // The stage values are running totals, so a stage worth 300 with 100 already given needs 200
    // more. The result can be zero or negative when the donated amount covers the stage; callers
    // treat both as nothing to send.
    if (gDataList.empty()) return 0;
    return GetDonationData().donationItemValue - (gInfo ? gInfo->donationAmount : 0);
}

void UIListItem_GuildDonation::ChangeSlider(int32_t k) {
    if (gDataList.empty()) return;
    // The clamp is what lets the plus and minus buttons pass any neighbouring stage. The index
    // must be stored before the slider is moved, because OnSliderChange compares against it and
    // would otherwise start a second change.
    currentIndex = std::clamp(k, slotMin, slotMax);
    // Stage 2 of 4 puts the slider at 0.5. A ladder with stage 0 alone would divide by zero, so it
    // rests at 0.
    if (auto* s = uSlider.get()) s->set_value(slotMax < 1 ? 0.0f : static_cast<float>(currentIndex) / static_cast<float>(slotMax));
    const GuildDonationData& chosen = GetDonationData();
    const int32_t target = chosen.donationItemValue;
    const int32_t top = gDataList[static_cast<size_t>(slotMax)].donationItemValue;
    const int32_t donated = gInfo ? gInfo->donationAmount : 0;
    // Compares what is still missing, not the stage's full value, with what the player owns. A
    // stage worth 300 with 100 given turns red when fewer than 200 are owned.
    const bool short_ = chosen.donationItemType == static_cast<EUtil::ItemType>(1) && target - donated > DonationOwned(chosen.donationItemId);
    // Shows the chosen stage's running total over the top stage's total, while the label set next
    // shows what this donation would add.
    SetText(Cnt, base::CsFormat::Format(short_ ? "[ff0000]{0}[-]/{1}" : "{0}/{1}", CFunc::T(target, true), CFunc::T(top, true)));
    SetText(uDonationAmount, qoLocalization::Format("Txt_Donation_Use_Quantity", target - donated));
    SetPerData();
    // The totals and the donate buttons depend on all rows, so one row's change makes the screen
    // count again. While Init runs, this row is not yet in gList and is not counted.
    if (UIGuildDonationPopup::GetActive()) UIGuildDonationPopup::GetInst()->InitData();
}

void UIListItem_GuildDonation::OnSliderChange() {
    const engine::ui::UISlider* s = uSlider.get();
    if (!s || gDataList.empty()) return;
    // With a slotMax of 4, a slider value of 0.6 gives 2.4 and so stage 2. Rounding, unlike a
    // plain cast, also keeps a value just under a stop, such as 0.7499, on stage 3.
    const int32_t k = slotMax < 1 ? 0 : static_cast<int32_t>(std::lround(s->value() * static_cast<float>(slotMax)));
    // The value this row set itself comes back here as the stage already chosen.
    if (k != currentIndex || k < slotMin) ChangeSlider(k);
}

void UIListItem_GuildDonation::SetPerData() {
    // Stage numbers, not item amounts: stage 2 of 4 reads "2/4".
    SetText(gCnt, base::CsFormat::Format("{0}/{1}", currentIndex, slotMax));
}

void UIListItem_GuildDonation::OnClick_Plus() {
    // At the top stage the clamp in ChangeSlider keeps the row where it is; Minus relies on the
    // same at slotMin.
    ChangeSlider(currentIndex + 1);
}
void UIListItem_GuildDonation::OnClick_Minus() {
    ChangeSlider(currentIndex - 1);
}

void UIListItem_GuildDonation::OnClick_ResetDonation() {
    // Nothing is sent from here. The confirmation shows the gem cost, and OnClick_Reset runs when
    // the player accepts.
    if (gInfo && gInfo->resetCount > guild_donationResetCnt) return;
    UICommon2Popup::InitUI([this] { OnClick_Reset(); }, qoLocalization::Get("Txt_Guild_Donation_Reset_Pop_Title"),
                           qoLocalization::Get("Txt_Guild_Donation_Reset_Pop_Desc"), EUtil::CurrencyType::Gem, guild_donationResetCost, nullptr);
}

void UIListItem_GuildDonation::OnClick_Reset() {
    // The request names the donated item and not the slot, so there must be an earlier donation to
    // take the type and id from.
    if (!gInfo) return;
    if (SocketManager* m = GuildUi::Socket())
        GuildRequests::SendGuildDonationReset(*m, static_cast<int32_t>(gInfo->itemType), gInfo->itemId);
}

void UIListItem_GuildDonation::OnClick_ItemInfo() {
    if (gDataList.empty()) return;
    // The last ladder row stands for the whole slot here, so the chosen stage makes no difference
    // to the item shown.
    const GuildDonationData& item = gDataList.back();
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = item.donationItemType;
    info->ItemID = item.donationItemId;
    UIGoodsInfoPopup::Open(info);
}

// ---- the screen -------------------------------------------------------------------------------

void UIGuildDonationPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    Initialize();
}

void UIGuildDonationPopup::OnDisableAfter() {
    // Dropping the rows here means a later InitData has no row of a closed screen to count.
    // Initialize fills the list again.
    gList.clear();
}

void UIGuildDonationPopup::ResetData(bool donated) {
    // The rows are built anew before the pose starts. The character is not part of uGrid, so the
    // rebuild does not remove it.
    Initialize();
    if (donated) PlayDonationPose();
}

// The donation pose, then idle again whenever another pose ends.
void UIGuildDonationPopup::PlayDonationPose() {
    AnimationUtil::PlayPoseThenIdle(objSpine.get(), "Pose_idle_Input");
}

void UIGuildDonationPopup::Initialize() {
    // A full rebuild: old rows are dropped from gList and from the grid, and the new ones start at
    // their reached stages, so stages chosen but not sent are lost.
    gList.clear();
    guild_donationSlotCnt = DonationConfig("GUILD_DONATION_SLOT_COUNT");
    SetText(uL, CFunc::T(DonationOwned(1), true));
    SetText(uL2, CFunc::T(DonationOwned(2), true));
    if (qoDB::Guild* g = GuildUi::MyGuild()) SetText(uL3, CFunc::T(g->gBase->donation, true));
    GuildUi::Clear(uGrid.get());
    for (int32_t p = 0; p < guild_donationSlotCnt; ++p) {
        GameObject* go = GuildUi::Row(UIListItem_GuildDonation::kTemplate, uGrid.get(), "Slot_" + std::to_string(p + 1), kDonationRowHeight);
        if (!go) continue;
        auto* row = go->GetComponent<UIListItem_GuildDonation>();
        // A slot whose ladder is missing or inconsistent is switched off and kept out of gList, so
        // neither the totals nor the request see it.
        if (row->Init(p)) AddItem(row);
        else go->SetActive(false);
    }
    // Still needed although the rows call it from ChangeSlider: the last row was added to gList
    // after its own call, and with no usable slot there would have been no call.
    InitData();
}

void UIGuildDonationPopup::AddItem(UIListItem_GuildDonation* row) {
    // A slot number is accepted once. A second row for the same slot would count its gains twice
    // and send its donation twice.
    for (const auto& r : gList)
        if (r.get() && r->slotIndex == row->slotIndex) return;
    gList.emplace_back(row);
}

void UIGuildDonationPopup::InitData() {
    // Recounts the gains and then picks the donate button, both from the rows' present stages. It
    // keeps no running sums, so it may be called at any time and any number of times.
    int64_t coins = 0, rewards = 0, points = 0;
    for (const auto& ref : gList) {
        const UIListItem_GuildDonation* r = ref.get();
        if (!r || r->gDataList.empty()) continue;
        const GuildDonationData &chosen = r->GetDonationData(), &reached = r->GetBeforeDonationData();
        // The table values are running totals, so the gain is the difference to the reached stage:
        // 120 at the chosen stage and 50 at the reached one show 70. A row left at its reached
        // stage adds 0.
        coins += chosen.ccumulateItemValue - reached.ccumulateItemValue;
        rewards += RewardAmount(chosen) - RewardAmount(reached);
        points += chosen.attendancePoint - reached.attendancePoint;
    }
    SetText(uGuildDonationCnt, CFunc::T(coins, true));
    SetText(uGetItemLabel0, CFunc::T(rewards, true));
    SetText(uGetItemLabel1, CFunc::T(points, true));

    dR = DonationReason::None;
    bool any = false;
    for (const auto& ref : gList) {
        const UIListItem_GuildDonation* r = ref.get();
        if (!r || r->gDataList.empty()) continue;
        const int32_t need = r->Need();
        const int32_t id = r->GetDonationData().donationItemId;
        // One slot the player cannot pay for blocks the whole donation, since all slots go out in
        // a single request. The loop ends at the first such slot, which then decides where the
        // disabled button leads.
        if (need >= 1 && DonationOwned(id) < need) {
            // Currency ids 1 and 2 carry the same numbers as the two currency reasons, so the cast
            // is direct. For another id the reason stays None and the disabled button answers with
            // a toast.
            if (id == 1 || id == 2) dR = static_cast<DonationReason>(id);
            Show(Btn_DonationDis, true);
            Show(Btn_Donation, false);
            return;
        }
        any |= need >= 1;
    }
    if (any) dR = DonationReason::AllZero;
    // Reached when no slot is short. The donate button shows if at least one slot needs something;
    // with all sliders at their reached stages the disabled one does.
    Show(Btn_Donation, any);
    Show(Btn_DonationDis, !any);
}

void UIGuildDonationPopup::OnClick_Donation() {
    std::vector<std::shared_ptr<qoDB::GuildDonationInfo>> list;
    for (const auto& ref : gList) {
        const UIListItem_GuildDonation* r = ref.get();
        // Slots left at their reached stage are not sent. The record's amount is the addition
        // asked for, unlike gInfo, where the same field holds what was given so far.
        if (!r || r->gDataList.empty() || r->Need() <= 0) continue;
        auto d = std::make_shared<qoDB::GuildDonationInfo>();
        d->itemType = r->GetDonationData().donationItemType;
        d->itemId = r->GetDonationData().donationItemId;
        d->donationAmount = r->Need();
        list.push_back(std::move(d));
    }
    if (list.empty()) return;
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildDonation(*m, list);
}

void UIGuildDonationPopup::OnClick_DonationDis() {
    // Relies on dR from the latest InitData. The two currency reasons open the way to the shop,
    // and any other reason gives the toast.
    if (dR == DonationReason::NotMyGoldCurrency)
        return UIStoreGoPopup::SetActive(true, kShopUi, static_cast<EUtil::ItemAcquisitionTargetValue>(7));
    if (dR == DonationReason::NotMyGemCurrency)
        return UIStoreGoPopup::SetActive(true, kShopUi, static_cast<EUtil::ItemAcquisitionTargetValue>(6));
    GuildUi::Toast("Txt_Guild_Donation_No_Select");
}

void UIGuildDonationPopup::OnClick_Rank() {
    UIGuildDonationRankPopup::SetActive(true);
}

void UIGuildDonationPopup::OnClick_Info() {
    UIOutsideInfoPopup::Open(EUtil::UserContents::NoContents, "Txt_Info_Donation_Coin_Title", "Txt_Info_Donation_Coin");
}

void UIGuildDonationPopup::OnClick_LeftItemInfo() {
    auto coin = std::make_shared<qoDB::ItemInfo>();
    coin->ItemType = EUtil::ItemType::Currency;
    coin->ItemID = static_cast<int32_t>(EUtil::CurrencyType::GuildCoin);
    UIGoodsInfoPopup::Open(coin);
}

void UIGuildDonationPopup::OnClick_RightItemInfo() {
    // The guild point is described by an icon name and text keys instead of an item record, so the
    // popup is filled directly, and only if it could be had.
    if (UIGoodsInfoPopup* p = UIGoodsInfoPopup::Inst())
        p->Initialize("Icon_Guild_Contribution", "Txt_Guild_Point", "Txt_Guild_Point_Dec");
}

void UIGuildDonationPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- the weekly ranking -----------------------------------------------------------------------

void UIListItem_GuildDonationRank::Init(int32_t p, const std::shared_ptr<qoDB::GuildMember>& member) {
    // A null member leaves the row's texts as they were. Otherwise the row keeps the member's
    // record along with the rank worked out from the position.
    if (!member) return;
    gMem = member;
    Rank = member->weeklyDonation < 1 ? 0 : p + 1;
    CFunc::SetRankingIcon(uRankBg.get(), Rank, true);
    SetText(uRankNum, std::to_string(Rank));
    SetText(uNickName, GuildUi::Escaped(member->name));
    SetText(uLv, GuildUi::UserLevelText(member->exp));
    SetText(uWeeklyPoint, CFunc::T(member->weeklyDonation));
    SetText(uTodayPoint, CFunc::T(member->dailyDonation));
}

void UIGuildDonationRankPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    Initialize();
}

void UIGuildDonationRankPopup::Initialize() {
    // The old rows go before the guild is checked, so without a guild or members the list is left
    // empty rather than out of date.
    GuildUi::Clear(uGrid.get());
    rows.clear();
    qoDB::Guild* g = GuildUi::MyGuild();
    if (!g || g->guildmemlist.empty()) return;
    // The state's member list itself takes the order, as the other guild screens then show it.
    std::stable_sort(g->guildmemlist.begin(), g->guildmemlist.end(), [](const auto& a, const auto& b) {
        // A missing member counts as 0 and sinks to the end. Weekly donations of 50, 0 and 80
        // become 80, 50, 0 and get the ranks 1, 2 and 0.
        return (a ? a->weeklyDonation : 0) > (b ? b->weeklyDonation : 0);
    });
    int32_t p = 0;
    for (const auto& m : g->guildmemlist) {
        GameObject* go = GuildUi::Row(UIListItem_GuildDonationRank::kTemplate, uGrid.get(), "Rank_" + std::to_string(p), 50.0f);
        if (!go) continue;
        auto* row = go->GetComponent<UIListItem_GuildDonationRank>();
        // The position advances for each row made, also for one whose member is null, to stay in
        // step with the list index that SetMyData uses.
        row->Init(p++, m);
        rows.emplace_back(row);
    }
    // Has to follow the sort, because the player's rank is the index in the sorted list.
    SetMyData();
}

void UIGuildDonationRankPopup::SetMyData() {
    qoDB::Guild* g = GuildUi::MyGuild();
    if (!g || !uMyRank.get()) return;
    // Stops at the first member with the player's id. If there is none, the own row keeps what it
    // showed before.
    for (size_t i = 0; i < g->guildmemlist.size(); ++i)
        if (g->guildmemlist[i] && g->guildmemlist[i]->userId == GuildUi::PlayerId())
            return uMyRank->Init(static_cast<int32_t>(i), g->guildmemlist[i]);
}

void UIGuildDonationRankPopup::OnClick_Exit() {
    SetActive(false);
}
