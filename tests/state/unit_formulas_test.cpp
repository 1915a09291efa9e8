// The shared unit formulas: names, refusals, per-player marks, voice lines and deck power.
#include <gtest/gtest.h>

#include <tuple>

#include "StateTestSupport.h"
#include "enums/ContentEnums.h"
#include "data/MonsterDataBase.h"
#include "data/qoLocalization.h"
#include "engine/device/PlayerPrefs.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/User.h"

namespace unit_formulas_test {

using namespace qoDB;

namespace {

// Fixture that gives each test loaded unit, skill and equipment tables, an open preferences store
// and the fixed member id "M42". That id is why the per-player keys checked further down end in
// M42.
class UnitFormulasTest : public StateTest {
protected:
    // The base set-up runs first, since the tables and dataFolder() are used on top of it. If the
    // store cannot be opened, the ASSERT ends SetUp and gtest skips the test body, so no test runs
    // against a closed store.
    void SetUp() override {
        StateTest::SetUp();
        LoadUnitAndSkillTables();
        InstallEquipmentTable();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        CFunc::PlayerMemberIDSource = [] { return std::string("M42"); };
    }
    // Closes in the reverse order of SetUp: the store lives under dataFolder(), so it is released
    // before the base class tears down.
    void TearDown() override {
        engine::PlayerPrefs::Close();
        StateTest::TearDown();
    }
    // Installs the same text for a key in every table language, so a test's result does not depend
    // on the language in use. EnsureLoaded comes first because the number of languages is read
    // from the store, and each key needs one entry per language.
    static void Texts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        TextStore::EnsureLoaded();
        const size_t languages = TextStore::TableLanguages().size();
        std::unordered_map<std::string, std::vector<std::string>> dict;
        for (const auto& [k, v] : texts) dict[k] = std::vector<std::string>(languages, v);
        TextStore::Install(std::move(dict));
    }
};

// Pins the exact asset names, because a sprite or texture is looked up by this text and a changed
// pad, prefix or suffix would miss it. Numbers are padded with zeros to a least width and not cut:
// 42 at width 5 is "00042", at width 1 still "42". An imprinting number of 0 or an unknown
// portrait id gives an empty name, while a job value without an enumerator is written as its
// number.
TEST_F(UnitFormulasTest, AssetNames) {
    // Every call runs while the array is being built, before the first comparison, so a crash in
    // one of them shows no failed row.
    struct Case {
        std::string got, expect;
    } cases[] = {
        {UnitFormulas::GetSkillImprintingName(3, false), "Icon_Imprinting_03"},
        {UnitFormulas::GetSkillImprintingName(12, false), "Icon_Imprinting_12"},
        {UnitFormulas::GetSkillImprintingName(3, true), "Icon_Imprinting_03_Dis"},
        {UnitFormulas::GetSkillImprintingName(0, false), ""},
        {UnitFormulas::GetJobTypeSpriteName(EUtil::UnitJobType::NONE), "Icon_Job_NONE_S"},
        {UnitFormulas::GetJobTypeTextureName(EUtil::UnitJobType::NONE, false), "Icon_Job_Leader"},
        {UnitFormulas::GetJobTypeTextureName(EUtil::UnitJobType::Wizard, true), "Icon_Job_Wizard_Dis"},
        {UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(7)), "Icon_Job_7_S"},
        {UnitFormulas::GetRaritySpriteName(EUtil::Rarity::Legend), "Icon_ItemGrade_Platinum"},
        {UnitFormulas::GetRaritySpriteName(EUtil::Rarity::Monster), "Icon_ItemGrade_Bronze"},
        {UnitFormulas::GetChGradeName(3, true), "Icon_Grade_03_Dis"},
        {UnitFormulas::GetNumber_0_Code(42, 5), "00042"},
        {UnitFormulas::GetNumber_0_Code(42, 1), "42"},
        {UnitFormulas::GetPortraitIconName(1001, false), "Icon_1001_S"},
        {UnitFormulas::GetPortraitIconName(5001, true), "Icon_C5001_S_Dis"},
        {UnitFormulas::GetPortraitIconName(4242, false), ""},
        {UnitFormulas::GetUnitIconString(1001, EUtil::CostumeCheck::IdCheck, 0, false, "_L"), "Icon_1001_L"},
        {UnitFormulas::GetUnitIconString(1001, EUtil::CostumeCheck::IdCheck, 5001, false, "_S"), "Icon_C5001_S"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expect);
    // The range includes both ends: 100 and 140 count as event currencies, and their outer
    // neighbours 99 and 141 do not.
    for (auto [id, expect] : {std::pair{99, false}, {100, true}, {140, true}, {141, false}})
        EXPECT_EQ(UnitFormulas::IsEventCurrency(id), expect) << id;
    // Positions count from 0 at the units. For 4721, position 2 is the hundreds digit 7 and
    // position 0 is 1; position 4 lies beyond the top digit and reads as 0.
    struct Digit {
        int32_t num, pos, expect;
    } digits[] = {{4721, 2, 7}, {4721, 0, 1}, {4721, 4, 0}};
    for (const auto& d : digits) EXPECT_EQ(UnitFormulas::GetIntDigit(d.num, d.pos), d.expect);
    EXPECT_EQ(UnitFormulas::GetFairGrade(EUtil::Rarity::Normal, false), 5);
    EXPECT_EQ(UnitFormulas::GetFairGrade(EUtil::Rarity::Legend, true), 5);
}

// A line-up's slot index 0-4 gives slot 1-5; any other index leaves the outputs alone.
TEST_F(UnitFormulasTest, AnEnemyLineUpSlotGivesItsMonsterGradeAndPosition) {
    // Only the first and last slots are filled, each with its own values, so a mapping that is off
    // by one or mixes up unit, grade and position cannot pass.
    AIMonsterData row;
    row.Monster1 = 3001;
    row.Grade1 = 2;
    row.Pos1 = 7;
    row.Monster5 = 3005;
    row.Grade5 = 4;
    row.Pos5 = 11;
    int32_t unit = -1, grade = -1, pos = -1;
    UnitFormulas::GetEnemyDataUnitInfo(row, 0, unit, grade, pos);
    EXPECT_EQ(std::tie(unit, grade, pos), std::make_tuple(3001, 2, 7));
    UnitFormulas::GetEnemyDataUnitInfo(row, 4, unit, grade, pos);
    EXPECT_EQ(std::tie(unit, grade, pos), std::make_tuple(3005, 4, 11));
    // The outputs still hold slot 5's values from the call above. Both indexes lie just outside
    // 0-4, so finding 3005, 4 and 11 again shows that nothing was written.
    for (int32_t index : {5, -1}) {
        UnitFormulas::GetEnemyDataUnitInfo(row, index, unit, grade, pos);
        EXPECT_EQ(std::tie(unit, grade, pos), std::make_tuple(3005, 4, 11));
    }
}

TEST_F(UnitFormulasTest, SymbolDungeonNamesEmblemMarksUnitChangeAndDirection) {
    // The installed keys fix the numbering: Destory reads text 01, Dark 03 and Wild 05.
    Texts({{"Dat_Symbol_Name_01", "Destroy"}, {"Dat_Symbol_Name_03", "Dark"}, {"Dat_Symbol_Name_05", "Wild"}});
    EXPECT_EQ(UnitFormulas::GetSymbolDungeonType(EUtil::SymbolDungeonType::Destory), "Destroy");
    EXPECT_EQ(UnitFormulas::GetSymbolDungeonType(EUtil::SymbolDungeonType::Dark), "Dark");
    EXPECT_EQ(UnitFormulas::GetSymbolDungeonType(EUtil::SymbolDungeonType::Wild), "Wild");
    // A value outside the enumerators, above or below, is looked up as the empty key. The
    // expectation asks the localization for that key itself, so it holds whatever text comes back.
    EXPECT_EQ(UnitFormulas::GetSymbolDungeonType(static_cast<EUtil::SymbolDungeonType>(5)), qoLocalization::Get(""));
    EXPECT_EQ(UnitFormulas::GetSymbolDungeonType(static_cast<EUtil::SymbolDungeonType>(-1)), qoLocalization::Get(""));

    UnitFormulas::ClearFormationEmblemNotice();  // no emblems: nothing to do
    // From here the optional list exists, which separates "no list" in the call above from a list
    // with entries.
    LT().Emblems.emplace();
    for (int i = 0; i < 2; ++i) {
        auto emblem = std::make_shared<Emblem>();
        emblem->isNew = true;
        LT().Emblems->push_back(emblem);
    }
    // A null entry in the list has to be stepped over by the clearing code, and by the loop below
    // that reads the flags back.
    LT().Emblems->push_back(nullptr);
    UnitFormulas::ClearFormationEmblemNotice();
    for (const auto& e : *LT().Emblems) {
        if (e) {
            EXPECT_FALSE(e->isNew);
        }
    }

    // Two units differ when either the unit id or the costume differs. The costume is set back to
    // 0 before the id changes, so each check rests on one difference alone.
    Unitinfo a, b;
    a.UnitID = b.UnitID = 1001;
    EXPECT_FALSE(UnitFormulas::IsUnitChange(a, b));
    b.costumeID = 5001;
    EXPECT_TRUE(UnitFormulas::IsUnitChange(a, b));
    b.costumeID = 0;
    b.UnitID = 1002;
    EXPECT_TRUE(UnitFormulas::IsUnitChange(a, b));

    // The vector runs from the first point to the second and has length 1: the difference is (3,
    // 0, 4), its length 5, which gives (0.6, 0, 0.8).
    const engine::Vector3 d = UnitFormulas::GetDirectionVector({1, 2, 3}, {4, 2, 7});
    EXPECT_NEAR(d.x, 0.6f, 1e-5f);
    EXPECT_NEAR(d.y, 0.0f, 1e-5f);
    EXPECT_NEAR(d.z, 0.8f, 1e-5f);
    // Equal points have a difference of length 0. The result must be the zero vector; dividing by
    // that length would give NaN, and a NaN sum fails this comparison.
    const engine::Vector3 same = UnitFormulas::GetDirectionVector({1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(same.x + same.y + same.z, 0.0f);
}

TEST_F(UnitFormulasTest, PortraitZeroIsTheConfiguredInitialPortraitAndCostumesFollowTheUnit) {
    // The configured value is a text with a fraction. It is cut to 1001 and not rounded, since
    // rounding would ask for portrait 1002.
    ConfigDataBase::I().InitDataTable(Json(R"({"configClient": [{"config": "INITIAL_PORTRAIT", "value": "1001.9"}]})"));
    EXPECT_EQ(UnitFormulas::GetPortraitIconName(0, false), "Icon_1001_S");
    auto unit = std::make_shared<Unitinfo>();
    unit->UnitID = 1001;
    unit->costumeID = 5001;
    LT().Units.push_back(unit);
    // MyCheck takes the costume from the player's own unit in LT().Units, even though the costume
    // argument is 0. NotCheck leaves that costume out, so the same unit shows its plain icon.
    EXPECT_EQ(UnitFormulas::GetUnitIconString(1001, EUtil::CostumeCheck::MyCheck, 0, false, "_S"), "Icon_C5001_S");
    EXPECT_EQ(UnitFormulas::GetUnitIconString(1001, EUtil::CostumeCheck::NotCheck, 0, false, "_S"), "Icon_1001_S");
}

// Compares two ways to draw an item: GetItemRef, which bundles icon, name, rarity and a format
// text, and GetItemSprite, which gives one sprite name and logs when it has none.
TEST_F(UnitFormulasTest, ItemReferencesAndSprites) {
    const auto exp = UnitFormulas::GetItemRef(EUtil::ItemType::Exp, 0);
    EXPECT_EQ(exp.icon, "Icon_Xp");
    EXPECT_EQ(exp.name, "Lab_Exp");
    EXPECT_EQ(exp.rarity, EUtil::Rarity::Normal);
    EXPECT_EQ(exp.rootstr, "{0}");
    const auto piece = UnitFormulas::GetItemRef(EUtil::ItemType::UnitPiece, 1001);
    EXPECT_EQ(piece.icon, "Icon_1001_S");
    EXPECT_EQ(piece.name, "Dat_Unit_1001");
    EXPECT_EQ(UnitFormulas::GetItemRef(EUtil::ItemType::CostumeItem, 5001).rarity, EUtil::Rarity::Legend);

    // Emptied so that the log checks below can only match lines written by the GetItemSprite
    // calls.
    ClearLogs();
    // An equipment id without a row falls back to a placeholder sprite and logs the id, so the
    // caller still gets a name to draw.
    EXPECT_EQ(UnitFormulas::GetItemSprite(EUtil::ItemType::EquipItem, 99999), "Item01");
    EXPECT_TRUE(LogContains("EquipmentData is Null : 99999"));
    // The same unit piece has an icon through GetItemRef above but no sprite here: the result is
    // empty and the log names the type and id.
    EXPECT_EQ(UnitFormulas::GetItemSprite(EUtil::ItemType::UnitPiece, 1001), "");
    EXPECT_TRUE(LogContains("[GetItemSprite] itemSprite is null, itemType : UnitPiece  id : 1001"));
}

TEST_F(UnitFormulasTest, RefusalCodeTextAndWhatIsLacking) {
    // With an empty purse, any gold need above 0 is a shortage, and the rows with a need of 0 pass
    // the gold check.
    LT().Userinfo = std::make_shared<User>();  // no gold
    // Having exactly the needed amount is enough (5 of 5 pieces). One shortage gives its own code;
    // the last row lacks both a piece and 100 gold, and two shortages together collapse into
    // Default.
    struct Case {
        int32_t piece, needPiece, mat1, needMat1, mat2, needMat2, needGold;
        EUtil::UpgradeImpossibleType expect;
    } cases[] = {
        {5, 5, 1, 1, 1, 1, 0, EUtil::UpgradeImpossibleType::None},
        {5, 5, 1, 1, 1, 1, 100, EUtil::UpgradeImpossibleType::Gold},
        {5, 5, 1, 1, 0, 1, 0, EUtil::UpgradeImpossibleType::Material2},
        {5, 5, 0, 1, 1, 1, 0, EUtil::UpgradeImpossibleType::Material},
        {4, 5, 1, 1, 1, 1, 0, EUtil::UpgradeImpossibleType::Piece},
        {4, 5, 1, 1, 1, 1, 100, EUtil::UpgradeImpossibleType::Default},
    };
    for (const auto& c : cases) {
        LevelupCheckForm form;
        form.CurPiece = c.piece;
        form.NeedPiece = c.needPiece;
        form.CurMaterial1 = c.mat1;
        form.NeedMaterial1 = c.needMat1;
        form.CurMaterial2 = c.mat2;
        form.NeedMaterial2 = c.needMat2;
        form.NeedGold = c.needGold;
        EXPECT_EQ(UnitFormulas::TotalUpgradeCheck(form), c.expect) << static_cast<int>(c.expect);
    }
    // Only the three texts asked for below are installed. The same kind of shortage can be worded
    // per upgrade type, so the text key depends on both arguments.
    Texts({{"Txt_Alarm_Unable_UpgradeGold", "no gold"},
           {"Txt_Alarm_Spell_Unable_Upgrade02", "no stone"},
           {"Txt_Alarm_Equip_Unable_UpgradeMulti", "lacking"}});
    using UT = EUtil::UpgradeType;
    using IT = EUtil::UpgradeImpossibleType;
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleStr(UT::Unit, IT::Gold), "no gold");
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleStr(UT::Spell, IT::Material2), "no stone");
    // Equipment has no wording for missing pieces and falls to the text for several shortages,
    // matching the full list UpgradeImpossibleConditions gives for the same pair below.
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleStr(UT::Equip, IT::Piece), "lacking");
    // An upgrade type without an enumerator yields an empty text even though Gold itself has one.
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleStr(static_cast<UT>(7), IT::Gold), "");

    using P = std::vector<std::pair<EUtil::ItemType, int32_t>>;
    using Type = EUtil::ItemType;
    // A single shortage lists just the item that is lacking, identified by its type and id. For a
    // unit's pieces that id is the unit id passed in.
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleConditions(UT::Unit, IT::Piece, 1001), (P{{Type::UnitPiece, 1001}}));
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleConditions(UT::Equip, IT::Material, 1), (P{{Type::UpgradeItem, 7400001}}));
    // Default lists everything the upgrade uses, in a fixed order: the spell's own pieces, its two
    // materials, then the currency with id 1. The comparison is on ordered vectors, so a changed
    // order fails too.
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleConditions(UT::Spell, IT::Default, 301),
              (P{{Type::SkillPiece, 301}, {Type::UpgradeItem, 7100002}, {Type::UpgradeItem, 7100003}, {Type::Currency, 1}}));
    EXPECT_EQ(UnitFormulas::UpgradeImpossibleConditions(UT::Equip, IT::Piece, 1),
              (P{{Type::UpgradeItem, 7400001}, {Type::UpgradeItem, 7100003}, {Type::Currency, 1}}));
}

