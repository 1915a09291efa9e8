#include <gtest/gtest.h>

#include "LobbySceneTestSupport.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/CFunc_SettingMirrors.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "sound/qoPlaySound.h"
#include "engine/Camera.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyButtons.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
#include "screens/lobby/UIChangeCharPopup.h"
#include "screens/lobby/UILobbyCh.h"
#include "engine/SkeletonAnimation.h"
#include "screens/lobby/UIZoomPopup.h"
#include "engine/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "state/ItemInfo.h"
#include "state/UserDeckSlot.h"

namespace lobby_ch_row_test {

namespace {

using lobby_scene_test::LobbySceneTest;

class LobbyChRowTest : public LobbySceneTest {
protected:
    void SetUp() override {
        LobbySceneTest::SetUp();
        t->Userinfo->MemberID = "m1";
        t->Userinfo->LastSlotIndex(1);
    }
    void TearDown() override {
        UICharBalloon::SetActive(false);
        CFunc::Scene.Click.reset();
        LobbySceneTest::TearDown();
    }
    void Leader(int32_t unitId) {
        for (auto& u : t->Units) u->IsLeader = u->UnitID == unitId;
        t->Slots.clear();
        t->Slots.push_back(std::make_shared<qoDB::Slot>(1, 1, unitId));
    }
    UILobbyCh* Row() {
        LobbyManager::SetUpLobbyScene();
        Frame();  // the row's start places its character
        UILobbyCh* row = UILobbyCh::Row();
        if (row) row->SetDeckInfo();
        return row;
    }
    // The button's own click list, as a tap runs it.
    static void Press(UILobbyCh* row, size_t index) {
        engine::ui::EventDelegate::Execute(row->btn_Char[index]->onClick);
    }
    int32_t Shown() const {
        engine::GameObject* holder = engine::GameObject::Find("Char_001");
        if (!holder || holder->transform()->childCount() == 0) return 0;
        const std::string name = holder->transform()->GetChild(0)->gameObject()->name();
        return std::stoi(name.substr(name.find("Ch_") + 3, 4));
    }
};

TEST_F(LobbyChRowTest, TheRowOffersOwnedDeckUnitsLeaderFirstAndKeepsAChoicePerAccountAndSlot) {
    Own(1001);
    Own(1002);
    Own(1003);
    StoryDeck({1001, 5555, 1002, 1003});  // 5555 is not owned: no button
    Leader(1002);
    UILobbyCh* row = Row();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->units.size(), 3u);
    EXPECT_EQ(row->units[0]->UnitID, 1002);
    EXPECT_EQ(row->units[1]->UnitID, 1001);
    EXPECT_EQ(row->mainUnit->UnitID, 1002);  // nothing stored: the leader
    EXPECT_EQ(row->changeIndex, 0);
    EXPECT_TRUE(row->go_Select[0]->activeSelf());
    EXPECT_TRUE(row->icon_Char[2]->gameObject()->activeSelf());
    EXPECT_FALSE(row->icon_Char[3]->gameObject()->activeSelf());
    row->SetMainUnit(false);
    EXPECT_EQ(Shown(), 1002);
    ASSERT_TRUE(CFunc::Scene.Click);
    EXPECT_EQ(CFunc::GetLocalMemoryInt("lobbyUnit_m1_1"), 1002);

    // The second button: unit 1001 stands, is stored, and takes the touch.
    Press(row, 1);
    EXPECT_EQ(row->mainUnit->UnitID, 1001);
    EXPECT_EQ(Shown(), 1001);
    EXPECT_TRUE(row->go_Select[1]->activeSelf());
    EXPECT_FALSE(row->go_Select[0]->activeSelf());
    EXPECT_EQ(CFunc::GetLocalMemoryInt("lobbyUnit_m1_1"), 1001);
    EXPECT_EQ(CFunc::Scene.Click->UnitID, 1001);
    engine::GameObject* before = engine::GameObject::Find("Char_001")->transform()->GetChild(0)->gameObject();
    Press(row, 1);  // already shown: nothing
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Char_001")->transform()->GetChild(0)->gameObject(), before);
    Press(row, 4);  // no unit there
    EXPECT_EQ(row->mainUnit->UnitID, 1001);
    // Unit 1003 has no model: the choice is kept, nothing stands.
    Press(row, 2);
    EXPECT_EQ(CFunc::GetLocalMemoryInt("lobbyUnit_m1_1"), 1003);
    EXPECT_TRUE(Logged(engine::LogType::Log, "SetDeckInfo mainUnit null !!!!!"));
    EXPECT_EQ(Shown(), 0);

