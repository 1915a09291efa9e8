/*
 * Plays the screens and effects that follow a unit's growth: the elevation result, a newly got
 * unit or costume, the star and stat effects, and the story's upgrade presentation. The build
 * functions make the widget trees as templates, a popup is opened from its template, and then
 * SetInfo or Initialize fills it and starts the coroutines that time its stars, voice and model
 * colours. The player's record is read as it stands after the growth, so the earlier state is
 * derived as one grade lower. WireHooks connects the upgrade presentation to the back key and to
 * the story's wait node.
 */
#include "screens/units/UnitPresentations.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "enums/UiEnums.h"
#include "data/CostumeDataBase.h"
#include "data/ResourceLoader.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/LobbyUi.h"
#include "net/SocketManager.h"
#include "state/CustomEvents.h"
#include "story/engine/StoryNodes.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UI.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "sound/qoPlaySound.h"
#include "data/SkillCommonData.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kElevateResultDepth = 720;
constexpr int32_t kNewCostumeDepth = 740;
constexpr float kNewCostumeAfter = 2.5f;
// Twenty steps of 0.025 seconds give a fade of about half a second. CharColorEffect lowers the
// dark colour by a literal 0.05 a step, which is one twentieth, so a new step count needs a new
// decrement there too.
constexpr int32_t kNewCostumeFadeSteps = 20;
constexpr float kNewCostumeFadeStep = 0.025f;
constexpr const char* kTintShader = "Spine/Skeleton Tint";

// Lays out the elevation result with empty texts. SetInfo writes them later through the references
// stored here, so a widget added to the screen needs its reference set in this function as well.
void BuildElevateResult(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICharUpgradeDirCom>(root, kElevateResultDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    p->label_CharName = Build::At(Build::Label(root, "label_CharName", "", 30), {-300, 260, 0});
    p->label_CharSubName = Build::At(Build::Label(root, "label_CharSubName", "", 20), {-300, 220, 0});
    p->tr_CharPos = Build::At(Build::Child(root, "tr_CharPos")->transform(), {-300, -80, 0})->gameObject();
    p->voiceSound = Build::Child(root, "voiceSound")->AddComponent<qoVoiceSound>();
    p->tex_SkillIcon = Build::At(Build::Texture(root, "tex_SkillIcon", 56, 56, 2), {300, -150, 0});
    p->label_SkillName = Build::At(Build::Label(root, "label_SkillName", "", 20), {300, -200, 0});
    GameObject* stars = Build::At(Build::Child(root, "gradeObjs")->transform(), {300, 220, 0})->gameObject();
    for (int32_t i = 0; i < UICharUpgradeDirCom::kStars; ++i) {
        // The stars are 60 apart starting from -120: index 0 lies at -120, index 2 at 0 and index
        // 4 at 120. The row is therefore centred on its parent for five stars, and another kStars
        // needs another offset.
        GameObject* star = Build::At(Build::Child(stars, "Grade_" + std::to_string(i + 1))->transform(),
                                     {static_cast<float>(i * 60 - 120), 0, 0})
                               ->gameObject();
        auto& g = p->gradeObjs[static_cast<size_t>(i)];
        // The dim star stays on at depth 2 and the lit one covers it at depth 3, so lighting a
        // star only means showing obj_Grade.
        g.obj_Grade_Dis = Build::Sprite(star, "obj_Grade_Dis", "Icon_Star_Dis", 50, 50, 2)->gameObject();
        g.obj_Grade = Build::Sprite(star, "obj_Grade", "Icon_Star", 50, 50, 3)->gameObject();
        g.obj_FxStarPos = Build::Child(star, "obj_FxStarPos");
    }
    // Builds one stat column at the given x and stores its widgets in e. The two columns can share
    // child names because each has its own parent.
    auto info = [&](const char* name, float x, UICharUpgradeDirCom::ElevateInfo& e) {
        GameObject* col = Build::At(Build::Child(root, name)->transform(), {x, 60, 0})->gameObject();
        e.label_BattlePower = Build::At(Build::Label(col, "label_BattlePower", "", 24), {0, 60, 0});
        e.label_AP = Build::Label(col, "label_AP", "", 20);
        e.label_HP = Build::At(Build::Label(col, "label_HP", "", 20), {0, -40, 0});
        Build::At(Build::Label(col, "label_BattlePowerCaption", qoLocalization::Get("Txt_BattlePower"), 14), {0, 88, 0});
        // The attack and health figures lead with their stat's picture.
        Build::At(Build::Sprite(col, "spr_AP", "Icon_AP", 20, 20, 2), {-45, 0, 0});
        Build::At(Build::Sprite(col, "spr_HP", "Icon_HP", 20, 20, 2), {-45, -40, 0});
        e.spr_SkillLevel = Build::At(Build::Sprite(col, "spr_SkillLevel", "", 120, 24, 2), {0, -80, 0});
    };
    info("prevInfo", 160, p->prevInfo);
    info("currentInfo", 440, p->currentInfo);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICharUpgradeDirCom::OnClick_Exit, 60, 60, 3), {600, 320, 0});
}

