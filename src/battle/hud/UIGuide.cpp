#include "battle/hud/UIGuide.h"

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattlePause.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UICommonPopup.h"

using engine::GameObject;

namespace BattleClient {

namespace {
void ShowMarker(const engine::Ref<GameObject>& marker, bool on) {
    if (GameObject* g = marker.get(); g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

UIGuide* UIGuide::Build(GameObject& parent) {
    GameObject* root = engine::ui::Build::Child(parent, "UIGuide");
    auto* guide = root->AddComponent<UIGuide>();
    guide->Guide = engine::ui::Build::Sprite(root, "Guide", "Icon_Guide_Hand", 80, 80, 5)->gameObject();
    guide->Guide->SetActive(false);
    return guide;
}

void UIGuide::SetStop(bool set) {
    stop = set;
    ShowMarker(Guide, false);
    if (set) Reset();
}

void UIGuide::Reset() {
    curTime = 0;
    ShowMarker(Guide, false);
    guideOn = false;
    GuideUnitID = 0;
}

bool UIGuide::IsGuideOff() const {
    if (stop) return true;
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return true;
    // Only free tutorials let the guide run; the battle knows no free tutorial yet.
    if (client->Total().Setup().IsTutorial) return true;
    if (client->ActionController().IsCurrentCommand()) return true;
    const bool ready = client->IsMyTurnC() && client->IsMyTurn() && !UICommonPopup::GetActive() &&
                       !UIBattlePause::GetActive() && !UIBattleLog::GetActive() && !client->UI().SendSelectStatus &&
                       !client->IsGameEnd() && client->ActionPoint() > 0 && !client->IsFullAuto();
    return !ready;
}

void UIGuide::GuideOn() {
    guideOn = true;
    GameLogic_Client* client = GameLogic_Total::CurrentClient();
    if (!client) return;
    GuideUnitID = client->GetGuideOnCharacter(client->MyTeamIndex());
    if (GuideUnitID != 0) ShowMarker(Guide, true);
}

void UIGuide::Update() {
    if (IsGuideOff()) {
        Reset();
        return;
    }
    if (guideOn) return;
    curTime += engine::Time::deltaTime();
    if (curTime >= guideTime)
        GuideOn();
    else
        ShowMarker(Guide, false);
}

}  // namespace BattleClient
