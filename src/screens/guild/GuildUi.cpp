/*
 * Gives the guild screens null-tolerant access to the player's data and the socket, and builds
 * their popups, texts, member rows and lists. Most lookups go through Tables, which yields nothing
 * until the user info exists, so callers get 0, null or no action instead of a crash. Lists come
 * in two forms: Row stacks plain rows by counting the children already there, while RecyclingList
 * builds a scroll view that FillRecycling later fills. Both depend on Clear removing old rows at
 * once. The functions keep no state of their own; it stays in the tables, the managers and the
 * objects passed in.
 */
#include "screens/guild/GuildUi.h"

#include "state/UnitFormulas.h"

#include <cstdio>

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "engine/Templates.h"
#include "net/EconomyRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UnitIconWidgets.h"

namespace GuildUi {

SocketManager* Socket() {
    return LobbyNavigation::Socket();
}

// Handing out the tables only together with Userinfo lets PlayerId, Gold and SetGemGold
// dereference it without a check of their own.
qoTables* Tables() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t : nullptr;
}

// 0 stands for "no player loaded", so a caller comparing ids should expect it before the tables
// are there.
int64_t PlayerId() {
    qoTables* t = Tables();
    return t ? t->Userinfo->ObjectID : 0;
}

// A guild whose gBase is missing counts as no guild, so callers may read the header straight away.
// The tables keep ownership; the pointer is for immediate use, not for storing.
qoDB::Guild* MyGuild() {
    qoTables* t = Tables();
    return t && t->MyGuild && t->MyGuild->gBase ? t->MyGuild.get() : nullptr;
}

int64_t Gold() {
    qoTables* t = Tables();
    return t ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0;
}

