// The rating board's requests: the units ranked by use per battle mode and day, a unit's board
// (its stars, ranks and comments), a star rating, a comment and the likes of comments. The
// replies hand their data to the rating board and the evaluation popup by name.
#include <cstdint>
#include <string>

#include "data/qoLocalization.h"
#include "net/CharRankingRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "data/RecordFields.h"

// Sends the unit rating board's requests and turns each reply into a command for a screen
// addressed by name. No selection is stored here between request and reply, so a reply is handled
// from its own fields and from which screen is open at that moment. That open state decides
// whether a screen is started, updated or left alone. The like and unlike replies share one
// routine and differ only in the flag they pass.
TOV_SOCKET_EVENTS_FILE(CharRanking);

using namespace ContentRequests;

namespace {

// The values passed to Send follow the order of these fields: mode, day, page.
const Request kRank{"unitBoard:rank", "SendCharRankingRank !!!!!", {{"mode", Kind::Int}, {"day", Kind::Int}, {"page", Kind::Int}}};
const Request kList{"unitBoard:list", "SendCharRankingList !!!!!",
                    {{"unitId", Kind::Int}, {"order", Kind::Int}, {"page", Kind::Int}}};
const Request kStar{"unitBoard:star", "SendCharRankingStar !!!!!", {{"unitId", Kind::Int}, {"star", Kind::Int}}};
const Request kAdd{"unitBoard:add", "SendCharRankingAdd !!!!!", {{"unitId", Kind::Int}, {"boardText", Kind::Text}}};
const Request kLike{"unitBoard:like", "SendCharRankingLike !!!!!", {{"boardId", Kind::Int}}};
const Request kUnLike{"unitBoard:unLike", "SendCharRankingUnLike !!!!!", {{"boardId", Kind::Int}}};

// Accepts a number or a string holding one: 4.5 and "4.5" both give 4.5. The whole text must be
// used, so "4.5x" is refused because parsing stops after three of its four characters.
double Number(const JsonPtr& o, std::string_view key) {
    const JsonPtr v = Req(o, key);
    const std::string text = v->IsString() ? std::string(v->str()) : v->Print();
    try {
        size_t used = 0;
        const double d = std::stod(text, &used);
        if (used != text.size()) throw std::invalid_argument(text);
        return d;
    } catch (const std::exception&) {
        // Empty text, trailing characters and values out of range all end here as the same parse
        // error, which names the field.
        throw qoDB::RecordParseError("\"" + std::string(key) + "\" is no number");
    }
}

// The board opens with the ranking, or takes it when it is open already.
void RecvCharRankingRank(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kRank, [&](const JsonPtr& data) {
        auto arg = SocketJSONObject::obj();
        // A reply without favorites still gives the board an array, an empty one.
        arg->AddField("favorite", Opt(data, "favorite") ? Opt(data, "favorite") : SocketJSONObject::arr());
        const bool open = BattleContentHooks::IsOpen("UICharRanking");
        BattleContentHooks::Screen(open ? "UICharRanking.ReInitData" : "UICharRanking.Open", arg);
    });
}

// A later page is appended to the open popup; a first page (or a closed popup) starts it anew.
void RecvCharRankingList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kList, [&](const JsonPtr& data) {
        // With the popup open, page 3 goes to ReInitData and page 1 to InitData. With the popup
        // closed, page 3 goes to InitData as well.
        const int32_t page = Int(data, "page");
        // The value is dropped; reading it only checks the reply, since the popup is handed the
        // data whole.
        Int(data, "unitId");
        const bool open = BattleContentHooks::IsOpen("UICharMarkingPopup");
        BattleContentHooks::Screen(open && page != 1 ? "UICharMarkingPopup.ReInitData" : "UICharMarkingPopup.InitData",
                                   data);
    });
}

