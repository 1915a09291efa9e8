/*
 * Builds the battle result popup and fills it from the finished battle's record. BuildBattleResult
 * creates the parts by name under one root; the filling methods later find them by those same
 * strings through Find, Show and Text. The outcome objects and the buttons start hidden, so a fill
 * mainly switches on what its battle needs. SetBattleEnd, SetBattleEnd_GuildRaid and
 * SetBattleEnd_WorldRaid store the record in _info before anything else, because the helpers read
 * it without a null check. What the record lacks, such as the story stage or the points before a
 * colosseum battle, comes from the BattleBeginInfo in RPro::LT(). The handlers at the end connect
 * server replies and StageManager to these entry points.
 */
#include "screens/battle_result/UIBattleResult.h"

#include "screens/battle_result/RelationArenaResult.h"

#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"

#include <algorithm>
#include <tuple>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/CFunc.h"
#include "data/CData.h"
#include "engine/Time.h"
#include "flow/StageManager.h"
#include "data/qoLocalization.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/StoryDataBase.h"
#include "state/StoryProgress.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "net/ContentRequestContext.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UIListItem_Item.h"
#include "net/ContentRequests.h"
#include "screens/battle_result/BattleResultModes.h"
#include "screens/battle_result/BattleStatics.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/BattleBeginInfo.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::ui::Build;
using EUtil::UserContents;
using GM = ::GameMode;
using Result = EUtil::GameResult;

