/*
 * Shows the guild's members with their attack and defence marks, lets a leader change the marks
 * while the phase allows it, and displays the deck of the member in focus. Initialize copies the
 * incoming members into tmpBattleMembers, sorts them and derives attackList and campList. Rows are
 * recycled, so a toggle reports to the popup, which changes both the copy and the list; a redrawn
 * row reads its marks back from the copy. Decks are requested by user id and come back through the
 * SelectUser call. Nothing marked here leaves the popup until OnClick_Save has checked the two
 * counts.
 */
#include "screens/guildwar/UIGuildWarDefenseDeckInfoPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/BattleStartRecords.h"
#include "state/GuildRecords.h"
#include "state/OtherUsers.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/formation/FormationCards.h"
#include "state/Skill.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using CampJoin = qoDB::GuildBattleMemberData::GuildBattleMemberState;
using CampState = GuildWarUi::State;

namespace {

// Four units more than the 66 high row background, which leaves a small gap between neighbouring
// rows.
constexpr float kCampMemberRowHeight = 70.0f;

// The UIScrollView3Item is what the recycling list hands to OnUpdateItem, which reads the row's
// index from it. The two toggles can be wired here because their handlers use the row's own userID
// and index; btn_User gets its handler in OnUpdateItem, where the popup is known.
void BuildCampMemberRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildWarMemberList>(root);
    root.AddComponent<UIScrollView3Item>();
    r->btn_User = Build::Button(root, "btn_User", "", 520, 66, 1)->gameObject();
    r->tex_Bg = Build::Texture(root, "tex_Bg", 520, 66, 0);
    r->tex_Portrait = Build::At(Build::Texture(root, "tex_Portrait", 56, 56, 2), {-220, 0, 0});
    r->label_Lv = Build::At(Build::Label(root, "label_Lv", "", 14), {-150, 14, 0});
    r->label_UserName = Build::At(Build::Label(root, "label_UserName", "", 16), {-60, 14, 0});
    r->label_PowerPoint = Build::At(Build::Label(root, "label_PowerPoint", "", 14), {-60, -14, 0});
    r->go_Select = Hidden(Build::At(Build::Sprite(root, "go_Select", "Select_Frame", 520, 66, 4), {0, 0, 0})->gameObject());
    r->go_Absent = Hidden(Build::At(Build::Sprite(root, "go_Absent", "Icon_Absent", 60, 24, 4), {-220, -24, 0})->gameObject());
    r->col_Attack = Build::At(Build::Button(root, "toggle_Attack", "", r, &UIListItem_GuildWarMemberList::OnClick_Change_Attack, 70, 40, 3),
                              {120, 0, 0})->gameObject();
    r->label_Attack = Build::Label(r->col_Attack.get(), "label_Attack", "", 14);
    r->col_Defence = Build::At(Build::Button(root, "toggle_Defence", "", r, &UIListItem_GuildWarMemberList::OnClick_Change_Defence, 70, 40, 3),
                               {210, 0, 0})->gameObject();
    r->label_Defence = Build::Label(r->col_Defence.get(), "label_Defence", "", 14);
}