void BuildNewCostume(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIDirection_ChNew>(root, kNewCostumeDepth);
    Build::Collider(Build::Sprite(root, "BG", "", 1280, 720, 0));
    p->tex_CharOptainBG = Build::Texture(root, "tex_CharOptainBG", 1280, 720, 1);
    p->tex_RarityTop = Build::At(Build::Texture(root, "tex_RarityTop", 1280, 160, 2), {0, 280, 0});
    p->tex_RarityBottom = Build::At(Build::Texture(root, "tex_RarityBottom", 1280, 160, 2), {0, -280, 0});
    p->tr_Character = Build::At(Build::Child(root, "tr_Character")->transform(), {0, -100, 0})->gameObject();
    // Hidden until Initialize knows whether a costume or a plain unit is being presented.
    p->obj_CostumeLabel = LobbyUi::Hidden(
        Build::At(Build::Label(root, "obj_CostumeLabel", qoLocalization::Get("Txt_Costume"), 22), {-400, 250, 0})
            ->gameObject());
    p->label_Name = Build::At(Build::Label(root, "label_Name", "", 32), {-400, 200, 0});
    p->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 20, 400), {-400, 150, 0});
    p->spr_JobIcon = Build::At(Build::Sprite(root, "spr_JobIcon", "", 48, 48, 3), {-560, 200, 0});
    p->rarity = Build::At(Build::Child(root, "rarity")->transform(), {-560, 260, 0})->gameObject();
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend"})
        LobbyUi::Hidden(Build::Sprite(p->rarity.get(), r, std::string("Icon_") + r, 96, 32, 3)->gameObject());
    p->voice_Get = Build::Child(root, "voice_Get")->AddComponent<qoVoiceSound>();
    p->balloon_Get = LobbyUi::Hidden(Build::At(Build::Sprite(root, "balloon_Get", "balloon", 320, 90, 4), {200, 200, 0})
                                         ->gameObject());
    p->label_Balloon = Build::Label(p->balloon_Get.get(), "label_Balloon", "", 18, 300);
    // One above the balloon sprite's depth of 4, so the words are drawn over it.
    p->label_Balloon->set_depth(5);
    // The button has no picture and covers the whole 1280 by 720 area, so a tap anywhere is a
    // request to close. OnClick_Exit decides whether it is accepted yet.
    Build::At(Build::Button(root, "btn_Exit", "", p, &UIDirection_ChNew::OnClick_Exit, 1280, 720, 5), {0, 0, 0});
}

// Turns an optional stat into a pointer, null when there is none. The pointer refers into the
// caller's optional, so it must not outlive that variable, and a temporary must not be passed.
const qoDB::StatInfo* StatOf(const std::optional<qoDB::StatInfo>& s) {
    return s ? &*s : nullptr;
}

}  // namespace

