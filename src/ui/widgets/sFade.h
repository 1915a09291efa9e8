// The loading screen of a scene change: a background picture and a loading tip chosen by
// content, a mode-specific picture after certain battles, an animated loading image and, for
// some contents, a cartoon panel with speech lines. It lives under the UI root; the scene flow
// sets it up and shows it at the start of every load and hides it after the destination is set
// up. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/LoadingDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class sFade : public engine::MonoBehaviour {
public:
    // What the screen reads of the player state; set by its owner. Unset: no player state.
    struct Hooks {
        // The player's last cleared tutorial id (0 before any).
        std::function<int32_t()> lastClearTutorialID;
        // The stage of the player's world raid state, when there is one.
        std::function<std::optional<int32_t>()> worldRaidStage;
    };
    static Hooks& hooks();

    static constexpr std::string_view kBlackTexture = "Resource/Bg/Loading_Black";
    // The screen's built-in template; the stage manager puts one under the UI root.
    static constexpr std::string_view kTemplatePath = "Resource/UI/sFade";

    engine::Ref<engine::ui::UITexture> uBg;
    engine::Ref<engine::ui::UILabel> uTex;
    engine::Ref<engine::ui::UILabel> uLoadingTip;
    engine::Ref<engine::ui::UITexture> imgLoading;
    engine::Ref<engine::GameObject> gDust;
    std::vector<engine::TexturePtr> imgAni;
    engine::Ref<engine::GameObject> gTip;
    engine::Ref<engine::GameObject> gLoadingChar;
    engine::Ref<engine::GameObject> gLoadingCartoon;
    engine::Ref<engine::ui::UITexture> uLoadingCutBgImage;
    engine::Ref<engine::ui::UITexture> uLoadingCutImage;
    std::vector<engine::Ref<engine::ui::UILabel>> uLoadingCutLabel;
    engine::TexturePtr loadTexture;
    int32_t nImgCnt = 0;
    int32_t nCustomFade = 0;
    std::string CustomFadeImg;

    // Sets the screen up for a change (isTuto 1 while a tutorial runs; the destination's
    // content id).
    void Setting(int32_t isTuto, int32_t LoadingID);
    void SetBlack();
    void SetLodingCutImage(const LoadingData& data);

    // A built-in picture by path; nothing when absent.
    static engine::TexturePtr LoadBuiltInTexture(std::string_view path);

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    static void Show(const engine::Ref<engine::GameObject>& go, bool on);
    static void Show(engine::Component* c, bool on);
};