    // Another account on the device, and another deck slot, read their own value.
    t->Userinfo->MemberID = "m2";
    row->SetDeckInfo();
    EXPECT_EQ(row->mainUnit->UnitID, 1002);
    t->Userinfo->MemberID = "m1";
    t->Userinfo->LastSlotIndex(2);
    t->Slots.push_back(std::make_shared<qoDB::Slot>(2, 1, 1002));
    row->SetDeckInfo();
    EXPECT_EQ(row->mainUnit->UnitID, 1002);
    t->Userinfo->LastSlotIndex(1);
    row->SetDeckInfo();
    EXPECT_EQ(row->mainUnit->UnitID, 1003);

    // A stored unit that left the deck falls back to the leader.
    CFunc::SetLocalMemoryInt("lobbyUnit_m1_1", 4444);
    row->SetDeckInfo();
    EXPECT_EQ(row->mainUnit->UnitID, 1002);
}

// After a login no leader slot exists (the tutorial writes them): the story deck's first owned
// unit leads and stands in the lobby; only an empty deck leaves the lobby without a character.
TEST_F(LobbyChRowTest, WithoutALeaderSlotTheStoryDecksFirstOwnedUnitLeads) {
    Own(1002);
    Own(1001);
    StoryDeck({5555, 1001, 1002});  // 5555 is not owned
    UILobbyCh* row = Row();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->leaderID, 1001);
    ASSERT_TRUE(row->mainUnit);
    EXPECT_EQ(row->mainUnit->UnitID, 1001);
    row->SetMainUnit(false);
    EXPECT_EQ(Shown(), 1001);
    EXPECT_FALSE(Logged(engine::LogType::Log, "LobbyCh leaderID = 0 "));
    EXPECT_FALSE(Logged(engine::LogType::Log, "UnitMetaData == null"));
    // A stored unit that left the deck falls back to that leader.
    CFunc::SetLocalMemoryInt(UILobbyCh::StoreKey(), 4444);
    row->SetDeckInfo();
    ASSERT_TRUE(row->mainUnit);
    EXPECT_EQ(row->mainUnit->UnitID, 1001);

    StoryDeck({5555});
    row->SetDeckInfo();
    EXPECT_FALSE(row->mainUnit);
    EXPECT_TRUE(Logged(engine::LogType::Log, "LobbyCh leaderID = 0 "));
}

TEST_F(LobbyChRowTest, AWaitingLineOfTwoFieldsGivesTheBalloonItsTextAndThePosePlaysThenIdles) {
    TextStore::EnsureLoaded();
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"w1", std::vector<std::string>(languages, "happy|Hello there")},
                        {"w2", std::vector<std::string>(languages, "happy|Hello there")}});
    Own(1001);
    StoryDeck({1001});
    Leader(1001);
    UILobbyCh* row = Row();
    ASSERT_TRUE(row);
    row->SetMainUnit(false);
    row->AnimAndVoice(true);
    UICharBalloon* balloon = UICharBalloon::GetInst();
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->Label_Word->text(), "Hello there");
    EXPECT_EQ(balloon->showTime, 4);  // no voice clip
    EXPECT_EQ(row->aniName, "happy");
    EXPECT_EQ(row->CurrentPose(), "happy");
    RunFrames(40);
    EXPECT_EQ(row->CurrentPose(), "idle");

    // Zoomed: no line is drawn and no balloon opens.
    UICharBalloon::SetActive(false);
    CFunc::ScreenState.IsCameraAni = true;
    row->AnimAndVoice(true);
    EXPECT_FALSE(UICharBalloon::GetActive());
    CFunc::ScreenState.IsCameraAni = false;
}

