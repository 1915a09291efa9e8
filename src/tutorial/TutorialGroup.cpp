/*
 * Turns tutorial templates into trees of step objects and plays those steps in order. Instantiate
 * loads a template's text, Build makes the group, and ReadSteps adds one child object per entry;
 * nothing plays until Init collects the steps. From then on currentIndex is the shared state: it
 * names the running step, and NextSequence ends that step, advances the index and runs the
 * following one. Steps come back into the group through EndSequence, a watchdog or an event
 * carrying their action tag, and isEndSequence keeps a late tagged event from ending the same step
 * twice. Skips and jumps move the index directly.
 */
#include "tutorial/TutorialGroup.h"

#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/TemplateCheck.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tutorial/StoryBattleSteps.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorial.h"

namespace Tutorial {

// ---- template fields ---------------------------------------------------------------------------

namespace Fields {

std::string Text(const SocketJSONObject& f, std::string_view name, std::string fallback) {
    auto v = f.GetField(name);
    // A value of another type, such as the number 5, is not converted to text; it gives the
    // fallback.
    return v && v->IsString() ? std::string(v->str()) : fallback;
}

float Float(const SocketJSONObject& f, std::string_view name, float fallback) {
    auto v = f.GetField(name);
    return v && v->IsNumber() ? static_cast<float>(v->n()) : fallback;
}

bool Bool(const SocketJSONObject& f, std::string_view name, bool fallback) {
    auto v = f.GetField(name);
    if (!v) return fallback;
    // Flags may be JSON booleans or numbers, so 1 reads as true and 0 as false. A string such as
    // "true" gives the fallback.
    if (v->type() == SocketJSONObject::Type::BOOL) return v->b();
    if (v->IsNumber()) return v->n() != 0;
    return fallback;
}

int32_t Int(const SocketJSONObject& f, std::string_view name, int32_t fallback) {
    return f.GetFieldInt(name, fallback);
}

engine::Vector3 Vector(const SocketJSONObject& f, std::string_view name, engine::Vector3 fallback) {
    auto v = f.GetField(name);
    if (!v || !v->IsArray()) return fallback;
    // The by-value fallback doubles as the result and is overwritten part by part. With a fallback
    // of (0, 0, 0), [1, "x", 3] reads as (1, 0, 3); parts past the third are ignored.
    float* parts[] = {&fallback.x, &fallback.y, &fallback.z};
    const auto items = v->list();
    for (size_t i = 0; i < 3 && i < items.size(); ++i)
        if (auto item = items[i]; item && item->IsNumber()) *parts[i] = static_cast<float>(item->n());
    return fallback;
}

engine::Color Colour(const SocketJSONObject& f, std::string_view name, engine::Color fallback) {
    auto v = f.GetField(name);
    if (!v || !v->IsArray()) return fallback;
    float* parts[] = {&fallback.r, &fallback.g, &fallback.b, &fallback.a};
    const auto items = v->list();
    for (size_t i = 0; i < 4 && i < items.size(); ++i)
        if (auto item = items[i]; item && item->IsNumber()) *parts[i] = static_cast<float>(item->n());
    return fallback;
}

}  // namespace Fields

TutorialSkipPopupInfo TutorialSkipPopupInfo::Read(const SocketJSONObject& f) {
    TutorialSkipPopupInfo info;
    info.skipPopupType = static_cast<SkipPopupType>(Fields::Int(f, "skipPopupType", 0));
    info.titleTip = Fields::Text(f, "titleTip", info.titleTip);
    info.skipText = Fields::Text(f, "skipText", info.skipText);
    info.imagePath = Fields::Text(f, "imagePath");
    // Entries that are not objects are dropped, so textInfos can be shorter than the template's
    // list.
    if (auto list = f.GetField("textInfos"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsObject()) info.textInfos.push_back({Fields::Text(*e, "text"), Fields::Vector(*e, "labelPosition", {})});
    return info;
}

// ---- the step base -----------------------------------------------------------------------------

TutorialGroup* TutorialSequence::Group() {
    // The search starts at the step's own object and goes up, so the nearest enclosing group wins.
    // The result is cached in the step, and later calls do not walk the parents again.
    if (!group)
        for (engine::Transform* t = transform(); t; t = t->parent())
            if (auto* g = t->gameObject()->GetComponent<TutorialGroup>()) {
                group = engine::Ref<TutorialGroup>(g);
                break;
            }
    return group.get();
}

void TutorialSequence::RunSequence() {
    (void)Group();
    if (UITutorial::GetActive()) UITutorial::GetInst()->SetActiveSkip(false, TutorialSkipDetailKey);
    Debug::Log(ColorString::BlueString("TUtorialSequence Run. Action : " + ActionName(Action)), DLogType::Log);
}

// Halts the step without moving the group on; SkipTutorial uses it before it changes the index.
// Stopping the coroutines also cancels a pending watchdog.
void TutorialSequence::OnStopSequence() {
    isEndSequence = true;
    StopAllCoroutines();
    if (UITutorial::GetActive()) UITutorial::GetInst()->HideAlarms();
}

void TutorialSequence::EndSequence() {
    // The flag is set only after this call, because NextSequence(action) ignores a step already
    // marked as ended; setting it first would leave the group on this step.
    if (TutorialGroup* g = Group()) g->NextSequence(Action);
    isEndSequence = true;
}

void TutorialSequence::StartWatchdog(float seconds, std::string why) {
    StartCoroutine(Watchdog(seconds, std::move(why)));
}

// The reason is taken by value so the coroutine still owns its text after the wait.
engine::Routine TutorialSequence::Watchdog(float seconds, std::string why) {
    co_await engine::WaitForSeconds{seconds};
    if (isEndSequence) co_return;
    Debug::Log(ColorString::OrangeString(" [" + std::string(Kind()) + "] Warning Time Over, " + why), DLogType::Log);
    TutorialGroup* g = Group();
    // The step may no longer be the current one when the time is up, so the group advances only if
    // it is. Otherwise an old timer would end somebody else's step.
    if (g && g->CurrentSequence() == this) g->NextSequence();
}

void UnknownSequence::RunSequence() {
    TutorialSequence::RunSequence();
    Debug::LogWarning("[Tutorial] step kind \"" + kind + "\" of " + gameObject()->name() + " is not played here; it ends");
    if (TutorialGroup* g = Group(); g && g->CurrentSequence() == this) g->NextSequence();
}

// ---- the group ---------------------------------------------------------------------------------

TutorialSequence* TutorialGroup::CurrentSequence() const {
    // Covers -1 before the first step and an empty list, so callers must expect nullptr.
    if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(sequences.size())) return nullptr;
    return sequences[static_cast<size_t>(currentIndex)].get();
}

// The index names the step before the first one to run, since NextSequence increments it: Init(-1)
// starts at step 0, while Init(2) ends step 2 and runs step 3.
void TutorialGroup::Init(int32_t index) {
    sequences.clear();
    // Passing false leaves out steps on inactive objects; those join only through AddSequence.
    for (TutorialSequence* s : GetComponentsInChildren<TutorialSequence>(false)) sequences.emplace_back(s);
    SkipPopupInfo.reset();
    for (auto& s : sequences)
        if (s) s->OnInitSequence();
    currentIndex = index;
    Debug::Log("[Tutorial] Init, currentIndex" + std::to_string(index), DLogType::CONTENT);
    NextSequence();
}

void TutorialGroup::NextSequence() {
    // OnEndSequence may destroy this group, so a reference is kept and checked before any member
    // is touched again.
    engine::Ref<TutorialGroup> self(this);
    if (TutorialSequence* current = currentIndex >= 0 ? CurrentSequence() : nullptr) {
        current->isEndSequence = true;
        current->OnEndSequence();
    }
    if (!self) return;
    ++currentIndex;
    const int32_t count = static_cast<int32_t>(sequences.size());
    Debug::Log("[Tutorial] NextSequence, currentIndex" + std::to_string(currentIndex) + " | Total Cnt : " +
                   std::to_string(count),
               DLogType::CONTENT);
    if (currentIndex < count) {
        // A step may end itself inside RunSequence and re-enter this method, so nothing here reads
        // the index after the call.
        if (TutorialSequence* next = CurrentSequence()) next->RunSequence();
        return;
    }
    // The index goes back to the last step: with 3 steps it went from 2 to 3 and returns to 2.
    // That step is already marked as ended, so a late tagged event does not finish the tutorial
    // again.
    currentIndex = count - 1;
    EndAction();
}

void TutorialGroup::NextSequence(TutorialAction action) {
    TutorialSequence* current = CurrentSequence();
    // An event meant for another step, or arriving after this one has ended, is dropped.
    if (current && current->Action == action && !current->isEndSequence) NextSequence();
}

void TutorialGroup::EndAction() {
    // A group the controller does not hold as its current one has nobody to finish it, so it
    // destroys its own object.
    if (TutorialController* c = TutorialController::Existing(); c && c->CurrentTutorialGroup.get() == this) {
        c->TutorialEnd(false);
        return;
    }
    engine::Object::Destroy(gameObject());
}

void TutorialGroup::SkipTutorial() {
    if (TutorialSequence* s = CurrentSequence()) SkipTutorial(s->TutorialSkipKey);
}

void TutorialGroup::SkipTutorial(const std::string& skipKey) {
    if (skipKey.empty()) return;
    Debug::Log("[Tutorial] SkipKey : " + skipKey, DLogType::Log);
    // Normal game speed is restored before the search, so it applies whether or not the key names
    // a step.
    engine::Time::set_timeScale(1.0f);
    TutorialSequence* current = CurrentSequence();
    // The search covers the whole list, not just the steps ahead, and the first match wins when a
    // key is repeated.
    int32_t found = -1;
    for (size_t i = 0; i < sequences.size(); ++i)
        if (sequences[i] && sequences[i]->Key == skipKey) {
            found = static_cast<int32_t>(i);
            break;
        }
    if (found < 0) {
        // A key naming no step would leave the group on a stopped step: it goes on instead.
        Debug::LogWarning("[Tutorial] no step has the skip key \"" + skipKey + "\"; the tutorial goes on");
        NextSequence();
        return;
    }
    if (current) current->OnStopSequence();
    // NextSequence adds one, so a match at index 4 is stored as 3. A match at 0 gives -1, which
    // means no step is ended on the way.
    currentIndex = found - 1;
    NextSequence();
}

void TutorialGroup::JumpSkipPointSequence() {
    // Looks from the current step onwards, including that step. The jump runs the found step
    // directly, without calling the current step's end or stop handler; if none is found, nothing
    // changes.
    for (int32_t i = std::max(currentIndex, 0); i < static_cast<int32_t>(sequences.size()); ++i)
        if (sequences[static_cast<size_t>(i)] && sequences[static_cast<size_t>(i)]->Kind() == "JumpSkipPointSequence") {
            currentIndex = i;
            sequences[static_cast<size_t>(i)]->RunSequence();
            return;
        }
}

void TutorialGroup::AddSequence(TutorialSequence* sequence, int32_t insertIndex) {
    if (!sequence) return;
    // An index outside the list appends. currentIndex is not adjusted, so insert after it: with
    // currentIndex 2, inserting at 3 makes the new step run next, while inserting at 1 would shift
    // another step into the current place. OnInitSequence is not called here.
    if (insertIndex < 0 || insertIndex > static_cast<int32_t>(sequences.size()))
        sequences.emplace_back(sequence);
    else
        sequences.insert(sequences.begin() + insertIndex, engine::Ref<TutorialSequence>(sequence));
}

// ---- templates ---------------------------------------------------------------------------------

namespace Templates {

void ReadSteps(const SocketJSONObject::Ptr& list, engine::Transform* parent) {
    if (!list || !list->IsArray()) return;
    int32_t index = 0;
    for (const auto& entry : list->list()) {
        // Counted before invalid entries are skipped, so a default name follows the position in
        // the list: the third entry is "Step_3" even when the second was dropped.
        ++index;
        if (!entry || !entry->IsObject()) continue;
        const std::string kind = Fields::Text(*entry, "kind");
        engine::GameObject* go =
            engine::GameObject::Create(Fields::Text(*entry, "name", "Step_" + std::to_string(index)), parent);
        // An entry without a kind becomes a plain object that can still hold children. A story
        // battle kind adds its own component and gets none of the step fields below.
        if (!kind.empty() && !AddStoryBattleComponentOfKind(*go, kind, *entry)) {
            TutorialSequence* step = AddStepOfKind(*go, kind);
            if (!step) {
                auto* unknown = go->AddComponent<UnknownSequence>();
                unknown->kind = kind;
                step = unknown;
            }
            step->Action = static_cast<TutorialAction>(Fields::Int(*entry, "Action", 0));
            step->Key = Fields::Text(*entry, "Key");
            step->EnableSkip = Fields::Bool(*entry, "EnableSkip", false);
            step->TutorialSkipKey = Fields::Text(*entry, "TutorialSkipKey");
            step->TutorialSkipDetailKey = Fields::Text(*entry, "TutorialSkipDetailKey");
            // The kind's own fields are read last, so a Read override already sees the common
            // ones.
            step->Read(*entry);
        }
        ReadSteps(entry->GetField("children"), go->transform());
        // Done after the children are built. Init then passes over this object's step and those
        // beneath it.
        if (!Fields::Bool(*entry, "active", true)) go->SetActive(false);
    }
}

TutorialGroup* Build(std::string_view text, const std::string& name, engine::Transform* parent) {
    std::string why;
    // The text is checked before any object is created, so a rejected template leaves nothing
    // under the parent.
    auto tree = TemplateCheck::Read(text, "steps", &why);
    if (!tree) {
        Debug::LogError("[Tutorial] the tutorial template " + name + " " + why + "; it is not used");
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    TutorialGroup* g = nullptr;
    // The field's presence decides the type, not its value: a FindTargetId of 0 still makes the
    // derived group.
    if (tree->HasField("FindTargetId")) {
        auto* find = root->AddComponent<TutorialGroup_FindTarget>();
        find->FindTargetId = Fields::Int(*tree, "FindTargetId", 0);
        g = find;
    } else {
        g = root->AddComponent<TutorialGroup>();
    }
    g->TutorialType = static_cast<EUtil::TutorialType>(Fields::Int(*tree, "TutorialType", 10));
    g->TutorialSubCustomCheck = static_cast<EUtil::TutorialSubCustomCheck>(Fields::Int(*tree, "TutorialSubCustomCheck", 0));
    g->SubCustomCheckParam = Fields::Int(*tree, "SubCustomCheckParam", 0);
    g->NextTutorialId = Fields::Int(*tree, "NextTutorialId", 0);
    g->TutorialID = Fields::Int(*tree, "TutorialID", 0);
    g->TutorialEndAction = static_cast<TutorialGroup::EndKind>(Fields::Int(*tree, "TutorialEndAction", 1));
    ReadSteps(tree->GetField("steps"), root->transform());
    return g;
}

TutorialGroup* Instantiate(const std::string& prefab, engine::Transform* parent) {
    // Outside the first tutorial, the prefab must be known to the resource database, which lists
    // it with the ".prefab" suffix; the load itself uses the bare name.
    const bool listed = ReadDataManager::isFirstTutorial ||
                        (ResourceDataBase::HasInstance() && ResourceDataBase::I().GetStoryPrefabR(prefab + ".prefab"));
    GameAssetPtr asset = prefab.empty() || !listed ? nullptr : ResourceLoader::Load("storyprefab", prefab);
    if (!asset || asset->kind != GameAsset::Kind::Text) {
        Debug::LogWarning("[Tutorial] no tutorial template \"" + prefab + "\"");
        return nullptr;
    }
    return Build(asset->text, prefab, parent);
}

}  // namespace Templates

}  // namespace Tutorial
