/*
 * Registers builders for the managers object, the loading screen and a few plain scenes, and
 * connects the UI, SDK, login and socket code to the managers through hooks. Register stores the
 * builders as function pointers and wires the hooks at once; the objects come later, when a
 * template is instantiated or a scene is loaded. The hooks therefore look the managers up at call
 * time and allow for their absence. BuildFirstScene is not registered here: ClientApp registers it
 * as its first scene. BuildServerType is the shared state between the command line and that scene,
 * so it has to be set before the scene loads.
 */
#include "app/AppRootContent.h"

#include "battle/board/BoardPresenter.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "core/PlatformServices.h"
#include "flow/SceneFade.h"
#include "flow/SceneLoading.h"
#include "sound/SoundManager.h"
#include "flow/SplashLogo.h"
#include "battle/client/BattlePresenter.h"
#include "battle/scene/BattleScene.h"
#include "flow/StageManager.h"
#include "state/BattleStartRecords.h"
#include "ui/framework/UI.h"
#include "flow/StageManager_BattleEnd.h"
#include "screens/battle_result/UIBattleResult.h"
#include "screens/collection/UICollectionPopup.h"
#include "state/TimeManager.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "ui/widgets/sFade.h"
#include "data/BundleDownload.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "data/SerializeManager.h"
#include "devtools/ScreenLog.h"
#include "core/TovGameOption.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/LaunchParameters.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "flow/LoadingManager.h"
#include "net/EconomyRequests.h"
#include "net/ChatManager.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/WebApiManager.h"
#include "platform/AuthManager.h"
#include "platform/SDKManager.h"
#include "screens/events/UIEvent.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/ShopScreens.h"
#include "screens/startup/StartupWiring.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/User.h"
#include "screens/adventure/UIOutside.h"
#include "screens/arena/ArenaHub.h"
#include "screens/formation/UIFormation.h"
#include "screens/units/UnitPresentations.h"
#include "state/qoTables.h"
#include "story/UICutScene.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/CFunc_UI.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/PromptBindings.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/widgets/UIGet.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UnitModels.h"