TEST_F(LobbyChRowTest, ResetActsOnlyAfterAChangeAndClearsTheFlags) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    Leader(1001);
    UILobbyCh* row = Row();
    ASSERT_TRUE(row);
    row->SetMainUnit(false);
    StoryDeck({1002});  // the deck changed under the row
    Leader(1002);
    row->LobbyUIReset(false);
    EXPECT_EQ(Shown(), 1001);  // no change flagged: nothing
    CFunc::HandOver.IsSlotChange = true;
    row->LobbyUIReset(false);
    EXPECT_FALSE(CFunc::HandOver.IsSlotChange);
    EXPECT_EQ(Shown(), 1002);
}

}  // namespace

namespace {

TEST_F(LobbyChRowTest, ThePortraitGridListsRarestFirstWithCostumesAfterTheLegendsAndStartsOnTheInitialPortrait) {
    Own(1001);  // hero
    Own(1002);  // legend
    Own(1004);  // hero
    Own(7777);  // no unit row: not offered
    t->Units.back()->IsHave = true;
    auto c = std::make_shared<qoDB::CostumeInfo>();
    c->CostumeId = 501;
    t->Costumes.push_back(c);
    t->Userinfo->Portrait = 0;
    ConfigDataBase::ResetInstanceForTests();
    ConfigDataBase::I().InitDataTable(
        SocketJSONObject::Create(R"({"configClient": [{"config": "INITIAL_PORTRAIT", "value": 1004.7}]})"));
    std::vector<int32_t> ids;
    for (const auto& e : UIChangeCharPopup::Entries()) ids.push_back(e.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1002, 501, 1001, 1004}));

    UIChangeCharPopup::SetActive(true);
    Frame();
    UIChangeCharPopup* grid = UIChangeCharPopup::GetInst();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->SelectUnitId, 1004);  // no portrait yet: the configured one, fraction dropped
    const auto rows = grid->Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[3]->obj_Select->activeSelf());
    EXPECT_FALSE(rows[0]->obj_Select->activeSelf());
    UIChangeCharPopup::SetActive(false);
    ConfigDataBase::ResetInstanceForTests();
}

}  // namespace

namespace {

TEST_F(LobbyChRowTest, TheZoomButtonOpensTheShownUnitsFullViewWhichTurnsAndTurnsBack) {
    UILobby* lobby = UILobby::Get();
    ASSERT_TRUE(lobby);
    lobby->OnClick_ZoomCharacter();  // no unit shown yet: nothing
    EXPECT_FALSE(UIZoomPopup::GetActive());
    Own(1001);
    StoryDeck({1001});
    UIHud_Lobby::Get()->chSelect->SetCh();
    engine::GameObject* zoomButton = engine::ui::UIDriver::Find(UIHud_Lobby::Get()->gameObject(), "UILobby/Btn_ZoomCharacter");
    ASSERT_TRUE(zoomButton);
    engine::Input::set_multiTouchEnabled(false);
    engine::ui::EventDelegate::Execute(zoomButton->GetComponent<engine::ui::UIButton>()->onClick);
    ASSERT_TRUE(UIZoomPopup::GetActive());
    UIZoomPopup* zoom = UIZoomPopup::GetInst();
    EXPECT_EQ(zoom->_unitID, 1001);
    ASSERT_TRUE(zoom->_objCurrentUnit);
    EXPECT_EQ(zoom->_objCurrentUnit->layer(), 21);
    EXPECT_TRUE(engine::Input::multiTouchEnabled()) << "the pinch needs two fingers";
    ASSERT_TRUE(zoom->zoom);
    EXPECT_EQ(zoom->zoom->_expandCamera.get(), zoom->cam_Expand.get()) << "the pinch drives the view's camera";
    // Its close button takes a touch at its place on the screen, above the screens below it.
    engine::GameObject* close = engine::ui::UIDriver::Find(zoom->gameObject(), "tBtnSize/btn_ZoomOut");
    ASSERT_TRUE(close);
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(close));
    EXPECT_TRUE(hit && hit->transform()->IsChildOf(close->transform())) << (hit ? hit->name() : "nothing");
    // A tap plays the touch pose once; a tap while it plays starts it again, and its end brings
    // back the idle loop.
    ASSERT_TRUE(zoom->unitAnimation);
    ASSERT_TRUE(zoom->unitAnimation->Ani()) << "the model's skeleton";
    zoom->unitAnimation->Ani()->set_skeletonData(
        engine::MakeSkeletonData("ch", {{"Pose_idle", 1.0f}, {"Pose_Touch", 1.0f}}));
    zoom->OnClick_Enter();
    EXPECT_EQ(zoom->unitAnimation->StateName(), "Pose_Touch");
    for (int i = 0; i < 8; ++i) Frame(0.1);
    zoom->OnClick_Enter();
    for (int i = 0; i < 8; ++i) Frame(0.1);
    EXPECT_EQ(zoom->unitAnimation->StateName(), "Pose_Touch") << "restarted by the second tap";
    for (int i = 0; i < 4; ++i) Frame(0.1);
    EXPECT_EQ(zoom->unitAnimation->StateName(), "Pose_idle");
    const int32_t w = zoom->tex_Bg->width(), h = zoom->tex_Bg->height();
    zoom->OnClick_Rot();
    EXPECT_EQ(zoom->tex_Bg->width(), h);
    EXPECT_EQ(zoom->tex_Bg->height(), w);
    zoom->OnClick_Rot();
    EXPECT_EQ(zoom->tex_Bg->width(), w);
    EXPECT_EQ(zoom->tex_Bg->height(), h);
    EXPECT_EQ(zoom->tBtnSize->localEulerAngles().z, 0.0f);
    zoom->OnClick_ZoomOut();
    EXPECT_FALSE(UIZoomPopup::GetActive());
}

}  // namespace

