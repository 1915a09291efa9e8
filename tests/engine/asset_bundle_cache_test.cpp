/*
 * Checks bundle containers and their disk cache, from the version key that names an entry to a
 * loaded bundle opened from it. The tests share one three-asset sample and a cache root inside the
 * test's data folder. A container goes through Write, Store and OpenFromCache, and failures are
 * provoked along the way: malformed bytes, a full storage, a folder that refuses files and a
 * damaged cache file. The cache root and the loaded bundles are reached through static calls, so
 * they outlast a single test and the fixture resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AssetBundle.h"
#include "engine/AssetBundleCache.h"
#include "support/EngineTest.h"
#include "support/StorageFaults.h"

namespace asset_bundle_cache_test {

namespace fs = std::filesystem;

namespace {

// The assets hold content that is easy to lose in a text header or a string copy: quotes in a
// name, a line break in a text, and a zero byte and 0xff in a binary.
engine::BundleContainer Sample() {
    engine::BundleContainer c;
    c.name = "ui";
    c.version = "12";
    c.assets.push_back({engine::BundleAsset::Kind::Template, "HUD", "UI/HUD", ""});
    c.assets.push_back({engine::BundleAsset::Kind::Text, "a \"quoted\".txt", "", "text\nwith lines"});
    // The explicit length 4 is needed: built from the literal alone, the string would stop at its
    // leading zero byte.
    c.assets.push_back({engine::BundleAsset::Kind::Binary, "raw.bin", "", std::string("\0\x01\xff\n", 4)});
    return c;
}

}  // namespace

class AssetBundleCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetBundleCache::SetRoot(dataFolder() / "cache");
        // A bundle still loaded as "ui" would make OpenFromCache answer null, so each test starts
        // with none.
        engine::AssetBundle::ResetForTests();
    }
    void TearDown() override {
        engine::AssetBundle::ResetForTests();
        EngineTest::TearDown();
        engine::AssetBundleCache::ResetForTests();
    }
    // The last segment, "ui-aos-12", becomes the folder name in the cache. The tests also use that
    // text as the version, but the two are independent arguments.
    const std::string url_ = "https://cdn.invalid/bundle/ui-aos-12";
};

TEST_F(AssetBundleCacheTest, VersionKeysFromHexTextOrItsDigest) {
    // Text of 32 hex digits is taken as the key itself, and printing folds it to lower case.
    auto h = engine::Hash128::Parse("0123456789abcdef0123456789ABCDEF");
    EXPECT_EQ(h.ToString(), "0123456789abcdef0123456789abcdef");
    // Other text is turned into a 32-digit key: the same text gives the same key, and a
    // one-character change gives another.
    EXPECT_EQ(engine::Hash128::Parse("ui-aos-12"), engine::Hash128::Parse("ui-aos-12"));
    EXPECT_NE(engine::Hash128::Parse("ui-aos-12"), engine::Hash128::Parse("ui-aos-13"));
    EXPECT_EQ(engine::Hash128::Parse("ui-aos-12").ToString().size(), 32u);
}

TEST_F(AssetBundleCacheTest, ContainersRoundTripAndBrokenOnesAreRefused) {
    const std::string bytes = Sample().Write();
    auto back = engine::BundleContainer::Read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "ui");
    ASSERT_EQ(back->assets.size(), 3u);
    EXPECT_EQ(back->assets[0].templateName, "UI/HUD");
    EXPECT_EQ(back->assets[1].name, "a \"quoted\".txt");
    EXPECT_EQ(back->assets[1].bytes, "text\nwith lines");
    EXPECT_EQ(back->assets[2].bytes, std::string("\0\x01\xff\n", 4));

    // Among these are a different first line, missing fields, one byte too few and one too many.
    // The text asset starts at 1 with length 5, so it would end at 6 in a payload of 2 bytes; the
    // last entry has an unknown kind.
    const std::string broken[] = {
        "",
        "TOVB2\n{}\n",
        "TOVB1\n{\"name\":\"x\"}\n",
        bytes.substr(0, bytes.size() - 1),
        bytes + "x",
        "TOVB1\n{\"name\":\"x\",\"version\":\"1\",\"size\":2,\"assets\":[{\"name\":\"a\",\"kind\":\"text\","
        "\"offset\":1,\"length\":5}]}\nab",
        "TOVB1\n{\"name\":\"x\",\"version\":\"1\",\"size\":0,\"assets\":[{\"name\":\"a\",\"kind\":\"sound\"}]"
        "}\n",
    };
    for (const auto& b : broken) {
        std::string why;
        EXPECT_FALSE(engine::BundleContainer::Read(b, &why)) << b;
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(AssetBundleCacheTest, TheCacheLayoutIsSegmentKeyData) {
    const auto key = engine::Hash128::Parse("ui-aos-12");
    EXPECT_EQ(engine::AssetBundleCache::BundleFile(url_, key),
              dataFolder() / "cache" / "ui-aos-12" / key.ToString() / "__data");
    EXPECT_EQ(engine::AssetBundleCache::LastSegment("https://a/b/ui-aos-12?x=1"), "ui-aos-12");
    // The segment is used as a folder name, so ".." would step out of its place in the cache.
    // Refusal shows as an empty path, which callers must check for.
    for (const char* bad : {"https://a/b/..", "https://a/b/", "https://a/b/.hidden", "https://a/b/a%2Fb"})
        EXPECT_TRUE(engine::AssetBundleCache::BundleFile(bad, key).empty()) << bad;
    // Asking for a file's path does not make the cache folder count as existing; it is listed only
    // after the successful store below.
    EXPECT_TRUE(engine::AssetBundleCache::GetAllCachePaths().empty());

    EXPECT_FALSE(engine::AssetBundleCache::IsVersionCached(url_, key));
    std::string why;
    // Store checks that the bytes are a container before accepting them, so the version stays
    // uncached.
    EXPECT_FALSE(engine::AssetBundleCache::Store(url_, key, "garbage", &why));
    EXPECT_FALSE(engine::AssetBundleCache::IsVersionCached(url_, key));
    ASSERT_TRUE(engine::AssetBundleCache::Store(url_, key, Sample().Write(), &why)) << why;
    EXPECT_TRUE(engine::AssetBundleCache::IsVersionCached(url_, key));
    EXPECT_EQ(engine::AssetBundleCache::GetAllCachePaths(), std::vector<fs::path>{dataFolder() / "cache"});
}

// Binary mode keeps the bytes unchanged for the comparison. A file that cannot be opened reads as
// an empty string.
std::string ReadFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A storage that takes no more bytes (a full disk; here a file-size limit, which binds root too)
// fails the store however small the bundle, and the copy stored before stays whole: a failed
// write is never renamed into place as a short or empty file.
TEST_F(AssetBundleCacheTest, AStoreOnAFullStorageFailsAndKeepsTheStoredCopy) {
    const auto key = engine::Hash128::Parse("ui-aos-12");
    const std::string first = Sample().Write();
    std::string why;
    ASSERT_TRUE(engine::AssetBundleCache::Store(url_, key, first, &why)) << why;
    engine::BundleContainer bigger = Sample();
    // The added 300 bytes alone exceed the 64-byte limit set below, so the write cannot fit.
    bigger.assets.push_back({engine::BundleAsset::Kind::Text, "more.txt", "", std::string(300, 'm')});
    const fs::path file = engine::AssetBundleCache::BundleFile(url_, key);
    const auto other = engine::Hash128::Parse("ui-aos-13");
    const std::string otherUrl = "https://cdn.invalid/bundle/ui-aos-13";
    {
        // The limit ends with this block, so the later store runs without it.
        test_storage::ScopedFileSizeLimit limit(64);
        EXPECT_FALSE(engine::AssetBundleCache::Store(url_, key, bigger.Write(), &why));
        EXPECT_EQ(engine::AssetBundleCache::LastStoreFault(), engine::StorageFault::Full);
        // This is the system's message for hitting a file-size limit; the cache still classes it
        // as Full.
        EXPECT_NE(why.find("File too large"), std::string::npos) << why;
        EXPECT_FALSE(engine::AssetBundleCache::Store(otherUrl, other, bigger.Write(), &why));
    }
    EXPECT_EQ(ReadFileBytes(file), first);
    EXPECT_FALSE(engine::AssetBundleCache::IsVersionCached(otherUrl, other));
    // A failed store must also clear away its unfinished .part file.
    for (const auto& e : fs::recursive_directory_iterator(dataFolder() / "cache"))
        EXPECT_NE(e.path().extension(), ".part") << e.path();
    // Room again: the same store goes through.
    EXPECT_TRUE(engine::AssetBundleCache::Store(otherUrl, other, bigger.Write(), &why)) << why;
    // A successful store clears the fault left by the failed one.
    EXPECT_EQ(engine::AssetBundleCache::LastStoreFault(), engine::StorageFault::None);
}

// A cache folder that refuses new files (here to a thread whose file access is that of an
// ordinary user) is told apart from a full one.
TEST_F(AssetBundleCacheTest, AStoreIntoAFolderThatRefusesFilesIsNotWritable) {
    const auto key = engine::Hash128::Parse("ui-aos-12");
    const fs::path cache = dataFolder() / "cache";
    fs::create_directories(cache);
    // Root is held back by the thread's file identity; anyone else by the folder's bits alone.
    fs::permissions(cache,
                    ::geteuid() == 0 ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_exec);
    std::string why;
    // Both locals start with the values the test does not expect, so the checks pass only if the
    // block sets them. They are checked after the thread's file access and the folder's
    // permissions are restored.
    bool stored = true;
    engine::StorageFault fault = engine::StorageFault::None;
    {
        test_storage::ScopedUnprivilegedFiles nobody;
        stored = engine::AssetBundleCache::Store(url_, key, Sample().Write(), &why);
        fault = engine::AssetBundleCache::LastStoreFault();
    }
    // Gives the owner write access back, so the folder can be changed and removed again.
    fs::permissions(cache, fs::perms::owner_all);
    EXPECT_FALSE(stored);
    EXPECT_EQ(fault, engine::StorageFault::NotWritable) << why;
    EXPECT_FALSE(engine::AssetBundleCache::IsVersionCached(url_, key));
}

TEST_F(AssetBundleCacheTest, OpeningACachedVersionMakesALoadedBundle) {
    const auto key = engine::Hash128::Parse("ui-aos-12");
    ASSERT_TRUE(engine::AssetBundleCache::Store(url_, key, Sample().Write(), nullptr));
    std::string why;
    engine::AssetBundle* b = engine::AssetBundleCache::OpenFromCache("ui", url_, key, &why);
    ASSERT_NE(b, nullptr) << why;
    // Opening registers the bundle under the given name, so Find returns the same object.
    EXPECT_EQ(engine::AssetBundle::Find("ui"), b);
    auto text = b->LoadAsset<const engine::BundleAsset>("a \"quoted\".txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, engine::BundleAsset::Kind::Text);
    EXPECT_EQ(engine::AssetBundleCache::OpenFromCache("ui", url_, key, &why), nullptr);  // loaded already

    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the next open.
    std::ofstream(engine::AssetBundleCache::BundleFile(url_, key), std::ios::trunc) << "damaged";
    // Unloaded first, because a bundle still loaded as "ui" would also give null and hide whether
    // the damage was noticed.
    b->Unload(false);
    EXPECT_EQ(engine::AssetBundleCache::OpenFromCache("ui", url_, key, &why), nullptr);
    EXPECT_FALSE(why.empty());
}

}  // namespace asset_bundle_cache_test
