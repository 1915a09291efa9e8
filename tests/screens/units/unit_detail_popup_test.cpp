// The unit detail popup: its kinds leave the player's records alone, auto-equip builds its
// take-off and put-on places from the better items, table entries start at level 1 and grade 0,
// browsing and the real-time mode.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "data/BoxDispatchTables.h"
#include "data/CostumeDataBase.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "ui/framework/UIScrollView3.h"
#include "engine/ui/UILabel.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Renderer.h"
#include "net/EconomyRequests.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/summon/UISelectBoxPopup.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/ContentLocks.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "state/ItemInfo.h"
#include "data/SkillDataBase.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "tutorial/TutorialFunc.h"
#include "state/UnitStat.h"
#include "core/CFunc.h"
#include "screens/units/UnitInfoPanels.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "screens/units/UIUnitList.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "core/AppRootTestSupport.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_SettingMirrors.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"

namespace unit_detail_popup_test {

namespace {

using EUtil::InfoPopupType;

class UnitDetailPopupTest : public UnitScreensTest {
protected:
    void TearDown() override {
        UIChInfoShowPopup::SetActive(false);
        Frame();
        UnitScreensTest::TearDown();
    }
    UIChInfoShowPopup* Open() {
        UIChInfoShowPopup::SetActive(true);
        UIChInfoShowPopup* p = UIChInfoShowPopup::GetInst();
        EXPECT_TRUE(p);
        return p;
    }
    UIChInfoShowPopup* OpenMine(int32_t id) {
        UIChInfoShowPopup* p = Open();
        // As the formation opens its own units: table rows of the player's units.
        if (p) p->Initialize(Row(id), Rows({id}), false, InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
        Frame();
        return p;
    }
    static UnitMetaData Row(int32_t id) { return *UnitDataBase::GetUnitMetaData(id); }
    static std::vector<UnitMetaData> Rows(std::vector<int32_t> ids) {
        std::vector<UnitMetaData> rows;
        for (int32_t id : ids) rows.push_back(Row(id));
        return rows;
    }
    // The places of the last auto-equip as "uniq+" (put on) / "uniq-" (take off), "." when empty.
    std::string Places(const UIChInfoShowPopup& p) const {
        std::string s;
        for (const auto& place : p.LastAutoEquip())
            s += place ? std::to_string(place->ID) + (place->IsEquipMount ? "+ " : "- ") : std::string(". ");
        return s;
    }
    std::vector<std::string> SetEquipEmits() const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind("unit:setequip", 0) == 0) out.push_back(e);
        return out;
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& label) {
        return label.get() ? label->text() : std::string{};
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
};

// ---- the held panels ----------------------------------------------------------------------------

TEST_F(UnitDetailPopupTest, EachHeldAreaShowsItsOwnFilledPanelOnlyWhilePressed) {
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    const std::pair<UnitInfoPressTrigger*, engine::GameObject*> areas[] = {
        {p->trigger_StatTrigger.get(), p->UnitInfoStatCom->gameObject()},
        {p->trigger_SkillTrigger.get(), p->UnitInfoSkillCom->gameObject()},
        {p->trigger_ClassTrigger.get(), p->UnitInfoClassCom->gameObject()}};
    for (const auto& [area, panel] : areas) {
        ASSERT_TRUE(area);
        EXPECT_FALSE(panel->activeSelf()) << panel->name() << " starts hidden";
        area->OnPress(true);
        for (const auto& [other, otherPanel] : areas)
            EXPECT_EQ(otherPanel->activeSelf(), otherPanel == panel) << panel->name();
        area->OnPress(false);
        EXPECT_FALSE(panel->activeSelf()) << panel->name();
    }
    // The panels are filled for the shown unit: its class marker and its attack.
    const int32_t job = p->SelectUnit()->UnitData().JobType;
    ASSERT_GE(job, 1);
    EXPECT_TRUE(p->UnitInfoClassCom->obj_AttackType[static_cast<size_t>(job - 1)]->activeSelf());
    const auto base = UnitStat::GetStatValue(1001, false, p->SelectUnit()->Level(), p->SelectUnit()->Grade(), 0, 1, 1);
    ASSERT_TRUE(base);
    EXPECT_EQ(Text(p->UnitInfoStatCom->statLabel.front().unit), CFunc::T(static_cast<int64_t>(base->ap), true))
        << "the stat panel's attack is the unit's own at its level and grade";
}

// ---- the kinds and the player's records ---------------------------------------------------------

TEST_F(UnitDetailPopupTest, EveryKindOpensAndClosesWithThePlayersRecordsUnchanged) {
    // 1003 is known by its pieces only.
    Record(1003)->IsHave = false;
    Record(1003)->Level = 0;
    Record(1003)->piece = 7;
    GiveItem(11, 7201, 1001);
    GiveItem(14, 7202);
    const std::string before = RecordsSnapshot();
    struct Case {
        const char* name;
        std::function<void(UIChInfoShowPopup&)> open;
        InfoPopupType shownAs;
    };
    const std::vector<Case> cases = {
        {"own unit", [](UIChInfoShowPopup& p) {
             p.Initialize(Row(1001), Rows({1001, 1002}), false, InfoPopupType::My, false, 0, ::GameMode::None,
                          1, 1);
         }, InfoPopupType::My},
        {"unowned unit opened as own", [](UIChInfoShowPopup& p) {
             p.Initialize(Row(1003), Rows({1003, 1001}), false, InfoPopupType::My, false, 0, ::GameMode::None,
                          1, 1);
         }, InfoPopupType::Other},
        {"a record opened as own (shown as another's)", [this](UIChInfoShowPopup& p) {
             p.Initialize(Record(1001), {Record(1001)}, InfoPopupType::My, false, 0, 1, 1);
         }, InfoPopupType::Other},
        {"another's view of an own record", [this](UIChInfoShowPopup& p) {
             p.Initialize(Record(1003), {Record(1003)}, InfoPopupType::Other, false, 0, 1, 1);
         }, InfoPopupType::Other},
        {"table entry", [](UIChInfoShowPopup& p) {
             p.Initialize(Row(1003), Rows({1001, 1003}), false, InfoPopupType::Dictionary, false, 0,
                          ::GameMode::None, 1, 1);
         }, InfoPopupType::Dictionary},
        {"summon result", [](UIChInfoShowPopup& p) {
             p.Initialize(Row(1003), false, InfoPopupType::Gacha, false, 0);
         }, InfoPopupType::Gacha},
        {"shop goods", [](UIChInfoShowPopup& p) {
             p.Initialize(Row(1001), false, InfoPopupType::Store, false, 0);
         }, InfoPopupType::Store},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIChInfoShowPopup* p = Open();
        ASSERT_TRUE(p);
        c.open(*p);
        Frame();
        EXPECT_EQ(p->Type(), c.shownAs);
        p->OnClick_RightBtn();
        p->OnClick_GradeRight();
        p->OnClick_Mode(p->toggles->transform()->Find("Toggle_Costume")->gameObject());
        UIChInfoShowPopup::SetActive(false);
        Frame();
        EXPECT_EQ(RecordsSnapshot(), before);
        EXPECT_FALSE(Record(1003)->IsHave);
    }
    EXPECT_TRUE(SetEquipEmits().empty());
}

TEST_F(UnitDetailPopupTest, AnUnownedUnitOpenedAsOwnShowsNoEquipmentActionsOrPieces) {
    Record(1003)->IsHave = false;
    UIChInfoShowPopup* p = OpenMine(1003);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Type(), InfoPopupType::Other);
    EXPECT_FALSE(Shown(p->obj_AutoEquip));
    EXPECT_FALSE(Shown(p->obj_Piece));
    EXPECT_FALSE(Shown(p->toggles));
    p->OnClick_AutoEquip();  // the hidden button does nothing if reached
    EXPECT_TRUE(SetEquipEmits().empty());
}

// A worn costume, then an unowned one chosen, then the own look: the change the button offers is
// sent, not refused.
TEST_F(UnitDetailPopupTest, TheOwnLookChosenAfterAnUnownedCostumePutsTheOwnLookBackOn) {
    struct DropCostumeTable {
        ~DropCostumeTable() { CostumeDataBase::ResetInstanceForTests(); }
    } dropCostumeTable;
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));  // 1001 has 5001 and 5003
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 5001;
    t->Costumes.push_back(owned);
    Record(1001)->costumeID = 5001;
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    p->OnClick_Mode(p->toggles->transform()->Find("Toggle_Costume")->gameObject());
    Frame();
    p->SelectCostume(5003);
    EXPECT_FALSE(Shown(p->uCostumeBtn));
    // The disabled look is the same button greyed, caption and all, not a bare plate.
    ASSERT_TRUE(Shown(p->uCostumeBtn_Dis));
    auto* caption = p->uCostumeBtn_Dis->GetComponentInChildren<engine::ui::UILabel>(true);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Txt_Costume_Change");
    p->SelectCostume(0);
    ASSERT_TRUE(Shown(p->uCostumeBtn));
    p->OnClick_CostumeChange();
    std::vector<std::string> sent;
    for (const auto& e : Emits())
        if (e.rfind("unit:setcostume ", 0) == 0) sent.push_back(e);
    ASSERT_EQ(sent.size(), 1u) << ToastText();
    EXPECT_NE(sent[0].find("\"costumeId\":0"), std::string::npos) << sent[0];
}