void Toast(std::string_view key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

// Takes finished text, whereas Message takes a localization key. Both button callbacks are null,
// so closing the box triggers nothing here.
void MessageText(const std::string& text) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void Message(std::string_view key) {
    MessageText(qoLocalization::Get(key));
}

void Notice(std::string_view key) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Only the yes answer has a callback; the no side is null, so declining runs nothing of the
// caller's.
void YesNo(const std::string& text, std::function<void()> yes) {
    SocketHooks::CommonPopup(true, std::move(yes), nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

std::optional<GuildLevelData> Level(int32_t point) {
    return GuildDataBase::I().GetGuildLevelData(point);
}

std::string Escaped(const std::string& text, int32_t cut, std::string_view tail) {
    // Cut after the tags are out, so a cut never leaves half a tag to show.
    const std::string clean = engine::ui::UILabel::EscapeSymbols(text);
    // A cut of 0 or less means the whole text.
    return cut > 0 ? CFunc::TextLengthOverCut(clean, cut, tail) : clean;
}

// The empty result is a signal as well as a text: ShowMember tests for it and then leaves the rank
// label alone.
std::string RankText(EUtil::GuildMemberType type) {
    switch (type) {
        case EUtil::GuildMemberType::LEADER: return qoLocalization::Get("Txt_Guild_Position_Master");
        case EUtil::GuildMemberType::VICE_LEADER: return qoLocalization::Get("Txt_Guild_Position_SubMaster");
        case EUtil::GuildMemberType::MEMBER: return qoLocalization::Get("Txt_Guild_Position_Member");
        default: return {};
    }
}

std::string JoinMethodText(EUtil::GuildJoinType type) {
    switch (type) {
        case EUtil::GuildJoinType::FREE: return qoLocalization::Get("Text_Guild_Join_Free");
        case EUtil::GuildJoinType::GUILD_LEADER_AGREEMENT: return qoLocalization::Get("Text_Guild_Join_Sign");
        case EUtil::GuildJoinType::GUILD_UNABLE_TO_JOIN: return qoLocalization::Get("Txt_Guild_Join_Unable");
    }
    // Reached by a value outside the three cases, such as a number cast to the enum; it yields an
    // empty text.
    return {};
}

std::string RestrictionKindText(EUtil::GuildJoinRestriction r) {
    switch (r) {
        case EUtil::GuildJoinRestriction::Level: return qoLocalization::Get("Txt_Level");
        case EUtil::GuildJoinRestriction::Coliseum: return qoLocalization::Get("Txt_Colosseum");
        case EUtil::GuildJoinRestriction::FairArena: return qoLocalization::Get("Txt_Fairarena");
        case EUtil::GuildJoinRestriction::AdvancedArena: return qoLocalization::Get("Txt_Arena");
        default: return {};
    }
}

// The match is on the exact object name, so renaming a toggle in the layout makes it fall through
// to nullopt.
std::optional<EUtil::GuildJoinRestriction> RestrictionOfToggle(const std::string& name) {
    using R = EUtil::GuildJoinRestriction;
    if (name == "Toggle01_00") return R::Level;
    if (name == "Toggle01_01") return R::Coliseum;
    if (name == "Toggle01_02") return R::FairArena;
    if (name == "Toggle01_03") return R::AdvancedArena;
    return std::nullopt;
}

std::string ConditionText(EUtil::GuildJoinRestriction r, int32_t value) {
    using R = EUtil::GuildJoinRestriction;
    switch (r) {
        case R::Level:
            // A stored value of 0 reads as level 1, since max(0, 1) is 1; a value of 20 stays 20.
            return base::CsFormat::Format("{0} {1}", qoLocalization::Get("Txt_Level"), std::max(value, 1));
        case R::Coliseum:
            return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Join_Point_PVP"),
                                              qoLocalization::Get("Txt_Colosseum"), value);
        case R::FairArena:
            // This condition shows no number, so value is ignored here.
            return qoLocalization::Get("Txt_Fairarena");
        case R::AdvancedArena:
            return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Join_Point_PVP"),
                                              qoLocalization::Get("Txt_Arena"), value);
        default:
            return "--";
    }
}

std::string UserLevelText(int32_t exp) {
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    // Exp that matches no level row shows as "LV.0" instead of failing.
    return base::CsFormat::Format("LV.{0}", row ? row->Level : 0);
}

void ShowMember(const qoDB::GuildMember& member, engine::ui::UILabel* name, engine::ui::UILabel* level, engine::ui::UILabel* rank,
                engine::ui::UILabel* status, engine::ui::UITexture* portrait) {
    engine::ui::SetText(name, Escaped(member.name));
    engine::ui::SetText(level, UserLevelText(member.exp));
    const std::string rankText = RankText(member.type);
    if (!rankText.empty()) engine::ui::SetText(rank, rankText);
    // Only the value 1 counts as online; any other shows the time since the last login.
    engine::ui::SetText(status,
                        member.online == 1 ? qoLocalization::Get("Txt_Guild_Login_on") : CFunc::TimeString_BeforeTime(member.lastLogin));
    // Without a portrait id the texture keeps whatever it showed before.
    if (member.portrait > 0) UnitIconWidgets::SetPortraitIcon(portrait, member.portrait, false);
}

void BuildMemberHead(engine::GameObject& root, const MemberRowHead& at, engine::Ref<engine::GameObject>& button,
                     engine::Ref<engine::ui::UITexture>& portrait, engine::Ref<engine::ui::UILabel>& level,
                     engine::Ref<engine::ui::UILabel>& name) {
    using engine::ui::Build;
    // The list hands its rows to the fill callback as UIScrollView3Item, so the root needs this
    // component to serve as a recycled row.
    root.AddComponent<UIScrollView3Item>();
    button = Build::Button(root, "Btn_User", "", at.width, at.height, 2)->gameObject();
    portrait = Build::At(Build::Texture(root, "tex", at.portrait, at.portrait, 3), {at.portraitX, 0, 0});
    level = Build::At(Build::Label(root, "Level", "", 16), {at.levelX, 0, 0});
    name = Build::At(Build::Label(root, "userName", "", 18), {at.nameX, 0, 0});
}

void OpenProfile(int64_t userId) {
    if (SocketManager* m = Socket()) m->SendGetProfile(userId, SocketManager::SendUserType::UserInfoShow, 10, false);
}

void SortMembers(std::vector<std::shared_ptr<qoDB::GuildMember>>& members) {
    // Null entries have to go first, because the comparators below dereference both sides.
    std::erase(members, nullptr);
    // The least important key is sorted first; the second, stable pass then keeps this order among
    // equals. Two members of the same type with 50 points each, last seen at 9:00 and 12:00, end
    // up with the 12:00 one ahead. A plain sort in the second pass could lose that.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->lastLogin > b->lastLogin; });
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        // Compares the enum's numeric values, so the rank order of the lists follows how
        // GuildMemberType is numbered.
        if (a->type != b->type) return a->type < b->type;
        return a->point > b->point;
    });
}

bool CanChange(EUtil::GuildMemberType viewer, const qoDB::GuildMember& member, int64_t viewerId) {
    // Tested before the ranks, so even the leader can't act on their own row. A vice leader passes
    // for other vice leaders as well as for ordinary members.
    if (member.userId == viewerId) return false;
    if (viewer == EUtil::GuildMemberType::LEADER) return true;
    if (viewer == EUtil::GuildMemberType::VICE_LEADER) return member.type != EUtil::GuildMemberType::LEADER;
    return false;
}


