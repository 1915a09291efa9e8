/*
 * Brings the server's listed table files into memory: RecvInit picks the device copy or a download
 * for each entry, both roads meet in IniserInitDataTable for the parse, and OnParsed hands the
 * document to its receiver and counts it. The bundle step starts when the loaded count equals the
 * list size. Failures gather in failed_ until a popup's callback runs OnReloadInitData. Each new
 * list raises generation_, and late results carrying an older number drop out. Receivers must be
 * registered before results arrive, since a name with none is counted but its rows go nowhere.
 */
#include "data/ReadDataManager.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>

#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "data/ConfigDataBase.h"
#include "data/InfoDataBase.h"
#include "data/JsonCheck.h"
#include "data/LoadingDataBase.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/SerializeManager.h"
#include "data/SocketJSONAsync.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/device/Crypto.h"
#include "engine/DataPaths.h"
#include "engine/Device.h"
#include "engine/device/Http.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Ref.h"
#include "engine/RegularFile.h"

namespace {

// ---- registrations ------------------------------------------------------------------------------

struct Registry {
    // std::less<> lets find() take a string_view directly, so a lookup builds no temporary
    // std::string.
    std::map<std::string, ReadDataManager::TableReceiver, std::less<>> tables;
    std::map<std::string, ReadDataManager::DeltaReceiver, std::less<>> deltas;
};

// The rows sit under a field named like the file itself, so the same name serves as the field to
// read and as the label passed on to the text store.
void TextReceiver(std::string_view fileName, const SocketJSONObject::Ptr& document) {
    LocalDataBase::I().LocalDataTable(document->GetField(fileName), true, fileName);
}

Registry BuiltInRegistry() {
    Registry r;
    r.tables["info"] = [](const SocketJSONObject::Ptr& d) { InfoDataBase::I().InitDataTable(d); };
    r.tables["loading"] = [](const SocketJSONObject::Ptr& d) { LoadingDataBase::I().InitDataTable(d); };
    r.tables["configClient"] = [](const SocketJSONObject::Ptr& d) { ConfigDataBase::I().InitDataTable(d); };
    r.tables["TextCommon"] = [](const SocketJSONObject::Ptr& d) { TextReceiver("TextCommon", d); };
    r.tables["TextStory"] = [](const SocketJSONObject::Ptr& d) { TextReceiver("TextStory", d); };
    return r;
}

// A function-local static is built on first use, so a registration made during another file's
// static initialisation still finds the built-in receivers in place.
Registry& Registrations() {
    static Registry registry = BuiltInRegistry();
    return registry;
}

bool IsTextFile(std::string_view name) {
    return name == "TextCommon" || name == "TextStory";
}

std::string SettingKey(std::string_view fileName) {
    return std::string(LocalSettingKeys::initData_) + std::string(fileName);
}

// ---- files ----------------------------------------------------------------------------------------

// Only a plain file is read, without blocking: a folder or a FIFO in place of a copy is a read
// error like any other, and takes the same road as a copy that fails to decipher.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    return engine::ReadRegularFile(path, error);
}

// Drops whatever stands at a device copy's place; false with a reason when something stays.
bool DropCopy(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // Removing a path that does not exist sets no error, so a missing copy counts as dropped. A
    // folder that still has entries does set one and gives false.
    std::filesystem::remove(path, ec);
    if (!ec) return true;
    if (error) *error = ec.message();
    return false;
}