// The costume tab lists the own look and each costume as cards: the worn one says so, an unowned
// one says that, a tap chooses the card's look, and the change reply rebuilds the list.
TEST_F(UnitDetailPopupTest, TheCostumeTabListsTheLooksMarksThemAndATapChoosesOne) {
    struct DropCostumeTable {
        ~DropCostumeTable() { CostumeDataBase::ResetInstanceForTests(); }
    } dropCostumeTable;
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));  // 1001 has 5001 and 5003
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 5001;
    t->Costumes.push_back(owned);
    Record(1001)->costumeID = 5001;
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    p->OnClick_Mode(p->toggles->transform()->Find("Toggle_Costume")->gameObject());
    Frame();
    EXPECT_EQ(p->sv_Costumes->totalSize, 3);  // one row more than there are costumes
    ListItem_Ch_S_SS_Nopanel* own = p->GetCostumeItemFromId(0);
    ListItem_Ch_S_SS_Nopanel* worn = p->GetCostumeItemFromId(5001);
    ListItem_Ch_S_SS_Nopanel* lacked = p->GetCostumeItemFromId(5003);
    ASSERT_TRUE(own && worn && lacked);
    EXPECT_FALSE(p->GetCostumeItemFromId(4242));
    EXPECT_FALSE(Shown(own->equip));
    EXPECT_TRUE(Shown(worn->equip));
    EXPECT_EQ(worn->label_Equip->text(), "Txt_Deck_List_Equip");
    EXPECT_TRUE(Shown(lacked->equip));
    EXPECT_EQ(lacked->label_Equip->text(), "Txt_Deck_List_Not_Owned");
    EXPECT_TRUE(Shown(worn->select_Mark));  // the worn look first
    EXPECT_FALSE(Shown(own->select_Mark));
    // The cards draw on the screen, in the list's rows, each with a picture under its button (the
    // texts here are keys, so only the placement is read).
    {
        using Kind = engine::render::LayoutFinding::Kind;
        engine::render::Renderer r;
        r.Draw(1280, 720);
        std::string findings;
        for (const auto& f : engine::render::LayoutCheck::Check(r.frameList(), 1280, 720, false))
            if (f.what.find("gCostume") != std::string::npos &&
                (f.kind == Kind::OffScreen || f.kind == Kind::Blank || f.kind == Kind::EmptyList))
                findings += f.what + "\n";
        EXPECT_EQ(findings, "");
    }
    // A tap on a card chooses its look: the selection moves, the change is offered for the own look.
    ASSERT_TRUE(engine::ui::UIDriver::Click(own->gameObject()));
    EXPECT_TRUE(Shown(own->select_Mark));
    EXPECT_FALSE(Shown(worn->select_Mark));
    EXPECT_TRUE(Shown(p->uCostumeBtn));
    // The reply dresses the unit in its own look and rebuilds the cards with the new marker.
    p->OnCostumeChange(0);
    Frame();
    own = p->GetCostumeItemFromId(0);
    worn = p->GetCostumeItemFromId(5001);
    ASSERT_TRUE(own && worn);
    EXPECT_TRUE(Shown(own->equip));
    EXPECT_FALSE(Shown(worn->equip));
    EXPECT_TRUE(Shown(own->select_Mark));
    EXPECT_FALSE(Shown(p->uCostumeBtn));
}

