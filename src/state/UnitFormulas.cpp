#include "state/UnitFormulas.h"

#include <algorithm>
#include <random>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/ItemTables.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/device/PlayerPrefs.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StateServices.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

using EUtil::ItemType;
using EUtil::Rarity;

namespace {

void LogNoEquipment(int32_t id) {
    Debug::Log("<color=orange>EquipmentData is Null : " + std::to_string(id) + "</color>", DLogType::UI);
}

// ---- id lists of the settings store ---------------------------------------------------------------

std::string MemberId() {
    return CFunc::PlayerMemberIDSource ? CFunc::PlayerMemberIDSource() : std::string();
}

std::string ListKey(std::string_view format) {
    return base::CsFormat::Format(format, MemberId());
}

std::vector<int32_t> ReadIds(const std::string& text) {
    std::vector<int32_t> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view entry =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        ids.push_back(base::CsFormat::ParseInt32(entry).value_or(0));  // an unreadable entry counts as 0
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

bool ListHas(std::string_view format, int32_t id, bool ignoreZero) {
    for (int32_t entry : ReadIds(engine::PlayerPrefs::GetString(ListKey(format))))
        if (entry == id && !(ignoreZero && entry == 0)) return true;
    return false;
}

void WriteList(std::string_view format, int32_t id, bool isNew, bool dropZeros, const char* firstText,
               const char* listText) {
    if (id == 0) return;
    const std::string key = ListKey(format);
    const std::string stored = engine::PlayerPrefs::GetString(key);
    if (stored.empty()) {
        if (!isNew) return;
        engine::PlayerPrefs::SetString(key, std::to_string(id));
        Debug::Log(firstText + std::to_string(id), DLogType::LOGIC);
        return;
    }
    std::string text;
    auto append = [&text](int32_t v) {
        if (!text.empty()) text += ",";
        text += std::to_string(v);
    };
    for (int32_t entry : ReadIds(stored))
        if (entry != id && !(dropZeros && entry == 0)) append(entry);
    if (isNew) append(id);
    engine::PlayerPrefs::SetString(key, text);
    Debug::Log(listText + text, DLogType::LOGIC);
}

std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : qoLocalization::Get(key);
}

std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::optional<UnitMetaData> MonsterUnitModel(int32_t monsterId) {
    auto row = MonsterDataBase::I().GetAIUnitStatData(monsterId);
    return row ? std::optional<UnitMetaData>(row->UnitData) : std::nullopt;
}

std::mt19937& VoiceRandom() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The score of an item for a slot, as the best-item choice compares them.
int32_t EquipScore(EUtil::EquipmentType type, const qoDB::EquipmentItem& item, const qoDB::StatInfo& own) {
    using ET = EUtil::EquipmentType;
    if (type == ET::Accessory1 || type == ET::Accessory2) {
        const auto r = UnitStat::GetEquipItemStatAcceRate(&item, false, own.ap, own.hp);
        return base::CastToInt32(r.ap + r.hp);
    }
    if (type == ET::Attack || type == ET::Defense) {
        const auto row = UnitStat::GetEquipItemStatFromEquipItem(&item);
        float ap = static_cast<float>(UnitStat::FloorToInt(row.ap / 100.0f));
        float hp = static_cast<float>(UnitStat::FloorToInt(row.hp / 100.0f));
        const auto o = UnitStat::GetEquipAddOptionStat(&item, own.ap + ap, own.hp + hp);
        ap += static_cast<float>(UnitStat::FloorToInt(o.ap));
        hp += static_cast<float>(UnitStat::FloorToInt(o.hp));
        return base::CastToInt32(own.ap + own.hp + ap + hp);
    }
    return 0;
}

}  // namespace

// ---- battle power ----------------------------------------------------------------------------------

int32_t UnitFormulas::GetBattlePowerPointBattleSkills(const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& skills) {
    int32_t sum = 0;
    for (const auto& s : skills)
        if (s) sum += UnitStat::GetBattlePowerPointSkill(s->skillId, s->level);
    return sum;
}

