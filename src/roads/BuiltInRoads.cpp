/*
 * Turns a script name into a ready script and tells which test account that script is to be played
 * with. BuiltIn() passes the name to a chain of comparisons that calls the matching road's
 * builder, then adjusts the rules of the finished script. Names and accounts come from a separate
 * table, which BuiltInNames() lists and AccountOf() searches. The chain and the table are not
 * linked by code, so a road has to be entered in both under the same name.
 */
#include "roads/player/HeadlessScript.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "roads/AltarRoad.h"
#include "roads/ArenaRoad.h"
#include "roads/BattleRoad.h"
#include "roads/BondRoad.h"
#include "roads/CharStoryRoad.h"
#include "roads/CollectionRoad.h"
#include "roads/ConsoleRoad.h"
#include "roads/DailyRoad.h"
#include "roads/DungeonRoads.h"
#include "roads/EconomyRoad.h"
#include "roads/EventRoad.h"
#include "roads/FriendRoad.h"
#include "roads/FriendlyRoomRoad.h"
#include "roads/GuestLoginLobbyTutorialRoad.h"
#include "roads/GuildMembersRoad.h"
#include "roads/GuildRaidRoad.h"
#include "roads/GuildRoad.h"
#include "roads/GuildWarRoad.h"
#include "roads/HardRoad.h"
#include "roads/InventoryRoad.h"
#include "roads/LevelUpRoad.h"
#include "roads/MailRoad.h"
#include "roads/MayhemArenaRoad.h"
#include "roads/MiniGameRoad.h"
#include "roads/MissionMailRoad.h"
#include "roads/MissionRoad.h"
#include "roads/LobbyExtrasRoad.h"
#include "roads/OptionsRoad.h"
#include "roads/NoSpellArenaRoad.h"
#include "roads/PickUpSpellRoad.h"
#include "roads/PlayersDayRoad.h"
#include "roads/PremiumArenaRoad.h"
#include "roads/RankingRoad.h"
#include "roads/ReplayRoad.h"
#include "roads/ReturningStartRoad.h"
#include "roads/ShopRoad.h"
#include "roads/StoryRoad.h"
#include "roads/ShopOffersRoad.h"
#include "roads/QuestRoad.h"
#include "roads/DispatchRoad.h"
#include "roads/SweepRoad.h"
#include "roads/SummonRoad.h"
#include "roads/TowerRoad.h"
#include "roads/TutorialRoad.h"
#include "roads/UnitRoads.h"
#include "roads/WorldRaidRoad.h"
#include "roads/kit/RoadKit.h"

// The built-in scripts by name, and the account each plays.
namespace {
// Declared ahead because BuiltIn() uses it before its definition. The unnamed namespace is opened
// again further down; within one source file these blocks are the same namespace, so declaration
// and definition meet, and the function stays invisible to other files.
std::optional<HeadlessScript::Script> BuiltInScript(std::string_view name);
}  // namespace

// An unknown name gives an empty optional, which callers have to test before using the script. For
// a known name QueuedPopupRuleLast runs after the builder has returned, when the road has already
// added its own rules; doing it here spares the single roads from calling it.
std::optional<HeadlessScript::Script> HeadlessScript::BuiltIn(std::string_view name) {
    std::optional<Script> s = BuiltInScript(name);
    if (s) RoadKit::QueuedPopupRuleLast(*s);
    return s;
}

