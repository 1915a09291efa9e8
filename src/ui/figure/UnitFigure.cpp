/*
 * Draws units as jointed flat figures described in JSON. ParseFigureModel turns a description into
 * a FigureModel and LoadFigureModel keeps the result by mesh name; a UnitFigure is given a model,
 * plays its clips by name and moves the clip time on in Update. AppendShapes samples the pose at
 * that time, sets up a Frame that maps figure coordinates (u forward, v up, in figure heights) to
 * the world, and lets a Painter emit lines and balls from back to front. The kept models are one
 * static map without a lock, so loading and clearing belong on one thread.
 */
#include "ui/figure/UnitFigure.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "base/SocketJSONObject.h"
#include "core/CFunc.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/BoardShapes.h"

namespace Figure {

namespace {

using engine::Color;
using engine::Vector3;
using engine::render::BoardShape;

constexpr float kDeg = 3.14159265358979f / 180.0f;

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Blends channel by channel. A channel left out here would fall back to its default between keys,
// even when both keys set it.
Pose MixPose(const Pose& a, const Pose& b, float t) {
    Pose p;
    p.bob = Mix(a.bob, b.bob, t);
    p.lunge = Mix(a.lunge, b.lunge, t);
    p.lean = Mix(a.lean, b.lean, t);
    p.fall = Mix(a.fall, b.fall, t);
    p.armFront = Mix(a.armFront, b.armFront, t);
    p.armBack = Mix(a.armBack, b.armBack, t);
    p.legFront = Mix(a.legFront, b.legFront, t);
    p.legBack = Mix(a.legBack, b.legBack, t);
    p.weapon = Mix(a.weapon, b.weapon, t);
    p.squash = Mix(a.squash, b.squash, t);
    p.alpha = Mix(a.alpha, b.alpha, t);
    return p;
}

// A missing object, a missing field and a value of another type all give the fallback without an
// error, so "height": "2" as a string counts as absent.
float Num(const SocketJSONObject::Ptr& o, std::string_view name, float fallback) {
    SocketJSONObject::Ptr f = o ? o->GetField(name) : nullptr;
    return f && f->IsNumber() ? static_cast<float>(f->n()) : fallback;
}

// Channels a key doesn't name take the rest pose's value, not that of the key before it, so a held
// arm has to be repeated in each key.
Pose ParsePose(const SocketJSONObject::Ptr& o) {
    Pose p;
    p.bob = Num(o, "bob", p.bob);
    p.lunge = Num(o, "lunge", p.lunge);
    p.lean = Num(o, "lean", p.lean);
    p.fall = Num(o, "fall", p.fall);
    p.armFront = Num(o, "armFront", p.armFront);
    p.armBack = Num(o, "armBack", p.armBack);
    p.legFront = Num(o, "legFront", p.legFront);
    p.legBack = Num(o, "legBack", p.legBack);
    p.weapon = Num(o, "weapon", p.weapon);
    // The lower bound matters: Frame::At divides by the root of squash, and zero would send the
    // points to infinity.
    p.squash = std::clamp(Num(o, "squash", p.squash), 0.2f, 3.0f);
    p.alpha = std::clamp(Num(o, "alpha", p.alpha), 0.0f, 1.0f);
    return p;
}

std::unordered_map<std::string, std::shared_ptr<const FigureModel>>& Kept() {
    static std::unordered_map<std::string, std::shared_ptr<const FigureModel>> kept;
    return kept;
}

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The figure's frame on screen: feet, the screen's right and up axes in world units of one
// figure height, the facing sign and the turn's narrowing.
struct Frame {
    Vector3 feet;
    Vector3 right;  // one figure height along screen-right, times facing and narrowing
    Vector3 up;     // one figure height along screen-up
    float pxPerHeight = 1.0f;
    Pose pose;
    Vector3 At(float u, float v) const {
        // squash about the feet, tip backwards about the feet, then lunge and bob
        const float sq = pose.squash;
        // Flattening widens the figure: a squash of 0.64 multiplies heights by 0.64 and divides
        // widths by 0.8, making them 1.25 times as wide.
        u /= std::sqrt(sq);
        v *= sq;
        const float a = -pose.fall * kDeg;
        const float ru = u * std::cos(a) - v * std::sin(a);
        const float rv = u * std::sin(a) + v * std::cos(a);
        // Lunge and bob are added after the tip, so they still move the figure along the screen's
        // axes while it is lying down.
        return feet + right * (ru + pose.lunge) + up * (rv + pose.bob);
    }
};

// Turns parts given in figure coordinates into board shapes. In the outline pass the same parts
// come out in one colour and a little larger, so that the normal pass drawn over them leaves just
// a rim.
struct Painter {
    std::vector<BoardShape>& out;
    const Frame& f;
    Color tint;
    float alpha;
    bool outlinePass = false;
    Color outlineColor;
    float outlinePx = 0.0f;

