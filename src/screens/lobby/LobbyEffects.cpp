/*
 * Shows a timed speech balloon over a followed transform, picks a pose word from an animation name
 * and fills the season record labels. SetBalLoonActive stores target and text and starts the
 * countdown; LifeTick then runs once a second and hides the object when remainTime runs out, while
 * LateUpdate keeps it over the target. showTime carries over between lines, so one long voice line
 * lengthens the later ones too.
 */
#include "screens/lobby/LobbyEffects.h"

#include <algorithm>
#include <cmath>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/UITools.h"
#include "engine/NamedCalls.h"
#include "state/OtherUsers.h"

TOV_REGISTER_CALL(UIBalloon, LifeTick);

void UIBalloon::SetBalLoonActive(int32_t unitId, const std::string& text, float soundLength, engine::Transform* follow) {
    if (unitId == 0) return;
    target = engine::Ref<engine::Transform>(follow);
    if (auto* l = Label_Word.get()) l->set_text(text);
    // Rounded to the nearest whole second, halves to the even one.
    if (soundLength > static_cast<float>(showTime)) showTime = static_cast<int32_t>(std::nearbyint(soundLength));
    // An inactive balloon takes the new text and target but starts no countdown, so it has to be
    // switched on before this call.
    if (gameObject()->activeInHierarchy()) StartLifeTime(showTime);
}

void UIBalloon::StartLifeTime(int32_t seconds) {
    // The earlier repeat goes first: left running, it would tick beside the new one and hide the
    // balloon early.
    CancelInvoke("LifeTick");
    remainTime = seconds;
    if (remainTime < 1) {
        gameObject()->SetActive(false);
        return;
    }
    InvokeRepeating("LifeTick", 1.0f, 1.0f);
}

// Counts down before looking, so the balloon hides showTime seconds after its last line.
void UIBalloon::LifeTick() {
    // From a remainTime of 4, the ticks at 1, 2, 3 and 4 seconds leave 3, 2, 1 and 0, and the
    // fourth hides it.
    --remainTime;
    if (remainTime < 1) {
        CancelInvoke("LifeTick");
        gameObject()->SetActive(false);
    }
}

void UIBalloon::LateUpdate() {
    engine::Transform* follow = target.get();
    if (!follow) return;
    engine::Camera* world = engine::ui::UITools::FindCameraForLayer(follow->gameObject()->layer());
    engine::Camera* gui = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    if (!world || !gui) return;
    const engine::Vector3 over = follow->position() + engine::Vector3(xPlusPos, yPlusPos, 0.0f);
    // Viewport coordinates are common to both cameras, so they carry the point from the world's
    // view into the interface's.
    const engine::Vector3 p = gui->ViewportToWorldPoint(world->WorldToViewportPoint(over));
    transform()->set_position({p.x, p.y, 0.0f});
    engine::Vector3 local = transform()->localPosition();
    // Whole inside the screen: a target near an edge does not push the words off it.
    const float halfW = engine::Screen::width() / 2.0f - halfWidth, halfH = engine::Screen::height() / 2.0f - halfHeight;
    local.x = std::round(std::clamp(local.x, -halfW, halfW));
    local.y = std::round(std::clamp(local.y, -halfH, halfH));
    transform()->set_localPosition({local.x, local.y, 0.0f});
}

std::string_view LobbyPoseFor(std::string_view name) {
    struct Pose {
        std::string_view word, pose;
    };
    static constexpr Pose poses[] = {{"idle", "Pose_idle"},         {"touch", "Pose_Touch"},
                                     {"angry", "Pose_idle_Angry"},  {"sad", "Pose_idle_Sad"},
                                     {"happy", "Pose_idle_Happy"},  {"surprised", "Pose_idle_Surprised"}};
    // The first word found wins, so table order matters: "touch_happy" gives Pose_Touch. The
    // search is case-sensitive, and a name without a listed word, an empty one included, falls
    // back to Pose_Touch.
    for (const Pose& p : poses)
        if (name.find(p.word) != std::string_view::npos) return p.pose;
    return "Pose_Touch";
}

void Profile_SeasonInfo::SetInfo(const qoDB::UserProfileRankInfo& info) {
    auto set = [](const engine::Ref<engine::ui::UILabel>& l, const std::string& text) {
        if (auto* label = l.get()) label->set_text(text);
    };
    set(label_PrevBestRanking,
        info.prevRank.first == 0 ? qoLocalization::Get("Txt_Rank_None") : CFunc::T(info.prevRank.first, true));
    set(label_PrevBestScore, CFunc::T(info.prevRank.second, true));
    set(label_CurrentBestRanking, CFunc::T(info.currentRank.first, true));
    set(label_CurrentBestScore, CFunc::T(info.currentRank.second, true));
    set(label_WinTotal, CFunc::T(info.winTotal, true));
    set(label_WinContinue, CFunc::T(info.winContinue, true));
    set(label_ScoreTatal, CFunc::T(info.socreTotal, true));
    set(label_WinRate, CFunc::T(info.winRate, true) + "%");
}
