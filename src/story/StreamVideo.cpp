/*
 * Plays full-screen videos on the UI root's video object and looping clips inside popups, and
 * offers both to other systems through hook tables. The full-screen path runs on player events:
 * SetReady sets the url and starts preparing, a finished preparation reaches OnPrepared, and the
 * loop point reaches OnEnd. The replay flag decides whether an end leads on to the title or just
 * closes the player. StreamVideoBox uses no events; its coroutine polls the player frame by frame.
 * The hooks look the player up when called instead of keeping a pointer to it.
 */
#include "story/StreamVideo.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "enums/SystemEnums.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Video.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "net/WebApiManager.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIVideoPopup.h"


// One table for the whole program, made on the first call. Its functions are empty until the
// start-up road sets them, so the methods here test each one before calling it.
StreamVideo::Screens& StreamVideo::screens() {
    static Screens screens;
    return screens;
}

// Finds the picture object by its name "Texture" under VideoObj and adds the component on the
// first request; later calls find that same component. Awake runs with the object, so on a hidden
// object videoPlayer can still be null, which the methods allow for.
StreamVideo* StreamVideo::Get() {
    UI* ui = UI::Inst();
    engine::GameObject* video = ui ? ui->VideoObj.get() : nullptr;
    engine::Transform* texture = video ? video->transform()->Find("Texture") : nullptr;
    if (!texture) return nullptr;
    if (auto* found = texture->gameObject()->GetComponent<StreamVideo>()) return found;
    return texture->gameObject()->AddComponent<StreamVideo>();
}

void StreamVideo::Awake() {
    engine::GameObject* go = gameObject();
    videoPlayer = go->GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) videoPlayer = go->AddComponent<engine::VideoPlayer>();
    engine::VideoPlayer* player = videoPlayer.get();
    player->playOnAwake = false;
    // The full-screen picture shows what the player draws into it.
    if (!player->targetTexture) {
        auto* picture = go->GetComponent<engine::ui::UITexture>();
        player->renderMode = engine::VideoRenderMode::RenderTexture;
        // Without a UITexture on the object the target falls back to 1280 x 720, and the drawn
        // frames are then shown by nothing here.
        player->targetTexture = engine::MakeRenderTexture("VideoScreen", picture ? picture->width() : 1280,
                                                          picture ? picture->height() : 720);
        if (picture) picture->mainTexture = player->targetTexture;
    }
    // The player's handlers hold a Ref instead of this, so an event that arrives after the
    // component is gone finds null and does nothing.
    engine::Ref<StreamVideo> self(this);
    player->prepareCompleted.push_back([self](engine::VideoPlayer*) {
        if (StreamVideo* v = self.get()) v->OnPrepared();
    });
    player->loopPointReached.push_back([self](engine::VideoPlayer*) {
        if (StreamVideo* v = self.get()) v->OnEnd();
    });
    player->started.push_back([self](engine::VideoPlayer*) {
        if (StreamVideo* v = self.get(); v && v->replay) Debug::Log("Playing Video", DLogType::Log);
    });
    // The skip button is a sibling of the picture object, so it is looked up from the parent. It
    // starts hidden; SkipBtn(true) shows it.
    if (engine::Transform* parent = go->transform()->parent()) {
        if (engine::Transform* skip = parent->Find("SkipBtn")) {
            skipButton = skip->gameObject();
            if (auto* button = skip->gameObject()->GetComponent<engine::ui::UIButton>())
                button->onClick.push_back(engine::ui::EventDelegate(this, [self] {
                    if (StreamVideo* v = self.get()) v->OnClick_Skip();
                }));
            skip->gameObject()->SetActive(false);
        }
    }
}

// Clears the marks of the last playback even when there is no player. replay and openedLoad_ keep
// their values, so preparing a second clip does not open the loading screen again.
void StreamVideo::SetReady(std::string_view fileName) {
    reachEnd = false;
    isClick = false;
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    player->source = engine::VideoSource::Url;
    player->set_url((engine::DataPaths::streamingAssetsPath() / std::string(fileName)).string());
    player->Prepare();
}

bool StreamVideo::IsReady() const {
    const engine::VideoPlayer* player = videoPlayer.get();
    return player && player->isPrepared();
}

// A hidden video object counts as not playing, whatever the player itself reports.
bool StreamVideo::IsPlay() const {
    const engine::VideoPlayer* player = videoPlayer.get();
    return player && gameObject()->activeInHierarchy() && player->isPlaying();
}

void StreamVideo::Play() {
    isClick = false;
    if (UI* ui = UI::Inst())
        if (engine::GameObject* video = ui->VideoObj.get()) video->SetActive(true);
    LoadingVideo_AfterReady();
}

void StreamVideo::DirectPlay_AfterReady() {
    Debug::Log("DirectPlay_AfterReady", DLogType::Log);
    Play();
}

