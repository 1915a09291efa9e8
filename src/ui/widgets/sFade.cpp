/*
 * Fills the loading screen for a scene change. Setting picks a row of loading data, lets the raid
 * state, the mode just left and the config override its picture, then hands the row to
 * SetLodingCutImage for the cartoon panel. Its early exits either turn the screen black or leave
 * most of it as it was. Start reads the config values Setting uses, so a Setting that runs before
 * it ignores the custom picture. FixedUpdate steps the loading animation on its own.
 */
#include "ui/widgets/sFade.h"

#include "battle/rules/BattleEnums.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "enums/SystemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ResourceLoader.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "state/RPro.h"
#include "state/StageFlow.h"
#include "state/User.h"
#include "state/qoTables.h"

sFade::Hooks& sFade::hooks() {
    // Built on the first call and shared by all screens; either function may be unset, so Setting
    // tests each before calling it.
    static Hooks h;
    return h;
}

engine::TexturePtr sFade::LoadBuiltInTexture(std::string_view path) {
    GameAssetPtr asset = ResourceLoader::LoadBuiltIn(path);
    if (!asset) return nullptr;
    // A new object for each call that carries only a name: the asset's own, or the path when that
    // is empty.
    auto texture = std::make_shared<engine::Texture>();
    texture->name = asset->name.empty() ? std::string(path) : asset->name;
    return texture;
}

void sFade::Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Switches the whole object the component sits on, not just the component.
void sFade::Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void sFade::Start() {
    nCustomFade = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("CustomSceneFade"));
    CustomFadeImg = ConfigDataBase::I().GetConfigStringData("CustomSceneFadeImg");
}

void sFade::OnDisable() {
    // loadTexture holds only the last background that Setting loaded; the black and the cartoon
    // pictures are not kept in it.
    loadTexture.reset();
}

// Leaves the loading image, dust and tip alone, so Setting hides those itself before calling this.
// The texts and the cartoon go even when the black picture can't be loaded.
void sFade::SetBlack() {
    if (engine::TexturePtr black = LoadBuiltInTexture(kBlackTexture)) {
        if (auto* bg = uBg.get()) bg->mainTexture = black;
    } else {
        Debug::Log("Scene Loading Failed~!! : " + std::string(kBlackTexture), DLogType::Log);
    }
    if (auto* t = uTex.get()) t->set_text({});
    if (auto* t = uLoadingTip.get()) t->set_text({});
    Show(gLoadingCartoon, false);
}

void sFade::Setting(int32_t isTuto, int32_t LoadingID) {
    const std::string activeScene = engine::SceneManager::GetActiveScene().name();
    if (activeScene == CFunc::StartLoadingSceneName) {
        Show(imgLoading.get(), false);
        Show(gDust, false);
        Show(gTip, false);
        SetBlack();
        return;
    }
    const Hooks& h = hooks();
    std::vector<LoadingData> rows;
    // One non-zero argument is enough to look up by both. With both zero the player's next normal
    // story decides, and without player tables the rows stay empty.
    if (LoadingID != 0 || isTuto != 0) {
        rows = LoadingDataBase::I().GetLoadingDatas(isTuto, LoadingID);
    } else if (const qoTables* t = RPro::LT(); t && t->Userinfo) {
        rows = LoadingDataBase::I().GetLoadingDatas(
            StoryDataBase::GetNormalStoryPvEtoKingdom(t->Userinfo->nextNormalStoryPvEId));
    }
    Debug::Log(
        "sFade Setting isTuto : " + std::to_string(isTuto) + " LoadingID : " + std::to_string(LoadingID),
        DLogType::Log);

    StageFlow* stage = StageFlow::Current();
    // Leaves here without showing or hiding anything, so the screen keeps its earlier state.
    if (rows.empty() || (stage && stage->CurrentSceneType() == EUtil::SceneType::Loading)) return;
    if (stage && (stage->DestinationSceneType() == EUtil::SceneType::Title ||
                  stage->DestinationSceneType() == EUtil::SceneType::StartLoading)) {
        Show(gLoadingCartoon, false);
        return;
    }
    // An unset hook counts as no tutorial cleared and so gives the black screen.
    const int32_t tutorialId = h.lastClearTutorialID ? h.lastClearTutorialID() : 0;
    Debug::Log("sFade Tuto Index : " + std::to_string(tutorialId), DLogType::Log);
    if (tutorialId == 0) {
        Show(imgLoading.get(), false);
        Show(gDust, false);
        Show(gTip, false);
        SetBlack();
        return;
    }

    // Needed because an earlier call on this same screen may have hidden these three on a black
    // exit.
    Show(imgLoading.get(), true);
    Show(gDust, true);
    Show(gTip, true);
    // Every row can be picked, the last one included.
    const LoadingData& row = rows[static_cast<size_t>(CFunc::Range(0, static_cast<int32_t>(rows.size())))];

    const std::optional<int32_t> raidStage = h.worldRaidStage ? h.worldRaidStage() : std::nullopt;
    const bool hasRaid = raidStage.has_value();
    const bool raidFirstStage = hasRaid && raidStage.value() == 1;
    // Later choices win: the row's image, the raid picture for contents id 96, the picture of the
    // mode just left, then the custom one. The tip and the cartoon still come from the row.
    std::string picture = row.image;
    if (row.contentsId == 96 && hasRaid) picture = raidFirstStage ? "Loading_26" : "Loading_27";
    if (stage) {
        std::optional<std::string> modePicture;
        switch (stage->BeforeGameMode) {
            case GameMode::InfinityTower:
                modePicture = "Loading_18";
                break;
            case GameMode::DailyDungeon:
                modePicture = "Loading_07";
                break;
            case GameMode::WeeklyDungeon:
                modePicture = "Loading_05";
                break;
            case GameMode::AsyncPvpAttack:
                modePicture = "Loading_19";
                break;
            case GameMode::RealTimePvP:
            case GameMode::RealTimeAsyncPvP:
                modePicture = "Loading_20";
                break;
            case GameMode::MayHemArena:
                modePicture = "Loading_25";
                break;
            case GameMode::WorldRaid:
                // A missing raid state counts as the first stage here, whereas contents id 96
                // above keeps the row's picture in that case.
                modePicture = hasRaid && !raidFirstStage ? "Loading_27" : "Loading_26";
                break;
            default:
                break;
        }
        if (modePicture) {
            picture = *modePicture;
            // The mode is used up, so its picture shows for one change only. Modes without a
            // picture are not reset.
            stage->BeforeGameMode = GameMode::None;
        }
    }
    if (nCustomFade == 1 && activeScene == CFunc::StartSceneName) picture = CustomFadeImg;

    if (engine::TexturePtr texture = LoadBuiltInTexture("chapter_origin/" + picture)) {
        loadTexture = texture;
        if (auto* bg = uBg.get()) bg->mainTexture = texture;
    } else {
        Debug::Log("Scene Loading Failed~!! : " + picture, DLogType::Log);
    }
    if (auto* t = uTex.get()) t->set_text("Now Loading...");
    if (auto* t = uLoadingTip.get()) t->set_text(qoLocalization::Get(row.desc));
    SetLodingCutImage(row);
}