namespace {

// Field names of the template, in the order the screen reads them.
constexpr const char* kResultObjects[] = {
    "obj_FairLose", "obj_RewardType_Pve", "obj_RewardType_Pvp", "obj_Win", "obj_Lose", "obj_LosePvp",
    "obj_FxWin", "obj_FxLose", "obj_FxLosePvp", "obj_FxDraw", "obj_FxDrawPvp", "obj_ArenaRewardPvp",
    "obj_ArenaRewardPvpLose", "obj_ArenaRewardAsyncPvp", "obj_Dungeon", "obj_Ingame", "obj_FreeBattle",
    "obj_LosePvpReward", "obj_LosePvpNoReward", "obj_GuildRaid", "obj_WorldRaid", "fx_WorldRaidWin",
    "fx_WorldRaidResult", "obj_GuildWar", "obj_GuildWar_WinEffect", "obj_GuildWar_Result", "obj_WinStack",
    "obj_EmptyReward", "obj_EmptyReward_Dungeon", "obj_EmptyReward_FreeBattle", "obj_RelationArena"};
// Eight holders: grid_ResultStar gets star-sized cells in BuildBattleResult, the other seven get
// reward cells. The strings are the only link to the filling code, and Show or MakeIcon quietly
// skip a name they cannot find, so a rename has to be made in both places.
constexpr const char* kGrids[] = {"grid_RewardPve",      "sv_RewardInventory",  "grid_RewardDungeon",
                                  "grid_RewardFreeBattle", "sv_LosePvpReward",    "grid_ResultStar",
                                  "grid_GuildRaidRward", "grid_WorldRaidRward"};
// These labels start with empty text, so one that no fill writes draws nothing of its own. Some
// later get a child caption with fixed text, such as "Lv." or "Score"; a mode that has no such
// figure must hide the label, not just leave it empty.
constexpr const char* kLabels[] = {
    "label_Level",          "label_exp",          "label_LevelDungeon",        "label_expDungeon",
    "label_ArenaAddPoint",  "label_Arena",        "label_ArenaAddPointLose",   "label_ArenaLose",
    "label_WinStack",       "imgfont_damage",     "label_GuildRaidBestDamage", "label_WorldRaidDamage",
    "label_WorldRaidBestDamage", "label_WorldRaidHPStep", "label_WorldRaidBestHPStep", "label_GuildWarPoint",
    "label_AsyncWinTierPointText", "label_AsyncLoseTierPointText", "label_Score", "label_ArenaWinStackAddPoint",
    "label_ArenaWinStackAddBonusPoint"};

// Looks below the root by name, and also by a path such as "label_Arena/Caption", which
// SetArenaPoint uses to reach a child. Hidden objects have to be found too, since Show switches
// them on through here. Null comes back for an unknown name, and the callers test for it.
GameObject* Find(const UIBattleResult& s, std::string_view name) {
    GameObject* root = s.gameObject();
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Where the result's parts sit (design pixels from the screen's centre): the outcome on top,
// the stars under it, the rewards in the middle, level and experience below, the exits at the
// bottom.
constexpr float kOutcomeY = 250.0f;
// Larger y is higher on the screen: the bands run from 250 for the outcome down to -300 for the
// exits. The constants are shared by several parts of the builder, so moving one band moves
// everything placed from it, for example both the star row and label_Score.
constexpr float kStarsY = 160.0f;
constexpr float kRewardsY = 60.0f;
constexpr float kTierY = -60.0f;
constexpr float kRaidY = -20.0f;
constexpr float kLevelY = -130.0f;
constexpr float kShortcutsY = -210.0f;
constexpr float kExitsY = -300.0f;
constexpr float kStarCell = 90.0f;
constexpr float kRewardCell = 170.0f;

// Parts are created first and placed afterwards by name, so any new part must be built above the
// line that positions it. The component is added early because the buttons further down bind their
// click handlers to it.
void BuildBattleResult(GameObject& root) {
    using engine::ui::Pivot;
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 30);
    auto* s = root.AddComponent<UIBattleResult>();
    // The result's own backdrop over the board, under everything of the screen.
    Build::Sprite(root, "BG", "result_bg", static_cast<int32_t>(UILayout::kWidth), static_cast<int32_t>(UILayout::kHeight),
                  -10)
        ->set_color(engine::Color{0.25f, 0.27f, 0.35f, 1.0f});
    // Objects of the outcome and the panels start hidden, which lets a mode show its own and
    // ignore the rest. Grids and labels start active but without content.
    for (const char* name : kResultObjects) Build::Child(root, name)->SetActive(false);
    for (const char* name : kGrids) Build::Child(root, name);
    for (const char* name : kLabels) Build::Label(root, name, "", 20);
    // Shown only by a tier arena's result (their points icon would stand alone on any other).
    for (const char* name : {"label_AsyncTierWinChange", "label_AsyncTierLoseChange"})
        Build::Label(root, name, "", 20)->gameObject()->SetActive(false);
    // The mayhem win's change when a streak adds to it, and the streak's bonus under it.
    for (const char* name : {"label_AsyncTierWinStackChange", "label_AsyncTierWinStackBonus"})
        Build::Label(root, name, "", 20)->gameObject()->SetActive(false);
    BattleStaticsComponent::Build(&root, 8);
    // The tier bars with the text on their number, the tier number and its icon.
    for (const char* side : {"ArenaPoint", "ArenaPointLose", "AsyncTierWin", "AsyncTierLose"}) {
        // Empty until its tier row fills it (the fair arenas fill none).
        Build::ProgressBar(root, std::string("slider_") + side)->set_value(0.0f);
        // Over the bar's fill, which would hide it.
        auto* number = Build::Label(root, std::string("label_Num_") + side, "", 18);
        number->set_depth(4);
        number->effectStyle = engine::ui::UILabel::Effect::Outline;
        Build::Texture(root, std::string("tex_Tier_") + side, 40, 40, 2);
        auto* tier = Build::Label(root, std::string("label_Tier_") + side, "", 18);
        tier->set_depth(3);
        tier->effectStyle = engine::ui::UILabel::Effect::Outline;  // readable on the icon's colours
    }
    // The experience bars of the battle and the dungeon layouts, over the level line.
    for (const char* name : {"slider_Exp", "slider_ExpDungeon"})
        Build::At(Build::ProgressBar(root, name, 300, 18), {0.0f, kLevelY + 30.0f, 0.0f})->gameObject()->SetActive(false);
    // The friendly arena's component is attached while its object is hidden.
    // SetBattleEnd_RelationArena later fetches it from this object with GetComponent and skips the
    // filling when it is not there.
    if (engine::Transform* rel = root.transform()->Find("obj_RelationArena")) {
        UIBattleResult_RelationArenaCom::Build(rel->gameObject());
    }
    // Gives null for a name that has not been built yet. A few uses below follow the pointer
    // straight away, such as the lookup of btn_Retry, and rely on the button loop having run
    // before them.
    auto child = [&root](const char* name) {
        engine::Transform* t = root.transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    // Null when the object is missing or carries no UILabel, so it fits only the parts made with
    // Build::Label and not the outcome objects or grids.
    auto label = [&child](const char* name) {
        GameObject* go = child(name);
        return go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    };
    // The outcome, in large letters over the rest (the guild war's by its own parts).
    const std::pair<const char*, const char*> outcomes[] = {{"obj_Win", "Victory"},
                                                            {"obj_Lose", "Defeat"},
                                                            {"obj_LosePvp", "Defeat"},
                                                            {"obj_GuildWar_WinEffect", "Victory"},
                                                            {"obj_GuildWar_Result", "Defeat"}};
    // The large text is a child of its outcome object, so it appears and disappears with the one
    // Show call that SetResult or SetBattleEnd_GuildBattle makes on the parent.
    for (const auto& [name, text] : outcomes) {
        GameObject* go = child(name);
        UILayout::Place(go, {0.0f, kOutcomeY, 0.0f});
        Build::Label(go, "Label", text, 56)->set_depth(2);
    }
    // The stars earned, in a row centred under the outcome, the count beside them.
    if (GameObject* stars = child("grid_ResultStar")) {
        // The centred pivot makes the row spread evenly to both sides whatever the star count:
        // three cells of 90 are centred at -90, 0 and 90. SetScore creates the stars and asks this
        // grid to lay them out.
        auto* grid = stars->AddComponent<engine::ui::UIGrid>();
        grid->cellWidth = kStarCell;
        grid->cellHeight = kStarCell;
        grid->pivot = Pivot::Center;
        UILayout::Place(stars, {0.0f, kStarsY, 0.0f});
    }
    // Two cells of 90 put the number 180 to the right of the centre, on the stars' own line, which
    // leaves a centred row of three stars clear of it.
    UILayout::Anchor(label("label_Score"), Pivot::Left, {2.0f * kStarCell, kStarsY}, {}, {});
    // The rewards of each kind of battle in a grid of four a line, centred.
    for (const char* name : {"grid_RewardPve", "grid_RewardDungeon", "grid_RewardFreeBattle", "sv_RewardInventory",
                             "sv_LosePvpReward", "grid_GuildRaidRward", "grid_WorldRaidRward"}) {
        GameObject* go = child(name);
        if (!go) continue;
        auto* grid = go->AddComponent<engine::ui::UIGrid>();
        grid->cellWidth = kRewardCell;
        grid->cellHeight = 40.0f;
        grid->maxPerLine = 4;
        grid->pivot = Pivot::Top;
        UILayout::Place(go, {0.0f, kRewardsY, 0.0f});
    }
    // Level and experience, each after its caption.
    // (A dungeon's pair takes the same places: one pair is filled, the captions serve both.)
    for (const auto& [level, exp] : {std::pair{"label_Level", "label_exp"}, std::pair{"label_LevelDungeon", "label_expDungeon"}}) {
        UILayout::Anchor(label(level), Pivot::Left, {-120.0f, kLevelY}, {}, {});
        UILayout::Anchor(label(exp), Pivot::Left, {60.0f, kLevelY}, {}, {});
    }
    // The arenas' point line, between the rewards and the level: its caption (the tier arenas)
    // or the points after the battle (the PvP arenas), the bar with its number, the tier icon
    // with its number on it and the change; the win's and the loss's lines take the same place
    // (one is shown).
    for (const auto& [caption, side, change] :
         {std::tuple{"label_AsyncWinTierPointText", "AsyncTierWin", "label_AsyncTierWinChange"},
          std::tuple{"label_AsyncLoseTierPointText", "AsyncTierLose", "label_AsyncTierLoseChange"},
          std::tuple{"label_Arena", "ArenaPoint", "label_ArenaAddPoint"},
          std::tuple{"label_ArenaLose", "ArenaPointLose", "label_ArenaAddPointLose"}}) {
        // The side's name completes the four names created by the earlier tier loop:
        // "AsyncTierWin" gives slider_AsyncTierWin, label_Num_AsyncTierWin, tex_Tier_AsyncTierWin
        // and label_Tier_AsyncTierWin. Inside this loop s is that string and hides the component
        // pointer of the same name.
        const std::string s(side);
        UILayout::Anchor(label(caption), Pivot::Right, {-160.0f, kTierY}, {}, {});
        UILayout::Place(child(("slider_" + s).c_str()), {0.0f, kTierY, 0.0f});
        UILayout::Place(child(("label_Num_" + s).c_str()), {0.0f, kTierY, 0.0f});
        UILayout::Place(child(("tex_Tier_" + s).c_str()), {150.0f, kTierY, 0.0f});
        UILayout::Place(child(("label_Tier_" + s).c_str()), {150.0f, kTierY, 0.0f});
        UILayout::Anchor(label(change), Pivot::Left, {190.0f, kTierY}, {}, {});
    }
    // The tier arenas' change of points follows the points' icon: with no tier row the bar beside
    // it shows nothing, and the figure still says what it counts.
    for (const char* change : {"label_AsyncTierWinChange", "label_AsyncTierLoseChange"})
        if (engine::Transform* at = root.transform()->Find(change))
            Build::At(Build::Sprite(at->gameObject(), "spr_PointIcon", "Icon_ArenaPoint", 22, 22, 3), {-14.0f, 0.0f, 0.0f});
    // A streak's change label has the same place as the plain one, x 190 on the tier line, so the
    // two must not be shown together. SetArenaPoint and SetMayhemChange hide the plain label
    // before they write this one. The bonus goes 30 lower, at y -90.
    for (const char* change : {"label_ArenaWinStackAddPoint", "label_AsyncTierWinStackChange"})
        UILayout::Anchor(label(change), Pivot::Left, {190.0f, kTierY}, {}, {});
    for (const char* bonus : {"label_ArenaWinStackAddBonusPoint", "label_AsyncTierWinStackBonus"})
        UILayout::Anchor(label(bonus), Pivot::Left, {190.0f, kTierY - 30.0f}, {}, {});
    // The raids' damage lines under the rewards: this battle's on the left, the best on the
    // right, the world boss's HP step under each.
    const std::tuple<const char*, float, float> raidLines[] = {
        {"imgfont_damage", -150.0f, kRaidY},         {"label_WorldRaidDamage", -150.0f, kRaidY},
        {"label_GuildRaidBestDamage", 150.0f, kRaidY}, {"label_WorldRaidBestDamage", 150.0f, kRaidY},
        {"label_WorldRaidHPStep", -150.0f, kRaidY - 32.0f}, {"label_WorldRaidBestHPStep", 150.0f, kRaidY - 32.0f}};
    for (const auto& [name, x, y] : raidLines) UILayout::Place(child(name), {x, y, 0.0f});
    // The world raid's figures say what they count (this battle's damage, the best, the boss's HP
    // step reached by each): each caption ends left of its figure, written only by the world raid.
    for (const auto& [name, x, y] : raidLines) {
        // The names decide the caption. The two guild raid figures are matched in full because
        // they share no prefix with the world raid's, whose captions are derived from the label's
        // name below.
        const std::string_view n(name);
        if (n == "imgfont_damage" || n == "label_GuildRaidBestDamage") {
            // The guild raid's damage and best, captioned the same way, written only by the guild raid.
            auto* caption = Build::Label(&root, n == "imgfont_damage" ? "Caption_GuildRaidDamage" : "Caption_GuildRaidBestDamage", "", 16);
            caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
            UILayout::Anchor(caption, Pivot::Right, {x - 40.0f, y}, {}, {0, 0});
            continue;
        }
        if (n.rfind("label_WorldRaid", 0) != 0) continue;
        // Dropping the six characters of "label_" turns label_WorldRaidHPStep into
        // Caption_WorldRaidHPStep, the name SetBattleEnd_WorldRaid writes to. These captions hang
        // on the root and not on their figure, so they stay blank by having no text. A figure at x
        // -150 has its caption end at -190.
        auto* caption = Build::Label(&root, "Caption_" + std::string(n.substr(6)), "", 16);
        caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
        UILayout::Anchor(caption, Pivot::Right, {x - 40.0f, y}, {}, {0, 0});
    }
    // The caption is a child of the label, so hiding the label takes it away as well.
    // SetBattleEnd_GuildBattle and SetBattleEnd_RelationArena depend on that to leave no lone
    // "Lv." or "EXP".
    UILayout::Anchor(Build::Label(child("label_Level"), "Caption", "Lv.", 20), Pivot::Right, {-6.0f, 0.0f}, {}, {});
    UILayout::Anchor(Build::Label(child("label_exp"), "Caption", "EXP", 20), Pivot::Right, {-6.0f, 0.0f}, {}, {});
    // The PvP arenas' points after the battle stand under their caption, written with them.
    for (const char* name : {"label_Arena", "label_ArenaLose"})
        UILayout::Anchor(Build::Label(child(name), "Caption", "", 16), Pivot::Right, {0.0f, 26.0f}, {}, {});
    // The guild war's battle score stands under its caption, written only by the guild war.
    UILayout::Anchor(Build::Label(child("label_GuildWarPoint"), "Caption", "", 16), Pivot::Bottom, {0.0f, 16.0f}, {}, {});
    // The score a battle without stars shows stands after its caption, not as a lone number.
    UILayout::Anchor(Build::Label(child("label_Score"), "Caption", "Score", 20), Pivot::Right, {-6.0f, 0.0f}, {}, {});
    // Each button in its own place, so a touch reaches the one it is aimed at.
    struct Btn {
        // Doubles as the object's name under the root, so it is also the key that Show and Obj use
        // later to reveal the button or change its state.
        const char* name;
        const char* caption;
        void (UIBattleResult::*onClick)();
    };
    // The two lobby buttons run the same exit, and SetBattleEnd shows only one of them at a time.
    // The locked twins have handlers of their own, so a press on closed content does not reach the
    // handler of the button underneath. The lock buttons over the growth shortcuts carry no
    // caption, since the shortcut's own stays readable.
    const Btn buttons[] = {
        {"obj_GoLobby_Screen", "Lobby", &UIBattleResult::OnClick_Exit},
        {"obj_GoLobby_LeftTopBtn", "Lobby", &UIBattleResult::OnClick_Exit},
        {"obj_NextStage", "Next", &UIBattleResult::OnClick_NextStage},
        {"btn_Retry", "Retry", &UIBattleResult::OnClick_Retry},
        {"btn_Retry_Lock", "Retry", &UIBattleResult::OnClick_Retry_Lock},
        {"btn_ChLvUp", "Units", &UIBattleResult::OnClick_ChLvUp},
        {"btn_SpellLvUp", "Spells", &UIBattleResult::OnClick_SpellLvUp},
        {"btn_Reinforce", "Equipment", &UIBattleResult::OnClick_Reinforce},
        {"obj_LoseSpellLock", "", &UIBattleResult::OnClick_SpellLock},
        {"obj_LoseUnitLock", "", &UIBattleResult::OnClick_UnitLock},
        {"obj_LoseEquipLock", "", &UIBattleResult::OnClick_EquipLock},
        {"btn_BattleStatics", "Statistics", &UIBattleResult::OnClick_BattleStatics},
    };
    for (const Btn& b : buttons) Build::Button(root, b.name, b.caption, s, b.onClick, 160, 60)->gameObject()->SetActive(false);
    // The exits in a row at the bottom (a retry's locked twin in its place), the way back also in
    // the top-left corner; after a defeat, the shortcuts to grow stronger above them (each lock on
    // its button).
    UILayout::Row({child("obj_GoLobby_Screen"), child("btn_BattleStatics"), child("btn_Retry"), child("obj_NextStage")},
                  {0.0f, kExitsY, 0.0f}, 200.0f);
    // Copied after the row is laid out; taken earlier, it would be the position from before the
    // layout. Button and twin can share the spot because a fill shows at most one of them.
    UILayout::Place(child("btn_Retry_Lock"), child("btn_Retry")->transform()->localPosition());
    UILayout::Anchor(child("obj_GoLobby_LeftTopBtn"), Pivot::TopLeft, {100.0f, -50.0f});
    UILayout::Row({child("btn_ChLvUp"), child("btn_SpellLvUp"), child("btn_Reinforce")}, {0.0f, kShortcutsY, 0.0f},
                  200.0f);
    // Here too the target's position is read only once its row has been placed. Unlike the retry
    // pair, a lock is shown together with its button and covers it.
    for (const auto& [lock, button] : {std::pair{"obj_LoseUnitLock", "btn_ChLvUp"}, std::pair{"obj_LoseSpellLock", "btn_SpellLvUp"},
                                       std::pair{"obj_LoseEquipLock", "btn_Reinforce"}})
        UILayout::Place(child(lock), child(button)->transform()->localPosition());
}

// May be null, so each caller tests the result before reading from it.
qoTables* ResultTables() { return RPro::LT(); }

// A borrowed pointer: the tables own the descriptor. It is null both without tables and without a
// battle begun, and the two helpers below turn that into GM::None or a null extra record.
qoDB::BattleBeginInfo* Descriptor() {
    qoTables* t = ResultTables();
    return t ? t->BattleBeginInfo.get() : nullptr;
}

// This is the mode the battle was started with. The record's own eBeforeGameMode may differ from
// it, and is replaced by this value only when it is None.
GM DescriptorMode() {
    const qoDB::BattleBeginInfo* d = Descriptor();
    return d ? d->GameMode : GM::None;
}

// Holds what was known when the battle started: the story stage and its mode, the repeat flag and
// the player's arena points. Callers must allow for null.
qoDB::ExtraBattleInfo* ResultExtra() {
    qoDB::BattleBeginInfo* d = Descriptor();
    return d ? d->ExtraBattleInfo.get() : nullptr;
}


}  // namespace

