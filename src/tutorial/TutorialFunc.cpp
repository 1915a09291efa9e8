/*
 * Finds the on-screen thing a tutorial step points at, and presses it for the player. Screens
 * register functions per AlarmPosition in three maps: one gives the target object, one gives a
 * bare point, one replaces the press. GetAlarmPosition prefers a point and AlarmClickNext an
 * action; both fall back to the object from GetAlarmTransform. ShownChild and ShownRow search a
 * screen for a visible object.
 */
#include "tutorial/TutorialFunc.h"

#include <deque>
#include <set>
#include <string>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "tutorial/TutorialController.h"

namespace Tutorial {

namespace {

// Created on first use, like the two maps below, so a registration may come at any time during
// start-up.
std::map<AlarmPosition, TutorialFunc::Resolver>& TargetResolvers() {
    static std::map<AlarmPosition, TutorialFunc::Resolver> resolvers;
    return resolvers;
}

std::map<AlarmPosition, TutorialFunc::PointResolver>& TargetPoints() {
    static std::map<AlarmPosition, TutorialFunc::PointResolver> points;
    return points;
}

std::map<AlarmPosition, TutorialFunc::Action>& TargetActions() {
    static std::map<AlarmPosition, TutorialFunc::Action> actions;
    return actions;
}

}  // namespace

// Consulted only when a position has no resolver, to keep the warning quiet; registering a
// resolver for one of these positions still takes effect.
bool TutorialFunc::ResolvesToNothing(AlarmPosition pos) {
    using P = AlarmPosition;
    switch (pos) {
        case P::None:
        case P::Custom:
        case P::GoToLobbyButton:
        case P::DirecionBoxCloseButton:
        case P::GachaFirstThirdBox:
        case P::UILobby_Collection:
        case P::UILobby_Manufacture_Btn_Click:
        case P::EquipItem_Subtract:
        case P::EquipItem_Enforce:
        case P::EquipItem_Equip:
        case P::EquipItem_EquipPopup_Ch:
        case P::EquipItem_EquipPopup_Equip:
        case P::UIInventory_EquipTab:
        case P::UIMakingPopup_Tab:
        case P::ChUpgradeClose:
        case P::UIChInfo_EquipAttack_Equip:
        case P::UIChUpgrade_GradeUI:
        case P::UIChUpgrade_SkillLevel:
        case P::UIChUpgrade_UpgradeBtn:
        case P::UICollection_Detail:
        case P::UIMayhem:
        case P::UISpellInfo_SpellItem:
        case P::UISpellInfo_Imprinting_Btn:
        case P::UISpellInfo_Imprinting_InBtn: return true;
        default: return false;
    }
}

// A later registration for the same position replaces the earlier one, here and in the other two
// maps.
void TutorialFunc::RegisterAction(AlarmPosition pos, Action action) { TargetActions()[pos] = std::move(action); }

// Belongs to the latest GetAlarmPosition call and is overwritten by the next, so read it straight
// after. It is what tells a target at the origin from no target, as both return a zero vector.
bool TutorialFunc::posCheck = false;
std::optional<TutorialUISetInfo> TutorialFunc::SetInfo;

// Left-over SetInfo has no effect once the tutorial has ended.
bool TutorialFunc::IsTutoUISetInfo(Tutorial_TargetUI ui, Tutorial_SetUIType setUIType) {
    return TutorialController::IsTutorial() && SetInfo && SetInfo->TargetUI == ui && SetInfo->SetUIType == setUIType;
}

std::map<Alarm, AlarmPosition>& TutorialFunc::LatestAlarm() {
    static std::map<Alarm, AlarmPosition> latest;
    return latest;
}

void TutorialFunc::RegisterTarget(AlarmPosition pos, Resolver resolver) { TargetResolvers()[pos] = std::move(resolver); }

// Tells that a resolver is registered, not that its target is on screen at the moment.
bool TutorialFunc::HasTarget(AlarmPosition pos) { return TargetResolvers().count(pos) > 0; }

void TutorialFunc::RegisterTargetPoint(AlarmPosition pos, PointResolver resolver) { TargetPoints()[pos] = std::move(resolver); }

engine::GameObject* TutorialFunc::GetAlarmTransform(AlarmPosition pos, int32_t value) {
    auto it = TargetResolvers().find(pos);
    if (it == TargetResolvers().end() || !it->second) {
        if (ResolvesToNothing(pos)) return nullptr;
        static std::set<AlarmPosition> logged;
        // One warning per position, since a waiting step may ask for the same target again and
        // again.
        if (logged.insert(pos).second)
            Debug::LogWarning("[TutorialFunc] no screen shows the target " + std::to_string(static_cast<int32_t>(pos)));
        return nullptr;
    }
    engine::GameObject* go = it->second(value);
    // A hidden object counts as no target, including one that is hidden through a parent.
    return go && go->activeInHierarchy() ? go : nullptr;
}

engine::Vector3 TutorialFunc::GetAlarmPosition(AlarmPosition pos, int32_t value) {
    // A registered point is final: if it gives no value, the object resolver is not tried.
    if (auto it = TargetPoints().find(pos); it != TargetPoints().end() && it->second) {
        const std::optional<engine::Vector3> at = it->second(value);
        posCheck = at.has_value();
        return at.value_or(engine::Vector3{});
    }
    engine::GameObject* go = GetAlarmTransform(pos, value);
    posCheck = go != nullptr;
    return go ? go->transform()->position() : engine::Vector3{};
}

// A registered action takes over completely: neither the target's visibility nor its button is
// looked at.
void TutorialFunc::AlarmClickNext(AlarmPosition pos, int32_t value) {
    if (auto it = TargetActions().find(pos); it != TargetActions().end() && it->second) {
        it->second(value);
        return;
    }
    engine::GameObject* go = GetAlarmTransform(pos, value);
    auto* button = go ? go->GetComponent<engine::ui::UIButton>() : nullptr;
    // The target may be a plain container; the first button found beneath it is pressed then.
    if (go && !button) {
        auto buttons = go->GetComponentsInChildren<engine::ui::UIButton>(false);
        if (!buttons.empty()) button = buttons.front();
    }
    if (!button) {
        Debug::LogWarning("[TutorialFunc] the target " + std::to_string(static_cast<int32_t>(pos)) + " has no button to press");
        return;
    }
    // The tap reaches here inside the overlay window's own click, where a press of another
    // button would be ignored: the target's click list runs directly, as that button's.
    if (!button->isEnabled()) return;
    // A disabled button has already returned above without a warning, so the tap does nothing.
    engine::ui::PressWithin(*button);
}

// Searches level by level, so the match nearest the root wins: a direct child of that name is
// found before a grandchild under an earlier sibling. An empty name returns the root itself, whose
// own name is not compared.
engine::GameObject* TutorialFunc::ShownChild(engine::GameObject* root, std::string_view name) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (name.empty()) return root;
    std::deque<engine::GameObject*> open{root};
    while (!open.empty()) {
        engine::GameObject* go = open.front();
        open.pop_front();
        engine::Transform* t = go->transform();
        for (int32_t i = 0; i < t->childCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->gameObject();
            // Skips the whole branch under a hidden child. The child's own flag is enough, because
            // its parents up to the root are known to be active.
            if (!child->activeSelf()) continue;
            if (child->name() == name) return child;
            open.push_back(child);
        }
    }
    return nullptr;
}

// Counts visible children only, so the index is the row as the player sees it. With children
// hidden, shown, shown and index 1, the first is passed without counting, the second lowers the
// index to 0 and the third is returned.
engine::GameObject* TutorialFunc::ShownRow(engine::GameObject* grid, int32_t index) {
    if (!grid || !grid->activeInHierarchy() || index < 0) return nullptr;
    engine::Transform* t = grid->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf() && index-- == 0) return child;
    }
    return nullptr;
}

// An alarm with no recorded position matches nothing.
bool TutorialFunc::IsLatestAlarmPos(Alarm alarm, AlarmPosition pos) {
    auto it = LatestAlarm().find(alarm);
    return it != LatestAlarm().end() && it->second == pos;
}

// Keeps one position per alarm; a new one overwrites the last.
void TutorialFunc::AddLatestAlarmPos(Alarm alarm, AlarmPosition pos) { LatestAlarm()[alarm] = pos; }

}  // namespace Tutorial