    Color Paint(Color c) const {
        if (outlinePass) return {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * alpha};
        // The tint's alpha is its strength, not an opacity: (1, 0, 0, 0.5) over white gives (1,
        // 0.5, 0.5), and the part keeps its own alpha until the figure's is multiplied in.
        if (tint.a > 0.0f) c = Color::Lerp(c, Color(tint.r, tint.g, tint.b, c.a), std::clamp(tint.a, 0.0f, 1.0f));
        c.a *= alpha;
        return c;
    }
    // A limb from a to b (figure coordinates), width in figure heights.
    void Limb(float ua, float va, float ub, float vb, float width, Color c) const {
        BoardShape s;
        s.kind = BoardShape::Kind::Line;
        s.corners[0] = f.At(ua, va);
        s.corners[1] = f.At(ub, vb);
        // For a line this value is the full width, so the rim is added twice, once for each side;
        // a ball's radius takes it once. With a 3 px outline a 10 px limb becomes 16 and a 10 px
        // radius 13. The floor of one pixel keeps thin parts visible on small figures.
        s.radius = std::max(1.0f, width * f.pxPerHeight) + (outlinePass ? 2.0f * outlinePx : 0.0f);
        s.color = Paint(c);
        out.push_back(std::move(s));
    }
    void Ball(float u, float v, float radius, Color c) const {
        BoardShape s;
        s.kind = BoardShape::Kind::Unit;
        s.position = f.At(u, v);
        // A ball stays round under squash, its radius scaled by the root: 0.64 gives 0.8.
        s.radius = std::max(1.0f, radius * f.pxPerHeight * std::sqrt(f.pose.squash)) + (outlinePass ? outlinePx : 0.0f);
        s.color = Paint(c);
        out.push_back(std::move(s));
    }
};

struct Joint {
    float u, v;
};

// Angles are absolute in figure coordinates, not relative to the limb before. A leaning body
// therefore moves the shoulder but doesn't turn the arms. From the hip (0, 0.46), 90 degrees and
// length 0.1 lead to (0.1, 0.46).
Joint Along(Joint from, float angleDeg, float length) {
    // angle 0 points down, 90 forward, 180 up
    const float a = angleDeg * kDeg;
    return {from.u + std::sin(a) * length, from.v - std::cos(a) * length};
}

// Places the joints outward from the hip, then emits the parts from back to front; the order of
// the calls alone decides what covers what. Upright, the human parts add up to about one figure
// height: neck at 0.76, head centre at 0.895, top of the head at 1.01.
void DrawHumanoid(const FigureModel& m, const Painter& p) {
    const Pose& pose = p.f.pose;
    const bool golem = m.body == BodyKind::Golem;
    const float w = m.width;
    const float limb = (golem ? 0.13f : 0.085f) * w;
    // Equal to the human leg length, so a leg at angle 0 ends exactly at the feet, v = 0.
    const Joint hip{0.0f, 0.46f};
    const Joint neck = Along(hip, 180.0f - pose.lean, golem ? 0.3f : 0.3f);
    const float headR = golem ? 0.09f : 0.115f;
    // The head follows half the lean: at lean 20 the torso points along 160 degrees and the head
    // along 170.
    const Joint head = Along(neck, 180.0f - pose.lean * 0.5f, headR + 0.02f);
    const Joint shoulder = Along(hip, 180.0f - pose.lean, 0.26f);
    const float legLen = golem ? 0.42f : 0.46f;
    const float armLen = golem ? 0.36f : 0.3f;
    const Color legs = m.ColorOf("legs"), body = m.ColorOf("body"), skin = m.ColorOf("skin");
    const Color weaponC = m.ColorOf("weapon"), accent = m.ColorOf("accent");

    // back limbs first, a shade darker
    const Joint footB = Along(hip, pose.legBack, legLen);
    p.Limb(hip.u, hip.v, footB.u, footB.v, limb, Darker(legs, 0.75f));
    const Joint handB = Along(shoulder, pose.armBack, armLen);
    p.Limb(shoulder.u, shoulder.v, handB.u, handB.v, limb * 0.9f, Darker(golem ? body : skin, 0.75f));
    // The shield is on the back hand and is drawn before the body, which covers part of it. The
    // other weapons are in the front hand; a weapon name not tested here draws nothing and raises
    // no error.
    if (m.weapon == "shield") p.Ball(handB.u + 0.04f, handB.v, 0.12f, Darker(weaponC, 0.9f));
    // body and head
    p.Limb(hip.u, hip.v, neck.u, neck.v, (golem ? 0.3f : 0.19f) * w, body);
    p.Limb(hip.u - 0.01f, hip.v + 0.02f, hip.u + 0.01f, hip.v + 0.02f, (golem ? 0.28f : 0.2f) * w, Darker(body, 0.85f));
    p.Ball(head.u, head.v, headR, golem ? body : skin);
    // Smaller than the head and shifted back and up, so the face stays free at the front. It must
    // come after the head and before the eye.
    if (!golem) p.Ball(head.u - 0.03f, head.v + 0.04f, headR * 0.8f, m.ColorOf("hair"));
    // The floor matters for the golem: 0.09 * 0.18 is 0.0162 and is raised to 0.018, while the
    // human head gives 0.0207.
    p.Ball(head.u + headR * 0.55f, head.v + 0.01f, std::max(0.018f, headR * 0.18f), m.ColorOf("eye"));
    // front limbs and the weapon
    const Joint footF = Along(hip, pose.legFront, legLen);
    p.Limb(hip.u, hip.v, footF.u, footF.v, limb, legs);
    const Joint handF = Along(shoulder, pose.armFront, armLen);
    if (m.weapon == "sword") {
        // A quarter turn ahead of the arm: with the arm hanging at 0 the blade points forward,
        // with the arm forward at 90 it points up. The pose's weapon angle is added to that.
        const Joint tip = Along(handF, pose.armFront + 90.0f + pose.weapon, 0.42f);
        p.Limb(handF.u, handF.v, tip.u, tip.v, 0.04f, weaponC);
    } else if (m.weapon == "staff") {
        const Joint top = Along(handF, pose.armFront + 90.0f + pose.weapon, 0.4f);
        // 270 is opposite to the 90 used for the top, so the staff is one straight line of 0.6
        // with the hand a third of the way up.
        const Joint end = Along(handF, pose.armFront + 270.0f + pose.weapon, 0.2f);
        p.Limb(end.u, end.v, top.u, top.v, 0.035f, weaponC);
        p.Ball(top.u, top.v, 0.055f, accent);
    } else if (m.weapon == "bow") {
        const Joint top = Along(handF, pose.armFront + 180.0f + pose.weapon, 0.24f);
        const Joint low = Along(handF, pose.armFront + pose.weapon, 0.24f);
        p.Limb(top.u, top.v, handF.u + 0.05f, handF.v, 0.03f, weaponC);
        p.Limb(handF.u + 0.05f, handF.v, low.u, low.v, 0.03f, weaponC);
        p.Limb(top.u, top.v, low.u, low.v, 0.01f, accent);
    }
    // Drawn after the weapon, so the hand lies over the grip.
    p.Limb(shoulder.u, shoulder.v, handF.u, handF.v, limb * 0.9f, golem ? body : skin);
    if (golem) p.Ball(handF.u, handF.v, limb * 0.8f, accent);
}

// Has no joints, so the arm, leg and weapon channels have no effect here; lunge, bob, fall and
// squash still work through Frame::At.
void DrawSlime(const FigureModel& m, const Painter& p) {
    const Pose& pose = p.f.pose;
    const float w = m.width;
    const Color body = m.ColorOf("body");
    // Lean becomes a sideways shift, 0.1 at 25 degrees. The bottom ball doesn't take it, so the
    // slime bends over its base.
    const float lean = pose.lean * 0.004f;
    p.Ball(0.0f, 0.2f, 0.3f * w, Darker(body, 0.8f));
    p.Ball(lean, 0.32f, 0.26f * w, body);
    p.Ball(lean + 0.08f, 0.4f, 0.07f * w, m.ColorOf("accent"));
    p.Ball(lean + 0.14f * w, 0.36f, 0.045f, m.ColorOf("eye"));
    p.Ball(lean + 0.03f * w, 0.37f, 0.045f, m.ColorOf("eye"));
}

}  // namespace

// Holds the first pose before the first key and the last one after the last, and needs keys in
// time order, which ParseFigureModel enforces. With keys at 0 and 0.4, time 0.1 blends a quarter
// of the way. Two keys at the same time make a cut: that exact time shows the first, anything
// later starts from the second.
Pose Clip::At(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return MixPose(keys[i - 1].pose, keys[i].pose, t);
    }
    return keys.back().pose;
}

