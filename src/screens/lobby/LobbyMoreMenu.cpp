// The lobby more-menu: its slide in and out, and its own column of buttons (the character
// stories, the collection, the arena selector and the community page).
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/CharStoryRequests.h"
#include "net/CollectionRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyHudPanels.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/widgets/ContentLocks.h"

using engine::GameObject;
using engine::Show;
using engine::ui::Build;
using UC = EUtil::UserContents;

namespace {

constexpr float kMoreMenuSlide = 0.25f;  // the slide's length in seconds

engine::AnimationState* MoreMenuClip(UIHud_Lobby& hud) {
    engine::Animation* ani = hud.hAni.get();
    return ani ? (*ani)[UIHud_Lobby::kMoreMenuClip] : nullptr;
}

void PlayMoreMenu(UIHud_Lobby& hud, float speed) {
    engine::AnimationState* clip = MoreMenuClip(hud);
    if (!clip) return;
    clip->speed = speed;
    clip->time = speed < 0 ? clip->length() : 0.0f;
    hud.hAni->Play(UIHud_Lobby::kMoreMenuClip);
}

}  // namespace

void BuildMoreMenuExtras(UIHud_Lobby& hud, GameObject* buttons, GameObject* more) {
    auto* ani = buttons->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::string(UIHud_Lobby::kMoreMenuClip);
    clip->length = kMoreMenuSlide;
    clip->wrapMode = engine::WrapMode::ClampForever;
    ani->AddClip(clip);
    hud.hAni = ani;

    // Beside the content buttons: two right of the menu's top slots (clear of the characters
    // row), two left of its lower ones; the open menu lies over the HUD's grid, so its buttons
    // draw and take touches above it.
    GameObject* column = Build::Child(more, "MoreColumn");
    auto button = [&](const char* name, const char* caption, void (UIHud_Lobby::*handler)(), float x, float y) {
        return Build::At(Build::Button(column, name, caption, &hud, handler, 150, 60, 8), {x, y, 0})->gameObject();
    };
    hud.obj_CharStory = button("Btn_CharStory", "Char Story", &UIHud_Lobby::OnClick_CharcterStory, 160, 0);
    hud.obj_CharStoryLock =
        button("Btn_CharStoryLock", "Char Story (locked)", &UIHud_Lobby::OnClick_CharacterStoryLock, 160, 0);
    hud.obj_Collection = button("Btn_Collection", "Collection", &UIHud_Lobby::OnClick_Collection, 160, -70);
    hud.obj_Arena = button("Btn_Arena", "Arena", &UIHud_Lobby::OnClick_Arena, -160, -140);
    hud.obj_SubStoryLock = button("Btn_ArenaLock", "Arena (locked)", &UIHud_Lobby::OnClick_ArenaLock, -160, -140);
    hud.obj_Cafe = button("Btn_Cafe", "Community", &UIHud_Lobby::OnCafe, -160, -210);
    hud.SetMoreMenuFaces();
}

void UIHud_Lobby::SetMoreMenuFaces() {
    const bool stories = ContentLocks::IsContentOpen(UC::ChStory);
    Show(obj_CharStory.get(), stories);
    Show(obj_CharStoryLock.get(), !stories);
    const bool arena = ContentLocks::IsContentOpen(UC::Colloseum);
    Show(obj_Arena.get(), arena);
    Show(obj_SubStoryLock.get(), !arena);
}

void UIHud_Lobby::OnClick_MoreOption() {
    GameObject* menu = objMoreMenu.get();
    if (!menu) return;
    if (menu->activeSelf()) {
        PlayMoreMenu(*this, -1.0f);
        engine::AnimationState* clip = MoreMenuClip(*this);
        StartCoroutine(CloseMore(clip ? clip->length() : 0.0f));
        return;
    }
    ++moreMenuOpenCount_;
    PlayMoreMenu(*this, 1.0f);
    SetMoreMenuFaces();
    Show(menu, true);
}

// The slide plays backwards; the stand-in's clip moves nothing, so the menu is hidden once it
// has played as well, or it would stay on the screen.
void UIHud_Lobby::Click_CloseMoreOption() {
    PlayMoreMenu(*this, -1.0f);
    GameObject* menu = objMoreMenu.get();
    if (!menu || !menu->activeSelf()) return;
    engine::AnimationState* clip = MoreMenuClip(*this);
    StartCoroutine(CloseMore(clip ? clip->length() : 0.0f));
}

engine::Routine UIHud_Lobby::CloseMore(float fTime) {
    const int32_t opened = moreMenuOpenCount_;
    co_await engine::WaitForSeconds{fTime};
    // Opened again while the slide went back: it stays.
    if (opened == moreMenuOpenCount_) Show(objMoreMenu.get(), false);
}

void UIHud_Lobby::OnClick_CharcterStory() {
    if (SocketManager* socket = LobbyNavigation::Socket()) CharStoryRequests::SendCharStoryInfo(*socket, 0, -1, true, false);
}

void UIHud_Lobby::OnClick_CharacterStoryLock() {
    ContentLocks::ShowContentsLock(UC::ChStory);
}

void UIHud_Lobby::OnClick_Collection() {
    if (SocketManager* socket = LobbyNavigation::Socket()) CollectionRequests::SendCollectionClearInfo(*socket, {});
}

void UIHud_Lobby::OnClick_ArenaLock() {
    ContentLocks::ShowContentsLock(UC::Colloseum);
}

void UIHud_Lobby::OnCafe() {
    LobbyNavigation::OnClickCafe();
}