// Sets up the layer and panel itself, since this screen is not made through LobbyUi::PopupRoot
// like the two above. The full-size button makes a tap anywhere close it.
void BuildUpgradePresentation(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 760);
    auto* p = root.AddComponent<UIUpGradeCh_Direction>();
    Build::Collider(Build::Sprite(root, "BG", "", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Close", "", p, &UIUpGradeCh_Direction::Close_OnClick, 1280, 720, 2), {0, 0, 0});
}

// The constant exists only so that its initialiser runs at program start and registers both
// templates before any screen asks for them; its value is not used. The second key is joined from
// the same bundle and template names that SetActive passes when it creates the screen.
[[maybe_unused]] const bool kUpgradePresentationTemplate = [] {
    // The star effect of the elevation result (the "direction" bundle names this template): a burst
    // behind the new star, which stays in sight through it.
    engine::Templates::Register("fx/UICharUpgradeStar", [](GameObject& root) {
        Build::Sprite(root, "fx_Star", "fx_star", 80, 80, 1);
    });
    engine::Templates::Register(std::string(UIUpGradeCh_Direction::kBundle) + "/" +
                                    std::string(UIUpGradeCh_Direction::kTemplate),
                                BuildUpgradePresentation);
    return true;
}();

TOV_UI_POPUP_TEMPLATE(UICharUpgradeDirCom, BuildElevateResult);
TOV_UI_POPUP_TEMPLATE(UIDirection_ChNew, BuildNewCostume);

// ---- the elevation result -------------------------------------------------------------------------

void UICharUpgradeDirCom::SetInfo(const UnitMetaData& metaData) {
    // Every star is put out first, so a reopened screen starts dark until GradeEffect lights the
    // row after its wait.
    for (auto& g : gradeObjs) engine::Show(g.obj_Grade, false);
    const qoTables* t = RPro::LT();
    const auto unit = t ? t->GetUnit(metaData.ID) : nullptr;
    if (!unit) {
        Debug::LogError("UICharUpgradeDirCom: no record of unit " + std::to_string(metaData.ID));
        return;
    }
    // The record must already carry the new grade when this runs. At grade 4 the left column is
    // worked out for grade 3 and the right one for grade 4, both at the same level, so the
    // difference shown comes from the grade alone.
    const int32_t grade = unit->Grade, level = unit->Level;
    auto column = [&](ElevateInfo& e, int32_t g) {
        const auto stat = UnitStat::GetStatValue(metaData.ID, false, level, g, 0, 1.0f, 1.0f);
        // The power is taken from a throwaway record, because the previous grade no longer exists
        // on the player's and writing it there would change live state.
        qoDB::Unitinfo fresh;
        fresh.UnitID = metaData.ID;
        fresh.Level = level;
        fresh.Grade = g;
        fresh.IsMonster = unit->IsMonster;
        engine::ui::SetText(e.label_BattlePower, CFunc::T(fresh.PowerPoint(false, false, 0, nullptr), true));
        const qoDB::StatInfo* s = StatOf(stat);
        engine::ui::SetText(e.label_AP, std::to_string(s ? static_cast<int64_t>(s->AP()) : 0));
        engine::ui::SetText(e.label_HP, std::to_string(s ? static_cast<int64_t>(s->HP()) : 0));
        CFunc::SetStarGradeGauge(e.spr_SkillLevel.get(), g);
    };
    engine::ui::SetText(label_CharName, qoLocalization::Get(metaData.NameID));
    engine::ui::SetText(label_CharSubName, metaData.DescID.empty() ? std::string() : qoLocalization::Get(metaData.DescID));
    // The skill as the new grade has it.
    if (const auto skill = CommonModel::SkillCommonData::Create(metaData.nSkill, grade, 0, 0, qoDB::BattleMode::Turn))
        SkillPanelWidgets::SetSkillInfo(EUtil::SkillType::UnitSkill, *skill, tex_SkillIcon.get(), label_SkillName.get(),
                                        nullptr, nullptr, nullptr, nullptr, false);
    StartCoroutine(GradeEffect(metaData.ID, grade));
    column(prevInfo, grade - 1);
    column(currentInfo, grade);
    StartCoroutine(SetCharacter(metaData.ID, unit->IsMonster));
}

// Opens the result screen if the reply calls for it. True means the screen is open and holds
// onClose, which runs when the screen is destroyed. On false onClose has been dropped without
// being called, so the caller has to carry on by itself.
bool UICharUpgradeDirCom::ShowForReply(const SocketJSONObject::Ptr& arg, int32_t unitId, std::function<void()> onClose) {
    bool effect = false;
    if (arg) arg->GetField(effect, "unitUpEffect");
    // A null reply leaves effect false, so the first test ends the check before arg is used. A
    // reply without reinforceType counts as 1, which is not an elevation.
    if (!effect || arg->GetFieldInt("reinforceType", 1) != 2) return false;
    if (GetActive()) return false;
    // Looked up before the popup is opened, so an unknown unit does not leave an empty screen
    // behind.
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (!row) return false;
    SetActive(true);
    UICharUpgradeDirCom* p = GetInst();
    if (!p) return false;
    // Set before SetInfo, which may return early when the player has no such unit; the popup is
    // open by then and closing it must still report back.
    p->SetCallBack(std::move(onClose));
    p->SetInfo(*row);
    return true;
}

engine::Routine UICharUpgradeDirCom::GradeEffect(int32_t unitId, int32_t grade) {
    co_await engine::WaitForSeconds{waitStarTime};
    // The unit's elevation line, on this screen's own voice player.
    playedVoice_.clear();
    if (const auto story = UnitFormulas::GetUnitStoryData(unitId, EUtil::CostumeCheck::MyCheck, 0, false)) {
        // The lookup fills all three strings, but only the clip is used on this screen.
        std::string animation, text;
        UnitFormulas::GetUnitStoryData(*story, EUtil::DialogueType::Upgrade, animation, playedVoice_, text, false);
        if (!playedVoice_.empty()) CFunc::SetEventVoice(playedVoice_, voiceSound.get());
    }
    for (int32_t j = 0; j < kStars; ++j) {
        auto& g = gradeObjs[static_cast<size_t>(j)];
        engine::Show(g.obj_Grade, j < grade);
        // Stars below the grade are lit and only the last of them gets the burst: grade 3 lights
        // indexes 0, 1 and 2, and the effect goes to index 2. A failed load costs only the effect,
        // because the star was lit before.
        if (j != grade - 1 || !g.obj_FxStarPos) continue;
        // The new grade's star gets the effect, at the star and at its own scale.
        if (GameObject* fx = ResourceLoader::LoadInst("direction", "fx_UI_CharUpgrade_Star")) {
            fx->transform()->SetParent(g.obj_FxStarPos->transform(), false);
            fx->transform()->set_localPosition(engine::Vector3::zero());
            starFx_ = fx;
        }
    }
}

engine::Routine UICharUpgradeDirCom::SetCharacter(int32_t unitId, bool isMonster) {
    if (GameObject* holder = tr_CharPos.get()) Util::UI::DestoryChildren(holder->transform());
    // Gives the destroyed children time to go before the new model is put under the same holder.
    co_await engine::WaitForEndOfFrame{};
    model_ = UnitModels::GetSkeletonMesh_(unitId, tr_CharPos.get(), false, isMonster, false, true, false, false, -1);
    if (GameObject* model = model_.get()) {
        UnitModels::SetSkeletonOrderlayer(model, 22, "UIUp");
        if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
            setting->SetUI(EUtil::RTexturePosType::UIBase);
    }
    UIFigureView::Show(model_.get(), 260.0f);
}

// Counts the stars whose own active flag is set, even if a parent is hidden. The result is 0 until
// GradeEffect's wait is over, and then the grade, limited to kStars.
int32_t UICharUpgradeDirCom::LitStars() const {
    int32_t n = 0;
    for (const auto& g : gradeObjs)
        if (g.obj_Grade && g.obj_Grade->activeSelf()) ++n;
    return n;
}

void UICharUpgradeDirCom::OnDestroyAfter() {
    // The callback is moved out and the member emptied before the call, so a callback that leads
    // back here cannot be run twice. The explicit null is needed because a moved-from
    // std::function has no guaranteed state.
    auto callback = std::move(closeCallback);
    closeCallback = nullptr;
    if (callback) callback();
}

// ---- the new costume or unit --------------------------------------------------------------------

void UIDirection_ChNew::OnStartAfter() {
    // Initialize sets this flag as well, so it holds whichever of the two runs first.
    IsFullScreenPopup = true;
}

// Presents a unit when costumeID is 0, otherwise a costume. A costume replaces the name,
// description, model and band picture, while rarity, job and backdrop still come from the unit's
// row. If the costume has no row, the unit's own values are used.
void UIDirection_ChNew::Initialize(int32_t unitID, int32_t costumeID) {
    // Raised before anything else so that taps are ignored from the start; CharColorEffect lowers
    // it when the fade is done.
    isEffectPlay = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    if (GameObject* holder = tr_Character.get()) Util::UI::DestoryChildren(holder->transform());
    // Needed because neither branch below sets a model when there is no row at all. With an empty
    // model_ the colour steps do nothing.
    model_.reset();
    _unitID = unitID;
    _costumeID = costumeID;
    const auto row = UnitDataBase::GetUnitMetaData(unitID);
    std::string name = row ? row->NameID : std::string(), desc = row ? row->DescID : std::string();
    const auto costume = costumeID != 0 ? CostumeDataBase::I().GetCostumeData(costumeID) : std::nullopt;
    if (costume) {
        name = costume->NameID;
        desc = costume->Desc;
        model_ = UnitModels::GetSkeletonMesh(costume->MeshName, tr_Character.get());
    } else if (row) {
        model_ = UnitModels::GetSkeletonMesh(row->MeshName, tr_Character.get());
    }
    if (GameObject* model = model_.get())
        if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
            setting->SetUI(EUtil::RTexturePosType::UIBase);
    UIFigureView::Show(model_.get(), 260.0f);
    engine::Show(obj_CostumeLabel, costume.has_value());
    engine::ui::SetText(label_Name, qoLocalization::Get(name));
    engine::ui::SetText(label_Desc, qoLocalization::Get(desc));
    if (row && rarity) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), row->Rarity);
    if (row)
        if (auto* job = spr_JobIcon.get())
            job->set_spriteName(UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(row->JobType)));
    // A costume has one band picture of its own, while a unit takes the first entry that matches
    // its rarity. If none matches, the name stays empty and the bands keep the textures they have.
    std::string bg;
    if (costume) {
        bg = costumeBGName;
    } else if (row) {
        for (const auto& r : rarityBGNames)
            if (r.rarity == row->Rarity) {
                bg = r.tex_TobBottomBGName;
                break;
            }
    }
    if (!bg.empty())
        if (auto texture = UI::LoadTexture("image", bg)) {
            if (tex_RarityBottom) tex_RarityBottom->mainTexture = texture;
            if (tex_RarityTop) tex_RarityTop->mainTexture = texture;
        }
    if (row && !row->ObtainBg.empty() && tex_CharOptainBG)
        if (auto texture = UI::LoadTexture("image", row->ObtainBg)) tex_CharOptainBG->mainTexture = texture;
    // Runs after the model has been created, because it walks the holder's children and a model
    // added later would keep its old layer.
    if (GameObject* holder = tr_Character.get()) CFunc::ChangeLayerAllChild(holder, 22, true, true);
    if (GameObject* model = model_.get()) UnitModels::SetSkeletonOrderlayer(model, 14, "UIPopupBase");
    // The two coroutines run side by side and neither waits for the other: the first unlocks
    // closing when its fade ends, the second brings the balloon after 2.5 seconds.
    StartCoroutine(CharColorEffect());
    StartCoroutine(AfterDelay(kNewCostumeAfter));
}