TOV_UI_POPUP_TEMPLATE(UIBattleResult, BuildBattleResult);

TOV_CONTENT_SCREEN("UIBattleResult", [] { return UIBattleResult::GetActive(); });

// ---- widgets ------------------------------------------------------------------------------------

GameObject* UIBattleResult::Obj(std::string_view name) const { return Find(*this, name); }

// Reads the object's own switch only. A part that is switched on under a hidden parent still
// counts as shown here.
bool UIBattleResult::Shown(std::string_view name) const {
    GameObject* go = Obj(name);
    return go && go->activeSelf();
}

// Names that do not exist are ignored, so callers can switch parts without checking for them
// first. When the state already matches, SetActive is not called again and a repeated fill leaves
// the object untouched.
void UIBattleResult::Show(std::string_view name, bool on) {
    if (GameObject* go = Obj(name); go && go->activeSelf() != on) go->SetActive(on);
}

// Changes the text and never the visibility, so a hidden label can be written in advance. It also
// takes a path such as "label_GuildWarPoint/Caption".
void UIBattleResult::Text(std::string_view name, const std::string& text) {
    if (GameObject* go = Obj(name))
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) l->set_text(text);
}

// An empty string covers three cases alike: no such object, no texture component on it, or a
// component that has no texture set.
std::string UIBattleResult::TextureOf(std::string_view name) const {
    if (GameObject* go = Obj(name))
        if (auto* t = go->GetComponent<engine::ui::UITexture>(); t && t->mainTexture) return t->mainTexture->name;
    return {};
}

std::string UIBattleResult::TextOf(std::string_view name) const {
    if (GameObject* go = Obj(name))
        if (auto* l = go->GetComponent<engine::ui::UILabel>()) return l->text();
    return {};
}

// Names come in child order, which is the order the icons were added: "Reward  1", "Reward  2" for
// numbered lists, or "Item_" with the item's id for the others.
std::vector<std::string> UIBattleResult::ChildNames(std::string_view grid) const {
    std::vector<std::string> names;
    if (GameObject* go = Obj(grid))
        for (int32_t i = 0; i < go->transform()->childCount(); ++i)
            names.push_back(go->transform()->GetChild(i)->gameObject()->name());
    return names;
}

