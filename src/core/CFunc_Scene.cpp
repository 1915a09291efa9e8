// Scene, rendering and device helpers of CFunc: searching and changing object trees, colours,
// and the device services the screens use.
#include <fstream>
#include <iterator>

#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/CFunc_HelperState.h"
#include "core/LocalSettingKeys.h"
#include "core/DeviceFacts.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/AssetBundle.h"
#include "engine/Camera.h"
#include "engine/device/Crypto.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UITweener.h"
#include "core/AndroidPluginJar.h"

// Searches and changes object trees, builds colours, and passes device requests on to the engine
// and the Android plugin. The changes by name first collect the tree into a list and then act on
// it, while the layer and tag changes recurse through the children directly. The sink and source
// here link to the lobby and the cut scenes and may be unset; sw and swStart hold the development
// timer between its start and end. Null objects are accepted by the tree functions and give null,
// an empty list or no change.
std::function<void(bool)> CFunc::LobbyUIBackgroundSink;
std::function<bool()> CFunc::CutSceneOpenSource;
std::optional<std::chrono::steady_clock::duration> CFunc::sw;
std::optional<std::chrono::steady_clock::time_point> CFunc::swStart;

namespace {

// An empty part is found in every text, so the functions that match by part of a name would then
// hit the whole tree.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The object and its descendants (active ones only unless includeInactive), in tree order.
std::vector<engine::GameObject*> Tree(engine::GameObject* root, bool includeInactive) {
    // The finished list lets callers destroy or switch off objects without disturbing the walk. It
    // starts from the object itself, not from its children.
    std::vector<engine::GameObject*> out;
    if (!root) return out;
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(includeInactive))
        out.push_back(t->gameObject());
    return out;
}

}  // namespace

// ---- searching ----------------------------------------------------------------------------------

engine::GameObject* CFunc::FindObject(engine::GameObject* baseObject, std::string_view name) {
    if (!baseObject) return nullptr;
    // Depth first: each child's whole subtree is searched before the next sibling. With children A
    // and X, where A also holds an X, the one below A is found. The base object itself is not
    // tested.
    for (const auto& child : baseObject->children()) {
        if (child->name() == name) return child.get();
        if (engine::GameObject* found = FindObject(child.get(), name)) return found;
    }
    return nullptr;
}

engine::GameObject* CFunc::FindDeepChild(engine::GameObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    // The engine's own lookup: a direct child, or a path of names.
    if (name.find('/') != std::string_view::npos) {
        // The path is tried from this object first and then, through the recursion below, from
        // each descendant.
        if (engine::Transform* t = obj->transform()->Find(name)) return t->gameObject();
    } else {
        // Direct children come before deeper ones, unlike in FindObject: with children A and X,
        // where A also holds an X, the direct X wins.
        for (const auto& child : obj->children())
            if (child->name() == name) return child.get();
    }
    for (const auto& child : obj->children())
        if (engine::GameObject* found = FindDeepChild(child.get(), name)) return found;
    return nullptr;
}

// Follows only the first child of each level; siblings are never looked at, and the base object's
// own name is not tested.
engine::GameObject* CFunc::FindChildByName(engine::GameObject* baseObject, std::string_view name) {
    engine::GameObject* node = baseObject;
    while (node && !node->children().empty()) {
        node = node->children().front().get();
        if (node->name() == name) return node;
    }
    return nullptr;
}

engine::Transform* CFunc::FindChildByName(engine::Transform* baseT, std::string_view name) {
    if (!baseT) return nullptr;
    // Unlike the overload above, this searches the whole active tree and can return baseT itself.
    // Every name passed on the way is logged, so a miss in a large tree writes many lines.
    for (engine::Transform* t : baseT->gameObject()->GetComponentsInChildren<engine::Transform>(false)) {
        if (t->name() == name) return t;
        Debug::Log(t->name(), DLogType::Log);
    }
    return nullptr;
}

// Direct children only, as plain pointers: the list owns nothing and does not follow later changes
// to the tree.
std::vector<engine::GameObject*> CFunc::ChildObjs(engine::GameObject* baseObject) {
    std::vector<engine::GameObject*> out;
    if (!baseObject) return out;
    for (const auto& child : baseObject->children()) out.push_back(child.get());
    return out;
}

// ---- changing trees -----------------------------------------------------------------------------

