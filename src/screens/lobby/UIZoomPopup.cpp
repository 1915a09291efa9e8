#include "screens/lobby/UIZoomPopup.h"

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "data/CostumeDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "screens/units/ZoomComponent.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

constexpr int32_t kZoomLayer = 21;
constexpr int32_t kZoomDepth = 700;

void BuildZoomPopup(GameObject& root) {
    // On the interface layer above the detail popup it opens over, so its buttons take the touches.
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kZoomDepth);
    auto* p = root.AddComponent<UIZoomPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;  // the back key closes the view
    GameObject* view = GameObject::Create("cam_Expand", root.transform());
    p->cam_Expand = view->AddComponent<engine::Camera>();
    p->cam_Expand->orthographic = true;
    p->zoom = view->AddComponent<ZoomComponent>();  // the pan moves the view camera
    p->tex_Bg = Build::Texture(&root, "tex_Bg", 1280, 720, 0);
    p->tr_Character = GameObject::Create("tr_Character", root.transform())->transform();
    GameObject* buttons = Build::Child(&root, "tBtnSize");
    p->tBtnSize = buttons->transform();
    Build::At(Build::Button(buttons, "btn_ZoomOut", "X", p, &UIZoomPopup::OnClick_ZoomOut, 60, 60), {580, 300, 0});
    Build::At(Build::Button(buttons, "btn_Rot", "Turn", p, &UIZoomPopup::OnClick_Rot, 100, 60), {560, -300, 0});
    p->tex_ModelPicture = Build::Texture(&root, "tex_ModelPicture", 400, 520, 1);
    Build::At(Build::Button(&root, "btn_Enter", "", p, &UIZoomPopup::OnClick_Enter, 400, 600), {0, 0, 0});
}

[[maybe_unused]] const bool kZoomPopupTemplate = [] {
    engine::Templates::Register(std::string(UIZoomPopup::kTemplate), BuildZoomPopup);
    return true;
}();

// The unit's skeletal model with the costume of the given id (0: its own).
GameObject* LoadUnitModel(int32_t unitID, int32_t costumeId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitID);
    if (!row) return nullptr;
    std::string mesh = row->MeshName;
    if (costumeId > 0)
        if (const auto costume = CostumeDataBase::I().GetCostumeData(costumeId)) mesh = costume->MeshName;
    // The skeletal model keeps its "Sp_" name: only the 3D figures are named without it.
    if (mesh.empty()) return nullptr;
    const std::string category = CFunc::IsCharacterBundle(mesh) ? "charsp" : "mob";
    if (engine::Templates::Has(category + "/" + mesh)) return engine::Object::Instantiate(category + "/" + mesh);
    return ResourceLoader::LoadInst(category, mesh);
}

// The scene's main camera; a scene without one (the lobby's interface alone) lends its
// interface camera, so the pinch still has the main camera it asks for.
engine::Camera* MainCamera() {
    if (engine::Camera* cam = engine::Camera::main()) return cam;
    engine::ui::UICamera* ui = engine::ui::UICamera::eventHandler();
    return ui ? ui->cachedCamera() : nullptr;
}

}  // namespace

void UIZoomPopup::SetActive(bool active) {
    if (active) {
        if (s_inst) return;
        GameObject* go = engine::Object::Instantiate(std::string(kTemplate));
        if (!go) return;
        go->set_name("UIZoomPopup");
        go->transform()->set_localPosition(engine::Vector3::zero());
        s_inst = go->GetComponent<UIZoomPopup>();
        // The view lies outside the interface root: its buttons and background take the root's
        // scale, so the interface camera shows them and their touches at their pixel places.
        if (!engine::ui::UIRoot::list().empty())
            if (UIZoomPopup* p = s_inst.get()) {
                const engine::Vector3 scale = engine::ui::UIRoot::list().front()->transform()->localScale();
                for (engine::Transform* t : {p->tBtnSize.get(), go->transform()->Find("btn_Enter"),
                                             p->tex_Bg ? p->tex_Bg->transform() : nullptr,
                                             p->tex_ModelPicture ? p->tex_ModelPicture->transform() : nullptr})
                    if (t) t->set_localScale(scale);
            }
        return;
    }
    if (UIZoomPopup* p = s_inst.get()) {
        p->gameObject()->SetActive(false);
        engine::Object::Destroy(p->gameObject());
    }
    s_inst.reset();
}

bool UIZoomPopup::GetActive() {
    UIZoomPopup* p = s_inst.get();
    return p && p->gameObject()->activeInHierarchy();
}

void UIZoomPopup::SetEnable(bool flag) {
    if (UIZoomPopup* p = s_inst.get()) p->set_enabled(flag);
}

void UIZoomPopup::OnDisable() {
    if (s_inst.get() == this) s_inst.reset();
}

void UIZoomPopup::Initialize(int32_t unitID, int32_t costumeId, bool isMonster) {
    _unitID = unitID;
    if (auto* picture = tex_ModelPicture.get())
        picture->mainTexture =
            UnitIconWidgets::GetUnitIcon(unitID, EUtil::CostumeCheck::IdCheck, costumeId, isMonster, "_L");
    if (GameObject* old = _objCurrentUnit.get()) engine::Object::Destroy(old);
    GameObject* model = LoadUnitModel(unitID, costumeId);
    if (model && tr_Character) model->transform()->SetParent(tr_Character.get(), false);
    _objCurrentUnit = model;
    if (model) CFunc::ChangeLayerAllChild(model, kZoomLayer, true, true);
    unitAnimation.reset();
    if (model) {
        UnitAnimation* animation = model->GetComponent<UnitAnimation>();
        if (!animation) animation = model->AddComponent<UnitAnimation>();
        if (animation) {
            engine::Ref<GameObject> figure(model);
            animation->OnAniFinish.push_back([figure] {
                if (GameObject* m = figure.get()) AnimationUtil::ChangeChEmotion(m, "Pose_idle", "", {}, true);
            });
            unitAnimation = animation;
        }
    }
    // The pinch needs two fingers; the next scene's interface set-up turns this off again.
    CFunc::SetMultiTouch(true);
    if (ZoomComponent* z = zoom.get()) z->Initialize(MainCamera(), cam_Expand.get());
    if (auto* bg = tex_Bg.get()) {
        if (auto texture = UI::LoadTexture("image", "bg_story_castle")) bg->mainTexture = texture;
        texWidth = bg->width();
        texHeight = bg->height();
    }
}

void UIZoomPopup::OnClick_Enter() {
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) sound->PlayVoice(_unitID, nullptr, false, true);
    if (!_objCurrentUnit.get()) return;
    // A tap while the pose plays starts it again; each trigger's finish check brings idle back.
    if (UnitAnimation* animation = unitAnimation.get()) animation->AniTrigger("Pose_Touch");
}

void UIZoomPopup::OnClick_Rot() {
    isRot = !isRot;
    const engine::Vector3 turned{0, 0, isRot ? -90.0f : 0.0f};
    if (engine::Camera* cam = cam_Expand.get()) cam->transform()->set_localEulerAngles(turned);
    if (engine::Transform* buttons = tBtnSize.get()) buttons->set_localEulerAngles(turned);
    if (auto* bg = tex_Bg.get()) {
        bg->transform()->set_localEulerAngles({0, 0, isRot ? 90.0f : 0.0f});
        bg->set_width(isRot ? texHeight : texWidth);
        bg->set_height(isRot ? texWidth : texHeight);
    }
}
