// The guild mark (a numbered mark over a numbered background, "Guild_Icon_Mark_{n}" and
// "Guild_Icon_Back_{n}" of the icon category; "Guild_Icon_Back_Empty" for no guild) and the rank
// medal ("Icon_Rank_0{n}"), drawn by every screen that shows a guild or a rank, and the guild
// panel of the guild war field.
//
// A missing picture leaves the widgets as they were and writes a red log line; the player sees
// no error. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace CFunc {

// Guild id below 1: the mark hidden over the empty background.
void SetGuildMark(int64_t guildId, engine::ui::UITexture* mark, int32_t markIcon, engine::ui::UITexture* background,
                  int32_t markBackground);
// Medal 1 to 3 for ranks 1 to 3, medal 4 otherwise (rank 0 and beyond 4); shown for ranks below
// 4, and for the others only when forced.
void SetRankingIcon(engine::ui::UISprite* medal, int32_t rank, bool forced);
// The float form: the rank cut towards zero.
void SetRankingIcon(engine::ui::UISprite* medal, float rank, bool forced);
// The medal's sprite name for a rank.
std::string RankingIconName(int32_t rank);

}  // namespace CFunc

// A guild's name, mark, points and battle power; each widget may be missing.
class GuildUIInfoComponent : public engine::MonoBehaviour {
public:
    struct GuildUIInfo {
        std::string guildName;
        int32_t guildId = 0, guildIcon = 0, guildBG = 0, guildPoint = 0, guildBattlePower = 0;
    };
    engine::Ref<engine::ui::UILabel> label_GuildName, label_GuildPoint, label_GuildBattlePower;
    engine::Ref<engine::ui::UITexture> tex_GuildIcon, tex_GuildBG;

    void SetGuildInfo(const GuildUIInfo& info);
};