// The id lists are comma-separated texts in the preferences store, and the key ends in the member
// id. The test writes raw texts as well as calling the setters, which shows how stored entries are
// read and rewritten.
TEST_F(UnitFormulasTest, IdListsLiveInTheStorePerPlayer) {
    const std::string key = "formationUpgradeUnitIds_M42";
    // HasKey is asked rather than GetString, because an absent key and a stored empty text could
    // otherwise look alike.
    UnitFormulas::SetFormaionUpgradeId(7, false, true);  // removing from an empty list stores nothing
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
    // The steps build on one another and must stay in this order. Adding 7 to "7,9" moves it to
    // the end, giving "9,7", instead of storing it twice. Removing the last id leaves an empty
    // text, and adding 0 stores nothing.
    struct Step {
        int32_t id;
        bool add;
        std::string stored;
    } steps[] = {{7, true, "7"}, {9, true, "7,9"}, {7, true, "9,7"}, {7, false, "9"}, {9, false, ""}, {0, true, ""}};
    for (const auto& s : steps) {
        UnitFormulas::SetFormaionUpgradeId(s.id, s.add, true);
        EXPECT_EQ(engine::PlayerPrefs::GetString(key), s.stored) << s.id;
    }
    UnitFormulas::SetFormaionUpgradeId(9, true, true);
    EXPECT_TRUE(UnitFormulas::IsFormaionUpgradeId(9, true));
    EXPECT_FALSE(UnitFormulas::IsFormaionUpgradeId(9, false));  // the spell list is its own

    // The upgrade lists drop zero entries when rewritten; the notice lists keep them.
    engine::PlayerPrefs::SetString(key, "0,x,5");
    // The unreadable entry x goes the same way as the 0: "0,x,5" plus 6 becomes "5,6".
    UnitFormulas::SetFormaionUpgradeId(6, true, true);
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), "5,6");
    engine::PlayerPrefs::SetString("formationNewNoticeSkillIds_M42", "0,3");
    UnitFormulas::SetFormationNoticeId(4, true, false);
    EXPECT_EQ(engine::PlayerPrefs::GetString("formationNewNoticeSkillIds_M42"), "0,3,4");
    // Several ids are removed in one call. The 0 was not asked for and stays, so code that reads
    // this list has to cope with it.
    UnitFormulas::ClearFormationNotice({3, 4}, false);
    EXPECT_EQ(engine::PlayerPrefs::GetString("formationNewNoticeSkillIds_M42"), "0");

    // A stored 0 is never a story costume; another player does not see this player's list.
    engine::PlayerPrefs::SetString("storyCIdsM42", "0,5001");
    // This key joins the member id directly, without the underscore that the formation keys have.
    // The 0 is refused although the stored list contains it.
    EXPECT_FALSE(UnitFormulas::IsStoryCostumeId(0));
    EXPECT_TRUE(UnitFormulas::IsStoryCostumeId(5001));
    // The member id is asked for at each call and not remembered, so changing the source switches
    // to another key at once.
    CFunc::PlayerMemberIDSource = [] { return std::string("M43"); };
    EXPECT_FALSE(UnitFormulas::IsStoryCostumeId(5001));
}

