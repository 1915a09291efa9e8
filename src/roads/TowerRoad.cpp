#include "roads/TowerRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/hud/UIBmodeGuide.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/host/SdkStandIn.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UICamera.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/battle_result/BattleStatics.h"
#include "screens/battle_result/UIBattleResult.h"
#include "screens/formation/FormationCards.h"
#include "screens/formation/UIFormation.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "data/SkillCommonData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/pve/UITower.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitPresentations.h"
#include "data/MonsterDataBase.h"
#include "state/OtherUsers.h"
#include "state/EventManager.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UIExpandLabel.h"
#include "state/User.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the infinity tower road

int32_t PlayerTowerFloor() {
    const qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->LastTowerFloor : 0;
}
int32_t& TowerRoadStartFloor() {
    static int32_t floor = 0;
    return floor;
}

// The formation's first spell in its deck slots, looked at before the start: opened, read, closed.
struct TowerSpellLook {
    bool opened = false, reported = false, closed = false, noneSaid = false;
};
TowerSpellLook& TowerSpell() {
    static TowerSpellLook look;
    return look;
}

std::string TowerSpellCardPath() {
    UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
    if (!f) return {};
    for (UIListItem_Slot* slot : f->skillSlots)
        for (FormationDeckCard* c : slot ? slot->Cards() : std::vector<FormationDeckCard*>{}) {
            engine::GameObject* body = c ? c->Body() : nullptr;
            if (!body || !body->activeInHierarchy() || !body->GetComponent<engine::ui::UIButton>()) continue;
            std::string path = body->name();
            for (const engine::Transform* t = body->transform()->parent(); t; t = t->parent())
                path = t->name() + "/" + path;
            return path;
        }
    return {};
}

// The deck's spell slots are laid out once the slots past the player's count show their lock
// cover (fresh slots show none); with every slot open there is no cover to wait for.
bool TowerSpellSlotsLaidOut() {
    UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
    if (!f || f->skillSlots.empty()) return false;
    const bool anyLocked = std::any_of(f->skillSlots.begin(), f->skillSlots.end(),
                                       [](const UIListItem_Slot* slot) { return slot && slot->IsLocked(); });
    return anyLocked || f->_skillMaxCount >= UIFormation::kSkillSlots;
}

// The result's statistics: opened by its button, read, closed before the result is left.
struct TowerStatsLook {
    bool opened = false, read = false, closed = false;
    int32_t tapped = 0, reported = 0;  // the other tabs: the last one tapped, the last one read
};
TowerStatsLook& TowerStats() {
    static TowerStatsLook look;
    return look;
}
// A spell card of the battle's hand held down until its information shows, then let go.
struct TowerCardHoldLook {
    bool pressed = false, read = false;
    engine::Ref<engine::GameObject> touch;
};
TowerCardHoldLook& TowerCardHold() {
    static TowerCardHoldLook look;
    return look;
}
// The touch area of the first slot of the hand that holds a known spell, or none.
engine::GameObject* TowerHandCardTouch() {
    const FreeBattle::UI_FreeBattle* hud = CFunc::GetFreeBattleUI();
    const FreeBattle::UIBattleSkill_RT* hand = hud ? hud->UIBattleSkill.get() : nullptr;
    if (!hand) return nullptr;
    for (const auto& slot : hand->MyCardSlots) {
        if (!slot || slot->IsEmpty() || !slot->skill || !slot->gameObject()->activeInHierarchy()) continue;
        engine::Transform* touch = slot->transform()->Find("touch");
        return touch ? touch->gameObject() : slot->gameObject();
    }
    return nullptr;
}

BattleStaticsComponent* TowerStatsPanel() {
    UIBattleResult* r = UIBattleResult::GetActive() ? UIBattleResult::GetInst() : nullptr;
    engine::Transform* panel = r ? r->gameObject()->transform()->Find("BattleStatics") : nullptr;
    if (!panel || !panel->gameObject()->activeInHierarchy()) return nullptr;
    return panel->gameObject()->GetComponent<BattleStaticsComponent>();
}
bool TowerStatsButtonShown() {
    UIBattleResult* r = UIBattleResult::GetActive() ? UIBattleResult::GetInst() : nullptr;
    engine::Transform* b = r ? r->gameObject()->transform()->Find("btn_BattleStatics") : nullptr;
    return b && b->gameObject()->activeInHierarchy();
}