const Clip* FigureModel::FindClip(std::string_view clipName) const {
    auto it = clips.find(clipName);
    return it == clips.end() ? nullptr : &it->second;
}

// Accepts exactly seven characters: "#ff8000" gives 255, 128, 0. Short forms such as "#fff" and
// forms with alpha are refused.
std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        int n = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = text[1 + i * 2 + k];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nullopt;
            n = n * 16 + d;
        }
        v[i] = n;
    }
    return Color::FromBytes(v[0], v[1], v[2]);
}

// Never fails: a part without a colour is drawn grey, and the eye nearly black so that it stands
// out from a grey head.
Color FigureModel::ColorOf(std::string_view part) const {
    auto it = colors.find(std::string(part));
    if (it != colors.end()) return it->second;
    return part == "eye" ? Color::FromBytes(30, 30, 40) : Color::FromBytes(150, 150, 160);
}

// Stops at the first fault, writes the reason to error if one was given and returns nothing, so
// callers never see a half-read model. On success error is left untouched.
std::optional<FigureModel> ParseFigureModel(std::string_view json, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<FigureModel> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    auto doc = std::make_shared<SocketJSONObject>(json);
    if (!doc->IsObject()) return fail("not a JSON object");
    FigureModel m;
    doc->GetField(m.name, "name");
    if (m.name.empty()) return fail("no name");
    std::string body = "humanoid";
    doc->GetField(body, "body");
    if (body == "humanoid") m.body = BodyKind::Humanoid;
    else if (body == "slime") m.body = BodyKind::Slime;
    else if (body == "golem") m.body = BodyKind::Golem;
    else return fail("unknown body \"" + body + "\"");
    m.height = Num(doc, "height", m.height);
    m.width = Num(doc, "width", m.width);
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(m.height > 0.0f && m.height < 20.0f) || !(m.width > 0.0f && m.width < 10.0f))
        return fail("size out of range");
    doc->GetField(m.weapon, "weapon");
    if (SocketJSONObject::Ptr colors = doc->GetField("colors"); colors && colors->IsObject()) {
        for (const auto& key : colors->keys()) {
            const std::string name(key.view());
            SocketJSONObject::Ptr c = colors->GetField(name);
            std::optional<Color> color = c && c->IsString() ? ParseColor(c->str()) : std::nullopt;
            // One malformed colour refuses the whole figure. Part names are not checked: a
            // misspelt one is stored, and the real part gets its default from ColorOf.
            if (!color) return fail("colour \"" + name + "\" is not #rrggbb");
            m.colors[name] = *color;
        }
    }
    SocketJSONObject::Ptr clips = doc->GetField("clips");
    if (!clips || !clips->IsArray() || clips->Count() < 1) return fail("no clips");
    for (int i = 0; i < clips->Count(); ++i) {
        SocketJSONObject::Ptr c = (*clips)[i];
        if (!c || !c->IsObject()) return fail("a clip is not an object");
        Clip clip;
        c->GetField(clip.name, "name");
        clip.length = Num(c, "length", 0.0f);
        c->GetField(clip.loop, "loop");
        // A length of zero must not get through, because Advance takes the remainder by it.
        if (clip.name.empty() || !(clip.length > 0.0f && clip.length < 60.0f))
            return fail("clip " + std::to_string(i) + ": no name or a bad length");
        SocketJSONObject::Ptr keys = c->GetField("keys");
        if (!keys || !keys->IsArray() || keys->Count() < 1) return fail("clip " + clip.name + ": no keys");
        for (int k = 0; k < keys->Count(); ++k) {
            SocketJSONObject::Ptr key = (*keys)[k];
            if (!key || !key->IsObject()) return fail("clip " + clip.name + ": a key is not an object");
            PoseKey pk;
            // A time past the end is pulled back to it: t 1.5 in a clip of length 1 becomes 1. A
            // missing t counts as 0 and so fails the order check below if an earlier key has a
            // later time.
            pk.time = std::clamp(Num(key, "t", 0.0f), 0.0f, clip.length);
            pk.pose = ParsePose(key);
            if (!clip.keys.empty() && pk.time < clip.keys.back().time)
                return fail("clip " + clip.name + ": keys out of time order");
            clip.keys.push_back(pk);
        }
        const std::string name = clip.name;
        // A later clip with the same name replaces the earlier one.
        m.clips[name] = std::move(clip);
    }
    return m;
}

