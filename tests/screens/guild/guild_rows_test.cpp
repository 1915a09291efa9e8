// The guild screens' list rows draw their backdrops under their own texts: every label of each
// row, given a text, is drawn with nothing of the row painted over it whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../formation/FormationTestSupport.h"
#include "engine/Templates.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UI.h"

namespace guild_rows_test {

namespace {

using engine::render::DrawnItem;

class GuildRowsTest : public FormationTest {};

TEST_F(GuildRowsTest, ARowsBackdropLiesUnderItsTexts) {
    struct Row {
        const char* name;
        // These parts are switched on before drawing, so that the texts in them and whatever they
        // might cover are checked as well. An empty list takes the row as its template stands.
        std::vector<const char*> shown;  // parts a screen shows on it (paths from the row)
    };
    const Row rows[] = {
        {"listitem/ListItem_GuildmemberMain", {}},
        {"listitem/ListItem_Guildmember_Correct", {}},
        {"listitem/ListItem_Guildmember_Invite", {}},
        {"listitem/ListItem_GuildList", {}},
        {"listitem/ListItem_GuildInfo", {}},
        {"listitem/ListItem_GuildDonation", {}},
        {"listitem/ListItem_GuildDonationRank", {}},
        {"listitem/ListItem_GuildAttendance", {}},
        {"listitem/ListItem_GuildAttendanceReward", {}},
        {"listitem/ListItem_GuildRank", {}},
        {"listitem/ListItem_GuildRaidBoss", {"label_RemainTime", "obj_WaitingLock"}},
        {"listitem/ListItem_GuildSeasonReward1", {}},
        {"listitem/ListItem_GuildSeasonReward3", {}},
        {"listitem/ListItem_SlotReward", {}},
        {"listitem/ListItem_GuildWarLobby", {}},
        {"listitem/ListItem_GuildWarRanking", {}},
        {"listitem/ListItem_GuildWarReward", {}},
        {"listitem/ListItem_GuildWarRewardItem", {}},
        {"listitem/ListItem_GuildWarTower", {}},
        {"listitem/ListItem_GuildWarHistory", {}},
        {"listitem/ListItem_GuildWarMemberHistory", {}},
        {"listitem/ListItem_GuildWarMemberList", {}},
        {"listitem/ListItem_GuildBuff", {}},
        {"listitem/Listitem_GuildWar_Buff", {}},
        {"listitem/Listitem_GuildWar_BuffActive", {}},
    };
    // The rows stand in a list's panel, as on their screens.
    engine::GameObject* list = engine::ui::Build::Child(UI::UIChild.get(), "GuildList");
    engine::ui::Build::Panel(*list, 700);
    for (const Row& entry : rows) {
        SCOPED_TRACE(entry.name);
        // Checked by name first, so a missing template is reported as such before anything is
        // built from it.
        ASSERT_TRUE(engine::Templates::Has(entry.name));
        engine::GameObject* row = engine::Templates::Instantiate(entry.name, list->transform());
        ASSERT_TRUE(row);
        for (const char* part : entry.shown) {
            engine::Transform* t = row->transform()->Find(part);
            ASSERT_TRUE(t) << part;
            t->gameObject()->SetActive(true);
        }
        // Comes after the parts are switched on, so their labels get a text too. A label without
        // one might draw nothing and go unchecked.
        for (auto* label : row->GetComponentsInChildren<engine::ui::UILabel>(false)) label->set_text("Row text");
        Frame();
        engine::render::Renderer r;
        r.Draw(1280, 720);
        const auto& frame = r.frameList();
        // The slashes on both sides match a whole name in the path, so an object whose name merely
        // begins the same is not taken for this row.
        const std::string under = "/" + row->name() + "/";
        size_t texts = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            const DrawnItem& l = frame[i];
            if (l.kind != DrawnItem::Kind::Label || l.path.find(under) == std::string::npos) continue;
            ++texts;
            // Items stand in drawing order, so what comes after the label is painted over it. A
            // backdrop earlier in the list lies under the text and is no concern.
            for (size_t j = i + 1; j < frame.size(); ++j) {
                const DrawnItem& b = frame[j];
                // Labels are not held against each other; the test is about pictures covering
                // texts.
                if (b.kind == DrawnItem::Kind::Label || b.path.find(under) == std::string::npos) continue;
                // Whole, but for the few pixels a shaped line's box stands taller than its letters.
                constexpr double kSlack = engine::render::LayoutCheck::kSlack;
                // The box has to cover the label on all four sides. A label from 10 to 110 lies
                // within a box from 0 to 200, while an icon over its first few letters does not
                // count.
                const bool whole = b.x <= l.x + kSlack && b.y <= l.y + kSlack && b.x + b.w >= l.x + l.w - kSlack &&
                                   b.y + b.h >= l.y + l.h - kSlack;
                // An item fainter than kShownAlpha may lie over a text, as it hides nothing.
                EXPECT_FALSE(whole && b.alpha >= engine::render::LayoutCheck::kShownAlpha)
                    << b.path << " is painted over " << l.path;
            }
        }
        // Without this a row that drew no label would pass, since the loop would have compared
        // nothing.
        EXPECT_GT(texts, 0u) << "the row draws its texts";
        // Removed at once, so the next row is laid out and drawn without this one in the list.
        engine::Object::DestroyImmediate(row);
    }
    engine::Object::DestroyImmediate(list);
}

}  // namespace

}  // namespace guild_rows_test
