/*
 * Turns chat messages into what the chat rows show: it sorts each message by row kind and by list,
 * writes the text of system and link lines, and fills the row components. RowOf and ListOf are
 * meant to be asked first; LineText then supplies finished label text for lines without a writer's
 * own row, while rows with a writer take the message fields directly. Player-written text passes
 * UILabel::EscapeSymbols on its way into a label, whereas the mark-up built here for links is left
 * active. The rows keep the ids and payloads that their click handlers read later.
 */
#include "screens/lobby/UIChatRows.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "flow/Managers.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/User.h"
#include "state/qoTables.h"

using engine::ui::UILabel;
using MT = EUtil::ChatMessageType;

namespace {


// A localized format filled with values; the format as it stands when it is no format.
template <class... A>
std::string Fill(const char* key, const A&... args) {
    const std::string text = qoLocalization::Get(key);
    // A translation with broken placeholders costs the line only its filled values: the exception
    // stops here, the key is logged, and the row still gets the raw text.
    try {
        return base::CsFormat::Format(text, args...);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The text of ") + key + " is no format: " + e.what());
        return text;
    }
}

// "[u]{0}{1}[/u][-]": the rarity's chat colour and the content's name.
std::string Link(EUtil::Rarity rarity, const std::string& name) {
    // The colour code in front opens a colour and the closing [-] ends it, so the words after the
    // link return to the label's own colour.
    return base::CsFormat::Format("[u]{0}{1}[/u][-]", UnitFormulas::GetRarityStringColor(rarity), name);
}

// An id without a unit row gives rarity None and an empty name, so a message about unknown content
// still yields a line.
std::string UnitLink(int32_t unitId) {
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    return Link(meta ? meta->Rarity : EUtil::Rarity::None, meta ? qoLocalization::Get(meta->NameID) : std::string());
}
std::string SkillLink(int32_t skillId) {
    const auto row = SkillDataBase::I().GetSkillData(skillId);
    return Link(UnitStat::GetSkillRarity(skillId), row ? qoLocalization::Get(row->NameID) : std::string());
}
std::string ItemLink(const GET_ITEM& item) {
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(item.itemType, item.itemId);
    return Link(ref.rarity, qoLocalization::Get(ref.name));
}

// Null when neither the managers nor the scene hold a ChatManager; the rows then treat the writer
// as not blocked.
ChatManager* RowChat() {
    if (Managers::IsInstance())
        if (ChatManager* chat = Managers::I()->ChatMgr()) return chat;
    return engine::Object::FindObjectOfType<ChatManager>();
}

}  // namespace

