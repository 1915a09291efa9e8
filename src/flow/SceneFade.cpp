/*
 * Draws a full-screen cover whose opacity moves one step each time it is drawn. FadeIn and FadeOut
 * only record a target, a duration, a distance and a direction; DrawFade, registered in Awake,
 * does the stepping and the painting. The picture indices are picked once, when a fade-out starts,
 * while the tint is looked up from the stage's destination on each visible draw. Initialize loads
 * the background and resets the alpha.
 */
#include "flow/SceneFade.h"

#include <algorithm>

#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "ui/widgets/sFade.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "ui/framework/UI.h"

namespace {
using ST = EUtil::SceneType;

}  // namespace

// Built on the first call, so a hook can be set during static initialisation whatever the order of
// the source files.
SceneFade::Hooks& SceneFade::hooks() {
    static Hooks h;
    return h;
}

void SceneFade::Awake() {
    engine::ImmediateGui::AddDrawer(this, [this] { DrawFade(); });
}

// Alpha 0 with the default target of 0 leaves DrawFade nothing to do until a FadeOut raises the
// target.
void SceneFade::Initialize() {
    StageManager* stage = Managers::CurrentStage();
    FadeBgTextureSetting(stage ? std::string_view(stage->BGImg()) : std::string_view("Loading_Image_000"));
    dummyTex = std::make_shared<engine::Texture>(engine::Texture{"dummyTex", 1, 1});
    fadeDirection = 1;
    currentAlpha = 0.0f;
}

// The image always comes from kFadeTexturePath; name only becomes the texture's label. If loading
// fails, the previous background stays in place.
void SceneFade::FadeBgTextureSetting(std::string_view name) {
    engine::TexturePtr texture = sFade::LoadBuiltInTexture(kFadeTexturePath);
    if (!texture) {
        Debug::LogError("SceneFade : no texture " + std::string(kFadeTexturePath));
        return;
    }
    texture->name = std::string(name);
    fadeTexture = texture;
    backgroundStyle.background = texture;
}

void SceneFade::FadeIn() {
    FadeIn(fadeDuration, 0.0f);
}

void SceneFade::FadeIn(float duration) {
    FadeIn(duration, 0.0f);
}

void SceneFade::FadeIn(float duration, float to) {
    currentDuration = duration;
    targetAlpha = to;
    // The distance is fixed here so that the speed stays constant: from 0.8 to 0.2 it is 0.6. When
    // the alpha is already at or below the target it is 0 and DrawFade leaves the alpha alone.
    alphaDifference = std::clamp(currentAlpha - targetAlpha, 0.0f, 1.0f);
    fadeDirection = -1;
}

void SceneFade::FadeOut() {
    FadeOut(fadeDuration, 1.0f);
}

void SceneFade::FadeOut(float duration) {
    FadeOut(duration, 1.0f);
}

void SceneFade::FadeOut(float duration, float to) {
    // Reads the stage's scene types as they are now; a destination set later does not change the
    // indices picked here.
    ChooseCenterPicture();
    currentDuration = duration;
    targetAlpha = to;
    alphaDifference = std::clamp(targetAlpha - currentAlpha, 0.0f, 1.0f);
    fadeDirection = 1;
}

void SceneFade::ChooseCenterPicture() {
    // An unset hook counts as no tutorial. A tutorial index takes precedence over the scene types.
    std::optional<int32_t> tutorial =
        hooks().tutorialLoadingImageIndex ? hooks().tutorialLoadingImageIndex() : std::nullopt;
    if (tutorial) {
        tutorialImageIndex = *tutorial;
        ingameImageIndex = -1;
        return;
    }
    StageManager* stage = Managers::CurrentStage();
    const ST dest = stage ? stage->DestinationSceneType() : ST::None;
    const ST current = stage ? stage->CurrentSceneType() : ST::None;
    // Leaving a FreeBattleZone matches whatever the destination, but leaving a BattleZone matches
    // only towards the Lobby.
    if (dest == ST::BattleZone || dest == ST::FreeBattleZone ||
        (dest == ST::Lobby && current == ST::BattleZone) || current == ST::FreeBattleZone) {
        ingameImageIndex =
            CenterLoadingTexs.empty() ? -1 : CFunc::Range(0, static_cast<int32_t>(CenterLoadingTexs.size()));
        tutorialImageIndex = -1;
    } else {
        ingameImageIndex = -1;
        tutorialImageIndex = -1;
    }
}