// The offset of the first byte that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or npos. A garbled block of a cached copy often still
// reads as JSON, its stray bytes inside a string; this is what finds it.
size_t FirstInvalidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        // Tables are mostly ASCII: eight bytes at a time while no high bit is set.
        while (i + 8 <= n) {
            // memcpy reads the word without needing p + i to be aligned. The mask tests the top
            // bit of all eight bytes at once, so byte order does not matter.
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            if ((w & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        if (i >= n) break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // length is the size of the whole sequence. low and high bound the second byte only; they
        // start as the plain continuation range and are narrowed below for the four lead bytes
        // that need it.
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are left out because they could only begin overlong two-byte forms. They end
        // in the last branch, along with stray continuation bytes (80 to BF) and F5 to FF.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;   // overlong
            if (c == 0xED) high = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;   // overlong
            if (c == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is reported at its lead byte. This check must
        // come before the reads of p[i + 1] and beyond, which would otherwise run past the view.
        if (i + length > n) return i;
        // For example E2 82 AC passes: length is 3, 82 lies within 80 to BF, and AC passes the
        // loop below. E0 80 80 stops here, because E0 raised low to A0 and 80 is below it.
        if (p[i + 1] < low || p[i + 1] > high) return i;
        for (size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::string_view::npos;
}

// A table text's checks before its parse (on the parsing worker): the BOM dropped, UTF-8 and a
// well-formed document required.
std::string_view VetTable(std::string_view view) {
    // The returned view points into the caller's text, which has to outlive it. Offsets in the
    // UTF-8 error count from after the mark: a bad byte at file offset 10 behind a three-byte mark
    // is reported as byte 7.
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    if (const size_t bad = FirstInvalidUtf8(view); bad != std::string_view::npos)
        throw std::runtime_error("the text is not valid UTF-8 at byte " + std::to_string(bad));
    std::string why;
    if (!StrictJson::WellFormed(view, &why)) throw std::runtime_error(why);
    return view;
}

// Used where a document is needed at once on the calling thread. It goes through the same VetTable
// as the worker parse, so both roads accept the same texts.
SocketJSONObject::Ptr ParseTable(std::string text) {
    auto document = SocketJSONObject::Create(VetTable(text));
    if (!document || !document->IsObject()) throw std::runtime_error("the document is not a JSON object");
    return document;
}

}  // namespace

// ---- registrations and hooks -----------------------------------------------------------------------

ReadDataManager::Hooks& ReadDataManager::hooks() {
    static Hooks hooks;
    return hooks;
}

namespace {
// Kept in a function rather than a namespace-level variable so that it exists whenever Current()
// or SetCurrent() is first called.
engine::Ref<ReadDataManager>& RunningReadDataManager() {
    static engine::Ref<ReadDataManager> current;
    return current;
}
}  // namespace

ReadDataManager* ReadDataManager::Current() {
    return RunningReadDataManager().get();
}

void ReadDataManager::SetCurrent(ReadDataManager* manager) {
    RunningReadDataManager() = manager;
}

// A second registration under the same name replaces the first, so the last one wins and a
// document is never handed to two receivers.
void ReadDataManager::RegisterTableReceiver(std::string fileName, TableReceiver receiver) {
    Registrations().tables[std::move(fileName)] = std::move(receiver);
}

void ReadDataManager::RegisterDeltaReceiver(std::string fileName, DeltaReceiver receiver) {
    Registrations().deltas[std::move(fileName)] = std::move(receiver);
}

// An entry holding an empty std::function gives null too, so callers can invoke whatever they get.
// The pointer refers into the registry's map: registering other names leaves it valid, while
// ResetRegistrationsForTests does not.
const ReadDataManager::TableReceiver* ReadDataManager::TableReceiverOf(std::string_view fileName) {
    const Registry& r = Registrations();
    auto it = r.tables.find(fileName);
    return it != r.tables.end() && it->second ? &it->second : nullptr;
}

const ReadDataManager::DeltaReceiver* ReadDataManager::DeltaReceiverOf(std::string_view fileName) {
    const Registry& r = Registrations();
    auto it = r.deltas.find(fileName);
    return it != r.deltas.end() && it->second ? &it->second : nullptr;
}

void ReadDataManager::ResetRegistrationsForTests() {
    Registrations() = BuiltInRegistry();
    hooks() = Hooks();
    isFirstTutorial = false;
}

SocketJSONObject::Ptr ReadDataManager::ParseTableText(std::string text) {
    return ParseTable(std::move(text));
}

// Only joins the name to the data folder. Names that come from outside have to pass
// IsValidFileName first; RecvInit checks them before they enter the list.
std::filesystem::path ReadDataManager::DeviceCopyPath(std::string_view fileName) {
    return engine::DataPaths::persistentDataPath() / std::string(fileName);
}

// Spelled-out ranges keep the test independent of the locale and of the sign of char.
// "unit-1.json" passes; ".." fails on its first character, "a/b" on the slash, and a name of 129
// characters on its length.
bool ReadDataManager::IsValidFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

std::string ReadDataManager::UrlOf(std::string_view fileName) const {
    return hooks().initDataUrl ? hooks().initDataUrl(fileName) : std::string();
}

// ---- life -------------------------------------------------------------------------------------------

void ReadDataManager::Initialize() {}

// Raising generation_ makes a download or parse still under way fail its comparison, so it cannot
// write into the emptied list.
void ReadDataManager::Delete() {
    InitDataInfos.clear();
    failed_.clear();
    life_.Reset();
    ++generation_;
}

void ReadDataManager::OnDestroy() {
    life_.Cancel();
}

// ---- the list ---------------------------------------------------------------------------------------

void ReadDataManager::RecvInit(const SocketJSONObject::Ptr& objFiles) {
    Debug::Log("InitStart", DLogType::Log);
    // Whatever the previous list still had running is dropped with it.
    life_.Reset();
    // Work already finished but not yet delivered still carries the old number. DownloadData_New
    // and the parse callback compare it with this one before they touch any state.
    ++generation_;
    InitDataInfos.clear();
    failed_.clear();
    textinitCount = 0;
    isTextSet = false;
    bundleStepStarted_ = false;

    if (objFiles && objFiles->isContainer()) {
        for (const auto& element : objFiles->list()) {
            if (!element || !element->IsObject()) continue;
            InitDataInfo info;
            element->GetField(info.fileName, "fileName");
            element->GetField(info.ETag, "ETag");
            // A refused entry never enters InitDataInfos, so it is not waited for: with three
            // names listed and one refused, the bundle step follows after two files.
            if (!IsValidFileName(info.fileName)) {
                Debug::LogError("RecvInitData refused a file name that is not a plain file name : " +
                                info.fileName);
                continue;
            }
            InitDataInfos.push_back(std::move(info));
        }
    }

    if (InitDataInfos.empty()) {
        // Nothing to wait for: the next step follows at once instead of never.
        isAllParsed = true;
        // The empty name matches no entry, but zero loaded out of zero listed counts as complete,
        // so the bundle step starts from here.
        InitDataDownloadNextCheck({});
        return;
    }

    // Copies: the list may be reached again from inside a start (a cached file's parse).
    const std::vector<InitDataInfo> entries = InitDataInfos;
    for (const InitDataInfo& info : entries) {
        const std::string key = SettingKey(info.fileName);
        const std::filesystem::path copy = DeviceCopyPath(info.fileName);
        std::error_code ec;
        const bool copyExists = std::filesystem::exists(copy, ec);
        const bool hasKey = engine::PlayerPrefs::HasKey(key);
        // The tag alone proves nothing about the disk, so the file must exist as well. With "a1"
        // both stored and listed, a present copy is read locally, while a deleted one falls
        // through to the download.
        if (hasKey && engine::PlayerPrefs::GetString(key) == info.ETag && copyExists) {
            DownLoadInitData(info, false, "file:///" + copy.string(), hasKey);
            continue;
        }
        std::string url = UrlOf(info.fileName);
        // These branches differ only in what they log: the copy is gone, the tag changed, or the
        // file was never stored. The download below is the same for all three.
        if (hasKey && engine::PlayerPrefs::GetString(key) == info.ETag) {
            Debug::Log("RecvInitData Local File not Exist~ File : " + info.fileName, DLogType::Log);
        } else if (hasKey) {
            Debug::Log("RecvInitData New File Exist~ path : " + url, DLogType::Log);
        } else {
            Debug::Log("RecvInitData new File not HasKey~ path : " + url, DLogType::Log);
        }
        DownLoadInitData(info, true, std::move(url), hasKey);
    }
}

// The one place where a file is started, used by RecvInit and by the retry. The url plays no part
// when isWeb is false: LoadLocalCopy works out the path from the file name again.
void ReadDataManager::DownLoadInitData(const InitDataInfo& info, bool isWeb, std::string url,
                                       bool hasPlayerPrefsKey) {
    (void)hasPlayerPrefsKey;
    if (!isWeb) {
        LoadLocalCopy(info);
        return;
    }
    // The coroutine takes its own copies of info and url, since it lives on across frames while
    // the caller's entry may be gone by then. The current generation_ goes along as the mark of
    // this list.
    StartCoroutine(DownloadData_New(info, std::move(url), generation_));
}

// Both failures drop the copy and its tag. The file then waits for the retry, which goes to the
// network, so the same bad copy is not read a second time.
void ReadDataManager::LoadLocalCopy(const InitDataInfo& info) {
    std::string why;
    auto copy = ReadWholeFile(DeviceCopyPath(info.fileName), &why);
    if (!copy) {
        FailFile(info.fileName, "the device copy cannot be read: " + why, true);
        return;
    }
    auto text = SerializeManager::D128(*copy, &why);
    if (!text) {
        FailFile(info.fileName, "the device copy cannot be deciphered: " + why, true);
        return;
    }
    IniserInitDataTable(info.fileName, std::move(*text));
}

engine::Routine ReadDataManager::DownloadData_New(InitDataInfo info, std::string url, uint64_t generation) {
    // Sent with life_'s token, which ties the request to the current list and to this object's
    // life.
    auto op = engine::Http::Send(engine::HttpRequest::Get(url), {}, life_.token());
    while (!op->isDone()) {
        if (hooks().downloadProgress) hooks().downloadProgress(op->downloadProgress());
        co_await engine::NextFrame{};
    }
    // Checked after the wait and before anything is stored or reported, so a reply belonging to an
    // old list neither overwrites a copy nor opens a popup.
    if (generation != generation_) co_return;  // the list was replaced meanwhile
    const engine::HttpResponse& response = op->response();
    // Unlike FailFile, this leaves the device copy and its tag alone, because a failed transfer
    // says nothing about what is already stored.
    if (!response.ok()) {
        Debug::LogError("InitData Down Error-> " + url + ".." + response.error);
        failed_.insert(info.fileName);
        OfferRetry();
        co_await engine::NextFrame{};
        co_return;
    }
    StoreDownloaded(info, response.body);
}

// Takes the plain text, stores it enciphered, and starts the parse. The tag is saved only where
// the copy on the device is known to hold this content; otherwise the old tag is deleted.
void ReadDataManager::StoreDownloaded(const InitDataInfo& info, const std::string& text) {
    const std::filesystem::path path = DeviceCopyPath(info.fileName);
    const std::string key = SettingKey(info.fileName);
    const std::string enciphered = SerializeManager::E128(text);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // No reason is asked for, because an unreadable copy is no failure at this point: it
        // simply does not match and is replaced by the write below.
        auto copy = ReadWholeFile(path, nullptr);
        // The stored bytes are compared with the newly enciphered ones, so this relies on E128
        // giving the same output for the same text. If it did not, the shortcut would never be
        // taken and each download would be written out.
        if (copy && engine::Crypto::Md5Hex(engine::Crypto::AsBytes(*copy)) ==
                        engine::Crypto::Md5Hex(engine::Crypto::AsBytes(enciphered))) {
            // The copy already holds this content: only the version tag is new.
            std::string why;
            auto plain = SerializeManager::D128(*copy, &why);
            if (!plain) {
                FailFile(info.fileName, "the device copy cannot be deciphered: " + why, true);
                return;
            }
            IniserInitDataTable(info.fileName, std::move(*plain));
            engine::PlayerPrefs::SetString(key, info.ETag);
            return;
        }
    }
    // Written beside the copy and renamed over it once written whole: a failed write leaves
    // whatever was stored.
    const engine::StorageWriteResult written = engine::WriteFileReplacing(path, enciphered);
    // Only a write that succeeded leads to the new tag being stored. The tag is what RecvInit
    // trusts at the next start, so it must not run ahead of the file.
    if (written.ok()) {
        IniserInitDataTable(info.fileName, text);
        engine::PlayerPrefs::SetString(key, info.ETag);
        return;
    }
    // Without a current copy the stored tag must not claim one, or the next start would trust a
    // stale or missing file.
    Debug::LogError(info.fileName + "  InitData Save Error :" + written.message);
    engine::PlayerPrefs::DeleteKey(key);
    if (written.fault == engine::StorageFault::Full || written.fault == engine::StorageFault::NotWritable) {
        // A storage that takes no files fails every copy: the player is told so, not that the
        // network failed, and the retry downloads the file again once there is room.
        failed_.insert(info.fileName);
        // Returns without parsing, so the entry stays not loaded and the bundle step waits until a
        // retry gets through.
        OfferStorageRetry(written.fault);
        return;
    }
    // For any other write fault the downloaded text is still good, so the table loads from memory
    // for this session. With the tag deleted, the next start downloads the file again.
    IniserInitDataTable(info.fileName, text);
}

// ---- parsing and dispatch ---------------------------------------------------------------------------

void ReadDataManager::IniserInitDataTable(std::string fileName, std::string res) {
    // Captured by value, so the callback compares the number from the moment the parse began with
    // the one in force when the result arrives.
    const uint64_t generation = generation_;
    engine::Ref<ReadDataManager> self(this);
    // VetTable runs as part of the parsing task, which keeps the byte scan and the strict check of
    // large tables off the main thread. What it throws arrives in the callback as a failed result.
    SocketJSONAsync::asyncCreate(
        std::move(res),
        [self, fileName, generation](engine::TaskResult<SocketJSONObject::Ptr> result) {
            ReadDataManager* manager = self.get();
            if (!manager || generation != manager->generation_) return;
            // VetTable accepts any well-formed JSON, such as a bare array. Receivers look fields
            // up by name, so a document without an object at the top is turned into an error here.
            if (result.ok() && !(*result.value)->IsObject()) result.error = "the document is not a JSON object";
            if (!result.ok() || !result.error.empty()) {
                manager->FailFile(fileName, result.error, true);
                return;
            }
            manager->OnParsed(fileName, *result.value);
        },
        life_.token(), VetTable);
}

void ReadDataManager::Dispatch(const std::string& fileName, const SocketJSONObject::Ptr& document) {
    if (const TableReceiver* receiver = TableReceiverOf(fileName)) (*receiver)(document);
}

// Runs once for each parsed file. A receiver that throws sends the file to FailFile before
// anything is counted, so it stays open for the retry and holds back the bundle step.
void ReadDataManager::OnParsed(const std::string& fileName, const SocketJSONObject::Ptr& document) {
    try {
        Dispatch(fileName, document);
    } catch (const std::exception& e) {
        FailFile(fileName, e.what(), true);
        return;
    }
    if (IsTextFile(fileName)) ++textinitCount;
    // Comes before the parsed flags and the language step below. When this is the last file,
    // onInitDataLoaded runs while this entry is still marked not parsed.
    InitDataDownloadNextCheck(fileName);

    // The list is searched afresh after the hook above, so no iterator is held across code that
    // may change it. Taking the first entry not yet parsed lets a name listed twice settle one
    // entry at a time.
    auto parsed = std::find_if(InitDataInfos.begin(), InitDataInfos.end(),
                               [&](const InitDataInfo& i) { return i.fileName == fileName && !i.isParsed; });
    if (parsed != InitDataInfos.end()) parsed->isParsed = true;
    if (std::all_of(InitDataInfos.begin(), InitDataInfos.end(),
                    [](const InitDataInfo& i) { return i.isParsed; })) {
        if (!isAllParsed) Debug::Log("Parse End", DLogType::Log);
        isAllParsed = true;
    }
    // isTextSet limits the language step to once per list; RecvInit clears it together with the
    // count.
    if (textinitCount == 2 && !isTextSet) {
        isTextSet = true;
        Debug::Log("Text Setting", DLogType::Log);
        LangSettting();
    }
}

void ReadDataManager::InitDataDownloadNextCheck(std::string_view fileName) {
    // A name listed twice marks one entry per completion, so the count can still reach the end.
    auto entry = std::find_if(InitDataInfos.begin(), InitDataInfos.end(),
                              [&](const InitDataInfo& i) { return i.fileName == fileName && !i.isLoaded; });
    if (entry != InitDataInfos.end()) entry->isLoaded = true;
    const auto loaded = std::count_if(InitDataInfos.begin(), InitDataInfos.end(),
                                      [](const InitDataInfo& i) { return i.isLoaded; });
    // With three entries and two loaded, 2 differs from 3 and nothing happens; the third
    // completion brings them level. bundleStepStarted_ is set before the hook is called, so a call
    // that comes back in here cannot start the step twice.
    if (static_cast<size_t>(loaded) == InitDataInfos.size() && !bundleStepStarted_) {
        bundleStepStarted_ = true;
        if (hooks().onInitDataLoaded) hooks().onInitDataLoaded();
    }
}

void ReadDataManager::LangSettting() {
    qoLocalization::InitLanguageSet();
    // The device's language is only the fallback for a player with no stored choice. It is not
    // written back, so a later change of the device's language still takes effect.
    const int32_t stored = engine::PlayerPrefs::GetInt(
        LocalSettingKeys::UserLanguage, static_cast<int32_t>(engine::Device::systemLanguage()));
    qoLocalization::ChangeLanguageSet(CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(stored)));
}

// ---- failures and the retry -------------------------------------------------------------------------

void ReadDataManager::FailFile(const std::string& fileName, const std::string& reason, bool dropCopy) {
    Debug::LogError("InitData Load Error-> " + fileName + ".." + reason);
    if (dropCopy) {
        std::string why;
        if (!DropCopy(DeviceCopyPath(fileName), &why))
            Debug::LogError(fileName + "  InitData Save Error :" + why);
        engine::PlayerPrefs::DeleteKey(SettingKey(fileName));
    }
    // A set holds each name once, so a file that fails repeatedly before the retry is still
    // started only once by it.
    failed_.insert(fileName);
    OfferRetry();
}

// Without the popup hook nothing is shown, but the name stays in failed_, so a direct call of
// OnReloadInitData still picks it up.
void ReadDataManager::OfferRetry() {
    if (!hooks().showNetworkPopup) return;
    engine::Ref<ReadDataManager> self(this);
    // The text tables load beside the others: a failure that comes before them shows the
    // built-in start-up text instead of the bare key.
    std::string text = qoLocalization::Get(Localize_FailLoadGameInfo);
    // Getting the key itself back is taken to mean that the text store has no entry for it yet.
    if (text == Localize_FailLoadGameInfo && hooks().firstDirectLocalize)
        text = hooks().firstDirectLocalize(Localize_FailLoadGameInfo);
    // The callback may run long after this call returns, so it holds a Ref and checks it rather
    // than using the bare this pointer.
    hooks().showNetworkPopup(text, [self] {
        if (ReadDataManager* manager = self.get()) manager->OnReloadInitData();
    });
}

void ReadDataManager::OfferStorageRetry(engine::StorageFault fault) {
    if (!hooks().showStoragePopup) return;
    engine::Ref<ReadDataManager> self(this);
    // The same retry as the network popup: it starts all failed files, whichever kind of failure
    // put them in the set.
    hooks().showStoragePopup(fault == engine::StorageFault::Full, [self] {
        if (ReadDataManager* manager = self.get()) manager->OnReloadInitData();
    });
}

void ReadDataManager::OnReloadInitData() {
    std::set<std::string> retry;
    // Emptying failed_ first means that files failing again during this round collect for the next
    // one. If several popups were opened, the first OK takes all the names and a later one finds
    // only newer failures.
    retry.swap(failed_);
    for (const std::string& name : retry) {
        // A name whose entry has loaded in the meantime, or that a newer list no longer holds, is
        // skipped.
        auto entry = std::find_if(InitDataInfos.begin(), InitDataInfos.end(),
                                  [&](const InitDataInfo& i) { return i.fileName == name && !i.isLoaded; });
        if (entry == InitDataInfos.end()) continue;
        // The retry goes to the network and asks UrlOf again, so it uses the address in force now
        // and not the one from the failed attempt.
        DownLoadInitData(*entry, true, UrlOf(name), false);
    }
}

// ---- delta files ------------------------------------------------------------------------------------

void ReadDataManager::IniserInitDataTable(std::string_view fileName, const ActiveTargets& targetDatas) {
    // Looked up first, so a name nobody handles costs no disk access. This overload runs wholly on
    // the calling thread and leaves the list, the counts and failed_ untouched.
    const DeltaReceiver* receiver = DeltaReceiverOf(fileName);
    if (!receiver) return;
    const std::filesystem::path path = DeviceCopyPath(fileName);
    std::error_code ec;
    if (!IsValidFileName(fileName) || !std::filesystem::exists(path, ec)) return;
    std::string why;
    auto copy = ReadWholeFile(path, &why);
    // When the read failed, why already holds its reason and deciphering is skipped, so the log
    // below names whichever step went wrong.
    std::optional<std::string> text = copy ? SerializeManager::D128(*copy, &why) : std::nullopt;
    if (!text) {
        // The copy is of no use: the next start downloads the file again.
        Debug::LogError("InitData Update Error-> " + std::string(fileName) + ".." + why);
        DropCopy(path, nullptr);
        engine::PlayerPrefs::DeleteKey(SettingKey(fileName));
        return;
    }
    // A bad document or a throwing receiver is only logged here: the copy and its tag stay, and no
    // popup is offered.
    try {
        (*receiver)(ParseTable(std::move(*text)), targetDatas);
    } catch (const std::exception& e) {
        Debug::LogError("InitData Update Error-> " + std::string(fileName) + ".." + e.what());
    }
}

// ---- the built-in catalogue ---------------------------------------------------------------------------

namespace {

// Rebuilds the catalogue from a catalogue file's text; an unreadable text is logged and the
// catalogue stays as it was.
void LoadCatalogue(const std::string& text) {
    std::string why;
    // Checked before anything is handed to the database, so a damaged text never gets as far as
    // replacing the current catalogue.
    if (StrictJson::WellFormed(text, &why)) {
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(text));
    } else {
        Debug::LogError("ResourceFile Load Failed : " + why);
    }
}

}  // namespace

