/*
 * Checks the list of loaded bundles, the typed assets inside a bundle and what unloading does to
 * objects made from it. Load adds a named bundle to a shared list that Find and
 * GetAllLoadedAssetBundles read, and Unload takes it out. That list outlasts a test, so the
 * fixture empties it before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace asset_bundle_test {

namespace {

using engine::AssetBundle;

class AssetBundleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AssetBundle::ResetForTests();
    }
    void TearDown() override {
        AssetBundle::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(AssetBundleTest, BundlesAreListedInLoadOrderAndLoadOnce) {
    AssetBundle* ui = AssetBundle::Load("ui");
    AssetBundle* lobby = AssetBundle::Load("lobby");
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(AssetBundle::Load("ui"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "another AssetBundle with the same name"));
    auto all = AssetBundle::GetAllLoadedAssetBundles();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "ui");
    EXPECT_EQ(all[1]->name(), "lobby");
    EXPECT_EQ(AssetBundle::Find("lobby"), lobby);
    // Names are matched with their case.
    EXPECT_EQ(AssetBundle::Find("Lobby"), nullptr);
}

TEST_F(AssetBundleTest, AssetsAreTypedAndAMismatchReadsAsNothing) {
    AssetBundle* b = AssetBundle::Load("texts");
    b->AddAsset("greeting", std::make_shared<std::string>("hello"));
    ASSERT_NE(b->LoadAsset<std::string>("greeting"), nullptr);
    EXPECT_EQ(*b->LoadAsset<std::string>("greeting"), "hello");
    // The type asked for must be the type stored; a mismatch gives null, just like an absent name.
    EXPECT_EQ(b->LoadAsset<int>("greeting"), nullptr);
    EXPECT_EQ(b->LoadAsset<std::string>("absent"), nullptr);
    EXPECT_EQ(b->GetAllAssetNames(), std::vector<std::string>{"greeting"});
}

TEST_F(AssetBundleTest, UnloadingWithObjectsDestroysWhatWasMadeFromIt) {
    AssetBundle* b = AssetBundle::Load("map");
    // A Ref reads as false once its object is gone, so it can be tested after Unload, when the raw
    // pointer b must no longer be used.
    engine::Ref<AssetBundle> ref(b);
    engine::Ref<engine::GameObject> made(engine::GameObject::Create("bgstage_1"));
    engine::Ref<engine::GameObject> other(engine::GameObject::Create("keep"));
    b->AddLoadedObject(made.get());
    EXPECT_EQ(b->loadedObjectCount(), 1);
    b->Unload(true);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    // The bundle is gone as soon as Unload returns; the object made from it is checked after a
    // frame. The other object was never added to the bundle, so it stays.
    Frame();
    EXPECT_FALSE(made);
    EXPECT_TRUE(other);
}

TEST_F(AssetBundleTest, UnloadingWithoutObjectsLeavesThem) {
    AssetBundle* b = AssetBundle::Load("map");
    engine::Ref<engine::GameObject> made(engine::GameObject::Create("bgstage_1"));
    b->AddLoadedObject(made.get());
    AssetBundle::UnloadAllAssetBundles(false);
    // Runs a frame so that a destruction put off until then would show.
    Frame();
    EXPECT_TRUE(made);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace

}  // namespace asset_bundle_test
