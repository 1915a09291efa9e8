// The growth presentations: the elevation result's stars and columns and its close callback (the
// detail popup offers the new grade's skills only once it has closed), and the new costume
// presentation, whose exit answers only after the model has emerged and which ends its lobby step;
// the story's upgrade presentation, opened by the story's wait step and closed back to the lobby.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "data/CostumeDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "support/SourcePath.h"
#include "data/qoLocalization.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "net/SocketRequests.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitAnimation.h"
#include "screens/units/UnitPresentations.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "screens/units/ZoomComponent.h"
#include "sound/qoPlaySound.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "core/CFunc_HandOver.h"
#include "state/CustomEvents.h"
#include "story/engine/StoryNodes.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace unit_presentations_test {

namespace {

class UnitPresentationsTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        UnitPresentations::WireHooks();
    }
    void TearDown() override {
        SocketRequestHooks::Get().setGetUnitSkillConditionPopup = nullptr;
        UIFrameworkHooks::Get().currentSceneType = nullptr;
        CFunc::HandOver.UnitNewIds.clear();
        UIUpGradeCh_Direction::SetActive(false);
        UICharUpgradeDirCom::SetActive(false);
        UIDirection_ChNew::SetActive(false);
        UIChInfoShowPopup::SetActive(false);
        Frame();
        CostumeDataBase::ResetInstanceForTests();
        UnitScreensTest::TearDown();
    }
    static UnitMetaData Row(int32_t id) { return *UnitDataBase::GetUnitMetaData(id); }
    // Unit 1001's story row with an elevation line and a got-unit line that name their clips, and
    // a skill the skill table has.
    static void GiveStoryLines() {
        const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string doc = text.str();
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"upgrade_voice\": \"u\"",
                                                                           "\"upgrade_voice\": \"Up|Voice_Up|Rise\""},
                                       {"\"obtainUnit\": \"o\"", "\"obtainUnit\": \"Get|Voice_Get|Hello\""},
                                       {"\"skill\": 502", "\"skill\": 301"}}) {
            const size_t at = doc.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            doc.replace(at, from.size(), to);
        }
        UnitDataBase::I().InitDataTable(SocketJSONObject::Create(doc));
    }
    static void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
    }
};

TEST_F(UnitPresentationsTest, AnElevationLightsTheNewGradesStarsAndComparesWithTheGradeBelow) {
    struct Case {
        int32_t grade;
        std::string before, after;
    } cases[] = {{1, "Icon_GradeGage_00", "Icon_GradeGage_01"}, {3, "Icon_GradeGage_02", "Icon_GradeGage_03"}};
    for (const Case& c : cases) {
        Record(1001)->Grade = c.grade;
        UICharUpgradeDirCom::SetActive(true);
        UICharUpgradeDirCom* p = UICharUpgradeDirCom::GetInst();
        ASSERT_TRUE(p);
        p->SetInfo(Row(1001));
        EXPECT_EQ(p->LitStars(), 0) << "the stars wait";
        Wait(p->waitStarTime + 0.1);
        EXPECT_EQ(p->LitStars(), c.grade);
        EXPECT_EQ(p->prevInfo.spr_SkillLevel->spriteName(), c.before);
        EXPECT_EQ(p->currentInfo.spr_SkillLevel->spriteName(), c.after);
        UICharUpgradeDirCom::SetActive(false);
        Frame();
    }
}

// The result speaks the unit's elevation line on its own voice player once the stars light, and
// shows the skill as the new grade has it.
TEST_F(UnitPresentationsTest, AnElevationSpeaksTheUnitsLineAndShowsItsSkill) {
    GiveStoryLines();
    Record(1001)->Grade = 1;
    UICharUpgradeDirCom::SetActive(true);
    UICharUpgradeDirCom* p = UICharUpgradeDirCom::GetInst();
    ASSERT_TRUE(p && p->voiceSound && p->tex_SkillIcon);
    p->SetInfo(Row(1001));
    const auto skill = SkillDataBase::I().GetSkillData(Row(1001).nSkill);
    ASSERT_TRUE(skill);
    EXPECT_EQ(p->label_SkillName->text(), qoLocalization::Get(skill->NameID));
    EXPECT_TRUE(p->PlayedVoice().empty()) << "the line waits for the stars";
    Wait(p->waitStarTime + 0.1);
    EXPECT_EQ(p->PlayedVoice(), "Voice_Up");
}