// Sets both tints of the model as opaque greys. In the tint shader _Color scales the bright parts
// and _Black lifts the dark ones, so (0, 0) is a black silhouette, (1, 1) a white one and (1, 0)
// the model in its normal colours. Without a model it does nothing, so the coroutine need not
// check.
void UIDirection_ChNew::SetModelColour(float colour, float black) {
    GameObject* model = model_.get();
    if (!model) return;
    UnitModels::SetCharColor(model, "_Color", {colour, colour, colour, 1});
    UnitModels::SetCharColor(model, "_Black", {black, black, black, 1});
}

// The model emerges from its silhouette: black, then white with a dark tint that fades to black.
engine::Routine UIDirection_ChNew::CharColorEffect() {
    SetModelColour(0, 0);
    co_await engine::WaitForSeconds{charColorWaitTime};
    SetModelColour(1, 1);
    // The fade needs the tint shader's separate dark colour.
    if (GameObject* model = model_.get())
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
            if (r && r->sharedMaterial) r->sharedMaterial->shader = kTintShader;
    for (int32_t i = 0; i < kNewCostumeFadeSteps; ++i) {
        // The dark colour goes 1.0, 0.95, 0.90 and so on down to 0.05 at step 19. The loop does
        // not reach 0, which is why the call after it is needed.
        SetModelColour(1, 1.0f - static_cast<float>(i) * 0.05f);
        co_await engine::WaitForSeconds{kNewCostumeFadeStep};
    }
    SetModelColour(1, 0);
    if (GameObject* model = model_.get()) UnitModels::SetCharHaveColor(model);
    // Cleared last, so the first tap accepted finds the model in its final colours.
    isEffectPlay = false;
}

