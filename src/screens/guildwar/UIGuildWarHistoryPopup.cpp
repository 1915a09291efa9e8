/*
 * Builds and fills the popups for a guild's war record, a finished match, a season's end and the
 * tower result, along with the rows of two recycling lists. The Build functions lay out widgets
 * and store references to them in the popup or row; the Initialize methods later write records
 * into those widgets. The history popup has to be open before its content calls can fill it, and
 * its member tab appears when the reply to its request arrives. Pending results run as a chain:
 * ShowNext takes one entry from the caller's lists and opens its popup, and closing that popup by
 * its button asks the guild hub or the war lobby for the next.
 */
#include "screens/guildwar/UIGuildWarHistoryPopup.h"
#include "screens/guildwar/GuildWarOpeners.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "state/ItemInfo.h"
#include "state/qoTables.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using WT = EUtil::GUILD_BATTLE_WIN_TYPE;

namespace {

// The name serves as both object name and sprite name, so renaming a marker also changes the
// picture it uses. Markers start hidden; the row's Initialize decides which ones to show.
GameObject* HistoryMarker(GameObject& root, const char* name, float x) {
    return Hidden(Build::At(Build::Sprite(root, name, name, 60, 30, 3), {x, 0, 0})->gameObject());
}

void BuildHistoryRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarHistory>(root);
    root.AddComponent<UIScrollView3Item>();
    Build::Sprite(root, "BG", "list_bg", 760, 80, 0);  // under the row's own texts
    // Win, draw, lose and battle share the spot at x = -340, so Initialize must show at most one
    // of the four. The lock sits alone at the other end and can appear together with the battle
    // marker.
    r->go_Win = HistoryMarker(root, "go_Win", -340);
    r->go_Draw = HistoryMarker(root, "go_Draw", -340);
    r->go_Lose = HistoryMarker(root, "go_Lose", -340);
    r->go_Battle = HistoryMarker(root, "go_Battle", -340);
    r->go_Lock = HistoryMarker(root, "go_Lock", 340);
    r->label_MatchNo = Build::At(Build::Label(root, "label_MatchNo", "", 14), {-250, 15, 0});
    r->label_Date = Build::At(Build::Label(root, "label_Date", "", 14), {-250, -15, 0});
    // Background and mark share one spot; depth 2 against 3 puts the mark on top of its
    // background.
    r->tex_MyMarkBg = Build::At(Build::Texture(root, "tex_MyMarkBg", 44, 44, 2), {-150, 0, 0});
    r->tex_MyMark = Build::At(Build::Texture(root, "tex_MyMark", 44, 44, 3), {-150, 0, 0});
    r->label_MyName = Build::At(Build::Label(root, "label_MyName", "", 14), {-60, 12, 0});
    r->label_MyScore = Build::At(Build::Label(root, "label_MyScore", "", 16), {-60, -14, 0});
    r->tex_EnemyMarkBg = Build::At(Build::Texture(root, "tex_EnemyMarkBg", 44, 44, 2), {120, 0, 0});
    r->tex_EnemyMark = Build::At(Build::Texture(root, "tex_EnemyMark", 44, 44, 3), {120, 0, 0});
    r->label_EnemyName = Build::At(Build::Label(root, "label_EnemyName", "", 14), {220, 12, 0});
    r->label_EnemyScore = Build::At(Build::Label(root, "label_EnemyScore", "", 16), {220, -14, 0});
}

// Used twice: as the template of the recycled member rows, and by BuildWarHistory, which builds
// the player's own row straight into myHistory. A layout change here shows in both places.
void BuildMemberHistoryRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarMemberHistory>(root);
    root.AddComponent<UIScrollView3Item>();
    Build::Sprite(root, "BG", "list_bg", 760, 70, 0);  // under the row's own texts
    r->spr_Rank = Build::At(Build::Sprite(root, "spr_Rank", "", 40, 40, 2), {-340, 0, 0});
    r->label_Rank = Build::At(Build::Label(root, "label_Rank", "", 16), {-340, 0, 0});
    r->label_Rank->set_depth(4);  // read on its medal
    r->tex_Portrait = Build::At(Build::Texture(root, "tex_Portrait", 56, 56, 2), {-260, 0, 0});
    r->label_Name = Build::At(Build::Label(root, "label_Name", "", 16), {-120, 0, 0});
    r->label_AttackCount = Build::At(Build::Label(root, "label_AttackCount", "", 16), {120, 0, 0});
    r->label_Score = Build::At(Build::Label(root, "label_Score", "", 16), {280, 0, 0});
}

// Height reserved per row, a little more than the row's background: 86 against 80 and 76 against
// 70, which leaves a gap of 6 between neighbouring rows.
constexpr float kWarHistoryRowHeight = 86.0f;
constexpr float kWarMemberRecordRowHeight = 76.0f;

