// UIVideoPopup plays the numbered test clips "vi_test_1" to "vi_test_3" of the asset category
// "movies" one after another into its render texture; UIWebPopup holds a web address for a web
// view that does nothing here, so it is a frame that opens and closes. No screen opens either.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Video.h"
#include "ui/framework/UIPopupBase.h"

class UIVideoPopup : public UIPopupBase<UIVideoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIVideoPopup"};
    static constexpr std::string_view kRenderTexturePath = "Resource/videopopupRenderTexture";

    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIVideoPopup>(*this);
    }

    // What the popup reaches of the asset pipeline and of the story's video box.
    struct Neighbours {
        // A clip of an asset category (ResourceLoader.Load); null when absent.
        std::function<engine::VideoClipPtr(std::string_view category, std::string_view name)> loadClip;
        // A built-in render texture by path; unset, the popup keeps one of its own per path.
        std::function<engine::RenderTexturePtr(std::string_view path)> renderTexture;
        // The video box's start (StreamVideoBox.SetStart); unset, the box's player plays the
        // clip from its start frame.
        std::function<void(UIVideoPopup& popup)> setStart;
    };
    static Neighbours& neighbours();

    // The video box: its player, the clip to play and the frame to start from.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::VideoClipPtr videoToPlay;
    int32_t StartFrame = 0;
    int32_t nIndex = 1;

    // The next clip: stops the one playing and starts "vi_test_" + nIndex (1, 2, 3, 1, ...).
    void OnLoadVideo();
    void OnOkClick() { OnLoadVideo(); }
    void OnCloseClick() { SetActive(false); }

    void OnStartAfter() override;
};

class UIWebPopup : public UIPopupBase<UIWebPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UIWebPopup"};
    static constexpr std::string_view kBuiltInPath = "UI/UIWebPopup";

    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIWebPopup>(*this);
    }

    std::string szURL;

    // true opens (or finds) the popup and keeps the address; false closes and destroys it.
    static void SetActive(bool bActive, std::string _szURL = {});
    // The built-in template in the start-loading scene, the bundle's elsewhere.
    static void Create();

    void OpenWebView() {}
    void CloseWebView() {}
    // Hides the popup without destroying it.
    void OnCloseWebView();
};
