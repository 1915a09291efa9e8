/*
 * Turns ids and table rows into loaded textures, sprite names, texts and shown or hidden grade
 * objects. The free functions ask UnitFormulas or the data tables for a name, load it from the
 * "icon" category and set whichever widgets they were given. WireHooks puts some of them into
 * function slots of other classes, which then draw through them. The two list cells at the end
 * build their own widget tree in Make and fill it later; the piece cell depends on the "Rarity_"
 * object names that RarityObjsOf and SetRarity search for.
 */
#include "ui/widgets/UnitIconWidgets.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "state/ItemInfo.h"
#include "state/SummonRecords.h"
#include "ui/framework/UICommonPopup.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIWidget.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIUpgradeComponent.h"

namespace UnitIconWidgets {

bool SetPortraitIcon(engine::ui::UITexture* tex, int32_t portrait, bool isDis) {
    bool isCostume = false;
    // isCostume is filled by the call and only decides the wording of the log line below.
    const std::string name = UnitFormulas::GetPortraitIconName(portrait, isDis, &isCostume);
    if (name.empty()) return false;
    engine::TexturePtr texture = UI::LoadTexture("icon", name);
    if (!texture) {
        Debug::Log(ColorString::RedString(std::string(isCostume ? "SetPortraitIcon Costume Icon textureName =>"
                                                                : "SetPortraitIcon Unit Icon textureName =>") +
                                          name),
                   DLogType::Log);
        return false;
    }
    // The widget is tested last, so a missing icon is logged even when there is no texture to
    // fill; without a widget the result is false although the icon loaded.
    if (tex) tex->mainTexture = texture;
    return tex != nullptr;
}

void SetSkillImprinting(engine::GameObject* obj, engine::ui::UITexture* tex, int32_t engrave, bool dis) {
    if (engrave > 0) {
        if (obj) obj->SetActive(true);
        if (tex) tex->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetSkillImprintingName(engrave, dis));
    } else if (obj) {
        // Only the object is hidden; the texture keeps its last mark, which is replaced when a
        // positive engrave comes in.
        obj->SetActive(false);
    }
}

engine::TexturePtr GetUnitIcon(int32_t unitId, EUtil::CostumeCheck costumeCheck, int32_t costumeId, bool isMonster,
                               const std::string& add) {
    return UI::LoadTexture("icon", UnitFormulas::GetUnitIconString(unitId, costumeCheck, costumeId, isMonster, add));
}

engine::TexturePtr GetTextureCash(const std::string& num, const std::string& name) {
    // The number wins over the name: "3" with "Gem" loads "Cash3", and "Gem" is used only when the
    // number is empty.
    return UI::LoadTexture("icon", num.empty() ? name : "Cash" + num);
}
engine::TexturePtr GetTextureCoin(const std::string& num) {
    return UI::LoadTexture("icon", "Coin" + num);
}
engine::TexturePtr GetTextureBox(const std::string& num) {
    return UI::LoadTexture("icon", num);
}
engine::TexturePtr GetTextureExp(const std::string& num) {
    return UI::LoadTexture("icon", "Xp" + num);
}
engine::TexturePtr GetTextureEmblemGrade(int32_t grade) {
    return UI::LoadTexture("icon", "Icon_Level0" + std::to_string(grade));
}

float GetMaxParticlePlayTime(engine::GameObject* effect) {
    float longest = 0.0f;
    if (!effect) return longest;
    for (const engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(false))
        longest = std::max(longest, ps->time());
    return longest;
}

engine::TexturePtr GetTextureItem(EUtil::ItemType itemType, int32_t itemID, const std::string& iconName) {
    std::string name;
    switch (itemType) {
        case EUtil::ItemType::UnitPiece:
            // The unit table is asked first, so a monster's icon is used only for an id that has
            // no unit row.
            if (auto row = UnitDataBase::GetUnitMetaData(itemID))
                name = row->Icon;
            else if (auto monster = MonsterDataBase::I().GetAIUnitStatData(itemID))
                name = monster->UnitData.Icon;
            break;
        case EUtil::ItemType::SkillPiece:
            if (auto row = SkillDataBase::I().GetSkillData(itemID)) name = row->IconName;
            break;
        case EUtil::ItemType::Box: name = iconName; break;
        case EUtil::ItemType::EquipItem:
            if (auto row = EquipmentDataBase::I().GetEquipmentData(itemID)) {
                name = row->Icon;
            } else {
                Debug::Log("<color=orange>EquipmentData is Null : " + std::to_string(itemID) + "</color>",
                           DLogType::UI);
                name = "Item01";
            }
            break;
        // Types not handled above leave the name empty as well.
        default: break;
    }
    return UI::LoadTexture("icon", name);
}

