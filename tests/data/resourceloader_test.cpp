/*
 * Checks how ResourceDataBase files catalogue entries into lists and bundles, and how
 * ResourceLoader turns a category and a name into an asset. The fixture loads one catalogue from a
 * JSON file and installs an in-memory asset store, so a lookup passes through the catalogue first
 * and the store second. Tests give stored assets distinct names to see which one came back. The
 * catalogue, the loader and the tutorial flag are shared state, so the fixture or the test sets
 * them back.
 */
#include "data/ResourceLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataTestSupport.h"
#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "engine/Templates.h"

namespace resourceloader_test {

namespace {

// The name serves as a label that the tests compare. A template name is passed only together with
// the Template kind, for assets that LoadInst should turn into objects.
GameAsset Asset(std::string name, GameAsset::Kind kind = GameAsset::Kind::Binary,
                std::string templateName = {}) {
    GameAsset a;
    a.kind = kind;
    a.name = std::move(name);
    a.templateName = std::move(templateName);
    return a;
}

// Gives each test a freshly filled catalogue and an asset store with nothing added to it. Tests
// that need an unfilled catalogue reset it again themselves.
class CatalogueTest : public DataWorldTest {
protected:
    void SetUp() override {
        DataWorldTest::SetUp();
        // The resets come before the table is loaded; the other way round they would throw away
        // the entries just read.
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        ReadDataManager::ResetRegistrationsForTests();
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(ReadFixture("ResourceFile.json")));
        store_.Install();
    }
    void TearDown() override {
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    // Returns keys in list order and keeps duplicates, so its size counts entries and not distinct
    // keys.
    static std::vector<std::string> Keys(ResourceList list) {
        std::vector<std::string> keys;
        for (const ReData& e : ResourceDataBase::I().List(list)) keys.push_back(e.Key);
        return keys;
    }
    // Takes the first entry with the key. The marker for no entry differs from any bundle name, so
    // a failed comparison tells an entry filed elsewhere from one with a wrong bundle.
    static std::string BundleOf(ResourceList list, std::string_view key) {
        for (const ReData& e : ResourceDataBase::I().List(list))
            if (e.Key == key) return e.BundleName;
        return "<absent>";
    }

    MemoryAssetStore store_;
};

TEST_F(CatalogueTest, EntriesAreFiledByTheBundleTheirPathNames) {
    using L = ResourceList;
    struct Case {
        L list;
        const char* key;
        const char* bundle;
    };
    // Some lists share one bundle, such as sound or texture, while others get one per name:
    // Slime_A gives mob_slime_a in lower case, but Stage_Forest keeps its capitals. List and
    // bundle names can differ too, as with movies, emote and bannerkr.
    const Case cases[] = {
        {L::ListItemL, "ListItem_Item.prefab", "listitem"},
        {L::UIL, "UIShopPopup.prefab", "ui"},
        {L::CharacterL, "Hero01.prefab", "character_hero01"},
        {L::CharacterL, "Hero01_anim.controller", "character_hero01"},  // under its character's bundle
        {L::CharacterL, "Hero01Png.png", "character_hero01png"},
        {L::CharSpL, "Sp_Hero01.prefab", "charsp_hero01"},
        {L::CharSpL, "Hero02_Body_01.png", "charsp_hero02"},
        {L::CharSpL, "Solo.png", "charsp_solo"},  // one part: nothing second-to-last to remove
        {L::MobL, "Slime_A.prefab", "mob_slime_a"},
        {L::LobbyL, "Room_01.prefab", "lobby_room_01"},
        {L::BgstageL, "Stage_Forest.prefab", "bgstage_Stage_Forest"},  // the key's own case
        {L::SoundL, "Click.ogg", "sound"},
        {L::VoicejpL, "V001_jp.ogg", "voicejp"},
        {L::MovieL, "Mute_Voice.mp4", "movies"},
        {L::TextureL, "T.png", "texture"},
        {L::MonsterL, "Boss_01.json", "monster"},
        {L::EmoticonL, "Icon_Smile.png", "emote"},
        {L::BannerL, "Banner_A.png", "bannerkr"},
    };
    for (const Case& c : cases) EXPECT_EQ(BundleOf(c.list, c.key), c.bundle) << c.key;

    auto item = ResourceDataBase::I().GetListItemR("ListItem_Item.prefab");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->BundlePath, "ListItem_Item.prefab");  // the first of two entries of one key
    // Four backslashes in the literal are two characters, so the stored path has a doubled
    // backslash between its parts.
    EXPECT_EQ(item->EditerPath, "listitem\\\\Prefab\\\\ListItem_Item.prefab");
    EXPECT_EQ(Keys(L::ListItemL).size(), 2u);