namespace {

TEST_F(LobbyChRowTest, TheMessageButtonShowsItsBubbleAndTheUnitRowHolderMakesEightKeyedRows) {
    engine::GameObject* go = engine::GameObject::Create("Btn_Contract");
    auto* button = go->AddComponent<UILobbyButtonComponent>();
    button->obj_Message = engine::GameObject::Create("obj_Message", go->transform());
    button->label_Message = engine::ui::Build::Label(button->obj_Message.get(), "label_Message");
    button->obj_Message->SetActive(false);
    button->OnMessage("Sign today");
    EXPECT_TRUE(button->obj_Message->activeSelf());
    EXPECT_EQ(button->label_Message->text(), "Sign today");
    button->OffMessage();
    EXPECT_FALSE(button->obj_Message->activeSelf());

    engine::Templates::Register("listitem/ListItem_Ch_L", [](engine::GameObject&) {});
    engine::GameObject* holder = engine::GameObject::Create("UI_Lobby");
    auto* lobby = holder->AddComponent<UI_Lobby>();
    EXPECT_EQ(UI_Lobby::Inst(), lobby);
    lobby->UIChild = engine::GameObject::Create("UIChild", holder->transform())->transform();
    lobby->LoadUnitObjs();
    lobby->LoadUnitObjs();  // a second load starts the keys over
    ASSERT_EQ(lobby->UnitEquipDic.size(), 8u);
    EXPECT_EQ(lobby->UnitEquipDic.begin()->first, 1);
    EXPECT_EQ(lobby->UnitEquipDic.rbegin()->first, 8);
    EXPECT_EQ(lobby->UnitEquipDic[3]->transform()->parent(), lobby->UIChild.get());
    engine::Object::Destroy(holder);
    engine::Object::Destroy(go);
}

}  // namespace

