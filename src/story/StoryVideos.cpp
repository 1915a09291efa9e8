/*
 * Plays two videos through engine video players: a clip under the battle background, and files
 * from the streaming assets folder on a shared "SubVideo" object under the UI root. The StoryVideo
 * functions find or create these objects and start them, and the components wait in coroutines,
 * frame by frame, until the player is prepared. The battle video reports its end by clearing
 * CFunc::ScreenState.IsBattleVideoPlay. The sub video either starts in one step, or is readied,
 * polled with IsSubVideoReady and then opened; reaching its end calls OnReachEnd.
 */
#include "story/StoryVideos.h"

#include "battle/board/BattleSceneBg.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "sound/SoundManager.h"
#include "state/StageFlow.h"
#include "enums/SystemEnums.h"
#include "sound/qoPlaySound.h"
#include "story/StreamVideo.h"
#include "diagnostics/Debug.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Video.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/RenderTexture.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"

namespace {

SoundManager* StoryVideoSound() { return SoundManager::Current(); }

// The player gets this as its URL, but it is a plain file path with no scheme in front.
std::string StoryVideoUrl(std::string_view fileName) {
    return (engine::DataPaths::streamingAssetsPath() / std::string(fileName)).string();
}

// While it is only being prepared, the sub video sits in the lower layer although its object is
// active; opening it moves it above the popups.
constexpr std::string_view kSubVideoBelowLayer = "Default";
constexpr std::string_view kSubVideoAboveLayer = "UIPopupUpUP";
constexpr int32_t kSubVideoAboveDepth = 9000;

}  // namespace

// ---- battle background video --------------------------------------------------------------------

void StreamBattleVideo::Awake() {
    engine::GameObject* go = gameObject();
    videoPlayer = go->GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) videoPlayer = go->AddComponent<engine::VideoPlayer>();
    videoPlayer->playOnAwake = false;
    // The callback is stored in the player, so it holds a Ref instead of a bare this and does
    // nothing once the component is gone.
    engine::Ref<StreamBattleVideo> self(this);
    videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer*) {
        if (StreamBattleVideo* v = self.get()) v->EndReached();
    });
}

bool StreamBattleVideo::Playing() const {
    const engine::VideoPlayer* player = videoPlayer.get();
    return player && player->isPlaying();
}

void StreamBattleVideo::SetStart() {
    if (!playback_.done()) StopCoroutine(playback_);
    // Must be set before the coroutine starts: without a clip PlayVideo goes straight to
    // CheckOver, which ignores calls while running_ is false.
    running_ = true;
    playback_ = StartCoroutine(PlayVideo());
}

engine::Routine StreamBattleVideo::PlayVideo() {
    engine::GameObject* go = gameObject();
    if (!audioSource) {
        audioSource = go->GetComponent<engine::AudioSource>();
        if (!audioSource) audioSource = go->AddComponent<engine::AudioSource>();
    }
    engine::VideoPlayer* player = videoPlayer.get();
    audioSource->playOnAwake = false;
    audioSource->Pause();
    player->playOnAwake = false;
    // With looping off, isPlaying turns false at the end, which ends the playing loop below and
    // leads to CheckOver.
    player->isLooping = false;
    player->source = engine::VideoSource::VideoClip;
    player->set_clip(videoToPlay);
    // Without a clip the player would never prepare and the battle would wait on it for good.
    if (!player->clip()) {
        Debug::Log("StreamBattleVideo: no clip to play", DLogType::Warning);
        CheckOver();
        co_return;
    }
    player->Prepare();
    while (videoPlayer && !videoPlayer->isPrepared()) co_await engine::NextFrame{};
    // The player can be destroyed during the wait, so from here on it is reached through the
    // reference again, not through the raw pointer taken above.
    if (!videoPlayer) co_return;
    Debug::Log("Done Preparing Video", DLogType::Log);
    // StartFrame is applied as a position in time, not as a frame index.
    videoPlayer->set_time(StartFrame);
    videoPlayer->Play();
    if (audioSource) {
        audioSource->set_volume(qoPlayBgmSound::soundVolume());
        audioSource->Play();
    }
    Debug::Log("Playing Video", DLogType::Log);
    while (videoPlayer && videoPlayer->isPlaying()) {
        // Repeated each frame, so music that something else starts during the clip is paused
        // again.
        if (SoundManager* sound = StoryVideoSound()) sound->Pause_Music();
        co_await engine::NextFrame{};
    }
    CheckOver();
}