// Returns null when there is no usable description. A missing asset is silent; one that is no text
// or doesn't parse is logged.
std::shared_ptr<const FigureModel> LoadFigureModel(std::string_view meshName) {
    const std::string name(meshName);
    auto& kept = Kept();
    if (auto it = kept.find(name); it != kept.end()) return it->second;
    std::shared_ptr<const FigureModel> model;
    const std::string category = CFunc::IsCharacterBundle(name) ? "character" : "mob";
    const std::string asset = name + "_Figure";
    if (!name.empty() && ResourceLoader::Has(category, asset)) {
        GameAssetPtr a = ResourceLoader::Load(category, asset);
        if (a && a->kind == GameAsset::Kind::Text) {
            std::string why;
            if (std::optional<FigureModel> m = ParseFigureModel(a->text, &why))
                model = std::make_shared<const FigureModel>(std::move(*m));
            else
                Debug::LogError("[LoadFigureModel] " + asset + " does not read: " + why);
        } else {
            Debug::LogError("[LoadFigureModel] " + asset + " is not a figure description");
        }
    }
    // Failures are kept as null too, so a bad asset is read and logged once and not on every
    // request.
    kept[name] = model;
    return model;
}

// Figures already drawing keep their model through their own shared pointer; the next load of a
// name reads the asset again.
void ClearFigureModels() { Kept().clear(); }

