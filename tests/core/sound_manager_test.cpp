/*
 * Drives the sound manager and the sound components against assets built in memory, stepping
 * frames by hand so that playback and fades can be measured in seconds. The first fixture hands
 * the manager two music sources; a cross-fade moves the music from one to the other, and
 * audio_music_main tells which one holds the current track. Volumes pass through PlayerPrefs and
 * static setters, so a test sets the values it depends on. The last fixture serves the sound
 * bundle from a loopback server that answers only after a release, so sounds can be asked for
 * before, during and after the download.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AppRootTestSupport.h"
#include "data/BundleDownload.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleCache.h"
#include "support/CFuncStateFixture.h"
#include "support/LoopbackHttpServer.h"
#include "core/LocalSettingKeys.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/UITools.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/CFunc_HelperState.h"

namespace sound_manager_test {

namespace {

using engine::AudioSource;

// Builds the manager with known clip lengths, so the numbers the tests expect (30, 60, 0.25 and
// 1.5 seconds) come from SetUp.
class SoundManagerTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        assets_.AddBuiltIn("Resource/Sound/Bgm_Load", "30");
        assets_.AddSound("sound", "Bgm_Title", 60.0f);
        assets_.AddSound("sound", "Bgm_Summon", 60.0f);
        assets_.AddSound("sound", "Click", 0.25f);
        assets_.AddSound("voicejp", "Voice_Sai", 1.5f, "_jp.ogg");
        // The explicit count of 8 keeps the bytes after the first NUL; built from the bare
        // literal, the string would end after four characters.
        assets_.AddSoundBytes("sound", "Bgm_Guild", std::string("OggS\0\2\0\0", 8));
        assets_.Install();
        auto* go = engine::GameObject::Create("Sound");
        music_ = go->AddComponent<AudioSource>();
        music2_ = go->AddComponent<AudioSource>();
        sound_ = go->AddComponent<SoundManager>();
        // Both sources are assigned before Initialize and live on the same object as the manager.
        // The tests compare them with audio_music_main to see which one took over.
        sound_->audio_music = music_;
        sound_->audio_music2 = music2_;
        // The fade tests count on this value: at full volume a cross-fade lasts 2 seconds.
        sound_->fadeTime = 2.0f;
        sound_->Initialize();
    }

    // Frames of dt until the cross-fade ends; answers the seconds it took.
    double FadeSeconds(double dt = 0.05) {
        // The 60-second cap ends the loop when a fade never finishes, so the caller's expectation
        // fails instead of the run hanging. Time is counted in whole frames, so the answer can
        // exceed the true length by up to one dt.
        double t = 0.0;
        while (sound_->IsFading() && t < 60.0) {
            Frame(dt);
            t += dt;
        }
        return t;
    }

    TestAssets assets_;
    AudioSource* music_ = nullptr;
    AudioSource* music2_ = nullptr;
    SoundManager* sound_ = nullptr;
};

// A clip is its length; an asset of other bytes loads as no clip, and the log names it.
TEST_F(SoundManagerTest, ASoundAssetThatIsNoLengthLoadsNoClipAndIsLogged) {
    const engine::AudioClipPtr clip = SoundManager::LoadClip("sound", "Click");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.25f);
    EXPECT_FALSE(SoundManager::LoadClip("sound", "Bgm_Guild"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[SoundLoadError] not an audio clip : Bgm_Guild"));
}

// The volume is written straight to PlayerPrefs, past the manager, and the playing source follows
// one frame later. The manager therefore has to read the stored value again while music plays.
TEST_F(SoundManagerTest, MusicPlaysAtHalfVolumeUntilAVolumeIsStored) {
    EXPECT_FLOAT_EQ(sound_->MusicVolume(), 0.5f);
    sound_->Play_Music(CM_SOUND::BGM_TITLE, true);
    Frame();
    EXPECT_TRUE(music_->isPlaying());
    EXPECT_FLOAT_EQ(music_->volume(), 0.5f);
    engine::PlayerPrefs::SetFloat(LocalSettingKeys::BGMSound, 0.8f);
    Frame();
    EXPECT_FLOAT_EQ(music_->volume(), 0.8f);
}

// The incoming track rises by one unit of volume per fadeTime and stops at the music volume,
// so the cross-fade's length scales with the volume.
TEST_F(SoundManagerTest, TheCrossFadeLengthScalesWithTheVolume) {
    struct Case {
        float volume;
        double seconds;
    };
    // With fadeTime 2, volume 0.5 is reached after 0.5 x 2 = 1 second and 0.25 after half a
    // second. The tolerance is one 0.05 frame plus a little rounding.
    for (Case c : {Case{1.0f, 2.0}, Case{0.5f, 1.0}, Case{0.25f, 0.5}}) {
        sound_->MusicVolume(c.volume);
        AudioSource* before = sound_->audio_music_main.get();
        // The second and third rounds ask for the track that is already playing, and it still has
        // to fade across to the other source.
        sound_->BgmSoundPlay(CM_SOUND::Bgm_Summon);
        EXPECT_NEAR(FadeSeconds(), c.seconds, 0.051) << c.volume;
        AudioSource* after = sound_->audio_music_main.get();
        EXPECT_NE(after, before);
        EXPECT_FLOAT_EQ(after->volume(), c.volume);
        EXPECT_FALSE(before->isPlaying());
        EXPECT_TRUE(sound_->Play_MusicIsPlaying(CM_SOUND::Bgm_Summon));
    }
}

TEST_F(SoundManagerTest, TheFadeRunsInRealTime) {
    sound_->MusicVolume(1.0f);
    // With the time scale at zero, a fade counted in scaled time would never advance and
    // FadeSeconds would run to its 60-second cap.
    engine::Time::set_timeScale(0.0f);
    sound_->BgmSoundPlay(CM_SOUND::BGM_TITLE);
    EXPECT_NEAR(FadeSeconds(), 2.0, 0.051);
}

TEST_F(SoundManagerTest, WithMusicOffAFadeWritesZeroAndStaysSilent) {
    sound_->MusicVolume(0.7f);
    sound_->Play_MusicOff();
    sound_->BgmSoundPlay(CM_SOUND::BGM_TITLE);
    Frame();
    // The default of -1 tells a stored zero from a key that is absent, so this passes only if 0
    // was really written over the 0.7.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(music_->volume(), 0.0f);
    EXPECT_FLOAT_EQ(music2_->volume(), 0.0f);
}

TEST_F(SoundManagerTest, TrackNamesAndBadTrackNumbers) {
    EXPECT_EQ(sound_->GetBGMIndex("Bgm_Ingame_Ship"), CM_SOUND::BGM_Ingame_Ship);  // 9, not 33
    // An unknown name answers SOUND_MAX, and BgmSoundPlay has to take that value as a request to
    // do nothing: no fade starts and the title track goes on.
    EXPECT_EQ(sound_->GetBGMIndex("Bgm_Nowhere"), CM_SOUND::SOUND_MAX);
    sound_->Play_Music(CM_SOUND::BGM_TITLE, true);
    sound_->BgmSoundPlay(sound_->GetBGMIndex("Bgm_Nowhere"));  // keeps the music
    EXPECT_FALSE(sound_->IsFading());
    EXPECT_TRUE(sound_->Play_MusicIsPlaying(CM_SOUND::BGM_TITLE));
    EXPECT_EQ(sound_->GetAudioClip(99), nullptr);
    EXPECT_FLOAT_EQ(sound_->SoundLength(CM_SOUND::BGM_START), 30.0f);  // the built-in start track
    // Bgm_Summon has a 60-second clip, but nothing has played it here, and its life time reads 0.
    EXPECT_FLOAT_EQ(sound_->GetLifeTime(CM_SOUND::Bgm_Summon), 0.0f);
}

// The in-battle lowering stays in memory: the player's stored volume is never replaced, so a
// second lowering saves the real volume and a quit while lowered loses nothing.
TEST_F(SoundManagerTest, TheTemporaryLoweringNeverReachesTheStore) {
    Managers* managers = nullptr;
    (void)managers;
    sound_->MusicVolume(1.0f);
    sound_->Play_Music(CM_SOUND::BGM_TITLE, true);
    CFunc::VolumeSet(0.2f);
    CFunc::VolumeSet(0.2f);
    Frame();
    EXPECT_FLOAT_EQ(music_->volume(), 0.2f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound), 1.0f);
    // The reset must bring back 1.0. Had the second VolumeSet saved the volume then in force, 0.2
    // would be restored and the music would stay quiet.
    CFunc::VolumeReset();
    Frame();
    EXPECT_FLOAT_EQ(music_->volume(), 1.0f);
    EXPECT_FALSE(CFunc::Work.IsVolumeSet);
}

// The object is named after the sound it plays, and a second request for that name must reuse the
// very same clip pointer. An empty or unknown name returns length 0, and afterwards the player
// holds no clip, so an old sound can't be replayed by mistake.
TEST_F(SoundManagerTest, SoundEffectsKeepTheirClipWhileTheObjectBearsItsName) {
    auto* go = engine::GameObject::Create("Click");
    auto* player = go->AddComponent<qoPlaySound>();
    EXPECT_FLOAT_EQ(sound_->PlaySound("Click", player), 0.25f);
    auto first = player->saveclip;
    EXPECT_FLOAT_EQ(sound_->PlaySound("Click", player), 0.25f);
    EXPECT_EQ(player->saveclip, first);
    EXPECT_FLOAT_EQ(sound_->PlaySound("", player), 0.0f);
    EXPECT_FLOAT_EQ(sound_->PlaySound("NoSuchSound", player), 0.0f);
    EXPECT_EQ(player->saveclip, nullptr);
}

TEST_F(SoundManagerTest, VoicesNeedAVoicePackAndShowTheBalloonAnyway) {
    auto* voice = engine::GameObject::Create("Voice")->AddComponent<qoVoiceSound>();
    int balloons = 0;
    // The line lookup and the balloon are static hooks, replaced here so that PlayVoice needs no
    // unit data or interface. Any unit id gets the same line.
    SoundManager::hooks().unitVoiceLine = [](int32_t, EUtil::DialogueType) {
        return SoundManager::VoiceLine{"idle", "Voice_Sai", "Hello"};
    };
    SoundManager::hooks().showBalloon = [&](int32_t, const SoundManager::VoiceLine& line, float, bool) {
        EXPECT_EQ(line.story, "Hello");
        ++balloons;
    };
    // Without a voice pack the length is 0, yet the balloon hook must still run once. With
    // "voicejp" chosen, the same call finds the 1.5-second clip and plays it.
    CFunc::Mirror.SelectVoice = "none";
    EXPECT_FLOAT_EQ(sound_->PlayVoice(1000001, voice, true, false), 0.0f);
    EXPECT_EQ(balloons, 1);
    CFunc::Mirror.SelectVoice = "voicejp";
    EXPECT_FLOAT_EQ(sound_->PlayVoice(1000001, voice, true, false), 1.5f);
    ASSERT_NE(voice->audiosource(), nullptr);
    EXPECT_TRUE(voice->audiosource()->isPlaying());
    EXPECT_FLOAT_EQ(CFunc::SetEventVoice("Voice_Sai", nullptr), 0.0f);
}

// Adds nothing to the fixture; it only groups the component tests under a suite name of their own.
class SoundComponentsTest : public SoundManagerTest {};

TEST_F(SoundComponentsTest, AnEffectBelowAHundredthIsNotPlayed) {
    // The two volumes multiply: 0.01 x 0.5 = 0.005 is under the threshold, so Play doesn't even
    // obtain a source. At 0.8 the product is 0.4, which is the volume the shared one-shot source
    // receives.
    engine::ui::UITools::set_soundVolume(0.01f);
    auto* player = engine::GameObject::Create("fx")->AddComponent<qoPlaySound>();
    player->saveclip = engine::MakeAudioClip("Click", 0.25f);
    player->volume = 0.5f;
    player->Play();
    EXPECT_EQ(player->audiosource(), nullptr);
    engine::ui::UITools::set_soundVolume(0.8f);
    player->Play();
    ASSERT_NE(player->audiosource(), nullptr);
    EXPECT_EQ(player->audiosource(), engine::Audio::OneShotSource());
    EXPECT_FLOAT_EQ(player->audiosource()->oneShots().back().volume, 0.4f);
}

TEST_F(SoundComponentsTest, ADelayedEffectPlaysOnItsOwnSource) {
    auto* go = engine::GameObject::Create("fx");
    auto* player = go->AddComponent<qoPlaySound>();
    player->saveclip = engine::MakeAudioClip("Click", 1.0f);
    player->DealyTime = 0.3f;
    player->Play();
    AudioSource* own = go->GetComponent<AudioSource>();
    ASSERT_NE(own, nullptr);
    // A delayed effect needs a source on its own object, unlike the immediate one, which goes
    // through the shared one-shot source.
    EXPECT_NE(own, engine::Audio::OneShotSource());
    // Two frames of 0.1 reach 0.2 seconds, still inside the 0.3 delay, so the position stays at 0.
    // Three more reach 0.5, and the clip has begun to move.
    RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(own->time(), 0.0f);
    RunFrames(3, 0.1);
    EXPECT_GT(own->time(), 0.0f);
}

TEST_F(SoundComponentsTest, ANewVoiceCutsOffTheOneBefore) {
    qoVoiceSound::SetSoundVolume(0.6f);
    auto* voice = engine::GameObject::Create("v")->AddComponent<qoVoiceSound>();
    voice->saveclip = engine::MakeAudioClip("a", 5.0f);
    voice->Play();
    // One second into a five-second clip the source is clearly mid-play, so a position of 0 after
    // the next Play proves a restart with the new clip.
    RunFrames(10, 0.1);
    voice->saveclip = engine::MakeAudioClip("b", 5.0f);
    voice->Play();
    EXPECT_EQ(voice->audiosource()->clip()->name, "b");
    EXPECT_FLOAT_EQ(voice->audiosource()->time(), 0.0f);
    EXPECT_FLOAT_EQ(voice->audiosource()->volume(), 0.6f);
}

TEST_F(SoundComponentsTest, SceneMusicReadsItsOwnDefaultAndAnEmptyListNeverPlays) {
    // No volume has been stored yet, and the two readers fall back differently: scene music to
    // 1.0, the manager to 0.5.
    EXPECT_FLOAT_EQ(qoPlayBgmSound::soundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound_->MusicVolume(), 0.5f);
    auto* empty = engine::GameObject::Create("bgm")->AddComponent<qoPlayBgmSound>();
    RunFrames(3);
    EXPECT_EQ(empty->audiosource(), nullptr);
    auto* go = engine::GameObject::Create("bgm2");
    // The object stays inactive while its list is filled, because the component starts playing on
    // activation and would otherwise find the list empty.
    go->SetActive(false);
    auto* bgm = go->AddComponent<qoPlayBgmSound>();
    bgm->audioClip = {engine::MakeAudioClip("x", 1.0f)};
    bgm->IsLoop = false;
    go->SetActive(true);
    ASSERT_NE(bgm->audiosource(), nullptr);
    EXPECT_TRUE(bgm->audiosource()->isPlaying());
    // Fifteen frames of 0.1 make 1.5 seconds, past the end of the one-second clip. Looping is off,
    // so a source still playing must have been started again.
    RunFrames(15, 0.1);  // the track ended and the next random one started
    EXPECT_TRUE(bgm->audiosource()->isPlaying());
}


// The first download goes on under the title: the title's music is asked for before the sound
// bundle is stored. The sound manager and the bundle step as the client has them, the bundle
// served by a loopback server that holds the sound bundle back until the test lets it go.
class MusicBeforeItsBundleTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        // The bundle cache, loaded bundles, loader and resource table are process-wide, so they
        // are reset before this fixture fills them. The cache root lies in the test's own data
        // folder.
        engine::AssetBundleCache::SetRoot(dataFolder() / "bundles");
        engine::AssetBundle::ResetForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(std::string_view(
            R"({"Bgm_Title.ogg":"sound\\Bgm\\Bgm_Title.ogg","Bgm_Summon.ogg":"sound\\Bgm\\Bgm_Summon.ogg",)"
            R"("Click.ogg":"sound\\Fx\\Click.ogg"})")));
        engine::BundleContainer c;
        c.name = "sound";
        c.version = "2";
        // Every asset gets the text "60" as its length, so in this fixture Click lasts 60 seconds
        // and not 0.25.
        for (const char* track : {"Bgm_Title.ogg", "Bgm_Summon.ogg", "Click.ogg"})
            c.assets.push_back({engine::BundleAsset::Kind::Binary, track, "", "60"});
        const std::string bytes = c.Write();
        // The bytes are captured by value because the handler runs after SetUp has returned. It
        // blocks until the release, which keeps the bundle in the arriving state for as long as a
        // test wants.
        server_.Get("/bundle/sound-aos-2", [this, bytes](const testhttp::Request&, testhttp::Reply& r) {
            server_.WaitForRelease();
            r.Send(200, bytes);
        });

        auto* managers = engine::GameObject::Create("Managers");
        bundles_ = managers->AddComponent<BundleDownload>();
        bundles_->Initialize();
        bundles_->SetBundleList({{"sound", server_.Url("/bundle/sound-aos-2"), static_cast<int32_t>(bytes.size())}},
                                {"sound"});
        bundles_->InstallAsBundleSource();
        music_ = managers->AddComponent<engine::AudioSource>();
        music2_ = managers->AddComponent<engine::AudioSource>();
        sound_ = managers->AddComponent<SoundManager>();
        sound_->audio_music = music_;
        sound_->audio_music2 = music2_;
        sound_->Initialize();
        sound_->MusicVolume(1.0f);

        bundles_->TotalAssetBundleLoad();
        Frame();
        // The tests below rely on starting in mid-download; if the bundle isn't arriving, their
        // silence would prove nothing.
        ASSERT_TRUE(bundles_->Arriving("sound"));
    }
    void TearDown() override {
        // A test that ends early may leave the handler waiting, so it is released before the
        // server is stopped.
        server_.Release();
        server_.Stop();
        CFuncStateFixture::TearDown();
        engine::AssetBundle::ResetForTests();
        engine::AssetBundleCache::ResetForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
    }

    // Frames (with the transfer's own time between them) until the download run has ended.
    void StoreTheBundle() {
        server_.Release();
        // The transfer runs in real time while frames are simulated, so the limit uses the steady
        // clock and each turn sleeps a millisecond to let the server work.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (bundles_->IsBundleDownloadFirst() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(bundles_->IsBundleDownloadFirst());
        // 150 frames of 0.02 give 3 simulated seconds.
        RunFrames(150, 0.02);  // the cross-fade to its end
    }
    // Counts every error in the log, whatever its source, so a test expecting 0 also catches
    // messages from the loader and the download.
    int Errors() const { return CountLogs(engine::LogType::Error); }

    testhttp::LoopbackHttpServer server_;
    BundleDownload* bundles_ = nullptr;
    engine::AudioSource* music_ = nullptr;
    engine::AudioSource* music2_ = nullptr;
    SoundManager* sound_ = nullptr;
};

TEST_F(MusicBeforeItsBundleTest, TheTitleMusicStartsOnceItsBundleIsStoredAndNothingIsLogged) {
    sound_->BgmSoundPlay(CM_SOUND::BGM_TITLE);
    RunFrames(10);
    EXPECT_FALSE(music_->isPlaying());
    EXPECT_FALSE(music2_->isPlaying());
    // An effect of the same bundle is not heard yet, and not remembered as missing.
    auto* fx = engine::GameObject::Create("Click")->AddComponent<qoPlaySound>();
    EXPECT_FLOAT_EQ(sound_->PlaySound("Click", fx), 0.0f);
    EXPECT_EQ(Errors(), 0);

    StoreTheBundle();
    EXPECT_TRUE(sound_->Play_MusicIsPlaying(CM_SOUND::BGM_TITLE));
    EXPECT_FLOAT_EQ(sound_->audio_music_main->volume(), 1.0f);
    // The same player that got 0 before now gets the full length, which shows that the early miss
    // was not cached.
    EXPECT_FLOAT_EQ(sound_->PlaySound("Click", fx), 60.0f);
    EXPECT_EQ(Errors(), 0);
}

// Any asset of a bundle still downloading, asked for through the resource loader (as pictures
// and templates are), answers nothing without an error and is there once the bundle is stored.
TEST_F(MusicBeforeItsBundleTest, AnyAssetOfABundleStillDownloadingComesOnceStoredWithNoError) {
    // Asking three times checks that repeated misses neither log an error nor mark the asset as
    // absent.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ResourceLoader::Load("sound", "Click"), nullptr);
    EXPECT_EQ(bundles_->LoadBundle("sound"), nullptr);
    EXPECT_EQ(Errors(), 0);
    StoreTheBundle();
    EXPECT_NE(ResourceLoader::Load("sound", "Click"), nullptr);
    EXPECT_EQ(Errors(), 0);
}

// The loading popup made when the player agrees to the download asks for its pictures before the
// download has started: they are arriving, not missing.
TEST_F(MusicBeforeItsBundleTest, TheLoadingPopupOfTheAgreedDownloadAsksForItsPicturesWithNoError) {
    // Takes back the download SetUp began, so that DownloadOK_ starts from the state before any
    // transfer.
    bundles_->StopTotalDownloadAndCache();
    bundles_->IsBundleDownloadFirst(false);
    int asked = 0;
    // The hook must run inside DownloadOK_ itself: no frame passes before the count is checked. It
    // holds a reference to a local, so it is cleared straight after the call.
    BundleDownload::hooks().recreateLoadingPopup = [&asked] {
        ++asked;
        EXPECT_EQ(ResourceLoader::Load("sound", "Click"), nullptr);
    };
    bundles_->DownloadOK_();
    BundleDownload::hooks().recreateLoadingPopup = nullptr;
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Errors(), 0);
    StoreTheBundle();
    EXPECT_NE(ResourceLoader::Load("sound", "Click"), nullptr);
}

// The music asked for last is the one that plays, however many wait for the bundle.
TEST_F(MusicBeforeItsBundleTest, OnlyTheLastMusicAskedForPlaysWhenTheBundleComes) {
    sound_->BgmSoundPlay(CM_SOUND::BGM_TITLE);
    RunFrames(5);
    // The second request comes while the first still waits, so the title track must be dropped and
    // not started when the bundle arrives.
    sound_->BgmSoundPlay(CM_SOUND::Bgm_Summon);
    StoreTheBundle();
    EXPECT_TRUE(sound_->Play_MusicIsPlaying(CM_SOUND::Bgm_Summon));
    // Once the fade is over, at most one source may still be playing; two would mean that both
    // waiting requests were honoured.
    EXPECT_FALSE(music_->isPlaying() && music2_->isPlaying());
    EXPECT_EQ(Errors(), 0);
}

}  // namespace

}  // namespace sound_manager_test