    // Dropped: no backslash, no category, "texture" only by equality, a monster with "npc".
    size_t total = 0;
    // Sums every list, so an entry dropped by mistake or filed in two lists changes the total even
    // if no case above names it.
    for (size_t k = 0; k < kResourceListCount; ++k)
        total += ResourceDataBase::I().List(static_cast<L>(k)).size();
    EXPECT_EQ(total, 22u);  // 26 members, 4 dropped
}

TEST_F(CatalogueTest, LoadBuildsTheKeyFromTheCategoryAndTakesTheBundleAsset) {
    store_.AddBundleAsset("listitem", "ListItem_Item.prefab", Asset("item"));
    store_.AddBundleAsset("character_hero01", "Hero01.prefab", Asset("hero"));
    store_.AddBundleAsset("character_hero01png", "Hero01Png.png", Asset("heroPng"));
    store_.AddBundleAsset("ui", "UIShopPopup.prefab", Asset("shop"));
    store_.AddBundleAsset("emote", "Icon_Smile.png", Asset("smile"));
    store_.AddBundleAsset("bgstage_Stage_Forest", "Stage_Forest.prefab", Asset("forest"));
    // Answers a marker for a null result, so a failed load is reported as a mismatch and the
    // remaining checks still run.
    auto name = [](const GameAssetPtr& a) { return a ? a->name : std::string("<none>"); };

    EXPECT_EQ(name(ResourceLoader::Load("listitem", "ListItem_Item")), "item");
    EXPECT_EQ(name(ResourceLoader::Load("character", "Hero01")), "hero");
    // The extension depends on the name as well as the category: Hero01 is looked up as
    // Hero01.prefab, but Hero01Png as Hero01Png.png.
    EXPECT_EQ(name(ResourceLoader::Load("character", "Hero01Png")), "heroPng");
    EXPECT_EQ(name(ResourceLoader::Load("emote", "Icon_Smile")), "smile");
    EXPECT_EQ(name(ResourceLoader::Load("bgstage", "Stage_Forest")), "forest");
    // A category holding "ui" past the earlier tests ("guild") reads the UI list.
    EXPECT_EQ(name(ResourceLoader::Load("guild", "UIShopPopup")), "shop");
    EXPECT_EQ(name(ResourceLoader::Load("ui", "UIShopPopup", "prefab")), "shop");
    EXPECT_EQ(name(ResourceLoader::Load("ui", "UIShopPopup", "")), "shop");
}

TEST_F(CatalogueTest, MissesFallBackToSilenceOrAnswerNothingWithTheirLogLines) {
    // The silent assets are found by catalogue entry and bundle like any other, so each must be in
    // the store under its full key for the fallback to return it.
    store_.AddBundleAsset("voicejp", "Mute_Voice_jp.ogg", Asset("silentJp"));
    store_.AddBundleAsset("voicekr", "Mute_Voice_kr.ogg", Asset("silentKr"));
    store_.AddBundleAsset("movies", "Mute_Voice.mp4", Asset("silentVideo"));
    store_.AddBundleAsset("sound", "Mute_Sound.ogg", Asset("silentSound"));

    // V404 is in no list. The loader adds the language and extension, giving V404_jp.ogg, and the
    // log lines carry that full key. Voices, videos and sounds fall back to silence; the
    // categories further down return null.
    EXPECT_EQ(ResourceLoader::Load("voicejp", "V404")->name, "silentJp");
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Log] GetVoiceJpR Fail key : V404_jp.ogg"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[Error] [Jp_VoiceLoadError] Name : V404_jp.ogg"));
    EXPECT_EQ(ResourceLoader::Load("voicekr", "V404")->name, "silentKr");
    EXPECT_EQ(ResourceLoader::Load("movies", "Intro")->name, "silentVideo");
    EXPECT_TRUE(Logged(engine::LogType::Log, "GetVideoR Fail key : Intro.mp4"));
    EXPECT_EQ(ResourceLoader::Load("sound", "Nope")->name, "silentSound");

    EXPECT_EQ(ResourceLoader::Load("charsp", "Nobody"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Log, "GetSpCharR Fail key : Nobody.prefab"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "ResourceLoader rData == null :charsp | Nobody.prefab"));
    // An unknown category gets no extension, so the error line shows the bare name.
    EXPECT_EQ(ResourceLoader::Load("zzz", "Thing"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "ResourceLoader rData == null :zzz | Thing"));
    // An entry whose bundle has no such asset is nothing too.
    EXPECT_EQ(ResourceLoader::Load("listitem", "ListItem_Item"), nullptr);

    ResourceDataBase::Delete();
    // Earlier steps logged lines with the same words, so they are cleared first. After Delete,
    // even a key from the loaded catalogue finds nothing, and the miss is not logged.
    ClearLogs();
    EXPECT_FALSE(ResourceDataBase::I().GetMobR("Slime_A.prefab"));
    EXPECT_FALSE(AnyContains("Fail key"));
}