UISpellInfoShowPopup* TowerSpellDetail() {
    return UISpellInfoShowPopup::GetActive() ? UISpellInfoShowPopup::GetInst() : nullptr;
}

// The floor's first enemy, looked at before the start: its detail opened from its card, its
// stat panel held and read against the monster's real-time row, the detail closed.
struct TowerEnemyLook {
    bool opened = false, reported = false, closed = false, noneSaid = false;
};
TowerEnemyLook& TowerEnemy() {
    static TowerEnemyLook look;
    return look;
}

std::string TowerEnemyCardPath() {
    UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
    if (!f) return {};
    for (const auto& card : f->enemyFieldDeck) {
        engine::GameObject* body = card.get();
        if (!body || !body->activeInHierarchy()) continue;
        std::string path = body->name();
        for (const engine::Transform* t = body->transform()->parent(); t; t = t->parent())
            path = t->name() + "/" + path;
        return path;
    }
    return {};
}

UIChInfoShowPopup* TowerEnemyDetail() {
    return UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr;
}

// The held stat panel's real-time lines, and whether each is the monster's own row.
std::string TowerEnemyStatsReport(UIChInfoShowPopup& p) {
    using Stat = UnitInfoStatComponent::UIStatType;
    UnitInfoStatComponent* panel = p.UnitInfoStatCom.get();
    const auto& unit = p.SelectUnit();
    if (!panel || !unit) return "no stat panel";
    std::optional<UnitStatRTData> row;
    if (unit->IsMonster && MonsterDataBase::HasInstance())
        if (auto stat = MonsterDataBase::I().GetAIUnitStatData(unit->UnitID)) row = stat->UnitStatRTData;
    const std::pair<Stat, const char*> lines[] = {{Stat::ATK_SPD, "attack speed"}, {Stat::CRI_RATE, "critical rate"},
                                                  {Stat::CRI_DAM, "critical damage"}, {Stat::EVASION, "evasion"},
                                                  {Stat::PENETRATION, "penetration"}};
    auto rowValue = [&](Stat s) {
        switch (s) {
            case Stat::ATK_SPD: return row->AttackSpeed;
            case Stat::CRI_RATE: return row->CriticalRate;
            case Stat::CRI_DAM: return row->CriticalDamage;
            case Stat::EVASION: return row->Evasion;
            default: return row->Penetration;
        }
    };
    std::string out;
    bool matches = row.has_value();
    for (const auto& [type, name] : lines)
        for (const auto& l : panel->statLabel) {
            if (l.statType != type) continue;
            const std::string shown = LabelText(l.unit.get());
            out += (out.empty() ? "" : ", ") + std::string(name) + " " + shown;
            if (row && shown != UnitInfoStatComponent::RateText(rowValue(type))) matches = false;
        }
    return (unit->IsMonster ? "monster " : "unit ") + std::to_string(unit->UnitID) + ": " + out +
           (matches ? " (its real-time row)" : " (not its real-time row)");
}

}  // namespace