// A voice text is cut at each bar. Three parts fill animation, sound and subtitle; two fill
// animation and subtitle; a single part fills the animation only.
TEST_F(UnitFormulasTest, VoiceLinesSplitIntoAnimationSoundAndSubtitle) {
    Texts({{"d", "die_ani|die_snd|Farewell"}, {"u", "up_ani|Stronger"}, {"o", "get_ani|snd|Hello"},
           {"os", "Sub line"}, {"a", "only"}});
    // The two overloads work as a pair: this one finds the unit's story row, and the one called in
    // the loop reads the line for a dialogue type out of that row.
    const auto story = UnitFormulas::GetUnitStoryData(1001, EUtil::CostumeCheck::NotCheck, 0, false);
    ASSERT_TRUE(story);
    using DT = EUtil::DialogueType;
    // "keep" stands for an output the call left alone, as the loop presets all three to it. In the
    // GetUnit row, isSub swaps only the subtitle: animation and sound still come from "o", while
    // the text is taken from "os".
    struct Case {
        DT type;
        bool isSub;
        std::string ani, sound, text;
    } cases[] = {
        {DT::Die, false, "die_ani", "die_snd", "Farewell"},
        {DT::Upgrade, false, "up_ani", "keep", "Stronger"},  // two parts leave the sound as it was
        {DT::GetUnit, true, "get_ani", "snd", "Sub line"},
        {DT::Attack, false, "only", "keep", "keep"},
        {DT::None, false, "keep", "", ""},  // no key empties sound and story
    };
    // The outputs are preset afresh in each round, so a value left by one case cannot pass for the
    // result of the next.
    for (const auto& c : cases) {
        std::string ani = "keep", sound = "keep", text = "keep";
        UnitFormulas::GetUnitStoryData(*story, c.type, ani, sound, text, c.isSub);
        EXPECT_EQ(ani, c.ani) << static_cast<int>(c.type);
        EXPECT_EQ(sound, c.sound) << static_cast<int>(c.type);
        EXPECT_EQ(text, c.text) << static_cast<int>(c.type);
    }
    // A unit without a story row gives no result, so callers must test it before handing it to the
    // splitting overload.
    EXPECT_FALSE(UnitFormulas::GetUnitStoryData(1002, EUtil::CostumeCheck::NotCheck, 0, false));
}

