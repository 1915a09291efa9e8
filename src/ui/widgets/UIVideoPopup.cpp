/*
 * Builds two popups from code and steps one of them through a loop of three numbered clips.
 * BuildVideoPopup puts the player and its picture on one object; OnStartAfter gives both the same
 * render texture and then starts the first clip, and each press of OK runs OnLoadVideo again. The
 * function slots behind neighbours() are shared by every popup: a slot that is set takes over its
 * step, and an empty one leaves the popup to its own fallback. The web popup only stores its
 * address and is opened, hidden or closed.
 */
#include "ui/widgets/UIVideoPopup.h"

#include <map>

#include "core/HookRegistry.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

void BuildVideoPopup(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    auto* popup = root.AddComponent<UIVideoPopup>();
    Build::Panel(root, 50);
    auto* screen = Build::Texture(root, "Screen", 960, 540);
    // The player must share the object of the screen texture, because OnStartAfter looks for the
    // UITexture on the player's own object.
    auto* player = screen->gameObject()->AddComponent<engine::VideoPlayer>();
    // Playback has to wait until OnStartAfter has set the target texture and OnLoadVideo has
    // chosen a clip.
    player->playOnAwake = false;
    popup->videoPlayer = player;
    Build::At(Build::Button(root, "btn_Ok", "OK", popup, &UIVideoPopup::OnOkClick), {0.0f, -310.0f, 0.0f});
    Build::At(Build::Button(root, "btn_Close", "X", popup, &UIVideoPopup::OnCloseClick, 60, 60),
              {500.0f, 290.0f, 0.0f});
}

void BuildWebPopup(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    auto* popup = root.AddComponent<UIWebPopup>();
    Build::Panel(root, 50);
    Build::Sprite(root, "BG", "popup_bg", 1000, 600);
    Build::At(Build::Button(root, "btn_Close", "X", popup, &UIWebPopup::OnCloseWebView, 60, 60),
              {500.0f, 290.0f, 0.0f});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIVideoPopup, BuildVideoPopup);
TOV_UI_POPUP_TEMPLATE(UIWebPopup, BuildWebPopup);
// The same builder also serves the built-in path, which Create uses in the start-loading scene.
TOV_UI_BUILTIN_TEMPLATE(UIWebPopup, std::string(UIWebPopup::kBuiltInPath), BuildWebPopup);

UIVideoPopup::Neighbours& UIVideoPopup::neighbours() {
    static Neighbours n;
    return n;
}

void UIVideoPopup::OnStartAfter() {
    engine::VideoPlayer* player = videoPlayer.get();
    if (!player) return;
    const Neighbours& n = neighbours();
    engine::RenderTexturePtr rt;
    if (n.renderTexture) {
        rt = n.renderTexture(kRenderTexturePath);
    } else {
        // Static, so the texture for the path is made once, outlives the popup and is used again
        // by the next one.
        static std::map<std::string, engine::RenderTexturePtr, std::less<>> own;
        auto& slot = own[std::string(kRenderTexturePath)];
        if (!slot) slot = engine::MakeRenderTexture(std::string(kRenderTexturePath), 960, 540);
        rt = slot;
    }
    player->renderMode = engine::VideoRenderMode::RenderTexture;
    player->targetTexture = rt;
    if (auto* picture = player->gameObject()->GetComponent<engine::ui::UITexture>()) picture->mainTexture = rt;
    player->source = engine::VideoSource::VideoClip;
    OnLoadVideo();
}

void UIVideoPopup::OnLoadVideo() {
    const std::string name = "vi_test_" + std::to_string(nIndex);
    // The name is taken before the step, so nIndex holds the clip to play next: at 1 it plays
    // vi_test_1 and leaves 2, at 3 it plays vi_test_3 and goes back to 1.
    nIndex = nIndex >= 3 ? 1 : nIndex + 1;
    engine::VideoPlayer* player = videoPlayer.get();
    if (player && player->isPlaying()) player->Stop();
    Debug::Log(name, DLogType::Log);
    const Neighbours& n = neighbours();
    videoToPlay = n.loadClip ? n.loadClip("movies", name) : nullptr;
    StartFrame = 0;
    if (n.setStart) {
        n.setStart(*this);
    } else if (player) {
        player->set_clip(videoToPlay);
        player->set_frame(StartFrame);
        // Without a clip the player is still given null, which drops the previous clip, but it is
        // not started.
        if (videoToPlay) player->Play();
    }
}

void UIWebPopup::Create() {
    if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::StartLoading)
        CreateFromBuiltIn(kBuiltInPath, "UIWebPopup");
    else
        CreateFromTemplate(Attribute.bundleType, Attribute.templateName, "UIWebPopup");
}

void UIWebPopup::SetActive(bool bActive, std::string _szURL) {
    if (bActive) {
        if (UIWebPopup* popup = Inst()) popup->szURL = std::move(_szURL);
        return;
    }
    // The base is named because this class's own SetActive hides it; a plain SetActive(false)
    // would call this method again without end.
    UIPopupBase<UIWebPopup>::SetActive(false);
}

void UIWebPopup::OnCloseWebView() {
    gameObject()->SetActive(false);
}

TOV_HOOK_STRUCT("UIVideoPopup::Neighbours", UIVideoPopup::neighbours(),
                loadClip, renderTexture, setStart);