void StreamBattleVideo::EndReached() {
    if (engine::VideoPlayer* player = videoPlayer.get()) player->Stop();
    CheckOver();
}

void StreamBattleVideo::CheckOver() {
    // The end event and the playing routine both arrive here at the end: report it once.
    if (!running_) return;
    running_ = false;
    // Hiding the object also stops its coroutines. PlayVideo loses nothing by this, as CheckOver
    // is its last step.
    gameObject()->SetActive(false);
    CFunc::ScreenState.IsBattleVideoPlay = false;
    Debug::Log("Done Playing Video", DLogType::Log);
}

void StreamBattleVideo::OnClickBtn() {
    // A skip also ends the playback: hiding the object alone would stop the routine that clears
    // the flag, and the card skill waiting on it would never go on.
    if (engine::VideoPlayer* player = videoPlayer.get()) player->Stop();
    if (engine::AudioSource* audio = audioSource.get()) audio->Stop();
    // The routine must be stopped before any music starts below, because it pauses the music on
    // every frame it runs.
    if (!playback_.done()) StopCoroutine(playback_);
    StageFlow* stage = StageFlow::Current();
    if (stage && stage->CurrentSceneType() == EUtil::SceneType::Title) {
        if (StreamVideo::screens().openTitle) StreamVideo::screens().openTitle();
        if (UI* ui = UI::Inst())
            if (engine::Camera* touch = ui->Touch_camera.get()) touch->gameObject()->SetActive(true);
    } else if (SoundManager* sound = StoryVideoSound()) {
        const qoTables* tables = RPro::LT();
        // The track follows the arena grade, shifted by one: grade 3 gives track 4, and missing
        // tables count as grade 0 and give track 1. The check below keeps the cast within 1 to
        // kTrackCount - 1.
        const int32_t track = (tables && tables->Userinfo ? tables->Userinfo->ArenaGrade : 0) + 1;
        if (track > 0 && track < SoundManager::kTrackCount) sound->BgmSoundPlay(static_cast<CM_SOUND>(track));
    }
    CheckOver();
    // CheckOver returns early when the playback was already reported, so the object is hidden here
    // for that case too.
    gameObject()->SetActive(false);
}

// ---- sub video -----------------------------------------------------------------------------------

void StreamSubVideo::Awake() {
    engine::GameObject* go = gameObject();
    videoPlayer = go->GetComponent<engine::VideoPlayer>();
    if (!videoPlayer) videoPlayer = go->AddComponent<engine::VideoPlayer>();
    videoPlayer->playOnAwake = false;
    panel = go->GetComponent<engine::ui::UIPanel>();
    // The sub video's picture shows what the player draws.
    if (!videoPlayer->targetTexture)
        if (engine::Transform* t = go->transform()->Find("Texture"))
            if (auto* picture = t->gameObject()->GetComponent<engine::ui::UITexture>()) {
                videoPlayer->renderMode = engine::VideoRenderMode::RenderTexture;
                // The render texture takes the size of the picture widget, and both ends share it:
                // the player draws into it and the widget shows it. A player that already has a
                // target is left as it is.
                videoPlayer->targetTexture =
                    engine::MakeRenderTexture("SubVideoScreen", picture->width(), picture->height());
                picture->mainTexture = videoPlayer->targetTexture;
            }
    engine::Ref<StreamSubVideo> self(this);
    videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer*) {
        StreamSubVideo* v = self.get();
        if (v && v->OnReachEnd) {
            auto onEnd = v->OnReachEnd;  // the delegate may stop and re-arm the video
            onEnd();
        }
    });
}

