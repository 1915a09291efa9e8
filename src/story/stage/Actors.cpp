// The actors of the story stage and the actor manager (see StoryFlow.h).
#include <algorithm>
#include <cmath>

#include "core/CFunc.h"
#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "story/engine/StoryFlow.h"
#include "story/stage/ActorLobbyParts.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/UnitModels.h"

namespace Story {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The untinted colour: where Darken starts from and what Lighten goes back to.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Compares the channels, alpha included, with a tolerance of 1e-5, because the colours have been
// through float arithmetic.
bool Same(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
           std::fabs(a.a - b.a) < 1e-5f;
}

bool Live(const engine::Ref<Actor>& a) {
    return static_cast<bool>(a);
}

// Removes all entries of the actor, so a duplicate does not survive. Entries are compared by the
// pointer their reference gives now.
void Erase(std::vector<engine::Ref<Actor>>& list, const Actor* actor) {
    list.erase(std::remove_if(list.begin(), list.end(), [actor](const auto& r) { return r.get() == actor; }),
               list.end());
}

bool Holds(const std::vector<engine::Ref<Actor>>& list, const Actor* actor) {
    return std::any_of(list.begin(), list.end(), [actor](const auto& r) { return r.get() == actor; });
}

// Destruction waits for the end of the frame, and a conversation handed over in that frame may
// enter the same character: the actor is marked so that entry makes a new one.
void DestroyActor(Actor* actor) {
    // Read by Instantiate_Actor, which passes over marked actors when it looks for one to use
    // again.
    actor->destroyQueued = true;
    engine::Object::Destroy(actor->gameObject());
}

// The stand-in figure: one standing picture under the art root, named by the character's key
// (set when it is made), so each speaker shows as its own drawn figure.
void BuildActorFigure(GameObject& root) {
    using engine::ui::Build;
    GameObject* art = Build::Child(root, "Art");
    auto* skeleton = art->AddComponent<engine::SkeletonAnimation>();
    // The names cover "idle", which an entering actor mixes from, and the "Pose_idle" names that
    // emotions map to.
    skeleton->set_skeletonData(engine::MakeSkeletonData(
        "storyactor", {{"idle", 1.0f}, {"Pose_idle", 1.0f}, {"Pose_idle_none", 1.0f}, {"Pose_idle_Angry", 1.0f},
                       {"Pose_idle_Happy", 1.0f}, {"Pose_idle_Sad", 1.0f}, {"Pose_idle_Surprised", 1.0f}}));
    Build::At(Build::Sprite(art, "Figure", "story_actor_figure", 280, 520, 10), {0.0f, -2.0f, 0.0f});
    // Where the story's tutorial view puts a character: standing on the dialogue box.
    auto* preset = root.AddComponent<InitSetting>();
    preset->vUITutoPos = {0.0f, 30.0f, 0.0f};
}

// The initialiser exists for its side effect: it registers the figure's template during static
// initialisation. The value itself is never read.
[[maybe_unused]] const bool kFigure = [] {
    engine::Templates::Register(std::string(kActorFigureTemplate), BuildActorFigure);
    return true;
}();

// Gives the stand-in figure the character's picture.
void NameFigure(GameObject* copy, const std::string& key) {
    for (auto* s : copy->GetComponentsInChildren<engine::ui::UISprite>(true))
        if (s->spriteName() == "story_actor_figure") s->set_spriteName("story_actor_" + key);
}

GameObject* LoadCharacter(const std::string& key) {
    // The first tutorial's built-in assets carry no character templates.
    if (ReadDataManager::isFirstTutorial) return engine::Templates::Instantiate(kActorFigureTemplate);
    const char* category = CFunc::IsCharacterBundle(key) ? "charsp" : "mob";
    // Asked before loading, so that an unlisted key gives null without a load being tried.
    const bool listed = ResourceDataBase::HasInstance() && ResourceLoader::Has(category, key);
    return listed ? ResourceLoader::LoadInst(category, key) : nullptr;
}

}  // namespace

// ---- the actor ---------------------------------------------------------------------------------

