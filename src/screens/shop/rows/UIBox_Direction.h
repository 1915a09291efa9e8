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
class InGameReward;
}
namespace engine {
class AudioSource;
class SkeletonAnimation;
}
class UIStoreResultPopup;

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

// The effect of the presentation: a glow that runs while the box waits, then the burst of its
// opening with its sound. Its wait ends the effect once; a skip ends it at once and the wait then
// never ends it again.
class BoxOpen_Particle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> openParticle, loopParticle;
    engine::Ref<engine::AudioSource> playSound;
    float isEffectWaitTime = 1.5f;
    bool isSkipPossible = true;
    bool isEnd = false;

    // Waits isEffectWaitTime, then opens: the burst shown, isEnd set, and the open presentation's
    // EndEffect.
    engine::Routine WaitOpenParticle();
    void SkipEffect();

protected:
    void OnDisable() override;

private:
    void Open();
};

class UIBox_Direction : public UIPopupBase<UIBox_Direction> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIBox_Direction"};
    using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

    // One box animation per rarity from Normal upward; two effects (Hero and Legend use the second).
    static constexpr std::array<const char*, 4> boxOpenPrefab{"BoxOpen_Normal", "BoxOpen_Rare", "BoxOpen_Hero",
                                                              "BoxOpen_Legend"};
    static constexpr std::array<const char*, 2> boxOpenParticle{"BoxOpen_Particle", "BoxOpen_Particle_High"};
    static constexpr double reusltUIOpenTime = 0.5;
    static constexpr int32_t kBaseDepth = 105;  // raised over the open screens when it plays

    engine::Ref<engine::GameObject> boxParent, fxParent;
    engine::Ref<BoxOpen_Particle> particleAnimation;
    engine::Ref<BoxOpen_Skeleton> boxAnimation;
    Rewards rewardList;

    // The box animation of a rarity: None counts as Normal; a rarity beyond the list (Monster,
    // Event) takes the last one.
    static const char* BoxTemplate(EUtil::Rarity rarity);
    static const char* ParticleTemplate(EUtil::Rarity rarity);

    void Initialize(EUtil::Rarity boxRarity, Rewards rewards);
    void EndEffect();
    // Skips the effect while it runs; in every case the reward list opens (again) after
    // reusltUIOpenTime.
    void OnClick_Exit();
    // The effect's wait, run by the presentation; stopped by a skip.
    engine::Coroutine wait_;

protected:
    void OnDisableAfter() override;

private:
    engine::Routine ResultOpen();
    engine::Ref<UIStoreResultPopup> wiredResult_;  // the reward list whose closing closes this
};
