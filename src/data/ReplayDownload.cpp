/*
 * Downloads replays, pictures and videos over HTTP and leads the title screen from its video into
 * the first tutorial. The downloads run as coroutines that look at a shared Transfer once a frame
 * until the HTTP callback marks it done, then check the body and store or play it. Their requests
 * carry the token of life_, which OnDestroy cancels. The popups, the video player and the tutorial
 * are reached through one static Hooks object; an unset hook is either skipped or replaced by a
 * built-in path. On the title screen, SetTitleVideoOpen comes first, and the end of the video
 * leads through CheckFirstTutorial to FirstTutorialStart once all data is parsed.
 */
#include "data/ReplayDownload.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "core/Prompts.h"
#include "enums/SystemEnums.h"
#include "data/CData.h"
#include "data/ReadDataManager.h"
#include "data/SerializeManager.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/AssetBundleCache.h"
#include "engine/DataPaths.h"
#include "engine/StorageWrite.h"
#include "engine/device/Crypto.h"
#include "engine/device/Http.h"
#include "engine/host/JsonText.h"
#include "engine/ui/UIWidget.h"
#include "core/NetUtil.h"

namespace {

using Json = SocketJSONObject;

// State shared by one request and the coroutine waiting for it. The coroutine may read response
// only after done has turned true.
struct Transfer {
    bool done = false;
    engine::HttpResponse response;
};

// Sends a GET whose result lands in the returned state on the main thread.
std::shared_ptr<Transfer> Get(const std::string& url, engine::CancellationToken token,
                              std::shared_ptr<engine::HttpOperation>* op = nullptr) {
    // Both the callback and the caller own this state, so a callback that comes after the waiting
    // coroutine has ended still writes to live memory.
    auto t = std::make_shared<Transfer>();
    // No limit on the whole transfer (a video is large), but a stalled one ends.
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.stallTimeout = std::chrono::seconds(30);
    auto handle = engine::Http::Send(
        std::move(request),
        [t](const engine::HttpResponse& r) {
            t->response = r;
            t->done = true;
        },
        std::move(token));
    // Only a caller that wants to show progress asks for the operation; the others need just the
    // Transfer.
    if (op) *op = handle;
    return t;
}

// The size of a PNG from its header; none for bytes that are no PNG.
std::optional<std::pair<int32_t, int32_t>> PngSize(const std::string& bytes) {
    static constexpr unsigned char kSig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover what is read below: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
    // width and 4 of height.
    if (bytes.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSig[i]) return std::nullopt;
    if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    // PNG stores its numbers with the highest byte first: the bytes 00 00 01 00 give 256. The cast
    // to unsigned char keeps a byte of 0x80 or more from being sign-extended into the upper bits.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const uint32_t w = be32(16), h = be32(20);
    // The upper bound also keeps both values well inside int32_t for the casts that follow.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
    return std::pair{static_cast<int32_t>(w), static_cast<int32_t>(h)};
}

// Shows image bytes on the widget; the reason when they are not an image.
std::string ShowImage(const std::string& bytes, const std::string& name, const std::filesystem::path& file,
                      const engine::Ref<engine::ui::UITexture>& tex) {
    // The bytes serve only to check the header and get the size; the texture itself is given the
    // file path, so the file must already be on disk when this is called.
    auto size = PngSize(bytes);
    if (!size) return "the bytes are not a PNG image";
    // A widget that has gone away in the meantime is no error: nothing is shown and the empty
    // reason is returned.
    if (engine::ui::UITexture* widget = tex.get()) {
        auto t = std::make_shared<engine::Texture>();
        t->name = name;
        t->width = size->first;
        t->height = size->second;
        // The picture is drawn from the kept file, the bytes just read or written.
        t->file = file.string();
        widget->mainTexture = t;
    }
    return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Written whole or not at all: a full disk leaves the file stored before, not a short one.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes, std::string* error) {
    const engine::StorageWriteResult written = engine::WriteFileReplacing(file, bytes);
    // The error text is touched only on failure, so a caller's string keeps its old content after
    // a successful write.
    if (!written.ok() && error) *error = written.message;
    return written.ok();
}

}  // namespace

ReplayDownload::Hooks& ReplayDownload::hooks() {
    // Built on first use and shared by all ReplayDownload instances, so a hook set once applies to
    // each of them.
    static Hooks h;
    return h;
}

void ReplayDownload::ResetHooksForTests() {
    hooks() = Hooks{};
}