void StreamSubVideo::SetAbovePopups(bool above) {
    engine::ui::UIPanel* p = panel.get();
    if (!p) return;
    p->sortingLayerName = std::string(above ? kSubVideoAboveLayer : kSubVideoBelowLayer);
    p->set_depth(above ? kSubVideoAboveDepth : 0);
}

// ReadyVideo and PlayWhenPrepared share the one routine_ handle, so starting either cancels the
// other and two waits never drive the same player.
void StreamSubVideo::StopRoutine() {
    if (!routine_.done()) StopCoroutine(routine_);
}

void StreamSubVideo::SetReady(const std::string& url) {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    player->source = engine::VideoSource::Url;
    // An unchanged URL is not set again, so a file that is still prepared can skip Prepare in
    // ReadyVideo.
    if (player->url() != url) player->set_url(url);
    StopRoutine();
    routine_ = StartCoroutine(ReadyVideo());
}

engine::Routine StreamSubVideo::ReadyVideo() {
    // Stays false until the video is prepared and paused on frame 0, so a caller polling
    // IsSubVideoReady cannot open it too early.
    isReady = false;
    engine::VideoPlayer* player = videoPlayer.get();
    player->playOnAwake = false;
    player->isLooping = true;
    if (!player->isPrepared()) player->Prepare();
    while (videoPlayer && !videoPlayer->isPrepared()) co_await engine::NextFrame{};
    if (!videoPlayer) co_return;
    Debug::Log("ReadyVideo Done Preparing Video", DLogType::Log);
    videoPlayer->set_frame(0);
    videoPlayer->Pause();
    isReady = true;
}

// Neither waits for preparation nor checks isReady; it relies on an earlier SetReady having left
// the player paused at the first frame.
void StreamSubVideo::DirectPlay_AfterReady() {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    Debug::Log("DirectPlay_AfterReady", DLogType::Log);
    player->Play();
    if (SoundManager* sound = StoryVideoSound()) sound->Pause_Music();
}

void StreamSubVideo::SetStart(const std::string& url) {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    player->source = engine::VideoSource::Url;
    player->set_url(url);
    // Plays one pass, whereas a video readied through SetReady loops until it is stopped.
    player->isLooping = false;
    StopRoutine();
    routine_ = StartCoroutine(PlayWhenPrepared());
}

engine::Routine StreamSubVideo::PlayWhenPrepared() {
    isReady = false;
    videoPlayer->playOnAwake = false;
    videoPlayer->Prepare();
    while (videoPlayer && !videoPlayer->isPrepared()) co_await engine::NextFrame{};
    if (!videoPlayer) co_return;
    Debug::Log("Done Preparing Video", DLogType::Log);
    videoPlayer->set_time(0);
    videoPlayer->Play();
    Debug::Log("Playing Video", DLogType::Log);
    if (SoundManager* sound = StoryVideoSound()) sound->Pause_Music();
}

void StreamSubVideo::OnCloseV() {
    // Comes first, so that a routine still waiting for preparation cannot start the video after it
    // was closed.
    StopRoutine();
    isReady = false;
    if (engine::VideoPlayer* player = videoPlayer.get()) {
        player->Stop();
        player->set_clip(nullptr);
        // Clearing the URL makes the next SetReady see a difference, so even the same file is set
        // afresh.
        player->set_url({});
    }
    gameObject()->SetActive(false);
}