int32_t UnitFormulas::GetSlotPowerPointOther(const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& units,
                                             const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& skills,
                                             bool isBmode,
                                             const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>* dailyUnits,
                                             const std::vector<std::shared_ptr<qoDB::GuildBattleUnitInfo>>* gbUnitInfos) {
    int32_t sum = 0;
    for (const auto& u : units) {
        if (!u) continue;
        const int32_t id = u->unitSlots.ID;
        qoDB::BattlePowerExtraInfo extra;
        if (dailyUnits) {
            for (const auto& d : *dailyUnits)
                if (d && d->UnitID == id) extra.DailyUnitInfo = d;
        } else if (gbUnitInfos) {
            for (const auto& g : *gbUnitInfos)
                if (g && g->unitId == id) extra.GuildUnitInfo = g;
        }
        qoDB::Unitinfo unit;
        unit.UnitID = id;
        unit.Grade = u->unitSlots.Grade;
        unit.Level = u->unitSlots.Level;
        unit.IsSync = u->unitSlots.IsSync;
        unit.syncLevel = u->unitSlots.syncLevel;
        unit.Pos = u->unitSlots.Pos;
        unit.costumeID = u->Costume;
        unit.IsHave = false;
        for (const auto& item : u->equipItems)
            if (item) unit.SetOtherUnitEquipmentItem(item->EquipmentType(), item);
        sum += unit.PowerPoint(isBmode, false, 0, &extra);
    }
    return sum + GetBattlePowerPointBattleSkills(skills);
}

// ---- names -----------------------------------------------------------------------------------------

std::string UnitFormulas::GetItemSprite(ItemType itemType, int32_t id) {
    std::string sprite;
    switch (itemType) {
        case ItemType::Currency:
        case ItemType::UpgradeItem:
        case ItemType::ChargeTicket:
        case ItemType::SeasonPass:
        case ItemType::SummonTicket:
        case ItemType::RewardPoint:
        case ItemType::Ticket:
            if (auto row = ExtraItemDataBase::I().GetData(itemType, id)) sprite = row->spriteName;
            break;
        case ItemType::Box: sprite = BoxDataBase::I().GetBoxSpriteNameFromID(id); break;
        case ItemType::EquipItem:
            if (auto row = EquipmentDataBase::I().GetEquipmentData(id)) {
                sprite = row->Icon;
            } else {
                LogNoEquipment(id);
                sprite = "Item01";
            }
            break;
        case ItemType::GlobalPiece:
            if (auto row = ItemListDatabase::I().GetGlobalPieceData(id)) sprite = row->icon;
            break;
        case ItemType::ConfirmBox:
            try {
                sprite = BoxDataBase::I().GetConfirmBoxData(id).icon;
            } catch (const std::exception&) {
                sprite.clear();  // no confirm box sheet loaded: no sprite
            }
            break;
        case ItemType::PreviewItem:
            if (auto row = ItemDataBase::I().GetPreviewItemData(id)) sprite = row->Icon;
            break;
        default: break;
    }
    if (sprite.empty())
        Debug::LogError("[GetItemSprite] itemSprite is null, itemType : " + base::EnumToString(itemType) +
                        "  id : " + std::to_string(id));
    return sprite;
}

UnitFormulas::ItemRef UnitFormulas::GetItemRef(ItemType itemType, int32_t itemID) {
    ItemRef ref;
    auto extra = [&] {
        if (auto row = ExtraItemDataBase::I().GetData(itemType, itemID)) {
            ref.icon = row->textureName;
            ref.name = row->nameKey;
            ref.rarity = row->rarity;
        }
    };
    switch (itemType) {
        case ItemType::Currency:
        case ItemType::UpgradeItem:
        case ItemType::ChargeTicket:
        case ItemType::SeasonPass:
        case ItemType::SummonTicket:
        case ItemType::RewardPoint:
        case ItemType::Ticket: extra(); break;
        case ItemType::UnitPiece:
            if (auto row = UnitDataBase::GetUnitMetaData(itemID)) {
                ref.rarity = row->Rarity;
                ref.icon = row->Icon + "_S";
                ref.name = row->NameID;
            }
            break;
        case ItemType::SkillPiece:
            if (auto row = SkillDataBase::I().GetSkillData(itemID)) {
                ref.icon = row->IconName;
                ref.name = row->NameID;
            }
            ref.rarity = UnitStat::GetSkillRarity(itemID);
            break;
        case ItemType::Box:
            if (auto row = BoxDataBase::I().GetBoxData(itemID)) {
                ref.icon = row->icon;
                ref.name = row->name;
                ref.rarity = row->rarity;
            }
            break;
        case ItemType::TimeBox:
            if (auto row = BoxDataBase::I().GetTimeBoxData(itemID)) {
                ref.icon = row->icon;
                ref.name = row->name;
                ref.rarity = row->rarity;
            }
            break;
        case ItemType::EquipItem:
            if (auto row = EquipmentDataBase::I().GetEquipmentData(itemID)) {
                ref.icon = row->Icon;
                ref.rarity = row->Rarity;
                ref.name = row->NameID;
            } else {
                LogNoEquipment(itemID);
                ref.icon = "Item01";
            }
            break;
        case ItemType::CostumeItem:
            if (auto row = CostumeDataBase::I().GetCostumeData(itemID)) {
                ref.rarity = Rarity::Legend;
                ref.icon = row->Icon + "_S";
                ref.name = row->NameID;
            }
            break;
        case ItemType::GlobalPiece:
            if (auto row = ItemListDatabase::I().GetGlobalPieceData(itemID)) {
                ref.icon = row->icon;
                ref.name = row->nameId;
                ref.rarity = static_cast<Rarity>(row->rarity);
            }
            break;
        case ItemType::PreviewItem:
            if (auto row = ItemDataBase::I().GetPreviewItemData(itemID)) {
                ref.rarity = static_cast<Rarity>(row->Grade);
                ref.icon = row->Icon;
                ref.name = row->Name;
            }
            break;
        case ItemType::Exp:
            ref.rarity = Rarity::Normal;
            ref.icon = "Icon_Xp";
            ref.name = "Lab_Exp";
            break;
        default: break;
    }
    return ref;
}