void Actor::Awake() {
    // The first child is taken as the art, which Flip turns. A component added before its object
    // has children finds none here; Instantiate_Actor then fills the field in.
    if (transform()->childCount() > 0) child = GoRefS(transform()->GetChild(0)->gameObject());
}

void Actor::Update() {
    is_moving = false;
    // Completes Slide_Out: the actor is removed once its x is within 30 units of the target, y and
    // z not being compared. With a target x of 500, an x of 470 is near enough.
    if (remove_when_out_of_sight && std::fabs(transform()->localPosition().x - desired_position.x) <= 30.0f)
        ActorManager::Remove_Actor(actor_name);
}

// The gate for fades and tints: without a skeleton, both leave the actor's colour as it is.
bool Actor::HasSkeleton() const {
    return gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true) != nullptr;
}

void Actor::Apply() {
    // One colour is written to the widgets found, so a tint that a single widget had of its own is
    // replaced.
    for (auto* w : gameObject()->GetComponentsInChildren<engine::ui::UIWidget>(true)) w->set_color(color);
}

void Actor::SetAlpha(float a) {
    color.a = a;
    Apply();
}

void Actor::Fade_In(float beforeWait, float fadeSeconds) {
    // A fade still running has to stop first, or two coroutines would write the alpha in turn.
    StopAllCoroutines();
    if (!HasSkeleton()) return;
    // With both times at 0, or on an inactive object, the actor goes straight to full alpha.
    if ((beforeWait != 0.0f || fadeSeconds != 0.0f) && gameObject()->activeInHierarchy())
        StartCoroutine(Fade(beforeWait, fadeSeconds, 0.0f, 1.0f));
    else
        SetAlpha(1.0f);
}

void Actor::Fade_Out(float beforeWait, float fadeSeconds) {
    StopAllCoroutines();
    if (!HasSkeleton()) return;
    // The same choice as in Fade_In, ending at alpha 0.
    if ((beforeWait != 0.0f || fadeSeconds != 0.0f) && gameObject()->activeInHierarchy())
        StartCoroutine(Fade(beforeWait, fadeSeconds, 1.0f, 0.0f));
    else
        SetAlpha(0.0f);
}