std::string ReplayDownload::Localize(const std::string& key) const {
    if (hooks().localize) return hooks().localize(key);
    return qoLocalization::Get(key);
}

void ReplayDownload::OnDestroy() {
    // Cancels the token that was handed to the replay, image and video requests, so they do not go
    // on for a destroyed component.
    life_.Cancel();
}

// The hook wins over the ReadDataManager component. With neither of them the answer is false, so
// the tutorial wait goes on and IsStartTutorialReady stays false.
bool ReplayDownload::IsAllParsed() const {
    if (hooks().isAllParsed) return hooks().isAllParsed();
    if (const auto* r = GetComponent<ReadDataManager>()) return r->isAllParsed;
    return false;
}

// =====================================================================================
// Replays
// =====================================================================================

void ReplayDownload::DownLoadReplayData(std::string url, StartInfoPtr startInfo, ExtraPtr extra) {
    StartCoroutine(DownLoadReplayDataProc(std::move(url), std::move(startInfo), std::move(extra)));
}

// Turns the decompressed text into the list of battle messages, or returns null with the reason in
// error. A text that is a JSON string is unwrapped and parsed again, up to four times; if it is
// still a string after that, it fails the array check. In a dummy match the outer list holds
// message lists, and the first one is taken: [[a, b], [c]] gives [a, b].
Json::Ptr ReplayDownload::ReplayMessages(const std::string& text, bool dummyMatch, std::string* error) {
    auto fail = [&](std::string why) -> Json::Ptr {
        if (error) *error = std::move(why);
        return nullptr;
    };
    auto doc = Json::Create(std::string_view(text));
    // The list is stored as a JSON string holding the list's text; decode it as such.
    for (int depth = 0; doc && doc->IsString() && depth < 4; ++depth) {
        // str() still holds the escapes of the outer string, so they must be resolved before the
        // text can be parsed as JSON of its own.
        auto inner = engine::JsonText::Unescape(doc->str());
        if (!inner) return fail("the replay string is not well formed");
        doc = Json::Create(std::string_view(*inner));
    }
    if (!doc || !doc->IsArray()) return fail("the replay is not a list of battle messages");
    if (dummyMatch) {
        auto first = (*doc)[0];
        if (!first || !first->IsArray()) return fail("the dummy-match replay has no message list first");
        return first;
    }
    return doc;
}

// Decodes the messages in order with a single parser and attaches them to startInfo as its replay.
// The assignments to startInfo come after the last failing return, so a replay that does not read
// leaves its teams and replay data as they were.
bool ReplayDownload::BuildReplay(const Json& messages, BattleCommon::GameStartInfo& startInfo,
                                 std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    BattleCommon::BattleMessageParser parser(
        std::make_shared<BattleCommon::BattleDataBase>(std::make_shared<BattleCommon::BattleContext>()));
    auto replay = std::make_shared<BattleCommon::ReplayPlayData>();
    std::shared_ptr<BattleCommon::TC_GameStart> start;
    for (const auto& element : messages.list()) {
        auto decoded = parser.GetToClientBattleMessage(element.get());
        if (!decoded.Ok()) return fail("a battle message does not read: " + decoded.Error);
        // An element that decodes without an error but yields no message is passed over and does
        // not count as the first one.
        if (!decoded.Message) continue;
        if (replay->Messages.empty()) {
            // The first kept message must be the game start, because the users' team indexes are
            // read from it below.
            start = std::dynamic_pointer_cast<BattleCommon::TC_GameStart>(decoded.Message);
            if (!start) return fail("the first battle message is not the game start");
        }
        replay->Messages.push_back(decoded.Message);
    }
    // Reached with no start when the list is empty or none of its elements yielded a message.
    if (!start) return fail("the replay has no game start");

    BattleCommon::BattleUserStartInfo* my = startInfo.My();
    BattleCommon::BattleUserStartInfo* enemy = startInfo.Enemy();
    // Defaults for a recording that carries no user data; the loop below replaces them with the
    // recorded teams where it can.
    if (my) my->TeamIndex = BattleCommon::TeamIndex::First;
    if (enemy) enemy->TeamIndex = BattleCommon::TeamIndex::Second;
    if (start->Actions && !start->Actions->empty() && start->Actions->front() &&
        start->Actions->front()->FinalGameData && start->Actions->front()->FinalGameData->Users) {
        for (const auto& user : *start->Actions->front()->FinalGameData->Users) {
            // A user whose ID is not that of my side is taken as the enemy. If my side is missing,
            // each user goes to the enemy entry and the last one decides its team.
            BattleCommon::BattleUserStartInfo* target = (my && user.UserID == my->UserID) ? my : enemy;
            if (target) target->TeamIndex = user.TeamIndex;
        }
    }
    startInfo.ReplayData = replay;
    return true;
}