engine::Routine UIDirection_ChNew::AfterDelay(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    After();
}

void UIDirection_ChNew::After() {
    engine::Show(obj_CostumeLabel, _costumeID != 0);
    engine::Show(balloon_Get, true);
    // The unit's line on being got: its words in this screen's balloon, its clip on voice_Get.
    std::string animation, clip, words;
    UnitFormulas::GetMyUnitStoryData(_unitID, EUtil::CostumeCheck::MyCheck, EUtil::DialogueType::GetUnit, animation, clip,
                                     words, false);
    engine::ui::SetText(label_Balloon, words);
    // A line may come without a clip; its words are shown all the same.
    if (!clip.empty()) CFunc::SetEventVoice(clip, voice_Get.get());
}

void UIDirection_ChNew::OnClick_Exit() {
    if (isEffectPlay) return;
    Close();
}

void UIDirection_ChNew::OnDisableAfter() {
    // The screen can be disabled by something other than its own button while the fade is still
    // running. Restoring the plain colours here keeps the model from being left as a silhouette.
    SetModelColour(1, 0);
    if (GameObject* model = model_.get()) UnitModels::SetCharHaveColor(model);
}

void GetCostumeEvent::Show() {
    CustomEvent::Show();
    const int32_t unitId = costumeData ? costumeData->UnitID : 0;
    // A missing row is logged but does not stop the event: the screen still opens, with unit id 0.
    if (!costumeData) Debug::LogError("GetCostumeEvent: no costume row " + std::to_string(costumeId));
    // The popup receives only a weak reference, so it does not keep the event alive.
    UIDirection_ChNew::SetActive(true, weak_from_this());
    UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
    if (!p) {
        // With no popup there is no screen whose closing could finish the event, so it ends itself
        // here.
        End();
        return;
    }
    p->Initialize(unitId, costumeId);
}

