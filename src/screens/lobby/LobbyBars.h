// The lobby's bars: the top bar (UITop: name, level and experience, trophies, gold, gems and
// PvE tickets), the bottom bar (UIDown: home, roster, summon, shop, community and box buttons,
// the medal gauge and the buttons' notice bubbles) and the left bar (UILeft: mail, rank,
// inventory, mission, replay, story and zoom buttons with their new marks and level locks).
// Each is a component of the lobby HUD's template with at most one enabled instance, reached
// through GetInst; they fill themselves from the player's records when enabled.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

struct InitUserLevelData;
namespace qoDB {
class LobbyNew;
}
namespace base {
class DateTime;
}

// The user level row of the player's experience (none without a player or a row).
std::optional<InitUserLevelData> LobbyPlayerLevelRow();
// The three bars under the lobby HUD's root, as the HUD's template lays them out.
void BuildLobbyBars(engine::GameObject* parent);

class UITop : public engine::MonoBehaviour {
public:
    static UITop* GetInst() { return s_inst; }
    static void SetEnable(bool flag);

    engine::Ref<engine::ui::UILabel> label_NickName, label_UserLevel, label_UserLevelValue, label_Trophy,
        label_Gold, label_Cash, label_PveTicket, Label_PveTicketTime, label_Material_01, label_Material_02,
        label_Material_05;
    engine::Ref<engine::ui::UISlider> progress_Level;
    engine::Ref<engine::GameObject> gPveTime, goodsInfoOn, goodsInfoOff, obj_MaxExp;
    bool isShowUpgradeItem = false;
    int32_t nProductID = -1;
    int32_t nGem = -1;

    void SetUserInfo(bool isInit);
    void SetCashInfo();
    void UserInfoUpdate();
    void SetExp(int32_t exp);
    void MaxExpSet(int32_t curLevel, int32_t curShowExp);
    // The full bar of the top level with its marker (the bar and the number run no animation
    // here that would need stopping first).
    void SetEXP(int32_t setEXP);
    void RollingEXP(int32_t startExp, int32_t finExp, int32_t staticValue);
    void RollingExpMax(int32_t finExp);
    void SetLevelUp(int32_t level, int32_t maxExp);
    void SetPveTicketTime(int32_t nTime, const std::string& szTime);
    void ActiveGoodsInfo(bool isActive);

    void Shop_OnClick(engine::GameObject* pressed);
    void ShopOnClick();
    void ShopNoClick();
    void PveTicket_OnClick();
    void UpgradeItem_OnClick();
    void UpgradeItemOnClick();
    void Option_OnClick();
    void OptionOnClick();
    void ChargeInfoAfter(int32_t nCnt);
    void TicketYes();
    void ChargeAfter();
    void GoodsInfo_OnClick() {}
    void UserInfo_OnClick() {}
    void UserInfoOnClick() {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static inline UITop* s_inst = nullptr;
};

class UIDown : public engine::MonoBehaviour {
public:
    static UIDown* GetInst() { return s_inst; }
    static void SetEnable(bool flag);

    engine::Ref<engine::GameObject> notice_Gacha, notice_Shop, notice_Friend, notice_Box;
    engine::Ref<engine::ui::UILabel> label_MedalCount;
    engine::Ref<engine::ui::UISlider> slider_Medal;
    engine::Ref<engine::GameObject> medalGage, medalLack, medalOpen, medalDis, lock_Box;
    bool IsSocialGuildBox = false, IsSocialFriendUpodate = false, IsSoicalFriendGameUpdate = false,
         IsSocialGuildUpdate = false;

    void Lobby_OnClickTo();
    void Lobby_OnClick();
    void LobbyOnClick();
    void Formation_OnClick();
    void FormationOnClick();
    void Shop_OnClick();
    void ShopOnClick();
    void Gacha_OnClick();
    void GachaOnClick();
    void Friend_OnClick();
    void Box_OnClick();
    void BoxOnClick();
    void LockBox_OnClick();
    void ShopOnClickSet() {}
    void GachaOnClickSet() {}
    void FriendOnClick() {}
    void InitDown();
    void ActiveLeft();
    void SetMedal();
    void SetDownLock();
    void NoticeOn(const qoDB::LobbyNew& lobbyNew);
    void SocialMarkUpdate();

    void OnEnable() override;
    void Start() override { OnEnable(); }
    void OnDestroy() override;

private:
    static inline UIDown* s_inst = nullptr;
};

class UILeft : public engine::MonoBehaviour {
public:
    static UILeft* GetInst() { return s_inst; }
    static void SetEnable(bool flag);

    engine::Ref<engine::GameObject> messageNewMark, RankNew, MissionNew, RoomNew, RequestNew, InstanceQuestNotice;
    engine::Ref<engine::GameObject> lock_Rank, lock_Inven, lock_Mission, lock_Replay, lock_Request, lock_House;
    engine::Ref<engine::GameObject> Menu_Group;

    void MessageOnClick();
    void Album_OnClick();
    void ReplayOnClick();
    void MissionOnClicc();
    void BeginnerMission_OnClick();
    void RankOnClick();
    void InventoryOnClick();
    void ZoomClick();
    void Lock_OnClick(engine::GameObject* pressed);
    void StoryOnClick() {}
    void NoticeClick() {}
    void RequestClick() {}
    void RoomClick() {}
    void AttendClick() {}
    void Pass_OnClick() {}
    void SetActive(bool flag);
    void SetLockBtn();
    void NoticeOn(const qoDB::LobbyNew& lobbyNew);
    void SetSeasonStart(const base::DateTime& seasonStart);
    void SetMessageNewMark(bool flag);
    void SetRoomNewMark();
    void SetRequestNewMark();

    void OnEnable() override;
    void Start() override { OnEnable(); }
    void OnDestroy() override;

private:
    static inline UILeft* s_inst = nullptr;
};