// The frame is set after Play, and only when it is above zero; otherwise the player goes on from
// the position it has.
void StreamVideo::LoadingVideo_AfterReady() {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    player->Play();
    if (StartFrame > 0) player->set_frame(StartFrame);
}

void StreamVideo::SkipBtn(bool on) {
    if (engine::GameObject* skip = skipButton.get()) skip->SetActive(on);
}

// Opens the loading screen at most once in the component's life. A replay returns before
// openedLoad_ is set, so it does not use up that one opening.
void StreamVideo::OnPrepared() {
    // A video played at once (a replay, a story's or a tutorial's) against one prepared to wait
    // on its first frame (the intro before the title).
    Debug::Log(replay ? "Done Preparing Video" : "ReadyVideo Done Preparing Video", DLogType::Log);
    if (openedLoad_ || replay) return;
    openedLoad_ = true;
    Screens& s = screens();
    if (s.loadActive && !s.loadActive() && s.setLoadActive) s.setLoadActive(true);
}

// With no stage, or in a scene other than StartLoading, a skip is treated as the end of the video.
// On the start-loading road it changes the scene itself, so neither OnEnd nor endCallBack runs.
void StreamVideo::OnClick_Skip() {
    if (isClick) return;
    StageFlow* stage = StageFlow::Current();
    if (!stage || stage->CurrentSceneType() != EUtil::SceneType::StartLoading) {
        isClick = true;
        OnEnd();
        return;
    }
    // Returns before isClick is set, so a press refused during the first tutorial does not block a
    // later one.
    if (ReadDataManager::isFirstTutorial) return;
    isClick = true;
    Debug::Log("Intro video skipped", DLogType::Log);
    SkipBtn(false);
    SetVideoOff();
    if (screens().setLoadActive) screens().setLoadActive(false);
    stage->Next(EUtil::SceneType::Title, CFunc::StartSceneName, 0);
}

// The callback is moved out and the member cleared before the call. It therefore runs once, and a
// callback that sets a new one through SetEndCallBack does not lose it.
void StreamVideo::OnEnd() {
    reachEnd = true;
    if (auto callback = std::move(endCallBack)) {
        endCallBack = nullptr;
        callback();
    }
    if (replay) {
        replay = false;
        SetVideoOff();
        return;
    }
    // The title stands alone, as after a skip: the start-up loading screen under the intro closes,
    // or its connecting line and version stay over the title's buttons.
    Screens& s = screens();
    if (s.loadActive && s.loadActive() && s.setLoadActive) s.setLoadActive(false);
    if (s.openTitle) s.openTitle();
    if (UI* ui = UI::Inst())
        if (engine::Camera* touch = ui->Touch_camera.get()) touch->gameObject()->SetActive(true);
    SetVideoOff();
    Debug::Log("Done Playing Video", DLogType::Log);
}

// Stops and hides only: endCallBack stays set if it has not run, and reachEnd is not changed.
void StreamVideo::SetVideoOff() {
    if (engine::VideoPlayer* player = videoPlayer.get()) player->Stop();
    SkipBtn(false);
    if (UI* ui = UI::Inst())
        if (engine::GameObject* video = ui->VideoObj.get()) video->SetActive(false);
}

// ---- video boxes -------------------------------------------------------------------------------

void StreamVideoBox::SetStart(std::shared_ptr<const engine::VideoClip> clip, engine::VideoPlayer* player) {
    // A given player replaces the stored one. With null, the stored player is used, then one on
    // this object, and only then a new one.
    if (player) videoPlayer = engine::Ref<engine::VideoPlayer>(player);
    if (!videoPlayer) {
        videoPlayer = gameObject()->GetComponent<engine::VideoPlayer>();
        if (!videoPlayer) videoPlayer = gameObject()->AddComponent<engine::VideoPlayer>();
    }
    // The earlier coroutine must end first, or two of them would drive the same player and write
    // the same playing flag.
    PrepareStop();
    playback_ = StartCoroutine(PlayVideo(std::move(clip)));
}

void StreamVideoBox::PrepareStop() {
    if (!playback_.done()) StopCoroutine(playback_);
    playing = false;
}

// The Ref is tested again after every wait, because the player can disappear with its popup
// between frames. A null clip ends the routine before playing is ever set.
engine::Routine StreamVideoBox::PlayVideo(std::shared_ptr<const engine::VideoClip> clip) {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) co_return;
    player->playOnAwake = false;
    player->isLooping = true;
    player->set_clip(std::move(clip));
    if (!player->clip()) co_return;
    player->Prepare();
    while (videoPlayer && !videoPlayer->isPrepared()) co_await engine::NextFrame{};
    if (!videoPlayer) co_return;
    Debug::Log("Done Preparing Video", DLogType::Log);
    // For a box the start value is passed as a time, not as a frame number.
    videoPlayer->set_time(StartFrame);
    videoPlayer->Play();
    playing = true;
    Debug::Log("Playing Video", DLogType::Log);
    while (videoPlayer && videoPlayer->isPlaying()) co_await engine::NextFrame{};
    playing = false;
    Debug::Log("Done Playing Video", DLogType::Log);
}

