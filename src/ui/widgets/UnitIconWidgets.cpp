#include "ui/widgets/UnitIconWidgets.h"

#include "core/SoundManager.h"
#include "core/account/AccountScreens.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/widgets/UICommon.h"

namespace UnitIconWidgets {

bool SetPortraitIcon(engine::ui::UITexture* tex, int32_t portrait, bool isDis) {
    bool isCostume = false;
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
    if (tex) tex->mainTexture = texture;
    return tex != nullptr;
}

void SetSkillImprinting(engine::GameObject* obj, engine::ui::UITexture* tex, int32_t engrave, bool dis) {
    if (engrave > 0) {
        if (obj) obj->SetActive(true);
        if (tex) tex->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetSkillImprintingName(engrave, dis));
    } else if (obj) {
        obj->SetActive(false);
    }
}

engine::TexturePtr GetTextureItem(EUtil::ItemType itemType, int32_t itemID, const std::string& iconName) {
    std::string name;
    switch (itemType) {
        case EUtil::ItemType::UnitPiece:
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
        default: break;
    }
    return UI::LoadTexture("icon", name);
}

void WireHooks() {
    auto sprite = [](EUtil::ItemType type, int32_t id, int32_t) { return UnitFormulas::GetItemSprite(type, id); };
    UICommon::neighbours().getItemSprite = sprite;
    UICommon2Popup::neighbours().itemSprite = sprite;
    AccountScreenHooks::Get().setPortraitIcon = [](engine::ui::UITexture* tex, int32_t portrait) {
        SetPortraitIcon(tex, portrait, false);
    };
    SoundManager::hooks().unitVoiceLine = [](int32_t unitId,
                                              EUtil::DialogueType type) -> std::optional<SoundManager::VoiceLine> {
        if (!UnitFormulas::GetUnitStoryData(unitId, EUtil::CostumeCheck::MyCheck, 0, false)) return std::nullopt;
        SoundManager::VoiceLine line;
        UnitFormulas::GetMyUnitStoryData(unitId, EUtil::CostumeCheck::MyCheck, type, line.animation, line.soundName,
                                         line.story, false);
        return line;
    };
}

}  // namespace UnitIconWidgets
