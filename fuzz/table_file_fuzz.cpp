// Table files end to end, as the pipeline takes them: the strict JSON check, then the table
// reader of the database that owns the file name (InitDataTable), and for the three delta files
// also InitUpdateDataTable. A bad file is refused with an error; nothing crashes.
// Input: the file name, a line break, the file's text.
#include <memory>
#include <stdexcept>
#include <string>

#include "FuzzWorld.h"
#include "app/ClientApp.h"
#include "enums/ItemEnums.h"
#include "data/ReadDataManager.h"
#include "state/ItemInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    static const bool registered = [] {
        ClientApp::RegisterContent();
        return true;
    }();
    (void)registered;
    static const ReadDataManager::ActiveTargets targets = [] {
        ReadDataManager::ActiveTargets t;
        t.push_back(std::make_shared<qoDB::ActiveTargetData>(1001, EUtil::ItemType::UnitPiece));
        t.push_back(std::make_shared<qoDB::ActiveTargetData>(301, EUtil::ItemType::SkillPiece));
        t.push_back(std::make_shared<qoDB::ActiveTargetData>(1, EUtil::ItemType::CostumeItem));
        return t;
    }();
    const auto [name, text] = fuzz::NameAndText(fuzz::Bytes(data, size));
    SocketJSONObject::Ptr document;
    try {
        document = ReadDataManager::ParseTableText(std::string(text));
    } catch (const std::exception&) {
        return 0;
    }
    try {
        if (const auto* receiver = ReadDataManager::TableReceiverOf(name)) (*receiver)(document);
    } catch (const std::exception&) {
        // A table that does not load throws; the pipeline drops the copy and offers the download.
    }
    try {
        if (const auto* delta = ReadDataManager::DeltaReceiverOf(name)) (*delta)(document, targets);
    } catch (const std::exception&) {
    }
    return 0;
}