void SceneFade::DrawFade() {
    const bool fading = (fadeDirection == -1 && currentAlpha > targetAlpha) ||
                        (fadeDirection == 1 && currentAlpha < targetAlpha);
    if (fading && currentDuration > 0.0f) {
        // With a distance of 0.6 over 2 seconds, a frame of 0.5 seconds moves the alpha by 0.15.
        // Unscaled time keeps the fade running while game time is paused.
        currentAlpha += alphaDifference * static_cast<float>(fadeDirection) *
                        (engine::Time::unscaledDeltaTime() / currentDuration);
        // A full fade-out lands on exactly 1.0, which the equality test at the end relies on.
        currentAlpha = std::clamp(currentAlpha, 0.0f, 1.0f);
    } else if (fading) {
        // A duration of zero or less jumps straight to the target and avoids the division above.
        currentAlpha = std::clamp(targetAlpha, 0.0f, 1.0f);
    }
    if (currentAlpha <= 0.0f) return;

    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    if (screenH > static_cast<float>(nImgBgHeight)) nImgBgHeight = static_cast<int32_t>(screenH);
    engine::ImmediateGui::set_depth(guiDepth);

    StageManager* stage = Managers::CurrentStage();
    const ST dest = stage ? stage->DestinationSceneType() : ST::None;
    engine::Color tint = engine::Color::white();
    if (dest == ST::BattleZone || dest == ST::FreeBattleZone || dest == ST::Lobby) tint = alphaColor;
    if (dest == ST::Room || dest == ST::Request) tint = alphaRoomColor;
    // Replaces the alpha of whichever tint was chosen, so only the fade controls opacity.
    tint.a = currentAlpha;
    engine::ImmediateGui::set_color(tint);

    // Centred and allowed to overhang: at 1920 by 1080 the default 3200 by 3000 picture starts at
    // -640.5, -960.5.
    const float bgW = static_cast<float>(nImgBgWidth + 1);
    const float bgH = static_cast<float>(nImgBgHeight + 1);
    engine::ImmediateGui::Label({(screenW - bgW) / 2.0f, (screenH - bgH) / 2.0f, bgW, bgH}, dummyTex,
                                backgroundStyle);

    // Both sides scale by screen width, which keeps the proportions: at 1280 wide, 1024 becomes
    // 682 after truncation, then 683.
    const float scale = screenW / 1920.0f;
    auto centred = [&](int32_t w, int32_t h) {
        const float cw = static_cast<float>(static_cast<int32_t>(static_cast<float>(w) * scale) + 1);
        const float ch = static_cast<float>(static_cast<int32_t>(static_cast<float>(h) * scale) + 1);
        return engine::Rect{(screenW - cw) / 2.0f, (screenH - ch) / 2.0f, cw, ch};
    };
    engine::TexturePtr centre;
    engine::Rect rect;
    if (tutorialImageIndex >= 0) {
        // An index past the end draws no centre picture; it does not fall back to the
        // destination's.
        if (tutorialImageIndex < static_cast<int32_t>(CenterTutoLoadingTexs.size()))
            centre = CenterTutoLoadingTexs[static_cast<size_t>(tutorialImageIndex)];
        rect = centred(nTutoBgWidth, nTutoBgHeight);
    } else {
        if (dest == ST::BattleZone || dest == ST::FreeBattleZone || dest == ST::Lobby)
            centre = CenterBattleLoadingTex;
        else if (dest == ST::Room || dest == ST::Request)
            centre = CenterRoomLoadingTex;
        else if (dest == ST::Title && !CenterTutoLoadingTexs.empty())
            centre = CenterTutoLoadingTexs.front();
        rect = centred(nImgCenterWidth, nImgCenterHeight);
    }
    if (centre) engine::ImmediateGui::DrawTexture(rect, centre, engine::ScaleMode::ScaleToFit);

    if (currentAlpha == 1.0f) {
        if (UI* ui = UI::Inst()) ui->StartCoroutine(ui->FadeInFinishedUISetting());
    }
}

TOV_HOOK_STRUCT("SceneFade::Hooks", SceneFade::hooks(),
                tutorialLoadingImageIndex);