// ---- the elevation stars and the level-up stats ----------------------------------------------------

namespace {

// Skipping waits until the fade has brought the screen more than half into view.
bool FadeShown(const engine::Ref<engine::ui::UITexture>& fade) {
    const engine::ui::UITexture* t = fade.get();
    // A missing fade texture counts as not shown, so taps are ignored then. The comparison is
    // strict: an alpha of exactly 0.5 still refuses.
    return t && t->alpha() > 0.5f;
}

}  // namespace

void ChElevateEffect::SetGradeInfo(int32_t value, std::function<void(int32_t)> skip) {
    grade = value;
    skip_ = std::move(skip);
    StartCoroutine(StarEffect());
}

void ChElevateEffect::OnClick_Skip() {
    // The callback stays set after use, so repeated taps call it again with the same grade; it has
    // to cope with that.
    if (skip_ && FadeShown(tex_Fade)) skip_(grade);
}

// Creates one hidden star per grade, reveals them all together after StarwaitTime and clears the
// grid after a further StarDeleteWaitTime. Without a grid it ends at once.
engine::Routine ChElevateEffect::StarEffect() {
    engine::ui::UIGrid* grid = grid_ResultGrade.get();
    if (!grid) co_return;
    Util::UI::DestoryChildren(grid->transform());
    // Held as Refs because the stars must be looked up again after the wait, when some may already
    // have been destroyed.
    std::vector<engine::Ref<GameObject>> stars;
    for (int32_t i = 0; i < grade; ++i) {
        GameObject* star = ResourceLoader::LoadInst(kStarBundle, kStarTemplate);
        // A star that fails to load is left out, so the row is shorter but the effect still plays.
        if (!star) continue;
        star->transform()->SetParent(grid->transform(), false);
        star->SetActive(false);
        stars.emplace_back(star);
    }
    grid->Reposition();
    co_await engine::WaitForSeconds{StarwaitTime};
    for (auto& star : stars)
        if (GameObject* s = star.get()) s->SetActive(true);
    co_await engine::WaitForSeconds{StarDeleteWaitTime};
    // The grid is fetched again instead of reusing the earlier pointer, which may no longer be
    // valid after two waits.
    if (engine::ui::UIGrid* g = grid_ResultGrade.get()) Util::UI::DestoryChildren(g->transform());
}