// The skeleton models of unit 1001's own look and of its costume 5001, each a skeleton that
// has the idle and the touch pose.
class UnitDetailModelTest : public UnitDetailPopupTest {
protected:
    void SetUp() override {
        UnitDetailPopupTest::SetUp();
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(
            R"({"Ch_1001.prefab": "charsp\\Ch_1001.prefab", "Ch_1001_C1.prefab": "charsp\\Ch_1001_C1.prefab"})"));
        for (const char* name : {"Ch_1001", "Ch_1001_C1"}) {
            GameAsset a;
            a.kind = GameAsset::Kind::Template;
            a.name = name;
            a.templateName = std::string("detail_model/") + name;
            std::string bundle = std::string("charsp_") + name;
            for (char& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            store_.AddBundleAsset(bundle, std::string(name) + ".prefab", a);
            engine::Templates::Register(a.templateName, [](engine::GameObject& root) {
                engine::GameObject* figure = engine::GameObject::Create("figure");
                figure->transform()->SetParent(root.transform(), false);
                figure->AddComponent<engine::SkeletonAnimation>()->set_skeletonData(
                    engine::MakeSkeletonData("unit", {{"Pose_idle", 1.0f}, {"Pose_Touch", 0.5f}}));
            });
        }
        store_.Install();
        CostumeDataBase::I().InitDataTable(Fixture("costume.json"));  // 5001 is Ch_1001_C1
    }
    void TearDown() override {
        UnitDetailPopupTest::TearDown();
        CostumeDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
    }
    // The models under the popup's skeleton holder, by name (its effects excluded).
    static std::vector<std::string> Models(const UIChInfoShowPopup& p) {
        std::vector<std::string> names;
        for (const auto& child : p.tr_Skeleton->children())
            if (child->name().rfind("Ch_", 0) == 0) names.push_back(child->name());
        return names;
    }
    static std::string Pose(const UIChInfoShowPopup& p) {
        for (const auto& child : p.tr_Skeleton->children())
            if (auto* skeleton = child->GetComponentInChildren<engine::SkeletonAnimation>(true))
                if (const auto now = skeleton->state()->GetCurrent(0)) return now->animationName;
        return "";
    }
    MemoryAssetStore store_;
};

// Choosing a costume in the costume tab dresses the skeleton model in it (the holder's effects
// stay); choosing the own look again dresses it back.
TEST_F(UnitDetailModelTest, ChoosingACostumeDressesTheSkeletonModelInIt) {
    auto owned = std::make_shared<qoDB::CostumeInfo>();
    owned->CostumeId = 5001;
    t->Costumes.push_back(owned);
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p && p->tr_Skeleton);
    EXPECT_EQ(Models(*p), std::vector<std::string>{"Ch_1001"});
    p->OnClick_Mode(p->toggles->transform()->Find("Toggle_Costume")->gameObject());
    Frame();
    p->SelectCostume(5001);
    EXPECT_EQ(Models(*p), std::vector<std::string>{"Ch_1001_C1"});
    EXPECT_TRUE(p->tr_Skeleton->transform()->Find("fx_ChangeCostume"));
    EXPECT_TRUE(Shown(p->uCostumeBtn)) << "an owned costume the unit does not wear";
    // A look without a model of its own leaves the model as it is.
    p->SelectCostume(5003);
    EXPECT_EQ(Models(*p), std::vector<std::string>{"Ch_1001_C1"});
    p->SelectCostume(0);
    EXPECT_EQ(Models(*p), std::vector<std::string>{"Ch_1001"});
}

// A touch of an owned unit's model plays its touch pose, then idle again, in the lobby or not.
TEST_F(UnitDetailModelTest, ATouchOfTheModelPlaysTheTouchPoseThenIdle) {
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p && p->tr_Skeleton);
    ASSERT_FALSE(UIHud_Lobby::Get());
    p->OnClick_SkeletonClick();
    EXPECT_EQ(Pose(*p), "Pose_Touch");
    RunFrames(60);
    EXPECT_EQ(Pose(*p), "Pose_idle");
}