// The toast shows even when the popup has been closed meanwhile.
void RecvCharRankingStar(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kStar, [&](const JsonPtr& data) {
        // Read as a check only; the unit id is not passed on to the popup.
        Int(data, "unitId");
        auto arg = SocketJSONObject::obj();
        arg->AddField("star", Int(data, "star"));
        arg->AddField("count", Int(data, "count"));
        // Read with Number because an average can have a fraction and may come as text. If it does
        // not parse, neither the popup update nor the toast below is reached.
        arg->AddField("average", Number(data, "average"));
        if (BattleContentHooks::IsOpen("UICharMarkingPopup")) BattleContentHooks::Screen("UICharMarkingPopup.SetStarAverage", arg);
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Star_Complete"));
    });
}

void RecvCharRankingAdd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kAdd, [&](const JsonPtr&) {
        // The reply's data is not used: an open popup is told to refresh itself, and a closed one
        // is left closed.
        if (BattleContentHooks::IsOpen("UICharMarkingPopup")) BattleContentHooks::Screen("UICharMarkingPopup.Refresh");
    });
}

// The like count comes from the reply, but myLike comes from which of the two events arrived. Each
// event must therefore stay registered to the handler with the matching flag.
void LikeReply(SocketManager& m, const SocketIOEvent& e, const Request& r, bool like) {
    Reply(m, e, r, [&](const JsonPtr& data) {
        auto arg = SocketJSONObject::obj();
        arg->AddField("boardId", Int(data, "boardId"));
        arg->AddField("likeNum", Int(data, "likeNum"));
        arg->AddField("myLike", like);
        // Both numbers are read before this test, so a malformed reply fails even when the popup
        // is closed.
        if (BattleContentHooks::IsOpen("UICharMarkingPopup")) BattleContentHooks::Screen("UICharMarkingPopup.SetLikeCount", arg);
    });
}
void RecvCharRankingLike(SocketManager& m, const SocketIOEvent& e) {
    LikeReply(m, e, kLike, true);
}
void RecvCharRankingUnLike(SocketManager& m, const SocketIOEvent& e) {
    LikeReply(m, e, kUnLike, false);
}

}  // namespace

TOV_SOCKET_EVENT_FN("unitBoard:list", RecvCharRankingList);
TOV_SOCKET_EVENT_FN("unitBoard:rank", RecvCharRankingRank);
TOV_SOCKET_EVENT_FN("unitBoard:star", RecvCharRankingStar);
TOV_SOCKET_EVENT_FN("unitBoard:add", RecvCharRankingAdd);
TOV_SOCKET_EVENT_FN("unitBoard:like", RecvCharRankingLike);
TOV_SOCKET_EVENT_FN("unitBoard:unLike", RecvCharRankingUnLike);

namespace CharRankingRequests {

void SendCharRankingRank(SocketManager& m, EUtil::BattleSlotMode mode, int32_t day, int32_t page) {
    // The mode travels as the integer value of its enum, so those values are part of the exchange
    // with the server.
    Send(m, kRank, {int64_t{static_cast<int32_t>(mode)}, int64_t{day}, int64_t{page}});
}
void SendCharRankingList(SocketManager& m, int32_t unitId, int32_t order, int32_t page) {
    Send(m, kList, {int64_t{unitId}, int64_t{order}, int64_t{page}});
}
void SendCharRankingStar(SocketManager& m, int32_t unitId, int32_t star) {
    Send(m, kStar, {int64_t{unitId}, int64_t{star}});
}
void SendCharRankingAdd(SocketManager& m, int32_t unitId, const std::string& boardText) {
    // The comment text is passed on as given; this function neither trims it nor checks its
    // length.
    Send(m, kAdd, {int64_t{unitId}, boardText});
}
void SendCharRankingLike(SocketManager& m, int32_t boardId) {
    Send(m, kLike, {int64_t{boardId}});
}
void SendCharRankingUnLike(SocketManager& m, int32_t boardId) {
    Send(m, kUnLike, {int64_t{boardId}});
}

}  // namespace CharRankingRequests