void ReplayDownload::ReplayFailed() {
    // Captures nothing and looks the hook up when the player confirms, so the popup may stay open
    // longer than this component lives.
    auto ok = [] {
        if (hooks().onReloadInitData) hooks().onReloadInitData();
    };
    const std::string desc = Localize("Txt_Replay_NotDownload");
    if (hooks().showNetworkPopup)
        hooks().showNetworkPopup(desc, ok);
    else
        Prompts::NetworkPopup(true, ok, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, desc);
}

void ReplayDownload::ReplaySpinner(bool show) {
    if (show) {
        if (hooks().showLoadingPopup) hooks().showLoadingPopup(30.0f);
        else Prompts::LoadingPopup(true, 30.0f, false, 0);
    } else if (hooks().hideLoadingPopup) {
        hooks().hideLoadingPopup();
    } else if (Prompts::LoadingPopupActive()) {
        // Closes the built-in popup only if it is showing, so hiding the spinner twice does no
        // harm.
        Prompts::LoadingPopup(false, 0.0f, false, 0);
    }
}

// Fetches, unpacks, decodes and starts one replay. Each failure after the spinner goes up logs its
// reason, shows the notice through ReplayFailed and takes the spinner down again, so a new early
// return must do the same.
engine::Routine ReplayDownload::DownLoadReplayDataProc(std::string url, StartInfoPtr startInfo,
                                                       ExtraPtr extra) {
    ReplaySpinner(true);
    std::shared_ptr<engine::HttpOperation> op;
    auto t = Get(url, life_.token(), &op);
    while (!t->done) {
        // Progress is reported only while the loading popup is open, and both hooks must be set
        // for that.
        if (hooks().loadingPopupOpen && hooks().loadingPopupOpen() && hooks().setTotalProgress)
            hooks().setTotalProgress(op->downloadProgress());
        co_await engine::NextFrame{};
    }
    // Refers into the Transfer, which t keeps alive until the coroutine ends.
    const engine::HttpResponse& r = t->response;
    if (!r.ok()) {
        // A file the content server does not give (a record whose replay is gone) is the
        // player's notice, not a fault of the client: logged, not logged as an error.
        Debug::Log("ReplayData Down Error-> " + url + ".." + r.error, DLogType::Log);
        ReplayFailed();
        co_await engine::NextFrame{};
        ReplaySpinner(false);
        co_return;
    }
    std::string why;
    // The gzip reader also honours a byte-order mark (UTF-8, UTF-16 or UTF-32) at the start.
    auto decompressed = GZipReader::DecompressGZipString(engine::Crypto::AsBytes(r.body), &why);
    // The start info is checked here because the next steps dereference it; the log line below
    // tells the two causes apart.
    if (!decompressed || !startInfo) {
        Debug::LogError("ReplayData Down Error-> " + url + ".." + (decompressed ? "no start info" : why));
        ReplayFailed();
        ReplaySpinner(false);
        co_return;
    }
    const std::string text = std::move(*decompressed);
    Debug::Log("ReplayData : " + text, DLogType::Log);
    auto messages = ReplayMessages(text, startInfo->IsDummyMatch(), &why);
    if (messages) {
        for (const auto& m : messages->list())
            Debug::Log(m ? m->Print() : std::string("null"), DLogType::Log);
    }
    // BuildReplay runs only if there is a message list, and both steps write their reason into the
    // same why.
    if (!messages || !BuildReplay(*messages, *startInfo, &why)) {
        Debug::LogError("ReplayData Read Error-> " + url + ".." + why);
        ReplayFailed();
        ReplaySpinner(false);
        co_return;
    }
    StartReplayBattle(startInfo, extra);
    ReplaySpinner(false);
}

// =====================================================================================
// Images and videos
// =====================================================================================

