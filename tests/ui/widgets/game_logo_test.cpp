// The game logo by language, from the application's own pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/ResourceLoader.h"
#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/GameLogo.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace game_logo_test {
namespace {

using engine::SystemLanguage;

// The loader's picture source is global, so it is reset both before and after each test; otherwise
// one test's folder would serve the next.
class GameLogoTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ResourceLoader::ResetForTests();
    }
    void TearDown() override {
        ResourceLoader::ResetForTests();
        WidgetTest::TearDown();
    }
    // The built-in pictures the application ships, or those of an empty folder.
    static void BuiltInFrom(std::filesystem::path root) {
        // The root is captured by copy because the loader keeps calling the function after
        // BuiltInFrom has returned.
        ResourceLoader::SetBuiltInSource(
            [root](std::string_view path) { return ResourceLoader::BuiltInPictureFile(root, path); });
    }
};

TEST_F(GameLogoTest, JapaneseGetsItsOwnLogoAndEveryOtherLanguageTheKoreanOne) {
    BuiltInFrom(std::filesystem::path(TOV_CONTENT_DIR) / "BuiltIn");
    auto* tex = engine::GameObject::Create("logo")->AddComponent<engine::ui::UITexture>();
    struct Case {
        SystemLanguage language;
        const char* path;
    };
    // English and Chinese have no picture of their own and stand for the fallback. The path is
    // checked apart from the loading, so a failure tells which of the two went wrong.
    for (const Case& c : {Case{SystemLanguage::Japanese, "Image_Logo/Img_GameLogo_Japan"},
                          Case{SystemLanguage::Korean, "Image_Logo/Img_GameLogo_Korea"},
                          Case{SystemLanguage::English, "Image_Logo/Img_GameLogo_Korea"},
                          Case{SystemLanguage::Chinese, "Image_Logo/Img_GameLogo_Korea"}}) {
        EXPECT_EQ(GameLogo::LogoPath(c.language), c.path);
        ASSERT_TRUE(GameLogo::SetLocalGameLogo(tex, c.language)) << c.path << " is shipped";
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_TRUE(tex->mainTexture);
        EXPECT_EQ(tex->mainTexture->name, c.path);
    }
}

TEST_F(GameLogoTest, AMissingPictureLeavesTheTextureAsItWas) {
    // A folder that doesn't exist makes each lookup fail.
    BuiltInFrom(std::filesystem::temp_directory_path() / "no-such-built-in-folder");
    auto* tex = engine::GameObject::Create("logo")->AddComponent<engine::ui::UITexture>();
    auto before = std::make_shared<engine::Texture>();
    tex->mainTexture = before;
    EXPECT_FALSE(GameLogo::SetLocalGameLogo(tex, SystemLanguage::English));
    // Compares the pointers, so even an equal but new texture would fail.
    EXPECT_EQ(tex->mainTexture, before);
    // A null widget is answered with false.
    EXPECT_FALSE(GameLogo::SetLocalGameLogo(nullptr, SystemLanguage::English));
}

}  // namespace
}  // namespace game_logo_test
