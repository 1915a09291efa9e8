/*
 * Checks the widgets that deal with pictures and models: texture scrolling, a camera-facing board,
 * skeleton poses, the model shown through a render target, clipping inside a scroll panel, camera
 * framing and texture loading. Each test builds a small scene, runs frames, then reads the
 * texture, material, transform or camera that the widget wrote to. Loaders for models and textures
 * are replaced by lambdas that return named objects and often record the requests. Objects whose
 * widget reads its fields on activation are built inactive and switched on last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "ui/framework/CFunc_UI.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/UI.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/ClippedModel.h"
#include "ui/widgets/UIRenderTargetManager.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace presentation_test {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector3;
using engine::ui::Build;

class PresentationTest : public WidgetTest {
protected:
    // The screen resolution is global, so a test that changes it would otherwise affect the
    // screen-based numbers of the next one. It is reset before the base class tears down.
    void TearDown() override {
        engine::Screen::ResetForTests();
        WidgetTest::TearDown();
    }
};

// ---- texture coordinates ----------------------------------------------------------------------------

TEST_F(PresentationTest, AnimUVAppliesItsRectangleAndRestoresTheStartWhenDisabled) {
    auto* tex = Build::Texture(rootObject_, "Tex");
    // The starting rectangle is set before the component is added, because the component remembers
    // what it finds and puts it back when disabled.
    tex->uvRect = {0.1f, 0.2f, 1, 1};
    auto* anim = tex->gameObject()->AddComponent<Anim_UV>();
    anim->UvRect = {0.5f, 0.5f, 0.5f, 0.5f};  // keyed by a clip
    Frame();
    EXPECT_EQ(tex->uvRect, (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    anim->set_enabled(false);
    EXPECT_EQ(tex->uvRect, (Rect{0.1f, 0.2f, 1, 1}));

    auto* model = Build::Child(rootObject_, "Model");
    // The model stays inactive until its material has an offset; otherwise there would be no
    // starting offset to remember.
    model->SetActive(false);
    auto* renderer = model->AddComponent<engine::Renderer>();
    renderer->sharedMaterial = engine::MakeMaterial("water");
    renderer->sharedMaterial->set_mainTextureOffset({0.25f, 0});
    auto* uv = model->AddComponent<Anim_UV>();
    model->SetActive(true);
    // On a renderer only x and y of the rectangle are used, as the material's offset. Deactivating
    // the whole object restores the start just as disabling the component does.
    uv->UvRect = {0.75f, 0.5f, 0, 0};
    Frame();
    EXPECT_EQ(renderer->sharedMaterial->mainTextureOffset(), (engine::Vector2{0.75f, 0.5f}));
    model->SetActive(false);
    EXPECT_EQ(renderer->sharedMaterial->mainTextureOffset(), (engine::Vector2{0.25f, 0}));
}

TEST_F(PresentationTest, UVAnimScrollsByItsRateAndWatchersSeeChanges) {
    auto* tex = Build::Texture(rootObject_, "Tex");
    auto* anim = tex->gameObject()->AddComponent<UVAnim>();
    auto* watch = tex->gameObject()->AddComponent<UiTextureUvAnimation>();
    RunFrames(50);  // one second
    // The offset grows by 1 per second and is not wrapped back to 0 at 1. Only x moves; the size
    // of the rectangle is left alone.
    EXPECT_NEAR(tex->uvRect.x, 1.0f, 1e-4f);
    EXPECT_EQ(tex->uvRect.y, 0.0f);
    EXPECT_EQ(tex->uvRect.width, 1.0f);
    // Fifty frames bring fifty moves; one is allowed to go uncounted, as the watcher needs a first
    // value to compare with.
    EXPECT_GE(watch->changeCount, 49);
    // A rate of zero must stop the scroll completely, so the comparison below is exact.
    anim->fTime = 0.0f;
    const float x = tex->uvRect.x;
    RunFrames(10);
    EXPECT_EQ(tex->uvRect.x, x);
}

TEST_F(PresentationTest, ABillboardTakesTheCamerasTurnWithoutRoll) {
    auto* cam = Build::Child(rootObject_, "Cam")->AddComponent<engine::Camera>();
    // The camera is tilted about all three axes; the board copies the 20 and 30 and drops the roll
    // of 40.
    cam->transform()->set_rotation(engine::Quaternion::Euler(20, 30, 40));
    auto* board = Build::Child(rootObject_, "Board")->AddComponent<Billboard>();
    board->SetCamera(cam);
    Frame();
    EXPECT_EQ(board->transform()->rotation(), engine::Quaternion::Euler(20, 30, 0));
}

TEST_F(PresentationTest, EmotionPosesByNameAndOnEverySkeleton) {
    // The name is built from the emotion, except that idle has no suffix. A name given explicitly
    // wins over the emotion.
    EXPECT_EQ(AnimationUtil::GetChEmotion(EUtil::CharEmotion::Angry), "Pose_idle_Angry");
    EXPECT_EQ(AnimationUtil::GetChEmotion(EUtil::CharEmotion::idle), "Pose_idle");
    EXPECT_EQ(AnimationUtil::GetChEmotion(EUtil::CharEmotion::Sad, "Pose_Special"), "Pose_Special");

    // Both skeletons share this data. Pose_Touch lasts 0.5 seconds, so the 30 frames below, 0.6
    // seconds, are enough to complete it.
    auto data =
        engine::MakeSkeletonData("sai", {{"Pose_idle", 1}, {"Pose_Touch", 0.5f}, {"Pose_idle_Happy", 1}});
    auto* ch = Build::Child(rootObject_, "Sai");
    auto* body = Build::Child(ch, "Body")->AddComponent<engine::SkeletonAnimation>();
    auto* face = Build::Child(ch, "Face")->AddComponent<engine::SkeletonAnimation>();
    body->set_skeletonData(data);
    face->set_skeletonData(data);
    int completes = 0;
    // The last argument makes the pose play once instead of looping. The pose goes to both
    // skeletons, but the callback is attached to one, so it fires once and not twice.
    AnimationUtil::ChangeChEmotion(
        ch, "Pose_Touch", "", [&](engine::TrackEntry*) { ++completes; }, true);
    EXPECT_FALSE(body->state()->GetCurrent(0)->loop);
    EXPECT_EQ(face->state()->GetCurrent(0)->animationName, "Pose_Touch");
    RunFrames(30);
    EXPECT_EQ(completes, 1);  // the first skeleton's state only
    AnimationUtil::ChangeChEmotion(ch, "Pose_idle_Happy", "", {}, false);
    EXPECT_TRUE(body->state()->GetCurrent(0)->loop);

    // New data empties the track, so finding no current entry afterwards shows that the call
    // started nothing on the second skeleton either.
    face->set_skeletonData(engine::MakeSkeletonData("other", {{"Pose_idle", 1}}));
    body->set_skeletonData(engine::MakeSkeletonData("plain", {{"Pose_idle", 1}}));
    AnimationUtil::ChangeChEmotion(ch, "Pose_Touch", "", {}, true);  // the first lacks it: nothing
    EXPECT_EQ(face->state()->GetCurrent(0), nullptr);
    // A missing character is logged and must not crash the caller.
    AnimationUtil::ChangeChEmotion(nullptr, "Pose_Touch", "", {}, true);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[ChangeChEmotion] CH is null, string : "));
}

// ---- render targets and clipping ------------------------------------------------------------------------

TEST_F(PresentationTest, TheRenderTargetShowsOneModelFramedByItsPreset) {
    // A manager whose rig the scene gives it.
    auto* go = GameObject::Create("UIRenderTargetManager");
    // The manager needs its rig when it is activated, so the object is switched on only after
    // RenderTargetObj is set.
    go->SetActive(false);
    auto* rig = GameObject::Create("CameraRTRoot", go->transform());
    // The anchor lies two levels below the rig's root, so it has to be searched for by name and
    // not just among the direct children.
    GameObject::Create("Char_Pos", GameObject::Create("Rig", rig->transform())->transform());
    go->AddComponent<UIRenderTargetManager>()->RenderTargetObj = rig;
    go->SetActive(true);
    int made = 0;
    UIRenderTargetManager::neighbours().loadUnitModel = [&](int32_t unitId) -> GameObject* {
        // Unit 0 stands for a model that cannot be loaded. It returns before the counter, so two
        // successful loads leave made at 2.
        if (unitId == 0) return nullptr;
        ++made;
        auto* model = GameObject::Create("Unit" + std::to_string(unitId));
        auto* framing = model->AddComponent<InitSetting>();
        // The framing travels with the model: for the UIBase position type, the manager places the
        // model at this point.
        framing->vUIBasePos = {1, 2, 3};
        return model;
    };
    UIRenderTargetManager* m = UIRenderTargetManager::Ins();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(UIRenderTargetManager::Ins(), m);
    ASSERT_NE(m->Char_Pos(), nullptr);
    EXPECT_EQ(m->Char_Pos()->name(), "Char_Pos");
    m->CharSetting("", 1001, EUtil::RTexturePosType::UIBase);
    // The second model is requested without a frame in between. The first must still be removed,
    // leaving one child after the frame.
    m->CharSetting("", 1002, EUtil::RTexturePosType::UIBase);
    Frame();
    ASSERT_EQ(m->Char_Pos()->transform()->childCount(), 1);
    EXPECT_EQ(m->CharMesh->name(), "Unit1002");
    EXPECT_EQ(m->CharMesh->transform()->localPosition(), (Vector3{1, 2, 3}));  // the preset's place
    EXPECT_TRUE(Logged(engine::LogType::Log, "CharSetting rType : UIBase"));
    m->CharSetting("", 0, EUtil::RTexturePosType::UIBase);  // no model: the anchor empties
    Frame();
    EXPECT_EQ(m->Char_Pos()->transform()->childCount(), 0);
    EXPECT_EQ(made, 2);
}

TEST_F(PresentationTest, TheRenderTargetBindingClearsTheWidgetsOwnTexture) {
    auto* tex = Build::Texture(rootObject_, "View");
    // The widget starts with a picture of its own. Once the link material is bound that picture
    // must go, so that only the render target is shown.
    tex->mainTexture = std::make_shared<engine::Texture>();
    tex->gameObject()->SetActive(false);
    auto* bind = tex->gameObject()->AddComponent<UICharRenderTarget>();
    bind->LinkMaterial = engine::MakeMaterial("rt");
    tex->gameObject()->SetActive(true);
    EXPECT_EQ(bind->LinkTexture(), tex);
    EXPECT_EQ(tex->mainTexture, nullptr);
    EXPECT_EQ(bind->boundMaterial(), bind->LinkMaterial);
    // Without a texture widget on the same object there is nothing to bind, and the component only
    // warns.
    Build::Child(rootObject_, "Plain")->AddComponent<UICharRenderTarget>();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Not Find LinkTexture"));
}

TEST_F(PresentationTest, AClippedModelGivesItsShaderThePanelsRectangle) {
    auto* sv = Build::ScrollView(rootObject_, "List", 400, 200);
    // Softness is set on one axis only, so that the sharp and the soft case are both covered by a
    // single panel.
    sv->panel()->clipSoftness = {0, 8};
    auto* model = Build::Child(sv, "Model");
    auto* renderer = model->AddComponent<engine::Renderer>();
    renderer->sharedMaterial = engine::MakeMaterial("unit");
    model->AddComponent<ClippedModel>();
    Frame();
    auto m = renderer->material();
    EXPECT_NE(m, nullptr);
    // Sizes are fractions of the 1280 × 720 screen: 400 / 1280 = 0.3125 across and 200 / 720,
    // about 0.278, down.
    EXPECT_FLOAT_EQ(m->GetFloat("_PanelSizeX"), 400.0f / 1280.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("_PanelSizeY"), 200.0f / 720.0f);
    const engine::Vector4 v = m->GetVector("_PanelOffsetAndSharpness");
    // The offset is the panel's lower left corner as a fraction of the screen. The panel is
    // centred, so its left edge lies 640 − 200 = 440 from the screen's edge, which gives 0.34375.
    EXPECT_FLOAT_EQ(v.x, (640.0f - 200.0f) / 1280.0f);
    EXPECT_FLOAT_EQ(v.y, (360.0f - 100.0f) / 720.0f);
    EXPECT_FLOAT_EQ(v.z, 1000.0f);  // no softness: sharp
    // The panel's height of 200 divided by its softness of 8 gives 25. A softness of zero cannot
    // be divided by and takes the fixed 1000 instead.
    EXPECT_FLOAT_EQ(v.w, 25.0f);
}

TEST_F(PresentationTest, NarrowScreensNarrowTheLobbyCamerasFieldOfView) {
    // At 1024 × 768 the angle is 60 × 1024 / 768 = 80 degrees, while 1280 × 720 keeps the 60.
    for (auto [w, h, expected] :
         std::vector<std::tuple<int, int, float>>{{1024, 768, 60.0f * 1024 / 768}, {1280, 720, 60.0f}}) {
        // The resolution has to be set before the camera object is activated, since the widget
        // works from the screen size it finds.
        engine::Screen::SetResolution(w, h);
        auto* go = Build::Child(rootObject_, "MainCam");
        go->SetActive(false);
        auto* cam = go->AddComponent<engine::Camera>();
        go->AddComponent<UICamCustomRoot>();
        go->SetActive(true);
        Frame();
        EXPECT_NEAR(cam->fieldOfView, expected, 1e-3f);
    }
    EXPECT_TRUE(
        Logged(engine::LogType::Log, "UICamCustomRoot Screen width : 1024 | height : 768 | fr1.333333"));
}

TEST_F(PresentationTest, ATextureLoadsByCategoryAndNameOnlyWhenAsked) {
    UI::neighbours().loadTexture = [](std::string_view category,
                                      std::string_view name) -> engine::TexturePtr {
        if (category != "image" || name != "bg_01") return nullptr;
        auto t = std::make_shared<engine::Texture>();
        t->name = "bg_01";
        return t;
    };
    auto* tex = Build::Texture(rootObject_, "Bg");
    tex->gameObject()->SetActive(false);
    auto* load = tex->gameObject()->AddComponent<UILoadTexture>();
    load->bundleName = "image";
    load->texName = "bg_01";
    // With startLoad off, neither activation nor a frame may load anything; the picture arrives
    // with the explicit call.
    load->startLoad = false;
    tex->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(tex->mainTexture, nullptr);
    load->LoadTexture();
    ASSERT_NE(tex->mainTexture, nullptr);
    EXPECT_EQ(tex->mainTexture->name, "bg_01");
    // A failed load is logged and leaves the earlier picture in place instead of blanking the
    // widget.
    load->texName = "missing";
    load->LoadTexture();
    EXPECT_TRUE(
        Logged(engine::LogType::Error, "[UILoadTexture] tex is null  bundleName : image  texName : missing"));
    EXPECT_EQ(tex->mainTexture->name, "bg_01");
}

TEST_F(PresentationTest, TheArenaGradePicturesAreNamedByGradeAndTheBackgroundFallsBackToTheFirst) {
    std::vector<std::string> asked;
    UI::neighbours().loadTexture = [&asked](std::string_view category,
                                            std::string_view name) -> engine::TexturePtr {
        asked.push_back(std::string(category) + "/" + std::string(name));
        if (name == "Img_Ingame_Bg_012") return nullptr;  // a grade whose picture is missing
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(name);
        return t;
    };
    // The loader holds a reference to the local list, so it must not outlive this test. The
    // destructor clears it even when the test leaves early, and it runs before the list is
    // destroyed because it was declared later.
    struct Reset {
        ~Reset() { UI::neighbours().loadTexture = nullptr; }
    } reset;
    // Grades are padded to three digits: 7 becomes 007, while 123 stays as it is.
    EXPECT_EQ(CFunc::GetBattleArenaGradeBgTexture(7)->name, "Img_Ingame_Bg_007");
    EXPECT_EQ(CFunc::GetBattleArenaGradeBgTexture(123)->name, "Img_Ingame_Bg_123");
    // The picture for grade 12 is missing, so the background of grade 1 is loaded instead and the
    // missing name is logged.
    EXPECT_EQ(CFunc::GetBattleArenaGradeBgTexture(12)->name, "Img_Ingame_Bg_001");
    EXPECT_TRUE(Logged(engine::LogType::Log, "GetBattleArenaGradeBgTexture texture null : Img_Ingame_Bg_012"));
    EXPECT_EQ(CFunc::GetBattleArenaGradeTexture(3)->name, "Img_Ingame_Block_003");
    EXPECT_EQ(CFunc::GetArenaGradeTexture(5)->name, "ArenaGrade_005");
    // The order of requests shows that the fallback is asked for only after the missing picture,
    // and that grades 7 and 123 cause no extra load.
    EXPECT_EQ(asked, (std::vector<std::string>{"image/Img_Ingame_Bg_007", "image/Img_Ingame_Bg_123",
                                               "image/Img_Ingame_Bg_012", "image/Img_Ingame_Bg_001",
                                               "image/Img_Ingame_Block_003", "image/ArenaGrade_005"}));
}

}  // namespace

}  // namespace presentation_test
