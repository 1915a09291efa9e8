/*
 * Works out what the guild war screens show and allow: texts, member order and counts, picture
 * names, attack refusals and the map's zoom. The plain functions take their input from the
 * arguments, the language texts or the loaded tables. FieldZoom keeps its state between frames,
 * and the caller drives it in a fixed order: touches, ZoomStep, ChangePos, then ZoomStateChange.
 * Pinches and the button zoom both write size, and the position's bounds depend on size, so the
 * clamping has to come after both.
 */
#include "screens/guildwar/GuildWarUi.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/CsFormat.h"
#include "data/GuildDataBase.h"
#include "ui/framework/UI.h"
#include "data/qoLocalization.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace GuildWarUi {

int32_t Tickets() {
    const qoTables* t = RPro::LT();
    // Without tables the count is 0, which AttackErrorKey answers with a refusal.
    return t ? t->GetUserTicketAmount(kTicketId) : 0;
}

void SortBattlePower(MemberList& members) {
    std::stable_sort(members.begin(), members.end(), [](const std::shared_ptr<Member>& a, const std::shared_ptr<Member>& b) {
        // Empty entries go last and two empty ones compare equal; answering true both ways round
        // would break the strict order std::stable_sort needs.
        if (!a || !b) return static_cast<bool>(a) && !b;
        if (a->JoinState != b->JoinState) return a->JoinState > b->JoinState;
        const bool campA = a->CampID > 0, campB = b->CampID > 0;
        if (campA != campB) return campA;
        if (a->BattlePower != b->BattlePower) return a->BattlePower > b->BattlePower;
        return a->UserID < b->UserID;
    });
}

MemberCounts Count(const MemberList& members) {
    using JS = Member::GuildBattleMemberState;
    MemberCounts c;
    for (const auto& m : members) {
        if (!m) continue;
        if (m->JoinState != JS::None) ++c.joined;
        if (m->JoinState == JS::Join_Combat) ++c.attackers;
        // Deployment is counted apart from sign-up: a member with a camp adds to deployed and
        // deployedPower whatever its JoinState.
        if (m->CampID > 0) {
            ++c.deployed;
            c.deployedPower += m->BattlePower;
        }
    }
    return c;
}

std::string MatchGroupText(int32_t group) {
    if (group < 1) return "-";
    return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guildwar_MatchGroup"), group);
}

std::string EnterTimeText(int64_t secondsLeft) {
    const std::string format = qoLocalization::Get("Lab_StaminaTime_HM");
    if (secondsLeft <= 0) return "(" + qoLocalization::FormatOrText(format, 0, 0, 0) + ")";
    // Pads to two digits: 93784 seconds give 26, 03 and 04.
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return "(" + qoLocalization::FormatOrText(format, two(secondsLeft / 3600), two(secondsLeft / 60 % 60), two(secondsLeft % 60)) + ")";
}

int32_t GetCastleNum(int32_t campNumber) {
    if (campNumber >= 1 && campNumber <= 20) return (campNumber - 1) / 5;
    return 0;
}

engine::TexturePtr GetTowerTexture(bool my, bool destroyed, int32_t campNumber) {
    // Camp 7 is kind 1, so the player's own destroyed tower there is "Guildwar_Tower2_My_Destroy".
    const std::string name = "Guildwar_Tower" + std::to_string(GetCastleNum(campNumber) + 1) + (my ? "_My" : "_Enemy") +
                             (destroyed ? "_Destroy" : "");
    return UI::LoadTexture("image", name);
}

std::optional<GuildWarCampData> GetGuildWarCampDataFromIdx(int32_t campNumber) {
    const auto rows = GuildDataBase::I().GetAllGuildWarCampDatas();
    if (rows)
        for (const auto& row : *rows)
            if (row.id == campNumber) return row;
    return std::nullopt;
}

