// The meta and login servers' replies, each through its WebApiManager handler (server
// information, world list, maintenance, login, account compare, swap and removal, bundle list),
// and the game-server address parser with the address check. A bad reply is refused whole.
// Input: the handler's name, a line break, the reply text.
#include <string>

#include "FuzzNetwork.h"
#include "FuzzWorld.h"
#include "data/BundleDownload.h"
#include "engine/GameObject.h"
#include "engine/WebSocket.h"
#include "net/WebApiManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    static WebApiManager* api = [] {
        auto* go = engine::GameObject::Create("Managers");
        go->AddComponent<BundleDownload>();
        return go->AddComponent<WebApiManager>();
    }();
    fuzz::LoopbackOnly();
    const auto [name, body] = fuzz::NameAndText(fuzz::Bytes(data, size));
    const std::string text(body);
    if (name == "info") {
        api->RecvInitInfos(text);
    } else if (name == "worldList") {
        api->RecvWorldList(text);
    } else if (name == "maintenance") {
        api->RecvMaintenance(text);
    } else if (name == "auth") {
        api->RecvAuth(text);
    } else if (name == "compare") {
        api->RecvCompareV3(text);
    } else if (name == "compareV2") {
        api->RecvCompareV2(text);
    } else if (name == "swap") {
        api->RecvSwap(text);
    } else if (name == "leave") {
        api->RecvDeleteMember(text);
    } else if (name == "bundles") {
        api->RecvBundles(text);
    } else {
        if (auto url = engine::ParseWebSocketUrl(text)) {
            if (url->host.empty() || url->target.empty() || url->target.front() != '/') __builtin_trap();
        }
        for (bool socket : {false, true})
            for (bool development : {false, true})
                (void)WebApiManager::IsAcceptedAddress(text, socket, development);
    }
    fuzz::LoopbackOnly();
    engine::Runtime::Tick();  // what the handlers posted runs, as it would next frame
    return 0;
}
