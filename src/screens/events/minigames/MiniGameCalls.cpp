// The events screen's refreshes for the coin events and mini-games: each reply's call by name
// reaches the panels of its class under the open screen (nothing when it is closed), and the
// exchange refresh redraws every coin panel and its row dot.
#include <vector>

#include "net/ContentRequests.h"
#include "net/ExchangeEventRequests.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/events/minigames/WordPanels.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/framework/EscapeSender.h"

namespace {

using EDT = EUtil::EventDataType;

// True only when the field is present, is a JSON boolean and is true. A number 1 or the text
// "true" reads as false, because the type is tested before b() is read.
bool MiniArgBool(const SocketJSONObject::Ptr& arg, const char* key) {
    SocketJSONObject::Ptr v = ContentRequests::Opt(arg, key);
    return v && v->IsBool() && v->b();
}

// The default serves twice: Int gets it as its own fallback, and it is returned again when Int
// throws a std::exception, so an unreadable value does not break off the call that asked for it.
int32_t MiniArgInt(const SocketJSONObject::Ptr& arg, const char* key, int32_t def) {
    try {
        return ContentRequests::Int(arg, key, def);
    } catch (const std::exception&) {
        return def;
    }
}

// A missing field or one that is not an array gives an empty vector, not an error.
std::vector<int32_t> MiniArgInts(const SocketJSONObject::Ptr& arg, const char* key) {
    std::vector<int32_t> out;
    SocketJSONObject::Ptr list = ContentRequests::Opt(arg, key);
    if (!list || !list->IsArray()) return out;
    for (const auto& v : list->list()) {
        // MiniArgInt reads by key, so each element is wrapped in a throwaway object under "v" to
        // reuse its error handling. An element whose read throws becomes 0 instead of being
        // dropped, so the positions hold: three elements with a bad second one give {3, 0, 7}, not
        // {3, 7}.
        auto holder = SocketJSONObject::obj();
        holder->AddField("v", v);
        out.push_back(MiniArgInt(holder, "v", 0));
    }
    return out;
}

// P cannot be deduced from the arguments, so the caller must name the panel class; F is deduced
// from the lambda.
template <class P, class F>
void EachPanel(F&& f) {
    if (UIEvent* e = MiniGameKit::OpenEvents())
        for (P* p : e->Panels<P>()) f(*p);
}

// The dots that come from the lobby's checks; without the HUD they stay as they are.
void NoticeCheckCollect() {
    UIEvent* e = MiniGameKit::OpenEvents();
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    // Only the treasure check below goes through the HUD instance, but this guard covers the
    // static checks too, so without a HUD no row changes.
    if (!e || !hud) return;
    for (const auto& row : e->EventLists()) {
        // The whole chain is tested because the next line dereferences it; a row without data
        // keeps its dot.
        if (!row || !row->Data() || !row->Data()->Data) continue;
        const auto& data = *row->Data()->Data;
        switch (data.EventType) {
            case EDT::CollectEventShop:
                // The shop is the one check here that takes the row's own Target, so its answer
                // can differ from one shop row to another.
                row->SetNotice(UIHud_Lobby::IsCollectShopReddot(data.Target));
                break;
            case EDT::RouletteEvent:
                row->SetNotice(UIHud_Lobby::IsRouletteReddot());
                break;
            case EDT::TreasureHuntEvent:
                row->SetNotice(hud->IsTreasureEventReddot());
                break;
            case EDT::BlueMarble:
                row->SetNotice(UIHud_Lobby::IsBlueMarbleEventReddot());
                break;
            case EDT::BingoEvent:
                row->SetNotice(UIHud_Lobby::IsBingoGameEventReddot());
                break;
            case EDT::RoadMapEvent:
                row->SetNotice(UIHud_Lobby::IsRoadMapEventReddot());
                break;
            // A type not listed keeps the dot it has instead of being cleared.
            default:
                break;
        }
    }
}

// Dereferences hud without a test, so callers must have checked it.
void HudBadges(UIHud_Lobby* hud) {
    hud->SetEventReddot();
    hud->UpdateCollectEvent();
}

// Each panel takes at most one branch, picked by its runtime class, and classes without a branch
// are passed over. Panels are redrawn even without the HUD; only the dots and badges need it.
// isStack matters to the exchange shop's balloon alone.
void ExChangeRefresh(bool isStack) {
    UIEvent* e = MiniGameKit::OpenEvents();
    if (!e) return;
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    for (UIListItem_EventPackage* panel : e->Panels<UIListItem_EventPackage>()) {
        // This cast also matches Type105, which derives from Type100, so both collect panels are
        // refreshed here.
        if (auto* p = dynamic_cast<UIListItem_EventPackage_Type100*>(panel)) {
            p->RefreshData();
            if (hud) {
                e->SetNoticeCheck2(p->seasonId, UIHud_Lobby::IsCollectReddot(p->seasonId));
                // Only this branch also walks the event rows, so refreshing a collect panel
                // updates the shop, roulette, treasure, board, bingo and road map dots even when
                // their panels are not among those visited.
                NoticeCheckCollect();
                HudBadges(hud);
            }
        } else if (auto* s = dynamic_cast<UIListItem_EventPackage_Type101*>(panel)) {
            s->RefreshData();
            s->SetBalloon(isStack);
            if (hud) {
                e->SetNoticeCheck2(s->seasonId, UIHud_Lobby::IsCollectShopReddot());
                HudBadges(hud);
            }
        } else if (auto* w = dynamic_cast<UIListItem_EventPackage_Type102*>(panel)) {
            w->RefreshData();
            if (hud) {
                e->SetNoticeCheck2(w->seasonId, UIHud_Lobby::IsWordCollectShopReddot());
                HudBadges(hud);
            }
        } else if (auto* r = dynamic_cast<UIListItem_EventPackage_Type103*>(panel)) {
            r->RefreshData();
            if (hud) {
                e->SetNoticeCheck2(r->seasonId, UIHud_Lobby::IsRouletteReddot());
                HudBadges(hud);
            }
        } else if (auto* t = dynamic_cast<UIListItem_EventPackage_Type106*>(panel)) {
            t->RefreshData();
            if (hud) {
                e->SetNoticeCheck2(t->seasonId, hud->IsTreasureEventReddot());
                HudBadges(hud);
            }
        } else if (auto* st = dynamic_cast<UIListItem_EventPackage_Type108*>(panel)) {
            // Only the dot and the badges are updated here; the slime tower's contents are redrawn
            // by its own calls below, such as UIEvent.SetSlimeTowerEvent.
            if (hud) {
                e->SetNoticeCheck2(st->seasonId, hud->IsSlimeTowerEventReddot());
                HudBadges(hud);
            }
        }
    }
    // Runs once after the loop, even when no panel matched or there is no HUD.
    e->SetCurrentGemGoldLabel();
}

// Called after the panel has received its data, so a panel that was inactive does not come up with
// its earlier contents.
void ShowPanel(UIListItem_EventPackage& p) {
    p.gameObject()->SetActive(true);
}

}  // namespace

