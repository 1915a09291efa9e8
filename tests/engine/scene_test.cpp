/*
 * Checks that scenes registered as builder callbacks are built, replaced, added and unloaded as
 * requested. The fixture registers a title scene and a lobby scene; a test then requests a load
 * and runs frames, since the request takes effect in a frame and not in the call. Outcomes are
 * read back through name lookups, the list of loaded scenes and the log. Objects that a load may
 * destroy are watched through Ref handles taken beforehand, because a raw pointer could not be
 * tested once its object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The tag tells which object a found component belongs to, and awoken records whether Awake has
// run yet.
class Marker : public MonoBehaviour {
public:
    std::string tag;
    bool awoken = false;
    void Awake() override { awoken = true; }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder runs when the scene is loaded, not here. What it creates belongs to the
        // scene being loaded, so TitleRoot reports "Test/Title" as its scene.
        SceneManager::RegisterScene("Test/Title", [] {
            GameObject* root = GameObject::Create("TitleRoot");
            root->AddComponent<Marker>()->tag = "title";
            GameObject::Create("Logo", root->transform());
        });
        SceneManager::RegisterScene(
            "Test/Lobby", [] { GameObject::Create("LobbyRoot")->AddComponent<Marker>()->tag = "lobby"; });
    }
};

TEST_F(SceneTest, SingleLoadReplacesRootsExceptThoseKeptAcrossLoads) {
    SceneManager::LoadScene("Test/Title");
    EXPECT_EQ(GameObject::Find("TitleRoot"), nullptr);  // completes at the start of the next frame
    Frame();
    GameObject* title = GameObject::Find("TitleRoot");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->scene().name(), "Test/Title");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test/Title");

    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Marker>()->tag = "keeper";
    // Passing a component keeps its whole GameObject: the keeper itself later reports the
    // "DontDestroyOnLoad" scene.
    Object::DontDestroyOnLoad(keeper->GetComponent<Marker>());
    GameObject* child = GameObject::Create("KeeperChild", keeper->transform());
    // The child is not a root, so this call only logs the warning. It survives the load because
    // its parent does.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(Logged(LogType::Warning, "only works for root GameObjects"));
    Ref<GameObject> titleRef(title), logoRef(title->transform()->Find("Logo")->gameObject());
    // Made by the test and not by a builder, yet it goes with the title scene, because new objects
    // join the active scene.
    Ref<GameObject> plainRef(GameObject::Create("Plain"));
    Ref<GameObject> keeperRef(keeper), childRef(child);

    std::vector<std::string> loaded;
    bool lobbyAwakeWhenLoaded = false;
    // Added after the title load, so only the lobby load is recorded. The lambda holds references
    // to locals, so the frame that fires it has to run inside this test. It looks up LobbyRoot
    // itself to show that the scene is built and awake before listeners hear of it.
    SceneManager::AddSceneLoadedListener([&](Scene s, LoadSceneMode mode) {
        loaded.push_back(s.name() + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
        GameObject* lobby = GameObject::Find("LobbyRoot");
        lobbyAwakeWhenLoaded = lobby && lobby->GetComponent<Marker>()->awoken;
    });
    SceneManager::LoadScene("Test/Lobby");
    Frame();
    EXPECT_FALSE(titleRef);
    EXPECT_FALSE(logoRef);
    EXPECT_FALSE(plainRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->scene(), keeper->scene());
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
    // The scene that holds the kept objects is not listed among the loaded ones.
    EXPECT_EQ(SceneManager::GetLoadedSceneNames(), (std::vector<std::string>{"Test/Lobby"}));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Test/Lobby:single"}));
    EXPECT_TRUE(lobbyAwakeWhenLoaded);
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);  // lobby's and the keeper's
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    auto op = SceneManager::LoadSceneAsync("Test/Lobby");
    ASSERT_NE(op, nullptr);
    // Has to come before the first frame: a load that is allowed to activate finishes in that
    // frame, as the second half of this test shows.
    op->set_allowSceneActivation(false);
    bool completed = false;
    // Stores isDone() rather than plain true, so the test also proves that the operation already
    // counts as done when its callback runs.
    op->OnCompleted([&](AsyncOperation& o) { completed = o.isDone(); });
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        Frame();
        progress.push_back(op->progress());
    }
    // Nothing to wait for: 0.9 (exactly) from the first frame, held until activation.
    EXPECT_EQ(progress, (std::vector<float>{0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
    // Granting permission does not build the scene by itself; the next frame does.
    op->set_allowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);

    // Allowed from the start: done in the first frame after the request.
    auto quick = SceneManager::LoadSceneAsync("Test/Title");
    EXPECT_FALSE(quick->isDone());
    Frame();
    EXPECT_TRUE(quick->isDone());
    EXPECT_FLOAT_EQ(quick->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetLoadedSceneNames(), (std::vector<std::string>{"Test/Title"}));
}

// Both ways of loading refuse an unregistered name at once, with one error each, hence the count
// of 2. The frames that follow would bring out a wrongly queued load, which would have destroyed
// the title root.
TEST_F(SceneTest, UnknownSceneLogsAnErrorAndChangesNothing) {
    SceneManager::LoadScene("Test/Title");
    Frame();
    Ref<GameObject> title(GameObject::Find("TitleRoot"));
    SceneManager::LoadScene("Test/Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Test/Nowhere"), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error, "Scene 'Test/Nowhere' couldn't be loaded"), 2);
    RunFrames(4);
    EXPECT_TRUE(title);
    EXPECT_EQ(SceneManager::GetLoadedSceneNames(), (std::vector<std::string>{"Test/Title"}));
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
    SceneManager::LoadScene("Test/Title");
    // Both requests are made before any frame runs, and a single frame completes them in order.
    // The additive one leaves the title scene active.
    SceneManager::LoadScene("Test/Lobby", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Test/Title");
    EXPECT_EQ(GameObject::Find("LobbyRoot")->scene(), SceneManager::GetSceneByName("Test/Lobby"));

    auto op = SceneManager::UnloadSceneAsync("Test/Lobby");
    ASSERT_NE(op, nullptr);
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetLoadedSceneNames(), (std::vector<std::string>{"Test/Title"}));
    // Refused in the call itself, so no frame is needed before checking the log.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Test/Title"), nullptr);  // the last one stays
    EXPECT_TRUE(Logged(LogType::Error, "last loaded scene"));
}

TEST_F(SceneTest, FindSearchesActiveObjectsOfEveryLoadedScene) {
    SceneManager::LoadScene("Test/Title");
    Frame();
    GameObject* keeper = GameObject::Create("Keeper");
    Marker* kept = keeper->AddComponent<Marker>();
    Object::DontDestroyOnLoad(keeper);
    GameObject* hidden = GameObject::Create("Hidden");
    Marker* hiddenMarker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    // The keeper's marker matches as well; the one in the loaded scene is returned first.
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->tag, "title");
    // The title's and the keeper's. The hidden one is the third and counts only when inactive
    // objects are asked for.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
    auto withInactive = Object::FindObjectsOfType<Marker>(true);
    EXPECT_EQ(withInactive.size(), 3u);
    EXPECT_NE(std::find(withInactive.begin(), withInactive.end(), hiddenMarker), withInactive.end());
    EXPECT_NE(std::find(withInactive.begin(), withInactive.end(), kept), withInactive.end());

    EXPECT_EQ(GameObject::Find("Logo")->name(), "Logo");
    // A path has to run from parent to child, with or without a leading slash, so the reversed
    // "Logo/TitleRoot" finds nothing. A bare name also matches an object that is not a root.
    EXPECT_NE(GameObject::Find("TitleRoot/Logo"), nullptr);
    EXPECT_NE(GameObject::Find("/TitleRoot/Logo"), nullptr);
    EXPECT_EQ(GameObject::Find("Logo/TitleRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);

    Object::Destroy(keeper);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);  // until the end of the frame
    Frame();
    EXPECT_EQ(GameObject::Find("Keeper"), nullptr);
}

}  // namespace
}  // namespace engine