void ChLvUpEffect::SetStatInfo(int32_t ap, int32_t hp, int32_t level, std::function<void()> skip) {
    skip_ = std::move(skip);
    auto write = [](const engine::Ref<engine::ui::UILabel>& label, int32_t value, engine::ui::UILabel::Alignment a) {
        if (engine::ui::UILabel* l = label.get()) {
            l->alignment = a;
            l->set_text(std::to_string(value));
        }
    };
    // Attack and health are aligned right so that their last digits line up whatever their length;
    // the level stands alone and is centred.
    write(label_AP, ap, engine::ui::UILabel::Alignment::Right);
    write(label_HP, hp, engine::ui::UILabel::Alignment::Right);
    write(label_Level, level, engine::ui::UILabel::Alignment::Center);
}

void ChLvUpEffect::OnClick_Skip() {
    if (skip_ && FadeShown(tex_Fade)) skip_();
}

void UnitElevateEffect::SetInfo(int32_t unitID) {
    const qoTables* t = RPro::LT();
    const auto unit = t ? t->GetUnit(unitID) : nullptr;
    if (!unit) {
        Debug::LogError("UnitElevateEffect: no record of unit " + std::to_string(unitID));
        return;
    }
    // The record must already have its new grade, because the gain is measured from one grade
    // below it at the same synced level.
    const int32_t level = unit->SyncLevel(), grade = unit->Grade;
    const auto now = UnitStat::GetStatValue(unitID, false, level, grade, 0, 1.0f, 1.0f);
    const auto before = UnitStat::GetStatValue(unitID, false, level, grade - 1, 0, 1.0f, 1.0f);
    // Takes a StatInfo getter and returns its rise over the lower grade. Each value loses its
    // fraction before the subtraction, so 150.6 against 120.9 gives 150 - 120 = 30, not 29.
    // Without current stats the gain is 0, and without lower-grade stats the whole current value
    // counts as gain.
    const auto gain = [&](auto stat) -> int64_t {
        if (!now) return 0;
        return static_cast<int64_t>(((*now).*stat)()) - (before ? static_cast<int64_t>(((*before).*stat)()) : 0);
    };
    engine::ui::SetText(label_Level, base::CsFormat::Format(qoLocalization::Get("Lab_star"), 1));
    engine::ui::SetText(label_AP, base::CsFormat::Format("{0} +{1}", qoLocalization::Get("Txt_AP"), gain(&qoDB::StatInfo::AP)));
    engine::ui::SetText(label_HP, base::CsFormat::Format("{0} +{1}", qoLocalization::Get("Txt_HP"), gain(&qoDB::StatInfo::HP)));
}

// ---- the story's upgrade presentation ---------------------------------------------------------------

void UIUpGradeCh_Direction::SetActive(bool active) {
    if (active) {
        // Opening again while an instance lives changes nothing, so there is at most one.
        if (s_inst) return;
        GameObject* go = UIPopupBase_::CreateFromTemplate(kBundle, kTemplate, kTemplate);
        s_inst = go ? go->GetComponent<UIUpGradeCh_Direction>() : nullptr;
        if (go) go->AddComponent<EscapeReceiver>()->nDepth = 20;
        return;
    }
    if (UIUpGradeCh_Direction* p = s_inst.get()) {
        // Disabling the object leads to OnDisable, which empties s_inst, so the rest of this block
        // works through p. The reset below covers the case where OnDisable did not run.
        p->gameObject()->SetActive(false);
        engine::Object::Destroy(p->gameObject());
    }
    s_inst.reset();
}