void UnitFigure::SetModel(std::shared_ptr<const FigureModel> model) {
    model_ = std::move(model);
    clip_.clear();
    // This points into the model just replaced, so it must not survive the change. Until the next
    // Play the figure stands in the default pose.
    clipPtr_ = nullptr;
    time_ = 0.0f;
    playing_ = false;
}

bool UnitFigure::HasClip(std::string_view clipName) const { return model_ && model_->FindClip(clipName); }

// An unknown clip returns 0 and leaves the running one alone. The returned length ignores speed: a
// clip of 1.2 seconds at speed 2 returns 1.2 but ends after 0.6.
float UnitFigure::Play(std::string_view clipName, bool queueIdle, float speed, bool loop) {
    const Clip* clip = model_ ? model_->FindClip(clipName) : nullptr;
    if (!clip) return 0.0f;
    clip_ = clip->name;
    clipPtr_ = clip;
    time_ = 0.0f;
    speed_ = speed > 0.0f ? speed : 1.0f;
    playing_ = true;
    loop_ = loop || clip->loop;
    // A looping clip never ends, so there is nothing to queue the idle behind.
    queueIdle_ = queueIdle && !loop_;
    return clip->length;
}

Pose UnitFigure::CurrentPose() const { return clipPtr_ ? clipPtr_->At(time_) : Pose{}; }

void UnitFigure::SetOutline(bool on, Color color, float widthPx) {
    outline_ = on;
    outlineColor_ = color;
    outlineWidth_ = widthPx;
}

// Turns about the vertical axis only; height differences are dropped. A target (almost) at the
// figure's own spot gives no direction, and the old facing is kept. A target towards +z gives yaw
// 0, towards +x 90.
void UnitFigure::FaceTowards(Vector3 target) {
    Vector3 d = target - transform()->position();
    d.y = 0.0f;
    if (d.magnitude() < 1e-4f) return;
    const float yaw = std::atan2(d.x, d.z) / kDeg;
    transform()->set_rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}

// -1 when the figure looks towards screen left, otherwise 1, also when it looks straight at the
// camera or away. AppendShapes applies the same test, and the two have to agree.
float UnitFigure::FacingOnScreen(const engine::Camera& camera) const {
    const Vector3 forward = transform()->rotation() * Vector3::forward();
    const Vector3 right = camera.transform()->rotation() * Vector3::right();
    return Vector3::Dot(forward, right) < 0.0f ? -1.0f : 1.0f;
}