TEST_F(UnitPresentationsTest, TheDetailPopupOffersTheNewGradesSkillsOnlyAfterTheElevationResultCloses) {
    std::vector<CustomEventType> offered;
    SocketRequestHooks::Get().setGetUnitSkillConditionPopup = [&](const std::shared_ptr<CustomEvent>& step,
                                                                   EUtil::SendGetUnitSkill_Source) {
        offered.push_back(step->Type);
    };
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* detail = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(detail);
    detail->Initialize(Row(1001), {Row(1001)}, false, EUtil::InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    Frame();
    detail->ReInitialize(true, 2);
    Frame();
    ASSERT_TRUE(UICharUpgradeDirCom::GetActive());
    EXPECT_TRUE(offered.empty());
    UICharUpgradeDirCom::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UICharUpgradeDirCom::GetActive());
    EXPECT_EQ(offered, std::vector<CustomEventType>{CustomEventType::UpgradeUnit});
    // A level-up offers at once and plays no elevation result.
    detail->ReInitialize(true, 1);
    Frame();
    EXPECT_FALSE(UICharUpgradeDirCom::GetActive());
    EXPECT_EQ(offered, (std::vector<CustomEventType>{CustomEventType::UpgradeUnit, CustomEventType::LevelUpUnit}));
}

TEST_F(UnitPresentationsTest, TheNewCostumeIgnoresItsExitWhileTheModelEmergesAndEndsItsStepOnClose) {
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"costume":[{"id":1001901,"unitId":1001,"nameId":"Cos_Name","desc":"Cos_Desc","meshName":"Ch_1001","icon":"","storyId":0}]})"));
    auto step = std::make_shared<GetCostumeEvent>(1001901);
    step->Show();
    Frame();
    UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
    ASSERT_TRUE(p && UIDirection_ChNew::GetActive());
    EXPECT_EQ(p->UnitId(), 1001);
    EXPECT_EQ(p->CostumeId(), 1001901);
    EXPECT_EQ(p->label_Name->text(), qoLocalization::Get("Cos_Name"));
    EXPECT_TRUE(p->obj_CostumeLabel->activeSelf());
    Wait(1.0);
    p->OnClick_Exit();
    Frame();
    EXPECT_TRUE(UIDirection_ChNew::GetActive()) << "the exit waits for the model";
    EXPECT_FALSE(step->IsEnded());
    Wait(2.0);
    EXPECT_FALSE(p->isEffectPlay);
    EXPECT_TRUE(p->balloon_Get->activeSelf());
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIDirection_ChNew::GetActive());
    EXPECT_TRUE(step->IsEnded());
}

// A new unit shows its rarity; 2.5 s in, its balloon says the unit's got-unit line.
TEST_F(UnitPresentationsTest, ANewUnitShowsItsRarityAndThenSaysItsLineInTheBalloon) {
    GiveStoryLines();
    UIDirection_ChNew::SetActive(true);
    UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
    ASSERT_TRUE(p && p->rarity && p->voice_Get);
    p->Initialize(1001, 0);
    std::vector<std::string> shown;
    for (const auto& child : p->rarity->children())
        if (child->activeSelf()) shown.push_back(child->name());
    EXPECT_EQ(shown, std::vector<std::string>{"Rarity_Hero"});
    EXPECT_FALSE(p->balloon_Get->activeSelf());
    Wait(2.6);
    EXPECT_TRUE(p->balloon_Get->activeSelf());
    EXPECT_EQ(p->label_Balloon->text(), "Hello");
}