// Without a boolean "stack" the refresh still runs in full, with the flag false.
TOV_CONTENT_CALL("UIEvent.ExChangeRefresh", [](const SocketJSONObject::Ptr& arg) { ExChangeRefresh(MiniArgBool(arg, "stack")); });
TOV_CONTENT_CALL("UIEvent.SetNoticeCheckCollect", [](const SocketJSONObject::Ptr&) { NoticeCheckCollect(); });
TOV_CONTENT_CALL("UIEvent.StartRoulette", [](const SocketJSONObject::Ptr& arg) {
    // Capturing arg by reference is sound because EachPanel calls the lambda before it returns and
    // does not keep it.
    EachPanel<UIListItem_EventPackage_Type103>([&](UIListItem_EventPackage_Type103& p) {
        p.StartGame(MiniArgInt(arg, "id", 0), MiniArgInt(arg, "seq", 0), ContentRequests::Opt(arg, "data"));
    });
});
TOV_CONTENT_CALL("UIEvent.RouletteProgressInfo", [](const SocketJSONObject::Ptr& arg) {
    // Stops an empty or non-object reply before the record's constructor reads it.
    if (!arg || !arg->IsObject()) return;
    // Built once and shared, so every roulette panel gets the same record object.
    auto info = std::make_shared<qoDB::RoulleteProgressInfo>(arg);
    EachPanel<UIListItem_EventPackage_Type103>([&](UIListItem_EventPackage_Type103& p) { p.RouletteProgressInfo(info); });
});
TOV_CONTENT_CALL("UIEvent.SetTreasureOpenSlot", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type106>([&](UIListItem_EventPackage_Type106& p) {
        p.OpenSlotAfter(MiniArgInt(arg, "slot", 0), ContentRequests::Opt(arg, "rewards"));
    });
});
TOV_CONTENT_CALL("UIEvent.SetTreasureOpenSlotsAuto", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type106>([&](UIListItem_EventPackage_Type106& p) {
        // A reply without "slots" still reaches the panel, with an empty list.
        p.OpenSlotsAutoAfter(MiniArgInts(arg, "slots"), ContentRequests::Opt(arg, "rewards"));
    });
});
TOV_CONTENT_CALL("UIEvent.SetBingoEvent", [](const SocketJSONObject::Ptr& data) {
    EachPanel<UIListItem_EventPackage_Type112>([&](UIListItem_EventPackage_Type112& p) {
        p.InitBingoEvents(data);
        ShowPanel(p);
    });
});
TOV_CONTENT_CALL("UIEvent.UpdateBingoEvent", [](const SocketJSONObject::Ptr& arg) {
    // Unlike UIEvent.SetBingoEvent, this call does not activate the panel itself.
    EachPanel<UIListItem_EventPackage_Type112>([&](UIListItem_EventPackage_Type112& p) { p.UpdateBingoEventInfo(arg); });
});
TOV_CONTENT_CALL("UIEvent.SetSlimeTowerEvent", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type108>([&](UIListItem_EventPackage_Type108& p) {
        // The page falls back to 1, not 0, because ranking pages count from 1.
        p.SetSlimeTowerEvent(MiniArgInt(arg, "page", 1), ContentRequests::Opt(arg, "data"));
        ShowPanel(p);
    });
});
TOV_CONTENT_CALL("UIEvent.SetSlimeTowerEventRefresh", [](const SocketJSONObject::Ptr&) {
    EachPanel<UIListItem_EventPackage_Type108>([](UIListItem_EventPackage_Type108& p) { p.SetSlimeTowerEventRefresh(); });
    // Outside EachPanel, so the label is redrawn once, even when no slime tower panel exists.
    if (UIEvent* e = MiniGameKit::OpenEvents()) e->SetCurrentGemGoldLabel();
});
TOV_CONTENT_CALL("UIEvent.SetSlimeTowerEventUpdate", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type108>([&](UIListItem_EventPackage_Type108& p) { p.SetSlimeTowerEventUpdate(arg); });
});
TOV_CONTENT_CALL("UIEvent.SetSlimeTowerRankUpdate", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type108>([&](UIListItem_EventPackage_Type108& p) { p.SetSlimeTowerRankUpdate(arg); });
});
TOV_CONTENT_CALL("UIEvent.SetSlimeTowerEventRewardUpdate", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type108>([&](UIListItem_EventPackage_Type108& p) { p.SetSlimeTowerEventRewardUpdate(arg); });
});
TOV_CONTENT_CALL("UIEvent.SetBlueMarbleEvent", [](const SocketJSONObject::Ptr& info) {
    EachPanel<UIListItem_EventPackage_Type110>([&](UIListItem_EventPackage_Type110& p) {
        // The false is isRefresh: this is a plain load of the board, not an answer to the ship
        // question.
        p.SetBlueMarbleEvent(info, false);
        ShowPanel(p);
    });
});
TOV_CONTENT_CALL("UIEvent.SetBlueMarbleMove", [](const SocketJSONObject::Ptr& move) {
    EachPanel<UIListItem_EventPackage_Type110>([&](UIListItem_EventPackage_Type110& p) { p.SetBlueMarbleMove(move); });
});
TOV_CONTENT_CALL("UIEvent.SetBlueMarbleBonus", [](const SocketJSONObject::Ptr& bonus) {
    EachPanel<UIListItem_EventPackage_Type110>([&](UIListItem_EventPackage_Type110& p) { p.SetBlueMarbleBonus(bonus); });
});
TOV_CONTENT_CALL("UIEvent.SetBlueMarbleRefresh", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type110>([&](UIListItem_EventPackage_Type110& p) {
        // "confirm" becomes isRefresh; when it is missing, the answer counts as not confirmed.
        p.SetBlueMarbleRefresh(ContentRequests::Opt(arg, "refresh"), MiniArgBool(arg, "confirm"));
    });
});
// The dice shop: its state opens the purchase; after a purchase the board is read again.
TOV_CONTENT_CALL("UIEvent.SetEventCurrency", [](const SocketJSONObject::Ptr& arg) {
    EachPanel<UIListItem_EventPackage_Type110>([&](UIListItem_EventPackage_Type110& p) {
        p.OnAfter_BuyTicket(ContentRequests::Opt(arg, "eventCurrencys"));
    });
});
TOV_CONTENT_CALL("UIEvent.AfterEventCurrencyBuy", [](const SocketJSONObject::Ptr&) {
    EachPanel<UIListItem_EventPackage_Type110>([&](UIListItem_EventPackage_Type110& p) {
        // Each panel asks for its own season; without a socket nothing is sent.
        if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBlueMarbleInfo(*m, p.seasonId);
    });
});
TOV_CONTENT_CALL("UIEvent.UpdateRoadMapEvent", [](const SocketJSONObject::Ptr& arg) {
    // -1 marks "no single stage". A reply with mapId 3 updates stage 3 with its rewards, while one
    // with no readable mapId redraws the whole panel. A mapId of 0 still counts as a stage.
    const int32_t mapId = MiniArgInt(arg, "mapId", -1);
    EachPanel<UIListItem_EventPackage_Type115>([&](UIListItem_EventPackage_Type115& p) {
        if (mapId == -1)
            p.UpdateUI();
        else
            p.UpdateRoadMapEventInfo(mapId, ContentRequests::Opt(arg, "rewards"));
    });
});
TOV_CONTENT_SCREEN("UISlimeTowerPopup", [] { return UISlimeTowerPopup::GetActive(); });
TOV_CONTENT_CALL("UISlimeTowerPopup.GameOverAfter", [](const SocketJSONObject::Ptr&) {
    // The active test comes before GetInst, so a reply that arrives after the popup has closed is
    // dropped.
    if (UISlimeTowerPopup::GetActive()) UISlimeTowerPopup::GetInst()->GameOverAfter();
});
TOV_CONTENT_CALL("UISlimeTowerPopup.ResetTickData", [](const SocketJSONObject::Ptr&) {
    if (UISlimeTowerPopup::GetActive()) UISlimeTowerPopup::GetInst()->ResetTickData();
});

namespace MiniGameKit {

// The hook asks for the popup's state each time it is called, so it can be set before the popup
// ever opens, and setting it again changes nothing.
void WireHooks() {
    // The game screen keeps the back key: a tap-timed game has no safe place to leave mid-play.
    EscapeSender::neighbours().slimeTowerOpen = [] { return UISlimeTowerPopup::GetActive(); };
}

}  // namespace MiniGameKit
