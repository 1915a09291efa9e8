/*
 * Turns guild chat messages into list rows and handles what the player types into the guild chat.
 * Stored copies the chat store's guild lines in time order, Add picks a row template by message
 * type, and ScrollToNewest can then bring the bottom line into view. Input carries its state
 * between frames: Submit feeds the repeat guard and sends, while Step advances that guard and
 * mirrors the HUD's ban in the warning. The ban itself lives in the HUD; the input remembers just
 * the seconds it last showed.
 */
#include "screens/guild/GuildChatLines.h"

#include <algorithm>
#include <random>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "screens/guild/GuildUi.h"
#include "engine/Time.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/ChatRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/lobby/UIHud_Lobby.h"

using MT = EUtil::ChatMessageType;

namespace {

engine::GameObject* ChatLineRow(const char* templatePath, engine::GameObject* table) {
    return GuildUi::Row(templatePath, table, "Line", GuildChatLines::kRowHeight);
}

// False when there is no table or the template gave no object; Add hands that result on to its
// caller.
bool ChatLineSystem(engine::GameObject* table, const std::string& text) {
    engine::GameObject* go = ChatLineRow("listitem/ListItem_Chat_Normal", table);
    if (go) go->GetComponent<UIListItem_Chat_Normal>()->Init(text);
    return go != nullptr;
}

// Escaped without a cut, because the nickname lands inside a localized sentence where its own tags
// would otherwise act on the label.
std::string ChatLineNick(const std::string& n) {
    return GuildUi::Escaped(n);
}

}  // namespace

