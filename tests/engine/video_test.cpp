/*
 * Drives a video player frame by frame and checks its clock, its picture index and the order of
 * its events. Each test takes a silent player from the fixture, gives it a clip or an address, and
 * calls Play or Prepare. Preparing uses up one frame, so playing time is the number of frames run
 * less one, times the step. Handlers on the player append to a shared list of steps that the tests
 * compare.
 */
#include "engine/Video.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace video_test {

namespace {

using engine::VideoPlayer;

class VideoTest : public EngineTest {
protected:
    void TearDown() override {
        // The resolver is set on the class, not on one player, so it would carry over into the
        // next test if it were not cleared.
        VideoPlayer::SetUrlResolver({});
        EngineTest::TearDown();
    }
    VideoPlayer* NewPlayer(bool loop = false) {
        auto* go = engine::GameObject::Create("Video");
        auto* p = go->AddComponent<VideoPlayer>();
        // Nothing may start by itself, so that the first recorded step comes from the test's own
        // call.
        p->playOnAwake = false;
        p->isLooping = loop;
        p->targetTexture = engine::MakeRenderTexture("rt", 640, 360);
        p->prepareCompleted.push_back([this](VideoPlayer*) { steps.push_back("prepared"); });
        p->started.push_back([this](VideoPlayer*) { steps.push_back("started"); });
        p->loopPointReached.push_back([this](VideoPlayer*) { steps.push_back("end"); });
        return p;
    }
    std::vector<std::string> steps;
};

TEST_F(VideoTest, PlayPreparesThenDrawsEveryFrameAndReportsTheEndOnce) {
    VideoPlayer* p = NewPlayer();
    p->set_clip(engine::MakeVideoClip("vi_test_1", 1.0, 10.0));
    p->Play();
    // Play only asks for the start; the next frame prepares the clip, begins it and shows picture
    // 0 at time 0.
    EXPECT_FALSE(p->isPlaying());
    Frame(0.1);
    EXPECT_EQ(steps, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->targetTexture->contentName, "vi_test_1");
    EXPECT_EQ(p->targetTexture->contentFrame, 0);

    engine::Time::set_timeScale(0.0f);  // video runs in real time
    RunFrames(5, 0.1);
    EXPECT_NEAR(p->time(), 0.5, 1e-6);
    EXPECT_EQ(p->frame(), 5);
    // Six more frames bring the clock to 1.1 s, past the 1 s clip. Ten pictures are numbered 0 to
    // 9, so 9 stays on show, and the surplus frame must not report a second end.
    RunFrames(6, 0.1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->frame(), 9);  // holds its last picture
    EXPECT_EQ(steps.back(), "end");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "end"), 1);
}

TEST_F(VideoTest, ALoopingPlayerStartsOverAtEachEnd) {
    VideoPlayer* p = NewPlayer(true);
    p->set_clip(engine::MakeVideoClip("loop", 0.5, 10.0));
    p->Play();
    RunFrames(13, 0.1);  // prepare, then 1.2 s of play
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "end"), 2);
    // 1.2 s over a 0.5 s clip passes the end at 0.5 and 1.0, and the remaining 0.2 s carries into
    // the third round.
    EXPECT_NEAR(p->time(), 0.2, 1e-6);
}

TEST_F(VideoTest, PauseKeepsThePlaceAndStopRewinds) {
    VideoPlayer* p = NewPlayer();
    p->set_clip(engine::MakeVideoClip("clip", 2.0));
    p->Play();
    RunFrames(4, 0.1);
    p->Pause();
    RunFrames(5, 0.1);
    // Four frames give one for preparing and three of play, 0.3 s; the five paused frames add
    // nothing.
    EXPECT_NEAR(p->time(), 0.3, 1e-6);
    p->Play();
    Frame(0.1);
    // Resuming needs no second preparing frame, so the very next frame already counts.
    EXPECT_NEAR(p->time(), 0.4, 1e-6);
    p->Stop();
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->frame(), -1);
    EXPECT_EQ(p->time(), 0.0);
}

TEST_F(VideoTest, AMissingClipOrUnknownAddressReportsAnError) {
    VideoPlayer* p = NewPlayer();
    std::string error;
    p->errorReceived.push_back([&](VideoPlayer*, const std::string& m) { error = m; });
    p->Play();
    // The error arrives inside Play itself, before a frame has run.
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "no clip"));

    p->source = engine::VideoSource::Url;
    p->set_url("Title.mp4");
    error.clear();
    p->Prepare();
    EXPECT_NE(error.find("Title.mp4"), std::string::npos);

    VideoPlayer::SetUrlResolver([](std::string_view url) {
        return url == "Title.mp4" ? engine::MakeVideoClip("Title", 3.0) : nullptr;
    });
    // The address is looked up again on each Prepare, so the same player succeeds once a resolver
    // knows it.
    p->Prepare();
    Frame();
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(p->playingClip()->name, "Title");
}

TEST_F(VideoTest, AHandlerMayStopThePlayerAtTheEnd) {
    VideoPlayer* p = NewPlayer(true);
    p->set_clip(engine::MakeVideoClip("once", 0.2, 10.0));
    // The player loops, so without the stop it would begin again. A stop made inside the handler
    // must win over that restart.
    p->loopPointReached.push_back([](VideoPlayer* v) { v->Stop(); });
    p->Play();
    RunFrames(5, 0.1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->frame(), -1);
}

}  // namespace

}  // namespace video_test