// In the lobby an owned unit's wait line plays on the popup's own voice player when it is shown
// and again when its model is touched; a unit not owned stays silent.
class UnitDetailVoiceTest : public UnitDetailPopupTest {
protected:
    void SetUp() override {
        UnitDetailPopupTest::SetUp();
        ResourceDataBase::ResetInstanceForTests();
        ResourceLoader::ResetForTests();
        assets_.AddSound("voicejp", "Voice_1001", 1.5f, "_jp.ogg");
        assets_.Install();
        managers->AddComponent<SoundManager>();
        Managers::I()->Awake();
        keepVoice_ = CFunc::Mirror.SelectVoice;
        CFunc::Mirror.SelectVoice = "voicejp";
        SoundManager::hooks().unitVoiceLine = [this](int32_t unit, EUtil::DialogueType) {
            asked_.push_back(unit);
            return std::optional<SoundManager::VoiceLine>(SoundManager::VoiceLine{"idle", "Voice_1001", "Hello"});
        };
        engine::GameObject* hud = engine::GameObject::Create("hud");
        hud->AddComponent<UIHud_Lobby>();
        CFunc::Scene.UIHUD = hud;
    }
    void TearDown() override {
        CFunc::Scene.UIHUD.reset();
        SoundManager::hooks().unitVoiceLine = nullptr;
        CFunc::Mirror.SelectVoice = keepVoice_;
        UnitDetailPopupTest::TearDown();
        ResourceLoader::ResetForTests();
        ResourceDataBase::ResetInstanceForTests();
    }
    static bool Speaking(const UIChInfoShowPopup& p) {
        return p.ttVoice && p.ttVoice->audiosource() && p.ttVoice->audiosource()->isPlaying();
    }
    TestAssets assets_;
    std::string keepVoice_;
    std::vector<int32_t> asked_;
};

TEST_F(UnitDetailVoiceTest, AnOwnedUnitSpeaksOnThePopupsVoicePlayerWhenShownAndTouched) {
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    EXPECT_EQ(asked_, std::vector<int32_t>{1001});
    EXPECT_TRUE(Speaking(*p));
    p->ttVoice->StopVoice();
    p->OnClick_SkeletonClick();
    EXPECT_EQ(asked_, (std::vector<int32_t>{1001, 1001}));
    EXPECT_TRUE(Speaking(*p));

    // A unit the player does not own is silent, shown or touched; the touch stops the line before.
    asked_.clear();
    Record(1003)->IsHave = false;
    p->Initialize(Row(1003), Rows({1003}), false, InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    p->OnClick_SkeletonClick();
    EXPECT_TRUE(asked_.empty());
    EXPECT_FALSE(Speaking(*p));
}

// The story button closes the popup and the unit hub under it and asks for the stories.
TEST_F(UnitDetailPopupTest, TheStoryButtonClosesThePopupAndTheUnitHubAndAsksForTheStories) {
    UIUnitList::SetActive(true);
    Frame();
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p && UIUnitList::GetActive());
    p->OnClick_CharStoryMode();
    Frame();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
    EXPECT_FALSE(UIUnitList::GetActive());
    int asked = 0;
    for (const auto& e : Emits()) asked += e.rfind("charStory:info", 0) == 0 ? 1 : 0;
    EXPECT_EQ(asked, 1);
}

// ---- auto-equip ---------------------------------------------------------------------------------

TEST_F(UnitDetailPopupTest, BrowsingInTheCostumeTabListsTheNextUnitsLooks) {
    struct DropCostumeTable {
        ~DropCostumeTable() { CostumeDataBase::ResetInstanceForTests(); }
    } dropCostumeTable;
    CostumeDataBase::I().InitDataTable(Fixture("costume.json"));  // 1001 has two costumes, 1004 one
    UIChInfoShowPopup* p = Open();
    ASSERT_TRUE(p);
    p->Initialize(Row(1001), Rows({1001, 1004}), false, InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    Frame();
    p->OnClick_Mode(p->toggles->transform()->Find("Toggle_Costume")->gameObject());
    Frame();
    EXPECT_EQ(p->sv_Costumes->totalSize, 3);
    p->OnClick_RightBtn();
    Frame();
    EXPECT_EQ(p->SelectUnit()->UnitID, 1004);
    EXPECT_EQ(p->Mode(), UIChInfoShowPopup::ModeType::Costume);
    EXPECT_EQ(p->sv_Costumes->totalSize, 2);
    EXPECT_TRUE(p->GetCostumeItemFromId(5002));
    EXPECT_FALSE(p->GetCostumeItemFromId(5001));
}

TEST_F(UnitDetailPopupTest, AutoEquipWithOnlyABetterArmourSwapsTheArmourAndLeavesTheWeapon) {
    GiveItem(11, 7201, 1001);  // the best weapon, worn
    GiveItem(12, 7102, 1001);  // a weaker armour, worn
    GiveItem(13, 7101);        // a weaker weapon
    GiveItem(14, 7202);        // the better armour
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->NoticeDefense));
    EXPECT_FALSE(Shown(p->NoticeAttack));
    p->OnClick_AutoEquip();
    // Places 1-4 take off, 5-8 put on, in slot order weapon, armour, accessory 1, accessory 2.
    EXPECT_EQ(Places(*p), ". 12- . . . 14+ . . ");
    ASSERT_EQ(SetEquipEmits().size(), 1u);
    EXPECT_EQ(SetEquipEmits()[0],
              R"(unit:setequip {"userId":700001,"equips":[{"unitId":1001,"slot":2,"equipId":0},)"
              R"({"unitId":1001,"slot":2,"equipId":14}]})");
}

// The tutorial's press on the weapon slot's item opens that item's information; without a weapon
// it opens nothing.
TEST_F(UnitDetailPopupTest, TheTutorialsWeaponItemPressOpensTheWornWeaponsInformation) {
    using P = Tutorial::AlarmPosition;
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    Tutorial::TutorialFunc::AlarmClickNext(P::UIChInfo_EquipAttackItem, 0);
    EXPECT_FALSE(UIItemInfoPopup::GetActive());
    GiveItem(11, 7201, 1001);
    p->OnClick_EquipmentAttackItem();
    EXPECT_TRUE(UIItemInfoPopup::GetActive());
    UIItemInfoPopup::SetActive(false);
    Tutorial::TutorialFunc::AlarmClickNext(P::UIChInfo_EquipAttackItem, 0);
    EXPECT_TRUE(UIItemInfoPopup::GetActive());
    UIItemInfoPopup::SetActive(false);
}

