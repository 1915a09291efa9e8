// UI: the single root of the 2D interface, built once from the built-in template
// "Resource/UI/UI" before the first scene is set up, and kept across scene changes. It carries
// the interface cameras, the back-key sender and the nodes everything else hangs under
// ("UIChild" for screens, "UIBoxDirection", "UITutorialTR"), picks the interface font of the
// chosen language, applies the per-scene interface settings, spawns the touch effect and fades
// a full-screen cover in and out.
//
// Util::UI holds small node utilities and the name tables of icons and sounds.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UITag.h"

class UI : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplatePath = "Resource/UI/UI";
    static constexpr std::string_view kTouchEffectPath = "Resource/UI/fx_Touch";
    // The layer of the boxes that must stay above every screen outside the start-up scenes
    // (network and entry boxes); the root's late camera draws it and takes its touches.
    static constexpr int32_t kLatePopupLayer = 22;

    // What the per-scene set-up reaches of the screens and managers above the framework.
    struct Neighbours {
        std::function<void(bool open)> titleSetActive;  // UITitle.SetActive
        std::function<void()> battleStartUISetting;     // GameLogic_Client.SetStartUISetting
        std::function<void()> sceneBgmPlay;             // SoundManager.BgmSoundPlay of the scene info's index
        std::function<void()> tutorialLobbyShown;       // TutorialGroup.NextWaitSequence(LobbyMode)
        std::function<void()> lobbyLocksApply;  // LockComponents.SetLockAll of the lobby HUD, when present
        // The lobby HUD's mission red dot, when present: shown exactly when the player has a mission to
        // report.
        std::function<void()> missionRedDot;
        std::function<void(bool on)> lobbyUIBackground;  // unset: CFunc.SetLobbyUIBackground
        // A texture of an asset category; unset: UI::LoadTexture's own (ResourceLoader.Load).
        std::function<engine::TexturePtr(std::string_view category, std::string_view name)> loadTexture;

        // Reward fly-ins (their flight belongs to the fly-in components).
        // The world position of the lobby screen's reward point number index (UILobby.RewardPoints).
        std::function<std::optional<engine::Vector3>(int32_t index)> lobbyRewardPoint;
        // The lobby screen's ChUpgradePoint, or its InvenPoint when inven is set.
        std::function<std::optional<engine::Vector3>(bool inven)> lobbyUpgradeTarget;
        // UIGet2 on fx: getType, then Setup from start on layer.
        std::function<void(engine::GameObject* fx, EUtil::GetUIType type, engine::Vector3 start,
                           int32_t layer)>
            flyInSetup;
        // UIGetObj.Setup on fx.
        std::function<void(engine::GameObject* fx, engine::Vector3 offset, EUtil::UIRewardStartType sType,
                           engine::Vector3 target, int32_t layer, bool equipment)>
            objFlyInSetup;
        // The equipment icon, level and grade of an "fx_GetItem" (CFunc.GetItemSprite, SetEquipItemInfo).
        std::function<void(engine::GameObject* fx, int32_t equipID)> equipIconFill;

        // Battle unit tags and the battle HUD.
        std::function<void(engine::GameObject* icon)> unitIconDelete;     // UI_Icon_Char.Delete
        std::function<bool(engine::GameObject* child)> isCanvasUnitInfo;  // carries UICanvasBattleChInfo
        std::function<void()> battleCardReset;  // UIBattleCardSkill.ResetSkillCard(0, true) when open
        std::function<engine::GameObject*()> battleDamageRoot;  // UIBattleDamage.Instance's object

        // The ranking menu's new mark (UILobbyNewMarkSetting).
        std::function<int32_t()> arenaSeasonId;       // the player's arena season id
        std::function<bool()> rankingMenuOpen;        // the player's level opens the ranking menu
        std::function<void(bool shown)> rankNewMark;  // UILeft.RankNew
    };
    static Neighbours& neighbours();
    // A texture of an asset category, null when absent or the name is empty.
    static engine::TexturePtr LoadTexture(std::string_view category, std::string_view name);

    // ---- Static state ---------------------------------------------------------------------------
    static engine::Ref<UI> s_inst;
    static engine::ui::UIFontPtr KoFont;
    static engine::ui::UIFontPtr ThaiFont;
    static engine::ui::UIFontPtr JpFont;
    static engine::ui::UIFontPtr SelectFont;
    static engine::Ref<engine::GameObject> UIChild;

    // ---- Instance fields ----------------------------------------------------------------------------
    engine::Ref<engine::GameObject> UIHud;  // "UIChild" too; the font pass runs only when it is set
    engine::Ref<engine::GameObject> tUITag;
    engine::Ref<engine::GameObject> tUIBattle;
    engine::Ref<engine::GameObject> VideoObj;
    engine::Ref<engine::GameObject> titleOffEffect;  // the title screen's effect, hidden under start-up popups
    engine::Ref<engine::GameObject> gTouch;
    std::string gTouchObj;  // the touch effect's template ("" until loaded)
    engine::Vector3 _touchPosition{0.0f, 0.0f, 2.0f};
    engine::Ref<engine::Camera> Touch_camera;
    engine::Ref<engine::Camera> UI_Camera;
    std::vector<engine::Ref<engine::GameObject>> Rewards;  // the lobby's reward routine walks and empties it
    int32_t RewardIndex = -1;
    engine::Ref<engine::GameObject> obj_FadeScreen;
    engine::Ref<engine::ui::UISprite> tex_FadeScreen;
    engine::Vector3 vUpgradeItemSize{0.7f, 0.7f, 0.7f};
    engine::Coroutine FadeCorutine;

    static UI* Inst() { return s_inst.get(); }

    // ---- Fonts ----------------------------------------------------------------------------------------
    void FontLoad();
    void FontSelect();
    void ChangeSystemFont(engine::GameObject* label) { (void)label; }

    // ---- Clearing --------------------------------------------------------------------------------------
    void DeleteUIHud();
    void DeleteUIChild();
    void DeleteChild();
    void DeleteUIBoxDirectionChild();
    void DeleteUITutorialTRChild();

    // ---- Per-scene set-up ------------------------------------------------------------------------------
    void UISetting(EUtil::SceneType eType);
    void TutorialLobbySet();
    void RedDot_Check();
    engine::Routine FadeInFinishedUISetting();

    // ---- Cameras ---------------------------------------------------------------------------------------
    void SetCameraDepth();
    void ResetCameraDepth();

    // ---- Fades of the full-screen cover ---------------------------------------------------------------
    engine::Routine Fade(float time, engine::Color startColor, engine::Color endColor);
    engine::Routine FadeIn(float time);
    engine::Routine FadeOut(float time);

    // ---- Reward fly-ins (templates of the category "direction", under "UIChild") -----------------
    void GetFlyStar(engine::Vector3 vStartPos);
    // Each fly-in of a series starts at the next reward point, from 0 up to 8.
    void GetJ(EUtil::GetUIType gType, GameMode eGameMode);
    void GetJInven(EUtil::GetUIType gType, int32_t uID, EUtil::UIRewardStartType sType, GameMode eGameMode);
    void GetJEquipInven(int32_t equipID, EUtil::UIRewardStartType sType, GameMode eGameMode);

    // ---- Battle unit tags ----------------------------------------------------------------------------
    // Makes the unit's floating icon ("UI_Icon_Char" of the category "battle") named after the
    // unit's canvas path under the tag node; bindUnit binds it to the unit (the battle client's part).
    engine::GameObject* AddUITag(std::string_view unitCanvasPath,
                                 const std::function<void(engine::GameObject* icon)>& bindUnit);
    void DeleteUnitUITag(std::string_view name);
    void AllDeleteUnitUITag();
    void DeleteCanvasChTag(std::string_view name);
    void UICanvasSort(std::string_view name);
    engine::Vector3 GetUnitTagPosition(std::string_view name);
    void UnitUITagVisible(std::string_view name, bool isVisible);
    void UIBattleReset();
    void UILobbyNewMarkSetting();

    // ---- Further operations -----------------------------------------------------------------------------
    // "NightPush_{pushId}" = 1 when the local time nTime seconds from now has an hour from 10 to 21.
    void SetNightPushIds(int32_t pushId, int32_t nTime);
    // The end of the lobby camera's zoom-in.
    void ImDone();
    void ScheduleLocalPush() {}
    void LocalPushCancelAll() {}
    void LocalPushCancel() {}
    void LocalPushCancelNightPush() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    UITag* Tags() const;
    // A "direction" template under "UIChild", named as the template; null when absent.
    engine::GameObject* SpawnFlyIn(std::string_view templateName);
    // Stops the running fade and starts a new one, kept in FadeCorutine.
    engine::Coroutine StartFade(float time, engine::Color startColor, engine::Color endColor);
    bool duplicate_ = false;
};