namespace GuildChatLines {

void Input::Submit(engine::ui::UIInput* input) {
    if (!input || input->value().empty()) return;
    const std::string text = input->value();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    // During a ban the typed text is dropped: the input empties, nothing is sent, and neither the
    // guard nor hsMessage changes.
    if (hud && hud->IsGuildChatNotInput) return input->set_value("");
    // Must run before hsMessage is overwritten below, or each line would equal itself. Typing "hi"
    // twice counts false, then true.
    repeatGuard.Count(text == hsMessage);
    if (SocketManager* m = GuildUi::Socket()) ChatRequests::SendChatSend(*m, EUtil::ChatChannelType::GUILD, text);
    hsMessage = text;
    input->set_value("");
}

void Input::Step(engine::ui::UILabel* warningLabel, engine::GameObject* warning) {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    // The guard's step stands left of the && so that its time advances even in frames without a
    // HUD; swapping the operands would stop its clock then.
    if (repeatGuard.Step(engine::Time::deltaTime()) && hud) hud->GuildChatNotInput();
    // The HUD keeps the ban and its count; the warning shows its seconds while it runs.
    const bool banned = hud && hud->IsGuildChatNotInput;
    // The label is formatted again only when the number changes: with 10 shown, further frames at
    // 10 skip this and the first frame at 9 rewrites it.
    if (banned && hud->nGuildChatWaitTime != shownBanSeconds) {
        shownBanSeconds = hud->nGuildChatWaitTime;
        if (warningLabel) warningLabel->set_text(qoLocalization::FormatOrText(qoLocalization::Get("Txt_Chatting_Ban"), shownBanSeconds));
    }
    // Forgetting the number lets the next ban write its text even if it starts at the same second
    // count the last one ended on.
    if (!banned) shownBanSeconds = -1;
    if (warning && warning->activeSelf() != banned) warning->SetActive(banned);
}

std::string RankName(int32_t rank) {
    return GuildUi::RankText(static_cast<EUtil::GuildMemberType>(rank));
}

std::string NoticeLine(const std::string& notice, const std::string& guildName) {
    const std::string line =
        notice.empty() ? qoLocalization::FormatOrText(qoLocalization::Get("Sys_GuildChat_BaseNotice"), guildName) : notice;
    // The cut covers the fallback line too, so a long guild name is shortened just like a long
    // notice.
    return GuildUi::Escaped(line, kNoticeCut, "..");
}

// Works on copies, so the sort leaves the store's own list as it was. Without a chat manager or a
// list the result is empty; notice is then empty as well, which NoticeLine turns into the base
// text.
std::vector<ChatMessage> Stored(std::string& notice) {
    std::vector<ChatMessage> out;
    notice.clear();
    ChatManager* chat = Managers::IsInstance() ? Managers::I()->ChatMgr() : nullptr;
    if (chat && chat->_channelList_Guild.chatList)
        for (const ChatMessage& m : *chat->_channelList_Guild.chatList) {
            out.push_back(m);
            if (m.type == MT::GUILD_NOTICE) notice = m.info.pGuild_Notice.message;
        }
    std::stable_sort(out.begin(), out.end(), [](const ChatMessage& a, const ChatMessage& b) { return a.dt < b.dt; });
    return out;
}

// Returns true only when a row was added, so a caller can tell whether the list grew. Types
// without a case, and lines whose data or options rule them out, give false.
bool Add(engine::GameObject* table, const ChatMessage& cm, const Options& o) {
    const ChatDataInfo& d = cm.info;
    switch (cm.type) {
        case MT::GUILD_NOTICE:
            // The callback runs before the row is built and regardless of whether that succeeds,
            // so the notice display doesn't depend on the list.
            if (o.onNotice) o.onNotice(d.pGuild_Notice.message);
            return ChatLineSystem(table, ChatRows::LineText(cm));
        case MT::GUILD_ALERT:
        case MT::GUILD_RAID:
        case MT::GUILD_WAR:
            return ChatLineSystem(table, ChatRows::LineText(cm));
        case MT::GUILD_USER: {
            const std::string time = ChatRows::GetTimeLabel(cm.dt, CFunc::Now());
            if (d.pGuild_User.userId == GuildUi::PlayerId()) {
                engine::GameObject* go = ChatLineRow("listitem/ListItem_Chat_My", table);
                if (go) go->GetComponent<UIListItem_Chat_My>()->Init(d.pGuild_User.userId, d.pGuild_User.message, time, true);
                return go != nullptr;
            }
            engine::GameObject* go = ChatLineRow("listitem/ListItem_Chat_Other", table);
            if (!go) return false;
            auto* row = go->GetComponent<UIListItem_Chat_Other>();
            row->Init(d.pGuild_User.userId, d.pGuild_User, time);
            // The handler runs on a later tap, when cm and the options may be gone, so it captures
            // copies of the sender and the callback instead of references.
            const GUILD_USER sender = d.pGuild_User;
            auto onUser = o.onUser;
            GuildUi::OnClick(row->gCollider.get(), [onUser, sender] {
                if (onUser) onUser(sender);
            });
            return true;
        }
        case MT::GUILD_SHOP_REWARD: {
            // A reward whose product the shop data doesn't know gets no row, and this is settled
            // before a text is drawn.
            if (!ShopDataBase::I().GetShopProductGroupIdData(d.pGuild_ShopReward.shopProductId)) return false;
            // Seeded once, on the first reward line, and reused afterwards. Both ends of the range
            // count, so n is 0 to 4 and picks one of the keys "Txt_GuildReward_Chat0" to
            // "Txt_GuildReward_Chat4". The draw isn't stored: building the same message's row
            // again can show another text.
            static std::mt19937 draw{std::random_device{}()};
            const int32_t n = std::uniform_int_distribution<int32_t>(0, 4)(draw);
            const std::string text = "[F8A6EC](๑> ᴗ <๑) [-]" +
                                     qoLocalization::FormatOrText(qoLocalization::Get(base::CsFormat::Format("Txt_GuildReward_Chat{0}", n)),
                                                                  ChatLineNick(d.pGuild_ShopReward.nickName));
            engine::GameObject* go = ChatLineRow("listitem/ListItem_Chat_Normal", table);
            if (go) go->GetComponent<UIListItem_Chat_Normal>()->Init(text);
            return go != nullptr;
        }
        case MT::GUILD_MEMBER_TYPE_CHANGE:
            return ChatLineSystem(table, qoLocalization::FormatOrText(qoLocalization::Get("Sys_GuildChat_Change_Position"),
                                                                      ChatLineNick(d.pGuild_Change.nickName),
                                                                      ChatLineNick(d.pGuild_Change.orderNickName),
                                                                      RankName(d.pGuild_Change.before), RankName(d.pGuild_Change.after)));
        case MT::GUILD_RAID_DONATION_OPEN: {
            const auto& r = d.pGuildRaidDonationOpen;
            // A start still at the minimum date counts as not set and gives no row. In the text
            // arguments the closing time comes before the start, each as month, day, hour, minute,
            // and the localized sentence relies on that order.
            if (!(r.raidStart > base::DateTime::MinValue())) return false;
            return ChatLineSystem(table, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Raid_Coin_Raid_Sys"),
                                                                      ChatLineNick(r.nickName), r.raidClose.Month(), r.raidClose.Day(),
                                                                      r.raidClose.Hour(), r.raidClose.Minute(), r.raidStart.Month(),
                                                                      r.raidStart.Day(), r.raidStart.Hour(), r.raidStart.Minute()));
        }
        case MT::GUILD_BATTLE_SET_FOCUS:
            if (!o.warLines) return false;
            return ChatLineSystem(table, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_Concentration_Attack_Request"),
                                                                      ChatLineNick(d.pGuildBattleSetFocus.nickName)));
        case MT::GUILD_BATTLE_ALL_REGEN:
            if (!o.warLines) return false;
            return ChatLineSystem(table, qoLocalization::Get("Txt_Guildwar_Regen"));
        case MT::SHARE_UNIT_GUILD:
        case MT::SHARE_SKILL_GUILD:
        case MT::SHARE_ITEM_GUILD: {
            engine::GameObject* go = ChatLineRow("listitem/ListItem_Chat_Click", table);
            if (go) go->GetComponent<UIListItem_Chat_Click>()->Init(d, ChatRows::LineText(cm));
            return go != nullptr;
        }
        default:
            return false;
    }
}

bool ScrollToNewest(engine::ui::UIScrollView* view, float viewHeight) {
    if (!view || !view->gameObject()->activeInHierarchy()) return false;
    // The bounds are dropped first so that rows added since the last measurement count in the
    // height read next. Content 500 high in a view of 400 is dragged to the end; content of
    // exactly 400 stays put.
    view->InvalidateBounds();
    if (view->bounds().size().y <= viewHeight) return false;
    view->SetDragAmount(0, 1, true);
    return true;
}

}  // namespace GuildChatLines
