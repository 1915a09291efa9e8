// SceneFade: a full-screen fade overlay drawn with the engine's immediate-mode GUI, a component
// of the Managers object. It starts transparent; a caller's FadeOut raises it to opaque (with a
// centre picture by destination) and FadeIn lowers it again. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ImmediateGui.h"
#include "engine/Texture.h"

class SceneFade : public engine::MonoBehaviour {
public:
    // What the centre picture reads of the tutorial system; set by its owner.
    struct Hooks {
        // The running tutorial's loading picture index; nothing while no tutorial runs.
        std::function<std::optional<int32_t>()> tutorialLoadingImageIndex;
    };
    static Hooks& hooks();

    static constexpr std::string_view kFadeTexturePath = "Resource/Img_Loading";

    float startAlpha = 1.0f;
    engine::TexturePtr fadeTexture;
    engine::TexturePtr fadeTextureTuto;
    engine::TexturePtr fadeTextureMovie;
    float fadeDuration = 1.0f;
    int32_t guiDepth = -1000;
    float currentAlpha = 1.0f;
    float currentDuration = 0.0f;
    int32_t fadeDirection = -1;  // -1 fading in (towards transparent), +1 fading out
    float targetAlpha = 0.0f;
    float alphaDifference = 0.0f;
    engine::GuiStyle backgroundStyle;
    engine::GuiStyle backgroundStyleLeft;
    engine::GuiStyle backgroundStyleRight;
    engine::GuiStyle backgroundStyleTuto;
    engine::TexturePtr dummyTex;
    engine::TexturePtr CenterBattleLoadingTex;
    engine::TexturePtr CenterRoomLoadingTex;
    std::vector<engine::TexturePtr> CenterTutoLoadingTexs;
    std::vector<engine::TexturePtr> CenterLoadingTexs;
    std::string _innerText1 = "Loading";
    std::string _innerText2 = "Tip";
    std::string font;
    int32_t fontSizeTitle = 25;
    int32_t fontSizeText = 25;
    int32_t nImgBgWidth = 3200;
    int32_t nImgBgHeight = 3000;
    int32_t nTutoBgWidth = 1024;
    int32_t nTutoBgHeight = 1024;
    int32_t nImgCenterWidth = 1024;
    int32_t nImgCenterHeight = 1024;
    int32_t tutorialImageIndex = -1;
    int32_t ingameImageIndex = -1;
    std::string szRandomID;
    engine::Color alphaColor{0.74509805f, 0.74509805f, 0.74509805f, 1.0f};
    engine::Color alphaRoomColor = engine::Color::white();
    int32_t nCnt = 0;

    float StartAlpha() const { return startAlpha; }
    float FadeDuration() const { return fadeDuration; }
    const std::string& InnerText2() const { return _innerText2; }

    void Initialize();
    void FadeBgTextureSetting(std::string_view name);
    // Towards transparency (to 0 unless given), over fadeDuration unless given.
    void FadeIn();
    void FadeIn(float duration);
    void FadeIn(float duration, float to);
    // Towards opacity (to 1 unless given), choosing the centre picture first.
    void FadeOut();
    void FadeOut(float duration);
    void FadeOut(float duration, float to);

    // One frame of the overlay (the drawing pass calls it).
    void DrawFade();

    void Awake() override;

private:
    void ChooseCenterPicture();
};
