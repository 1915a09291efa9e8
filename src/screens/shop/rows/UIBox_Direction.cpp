#include "screens/shop/rows/UIBox_Direction.h"

#include <algorithm>
#include <string>
#include <utility>

#include "diagnostics/Debug.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/ItemInfo.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/PopupManager.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildBoxDirection(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, UIBox_Direction::kBaseDepth);
    auto* p = root.AddComponent<UIBox_Direction>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    // The screen it opens over dims behind the box.
    engine::ui::UISprite* dim = Build::Sprite(root, "BG", "blank", 1280, 720, 0);
    dim->set_color({0.0f, 0.0f, 0.0f, 0.75f});
    Build::Collider(dim);
    p->boxParent = Build::Child(root, "boxParent");
    p->fxParent = Build::Child(root, "fxParent");
    Build::At(Build::Button(root, "btn_Exit", "Skip", p, &UIBox_Direction::OnClick_Exit, 1280, 720, 1), {0, 0, 0});
}

// A box figure: its opening plays at once, "Open_Now" is the skip's quick opening.
BoxOpen_Skeleton* MakeBox(GameObject* parent, const char* name) {
    GameObject* box = Build::Child(parent, name);
    auto* skeleton = box->AddComponent<engine::SkeletonAnimation>();
    skeleton->AnimationName = "Open";
    skeleton->set_skeletonData(engine::MakeSkeletonData(name, {{"Open", 1.5f}, {"Open_Now", 0.3f}}));
    auto* b = box->AddComponent<BoxOpen_Skeleton>();
    b->boxAnimation = skeleton;
    return b;
}

// An effect: the waiting glow, and the burst of the opening (hidden until then) with its sound.
// The high effect of the rarest boxes glows larger and bursts in gold.
BoxOpen_Particle* MakeParticle(GameObject* parent, const char* name) {
    const bool high = std::string(name) == UIBox_Direction::boxOpenParticle[1];
    GameObject* fx = Build::Child(parent, name);
    auto* p = fx->AddComponent<BoxOpen_Particle>();
    const int32_t glow = high ? 520 : 420;
    p->loopParticle = Build::Sprite(fx, "loopParticle", "fx_Glow", glow, glow, 2)->gameObject();
    GameObject* burst = Build::Child(fx, "openParticle");
    engine::ui::UISprite* flash = Build::Sprite(burst, "fx_Burst", "fx_Glow", glow + 120, glow + 120, 3);
    if (high) flash->set_color({1.0f, 0.85f, 0.35f, 1.0f});
    // Its bright core over the glow.
    Build::Sprite(burst, "fx_Core", "fx_Glow", glow / 2, glow / 2, 4)->set_color({1.0f, 1.0f, 0.9f, 1.0f});
    burst->SetActive(false);
    p->openParticle = burst;
    auto* sound = fx->AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    sound->set_clip(engine::MakeAudioClip(high ? "Sfx_BoxOpen_High" : "Sfx_BoxOpen", 1.2f));
    p->playSound = sound;
    return p;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIBox_Direction, BuildBoxDirection);

engine::Routine BoxOpen_Particle::WaitOpenParticle() {
    co_await engine::WaitForSeconds{isEffectWaitTime};
    if (isEnd) co_return;  // skipped meanwhile
    Open();
    if (UIBox_Direction::IsInst() && UIBox_Direction::GetActive())
        if (UIBox_Direction* p = UIBox_Direction::GetInst()) p->EndEffect();
}

void BoxOpen_Particle::Open() {
    if (GameObject* loop = loopParticle.get()) loop->SetActive(false);
    if (GameObject* burst = openParticle.get()) burst->SetActive(true);
    if (engine::AudioSource* sound = playSound.get(); sound && sound->isActiveAndEnabled()) sound->Play();
    isEnd = true;
}

void BoxOpen_Particle::SkipEffect() {
    if (!isSkipPossible && isEnd) return;
    // The pending wait is the presentation's routine: it is stopped there, and never ends the
    // effect a second time.
    if (UIBox_Direction::IsInst())
        if (UIBox_Direction* p = UIBox_Direction::GetInst(); p && p->wait_) {
            p->StopCoroutine(p->wait_);
            p->wait_ = {};
        }
    Open();
}

void BoxOpen_Particle::OnDisable() {
    if (engine::AudioSource* sound = playSound.get()) sound->Stop();
}

void BoxOpen_Skeleton::SetAnimation(const std::string& name, bool loop, float speed) {
    if (name == curAnimation) return;
    engine::SkeletonAnimation* skeleton = boxAnimation.get();
    engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    if (!state) return;
    if (engine::TrackEntryPtr entry = state->SetAnimation(0, name, loop)) entry->timeScale = speed;
    curAnimation = name;
}

std::string BoxOpen_Skeleton::GetAnimationName() const {
    engine::SkeletonAnimation* skeleton = boxAnimation.get();
    engine::SkeletonAnimationState* state = skeleton ? skeleton->state() : nullptr;
    engine::TrackEntryPtr entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName : std::string();
}

