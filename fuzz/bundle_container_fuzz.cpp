// The asset-bundle container reader: any bytes read as a container or are refused with a
// reason; a container that reads writes back to bytes that read the same.
#include <string>

#include "FuzzWorld.h"
#include "engine/AssetBundleCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    std::string why;
    auto container = engine::BundleContainer::Read(fuzz::Bytes(data, size), &why);
    if (!container) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    auto again = engine::BundleContainer::Read(container->Write(), &why);
    if (!again || again->name != container->name || again->version != container->version ||
        again->assets.size() != container->assets.size())
        __builtin_trap();
    for (size_t i = 0; i < again->assets.size(); ++i)
        if (again->assets[i].bytes != container->assets[i].bytes ||
            again->assets[i].name != container->assets[i].name)
            __builtin_trap();
    return 0;
}