void SetRarity(const std::vector<engine::GameObject*>& rarityObjs, EUtil::Rarity rType) {
    const std::string grade = base::EnumToString(rType);
    // Every object is set one way or the other, so a reused widget also loses its former grade:
    // going from Rare to Hero hides "Rarity_Rare" and shows "Rarity_Hero". The grade's name may
    // stand anywhere in the object's name.
    for (engine::GameObject* obj : rarityObjs)
        if (obj) obj->SetActive(obj->name().find(grade) != std::string::npos);
}

void SetSkillRarity(engine::GameObject* rarity, int32_t skillId) {
    SetRarity(RarityObjsOf(rarity), UnitStat::GetSkillRarity(skillId));
}

void SetRarityDis(const std::vector<engine::GameObject*>& rarityObjs) {
    for (engine::GameObject* obj : rarityObjs)
        if (obj) obj->SetActive(obj->name().find("Dis") != std::string::npos);
}

void SetEquipmentRarity(bool isExclusive, const std::vector<engine::GameObject*>& rarityObjs, EUtil::Rarity rType,
                        engine::GameObject* exclusiveObj) {
    if (isExclusive) {
        for (engine::GameObject* obj : rarityObjs)
            if (obj) obj->SetActive(false);
    } else {
        SetRarity(rarityObjs, rType);
    }
    // Set in both cases, so a widget that showed an exclusive item before loses the mark when an
    // ordinary one follows.
    if (exclusiveObj) exclusiveObj->SetActive(isExclusive);
}

std::vector<engine::GameObject*> RarityObjsOf(engine::GameObject* rarity) {
    std::vector<engine::GameObject*> objs;
    if (!rarity) return objs;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. Objects deeper down, such as the pictures inside a grade object, are not collected and
    // so are never switched by themselves.
    for (const auto& child : rarity->children())
        if (child && child->name().rfind("Rarity_", 0) == 0) objs.push_back(child.get());
    return objs;
}

void SetEquipItemInfo(const EquipPanel& panel, int32_t itemId) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(itemId);
    if (!row) {
        Debug::Log("<color=orange>EquipmentData is Null : " + std::to_string(itemId) + "</color>", DLogType::Log);
        if (panel.icon) panel.icon->mainTexture = UI::LoadTexture("icon", "Item01");
        // The other widgets are not cleared: a reused panel keeps the level, name and frame of the
        // item it showed before.
        return;
    }
    if (panel.icon) panel.icon->mainTexture = GetTextureItem(EUtil::ItemType::EquipItem, itemId, {});
    if (panel.level) {
        // The label counts steps above the first level: level 1 would read "+0" and is hidden with
        // its parent, level 3 reads "+2".
        panel.level->set_text(base::CsFormat::Format("+{0}", row->Level - 1));
        if (engine::Transform* parent = panel.level->transform()->parent())
            parent->gameObject()->SetActive(row->Level > 1);
    }
    if (panel.gradeFrame) panel.gradeFrame->set_spriteName(UnitFormulas::GetRaritySpriteName(row->Rarity));
    if (panel.rarity) SetRarity(RarityObjsOf(panel.rarity), row->Rarity);
    if (panel.name) panel.name->set_text(qoLocalization::Get(row->NameID));
    if (panel.job) panel.job->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(row->JobType, false));
}