engine::Routine Actor::Fade(float beforeWait, float fadeSeconds, float startAlpha, float endAlpha) {
    // Set before the wait: an actor that fades in stays invisible during it, and one that fades
    // out is first made fully opaque.
    SetAlpha(startAlpha);
    if (beforeWait > 0.0f)
        co_await engine::WaitForSeconds{beforeWait};
    else
        co_await engine::NextFrame{};
    float p = 0.0f;
    // A fadeSeconds of 0 skips the loop and with it the division. Half a second into a 2 second
    // fade in, the fraction is 0.25 and so is the alpha.
    while (p < fadeSeconds) {
        p += engine::Time::deltaTime();
        SetAlpha(startAlpha + (endAlpha - startAlpha) * std::clamp(p / fadeSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // Also serves the case where the loop did not run. AtRest compares the alpha exactly with 0
    // and 1, so the end value has to be written without rounding.
    SetAlpha(endAlpha);
}

engine::Routine Actor::Fade_Out_Coroutine(float overTime) {
    (void)overTime;
    if (!Holds(ActorManager::exiting_actors(), this)) ActorManager::exiting_actors().emplace_back(this);
    Debug::Log("Removing actor " + actor_name, DLogType::Log);
    ActorManager::Remove_Actor(actor_name);
    co_return;
}

void Actor::MoveTime(float seconds) {
    moveTime = seconds;
    curSec = 0.0f;
}

// The actor jumps to startPos and a position tween takes it to desirePos. The start is remembered
// in moveStartPos, and from is set by hand after Begin so that the tween starts from startPos
// whatever Begin put there.
void Actor::Move(float seconds, Vector3 startPos, Vector3 desirePos) {
    MoveTime(seconds);
    moveStartPos = startPos;
    transform()->set_localPosition(startPos);
    auto* t = engine::ui::TweenPosition::Begin(gameObject(), seconds, desirePos);
    t->from = startPos;
    tween_ = engine::Ref<engine::Behaviour>(t);
}

// Ends a move as if it had run out: the actor jumps to the tween's target, and the tween is
// disabled so that it cannot write the position again. The reference is held as a plain Behaviour,
// hence the cast; when it is empty the position stays as it is.
void Actor::ResetMove() {
    if (auto* t = dynamic_cast<engine::ui::TweenPosition*>(tween_.get())) {
        transform()->set_localPosition(t->to);
        t->set_enabled(false);
    }
    tween_.reset();
}

void Actor::Slide_Out(float slideSpeed, Vector3 outPos) {
    (void)slideSpeed;
    // A slide already under way keeps its target; further calls are ignored.
    if (remove_when_out_of_sight) return;
    // While the actor is on the leaving list, Set_Side_Positions passes it over and so does not
    // overwrite the target set below.
    if (!Holds(ActorManager::exiting_actors(), this)) ActorManager::exiting_actors().emplace_back(this);
    desired_position = outPos;
    // Only marks the actor; the removal happens in Update once it is near desired_position.
    remove_when_out_of_sight = true;
}

void Actor::ChangeColor(Color c) {
    if (!HasSkeleton()) return;
    color = c;
    Apply();
}

// Tells a running ColorLerp whether its target is still the wanted one. When Lighten follows
// Darken, goDark changes and the older lerp ends at its next step.
bool Actor::GoColorCheck(Color to) const {
    return goDark ? Same(to, darken) : Same(to, kWhite);
}

// Settled means that the tint has reached its goal and no fade is half way: an alpha of 0.5 is not
// at rest. The tint is ignored without a skeleton, because such an actor is never tinted.
bool Actor::AtRest() const {
    const Color goal = goDark ? darken : kWhite;
    const bool tinted = std::fabs(color.r - goal.r) < 1e-5f && std::fabs(color.g - goal.g) < 1e-5f &&
                        std::fabs(color.b - goal.b) < 1e-5f;
    return (tinted || !HasSkeleton()) && (color.a == 0.0f || color.a == 1.0f);
}

void Actor::Darken() {
    // An actor already marked dark is left alone, so that repeated calls do not start the lerp
    // from white again.
    if (goDark) return;
    // Set before the coroutine starts, because ColorLerp checks it in its first step and would end
    // at once on the old value.
    goDark = true;
    if (gameObject()->activeInHierarchy() && HasSkeleton()) StartCoroutine(ColorLerp(kWhite, darken, 0.5f));
}

void Actor::Lighten() {
    // Undoes a Darken only; an actor that is not marked dark stays as it is.
    if (!goDark) return;
    goDark = false;
    if (gameObject()->activeInHierarchy() && HasSkeleton()) StartCoroutine(ColorLerp(darken, kWhite, 0.5f));
}

engine::Routine Actor::ColorLerp(Color beforeColor, Color toColor, float seconds) {
    float t = 0.0f;
    while (true) {
        const bool valid = GoColorCheck(toColor);
        // Tested before the blend, so that the last write is the exact target and not a rounded
        // mix. At t = 0.125 of 0.5 seconds the colour is a quarter of the way.
        if (t >= seconds) {
            if (valid) ChangeColor(toColor);
            co_return;
        }
        // A newer darken or lighten has taken over.
        if (!valid) co_return;
        ChangeColor(Color::Lerp(beforeColor, toColor, std::min(t / seconds, 1.0f)));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void Actor::SetOrder(int32_t sortingOrder) {
    // The art's drawing order: its widgets keep their order among themselves, above or below the
    // other actors'.
    const int32_t shift = (sortingOrder - order) * 10;
    // Stored after the shift has been taken from the old value. Going from order 0 to 1 adds 10,
    // so a depth of 3 becomes 13; going back takes 10 off and restores 3. Setting the same order
    // again changes nothing.
    order = sortingOrder;
    if (shift == 0) return;
    for (auto* w : gameObject()->GetComponentsInChildren<engine::ui::UIWidget>(true)) w->set_depth(w->depth() + shift);
}

// The facing has no flag of its own: it is read from the art's y angle, where anything but 0
// counts as turned. Without art the answer is false.
bool Actor::Flipped() const {
    GameObject* art = child.get();
    return art && art->transform()->localEulerAngles().y != 0.0f;
}

void Actor::Flip(bool bFlip, bool bMultiCh) {
    GameObject* art = child.get();
    if (!art) return;
    const Vector3 e = art->transform()->localEulerAngles();
    if (bFlip) {
        // Already turned. Returning here also skips the depth swap, which a repeated call would
        // otherwise undo.
        if (e.y != 0.0f) return;
        art->transform()->set_localEulerAngles({e.x, 180.0f, e.z});
    } else {
        if (e.y <= 0.0f) return;
        art->transform()->set_localEulerAngles({e.x, 0.0f, e.z});
    }
    if (bMultiCh) FlipMultiChDepth();
}

void Actor::FlipMultiChDepth() {
    auto skeletons = gameObject()->GetComponentsInChildren<engine::SkeletonAnimation>(true);
    std::vector<float> z;
    // The z values are collected before the loop below overwrites them. The order is then
    // reversed: z of 1, 2 and 3 become 3, 2 and 1, a single skeleton keeps its own, and a second
    // call restores the first state.
    for (auto* s : skeletons) z.push_back(s->transform()->localPosition().z);
    const size_t n = skeletons.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Transform* t = skeletons[n - 1 - i]->transform();
        Vector3 p = t->localPosition();
        p.z = z[i];
        t->set_localPosition(p);
    }
}

void Actor::ResetData() {
    // Destroys the actor's own object but leaves the manager's lists alone;
    // ActorManager::ResetData clears those.
    tween_.reset();
    DestroyActor(this);
}

// ---- the manager -------------------------------------------------------------------------------

float ActorManager::space_per_actor_in_CENTER = 100.0f;
// When true, Remove_Actor hides an actor unless told to destroy it, and Instantiate_Actor looks
// for a kept one before loading. When false, removal destroys and a new entry loads a new copy.
bool ActorManager::use_inactive_actors = true;
float ActorManager::side_width = 0.0f;
ActorManager* ActorManager::actor_manager = nullptr;

namespace {
// The shared lists: on the scene, leaving, and the left, right and centre sides.
std::vector<engine::Ref<Actor>>& SharedList(size_t which) {
    // Made on first use and shared by all managers, so an entry can outlive its actor: test a
    // reference before using it.
    static std::vector<engine::Ref<Actor>> lists[5];
    return lists[which];
}
}  // namespace

std::vector<engine::Ref<Actor>>& ActorManager::actors_on_scene() { return SharedList(0); }
std::vector<engine::Ref<Actor>>& ActorManager::exiting_actors() { return SharedList(1); }
std::vector<engine::Ref<Actor>>& ActorManager::left_actors() { return SharedList(2); }
std::vector<engine::Ref<Actor>>& ActorManager::right_actors() { return SharedList(3); }
std::vector<engine::Ref<Actor>>& ActorManager::center_actors() { return SharedList(4); }

void ActorManager::Awake() {
    actor_manager = this;
    actors_on_scene().clear();
    exiting_actors().clear();
    left_actors().clear();
    right_actors().clear();
}

void ActorManager::Start() {
    // Half the canvas width, the room of one side: the fallback of 1024 gives 512.
    side_width = (UIManager::ui_manager ? UIManager::ui_manager->canvas_width : 1024.0f) * 0.5f;
}

void ActorManager::OnDestroy() {
    // Only the current manager clears the pointer, since a newer one may have taken it over before
    // this one is destroyed.
    if (actor_manager == this) actor_manager = nullptr;
}

std::string ActorManager::NameKey(std::string_view name) {
    // Keeps what follows the last slash, so "mob/aria" and "aria" name the same actor.
    const size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

Actor* ActorManager::Get_Actor(std::string_view name) {
    const std::string key = NameKey(name);
    // Hidden actors are found too, because Remove_Actor does not take them off this list. The
    // first living match wins; dead references are skipped.
    for (const auto& a : actors_on_scene())
        if (a && a->actor_name == key) return a.get();
    return nullptr;
}

bool ActorManager::Is_Actor_On_Scene(std::string_view name) {
    return Get_Actor(name) != nullptr;
}

engine::Transform* ActorManager::Anchor(ActorPosition side) {
    ActorManager* m = actor_manager;
    if (!m) return nullptr;
    // A side that is neither Left nor Center gets the right anchor.
    return side == ActorPosition::Left ? m->offscreen_left : side == ActorPosition::Center ? m->offscreen_center
                                                                                           : m->offscreen_right;
}

namespace {
ActorLobbyPartsStrip& lobbyPartsStrip() {
    // A local static is ready at its first use, so the setter does not depend on the order in
    // which static objects are initialised.
    static ActorLobbyPartsStrip strip = nullptr;
    return strip;
}
}  // namespace

void SetActorLobbyPartsStrip(ActorLobbyPartsStrip strip) { lobbyPartsStrip() = strip; }

Actor* ActorManager::Instantiate_Actor(const std::string& name, Vector3 startPosition, Vector3 destPosition,
                                       Vector3 charScale) {
    // An actor already on the list is only placed and scaled again. It gets no second list entry,
    // and neither the search nor the load below is reached.
    if (Actor* live = Get_Actor(name)) {
        Debug::Log("Actor " + name + " already on scene", DLogType::Log);
        live->transform()->set_localPosition(startPosition);
        live->desired_position = destPosition;
        live->transform()->set_localScale(charScale);
        return live;
    }
    UIManager* ui = UIManager::ui_manager;
    engine::Transform* parent = ui ? ui->actor_parent : nullptr;
    if (!parent) {
        Debug::LogError("Unable to instantiate Actor " + name +
                        " because UIManager's actor_parent field is empty. Please set actor_parent field to an object.");
        return nullptr;
    }
    Actor* actor = nullptr;
    std::string stored = name;
    // Looks under the actor layer for a kept actor before loading. One queued for destruction is
    // passed over, since it is gone at the end of the frame.
    if (use_inactive_actors)
        for (Actor* a : parent->gameObject()->GetComponentsInChildren<Actor>(true))
            if (!a->destroyQueued && a->actor_name == name) {
                a->gameObject()->SetActive(true);
                actor = a;
            }
    if (!actor) {
        const std::string key = NameKey(name);
        GameObject* copy = LoadCharacter(key);
        if (!copy) {
            Debug::LogError("Instantiate_Actor _unit == null :" + key);
            return nullptr;
        }
        copy->set_name(key);
        copy->transform()->SetParent(parent, false);
        // Collected first and destroyed afterwards, because destroying objects during the walk
        // would pull transforms out from under it.
        std::vector<GameObject*> effects;
        for (auto* t : copy->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name().find("Char_Effect") != std::string::npos) effects.push_back(t->gameObject());
        for (GameObject* e : effects) engine::Object::DestroyImmediate(e);
        UnitModels::SetCharHaveColor(copy);
        NameFigure(copy, key);
        actor = copy->GetComponent<Actor>();
        if (!actor) actor = copy->AddComponent<Actor>();
        if (!actor->child && copy->transform()->childCount() > 0)
            actor->child = GoRefS(copy->transform()->GetChild(0)->gameObject());
        // The story stage draws on the actor layer's own layer (the lobby's character layer is not
        // drawn here).
        CFunc::ChangeLayerAllChild(copy, parent->gameObject()->layer(), false, true);
        stored = key;
    }
    // Runs for a kept actor as well as for a newly loaded one.
    if (lobbyPartsStrip()) lobbyPartsStrip()(*actor->gameObject());
    actor->actor_name = stored;
    actor->transform()->set_localScale(charScale);
    actors_on_scene().emplace_back(actor);
    actor->transform()->set_localPosition(startPosition);
    actor->desired_position = destPosition;
    // Read after charScale has been applied, so it holds the scale asked for here and not the one
    // the template came with.
    actor->original_scale = actor->transform()->localScale();
    // Comes after desired_position is set, so for an actor on a side list the computed place has
    // the last word.
    Add_Actor_To(actor);
    return actor;
}

void ActorManager::Add_Actor_To(Actor* actor) {
    (void)actor;
    Reevaluate_All_Actor_Positions();
}

Vector3 ActorManager::Closest_Side_To_Exit(const Actor* actor) {
    ActorManager* m = actor_manager;
    if (!m || !actor) return {};
    // An x above 0 leaves by the right, 0 and below by the left. Without a manager or an anchor
    // the result is the origin.
    engine::Transform* side = actor->transform()->localPosition().x > 0.0f ? m->offscreen_right : m->offscreen_left;
    return side ? side->localPosition() : Vector3{};
}

bool ActorManager::Name_Match(std::string_view actor_name, const Actor* current_actor) {
    // Compares the object's name, while Get_Actor goes by actor_name.
    return current_actor && current_actor->gameObject()->name() == actor_name;
}

void ActorManager::Slide_Start_Position(Actor* actor, ActorPosition position) const {
    if (!actor) return;
    // A position other than Left starts from the right anchor. Without an anchor the actor keeps
    // its own x and z, and y becomes 0 in both cases.
    engine::Transform* side = position == ActorPosition::Left ? offscreen_left : offscreen_right;
    Vector3 p = side ? side->localPosition() : actor->transform()->localPosition();
    p.y = 0.0f;
    actor->transform()->set_localPosition(p);
}

void ActorManager::Print_Out_Actors_On_Sides() const {
    auto print = [](const char* heading, const std::vector<engine::Ref<Actor>>& side) {
        Debug::Log(heading, DLogType::Log);
        for (const auto& a : side)
            if (a) Debug::Log(a->actor_name, DLogType::Log);
    };
    print("Actors on left side", left_actors());
    print("Actors in center", center_actors());
    print("Actors on right side", right_actors());
}

void ActorManager::Darken_All_Actors_But(std::string_view name) {
    for (const auto& a : actors_on_scene())
        if (a && a->actor_name != name) a->Darken();
}

void ActorManager::Darken_All_Actors_But(const Actor* speaker) {
    // Compares by pointer, so a null speaker darkens the whole scene.
    for (const auto& a : actors_on_scene())
        if (a && a.get() != speaker) a->Darken();
}

void ActorManager::Darken_All_Actors() {
    for (const auto& a : actors_on_scene())
        if (a) a->Darken();
}

void ActorManager::Brighten_All_Actors() {
    for (const auto& a : actors_on_scene())
        if (a) a->Lighten();
}

void ActorManager::SetLayerOrder_AllActors(std::string_view name) {
    // The named actor gets order 1 and the others 0, which draws its widgets 10 depths higher. A
    // name that matches nobody puts all back to 0.
    for (const auto& a : actors_on_scene())
        if (a) a->SetOrder(a->actor_name == name ? 1 : 0);
}

void ActorManager::Bring_Actor_To_Front(Actor* actor) {
    // Changes the sibling order only; widget depths belong to SetOrder.
    if (actor) actor->transform()->SetAsLastSibling();
}

void ActorManager::Bring_Actor_To_Back(Actor* actor) {
    if (actor) actor->transform()->SetAsFirstSibling();
}

void ActorManager::Remove_Actor_From_Positions_Lists(Actor* actor) {
    // The actor stays on the scene list and, if it is leaving, on the leaving list.
    Erase(left_actors(), actor);
    Erase(right_actors(), actor);
    Erase(center_actors(), actor);
}

namespace {
// Moves a left or right actor to the inner end (the back) or the outer end (the front) of its side.
void MoveWithinSide(Actor* actor, bool inwards) {
    if (!actor) return;
    auto* list = actor->position == ActorPosition::Left    ? &ActorManager::left_actors()
                 : actor->position == ActorPosition::RIght ? &ActorManager::right_actors()
                                                           : nullptr;
    // A centre actor has no inner or outer end, so nothing moves.
    if (!list) return;
    // Erased before the insert, so that the actor has one entry. An actor not yet on its side's
    // list is simply added to it.
    Erase(*list, actor);
    list->insert(inwards ? list->end() : list->begin(), engine::Ref<Actor>(actor));
    ActorManager::Reevaluate_All_Actor_Positions();
}
}  // namespace

void ActorManager::Move_Actor_Inwards(Actor* actor) {
    MoveWithinSide(actor, true);
}

void ActorManager::Move_Actor_Outwards(Actor* actor) {
    MoveWithinSide(actor, false);
}

void ActorManager::Reevaluate_All_Actor_Positions() {
    const float S = space_per_actor_in_CENTER, W = side_width;
    float C = 0.0f, A = 0.0f;
    if (!center_actors().empty()) {
        // Two centre actors at 100 each give C = 200, spread from -100 to 100. The sides then
        // start at A = 200 / 1.5, about 133, from the middle and divide 512 - 200 = 312 among
        // their actors.
        C = S * static_cast<float>(center_actors().size());
        Set_Side_Positions(center_actors(), S, -C / 2.0f);
        A = C / 1.5f;
    }
    // The left side passes a negative room and offset, which mirrors the right side. One left
    // actor with an empty centre gets a room of -512 and a place of -512 + 256 = -256.
    if (!left_actors().empty())
        Set_Side_Positions(left_actors(), -(W - C) / static_cast<float>(left_actors().size()), -A);
    if (!right_actors().empty())
        Set_Side_Positions(right_actors(), (W - C) / static_cast<float>(right_actors().size()), A);
}

void ActorManager::Set_Side_Positions(std::vector<engine::Ref<Actor>>& actors, float room, float offset) {
    const int32_t n = static_cast<int32_t>(actors.size());
    for (int32_t i = 0; i < n; ++i) {
        Actor* a = actors[static_cast<size_t>(i)].get();
        // A leaving actor keeps its own target but still counts in n, so the others do not close
        // up until it is off the list.
        if (!a || Holds(exiting_actors(), a)) continue;
        const Vector3 p = a->transform()->localPosition();
        Debug::Log(a->gameObject()->name() + "  localPosition : (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                       ", " + std::to_string(p.z) + ")",
                   DLogType::Log);
        // Counts from the back: the last entry gets slot 0, next to the centre, and the first gets
        // the outermost slot.
        const float slot = static_cast<float>(std::clamp(n - 1 - i, 0, n - 1));
        // The middle of the slot. With two actors, room 100 and offset -100, slot 0 gives 100 -
        // 100 - 50 = -50 and slot 1 gives 50. Only the target is set; the transform is not moved
        // here.
        a->desired_position = {(slot + 1.0f) * room + offset - room / 2.0f, 0.0f, 0.0f};
    }
}

void ActorManager::Remove_Actor(std::string_view name) {
    // An unknown name gives null, which the overload below ignores.
    Remove_Actor(Get_Actor(name), false);
}

void ActorManager::Remove_Actor(Actor* actor, bool directDestroy) {
    if (!actor) return;
    Erase(left_actors(), actor);
    Erase(right_actors(), actor);
    Erase(exiting_actors(), actor);
    // Stopped first, so that a running fade or tint does not go on writing to an actor that is
    // being put away.
    actor->StopAllCoroutines();
    // A hidden actor stays on actors_on_scene, where Get_Actor still finds it. directDestroy
    // overrides the reuse setting.
    if (use_inactive_actors && !directDestroy)
        actor->gameObject()->SetActive(false);
    else
        DestroyActor(actor);
    // Runs after the list changes, so that the actors left on a side share the freed room.
    Reevaluate_All_Actor_Positions();
}

void ActorManager::Remove_AllActor() {
    auto& list = actors_on_scene();
    if (!list.empty()) {
        const auto copy = list;
        // Destroys outright even when inactive actors are normally kept, so none stays hidden for
        // later use.
        for (const auto& a : copy) Remove_Actor(a.get(), true);
        list.clear();
    }
    // Every actor object under the actor layer goes (its side anchors stay).
    if (UIManager* ui = UIManager::ui_manager; ui && ui->actor_parent)
        for (Actor* a : ui->actor_parent->gameObject()->GetComponentsInChildren<Actor>(true))
            DestroyActor(a);
}

void ActorManager::ResetData() {
    // The lists are static and outlive the manager; without the clearing, entries of this story
    // would still be there for the next. Dead references are skipped.
    for (auto* list : {&actors_on_scene(), &exiting_actors(), &left_actors(), &right_actors(), &center_actors()}) {
        for (auto& a : *list)
            if (Live(a)) a->ResetData();
        list->clear();
    }
    actor_manager = nullptr;
}

}  // namespace Story
