// UIBox_Direction: the box-opening presentation. A box animation and an effect chosen by the
// box's rarity play; when the effect opens (or the player skips it) the reward list follows
// after a short wait, and closing the reward list closes the presentation.
//
// The box reply opens it by name ("UIBox_Direction.Init"); the receiver is in the source file.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class ItemInfo;
}
namespace engine {
class SkeletonAnimation;
}

// The box of the presentation: a skeletal figure that plays its opening, or its quick opening
// "Open_Now" when skipped.
class BoxOpen_Skeleton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::SkeletonAnimation> boxAnimation;
    bool isSkipPossible = true;
    bool isEnd = false;
    std::string curAnimation;

    // The animation of that name on track 0 (nothing when it is the one set last).
    void SetAnimation(const std::string& name, bool loop, float speed);
    // The animation playing on track 0; empty when none.
    std::string GetAnimationName() const;
    void SkipEffect();
};

class UIBox_Direction : public UIPopupBase<UIBox_Direction> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIBox_Direction"};
    using Items = std::vector<std::shared_ptr<qoDB::ItemInfo>>;

    // One box animation per rarity from Normal upward; two effects (Hero and Legend use the second).
    static constexpr std::array<const char*, 4> boxOpenPrefab{"BoxOpen_Normal", "BoxOpen_Rare", "BoxOpen_Hero",
                                                              "BoxOpen_Legend"};
    static constexpr std::array<const char*, 2> boxOpenParticle{"BoxOpen_Particle", "BoxOpen_Particle_High"};
    static constexpr double kEffectWaitSeconds = 1.5;
    static constexpr double reusltUIOpenTime = 0.5;

    engine::Ref<engine::GameObject> boxParent, fxParent, particleAnimation;
    engine::Ref<BoxOpen_Skeleton> boxAnimation;
    Items rewardList;
    bool effectEnded = false;
    bool resultOpened = false;

    // The box animation of a rarity: None counts as Normal; a rarity beyond the list (Monster,
    // Event) takes the last one.
    static const char* BoxTemplate(EUtil::Rarity rarity);
    static const char* ParticleTemplate(EUtil::Rarity rarity);

    void Initialize(EUtil::Rarity boxRarity, Items rewards);
    void EndEffect();
    void OnClick_Exit();

private:
    engine::Routine WaitOpenParticle();
    engine::Routine ResultOpen();
    engine::Coroutine wait_;
};