void UpgradeImpossiblePopup(EUtil::UpgradeType upgradeType, EUtil::UpgradeImpossibleType impossibleType, int32_t id,
                            std::vector<std::pair<EUtil::ItemType, int32_t>>& conditions,
                            std::function<void()> okCallBack) {
    // The conditions are filled before the text is looked at, so the caller has them even when no
    // box opens.
    conditions = UnitFormulas::UpgradeImpossibleConditions(upgradeType, impossibleType, id);
    const std::string text = UnitFormulas::UpgradeImpossibleStr(upgradeType, impossibleType);
    // On this path okCallBack is dropped without being called.
    if (text.empty()) return;
    UICommonPopup::SetActive(true, std::move(okCallBack), nullptr, EUtil::COMMONPOPUP_TYPE::NONE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void OnErrorPopup(const std::string& text) {
    if (text.empty()) return;
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE,
                             base::CsFormat::Format("Error : {0}", text), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Each slot is assigned, not added to, so a second call only puts the same functions in again.
void WireHooks() {
    // The third argument is ignored; it is there so that one function fits both sprite slots.
    auto sprite = [](EUtil::ItemType type, int32_t id, int32_t) { return UnitFormulas::GetItemSprite(type, id); };
    UICommon::neighbours().getItemSprite = sprite;
    // The fly-in of a new equipment item shows the item's icon.
    UI::neighbours().equipIconFill = [](engine::GameObject* fx, int32_t equipID) {
        if (!fx) return;
        for (auto* sprite : fx->GetComponentsInChildren<engine::ui::UISprite>(true))
            sprite->set_spriteName(UnitFormulas::GetItemSprite(EUtil::ItemType::EquipItem, equipID));
        // Only the first member of the panel, the icon, is given; the others stay null and are
        // skipped, so just the picture changes. Inactive children are included, so parts that are
        // still hidden are filled too.
        for (auto* tex : fx->GetComponentsInChildren<engine::ui::UITexture>(true))
            SetEquipItemInfo(EquipPanel{tex}, equipID);
    };
    UICommon2Popup::neighbours().itemSprite = sprite;
    SoundManager::hooks().unitVoiceLine = [](int32_t unitId,
                                              EUtil::DialogueType type) -> std::optional<SoundManager::VoiceLine> {
        // A unit without story data yields no line at all, rather than a VoiceLine with nothing in
        // it.
        if (!UnitFormulas::GetUnitStoryData(unitId, EUtil::CostumeCheck::MyCheck, 0, false)) return std::nullopt;
        SoundManager::VoiceLine line;
        UnitFormulas::GetMyUnitStoryData(unitId, EUtil::CostumeCheck::MyCheck, type, line.animation, line.soundName,
                                         line.story, false);
        return line;
    };
}

}  // namespace UnitIconWidgets

using UnitIconWidgets::RarityObjsOf;
using UnitIconWidgets::SetRarity;

// ---- piece and material cells ----------------------------------------------------------------------------

engine::Component* UIListItem_Piece::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UIListItem_Piece>(*this);
}

void UIListItem_Piece::OnDestroy() {
    // The icon's texture goes with the cell at once, not at the end of the frame.
    if (tex_Ch) engine::Object::DestroyImmediate(tex_Ch->gameObject());
    // Cleared so that the null checks in both Initialize methods do not reach the destroyed
    // texture.
    tex_Ch = nullptr;
}

UIListItem_Piece* UIListItem_Piece::Make(engine::GameObject& parent) {
    using engine::ui::Build;
    engine::GameObject* root = Build::Child(&parent, "ListItem_Piece");
    auto* cell = root->AddComponent<UIListItem_Piece>();
    cell->rarity = Build::Child(root, "rarity");
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend}) {
        // The name is a contract: RarityObjsOf looks for the "Rarity_" prefix, SetRarity for the
        // grade inside it, and Initialize finds the object by the whole name. The picture is its
        // child, so it is shown and hidden with its grade.
        engine::GameObject* grade = Build::Child(cell->rarity, "Rarity_" + base::EnumToString(r));
        Build::Texture(grade, "tex_Piece", 100, 100, 1);
    }
    // The count above the piece, the name and the piece gauge below it: none under the pictures,
    // both drawn over the art.
    constexpr int32_t kPieceTextDepth = 10;
    cell->label_Name = Build::At(Build::Label(root, "label_Name", "", 18, 200), {0, -64, 0});
    cell->label_Name->set_depth(kPieceTextDepth);
    cell->label_Count = Build::At(Build::Label(root, "label_Count", "", 18, 80), {0, 64, 0});
    cell->label_Count->set_depth(kPieceTextDepth);
    cell->tex_Ch = Build::Texture(root, "tex_Ch", 90, 90, 2);
    cell->com_Slider = UIUpgradeComponent::Make(*root);
    cell->com_Slider->transform()->set_localPosition({0, -90, 0});
    cell->obj_Lock = Build::Child(root, "obj_Lock");
    // Hidden until an entry with IsPieceLock is drawn.
    cell->obj_Lock->SetActive(false);
    return cell;
}