void sFade::SetLodingCutImage(const LoadingData& data) {
    // Clears the speech of an earlier row: after three lines, a row with one line must not leave
    // the second and third showing.
    for (const auto& label : uLoadingCutLabel) Show(label.get(), false);
    if (!uLoadingCutImage || !data.cutImage || data.cutImage->empty()) {
        Show(gLoadingCartoon, false);
        return;
    }
    if (engine::TexturePtr cut = LoadBuiltInTexture("Resource/LoadingImage/" + *data.cutImage))
        uLoadingCutImage->mainTexture = cut;
    // Uses the row's own image, so the panel's backdrop stays with the row even when Setting chose
    // another picture.
    if (engine::TexturePtr bg = LoadBuiltInTexture("chapter_origin/" + data.image)) {
        if (auto* b = uLoadingCutBgImage.get()) b->mainTexture = bg;
    }
    if (data.dialogue && !data.dialogue->empty()) {
        const auto& lines = *data.dialogue;
        const size_t xs = data.posX ? data.posX->size() : 0;
        const size_t ys = data.posY ? data.posY->size() : 0;
        for (size_t i = 0; i < uLoadingCutLabel.size(); ++i) {
            engine::ui::UILabel* label = uLoadingCutLabel[i].get();
            if (!label) continue;
            // Text and position are handled apart: with three labels, two lines and one coordinate
            // pair, the first is shown and moved, the second is shown where it stood and the third
            // stays hidden.
            if (i < lines.size()) {
                Show(label, true);
                label->set_text(qoLocalization::Get(lines[i]));
            }
            if (i < xs && i < ys)
                label->transform()->set_localPosition({(*data.posX)[i], (*data.posY)[i], 0.0f});
        }
    }
    Show(gLoadingCartoon, true);
}

void sFade::FixedUpdate() {
    engine::ui::UITexture* image = imgLoading.get();
    if (!image || !image->gameObject()->activeSelf() || imgAni.empty()) return;
    // Wrapping before the read keeps the index valid even if imgAni has become shorter. Three
    // frames run 0, 1, 2, 0; while the image is hidden the count stands still.
    if (nImgCnt >= static_cast<int32_t>(imgAni.size())) nImgCnt = 0;
    image->mainTexture = imgAni[static_cast<size_t>(nImgCnt)];
    ++nImgCnt;
}

TOV_HOOK_STRUCT("sFade::Hooks", sFade::hooks(),
                lastClearTutorialID, worldRaidStage);