void BuildWarHistory(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarHistoryPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 960, 680, 0);
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarHistoryPopup::OnClick_Close, 50, 50, 3), {420, 290, 0});
    p->tex_MarkBg = Build::At(Build::Texture(root, "tex_MarkBg", 60, 60, 2), {-380, 240, 0});
    p->tex_Mark = Build::At(Build::Texture(root, "tex_Mark", 60, 60, 3), {-380, 240, 0});
    p->label_Name = Build::At(Build::Label(root, "label_Name", "", 20), {-250, 240, 0});
    // The season's record: each count under the caption that says what it counts.
    const std::tuple<engine::Ref<engine::ui::UILabel>*, const char*, const char*, float> record[] = {
        {&p->label_Win, "label_Win", "Txt_Guildwar_Caption_Wins", -70},
        {&p->label_Draw, "label_Draw", "Txt_Guildwar_Caption_Draws", 20},
        {&p->label_Lose, "label_Lose", "Txt_Guildwar_Caption_Losses", 110},
        {&p->label_Score, "label_Score", "Txt_Guildwar_Caption_Score", 200}};
    // Each entry carries a pointer to one of the popup's label references, so a single loop can
    // create the label, store it in the right field and put its caption 24 units above it.
    for (const auto& [field, name, captionKey, x] : record) {
        *field = Build::At(Build::Label(root, name, "", 18), {x, 230, 0});
        // name + 6 skips the "label_" prefix: "label_Win" gives "Caption_Win". A name added to the
        // table must start with those six characters, or the caption's object name comes out cut
        // in the wrong place.
        auto* caption = Build::At(Build::Label(root, std::string("Caption_") + (name + 6), qoLocalization::Get(captionKey), 13),
                                  {x, 254, 0});
        caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    }
    Build::At(Build::Button(root, "btn_MemberRecord", qoLocalization::Get("Txt_Guildwar_Member_Record"), p,
                            &UIGuildWarHistoryPopup::OnClick_MemberRecord, 180, 46, 3),
              {320, 240, 0});
    // Two recycling lists in one place: the guild's matches and the members' records.
    const auto recycling = [&root](const char* scroll, const char* gridName, float rowHeight, engine::Ref<GameObject>& gridOut,
                                   engine::Ref<UIScrollView3>& listOut) {
        // The 41 is one above the 40 given to PopupRoot for this popup; keep that order if either
        // number changes.
        auto* sv = Build::At(Build::ScrollView(root, scroll, 840, 420, engine::ui::UIScrollView::Movement::Vertical, 41), {0, -20, 0});
        // The grid's cell height and the list's ItemSize below both come from rowHeight. They have
        // to agree, since the list places rows by the one and the grid by the other. The cast
        // loses nothing as long as the heights are whole numbers.
        auto* grid = Build::At(Build::Grid(sv, gridName, 840, static_cast<int32_t>(rowHeight)), {0, 170, 0});
        gridOut = grid->gameObject();
        auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
        list->grid = grid;
        list->ItemSize = engine::Vector2(840, rowHeight);
        listOut = list;
    };
    recycling("scroll_GuildRecord", "grid_GuildRecord", kWarHistoryRowHeight, p->grid_GuildRecord, p->scroll_GuildRecord);
    recycling("scroll_MemberRecord", "grid_MemberRecord", kWarMemberRecordRowHeight, p->grid_MemberRecord, p->scroll_MemberRecord);
    // The player's own record has a fixed row below the lists instead of a place in a recycled
    // one. It stays hidden until OnAfter_MemberRecord finds the player among the records.
    p->myHistory = Hidden(Build::At(Build::Child(root, "myHistory")->transform(), {0, -280, 0})->gameObject());
    BuildMemberHistoryRow(*p->myHistory.get());
}

// Builds one guild's half of the result popup around the centre line x. The prefix keeps the
// object names of the two halves apart, since both hang under the same root: "my_label_Name" and
// "enemy_label_Name".
void ResultSide(GameObject& root, UIGuildWarResultPopup::Side& s, const char* prefix, float x) {
    const std::string n(prefix);
    s.tex_MarkBg = Build::At(Build::Texture(root, n + "tex_MarkBg", 80, 80, 2), {x, 140, 0});
    s.tex_Mark = Build::At(Build::Texture(root, n + "tex_Mark", 80, 80, 3), {x, 140, 0});
    s.label_Name = Build::At(Build::Label(root, n + "label_Name", "", 18), {x, 80, 0});
    s.label_Point = Build::At(Build::Label(root, n + "label_Point", "", 16), {x, 40, 0});
    // The war's score after its caption, the point change above it standing with its arrow.
    auto* score = Build::Label(root, n + "label_Score", "", 16);
    s.label_Score = score;
    // Score and caption are anchored back to back around x, so neither runs into the other when
    // its text grows. For the own side at x = -220 the caption ends at -224 and the score starts
    // at -216.
    UILayout::Anchor(score, engine::ui::Pivot::Left, {x + 4, 10}, {}, {0, 0});
    auto* caption = Build::Label(root, n + "Caption_Score", qoLocalization::Get("Txt_Guildwar_Caption_Score"), 13);
    caption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    UILayout::Anchor(caption, engine::ui::Pivot::Right, {x - 4, 10}, {}, {0, 0});
    s.go_Up = Hidden(Build::At(Build::Sprite(root, n + "go_Up", "Icon_Up", 24, 24, 3), {x + 90, 40, 0})->gameObject());
    s.grid_Reward = Build::At(Build::Child(root, n + "grid_Reward")->transform(), {x - 100, -80, 0})->gameObject();
}