std::string UnitFormulas::GetRaritySpriteName(Rarity rType) {
    switch (rType) {
        case Rarity::Rare: return "Icon_ItemGrade_Silver";
        case Rarity::Hero: return "Icon_ItemGrade_Gold";
        case Rarity::Legend: return "Icon_ItemGrade_Platinum";
        case Rarity::Event: return "Icon_ItemGrade_Event";
        default: return "Icon_ItemGrade_Bronze";
    }
}

std::string UnitFormulas::GetJobTypeSpriteName(EUtil::UnitJobType jobType) {
    return base::CsFormat::Format("Icon_Job_{0}_S", base::EnumToString(jobType));
}

std::string UnitFormulas::GetJobTypeTextureName(EUtil::UnitJobType jobType, bool isDis) {
    if (jobType == EUtil::UnitJobType::NONE) jobType = EUtil::UnitJobType::Leader;
    return base::CsFormat::Format(isDis ? "Icon_Job_{0}_Dis" : "Icon_Job_{0}", base::EnumToString(jobType));
}

std::string UnitFormulas::GetSkillImprintingName(int32_t engrave, bool dis) {
    if (engrave <= 0) return {};
    const std::string level = engrave > 9 ? std::to_string(engrave) : "0" + std::to_string(engrave);
    return base::CsFormat::Format(dis ? "Icon_Imprinting_{0}_Dis" : "Icon_Imprinting_{0}", level);
}