void UnitFigure::Update() { Advance(engine::Time::deltaTime()); }

void UnitFigure::Advance(float seconds) {
    if (!playing_ || !clipPtr_) return;
    time_ += seconds * speed_;
    if (time_ < clipPtr_->length) return;
    if (loop_) {
        // The remainder also handles a frame longer than the clip: time 1.3 in a clip of 0.5 goes
        // on at 0.3.
        time_ = std::fmod(time_, clipPtr_->length);
        return;
    }
    if (queueIdle_ && model_) {
        const std::string idle = model_->name + "_idle";
        if (const Clip* next = model_->FindClip(idle)) {
            // The overshoot carries into the idle, so no time is lost at the change: a clip of
            // length 1 reached at 1.1 starts the idle at 0.1. The speed given to Play carries over
            // as well.
            const float over = time_ - clipPtr_->length;
            clip_ = next->name;
            clipPtr_ = next;
            queueIdle_ = false;
            loop_ = next->loop;
            time_ = next->loop ? std::fmod(over, next->length) : std::min(over, next->length);
            return;
        }
    }
    // With no idle to follow, time stays pinned at the end and the figure holds its last pose.
    time_ = clipPtr_->length;
    playing_ = false;
}

// Adds to out without clearing it, in drawing order: shadow, outline, figure. Adds nothing without
// a model, at zero size or when fully transparent.
void UnitFigure::AppendShapes(std::vector<BoardShape>& out, const engine::Camera& camera) const {
    if (!model_) return;
    const engine::Transform* t = transform();
    const engine::Transform* ct = camera.transform();
    const float scale = std::fabs(t->lossyScale().y) * drawScale;
    const float h = model_->height * scale;
    if (h <= 0.0f) return;
    Frame f;
    f.feet = t->position() + footOffset;
    const Vector3 camRight = ct->rotation() * Vector3::right();
    const Vector3 camUp = ct->rotation() * Vector3::up();
    const Vector3 forward = t->rotation() * Vector3::forward();
    // Near 1 or -1 when the figure is seen from the side and 0 when it faces the camera or looks
    // away. The width factor below goes from 0.45 head-on to 1 once this reaches about 0.71; at
    // 0.5 it is 0.835.
    const float across = Vector3::Dot(forward, camRight);
    const float facing = across < 0.0f ? -1.0f : 1.0f;
    // a figure turned towards or away from the camera shows narrower
    const float narrow = 0.45f + 0.55f * std::min(1.0f, std::fabs(across) * 1.4f);
    f.right = camRight * (h * facing * narrow);
    f.up = camUp * h;
    const Vector3 a = camera.WorldToScreenPoint(f.feet);
    const Vector3 b = camera.WorldToScreenPoint(f.feet + f.up);
    // Positions are in world units but line widths and radii in pixels, so one figure height is
    // projected at the feet to get the ratio between them.
    f.pxPerHeight = std::max(1.0f, std::hypot(b.x - a.x, b.y - a.y));
    f.pose = CurrentPose();
    const float alpha = std::clamp(alpha_ * f.pose.alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;

    // the shadow on the ground, flat along the screen
    {
        // Placed straight from the feet and not through Frame::At, so the shadow stays where it is
        // while the body bobs, lunges or falls. It fades with the figure.
        BoardShape s;
        s.kind = BoardShape::Kind::Block;
        const Vector3 r = camRight * (h * 0.28f * model_->width), u = camUp * (h * 0.05f);
        s.corners[0] = f.feet - r - u;
        s.corners[1] = f.feet + r - u;
        s.corners[2] = f.feet + r + u;
        s.corners[3] = f.feet - r + u;
        s.color = Color(0.0f, 0.0f, 0.0f, 0.3f * alpha);
        out.push_back(std::move(s));
    }
    Painter p{out, f, tint_, alpha, false, Color::clear(), 0.0f};
    auto draw = [&](const Painter& painter) {
        if (model_->body == BodyKind::Slime)
            DrawSlime(*model_, painter);
        else
            DrawHumanoid(*model_, painter);
    };
    if (outline_) {
        Painter o = p;
        o.outlinePass = true;
        o.outlineColor = outlineColor_;
        o.outlinePx = outlineWidth_;
        // The whole outline goes down before any normal part; outlining part by part would leave
        // rims running across the body.
        draw(o);
    }
    draw(p);
}

}  // namespace Figure
