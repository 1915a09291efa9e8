// The infinity tower: four floors around the current one (the lowest not cleared), the selected
// floor's enemies and rewards, the friends standing on each floor, and the hand-over of the
// current floor to the formation (battle-slot mode 30, game mode 15). Opened by the
// "towerBattle:info" reply ("UITower.SetActive"; "UITower.OnBattle_Click" for an entry that asks
// for the battle at once).
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "data/DungeonDataBase.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

// A friend's place in the tower.
struct fRank {
    int32_t floor = 0;
    int64_t userId = 0;
    std::string name;
    int32_t portrait = 0, exp = 0, guildId = 0;
    std::string guildName;
    // "floor", "userId", "exp", "portrait", "guildId" as integers, "name" as text, and the guild's
    // name only for a guild id of 1 or more (else the text of "Txt_UserInfo_Guild_None").
    static fRank Read(const SocketJSONObject::Ptr& data);
};

class UITower;

class UITowerFloor : public engine::MonoBehaviour {
public:
    static constexpr engine::Color SelectColor{0.46666667f, 0.7764706f, 1.0f, 1.0f};
    static constexpr engine::Color noSelectColor{0.6431373f, 0.6431373f, 0.6431373f, 1.0f};

    int32_t floorCnt = 0;
    int32_t storyIndex = 0;
    std::vector<fRank> friendInfo;
    engine::Ref<engine::ui::UILabel> ufloor, gFriendLabel, gLock_StoryLabel;
    engine::Ref<engine::GameObject> gSelect, gLock, gLock_Story, gClear, gBoss, gFriend;
    engine::Ref<engine::ui::UITexture> gFriendIcon;  // the first friend's portrait
    engine::Ref<UITower> owner;

    void OnSelectFloor(int32_t i, int32_t nFloor, const std::vector<fRank>* fInfo, bool isEnd);
    void OnSelectFloor(int32_t nFloor);
    void OnFriend(const std::vector<fRank>& fInfo);
    void OnClickFriend();
    void OnClick();
    void OnDisable() override { friendInfo.clear(); }
};

// A friend's row of the floor's friend list; a press opens the friend's profile.
class UIListItem_TowerFloorInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> uIcon;  // the portrait
    engine::Ref<engine::ui::UILabel> userName, guildName;
    int64_t userId = -1;  // -1 until filled

    void Init(const fRank& fFriend);
    void OnClick_User();
};

class UITowerFloorInfoPopup : public UIPopupBase<UITowerFloorInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UITowerFloorInfoPopup"};
    int32_t nFloor = 0;
    std::vector<fRank> friendInfo;
    engine::Ref<engine::ui::UILabel> uFloor;
    engine::Ref<engine::GameObject> uGrid;

    static void SetActive(bool bActive, int32_t floor, const std::vector<fRank>& list);
    using UIPopupBase<UITowerFloorInfoPopup>::SetActive;
    void InitData();
    void OnClick_Exit();
};

class UITower : public UIPopupBase<UITower> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UITower"};

    int32_t currentFloor = -1;
    int32_t selectFloor = -1;
    bool isEnd = false;
    int32_t lastskillindex = 0;
    SocketJSONObject::Ptr friendData;
    std::vector<fRank> FriendList;
    std::optional<TowerDungeonData> tData;

    std::vector<engine::Ref<UITowerFloor>> gTower;  // index 0 lowest
    engine::Ref<engine::ui::UILabel> uFloor, uBossName, uBossSubName, uPower, uSymbol;
    // The rewards' middle, where the tutorial points at them (SetPos places it).
    engine::Ref<engine::Transform> tr_RewardGrid;
    void SetPos();
    engine::Ref<engine::GameObject> rewardGrid, btnOK, battlebtnEffect, btnDisable, btnDisable_Complete, Lock_Story,
        tutorialAlarm, stageNormal, stageBoss, tr_BossPos, tr_TowerCenter, objMesh;
    std::vector<engine::Ref<engine::GameObject>> gEnemy;  // each with its portrait "Icon_Ch_L"
    std::vector<engine::Ref<engine::ui::UILabel>> gEnemyName;
    engine::Ref<engine::ui::UITexture> texSymbol;
    bool rewardsGreyed = false;

    // true: opens the screen (a floor above the top becomes the top, cleared); false closes it.
    static void SetActive(bool bActive, SocketJSONObject::Ptr fData, int32_t floor, int32_t lastskillindex);
    using UIPopupBase<UITower>::SetActive;
    void Init();
    void FriendDataSet();
    std::vector<fRank> GetFloorFriend(int32_t nFloor) const;
    void InitData(int32_t nFloor);
    void UpdateData(int32_t nFloor);
    void SetGuide(int32_t nFloor);
    void SetEnemy(int32_t index);
    void OnClick_Floor(UITowerFloor* obj);
    void OnBattle_Click();
    void OnClick_BattleDis();
    void OnClose_Click();

    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void SetRewards(int32_t groupId, bool greyed);
};