void BuildWarResult(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarResultPopup>(root, 60);
    Build::Sprite(root, "BG", "popup_bg", 860, 560, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildWarResultPopup::OnClick_Exit, 50, 50, 3), {400, 250, 0});
    p->label_Season = Build::At(Build::Label(root, "label_Season", "", 20), {0, 240, 0});
    // The four outcome badges lie on the same spot and start hidden; SetResult shows at most one
    // of them.
    p->go_Win = Hidden(Build::At(Build::Sprite(root, "go_Win", "go_Win", 120, 50, 3), {0, 190, 0})->gameObject());
    p->go_Draw = Hidden(Build::At(Build::Sprite(root, "go_Draw", "go_Draw", 120, 50, 3), {0, 190, 0})->gameObject());
    p->go_Lose = Hidden(Build::At(Build::Sprite(root, "go_Lose", "go_Lose", 120, 50, 3), {0, 190, 0})->gameObject());
    p->go_NoGame = Hidden(Build::At(Build::Sprite(root, "go_NoGame", "go_NoGame", 120, 50, 3), {0, 190, 0})->gameObject());
    ResultSide(root, p->mySide, "my_", -220);
    ResultSide(root, p->enemySide, "enemy_", 220);
}

void BuildWarSeasonEnd(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarSeasonEndPopup>(root, 60);
    Build::Sprite(root, "BG", "popup_bg", 700, 500, 0);
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarSeasonEndPopup::OnClick_Close, 50, 50, 3), {320, 220, 0});
    p->tex_MarkBg = Build::At(Build::Texture(root, "tex_MarkBg", 90, 90, 2), {0, 140, 0});
    p->tex_Mark = Build::At(Build::Texture(root, "tex_Mark", 90, 90, 3), {0, 140, 0});
    p->label_Rank = Build::At(Build::Label(root, "label_Rank", "", 20), {-100, 50, 0});
    p->label_Point = Build::At(Build::Label(root, "label_Point", "", 20), {100, 50, 0});
    p->grid_Reward = Build::At(Build::Child(root, "grid_Reward")->transform(), {-200, -60, 0})->gameObject();
}

void BuildWarHollyTowerResult(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarHollyTowerResultPopup>(root, 60);
    Build::Sprite(root, "BG", "popup_bg", 700, 460, 0);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGuildWarHollyTowerResultPopup::OnClick_Exit, 50, 50, 3), {320, 200, 0});
    // Medals stand 120 apart starting at -120: index 0 at -120, index 1 at 0, index 2 at 120.
    // Initialize lights them from the left.
    for (int32_t i = 0; i < UIGuildWarHollyTowerResultPopup::kMedals; ++i)
        p->obj_Medal[i] = Hidden(Build::At(Build::Sprite(root, "obj_Medal_" + std::to_string(i), "Icon_Rank_01", 80, 80, 3),
                                           {-120.0f + 120.0f * static_cast<float>(i), 100, 0})->gameObject());
    p->grid_Reward = Build::At(Build::Child(root, "grid_Reward")->transform(), {-200, -60, 0})->gameObject();
}

std::string HistoryShort(int64_t v) {
    return CFunc::T(v, true);
}

// Refills a reward grid. The old icons are cleared before the check for rewards, so a popup filled
// again with no rewards ends up empty instead of keeping the previous ones.
void RewardIcons(GameObject* grid, const std::optional<qoDB::RewardList>& rewards) {
    GuildUi::Clear(grid);
    if (!grid || !rewards) return;
    int32_t n = 0;
    for (const auto& r : *rewards) {
        if (!r || !r->Info) continue;
        if (UIListItem_Item* icon = UIListItem_Item::Make(grid->transform(), r->Info, false, "Reward_" + std::to_string(n)))
            icon->transform()->set_localPosition({90.0f * static_cast<float>(n), 0, 0});
        // n counts the rewards that have item info, not the list positions, so skipped entries
        // leave no hole: with the second of three lacking info, the icons stand at x = 0 and 90.
        ++n;
    }
}

// Writes the player's guild into the given widgets. Without a guild it returns and leaves them as
// they were, so a caller that needs them blank must clear them first. The name label may be null
// when just the mark is wanted.
void MarkOfMyGuild(engine::ui::UITexture* mark, engine::ui::UITexture* bg, engine::ui::UILabel* name) {
    qoDB::Guild* g = GuildUi::MyGuild();
    if (!g || !g->gBase) return;
    CFunc::SetGuildMark(g->gBase->id, mark, g->gBase->markIcon, bg, g->gBase->markBackground);
    if (name) name->set_text(GuildUi::Escaped(g->gBase->name));
}