namespace {

TEST_F(LobbyChRowTest, TheMainCharacterChangesItsIdlePoseWithoutVoiceAndTakesANewMaterial) {
    engine::GameObject* model = engine::Object::Instantiate("charsp/Ch_1001");
    ASSERT_TRUE(model);
    auto* click = model->GetComponent<ScrollRotationOnClick>();
    ASSERT_TRUE(click);
    auto* r = model->AddComponent<engine::Renderer>();
    click->myrender = r;
    auto material = engine::MakeMaterial("lobby");
    click->Mat(material);
    EXPECT_EQ(r->sharedMaterial, material);

    std::string pose = "happy";
    SoundManager::hooks().unitVoiceLine = [&](int32_t, EUtil::DialogueType) {
        return std::optional<SoundManager::VoiceLine>(SoundManager::VoiceLine{pose, "", "Hi"});
    };
    click->AutoAniChange();
    EXPECT_TRUE(click->ClieckCheck);
    EXPECT_EQ(click->aniName, "happy");
    EXPECT_FALSE(UICharBalloon::GetActive()) << "an idle pose change opens no balloon";
    click->AutoAniChange();  // a pose still plays: nothing
    click->OnAnimationEnd("happy");
    EXPECT_FALSE(click->ClieckCheck);
    pose = "idle";
    click->AutoAniChange();
    EXPECT_FALSE(click->ClieckCheck);
    EXPECT_EQ(click->aniName, "idle");
    SoundManager::hooks().unitVoiceLine = nullptr;
    engine::Object::Destroy(model);
}

// A tap on the main character speaks its waiting line through the scene's voice source and the
// balloon stays as long as the line; a tap while the pose plays is ignored; zoomed, the line and
// the pose play but no balloon opens.
TEST_F(LobbyChRowTest, TheMainCharactersTapSpeaksThroughTheScenesVoiceAndOpensNoBalloonWhileZoomed) {
    Own(1001);
    StoryDeck({1001});
    Leader(1001);
    ASSERT_TRUE(Row() && CFunc::Scene.Click);
    MemoryAssetStore store;
    auto catalogue = SocketJSONObject::obj();
    catalogue->AddField("Voice_Hi_jp.ogg", SocketJSONObject::CreateStringObject("voicejp\\Voice_Hi_jp.ogg"));
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.AddBundleAsset("voicejp", "Voice_Hi_jp.ogg", GameAsset{GameAsset::Kind::Binary, "Voice_Hi", "", "6"});
    store.Install();
    CFunc::Mirror.SelectVoice = "voicejp";
    SoundManager::hooks().unitVoiceLine = [](int32_t, EUtil::DialogueType) {
        return std::optional<SoundManager::VoiceLine>(SoundManager::VoiceLine{"happy", "Voice_Hi", "Hi"});
    };
    ScrollRotationOnClick* click = CFunc::Scene.Click.get();
    click->UnitID = 1001;  // as the row's showing of its unit sets it
    qoVoiceSound* voice = CFunc::Scene.LobbyMain->GetComponent<LobbyMain>()->tVoiceSound.get();
    ASSERT_TRUE(voice);

    click->OnClick();
    ASSERT_TRUE(UICharBalloon::GetActive());
    EXPECT_EQ(UICharBalloon::GetInst()->showTime, 6);  // the six-second line
    ASSERT_TRUE(voice->audiosource());
    EXPECT_TRUE(voice->audiosource()->isPlaying());
    EXPECT_TRUE(click->ClieckCheck);
    UICharBalloon::SetActive(false);
    click->OnClick();
    EXPECT_FALSE(UICharBalloon::GetActive()) << "the pose still plays";
    click->OnAnimationEnd("happy");

    CFunc::ScreenState.IsCameraAni = true;
    voice->audiosource()->Stop();
    click->OnClick();
    EXPECT_FALSE(UICharBalloon::GetActive());
    EXPECT_TRUE(voice->audiosource()->isPlaying());
    EXPECT_TRUE(click->ClieckCheck);
    CFunc::ScreenState.IsCameraAni = false;

    SoundManager::hooks().unitVoiceLine = nullptr;
    CFunc::Mirror.SelectVoice = "none";
    ResourceLoader::ResetForTests();
    ResourceDataBase::ResetInstanceForTests();
}

TEST_F(LobbyChRowTest, TheSelectorShowsAnotherUnitOnlyAndKnowsItsOffersModels) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    UILobbyChSelect* select = UIHud_Lobby::Get()->chSelect.get();
    select->SetCh();
    EXPECT_TRUE(select->IsCheckUnit("Ch_1002"));
    EXPECT_FALSE(select->IsCheckUnit("Ch_9"));
    engine::GameObject* shown = select->objCurrentUnit.get();
    select->ShowUnitCheck(1001, true);  // already shown: the model stays
    EXPECT_EQ(select->objCurrentUnit.get(), shown);
    select->ShowUnitCheck(1002, true);
    EXPECT_EQ(select->showUnitId, 1002);
}

