#include "screens/shop/rows/UIBox_Direction.h"

#include <string>
#include <utility>

#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/ItemInfo.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildBoxDirection(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 105);
    auto* p = root.AddComponent<UIBox_Direction>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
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

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIBox_Direction, BuildBoxDirection);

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

void UIBox_Direction::Initialize(EUtil::Rarity boxRarity, Items rewards) {
    rewardList = std::move(rewards);
    effectEnded = false;
    resultOpened = false;
    if (BoxOpen_Skeleton* old = boxAnimation.get()) engine::Object::Destroy(old->gameObject());
    if (GameObject* old = particleAnimation.get()) engine::Object::Destroy(old);
    // The animation and effect art comes with the game's assets; their places carry their names.
    boxAnimation = MakeBox(boxParent.get(), BoxTemplate(boxRarity));
    particleAnimation = Build::Child(fxParent.get(), ParticleTemplate(boxRarity));
    if (wait_) StopCoroutine(wait_);
    wait_ = StartCoroutine(WaitOpenParticle());
}

engine::Routine UIBox_Direction::WaitOpenParticle() {
    co_await engine::WaitForSeconds{kEffectWaitSeconds};
    effectEnded = true;
    EndEffect();
}

void UIBox_Direction::EndEffect() {
    StartCoroutine(ResultOpen());
}

void UIBox_Direction::OnClick_Exit() {
    if (!effectEnded) {
        // The effect's own wait never ends it a second time.
        if (wait_) StopCoroutine(wait_);
        wait_ = {};
        effectEnded = true;
        if (BoxOpen_Skeleton* box = boxAnimation.get()) box->SkipEffect();
    }
    StartCoroutine(ResultOpen());
}

engine::Routine UIBox_Direction::ResultOpen() {
    co_await engine::WaitForSeconds{reusltUIOpenTime};
    if (resultOpened) co_return;
    resultOpened = true;
    UIStoreResultPopup::SetActive(true, rewardList, nullptr);
    if (UIStoreResultPopup* result = UIStoreResultPopup::GetInst()) {
        // Closing the reward list closes the presentation.
        auto before = std::move(result->onClose);
        result->onClose = [before = std::move(before)] {
            if (before) before();
            if (UIBox_Direction::IsInst()) UIBox_Direction::SetActive(false);
        };
    }
}

TOV_CONTENT_SCREEN("UIBox_Direction", [] { return UIBox_Direction::GetActive(); });
TOV_CONTENT_CALL("UIBox_Direction.Init", [](const SocketJSONObject::Ptr& a) {
    UIBox_Direction::Items items;
    if (auto list = a && a->IsObject() && a->HasField("reward") ? a->GetField("reward") : nullptr; list && list->IsArray())
        for (const auto& e : list->list())
            if (auto item = qoDB::ItemInfo::GetItemInfo(e)) items.push_back(std::move(item));
    UIBox_Direction::SetActive(true);
    if (UIBox_Direction* p = UIBox_Direction::GetInst())
        p->Initialize(static_cast<EUtil::Rarity>(a && a->IsObject() ? a->GetFieldInt("rarity", 0) : 0), std::move(items));
});