// The next pending result of the hub first, then of the war lobby.
void ShowNextPendingResult() {
    // The lobby is asked only if the hub is closed or had nothing to show, so one closed popup
    // leads to at most one new one. With neither screen active nothing is shown and nothing is
    // taken from the pending lists.
    if (UIGuildMainPopup::GetActive() && UIGuildMainPopup::GetInst()->ShowResult()) return;
    if (UIGuildWarLobbyPopup::GetActive()) UIGuildWarLobbyPopup::GetInst()->ShowResult();
}

// Turns a JSON array into records of type Rec, which must be constructible from a JSON object.
// Anything but an array gives an empty list, and elements that are not objects are left out, so
// the result can be shorter than the array and holds no null pointers.
template <class Rec>
std::vector<std::shared_ptr<Rec>> HistoryRecords(const SocketJSONObject::Ptr& arr) {
    std::vector<std::shared_ptr<Rec>> out;
    if (!arr || !arr->IsArray()) return out;
    for (const SocketJSONObject::Ptr& el : arr->list())
        if (el && el->IsObject()) out.push_back(std::make_shared<Rec>(*el));
    return out;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarHistoryPopup, BuildWarHistory);
TOV_UI_POPUP_TEMPLATE(UIGuildWarResultPopup, BuildWarResult);
TOV_UI_POPUP_TEMPLATE(UIGuildWarSeasonEndPopup, BuildWarSeasonEnd);
TOV_UI_POPUP_TEMPLATE(UIGuildWarHollyTowerResultPopup, BuildWarHollyTowerResult);
// GuildWarHistoryFill asks for these row templates by the names "ListItem_GuildWarHistory" and
// "ListItem_GuildWarMemberHistory"; renaming one here means changing the matching call as well.
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarHistory, UIListItem_GuildWarHistory::kTemplate, BuildHistoryRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarMemberHistory, UIListItem_GuildWarMemberHistory::kTemplate, BuildMemberHistoryRow);

TOV_CONTENT_SCREEN("UIGuildWarHistoryPopup", [] { return UIGuildWarHistoryPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildWarHistoryPopup.Open", [](const SocketJSONObject::Ptr&) { UIGuildWarHistoryPopup::SetActive(true); });
// Fills a popup that is already active and does not open one itself, so
// UIGuildWarHistoryPopup.Open has to run first; otherwise the call is dropped without a log line.
TOV_CONTENT_CALL("UIGuildWarHistoryPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    UIGuildWarHistoryPopup* p = UIGuildWarHistoryPopup::GetActive() ? UIGuildWarHistoryPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    try {
        const SocketJSONObject::Ptr h = arg->GetField("history");
        if (!h || !h->IsObject()) throw qoDB::RecordParseError("no match history");
        const SocketJSONObject::Ptr id = arg->GetField("matchId");
        // The match id is optional. Without one the popup gets an empty id, and every undecided
        // match in the list then shows its lock.
        p->Initialize(std::make_shared<qoDB::GuildBattleMatchHistory>(*h), id && id->IsString() ? std::string(id->str()) : std::string());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildWarHistoryPopup.Initialize: ") + e.what());
    }
});
// Entry point for the reply to the request sent by OnClick_MemberRecord. If the popup was closed
// in the meantime, the records are dropped.
TOV_CONTENT_CALL("UIGuildWarHistoryPopup.OnAfter_MemberRecord", [](const SocketJSONObject::Ptr& arg) {
    UIGuildWarHistoryPopup* p = UIGuildWarHistoryPopup::GetActive() ? UIGuildWarHistoryPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    try {
        p->OnAfter_MemberRecord(HistoryRecords<qoDB::GuildBattleMatchMemberHistory>(arg->GetField("ranking")));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildWarHistoryPopup.OnAfter_MemberRecord: ") + e.what());
    }
});

