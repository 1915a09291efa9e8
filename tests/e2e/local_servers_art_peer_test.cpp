// The local servers' icon bundle carries the sample pictures the build draws, wherever the servers
// are started from: a copy of their folder outside the tree finds them from the build folder it
// is started in or by --art, and without either it does not start and says where it looked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/NodeCheck.h"

namespace local_servers_art_peer_test {

namespace fs = std::filesystem;

class LocalServersArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        copy_ = fs::temp_directory_path() / ("tov-peers-copy-" + std::to_string(::getpid()));
        fs::remove_all(copy_);
        fs::create_directories(copy_);
        for (const auto& entry : fs::directory_iterator(TOV_PEERS_DIR)) {
            const fs::path to = copy_ / entry.path().filename();
            if (entry.path().filename() == "node_modules")
                fs::create_directory_symlink(entry.path(), to);
            else
                fs::copy(entry.path(), to, fs::copy_options::recursive);
        }
    }
    void TearDown() override { fs::remove_all(copy_); }

    // Starts the copy's servers from `from` for a moment (their stdin closed: they stop at once
    // when they start).
    NodeCheck Start(const fs::path& from, const std::string& args = "") const {
        return NodeCheck::Run("cd '" + from.string() + "' && env -u TOV_ART_DIR node '" + (copy_ / "local_servers.js").string() +
                              "' --max-seconds 5 " + args + " </dev/null");
    }

    fs::path copy_;
};

TEST_F(LocalServersArtTest, ACopyFindsThePicturesFromTheBuildOrByItsOptionElseSaysWhereItLooked) {
    // The tests run in the build folder, which holds the drawn pictures.
    const fs::path build = fs::current_path();
    ASSERT_TRUE(fs::exists(build / "art" / "icons")) << build;

    const NodeCheck fromBuild = Start(build);
    EXPECT_NE(fromBuild.out.find("\"ev\":\"listening\""), std::string::npos) << fromBuild.out;

    const NodeCheck named = Start(copy_, "--art '" + (build / "art" / "icons").string() + "'");
    EXPECT_NE(named.out.find("\"ev\":\"listening\""), std::string::npos) << named.out;

    const NodeCheck nowhere = Start(copy_);
    ASSERT_TRUE(nowhere.exited) << nowhere.out;
    EXPECT_EQ(nowhere.status, 2) << nowhere.out;
    EXPECT_EQ(nowhere.out.find("\"ev\":\"listening\""), std::string::npos) << nowhere.out;
    EXPECT_NE(nowhere.out.find("local_servers: the sample pictures were not found: looked in " +
                               (fs::canonical(copy_) / "art" / "icons").string()),
              std::string::npos)
        << nowhere.out;
    EXPECT_NE(nowhere.out.find("name the folder with --art DIR"), std::string::npos) << nowhere.out;

    const NodeCheck empty = Start(copy_, "--art '" + copy_.string() + "'");
    EXPECT_EQ(empty.status, 2) << empty.out;
    EXPECT_NE(empty.out.find("holds no PNG pictures"), std::string::npos) << empty.out;
}

}  // namespace local_servers_art_peer_test
