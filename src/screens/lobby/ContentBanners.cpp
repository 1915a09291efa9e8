/*
 * Finds a content's banner asset and the key of its name in one constant table, so both come from
 * the same row for a given mode. The string getters share one linear search and turn a mode
 * without a row into an empty string; the texture getter builds on the asset name. No state is
 * kept here, so the calls need no order.
 */
#include "screens/lobby/ContentBanners.h"

#include "data/qoLocalization.h"
#include "ui/framework/UI.h"

namespace LobbyNavigation {

namespace {
// The pointers refer to string literals, so a row, and a pointer to it, stays valid for the whole
// run.
struct ContentBanner {
    EUtil::BattleSlotMode mode;
    const char* texture;
    const char* nameKey;
};
constexpr ContentBanner kContentBanners[] = {
    {EUtil::BattleSlotMode::MainStory, "Adventure", "Txt_Adventure"},
    {EUtil::BattleSlotMode::DailyDungeon, "DailyDungeon", "Txt_DailyDungeon"},
    {EUtil::BattleSlotMode::InfinityTower, "TowerDungeon", "Txt_Trial_Tower"},
    {EUtil::BattleSlotMode::WeeklyDungeon, "WeeklyDungeon", "Txt_WeeklyDungeon"},
    {EUtil::BattleSlotMode::OtherStory, "Storymode", "Txt_Sub_Story"},
    {EUtil::BattleSlotMode::Collection, "Collection", "Txt_Collection"},
    {EUtil::BattleSlotMode::Colloseum, "ArenaTower", "Txt_Colosseum"},
    {EUtil::BattleSlotMode::FairArena, "Arena", "Txt_Fairarena"},
    {EUtil::BattleSlotMode::AdvanceArena, "HighLevelArena", "Txt_HighArena"},
    {EUtil::BattleSlotMode::GuildRaid, "GuildRaid", "Txt_Guild_Raid"},
    {EUtil::BattleSlotMode::GuildBattle, "Guildwar", "Txt_GuildBattle"},
    {EUtil::BattleSlotMode::MayhemArena, "SuperMayhem", "Txt_Super_Mayhem"},
    {EUtil::BattleSlotMode::WorldRaid, "WorldRaid", "Txt_Title_World_Raid"},
    {EUtil::BattleSlotMode::SymbolDungeon, "SymbolTowerDungeon", "Txt_Symbol_Tower"},
};
// The first row with the mode wins. The result is null for a mode without a row, so a caller has
// to test it before reading a field.
const ContentBanner* FindContentBanner(EUtil::BattleSlotMode mode) {
    for (const ContentBanner& b : kContentBanners)
        if (b.mode == mode) return &b;
    return nullptr;
}
}  // namespace

std::string ContentsTextureName(EUtil::BattleSlotMode mode) {
    const ContentBanner* b = FindContentBanner(mode);
    return b ? b->texture : "";
}

engine::TexturePtr GetContentsTexture(EUtil::BattleSlotMode mode) {
    return ::UI::LoadTexture("image", ContentsTextureName(mode));
}

std::string GetContentsName(EUtil::BattleSlotMode mode) {
    const ContentBanner* b = FindContentBanner(mode);
    return b ? qoLocalization::Get(b->nameKey) : std::string();
}

}  // namespace LobbyNavigation