// Get may add the StreamVideo component as a side effect of this question.
bool CFunc::IsVideoPlay() {
    StreamVideo* v = StreamVideo::Get();
    return v && v->IsPlay();
}

bool CFunc::SetVideoOpen(std::string_view fileName, int32_t startTime) {
    // The player wakes with its object: show the video object before reaching it.
    if (UI* ui = UI::Inst())
        if (engine::GameObject* video = ui->VideoObj.get()) video->SetActive(true);
    StreamVideo* v = StreamVideo::Get();
    if (!v) return false;
    // The device's player loops the clip and its callers close it at the loop point; here the
    // clip plays once and its end runs the end action and closes the player, so a video nobody
    // taps cannot hold a story or a tutorial for good.
    v->replay = true;
    v->StartFrame = startTime;
    v->SetReady(fileName);
    v->Play();
    v->SkipBtn(false);
    return true;
}

void RegisterIntroVideo() {
    // The built-in clips: any ".mp4" of the application's own folder.
    engine::VideoPlayer::SetUrlResolver([](std::string_view url) -> engine::VideoClipPtr {
        // The length test comes first because size() - 4 would wrap around on a shorter url.
        // "videos/Title.mp4" gives a clip named "Title.mp4", and a url without a slash is used
        // whole. The match is case-sensitive.
        if (url.size() < 4 || url.substr(url.size() - 4) != ".mp4") return nullptr;
        const size_t slash = url.find_last_of('/');
        return engine::MakeVideoClip(std::string(url.substr(slash == std::string_view::npos ? 0 : slash + 1)),
                                     StreamVideo::kIntroSeconds);
    });
    // Turns a function on the player into a hook without arguments that does nothing when there is
    // no player.
    auto with = [](auto f) {
        return [f] {
            if (StreamVideo* v = StreamVideo::Get()) f(*v);
        };
    };
    auto& web = WebApiManager::hooks();
    web.setVideoObjEnable = [] {
        if (UI* ui = UI::Inst())
            if (engine::GameObject* video = ui->VideoObj.get()) video->SetActive(true);
    };
    web.setVideoReady = [](const std::string& fileName) {
        if (StreamVideo* v = StreamVideo::Get()) v->SetReady(fileName);
    };
    // The help popup's clips of the "movies" category. As with sounds, a movie asset is its
    // length in seconds; any other bytes (an encoded stream) play nothing, said in the log.
    UIVideoPopup::neighbours().loadClip = [](std::string_view category, std::string_view name) -> engine::VideoClipPtr {
        // The asset's text is read as a number: "12.5" makes a clip of 12.5 seconds.
        const GameAssetPtr asset = ResourceLoader::Load(category, name);
        if (!asset || asset->kind != GameAsset::Kind::Binary) return nullptr;
        const auto length = base::CsFormat::ParseFloat(asset->text);
        if (!length) {
            Debug::LogError("[VideoLoadError] not a video clip : " + asset->name);
            return nullptr;
        }
        return engine::MakeVideoClip(asset->name, *length);
    };
    UIVideoPopup::neighbours().setStart = [](UIVideoPopup& popup) {
        // The popup keeps one box, so a second start stops the first one's coroutine.
        auto* box = popup.gameObject()->GetComponent<StreamVideoBox>();
        if (!box) box = popup.gameObject()->AddComponent<StreamVideoBox>();
        box->StartFrame = popup.StartFrame;
        box->SetStart(popup.videoToPlay, popup.videoPlayer.get());
    };
    auto& replay = ReplayDownload::hooks();
    replay.videoSkipBtnOn = with([](StreamVideo& v) { v.SkipBtn(true); });
    replay.videoSkipBtnOff = with([](StreamVideo& v) { v.SkipBtn(false); });
    replay.IsVideoReady = [] {
        StreamVideo* v = StreamVideo::Get();
        return v && v->IsReady();
    };
    replay.clearVideoReachEnd = with([](StreamVideo& v) { v.reachEnd = false; });
    replay.setVideoReadyOpen = with([](StreamVideo& v) { v.DirectPlay_AfterReady(); });
    replay.ReadyAfterPlay = with([](StreamVideo& v) { v.Play(); });
    replay.SetVideoEndCallBack = [](std::function<void()> callback) {
        if (StreamVideo* v = StreamVideo::Get()) v->SetEndCallBack(std::move(callback));
    };
    replay.SetVideoClose = with([](StreamVideo& v) { v.SetVideoOff(); });
    // Only sets the url; preparing and playing are separate steps for the caller.
    replay.setVideoSource = [](const std::string& url) {
        if (StreamVideo* v = StreamVideo::Get())
            if (engine::VideoPlayer* player = v->videoPlayer.get()) player->set_url(url);
    };
}