bool UIUpGradeCh_Direction::GetActive() {
    UIUpGradeCh_Direction* p = s_inst.get();
    // Stricter than asking whether an instance exists: one that is hidden, itself or through a
    // parent, is not active. The back-key hooks use both questions.
    return p && p->gameObject()->activeInHierarchy();
}

void UIUpGradeCh_Direction::SetEnable(bool flag) {
    if (UIUpGradeCh_Direction* p = s_inst.get()) p->set_enabled(flag);
}

void UIUpGradeCh_Direction::OnDisable() {
    // Only the current instance clears the reference. An older one disabled late must not wipe out
    // its successor.
    if (s_inst.get() == this) s_inst.reset();
}

void UIUpGradeCh_Direction::SetUpgradeInfo(std::shared_ptr<qoDB::Unitinfo> info) {
    unitInfo = std::move(info);
    StartCoroutine(OnResult());
}

engine::Routine UIUpGradeCh_Direction::OnResult() {
    // Decided before the wait, so a change to the record in the meantime does not alter the
    // outcome. Without a record it counts as not first.
    const bool isFirst = unitInfo && UnitFormulas::IsFirstUnitUpgrade(*unitInfo, false);
    co_await engine::WaitForSeconds{activeWaitDirectionTime};
    if (isFirst) DirectionChType = EUtil::DirectionChType::ChNew;
}

void UIUpGradeCh_Direction::Close_OnClick() {
    // While new unit ids are still waiting in the hand-over, only the presentation closes and the
    // scene is left alone. Otherwise the scene decides what follows: a battle is reset and the
    // lobby requested, a lobby after a sweep goes on with the story, and any other case goes to
    // the popup manager, including a lobby without a sweep.
    if (CFunc::HandOver.UnitNewIds.empty()) {
        StageManager* stage = Managers::IsInstance() ? Managers::I()->StageMgr() : nullptr;
        if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::BattleZone) {
            // The battle state is cleared before the lobby is requested, so the request does not
            // go out with the old battle still set.
            if (stage) stage->ResetBattleInfo();
            if (SocketManager* socket = Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr) socket->SendLobby();
        } else if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::Lobby && CFunc::HandOver.IsSweepAfter) {
            if (stage) stage->SetStoryAfter();
        } else if (PopupManager* popups = PopupManager::Live()) {
            popups->PopupOpen(false);
        }
    }
    // Comes last because it destroys the object this method is running on; nothing after it should
    // touch a member.
    SetActive(false);
}

// Installs the functions through which the back-key handling and the story reach this screen. It
// has to run before either of them relies on these hooks.
void UnitPresentations::WireHooks() {
    // While it shows, the back key is its own: outside tutorials it closes it.
    EscapeSender::neighbours().unitUpgradePresentationExists = [] { return UIUpGradeCh_Direction::GetInst() != nullptr; };
    // This hook acts as well as answers: when the presentation is showing, it passes the key press
    // to the sender's own check and returns true.
    EscapeSender::neighbours().unitUpgradePresentationActive = [] {
        if (!UIUpGradeCh_Direction::GetActive()) return false;
        if (EscapeSender* sender = EscapeSender::Inst()) sender->CheckUpGradeCh_Direction();
        return true;
    };
    EscapeSender::checks().upGradeChClose = [] {
        if (UIUpGradeCh_Direction* p = UIUpGradeCh_Direction::GetInst()) p->Close_OnClick();
    };
    Story::WaitNode::presentations().unitGrowth = [] {
        UIUpGradeCh_Direction::SetActive(true);
        UIUpGradeCh_Direction* p = UIUpGradeCh_Direction::GetInst();
        // Returns how many seconds the story should wait: one more than OnResult's own delay, so a
        // delay of 2 gives 3. If the screen could not be created the wait is 0.
        return p ? p->activeWaitDirectionTime + 1.0f : 0.0f;
    };
}