// From the lobby into the infinity tower, the player's floor, its formation and start, the
// real-time battle to its end request, the result screen and back to the lobby.
HeadlessScript::Script TowerRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "tower-road";
    TowerStats() = TowerStatsLook{};  // a second walk in the same process looks again
    TowerCardHold() = TowerCardHoldLook{};
    // The outdoor button's content list, then its tower row.
    HeadlessScript::Rule outdoor = TouchWhen("lobby: outdoor", [] {
        return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UITower::GetActive();
    }, "Btn_OutDoor/UnLock");
    HeadlessScript::Rule enter = TouchWhen("contents: infinity tower", [] {
        return FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UITower::GetActive() && !MessageOpen();
    }, "UIOutside/sv/Row_Tower/obj_Active/btn_Enter");
    BeforeTouch(s, "contents: infinity tower", [] { TowerRoadStartFloor() = PlayerTowerFloor(); });
    // A player whose story has not yet opened the tower finds its row locked.
    s.unavailable = [] {
        if (FreeBattle::FreeBattleSceneRoot::SentBattles() != 0 || UITower::GetActive() ||
            !engine::ui::UIDriver::FindShowing("UIOutside/sv/Row_Tower/obj_Lock"))
            return std::string();
        // The row names the stage that opens it when the story table holds that stage.
        // The content list stands under the interface's root, so its row is found as it shows.
        const engine::GameObject* lock = engine::ui::UIDriver::FindShowing("UIOutside/sv/Row_Tower/obj_Lock/label_Lock");
        const std::string stage = lock ? LabelText(lock->GetComponent<engine::ui::UILabel>()) : std::string();
        return "the content list shows the infinity tower locked" + (stage.empty() ? std::string() : " (" + stage + ")");
    };
    HeadlessScript::Rule battle{"tower: battle", {"UITower/btnOK"}, 1};
    TowerSpell() = {};
    // A spell of the deck looked at first: the real-time formation shows its real-time values.
    HeadlessScript::Rule spellCard{"formation: spell detail", {}, 1};
    spellCard.target = [] {
        if (TowerSpell().opened || TowerSpellDetail() || MessageOpen()) return std::string("-");
        const std::string path = TowerSpellCardPath();
        return path.empty() ? std::string("-") : path;
    };
    BeforeTouch(s, "formation: spell detail", [] { TowerSpell().opened = true; });
    HeadlessScript::Rule spellShown{"spell detail: read", {}, 1};
    spellShown.when = [] { return TowerSpellDetail() && TowerSpell().opened && !TowerSpell().reported; };
    spellShown.act = [] {
        TowerSpell().reported = true;
        UISpellInfoShowPopup* p = TowerSpellDetail();
        const UIListItem_SkillCard_L* card = p->spellSkillCard.get();
        const auto real = CommonModel::SkillCommonData::Create(p->shownId, p->shownLevel, 0, 0,
                                                               qoDB::BattleMode::Real);
        const std::string shown = card ? LabelText(card->label_ActionPoint.get()) : std::string("<no card>");
        Say("tower-road: the spell detail of " + LabelText(p->label_SkillName.get()) + " shows the cost " + shown +
            (real && shown == std::to_string(real->SkillAP()) ? " (its real-time cost)" : " (not its real-time cost)"));
    };
    HeadlessScript::Rule spellExit{"spell detail: exit", {}, 1};
    spellExit.target = [] {
        return TowerSpellDetail() && TowerSpell().reported && !MessageOpen() ? std::string("UISpellInfoShowPopup/btn_Exit")
                                                                            : std::string("-");
    };
    BeforeTouch(s, "spell detail: exit", [] { TowerSpell().closed = true; });
    // Then the floor's first enemy: its detail, its stat panel held and read, its exit.
    HeadlessScript::Rule enemyCard{"formation: enemy detail", {}, 1};
    enemyCard.target = [] {
        const bool spellDone = TowerSpell().closed || TowerSpell().noneSaid;
        if (!spellDone || TowerEnemy().opened || TowerSpellDetail() || TowerEnemyDetail() || MessageOpen())
            return std::string("-");
        const std::string path = TowerEnemyCardPath();
        return path.empty() ? std::string("-") : path;
    };
    BeforeTouch(s, "formation: enemy detail", [] { TowerEnemy().opened = true; });
    HeadlessScript::Rule enemyShown{"enemy detail: read", {}, 1};
    enemyShown.when = [] { return TowerEnemyDetail() && TowerEnemy().opened && !TowerEnemy().reported; };
    enemyShown.act = [] {
        TowerEnemy().reported = true;
        UIChInfoShowPopup* p = TowerEnemyDetail();
        UnitInfoPressTrigger* hold = p->trigger_StatTrigger.get();
        if (hold) hold->OnPress(true);
        const UnitInfoStatComponent* panel = p->UnitInfoStatCom.get();
        const bool shown = panel && panel->gameObject()->activeInHierarchy();
        Say("tower-road: the enemy detail's stats held " + std::string(shown ? "show " : "stay hidden: ") +
            TowerEnemyStatsReport(*p));
        if (hold) hold->OnPress(false);
    };
    HeadlessScript::Rule enemyExit{"enemy detail: exit", {}, 1};
    enemyExit.target = [] {
        return TowerEnemyDetail() && TowerEnemy().reported && !MessageOpen() ? std::string("UIChInfoShowPopup/btn_Exit")
                                                                            : std::string("-");
    };
    BeforeTouch(s, "enemy detail: exit", [] { TowerEnemy().closed = true; });
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    // The start waits for the spell's look (a deck without spells has none to look at).
    // Asked once the start shows, when the deck's cards are laid out: a deck without spells has
    // none to look at, which is said once, and the start goes on.
    // The enemy's look follows (a floor without enemy cards has none to look at).
    start.gate = [](std::string_view) {
        if (TowerSpellDetail() || TowerEnemyDetail()) return false;
        if (!TowerSpell().closed && !TowerSpell().noneSaid) {
            if (TowerSpell().opened || !TowerSpellCardPath().empty() || !TowerSpellSlotsLaidOut()) return false;
            Say("tower-road: the formation's deck holds no spell to look at");
            TowerSpell().noneSaid = true;
        }
        if (TowerEnemy().closed) return true;
        if (TowerEnemy().opened || !TowerEnemyCardPath().empty()) return false;
        if (!TowerEnemy().noneSaid) Say("tower-road: the floor shows no enemy card to look at");
        TowerEnemy().noneSaid = true;
        return true;
    };
    // The battle's HUD: the speed button, then a pause and its continue.
    // The first floor's guide: two pages in each of its three stages.
    HeadlessScript::Rule guide{"battle: guide next", {"UIBmodeGuide/Btn_Next"}, 6};
    HeadlessScript::Rule speed{"battle: speed", {"UI_FreeBattle/UIBattleOption/obj_Speed/Btn_Speed"}, 1};
    HeadlessScript::Rule pause{"battle: pause", {"UI_FreeBattle/UIBattleOption/Btn_Pause"}, 1};
    HeadlessScript::Rule resume{"battle: continue", {"UIBattlePause/Btn_Continue"}, 2};
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // The result's statistics button first: its panel is read on its first tab and closed.
    HeadlessScript::Rule stats{"result: statistics", {"UIBattleResult/btn_BattleStatics"}, 1};
    stats.gate = [](std::string_view) { return !TowerStats().opened && !MessageOpen(); };
    BeforeTouch(s, "result: statistics", [] { TowerStats().opened = true; });
    HeadlessScript::Rule statsRead{"statistics: read", {}, 1};
    statsRead.when = [] { return TowerStatsPanel() && !TowerStats().read; };
    statsRead.act = [] {
        TowerStats().read = true;
        Say("tower-road: the battle statistics show " + TowerStatsPanel()->Report());
    };
    // Then each other tab in turn, tapped and read once it shows.
    HeadlessScript::Rule statsTab{"statistics: tab", {}, 3};
    statsTab.target = [] {
        const TowerStatsLook& l = TowerStats();
        if (!TowerStatsPanel() || !l.read || l.tapped != l.reported || l.tapped >= 3 || MessageOpen())
            return std::string("-");
        return "UIBattleResult/BattleStatics/toggle_Tab/tab_" + std::to_string(l.tapped + 1);
    };
    BeforeTouch(s, "statistics: tab", [] { ++TowerStats().tapped; });
    HeadlessScript::Rule statsTabRead{"statistics: tab read", {}, 3};
    statsTabRead.when = [] {
        const TowerStatsLook& l = TowerStats();
        return TowerStatsPanel() && l.reported < l.tapped && TowerStatsPanel()->shownTab == l.tapped;
    };
    statsTabRead.act = [] {
        TowerStats().reported = TowerStats().tapped;
        Say("tower-road: the statistics tab shows " + TowerStatsPanel()->Report());
    };
    HeadlessScript::Rule statsClose{"statistics: close", {"UIBattleResult/BattleStatics/btn_Exit"}, 1};
    statsClose.gate = [](std::string_view) { return TowerStats().read && TowerStats().reported >= 3; };
    BeforeTouch(s, "statistics: close", [] { TowerStats().closed = true; });
    exit.gate = [](std::string_view) {
        return !TowerStatsPanel() && (TowerStats().closed || !TowerStatsButtonShown());
    };
    // The application to the background and back while the battle runs: it waits paused for the
    // player's continue.
    HeadlessScript::Rule away{"battle: to the background and back", {}, 1};
    away.when = [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause &&
               !FreeBattle::UIBmodeGuide::GetActive() && !BattleClient::UIBattlePause::GetActive();
    };
    away.act = [] {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    };
    // A finger held on a spell card of the hand while the battle runs: its information shows
    // (read), and goes when the finger lifts.
    HeadlessScript::Rule cardHold{"battle: hold a spell card", {}, 1};
    cardHold.when = [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause && !FreeBattle::UIBmodeGuide::GetActive() &&
               !TowerCardHold().pressed && TowerHandCardTouch();
    };
    cardHold.act = [] {
        TowerCardHold().pressed = true;
        TowerCardHold().touch = TowerHandCardTouch();
        engine::ui::UIEventListener::Get(TowerCardHold().touch.get())->OnPress(true);
    };
    HeadlessScript::Rule cardInfo{"battle: the held card's information", {}, 1};
    cardInfo.when = [] {
        const UISkill_Info* info = UISkill_Info::GetInst();
        return TowerCardHold().pressed && !TowerCardHold().read && info && info->Shown();
    };
    cardInfo.act = [] {
        const UISkill_Info* info = UISkill_Info::GetInst();
        const std::string name = info->label_SkillName ? info->label_SkillName->text() : std::string();
        const engine::ui::UILabel* desc = info->lbl_SkillDesc ? info->lbl_SkillDesc->label.get() : nullptr;
        TowerCardHold().read = true;
        // The held card's panel shows only under the finger: its picture before the finger lifts.
        engine::render::Screenshots::CaptureNow("tower: held card");
        if (engine::GameObject* touch = TowerCardHold().touch.get())
            engine::ui::UIEventListener::Get(touch)->OnPress(false);
        Say("tower-road: the held card reads \"" + name + "\": " + (desc ? desc->text() : std::string()) +
            (info->Shown() ? "; it stays after the finger lifts" : "; it goes when the finger lifts"));
    };
    // A finger dragged over the field once the battle runs: the touch camera turns.
    HeadlessScript::Rule drag{"battle: drag the camera", {}, 1};
    drag.when = [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause &&
               !FreeBattle::UIBmodeGuide::GetActive() && engine::GameObject::Find(FreeBattle::FreeBattleCamera::kObjectName);
    };
    drag.act = [] {
        engine::Input::InjectTouch(7, engine::TouchPhase::Began, {640, 420});
        engine::Input::InjectTouch(7, engine::TouchPhase::Moved, {760, 400});
        engine::Input::InjectTouch(7, engine::TouchPhase::Ended, {760, 400});
    };
    s.rules.insert(s.rules.end(), {outdoor, enter, battle, spellCard, spellShown, spellExit, enemyCard, enemyShown, enemyExit, start, guide, speed, pause, resume, away, cardHold, cardInfo, drag, RtFightSpeedTouch(), stats, statsRead, statsTab, statsTabRead, statsClose, exit});
    // A won floor reopens the tower once the lobby is loaded; a refused end leaves the player in
    // the lobby on the same floor.
    s.goal = [] {
        if (!InLobby() || FreeBattle::FreeBattleSceneRoot::SentBattles() < 1) return false;
        return PlayerTowerFloor() == TowerRoadStartFloor() || (UITower::GetActive() && !MessageOpen());
    };
    s.goalText = "back in the lobby after the tower battle";
    s.goalReport = [] {
        return LobbyReport() + "; tower floor " + std::to_string(PlayerTowerFloor()) +
               (UITower::GetActive() ? "; the tower reopened" : "") + "; unit icons " +
               std::to_string(FreeBattle::UI_Icon_CharRT::IconsMade()) + "; figures shown " +
               std::to_string(FreeBattle::UI_LobbyBattleDamage::FiguresShown()) + "; camera drags " +
               std::to_string(FreeBattle::FreeBattleCamera::Drags()) + "; effect plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::Plays()) + "; skill step plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::StepPlays());
    };
    return s;
}

}  // namespace RoadKit