std::string UnitFormulas::GetPortraitIconName(int32_t portrait, bool isDis, bool* isCostume) {
    if (portrait < 1) portrait = base::CastToInt32(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
    std::string name;
    if (auto unit = UnitDataBase::GetUnitMetaData(portrait)) {
        name = unit->Icon + "_S";
        if (isCostume) *isCostume = false;
    } else if (auto costume = CostumeDataBase::I().GetCostumeData(portrait)) {
        name = costume->Icon + "_S";
        if (isCostume) *isCostume = true;
    } else {
        return {};
    }
    if (isDis) name += "_Dis";
    return name;
}

std::string UnitFormulas::GetUnitIconString(int32_t unitId, EUtil::CostumeCheck costumeCheck, int32_t costumeId,
                                            bool isMonster, const std::string& add) {
    std::string icon;
    if (isMonster) {
        if (auto row = MonsterUnitModel(unitId)) icon = row->Icon;
        return icon + add;
    }
    auto unitIcon = [unitId] {
        auto row = UnitDataBase::GetUnitMetaData(unitId);
        return row ? row->Icon : std::string();
    };
    auto costumeIcon = [](int32_t id) {
        auto row = CostumeDataBase::I().GetCostumeData(id);
        return row ? row->Icon : std::string();
    };
    switch (costumeCheck) {
        case EUtil::CostumeCheck::IdCheck: icon = costumeId > 0 ? costumeIcon(costumeId) : unitIcon(); break;
        case EUtil::CostumeCheck::MyCheck: {
            qoTables* lt = RPro::LT();
            const int32_t worn = lt ? lt->EquipCostume(unitId) : 0;
            icon = worn > 0 ? costumeIcon(worn) : unitIcon();
            break;
        }
        default: icon = unitIcon(); break;
    }
    return icon + add;
}

std::string UnitFormulas::GetChGradeName(int32_t grade, bool isDis) {
    return base::CsFormat::Format(isDis ? "Icon_Grade_0{0}_Dis" : "Icon_Grade_0{0}", grade);
}

std::string UnitFormulas::GetNumber_0_Code(int64_t number, int32_t count) {
    std::string text = std::to_string(number);
    if (count > 0 && text.size() < static_cast<size_t>(count)) text.insert(0, static_cast<size_t>(count) - text.size(), '0');
    return text;
}

int32_t UnitFormulas::GetIntDigit(int32_t num, int32_t digitCount) {
    for (int32_t i = 0; i < digitCount && num != 0; ++i) num /= 10;
    return num % 10;
}

// ---- equipment -------------------------------------------------------------------------------------

std::shared_ptr<qoDB::EquipmentItem> UnitFormulas::GetBestUnitInventory(EUtil::EquipmentType type, int32_t unitId) {
    using ET = EUtil::EquipmentType;
    qoTables* lt = RPro::LT();
    if (!lt || !lt->InventoryItems) return nullptr;
    const auto unitRow = UnitDataBase::GetUnitMetaData(unitId);
    const auto own = UnitStat::GetStatValue(unitId, false).value_or(qoDB::StatInfo{});
    const bool scored = type == ET::Attack || type == ET::Defense || type == ET::Accessory1 || type == ET::Accessory2;
    const auto worn = UnitStat::GetUnitEquipment(type, unitId);
    // Nothing worn (or a slot without scores) starts below every candidate.
    int32_t bestScore = -1;
    Rarity bestRarity = Rarity::None;
    if (worn) {
        if (scored) bestScore = EquipScore(type, *worn, own);
        if (auto row = qoDB::StateServices::EquipmentData(worn->EquipmentID)) bestRarity = row->Rarity;
    }
    std::shared_ptr<qoDB::EquipmentItem> best;
    for (const auto& item : *lt->InventoryItems) {
        if (!item) continue;
        const auto row = qoDB::StateServices::EquipmentData(item->EquipmentID);
        if (!row || row->Type != type) continue;
        if (row->JobType != EUtil::UnitJobType::NONE &&
            (!unitRow || static_cast<int32_t>(row->JobType) != unitRow->JobType))
            continue;
        const int32_t s = EquipScore(type, *item, own);
        if (s > bestScore || (s == bestScore && row->Rarity > bestRarity)) {
            best = item;
            bestScore = s;
            bestRarity = row->Rarity;
        }
    }
    return best;
}

// ---- growth refusals ---------------------------------------------------------------------------------

EUtil::UpgradeImpossibleType UnitFormulas::TotalUpgradeCheck(const qoDB::LevelupCheckForm& form) {
    return form.ImpossiblePopupType();
}

std::string UnitFormulas::UpgradeImpossibleStr(EUtil::UpgradeType upgradeType,
                                               EUtil::UpgradeImpossibleType impossibleType) {
    using IT = EUtil::UpgradeImpossibleType;
    using UT = EUtil::UpgradeType;
    if (upgradeType != UT::Unit && upgradeType != UT::Spell && upgradeType != UT::Equip) return {};
    const int kind = static_cast<int>(upgradeType);
    static const char* const kPiece[] = {"Txt_Alarm_Unit_Unable_Upgrade_Piece", "Txt_Alarm_Spell_Unable_Upgrade_Piece",
                                         "Txt_Alarm_Equip_Unable_UpgradeMulti"};
    static const char* const kMaterial[] = {"Txt_Alarm_Unit_Unable_Upgrade01", "Txt_Alarm_Spell_Unable_Upgrade01",
                                            "Txt_Alarm_Equip_Unable_Upgrade01"};
    static const char* const kMaterial2[] = {"Txt_Alarm_Unit_Unable_Upgrade02", "Txt_Alarm_Spell_Unable_Upgrade02",
                                             "Txt_Alarm_Equip_Unable_Upgrade02"};
    static const char* const kMulti[] = {"Txt_Alarm_Unit_Unable_UpgradeMulti", "Txt_Alarm_Spell_Unable_UpgradeMulti",
                                         "Txt_Alarm_Equip_Unable_UpgradeMulti"};
    switch (impossibleType) {
        case IT::Piece: return qoLocalization::Get(kPiece[kind]);
        case IT::Gold: return qoLocalization::Get("Txt_Alarm_Unable_UpgradeGold");
        case IT::Material: return qoLocalization::Get(kMaterial[kind]);
        case IT::Material2: return qoLocalization::Get(kMaterial2[kind]);
        default: return qoLocalization::Get(kMulti[kind]);
    }
}

std::vector<std::pair<ItemType, int32_t>> UnitFormulas::UpgradeImpossibleConditions(
    EUtil::UpgradeType upgradeType, EUtil::UpgradeImpossibleType impossibleType, int32_t id) {
    using IT = EUtil::UpgradeImpossibleType;
    using UT = EUtil::UpgradeType;
    if (upgradeType != UT::Unit && upgradeType != UT::Spell && upgradeType != UT::Equip) return {};
    const bool equip = upgradeType == UT::Equip;
    const std::pair<ItemType, int32_t> piece{upgradeType == UT::Unit ? ItemType::UnitPiece : ItemType::SkillPiece, id};
    const std::pair<ItemType, int32_t> material{ItemType::UpgradeItem,
                                                upgradeType == UT::Unit ? 7100001 : equip ? 7400001 : 7100002};
    const std::pair<ItemType, int32_t> material2{ItemType::UpgradeItem, 7100003};
    const std::pair<ItemType, int32_t> gold{ItemType::Currency, 1};
    switch (impossibleType) {
        case IT::Piece:
            if (!equip) return {piece};
            break;
        case IT::Gold: return {gold};
        case IT::Material: return {material};
        case IT::Material2: return {material2};
        default: break;
    }
    if (equip) return {material, material2, gold};
    return {piece, material, material2, gold};
}

qoDB::LevelupCheckForm UnitFormulas::GetUnitLevelUpData(int32_t unitId, int32_t unitLv, bool isCurrentInfo) {
    qoDB::LevelupCheckForm form;
    form.Piece_ID = unitId;
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    if (!meta) return form;
    form.isOver = unitLv >= meta->MaxUpgrade;
    const auto row = UnitDataBase::GetUpGradeData(meta->nGradeAbilityID, unitLv);
    if (!row) return form;
    qoTables* lt = RPro::LT();
    if (lt && lt->ItemInfos && isCurrentInfo) {
        form.CurMaterial1 = static_cast<int32_t>(lt->GetItemCount(row->UpItemId));
        form.CurMaterial2 = static_cast<int32_t>(lt->GetItemCount(row->UpItemId2));
    }
    if (auto unit = UnitStat::GetUnitInfo_(unitId)) form.CurPiece = unit->Piece();
    form.NeedPiece = row->PieceNum;
    form.NeedGold = row->Gold;
    form.NeedMaterial1 = row->UpItemNum;
    form.NeedMaterial1_ID = row->UpItemId;
    form.NeedMaterial2 = row->UpItemNum2;
    form.NeedMaterial2_ID = row->UpItemId2;
    return form;
}

int32_t UnitFormulas::GetUpgradeItemCount(int32_t itemId) {
    qoTables* lt = RPro::LT();
    if (!lt || !lt->ItemInfos) return 0;
    return static_cast<int32_t>(lt->GetItemCount(ItemType::UpgradeItem, itemId));
}

// ---- per-player marks --------------------------------------------------------------------------------

bool UnitFormulas::IsFormaionUpgradeId(int32_t id, bool isUnit) {
    return ListHas(isUnit ? LocalSettingKeys::formationUpgradeUnitIds_Format
                          : LocalSettingKeys::formationUpgradeSkillIds_Format,
                   id, false);
}

void UnitFormulas::SetFormaionUpgradeId(int32_t newId, bool isNew, bool isUnit) {
    WriteList(isUnit ? LocalSettingKeys::formationUpgradeUnitIds_Format
                     : LocalSettingKeys::formationUpgradeSkillIds_Format,
              newId, isNew, true, "SetFormaionUpgradeId Ids_2 : ", "SetFormaionUpgradeId Ids : ");
}

bool UnitFormulas::IsFormationNoticeId(int32_t id, bool isUnit) {
    return ListHas(isUnit ? LocalSettingKeys::formationNewNoticeUnitIds_Format
                          : LocalSettingKeys::formationNewNoticeSkillIds_Format,
                   id, false);
}

void UnitFormulas::SetFormationNoticeId(int32_t newId, bool isNew, bool isUnit) {
    WriteList(isUnit ? LocalSettingKeys::formationNewNoticeUnitIds_Format
                     : LocalSettingKeys::formationNewNoticeSkillIds_Format,
              newId, isNew, false, "SetFormaionNewNoticeId ds_2 : ", "SetFormaionNewNoticeId Ids : ");
}

bool UnitFormulas::IsStoryCostumeId(int32_t costumeId) {
    return ListHas(LocalSettingKeys::storyCIds_Format, costumeId, true);
}

void UnitFormulas::SetStoryCostumeId(int32_t decoId, bool isNew) {
    WriteList(LocalSettingKeys::storyCIds_Format, decoId, isNew, false, "SetStoryCostumeId decoIds_2 : ",
              "SetStoryCostumeId storyCostumeIds : ");
}

void UnitFormulas::ClearFormationNotice(std::vector<int32_t> ids, bool isUnit) {
    for (int32_t id : ids) SetFormationNoticeId(id, false, isUnit);
}

// ---- story and voice -----------------------------------------------------------------------------------

std::optional<UnitStoryMetaData> UnitFormulas::GetUnitStoryData(int32_t unitId, EUtil::CostumeCheck costumeCheck,
                                                                int32_t costumeId, bool isMonster) {
    if (isMonster) {
        auto model = MonsterUnitModel(unitId);
        return model ? UnitDataBase::GetUnitStoryData(model->StoryID) : std::nullopt;
    }
    auto costumeStory = [](int32_t id) -> std::optional<UnitStoryMetaData> {
        auto row = CostumeDataBase::I().GetCostumeData(id);
        return row ? UnitDataBase::GetUnitStoryData(row->StoryID) : std::nullopt;
    };
    if (costumeCheck == EUtil::CostumeCheck::IdCheck && costumeId > 0) return costumeStory(costumeId);
    if (costumeCheck == EUtil::CostumeCheck::MyCheck) {
        qoTables* lt = RPro::LT();
        const int32_t worn = lt ? lt->EquipCostume(unitId) : 0;
        if (worn > 0) return costumeStory(worn);
    }
    auto row = UnitDataBase::GetUnitMetaData(unitId);
    return row ? UnitDataBase::GetUnitStoryData(row->StoryID) : std::nullopt;
}

std::string UnitFormulas::GetUnitStoryMetaDialogue(EUtil::DialogueType dialogueType, const UnitStoryMetaData& story) {
    using DT = EUtil::DialogueType;
    switch (dialogueType) {
        case DT::Wait: {
            if (!story.Wait || story.Wait->empty()) return {};
            std::uniform_int_distribution<size_t> pick(0, story.Wait->size() - 1);
            return (*story.Wait)[pick(VoiceRandom())];
        }
        case DT::Die: return story.Die;
        case DT::Upgrade: return story.Upgrade;
        case DT::Skill_01: return story.Skill01;
        case DT::Attack: return story.Attack;
        case DT::Damage: return story.Damage;
        case DT::GetUnit: return story.GetUnit;
        case DT::Dispatch: return story.DisPatch;
        case DT::Title: return story.Title;
        default: return {};
    }
}

void UnitFormulas::GetUnitStoryData(const UnitStoryMetaData& story, EUtil::DialogueType dialogueType,
                                    std::string& aniName, std::string& sound, std::string& storyText, bool isSub) {
    const std::string key = GetUnitStoryMetaDialogue(dialogueType, story);
    const std::string sub =
        dialogueType == EUtil::DialogueType::GetUnit && isSub ? Localized(story.GetUnitSub) : std::string();
    if (key.empty()) {
        sound.clear();
        storyText.clear();
        return;
    }
    const auto parts = SplitBar(qoLocalization::Get(key));
    aniName = parts[0];
    if (parts.size() == 3) {
        sound = parts[1];
        storyText = !sub.empty() ? sub : parts[2];
    } else if (parts.size() == 2) {
        storyText = !sub.empty() ? sub : parts[1];
    }
}

void UnitFormulas::GetMyUnitStoryData(int32_t unitID, EUtil::CostumeCheck costumeCheck,
                                      EUtil::DialogueType dialogueType, std::string& aniName, std::string& sound,
                                      std::string& storyText, bool isSub) {
    const auto story = GetUnitStoryData(unitID, costumeCheck, 0, false);
    if (!story) return;
    GetUnitStoryData(*story, dialogueType, aniName, sound, storyText, isSub);
}
