// The profile popups: UIUserInfoPopup shows the player's own profile (and offers the nickname
// change), UIUserInfoShowPopup another player's (and offers a private message). Both show the
// portrait's owner, account id, level and guild, and per tab (main story and the three arenas) the
// mode's record; a tab the profile has not received yet is asked for with "lobby:getProfile".
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class BattleUserUnit;
class TotalUserProfile;
}
class Profile_SeasonInfo;

// The tabs of a profile and their battle-slot modes.
namespace ProfileTabs {
enum class LeftToggleType : int32_t { Advance = 0, Collosseum = 1, FairArena = 2, AdvanceArena = 3 };
LeftToggleType GetLeftToggleFromSlotMode(EUtil::BattleSlotMode mode);
EUtil::BattleSlotMode SlotModeOf(LeftToggleType tab);
LeftToggleType TabOfToggleName(std::string_view name);
// The statistics blocks of the first tab: final ("Toggle01_00") and accrued ("Toggle01_01").
enum class AdvanceToggleType : int32_t { Final = 0, Accrue = 1 };
AdvanceToggleType BlockOfToggleName(std::string_view name);
const char* DeckTitleKey(LeftToggleType tab);
// The nickname a profile shows: guest names ("play_...") read as the summoner text; other
// players' mark-up is escaped.
std::string ShownNickName(const std::string& name);
}  // namespace ProfileTabs

template <class T>
class UIUserInfoPopupBase : public UIPopupBase<T> {
public:
    using Profile = std::shared_ptr<qoDB::TotalUserProfile>;
    using Tab = ProfileTabs::LeftToggleType;

    engine::Ref<engine::ui::UILabel> label_NickName, label_UserID, label_GuildName, label_UserLevel,
        label_CurrentToggleText, label_LastStage, label_DeckName, label_BattlePower;
    engine::Ref<engine::GameObject> spr_emptyGuild;
    engine::Ref<engine::ui::UITexture> tex_ProfileIcon;
    // The guild's mark over its background.
    engine::Ref<engine::ui::UITexture> tex_GuildMark, tex_GuildMarkBG;
    // The first tab's statistics: counts, and the favourite unit, symbol and spell (each item
    // with a "label_Name" child), all under obj_AdvanceInfo, which shows on that tab only.
    engine::Ref<engine::GameObject> obj_AdvanceInfo;
    engine::Ref<engine::ui::UILabel> label_TotalUnitCount, label_TotalSkillCount, label_TotalExclusiveEquipmentCount;
    engine::Ref<engine::GameObject> listItem_Unit, listItem_Symbol, listItem_Spell;
    // The tabs' toggles: the one of the shown tab is on.
    struct LeftToggle {
        Tab type = Tab::Advance;
        engine::Ref<engine::ui::UIToggle> toggle;
    };
    std::vector<LeftToggle> leftToggles;
    // The statistics-block drop-down (its two choices), open while active; the caption's button
    // opens it.
    engine::Ref<engine::GameObject> toggle_Advance;
    // The deck's slot holders (index = position - 1): a unit card and a spell card per slot.
    std::vector<engine::Ref<engine::Transform>> tr_MyUnits, tr_MySkills;
    // The season records of the three arena tabs.
    engine::Ref<Profile_SeasonInfo> CollosseumInfo, FairArenaInfo, AdvanceArenaInfo;
    Tab leftToggle = Tab::Advance;
    ProfileTabs::AdvanceToggleType advanceToggle = ProfileTabs::AdvanceToggleType::Final;
    Profile totalUserProfile;
    const Profile& TotalUserProfile() const { return totalUserProfile; }

    void SetNickName(const std::string& name);
    // The portrait's unit or costume icon in tex_ProfileIcon.
    void SetProtraitIcon(int32_t portrait);
    void SetGuildIcon(int64_t guildId, const std::string& guildName, int32_t markIcon, int32_t markBackground);
    void InitToggle(EUtil::BattleSlotMode mode);
    void ClickLeftToggle(Tab tab);
    void RecvChangeData();
    EUtil::BattleSlotMode GetCurentBattleSlotMode() const { return ProfileTabs::SlotModeOf(leftToggle); }
    void OnClick_LeftToggle(engine::GameObject* toggle);
    void SetAdvanceInfo();
    void SetDeckInfo(EUtil::BattleSlotMode mode, const std::string& title);
    void SetUnitDeckInfo(EUtil::BattleSlotMode mode);
    // A deck unit card's tap: the unit in the detail popup, browsing every unit of that deck.
    static void ListItemUnit_OnClick(const qoDB::BattleUserUnit& pressed,
                                     const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& deck);
    void SetSkillDeckInfo(EUtil::BattleSlotMode mode);
    void Clear();
    void ClickAdvanceToggle(ProfileTabs::AdvanceToggleType block);
    void OnClick_StageToggle(engine::GameObject* toggle);
    void OnClick_AdvanceToggleOpen();
    void OnClick_AdvanceToggleClose();
    void OnClick_Exit() { UIPopupBase<T>::SetActive(false); }

protected:
    void SetCommonInfo();
    // Each tab's toggle on exactly when it is the shown tab.
    void ShowLeftToggles(bool notify);
    virtual bool IsOwnPopup() const = 0;
    // The own popup hides the spell count behind a lock while the spell profile is closed.
    virtual void SetSpellLock() {}
};

class UIUserInfoPopup : public UIUserInfoPopupBase<UIUserInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUserInfoPopup"};
    engine::Ref<engine::GameObject> btn_NickNameChange, btn_PortraitChange, btn_LockSpell;

    void Initialize(Profile profile, EUtil::BattleSlotMode mode, bool portraitChange);
    void SetUserInfo();
    bool IsMyData() const;
    void PhotoChange();
    void SetChangeNickName(const std::string& name);
    void OnClick_NickNameChange();
    void OnClick_PortraitIconChange();
    void OnClick_LockSpell();

    // Connects the profile, portrait and nickname replies to the two popups.
    static void WireHooks();

protected:
    bool IsOwnPopup() const override { return true; }
    void SetSpellLock() override;
};

class UIUserInfoShowPopup : public UIUserInfoPopupBase<UIUserInfoShowPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIUserInfoShowPopup"};

    void Initialize(Profile profile, EUtil::BattleSlotMode mode);
    void SetUserInfo();
    void OnClick_PrivateMessage();
    void OnAfter_PrivateMessage();

protected:
    bool IsOwnPopup() const override { return false; }
};
