/*
 * Runs the screen on which the player picks the game language, keeping the live instance in
 * g_screen. Start fills it through Init, which finds the current language and sets the native
 * names, and SetList_Langugage, which makes a row for each language in the set whose name is known
 * here. Pressing a row goes through Language_OnClick to SetLangugage, which moves the tick and
 * records Selectlang. Nothing is applied until OnBtnClick, which then closes the screen and
 * chooses what follows by the current scene.
 */
#include "screens/startup/account/UILanguage.h"

#include <string>
#include <vector>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/SystemEnums.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/startload/UIClause.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "ui/framework/CFunc_UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::Ref;
using engine::SystemLanguage;
using engine::ui::Build;
using LangType = UIListItem_Language::LangType;

namespace {

constexpr int32_t kScreenDepth = 60;

// Set by OnEnable and cleared by OnDisable; the static methods reach an open screen only through
// it.
engine::Ref<UILanguage> g_screen;

void BuildLanguageRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Language>();
    // The toggle belongs to no group (0), so it does not untick its neighbours; SetLangugage moves
    // the tick between rows.
    engine::ui::UIToggle* toggle = Build::Toggle(root, "toggle_Language", 0, false, 300, 80, 2);
    row->toggle_Language = toggle;
    row->langSprite = Build::Sprite(root, "langSprite", "", 60, 40, 4);
    row->langSprite->transform()->set_localPosition(engine::Vector3(-110.0f, 0.0f, 0.0f));
    Build::Label(root, "SelectLabel", "", 24)->set_depth(4);
}

void BuildLanguageScreen(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kScreenDepth);
    auto* screen = root.AddComponent<UILanguage>();
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 1000, 700, 0));
    screen->uTitle = Build::Label(root, "uTitle", "Language", 30);
    screen->uTitle->transform()->set_localPosition(engine::Vector3(0.0f, 300.0f, 0.0f));
    screen->grid_Language = Build::Grid(root, "grid_Language", 320.0f, 100.0f, 2);
    screen->grid_Language->transform()->set_localPosition(engine::Vector3(-160.0f, 200.0f, 0.0f));
    engine::ui::UIButton* ok = Build::Button(root, "uOkBtn", "OK", 240, 80, 3);
    ok->transform()->set_localPosition(engine::Vector3(0.0f, -290.0f, 0.0f));
    // uOkBtn holds the button's caption label, not the button itself, and stays empty if the
    // button has no "Label" child.
    if (engine::Transform* caption = ok->transform()->Find("Label"))
        screen->uOkBtn = caption->gameObject()->GetComponent<engine::ui::UILabel>();
    ok->onClick.push_back({screen, &UILanguage::OnBtnClick});
}

// Collects the rows from the grid's children on each call, so no separate list has to be kept in
// step. Without a grid the result is empty.
std::vector<UIListItem_Language*> Rows(const UILanguage& screen) {
    std::vector<UIListItem_Language*> rows;
    // Rows being removed are inactive until the end of the frame: they are no longer rows.
    if (const engine::ui::UIGrid* grid = screen.grid_Language.get())
        for (UIListItem_Language* row : grid->GetComponentsInChildren<UIListItem_Language>(true))
            if (row->gameObject()->activeSelf()) rows.push_back(row);
    return rows;
}

}  // namespace

void AccountTemplates::Language() {
    engine::Templates::Register(std::string(UILanguage::kBuiltInPath), BuildLanguageScreen);
    engine::Templates::Register(std::string(UILanguage::kRowPath), BuildLanguageRow);
}

// ---- UIListItem_Language -----------------------------------------------------------------------------

std::string_view UIListItem_Language::SpriteName(LangType type) {
    switch (type) {
        case LangType::Ko:
            return "T_KR";
        case LangType::En:
            return "T_EN";
        case LangType::JP:
            return "T_JP";
        case LangType::Ch_Cn:
            return "T_CN";
        case LangType::Ch_Tw:
            return "T_TW";
        case LangType::Thai:
            return "T_TH";
        case LangType::Indonesian:
            return "T_ID";
        case LangType::De:
            return "T_DE";
        case LangType::Es:
            return "T_ES";
    }
    return {};
}