// Runs from the last child to the first because DestroyImmediate removes the child at once and
// moves the later indices down. The removal has to be immediate: icons are added and the grid is
// laid out again right after this, and children still waiting to be destroyed would take up cells.
void UIBattleResult::ClearGrid(std::string_view grid) {
    if (GameObject* go = Obj(grid))
        for (int32_t i = go->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(go->transform()->GetChild(i)->gameObject());
}

// An index of 0 or more gives a numbered name counted from one, so index 0 becomes "Reward  1"; a
// negative index names the icon by its item, as "Item_" and the id. The icon receives its own copy
// of the item, so the record's entry is not shared with it.
void UIBattleResult::MakeIcon(std::string_view grid, const qoDB::ItemInfo& item, int32_t index) {
    GameObject* parent = Obj(grid);
    if (!parent) return;
    const std::string name = index >= 0 ? "Reward  " + std::to_string(index + 1) : "Item_" + std::to_string(item.ItemID);
    UIListItem_Item* icon =
        UIListItem_Item::Make(parent->transform(), std::make_shared<qoDB::ItemInfo>(item), false, name);
    icon->SetSpecialReward2(item.IsSpecial);
    if (auto* grid = parent->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
    // The id and the icon are appended together, so equal positions in the two lists belong to one
    // reward. GetTutorialListItemFromId relies on this pairing, and whoever clears one list must
    // clear the other.
    iconItemIds.push_back(item.ItemID);
    RewardItems.emplace_back(icon->gameObject());
}

// ---- filling --------------------------------------------------------------------------------------

void UIBattleResult::SetBattleEnd(std::shared_ptr<qoDB::StageCompleteInfo> info, bool isPVP) {
    // The steps below depend on their order: the record is stored, its mode is settled, and only
    // then is the layout chosen from that mode. The friendly arena and the guild battle leave
    // early with layouts of their own, so they skip the score, rewards, experience and tutorial
    // steps. isPVP matters only for the reward layout and the arena points.
    if (!info) {
        Debug::LogError("UIBattleResult.SetBattleEnd: no result record");
        return;
    }
    _info = std::move(info);
    ShowTierLine("");  // an arena's result shows its own line again
    // A record whose end reply names no mode is the battle of the descriptor.
    if (_info->eBeforeGameMode == GM::None) _info->eBeforeGameMode = DescriptorMode();
    // The selected unit's panel leaves with the battle it belongs to, its model first.
    if (UISelectedChar::GetActive()) {
        if (GameObject* node = UISelectedChar::GetInst()->CharPos.get())
            for (int32_t i = node->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(node->transform()->GetChild(i)->gameObject());
        UISelectedChar::SetActive(false);
    }
    // The sound stays at this level for as long as the result is open; OnDestroyAfter restores it.
    CFunc::VolumeSet(0.2f);
    const GM mode = _info->eBeforeGameMode;
    if (mode == GM::RelationArena) {
        SetBattleEnd_RelationArena();
        return;
    }
    if (mode == GM::GuildBattle) {
        SetBattleEnd_GuildBattle();
        return;
    }
    // The range test depends on the order of the GameMode values: a mode placed between
    // DailyDungeon and CollectionPvE becomes a dungeon here. InfinityTower passes as well, but
    // SetMainObj checks its free-battle list first, so that mode still gets the free-battle panel.
    const bool isDungeon = (mode >= GM::DailyDungeon && mode <= GM::CollectionPvE) || mode == GM::InfinityTower ||
                           mode == GM::SymbolDungeon;
    SetMainObj(isDungeon);
    SetResult(_info->GameDecisionType);

    const qoDB::ExtraBattleInfo* extra = ResultExtra();
    // Without the start record a story battle is not taken for a hard one, so its points are shown
    // instead of its stars.
    const bool hardStory = mode == GM::StoryPvE && extra && !extra->IsStoryPvENormalMode;
    const bool stars = mode == GM::WeeklyDungeon || hardStory;
    // One number serves two meanings: the weekly dungeon and hard story stages pass their star
    // count, other modes their score. The last argument tells SetScore whether to draw that many
    // stars.
    StartCoroutine(SetScore(stars ? _info->Star : _info->MyScore, _info->GameDecisionType, _info->GameEndType, stars));

    // Both calls come before SetReward, which draws the list in the order it finds it. An
    // experience entry added later would get no icon.
    BattleResultModes::InsertExpEntries(*_info);
    BattleResultModes::SortRewards(_info->AddItemInfos);
    SetReward(_info->GameDecisionType, isPVP, _info->AddItemInfos);

    if (isPVP) {
        SetArenaPoint(_info->AddArenaPoint, _info->BeforeArenaPoint);
    } else {
        Show("obj_ArenaRewardPvp", false);
        Show("obj_ArenaRewardAsyncPvp", false);
    }
    // Has to follow SetArenaPoint. A tier mode may also arrive as PvP, and SetTierPoint then hides
    // the point panel and the line that call has just shown, which leaves one line in the shared
    // place.
    if (BattleResultModes::IsTierUI(mode)) SetTierPoint();

    // With a next stage to go to, the way back moves to the corner button; without one it stays in
    // the bottom row. One of the two lobby buttons is therefore visible in either case.
    const bool next = NextStageFlag();
    Show("obj_NextStage", next);
    Show("obj_GoLobby_LeftTopBtn", next);
    Show("obj_GoLobby_Screen", !next);
    Show("btn_BattleStatics", BattleResultModes::IsBattleStatic(mode));

    // Only story battles offer a retry here. While the retry content is closed its locked twin
    // stands in the same place, so the player sees one button or the other and never both.
    if (mode == GM::StoryPvE && !RetryHidden()) {
        const bool open = ContentLocks::IsContentOpen(UserContents::StageRetry);
        Show("btn_Retry", open);
        Show("btn_Retry_Lock", !open);
    } else {
        Show("btn_Retry", false);
        Show("btn_Retry_Lock", false);
    }
    const qoTables* t = ResultTables();
    // Without user data the starting experience is passed as 0. When the gain is 0 as well, SetExp
    // replaces the pair with the user's current total if it can.
    SetExp(t && t->Userinfo ? t->Userinfo->BeforeExp : 0, _info->Exp);
    SetBattleEnd_TutorialCheck();
}

// The tutorials a battle's outcome starts, and the story battle's deferred tutorial saves.
void UIBattleResult::SetBattleEnd_TutorialCheck() {
    if (!_info) return;
    const qoDB::BattleBeginInfo* d = Descriptor();
    // Any outcome other than a win or a loss, such as a draw, leaves both flags false. The AI id
    // stays unset, instead of turning into 0, when the descriptor has no start information.
    const bool won = _info->GameDecisionType == Result::Win;
    const bool lost = _info->GameDecisionType == Result::Lose;
    std::optional<int32_t> aiId;
    if (d && d->GameStartInfo) aiId = d->GameStartInfo->AiID;
    Tutorial::TutorialController::BattleResultCheck(_info->eBeforeGameMode == GM::StoryPvE, won, lost, aiId);
}

// Shows exactly one of the three panels, with the free list taking precedence over isDungeon.
// InfinityTower gets obj_FreeBattle although it arrives as a dungeon, WeeklyDungeon gets
// obj_Dungeon and StoryPvE gets obj_Ingame.
void UIBattleResult::SetMainObj(bool isDungeon) {
    const GM mode = _info->eBeforeGameMode;
    const bool free = mode == GM::FairArena || mode == GM::FairArenaAsync || mode == GM::InfinityTower ||
                      mode == GM::NoSpellArena || mode == GM::NoSpellArnea_AI;
    Show("obj_FreeBattle", free);
    Show("obj_Ingame", !free && !isDungeon);
    Show("obj_Dungeon", !free && isDungeon);
}

// Tests the mode the battle was started with, not the record's. The fair and no-spell arenas are
// left out because they use the free-battle layout, so a loss there shows obj_Lose and not
// obj_LosePvp.
bool UIBattleResult::PurePvp() const {
    const GM mode = DescriptorMode();
    return CFunc::IsPvp(mode) && mode != GM::NoSpellArena && mode != GM::NoSpellArnea_AI && mode != GM::FairArena &&
           mode != GM::FairArenaAsync;
}

// A win needs only its own object, so it returns before the shortcuts that are offered after a
// lost battle are touched.
void UIBattleResult::SetResult(Result result) {
    if (result == Result::Win) {
        Show("obj_Win", true);
        Show("obj_Lose", false);
        Show("obj_LosePvp", false);
        return;
    }
    Show("obj_Win", false);
    const bool pure = PurePvp();
    Show("obj_LosePvp", pure);
    Show("obj_Lose", !pure);
    const GM mode = _info->eBeforeGameMode;
    // Only the tier modes get a reward panel on a loss. This matches SetReward, which stops on any
    // other result than a win unless the mode is a tier one.
    if (pure) {
        const bool tier = BattleResultModes::IsTierUI(mode);
        Show("obj_LosePvpReward", tier);
        Show("obj_LosePvpNoReward", !tier);
    }
    const GM battle = DescriptorMode();
    // The fair arenas show their own notice and hide the three shortcuts with their locks, then
    // return so that the loop below does not bring them back.
    if (battle == GM::FairArena || battle == GM::FairArenaAsync) {
        Show("obj_FairLose", true);
        for (const char* n : {"btn_ChLvUp", "btn_SpellLvUp", "btn_Reinforce", "obj_LoseSpellLock", "obj_LoseUnitLock",
                              "obj_LoseEquipLock"})
            Show(n, false);
        return;
    }
    Show("obj_FairLose", false);
    const struct {
        const char* button;
        const char* lock;
        UserContents content;
    } shortcuts[] = {{"btn_SpellLvUp", "obj_LoseSpellLock", UserContents::SpellCount},
                     {"btn_ChLvUp", "obj_LoseUnitLock", UserContents::Manager},
                     {"btn_Reinforce", "obj_LoseEquipLock", UserContents::Altar_Equip}};
    // A closed content's shortcut stays visible but disabled, with the lock laid over it, so a
    // press goes to the lock's handler. When the content is open, the button is enabled and the
    // lock is hidden.
    for (const auto& s : shortcuts) {
        const bool open = ContentLocks::IsContentOpen(s.content);
        Show(s.button, true);
        if (GameObject* b = Obj(s.button))
            if (auto* button = b->GetComponent<engine::ui::UIButton>()) button->set_isEnabled(open);
        Show(s.lock, !open);
    }
}

// The outcome effect waits until the stars have been revealed: three stars delay it by three times
// kStarWait. A score of 0, or one that is not a star count, goes straight to the effect.
engine::Routine UIBattleResult::SetScore(int32_t score, Result result, EUtil::GameEndType endType, bool isStarCount) {
    Text("label_Score", std::to_string(score));
    if (isStarCount && score >= 1) {
        GameObject* grid = Obj("grid_ResultStar");
        std::vector<GameObject*> made;
        // The stars are created hidden and laid out together before the first one is shown, so
        // they appear in their final places and none shifts as the next arrives. The list keeps
        // plain pointers across the waits, so nothing may clear grid_ResultStar while the row is
        // being revealed.
        for (int32_t i = 0; i < score && grid; ++i) {
            GameObject* star = Build::Sprite(grid, "fx_UI_Result_Star", "result_star", 70, 70, 3)->gameObject();
            star->SetActive(false);
            made.push_back(star);
        }
        if (auto* layout = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr) layout->Reposition();
        for (GameObject* star : made) {
            star->SetActive(true);
            co_await engine::WaitForSeconds{kStarWait};
        }
    }
    if (result == Result::Win) {
        Show("obj_FxWin", true);
        co_return;
    }
    // A tie counts only in a PvP mode, and it outranks the result: a PvP battle recorded as lost
    // but ended by a tie plays the draw effect. The two flags then select exactly one of the four
    // objects, by defeat or draw and by pure PvP or not.
    const bool tie = CFunc::IsPvp(DescriptorMode()) && endType == EUtil::GameEndType::Tie;
    const bool defeat = !tie && result == Result::Lose;
    const bool pure = PurePvp();
    Show("obj_FxLose", defeat && !pure);
    Show("obj_FxLosePvp", defeat && pure);
    Show("obj_FxDraw", !defeat && !pure);
    Show("obj_FxDrawPvp", !defeat && pure);
}

// Losses outside the tier modes leave before anything is changed, including the lists of icons.
// Past that point, the result and the mode decide which grid receives the icons and how they are
// named.
void UIBattleResult::SetReward(Result result, bool isPVP, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& rewards) {
    const GM mode = _info->eBeforeGameMode;
    if (result != Result::Win && !BattleResultModes::IsTierUI(mode)) return;
    if (rewards.empty()) {
        Show("obj_EmptyReward", true);
        Show("obj_EmptyReward_Dungeon", true);
        Show("obj_EmptyReward_FreeBattle", true);
        return;
    }
    Show("obj_EmptyReward", false);
    RewardItems.clear();
    iconItemIds.clear();
    // Fills a list with numbered icons. The counter moves only for entries that exist, so an item,
    // a null and another item become "Reward  1" and "Reward  2" with no gap.
    auto rows = [&](std::string_view list) {
        ClearGrid(list);
        int32_t i = 0;
        for (const auto& r : rewards)
            if (r) MakeIcon(list, *r, i++);
    };
    // Only a tier mode gets this far without a win, and SetResult has opened the panel for lost
    // PvP rewards in its pure PvP case.
    if (result != Result::Win) {
        rows("sv_LosePvpReward");
        return;
    }
    std::string_view grid;
    switch (mode) {
        case GM::FairArena:
        case GM::FairArenaAsync:
        case GM::InfinityTower:
        case GM::NoSpellArena:
        case GM::NoSpellArnea_AI:
            grid = "grid_RewardFreeBattle";
            break;
        case GM::DailyDungeon:
        case GM::WeeklyDungeon:
        case GM::CharacterPve:
        case GM::CollectionPvE:
        case GM::SymbolDungeon:
            grid = "grid_RewardDungeon";
            break;
        default:
            // The PvP list uses numbered names and is filled on the spot, so this branch returns
            // instead of falling through to the loop at the end, which would add the same rewards
            // a second time.
            if (mode == GM::MayHemArena || mode == GM::AsyncPvpAttack || isPVP) {
                Show("obj_RewardType_Pvp", true);
                Show("obj_RewardType_Pve", false);
                rows("sv_RewardInventory");
                return;
            }
            Show("obj_RewardType_Pvp", false);
            Show("obj_RewardType_Pve", true);
            ClearGrid("grid_RewardPve");
            grid = "grid_RewardPve";
            break;
    }
    for (const auto& r : rewards)
        if (r) MakeIcon(grid, *r, -1);
}

// The four parts of a tier line have no common parent, so they are switched one by one: four sides
// of four parts. An empty name matches no side and hides all sixteen, which is how a new result
// starts.
void UIBattleResult::ShowTierLine(std::string_view shown) {
    for (const char* side : {"ArenaPoint", "ArenaPointLose", "AsyncTierWin", "AsyncTierLose"}) {
        const std::string s(side);
        for (const std::string& name : {"slider_" + s, "label_Num_" + s, "tex_Tier_" + s, "label_Tier_" + s})
            Show(name, s == shown);
    }
}

// Fills the PvP arenas' point line. The outcome selects the win's or the loss's set of labels, and
// the streak labels are used only on a win whose WinStackPoint is at least 1.
void UIBattleResult::SetArenaPoint(int32_t addArenaPoint, int32_t beforeArenaPoint) {
    const bool win = _info->GameDecisionType == Result::Win;
    // One tier line stands in the shared place: this result's.
    ShowTierLine(win ? "ArenaPoint" : "ArenaPointLose");
    if (win) {
        Show("obj_ArenaRewardPvp", true);
        Show("obj_ArenaRewardAsyncPvp", false);
    }
    // The sign follows the outcome and not the number, so on a loss both 12 and -12 read "-12".
    // Widening to 64 bits first keeps std::abs defined for the smallest 32-bit value.
    const std::string change = (win ? "+" : "-") + std::to_string(std::abs(static_cast<int64_t>(addArenaPoint)));
    if (!win) {
        Text("label_ArenaAddPointLose", change);
    } else if (_info->WinStackPoint < 1) {
        Text("label_ArenaAddPoint", change);
    } else {
        Show("label_ArenaAddPoint", false);
        Show("label_ArenaWinStackAddPoint", true);
        Text("label_ArenaWinStackAddPoint", change);
        Text("label_ArenaWinStackAddBonusPoint",
             qoLocalization::Format("Txt_Winning_Bonus", _info->WinStack));
    }
    // Here the value's own sign counts, unlike in the text above: 1200 with -15 gives 1185. The
    // total is also what the tier bar is measured with.
    const int32_t after = beforeArenaPoint + addArenaPoint;
    const std::string points = win ? "label_Arena" : "label_ArenaLose";
    Text(points, std::to_string(after));
    Text(points + "/Caption", qoLocalization::Get("Txt_Arena_Point_Kr"));
    const auto* arena = ArenaDataBase::HasInstance() ? &ArenaDataBase::I() : nullptr;
    // Two lookups must succeed: the points before the battle have to belong to some arena row, and
    // the record's tier must have a row. If either fails the bar, its number and the icon are not
    // written.
    const auto row = arena && arena->GetArenaPointToData(beforeArenaPoint) ? arena->GetArena(_info->Tier) : std::nullopt;
    if (row) {
        const bool partial = _info->RankRate == -1 && row->TopRank < 1;
        const auto bar = BattleResultModes::TierBarOf(partial, after, row->MaxPoint, row->TopRank >= 1,
                                                      qoLocalization::Format("Txt_Arena_High_Rank_Reward_1", _info->RankRate));
        // The number and icon come from the following tier, while the bar's limit comes from the
        // current one. At the highest tier there is no following row, so the current row supplies
        // them too.
        auto shown = arena->GetArena(_info->Tier + 1);
        if (!shown) shown = row;
        SetTier(win ? "ArenaPoint" : "ArenaPointLose", bar, shown->NumberIcon, shown->TierIcon);
    }
    SetWinStack();
}

// Writes the bar, its number, the tier number and the icon of one side, and leaves visibility
// alone. ShowTierLine or SetTierPoint decides which side is seen.
void UIBattleResult::SetTier(std::string_view side, const BattleResultModes::TierBar& bar, const std::string& number,
                             const std::string& icon) {
    const std::string s(side);
    if (GameObject* go = Find(*this, "slider_" + s))
        if (auto* p = go->GetComponent<engine::ui::UIProgressBar>()) p->set_value(bar.value);
    Text("label_Num_" + s, bar.label);
    Text("label_Tier_" + s, number);
    if (GameObject* go = Obj("tex_Tier_" + s))
        if (auto* tex = go->GetComponent<engine::ui::UITexture>()) tex->mainTexture = UI::LoadTexture("icon", icon);
}

// Fills the colosseum's tier line. Without the arena tables or a row for the record's tier it
// returns early, leaving the change of points that SetTierPoint has already written.
void UIBattleResult::InitColosseum(bool win) {
    if (!ArenaDataBase::HasInstance()) return;
    const auto& arena = ArenaDataBase::I();
    const qoDB::ExtraBattleInfo* extra = ResultExtra();
    const char* side = win ? "AsyncTierWin" : "AsyncTierLose";
    const std::string rank = qoLocalization::Format("Txt_Arena_High_Rank_Reward_1", _info->RankRate);
    const auto row = arena.GetColosseumTierData(_info->Tier);
    if (!row) return;
    // The points before the battle come from the data kept at its start, or count as 0 when that
    // is absent. The result is held at zero or above: 5 points with a change of -12 gives 0, not
    // -7.
    const int32_t before = extra && extra->AsyncPvpMyUserData ? extra->AsyncPvpMyUserData->point : 0;
    const int32_t after = std::max(before + _info->AddArenaPoint, 0);
    const bool partial = _info->RankRate == -1 && row->IsTop < 2;
    auto shown = arena.GetColosseumTierData(_info->Tier + 1);
    if (!shown) shown = row;
    SetTier(side, BattleResultModes::TierBarOf(partial, after, row->MaxPoint, _info->RankRate != -1, rank),
            shown->NumberIcon, shown->TierIcon);
}

// Follows the same steps as InitColosseum with the mayhem table and its own starting points. The
// partial test differs: any RankRate below 1 qualifies, so 0 counts here, whereas the colosseum
// accepts only -1 and also looks at the row's IsTop.
void UIBattleResult::InitMayhem(bool win) {
    if (!ArenaDataBase::HasInstance()) return;
    const auto& arena = ArenaDataBase::I();
    const qoDB::ExtraBattleInfo* extra = ResultExtra();
    const char* side = win ? "AsyncTierWin" : "AsyncTierLose";
    const std::string rank = qoLocalization::Format("Txt_Arena_High_Rank_Reward_1", _info->RankRate);
    const auto row = arena.GetMayhemTierData(_info->Tier);
    if (!row) return;
    const int32_t before =
        extra && extra->MayhemArenaInitData ? extra->MayhemArenaInitData->MyPvpPoint : 0;
    const int32_t after = std::max(before + _info->AddArenaPoint, 0);
    auto shown = arena.GetMayhemTierData(_info->Tier + 1);
    if (!shown) shown = row;
    SetTier(side, BattleResultModes::TierBarOf(_info->RankRate < 1, after, row->MaxPoint, true, rank),
            shown->NumberIcon, shown->TierIcon);
}

// Writes the mayhem arena's change of points. SetTierPoint must run its hiding of the streak
// labels first, because this method only switches them on and would otherwise have them hidden
// again.
void UIBattleResult::SetMayhemChange(bool win) {
    const std::string change =
        (win ? "+" : "-") + std::to_string(std::abs(static_cast<int64_t>(_info->AddArenaPoint)));
    const char* plain = win ? "label_AsyncTierWinChange" : "label_AsyncTierLoseChange";
    // Only the win's line has the streak's pair of labels.
    if (!win || _info->WinStackPoint <= 0 || !Obj("label_AsyncTierWinStackChange")) {
        Text(plain, change);
        return;
    }
    // The plain label gives way because the streak's label stands at the same spot. The bonus line
    // underneath is optional and is looked up separately.
    Show(plain, false);
    Show("label_AsyncTierWinStackChange", true);
    Text("label_AsyncTierWinStackChange", change);
    if (Obj("label_AsyncTierWinStackBonus")) {
        Show("label_AsyncTierWinStackBonus", true);
        Text("label_AsyncTierWinStackBonus", qoLocalization::Format("Txt_Winning_Bonus", _info->WinStack));
    }
}

// Two fields take part: WinStackPoint decides whether the streak is shown at all, while the text
// prints WinStack, the streak's length.
void UIBattleResult::SetWinStack() {
    const bool on = _info->WinStackPoint >= 1;
    Show("obj_WinStack", on);
    if (on) Text("label_WinStack", qoLocalization::Format("Txt_Winning_Streak", _info->WinStack));
}

// Switches the shared place over to the tier arenas' line. It first removes whatever SetArenaPoint
// may have shown there, then shows the win's or the loss's six parts, and last writes the figures
// for the colosseum or mayhem mode.
void UIBattleResult::SetTierPoint() {
    const bool win = _info->GameDecisionType == Result::Win;
    Show("obj_ArenaRewardPvp", false);
    Show("obj_ArenaRewardPvpLose", false);
    // The point panels' parts stand beside their panel objects: they go with them.
    for (const char* name : {"label_ArenaAddPoint", "label_Arena", "slider_ArenaPoint", "label_Num_ArenaPoint",
                             "tex_Tier_ArenaPoint", "label_Tier_ArenaPoint", "label_ArenaAddPointLose", "label_ArenaLose",
                             "slider_ArenaPointLose", "label_Num_ArenaPointLose", "tex_Tier_ArenaPointLose",
                             "label_Tier_ArenaPointLose"})
        Show(name, false);
    Show("obj_ArenaRewardAsyncPvp", win);
    const GM mode = _info->eBeforeGameMode;
    // Any tier mode other than these two falls back to the general arena point caption. Both
    // captions are written, though only the one for this outcome is visible.
    const char* caption = mode == GM::AsyncPvpAttack ? "Txt_Colosseum_Point"
                          : mode == GM::MayHemArena  ? "Txt_Super_Mayhem_Point"
                                                     : "Txt_Arena_Point_Kr";
    Text("label_AsyncWinTierPointText", qoLocalization::Get(caption));
    Text("label_AsyncLoseTierPointText", qoLocalization::Get(caption));
    // The win's tier line on a win, the loss's otherwise (they share one place).
    for (const char* name : {"label_AsyncWinTierPointText", "label_AsyncTierWinChange", "slider_AsyncTierWin",
                             "label_Num_AsyncTierWin", "label_Tier_AsyncTierWin", "tex_Tier_AsyncTierWin"})
        Show(name, win);
    for (const char* name : {"label_AsyncLoseTierPointText", "label_AsyncTierLoseChange", "slider_AsyncTierLose",
                             "label_Num_AsyncTierLose", "label_Tier_AsyncTierLose", "tex_Tier_AsyncTierLose"})
        Show(name, !win);
    // A streak's labels stand only for a mayhem win that has one.
    Show("label_AsyncTierWinStackChange", false);
    Show("label_AsyncTierWinStackBonus", false);
    // The colosseum has no streak labels and writes its change directly. Mayhem goes through
    // SetMayhemChange, which may replace the label shown above, so this has to stay below the
    // visibility switches.
    if (mode == GM::AsyncPvpAttack) {
        Text(win ? "label_AsyncTierWinChange" : "label_AsyncTierLoseChange",
             (win ? "+" : "-") + std::to_string(std::abs(static_cast<int64_t>(_info->AddArenaPoint))));
        InitColosseum(win);
    } else if (mode == GM::MayHemArena) {
        SetMayhemChange(win);
        InitMayhem(win);
    }
    SetWinStack();
}

// Decides whether the way on to another stage is offered. Only a won story battle qualifies, and
// missing start data or user data means no.
bool UIBattleResult::NextStageFlag() const {
    if (_info->eBeforeGameMode != GM::StoryPvE || _info->GameDecisionType != Result::Win) return false;
    const qoDB::ExtraBattleInfo* extra = ResultExtra();
    const qoTables* t = ResultTables();
    if (!extra || !t || !t->Userinfo) return false;
    if (extra->IsStoryPvENormalMode) {
        if (extra->IsRepeatPvE) return false;
        // Compares the user's next stage with the stage named in its clearStoryPvEId. In the same
        // kingdom the way on is open; if the next stage is in kingdom 2 and the other in kingdom
        // 1, a chapter has ended and it is not offered. RetryHidden uses the same comparison.
        const auto next = StoryDataBase::GetNormalStoryPvE(t->Userinfo->nextNormalStoryPvEId);
        if (!next) return false;
        const auto cleared = StoryDataBase::GetNormalStoryPvE(next->clearStoryPvEId);
        // Past the story's last stage there is no next stage to go on to.
        return (!cleared || cleared->kingdom == next->kingdom) && !StoryProgress::IsLastChapterStoryClear();
    }
    // Hard mode: the next hard stage must exist and be open.
    const auto stageRow = StoryDataBase::GetHardStoryPvE(extra->StroyPvEId);
    if (!stageRow) return false;
    // Hard mode follows the link from the stage just fought and not the user's progress, so
    // replaying an earlier stage leads to the one after it.
    const auto nextRow = StoryDataBase::GetHardStoryPvE(stageRow->nextLevel);
    if (!nextRow || !StoryDataBase::IsOpenStoryPvEHard(nextRow->id)) return false;
    // A repeat keeps the way on only while the stage has plays left today.
    if (extra->IsRepeatPvE) {
        if (!extra->StoryHardInfoStageData) return false;
        // Looks for the selected stage in the records passed along with the battle. With a limit
        // of 3, a count of 2 keeps the button and a count of 3 removes it; a stage that has no
        // entry gives false.
        for (const auto& e : *extra->StoryHardInfoStageData)
            if (e && e->id == t->Userinfo->selectStoryPvEId) return e->storyHardCount.count < e->storyHardCount.limit;
        return false;
    }
    return true;
}

// True only after a won normal story stage that closes a chapter. Lost battles and hard stages
// return false, so their retry stays subject only to the content lock checked in SetBattleEnd.
bool UIBattleResult::RetryHidden() const {
    const qoDB::ExtraBattleInfo* extra = ResultExtra();
    const qoTables* t = ResultTables();
    if (_info->GameDecisionType != Result::Win || !extra || !extra->IsStoryPvENormalMode || !t || !t->Userinfo)
        return false;
    // A finished chapter, or the story's last chapter cleared with its reward still to take: the
    // chapter's end is shown instead of a retry.
    if (StoryProgress::IsLastChapterStoryClear() && !StoryProgress::IsLastChapterStory()) return true;
    // The counterpart of the kingdom test in NextStageFlag. When either row is missing this
    // returns false and the retry stays available.
    const auto next = StoryDataBase::GetNormalStoryPvE(t->Userinfo->nextNormalStoryPvEId);
    if (!next) return false;
    const auto cleared = StoryDataBase::GetNormalStoryPvE(next->clearStoryPvEId);
    return cleared && cleared->kingdom != next->kingdom;
}

// Splits the gain into steps and starts the rolling bar. Both bars are hidden first, so with no
// steps neither is left standing, and otherwise only the one belonging to the mode's layout
// returns.
void UIBattleResult::SetExp(int32_t currentExp, int32_t plusExp) {
    const qoTables* t = ResultTables();
    // Two zeros mean there is nothing to roll from, so the user's present total is used and the
    // bar can show where the player stands instead of an empty start.
    if (currentExp == 0 && plusExp == 0 && t && t->Userinfo) currentExp = t->Userinfo->Exp();
    const bool dungeon = BattleResultModes::IsModeUi(_info->eBeforeGameMode);
    const auto steps = BattleResultModes::ExpSteps(currentExp, plusExp);
    expSteps = steps;
    Show("slider_Exp", false);
    Show("slider_ExpDungeon", false);
    if (steps.empty()) return;
    Show(dungeon ? "slider_ExpDungeon" : "slider_Exp", true);
    // Shown again after a friendly battle's result hid it.
    Show(dungeon ? "label_LevelDungeon" : "label_Level", true);
    Show(dungeon ? "label_expDungeon" : "label_exp", true);
    StartCoroutine(RollExp(steps, dungeon));
}

// The steps are taken by value because the coroutine keeps running after SetExp has returned, and
// its own copy must last across the frames. At least one step is required; SetExp returns before
// starting it when there are none.
engine::Routine UIBattleResult::RollExp(std::vector<BattleResultModes::ExpStep> steps, bool dungeon) {
    const std::string bar = dungeon ? "slider_ExpDungeon" : "slider_Exp";
    const std::string level = dungeon ? "label_LevelDungeon" : "label_Level";
    const std::string number = dungeon ? "label_expDungeon" : "label_exp";
    // Draws one moment of the roll. The text drops the fraction while the bar keeps it, so 149.7
    // of 300 reads "149/300" with the bar at 0.499. A total of 0 gives an empty bar instead of a
    // division by zero.
    auto show = [this, &bar, &number](double value, int32_t total) {
        if (GameObject* go = Obj(bar))
            if (auto* p = go->GetComponent<engine::ui::UIProgressBar>())
                p->set_value(total > 0 ? std::clamp(static_cast<float>(value / total), 0.0f, 1.0f) : 0.0f);
        Text(number, std::to_string(static_cast<int64_t>(value)) + "/" + std::to_string(total));
    };
    // Without a level-up the level reached is known before the roll; with one, the level the
    // roll starts in until that roll has filled it.
    Text(level, std::to_string(steps.front().level));
    const bool levelUps = steps.size() > 1 || steps.front().levelUp;
    for (const BattleResultModes::ExpStep& step : steps) {
        // Each step takes the full rolling time, so two steps last twice as long as one. The value
        // moves evenly: a step from 100 to 300 shows 200 at half time.
        const double time = CData::DefalutRollingNumberTime;
        for (double elapsed = 0.0; elapsed < time; elapsed += engine::Time::deltaTime()) {
            show(step.from + (step.to - step.from) * (elapsed / time), step.total);
            co_await engine::NextFrame{};
        }
        // The last frame of the loop usually stops short of the end, so the exact value is written
        // here. The level changes only after that, when the bar has reached its end.
        show(step.to, step.total);
        if (levelUps) Text(level, std::to_string(step.level));
    }
    // Set once the final step has been drawn, so it tells a finished roll from one still running.
    expRolled = true;
}

// The friendly arena always offers the retry, without the content lock that SetBattleEnd checks
// for story stages. The result itself is written by the component that the builder attached to the
// panel.
void UIBattleResult::SetBattleEnd_RelationArena() {
    Show("btn_Retry", true);
    Show("btn_Retry_Lock", false);
    Show("obj_NextStage", false);
    Show("obj_GoLobby_LeftTopBtn", false);
    Show("obj_GoLobby_Screen", true);
    Show("obj_RelationArena", true);
    // A friendly battle brings no experience: no level line.
    Show("label_Level", false);
    Show("label_exp", false);
    engine::Transform* panel = gameObject()->transform()->Find("obj_RelationArena");
    auto* arena = panel ? panel->gameObject()->GetComponent<UIBattleResult_RelationArenaCom>() : nullptr;
    if (arena && _info) arena->SetInfo(*_info);
}

// The guild war shows its outcome through two objects of its own, so the ordinary win and defeat
// objects are hidden. Anything but a win shows obj_GuildWar_Result. The lobby button is the only
// exit left.
void UIBattleResult::SetBattleEnd_GuildBattle() {
    Show("obj_GuildWar", true);
    for (const char* n : {"obj_NextStage", "obj_GoLobby_LeftTopBtn", "btn_Retry", "btn_Retry_Lock", "obj_Win", "obj_Lose"})
        Show(n, false);
    Show("obj_GoLobby_Screen", true);
    const bool win = _info->GameDecisionType == Result::Win;
    Show("obj_GuildWar_WinEffect", win);
    Show("obj_GuildWar_Result", !win);
    Text("label_GuildWarPoint", std::to_string(_info->MyBattleScore));
    Text("label_GuildWarPoint/Caption", qoLocalization::Get("Txt_Guildwar_Caption_Score"));
    // The war's score is the battle's only figure: no stars' score nor experience, so no captions
    // of them standing over nothing.
    for (const char* n : {"label_Score", "label_Level", "label_exp"}) Show(n, false);
}

// The part both raids share: their panel, a single way out and the reward icons. It reads _info
// directly, so the caller must have stored the record and settled its mode beforehand. The grid
// and the two icon lists are emptied together, so that no list entry refers to a destroyed icon.
void UIBattleResult::RaidCommon(std::string_view panel, std::string_view grid) {
    Show(panel, true);
    for (const char* n : {"obj_NextStage", "obj_GoLobby_LeftTopBtn", "btn_Retry", "btn_Retry_Lock"}) Show(n, false);
    Show("obj_GoLobby_Screen", true);
    Show("btn_BattleStatics", BattleResultModes::IsBattleStatic(_info->eBeforeGameMode));
    ClearGrid(grid);
    RewardItems.clear();
    iconItemIds.clear();
    for (const auto& r : _info->AddItemInfos)
        if (r) MakeIcon(grid, *r, -1);
}

// This battle's damage is handed in by the caller, while the best comes from the record. The
// captions are written here because the builder left them blank for the other modes.
void UIBattleResult::SetBattleEnd_GuildRaid(std::shared_ptr<qoDB::StageCompleteInfo> info, int64_t damage) {
    if (!info) {
        Debug::LogError("UIBattleResult.SetBattleEnd_GuildRaid: no result record");
        return;
    }
    _info = std::move(info);
    ShowTierLine("");  // an arena's result shows its own line again
    // A record whose end reply names no mode is the battle of the descriptor.
    if (_info->eBeforeGameMode == GM::None) _info->eBeforeGameMode = DescriptorMode();
    RaidCommon("obj_GuildRaid", "grid_GuildRaidRward");
    Text("imgfont_damage", CFunc::T(damage));
    Text("label_GuildRaidBestDamage", CFunc::T(_info->GuildRaidBestDamage));
    Text("Caption_GuildRaidDamage", "Damage");
    Text("Caption_GuildRaidBestDamage", "Best");
    SetBattleEnd_TutorialCheck();
}

// All four figures come from the caller; the record supplies the outcome, the mode and the
// rewards. The damages are 64-bit and the HP steps 32-bit.
void UIBattleResult::SetBattleEnd_WorldRaid(std::shared_ptr<qoDB::StageCompleteInfo> info, int64_t damage,
                                            int64_t maxDamage, int32_t hpStep, int32_t bestHpStep) {
    if (!info) {
        Debug::LogError("UIBattleResult.SetBattleEnd_WorldRaid: no result record");
        return;
    }
    _info = std::move(info);
    ShowTierLine("");
    // A record whose end reply names no mode is the battle of the descriptor.
    if (_info->eBeforeGameMode == GM::None) _info->eBeforeGameMode = DescriptorMode();
    CFunc::VolumeSet(0.2f);
    // The field stands still under the result: every living unit of both teams idles.
    if (FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr())
        for (FreeBattle::CBody* unit : battle->FCharMgr.GetTotalActiveUnit())
            if (unit) unit->Animate("idle");
    // The world raid plays its own pair of effects, one for a win and one for anything else, so
    // the ordinary outcome objects are switched off to keep their large text from standing beside
    // them.
    const bool win = _info->GameDecisionType == Result::Win;
    Show("fx_WorldRaidWin", win);
    Show("fx_WorldRaidResult", !win);
    Show("obj_Win", false);
    Show("obj_Lose", false);
    RaidCommon("obj_WorldRaid", "grid_WorldRaidRward");
    Text("label_WorldRaidDamage", CFunc::T(damage));
    Text("label_WorldRaidBestDamage", CFunc::T(maxDamage));
    Text("label_WorldRaidHPStep", CFunc::T(hpStep));
    Text("label_WorldRaidBestHPStep", CFunc::T(bestHpStep));
    Text("Caption_WorldRaidDamage", "Damage");
    Text("Caption_WorldRaidBestDamage", "Best");
    Text("Caption_WorldRaidHPStep", "HP step");
    Text("Caption_WorldRaidBestHPStep", "HP step");
    SetBattleEnd_TutorialCheck();
}

// Searches the paired lists that MakeIcon fills and stops at the end of the shorter one. If two
// rewards have the same item id the first icon is returned, and null means that no icon shows the
// item.
GameObject* UIBattleResult::GetTutorialListItemFromId(int32_t itemId) const {
    for (size_t i = 0; i < RewardItems.size() && i < iconItemIds.size(); ++i)
        if (iconItemIds[i] == itemId) return RewardItems[i].get();
    return nullptr;
}

// The panel is looked up at the press and Init is run on it each time. Without the panel or its
// component the press does nothing.
void UIBattleResult::OnClick_BattleStatics() {
    engine::Transform* panel = gameObject()->transform()->Find("BattleStatics");
    if (auto* statics = panel ? panel->gameObject()->GetComponent<BattleStaticsComponent>() : nullptr) statics->Init();
}

// Closes the skill and relic information windows if they exist, since they belong to the battle
// that has just ended and would otherwise stay open with the result.
void UIBattleResult::OnEnbleAfter() {
    UIPopupBase<UIBattleResult>::OnEnbleAfter();
    if (UISkill_Info* skill = UISkill_Info::GetInst()) skill->SetActiveFalse();
    if (FreeBattle::UIGimmickRelic_Info* relic = FreeBattle::UIGimmickRelic_Info::Inst(nullptr)) relic->SetActive(false, true, "", "", "");
}

// Ends the lowered sound that SetBattleEnd and SetBattleEnd_WorldRaid set. Tying it to the
// screen's destruction covers every way of leaving the result.
void UIBattleResult::OnDestroyAfter() {
    UIPopupBase<UIBattleResult>::OnDestroyAfter();
    CFunc::VolumeReset();
}

// ---- the content replies that lead here ---------------------------------------------------------------

namespace {

// Shares the record that the socket's request context keeps from the last end reply. Null means
// there is no socket or no record, and the handlers below log an error for both.
std::shared_ptr<qoDB::StageCompleteInfo> LastResult() {
    SocketManager* socket = LobbyNavigation::Socket();
    return socket ? ContentRequests::Context(*socket).lastResult : nullptr;
}

// A reply without arguments reads as 0, the same default that is passed on for a single missing
// field, so a raid figure that was not sent is shown as zero.
int64_t LongOf(const SocketJSONObject::Ptr& arg, std::string_view key) {
    return arg ? ContentRequests::Long(arg, key, 0) : 0;
}

}  // namespace

// The real-time modes' end: fills the screen only when none is open yet.
TOV_CONTENT_CALL("UIBattleResult.SetBattleEnd", [](const SocketJSONObject::Ptr&) {
    // A second end notice must not fill the screen again, which would restart the stars and the
    // experience roll. The record is passed as not PvP, so SetArenaPoint is skipped, while a tier
    // mode still gets its line through SetTierPoint.
    if (UIBattleResult::GetActive()) return;
    auto result = LastResult();
    if (!result) {
        Debug::LogError("UIBattleResult.SetBattleEnd: no result record kept");
        return;
    }
    if (UIBattleResult* s = UIBattleResult::Inst()) s->SetBattleEnd(result, false);
});

TOV_CONTENT_CALL("UIBattleResult.SetBattleEnd_WorldRaid", [](const SocketJSONObject::Ptr& arg) {
    // There is no check for an open screen here, unlike in the handler above, so the raid's
    // figures are also written to a result that is already showing.
    auto result = LastResult();
    if (!result) {
        Debug::LogError("UIBattleResult.SetBattleEnd_WorldRaid: no result record kept");
        return;
    }
    if (UIBattleResult* s = UIBattleResult::Inst())
        s->SetBattleEnd_WorldRaid(result, LongOf(arg, "damage"), LongOf(arg, "bestDamage"),
                                  static_cast<int32_t>(LongOf(arg, "hpStep")),
                                  static_cast<int32_t>(LongOf(arg, "bestHpStep")));
});

namespace {

// A turn battle's end (StageManager::BattleResultOpen).
void OpenForStage(std::shared_ptr<qoDB::StageCompleteInfo> result, bool isPVP) {
    // Keeps the first result when the stage reports its end again. A missing record is dropped
    // before the screen is opened, so no empty result appears.
    if (UIBattleResult::GetActive()) {
        Debug::Log("BattleResult AlreadyOpened !!", DLogType::Log);
        return;
    }
    if (!result) return;
    // The popup is activated first so that GetInst has an instance to return; the error branch
    // covers the case where none came of it.
    UIBattleResult::SetActive(true);
    if (UIBattleResult* screen = UIBattleResult::GetInst())
        screen->SetBattleEnd(std::move(result), isPVP);
    else
        Debug::LogError("StageManager.BattleResultOpen: the result screen could not be made");
}

// The assignment runs during static initialisation, and the comma expression yields true only to
// give the constant a value. StageManager can then open this screen through the stored function
// pointer without depending on the class.
[[maybe_unused]] const bool kStageResultSet = (StageManager::screenSteps().openBattleResult = &OpenForStage, true);

}  // namespace

// The guild raid's end: the kept record and the damage of this battle.
TOV_CONTENT_CALL("UIBattleResult.SetBattleEnd_GuildRaid", [](const SocketJSONObject::Ptr& arg) {
    auto result = LastResult();
    if (!result) {
        Debug::LogError("UIBattleResult.SetBattleEnd_GuildRaid: no result record kept");
        return;
    }
    if (UIBattleResult* s = UIBattleResult::Inst()) s->SetBattleEnd_GuildRaid(result, LongOf(arg, "damage"));
});

TOV_CONTENT_CALL("UIBattleResult.OnAfter_NextStage", [](const SocketJSONObject::Ptr& arg) {
    // If the result screen has gone by the time the reply arrives, the reply is ignored and no new
    // screen is opened for it.
    UIBattleResult* s = UIBattleResult::GetInst();
    if (!s) return;
    std::shared_ptr<qoDB::StoryHardInfoData> data;
    // Data that cannot be read is logged and the step is abandoned, so the result stays as it was
    // and the exception does not escape into the code that delivers replies.
    try {
        data = qoDB::StoryHardInfoData::Read(ContentRequests::Opt(arg, "info"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIBattleResult.OnAfter_NextStage: unreadable hard-mode info: ") + e.what());
        return;
    }
    s->OnAfter_NextStage(data);
});