void ReadDataManager::GetLocalText() {
    GameAssetPtr asset = ResourceLoader::ResourceFileLoad();
    if (!asset || asset->kind != GameAsset::Kind::Text) {
        Debug::LogError("ResourceFile Load Failed : the built-in catalogue is missing");
    } else {
        LoadCatalogue(asset->text);
    }
    // Called on both branches, because the start-up would otherwise stop here when the catalogue
    // is missing.
    if (hooks().onClauseStep) hooks().onClauseStep();
}

// Shares LoadCatalogue with GetLocalText but does not call onClauseStep, so no start-up step
// follows from it.
void ReadDataManager::GetLocalText_EffectTool() {
    const std::filesystem::path path =
        std::filesystem::path(std::string(ResourceLoader::EditerPath)) / "ResourceFile" / "ResourceFile.json";
    LoadCatalogue(engine::IsRegularFile(path) ? engine::ReadRegularFile(path).value_or(std::string()) : std::string());
}

// Names the seven fields declared in Hooks. The list is kept by hand, so a field added to the
// struct has to be added here as well to be included.
TOV_HOOK_STRUCT("ReadDataManager::Hooks", ReadDataManager::hooks(), initDataUrl, onInitDataLoaded,
                showNetworkPopup, firstDirectLocalize, showStoragePopup, onClauseStep, downloadProgress);