// Swaps the equipment lookup for a small local table, so each candidate differs from the worn item
// in one chosen respect: rarity, score, job or slot.
TEST_F(UnitFormulasTest, BestItemBeatsTheWornOneByScoreThenRarity) {
    using Row = StateServices::EquipmentRow;
    using ET = EUtil::EquipmentType;
    // Attack rows of 120 (AP 12000 hundredths) or 119 over the unit's own stat; 8005 is a
    // wizard's; 8006 an accessory without rates (score 0).
    StateServices::hooks().equipmentData = [](int32_t id) -> std::optional<Row> {
        Row r;
        r.ID = id;
        r.Level = 1;
        r.Type = ET::Attack;
        r.Rarity = EUtil::Rarity::Hero;
        r.AP = 12000;
        // 8001 and 8003 keep the base row, a Hero of 120. 8002 changes only the rarity, and 8004
        // trades a higher rarity for a slightly lower score.
        switch (id) {
            case 8001: case 8003: return r;
            case 8002: r.Rarity = EUtil::Rarity::Legend; return r;
            case 8004: r.Rarity = EUtil::Rarity::Legend; r.AP = 11900; return r;
            case 8005: r.Rarity = EUtil::Rarity::Legend; r.AP = 90000; r.JobType = EUtil::UnitJobType::Wizard; return r;
            case 8006: r.Type = ET::Accessory1; r.AP = 0; return r;
            default: return std::nullopt;
        }
    };
    // Builds an item whose slot type comes from its equipment row. The row is dereferenced without
    // a test, so the id passed in must be one the hook knows.
    auto item = [](int64_t uid, int32_t equipmentId) {
        auto i = EquipmentItem::GetEquipmentItem(Json("{}"));
        i->ID = uid;
        i->EquipmentID = equipmentId;
        i->equipment_Type = StateServices::EquipmentData(equipmentId)->Type;
        return i;
    };
    qoTables& lt = LT();
    auto unit = std::make_shared<Unitinfo>();
    unit->UnitID = 1001;  // a warrior
    unit->Level = 10;
    unit->Grade = 1;
    for (int k = 1; k <= 4; ++k) unit->userEquipSlotID.Add(static_cast<ET>(k), 0);
    // The slot holds the item's own ID 1, not its equipment id 8001; the worn item is then found
    // in EquipItems by that ID.
    unit->userEquipSlotID.Set(ET::Attack, 1);
    lt.EquipItems.emplace();
    lt.EquipItems->push_back(item(1, 8001));  // worn: 120, Hero
    lt.Units.push_back(unit);
    lt.InventoryItems.emplace();
    // The item with ID 9 is built as 8003, because the helper needs an existing row, and gets its
    // unknown equipment id just after the loop.
    for (auto [uid, id] : {std::pair{3, 8003}, {4, 8004}, {5, 8005}, {9, 9999}})
        lt.InventoryItems->push_back(item(uid, id == 9999 ? 8003 : id));
    lt.InventoryItems->back()->EquipmentID = 9999;  // no row: ignored
    // Score comes before rarity: the Legend of 119 loses to the worn Hero of 120. The wizard's
    // item has by far the highest attack but does not fit a warrior.
    EXPECT_FALSE(UnitFormulas::GetBestUnitInventory(ET::Attack, 1001)) << "an equal Hero, a 119 and a wizard's lose";
    // Items 2 and 7 are equal in score and rarity, and both beat the worn one by rarity. The
    // earlier entry of the inventory is kept.
    lt.InventoryItems->push_back(item(2, 8002));
    lt.InventoryItems->push_back(item(7, 8002));
    auto best = UnitFormulas::GetBestUnitInventory(ET::Attack, 1001);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->ID, 2) << "a Legend of the same score wins, the first of equals";
    // The accessory slot holds 0, so there is no worn item to beat, and even a score of 0 is
    // enough to be chosen.
    lt.InventoryItems->push_back(item(6, 8006));
    best = UnitFormulas::GetBestUnitInventory(ET::Accessory1, 1001);
    ASSERT_TRUE(best) << "an empty slot takes an item of score 0";
    EXPECT_EQ(best->ID, 6);
}