TEST_F(UnitPresentationsTest, ANewUnitWhoseRarityHasNoBackgroundKeepsTheTemplatesTextures) {
    UIDirection_ChNew::SetActive(true);
    UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
    ASSERT_TRUE(p);
    const auto before = p->tex_RarityTop->mainTexture;
    p->rarityBGNames = {{EUtil::Rarity::Monster, "Bg_Monster"}};
    p->Initialize(1001, 0);
    EXPECT_EQ(p->tex_RarityTop->mainTexture, before);
    EXPECT_FALSE(p->obj_CostumeLabel->activeSelf());
    EXPECT_EQ(p->label_Name->text(), qoLocalization::Get(Row(1001).NameID));
}

TEST_F(UnitPresentationsTest, TheStorysUpgradePresentationOpensForItsWaitAndLeadsBackToTheLobbyFromABattle) {
    // The story's wait step opens it and waits its time and a second more.
    const auto& open = Story::WaitNode::presentations().unitGrowth;
    ASSERT_TRUE(open);
    const float wait = open();
    ASSERT_TRUE(UIUpGradeCh_Direction::GetActive());
    EXPECT_FLOAT_EQ(wait, UIUpGradeCh_Direction::GetInst()->activeWaitDirectionTime + 1.0f);
    UIFrameworkHooks::Get().currentSceneType = [] { return EUtil::SceneType::BattleZone; };
    // New units still to present: it only closes.
    CFunc::HandOver.UnitNewIds = {1003};
    UIUpGradeCh_Direction::GetInst()->Close_OnClick();
    Frame();
    EXPECT_FALSE(UIUpGradeCh_Direction::GetActive());
    auto lobbyRequests = [this] {
        int n = 0;
        for (const auto& e : Emits()) n += e.rfind("lobby:setlobby", 0) == 0;
        return n;
    };
    EXPECT_EQ(lobbyRequests(), 0);
    // None left: from a battle the lobby is asked for.
    CFunc::HandOver.UnitNewIds.clear();
    open();
    UIUpGradeCh_Direction::GetInst()->Close_OnClick();
    Frame();
    EXPECT_FALSE(UIUpGradeCh_Direction::GetActive());
    EXPECT_EQ(lobbyRequests(), 1);
}

// The elevation stars clear what the grid showed before; the skip hands the grade on only while
// the fade texture is more than half in view.
TEST_F(UnitPresentationsTest, TheElevationStarsSkipOnlyOnceTheFadeIsHalfInView) {
    engine::GameObject* root = engine::GameObject::Create("ChElevateEffect");
    auto* effect = root->AddComponent<ChElevateEffect>();
    engine::ui::UIGrid* grid = engine::ui::Build::Grid(root, "grid_ResultGrade", 50, 50);
    engine::ui::Build::Child(grid->gameObject(), "old_star");
    engine::ui::UITexture* fade = engine::ui::Build::Texture(root, "tex_Fade", 10, 10, 1);
    effect->grid_ResultGrade = grid;
    effect->tex_Fade = fade;
    std::vector<int32_t> skipped;
    effect->SetGradeInfo(3, [&](int32_t grade) { skipped.push_back(grade); });
    Frame();
    EXPECT_EQ(grid->transform()->childCount(), 0);
    fade->set_alpha(0.3f);
    effect->OnClick_Skip();
    EXPECT_TRUE(skipped.empty());
    fade->set_alpha(0.8f);
    effect->OnClick_Skip();
    EXPECT_EQ(skipped, std::vector<int32_t>{3});
    Wait(effect->StarwaitTime + effect->StarDeleteWaitTime + 0.1);
    EXPECT_EQ(grid->transform()->childCount(), 0);
}