namespace GuildWarHistory {

// Works out the numbers in the history's header from two sources: the win, draw and loss counts
// come from the server's winLose record, while the score is added up from the match list. The two
// can therefore cover different matches, and a missing winLose leaves the counts at Tally's
// defaults while the score is still computed.
Tally TallyOf(const qoDB::GuildBattleMatchHistory& history) {
    Tally t;
    int32_t battleWins = 0, draws = 0;
    for (const auto& h : history.historyList) {
        const auto* m = h && h->myGuild ? h->myGuild->match.get() : nullptr;
        if (!m) continue;
        if (m->winType == WT::BATTLE_WIN) ++battleWins;
        if (m->winType == WT::DRAW) ++draws;
    }
    if (const auto* w = history.winLose.get()) {
        // Matches decided by default count as wins and losses here, although they add nothing to
        // the score below.
        t.wins = w->win + w->defaultWin;
        t.draws = w->draw;
        t.losses = w->defaultLose + w->lose;
    }
    // Three points for a battle win and one for a draw. Two battle wins, one draw and one default
    // win give 3 * 2 + 1 = 7, while the win count shows 3. The match row uses the same points, so
    // change both together.
    t.score = 3 * battleWins + draws;
    return t;
}

// Shows one pending result and returns true, or returns false when all three lists are empty. The
// order is fixed: earlier matches, then seasons, then current matches. The caller's vectors are
// changed in place, so with one entry in each, three calls return true and the fourth returns
// false.
bool ShowNext(std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& pre,
              std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>>& season,
              std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& cur) {
    // Takes the first entry out of the list. front() needs a non-empty list, which each caller
    // below checks first. The copied shared_ptr keeps the record alive after the erase, while the
    // popup reads it.
    auto take = [](auto& list) {
        auto first = list.front();
        list.erase(list.begin());
        return first;
    };
    if (!pre.empty()) {
        auto r = take(pre);
        if (UIGuildWarResultPopup* p = UIGuildWarResultPopup::Inst(); p && r) p->InitializeBefore(*r);
        return true;
    }
    if (!season.empty()) {
        auto s = take(season);
        if (UIGuildWarSeasonEndPopup* p = UIGuildWarSeasonEndPopup::Inst(); p && s) p->Initialize(*s);
        return true;
    }
    if (!cur.empty()) {
        auto r = take(cur);
        if (UIGuildWarResultPopup* p = UIGuildWarResultPopup::Inst(); p && r) p->InitializeCurrent(*r);
        return true;
    }
    return false;
}

}  // namespace GuildWarHistory

// ---- the history --------------------------------------------------------------------------------------

namespace {
// Starts a recycling list over `count` rows of the template (none: the list emptied).
void GuildWarHistoryFill(UIScrollView3* list, GameObject* grid, const char* rowTemplate, int32_t count,
                         UIScrollView3::ItemUpdateHandler onUpdate) {
    if (!list) return;
    // The list's item references go before the row objects they point to, so the list is not left
    // holding rows that Clear has removed.
    list->items.clear();
    GuildUi::Clear(grid);
    list->totalSize = 0;
    // A count of zero ends here, before the template and handler are used; that is why
    // OnClick_MemberRecord can pass a null handler to empty its list.
    if (count <= 0) return;
    list->SetPrefab("listitem", rowTemplate);
    list->Initialize(count, std::move(onUpdate));
    list->ResetPosition();
}
}  // namespace

// Takes over a match history and shows the guild tab. A null history still replaces the stored one
// but leaves the labels and rows untouched. currentMatchId is kept for the rows, which compare it
// with their own match to decide on the lock.
void UIGuildWarHistoryPopup::Initialize(std::shared_ptr<qoDB::GuildBattleMatchHistory> history, const std::string& currentMatchId) {
    matchId = currentMatchId;
    guildBattleMatchHistory = std::move(history);
    if (!guildBattleMatchHistory) return;
    auto& list = guildBattleMatchHistory->historyList;
    // Sorts the shared record itself by match number, so other holders of it see the new order
    // too. Null entries count as 0 and matches with equal numbers keep their order. It has to
    // happen before the list is filled, because rows find their match by index.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return (a ? a->matchNo : 0) < (b ? b->matchNo : 0); });
    const GuildWarHistory::Tally t = GuildWarHistory::TallyOf(*guildBattleMatchHistory);
    if (const auto* g = guildBattleMatchHistory->guildBase.get()) {
        CFunc::SetGuildMark(g->id, tex_Mark.get(), g->markIcon, tex_MarkBg.get(), g->markBackground);
        SetText(label_Name, GuildUi::Escaped(g->name));
    }
    SetText(label_Win, std::to_string(t.wins));
    SetText(label_Draw, std::to_string(t.draws));
    SetText(label_Lose, std::to_string(t.losses));
    SetText(label_Score, std::to_string(t.score));
    ShowTab(true);
    // The handler stays in the list and runs whenever a row is recycled, so it holds a Ref and
    // checks it on each call instead of relying on a raw this pointer.
    engine::Ref<UIGuildWarHistoryPopup> self(this);
    GuildWarHistoryFill(scroll_GuildRecord.get(), grid_GuildRecord.get(), "ListItem_GuildWarHistory", static_cast<int32_t>(list.size()),
                        [self](UIScrollView3Item* item) {
                            if (UIGuildWarHistoryPopup* p = self.get()) p->OnUpdateGuildRecord(item);
                        });
}

// One tab's list at a time: the other's list goes with its rows.
void UIGuildWarHistoryPopup::ShowTab(bool guild) {
    Show(grid_GuildRecord, guild);
    Show(grid_MemberRecord, !guild);
    if (UIScrollView3* l = scroll_GuildRecord.get()) l->gameObject()->SetActive(guild);
    if (UIScrollView3* l = scroll_MemberRecord.get()) l->gameObject()->SetActive(!guild);
}