namespace Util {

class UI {
public:
    static constexpr std::array<std::string_view, 8> icons = {"User3", "User1", "User2", "User3",
                                                              "User4", "User5", "User6", "User7"};
    static constexpr std::array<std::string_view, 9> Arenaicons = {
        "ArenaGrade_001", "ArenaGrade_001", "ArenaGrade_002", "ArenaGrade_003", "ArenaGrade_004",
        "ArenaGrade_005", "ArenaGrade_006", "ArenaGrade_007", "ArenaGrade_008"};
    static constexpr std::array<std::string_view, 11> Emotionicons = {"None",
                                                                      "Img_Emoticon_001",
                                                                      "Img_Emoticon_002",
                                                                      "Img_Emoticon_003",
                                                                      "Img_Emoticon_004",
                                                                      "Img_Emoticon_005",
                                                                      "Img_Emoticon_006",
                                                                      "Img_Emoticon_007",
                                                                      "Img_Emoticon_007",
                                                                      "Img_Emoticon_007",
                                                                      "Img_Emoticon_007"};
    static constexpr std::array<std::string_view, 11> EmotionSounds = {"None",
                                                                       "Effect/57_Emoticon_Praise",
                                                                       "Effect/58_Emoticon_Sneer",
                                                                       "Effect/59_Emoticon_Shame",
                                                                       "Effect/60_Emotivcon_Excitement",
                                                                       "Effect/61_Emoticon_Depress",
                                                                       "Effect/62_Emoticon_Anger",
                                                                       "Effect/99_Emoticon_Cry",
                                                                       "Effect/99_Emoticon_Cry",
                                                                       "Effect/99_Emoticon_Cry",
                                                                       "Effect/99_Emoticon_Cry"};
    static constexpr std::array<std::string_view, 7> TitleSounds = {
        "Voice_Title_Sai_1",  "Voice_Title_Leah_2",   "Voice_Title_Telos_3", "Voice_Title_Effie_4",
        "Voice_Title_Tina_5", "Voice_Title_Atasha_6", "Voice_Title_Argos_7"};
    static constexpr std::array<std::string_view, 7> TitleBtnSounds = {
        "Voice_L_01_Sai_Battle",   "Voice_L_02_Leah_Battle", "Voice_L_03_Telos_Battle",
        "Voice_L_04_Effie_Battle", "Voice_L_05_Tina_Battle", "Voice_L_06_Atasha_Battle",
        "Voice_L_07_Argos_Battle"};

    // Destroys the objects of all children of node, last child first, then detaches them.
    static void DestoryChildren(engine::Transform* node);
    // Appends the objects of all children of node to list (nothing is destroyed).
    static void DestoryChildrenForCashing(engine::Transform* node,
                                          std::vector<engine::Ref<engine::GameObject>>& list);
    // Detaches and destroys every object of the list.
    static void DestoryObj(std::vector<engine::Ref<engine::GameObject>>& list);

    // An index outside a table is the caller's error: it logs one and answers none or "".
    static engine::TexturePtr GetUserIcon(int32_t num);
    static engine::TexturePtr GetArenaIcon(int32_t num);
    static engine::TexturePtr GetEmoticon(int32_t num);
    static engine::TexturePtr GetEmoticon(std::string_view resourcePath);
    static std::string GetEmoticonSound(int32_t num);
    static std::string GetTitleSound(int32_t num);
    static std::string GetTitleBtnSound(int32_t num);
};

}  // namespace Util