std::string ReplayDownload::LocalImageName(const std::string& url) {
    const std::string segment = engine::AssetBundleCache::LastSegment(url);
    // The empty name tells DownloadImg that the address cannot be stored; it logs that and stops.
    if (!engine::AssetBundleCache::IsValidSegment(segment)) return {};
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t dot = segment.find('.', from);
        parts.push_back(segment.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    std::string extension = parts.back();
    std::string name;
    // Joins the parts before the extension without their dots, then adds the country text and the
    // extension: "banner.v2.png" becomes "bannerv2", the country text and ".png".
    for (size_t i = 0; i + 1 < parts.size(); ++i) name += parts[i];
    return name + NetUtil::GetCountryFilePath() + "." + extension;
}

engine::Coroutine ReplayDownload::DownLoadPng(std::string path, bool isWeb,
                                              engine::Ref<engine::ui::UITexture> tex) {
    // Both names are taken from path before it is moved into the coroutine; after the move it must
    // not be read.
    std::string name = engine::AssetBundleCache::LastSegment(path);
    std::string local = LocalImageName(path);
    return StartCoroutine(DownloadImg(std::move(path), std::move(name), std::move(local), isWeb, std::move(tex)));
}

// Derives the file name from the whole address, so two addresses that end in the same segment do
// not share a file just for that reason, as they would with LocalImageName.
std::string ReplayDownload::HashedImageName(const std::string& url) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a, stable across runs and builds
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, and the closing zero byte.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    std::string extension = "png";
    const std::string segment = engine::AssetBundleCache::LastSegment(url);
    if (const size_t dot = segment.rfind('.'); dot != std::string::npos && dot + 1 < segment.size()) {
        const std::string ext = segment.substr(dot + 1);
        // Only letters and digits are accepted: "jpg" is used as it is, while an ending such as
        // "png?v=2" leaves the default "png" in place.
        if (std::all_of(ext.begin(), ext.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) extension = ext;
    }
    return std::string("img_") + hex + "." + extension;
}

engine::Coroutine ReplayDownload::DownLoadPngHashed(std::string path, engine::Ref<engine::ui::UITexture> tex) {
    std::string local = HashedImageName(path);
    // Passes isWeb as true, so a fetched picture is stored, and uses the hashed name both for the
    // file and for the texture.
    return StartCoroutine(DownloadImg(std::move(path), local, local, true, std::move(tex)));
}

// Shows a picture from its kept file, or fetches it, keeps it and then shows it. Without a texture
// it merely fills the store for later.
engine::Routine ReplayDownload::DownloadImg(std::string path, std::string name, std::string local, bool isWeb,
                                            engine::Ref<engine::ui::UITexture> tex) {
    if (local.empty()) {
        Debug::LogError("Image Down Error-> " + path + "..the address names no usable file");
        co_return;
    }
    const std::filesystem::path file = engine::DataPaths::persistentDataPath() / local;
    std::error_code ec;
    // A kept file ends the call with no request, even if it cannot be read or is not a PNG; that
    // is only logged.
    if (std::filesystem::is_regular_file(file, ec)) {
        auto bytes = ReadFile(file);
        if (tex) {
            std::string why = bytes ? ShowImage(*bytes, name, file, tex) : "cannot read " + file.string();
            if (!why.empty()) Debug::LogError("File Exist DownloadImg Error : " + why);
        }
        co_return;
    }
    // The address is already being fetched, so this call ends without a second request and does
    // not touch its own texture.
    if (fileDownloadPngs.count(path)) co_return;
    fileDownloadPngs[path] = true;
    // A download stopped by the row that asked for it ends here too: the mark must go with it,
    // or the address would never be fetched again.
    struct Unmark {
        // A weak hold on the component: the coroutine's locals may be destroyed after it, and then
        // there is no map left to clear.
        engine::Ref<ReplayDownload> owner;
        std::string path;
        // Makes the erase happen once. After an early Now() the coroutine waits one more frame, in
        // which a new call may mark the same address; the destructor must not remove that newer
        // mark.
        bool armed = true;
        void Now() {
            if (ReplayDownload* d = owner.get(); d && armed) d->fileDownloadPngs.erase(path);
            armed = false;
        }
        ~Unmark() { Now(); }
    } unmark{engine::Ref<ReplayDownload>(this), path};
    auto t = Get(path, life_.token());
    while (!t->done) co_await engine::NextFrame{};
    const engine::HttpResponse& r = t->response;
    if (!r.ok()) {
        Debug::LogError("Image Down Error-> " + path + ".." + r.error);
        // Cleared before the wait, so that a retry in the coming frame is not turned away by the
        // mark.
        unmark.Now();
        co_await engine::NextFrame{};
        co_return;
    }
    if (r.body.empty()) {
        Debug::LogWarning("DownloadImg : the image is empty : " + path);
        unmark.Now();
        co_await engine::NextFrame{};
        co_return;
    }
    // With isWeb false the body is neither stored nor shown; only a file that was already kept can
    // then appear.
    if (r.body.size() > 1 && isWeb) {
        std::string why;
        // Only a picture is kept: a kept file is never fetched again, so an error page written
        // there would stand in for the picture for good.
        if (!PngSize(r.body)) {
            Debug::LogError("File is not Exist DownloadImg Error : the answer of " + path + " is not a PNG image");
        } else if (!WriteFile(file, r.body, &why)) {
            Debug::LogError("File is not Exist DownloadImg Error : " + why);
        } else if (tex) {
            // Comes after the write because the texture refers to the file and not to the bytes in
            // memory.
            why = ShowImage(r.body, name, file, tex);
            if (!why.empty()) Debug::LogError("File is not Exist DownloadImg Error : " + why);
        }
    }
    // The file, if it was accepted, is on disk by now, so the next call for this address is served
    // from there.
    unmark.Now();
}

void ReplayDownload::DownLoadVideoData(std::string path, std::string name, bool isWeb) {
    StartCoroutine(DownloadVideoData(std::move(path), std::move(name), isWeb));
}

// Fetches a video in one piece and hands it to the player as a file address. Empty answers, failed
// requests and unusable names end in the failure popup and leave the video source unchanged.
engine::Routine ReplayDownload::DownloadVideoData(std::string path, std::string name, bool isWeb) {
    auto t = Get(path, life_.token());
    while (!t->done) co_await engine::NextFrame{};
    const engine::HttpResponse& r = t->response;
    // The popup exists only through its hook; there is no built-in replacement here, unlike in
    // ReplayFailed.
    auto fail = [&] {
        if (hooks().showNetworkPopup)
            hooks().showNetworkPopup(Localize(Localize_FailLoadVideo), [] {
                if (hooks().onReloadInitData) hooks().onReloadInitData();
            });
    };
    if (!r.ok()) {
        Debug::LogError("InitData Down Error-> " + path + ".." + r.error);
        fail();
        co_await engine::NextFrame{};
        co_return;
    }
    if (r.body.empty()) {
        Debug::LogWarning("DownloadVideoData : the video is empty : " + path);
        fail();
        co_await engine::NextFrame{};
        co_return;
    }
    // The name comes from the caller and is joined to the data folder, so it has to be a plain
    // file name before a path is built from it.
    if (!engine::AssetBundleCache::IsValidSegment(name)) {
        Debug::LogError("InitData Down Error-> " + path + "..the video name is not a usable file name");
        fail();
        co_return;
    }
    const std::filesystem::path file = engine::DataPaths::persistentDataPath() / name;
    if (r.body.size() > 1 && isWeb) {
        std::string why;
        if (!WriteFile(file, r.body, &why)) Debug::LogError("DownloadVideoData : " + why);
    }
    if (hooks().setVideoSource) hooks().setVideoSource("file://" + file.string());
}

// =====================================================================================
// Title and first tutorial
// =====================================================================================

void ReplayDownload::SetTitleVideoOpen(bool forceViewVideo) {
    if (hooks().videoSkipBtnOff) hooks().videoSkipBtnOff();
    isTitleOpen = true;
    const bool introVideoView = CFunc::GetLocalMemoryBool(LocalSettingKeys::IntroVideoView, true);
    Debug::Log("Title Start", DLogType::Log);
    const TovGameOption* opt = TovGameOption::Inst();
    // Without a TovGameOption instance the cut scene counts as switched on.
    const bool playCutScene = opt ? opt->PlayBattleCutScene : true;
    // With the tutorial done or the cut scene off, the video is optional: it opens if forced or if
    // the local setting asks for it, and otherwise the next stage starts at once. In the remaining
    // case the video opens regardless of that setting, and its end triggers the tutorial check.
    if (CFunc::GetLocalMemoryBool(CData::StartTutoLocalKey) || !playCutScene) {
        if (forceViewVideo || introVideoView) {
            StartCoroutine(SetVideoReadyOpen("", true));
        } else if (hooks().stageNext) {
            hooks().stageNext(EUtil::SceneType::Title, std::string(CFunc::StartSceneName), 0);
        }
        return;
    }
    StartCoroutine(SetVideoReadyOpen("", true));
    Debug::Log("Video End CallBack CheckFirstTutorial", DLogType::Log);
    // The video player may keep the callback longer than this component lives, so it holds a Ref
    // and checks it before the call.
    engine::Ref<ReplayDownload> self(this);
    if (hooks().SetVideoEndCallBack)
        hooks().SetVideoEndCallBack([self] {
            if (ReplayDownload* r = self.get()) r->CheckFirstTutorial();
        });
}

// Waits for the player, if ready is set, and then opens the video. The hook is looked up again
// each frame: while IsVideoReady is unset the wait goes on, and one installed later can still end
// it. The text argument is not used.
engine::Routine ReplayDownload::SetVideoReadyOpen(std::string, bool ready) {
    if (ready)
        while (!(hooks().IsVideoReady && hooks().IsVideoReady())) co_await engine::NextFrame{};
    if (hooks().clearVideoReachEnd) hooks().clearVideoReachEnd();
    if (hooks().setVideoReadyOpen) hooks().setVideoReadyOpen();
}

engine::Routine ReplayDownload::ReadyVideoPlay() {
    while (!(hooks().IsVideoReady && hooks().IsVideoReady())) co_await engine::NextFrame{};
    if (hooks().ReadyAfterPlay) hooks().ReadyAfterPlay();
}

void ReplayDownload::CheckFirstTutorial() {
    StartCoroutine(FirstTutorialStartCorutine());
}

engine::Routine ReplayDownload::FirstTutorialStartCorutine() {
    // The tutorial must not start before the data is parsed; this wait has no time limit.
    co_await WaitInitTutorialData();
    FirstTutorialStart();
}

engine::Routine ReplayDownload::WaitInitTutorialData() {
    while (!IsAllParsed()) co_await engine::NextFrame{};
    Debug::Log("Wait Tuto Init End", DLogType::Log);
}

// Returns the first listed tutorial whose own done flag is not set, so the order of the list is
// the order of play. With the list 1, 2, 3 and the flag of 1 set, the result is 2. The result -1
// means none is left, so it cannot serve as a tutorial ID.
int32_t ReplayDownload::GetNextIntroTutorialId() const {
    if (!hooks().introTutorialList) return -1;
    for (int32_t id : hooks().introTutorialList())
        if (!CFunc::GetLocalMemoryBool(std::string(CData::IntroTutoLocalKey) + std::to_string(id))) return id;
    return -1;
}

void ReplayDownload::FirstTutorialStart() {
    const int32_t id = GetNextIntroTutorialId();
    if (id == -1) {
        if (hooks().videoSkipBtnOn) hooks().videoSkipBtnOn();
        // SetTitleVideoOpen reads this flag, so from the next title screen on it takes the branch
        // without the tutorial check.
        CFunc::SetLocalMemoryBool(CData::StartTutoLocalKey, true);
        return;
    }
    // A static flag, visible to all users of ReadDataManager; it is raised before the tutorial is
    // started so that the started code already sees it.
    ReadDataManager::isFirstTutorial = true;
    if (hooks().SetVideoClose) hooks().SetVideoClose();
    if (hooks().analytics) hooks().analytics("af_SynopStart", {});
    if (hooks().startTutorial) hooks().startTutorial(id);
    if (hooks().loadingPopupOpen && hooks().loadingPopupOpen() && hooks().hideLoadingPopupInputBlocker)
        hooks().hideLoadingPopupInputBlocker();
}

// True only after SetTitleVideoOpen has run, the data is parsed and CFunc reports a playing video.
// isTitleOpen is not reset in these methods.
bool ReplayDownload::IsStartTutorialReady() const {
    return isTitleOpen && IsAllParsed() && CFunc::IsVideoPlay();
}

TOV_HOOK_STRUCT("ReplayDownload::Hooks", ReplayDownload::hooks(),
                showLoadingPopup, hideLoadingPopup, showNetworkPopup, loadingPopupOpen,
                setTotalProgress, hideLoadingPopupInputBlocker, localize, onReloadInitData,
                gameStartPvPInfo, videoSkipBtnOn, videoSkipBtnOff, IsVideoReady,
                clearVideoReachEnd, setVideoReadyOpen, SetVideoEndCallBack, SetVideoClose,
                ReadyAfterPlay, setVideoSource, stageNext, isAllParsed, introTutorialList,
                startTutorial, analytics);
