/*
 * Checks the stored settings and the text lookup by language. Setters write through to
 * PlayerPrefs, and lookups use the current language, falling back to the key itself. A UILocalize
 * component carries a lookup on to its label.
 */
#include <gtest/gtest.h>

#include "engine/device/PlayerPrefs.h"
#include "engine/ui/ToolkitFixture.h"

namespace engine::ui {
namespace {

using LocalizationTest = ToolkitTest;

TEST_F(LocalizationTest, SettingsDefaultsAndPersistence) {
    EXPECT_FLOAT_EQ(UITools::soundVolume(), 0.8f);
    EXPECT_EQ(Localization::language(), "English");
    UITools::set_soundVolume(0.25f);
    Localization::set_language("Korean");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "Korean");
    // A later run reads the stored language.
    Localization::ResetForTests();
    EXPECT_EQ(Localization::language(), "Korean");
}

TEST_F(LocalizationTest, DictionaryByLanguageWithTheKeyAsFallback) {
    // The header row names the languages, and each later row holds a key and its texts in that
    // order. Txt_Hello has no Korean column.
    Localization::Load({{"KEY", "English", "Korean"},
                        {"Txt_Ok", "OK", "\xED\x99\x95\xEC\x9D\xB8"},
                        {"Txt_Hello", "Hello {0}, {1:N0} gold"},
                        {""}});
    // Given a language and a table, Set adds that language after those of the header.
    Localization::Set("Japanese", {{"Txt_Ok", "OK-ja"}});
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English", "Korean", "Japanese"}));
    EXPECT_EQ(Localization::Get("Txt_Ok"), "OK");
    EXPECT_EQ(Localization::Format("Txt_Hello", "Ann", 12345), "Hello Ann, 12,345 gold");
    EXPECT_EQ(Localization::Get("Missing_Key"), "Missing_Key");
    EXPECT_FALSE(Localization::Exists("Missing_Key"));

    UILabel* label = Build::Label(rootObject_, "Caption", "Txt_Ok");
    // No key is given to the component, so the label's own text, "Txt_Ok", serves as the key.
    label->gameObject()->AddComponent<UILocalize>();
    Frame();
    EXPECT_EQ(label->text(), "OK");
    Localization::set_language("Korean");
    // No frame has run since the language changed: set_language itself refreshes the label.
    EXPECT_EQ(label->text(), "\xED\x99\x95\xEC\x9D\xB8");
    EXPECT_EQ(Localization::Get("Txt_Hello"), "Txt_Hello");  // the short row left it unset
    Localization::Set("Txt_Hello", "annyeong");
    EXPECT_EQ(Localization::Get("Txt_Hello"), "annyeong");
}

}  // namespace
}  // namespace engine::ui