// Both lobby characters wear the unit's costume: the selector's model follows a costume change of
// the shown unit at once (and the unit answers); another unit's change only refreshes the buttons.
// The main character's model takes its lobby placement.
TEST_F(LobbyChRowTest, TheLobbyCharactersWearTheirCostumeAndTheShownOneChangesWithIt) {
    CostumeDataBase::I().InitDataTable(lobby_scene_test::Fixture("costume.json"));
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    UILobbyChSelect* select = UIHud_Lobby::Get()->chSelect.get();
    select->SetCh();
    ASSERT_TRUE(select->objCurrentUnit);
    EXPECT_EQ(select->objCurrentUnit->name().find("_C1"), std::string::npos);
    t->GetUnit(1001)->costumeID = 5001;
    select->RecvChangeCostume(1002);
    EXPECT_EQ(select->objCurrentUnit->name().find("_C1"), std::string::npos) << "another unit's costume";
    select->RecvChangeCostume(1001);
    ASSERT_TRUE(select->objCurrentUnit);
    EXPECT_NE(select->objCurrentUnit->name().find("Ch_1001_C1"), std::string::npos);
    EXPECT_TRUE(Logged(engine::LogType::Log, "OnCharClick Voice : 1001")) << "the changed unit answers at once";
    auto* mesh = select->objCurrentUnit->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->sortingOrder, 20);

    Leader(1001);
    UILobbyCh* row = Row();
    ASSERT_TRUE(row);
    row->SetMainUnit(false);
    engine::GameObject* holder = engine::GameObject::Find("Char_001");
    ASSERT_TRUE(holder && holder->transform()->childCount() == 1);
    engine::GameObject* main = holder->transform()->GetChild(0)->gameObject();
    EXPECT_NE(main->name().find("Ch_1001_C1"), std::string::npos);
    EXPECT_EQ(main->transform()->localPosition(), engine::Vector3(12, 34, 0)) << "the lobby's placement";
    CostumeDataBase::ResetInstanceForTests();
}

}  // namespace

namespace {

// The HUD's zoom button reaches the main character: the zoom turns on with the character
// camera remembered, and off again with it restored.
TEST_F(LobbyChRowTest, TheHudZoomButtonTogglesTheMainCharactersZoom) {
    UILobbyCh::ZoomFromHud();  // no main character yet: nothing
    EXPECT_FALSE(CFunc::ScreenState.IsCameraAni);
    Own(1001);
    StoryDeck({1001});
    Leader(1001);
    UILobbyCh* row = Row();
    ASSERT_TRUE(row && CFunc::Scene.Click);
    engine::GameObject* camObj = engine::GameObject::Find("LobbyCharCamera");
    ASSERT_TRUE(camObj);
    auto* cam = camObj->GetComponent<engine::Camera>();
    cam->orthographicSize = 2.5f;
    UILeft* left = UILeft::GetInst();
    if (left)
        left->ZoomClick();
    else
        UILobbyCh::ZoomFromHud();
    EXPECT_TRUE(CFunc::ScreenState.IsCameraAni);
    ASSERT_TRUE(CFunc::Scene.Click->zoom);
    cam->orthographicSize = 1.0f;  // a pinch while zoomed
    UILobbyCh::ZoomFromHud();
    EXPECT_FALSE(CFunc::ScreenState.IsCameraAni);
    EXPECT_EQ(cam->orthographicSize, 2.5f);
}

// The zoom hides the interface behind its own overlay; a tap on the overlay, or the back key,
// zooms out and brings the HUD back. Neither acts while the interface still fades out.
TEST_F(LobbyChRowTest, TheZoomOverlayBringsTheHudBackOnATapOrTheBackKey) {
    Own(1001);
    StoryDeck({1001});
    Leader(1001);
    ASSERT_TRUE(Row() && CFunc::Scene.Click);
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "tap");
        UILobbyCh::ZoomFromHud();
        ASSERT_TRUE(UIZoom::GetActive());
        EXPECT_EQ(UIZoom::GetInst()->unitID, 1001);
        CFunc::Link.IsUINotTouch = true;
        ASSERT_TRUE(Clicks(UIZoom::GetInst()->gameObject(), "View/btn_ZoomOut"));
        EXPECT_TRUE(CFunc::ScreenState.IsCameraAni);
        CFunc::Link.IsUINotTouch = false;
        if (byKey)
            PressBack();
        else
            ASSERT_TRUE(Clicks(UIZoom::GetInst()->gameObject(), "View/btn_Back"));
        EXPECT_FALSE(CFunc::ScreenState.IsCameraAni);
        EXPECT_TRUE(ui()->gameObject()->activeSelf());
        EXPECT_FALSE(UIZoom::GetActive());
    }
}

}  // namespace

}  // namespace lobby_ch_row_test