// The cell is returned even when Initialize turns the entry down; it then stands in the list with
// empty texts.
UIListItem_Piece* UIListItem_Piece::Make(engine::GameObject& parent, const qoDB::GachaItemInfo& entry) {
    UIListItem_Piece* cell = Make(parent);
    cell->Initialize(entry, false);
    return cell;
}

void UIListItem_Piece::Initialize(const qoDB::GachaItemInfo& entry, bool isResetable) {
    (void)isResetable;
    // All the refusals come before the first widget is touched, so a rejected entry cannot leave
    // the cell half changed.
    if (!entry.Item || entry.Item->ItemType != EUtil::ItemType::UnitPiece) return;
    const auto unit = UnitDataBase::GetUnitMetaData(entry.Item->ItemID);
    if (!unit) return;
    const std::string grade = base::EnumToString(unit->Rarity);
    SetRarity(RarityObjsOf(rarity), unit->Rarity);
    // Only the matching grade's picture is loaded: a Hero unit puts "Img_Piece_Hero" into the
    // texture under "Rarity_Hero". The search includes inactive children, so it does not depend on
    // what is shown at the moment.
    if (rarity)
        if (engine::Transform* holder = rarity->transform()->Find("Rarity_" + grade))
            if (auto* tex = holder->gameObject()->GetComponentInChildren<engine::ui::UITexture>(true))
                tex->mainTexture = UI::LoadTexture("image", base::CsFormat::Format("Img_Piece_{0}", grade));
    if (label_Name) label_Name->set_text(qoLocalization::Get(unit->NameID));
    if (label_Count) label_Count->set_text(base::CsFormat::Format("x{0}", entry.ShowAmount));
    if (tex_Ch)
        tex_Ch->mainTexture = UI::LoadTexture(
            "icon", UnitFormulas::GetUnitIconString(unit->ID, EUtil::CostumeCheck::NotCheck, 0, false, "_S"));
    // The gauge works from the pieces held before and the item's count, not from ShowAmount: 10
    // held and a count of 5 are drawn as 15, whatever number the label above shows.
    if (com_Slider) com_Slider->Set(unit->ID, entry.BeforeCount, static_cast<int32_t>(entry.Item->Count()));
    if (obj_Lock) obj_Lock->SetActive(entry.IsPieceLock);
}

// Sets the grade and the icon only. Name, count, gauge and lock keep their state, and the grade's
// piece picture is not loaded here, so on a fresh cell it stays empty.
void UIListItem_Piece::Initialize(const UnitMetaData& unit) {
    SetRarity(RarityObjsOf(rarity), unit.Rarity);
    if (tex_Ch)
        tex_Ch->mainTexture = UI::LoadTexture(
            "icon", UnitFormulas::GetUnitIconString(unit.ID, EUtil::CostumeCheck::NotCheck, 0, false, "_S"));
}

engine::Component* UIListItem_Material::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UIListItem_Material>(*this);
}

UIListItem_Material* UIListItem_Material::Make(engine::GameObject& parent) {
    engine::GameObject* root = engine::ui::Build::Child(&parent, "ListItem_Material");
    auto* cell = root->AddComponent<UIListItem_Material>();
    // The count is the only widget built, so SetInfo has nothing else to fill.
    cell->label_Count = engine::ui::Build::Label(root, "label_Count", "", 18, 80);
    return cell;
}

void UIListItem_Material::SetInfo(const qoDB::ItemInfo& item) {
    // The bare number, without the "x" that the piece cell puts before its count.
    if (label_Count) label_Count->set_text(std::to_string(item.Count()));
}