// A worn item shows in its slot as the item's full cell, holding that item; the cell's own button
// opens the item's information.
TEST_F(UnitDetailPopupTest, AWornItemShowsAsItsFullCellWhoseButtonOpensIt) {
    const auto weapon = GiveItem(11, 7201, 1001);
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->tr_EquipAttack->transform()->childCount(), 1);
    auto* cell = p->tr_EquipAttack->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->equipItem, weapon);
    EXPECT_EQ(p->tr_EquipDefense->transform()->childCount(), 0) << "no armour worn";
    for (auto& handler : cell->enterBtn->onClick) handler.Execute();
    ASSERT_TRUE(UIItemInfoPopup::GetActive());
    EXPECT_EQ(UIItemInfoPopup::GetInst()->Data(), weapon);
    UIItemInfoPopup::SetActive(false);
}

TEST_F(UnitDetailPopupTest, AutoEquipLeavesALockedAccessorySlotAlone) {
    OpenContents({{EUtil::UserContents::EquipAcce1, 1}, {EUtil::UserContents::EquipAcce2, 1}},
                 {-1, 999999999});
    GiveItem(21, 7103);
    GiveItem(22, 7104);
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->NoticeAcce1));
    EXPECT_FALSE(Shown(p->NoticeAcce2));
    p->OnClick_AutoEquip();
    EXPECT_EQ(Places(*p), ". . . . . . 21+ . ");
    ASSERT_EQ(SetEquipEmits().size(), 1u);
    EXPECT_EQ(SetEquipEmits()[0],
              R"(unit:setequip {"userId":700001,"equips":[{"unitId":1001,"slot":3,"equipId":21}]})");
}

// A closed accessory slot is covered by its lock: a tap there, or on what lies under it, shows
// where the slot opens and never the equip popup; the open slot still offers its equipment, and
// another player's unit shows no locks.
TEST_F(UnitDetailPopupTest, AClosedAccessorySlotShowsItsLockAndOffersNoEquipment) {
    OpenContents({{EUtil::UserContents::EquipAcce1, 0}, {EUtil::UserContents::EquipAcce2, 0}}, {-1, 999999999});
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    auto face = [p](const char* slot) {
        engine::Transform* t = p->obj_Equip->transform()->Find(std::string(slot) + "/Lock");
        return t ? t->gameObject() : nullptr;
    };
    ASSERT_TRUE(face("EquipLock_Acce1") && face("EquipLock_Acce2"));
    EXPECT_FALSE(face("EquipLock_Acce1")->activeSelf());
    EXPECT_TRUE(face("EquipLock_Acce2")->activeSelf());
    // The closed slot's "+" is not left under its lock.
    EXPECT_TRUE(p->obj_Equip->transform()->Find("btn_EmptyEquipAcce1")->gameObject()->activeSelf());
    EXPECT_FALSE(p->obj_Equip->transform()->Find("btn_EmptyEquipAcce2")->gameObject()->activeSelf());

    engine::ui::EventDelegate::Execute(face("EquipLock_Acce2")->GetComponent<engine::ui::UIButton>()->onClick);
    EXPECT_TRUE(UIContentsLock::GetActive());
    EXPECT_FALSE(UIItemEquipPopup::GetActive());
    UIContentsLock::SetActive(false);
    p->OnClick_EmptyEquipAcce2();
    EXPECT_TRUE(UIContentsLock::GetActive());
    EXPECT_FALSE(UIItemEquipPopup::GetActive());
    UIContentsLock::SetActive(false);

    p->OnClick_EmptyEquipAcce1();
    EXPECT_TRUE(UIItemEquipPopup::GetActive());
    EXPECT_FALSE(UIContentsLock::GetActive());
    UIItemEquipPopup::SetActive(false);
    Frame();

    // Another player's unit: its equipment is shown as it is, without the player's locks.
    UIChInfoShowPopup::SetActive(false);
    Frame();
    UIChInfoShowPopup* q = Open();
    ASSERT_TRUE(q);
    q->Initialize(Record(1003), {Record(1003)}, InfoPopupType::Other, false, 0, 1, 1);
    Frame();
    engine::Transform* lock2 = q->obj_Equip->transform()->Find("EquipLock_Acce2/Lock");
    ASSERT_TRUE(lock2);
    EXPECT_FALSE(lock2->gameObject()->activeSelf());
}

TEST_F(UnitDetailPopupTest, AutoEquipWithNothingBetterSaysSoAndSendsNothing) {
    GiveItem(11, 7201, 1001);
    GiveItem(13, 7101);  // weaker than what is worn
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    p->OnClick_AutoEquip();
    EXPECT_EQ(ToastText(), "Txt_Equip_Item_None");
    EXPECT_TRUE(SetEquipEmits().empty());
    // Auto-unequip takes off what is worn and only that.
    p->OnClick_AutoUnEquip();
    ASSERT_EQ(SetEquipEmits().size(), 1u);
    EXPECT_EQ(SetEquipEmits()[0],
              R"(unit:setequip {"userId":700001,"equips":[{"unitId":1001,"slot":1,"equipId":0}]})");
}

// ---- table entries, browsing and the battle mode ------------------------------------------------