void BuildCampAssignment(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarDefenseDeckInfoPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 1100, 660, 0);
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarDefenseDeckInfoPopup::OnClick_Close, 50, 50, 3), {520, 300, 0});
    // The member list recycles its rows.
    p->scroll_Manage = GuildUi::RecyclingList(&root, "scroll_Manage", "grid_Manage", {-260, -40, 0}, 540, 560, kCampMemberRowHeight, 41,
                                              &p->grid_Manage);
    // go_Master and go_Member sit at the same spot and both start hidden; Initialize then shows
    // exactly one of them.
    p->go_Master = Hidden(Build::At(Build::Child(root, "go_Master")->transform(), {280, -260, 0})->gameObject());
    p->label_AttackCount = Build::At(Build::Label(p->go_Master.get(), "label_AttackCount", "", 16), {-150, 50, 0});
    p->label_DefenceCount = Build::At(Build::Label(p->go_Master.get(), "label_DefenceCount", "", 16), {100, 50, 0});
    Build::At(Build::Button(p->go_Master.get(), "btn_AutoDefence", qoLocalization::Get("Txt_Guildwar_Depender_Auto"), p,
                            &UIGuildWarDefenseDeckInfoPopup::OnClick_AutoDefence, 180, 46, 3),
              {-110, 0, 0});
    Build::At(Build::Button(p->go_Master.get(), "btn_Save", qoLocalization::Get("Txt_Save"), p, &UIGuildWarDefenseDeckInfoPopup::OnClick_Save,
                            180, 46, 3),
              {110, 0, 0});
    p->go_Member = Hidden(Build::At(Build::Child(root, "go_Member")->transform(), {280, -260, 0})->gameObject());
    Build::Label(p->go_Member.get(), "label_Info", qoLocalization::Get("Txt_Guildwar_Depender_Info"), 16);
    GameObject* units = Build::At(Build::Child(root, "tr_Units")->transform(), {280, 180, 0})->gameObject();
    // Places run in three columns, and index i holds the unit whose Pos is i + 1. For i = 4 the
    // column is 1 and the row is 1, which gives x = 0 and y = -70.
    for (int32_t i = 0; i < UIGuildWarDefenseDeckInfoPopup::kUnitPlaces; ++i)
        p->tr_MyUnits.push_back(Build::At(Build::Child(units, "Unit_" + std::to_string(i + 1))->transform(),
                                          {-120.0f + 120.0f * static_cast<float>(i % 3), -70.0f * static_cast<float>(i / 3), 0}));
    GameObject* skills = Build::At(Build::Child(root, "tr_Skills")->transform(), {280, -90, 0})->gameObject();
    for (int32_t i = 0; i < UIGuildWarDefenseDeckInfoPopup::kSkillPlaces; ++i)
        p->tr_MySkills.push_back(Build::At(Build::Child(skills, "Skill_" + std::to_string(i + 1))->transform(),
                                           {-180.0f + 120.0f * static_cast<float>(i), 0, 0}));
}

int32_t CampConfig(const char* key) {
    return static_cast<int32_t>(ConfigDataBase::I().GetConfigData(key));
}

// Without tables the player counts as a plain member, so the editing controls stay hidden and the
// rows locked.
bool CampLeader() {
    qoTables* t = GuildUi::Tables();
    const auto type = t ? t->MyGuildMemberType : EUtil::GuildMemberType::MEMBER;
    return type == EUtil::GuildMemberType::LEADER || type == EUtil::GuildMemberType::VICE_LEADER;
}

// Marks may change in these two phases; in the others even a leader gets the member view.
bool CampEditable(CampState s) {
    return s == CampState::Join || s == CampState::StandBy;
}

// A missing or non-array field gives an empty list, and elements that are not objects are skipped.
// The list is built before the popup's method is entered, so an exception from a record leaves the
// popup's present members untouched.
GuildWarUi::MemberList CampMembersOf(const SocketJSONObject::Ptr& arg) {
    GuildWarUi::MemberList out;
    if (!arg) return out;
    SocketJSONObject::Ptr list = arg->GetField("members");
    if (!list || !list->IsArray()) return out;
    for (const SocketJSONObject::Ptr& el : list->list())
        if (el && el->IsObject()) out.push_back(std::make_shared<qoDB::GuildBattleMemberData>(*el));
    return out;
}

// A missing or non-numeric field gives 0, which Initialize takes as no wish for a certain member.
int64_t CampId64(const SocketJSONObject::Ptr& arg, const char* name) {
    SocketJSONObject::Ptr v = arg ? arg->GetField(name) : nullptr;
    return v && v->IsNumber() ? static_cast<int64_t>(v->n()) : 0;
}