// Adds up the power of a deck from the records of another player, not from LT(). The expected sums
// are built from one unit worth 3000 and one spell worth 120, so each change below can be read off
// the total.
TEST_F(UnitFormulasTest, AnotherPlayersDeckPowerWithDailyAndGuildStates) {
    auto unit = std::make_shared<BattleUserUnit>();
    unit->unitSlots.ID = 1001;
    unit->unitSlots.Grade = 1;
    unit->unitSlots.Level = 10;
    auto skill = std::make_shared<BattleUserSkill>();
    skill->skillId = 301;
    skill->level = 5;
    // The null entry stands for an empty place in the deck; it adds nothing and must not be
    // dereferenced.
    const std::vector<std::shared_ptr<BattleUserUnit>> units{unit, nullptr};
    const std::vector<std::shared_ptr<BattleUserSkill>> skills{skill};
    EXPECT_EQ(UnitFormulas::GetBattlePowerPointBattleSkills(skills), 120);
    EXPECT_EQ(UnitFormulas::GetSlotPowerPointOther(units, skills, false, nullptr, nullptr), 3000 + 120);

    // The last daily state of the unit counts: fallen keeps only its attack term.
    auto alive = std::make_shared<DailyUnitInfo>();
    alive->UnitID = 1001;
    alive->Hp = 1;
    auto fallen = std::make_shared<DailyUnitInfo>();
    fallen->UnitID = 1001;
    // Both entries are for unit 1001. If the first one counted, the unit would be alive and worth
    // 3000; the 1000 below comes from the later entry, whose Hp was not set.
    const std::vector<std::shared_ptr<DailyUnitInfo>> daily{alive, fallen};
    EXPECT_EQ(UnitFormulas::GetSlotPowerPointOther(units, {}, false, &daily, nullptr), 1000);
    // The second argument is the unit's remaining health. At 0.0 the unit counts as fallen and
    // drops to 1000; at 5.0, further down, it keeps its full 3000.
    const std::vector<std::shared_ptr<GuildBattleUnitInfo>> guild{std::make_shared<GuildBattleUnitInfo>(1001, 0.0)};
    EXPECT_EQ(UnitFormulas::GetSlotPowerPointOther(units, {}, false, nullptr, &guild), 1000);
    EXPECT_EQ(UnitFormulas::GetSlotPowerPointOther(units, {}, false, &daily, &guild), 1000);  // daily first
    const std::vector<std::shared_ptr<GuildBattleUnitInfo>> standing{std::make_shared<GuildBattleUnitInfo>(1001, 5.0)};
    EXPECT_EQ(UnitFormulas::GetSlotPowerPointOther(units, {}, false, nullptr, &standing), 3000);

    // The deck's items count (the worked example's weapon: 3110).
    auto weapon = EquipmentItem::GetEquipmentItem(Json("{}"));
    weapon->ID = 1;
    weapon->EquipmentID = 7001;
    weapon->option = {3};
    weapon->equipment_Type = EUtil::EquipmentType::Attack;
    // The weapon hangs on the deck unit itself, so its worth goes into that unit's power: 3110 is
    // 110 more than the bare unit.
    unit->equipItems = {weapon};
    EXPECT_EQ(UnitFormulas::GetSlotPowerPointOther(units, {}, false, nullptr, nullptr), 3110);

    // The deck unit's own record: the slot's id twice, the level it plays at, its items by slot.
    unit->unitSlots.IsSync = false;
    // Without the sync flag this 40 is ignored and the record takes the unit's own level 10. Once
    // the flag is set below, the record reports 40.
    unit->unitSlots.syncLevel = 40;
    auto record = unit->CardUnitInfo();
    EXPECT_EQ(record->ObjectID, 1001);
    EXPECT_EQ(record->UnitID, 1001);
    EXPECT_EQ(record->syncLevel, 10);
    // Shared pointers compare by address, so the record must hand out the very same item. A slot
    // with no item of its type answers null.
    EXPECT_EQ(record->GetOtherUnitEquipmentItem(EUtil::EquipmentType::Attack), weapon);
    EXPECT_EQ(record->GetOtherUnitEquipmentItem(EUtil::EquipmentType::Defense), nullptr);
    unit->unitSlots.IsSync = true;
    EXPECT_EQ(unit->CardUnitInfo()->SyncLevel(), 40);
}


