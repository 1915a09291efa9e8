// The steps of a summon presentation. Each visual beat (intro, box, flash, Legend effect, a card's
// character, piece card, dialogue, video) is a step: it shows itself, runs its own timer and
// raises IsEnd when it is done; the presentation's driver waits for it, then hides or destroys it.
//
// A step's end is latched: IsEnd and OnEnd happen once per play, not on every later frame, so an
// owner that polls late still sees one end.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "sound/qoPlaySound.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/UnitModels.h"

namespace qoDB {
class GachaItemInfo;
}
struct UnitMetaData;
class UIListItem_Piece;

class GachaPlayComponent : public engine::MonoBehaviour {
public:
    // One variant of a start with a rarity: a "direction" template by name, or an object inside
    // the step when the name is empty.
    struct PlayInfo {
        EUtil::Rarity TargetRarity = EUtil::Rarity::None;
        std::string ObjString;
        float ShowWaitTime = 1.0f;
        engine::Ref<engine::GameObject> Obj;
    };

    engine::Ref<engine::GameObject> objActive;
    float ShowWaitTime = 1.0f;
    std::vector<PlayInfo> GachaPlay;
    bool IsEnd = false;
    float currentTime = 0.0f;
    float currentTargetTime = 10.0f;
    engine::Ref<engine::GameObject> objTarget;
    bool PlayTime = true;
    bool SkipPossible = true;
    bool TouchPossible = true;

    void Play();
    void Play(EUtil::Rarity targetRarity, int32_t normalCount, int32_t heroCount);
    virtual void OnEnd();
    virtual void OnNext();
    void OnClick_Enter() { IsEnd = true; }
    void Update() override;

    // The six count slots "move_1".."move_6" below a variant: slots past the count hide, hero
    // slots (gold) come first, then normal ones (blue).
    static void SetSlots(engine::GameObject* target, int32_t normalCount, int32_t heroCount);
    // A "direction" template made by this presentation's code, under parent; none for an unknown name.
    static engine::GameObject* MakeDirection(engine::GameObject& parent, const std::string& name);
    // A timed step of a presentation's template, hidden under parent: a panel with its art (the
    // sprite of its name), ended by its timer or a tap.
    static GachaPlayComponent* MakeTimed(engine::GameObject& parent, const std::string& name, float seconds);

protected:
    // Tells the open presentation this step is on screen and whether its skip button shows.
    void OnPlay();
    bool ended_ = false;
};

// The unit revealed from a black silhouette, its name, description, rarity and obtain backdrop,
// then its get-voice one second later.
class GachaPlayComponent_UIGachaCh : public GachaPlayComponent {
public:
    static GachaPlayComponent_UIGachaCh* Make(engine::GameObject& parent);
    engine::Ref<engine::GameObject> tr_Character;
    engine::Ref<engine::ui::UILabel> label_Name, label_Desc, label_Balloon;
    engine::Ref<qoVoiceSound> voice_Get;  // the get-voice's player
    // The two rarity backdrops and the unit's obtain backdrop; a tap on the last ends the step.
    engine::Ref<engine::ui::UITexture> tex_RarityTop, tex_RarityBottom, tex_CharOptainBG;
    engine::Ref<engine::GameObject> rarity;  // grade variants "Rarity_<grade>"
    engine::Ref<engine::ui::UISprite> spr_JobIcon;
    // The rarity backdrops' texture per rarity; a rarity without one keeps the template's.
    struct RarityBGName {
        EUtil::Rarity rarity;
        std::string tex_TobBottomBGName;
    };
    std::vector<RarityBGName> rarityBGNames;
    int32_t _unitID = 0, _costumeID = 0;
    float charColorWaitTime = 1.0f;
    bool isEffectPlay = false;
    bool voicePlayed = false;
    // The silhouette's colour: 0 black, 1 shown in its own colours.
    float revealed = 0.0f;
    // The shader the colour routine gives the model's materials (its tint colour "_Color" and
    // dark colour "_Black").
    static constexpr const char* kTintShader = UnitModels::kSkeletonTintShader;

    void Play(const qoDB::GachaItemInfo& entry);
    void Initialize(int32_t unitID, int32_t costumeID);
    void After();
    void OnClick_ImageBack();
    void OnClick_Exit() {}
    void OnDisable() override;

    // Every material of the renderers under the holder gets the shader of that name.
    static void ChangeShader(engine::GameObject* holder, const std::string& shaderName);

private:
    engine::Routine CharColorEffect();
    // "_Color" and "_Black" of every material under tr_Character, grey levels 0..1.
    void SetCharColor(float colour, float black);
    engine::Coroutine colour_;
};

// A piece card: rarity, unit name and the piece cell.
class GachaPlayComponent_UIGachaPiece : public GachaPlayComponent {
public:
    static GachaPlayComponent_UIGachaPiece* Make(engine::GameObject& parent);
    engine::Ref<engine::ui::UILabel> label_ItemName, label_Rarity;
    engine::Ref<UIListItem_Piece> Piece;
    void Play(const qoDB::GachaItemInfo& entry, bool isResetable);
    void OnClick_Exit() { IsEnd = true; }
};

// The unit's get-dialogue over its obtain backdrop.
class GachaPlayComponent_UIGachaDialogue : public GachaPlayComponent {
public:
    static GachaPlayComponent_UIGachaDialogue* Make(engine::GameObject& parent);
    engine::Ref<engine::ui::UILabel> label_Dialogue;
    engine::Ref<engine::ui::UITexture> tex_CharOptainBG;
    void Play(const UnitMetaData& row);
    void OnDestroy() override;
};

// The summon's artwork, shown as its template "UIGachaArtwork" has it, until its timer runs out
// or the player taps. The unit presentation opens its intro with it.
class GachaPlayComponent_UIGachaArtwork : public GachaPlayComponent {
public:
    static GachaPlayComponent_UIGachaArtwork* Make(engine::GameObject& parent);
};

// The Legend video "Gacha.mp4" on the presentation's video player: no timer and no tap; it ends
// with the video (or a skip).
class GachaPlayComponent_PlayVideo : public GachaPlayComponent {
public:
    static GachaPlayComponent_PlayVideo* Make(engine::GameObject& parent);
    void Play(bool onlyGet);
    void End();
    void ForceEnd();
    void OnEnd() override;
};
