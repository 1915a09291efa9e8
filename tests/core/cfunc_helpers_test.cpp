/*
 * Runs the CFunc helpers for scene trees, tweens, device data, assets, languages, texts, lookups
 * and random numbers, and checks what they return or leave behind. Scene tests build a small tree,
 * call one helper and read the layers, tags or flags of the objects back. Others set state that
 * the helpers read on their own, such as the device model, the screen size, CFunc::Mirror,
 * CFunc::Login or the installed texts, so that state has to be in place before the call. Where a
 * helper reports through the log, the test looks for the message there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AppRootTestSupport.h"
#include "battle/rules/BattleEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "core/TovGameOption.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/ui/UITweener.h"
#include "state/LoginRecords.h"
#include "core/CFunc_LoginState.h"
#include "core/CFunc_SettingMirrors.h"

namespace cfunc_helpers_test {

namespace {

using engine::GameObject;

// Supplies the tree for the search test. Two objects in it share the name "target", so a search by
// name alone has to choose, and their layers show which one it chose.
class CFuncHelpersTest : public AppRootFixture {
protected:
    // root
    //   a
    //     a1
    //       target (second)
    //   b
    //     target (first in tree order after a's subtree)
    GameObject* Tree() {
        GameObject* root = GameObject::Create("root");
        GameObject* a = GameObject::Create("a", root->transform());
        GameObject* a1 = GameObject::Create("a1", a->transform());
        // Layer 1 marks the target under a1 and layer 2 the one under b. The searches are told
        // apart by these numbers, so they must stay different.
        GameObject::Create("target", a1->transform())->set_layer(1);
        GameObject* b = GameObject::Create("b", root->transform());
        GameObject::Create("target", b->transform())->set_layer(2);
        return root;
    }
};

// FindObject goes down a's whole branch before it looks at b, so it meets layer 1 first.
// FindDeepChild also accepts a path, and "b/target" reaches the other one. FindChildByName goes
// root, a, a1, target through first children, which is why a1 is found and b is not.
TEST_F(CFuncHelpersTest, SearchesFollowTheirOwnWalks) {
    GameObject* root = Tree();
    EXPECT_EQ(CFunc::FindObject(root, "target")->layer(), 1);  // depth first
    EXPECT_EQ(CFunc::FindDeepChild(root, "b/target")->layer(), 2);
    EXPECT_EQ(CFunc::FindDeepChild(root, "target")->layer(), 1);
    EXPECT_EQ(CFunc::FindChildByName(root, "a1")->name(), "a1");
    EXPECT_EQ(CFunc::FindChildByName(root, "b"), nullptr);  // only first children are followed
    EXPECT_EQ(CFunc::FindObject(root, "none"), nullptr);
    EXPECT_EQ(CFunc::ChildObjs(root).size(), 2u);
    engine::Transform* t = CFunc::FindChildByName(root->transform(), "a1");
    ASSERT_NE(t, nullptr);
    // The searches above also log the root's name, and this pins the exact line.
    EXPECT_TRUE(LoggedLine("[Log] root"));
}

// With both flags false the root and an object on the portrait layer keep their layers, but the
// walk still goes below the portrait, so inner becomes 5. With both flags true the root and the
// portrait change as well.
TEST_F(CFuncHelpersTest, ChangeLayerKeepsPortraitsButChangesTheirChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* portrait = GameObject::Create("portrait", root->transform());
    portrait->set_layer(CFunc::PortraitLayer);
    GameObject* inner = GameObject::Create("inner", portrait->transform());
    GameObject* plain = GameObject::Create("plain", root->transform());
    CFunc::ChangeLayerAllChild(root, 5, false, false);
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(portrait->layer(), CFunc::PortraitLayer);
    EXPECT_EQ(inner->layer(), 5);
    EXPECT_EQ(plain->layer(), 5);
    CFunc::ChangeLayerAllChild(root, 11, true, true);
    EXPECT_EQ(root->layer(), 11);
    EXPECT_EQ(portrait->layer(), 11);
    // A null root must be accepted without a crash; the test passes by getting past this call.
    CFunc::ChangeLayerAllChild(nullptr, 3, true, true);  // nothing
}

// The same tree shape and flags as in the layer test, with tags. The portrait is recognised by its
// layer, not by its tag or name, so the layer has to be set before the walk.
TEST_F(CFuncHelpersTest, ChangeTagWalksLikeTheLayerWalkAndCopiesKeepTheTag) {
    GameObject* root = GameObject::Create("root");
    GameObject* portrait = GameObject::Create("portrait", root->transform());
    portrait->set_layer(CFunc::PortraitLayer);
    GameObject* inner = GameObject::Create("inner", portrait->transform());
    EXPECT_EQ(root->tag(), "Untagged");
    CFunc::ChangeTagAllChild(root, "Unit", false, false);
    EXPECT_TRUE(root->CompareTag("Untagged"));
    EXPECT_TRUE(portrait->CompareTag("Untagged"));  // the portrait keeps its tag, its child does not
    EXPECT_TRUE(inner->CompareTag("Unit"));
    CFunc::ChangeTagAllChild(root, "Model", true, true);
    EXPECT_EQ(portrait->tag(), "Model");
    // Instantiate copies the children too, so the tag is checked on the copy's root and on its
    // first child.
    GameObject* copy = engine::Object::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tag(), "Model");
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->tag(), "Model");
    CFunc::ChangeTagAllChild(nullptr, "x", true, true);  // nothing
}

// SetActiveGameObj switches off fx_Distortion and mesh_kkw and leaves keep alone.
// ChildContatinDestroy matches part of a name: "ee" is found inside "keep".
TEST_F(CFuncHelpersTest, TreeChangesTouchOnlyMatchingNames) {
    GameObject* root = GameObject::Create("root");
    GameObject* fx = GameObject::Create("fx_Distortion", root->transform());
    GameObject* kkw = GameObject::Create("mesh_kkw", fx->transform());
    fx->SetActive(false);
    GameObject* keep = GameObject::Create("keep", root->transform());
    // Both objects are switched on again before the call. Otherwise the inactive flags checked
    // below could be left over from the setup.
    kkw->SetActive(true);
    fx->SetActive(true);
    CFunc::SetActiveGameObj(root);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(kkw->activeSelf());
    EXPECT_TRUE(keep->activeSelf());
    // The reference turns false once its object is destroyed. The plain pointer could not be
    // tested after that.
    engine::Ref<GameObject> keepRef(keep);
    CFunc::ChildContatinDestroy(root, "ee");
    // The destruction is checked after a frame has run, not straight after the call.
    Frame();
    EXPECT_FALSE(keepRef);
}

TEST_F(CFuncHelpersTest, StopAllTweenStopsTheTweensOfTheObjectAndItsActiveDescendants) {
    GameObject* root = GameObject::Create("root");
    GameObject* shown = GameObject::Create("shown", root->transform());
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    auto* own = root->AddComponent<engine::ui::TweenAlpha>();
    auto* below = shown->AddComponent<engine::ui::TweenScale>();
    auto* asleep = hidden->AddComponent<engine::ui::TweenPosition>();
    // Switching the object off leaves the enabled flag of its tween as it was. That flag can
    // therefore show whether StopAllTween reached the tween.
    hidden->SetActive(false);
    own->PlayForward();
    below->PlayForward();
    Frame();
    // Taken after one frame of play, so that the comparison after the next frame shows whether the
    // tween moved on.
    const float stoppedAt = below->tweenFactor();
    CFunc::StopAllTween(root);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(below->enabled());
    EXPECT_TRUE(asleep->enabled());  // an inactive object's tween is left as it is
    Frame();
    EXPECT_FLOAT_EQ(below->tweenFactor(), stoppedAt);  // stopped where it was, not run to its end
    CFunc::StopAllTween(nullptr);
}

TEST_F(CFuncHelpersTest, VibrationFollowsTheSetting) {
    CFunc::IngameVibrate(true);
    EXPECT_EQ(engine::Device::vibrateCount(), 1);
    // The setting is inverted: 1 silences vibration and 0 lets it through. With 1 stored, neither
    // call vibrates, and the call with false does not log "Vibrate Off" either. With 0 stored, the
    // call with false logs that text, and the count still stays at 1.
    TovGameOption::SetVibration(1);
    CFunc::IngameVibrate(true);
    CFunc::IngameVibrate(false);
    EXPECT_EQ(engine::Device::vibrateCount(), 1);
    EXPECT_FALSE(LogContains("Vibrate Off"));
    TovGameOption::SetVibration(0);
    CFunc::IngameVibrate(false);
    EXPECT_TRUE(LogContains("Vibrate Off"));
    EXPECT_EQ(engine::Device::vibrateCount(), 1);
}

TEST_F(CFuncHelpersTest, DeviceHelpers) {
    // The overload with an argument writes the clipboard and the one without reads it back.
    CFunc::CopyToClipboard("code-123");
    EXPECT_EQ(CFunc::CopyToClipboard(), "code-123");
    engine::Device::SetDeviceModel("Apple iPad8,1");
    EXPECT_TRUE(CFunc::IsIPad());
    CFunc::SetMultiTouch(true);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    EXPECT_TRUE(LoggedLine("[Log] [SetMultiTouch] b : True"));
    const std::string hello = "hello";
    // The bytes and the file below hold the same five characters with no line end, so both hash
    // functions must give the same digest.
    auto bytes = CFunc::String::StringToByte(hello);
    EXPECT_EQ(CFunc::getMD5HashFromByte(bytes), "5d41402abc4b2a76b9719d911017c592");
    const auto file = dataFolder() / "table.json";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // getMD5Hash opens the file.
    std::ofstream(file) << "hello";
    EXPECT_EQ(CFunc::getMD5Hash(file.string()), "5d41402abc4b2a76b9719d911017c592");
    // A file that cannot be read gives an empty string and a log line, not an exception.
    EXPECT_EQ(CFunc::getMD5Hash((dataFolder() / "absent").string()), "");
    EXPECT_TRUE(LogContains("getMD5Hash : cannot read"));
}

// The height is divided by the width: 720 / 1280 = 0.5625 is below 1.5, so the vector is scaled,
// while 1920 / 1080 = 1.78 leaves it unchanged. In the scaled case x is multiplied by 1080 / 1280
// = 0.84375 and by sqrt_3 * 2 / 3, and y by 1920 / 720, which turns 100 into about 266.67.
TEST_F(CFuncHelpersTest, ScreenScalingAppliesOnlyToWideNonIPadScreens) {
    // A model that is not an iPad has to be set here, because the device model also decides
    // whether scaling applies.
    engine::Device::SetDeviceModel("Pixel");
    engine::Screen::SetResolution(1280, 720);  // 720 / 1280 is below 1.5
    const engine::Vector3 v{100.0f, 100.0f, 1.0f};
    engine::Vector3 scaled = CFunc::GetScreenWidthHeight(v);
    EXPECT_NEAR(scaled.x, 100.0f * (1080.0f / 1280.0f) * (CFunc::sqrt_3 * 2.0f / 3.0f), 1e-3f);
    EXPECT_NEAR(scaled.y, 100.0f * (1920.0f / 720.0f), 1e-3f);
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(CFunc::GetScreenWidthHeight(v), v);
}

// The asset name leads to a registered template through the bundle, so the template is registered
// and the assets are installed before the call. The third argument becomes the object's name in
// place of the asset's.
TEST_F(CFuncHelpersTest, MakeAssetObjectPlacesTheNewObject) {
    engine::Templates::Register("test/fx_Spark", [](GameObject& root) { root.set_layer(3); });
    TestAssets assets;
    assets.AddTemplate("gameprefab", "fx_Spark", "test/fx_Spark");
    assets.Install();
    GameObject* parent = GameObject::Create("parent");
    // The parent stands away from the origin, so a new object that kept its world position would
    // show a local position other than zero.
    parent->transform()->set_localPosition({5.0f, 5.0f, 5.0f});
    GameObject* made = CFunc::MakeAssetObject("gameprefab", "fx_Spark", "Spark", parent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Spark");
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(made->transform()->localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    // An asset name the bundle does not have gives null and a log line with that name.
    EXPECT_EQ(CFunc::MakeAssetObject("gameprefab", "fx_None", "None"), nullptr);
    EXPECT_TRUE(LogContains("MakeAssetObject : no object asset fx_None"));
}

TEST_F(CFuncHelpersTest, UnLoadBundleTakesTheExactName) {
    engine::AssetBundle::Load("ui");
    engine::AssetBundle::Load("ui_material");
    // "ui_mat" is only the beginning of "ui_material", so nothing is unloaded. The later call with
    // "ui" must in the same way leave "ui_material" loaded.
    CFunc::UnLoadBundle("ui_mat");
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    CFunc::UnLoadBundle("ui");
    ASSERT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles()[0]->name(), "ui_material");
}

// Languages without an entry fall back to English: French and an empty name both give EN. The
// country code is a separate mapping, where English gives US but Indonesian gives EN.
TEST_F(CFuncHelpersTest, LanguageCodes) {
    EXPECT_EQ(CFunc::LangConverter("English"), "EN");
    EXPECT_EQ(CFunc::LangConverter("French"), "EN");
    EXPECT_EQ(CFunc::LangConverter(""), "EN");
    EXPECT_EQ(CFunc::LangConverter("ChineseTraditional"), "ZH_TW");
    EXPECT_EQ(CFunc::NationalConverter("English"), "US");
    EXPECT_EQ(CFunc::NationalConverter("Indonesian"), "EN");
    using L = engine::SystemLanguage;
    EXPECT_EQ(CFunc::CheckUserLanguage(L::French), L::English);
    EXPECT_EQ(CFunc::CheckUserLanguage(L::Japanese), L::Japanese);
    // Unknown is answered with the device's own language instead of the English fallback that
    // French gets.
    engine::Device::SetSystemLanguage(L::Korean);
    EXPECT_EQ(CFunc::CheckUserLanguage(L::Unknown), L::Korean);
    // GetBannerLangName takes no argument and reads this mirror, so the test sets the mirror
    // directly.
    CFunc::Mirror.Selectlanguage = L::ChineseTraditional;
    EXPECT_EQ(CFunc::GetBannerLangName(), "_ch_tw");
    CFunc::Mirror.Selectlanguage = L::Thai;
    EXPECT_EQ(CFunc::GetBannerLangName(), "_en");
}

TEST_F(CFuncHelpersTest, LocalLangAndTextHelpers) {
    InstallTexts({{"Txt_Reward", {"", "You got {0} x {1}"}}, {"Txt_Ok", {"", "OK"}}});
    // The text is split at "@": the first part is the key, and the following parts fill {0} and
    // {1}. "Txt_Reward@Gold@5" thus puts Gold and 5 into the installed text. A text that is no key
    // comes back unchanged.
    EXPECT_EQ(CFunc::LocalLang("Txt_Reward@Gold@5"), "You got Gold x 5");
    EXPECT_EQ(CFunc::LocalLang("@Txt_Ok@"), "OK");
    EXPECT_EQ(CFunc::LocalLang("plain text"), "plain text");
    // The first break is written as a backslash and an n and becomes a space. The second is a real
    // line feed and is dropped. The spaces at both ends are trimmed.
    EXPECT_EQ(CFunc::OneLineText("  a\\nb\nc  "), "a bc");
    // The default limit is 20: these 25 letters are cut to 20 plus "...", while exactly 20 letters
    // stay whole.
    EXPECT_EQ(CFunc::TextLengthOverCut("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst...");
    EXPECT_EQ(CFunc::TextLengthOverCut("abcdefghijklmnopqrst"), "abcdefghijklmnopqrst");
    // The limit counts characters, not bytes. A Hangul syllable takes three bytes in UTF-8, so a
    // cut after two bytes would break the first one.
    EXPECT_EQ(CFunc::TextLengthOverCut("가나다라", 2, "~"), "가나~");
    std::string t = "a\\nb \\\"q\\\" \\'s\\'";
    CFunc::TrimString(t);
    EXPECT_EQ(t, "a\nb \"q\" 's'");
    // Alpha is left out, and 0.5 * 255 = 127.5 is rounded up to 128, which is 80 in hex.
    EXPECT_EQ(CFunc::HexConverter(engine::Color(1.0f, 0.5f, 0.0f, 0.2f)), "ff8000");
    std::string label = "x";
    CFunc::GetColorBBCodeText(label, engine::Color(46.0f / 255, 40.0f / 255, 37.0f / 255));
    EXPECT_EQ(label, "[2e2825]x[-]");
    EXPECT_EQ(CFunc::SetString("Loading... ", 2, " sec"), "Loading... 2 sec");
}

// The nickname fills {0}, the written "\n" becomes a real line feed, and the whole line is wrapped
// in a colour code that depends on the last argument. A nickname like "play_1234" is replaced by
// the text for Txt_Name_Summoner.
TEST_F(CFuncHelpersTest, CutSceneLinesGetTheNicknameAndTheirColour) {
    InstallTexts({{"Txt_Name_Summoner", {"", "Summoner"}}});
    std::string nick = "Leah";
    // The lambda captures nick by reference, so the new value assigned below reaches the second
    // call without another setup.
    CFunc::PlayerNickNameSource = [&] { return nick; };
    std::string line = "Hello {0}!\\n";
    CFunc::GetCutSceneTextLocalize({DialogueAddProperty::NickName}, line, false);
    EXPECT_EQ(line, "[4d3416]Hello Leah!\n[-]");
    nick = "play_1234";
    line = "Hi {0}";
    CFunc::GetCutSceneTextLocalize({DialogueAddProperty::NickName}, line, true);
    EXPECT_EQ(line, "[4f301a]Hi Summoner[-]");
}

TEST_F(CFuncHelpersTest, SplitsAndLists) {
    // Split returns no list at all for an empty text, which is why the next line has to
    // dereference the result. Empty parts between separators are kept.
    EXPECT_FALSE(CFunc::String::Split("", '|'));
    EXPECT_EQ(*CFunc::String::Split("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
    // An entry that is not a number is skipped and logged, so the result can be shorter than the
    // text's list.
    EXPECT_EQ(CFunc::GetStringToListInt("1,2,x,4", ','), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_TRUE(LogContains("GetStringToListInt : not a number : x"));
    // The encoding is Base64 over the UTF-8 bytes: two syllables make six bytes and so eight
    // characters without padding.
    EXPECT_EQ(CFunc::String::ConvertToSimpleEncoding("게임"), "6rKM7J6E");
    EXPECT_EQ(CFunc::String::ConvertToSimpleDecoding("6rKM7J6E"), "게임");
    EXPECT_FALSE(CFunc::String::ConvertToSimpleDecoding("%%%"));
}

// Names with Mon_ or WorldBoss do not count as character bundles. A target without a shop gives
// NoContents. AsyncPvpAttack counts as PvP but not as real-time PvP, so the two checks cannot
// replace each other.
TEST_F(CFuncHelpersTest, ContentLookups) {
    EXPECT_FALSE(CFunc::IsCharacterBundle("ch/Mon_Slime"));
    EXPECT_FALSE(CFunc::IsCharacterBundle("ch/Dragon_WorldBoss"));
    EXPECT_TRUE(CFunc::IsCharacterBundle("ch/Sai"));
    using T = EUtil::ItemAcquisitionTargetValue;
    EXPECT_EQ(CFunc::StoreUserContents(T::Gold), EUtil::UserContents::Store_Gold);
    EXPECT_EQ(CFunc::StoreUserContents(T::WorldRaidShop), EUtil::UserContents::WorldRaid);
    EXPECT_EQ(CFunc::StoreUserContents(T::Unit), EUtil::UserContents::NoContents);
    EXPECT_TRUE(CFunc::IsRealTimePvp(GameMode::RelationArena));
    EXPECT_FALSE(CFunc::IsRealTimePvp(GameMode::AsyncPvpAttack));
    EXPECT_TRUE(CFunc::IsPvp(GameMode::AsyncPvpAttack));
    EXPECT_FALSE(CFunc::IsPvp(GameMode::StoryPvE));
}

// The parameter joins the member ID, platform, device model and two more values with underscores.
// Without login data the first part is the word NULL, so the number of parts stays the same.
TEST_F(CFuncHelpersTest, TheAnalyticsParameterNamesNoLoginAsNull) {
    engine::Device::SetDeviceModel("Pixel 7");
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(CFunc::GetEventParam(), "NULL_Android_Pixel 7_0_False");
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->MemberID = "M42";
    EXPECT_EQ(CFunc::GetEventParam(), "M42_Android_Pixel 7_0_False");
}

// Seeding again with 42 must repeat the same five draws. They are compared with the first run, not
// with written-down values. The upper bound of Range is exclusive: Range(3, 5) gives 3 or 4.
TEST_F(CFuncHelpersTest, TheSharedGeneratorFollowsItsSeed) {
    CFunc::MakeSeed(42);
    std::vector<int32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(CFunc::Range(0, 100));
    CFunc::MakeSeed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CFunc::Range(0, 100), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 100; ++i) {
        int32_t v = CFunc::Range(3, 5);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 5);
    }
}

}  // namespace

}  // namespace cfunc_helpers_test
