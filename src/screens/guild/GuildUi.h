// Small steps the guild screens share: the connection, the player's guild, message boxes and
// toasts, the guild level of a point total, rows under a grid, the guild music, and the texts of
// ranks, join methods and join conditions. Text other players wrote goes through Escaped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "sound/SoundManager.h"
#include "enums/SocialEnums.h"
#include "data/GuildDataBase.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "enums/UiEnums.h"

class SocketManager;
class UIScrollView3;
class UIScrollView3Item;
class qoTables;
namespace qoDB {
class Guild;
class GuildBase;
class GuildMember;
}  // namespace qoDB

namespace GuildUi {

SocketManager* Socket();
qoTables* Tables();
int64_t PlayerId();
// The player's guild with its header; none without one.
qoDB::Guild* MyGuild();
int64_t Gold();

void Toast(std::string_view key);
void Message(std::string_view key);
void MessageText(const std::string& text);
void Notice(std::string_view key);
void YesNo(const std::string& text, std::function<void()> yes);

std::optional<GuildLevelData> Level(int32_t point);

// Text another player wrote, cut to length first (0: no cut) and escaped.
std::string Escaped(const std::string& text, int32_t cut = 0, std::string_view tail = "..");

// A number as a single-precision value prints: seven significant digits without trailing zeros,
// so a fraction times 100 reads 30 and not 30.000002.
std::string Single(double v);

// "Txt_Guild_Position_Master", "_SubMaster", "_Member" by rank; empty for the others.
std::string RankText(EUtil::GuildMemberType type);
std::string JoinMethodText(EUtil::GuildJoinType type);
std::string RestrictionKindText(EUtil::GuildJoinRestriction r);
// The condition of the choices "Toggle01_00" (level) to "Toggle01_03" (advanced arena).
std::optional<EUtil::GuildJoinRestriction> RestrictionOfToggle(const std::string& name);
// The join condition of a guild row: "Txt_Level" with the value (at least 1), the PvP point
// texts, the fair arena's word alone, or "--".
std::string ConditionText(EUtil::GuildJoinRestriction r, int32_t value);
// The level text "LV.{0}" of a user's exp.
std::string UserLevelText(int32_t exp);
// What every member row shows of a member: the name, the level, the rank (a rank with no text
// leaves the label as it is), "Txt_Guild_Login_on" or the time since the last login, and the
// portrait.
void ShowMember(const qoDB::GuildMember& member, engine::ui::UILabel* name, engine::ui::UILabel* level, engine::ui::UILabel* rank,
                engine::ui::UILabel* status, engine::ui::UITexture* portrait);

// Where a member row lays out its head: the row's button (the whole row, width by height), the
// portrait (portrait square) and the level and name labels, at these x positions on the row.
struct MemberRowHead {
    int32_t width, height, portrait;
    float portraitX, levelX, nameX;
};
// The head of a recycled member row under root, into the row's fields.
void BuildMemberHead(engine::GameObject& root, const MemberRowHead& at, engine::Ref<engine::GameObject>& button,
                     engine::Ref<engine::ui::UITexture>& portrait, engine::Ref<engine::ui::UILabel>& level,
                     engine::Ref<engine::ui::UILabel>& name);
// A member's profile, shown in the user info popup.
void OpenProfile(int64_t userId);

// The member order of the guild lists: by rank (leader first), then points (higher first), then
// the most recent login; a stable sort, so equal members keep their order.
void SortMembers(std::vector<std::shared_ptr<qoDB::GuildMember>>& members);
// Whether the viewer may act on a member's row: the leader on every other row, a vice leader on
// rows that are not the leader's, nobody else.
bool CanChange(EUtil::GuildMemberType viewer, const qoDB::GuildMember& member, int64_t viewerId);

// Empties a grid.
void Clear(engine::GameObject* parent);
// A row of the template under parent, named, placed below the rows already there.
engine::GameObject* Row(const char* templatePath, engine::GameObject* parent, const std::string& name,
                        float rowHeight);
// A vertical recycling list under parent: its scroll view named scrollName at `at`, the grid
// named gridName at the view's top, one row gridRow high; the grid goes to *grid.
UIScrollView3* RecyclingList(engine::GameObject* parent, const char* scrollName, const char* gridName, engine::Vector3 at,
                             float width, float height, float rowHeight, int32_t depth, engine::Ref<engine::GameObject>* grid);
// Shows count rows of the "listitem" template in the list from its start; each row is filled by
// fill with its index.
void FillRecycling(UIScrollView3* list, const char* templateName, int32_t count, std::function<void(UIScrollView3Item*)> fill);
// The list's rows that show an entry (a recycling list keeps spare rows hidden).
template <class Row>
std::vector<Row*> ShownRows(engine::GameObject* grid) {
    std::vector<Row*> out;
    if (!grid) return out;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        if (engine::GameObject* go = grid->transform()->GetChild(i)->gameObject(); go->activeSelf())
            if (auto* r = go->GetComponent<Row>()) out.push_back(r);
    return out;
}
// The one click callback of a button object.
void OnClick(engine::GameObject* button, std::function<void()> fn);

// The gold and gem totals into their labels, in the short form ("1,234K").
void SetGemGold(engine::ui::UILabel* gold, engine::ui::UILabel* gem);
// The shops of the guild screens: "shop:list" with the call type, target and return content.
void GoShop(int32_t callType, int32_t target, EUtil::UserContents before);

// The guild music, remembering what played before; and the restoring.
CM_SOUND StartGuildMusic();
void PlayMusic(CM_SOUND sound);

}  // namespace GuildUi