void CFunc::ChildDestroy(engine::GameObject* gameObject, std::string_view strName) {
    // The object itself is in the list, so it is destroyed too when its own name matches.
    for (engine::GameObject* go : Tree(gameObject, false))
        if (go->name() == strName) engine::Object::Destroy(go);
}

void CFunc::ChildContatinDestroy(engine::GameObject* gameObject, std::string_view strName) {
    // Matches any part of a name, the object's own included, so a short strName can take away more
    // than intended.
    for (engine::GameObject* go : Tree(gameObject, false))
        if (Contains(go->name(), strName)) engine::Object::Destroy(go);
}

void CFunc::ChildContainActiveSet(engine::GameObject* gameObject, std::string_view strName, bool active) {
    for (engine::GameObject* go : Tree(gameObject, false))
        if (Contains(go->name(), strName)) go->SetActive(active);
}

void CFunc::SetActiveGameObj(engine::GameObject* obj) {
    // Only ever switches off. Inactive objects are included so that a match below a hidden parent
    // stays off when the parent is shown again.
    for (engine::GameObject* go : Tree(obj, true)) {
        const std::string& n = go->name();
        if (Contains(n, "Distor") || Contains(n, "distor") || Contains(n, "_kkw")) go->SetActive(false);
    }
}

void CFunc::ChangeLayerAllChild(engine::GameObject* baseObject, int32_t layerNum, bool includeBase,
                                bool includePortrait) {
    if (!baseObject) return;
    if (includeBase) baseObject->set_layer(layerNum);
    for (const auto& child : baseObject->children()) {
        // A portrait child keeps its layer unless includePortrait is set, but the walk still goes
        // on below it and changes its children.
        if (includePortrait || child->layer() != PortraitLayer) child->set_layer(layerNum);
        // Passes false for includeBase because the child was dealt with just above; true would
        // move a portrait that was meant to keep its layer.
        if (!child->children().empty()) ChangeLayerAllChild(child.get(), layerNum, false, includePortrait);
    }
}

void CFunc::SetStarGradeGauge(engine::ui::UISprite* sprite, int32_t grade) {
    // The 0 is a fixed part of the name, not padding: grade 3 gives "Icon_GradeGage_03", while 10
    // would give "Icon_GradeGage_010".
    if (sprite) sprite->set_spriteName("Icon_GradeGage_0" + std::to_string(grade));
}

void CFunc::ChangeTagAllChild(engine::GameObject* baseObject, std::string_view tag, bool includeBase,
                              bool includePortrait) {
    if (!baseObject) return;
    if (includeBase) baseObject->set_tag(std::string(tag));
    for (const auto& child : baseObject->children()) {
        // Portraits are recognised by their layer here too, not by their tag, so a layer change
        // made beforehand can alter which objects are skipped.
        if (includePortrait || child->layer() != PortraitLayer) child->set_tag(std::string(tag));
        if (!child->children().empty()) ChangeTagAllChild(child.get(), tag, false, includePortrait);
    }
}

void CFunc::StopAllTween(engine::GameObject* obj) {
    if (!obj) return;
    // Disables the active tweeners where they stand; values are neither reset nor moved to their
    // end.
    for (engine::ui::UITweener* tw : obj->GetComponentsInChildren<engine::ui::UITweener>(false)) tw->set_enabled(false);
}

bool CFunc::IsPlayingCutScene() {
    // Without a source no cut scene counts as playing.
    return CutSceneOpenSource && CutSceneOpenSource();
}

engine::GameObject* CFunc::GetBgmOBJ() {
    // Searched only while the stored reference is empty. A failed search leaves it empty, so the
    // next call tries again.
    if (!Scene.BgmObj) Scene.BgmObj = engine::GameObject::Find("BGM_Obj");
    return Scene.BgmObj.get();
}

void CFunc::SetLobbyUIBackground(bool isActive) {
    if (LobbyUIBackgroundSink) LobbyUIBackgroundSink(isActive);
}

// ---- colours ------------------------------------------------------------------------------------