void BoxOpen_Skeleton::SkipEffect() {
    if (!isSkipPossible && isEnd) return;
    if (boxAnimation) SetAnimation("Open_Now", false, 1.0f);
    isEnd = true;
}

const char* UIBox_Direction::BoxTemplate(EUtil::Rarity rarity) {
    int32_t index = static_cast<int32_t>(rarity) - 1;
    if (index < 0) index = 0;
    if (index >= static_cast<int32_t>(boxOpenPrefab.size())) {
        Debug::LogWarning("UIBox_Direction: no box animation for rarity " + std::to_string(static_cast<int32_t>(rarity)) +
                          "; the last one plays");
        index = static_cast<int32_t>(boxOpenPrefab.size()) - 1;
    }
    return boxOpenPrefab[static_cast<size_t>(index)];
}

const char* UIBox_Direction::ParticleTemplate(EUtil::Rarity rarity) {
    return rarity == EUtil::Rarity::Hero || rarity == EUtil::Rarity::Legend ? boxOpenParticle[1] : boxOpenParticle[0];
}

// The presentation plays over the screen its box was opened from (the inventory sits high): its
// panel goes above every open screen's, and never below its own.
static void BoxAboveOpenScreens(UIBox_Direction& p) {
    auto* panel = p.GetComponent<engine::ui::UIPanel>();
    if (!panel) return;
    int32_t top = UIBox_Direction::kBaseDepth;
    if (PopupManager* manager = PopupManager::Live())
        for (const auto& entry : manager->activePopupList) {
            UIPopupBase_* other = entry.get();
            if (!other || other == &p || !other->gameObject()->activeInHierarchy()) continue;
            for (auto* op : other->GetComponentsInChildren<engine::ui::UIPanel>()) top = std::max(top, op->depth() + 1);
        }
    panel->set_depth(top);
}

void UIBox_Direction::Initialize(EUtil::Rarity boxRarity, Rewards rewards) {
    BoxAboveOpenScreens(*this);
    rewardList = std::move(rewards);
    if (BoxOpen_Skeleton* old = boxAnimation.get()) engine::Object::Destroy(old->gameObject());
    if (BoxOpen_Particle* old = particleAnimation.get()) engine::Object::Destroy(old->gameObject());
    // The box figure's art comes with the game's assets; its place carries its name.
    boxAnimation = MakeBox(boxParent.get(), BoxTemplate(boxRarity));
    particleAnimation = MakeParticle(fxParent.get(), ParticleTemplate(boxRarity));
    if (wait_) StopCoroutine(wait_);
    wait_ = StartCoroutine(particleAnimation->WaitOpenParticle());
}

void UIBox_Direction::EndEffect() {
    wait_ = {};
    StartCoroutine(ResultOpen());
}

void UIBox_Direction::OnClick_Exit() {
    BoxOpen_Particle* fx = particleAnimation.get();
    if (fx && !fx->isEnd) {
        if (BoxOpen_Skeleton* box = boxAnimation.get()) box->SkipEffect();
        fx->SkipEffect();
    }
    StartCoroutine(ResultOpen());
}

void UIBox_Direction::OnDisableAfter() {
    UIPopupBase::OnDisableAfter();
    rewardList.clear();
    StopAllCoroutines();
    wait_ = {};
}

engine::Routine UIBox_Direction::ResultOpen() {
    co_await engine::WaitForSeconds{reusltUIOpenTime};
    // Each call opens the list (the in-game kind: in the reply's order); one already open is
    // filled again with the same rewards.
    UIStoreResultPopup::SetActive(true, rewardList, nullptr);
    UIStoreResultPopup* result = UIStoreResultPopup::GetInst();
    if (!result || result == wiredResult_.get()) co_return;
    wiredResult_ = result;
    // Closing the reward list closes the presentation.
    auto before = std::move(result->onClose);
    result->onClose = [before = std::move(before)] {
        if (before) before();
        if (UIBox_Direction::IsInst()) UIBox_Direction::SetActive(false);
    };
}

TOV_CONTENT_SCREEN("UIBox_Direction", [] { return UIBox_Direction::GetActive(); });
TOV_CONTENT_CALL("UIBox_Direction.Init", [](const SocketJSONObject::Ptr& a) {
    UIBox_Direction::Rewards rewards;
    if (auto list = a && a->IsObject() && a->HasField("reward") ? a->GetField("reward") : nullptr; list && list->IsArray()) {
        try {
            if (auto read = qoDB::InGameReward::GetInGameRewards(list)) rewards = std::move(*read);
        } catch (const std::exception& ex) {
            // The reply read them already; a list that does not read shows none.
            Debug::LogError(std::string("UIBox_Direction: the rewards do not read: ") + ex.what());
        }
    }
    UIBox_Direction::SetActive(true);
    if (UIBox_Direction* p = UIBox_Direction::GetInst())
        p->Initialize(static_cast<EUtil::Rarity>(a && a->IsObject() ? a->GetFieldInt("rarity", 0) : 0), std::move(rewards));
});