TEST_F(CatalogueTest, TheFirstTutorialTakesBuiltInAssets) {
    // The built-in path has the language suffix but no extension, while the bundle key has both.
    // The same voice is put in both places under different names, so the result shows which source
    // was used.
    store_.AddBuiltIn("Tutorial/V001_jp", Asset("builtInVoice"));
    store_.AddBundleAsset("voicejp", "V001_jp.ogg", Asset("bundleVoice"));
    ReadDataManager::isFirstTutorial = true;
    EXPECT_EQ(ResourceLoader::Load("voicejp", "V001")->name, "builtInVoice");
    EXPECT_FALSE(AnyContains("Fail key"));
    // No built-in asset has this name, and during the first tutorial that means null and a log
    // line.
    EXPECT_EQ(ResourceLoader::Load("ui", "UITutorialHand"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Log] ui : UITutorialHand"));
    ReadDataManager::isFirstTutorial = false;
    EXPECT_EQ(ResourceLoader::Load("voicejp", "V001")->name, "bundleVoice");
}

TEST_F(CatalogueTest, LoadInstMakesAnObjectOfATemplateAsset) {
    // The registered name must match the asset's template name exactly, as that is the link from
    // asset to object. The builder adds nothing because the test looks only at the object's name.
    engine::Templates::Register("Bundle/UIShopPopup", [](engine::GameObject&) {});
    store_.AddBundleAsset("ui", "UIShopPopup.prefab",
                          Asset("shop", GameAsset::Kind::Template, "Bundle/UIShopPopup"));
    store_.AddBundleAsset("listitem", "ListItem_Item.prefab", Asset("data"));
    engine::GameObject* shop = ResourceLoader::LoadInst("ui", "UIShopPopup");
    ASSERT_NE(shop, nullptr);
    // The object is named after the requested asset with (Clone) added, not after the label "shop"
    // of the stored asset.
    EXPECT_EQ(shop->name(), "UIShopPopup(Clone)");
    EXPECT_EQ(ResourceLoader::LoadInst("listitem", "ListItem_Item"), nullptr);  // not a template
}

TEST_F(CatalogueTest, TheBuiltInCatalogueLoadsAndTheTermsStepFollows) {
    int steps = 0;
    ReadDataManager::hooks().onClauseStep = [&] { ++steps; };
    auto* manager = engine::GameObject::Create("Managers")->AddComponent<ReadDataManager>();
    // Drops the catalogue loaded by the fixture; otherwise the last lookup would succeed without
    // the built-in file having been read.
    ResourceDataBase::ResetInstanceForTests();
    manager->GetLocalText();  // nothing built in yet
    // The terms step runs after a failed load as well, so the count goes to 1 here and to 2 after
    // the good load.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "ResourceFile Load Failed"));

    GameAsset file = Asset("ResourceFile", GameAsset::Kind::Text);
    file.text = ReadFixture("ResourceFile.json");
    store_.AddBuiltIn("Res/ResourceFile/ResourceFile", file);
    manager->GetLocalText();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(ResourceDataBase::I().GetUIR("UIShopPopup.prefab"));
}

TEST_F(CatalogueTest, TheEffectToolRebuildsFromTheAuthoringFileAndKeepsTheCatalogueWithoutOne) {
    auto* manager = engine::GameObject::Create("Managers")->AddComponent<ReadDataManager>();
    const std::filesystem::path saved = std::filesystem::current_path();
    // The authoring path is relative, so the working directory decides where it is read and
    // written. It is moved to the test's data folder and put back before the last check.
    std::filesystem::current_path(dataFolder());
    const std::filesystem::path file =
        std::filesystem::path(std::string(ResourceLoader::EditerPath)) / "ResourceFile" / "ResourceFile.json";

    manager->GetLocalText_EffectTool();  // no authoring file: the loaded catalogue stays
    EXPECT_TRUE(Logged(engine::LogType::Error, "ResourceFile Load Failed"));
    EXPECT_TRUE(ResourceDataBase::I().GetUIR("UIShopPopup.prefab"));

    // Emptied so that the final lookup can succeed only through the file written next.
    ResourceDataBase::ResetInstanceForTests();
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the manager reads it.
    std::ofstream(file) << ReadFixture("ResourceFile.json");
    manager->GetLocalText_EffectTool();
    std::filesystem::current_path(saved);
    EXPECT_TRUE(ResourceDataBase::I().GetUIR("UIShopPopup.prefab"));
}

}  // namespace

}  // namespace resourceloader_test