// The elevation's gains are the stats at the unit's grade over those of the grade below, both at
// its effective level; a unit the player lacks leaves the labels as they were.
TEST_F(UnitPresentationsTest, TheElevationGainsAreTheGradesStatsOverTheGradeBelow) {
    engine::GameObject* root = engine::GameObject::Create("UnitElevateEffect");
    auto* effect = root->AddComponent<UnitElevateEffect>();
    effect->label_Level = engine::ui::Build::Label(root, "label_Level");
    effect->label_AP = engine::ui::Build::Label(root, "label_AP");
    effect->label_HP = engine::ui::Build::Label(root, "label_HP");
    effect->SetInfo(9999);
    EXPECT_EQ(effect->label_AP->text(), "");
    auto unit = Record(1001);
    unit->Grade = 3;
    unit->Level = 20;
    effect->SetInfo(1001);
    const auto now = UnitStat::GetStatValue(1001, false, unit->SyncLevel(), 3, 0, 1.0f, 1.0f);
    const auto below = UnitStat::GetStatValue(1001, false, unit->SyncLevel(), 2, 0, 1.0f, 1.0f);
    ASSERT_TRUE(now && below);
    const auto ap = static_cast<int64_t>(now->AP()) - static_cast<int64_t>(below->AP());
    const auto hp = static_cast<int64_t>(now->HP()) - static_cast<int64_t>(below->HP());
    EXPECT_EQ(effect->label_AP->text(), qoLocalization::Get("Txt_AP") + " +" + std::to_string(ap));
    EXPECT_EQ(effect->label_HP->text(), qoLocalization::Get("Txt_HP") + " +" + std::to_string(hp));
    EXPECT_EQ(effect->label_Level->text(), base::CsFormat::Format(qoLocalization::Get("Lab_star"), 1));
    engine::Object::DestroyImmediate(root);
}