namespace ChatRows {

std::string Nick(const std::string& name) {
    return CFunc::TextLengthOverCut(UILabel::EscapeSymbols(name), 16, "..");
}

// Own and Other depend on comparing the writer's userId with playerId, and guild lines carry the
// writer in pGuild_User instead of pUser. Kinds that are not listed give None, for which the popup
// makes no row, so a new message type needs a case here before it can appear.
Row RowOf(const ChatMessage& m, int64_t playerId) {
    switch (m.type) {
        case MT::PUBLIC_NOTICE: case MT::CHANNEL_ALERT: case MT::CHAT_NOTICE_FILTER: case MT::GUILD_NOTICE:
        case MT::GUILD_ALERT: case MT::GUILD_RAID: case MT::GUILD_WAR: case MT::ARENA_BEST_GAME:
            return Row::System;
        case MT::CHANNEL_USER: case MT::PRIVATE_USER:
            return m.info.pUser.userId == playerId ? Row::Own : Row::Other;
        case MT::GUILD_USER:
            return m.info.pGuild_User.userId == playerId ? Row::Own : Row::Other;
        case MT::GET_UNIT: case MT::GET_SKILL: case MT::GET_ITEM: case MT::SHARE_UNIT_CHANNEL:
        case MT::SHARE_SKILL_CHANNEL: case MT::SHARE_ITEM_CHANNEL: case MT::SHARE_UNIT_GUILD:
        case MT::SHARE_SKILL_GUILD: case MT::SHARE_ITEM_GUILD:
            return Row::Link;
        case MT::USER_BEN:
            return Row::Block;
        default:
            return Row::None;
    }
}

// World, guild, system and link lines share one list; only whispers and block entries stand apart.
List ListOf(const ChatMessage& m) {
    if (m.type == MT::PRIVATE_USER) return List::Private;
    if (m.type == MT::USER_BEN) return List::Block;
    return List::Channel;
}

// Kinds whose rows take their text straight from the message, such as CHANNEL_USER, end in the
// default with an empty string. Names are escaped before they are filled in, while the link
// argument stays unescaped because its tags must take effect.
std::string LineText(const ChatMessage& m) {
    const ChatDataInfo& d = m.info;
    auto nick = [](const std::string& n) { return UILabel::EscapeSymbols(n); };
    switch (m.type) {
        case MT::PUBLIC_NOTICE:
            return UILabel::EscapeSymbols(d.pNotice.GetMessageFromLanguage(CFunc::Mirror.Selectlanguage));
        case MT::CHANNEL_ALERT:
            if (d.pAlert.state == EUtil::ChatAlert_Channel::MOVE) return Fill("Txt_Chat_switchChannel", nick(d.pAlert.channel));
            if (d.pAlert.state == EUtil::ChatAlert_Channel::ENTER) return Fill("Txt_Chat_enterChannel", nick(d.pAlert.channel));
            return {};
        case MT::CHAT_NOTICE_FILTER:
            return qoLocalization::Get("Txt_Chat_Notice_Filter");
        case MT::GET_UNIT:
            return Fill("Txt_Chat_getUnit", UnitLink(d.pUnit.unitId), nick(d.pUnit.nickName));
        case MT::SHARE_UNIT_CHANNEL: case MT::SHARE_UNIT_GUILD:
            return Fill("Txt_Chat_shareUnit", UnitLink(d.pUnit.unitId), nick(d.pUnit.nickName));
        case MT::GET_SKILL: case MT::SHARE_SKILL_CHANNEL: case MT::SHARE_SKILL_GUILD:
            return Fill("Txt_Chat_getSpell", SkillLink(d.pSkill.skillId), nick(d.pSkill.nickName));
        case MT::GET_ITEM:
            return Fill("Txt_Chat_getEquip", ItemLink(d.pItem), nick(d.pItem.nickName));
        case MT::SHARE_ITEM_CHANNEL: case MT::SHARE_ITEM_GUILD:
            return Fill("Txt_Chat_shareEquip", ItemLink(d.pItem), nick(d.pItem.nickName));
        case MT::GUILD_NOTICE:
            return UILabel::EscapeSymbols(d.pGuild_Notice.message);
        case MT::GUILD_ALERT:
            switch (d.pGuild_Alert.state) {
                case EUtil::ChatAlert_Guild::DISMISS: return Fill("Txt_Chat_guildMemberBan", nick(d.pGuild_Alert.nickName));
                case EUtil::ChatAlert_Guild::LEAVE: return Fill("Txt_Chat_guildMemberWithdraw", nick(d.pGuild_Alert.nickName));
                case EUtil::ChatAlert_Guild::ACCEPT: return Fill("Txt_Chat_guildMemberJoin", nick(d.pGuild_Alert.nickName));
                default: return {};
            }
        case MT::GUILD_RAID:
            return UILabel::EscapeSymbols(d.pGuild_Raid.message);
        case MT::GUILD_WAR:
            return Fill("Txt_Chat_guildwarStart", nick(d.pGuild_War.nickName));
        case MT::ARENA_BEST_GAME:
            return Fill("Txt_Msg_Main_Match_Notice", nick(d.pBestGame.nickName0), nick(d.pBestGame.nickName1));
        default:
            return {};
    }
}

// The parts handed on are components and not totals: an age of 25 hours and 3 minutes passes as 1
// day, 1 hour, 3 minutes, 0 seconds. A time ahead of now gives a negative span, which the first
// test catches.
std::string GetTimeLabel(base::DateTime time, base::DateTime now) {
    const base::TimeSpan span = now - time;
    if (span.TotalSeconds() < 1.0) return qoLocalization::Get("Txt_Chat_just");
    return CFunc::TimeString_BeforeTime(span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace ChatRows

void UIListItem_Chat_Normal::Init(const std::string& msg) {
    SetText(uMessage, msg);
}

// Name, portrait and guild mark come from the player's current data, not from the message, so old
// lines also show the present ones. Without loaded user data the name is empty and the portrait
// stays untouched.
void UIListItem_Chat_My::Init(int64_t id, const std::string& msg, const std::string& time, bool IsGuildChat) {
    userId = id;
    SetText(uMessage, UILabel::EscapeSymbols(msg));
    SetText(uTime, time);
    qoTables* t = RPro::LT();
    qoDB::User* me = t && t->Userinfo ? t->Userinfo.get() : nullptr;
    SetText(uNickName, me ? UILabel::EscapeSymbols(me->NickName) : std::string());
    if (me && Portrait) UnitIconWidgets::SetPortraitIcon(Portrait.get(), me->Portrait, false);
    // The mark needs a guild (guildId 1 or more) and is left out in guild chat. SetGuildMark runs
    // only when the mark shows.
    const bool mark = me && me->guildId >= 1 && !IsGuildChat;
    Show(gGuild, mark);
    if (mark) CFunc::SetGuildMark(me->guildId, uGuildMark.get(), me->guildMark, uGuildMarkBg.get(), me->guildBg);
}

// Keeping the whole payload in pUser is what lets a tap open the profile panel: the popup's
// handler for this row returns at once when pUser is empty.
void UIListItem_Chat_Other::Init(int64_t id, const CHANNEL_USER& p, const std::string& time) {
    userId = id;
    pUser = p;
    if (Portrait) UnitIconWidgets::SetPortraitIcon(Portrait.get(), p.portrait, false);
    SetText(uNickName, ChatRows::Nick(p.nickName));
    SetText(message, UILabel::EscapeSymbols(p.message));
    SetText(uTime, time);
    Show(gGuild, p.guildId >= 1);
    if (p.guildId >= 1) CFunc::SetGuildMark(p.guildId, uGuildMark.get(), p.guildmarkIcon, uGuildMarkBg.get(), p.guildmarkBackground);
    ChatManager* chat = RowChat();
    // The block state is read once, when the row is filled; later changes reach the row through
    // UpdateBen or a new row.
    IsBen = chat && chat->IsCheckUser(id);
    UpdateBen(IsBen);
}

// The guild variant fills gUser instead of pUser, matching the popup's separate tap handler for
// guild lines, and keeps the guild mark hidden.
void UIListItem_Chat_Other::Init(int64_t id, const GUILD_USER& p, const std::string& time) {
    userId = id;
    gUser = p;
    if (Portrait) UnitIconWidgets::SetPortraitIcon(Portrait.get(), p.portrait, false);
    SetText(uNickName, ChatRows::Nick(p.nickName));
    SetText(message, UILabel::EscapeSymbols(p.message));
    SetText(uTime, time);
    Show(gGuild, false);
    ChatManager* chat = RowChat();
    IsBen = chat && chat->IsCheckUser(id);
    UpdateBen(IsBen);
}

void UIListItem_Chat_Other::UpdateBen(bool isBen) {
    Show(gBen, isBen);
}

// The text arrives finished from LineText. Escaping it again would print the colour and underline
// tags as letters. The copied payload outlives the message it came from.
void UIListItem_Chat_Click::Init(const ChatDataInfo& info, const std::string& msg) {
    dataInfo = info;
    SetText(uMessage, msg);
}

void UIListItem_Chat_Ban::Init(int64_t id, const std::string& nickName, int32_t portrait) {
    userID = id;
    if (Portrait) UnitIconWidgets::SetPortraitIcon(Portrait.get(), portrait, false);
    SetText(uNickName, ChatRows::Nick(nickName));
}