engine::Color CFunc::GetColor(float r, float g, float b) {
    // Takes channels from 0 to 255 and always gives full opacity. Nothing is clamped: 510 becomes
    // 2.0.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

engine::Color CFunc::SetTextColor(EUtil::TextColorType cType) {
    switch (cType) {
        case EUtil::TextColorType::Green:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case EUtil::TextColorType::Red:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case EUtil::TextColorType::Gray:
            return {0.5f, 0.5f, 0.5f, 1.0f};
        case EUtil::TextColorType::Yellow:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case EUtil::TextColorType::Black:
            return {0.0f, 0.0f, 0.0f, 1.0f};
        default:
            return engine::Color::white();
    }
}

// ---- device -------------------------------------------------------------------------------------

void CFunc::IngameVibrate(bool on) {
    IngameVibrate(on, ScreenState.VibrateTime);
}

void CFunc::IngameVibrate(bool on, int64_t vibrateTime) {
    // The setting's value 0 lets vibration through; any other value returns before the plugin is
    // reached.
    if (TovGameOption::GetVibration() != 0) return;
    if (on)
        AndroidPluginJar::Ins().SetVibrate(vibrateTime);
    else
        Debug::Log(ColorString::OrangeString("Vibrate Off"), DLogType::Log);
}

void CFunc::CopyToClipboard(std::string_view msg) {
    engine::Device::SetClipboardText(msg);
}

std::string CFunc::CopyToClipboard() {
    return engine::Device::clipboardText();
}

bool CFunc::IsIPad() {
    // The model is asked for once and kept; an empty answer is asked for again on the next call.
    if (Work.szDeviceModel.empty()) Work.szDeviceModel = engine::Device::deviceModel();
    if (Contains(Work.szDeviceModel, "iPad")) return true;
    TovGameOption* opt = TovGameOption::Inst();
    // The option makes a device count as an iPad whatever its model name says.
    return opt && opt->isIpadPro;
}

engine::Vector3 CFunc::GetScreenWidthHeight(engine::Vector3 standardVec) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A height of exactly 1920, an iPad, or a screen at least as tall for its width as ChangeRate
    // keeps the vector unchanged.
    if (height != 1920.0f && !IsIPad() && ChangeRate > height / width) {
        // Scales from a 1080 × 1920 layout: at 1440 × 2560 both ratios are 0.75, and x is then
        // multiplied by the sqrt_3 term as well. z stays as it is.
        return {standardVec.x * (1080.0f / width) * (sqrt_3 * 2.0f / 3.0f),
                standardVec.y * (1920.0f / height), standardVec.z};
    }
    return standardVec;
}

namespace {
float RecordedMemory() {
    return DeviceFacts::systemMemory;
}
}  // namespace

bool CFunc::IsLowMemory() {
    return RecordedMemory() < LowMemory;
}

bool CFunc::IsLowMemoryLobby() {
    // The lobby has its own fixed limit, independent of LowMemory. The comparison is strict, so
    // exactly 8 is not low.
    return RecordedMemory() < 8.0f;
}

void CFunc::SetMultiTouch(bool b) {
    engine::Input::set_multiTouchEnabled(b);
    Debug::Log(std::string("[SetMultiTouch] b : ") + (b ? "True" : "False"), DLogType::Log);
}

void CFunc::UnLoadBundle(std::string_view szName) {
    if (engine::AssetBundle* bundle = engine::AssetBundle::Find(szName)) bundle->Unload(true);
}

std::string CFunc::getMD5Hash(const std::string& str) {
    // The argument is a file path, not the text to hash. Binary mode keeps the bytes untranslated,
    // which the hash depends on.
    std::ifstream in(str, std::ios::binary);
    if (!in) {
        Debug::LogError("getMD5Hash : cannot read " + str);
        // An empty result means the file could not be opened; a file without content still gets a
        // hash.
        return {};
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Crypto::Md5Hex(bytes);
}

std::string CFunc::getMD5HashFromByte(std::span<const uint8_t> strByte) {
    return engine::Crypto::Md5Hex(strByte);
}

// ---- timing for development ---------------------------------------------------------------------

void CFunc::TimeTestStart() {
    // Clears the earlier total, so each start measures afresh.
    sw = std::chrono::steady_clock::duration{};
    swStart = std::chrono::steady_clock::now();
}

void CFunc::TimeTestEnd(std::string_view szFuncName) {
    // An end without any start before it reports nothing.
    if (!sw) return;
    if (swStart) {
        *sw += std::chrono::steady_clock::now() - *swStart;
        // Marks the timer as stopped, so a second end without a new start reports the same total
        // instead of adding to it.
        swStart.reset();
    }
    // Keeps the part below a full second: 2345 ms is written as 345.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*sw).count() % 1000;
    engine::EngineLog::Write(engine::LogType::Log,
                             ColorString::TimeCheckString("TimeTestEnd  : " + std::string(szFuncName) +
                                                          " | Time : " + std::to_string(ms)));
}