// A model's trigger and finish check on a driven clock: the callbacks run once, on the first frame
// after the triggered pose has played out, never in the frame of the trigger; a name the skeleton
// lacks finishes one frame later and an empty one does nothing. The turn moves the root and
// counter-turns the mesh; a plain trigger puts both back.
TEST_F(UnitScreensTest, AUnitAnimationReportsTheEndOfItsTriggeredPoseOnce) {
    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject* mesh = engine::GameObject::Create("mesh", model->transform());
    auto* skeleton = mesh->AddComponent<engine::SkeletonAnimation>();
    skeleton->set_skeletonData(engine::MakeSkeletonData("unit", {{"Pose_idle", 1.0f}, {"Pose_Touch", 0.5f}}));
    skeleton->state()->SetAnimation(0, "Pose_idle", true);
    auto* animation = model->AddComponent<UnitAnimation>();
    ASSERT_EQ(animation->Ani(), skeleton) << "the model's skeleton, taken at creation";
    animation->RootObj = model->transform();
    animation->UnitMeshObj = mesh->transform();
    int32_t finished = 0;
    animation->OnAniFinish.push_back([&finished] { ++finished; });

    animation->AniTrigger("");
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_EQ(finished, 0) << "an empty name changes nothing";
    EXPECT_EQ(animation->StateName(), "Pose_idle");

    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    animation->AniTriggerAndRot("Pose_Touch", turn.x, turn.y, turn.z, turn.w);
    EXPECT_TRUE(animation->IsRot);
    EXPECT_EQ(animation->StateName(), "Pose_Touch");
    EXPECT_FALSE(animation->IsEmpty("Pose_Touch"));
    const engine::Quaternion world = model->transform()->localRotation() * mesh->transform()->localRotation();
    EXPECT_NEAR(model->transform()->localRotation().y, turn.y, 1e-5);
    EXPECT_NEAR(world.w, 1.0f, 1e-5) << "the mesh keeps its facing";
    for (int i = 0; i < 4; ++i) Frame(0.1);
    EXPECT_EQ(finished, 0) << "0.4 s into a 0.5 s pose";
    Frame(0.1);
    Frame(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(animation->StateName(), UnitAnimation::Empty_state) << "a played-out pose holds, in no state";
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_EQ(finished, 1) << "once per trigger";

    animation->AniTrigger("Pose_Missing");
    EXPECT_FALSE(animation->IsRot);
    EXPECT_EQ(model->transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(mesh->transform()->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(finished, 1) << "never in the frame of the trigger";
    Frame(0.1);
    EXPECT_EQ(finished, 2) << "a state never entered ends one frame later";
    engine::Object::Destroy(model);
}

// The unit view's pan and pinch on injected touches: a second finger is only remembered in the
// frame it arrives, the pinch scales the size by the fingers' distance ratio (bounded per frame)
// about their midpoint, one finger pans, and the zoom-out eases the size up past 1 while the
// fingers are ignored.
class ZoomComponentTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        engine::Input::ResetForTests();
        mainCam = engine::GameObject::Create("main")->AddComponent<engine::Camera>();
        mainCam->isMainCamera = true;
        view = engine::GameObject::Create("cam_Expand");
        cam = view->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1.0f;
        zoom = view->AddComponent<ZoomComponent>();
        engine::Input::set_multiTouchEnabled(false);
        zoom->Initialize(mainCam, cam);
    }
    void TearDown() override {
        engine::Input::ResetForTests();
        engine::Object::Destroy(view);
        engine::Object::Destroy(mainCam->gameObject());
        UnitScreensTest::TearDown();
    }
    static void Touch(int32_t finger, engine::TouchPhase phase, engine::Vector2 at) {
        engine::Input::InjectTouch(finger, phase, at);
    }
    engine::Camera* mainCam = nullptr;
    engine::Camera* cam = nullptr;
    engine::GameObject* view = nullptr;
    ZoomComponent* zoom = nullptr;
};

TEST_F(ZoomComponentTest, PinchPanAndTheZoomOut) {
    using engine::TouchPhase;
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    const float w = cam->pixelRect().width, h = cam->pixelRect().height;
    ASSERT_GT(h, 0.0f);
    // One finger, then a second: both remembered, nothing moves.
    Touch(0, TouchPhase::Began, {100, 100});
    Frame();
    Touch(1, TouchPhase::Began, {200, 100});
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1.0f);
    EXPECT_EQ(view->transform()->localPosition(), engine::Vector3::zero());
    // Apart to twice the distance: half the size, the old midpoint's scene point under the new one.
    Touch(1, TouchPhase::Moved, {300, 100});
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 0.5f);
    const engine::Vector3 pinched = view->transform()->localPosition();
    EXPECT_NEAR(pinched.x, (300 - w) * 1.0f / h - (400 - w) * 0.5f / h, 1e-4);
    EXPECT_NEAR(pinched.y, (200 - h) * 1.0f / h - (200 - h) * 0.5f / h, 1e-4);
    // Nearly together: one frame's factor stops at the bound.
    Touch(1, TouchPhase::Moved, {101, 100});
    Frame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 0.5f * 10.0f);
    cam->orthographicSize = 0.5f;
    // The second finger lifts: the first one is remembered again, then pans the view.
    Touch(1, TouchPhase::Ended, {101, 100});
    Frame();
    Frame();
    const engine::Vector3 before = view->transform()->localPosition();
    Touch(0, TouchPhase::Moved, {60, 100});
    Frame();
    EXPECT_NEAR(view->transform()->localPosition().x - before.x, 40 * 0.5f / h * 2.0f, 1e-4);
    Touch(0, TouchPhase::Ended, {60, 100});
    Frame();
    Frame();

    // The zoom-out: 0.3 a step at 0.05 s frames (the first at once) until the size reaches 1;
    // fingers do nothing meanwhile.
    Frame(0.05);
    zoom->Click_ZoomOut();
    EXPECT_NEAR(cam->orthographicSize, 0.8f, 1e-4);
    Touch(0, TouchPhase::Began, {100, 100});
    Touch(1, TouchPhase::Began, {200, 100});
    Frame(0.05);
    EXPECT_NEAR(cam->orthographicSize, 1.1f, 1e-4);
    EXPECT_FALSE(zoom->oldTouchPositions[1]) << "no pinch begins while it runs";
    Frame(0.05);
    EXPECT_FALSE(zoom->ZoomingOut());
    EXPECT_NEAR(cam->orthographicSize, 1.1f, 1e-4) << "a size of 1 or more ends it";
    Touch(0, TouchPhase::Ended, {100, 100});
    Touch(1, TouchPhase::Ended, {200, 100});
    Frame();
    Frame();
    zoom->Click_ZoomOut();
    Frame(0.05);
    EXPECT_FALSE(zoom->ZoomingOut());
    EXPECT_NEAR(cam->orthographicSize, 1.1f, 1e-4) << "at 1 or more it ends at once";
}

}  // namespace

}  // namespace unit_presentations_test
