// The one entry the battles use to play an action effect: makes the action template by name
// (category "action"), places it, fires it and reports when it has finished. A missing
// template (or one without an EffectCom) is logged and plays nothing; its completion still
// comes, on the next frame, so that a battle waiting on it goes on.
//
//   EffectComData in;
//   in.BehaviorUnitTrans = attacker;
//   in.TargetUnits = {{target}};
//   EffectPlayer::Play("Atk_Sword_01", in, [] { /* next step */ });
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "presentation/EffectCom.h"

class EffectPlayer {
public:
    struct Options {
        // Where the player object is put (its own position matters to nothing but trails).
        engine::Transform* parent = nullptr;
        // Keep the instances after the play (ab-state and buff effects kept on a unit).
        bool keep = false;
        std::function<void()> lastEffectOn;
    };

    // A play without battle data. Answers the player (nullptr when the template is missing).
    static EffectCom* Play(std::string_view actionName, EffectComData data, std::function<void()> onComplete,
                           const Options& options);
    static EffectCom* Play(std::string_view actionName, EffectComData data,
                           std::function<void()> onComplete) {
        return Play(actionName, std::move(data), std::move(onComplete), Options{});
    }
    // A turn-battle play: records tie instances to the battle result applied through link,
    // which must outlive the play.
    static EffectCom* PlayTurn(std::string_view actionName,
                               std::shared_ptr<std::vector<GroupEffectDetail>> records, EffectComData data,
                               TurnEffectLink* link, std::function<void()> onComplete,
                               const Options& options);

    // Makes the action template's object with its player (nullptr, logged, when missing).
    static EffectCom* GetEffect(std::string_view actionName, engine::Transform* parent);
};
