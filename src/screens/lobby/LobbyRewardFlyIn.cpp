/*
 * Turns a lobby reward into a timed presentation and connects the lobby to the UI framework
 * through function hooks. AddProc is the entry: it shuffles the icons' start points, resets the
 * shared reward list and starts one coroutine for each kind of reward present. Those coroutines
 * create the icons, and PlayRewardProc sets what the list then holds moving after one second,
 * while AddExpProc rolls the experience bar level by level. WireHooks installs callbacks that look
 * up the lobby, its HUD and its bars at each call, so the framework gets an empty answer or no
 * action when they are absent.
 */
#include "screens/lobby/LobbyRewardFlyIn.h"

#include "screens/lobby/LobbyNavigationCalls.h"
#include "ui/framework/PopupManager.h"
#include "screens/lobby/LobbyBars.h"

#include <algorithm>

#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/CustomEvents.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIGet.h"
#include "ui/widgets/UIRandom.h"

using G = EUtil::GetUIType;

namespace {

// Pause in seconds after each RollingEXP call before the next segment may start. With the opening
// half second, a gain that crosses one level takes 2.5 seconds.
constexpr double kRollingTime = 1.0;  // CData.DefalutRollingNumberTime

// Reads the handed-over game mode at the moment of the call, not when the coroutine was started.
// Does nothing without a UI.
void Spawn(G type) {
    if (UI* ui = UI::Inst()) ui->GetJ(type, CFunc::HandOver.BeforeGameMode);
}

}  // namespace

// Null while no lobby HUD exists, so callers test the result before use.
UILobby* UILobby::Get() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    return hud ? hud->uiLobby.get() : nullptr;
}

// One icon per full hundred of gold, from 1 to 5: 350 gives 3, and 500 or more gives 5. Amounts of
// 2 to 99 still show one coin, while 1, 0 or a negative amount shows none.
int32_t UILobby::CoinCount(int32_t addGold) {
    if (addGold >= 500) return 5;
    if (addGold < 100) return addGold >= 2 ? 1 : 0;
    return addGold / 100;
}

// Without play only the HUD's currency figures are refreshed; no icon appears and BeforeExp and
// the handed-over game mode stay as they are.
void UILobby::AddProc(const AddResourceEvent& add, bool isPlay) {
    if (!isPlay) {
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->UpdateCurreny();
        return;
    }
    // A uniform shuffle, so that each presentation starts its icons from other places.
    for (size_t i = RewardPoints.size(); i > 1; --i) {
        // The cap at i - 1 keeps the index in range should the random value, or its product with i
        // in float, come out at the full i.
        const size_t j = std::min(static_cast<size_t>(UIRandom::value() * static_cast<float>(i)), i - 1);
        std::swap(RewardPoints[i - 1], RewardPoints[j]);
    }
    // Must come before the coroutines start: PlayRewardProc walks the whole list, so entries of an
    // earlier presentation would be set playing again.
    if (UI* ui = UI::Inst()) {
        ui->Rewards.clear();
        ui->RewardIndex = -1;
    }
    const int64_t gold = add.CurrencyCount(EUtil::CurrencyType::Gold);
    // The amount is 64-bit but the coroutine takes 32 bits, so it is capped instead of wrapping to
    // a negative number.
    if (gold > 0) StartCoroutine(AddGoldProc(static_cast<int32_t>(std::min<int64_t>(gold, INT32_MAX))));
    if (add.CurrencyCount(EUtil::CurrencyType::Gem) > 0) StartCoroutine(AddGemProc(0));
    if (add.AddExp > 0) {
        qoDB::User* user = LobbyUi::Player();
        // Taken before BeforeExp is moved up to the current experience below. The bar thus rolls
        // from the last presented figure, and the next presentation begins where this one ends.
        const int32_t before = user ? user->BeforeExp : 0;
        StartCoroutine(AddExpProc(static_cast<int32_t>(std::min<int64_t>(add.AddExp, INT32_MAX)), before));
        if (user) user->BeforeExp = user->Exp();
    }
    if (add.AddItemCount > 0) StartCoroutine(AddUpgradeItemProc(add.UpItemID, add.RewardStartType));
    if (!add.AddEquipList.empty()) StartCoroutine(AddEquipItemProc(add.AddEquipList, add.RewardStartType));
    StartCoroutine(PlayRewardProc());
    // The spawns pass this mode on, so it is cleared last; clearing it above the starts would
    // leave every icon with None.
    CFunc::HandOver.BeforeGameMode = GameMode::None;
}

engine::Routine UILobby::AddGoldProc(int32_t addGold) {
    for (int32_t i = 0, n = CoinCount(addGold); i < n; ++i) {
        Spawn(G::Coin);
        co_await engine::WaitForSeconds{0.1};
    }
}

