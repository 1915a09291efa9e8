#include "roads/NoSpellArenaRoad.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/scene/BattleScene.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIDriver.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "screens/arena/UINospellArena_Popup.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/formation/UIFormation.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/ArenaRecords.h"

namespace RoadKit {

namespace {

struct NoSpellRoadState {
    bool claimTried = false;
    bool claimed = false;
    bool refused = false;  // the claim's refusal was shown
    bool infoSeen = false;  // the claimed step's item information read and closed
    bool matched = false;
    bool battleSeen = false;  // the relayed battle's scene was entered
    bool editLockSeen = false;  // team editing showed why the spell list is not there
    // Then the automatic formation: its button, its question answered, the deck it made read.
    bool autoPressed = false;
    bool autoRead = false;
    std::string deckBefore;
};
NoSpellRoadState& NoSpellRoad() {
    static NoSpellRoadState s;
    return s;
}

UINospellArena_Popup* NoSpellScreen() {
    return UINospellArena_Popup::GetActive() ? UINospellArena_Popup::GetInst() : nullptr;
}

// The screen with nothing over it.
bool NoSpellIdle() {
    return NoSpellScreen() && !UIFormation::GetActive() && !UIStoreResultPopup::GetActive() &&
           !UIGoodsInfoPopup::GetActive() && !MessageOpen();
}

// The formation with nothing over it, its buttons in place.
UIFormation* Formation() {
    return UIFormation::GetActive() && !MessageOpen() && FormationButtonsInPlace() ? UIFormation::GetInst() : nullptr;
}

// The deck being edited as the board shows it: "position:unit" in the deck's order.
std::string DeckShown(const UIFormation& f) {
    std::string out;
    if (!f.currentSlot) return out;
    for (const auto& u : f.currentSlot->Units)
        if (u) out += (out.empty() ? "" : " ") + std::to_string(u->Pos) + ":" + std::to_string(u->UnitID);
    return out;
}

bool InNoSpellBattle() {
    StageManager* stage = Managers::I() ? Managers::I()->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::BattleZone && NoSpellRoad().matched;
}

}  // namespace

HeadlessScript::Script NoSpellArenaRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "nospell-arena-road";
    NoSpellRoad() = {};
    s.rules.push_back(TouchWhen("lobby: no-spell arena", [] { return InLobbyWithoutBattle() && !NoSpellScreen(); },
                           "Btn_NoSpellArena/UnLock"));
    // The lobby shows the arena's button only while its event runs, and locked until the player's
    // story opens it (an account that has played the day on another world).
    s.unavailable = [] {
        if (NoSpellRoad().claimTried || NoSpellRoad().matched || NoSpellScreen() || !InLobbyWithoutBattle() ||
            engine::ui::UIDriver::FindShowing("Btn_NoSpellArena/UnLock"))
            return std::string();
        return engine::ui::UIDriver::FindShowing("Btn_NoSpellArena/Lock")
                   ? std::string("the lobby shows the no-spell arena locked")
                   : std::string("the lobby shows no no-spell arena");
    };
    // The first step (1 win) is claimable: its icon pressed once, the claim's rewards, the step
    // marked claimed; a refused claim leaves the screen to the battle.
    HeadlessScript::Rule claim{"no-spell arena: claim the first step", {}, 1};
    claim.when = [] {
        UINospellArena_Popup* p = NoSpellScreen();
        return NoSpellIdle() && !NoSpellRoad().claimTried && !p->RewardComs.empty() && p->RewardComs[0] &&
               p->RewardComs[0]->obj_RewardNow && p->RewardComs[0]->obj_RewardNow->activeSelf();
    };
    claim.act = [] {
        NoSpellRoad().claimTried = true;
        NoSpellScreen()->RewardComs[0]->OnClick();
    };
    s.rules.push_back(std::move(claim));
    s.rules.push_back(TouchWhen("rewards: close", [] { return UIStoreResultPopup::GetActive(); }, "UIStoreResultPopup/btn_Close"));
    HeadlessScript::Rule claimed{"no-spell arena: the step claimed", {}, 1};
    claimed.when = [] {
        UINospellArena_Popup* p = NoSpellScreen();
        return NoSpellIdle() && p->_data && p->_data->rewardSeq == 1 && p->RewardComs[0]->obj_Complete &&
               p->RewardComs[0]->obj_Complete->activeSelf();
    };
    claimed.act = [] {
        NoSpellRoad().claimed = true;
        Say("nospell-arena-road: the first step is claimed and marked");
    };
    s.rules.push_back(std::move(claimed));
    HeadlessScript::Rule refused{"no-spell arena: the claim refused", {}, 1};
    refused.when = [] { return NoSpellRoad().claimTried && !NoSpellRoad().claimed && MessageOpen(); };
    refused.act = [] {
        NoSpellRoad().refused = true;
        Say("nospell-arena-road: the claim is refused with its message");
    };
    // Ahead of the shared message rule, which closes the box in the same look.
    s.rules.insert(s.rules.begin(), std::move(refused));
    // The claimed step claims no more: pressed again it shows its item's information.
    HeadlessScript::Rule again{"no-spell arena: the claimed step pressed again", {}, 1};
    again.when = [] { return NoSpellIdle() && NoSpellRoad().claimed && !NoSpellRoad().infoSeen; };
    again.act = [] { NoSpellScreen()->RewardComs[0]->OnClick(); };
    s.rules.push_back(std::move(again));
    s.rules.push_back(StepWhen("no-spell arena: the claimed step's item", [] {
        return UIGoodsInfoPopup::GetActive() && !MessageOpen() && !NoSpellRoad().infoSeen;
    }, [] {
        NoSpellRoad().infoSeen = true;
        UIGoodsInfoPopup* info = UIGoodsInfoPopup::GetInst();
        Say("nospell-arena-road: the claimed step shows its item \"" +
            (info && info->label_ItemName ? info->label_ItemName->text() : std::string()) + "\"");
    }));
    s.rules.push_back(TouchWhen("item information: close", [] { return UIGoodsInfoPopup::GetActive() && NoSpellRoad().infoSeen; },
                                "UIGoodsInfoPopup/btn_Exit"));
    s.rules.push_back(TouchWhen("no-spell arena: battle", [] {
        return NoSpellIdle() && ((NoSpellRoad().claimed && NoSpellRoad().infoSeen) || NoSpellRoad().refused) &&
               !NoSpellRoad().matched;
    },
                           "UINospellArena_Popup/btn_BattleReady"));
    // Team editing first: where the spell list stands elsewhere, the screen says why it is not
    // there; leaving it returns to the start.
    s.rules.push_back(TouchWhen("formation: team editing", [] {
        UIFormation* f = Formation();
        return f && !f->isMakeTeamClick && !NoSpellRoad().editLockSeen;
    }, "UIFormation/objs_ShowMode/BtnAni/btn_MakeTeam"));
    s.rules.push_back(StepWhen("formation: the spell list's no-spell reason", [] {
        UIFormation* f = Formation();
        return f && f->isMakeTeamClick && !NoSpellRoad().editLockSeen && f->obj_SkillLock2_NoSpellArenaCondition.get() &&
               f->obj_SkillLock2_NoSpellArenaCondition->activeInHierarchy();
    }, [] {
        NoSpellRoad().editLockSeen = true;
        engine::render::Screenshots::CaptureNow("formation: the spell list's no-spell reason");
        Say("nospell-arena-road: team editing shows why no spell list is there");
    }));
    // The automatic formation rebuilds the deck from the player's strongest units, after its
    // question; leaving team editing puts the saved deck back.
    HeadlessScript::Rule autoForm{"formation: automatic formation", {}, 1};
    autoForm.target = [] {
        UIFormation* f = Formation();
        if (!f || !f->isMakeTeamClick || !NoSpellRoad().editLockSeen || NoSpellRoad().autoPressed) return std::string("-");
        return std::string("UIFormation/objs_EditMode/BtnAni/obj_BtnAutoEquip/btn_AutoFormation");
    };
    s.rules.push_back(std::move(autoForm));
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule != "formation: automatic formation") return;
        NoSpellRoad().autoPressed = true;
        if (UIFormation::GetActive()) NoSpellRoad().deckBefore = DeckShown(*UIFormation::GetInst());
    };
    s.rules.push_back(StepWhen("formation: the automatic deck", [] {
        UIFormation* f = Formation();
        return f && f->isMakeTeamClick && NoSpellRoad().autoPressed && !NoSpellRoad().autoRead && f->currentSlot &&
               !f->currentSlot->Units.empty() && f->_slotChange;
    }, [] {
        NoSpellRoad().autoRead = true;
        UIFormation* f = UIFormation::GetInst();
        engine::render::Screenshots::CaptureNow("formation: the automatic deck");
        Say("nospell-arena-road: the automatic formation places " + std::to_string(f->currentSlot->Units.size()) +
            " units (" + DeckShown(*f) + "; before: " + NoSpellRoad().deckBefore + ")");
    }));
    s.rules.push_back(TouchWhen("formation: leave team editing", [] {
        UIFormation* f = Formation();
        return f && f->isMakeTeamClick && NoSpellRoad().autoRead;
    }, "UIFormation/objs_EditMode/BtnAni/btn_CancelSaveTeam"));
    s.rules.push_back(TouchWhen("formation: start", [] {
        UIFormation* f = Formation();
        return f && !f->isMakeTeamClick && NoSpellRoad().editLockSeen;
    }, "UIFormation/Btn_Start", 2));
    HeadlessScript::Rule matched{"no-spell arena: matched", {}, 1};
    matched.when = [] { return UIPVPMathing::GetActive(); };
    matched.act = [] { NoSpellRoad().matched = true; };
    s.rules.push_back(std::move(matched));
    // The server plays the battle to its result; leaving it reopens the no-spell arena.
    s.rules.push_back(StepWhen("no-spell arena: in its relayed battle", [] { return InNoSpellBattle() && !NoSpellRoad().battleSeen; },
                           [] { NoSpellRoad().battleSeen = true; }));
    s.rules.push_back(TouchWhen("no-spell result: exit", [] { return NoSpellRoad().battleSeen; }, "UIBattleResult/obj_GoLobby_Screen"));
    s.goal = [] {
        return NoSpellRoad().battleSeen && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && InLobby() &&
               NoSpellIdle();
    };
    s.goalText = "back in the no-spell arena after its relayed battle's result";
    return s;
}

}  // namespace RoadKit