// Empties the holders but keeps them, since the next deck is placed into the same ones.
void CampClear(std::vector<engine::Ref<engine::Transform>>& holders) {
    for (auto& h : holders)
        if (h) GuildUi::Clear(h->gameObject());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarDefenseDeckInfoPopup, BuildCampAssignment);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildWarMemberList, UIListItem_GuildWarMemberList::kTemplate, BuildCampMemberRow);

TOV_CONTENT_SCREEN("UIGuildWarDefenseDeckInfoPopup", [] { return UIGuildWarDefenseDeckInfoPopup::GetActive(); });
TOV_CONTENT_CALL("UIGuildWarDefenseDeckInfoPopup.Open", [](const SocketJSONObject::Ptr&) { UIGuildWarDefenseDeckInfoPopup::SetActive(true); });
TOV_CONTENT_CALL("UIGuildWarDefenseDeckInfoPopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildWarDefenseDeckInfoPopup::SetActive(false); });
// Works on an open popup and does not open it, so the Open call has to come first. Errors are
// logged here instead of reaching the caller.
TOV_CONTENT_CALL("UIGuildWarDefenseDeckInfoPopup.Initialize", [](const SocketJSONObject::Ptr& arg) {
    UIGuildWarDefenseDeckInfoPopup* p = UIGuildWarDefenseDeckInfoPopup::GetActive() ? UIGuildWarDefenseDeckInfoPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    try {
        p->Initialize(CampMembersOf(arg), static_cast<CampState>(arg->GetFieldInt("state", 0)), CampId64(arg, "focusUserId"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildWarDefenseDeckInfoPopup.Initialize: ") + e.what());
    }
});
// Unlike Initialize, this accepts a call without an argument: CampMembersOf then gives an empty
// list and the popup shows no members.
TOV_CONTENT_CALL("UIGuildWarDefenseDeckInfoPopup.ReFresh", [](const SocketJSONObject::Ptr& arg) {
    UIGuildWarDefenseDeckInfoPopup* p = UIGuildWarDefenseDeckInfoPopup::GetActive() ? UIGuildWarDefenseDeckInfoPopup::GetInst() : nullptr;
    if (!p) return;
    try {
        p->ReFresh(CampMembersOf(arg));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildWarDefenseDeckInfoPopup.ReFresh: ") + e.what());
    }
});
// A reply without a deck object is raised as a RecordParseError, so it takes the same way out as a
// deck record that cannot be read, and the deck on display stays.
TOV_CONTENT_CALL("UIGuildWarDefenseDeckInfoPopup.SelectUser", [](const SocketJSONObject::Ptr& arg) {
    UIGuildWarDefenseDeckInfoPopup* p = UIGuildWarDefenseDeckInfoPopup::GetActive() ? UIGuildWarDefenseDeckInfoPopup::GetInst() : nullptr;
    if (!p || !arg) return;
    try {
        SocketJSONObject::Ptr deck = arg->GetField("deck");
        if (!deck || !deck->IsObject()) throw qoDB::RecordParseError("no deck detail");
        qoDB::GuildBattleUserDeckDetail detail(*deck);
        p->SelectUser(detail.deck, CampId64(arg, "focusUserId"));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIGuildWarDefenseDeckInfoPopup.SelectUser: ") + e.what());
    }
});

namespace GuildWarCamps {

// Higher JoinState values come first, then higher battle power, then the lower user id. With equal
// states, powers 500 and 700 put the 700 first; two members at 700 with ids 3 and 9 put id 3
// first. The comparison dereferences its elements, so the list must hold no null; Initialize
// leaves nulls out when it copies.
void SortForAssignment(GuildWarUi::MemberList& members) {
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        if (a->JoinState != b->JoinState) return static_cast<int32_t>(a->JoinState) > static_cast<int32_t>(b->JoinState);
        if (a->BattlePower != b->BattlePower) return a->BattlePower > b->BattlePower;
        return a->UserID < b->UserID;
    });
}

// Defenders must match their number exactly, while attackers have just an upper limit. With 10
// defenders wanted and 20 attackers at most, 11 defenders give the Max key, 9 the Min key, and 10
// defenders with 21 attackers the attacker key; 10 with 0 attackers passes with an empty string.
// Defender errors win over attacker errors, and a negative setting counts as 0.
std::string SaveErrorKey(size_t defenders, size_t attackers, int32_t defenderNumber, int32_t attackerMost) {
    if (defenders > static_cast<size_t>(std::max(0, defenderNumber))) return "Txt_Guildwar_Depender_Max";
    if (defenders < static_cast<size_t>(std::max(0, defenderNumber))) return "Txt_Guildwar_Depender_Min";
    if (attackers > static_cast<size_t>(std::max(0, attackerMost))) return "Txt_Guildwar_Attacker_Max";
    return {};
}

}  // namespace GuildWarCamps

void UIGuildWarDefenseDeckInfoPopup::Initialize(GuildWarUi::MemberList members, CampState state, int64_t target) {
    // The received records stay as they came; edits go to the copies in tmpBattleMembers.
    // Rebuilding those copies also drops marks that were not saved.
    guildBattleMembers = std::move(members);
    guildBattleState = state;
    tmpBattleMembers.clear();
    for (const auto& m : guildBattleMembers)
        if (m) tmpBattleMembers.push_back(qoDB::GuildBattleMemberData::Copy(*m));
    GuildWarCamps::SortForAssignment(tmpBattleMembers);
    // Has to follow the sort, so that the default focus is the member in the top row.
    if (target < 1 && !tmpBattleMembers.empty()) target = tmpBattleMembers.front()->UserID;
    focusID = target;
    attackList.clear();
    campList.clear();
    // Runs over the sorted copies because a row's index is a position in tmpBattleMembers, and
    // focusIndex must mean the same. The two marks are independent: a member with Join_Combat and
    // a CampID above 0 enters both lists.
    for (size_t i = 0; i < tmpBattleMembers.size(); ++i) {
        const auto& m = tmpBattleMembers[i];
        if (m->JoinState == CampJoin::Join_Combat) attackList.push_back(m->UserID);
        if (m->CampID > 0) campList.push_back(m->UserID);
        if (m->UserID == focusID) focusIndex = static_cast<int32_t>(i);
    }
    const bool master = CampEditable(state) && CampLeader();
    Show(go_Master, master);
    Show(go_Member, !master);
    // Cleared before the rows are filled, since OnUpdateItem sets it again when it draws the row
    // of the member in focus.
    selectListItem = nullptr;
    engine::Ref<UIGuildWarDefenseDeckInfoPopup> self(this);
    GuildUi::FillRecycling(scroll_Manage.get(), "ListItem_GuildWarMemberList", static_cast<int32_t>(tmpBattleMembers.size()),
                           [self](UIScrollView3Item* item) {
                               if (UIGuildWarDefenseDeckInfoPopup* p = self.get()) p->OnUpdateItem(item);
                           });
    // The jump needs the filled list, as it addresses a row by its index.
    if (UIScrollView3* list = scroll_Manage.get(); list && focusID > 0) list->FocusOnChild(focusIndex);
    SetCounts();
    // An empty list has nobody to show.
    if (focusID > 0)
        if (SocketManager* s = GuildUi::Socket()) GuildWarRequests::SendGuildBattleMemberDeckDetail(*s, focusID);
}

// A recycled member row: the member at its index, marked when its deck is the one shown.
void UIGuildWarDefenseDeckInfoPopup::OnUpdateItem(UIScrollView3Item* item) {
    // Indices outside the working copy are ignored, which also covers a redraw after
    // OnDisableAfter has emptied it.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= tmpBattleMembers.size()) return;
    const auto& m = tmpBattleMembers[static_cast<size_t>(item->Index)];
    auto* row = item->gameObject()->GetComponent<UIListItem_GuildWarMemberList>();
    if (!m || !row) return;
    item->gameObject()->set_name("Member_" + std::to_string(m->UserID));
    row->Initialize(*m, guildBattleState, item->Index);
    // Called for on and off alike, because a recycled row may still carry the frame of the member
    // it showed before.
    row->Select(m->UserID == focusID);
    engine::Ref<UIListItem_GuildWarMemberList> rowRef(row);
    engine::Ref<UIGuildWarDefenseDeckInfoPopup> self(this);
    // The tap reads the user id from the row at that moment, so it fits whichever member the row
    // then shows. Both references are tested or passed on as possibly null.
    GuildUi::OnClick(row->btn_User.get(), [self, rowRef] {
        if (UIGuildWarDefenseDeckInfoPopup* p = self.get()) p->OnClick_User(rowRef.get());
    });
    if (m->UserID == focusID) selectListItem = row;
}

// Keeps the phase and passes 0 as target, so the focus returns to the first member of the new
// order. Marks not yet saved are replaced by those in the new records.
void UIGuildWarDefenseDeckInfoPopup::ReFresh(GuildWarUi::MemberList members) {
    Initialize(std::move(members), guildBattleState, 0);
}

void UIGuildWarDefenseDeckInfoPopup::SetCounts() {
    SetText(label_AttackCount, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Attacker_Attend"), attackList.size()));
    SetText(label_DefenceCount, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Defender_Attend"), campList.size()));
}

// focusID is set first so that a row drawn later gets its frame from OnUpdateItem. The deck must
// be in place before the two fill methods run, and a null deck leaves both areas empty.
void UIGuildWarDefenseDeckInfoPopup::SelectUser(std::shared_ptr<qoDB::UnitAndSkillDeckData> deck, int64_t userId) {
    focusID = userId;
    selectDeckData = std::move(deck);
    for (auto* row : Rows())
        if (row && row->UserID() == userId) selectListItem = row;
    if (auto* row = selectListItem.get()) row->Select(true);
    SetUnitDeckInfo();
    SetSkillDeckInfo();
}

void UIGuildWarDefenseDeckInfoPopup::SetUnitDeckInfo() {
    CampClear(tr_MyUnits);
    if (!selectDeckData) return;
    // A first pass builds the full list, because the tap handler of the very first card already
    // needs the whole deck to browse through.
    std::vector<std::shared_ptr<qoDB::SimpleUnitData>> all;
    for (const auto& u : selectDeckData->Units)
        if (u) all.push_back(std::make_shared<qoDB::SimpleUnitData>(u->unitSlots.ID, u->unitSlots.ShowLevel(), u->unitSlots.Grade, false,
                                                                    qoDB::SimpleUnitData::Equips{}, u->Costume, false));
    size_t n = 0;
    for (const auto& u : selectDeckData->Units) {
        if (!u) continue;
        // n counts non-null units and so stays in step with the list above: for units A, null, B
        // the list is A, B, and B is entry 1. It has to advance before the position check, or a
        // unit without a usable place would shift the ones after it.
        const auto shown = all[n++];
        const int32_t pos = u->unitSlots.Pos;
        // Pos counts from 1, so Pos 1 goes into holder 0. A unit with a position outside the
        // holders gets no card but stays in the list the info popup receives.
        if (pos < 1 || static_cast<size_t>(pos) > tr_MyUnits.size() || !tr_MyUnits[static_cast<size_t>(pos - 1)]) continue;
        // The camp's unit on its slot card, with its guild-battle stats.
        UIListItem_Ch_S* card = UIListItem_Ch_S::MakeDeckUnit(tr_MyUnits[static_cast<size_t>(pos - 1)]->gameObject(), *u,
                                                              ::GameMode::GuildBattle);
        if (!card) continue;
        if (auto* b = card->gameObject()->GetComponent<engine::ui::UIButton>()) {
            // Whatever handler the card brought along is removed, so that a tap runs just the one
            // set here.
            b->onClick.clear();
            b->onClick.push_back({card, [shown, all] { ListItemUnit_OnClick(shown, all); }});
        }
    }
}

// Called from a handler that captures the unit and the list but no popup, so it must not depend on
// this popup's state. The info popup is activated before its instance is fetched and filled.
void UIGuildWarDefenseDeckInfoPopup::ListItemUnit_OnClick(const std::shared_ptr<qoDB::SimpleUnitData>& shown,
                                                          const std::vector<std::shared_ptr<qoDB::SimpleUnitData>>& all) {
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
        popup->Initialize(shown, all, EUtil::InfoPopupType::Other, false, 0, 1.0f, 1.0f);
}

// Follows the same plan as the units: the list holds the deck's non-null spells, including those
// whose pos fits no holder, and cards are placed by pos counted from 1.
void UIGuildWarDefenseDeckInfoPopup::SetSkillDeckInfo() {
    CampClear(tr_MySkills);
    if (!selectDeckData) return;
    std::vector<qoDB::SimpleSkillData> list;
    for (const auto& s : selectDeckData->Skills)
        if (s) list.emplace_back(s->skillId, s->level, s->grade, s->engrave);
    for (const auto& s : selectDeckData->Skills) {
        if (!s || s->pos < 1 || static_cast<size_t>(s->pos) > tr_MySkills.size() || !tr_MySkills[static_cast<size_t>(s->pos - 1)]) continue;
        // The spell's own card, not in the player's deck; a tap shows the spell among the deck's.
        auto skill = std::make_shared<qoDB::Skill>(s->skillId, s->level, s->grade, s->engrave);
        UIListItem_Skill* card = UIListItem_Skill::Make(tr_MySkills[static_cast<size_t>(s->pos - 1)]->gameObject(), skill, false, false, false, false);
        if (!card) continue;
        card->gameObject()->set_name(std::to_string(s->skillId));
        card->transform()->set_localPosition(engine::Vector3::zero());
        card->SetEquip(false);
        const qoDB::SimpleSkillData shown(s->skillId, s->level, s->grade, s->engrave);
        // The handler owns copies of the spell and the list, so it does not depend on
        // selectDeckData, which may be replaced or reset later.
        FormationDeckCard::OnClick(card->Body(), this,
                                 [shown, list] { UISpellInfoShowPopup::Open(shown, list, UISpellInfoShowPopup::InfoPopupType::Other); });
    }
}

// Counts children that carry the spell card component, so other objects under a holder do not add
// to the number.
int32_t UIGuildWarDefenseDeckInfoPopup::SpellCardCount() const {
    int32_t n = 0;
    for (const auto& h : tr_MySkills)
        if (h)
            for (int32_t i = 0; i < h->childCount(); ++i)
                if (h->GetChild(i)->gameObject()->GetComponent<UIListItem_Skill>()) ++n;
    return n;
}

// Gives the rows on display, which in a recycling list can be fewer than the members; use
// tmpBattleMembers to reach them all.
std::vector<UIListItem_GuildWarMemberList*> UIGuildWarDefenseDeckInfoPopup::Rows() const {
    return GuildUi::ShownRows<UIListItem_GuildWarMemberList>(grid_Manage.get());
}

// Counts the direct children of the holders whatever their type, unlike SpellCardCount.
int32_t UIGuildWarDefenseDeckInfoPopup::UnitCardCount() const {
    int32_t n = 0;
    for (const auto& h : tr_MyUnits)
        if (h) n += h->childCount();
    return n;
}

// Takes the frame off the old row at once; the new row gets its frame in SelectUser, when the deck
// reply arrives. focusID also stays on the former member until then. A null row ends the selection
// without a request.
void UIGuildWarDefenseDeckInfoPopup::OnClick_User(UIListItem_GuildWarMemberList* row) {
    if (auto* old = selectListItem.get()) old->Select(false);
    selectListItem = row;
    if (!row) return;
    if (SocketManager* s = GuildUi::Socket()) GuildWarRequests::SendGuildBattleMemberDeckDetail(*s, row->UserID());
}

// The row has already flipped its toggle when it calls this, and added is the new state. rowIndex
// finds the working copy; an index out of range leaves the copies alone but still updates the
// list.
void UIGuildWarDefenseDeckInfoPopup::OnClick_Attack(UIListItem_GuildWarMemberList* row, int64_t userId, bool added, int32_t rowIndex) {
    auto* member = rowIndex >= 0 && static_cast<size_t>(rowIndex) < tmpBattleMembers.size() ? tmpBattleMembers[static_cast<size_t>(rowIndex)].get()
                                                                                            : nullptr;
    if (added) {
        // With a limit of 20, the twentieth attacker is accepted at size 19 and the next is
        // refused at size 20. The refusal turns the row's toggle back; SetAttackToggle does not
        // report to the popup, so this cannot loop.
        if (attackList.size() >= static_cast<size_t>(std::max(0, CampConfig("GUILD_ATTACKER_MEMBER")))) {
            GuildUi::Toast("Txt_Guildwar_Attacker_Max");
            if (row) row->SetAttackToggle(false);
            return;
        }
        // The id must appear once, since the list's size is both the count on display and the
        // number checked on saving.
        if (std::find(attackList.begin(), attackList.end(), userId) == attackList.end()) attackList.push_back(userId);
        if (member) member->JoinState = CampJoin::Join_Combat;
    } else {
        attackList.erase(std::remove(attackList.begin(), attackList.end(), userId), attackList.end());
        // Falls back to Join and not None, because the member still takes part; a None would draw
        // the row as absent and lock it.
        if (member) member->JoinState = CampJoin::Join;
    }
    SetCounts();
}

// Works like OnClick_Attack, but the mark lives in CampID, where a value above 0 means defender.
void UIGuildWarDefenseDeckInfoPopup::OnClick_Defence(UIListItem_GuildWarMemberList* row, int64_t userId, bool added, int32_t rowIndex) {
    auto* member = rowIndex >= 0 && static_cast<size_t>(rowIndex) < tmpBattleMembers.size() ? tmpBattleMembers[static_cast<size_t>(rowIndex)].get()
                                                                                            : nullptr;
    if (added) {
        if (campList.size() >= static_cast<size_t>(std::max(0, CampConfig("GUILD_DEFENDER_MEMBER")))) {
            GuildUi::Toast("Txt_Guildwar_Depender_Max");
            if (row) row->SetDefenceToggle(false);
            return;
        }
        // The provisional camp is positive for the first row too: row 0 gets 100 and row 7 gets
        // 107. It stays local, as saving sends the user ids in campList and no camp numbers.
        if (std::find(campList.begin(), campList.end(), userId) == campList.end()) campList.push_back(userId);
        // A provisional camp so that the row keeps its mark when redrawn.
        if (member) member->CampID = rowIndex + 100;
    } else {
        campList.erase(std::remove(campList.begin(), campList.end(), userId), campList.end());
        if (member) member->CampID = 0;
    }
    SetCounts();
}

// Just sends the request; the lists and marks here stay as they are until Initialize or ReFresh
// brings new members.
void UIGuildWarDefenseDeckInfoPopup::OnClick_AutoDefence() {
    if (SocketManager* s = GuildUi::Socket()) GuildWarRequests::SendGuildBattleCampSetAuto(*s);
}

// The toggles enforce the upper limits alone, so too few defenders first shows up here. With an
// error the toast appears, nothing is sent and the marks stay for further editing.
void UIGuildWarDefenseDeckInfoPopup::OnClick_Save() {
    const std::string error =
        GuildWarCamps::SaveErrorKey(campList.size(), attackList.size(), CampConfig("GUILD_DEFENDER_MEMBER"), CampConfig("GUILD_ATTACKER_MEMBER"));
    if (!error.empty()) return GuildUi::Toast(error);
    if (SocketManager* s = GuildUi::Socket()) GuildWarRequests::SendGuildBattleCampSet(*s, attackList, campList);
}

void UIGuildWarDefenseDeckInfoPopup::OnClick_Close() {
    SetActive(false);
}

// Drops the working copies along with the lists, so unsaved marks end with the popup.
// guildBattleState and focusID are left as they are, and Initialize sets both again.
void UIGuildWarDefenseDeckInfoPopup::OnDisableAfter() {
    guildBattleMembers.clear();
    tmpBattleMembers.clear();
    attackList.clear();
    campList.clear();
    selectDeckData.reset();
}

// ---- a member row ----

void UIListItem_GuildWarMemberList::Initialize(const GuildWarUi::Member& member, CampState state, int32_t rowIndex) {
    // Both values change whenever the recycled row is given another member; the toggle handlers
    // pass them to the popup to find the right copy.
    index = rowIndex;
    userID = member.UserID;
    const bool joined = member.JoinState != CampJoin::None;
    UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), member.Portrait, !joined);
    // The stand-in renderer has no grey shader: an absent member's background is tinted grey.
    if (tex_Bg) tex_Bg->set_color(joined ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
    SetText(label_UserName, GuildUi::Escaped(member.Name));
    SetText(label_Lv, base::CsFormat::Format("Lv.{0}", UnitFormulas::GetLevel(member.Exp)));
    SetText(label_PowerPoint, CFunc::T(member.BattlePower));
    // The setters change the row's look and flag without telling the popup, so drawing a row does
    // not alter attackList or campList.
    SetAttackToggle(member.JoinState == CampJoin::Join_Combat);
    SetDefenceToggle(member.CampID > 0);
    // Three conditions must hold together: a leader or vice leader, an editable phase, and a
    // member who has joined. The row keeps the result, so it is worked out anew whenever the row
    // is drawn.
    canChange = CampLeader() && CampEditable(state) && joined;
    Show(go_Absent, !joined);
}

void UIListItem_GuildWarMemberList::Select(bool on) {
    Show(go_Select, on);
}

void UIListItem_GuildWarMemberList::SetAttackToggle(bool on) {
    toggle_Attack = on;
    SetText(label_Attack, on ? "ATK" : "-");
}

void UIListItem_GuildWarMemberList::SetDefenceToggle(bool on) {
    toggle_Defence = on;
    SetText(label_Defence, on ? "DEF" : "-");
}

// The flag flips before the popup is told, because the popup expects the new state. When the list
// is full, an off toggle goes on, the popup refuses, and SetAttackToggle(false) puts it back
// within the same call.
void UIListItem_GuildWarMemberList::OnClick_Change_Attack() {
    if (!canChange || !UIGuildWarDefenseDeckInfoPopup::GetActive()) return;
    SetAttackToggle(!toggle_Attack);
    UIGuildWarDefenseDeckInfoPopup::GetInst()->OnClick_Attack(this, userID, toggle_Attack, index);
}

// Same order as for the attack toggle: flip first, then report, so that a refusal in
// OnClick_Defence has the last word on the label.
void UIListItem_GuildWarMemberList::OnClick_Change_Defence() {
    if (!canChange || !UIGuildWarDefenseDeckInfoPopup::GetActive()) return;
    SetDefenceToggle(!toggle_Defence);
    UIGuildWarDefenseDeckInfoPopup::GetInst()->OnClick_Defence(this, userID, toggle_Defence, index);
}