namespace StoryVideo {

// Returns null only when there is no UI. Otherwise the object is made on first use and left
// hidden, so even IsSubVideoReady or SetSubVideoStop can create it.
StreamSubVideo* SubVideo() {
    UI* ui = UI::Inst();
    if (!ui) return nullptr;
    engine::Transform* root = ui->gameObject()->transform();
    engine::GameObject* go = nullptr;
    if (engine::Transform* found = root->Find("SubVideo")) {
        go = found->gameObject();
    } else {
        go = engine::GameObject::Create("SubVideo", root);
        go->set_layer(engine::ui::Build::kUILayer);
        engine::ui::UIPanel* p = go->AddComponent<engine::ui::UIPanel>();
        p->sortingLayerName = std::string(kSubVideoBelowLayer);
        // The panel and this child must exist before the component is added, since Awake looks up
        // both, the child by the name "Texture".
        engine::ui::Build::Texture(go, "Texture", 1280, 720);
        auto* made = go->AddComponent<StreamSubVideo>();
        go->SetActive(false);
        return made;
    }
    if (auto* v = go->GetComponent<StreamSubVideo>()) return v;
    return go->AddComponent<StreamSubVideo>();
}

void SetSubVideoReady(std::string_view fileName) {
    StreamSubVideo* v = SubVideo();
    if (!v) return;
    // The object is activated before SetReady, because the preparing coroutine needs an active
    // object to run on.
    v->gameObject()->SetActive(true);
    v->SetAbovePopups(false);
    v->SetReady(StoryVideoUrl(fileName));
}

bool IsSubVideoReady() {
    StreamSubVideo* v = SubVideo();
    return v && v->isReady;
}

// The file name is ignored: what plays is the file last given to SetSubVideoReady.
void SetSubVideoOpen(std::string_view, std::function<void()> onEnd) {
    StreamSubVideo* v = SubVideo();
    if (!v) return;
    v->SetAbovePopups(true);
    v->OnReachEnd = std::move(onEnd);
    v->gameObject()->SetActive(true);
    v->DirectPlay_AfterReady();
}

void SetSubVidoReadyAndOpen(std::string_view fileName, std::function<void()> onEnd) {
    StreamSubVideo* v = SubVideo();
    if (!v) return;
    v->SetAbovePopups(true);
    // Set before playback starts, so the end event finds this callback and not the one from an
    // earlier video.
    v->OnReachEnd = std::move(onEnd);
    v->gameObject()->SetActive(true);
    v->SetStart(StoryVideoUrl(fileName));
}

void SetSubVideoStop() {
    if (StreamSubVideo* v = SubVideo()) v->OnCloseV();
}

StreamBattleVideo* BattleVideo() {
    engine::GameObject* node = CFunc::Scene.BattleBG.get();
    auto* bg = node ? node->GetComponent<BattleClient::Board::BattleSceneBg>() : nullptr;
    if (!bg) return nullptr;
    // Created once per battle background and kept in gVideo, so later calls reuse the same object
    // and its clip.
    if (!bg->gVideo) {
        engine::GameObject* go = engine::GameObject::Create("gVideo", node->transform());
        go->set_layer(engine::ui::Build::kUILayer);
        auto* v = go->AddComponent<StreamBattleVideo>();
        v->videoToPlay = engine::MakeVideoClip(std::string(StreamBattleVideo::kClipName),
                                               StreamBattleVideo::kClipSeconds);
        engine::ui::Build::Button(go, "SkipBtn", "Skip", v, &StreamBattleVideo::OnClickBtn);
        go->SetActive(false);
        bg->gVideo = go;
    }
    if (auto* v = bg->gVideo->GetComponent<StreamBattleVideo>()) return v;
    return bg->gVideo->AddComponent<StreamBattleVideo>();
}

void SetBattleVideoOpen(int32_t startFrame) {
    StreamBattleVideo* v = BattleVideo();
    if (!v) {
        Debug::Log("SetBattleVideoOpen: no battle background", DLogType::Warning);
        // A card skill waits on this flag, so it is cleared here too; with no video to play,
        // nothing else in this path would release it.
        CFunc::ScreenState.IsBattleVideoPlay = false;
        return;
    }
    v->gameObject()->SetActive(true);
    // Stored before SetStart, because the coroutine reads it once the clip is prepared.
    v->StartFrame = startFrame;
    v->SetStart();
}

}  // namespace StoryVideo