// A single gem icon stands for any amount, which is why the caller passes 0.
engine::Routine UILobby::AddGemProc(int32_t addGem) {
    (void)addGem;
    Spawn(G::Gem);
    co_await engine::WaitForSeconds{0.1};
}

engine::Routine UILobby::AddMedalProc(int32_t medal) {
    (void)medal;
    Spawn(G::Medal);
    co_await engine::WaitForSeconds{0.1};
}

engine::Routine UILobby::AddBoxProc() {
    Spawn(G::Box);
    co_await engine::WaitForSeconds{0.1};
}

engine::Routine UILobby::AddTrophyProc(int32_t addTrophy) {
    (void)addTrophy;
    Spawn(G::Trophy);
    co_await engine::WaitForSeconds{0.1};
}

// For the idle battle's reward uID is ignored and two fixed items are shown; any other start type
// shows uID once, whatever the item count.
engine::Routine UILobby::AddUpgradeItemProc(int32_t uID, EUtil::UIRewardStartType sType) {
    if (UI* ui = UI::Inst()) {
        // The idle battle's reward always shows both stone kinds, the skill stone first.
        if (sType == EUtil::UIRewardStartType::AutoBattleReward) {
            ui->GetJInven(G::UpgradeItem, 7100002, sType, CFunc::HandOver.BeforeGameMode);
            ui->GetJInven(G::UpgradeItem, 7100001, sType, CFunc::HandOver.BeforeGameMode);
        } else {
            ui->GetJInven(G::UpgradeItem, uID, sType, CFunc::HandOver.BeforeGameMode);
        }
    }
    co_await engine::WaitForSeconds{0.1};
}

// The list is taken by value because the coroutine runs on after AddProc has returned; a reference
// into the event could dangle after the first wait.
engine::Routine UILobby::AddEquipItemProc(std::vector<int32_t> equipItemList, EUtil::UIRewardStartType sType) {
    for (int32_t id : equipItemList) {
        if (UI* ui = UI::Inst()) ui->GetJEquipInven(id, sType, CFunc::HandOver.BeforeGameMode);
        co_await engine::WaitForSeconds{0.05};
    }
}

engine::Routine UILobby::PlayRewardProc() {
    co_await engine::WaitForSeconds{1.0};
    if (UI* ui = UI::Inst())
        for (const auto& fx : ui->Rewards)
            if (engine::GameObject* go = fx.get())
                if (auto* get = go->GetComponent<UIGet2>()) get->IsPlay = true;
}

// Experience is a running total and each level covers an inclusive range of it. With level 1 at 0
// to 99 and level 2 at 100 to 249, going from 80 by 50 rolls 80 to 99 of 100, then 0 to 30 of 150.
engine::Routine UILobby::AddExpProc(int32_t addExp, int32_t beforeExp) {
    rolls.clear();
    // Stays -1 until the roll has run to its end; an early co_return leaves it so.
    finishShown = -1;
    Spawn(G::Exp);
    const int32_t total = beforeExp + addExp;
    int32_t current = beforeExp;
    co_await engine::WaitForSeconds{0.5};
    const auto row = UserDataBase::GetInitUserLevelData(current);
    const auto totalRow = UserDataBase::GetInitUserLevelData(total);
    if (!row || !totalRow) co_return;  // nothing rolls
    int32_t level = row->Level, lo = row->MinExp, hi = row->MaxExp;
    const int32_t maxLevel = UserDataBase::GetInitUserMaxLevelData().Level;
    int32_t shown = 0;
    if (totalRow->Level == level) {
        rolls.push_back({level, current - lo, current - lo + addExp, hi - lo + 1});
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->RollingEXP(current - lo, current - lo + addExp, hi - lo + 1);
        co_await engine::WaitForSeconds{kRollingTime};
        shown = current - lo;
    } else {
        // Counts the levels touched, both ends included: from level 3 to level 5 makes three
        // segments.
        const int32_t segments = totalRow->Level - level + 1;
        for (int32_t i = 0;; ++i) {
            if (i >= segments) break;
            int32_t target = total;
            bool levelUp = false;
            // The total lies beyond this level, so the segment stops at the level's last point. A
            // total exactly on that point is no level-up.
            if (hi < total) {
                target = hi;
                levelUp = true;
            }
            // After a level-up the old level's last point lies below the new level's range: the
            // bar starts at its empty end, not at -1.
            rolls.push_back({level, std::max(current - lo, 0), target - lo, hi - lo + 1});
            if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->RollingEXP(std::max(current - lo, 0), target - lo, hi - lo + 1);
            co_await engine::WaitForSeconds{kRollingTime};
            current = target;
            // One point past the segment's end: after a level-up this is the first point of the
            // next level, whose range the next segment uses.
            const auto next = UserDataBase::GetInitUserLevelData(target + 1);
            if (!next) co_return;  // nothing more
            lo = next->MinExp;
            hi = next->MaxExp;
            if (levelUp) {
                ++level;
                if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetLevelUp(level, hi - lo + 1);
            }
            // Reaching the top level ends the loop at once, so no segment is rolled inside that
            // level.
            if (level >= maxLevel) break;
        }
    }
    finishLevel = level;
    finishShown = shown;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        // The top level's look, then the player's own figures, which the roll has reached.
        hud->MaxExpSet(level, shown);
        if (qoDB::User* user = LobbyUi::Player()) hud->UpdateLevel(user->Exp());
        hud->SetUserInfo();
    }
}