namespace {
// Names are compared whole and with case, so "Bond-Road" finds nothing. Just the matching builder
// is called, and that matters because a builder can have side effects: BondRoad() resets the
// progress it shares with scripts built before. Build a script when it is about to be played, not
// merely to see whether the name exists.
std::optional<HeadlessScript::Script> BuiltInScript(std::string_view name) {
    if (name == "guest-login") return RoadKit::GuestLogin();
    if (name == "guest-login-lobby-tutorial") return RoadKit::GuestLoginLobbyTutorial();
    if (name == "battle-road") return RoadKit::BattleRoad();
    if (name == "daily-road") return RoadKit::DailyRoad();
    if (name == "tower-road") return RoadKit::TowerRoad();
    if (name == "battle-road-mouse") return RoadKit::BattleRoadByMouse();
    if (name == "economy-road") return RoadKit::EconomyRoad();
    if (name == "summon-road") return RoadKit::SummonRoadScript();
    if (name == "weekly-road") return RoadKit::WeeklyRoad();
    if (name == "symbol-road") return RoadKit::SymbolRoad();
    if (name == "shop-road") return RoadKit::ShopRoadScript();
    if (name == "mail-road") return RoadKit::MailRoadScript();
    if (name == "guild-road") return RoadKit::GuildRoadScript();
    if (name == "guild-war-road") return RoadKit::GuildWarRoad();
    if (name == "unit-list-road") return RoadKit::UnitListRoad();
    if (name == "altar-road") return RoadKit::AltarRoad();
    if (name == "altar-tutorial-road") return RoadKit::AltarTutorialRoad();
    if (name == "equip-road") return RoadKit::EquipRoadScript();
    if (name == "mission-road") return RoadKit::MissionRoadScript();
    if (name == "minigame-road") return RoadKit::MiniGameRoad();
    if (name == "bond-road") return RoadKit::BondRoad();
    if (name == "mission-mail-road") return RoadKit::MissionMailRoad();
    if (name == "hard-road") return RoadKit::HardRoad();
    if (name == "story-road") return RoadKit::StoryRoad();
    if (name == "event-road") return RoadKit::EventRoadScript();
    // Two names share one builder here and differ in the flag they pass: "tutorial-road" passes
    // false and "tutorial-skip-road" passes true. "arena-road" and "colosseum-road" share a
    // builder in the same way further down.
    if (name == "tutorial-road") return RoadKit::TutorialRoad(false);
    if (name == "tutorial-skip-road") return RoadKit::TutorialRoad(true);
    if (name == "tutorial-lobby-road") return RoadKit::TutorialLobbyRoad();
    if (name == "tutorial-next-stage-road") return RoadKit::TutorialNextStageRoad();
    if (name == "units-road") return RoadKit::UnitsRoadScript();
    if (name == "charstory-road") return RoadKit::CharStoryRoad();
    if (name == "collection-road") return RoadKit::CollectionRoad();
    if (name == "level-up-road") return RoadKit::LevelUpRoad();
    if (name == "pickup-spell-road") return RoadKit::PickUpSpellRoad();
    if (name == "arena-road") return RoadKit::ArenaRoadScript(true);
    if (name == "colosseum-road") return RoadKit::ArenaRoadScript(false);
    if (name == "nospell-arena-road") return RoadKit::NoSpellArenaRoad();
    if (name == "premium-arena-road") return RoadKit::PremiumArenaRoad();
    if (name == "replay-road") return RoadKit::ReplayRoad();
    if (name == "mayhem-arena-road") return RoadKit::MayhemArenaRoad();
    if (name == "friendly-room-road") return RoadKit::FriendlyRoomRoad();
    if (name == "inventory-road") return RoadKit::InventoryRoad();
    if (name == "world-raid-road") return RoadKit::WorldRaidRoad();
    if (name == "ranking-road") return RoadKit::RankingRoad();
    if (name == "guild-raid-road") return RoadKit::GuildRaidRoad();
    if (name == "growth-road") return RoadKit::GrowthRoad();
    if (name == "missions-mail-road") return RoadKit::MissionsMailRoad();
    if (name == "console-road") return RoadKit::ConsoleRoad();
    if (name == "friend-road") return RoadKit::FriendRoad();
    if (name == "options-road") return RoadKit::OptionsRoad();
    if (name == "guild-members-road") return RoadKit::GuildMembersRoad();
    if (name == "sweep-road") return RoadKit::SweepRoad();
    if (name == "shop-offers-road") return RoadKit::ShopOffersRoad();
    if (name == "lobby-extras-road") return RoadKit::LobbyExtrasRoad();
    if (name == "quest-road") return RoadKit::QuestRoad();
    if (name == "dispatch-road") return RoadKit::DispatchRoad();
    if (name == "players-day") return RoadKit::PlayersDayRoad();
    if (name == "first-start") return RoadKit::FirstStartRoad();
    if (name == "returning-start") return RoadKit::ReturningStartRoad();
    // Reached when no comparison matched. A road that has a line in the table but none in this
    // chain would be listed by BuiltInNames() and still end here.
    return std::nullopt;
}
}  // namespace

