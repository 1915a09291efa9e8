/*
 * Turns guild and rank numbers into picture names and puts those pictures on widgets the caller
 * owns. SetGuildInfo fills a whole panel and leaves the mark to SetGuildMark, while both medal
 * setters end in RankingIconName. Widgets may be null, and pictures are loaded before the widget
 * they belong to is changed.
 */
#include "ui/widgets/GuildMarkWidgets.h"

#include <cmath>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "ui/framework/UI.h"
#include "engine/Log.h"

namespace {

// Returns nothing, so callers can log and leave in a single return statement.
void MissingPicture(const std::string& what, const std::string& name) {
    // Written whatever the debug switch says: a missing guild picture is a content fault.
    engine::EngineLog::Write(engine::LogType::Log,
                             ColorString::RedString("CFun SetGuildMark " + what + " textureName =>" + name));
}

}  // namespace

namespace CFunc {

void SetGuildMark(int64_t guildId, engine::ui::UITexture* mark, int32_t markIcon, engine::ui::UITexture* background,
                  int32_t markBackground) {
    if (guildId < 1) {
        const std::string name = "Guild_Icon_Back_Empty";
        engine::TexturePtr empty = UI::LoadTexture("icon", name);
        // Checked before the mark is hidden, so a failed load changes neither widget.
        if (!empty) return MissingPicture("emptyBG", name);
        if (mark) mark->gameObject()->SetActive(false);
        if (background) background->mainTexture = empty;
        return;
    }
    const std::string markName = base::CsFormat::Format("Guild_Icon_Mark_{0}", markIcon);
    engine::TexturePtr markTexture = UI::LoadTexture("icon", markName);
    if (!markTexture) return MissingPicture("Icon", markName);
    if (mark) {
        // The same widget may have been hidden earlier by the no-guild branch, so it has to be
        // switched on again.
        if (!mark->gameObject()->activeSelf()) mark->gameObject()->SetActive(true);
        mark->mainTexture = markTexture;
    }
    const std::string bgName = base::CsFormat::Format("Guild_Icon_Back_{0}", markBackground);
    engine::TexturePtr bgTexture = UI::LoadTexture("icon", bgName);
    if (!bgTexture) return MissingPicture("Iconbg", bgName);
    if (background) background->mainTexture = bgTexture;
}

std::string RankingIconName(int32_t rank) {
    // Rank 2 gives "Icon_Rank_02"; ranks 0 and 7 both give "Icon_Rank_04".
    const int32_t n = (rank == 0 || rank > 4) ? 4 : rank;
    return base::CsFormat::Format("Icon_Rank_0{0}", n);
}

void SetRankingIcon(engine::ui::UISprite* medal, int32_t rank, bool forced) {
    if (!medal) return;
    medal->set_spriteName(RankingIconName(rank));
    // Rank 0 carries medal 4 yet counts as below 4, so it shows without being forced; rank 4 does
    // not.
    medal->gameObject()->SetActive(rank < 4 || forced);
}

void SetRankingIcon(engine::ui::UISprite* medal, float rank, bool forced) {
    // Nothing is rounded up: 3.9 becomes rank 3 and keeps medal 3.
    SetRankingIcon(medal, static_cast<int32_t>(std::trunc(rank)), forced);
}

}  // namespace CFunc

void GuildUIInfoComponent::SetGuildInfo(const GuildUIInfo& info) {
    if (auto* l = label_GuildName.get()) l->set_text(info.guildName);
    // The mark is drawn only when the panel has both textures, although SetGuildMark itself
    // accepts either one missing.
    if (tex_GuildIcon.get() && tex_GuildBG.get())
        CFunc::SetGuildMark(info.guildId, tex_GuildIcon.get(), info.guildIcon, tex_GuildBG.get(), info.guildBG);
    if (auto* l = label_GuildPoint.get()) l->set_text(CFunc::T(info.guildPoint, true));
    if (auto* l = label_GuildBattlePower.get()) l->set_text(CFunc::T(info.guildBattlePower, true));
}