// Growth readiness and piece progress over a unit whose levels 1 and 2 cost no pieces (1 needs
// account level 10), whose level 3 needs 50 pieces and 3 stones, and whose level 5 needs 40
// pieces and 99 stones; it has 6 levels and two grades.
class UnitGrowthTest : public UnitFormulasTest {
protected:
    // The growth sheet is loaded after the base set-up so that it takes the place of the general
    // unit table. The user and the item list are created here because the checks and Stones() read
    // them.
    void SetUp() override {
        UnitFormulasTest::SetUp();
        UnitDataBase::I().InitDataTable(StateFixture("unit_growth.json"));
        LT().Userinfo = std::make_shared<User>();
        LT().ItemInfos.emplace();
    }
    // Returns a unit that is not yet in LT().Units; a test that needs the player to own it has to
    // add it there.
    static std::shared_ptr<Unitinfo> Unit(int32_t level, int32_t pieces) {
        auto u = std::make_shared<Unitinfo>();
        u->UnitID = 1001;
        u->Level = level;
        u->Piece(pieces);
        return u;
    }
    // Replaces the whole item list with one stack, so a count from an earlier case does not add
    // up. Items a test adds itself must come after this call, and the list must already exist.
    static void Stones(int32_t count) {
        auto item = std::make_shared<ItemInfo>();
        item->ItemType = EUtil::ItemType::UpgradeItem;
        item->ItemID = 7100001;
        item->FreeAmount = count;
        LT().ItemInfos->clear();
        LT().ItemInfos->push_back(item);
    }
};