namespace {
std::string Plain(float v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f gives 0.1; 32 characters are enough for that form.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string LifeText(float life, float lifePoint) {
    return Plain(life) + "/" + Plain(lifePoint);
}

std::string AttackErrorKey(State warState, EUtil::GUILD_BATTLE_CAMP_STATE campState, int32_t tickets) {
    using CS = EUtil::GUILD_BATTLE_CAMP_STATE;
    // The first failing test names the reason, so a destroyed camp is reported as destroyed even
    // when no ticket is held.
    if (warState != State::Battle) return "Txt_Guildwar_No_War_Noty";
    if (campState == CS::FIGHT) return "Txt_Guildwar_Attack_Timing_Noty";
    if (campState == CS::DESTORY) return "Txt_Guildwar_Camp_Destruction";
    if (tickets >= 1) return {};
    return "Txt_Guildwar_Attack_Consumption_Noty";
}

int32_t AttackSlot(int32_t tickets) {
    return tickets == 2 ? 1 : 2;
}

// ---- the map's zoom ----

FieldZoom::ZoomState FieldZoom::CurZoomState() const {
    // With the default Config, sizes up to 0.7 are In, 1.5 to 2.0 are Out and those between are
    // Normal.
    if (size <= cfg.zoomInMaxValue) return ZoomState::In;
    if (cfg.zoomOutMinValue <= size && size <= cfg.maxZoomSize) return ZoomState::Out;
    return ZoomState::Normal;
}

void FieldZoom::Move(engine::Vector2 v) {
    position.x += v.x;
    position.y += v.y;
}

void FieldZoom::NoTouch() {
    first.reset();
    second.reset();
}

void FieldZoom::OneTouchMoved(engine::Vector2 touch, float h) {
    if (!first || second) {
        // Right after a pinch the finger left on the glass only records where it is.
        first = touch;
        second.reset();
        return;
    }
    // size is half the view's height in world units, so one pixel is 2 * size / h: at size 1 and h
    // 720, a drag of 36 pixels is 0.1.
    Move(-((*first - touch) * size / h * 2.0f));
    first = touch;
}

void FieldZoom::TwoTouches(engine::Vector2 a, engine::Vector2 b, float w, float h) {
    if (!second) {
        first = a;
        second = b;
        oldTouchDistance = (a - b).magnitude();
        return;
    }
    const float d = (a - b).magnitude();
    // Fingers moving apart give a factor below 1 and so a smaller view: 100 to 110 pixels gives
    // about 0.91. The default limits hold one frame to between 0.8 and 1.2.
    float factor = d > 0 ? oldTouchDistance / d : cfg.MaxOrthoSize;
    factor = std::max(std::min(factor, cfg.MaxOrthoSize), cfg.MinOrthoSize);
    float target = std::clamp(factor * size, cfg.minZoomSize, cfg.maxZoomSize);
    // The stored touches stay as they were, so at a zoom limit the fingers must come back past the
    // last distance that zoomed before size changes again.
    if (target == size) return;
    const engine::Vector2 screen{w, h};
    // Takes off the old midpoint's offset from the screen centre at the old size; the new
    // midpoint's is added at the new size, so size must change between the two moves.
    Move(-((*first + *second - screen) * size / h));
    size = std::clamp(target, cfg.minZoomSize, cfg.maxZoomSize);
    Move((a + b - screen) * size / h);
    first = a;
    second = b;
    oldTouchDistance = d;
}

void FieldZoom::ChangePos(float w, float h) {
    const float halfW = h > 0 ? size * (w / h) : size;
    const float halfH = size;
    float x = 0, y = 0;
    // The test also keeps std::clamp from getting a lower bound above its upper one, which is
    // undefined. At size 0.5 on 1280 x 720, halfW is about 0.89 and x stays within about 0.11 of
    // 0.
    if (cfg.minX + halfW < cfg.maxX - halfW) x = std::clamp(position.x, cfg.minX + halfW, cfg.maxX - halfW);
    if (cfg.minY + halfH < cfg.maxY - halfH) y = std::clamp(position.y, cfg.minY + halfH, cfg.maxY - halfH);
    position = {x, y, 0};
}

void FieldZoom::ZoomIn() {
    StartZoom(true);
}
void FieldZoom::ZoomOut() {
    StartZoom(false);
}

void FieldZoom::StartZoom(bool in) {
    isZoomed = true;
    zoomingIn_ = in;
    zoomT_ = 0;
    // A tap during a running zoom starts a new one from the size reached so far.
    zoomFrom_ = size;
    const ZoomState now = CurZoomState();
    if (in) zoomBound_ = now == ZoomState::Out ? cfg.startZoomSize : cfg.zoomInMaxValue;
    else zoomBound_ = now == ZoomState::In ? cfg.startZoomSize : cfg.maxZoomSize;
}

void FieldZoom::ZoomStep(float dt) {
    if (!isZoomed) return;
    // Judged by the starting size, so a zoom in that begins at or below zoomInMaxValue ends
    // without changing anything.
    const bool done = zoomingIn_ ? zoomFrom_ <= cfg.zoomInMaxValue : zoomFrom_ > cfg.maxZoomSize;
    if (zoomT_ >= cfg.zoomTime || done) {
        isZoomed = false;
        return;
    }
    zoomT_ += dt;
    // Zooming in from 1.0 aims at max(0.8, 0.7) = 0.8 and is at 0.9 halfway through zoomTime; from
    // 1.8, which is Out, it aims at max(1.44, 1.0) = 1.44.
    const float to = zoomingIn_ ? std::max(zoomFrom_ * cfg.zoomAmount, zoomBound_) : std::min(zoomFrom_ * cfg.maxZoomAmount, zoomBound_);
    const float k = cfg.zoomTime > 0 ? std::clamp(zoomT_ / cfg.zoomTime, 0.0f, 1.0f) : 1.0f;
    size = zoomFrom_ + (to - zoomFrom_) * k;
}

std::optional<FieldZoom::ZoomState> FieldZoom::ZoomStateChange() {
    const ZoomState now = CurZoomState();
    if (now == prevZoomState) return std::nullopt;
    prevZoomState = now;
    return now;
}

}  // namespace GuildWarUi

#include "base/SocketJSONObject.h"

namespace GuildWarUi {
bool FlagOf(const SocketJSONObject& arg, const char* name) {
    const auto v = arg.GetField(name);
    return v && v->IsBool() && v->b();
}
}  // namespace GuildWarUi
