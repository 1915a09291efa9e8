// The guild's settings and mark: the settings screen (read-only for members; notice,
// introduction, join method and condition for the leader and vice leaders, with the mark, the
// member list, the applicants, leaving and the shops) and the mark screen (pages of ten mark
// icons and backgrounds, for a new guild or as a paid change).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/SocialEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_Guildmark : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Guildmark";
    int32_t nIndex = 0;
    int32_t ntype = 0;  // 0 background, 1 mark
    engine::Ref<engine::ui::UITexture> uTex;
    engine::Ref<engine::GameObject> gSelect, gLock;
    void Init(int32_t kind, int32_t number);
};

class UIGuildMarkPopup : public UIPopupBase<UIGuildMarkPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildMarkPopup"};
    static constexpr int32_t kLastBgPage = 4;
    static constexpr int32_t kLastMarkPage = 6;
    // The page of a picture number (1 to 10 on page 0); none outside 1 .. (last page + 1) * 10.
    static int32_t PageOf(int32_t number, int32_t lastPage, int32_t current);

    bool IsCreate = false;
    int32_t nBeforeIcon = 1, nBeforeIconBg = 1, nSelectIcon = 1, nSelectIconBG = 1;
    int32_t nIconCategory = 0, nBGCategory = 0;
    engine::Ref<engine::ui::UITexture> uResultMark, uResultMarkBg, uSelectMark, uSelectMarkBg;
    engine::Ref<engine::GameObject> uMarkGrid, uMarkBgGrid, gMarkLeftBtn, gMarkRightBtn, gBGLeftBtn, gBGRightBtn, gGold;

    static void SetActive(bool active, bool isCreate, int32_t mark, int32_t background);
    using UIPopupBase<UIGuildMarkPopup>::SetActive;

    void BuildGrid(bool marks);
    // A tapped cell of the background grid or of the mark grid.
    void OnClick_MarkBG(UIListItem_Guildmark* cell);
    void OnClick_MarkIcon(UIListItem_Guildmark* cell);
    void BGSelected();
    void IconSelected();
    void OnClick_BgLeft();
    void OnClick_BgRight();
    void OnClick_IconLeft();
    void OnClick_IconRight();
    void OnClick_Save();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};

class UIGuildSettingPopup : public UIPopupBase<UIGuildSettingPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildSettingPopup"};

    EUtil::GuildMemberType mType = EUtil::GuildMemberType::EMPTY;
    int32_t nMark = 0, nMarkBg = 0;
    EUtil::GuildJoinType jType = EUtil::GuildJoinType::FREE;
    EUtil::GuildJoinRestriction limitType = EUtil::GuildJoinRestriction::Level;
    int32_t nLimitValue = 0, nLimitValueEtc = 0;

    engine::Ref<engine::GameObject> gMember, gMaster, gMaster_btn, uEdit0, uEdit1, uMasterJoinType, LimitToggle;
    // The drop-down's two method choices.
    engine::Ref<engine::GameObject> uMasterJoinTypeFree, uMasterJoinTypeNotFree;
    engine::Ref<engine::ui::UILabel> uMemberLevel, uMemberName, uMemberMasterName, uMemberNum, uMemberJoinType,
        uMemberJoinType2, uMemberIntro, uMemberNotice, uMemberLemitLevel, uMaterLevel, uMaterName, uMaterMasterName,
        uMaterNum, uMaterJoinType, uMasterJoinType2, uLimitTp, uMasterLimitLevel, uMasterOutLabel, uLabelGold, uLabelGem;
    engine::Ref<engine::ui::UIInput> uMasterNotice, uMasterIntro;
    engine::Ref<engine::ui::UITexture> uIcon, uIconBg;

    void InitSetting();
    void MarkChange();
    void UpdateCurrency();
    void GuildJoinTypeDetail(EUtil::GuildJoinType type);

    void OnClick_JoinTypeOpen();
    void OnClick_GuildJoinType(engine::GameObject* chosen);
    void OnClick_GuildJoinTypeEnd();
    void OnClick_LimitOpen();
    void OnClick_LimitType(engine::GameObject* chosen);
    void OnClick_JoinLimitClose();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_GuildEditApply();
    void OnYesApply();
    void OnClick_MarkChange();
    void OnClick_JoinAccept();
    void OnClick_GuildMemberList();
    void OnClick_GuildWithdraw();
    void OnYes();
    void OnClick_GuildBreakup();
    void OnClick_StoreGold();
    void OnClick_StoreGem();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;

private:
    int32_t& EditedValue();
    void ShowValue();
    void ShowJoinChoice();
};