void UILobby::OnClickTestStart() {
    LobbyNavigation::OpenStoryFormation();
}

void UILobby::OnClick_ZoomCharacter() {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        if (UILobbyChSelect* select = hud->chSelect.get()) select->ZoomCharaceter();
}

// The hooks capture nothing and fetch their objects anew on each call, so they hold no pointer to
// a screen that may since have closed.
void UILobby::WireHooks() {
    // The popup queue's entries press the lobby bars' buttons (the lose popup's links) and the
    // story start.
    PopupManager::Neighbours& links = PopupManager::neighbours();
    links.formation = [](int32_t) {
        if (UIDown* down = UIDown::GetInst()) down->FormationOnClick();
    };
    links.inventory = [] {
        if (UILeft* left = UILeft::GetInst()) left->InventoryOnClick();
    };
    links.goToFormation = [] { LobbyNavigation::OpenStoryFormation(); };
    links.replay = [] {
        if (UILeft* left = UILeft::GetInst()) left->ReplayOnClick();
    };
    UI::Neighbours& n = UI::neighbours();
    // The ranking button's new mark for a season the player has not seen yet.
    n.arenaSeasonId = [] {
        const qoTables* tables = RPro::LT();
        return tables ? tables->arenaSeasonId : 0;
    };
    // Without a level row the ranking menu counts as closed.
    n.rankingMenuOpen = [] {
        const auto row = LobbyPlayerLevelRow();
        return row && row->Level >= row->MenuOpenRanking;
    };
    n.rankNewMark = [](bool shown) {
        UILeft* left = UILeft::GetInst();
        if (!left) return;
        if (engine::GameObject* mark = left->RankNew.get()) mark->SetActive(shown);
    };
    // The index refers to the order left by AddProc's latest shuffle; one out of range, or an
    // empty point, gives no position.
    n.lobbyRewardPoint = [](int32_t index) -> std::optional<engine::Vector3> {
        UILobby* lobby = Get();
        if (!lobby || index < 0 || static_cast<size_t>(index) >= lobby->RewardPoints.size()) return std::nullopt;
        engine::Transform* t = lobby->RewardPoints[static_cast<size_t>(index)].get();
        return t ? std::optional<engine::Vector3>(t->position()) : std::nullopt;
    };
    n.lobbyUpgradeTarget = [](bool inven) -> std::optional<engine::Vector3> {
        UILobby* lobby = Get();
        engine::Transform* t = lobby ? (inven ? lobby->InvenPoint : lobby->ChUpgradePoint).get() : nullptr;
        return t ? std::optional<engine::Vector3>(t->position()) : std::nullopt;
    };
    // The get effects of the common reward popups fly to the same points.
    UIGet2::neighbours().lobbyPoint = [](std::string_view name) -> engine::GameObject* {
        UILobby* lobby = Get();
        if (!lobby) return nullptr;
        // Maps each name to a member of UILobby. Names must match exactly, and an unknown one
        // gives null, so a new target point needs an entry here.
        const std::pair<std::string_view, engine::Ref<engine::Transform> UILobby::*> points[] = {
            {"BoxPoint", &UILobby::BoxPoint},       {"CoinPoint", &UILobby::CoinPoint},
            {"ExpPoint", &UILobby::ExpPoint},       {"GemPoint", &UILobby::GemPoint},
            {"MedalPoint", &UILobby::MedalPoint},   {"TrophyPoint", &UILobby::TrophyPoint},
            {"EmblemPoint", &UILobby::EmblemPoint}, {"ChUpgradePoint", &UILobby::ChUpgradePoint},
            {"InvenPoint", &UILobby::InvenPoint}};
        for (const auto& [pointName, member] : points)
            if (pointName == name) {
                engine::Transform* t = (lobby->*member).get();
                return t ? t->gameObject() : nullptr;
            }
        return nullptr;
    };
}
