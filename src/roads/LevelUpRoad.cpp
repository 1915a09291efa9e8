#include "roads/LevelUpRoad.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "roads/BattleRoad.h"
#include "roads/kit/RoadKit.h"
#include "enums/ItemEnums.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace RoadKit {
namespace {

struct LevelUpRoadState {
    int32_t levelBefore = 0;
    std::string seen;  // what the popup showed once all its rewards were in view
};
LevelUpRoadState& LevelUpRun() {
    static LevelUpRoadState s;
    return s;
}

UILevelUp_PopUp* LevelUpPopup() {
    return UILevelUp_PopUp::GetActive() ? UILevelUp_PopUp::GetInst() : nullptr;
}

// The lobby HUD's amount has counted up to the balance (its reward fly-in has ended).
bool HudShows(const engine::Ref<engine::ui::UILabel>& label, EUtil::CurrencyType type) {
    std::string digits;
    for (char c : LabelText(label.get()))
        if (c >= '0' && c <= '9') digits += c;
    return digits == std::to_string(PlayerCurrency(type));
}

bool HudCounted() {
    const UIHud_Lobby* hud = UIHud_Lobby::Get();
    return hud && HudShows(hud->uGold, EUtil::CurrencyType::Gold) && HudShows(hud->uGem, EUtil::CurrencyType::Gem);
}

// The popup's title and each reward row as drawn: name, count, piece mark and icon.
std::string PopupReport(const UILevelUp_PopUp& p) {
    std::string out = "level " + LabelText(p.Level.get()) + " popup \"" + LabelText(p.label_CurrentLevel.get()) + "\", rewards:";
    const engine::GameObject* grid = p.grid_AddRewad ? p.grid_AddRewad->gameObject() : nullptr;
    int32_t n = 0;
    for (const auto& child : grid ? grid->children() : decltype(grid->children()){}) {
        const auto* row = child ? child->GetComponent<UIListItem_Level_RewardGoods>() : nullptr;
        if (!row || !row->reward || !row->reward->activeInHierarchy()) continue;
        ++n;
        out += " \"" + LabelText(row->label_Desc.get()) + "\"";
        if (row->obj_Count && row->obj_Count->activeSelf()) out += " x" + LabelText(row->label_Count.get());
        if (row->spr_Count && row->spr_Count->gameObject()->activeSelf()) out += " " + row->spr_Count->spriteName();
        const auto* tex = row->texture_Reward.get();
        out += " [" + (tex && tex->mainTexture ? tex->mainTexture->name : std::string("no icon")) + "]";
        if (row->obj_SkillSymbol && row->obj_SkillSymbol->activeSelf()) out += " with its unit's symbol";
        out += ";";
    }
    return out + " " + std::to_string(n) + " shown";
}

}  // namespace

// The battle road on the account "level-up", whose next stage's experience passes its level's row:
// back in the lobby its queue shows the level-up popup, the level's rewards come into view one by
// one, then its confirm button, which closes it.
HeadlessScript::Script LevelUpRoad() {
    HeadlessScript::Script s = BattleRoad();
    s.name = "level-up-road";
    LevelUpRun() = {};
    auto before = s.beforeClick;
    s.beforeClick = [before](const std::string& rule) {
        if (before) before(rule);
        if (rule == "lobby: adventure" && LevelUpRun().levelBefore == 0) {
            const qoTables* t = Tables();
            LevelUpRun().levelBefore = t && t->Userinfo ? t->Userinfo->Level : 0;
            Say("level-up-road: account level " + std::to_string(LevelUpRun().levelBefore));
        }
    };
    // Before the queue's own close: the popup once its confirm button has come.
    s.rules.push_back(StepWhen(
        "level-up: the rewards shown",
        [] {
            const UILevelUp_PopUp* p = LevelUpPopup();
            return p && LevelUpRun().seen.empty() && p->rewardBtn && p->rewardBtn->activeInHierarchy();
        },
        [] {
            LevelUpRun().seen = PopupReport(*LevelUpPopup());
            engine::render::Screenshots::CaptureNow("level-up: rewards");
            Say("level-up-road: " + LevelUpRun().seen);
        }));
    const auto goal = s.goal;
    // The level's gold and gems fly into the HUD once the popup has closed: the road ends when they have.
    s.goal = [goal] { return !LevelUpRun().seen.empty() && !LevelUpPopup() && goal() && HudCounted(); };
    s.goalText = "back in the lobby after the battle and its level-up popup, the HUD counted up";
    // An account whose battle's experience did not reach its next level (one that has played the
    // day on another world) finds no popup in the lobby: the road says so instead of playing on.
    const auto unavailable = s.unavailable;
    s.unavailable = [unavailable, goal] {
        if (unavailable)
            if (std::string why = unavailable(); !why.empty()) return why;
        const LevelUpRoadState& run = LevelUpRun();
        if (run.levelBefore == 0 || !run.seen.empty() || LevelUpPopup() || !goal()) return std::string();
        const qoTables* t = Tables();
        const int32_t level = t && t->Userinfo ? t->Userinfo->Level : 0;
        if (level != run.levelBefore) return std::string();
        return "the battle's experience brought no new level (account level " + std::to_string(level) +
               "), so no level-up popup shows";
    };
    const auto report = s.goalReport;
    s.goalReport = [report] {
        const qoTables* t = Tables();
        return (report ? report() : std::string()) + "; account level " + std::to_string(t && t->Userinfo ? t->Userinfo->Level : 0) +
               " (was " + std::to_string(LevelUpRun().levelBefore) + ")";
    };
    return s;
}

}  // namespace RoadKit