TEST_F(UnitDetailPopupTest, ATableEntryStartsAtLevelOneGradeZeroAndBrowsingResetsRaisedGrades) {
    UIChInfoShowPopup* p = Open();
    ASSERT_TRUE(p);
    // The player owns 1001 at level 11, grade 1: the entry shows the table unit, not the record.
    p->Initialize(Row(1001), Rows({1001, 1003, 1004}), false, InfoPopupType::Dictionary, false, 0,
                  ::GameMode::None, 1, 1);
    Frame();
    EXPECT_EQ(p->ArrowIndex(), 0);
    EXPECT_EQ(p->SelectUnit()->Level(), 1);
    EXPECT_EQ(p->SelectUnit()->Grade(), 0);
    EXPECT_EQ(Text(p->label_Level), "Lv.1");
    EXPECT_TRUE(Shown(p->btn_Left));
    EXPECT_TRUE(Shown(p->obj_Grade));
    EXPECT_FALSE(Shown(p->obj_Equip));
    for (const auto& u : p->BrowseUnits()) {
        EXPECT_EQ(u->Level(), 1) << u->UnitID;
        EXPECT_EQ(u->Grade(), 0) << u->UnitID;
    }
    const int32_t gradeZeroAP = p->ShownAP();
    p->OnClick_GradeRight();
    EXPECT_EQ(p->SelectUnit()->Grade(), 1);
    EXPECT_NE(p->ShownAP(), gradeZeroAP);
    // Away and back, both ways round the list.
    p->OnClick_RightBtn();
    EXPECT_EQ(p->SelectUnit()->UnitID, 1003);
    p->OnClick_GradeRight();
    p->OnClick_LeftBtn();
    EXPECT_EQ(p->SelectUnit()->UnitID, 1001);
    EXPECT_EQ(p->SelectUnit()->Grade(), 0);
    EXPECT_EQ(p->ShownAP(), gradeZeroAP);
    p->OnClick_LeftBtn();
    EXPECT_EQ(p->SelectUnit()->UnitID, 1004);
    p->OnClick_LeftBtn();
    EXPECT_EQ(p->SelectUnit()->UnitID, 1003);
    EXPECT_EQ(p->SelectUnit()->Grade(), 0);
    EXPECT_EQ(Record(1001)->Grade, 1);
    EXPECT_EQ(Record(1001)->Level, 11);
}

TEST_F(UnitDetailPopupTest, ATableEntrysLevelChooserRunsFromOneToTheMaxAndMovesTheShownLevel) {
    UIChInfoShowPopup* p = Open();
    ASSERT_TRUE(p);
    p->Initialize(Row(1001), Rows({1001, 1003}), false, InfoPopupType::Dictionary, false, 0, ::GameMode::None, 1,
                  1);
    Frame();
    SliderBtnComponent* slider = p->sliderBtnComponent.get();
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->gameObject()->activeInHierarchy());
    EXPECT_EQ(slider->MinCount(), 1);
    EXPECT_EQ(slider->MaxCount(), UnitDataBase::I().GetUnitMaxLevel(1001));
    EXPECT_EQ(slider->SelectCount(), 1);
    // The chooser draws on the screen, clear of the other widgets of the info.
    {
        engine::render::Renderer r;
        r.Draw(1280, 720);
        std::string findings;
        for (const auto& f : engine::render::LayoutCheck::Check(r.frameList(), 1280, 720, false))
            if (f.what.find("sliderBtnComponent") != std::string::npos) findings += f.what + "\n";
        EXPECT_EQ(findings, "");
    }
    const int32_t levelOneAP = p->ShownAP();
    slider->addButton->onClick.front().Execute();
    EXPECT_EQ(p->SelectUnit()->Level(), 2);
    EXPECT_EQ(Text(p->label_Level), "Lv.2");
    EXPECT_EQ(Text(p->label_LevelDict), "Lv.2");
    // Dragged to the end: the top level, with its stats.
    slider->Slider->set_value(1.0f);
    EXPECT_EQ(p->SelectUnit()->Level(), slider->MaxCount());
    EXPECT_EQ(Text(p->label_Level), "Lv." + std::to_string(slider->MaxCount()));
    EXPECT_GT(p->ShownAP(), levelOneAP);
    // The next unit starts over at level 1, and the player's record is untouched.
    p->OnClick_RightBtn();
    EXPECT_EQ(slider->SelectCount(), 1);
    EXPECT_EQ(Text(p->label_Level), "Lv.1");
    EXPECT_EQ(Record(1001)->Level, 11);
}

TEST_F(UnitDetailPopupTest, AnOwnUnitShowsNoLevelChooser) {
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->sliderBtnComponent->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(p->uUpgradeBtn));
}

TEST_F(UnitDetailPopupTest, AListOfOneShowsNoArrowsAndBrowsingStaysOnTheUnit) {
    UIChInfoShowPopup* p = OpenMine(1002);
    ASSERT_TRUE(p);
    EXPECT_FALSE(Shown(p->btn_Left));
    EXPECT_FALSE(Shown(p->btn_Right));
    p->OnClick_RightBtn();
    EXPECT_EQ(p->SelectUnit()->UnitID, 1002);
    EXPECT_EQ(p->ArrowIndex(), 0);
}