TEST_F(UnitGrowthTest, ReadinessFollowsPiecesAccountLevelAndTheLowLevelMaterial) {
    // Level 0 means the unit is not owned yet, and 30 pieces obtain it. Each refused row breaks
    // one condition and meets the others: at level 3, for example, 50 pieces suffice but 2 stones
    // of 3 do not. A level without a row is refused whatever is held.
    struct Case {
        int32_t level, pieces, stones;
        bool expect;
        const char* why;
    } cases[] = {
        {0, 30, 0, true, "obtaining asks no material"},
        {0, 29, 0, false, "pieces short"},
        {1, 99, 9, false, "the account level is below the row's"},
        {3, 50, 2, false, "below level 5 the first material counts"},
        {3, 50, 3, true, "enough material"},
        {5, 40, 0, true, "from level 5 on no material"},
        {4, 99, 99, false, "no row for the level"},
    };
    for (const auto& c : cases) {
        Stones(c.stones);
        EXPECT_EQ(UnitFormulas::IsUnitUpgrade(*Unit(c.level, c.pieces)), c.expect) << c.why;
    }
    EXPECT_EQ(UnitFormulas::UnitBornGrade(1001), 1);
    EXPECT_EQ(UnitFormulas::UnitBornGrade(4242), 0);
    EXPECT_TRUE(UnitFormulas::IsFirstUnitUpgrade(*Unit(0, 0), true));
    EXPECT_TRUE(UnitFormulas::IsFirstUnitUpgrade(*Unit(1, 0), false));
    EXPECT_FALSE(UnitFormulas::IsFirstUnitUpgrade(*Unit(2, 0), false));
}

// Two lists work together: the upgrade list drives the mark, and the notice list remembers that a
// unit was already announced.
TEST_F(UnitGrowthTest, ReadyUnitsAreMarkedOnceInBothLists) {
    LT().Units = {Unit(0, 30), Unit(0, 5)};
    LT().Units[1]->UnitID = 1002;  // not ready
    UnitFormulas::CheckUnitUpgrade();
    EXPECT_EQ(engine::PlayerPrefs::GetString("formationUpgradeUnitIds_M42"), "1001");
    EXPECT_EQ(engine::PlayerPrefs::GetString("formationNewNoticeUnitIds_M42"), "1001");
    // Takes 1001 out of the upgrade list only. The next check finds it still in the notice list
    // and leaves the upgrade list empty, so a mark the player has seen does not return.
    UnitFormulas::SetFormaionUpgradeId(1001, false, true);  // seen, but still noticed: not marked again
    UnitFormulas::CheckUnitUpgrade();
    EXPECT_EQ(engine::PlayerPrefs::GetString("formationUpgradeUnitIds_M42"), "");
}

TEST_F(UnitGrowthTest, PieceProgressSkipsFreeLevelsAndStopsAtTheTop) {
    using ST = EUtil::UpGradeSimpleType;
    // Levels that cost nothing are skipped to find the next real need: from level 1 the search
    // passes 1 and 2 and stops at level 3's 50 pieces, so 49 is short and 50 is full. At level 0 a
    // full count means the unit can be obtained, which has its own type.
    struct Case {
        int32_t level, pieces;
        ST type;
        int32_t need;
    } cases[] = {
        {0, 30, ST::Piece_Full_EnableGet, 30},
        {3, 30, ST::Piece_Lack, 50},
        {1, 49, ST::Piece_Lack, 50},  // levels 1 and 2 cost nothing: the need is level 3's
        {1, 50, ST::Piece_Full, 50},
        {6, 0, ST::Level_Max, 0},
    };
    for (const auto& c : cases) {
        ST type = ST::None;
        int32_t need = -1;
        UnitFormulas::GetUnitUpgradeDataSimple(1001, c.level, c.pieces, type, need);
        EXPECT_EQ(type, c.type) << c.level << "/" << c.pieces;
        EXPECT_EQ(need, c.need) << c.level << "/" << c.pieces;
    }
    ST type = ST::None;
    int32_t need = 0;
    // Grade 0 needs 10 pieces and 5 are held. At grade 1 the unit is at its top, so even 99 pieces
    // give Level_Max.
    UnitFormulas::GetUnitElevateDataSimple(1001, 0, 5, type, need);
    EXPECT_EQ(type, ST::Piece_Lack);
    EXPECT_EQ(need, 10);
    UnitFormulas::GetUnitElevateDataSimple(1001, 1, 99, type, need);
    EXPECT_EQ(type, ST::Level_Max);
    ClearLogs();
    // Known values are put in first, because a grade without a row only logs and leaves both
    // outputs as they were. The id 10 in the message is the elevate id, not the unit id.
    type = ST::None;
    need = 7;
    UnitFormulas::GetUnitElevateDataSimple(1001, 9, 99, type, need);
    EXPECT_TRUE(LogContains("ElevateData is null, id : 10 Grade : 9"));
    EXPECT_EQ(type, ST::None);
    EXPECT_EQ(need, 7);

    // A spell of rarity 3 (top level 20) whose level 1 costs 5 pieces.
    UnitFormulas::GetSkillUpgradeDataSimple(301, 1, 4, type, need);
    EXPECT_EQ(type, ST::Piece_Lack);
    EXPECT_EQ(need, 5);
    // The top level is checked before the pieces, so holding none of them still gives Level_Max
    // and not a shortage.
    UnitFormulas::GetSkillUpgradeDataSimple(301, 20, 0, type, need);
    EXPECT_EQ(type, ST::Level_Max);
    // The full form reads the held pieces from the player's own spell in LT().HeroSkills, while
    // the simple variant above is handed them as an argument.
    auto spell = std::make_shared<Skill>();
    spell->SkillID = 301;
    spell->Level = 1;
    spell->Piece = 4;
    LT().HeroSkills.push_back(spell);
    const auto form = UnitFormulas::GetSkillUpgradeData(301, 1);
    EXPECT_EQ(form.CurPiece, 4);
    EXPECT_EQ(form.NeedPiece, 5);
    EXPECT_EQ(form.NeedGold, 1000);
    EXPECT_EQ(form.NextGrade, 2);
    EXPECT_FALSE(form.isOver);
    EXPECT_EQ(UnitFormulas::GetSkillLevelUp(301), 1);
}

