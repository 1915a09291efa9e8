// Founding a guild: the name (checked free by the server first), the mark, the join method and
// condition, the introduction and the gold cost ("CREAETE_GOLD"). A changed name must be
// checked again before the guild can be founded.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/SocialEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIGuildcreationPopup : public UIPopupBase<UIGuildcreationPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildcreationPopup"};

    engine::Ref<engine::ui::UITexture> uIcon, uIconBg;
    engine::Ref<engine::ui::UILabel> uLabelGold, uLabelGem, uJoinTp, uLimitTp, uLimitLevel, label_CreateGold;
    engine::Ref<engine::ui::UIInput> uGuildName, uGuildIntro;
    engine::Ref<engine::GameObject> uJoinType, LimitToggle, limitLeftArrow, limitRightArrow;

    EUtil::GuildJoinType jType = EUtil::GuildJoinType::FREE;
    EUtil::GuildJoinRestriction limitType = EUtil::GuildJoinRestriction::Level;
    int32_t nLimitValue = 0;
    int32_t nLimitValueEtc = 0;
    int32_t MarkID = 1, MarkBgID = 1;
    bool isNameCheck = false;
    int32_t createGold = -1;

    void OnClick_NameCheck();
    void NameCheckAfter(bool free);
    void OnNameChanged();
    void OnClick_Mark();
    void SetMark(int32_t mark, int32_t background);
    void OnClick_JoinTypeOpen();
    void OnClick_JoinType(engine::GameObject* chosen);
    void OnClick_JoinOptionClose();
    void OnClick_LimitOpen();
    void OnClick_LimitType(engine::GameObject* chosen);
    void OnClick_JoinLimitClose();
    void OnClick_Left();
    void OnClick_Right();
    void OnClick_CreateGuild();
    void OnClick_StoreGold();
    void OnClick_StoreGem();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;

private:
    void ShowValue();
    // The name the last check found free; a name typed since must be checked again.
    std::string checkedName_;
};
