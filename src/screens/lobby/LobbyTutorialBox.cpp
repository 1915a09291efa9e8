// The idle-reward box during its tutorial: the box opens full (43200 s) with the rewards of the
// current tutorial step's reward group, and the tutorial hears that the list is shown. No
// request is sent.
#include <memory>

#include "data/ItemTables.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "net/SocketRequests.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIMessagePopup.h"
#include "state/ItemInfo.h"

namespace {

constexpr int32_t kFullBoxSeconds = 43200;

}  // namespace

void UIHud_Lobby::OnClick_TutorialBox() {
    auto& hooks = SocketRequestHooks::Get();
    const std::optional<int32_t> step = hooks.currentTutorialId ? hooks.currentTutorialId() : std::nullopt;
    const auto row = step ? UserDataBase::GetTutorialSequenceData(*step) : std::nullopt;
    if (!row) {
        Debug::Log("OnClick_TutorialBox: no running tutorial step", DLogType::Log);
        return;
    }
    UIMessagePopup::Rewards rewards;
    for (const ItemData& item : ItemDataBase::I().GetItemData(row->RewardGroupID)) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = item.ItemType;
        info->ItemID = item.ItemID;
        info->FreeAmount = item.Amount;
        rewards.push_back(std::move(info));
    }
    UIMessagePopup::SetActive(true, kFullBoxSeconds, std::move(rewards));
    if (hooks.tutorialWaitAction) hooks.tutorialWaitAction(LobbyUi::kWaitAutoBattleRewardList);
}
