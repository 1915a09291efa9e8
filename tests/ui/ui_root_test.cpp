/*
 * Drives the persistent UI root and the SceneUI helpers in a simulated scene, with expected values
 * read straight after a call or after a set number of frames. Each test builds the objects a
 * lookup needs, often in stages, so that the empty answer is seen before the found one. Templates
 * registered under a path stand for prefabs, and lambdas put into UI::neighbours() and
 * UIFrameworkHooks record what the root asks of other systems. Those lambdas capture locals of the
 * test by reference, so they must not be called after its body ends. Fades and camera moves need
 * frames to pass before their end state can be read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "enums/BattleClientEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Bloom.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/Templates.h"
#include "ui/framework/Fonts.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/ClippedModel.h"

namespace ui_root_test {

namespace {

using engine::GameObject;

// Tests that work on the root through ui() and uiChild(), with time given in seconds instead of
// frames.
class UIRootTest : public UIFrameworkTest {
protected:
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient of 17.9999 runs 18
    // frames and not 17.
    void Run(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Reads the camera object's own switch only; a parent that is off does not change the answer.
    bool TouchCameraShown() const { return ui()->Touch_camera->gameObject()->activeSelf(); }
};

// The character view sits below the main camera's animated unit; each missing link answers null.
TEST_F(UIRootTest, TheCharacterViewIsFoundBelowTheCamerasAnimatedUnit) {
    EXPECT_EQ(SceneUI::GetCharTransform(), nullptr);  // no main camera
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    EXPECT_EQ(SceneUI::GetCharTransform(), nullptr);  // no rig
    auto* rig = camera->AddComponent<UICamCustomRoot>();
    EXPECT_EQ(SceneUI::GetCharTransform(), nullptr);  // no unit
    engine::GameObject* unit = engine::GameObject::Create("CameraAniUnit", camera->transform());
    rig->CameraAniUnit = unit;
    EXPECT_EQ(SceneUI::GetCharTransform(), nullptr);  // no view
    engine::GameObject* holder = engine::GameObject::Create("Holder", unit->transform());
    // The view is a grandchild of the unit and is switched off below, so the search must go deeper
    // than direct children and must include inactive objects.
    engine::GameObject* view = engine::GameObject::Create("CharView", holder->transform());
    view->AddComponent<InitSetting>();
    view->SetActive(false);
    EXPECT_EQ(SceneUI::GetCharTransform(), view->transform());
}

// The bloom is the one of the first active object tagged "MainCamera" that has one.
TEST_F(UIRootTest, TheInGameBloomIsOnTheFirstActiveMainCameraTaggedObjectThatHasOne) {
    // Has a bloom but no tag, so the lookup must pass it over even though it was created first.
    engine::GameObject* untagged = engine::GameObject::Create("Effect Camera");
    untagged->AddComponent<engine::Bloom>();
    // Tagged but without a bloom. It stays in the scene to the end, so the last check also proves
    // that the lookup goes on past a tagged object that has none.
    engine::GameObject* bare = engine::GameObject::Create("Main Camera");
    bare->set_tag("MainCamera");
    EXPECT_EQ(SceneUI::IngameBloom(), nullptr);
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    // The camera's own switch stays on and only its parent is off, so the lookup has to respect
    // the state of the whole parent chain.
    rig->SetActive(false);
    engine::GameObject* hidden = engine::GameObject::Create("Main Camera", rig->transform());
    hidden->set_tag("MainCamera");
    hidden->AddComponent<engine::Bloom>();
    EXPECT_EQ(SceneUI::IngameBloom(), nullptr) << "an inactive camera is not found";
    rig->SetActive(true);
    EXPECT_EQ(SceneUI::IngameBloom(), hidden->GetComponent<engine::Bloom>());
}

// The duplicate must go without clearing the shared statics on its way out: UI::Inst, UI::UIChild,
// the scene's tUI link and EscapeSender::Inst all have to keep pointing at the first root.
TEST_F(UIRootTest, ASecondRootDestroysItselfAndLeavesTheFirst) {
    UI* first = ui();
    // Instantiate itself answers null, because the copy is destroyed while it is still being set
    // up and no frame is needed.
    GameObject* second = engine::Object::Instantiate(UI::kTemplatePath);
    EXPECT_EQ(second, nullptr);  // gone at once
    EXPECT_EQ(UI::Inst(), first);
    EXPECT_TRUE(UI::UIChild);
    EXPECT_EQ(CFunc::Scene.tUI.get(), first->gameObject());
    EXPECT_EQ(EscapeSender::Inst(), first->GetComponent<EscapeSender>());
}

TEST_F(UIRootTest, TheRootKeepsItsNodesAcrossScenes) {
    // Stops the test here when the node is null, since the next line reads its name.
    ASSERT_TRUE(uiChild());
    EXPECT_EQ(uiChild()->name(), "UIChild");
    // UIHud and UIChild are two references to one object, so switching or clearing one affects the
    // other.
    EXPECT_EQ(ui()->UIHud.get(), uiChild());
    LoadScene("Lobby", EUtil::SceneType::Lobby);
    EXPECT_NE(UI::Inst(), nullptr);
    EXPECT_TRUE(UI::UIChild);
}

TEST_F(UIRootTest, TheFontOfTheLanguageGoesOnEveryLabelInactiveOnesToo) {
    // The label hangs below an inactive node, so a search limited to active objects would leave it
    // with its old font.
    GameObject* hidden = engine::ui::Build::Child(uiChild(), "Hidden");
    engine::ui::UILabel* label = engine::ui::Build::Label(hidden, "Label", "x");
    hidden->SetActive(false);
    CFunc::SetLocalMemoryInt("UserLanguage", static_cast<int32_t>(engine::SystemLanguage::Japanese));
    ui()->FontSelect();
    ASSERT_TRUE(UI::SelectFont);
    EXPECT_EQ(UI::SelectFont, UI::JpFont);
    EXPECT_EQ(label->bitmapFont, UI::JpFont);
    // French has no font of its own here and falls to KoFont. The label wears JpFont from the step
    // before, so this also shows that a second selection replaces the first.
    CFunc::SetLocalMemoryInt("UserLanguage", static_cast<int32_t>(engine::SystemLanguage::French));
    ui()->FontSelect();
    EXPECT_EQ(label->bitmapFont, UI::KoFont);
    // The label must end up with a bitmap font alone, with no true type font left beside it.
    EXPECT_FALSE(label->trueTypeFont);
}

TEST_F(UIRootTest, AScreenMadeFromATemplateTakesTheLanguageFontOnItsLabels) {
    // The only label lies two levels down under an inactive part, so setting the font on the
    // screen's visible or direct children would not reach it.
    engine::Templates::Register("test/FontTestScreen", [](GameObject& root) {
        GameObject* part = engine::ui::Build::Child(root, "Part");
        engine::ui::Build::Label(engine::ui::Build::Child(part, "Deep"), "Label", "x");
        part->SetActive(false);
    });
    CFunc::SetLocalMemoryInt("UserLanguage", static_cast<int32_t>(engine::SystemLanguage::Japanese));
    // The font is chosen before the screen exists, so the label can get it only while the screen
    // is being created.
    ui()->FontSelect();
    GameObject* screen = UIPopupBase_::CreateFromBuiltIn("test/FontTestScreen", "FontTestScreen");
    ASSERT_NE(screen, nullptr);
    // The true argument includes inactive objects; without it the label under the switched-off
    // part would not be counted.
    auto labels = screen->GetComponentsInChildren<engine::ui::UILabel>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->bitmapFont, UI::JpFont);
    EXPECT_FALSE(labels[0]->trueTypeFont);
}

TEST_F(UIRootTest, ADirectLocalizeLabelShowsTheTextOfTheCheckedUserLanguage) {
    using L = engine::SystemLanguage;
    // Pairs a stored language with the text the label should show. Thai is the telling case: its
    // own text is filled in below, yet the English one is expected.
    const std::pair<L, std::string> cases[] = {
        {L::Korean, "ko"}, {L::Japanese, "ja"}, {L::English, "en"}, {L::ChineseTraditional, "tw"},
        // Any other language reads as English.
        {L::Thai, "en"}, {L::French, "en"}};
    for (const auto& [language, expected] : cases) {
        CFunc::SetLocalMemoryInt("UserLanguage", static_cast<int32_t>(language));
        GameObject* go = engine::ui::Build::Child(uiChild(), "Direct");
        auto* label = engine::ui::Build::Label(go, "Label", "built-in");
        // The component is added while its object is off, so its texts can be filled in before
        // activation makes it pick one. On an active object it could start with empty fields.
        go->SetActive(false);
        auto* direct = label->gameObject()->AddComponent<UIDirectLocalize>();
        direct->Korean = "ko";
        direct->Japanese = "ja";
        direct->English = "en";
        direct->ChineseTraditional = "tw";
        direct->Thai = "th";
        // Activation alone has to set the text, as no frame runs before the checks.
        go->SetActive(true);
        EXPECT_EQ(label->text(), expected) << static_cast<int32_t>(language);
        EXPECT_TRUE(direct->mStart);
        // Removed at once, so the next language starts with a fresh label and a component that has
        // not started yet.
        engine::Object::DestroyImmediate(go);
    }
}

// FadeIn ends with the black cover shown and FadeOut ends with it hidden, so the cover's state
// tells which of the two had the last word.
TEST_F(UIRootTest, AFadeInTakesOverARunningFadeOut) {
    engine::ui::UISprite* cover = ui()->tex_FadeScreen.get();
    ui()->StartCoroutine(ui()->FadeOut(1.0f));
    Run(0.3);
    EXPECT_TRUE(ui()->obj_FadeScreen->activeSelf());
    // Starts 0.3 s into a fade of 1.0 s. The waits add up to 1.8 s, so the older fade would have
    // finished and hidden the cover by then if it were still running.
    ui()->StartCoroutine(ui()->FadeIn(0.5f));
    Run(1.5);
    EXPECT_TRUE(ui()->obj_FadeScreen->activeSelf());
    EXPECT_TRUE(cover->color() == engine::Color::black());
    EXPECT_EQ(ui()->obj_FadeScreen->layer(), 11);
    // With no rival, a FadeOut runs to its end within the wait and switches the cover off.
    ui()->StartCoroutine(ui()->FadeOut(0.5f));
    Run(1.0);
    EXPECT_FALSE(ui()->obj_FadeScreen->activeSelf());
}

TEST_F(UIRootTest, TheFadeInSetUpRunsOncePerScene) {
    int backgroundOff = 0;
    // Counts only the calls that switch the background off, so a call with true would not disturb
    // the result.
    UI::neighbours().lobbyUIBackground = [&backgroundOff](bool on) { backgroundOff += on ? 0 : 1; };
    // Both coroutines start in the same scene before any frame has passed. One call in the record
    // means that the second found the set-up already taken.
    ui()->StartCoroutine(ui()->FadeInFinishedUISetting());
    ui()->StartCoroutine(ui()->FadeInFinishedUISetting());
    Run(0.7);
    EXPECT_EQ(backgroundOff, 1);
}

TEST_F(UIRootTest, TheLobbySetUpDuringATutorialLeavesTheTouchCameraAndUIChildAlone) {
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    int tutorialShown = 0;
    UI::neighbours().tutorialLobbyShown = [&tutorialShown] { ++tutorialShown; };
    // Switched off by hand, so the tutorial branch would be caught if it turned the node back on.
    uiChild()->SetActive(false);
    sceneType = EUtil::SceneType::Lobby;
    ui()->UISetting(EUtil::SceneType::Lobby);
    EXPECT_FALSE(TouchCameraShown());
    EXPECT_FALSE(uiChild()->activeSelf());
    EXPECT_EQ(tutorialShown, 1);

    // The hook is asked again on each set-up, so the same scene now takes the ordinary branch,
    // which turns on both the touch camera and UIChild.
    UIFrameworkHooks::Get().isTutorial = [] { return false; };
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    Run(1.0);
    ui()->UISetting(EUtil::SceneType::Lobby);
    EXPECT_TRUE(TouchCameraShown());
    EXPECT_TRUE(uiChild()->activeSelf());
    EXPECT_FALSE(UILoadingPopup::GetActive());  // showing UIChild closes the spinner
}

TEST_F(UIRootTest, EachSceneGetsItsInterfaceSettings) {
    std::vector<bool> title;
    // Records each value passed on, so the check proves one call with true and not just a final
    // state.
    UI::neighbours().titleSetActive = [&title](bool open) { title.push_back(open); };
    GameObject* hud = GameObject::Create("HUD", ui()->transform());
    // The scene link is set by hand, as the Room settings switch off whatever HUD it names.
    CFunc::Scene.UIHUD = hud;
    ui()->UISetting(EUtil::SceneType::Title);
    EXPECT_TRUE(TouchCameraShown());
    EXPECT_EQ(title, (std::vector<bool>{true}));
    ui()->UISetting(EUtil::SceneType::Room);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    EXPECT_FALSE(hud->activeSelf());
    // Request follows Room on purpose: multi-touch is on at this point, so the check shows that it
    // is switched off and not merely left alone.
    ui()->UISetting(EUtil::SceneType::Request);
    EXPECT_FALSE(TouchCameraShown());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    // The scene link must read as empty right after the call, with no frame in between.
    ui()->DeleteUIHud();
    EXPECT_FALSE(CFunc::Scene.UIHUD);
}

// Both depths move by 2, from 2 and 3 to 4 and 5, so the touch camera stays one above the UI
// camera in either state.
TEST_F(UIRootTest, CameraDepthsRiseAndReset) {
    ui()->SetCameraDepth();
    EXPECT_FLOAT_EQ(ui()->UI_Camera->depth, 4.0f);
    EXPECT_FLOAT_EQ(ui()->Touch_camera->depth, 5.0f);
    ui()->ResetCameraDepth();
    EXPECT_FLOAT_EQ(ui()->UI_Camera->depth, 2.0f);
    EXPECT_FLOAT_EQ(ui()->Touch_camera->depth, 3.0f);
}

TEST_F(UIRootTest, ClearingRemovesTheScreensUnderUIChild) {
    engine::ui::Build::Child(uiChild(), "A");
    engine::ui::Build::Child(uiChild(), "B");
    ui()->DeleteUIChild();
    // The children are counted after a frame, which leaves room for a removal that takes effect at
    // the end of the frame.
    Frame();
    EXPECT_EQ(uiChild()->transform()->childCount(), 0);
}

TEST_F(UIRootTest, NameTablesAnswerTheirEntriesAndRefuseOthers) {
    // The index counts from zero while the sound names count from one, so entry 6 is the name that
    // ends in 7.
    EXPECT_EQ(Util::UI::GetTitleSound(6), "Voice_Title_Argos_7");
    EXPECT_EQ(Util::UI::GetEmoticonSound(10), "Effect/99_Emoticon_Cry");
    // An index outside the table gives an empty string and logs an error that names the table,
    // instead of reading past the end.
    EXPECT_EQ(Util::UI::GetTitleBtnSound(7), "");
    EXPECT_TRUE(Logged(engine::LogType::Error, "TitleBtnSounds"));
    EXPECT_EQ(Util::UI::GetUserIcon(-1), nullptr);
}

TEST_F(UIRootTest, TenFlyInsOfASeriesStartFromPointsZeroToEight) {
    engine::Templates::Register("direction/fx_GetGem", [](GameObject&) {});
    std::vector<int32_t> points;
    // Answers a point whose x equals the index, and keeps the index so that the order of requests
    // can be checked.
    UI::neighbours().lobbyRewardPoint = [&points](int32_t index) {
        points.push_back(index);
        return std::optional<engine::Vector3>(engine::Vector3(static_cast<float>(index), 0.0f, 0.0f));
    };
    std::vector<float> starts;
    UI::neighbours().flyInSetup = [&starts](GameObject* fx, EUtil::GetUIType type, engine::Vector3 start,
                                            int32_t layer) {
        EXPECT_EQ(fx->name(), "fx_GetGem");
        EXPECT_EQ(type, EUtil::GetUIType::Gem);
        EXPECT_EQ(layer, 5);
        starts.push_back(start.x);
    };
    for (int i = 0; i < 10; ++i) ui()->GetJ(EUtil::GetUIType::Gem, static_cast<GameMode>(0));
    // The index rises by one with each call and stops at 8, so the ninth and tenth fly-ins share a
    // start point.
    EXPECT_EQ(points, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_EQ(starts.size(), 10u);
    // Nothing is registered for Trophy. The point count stays at 10, so no start point is asked
    // for when there is no effect to place.
    ui()->GetJ(EUtil::GetUIType::Trophy, static_cast<GameMode>(0));  // no template for it: nothing
    EXPECT_EQ(points.size(), 10u);
    EXPECT_EQ(uiChild()->transform()->childCount(), 10);
}

TEST_F(UIRootTest, TheRankingMarkShowsOncePerNewSeason) {
    std::vector<bool> marks;
    // Local memory answers 0 for a season never seen. The first call compares 4 with 0, shows the
    // mark and stores 4; the second finds 4 equal to 4 and hides it.
    UI::neighbours().arenaSeasonId = [] { return 4; };
    UI::neighbours().rankingMenuOpen = [] { return true; };
    UI::neighbours().rankNewMark = [&marks](bool shown) { marks.push_back(shown); };
    ui()->UILobbyNewMarkSetting();
    ui()->UILobbyNewMarkSetting();
    EXPECT_EQ(marks, (std::vector<bool>{true, false}));
    EXPECT_EQ(CFunc::GetLocalMemoryInt("RankNewMark", 0), 4);
}

// Follows a unit tag through its life. The name given to AddUITag becomes the object's name and is
// the key for the position, visibility and sort calls that follow.
TEST_F(UIRootTest, UnitTagsAreFoundShownAndSortedByName) {
    engine::Templates::Register("battle/UI_Icon_Char", [](GameObject&) {});
    GameObject* tagNode = GameObject::Create("UITag", rootObject->transform());
    UITag* tags = tagNode->AddComponent<UITag>();
    ui()->tUITag = tagNode;
    int bound = 0;
    // The callback receives the new icon once, so the caller can fill it in while it is being
    // added.
    GameObject* icon = ui()->AddUITag("my_3", [&bound](GameObject*) { ++bound; });
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(icon->name(), "my_3");
    ASSERT_EQ(tags->TagList.size(), 1u);
    // Moved off the origin because zero is also the answer for an unknown name; at zero the two
    // cases would look alike.
    icon->transform()->set_localPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(ui()->GetUnitTagPosition("my_3") == engine::Vector3::zero());
    EXPECT_TRUE(ui()->GetUnitTagPosition("enemy_1") == engine::Vector3::zero());
    ui()->UnitUITagVisible("my_3", false);
    EXPECT_FALSE(icon->activeSelf());
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* a = GameObject::Create("my_3", canvas->transform());
    GameObject* b = GameObject::Create("enemy_1", canvas->transform());
    // The sort works on this list and not on TagList, so the two cards are entered by hand.
    tags->CardList = {a, b};
    ui()->UICanvasSort("enemy_1");
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);  // as high as two children go
    // Deletes the icons below the tag node and also empties CardList, so no pointers to old cards
    // stay behind.
    ui()->AllDeleteUnitUITag();
    Frame();
    EXPECT_EQ(tagNode->transform()->childCount(), 0);
    EXPECT_TRUE(tags->CardList.empty());
}

// ---- CFunc's attach and lookup operations
// ------------------------------------------------------------------

class UIAttachTest : public UIFrameworkTest {};

TEST_F(UIAttachTest, AttachingParentsAtZero) {
    GameObject* obj = GameObject::Create("Thing");
    // A position and, further down, a scale away from the defaults make it visible that attaching
    // resets them.
    obj->transform()->set_localPosition(engine::Vector3(5.0f, 5.0f, 5.0f));
    SceneUI::UIChildAttach(obj);
    EXPECT_EQ(obj->transform()->parent(), uiChild()->transform());
    EXPECT_TRUE(obj->transform()->localPosition() == engine::Vector3::zero());
    SceneUI::UITutorialAttach(obj);
    EXPECT_EQ(obj->transform()->parent()->name(), "UITutorialTR");
    GameObject* parent = GameObject::Create("Parent");
    obj->transform()->set_localScale(engine::Vector3(3.0f, 3.0f, 3.0f));
    SceneUI::TransformAttach(parent->transform(), obj->transform());
    EXPECT_TRUE(obj->transform()->localScale() == engine::Vector3::one());
}

TEST_F(UIAttachTest, ThePauseOfTheLobbySceneOutsideTheLobbyOnlySetsTheFlag) {
    // No Battle_3D object exists yet. The flag is set all the same and the map link stays empty,
    // so the next call searches again and finds the map made in between.
    SceneUI::SetLobbyBattlePause(true);
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    EXPECT_FALSE(CFunc::Scene.g3DMap);
    GameObject* map = GameObject::Create("Battle_3D");
    GameObject* bg = GameObject::Create("ArenaBg", map->transform());
    SceneUI::SetLobbyBattlePause(true);
    EXPECT_FALSE(map->activeSelf());
    EXPECT_EQ(CFunc::Scene.BattleBG.get(), bg);
    // This variant leaves the map as it is, so passing false does not switch it back on.
    SceneUI::SetLobbyBattleNotBGPause(false);
    EXPECT_FALSE(map->activeSelf());  // only the flag
}

TEST_F(UIAttachTest, ATouchTestWithoutAUICameraIsFalse) {
    ui()->UI_Camera->gameObject()->SetActive(false);
    EXPECT_FALSE(SceneUI::IsUITouch(640.0f, 360.0f));
    ui()->UI_Camera->gameObject()->SetActive(true);
    GameObject* button = engine::ui::Build::Button(uiChild(), "Btn", "", 200, 200)->gameObject();
    (void)button;
    EXPECT_TRUE(SceneUI::IsUITouch(640.0f, 360.0f));
}

TEST_F(UIAttachTest, TheMainCameraKindShowsItsRig) {
    // The camera for the angle is nested one level deeper and starts switched off, so the search
    // has to cover inactive grandchildren.
    GameObject* rig = GameObject::Create("Main CameraShake");
    GameObject* c45 = GameObject::Create("Camera_45", rig->transform());
    GameObject* c60 =
        GameObject::Create("Camera_60", GameObject::Create("Inner", rig->transform())->transform());
    GameObject* main = GameObject::Create("Main Camera", rig->transform());
    c60->SetActive(false);
    // Camera_75 has no node of its own in this rig and shows Camera_60, while the other two
    // cameras go off.
    SceneUI::ChangeMainCamera(EUtil::IngameMainCameraType::Camera_75);
    EXPECT_FALSE(c45->activeSelf());
    EXPECT_TRUE(c60->activeSelf());
    EXPECT_FALSE(main->activeSelf());
}

TEST_F(UIAttachTest, LookupsRememberWhatTheyFindAndRetryOtherwise) {
    // An empty result must not be remembered, or the node created next would never be found.
    EXPECT_EQ(SceneUI::GetCameraNode(), nullptr);
    GameObject* node = GameObject::Create("Camera_Node");
    EXPECT_EQ(SceneUI::GetCameraNode(), node);
    // After the rename a search by name would fail, so the second answer can come only from the
    // stored pointer.
    node->set_name("Renamed");
    EXPECT_EQ(SceneUI::GetCameraNode(), node);  // remembered
    EXPECT_EQ(SceneUI::GetUI(), ui());
}

TEST_F(UIAttachTest, ShadowsFollowTheForceAndTheBattleMap) {
    // The shadows are found below the model's own sub-tree, not only among its children.
    GameObject* mesh = GameObject::Create("Char");
    GameObject* body = GameObject::Create("Ch_1001", mesh->transform());
    GameObject* plain = GameObject::Create("Char_Shadow", body->transform());
    GameObject* ingame = GameObject::Create("Char_Shadow_Ingame", body->transform());
    // No battle map is made in this test, so the in-game shadow stays off throughout. Values 1 and
    // 0 show the plain shadow, and 2 hides both.
    SceneUI::SetShadow(mesh, 1);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(ingame->activeSelf());
    SceneUI::SetShadow(mesh, 0);
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FALSE(ingame->activeSelf());
    SceneUI::SetShadow(mesh, 2);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_FALSE(ingame->activeSelf());
}

TEST_F(UIAttachTest, TheLobbyZoomRefusesWhileItRunsAndZoomsOutAfterImDone) {
    GameObject* camera = GameObject::Create("Main Camera");
    GameObject* view = GameObject::Create("CharView");
    // Supplies the objects that the zoom moves; without this hook the test would have no camera
    // rig to offer.
    UIFrameworkHooks::Get().lobbyCameraRig = [camera, view] {
        return UIFrameworkHooks::LobbyCameraRig{camera, view, 0.5f};
    };
    // One call serves both directions: it zooms in when the flag is clear and out when it is set.
    // Touches are blocked while the zoom in runs.
    SceneUI::SetCameraAni();
    EXPECT_TRUE(CFunc::ScreenState.IsCameraAni);
    EXPECT_TRUE(CFunc::Link.IsUINotTouch);
    // Taken as a toggle, this call would clear the flag and start zooming out; it must be ignored
    // until the first move has ended.
    SceneUI::SetCameraAni();  // still zooming in
    EXPECT_TRUE(CFunc::ScreenState.IsCameraAni);
    RunFrames(30);
    EXPECT_FALSE(CFunc::Link.IsUINotTouch);
    EXPECT_FALSE(rootObject->activeSelf());
    EXPECT_TRUE(camera->transform()->localPosition() == CFunc::MainCameraPos2);
    // The root comes back fully opaque as soon as the zoom out starts, not when the camera
    // arrives.
    SceneUI::SetCameraAni();
    EXPECT_FALSE(CFunc::ScreenState.IsCameraAni);
    EXPECT_TRUE(rootObject->activeSelf());
    EXPECT_FLOAT_EQ(rootObject->GetComponent<engine::ui::UIPanel>()->alpha(), 1.0f);
    RunFrames(30);
    EXPECT_TRUE(camera->transform()->localPosition() == CFunc::MainCameraPos1);
}

TEST_F(UIAttachTest, TheHudComesFromItsTemplateUnderTheRoot) {
    // The template adds a child named UILobby because the set-up looks for it and keeps it in
    // UIHUDLobby.
    engine::Templates::Register("ui/HUD_Lobby",
                                [](GameObject& root) { GameObject::Create("UILobby", root.transform()); });
    SceneUI::CreateUIHUD_Lobby();
    ASSERT_TRUE(CFunc::Scene.UIHUD);
    EXPECT_EQ(CFunc::Scene.UIHUD->name(), "HUD_Lobby");
    EXPECT_EQ(CFunc::Scene.UIHUD->transform()->parent(), rootObject->transform());
    ASSERT_TRUE(CFunc::Scene.UIHUDLobby);
    EXPECT_EQ(CFunc::Scene.UIHUDLobby->name(), "UILobby");
    SceneUI::CreateUIHUD();  // no such template: an error, nothing else
    EXPECT_TRUE(Logged(engine::LogType::Error, "HUD"));
}

}  // namespace

}  // namespace ui_root_test
