// The resource catalogue reader: the built-in catalogue's JSON, checked and read into the
// lists the resource loader looks assets up in, then looked up by the names it holds.
#include <stdexcept>
#include <string>

#include "FuzzWorld.h"
#include "base/SocketJSONObject.h"
#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    const std::string_view text = fuzz::Bytes(data, size);
    SocketJSONObject::Ptr document;
    try {
        // The strict check the start-up applies before reading the catalogue.
        document = ReadDataManager::ParseTableText(std::string(text));
    } catch (const std::exception&) {
        // The tolerant reader still must not crash the catalogue on what it makes of the text.
        document = SocketJSONObject::Create(text);
    }
    ResourceDataBase& db = ResourceDataBase::I();
    db.ResourcesDataTable(document);
    for (size_t i = 0; i < kResourceListCount; ++i) {
        for (const ReData& entry : db.List(static_cast<ResourceList>(i))) {
            (void)db.GetPopupR(entry.Key);
            (void)db.GetBannerR(entry.Key);
            (void)ResourceDataBase::ListOf(ResourceDataBase::BundleNameOf(entry.EditerPath, entry.Key));
        }
    }
    return 0;
}