// A recycled match row: the match at its index.
void UIGuildWarHistoryPopup::OnUpdateGuildRecord(UIScrollView3Item* item) {
    if (!item || !guildBattleMatchHistory) return;
    const auto& list = guildBattleMatchHistory->historyList;
    // The index comes from the list widget, not from the history, so it is checked against the
    // current records before use.
    if (item->Index < 0 || static_cast<size_t>(item->Index) >= list.size()) return;
    item->gameObject()->set_name("History_" + std::to_string(item->Index));
    if (auto* row = item->gameObject()->GetComponent<UIListItem_GuildWarHistory>(); row && list[static_cast<size_t>(item->Index)])
        row->Initialize(*list[static_cast<size_t>(item->Index)], matchId);
}

// A recycled member row: the member's record at its index.
void UIGuildWarHistoryPopup::OnUpdateMemberRecord(UIScrollView3Item* item) {
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= memeberList.size()) return;
    item->gameObject()->set_name("Member_" + std::to_string(item->Index));
    if (auto* row = item->gameObject()->GetComponent<UIListItem_GuildWarMemberHistory>(); row && memeberList[static_cast<size_t>(item->Index)])
        row->Initialize(*memeberList[static_cast<size_t>(item->Index)]);
}

// Empties the member tab and asks the server for fresh records. The tab itself is not switched
// here; OnAfter_MemberRecord does that, so the guild's matches stay visible until the reply comes.
void UIGuildWarHistoryPopup::OnClick_MemberRecord() {
    Show(myHistory, false);
    // The rows go before the records, because OnUpdateMemberRecord reads memeberList by row index.
    GuildWarHistoryFill(scroll_MemberRecord.get(), grid_MemberRecord.get(), "", 0, nullptr);
    memeberList.clear();
    if (SocketManager* m = GuildUi::Socket()) GuildWarRequests::SendGuildBattleCombatStatusMemberHistory(*m);
}

void UIGuildWarHistoryPopup::OnAfter_MemberRecord(std::vector<std::shared_ptr<qoDB::GuildBattleMatchMemberHistory>> list) {
    // Stored before the list is filled: the row handler reads this member, not the parameter, and
    // the row count is taken from it.
    memeberList = std::move(list);
    ShowTab(false);
    engine::Ref<UIGuildWarHistoryPopup> self(this);
    GuildWarHistoryFill(scroll_MemberRecord.get(), grid_MemberRecord.get(), "ListItem_GuildWarMemberHistory",
                        static_cast<int32_t>(memeberList.size()), [self](UIScrollView3Item* item) {
                            if (UIGuildWarHistoryPopup* p = self.get()) p->OnUpdateMemberRecord(item);
                        });
    const int64_t me = GuildUi::PlayerId();
    for (const auto& m : memeberList)
        if (m && m->user && m->user->userId == me) {
            // The component is used without a null check. It exists because BuildWarHistory runs
            // BuildMemberHistoryRow on myHistory; if that row is built another way, this line must
            // change too.
            if (GameObject* own = myHistory.get()) own->GetComponent<UIListItem_GuildWarMemberHistory>()->Initialize(*m);
            Show(myHistory, true);
        }
}

// Reports the list's totalSize, not the number of row objects, which a recycling list keeps
// smaller than its data. It is 0 after GuildWarHistoryFill has emptied the list.
int32_t UIGuildWarHistoryPopup::GuildRowCount() const {
    return scroll_GuildRecord.get() ? scroll_GuildRecord->totalSize : 0;
}
int32_t UIGuildWarHistoryPopup::MemberRowCount() const {
    return scroll_MemberRecord.get() ? scroll_MemberRecord->totalSize : 0;
}
std::string UIGuildWarHistoryPopup::ScoreText() const {
    return label_Score.get() ? label_Score->text() : std::string();
}

void UIGuildWarHistoryPopup::OnClick_Close() {
    SetActive(false);
}