namespace {
// Each built-in script with the local servers' account preset it plays (tests/peers/game/presets.js):
// "road" the fixture's player, "new" a player who has just made the account, "veteran" one far
// enough on for every content of the lobby, "altar-tutorial" a story one stage past the veteran's with the altar's
// tutorial due, "stage-tutorial" the road's player with a stage-clear tutorial due again, "level-up"
// the road's player whose next stage takes it up a level, "guild-leader" the master of a guild with members. The
// servers' own default is "new", a first start's account.
struct BuiltInRoad {
    // Both views point at string literals, which live as long as the program, so the table can be
    // constexpr and its entries can be handed out without copying.
    std::string_view name;
    std::string_view account;
};
// The order here is the order in which BuiltInNames() lists the roads; it differs from the order
// of the comparison chain, and nothing depends on the two agreeing. A road missing here would
// still run by name, but it would not be listed and would get the default account. Roads that play
// alike can need different accounts: "battle-road" uses "story-pair" and "battle-road-mouse" uses
// "road".
constexpr BuiltInRoad kBuiltInRoads[] = {
    {"guest-login", "road"},
    {"guest-login-lobby-tutorial", "road"},
    {"battle-road", "story-pair"},
    {"battle-road-mouse", "road"},
    {"daily-road", "road"},
    {"weekly-road", "road"},
    {"symbol-road", "road"},
    {"economy-road", "road"},
    {"tower-road", "veteran"},
    {"shop-road", "road"},
    {"mail-road", "road"},
    {"hard-road", "road"},
    {"story-road", "road"},
    {"event-road", "road"},
    {"tutorial-road", "new"},
    {"tutorial-skip-road", "new"},
    {"tutorial-next-stage-road", "stage-tutorial"},
    {"tutorial-lobby-road", "lobby-character"},
    {"guild-road", "road"},
    {"summon-road", "road"},
    {"unit-list-road", "road"},
    {"units-road", "road"},
    {"charstory-road", "road"},
    {"collection-road", "road"},
    {"level-up-road", "level-up"},
    {"pickup-spell-road", "road"},
    {"arena-road", "road"},
    {"nospell-arena-road", "veteran"},
    {"premium-arena-road", "road"},
    {"replay-road", "road"},
    {"mayhem-arena-road", "veteran"},
    {"friendly-room-road", "road"},
    {"equip-road", "road"},
    {"mission-road", "road"},
    {"inventory-road", "road"},
    {"minigame-road", "road"},
    {"bond-road", "road"},
    {"world-raid-road", "road"},
    {"ranking-road", "road"},
    {"altar-road", "veteran"},
    {"altar-tutorial-road", "altar-tutorial"},
    {"guild-war-road", "road"},
    {"mission-mail-road", "road"},
    {"guild-raid-road", "road"},
    {"growth-road", "road"},
    {"colosseum-road", "road"},
    {"missions-mail-road", "road"},
    {"console-road", "road"},
    {"friend-road", "road"},
    {"options-road", "road"},
    {"guild-members-road", "guild-leader"},
    {"sweep-road", "sweeper"},
    {"shop-offers-road", "road"},
    {"lobby-extras-road", "day-attendance"},
    {"quest-road", "road"},
    {"dispatch-road", "road"},
    {"players-day", "new"},
    {"first-start", "new"},
    {"returning-start", "new"},
};
}  // namespace

// Copies the names into strings of their own, so the caller may keep or change the list. No script
// is built for this, and the shared state of the roads stays untouched.
std::vector<std::string> HeadlessScript::BuiltInNames() {
    std::vector<std::string> names;
    for (const BuiltInRoad& r : kBuiltInRoads) names.emplace_back(r.name);
    return names;
}

// Searches from the top and returns the first match: "bond-road" gives "road", "sweep-road" gives
// "sweeper". The returned view points into the table or at the default and not into the argument,
// so a name passed as a temporary string does no harm.
std::string_view HeadlessScript::AccountOf(std::string_view name) {
    for (const BuiltInRoad& r : kBuiltInRoads)
        if (r.name == name) return r.account;
    // An unknown name gets the default account and no error, so this function cannot be used to
    // check whether a road exists; BuiltIn() answers that with an empty optional.
    return kDefaultAccount;
}
