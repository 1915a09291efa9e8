// The battlefield of the running guild war: one tower per camp of both guilds, both guilds'
// names, marks, scores and power, the player's tickets, the time left in the war phase and a
// refresh with a cool-down. The map pans with one finger and zooms by pinching; the towers show
// more or less by zoom level. A tower asks for its camp, whose reply opens the camp screen.
// Reads the field model (GuildBattleFieldInfos) only, and clears it when it closes.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "enums/UnitEnums.h"
#include "screens/guildwar/GuildWarUi.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/GuildMarkWidgets.h"

class UIListItem_GuildWarTower : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildWarTower";
    engine::Ref<engine::GameObject> obj_MyLine, obj_EnmeyLine, obj_RebuildingTime, btn_Tower, obj_Combat, obj_Burning, obj_Destory,
        obj_DetailOrder;
    engine::Ref<engine::ui::UITexture> tex_CharIcon, tex_TowerImage;
    engine::Ref<engine::ui::UILabel> label_UserName, label_Progress, label_RebuildingTime;
    engine::Ref<engine::ui::UIProgressBar> slider_Progress;
    int32_t index = 0;
    bool isMy = false;

    void InitTower(bool my, int32_t campNumber);
    void ReInitTower(bool my, int32_t campNumber) { InitTower(my, campNumber); }
    void SetState();
    void SetFocus();
    void RebuildingTimer();
    void ZoomEnable(GuildWarUi::FieldZoom::ZoomState state);
    void OnClick_Tower();
};

// The map's touch pan and pinch zoom: the rules of GuildWarUi::FieldZoom on the touches of each
// frame, the size shown as the map's scale.
class GuildWarTouchZoomCom : public engine::MonoBehaviour {
public:
    GuildWarUi::FieldZoom zoom{GuildWarUi::FieldZoom::Config{}};
    float screenWidth = 1280, screenHeight = 720;
    void Update() override;
    void Apply();
};

class UIGuildWarBattleFieldPopup : public UIPopupBase<UIGuildWarBattleFieldPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarBattleFieldPopup"};
    static constexpr int32_t kSlots = 10;

    // The two guilds' panels: name, mark, score and battle power.
    engine::Ref<GuildUIInfoComponent> MyGuildInfo, EnemyGuildInfo;
    engine::Ref<engine::ui::UILabel> label_GuildWarTicket, label_WarRemainTime, label_RefreshDis;
    engine::Ref<engine::GameObject> obj_TicketTooltip, obj_NotMathing, btn_Refresh, btn_Refresh_Dis, map;
    engine::Ref<GuildWarTouchZoomCom> zoomCom;
    std::array<engine::Ref<engine::GameObject>, kSlots> myTowers, enemyTowers;
    int32_t refreshTime = 10;
    std::string refreshTimeText, warStartstateText, warEndStateText;

    // The formation of an attack (deck family 120, a slot other than the defence deck's 0)
    // covers the field: the field steps behind it and the other popups hide. A formation of
    // game mode 17 closing without a battle brings them back.
    static void CoverForFormation(EUtil::BattleSlotMode slotMode, int32_t slot);
    static void UncoverAfterFormation();

    void Initialize();
    void RecvRefresh();
    void SetTowerAllUpdate(bool my, int32_t campId);
    void SetTowerStateUpdate(bool my, int32_t campId);
    void SetTowerFocusUpdate(bool my, int32_t campId);
    void SetMapTouchEnable(bool enable);
    void SetDisableInfo();
    void SetEnableInfo();
    void ChangeMapZoomLayer(int32_t layer);
    void ChangeZoomState(GuildWarUi::FieldZoom::ZoomState state);
    void SetTicketCount();
    // The tower shown for a camp, if any.
    UIListItem_GuildWarTower* Tower(bool my, int32_t campId) const;

    void OnClick_Refresh();
    void OnClick_Chat();
    void OnClick_Exit();
    void OnClick_TicketInfo();
    void OnClick_TicketInfoClose();
    void OnClick_ZoomIn();
    void OnClick_ZoomOut();

    void Update() override;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    void SetUsersInfo();
    void SetTowerInfo(bool create);
    void OneSecond();
    void StartRefreshCoolDown();
    void RefreshTick();
    // The refresh button shown (true) or its greyed twin with the countdown (false).
    void SetRefreshBtnState(bool enable);
    bool pendingBuild_ = false;
    float secondTick_ = 0;
    std::optional<int32_t> refreshCount_;  // the cool-down's tick counter while it runs
    float refreshTick_ = 0;
};