void UIListItem_GuildWarHistory::Initialize(const qoDB::GuildBattleMatchHistoryData& entry, const std::string& matchId) {
    const qoDB::GuildBattleMatchData* mine = entry.myGuild ? entry.myGuild->match.get() : nullptr;
    // A missing own match is treated like one without an outcome, so both take the branch with the
    // battle marker. Both branches set all five markers, because a recycled row still carries
    // those of the match it showed before.
    const WT w = mine ? mine->winType : WT::NONE;
    if (w == WT::NONE) {
        Show(go_Win, false);
        Show(go_Draw, false);
        Show(go_Lose, false);
        Show(go_Battle, true);
        // An undecided match is unlocked only if its id equals the current one. With current id
        // "A", the row of "A" has no lock and the row of "B" has one; an empty current id or a
        // missing own match also locks the row.
        Show(go_Lock, !(!matchId.empty() && mine && matchId == mine->matchId));
    } else {
        Show(go_Battle, false);
        Show(go_Lock, false);
        Show(go_Win, w == WT::BATTLE_WIN || w == WT::DEFAULT_WIN);
        // A match that was not played is shown with the draw marker, though it earns no point in
        // the score below.
        Show(go_Draw, w == WT::DRAW || w == WT::NOGAME);
        Show(go_Lose, w == WT::BATTLE_LOSE || w == WT::DEFAULT_LOSE);
    }
    SetText(label_MatchNo, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Maintenance_Number"), entry.matchNo));
    SetText(label_Date, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Days"), entry.startDt.Month(), entry.startDt.Day()));
    MarkOfMyGuild(tex_MyMark.get(), tex_MyMarkBg.get(), label_MyName.get());
    // The own side shows the points earned as TallyOf counts them: 3 for a battle win, 1 for a
    // draw, 0 for everything else, default wins included.
    SetText(label_MyScore, HistoryShort(w == WT::BATTLE_WIN ? 3 : w == WT::DRAW ? 1 : 0));
    const qoDB::GuildBattleMatchHistoryInfo* enemy = entry.enemyGuild.get();
    if (enemy && enemy->gBase) {
        CFunc::SetGuildMark(enemy->gBase->id, tex_EnemyMark.get(), enemy->gBase->markIcon, tex_EnemyMarkBg.get(), enemy->gBase->markBackground);
        SetText(label_EnemyName, GuildUi::Escaped(enemy->gBase->name));
        SetText(label_EnemyScore, HistoryShort(enemy->match ? enemy->match->totalScore : 0));
    } else {
        // Without an enemy guild the mark is set with zeros and the texts are blanked, so a
        // recycled row does not keep the previous opponent's name.
        CFunc::SetGuildMark(0, tex_EnemyMark.get(), 0, tex_EnemyMarkBg.get(), 0);
        SetText(label_EnemyName, "");
        SetText(label_EnemyScore, "");
    }
}

// Used for the recycled rows and for the player's own row. A record without rankInfo shows rank,
// attack count and score as 0, and one without a user shows an empty name.
void UIListItem_GuildWarMemberHistory::Initialize(const qoDB::GuildBattleMatchMemberHistory& member) {
    const auto* r = member.rankInfo.get();
    const int32_t rank = r ? r->rank : 0;
    CFunc::SetRankingIcon(spr_Rank.get(), rank, true);
    if (member.user) UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), member.user->portrait, false);
    SetText(label_Rank, std::to_string(rank));
    SetText(label_Name, member.user ? GuildUi::Escaped(member.user->name) : std::string());
    SetText(label_AttackCount, std::to_string(r ? r->attackCount : 0));
    SetText(label_Score, std::to_string(r ? static_cast<int64_t>(r->totalScore) : 0));
}

// ---- one match's result -------------------------------------------------------------------------------