void Clear(engine::GameObject* parent) {
    if (!parent) return;
    // Runs from the last child down because DestroyImmediate takes the child out at once: going up
    // through three children, removing index 0 would move the second to 0 and the loop would skip
    // it. The immediate removal also matters to Row, which would otherwise count dying rows and
    // start too low.
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

engine::GameObject* Row(const char* templatePath, engine::GameObject* parent, const std::string& name,
                        float rowHeight) {
    if (!parent) return nullptr;
    // Counted before the template is instantiated, or the new row would include itself. With a
    // height of 50 and two children present, index is 2 and the row lands at y -100. Hidden
    // children count too.
    const int32_t index = parent->transform()->childCount();
    engine::GameObject* go = engine::Templates::Instantiate(templatePath, parent->transform());
    if (!go) return nullptr;
    go->set_name(name);
    go->transform()->set_localPosition({0, -rowHeight * static_cast<float>(index), 0});
    return go;
}

UIScrollView3* RecyclingList(engine::GameObject* parent, const char* scrollName, const char* gridName, engine::Vector3 at,
                             float width, float height, float rowHeight, int32_t depth, engine::Ref<engine::GameObject>* grid) {
    namespace B = engine::ui;
    auto* sv = B::Build::At(B::Build::ScrollView(parent, scrollName, static_cast<int32_t>(width), static_cast<int32_t>(height),
                                                 B::UIScrollView::Movement::Vertical, depth),
                            at);
    // The offset lifts the first row from the view's centre to its top edge. For a height of 400
    // and rows of 50 it is 175, so that row spans 150 to 200, and 200 is the top of the view.
    auto* g = B::Build::At(B::Build::Grid(sv, gridName, static_cast<int32_t>(width), static_cast<int32_t>(rowHeight)),
                           {0, (height - rowHeight) / 2, 0});
    if (grid) *grid = g->gameObject();
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = g;
    // Keeps the fractions of width and rowHeight, while the builders above receive them truncated
    // to whole numbers; whole sizes keep the two in step.
    list->ItemSize = engine::Vector2(width, rowHeight);
    return list;
}

// Can be called again on a filled list. The item list is emptied before the objects are destroyed
// so it doesn't keep pointing at them, the template is set before Initialize needs it, and the
// scroll position is reset last, once the new rows exist.
void FillRecycling(UIScrollView3* list, const char* templateName, int32_t count, std::function<void(UIScrollView3Item*)> fill) {
    if (!list) return;
    list->items.clear();
    if (list->grid.get()) Clear(list->grid->gameObject());
    list->SetPrefab("listitem", templateName);
    list->Initialize(count, std::move(fill));
    list->ResetPosition();
}

// Set replaces the button's earlier callbacks, so wiring a reused row again doesn't make one tap
// fire twice. An object without a UIButton is ignored.
void OnClick(engine::GameObject* button, std::function<void()> fn) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::ui::UIButton>())
        engine::ui::EventDelegate::Set(b->onClick,
                                       engine::ui::EventDelegate(engine::ui::EventDelegate::Callback(std::move(fn))));
}

void SetGemGold(engine::ui::UILabel* gold, engine::ui::UILabel* gem) {
    qoTables* t = Tables();
    // Without tables the labels keep their last texts instead of dropping to 0. Either label may
    // be null when a screen shows just one currency.
    if (!t) return;
    if (gold) gold->set_text(CFunc::T(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), true));
    if (gem) gem->set_text(CFunc::T(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), true));
}

void GoShop(int32_t callType, int32_t target, EUtil::UserContents before) {
    if (SocketManager* m = Socket()) EconomyRequests::SendShopList(*m, callType, target, static_cast<int32_t>(before));
}

// Returns the track to hand to PlayMusic on leaving. Keep the first result: a second call while
// the guild music plays doesn't restart it and returns Bgm_Guild, which would no longer lead back
// to the earlier track. Without a sound manager it also returns Bgm_Guild.
CM_SOUND StartGuildMusic() {
    SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
    if (!sound) return CM_SOUND::Bgm_Guild;
    const CM_SOUND before = sound->CurrentPlaySound();
    if (before == CM_SOUND::Bgm_Guild) return CM_SOUND::Bgm_Guild;
    sound->Play_Music(CM_SOUND::Bgm_Guild, true);
    return before;
}

void PlayMusic(CM_SOUND s) {
    SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
    if (sound) sound->Play_Music(s, true);
}

std::string Single(double v) {
    char buf[40];
    // Seven digits round away float noise: 12.5 stays "12.5" and 1234567.8 becomes "1234568". From
    // eight whole digits on the format turns to exponents, so 12345678 prints as "1.234568e+07".
    std::snprintf(buf, sizeof buf, "%.7g", v);
    std::string out(buf);
    // Negative zero prints as "-0", which would look odd in a label, so it is shown as "0".
    return out == "-0" ? "0" : out;
}

}  // namespace GuildUi