TEST_F(UnitGrowthTest, UpgradeItemAmountsAndCurrencyChecks) {
    Stones(1);
    auto other = std::make_shared<ItemInfo>();
    other->ItemType = EUtil::ItemType::Currency;
    other->ItemID = 7100001;  // the same id of another type is left alone
    other->FreeAmount = 1;
    // Added after Stones(), which clears the list. It ends up at index 1, where its amount is
    // checked below.
    LT().ItemInfos->push_back(other);
    // The count is free plus paid, 8 + 2 = 10, and it replaces the old stock: adding to the 1
    // already held would give 11.
    UnitFormulas::SetUpgradeItems(Json(R"([{"itemId": 7100001, "freeAmount": 8, "paidAmount": 2}])").get());
    EXPECT_EQ(UnitFormulas::GetUpgradeItemCount(7100001), 10);
    EXPECT_EQ((*LT().ItemInfos)[1]->FreeAmount, 1);
    ClearLogs();
    UnitFormulas::SetUpgradeItem(Json(R"({"itemId": 7100001, "freeAmount": "x", "paidAmount": 0})").get());
    EXPECT_EQ(UnitFormulas::GetUpgradeItemCount(7100001), 10) << "a bad amount changes nothing";
    EXPECT_TRUE(LogContains("[SetUpgradeItem]"));
    UnitFormulas::SetUpgradeItem(Json(R"({"itemId": 7100001, "freeAmount": 3, "paidAmount": 0})").get());
    EXPECT_EQ(UnitFormulas::GetUpgradeItemCount(7100001), 3);

    // Both amounts count together, so 100 can be paid and 101 cannot.
    LT().Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 50, 50);
    EXPECT_TRUE(UnitFormulas::GetCurrencyAmountCheck(1, 100));
    EXPECT_FALSE(UnitFormulas::GetCurrencyAmountCheck(1, 101));
    EXPECT_TRUE(UnitFormulas::GetCurrencyAmountCheck(3, 1000000)) << "money prices always pass";
    EXPECT_EQ(UnitFormulas::GetLevel(0), 1) << "no level table: level 1";
}

// Switches one source of the badge on at a time: unit notices, the emoticon flag and the number of
// open decks.
TEST_F(UnitGrowthTest, FormationBadge) {
    EXPECT_FALSE(UnitFormulas::IsNewFormation());
    engine::PlayerPrefs::SetString("formationNewNoticeUnitIds_M42", "0");
    EXPECT_FALSE(UnitFormulas::IsNewFormation()) << "a stored 0 is no notice";
    engine::PlayerPrefs::SetInt("EMOTICON", 1);
    EXPECT_FALSE(UnitFormulas::IsNewFormation()) << "before a deck is open only deck 1's spells count";
    // The emoticon flag set above starts to count only now that decks are open; nothing else has
    // changed since the last check.
    LT().Userinfo->DeckOpenCount = 2;
    EXPECT_TRUE(UnitFormulas::IsNewFormation());
    // The flag is switched off again so that the next answer can come only from the stored unit
    // notice.
    engine::PlayerPrefs::SetInt("EMOTICON", 0);
    engine::PlayerPrefs::SetString("formationNewNoticeUnitIds_M42", "1001");
    EXPECT_TRUE(UnitFormulas::IsNewFormation());
    // The notice for 1001 is split by whether the unit is a leader, so exactly one of the two
    // checks may be true.
    LT().Units = {Unit(1, 0)};
    EXPECT_NE(UnitFormulas::CheckNewLeader(), UnitFormulas::CheckNewCh()) << "1001 is a leader or not, never both";
}

TEST_F(UnitGrowthTest, AnInventoryItemIsNewOnlyWhenMadeAfterTheLastView) {
    LT().InventoryItems.emplace();
    EXPECT_FALSE(UnitFormulas::IsNewInventoryItem()) << "an empty inventory";
    // The list holds a shared pointer to this item, so the dates set on it below act on the
    // inventory entry.
    auto item = std::make_shared<qoDB::EquipmentItem>();
    LT().InventoryItems->push_back(item);
    EXPECT_FALSE(UnitFormulas::IsNewInventoryItem()) << "both dates at zero, as the replies leave them";
    // The comparison is strict. With both dates equal the item counts as seen, and one second
    // later it is new.
    LT().LastViewedEquipmentDtm = base::DateTime(2026, 12, 1, 0, 0, 0);
    item->CreateDtm = base::DateTime(2026, 12, 1, 0, 0, 0);
    EXPECT_FALSE(UnitFormulas::IsNewInventoryItem()) << "made at the moment of the view";
    item->CreateDtm = base::DateTime(2026, 12, 1, 0, 0, 1);
    EXPECT_TRUE(UnitFormulas::IsNewInventoryItem());
}

}  // namespace
}  // namespace unit_formulas_test