void UIGuildWarResultPopup::InitializeBefore(const qoDB::GuildBattleMatchFinishResultData& result) {
    // InitializeBefore and InitializeCurrent differ only in the season caption; ShowNext picks
    // between them by the list the result came from.
    SetText(label_Season, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Season_Before"), result.matchNo));
    SetResult(result);
}

void UIGuildWarResultPopup::InitializeCurrent(const qoDB::GuildBattleMatchFinishResultData& result) {
    SetText(label_Season, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Season_Current"), result.matchNo));
    SetResult(result);
}

// Picks the own and the enemy side out of the result, shows the matching badge and fills both
// halves. The outcome is read from the own side's record, so the choice of side also decides
// between win and lose.
void UIGuildWarResultPopup::SetResult(const qoDB::GuildBattleMatchFinishResultData& result) {
    // Null entries are dropped first, so the size checks and the indexing below deal with usable
    // records only.
    std::vector<const qoDB::GuildBattleMatchGuildResultData*> m;
    for (const auto& g : result.matchs)
        if (g) m.push_back(g.get());
    // Only the own side lists rewards: the enemy's are not the player's to see.
    auto fill = [](Side& s, const qoDB::GuildBattleMatchGuildResultData* g, bool rewards) {
        // Cleared for both sides and before the null check, so neither an absent guild nor the
        // enemy side keeps icons from an earlier result.
        GuildUi::Clear(s.grid_Reward.get());
        if (!g) {
            CFunc::SetGuildMark(0, s.tex_Mark.get(), 0, s.tex_MarkBg.get(), 0);
            SetText(s.label_Name, "");
            SetText(s.label_Point, "");
            SetText(s.label_Score, "");
            Show(s.go_Up, false);
            return;
        }
        CFunc::SetGuildMark(g->guildId, s.tex_Mark.get(), g->markIcon, s.tex_MarkBg.get(), g->markBackground);
        SetText(s.label_Name, GuildUi::Escaped(g->name));
        SetText(s.label_Point, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Get_Win_Point"), HistoryShort(g->point)));
        SetText(s.label_Score, HistoryShort(g->score));
        // The arrow marks a gain: it shows for 1 point or more and stays hidden for 0 or a
        // negative change.
        Show(s.go_Up, g->point > 0);
        if (rewards) RewardIcons(s.grid_Reward.get(), g->viewRewards);
    };
    // With no guild records at all the match counts as not played: the no-game badge is shown and
    // the own half gets just the guild's mark and name.
    if (m.empty()) {
        Show(go_Win, false);
        Show(go_Draw, false);
        Show(go_Lose, false);
        Show(go_NoGame, true);
        fill(mySide, nullptr, true);
        fill(enemySide, nullptr, false);
        // Must follow fill, which blanks the side when given no record and would wipe the mark and
        // name again.
        MarkOfMyGuild(mySide.tex_Mark.get(), mySide.tex_MarkBg.get(), mySide.label_Name.get());
        qoDB::Guild* g = GuildUi::MyGuild();
        shownGuildId = g && g->gBase ? g->gBase->id : 0;
        return;
    }
    qoDB::Guild* own = GuildUi::MyGuild();
    const int64_t ownId = own && own->gBase ? own->gBase->id : 0;
    const qoDB::GuildBattleMatchGuildResultData* mine = m[0];
    const qoDB::GuildBattleMatchGuildResultData* enemy = nullptr;
    // The list need not start with the own guild, so the first entry's id decides. With own id 7
    // and entries 9 and 7, the second becomes mine and the first the enemy. A single entry is
    // taken as the own side, and the enemy half is then blanked.
    if (m.size() >= 2) {
        const bool firstIsMine = m[0]->guildId == ownId;
        mine = firstIsMine ? m[0] : m[1];
        enemy = firstIsMine ? m[1] : m[0];
    }
    const WT w = mine->winType;
    Show(go_NoGame, false);
    Show(go_Win, w == WT::BATTLE_WIN || w == WT::DEFAULT_WIN);
    Show(go_Draw, w == WT::DRAW || w == WT::NOGAME);
    Show(go_Lose, w == WT::BATTLE_LOSE || w == WT::DEFAULT_LOSE);
    fill(mySide, mine, true);
    fill(enemySide, enemy, false);
    shownGuildId = mine->guildId;
}

void UIGuildWarResultPopup::OnClick_Exit() {
    // Set before SetActive, because the shutdown this starts ends in OnDestroyAfter, which reads
    // the flag.
    closedByPlayer_ = true;
    SetActive(false);
}

// Only a result the player closed asks for the next: a screen torn down with its scene or at
// quit opens nothing.
void UIGuildWarResultPopup::OnDestroyAfter() {
    // Runs once this popup is destroyed rather than when it is disabled, as the season's end popup
    // does. The next entry may be another result that needs this same popup type.
    if (closedByPlayer_) ShowNextPendingResult();
}

// ---- a season's end ----------------------------------------------------------------------------------

void UIGuildWarSeasonEndPopup::Initialize(const qoDB::GuildBattleMatchFinishSeasonData& season) {
    // Rank and points come from the season record, but mark and rewards are handled apart: the
    // mark is that of the player's present guild, and a season without rewards leaves the grid
    // empty.
    SetText(label_Rank, std::to_string(season.rank));
    SetText(label_Point, std::to_string(season.totalPoint));
    MarkOfMyGuild(tex_Mark.get(), tex_MarkBg.get(), nullptr);
    RewardIcons(grid_Reward.get(), season.rewards);
}

void UIGuildWarSeasonEndPopup::OnClick_Close() {
    // The flag has to be set first: OnDisableAfter, which SetActive(false) leads to, continues the
    // chain only when it is set.
    closedByPlayer_ = true;
    SetActive(false);
}

void UIGuildWarSeasonEndPopup::OnDisableAfter() {
    if (closedByPlayer_) ShowNextPendingResult();
}

void UIGuildWarHollyTowerResultPopup::Initialize(int32_t point, const std::optional<qoDB::RewardList>& rewards) {
    // Lights the first `point` medals: 2 lights indexes 0 and 1, 0 or less lights none, and a
    // value above kMedals lights them all. Medals beyond the count are hidden again when the popup
    // is refilled.
    for (int32_t i = 0; i < kMedals; ++i) Show(obj_Medal[i].get(), i < point);
    RewardIcons(grid_Reward.get(), rewards);
}

void UIGuildWarHollyTowerResultPopup::OnClick_Exit() {
    // This popup is not part of the pending chain, so closing it does not ask for a next result.
    SetActive(false);
}

// Forwards to GuildWarHistory::ShowNext under a global name. The same rules hold: the shown entry
// is removed from the caller's list, and false means nothing was pending.
bool ShowNextGuildWarResult(std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& pre,
                            std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>>& season,
                            std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>>& cur) {
    return GuildWarHistory::ShowNext(pre, season, cur);
}
