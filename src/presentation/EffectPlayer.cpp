/*
 * Loads an action template by name, hooks the caller's callbacks onto its EffectCom and fires it,
 * with or without turn-battle records. GetEffect yields a player or null, and Prepare has to run
 * before OnFire so the callbacks are in place. Without a player the play functions return null but
 * still post onComplete, so a caller waiting on it can move on.
 */
#include "presentation/EffectPlayer.h"

#include <string>

#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Runtime.h"

namespace {

void CompleteLater(std::function<void()> onComplete) {
    if (onComplete) engine::Runtime::PostToMainThread(std::move(onComplete));
}

void Prepare(EffectCom* fx, std::function<void()> onComplete, const EffectPlayer::Options& options) {
    fx->IsGoDestroy = !options.keep;
    fx->LastEffectOn = options.lastEffectOn;
    fx->OnPlayEnd = std::move(onComplete);
}

}  // namespace

EffectCom* EffectPlayer::GetEffect(std::string_view actionName, engine::Transform* parent) {
    engine::GameObject* obj = ResourceLoader::LoadInst(EffectCom::kCategory, actionName);
    if (!obj) {
        Debug::LogError("EffectPlayer: no action template " + std::string(actionName) +
                        "; nothing is played");
        return nullptr;
    }
    auto* fx = obj->GetComponent<EffectCom>();
    if (!fx) {
        Debug::LogError("EffectPlayer: action template " + std::string(actionName) + " has no effect player");
        // The instance already exists here and the caller gets only null, so this is the last
        // place that can destroy it.
        engine::Object::Destroy(obj);
        return nullptr;
    }
    if (parent) obj->transform()->SetParent(parent, false);
    return fx;
}

EffectCom* EffectPlayer::Play(std::string_view actionName, EffectComData data,
                              std::function<void()> onComplete, const Options& options) {
    EffectCom* fx = GetEffect(actionName, options.parent);
    if (!fx) {
        CompleteLater(std::move(onComplete));
        return nullptr;
    }
    Prepare(fx, std::move(onComplete), options);
    fx->OnFire(std::move(data));
    return fx;
}

EffectCom* EffectPlayer::PlayTurn(std::string_view actionName,
                                  std::shared_ptr<std::vector<GroupEffectDetail>> records, EffectComData data,
                                  TurnEffectLink* link, std::function<void()> onComplete,
                                  const Options& options) {
    EffectCom* fx = GetEffect(actionName, options.parent);
    if (!fx) {
        // Nothing shows, but the battle result tied to the play is still applied.
        if (records && link)
            for (GroupEffectDetail& rec : *records)
                for (EffectDeatil& d : rec.Effects)
                    if (!d.IsUpdate) {
                        // Marked before the call, so code reached through the link already sees
                        // this entry as applied. A record with Number 0 passes false, one with 2
                        // passes true.
                        d.IsUpdate = true;
                        link->GroupEffectTargetOn(d.Effect, rec.Number != 0);
                    }
        // Called before completion is posted, which keeps the order of a real play, where
        // OnPlayEnd follows LastEffectOn.
        if (options.lastEffectOn) options.lastEffectOn();
        CompleteLater(std::move(onComplete));
        return nullptr;
    }
    Prepare(fx, std::move(onComplete), options);
    fx->OnFire(std::move(records), std::move(data), link);
    return fx;
}
