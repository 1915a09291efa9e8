// The crafting screen's recipe list: the recipes with how often each was crafted, handed to the
// crafting screen by name with the tab the request asked for.
#include <cstdint>
#include <string>

#include "core/enums/ItemEnums.h"
#include "net/ContentRequests.h"
#include "net/ManufactureRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/DispatchRecords.h"

TOV_SOCKET_EVENTS_FILE(Manufacture);

using namespace ContentRequests;

namespace {

const Request kManufactureInfo{"lobby:manufactureinfo", "SendManufactureInfo !!!!!", {{"userId", Kind::UserId}}};
constexpr int32_t kWaitManufactureCheck = 280;

EUtil::ManufactureCategory& Category() {
    static EUtil::ManufactureCategory c = EUtil::ManufactureCategory::AttackWeapon;
    return c;
}

// Every recipe is read (a recipe without a table row fails the reply) before the screen hears of
// the list; an absent list or the text "null" is an empty one.
void RecvManufactureInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kManufactureInfo, [&](const JsonPtr& data) {
        auto list = SocketJSONObject::arr();
        const JsonPtr count = Opt(data, "count");
        if (count && !(count->IsString() && count->str() == "null")) {
            for (const auto& el : List(data, "count"))
                if (qoDB::ManufactureInfo::GetManufactureInfo(el)) list->Add(el);
        }
        SocketRequestsDetail::WaitAction(kWaitManufactureCheck);
        auto arg = SocketJSONObject::obj();
        arg->AddField("count", list);
        arg->AddField("category", static_cast<int32_t>(Category()));
        BattleContentHooks::Screen("UIMakingPopup.InitUI", arg);
        if (Category() != EUtil::ManufactureCategory::AttackWeapon) {
            auto tab = SocketJSONObject::obj();
            tab->AddField("index", static_cast<int32_t>(Category()) - 1);
            BattleContentHooks::Screen("UIMakingPopup.ClickTotalToggle", tab);
        }
    });
}

}  // namespace

TOV_SOCKET_EVENT_FN("lobby:manufactureinfo", RecvManufactureInfo);

namespace ManufactureRequests {

void SendManufactureInfo(SocketManager& m, EUtil::ManufactureCategory category) {
    Category() = category;
    Send(m, kManufactureInfo);
}

}  // namespace ManufactureRequests
