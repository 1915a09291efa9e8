/*
 * Checks how a language and voice choice travels from the first-start popup, the language list and
 * the two options popups into the stored settings and their copies in CFunc::Mirror. Each test
 * stores or sets a starting language or voice where the preset matters, opens the screen, runs a
 * frame, clicks and then reads the settings back. Popups that close are fetched again before
 * further use, since an earlier pointer belongs to the closed one. The device language is shared
 * by the whole process, so the fixture saves it and puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/framework/UI.h"
#include "AccountTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "screens/startup/account/UILanguage.h"
#include "screens/startup/account/UILanguageChangePopup.h"
#include "screens/startup/account/UILanguagePopup.h"
#include "screens/startup/account/UIVoiceChangePopup.h"
#include "engine/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "platform/VXPlugController.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "core/CFunc_SettingMirrors.h"

namespace language_selection_test {

namespace {

using engine::SystemLanguage;
using engine::ui::UIDriver;

class LanguageSelectionTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        VXPlugController::ResetForTests();
        savedDevice = engine::Device::systemLanguage();
    }
    void TearDown() override {
        engine::Device::SetSystemLanguage(savedDevice);
        VXPlugController::ResetForTests();
        AccountScreensTest::TearDown();
    }
    // Writes the stored setting directly, as if left by an earlier run, without the mirror being
    // set here. It must run before the popup opens, because the popup takes its preset from it.
    static void StoreLanguage(SystemLanguage language) {
        engine::PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(language));
    }
    // Reads through the game's own function, so what a screen stored is seen as the game would see
    // it, before CheckUserLanguage replaces a language.
    static SystemLanguage Stored() { return CFunc::StoredUserLanguage(); }
    SystemLanguage savedDevice = SystemLanguage::Unknown;
};

// These are plain functions that need no screen, so the test runs without the fixture.
TEST(LanguageSelectHelpers, VoiceFromFlagsAndSizeLabels) {
    struct Voice {
        bool kr, jp;
        const char* pack;
    };
    // A pack is chosen only when exactly one flag is set; both or neither give "none". The result
    // has to agree in three places: the return value, the mirror and the stored setting.
    for (const Voice& v : {Voice{true, false, "voicekr"}, Voice{false, true, "voicejp"},
                           Voice{true, true, "none"}, Voice{false, false, "none"}}) {
        EXPECT_EQ(CFunc::SelectVoiceFromFlags(v.kr, v.jp), v.pack);
        EXPECT_EQ(CFunc::Mirror.SelectVoice, v.pack);
        EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::selectvoice), v.pack);
    }
    struct Size {
        int64_t bytes;
        const char* text;
    };
    // The size is divided by 1048576 and shown with at most two decimals, without trailing zeros:
    // 1572864 gives 1.5. Both rounding cases are exact ties in binary, so they really test the tie
    // rule. Zero and negative sizes give no label at all, while a single byte still gives one that
    // reads 0MB.
    for (const Size& s : {Size{0, ""}, Size{-5, ""}, Size{1048576, "(1MB)"}, Size{1572864, "(1.5MB)"},
                          Size{131072, "(0.12MB)"},  // 0.125 rounds to the even digit
                          Size{393216, "(0.38MB)"},  // 0.375 likewise
                          Size{1, "(0MB)"}}) {
        EXPECT_EQ(CFunc::AssetSizeLabel(s.bytes), s.text) << s.bytes;
    }
}

TEST_F(LanguageSelectionTest, TheFirstStartPopupPresetsByLanguageAndStoresTheChoices) {
    StoreLanguage(SystemLanguage::Japanese);
    // The title's effect stands hidden while the popup is over it.
    auto titleFx = [] {
        // Looked up anew on each call, and null when there is no UI. The assertion below makes
        // sure it is there before the first dereference.
        UI* ui = UI::Inst();
        return ui ? ui->titleOffEffect.get() : nullptr;
    };
    ASSERT_NE(titleFx(), nullptr);
    ASSERT_TRUE(titleFx()->activeSelf());
    UILanguagePopup::SetActive(true);
    UILanguagePopup* popup = UILanguagePopup::GetInst();
    ASSERT_TRUE(popup);
    Frame();
    EXPECT_FALSE(titleFx()->activeSelf());
    // The stored Japanese presets both groups, the text language and the voice.
    EXPECT_TRUE(popup->tLangJp->value());
    EXPECT_FALSE(popup->tLangEn->value());
    EXPECT_TRUE(popup->ToggleJp->value());
    EXPECT_TRUE(popup->isVoiceJp);
    EXPECT_FALSE(popup->isVoiceNot);
    // The same empty text that AssetSizeLabel gives for zero bytes.
    EXPECT_EQ(popup->uKrMem->text(), "");  // nothing to download

    // The back key keeps the popup: the player must choose.
    PressBack();
    EXPECT_TRUE(UILanguagePopup::GetActive());

    // Voice and language are separate groups, each with one choice. Picking the Korean voice
    // clears the Japanese one, and picking English afterwards leaves the voice alone, as the
    // stored "voicekr" shows further down.
    ASSERT_TRUE(UIDriver::Click(popup->gameObject(), "ToggleKr"));
    EXPECT_TRUE(popup->isVoiceKr);
    EXPECT_FALSE(popup->isVoiceJp);
    EXPECT_FALSE(popup->ToggleJp->value());
    ASSERT_TRUE(UIDriver::Click(popup->gameObject(), "tLangEn"));
    EXPECT_EQ(popup->language, SystemLanguage::English);
    EXPECT_FALSE(popup->tLangJp->value());

    // Everything is stored on this one click: the accepted clause, the voice and the language. The
    // publisher policy call must go out once, not once per setting.
    ASSERT_TRUE(UIDriver::Click(popup->gameObject(), "OkBtn"));
    Frame();
    EXPECT_FALSE(UILanguagePopup::GetActive());
    EXPECT_TRUE(titleFx()->activeSelf());
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::Clause), "true");
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "voicekr");
    EXPECT_EQ(Stored(), SystemLanguage::English);
    EXPECT_EQ(CFunc::Mirror.Selectlanguage, SystemLanguage::English);
    EXPECT_EQ(engine::SdkStandIn::Shared().CountCalls("setPublisherPolicy"), 1);
}

TEST_F(LanguageSelectionTest, ASecondOpenOfTheFirstStartPopupOpensNothingTwice) {
    UILanguagePopup::SetActive(true);
    UILanguagePopup::SetActive(true);
    Frame();
    EXPECT_TRUE(UILanguagePopup::GetActive());
    // Counts the popups under the UI root, because GetActive alone would be true with two of them
    // as well.
    EXPECT_EQ(uiChild()->GetComponentsInChildren<UILanguagePopup>().size(), 1u);
}

TEST_F(LanguageSelectionTest, TheListOffersSevenLanguagesAndThaiIsStoredButReadsAsEnglish) {
    // German is the device's language but matches no row, so the list must open with nothing
    // ticked rather than fall back to ticking English.
    engine::Device::SetSystemLanguage(SystemLanguage::German);
    UILanguage::SetActive(true);
    UILanguage* screen = UILanguage::GetInst();
    ASSERT_TRUE(screen);
    Frame();
    EXPECT_EQ(screen->Defaultlang, SystemLanguage::German);
    auto rows = screen->grid_Language->GetComponentsInChildren<UIListItem_Language>();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0]->gameObject()->name(), "한국어");
    EXPECT_EQ(rows[0]->langSprite->spriteName(), "T_KR");
    EXPECT_EQ(rows[2]->gameObject()->name(), "English");
    for (auto* row : rows) EXPECT_FALSE(row->toggle_Language->value()) << row->SelectLabel;
    EXPECT_EQ(CFunc::CheckUserLanguage(SystemLanguage::Unknown), SystemLanguage::English);

    // Rows are found by object name, which is the language's name in its own script, so changing
    // those names breaks this path.
    ASSERT_TRUE(UIDriver::Click(screen->grid_Language->gameObject(), "ภาษาไทย/toggle_Language"));
    EXPECT_EQ(screen->Selectlang, SystemLanguage::Thai);
    // Counting the ticked rows shows that the click ticked one and no other.
    int on = 0;
    for (auto* row : rows) on += row->toggle_Language->value() ? 1 : 0;
    EXPECT_EQ(on, 1);
    ASSERT_TRUE(UIDriver::Click(screen->gameObject(), "uOkBtn"));
    Frame();
    EXPECT_FALSE(UILanguage::GetActive());
    // The choice is stored as Thai and the text store uses Thai, yet CheckUserLanguage turns it
    // into English. Code that needs the player's real choice must therefore read the stored value.
    EXPECT_EQ(Stored(), SystemLanguage::Thai);
    EXPECT_EQ(CFunc::CheckUserLanguage(Stored()), SystemLanguage::English);
    EXPECT_EQ(TextStore::language(), "Thai");
}

TEST_F(LanguageSelectionTest, TheOptionsPopupsApplyOnlyAConfirmedChange) {
    StoreLanguage(SystemLanguage::Korean);
    UILanguageChangePopup* change = UILanguageChangePopup::Inst();
    ASSERT_TRUE(change);
    Frame();
    EXPECT_TRUE(change->toggle_Korean->value());
    EXPECT_EQ(change->language, SystemLanguage::Korean);
    // Unchanged: just closes.
    ASSERT_TRUE(UIDriver::Click(change->gameObject(), "btn_Change"));
    Frame();
    EXPECT_FALSE(UILanguageChangePopup::GetActive());
    EXPECT_EQ(Stored(), SystemLanguage::Korean);

    // The first popup has closed, so a new one is opened and its pointer replaces the old one.
    change = UILanguageChangePopup::Inst();
    Frame();
    ASSERT_TRUE(UIDriver::Click(change->gameObject(), "toggle_Japanese"));
    ASSERT_TRUE(UIDriver::Click(change->gameObject(), "btn_Change"));
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(Stored(), SystemLanguage::Korean);  // nothing before the answer
    // Only the yes in the question box writes the setting and its mirror.
    ASSERT_TRUE(UIDriver::Click(UICommonPopup::GetInst()->gameObject(), "twoConfirm/btn_Ok"));
    EXPECT_EQ(Stored(), SystemLanguage::Japanese);
    EXPECT_EQ(CFunc::Mirror.Selectlanguage, SystemLanguage::Japanese);
    // The restart through the start-loading scene would end the popup; here it is closed by hand.
    UILanguageChangePopup::SetActive(false);

    // Set before the popup opens, since it takes both its ticked box and DefaultVoice from the
    // present voice.
    CFunc::SetSelectVoice("voicejp");
    UIVoiceChangePopup* voice = UIVoiceChangePopup::Inst();
    ASSERT_TRUE(voice);
    Frame();
    EXPECT_TRUE(voice->ToggleJp->value());
    EXPECT_FALSE(voice->ToggleKr->value());
    EXPECT_EQ(voice->DefaultVoice, "voicejp");
    ASSERT_TRUE(UIDriver::Click(voice->gameObject(), "btn_Ok"));
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "voicejp");
    // The test world has no stage manager, so the log line of a restart attempt serves as the sign
    // that one was asked for. This check must stay ahead of the changed voice below, whose restart
    // writes that very line.
    EXPECT_FALSE(LogContains("UIVoiceChangePopup: no stage manager"));  // no restart was asked for
    Frame();
    voice = UIVoiceChangePopup::Inst();
    Frame();
    // Korean differs from DefaultVoice, so this time OK both stores the voice and asks for the
    // restart.
    ASSERT_TRUE(UIDriver::Click(voice->gameObject(), "ToggleKr"));
    ASSERT_TRUE(UIDriver::Click(voice->gameObject(), "btn_Ok"));
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "voicekr");
    EXPECT_TRUE(LogContains("UIVoiceChangePopup: no stage manager"));  // a changed voice restarts
}

}  // namespace

}  // namespace language_selection_test
