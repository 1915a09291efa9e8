/*
 * Swaps the 3D model standing at the camera rig's anchor and fits the 2D widgets that display it.
 * The three Setting calls of the manager share one path: empty the anchor, load a model through a
 * hook or, when that hook is unset, through UnitModels, then pass it to Show, which parents and
 * frames it. UICharRenderTarget only forwards to the single manager, so its widgets share one
 * model and the last call wins. Awake has to find the anchor before a model can stand under the
 * rig.
 */
#include "ui/widgets/UIRenderTargetManager.h"

#include <cmath>

#include "base/CSharpMath.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/UnitModels.h"

namespace {

engine::Ref<UIRenderTargetManager> g_instance;

// Resets the local transform after parenting, so the prefab's own placement is dropped; a null
// parent puts the child at the scene root.
void Attach(engine::GameObject* child, engine::GameObject* parent) {
    child->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    child->transform()->set_localPosition(engine::Vector3::zero());
    child->transform()->set_localRotation(engine::Quaternion::identity());
    child->transform()->set_localScale(engine::Vector3::one());
}

}  // namespace

UIRenderTargetManager::Neighbours& UIRenderTargetManager::neighbours() {
    static Neighbours n;
    return n;
}

// Takes the cached component, else the one on the named scene object, and creates only what is
// missing: an object without the component gets it added.
UIRenderTargetManager* UIRenderTargetManager::Ins() {
    if (UIRenderTargetManager* m = g_instance.get()) return m;
    engine::GameObject* go = engine::GameObject::Find("UIRenderTargetManager");
    UIRenderTargetManager* m = go ? go->GetComponent<UIRenderTargetManager>() : nullptr;
    if (!m) {
        if (!go) go = engine::GameObject::Create("UIRenderTargetManager");
        m = go->AddComponent<UIRenderTargetManager>();
    }
    g_instance = m;
    return m;
}

void UIRenderTargetManager::Awake() {
    if (!RenderTargetObj) {
        if (engine::GameObject* rig = ResourceLoader::LoadInst("gameprefab", "CameraRTRoot")) {
            rig->set_name("CameraRTRoot");
            Attach(rig, gameObject());
            RenderTargetObj = rig;
        }
    }
    if (RenderTargetObj) charPos_ = CFunc::FindObject(RenderTargetObj.get(), "Char_Pos");
}

void UIRenderTargetManager::ClearAnchor() {
    engine::GameObject* anchor = charPos_.get();
    if (!anchor) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
        Destroy(anchor->transform()->GetChild(i)->gameObject());
}

// A null model ends here with the anchor already emptied and CharMesh unchanged. Attach comes
// before SetUI because its reset would wipe any placement the preset makes.
void UIRenderTargetManager::Show(engine::GameObject* model, EUtil::RTexturePosType rType) {
    if (!model) return;
    Attach(model, charPos_.get());
    Debug::Log("CharSetting rType : " + base::EnumToString(rType), DLogType::Log);
    if (auto* framing = model->GetComponent<InitSetting>()) framing->SetUI(rType);
    CharMesh = model;
}

void UIRenderTargetManager::CharSetting(std::string_view templatePath, int32_t unitId,
                                        EUtil::RTexturePosType rType) {
    (void)templatePath;
    ClearAnchor();
    const Neighbours& n = neighbours();
    // Runs after the old model is dropped and before the next one loads; the other two paths skip
    // it.
    if (n.unloadUnusedAssets) n.unloadUnusedAssets();
    Show(n.loadUnitModel ? n.loadUnitModel(unitId)
                         : UnitModels::LoadMyCostumeUnit(unitId, UnitModels::GetCostumeUnitMeshPath(unitId)),
         rType);
}

void UIRenderTargetManager::CharCostumeSetting(std::string_view templatePath, int32_t unitId,
                                               EUtil::RTexturePosType rType) {
    ClearAnchor();
    const Neighbours& n = neighbours();
    Show(n.loadCostumeModel ? n.loadCostumeModel(unitId, templatePath)
                            : UnitModels::LoadMyCostumeUnit(unitId, templatePath),
         rType);
}

void UIRenderTargetManager::NpcSetting(std::string_view templatePath, int32_t id,
                                       EUtil::RTexturePosType rType) {
    ClearAnchor();
    const Neighbours& n = neighbours();
    Show(n.loadModel ? n.loadModel(templatePath) : UnitModels::LoadMyCostumeUnit(id, templatePath), rType);
}

void UICharRenderTarget::Awake() {
    linkTexture = GetComponent<engine::ui::UITexture>();
    if (!linkTexture) {
        Debug::LogWarning("Not Find LinkTexture");
        return;
    }
    // Set only once the texture widget is found, so boundMaterial stays empty without one.
    bound_ = LinkMaterial;
    linkTexture->mainTexture.reset();
}

void UICharRenderTarget::CharSetting(std::string_view name, int32_t unitId, EUtil::RTexturePosType rType) {
    UIRenderTargetManager::Ins()->CharSetting(name, unitId, rType);
}

void UICharRenderTarget::NpcSetting(std::string_view name, int32_t id, EUtil::RTexturePosType rType) {
    UIRenderTargetManager::Ins()->NpcSetting(name, id, rType);
}

void UIRenderTextureScale::Start() {
    if (!uiTexture) uiTexture = GetComponent<engine::ui::UITexture>();
    SetS();
}

void UIRenderTextureScale::SetS() {
    engine::ui::UITexture* t = uiTexture.get();
    if (!t) return;
    const float ratio =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // The ratio is cut, not rounded, to one decimal: a height of 1920 on 1080 gives 1.77, becomes
    // 1.7 and changes nothing, while 2340 on 1080 gives 2.16, becomes 2.1 and enlarges by about
    // 0.4 of the size.
    const float screenValue = static_cast<float>(base::CastToInt32(ratio * 10.0f)) / 10.0f;
    if (!(screenValue > 1.7f)) return;
    const float diff = screenValue - 1.7f;
    // Growth is taken from the present size, so a further call enlarges again.
    t->set_width(t->width() + base::CastToInt32(diff * static_cast<float>(t->width())));
    t->set_height(t->height() + base::CastToInt32(diff * static_cast<float>(t->height())));
    engine::Vector3 p = t->transform()->localPosition();
    p.y += diff * p.y;
    t->transform()->set_localPosition(p);
}

TOV_HOOK_STRUCT("UIRenderTargetManager::Neighbours", UIRenderTargetManager::neighbours(),
                loadUnitModel, loadCostumeModel, loadModel, unloadUnusedAssets);