// Browsing replays the change effect on every step but a wrap past either end.
TEST_F(UnitDetailPopupTest, BrowsingReplaysTheChangeEffectExceptWhenItWraps) {
    UIChInfoShowPopup* p = Open();
    ASSERT_TRUE(p && p->fx_ChangeCostume);
    p->Initialize(Row(1001), Rows({1001, 1002, 1003}), false, InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    Frame();
    struct Case {
        bool right;
        int32_t unit;
        bool replayed;
    };
    for (const Case& c : {Case{false, 1003, false}, Case{true, 1001, false}, Case{true, 1002, true}, Case{false, 1001, true}}) {
        p->fx_ChangeCostume->SetActive(false);
        c.right ? p->OnClick_RightBtn() : p->OnClick_LeftBtn();
        EXPECT_EQ(p->SelectUnit()->UnitID, c.unit);
        EXPECT_EQ(p->fx_ChangeCostume->activeSelf(), c.replayed) << c.unit;
    }
}

TEST_F(UnitDetailPopupTest, RealTimeModeWithNoGameModeRendersAsTheInfinityTower) {
    UIChInfoShowPopup* p = Open();
    ASSERT_TRUE(p);
    p->Initialize(Row(1001), Rows({1001, 1003}), false, InfoPopupType::Other, true, 0, ::GameMode::None, 1,
                  1);
    // The real-time flag of the opening is not read: the popup starts in turn mode.
    EXPECT_EQ(p->CurrentBattleMode(), qoDB::BattleMode::Turn);
    EXPECT_EQ(p->CurrentGameMode(), ::GameMode::None);
    p->OnClick_BattleModeB();
    EXPECT_EQ(p->CurrentBattleMode(), qoDB::BattleMode::Real);
    EXPECT_EQ(p->CurrentGameMode(), ::GameMode::InfinityTower);
    // It stays so for later renders, also after going back to turn mode.
    p->OnClick_RightBtn();
    p->OnClick_BattleModeA();
    EXPECT_EQ(p->CurrentGameMode(), ::GameMode::InfinityTower);
    // The A and B toggles follow the mode, and a tap on one switches to its mode.
    ASSERT_EQ(p->toggle_ModeSelect.size(), 2u);
    Frame();
    EXPECT_TRUE(p->toggle_ModeSelect[0]->value());
    EXPECT_FALSE(p->toggle_ModeSelect[1]->value());
    p->toggle_ModeSelect[1]->Set(true);
    EXPECT_EQ(p->CurrentBattleMode(), qoDB::BattleMode::Real);
    EXPECT_FALSE(p->toggle_ModeSelect[0]->value());
    p->OnClick_BattleModeA();
    EXPECT_TRUE(p->toggle_ModeSelect[0]->value());
    EXPECT_EQ(p->CurrentBattleMode(), qoDB::BattleMode::Turn);
}

// ---- the growth panes ---------------------------------------------------------------------------

// Levels 10 to 19 of unit 1001 cost 100 gold each and grade 1 caps it at 20; 1001 is at level 10.
class UnitDetailGrowthTest : public UnitDetailPopupTest {
protected:
    void SetUp() override {
        UnitDetailPopupTest::SetUp();
        EconomyRequests::ResetForTests();
        UnitDataBase::I().InitDataTable(Fixture("unit_hold.json"));
        t->ItemInfos.emplace();
        Record(1001)->Level = 10;
    }
    std::vector<std::string> ReinforceEmits() const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind("lobby:unitreinforce ", 0) == 0) out.push_back(e);
        return out;
    }
    void Hold(engine::GameObject* button, int frames) {
        const engine::Vector2 at = engine::ui::UIDriver::ScreenPointOf(button);
        engine::ui::UICamera::ProcessPress(0, at);
        RunFrames(frames);
        engine::ui::UICamera::ProcessRelease(0, at);
        Frame();
    }
};

TEST_F(UnitDetailGrowthTest, TheLevelUpButtonOpensThePaneAboveTheInfoAndAHoldPreviewsOnThePopup) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);  // four levels
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    ASSERT_TRUE(Shown(p->uLevelupBtn));
    ASSERT_TRUE(Shown(p->uUpgradeBtn));
    // Real touches: the pane's button lies over the equipment slots and must take the press.
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->uLevelupBtn.get()));
    UnitInfoLevelUpComponent* pane = p->UnitInfoLevelUpCom.get();
    ASSERT_TRUE(pane && p->LevelUpPaneShown());
    EXPECT_EQ(pane->CurrentStat.label_Level->text(), "Lv.10");
    Hold(pane->btn_LevelUp.get(), 150);
    EXPECT_EQ(pane->previewLevels, (std::vector<int32_t>{11, 12, 13, 14}));
    // The popup showed the last previewed level and the gold less the batch before the request.
    EXPECT_EQ(Text(p->label_Level), "Lv.14");
    const auto sent = ReinforceEmits();
    ASSERT_EQ(sent.size(), 1u) << "one request for the batch";
    EXPECT_NE(sent[0].find("\"count\":4"), std::string::npos) << sent[0];
    EXPECT_TRUE(SetEquipEmits().empty()) << "no equipment slot took the touches";

    // The elevate button swaps the panes; the back key closes the pane before the popup.
    p->OnClick_Jump();
    EXPECT_TRUE(p->ElevatePaneShown());
    EXPECT_FALSE(p->LevelUpPaneShown());
    EXPECT_FALSE(p->EscapeCloseEvent());
    EXPECT_FALSE(p->ElevatePaneShown());
    EXPECT_TRUE(p->EscapeCloseEvent());
}

TEST_F(UnitDetailGrowthTest, ARefusedBatchRedrawsThePopupAndAnotherUnitsViewClosesThePane) {
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 400, 0);
    UIChInfoShowPopup* p = OpenMine(1001);
    ASSERT_TRUE(p);
    p->OnClick_LevelUp();
    UnitInfoLevelUpComponent* pane = p->UnitInfoLevelUpCom.get();
    ASSERT_TRUE(pane);
    // The money goes between the preview and the release: the batch is refused and the popup's
    // level and the pane come back to the player's state.
    engine::ui::UICamera::ProcessPress(0, engine::ui::UIDriver::ScreenPointOf(pane->btn_LevelUp.get()));
    RunFrames(60);
    ASSERT_FALSE(pane->previewLevels.empty());
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 0, 0);
    engine::ui::UICamera::ProcessRelease(0, engine::ui::UIDriver::ScreenPointOf(pane->btn_LevelUp.get()));
    Frame();
    EXPECT_TRUE(ReinforceEmits().empty());
    EXPECT_FALSE(toasts.empty());
    EXPECT_EQ(Text(p->label_Level), "Lv.10");
    EXPECT_EQ(pane->CurrentStat.label_Level->text(), "Lv.10");
    EXPECT_TRUE(p->LevelUpPaneShown()) << "the pane stays usable";

    // Browsing onto a unit the player does not own hides the pane and the growth buttons.
    Record(1003)->IsHave = false;
    UIChInfoShowPopup::SetActive(false);
    Frame();
    p = Open();
    p->Initialize(Row(1001), Rows({1001, 1003}), false, InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    p->OnClick_LevelUp();
    ASSERT_TRUE(p->LevelUpPaneShown());
    p->OnClick_RightBtn();
    EXPECT_FALSE(p->LevelUpPaneShown());
    EXPECT_FALSE(Shown(p->uLevelupBtn));
    p->OnClick_LevelUp();
    EXPECT_FALSE(p->LevelUpPaneShown()) << "not another's unit";
}

