/*
 * Hides the logo in Awake; a coroutine begun in Start reveals it after the delay.
 */
#include "flow/SplashLogo.h"

#include "engine/GameObject.h"

void SplashLogo::Awake() {
    MorvidLogo = GetComponentInChildren<engine::ui::UITexture>(true);
    if (auto* logo = MorvidLogo.get()) logo->gameObject()->SetActive(false);
}

void SplashLogo::Start() {
    StartCoroutine(ShowLogo());
}

engine::Routine SplashLogo::ShowLogo() {
    co_await engine::WaitForSeconds{delayTime};
    // The reference is checked again because the logo may have gone during the wait.
    if (auto* logo = MorvidLogo.get()) logo->gameObject()->SetActive(true);
}