// SelectLabel is the key that CheckToggle and the click path compare. The child label only
// displays it, so a row without that label can still be picked.
void UIListItem_Language::InitLanguage(LangType type, std::string_view name) {
    const std::string_view sprite = SpriteName(type);
    if (!sprite.empty()) {
        if (engine::ui::UISprite* s = langSprite.get()) s->set_spriteName(std::string(sprite));
    }
    SelectLabel = std::string(name);
    if (engine::Transform* label = transform()->Find("SelectLabel")) {
        if (auto* l = label->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(SelectLabel);
    }
}

void UIListItem_Language::CheckToggle(std::string_view name) {
    if (engine::ui::UIToggle* t = toggle_Language.get()) t->Set(SelectLabel == name);
}

// ---- UILanguage -----------------------------------------------------------------------------------------

UILanguage* UILanguage::GetInst() {
    return g_screen.get();
}

// Returns the open screen or creates one. The result is read back from g_screen, which the new
// object's OnEnable sets, and is null if the template gave no object.
UILanguage* UILanguage::Inst() {
    if (UILanguage* cur = g_screen.get()) return cur;
    GameObject* obj = UIPopupBase_::InstantiateNamed(kBuiltInPath, kObjectName);
    if (!obj) return nullptr;
    UIPopupBase_::AttachUnderUIChild(obj);
    return g_screen.get();
}

void UILanguage::SetActive(bool bActive) {
    if (bActive) {
        (void)Inst();
        return;
    }
    if (UILanguage* cur = g_screen.get()) {
        GameObject* go = cur->gameObject();
        // Deactivated before Destroy because destruction waits for the end of the frame; GetActive
        // already reports false in the meantime.
        go->SetActive(false);
        engine::Object::Destroy(go);
    }
}

bool UILanguage::GetActive() {
    UILanguage* cur = g_screen.get();
    return cur && cur->gameObject()->activeSelf();
}

void UILanguage::OnEnable() {
    g_screen = this;
}

void UILanguage::OnDisable() {
    UseLanguages.Clear();
    // The identity test keeps an old screen that is disabled late from clearing the reference to a
    // newer one.
    if (g_screen.get() == this) g_screen.reset();
}

void UILanguage::Start() {
    if (UIClause::GetActive()) UIClause::SetActive(false);
    Init();
}

void UILanguage::Init() {
    Defaultlang = CFunc::StoredUserLanguage();
    // With no stored choice the device language stands in, so a first start can already tick a
    // row.
    if (Defaultlang == SystemLanguage::Unknown) Defaultlang = engine::Device::systemLanguage();
    iistItem_Language = engine::Templates::Has(kRowPath) ? std::string(kRowPath) : std::string();
    // These names double as lookup keys: SetList_Langugage matches them character for character
    // against the names in the language set, so a different spelling here would drop that row.
    kr = "한국어";
    en = "English";
    jp = "日本語";
    ch_cn = "中文(簡體)";
    ch_tw = "中文(繁體)";
    thai = "ภาษาไทย";
    Indonesian = "Indonesian";
    de = "Deutsch";
    es = "español";
    SetList_Langugage();
}

void UILanguage::SetList_Langugage() {
    engine::ui::UIGrid* grid = grid_Language.get();
    if (!grid) return;
    // Old rows go first, so a second call does not leave duplicates. Deactivating them hides them
    // from Rows until they are destroyed.
    for (UIListItem_Language* row : Rows(*this)) {
        row->gameObject()->SetActive(false);
        engine::Object::Destroy(row->gameObject());
    }
    if (iistItem_Language.empty()) {
        Debug::LogError("UILanguage: no row template " + std::string(kRowPath));
        return;
    }
    UseLanguages = qoLocalization::GetLanguageSet();
    const std::pair<const std::string*, LangType> offered[] = {{&kr, LangType::Ko},
                                                               {&en, LangType::En},
                                                               {&jp, LangType::JP},
                                                               {&ch_cn, LangType::Ch_Cn},
                                                               {&ch_tw, LangType::Ch_Tw},
                                                               {&thai, LangType::Thai},
                                                               {&Indonesian, LangType::Indonesian}};
    // The click callbacks hold Refs to the screen and the row and test both on each press, instead
    // of keeping raw pointers that could outlive them.
    Ref<UILanguage> self(this);
    for (const auto& [lang, name] : UseLanguages) {
        const LangType* type = nullptr;
        for (const auto& o : offered)
            if (*o.first == name) type = &o.second;
        // A language whose name has no entry in offered gets no row, though it stays in
        // UseLanguages.
        if (!type) continue;
        GameObject* obj = engine::ui::UITools::AddChildFromTemplate(grid->gameObject(), iistItem_Language);
        UIListItem_Language* row = obj ? obj->GetComponent<UIListItem_Language>() : nullptr;
        if (!row) {
            Debug::LogError("UILanguage: the row template made no language row");
            if (obj) engine::Object::Destroy(obj);
            continue;
        }
        row->InitLanguage(*type, name);
        // SetLangugage finds the row to tick by this object name, so it must equal the name stored
        // in UseLanguages.
        obj->set_name(name);
        if (engine::ui::UIToggle* toggle = row->toggle_Language.get()) {
            if (auto* button = toggle->gameObject()->GetComponent<engine::ui::UIButton>()) {
                Ref<UIListItem_Language> r(row);
                // Leaves the button with exactly one click handler, the one added next.
                button->onClick.clear();
                button->onClick.emplace_back(row, [self, r] {
                    UILanguage* s = self.get();
                    UIListItem_Language* pressed = r.get();
                    if (s && pressed) s->Language_OnClick(pressed);
                });
            }
        }
        // Compares the language, not the name. Rows are built unticked, so only the match needs
        // the call; if Defaultlang has no row, none is ticked.
        if (lang == Defaultlang) row->CheckToggle(name);
    }
    grid->Reposition();
}

void UILanguage::Language_OnClick(UIListItem_Language* row) {
    if (!row) return;
    const std::string name = row->SelectLabel;
    SetLangugage(name);
}

// The name is the key for both the tick and the choice. For "English", the row of that name is
// switched on, the others off, and Selectlang becomes the language stored under that name. An
// unknown name unticks the rows and leaves Selectlang as it was.
void UILanguage::SetLangugage(std::string_view name) {
    for (UIListItem_Language* row : Rows(*this)) {
        if (engine::ui::UIToggle* t = row->toggle_Language.get()) t->Set(row->gameObject()->name() == name);
    }
    for (const auto& [lang, native] : UseLanguages) {
        if (native == name) {
            Selectlang = lang;
            break;
        }
    }
}

void UILanguage::OnBtnClick() {
    Debug::Log("Before Language Select : " + engine::SystemLanguageName(Selectlang), DLogType::Log);
    // Selectlang is still Unknown when no row was pressed; confirming then means the language
    // found by Init.
    if (Selectlang == SystemLanguage::Unknown) Selectlang = Defaultlang;
    const bool lobby = UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::Lobby;
    // Only in the lobby does an unchanged language end here. In other scenes it is still applied,
    // and the terms screen follows.
    if (lobby && Selectlang == Defaultlang) {
        SetActive(false);
        return;
    }
    Debug::Log("After Language Select : " + engine::SystemLanguageName(Selectlang), DLogType::Log);
    CFunc::ApplyUserLanguage(Selectlang, false);
    // The object is marked for destruction from here on, so the code below uses only the local
    // lobby flag and no members.
    SetActive(false);
    if (!lobby) {
        UIClause::SetActive(true);
    } else if (StageManager* stage = Managers::CurrentStage()) {
        stage->Next(EUtil::SceneType::Title, CFunc::StartSceneName, 0);
    }
}