// ---- a reward icon's tap ------------------------------------------------------------------------

// The popup a tap on a reward icon opens follows the item's kind and the screen it sits on: the
// collection opens the unit and spell detail popups, the inventory opens boxes and browses its
// equipment, every other list shows the goods popup.
TEST_F(UnitDetailPopupTest, ARewardIconsTapOpensThePopupOfItsKindAndPlace) {
    SkillDataBase::I().InitDataTable(Fixture("skill.json"));
    struct DropBoxTable {
        ~DropBoxTable() { BoxDataBase::ResetInstanceForTests(); }
    } dropBoxTable;
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"box":[{"id":400101,"name":"Box_N","desc":"Box_D","rarity":3,"openType":0,"cutSceneType":1,)"
        R"("resultType":1,"randomBoxRewardId":7001,"ratioOpen":1,"icon":"Box_1","ratioInfo":1,"iconInfo":""}],)"
        R"("timeBox":[],"confirmBox":[]})"));
    const int32_t spellId = t->HeroSkills.front()->SkillID;
    const auto equip = GiveItem(21, 7201);
    const auto Goods = [](EUtil::ItemType type, int32_t id, bool special = false) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = type;
        info->ItemID = id;
        info->FreeAmount = 1;
        info->IsSpecial = special;
        return info;
    };
    enum Place { List, Collection, Inventory, InventoryAndChooseBox };
    struct Case {
        const char* name;
        Place place;
        std::shared_ptr<qoDB::ItemInfo> item;  // null: the equipment item
        std::string opened;
    };
    const std::vector<Case> cases = {
        {"equipment in a list", List, nullptr, "read-only equipment"},
        {"equipment in the inventory", Inventory, nullptr, "equipment"},
        {"equipment under the choose-one box", InventoryAndChooseBox, nullptr, "read-only equipment"},
        {"unit piece in the collection", Collection, Goods(EUtil::ItemType::UnitPiece, 1002), "unit 1002"},
        {"spell piece in the collection", Collection, Goods(EUtil::ItemType::SkillPiece, spellId), "spell"},
        {"box in the collection", Collection, Goods(EUtil::ItemType::Box, 400101), ""},
        {"currency in the collection", Collection, Goods(EUtil::ItemType::Currency, 2), "goods"},
        {"box in a reward list", List, Goods(EUtil::ItemType::Box, 400101), "goods"},
        {"box in the inventory", Inventory, Goods(EUtil::ItemType::Box, 400101), "box opening"},
        {"choose-one box in the inventory", Inventory, Goods(EUtil::ItemType::ConfirmBox, 1800001), "choose-one"},
        {"unit piece in a list", List, Goods(EUtil::ItemType::UnitPiece, 1002), "goods"},
        {"special currency in a list", List, Goods(EUtil::ItemType::Currency, 2, true), "goods special"},
    };
    const auto CloseAll = [this] {
        UIChInfoShowPopup::SetActive(false);
        UISpellInfoShowPopup::SetActive(false);
        UIGoodsInfoPopup::SetActive(false);
        UIItemInfoPopup::SetActive(false);
        UIItemInfoPopup_Simple::SetActive(false);
        UIItemUsePopup::SetActive(false);
        UISelectBoxPopup::SetActive(false);
        UIInventory_Popup_Pax::SetActive(false);
        UICollectionPopup::SetActive(false);
        Frame();
    };
    const std::string before = RecordsSnapshot();
    engine::GameObject* holder = engine::GameObject::Create("holder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.place == Collection) UICollectionPopup::SetActive(true);
        if (c.place == Inventory || c.place == InventoryAndChooseBox) UIInventory_Popup_Pax::SetActive(true);
        if (c.place == InventoryAndChooseBox) UISelectBoxPopup::SetActive(true);
        Frame();
        UIListItem_Item* icon = c.item ? UIListItem_Item::Make(holder->transform(), c.item, false)
                                       : UIListItem_Item::Make(holder->transform(), equip, false);
        ASSERT_TRUE(icon);
        icon->OnClick_Enter();
        Frame();
        std::string opened;
        if (UIItemInfoPopup_Simple::GetActive()) opened = "read-only equipment";
        if (UIItemInfoPopup::GetActive()) opened = "equipment";
        if (UIChInfoShowPopup::GetActive() && UIChInfoShowPopup::GetInst()->SelectUnit())
            opened = "unit " + std::to_string(UIChInfoShowPopup::GetInst()->SelectUnit()->UnitID);
        if (UISpellInfoShowPopup::GetActive()) opened = "spell";
        if (UIItemUsePopup::GetActive()) opened = "box opening";
        if (c.place != InventoryAndChooseBox && UISelectBoxPopup::GetActive()) opened = "choose-one";
        if (UIGoodsInfoPopup::GetActive()) {
            opened = "goods";
            if (UIGoodsInfoPopup::GetInst()->obj_Special->activeSelf()) opened += " special";
        }
        EXPECT_EQ(opened, c.opened);
        CloseAll();
    }
    engine::Object::Destroy(holder);
    EXPECT_EQ(RecordsSnapshot(), before) << "the pieces' popups write no record";
}

}  // namespace

}  // namespace unit_detail_popup_test