namespace {

using engine::GameObject;
using engine::SystemLanguage;

// Goes on the loading screen's root and on objects made by AddWidget. Plain holders created
// directly, such as Tip or Cartoon, get no layer here.
constexpr int32_t kUILayer = 5;


// Creates a child object under parent and answers the widget, not the object; callers reach the
// object through gameObject() or transform(). The layer is set before the component is added, so W
// starts on an object that already has it.
template <class W>
W* AddWidget(GameObject& parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->set_layer(kUILayer);
    return go->AddComponent<W>();
}

// The timer's label is a child of the same object and is assigned after AddComponent returns, so
// NextSceneLoad cannot use sLabel while it is being added.
void BuildLoadingScene() {
    GameObject* go = GameObject::Create("NextSceneLoad");
    auto* timer = go->AddComponent<NextSceneLoad>();
    timer->sLabel = AddWidget<engine::ui::UILabel>(*go, "Label_Time");
    go->AddComponent<LoadingManager>();
}

void BuildLobbyScene() {
    GameObject::Create("BgStage_Posision");
}

// Runs before the managers exist, so the lambdas must not capture a manager pointer: each asks
// Managers again when called. With no manager there, the actions do nothing and the queries answer
// a neutral value. Order matters in one place: the socket hooks copy two of the UI hooks, so those
// must be assigned first.
void WireHooks() {
    UIFormation::WireReplies();
    UIOutside::WireReplies();
    ArenaHub::WireReplies();
    PromptBindings::Bind();
    CFunc::BindUI();
    UIFrameworkHooks& ui = UIFrameworkHooks::Get();
    ui.managersExists = [] { return Managers::IsInstance(); };
    ui.stageManagerExists = [] { return Managers::CurrentStage() != nullptr; };
    // Without a stage manager the answer is SceneType::None, so callers need no null check of
    // their own.
    ui.currentSceneType = [] {
        return Managers::CurrentStage() ? Managers::CurrentStage()->CurrentSceneType() : EUtil::SceneType::None;
    };
    ui.isSceneLoading = [] { return Managers::CurrentStage() && Managers::CurrentStage()->IsSceneLoading(); };
    ui.gotoTitle = [] {
        if (StageManager* s = Managers::CurrentStage()) s->GotoTitle();
    };
    // Until the managers exist the key itself comes back, so a caller gets "Txt_Storage_Full" as
    // its text rather than an empty string.
    ui.firstDirectLocalize = [](std::string_view key) {
        return Managers::IsInstance() ? Managers::I()->GetFirstDirectLocalizeList(key) : std::string(key);
    };
    ui.volumeReset = [] { CFunc::VolumeReset(); };
    // The real-time battle and story scenes start their scene's own music.
    UI::neighbours().sceneBgmPlay = [] {
        // The scene record can be null even when both managers exist, hence the third check; if
        // one of the three is missing, the music stays as it is.
        StageManager* stage = Managers::CurrentStage();
        SoundManager* sound = Managers::CurrentSound();
        if (stage && sound && stage->sceneInfo) sound->BgmSoundPlay(stage->sceneInfo->Bgm);
    };
    ui.socketIODestroy = [] {
        if (SocketManager* m = Managers::CurrentSocket())
            m->SocketIODestroy();
    };

    // The rewarded ad's spinner and error box, and the unfinished-purchase retry's notice.
    SDKManager::Hooks& sdk = SDKManager::hooks();
    sdk.showSpinner = [](float limitSeconds) { UILoadingPopup::SetActive(true, limitSeconds, false, 0); };
    sdk.hideSpinner = [] { UILoadingPopup::SetActive(false, 0.0f, false, 0); };
    sdk.showErrorBox = [](const std::string& text) {
        // Both callbacks are null: confirming this box starts nothing further.
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, text,
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    };
    // No ad to show: the notice's confirmation still goes on to the reward request.
    sdk.showTitledNotice = [](const std::string& title, const std::string& desc, SDKManager::Action onClose) {
        // onClose fills both callback slots, so the flow continues whichever of the two the popup
        // calls. Title and description share the one text argument, split by a line break: "A" and
        // "B" are shown as "A\nB".
        UICommonPopup::SetActive(true, onClose, onClose, EUtil::COMMONPOPUP_TYPE::NOTICE, title + "\n" + desc,
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    };
    AuthManager::Hooks& auth = AuthManager::hooks();
    auth.showNotice = [](const std::string& desc, std::function<void()> ok) {
        UICommonPopup::SetActive(true, ok, ok, EUtil::COMMONPOPUP_TYPE::NOTICE, desc,
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    };
    auth.hideLoadingPopup = [] { UILoadingPopup::SetActive(false, 0.0f, false, 0); };

    SocketHooks& socket = SocketHooks::Get();
    // These two are copies of the UI hooks as they stand now. Moved above the assignments to ui
    // they would copy the earlier values, and a later change to the UI hook does not reach the
    // socket's copy.
    socket.currentSceneType = ui.currentSceneType;
    socket.gotoTitle = ui.gotoTitle;
    // The reconnection names the logged-in player by the session of the login reply.
    socket.playerSessionID = [] {
        // Both the tables and the user record may still be null, before a login for instance; the
        // session is then an empty string.
        qoTables* lt = RPro::LT();
        return lt && lt->Userinfo ? lt->Userinfo->SessionID : std::string();
    };
    socket.clearPlayerObjectID = [] {
        // Zero stands for no object ID; with no user record there is nothing to clear.
        if (qoTables* lt = RPro::LT(); lt && lt->Userinfo) lt->Userinfo->ObjectID = 0;
    };

    UIHud_Lobby::WireHooks();
    UIEvent::WireHooks();
    UICollectionPopup::WireHooks();
    EconomyRequests::WireHooks();
    ShopScreens::WireHooks();
    PlatformServices::WireHooks();
    UnitIconWidgets::WireHooks();
    // The UI root sets up each reward fly-in it spawns through these.
    UIGet2::BindUIRoot();
    InventoryScreens::WireHooks();
    UnitModels::WireHooks();
    UnitPresentations::WireHooks();
    battle_hud::WireUiNeighbours();
    BattleClient::BoardPresenter::WireHooks();
    UIBattleResult::WireHooks();
    Story::WireHooks();
    Tutorial::WireHooks();
    StartupScreens::WireHooks();
    socket.resetBattleZone = [] {
        if (StageManager* s = Managers::CurrentStage()) s->ResetBattleZone();
    };

    TovGameOption::hooks().setLoggerServer = [] {
        if (StageManager* s = Managers::CurrentStage()) s->SetLoggerServer();
    };
}

}  // namespace

// The order of the AddComponent calls is the wake order, so a new manager that Managers relies on
// while waking belongs above it. The AudioSource pointers are kept in locals because two
// components of the same type on one object are hard to tell apart later.
void AppRootContent::BuildManagers(GameObject& root) {
    // The two music sources first: the sound manager takes them.
    auto* music = root.AddComponent<engine::AudioSource>();
    auto* music2 = root.AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music2->playOnAwake = false;
    root.AddComponent<AuthManager>();
    root.AddComponent<ReadDataManager>();
    root.AddComponent<StageManager>();
    root.AddComponent<WebApiManager>();
    root.AddComponent<SocketManager>();
    root.AddComponent<TimeManager>();
    root.AddComponent<PopupManager>();
    auto* sound = root.AddComponent<SoundManager>();
    // Set once the component has been added, so code run inside AddComponent<SoundManager> does
    // not see the sources or the fade time yet.
    sound->audio_music = music;
    sound->audio_music2 = music2;
    sound->fadeTime = 2.0f;
    root.AddComponent<SceneFade>();
    root.AddComponent<SerializeManager>();
    root.AddComponent<EventManager>();
    root.AddComponent<ChatManager>();
    root.AddComponent<SDKManager>();
    // The start-loading road's asset bundles and its intro video and first tutorial start.
    root.AddComponent<BundleDownload>();
    root.AddComponent<ReplayDownload>();
    root.AddComponent<ScreenLog>();
    auto* managers = root.AddComponent<Managers>();
    // Texts compiled into the program, keyed by text key and then by language, for messages needed
    // before or without the downloaded text tables. ui.firstDirectLocalize reaches them through
    // Managers. The set of languages differs by key: Txt_GamePlay_Language_Choice has four,
    // Txt_FailLoadGameInfo has Korean and English.
    managers->firstDirectLocalizeList = {
        {"Txt_GamePlay_Clause_Agree",
         {{SystemLanguage::Korean, "약관에 동의해 주세요."},
          {SystemLanguage::English, "Please agree to the terms."},
          {SystemLanguage::Japanese, "利用規約に同意してください。"},
          {SystemLanguage::ChineseTraditional, "請同意條款。"}}},
        {"Txt_FailLoadGameInfo",
         {{SystemLanguage::Korean, "게임 정보를 불러오지 못했습니다. 다시 시도해 주세요."},
          {SystemLanguage::English, "Could not load the game data. Please try again."}}},
        // Storage faults: the data folder cannot take the game's files.
        {"Txt_Storage_Full",
         {{SystemLanguage::Korean, "저장 공간이 부족합니다. 공간을 확보한 뒤 다시 시도해 주세요."},
          {SystemLanguage::English, "The device storage is full. Free some space, then try again."},
          {SystemLanguage::Japanese,
           "ストレージの空き容量が不足しています。空き容量を確保してから再試行してください。"}}},
        {"Txt_Storage_NotWritable",
         {{SystemLanguage::Korean, "저장 공간에 쓸 수 없습니다. 저장 공간을 확인한 뒤 다시 시도해 주세요."},
          {SystemLanguage::English,
           "The game cannot write to the device storage. Check the storage, then try again."},
          {SystemLanguage::Japanese,
           "ストレージに書き込めません。ストレージを確認してから再試行してください。"}}},
        {"Txt_Settings_NotSaved",
         {{SystemLanguage::Korean, "설정을 저장할 수 없습니다. 이번 실행 동안만 유지됩니다."},
          {SystemLanguage::English, "Settings cannot be saved on this device; they last for this run only."},
          {SystemLanguage::Japanese, "設定を保存できません。今回の起動中のみ有効です。"}}},
        {"Txt_GamePlay_Language_Choice",
         {{SystemLanguage::Korean, "언어를 선택해 주세요."},
          {SystemLanguage::English, "Please choose a language."},
          {SystemLanguage::Japanese, "言語を選択してください。"},
          {SystemLanguage::ChineseTraditional, "請選擇語言。"}}},
    };
}

// Fills in the references sFade works through, so a child renamed or moved here must still be
// assigned to its field. Positions count from the centre of the 1280 by 720 picture, which reaches
// 640 to each side and 360 up and down.
void AppRootContent::BuildLoadingScreen(GameObject& root) {
    root.set_layer(kUILayer);
    // The high depth places this panel over those with a smaller one, so it covers the screen
    // being set up beneath it.
    root.AddComponent<engine::ui::UIPanel>()->set_depth(8000);
    auto* fade = root.AddComponent<sFade>();
    // The picture fills the screen; the loading caption sits in the lower right corner above the
    // spinning image, the tip along the bottom. While it shows, the screen being set up under it
    // cannot be seen, so it takes the touches meant for that screen.
    fade->uBg = AddWidget<engine::ui::UITexture>(root, "Bg");
    fade->uBg->SetDimensions(1280, 720);
    // Called after SetDimensions, so the picture already has its full size when the collider is
    // built.
    engine::ui::Build::Collider(fade->uBg->gameObject());
    fade->uTex = AddWidget<engine::ui::UILabel>(root, "Label_Loading");
    fade->uTex->SetDimensions(220, 30);
    fade->uTex->transform()->set_localPosition({500, -250, 0});
    fade->imgLoading = AddWidget<engine::ui::UITexture>(root, "Img_Loading");
    fade->imgLoading->transform()->set_localPosition({560, -310, 0});
    // Measured from its centre, the image spans x 530 to 590 and y -340 to -280. The caption above
    // it ends at y -265, which leaves a gap of 15.
    fade->imgLoading->SetDimensions(60, 60);
    GameObject* dust = GameObject::Create("Dust", root.transform());
    fade->gDust = dust;
    GameObject* tip = GameObject::Create("Tip", root.transform());
    tip->transform()->set_localPosition({-100, -310, 0});
    fade->gTip = tip;
    fade->uLoadingTip = AddWidget<engine::ui::UILabel>(*tip, "Label_Tip");
    // With the holder at x -100, a centred width of 900 spans x -550 to 350, so long tips stop 180
    // short of the spinning image.
    fade->uLoadingTip->SetDimensions(900, 60);
    fade->gLoadingChar = GameObject::Create("LoadingChar", root.transform());
    GameObject* cartoon = GameObject::Create("Cartoon", root.transform());
    fade->gLoadingCartoon = cartoon;
    fade->uLoadingCutBgImage = AddWidget<engine::ui::UITexture>(*cartoon, "CutBg");
    fade->uLoadingCutImage = AddWidget<engine::ui::UITexture>(*cartoon, "CutImage");
    // The labels are appended in order, so the number in the name matches the order in
    // uLoadingCutLabel.
    for (const char* line : {"Line_0", "Line_1", "Line_2"})
        fade->uLoadingCutLabel.emplace_back(AddWidget<engine::ui::UILabel>(*cartoon, line));
    // Switching off the parent hides the two pictures and three labels together; showing the
    // cartoon takes one SetActive(true) on gLoadingCartoon.
    cartoon->SetActive(false);
}

// Answers a reference to a function-local static, so the caller can write to it and it is created
// on first use. ClientApp::Run sets it to gLocal when local servers are given; left empty, it
// changes nothing.
std::optional<EUtil::ServerType>& AppRootContent::BuildServerType() {
    static std::optional<EUtil::ServerType> type;
    return type;
}

// The option set is created ahead of SceneLoading and the splash, so its values are in place
// before either of them is added.
void AppRootContent::BuildFirstScene() {
    GameObject* option = GameObject::Create("GameOption");
    // A development build started with the debug log asked for has it on from the first line
    // (the option set applies the launch parameters again when it starts).
    TovGameOption::BuildValues values;
    const engine::LaunchParameters& launch = engine::LaunchParameters::Current();
    // Both conditions are needed: debugLog counts only if launch parameters were given, so present
    // with 1 turns the log on, while present with 0 or not present leaves it off.
    values.debugLog = launch.present && launch.debugLog == 1;
    // With no override, sType keeps the default that BuildValues gives it.
    if (BuildServerType()) values.sType = *BuildServerType();
    option->AddComponent<TovGameOption>(values);
    GameObject* loading = GameObject::Create("SceneLoading");
    loading->AddComponent<SceneLoading>();
    GameObject* splash = GameObject::Create("SplashLogo");
    splash->AddComponent<SplashLogo>();
    AddWidget<engine::ui::UITexture>(*splash, "MorvidLogo");
}

// Each name is checked before it is registered, so whoever comes first keeps it. A part that wants
// its own version of one of these scenes or templates has to register it before this runs.
void AppRootContent::Register() {
    if (!engine::Templates::Has(kManagersTemplate))
        engine::Templates::Register(std::string(kManagersTemplate), &AppRootContent::BuildManagers);
    if (!engine::Templates::Has(sFade::kTemplatePath))
        engine::Templates::Register(std::string(sFade::kTemplatePath), &AppRootContent::BuildLoadingScreen);
    if (!engine::SceneManager::HasScene(CFunc::LoadingSceneName))
        engine::SceneManager::RegisterScene(std::string(CFunc::LoadingSceneName), &BuildLoadingScene);
    // The builder is empty but still needed: it makes the two names known to the scene manager, so
    // a change to them finds a scene, which starts without objects from here.
    for (std::string_view name : {CFunc::StartLoadingSceneName, CFunc::StartSceneName})
        if (!engine::SceneManager::HasScene(name))
            engine::SceneManager::RegisterScene(std::string(name), [] {});
    if (!engine::SceneManager::HasScene(CFunc::LobbySceneName))
        engine::SceneManager::RegisterScene(std::string(CFunc::LobbySceneName), &BuildLobbyScene);
    // Not guarded by a check: a repeated Register assigns the same hooks again, and they are wired
    // even if the templates and scenes came from elsewhere.
    WireHooks();
}
