/*
 * Computes and looks up what the game's screens need about units, spells, equipment and items:
 * power points, icon and text keys, upgrade needs, voice lines and "new" badges. The functions
 * keep no game state of their own; they read the static tables and the player's live tables from
 * RPro::LT(), and treat missing live tables as "nothing held". Upgrade and notice marks live in
 * PlayerPrefs as comma-separated id lists per member, written through WriteList and read back
 * through ListHas. Readiness checks feed those marks, and the badge checks near the end read them.
 * Lookups that find no row mostly return an empty or default value, so callers must be ready for
 * one.
 */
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
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/device/PlayerPrefs.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "data/RecordFields.h"
#include "state/Skill.h"
#include "state/User.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

using EUtil::ItemType;

namespace {

void LogNoEquipment(int32_t id) {
    Debug::Log("<color=orange>EquipmentData is Null : " + std::to_string(id) + "</color>", DLogType::UI);
}

// ---- id lists of the settings store ---------------------------------------------------------------

std::string MemberId() {
    // Without an installed source the member id is empty, so the lists are then kept under the key
    // formatted with an empty id instead of failing.
    return CFunc::PlayerMemberIDSource ? CFunc::PlayerMemberIDSource() : std::string();
}

// Puts the member id into the key pattern, which gives each member on the device a separate list.
// Readers and writers must both build the key here or they would look at different entries.
std::string ListKey(std::string_view format) {
    return base::CsFormat::Format(format, MemberId());
}

// Empty text gives an empty list, not a list with one zero. Otherwise there is one entry per comma
// plus one, so "5,x,7" gives 5, 0, 7 and positions are kept.
std::vector<int32_t> ReadIds(const std::string& text) {
    std::vector<int32_t> ids;
    if (text.empty()) return ids;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string_view entry =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Turning a bad entry into 0 instead of skipping it is why ListHas and WriteList have
        // switches for zeros.
        ids.push_back(base::CsFormat::ParseInt32(entry).value_or(0));  // an unreadable entry counts as 0
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// Reads the settings entry and parses it again on each call, so a mark written a moment ago is
// seen at once. With ignoreZero an id of 0 can never match, even if the text holds an unreadable
// entry that was parsed as 0.
bool ListHas(std::string_view format, int32_t id, bool ignoreZero) {
    for (int32_t entry : ReadIds(engine::PlayerPrefs::GetString(ListKey(format))))
        if (entry == id && !(ignoreZero && entry == 0)) return true;
    return false;
}

// Adds id to the member's list (isNew) or takes it out. The list is rebuilt from the stored text,
// so with "3,5,3" stored, adding 3 writes "5,3" and removing 3 writes "5". Removing the last id
// stores an empty text, which the next call treats as no list.
void WriteList(std::string_view format, int32_t id, bool isNew, bool dropZeros, const char* firstText,
               const char* listText) {
    // 0 is also what an unreadable entry parses to, so it is refused as an id and cannot be added
    // or removed through here.
    if (id == 0) return;
    const std::string key = ListKey(format);
    const std::string stored = engine::PlayerPrefs::GetString(key);
    if (stored.empty()) {
        // Removing from an empty list has nothing to do; leaving here avoids a needless write to
        // the settings.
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
    // Copies of id are dropped even when it is about to be added. That keeps the id unique and
    // moves it to the end of the list.
    for (int32_t entry : ReadIds(stored))
        if (entry != id && !(dropZeros && entry == 0)) append(entry);
    if (isNew) append(id);
    engine::PlayerPrefs::SetString(key, text);
    Debug::Log(listText + text, DLogType::LOGIC);
}

// An empty key stays empty text and is not sent to the localization table.
std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : qoLocalization::Get(key);
}

// Splits at each bar and keeps empty pieces, so "a||b" gives "a", "" and "b". The result has at
// least one element even for empty text, which is what lets the voice line reader take parts[0]
// without a check.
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

// The engine is seeded once, on first use, and later picks continue the same sequence. Seeding per
// call would cost more and gain nothing.
std::mt19937& VoiceRandom() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The score of an item for a slot, as the best-item choice compares them.
int32_t EquipScore(EUtil::EquipmentType type, const qoDB::EquipmentItem& item, const qoDB::StatInfo& own) {
    using ET = EUtil::EquipmentType;
    if (type == ET::Accessory1 || type == ET::Accessory2) {
        // Accessories give rates, so they are turned into points with the unit's own attack and
        // health. The same accessory can therefore rank differently for two units. The score is
        // the gain alone, without the unit's own stats.
        const auto r = UnitStat::GetEquipItemStatAcceRate(&item, false, own.ap, own.hp);
        return base::CastToInt32(r.ap + r.hp);
    }
    if (type == ET::Attack || type == ET::Defense) {
        const auto row = UnitStat::GetEquipItemStatFromEquipItem(&item);
        // The row values are in hundredths and are rounded down before use, so a row.ap of 1250
        // counts as 12 points.
        float ap = static_cast<float>(UnitStat::FloorToInt(row.ap / 100.0f));
        float hp = static_cast<float>(UnitStat::FloorToInt(row.hp / 100.0f));
        // The added options are worked out on the unit's stats plus the item's own points, so this
        // must come after the two lines above. Their result is rounded down separately and then
        // added.
        const auto o = UnitStat::GetEquipAddOptionStat(&item, own.ap + ap, own.hp + hp);
        ap += static_cast<float>(UnitStat::FloorToInt(o.ap));
        hp += static_cast<float>(UnitStat::FloorToInt(o.hp));
        // This total includes the unit's own stats while the accessory score does not. Scores may
        // therefore be compared only within one equipment type, as GetBestUnitInventory does.
        return base::CastToInt32(own.ap + own.hp + ap + hp);
    }
    // Other slots have no score. Their items tie at 0 and the choice falls to rarity.
    return 0;
}

}  // namespace

// ---- battle power ----------------------------------------------------------------------------------

int32_t UnitFormulas::GetBattlePowerPointBattleSkills(const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& skills) {
    // Null entries are skipped, so a deck with empty spell places can be passed as it is.
    int32_t sum = 0;
    for (const auto& s : skills)
        if (s) sum += UnitStat::GetBattlePowerPointSkill(s->skillId, s->level);
    return sum;
}

// Sums the power of a deck that comes as battle records, not from the player's own tables. Each
// unit may carry extra data from the daily list or the guild battle list, matched by unit id; both
// lists are optional.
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
        // A non-null daily list wins over the guild list even when it has no row for the unit. The
        // search does not stop at a match, so with duplicate ids the last row counts.
        if (dailyUnits) {
            for (const auto& d : *dailyUnits)
                if (d && d->UnitID == id) extra.DailyUnitInfo = d;
        } else if (gbUnitInfos) {
            for (const auto& g : *gbUnitInfos)
                if (g && g->unitId == id) extra.GuildUnitInfo = g;
        }
        // The card record is dereferenced at once, so CardUnitInfo() has to return one for each
        // non-null unit. IsHave is cleared before the power is computed, marking the unit as not
        // held by this player.
        const std::shared_ptr<qoDB::Unitinfo> unit = u->CardUnitInfo();
        unit->IsHave = false;
        // extra is a local of this loop pass, so the pointer handed over is valid only during the
        // call.
        sum += unit->PowerPoint(isBmode, false, 0, &extra);
    }
    return sum + GetBattlePowerPointBattleSkills(skills);
}

// ---- names -----------------------------------------------------------------------------------------

std::string UnitFormulas::GetItemSprite(ItemType itemType, int32_t id) {
    // Stays empty for item types without a case and for missing rows; both end in the error line
    // at the bottom, and the caller gets the empty name.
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

// Collects icon, name and rarity of an item in one call. The names come straight from the table
// columns, or as a key for Exp, and are not localized here. Fields that no case fills keep the
// defaults of ItemRef, and apart from equipment a missing row is not logged here.
UnitFormulas::ItemRef UnitFormulas::GetItemRef(ItemType itemType, int32_t itemID) {
    ItemRef ref;
    auto extra = [&] {
        if (auto row = ExtraItemDataBase::I().GetData(itemType, itemID)) {
            ref.icon = row->textureName;
            ref.name = row->nameKey;
            ref.rarity = row->rarity;
        }
    };
    // A box or time box row: the same three fields.
    auto box = [&](const auto& row) {
        // Generic so that the optional rows of plain, time and choose-one boxes can share it; an
        // absent row leaves ref untouched.
        if (row) {
            ref.icon = row->icon;
            ref.name = row->name;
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
            // Set outside the row check, so the rarity comes from GetSkillRarity even when the
            // spell has no row and icon and name stay at their defaults.
            ref.rarity = UnitStat::GetSkillRarity(itemID);
            break;
        case ItemType::Box:
            box(BoxDataBase::I().GetBoxData(itemID));
            break;
        case ItemType::TimeBox:
            box(BoxDataBase::I().GetTimeBoxData(itemID));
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
                // Costumes are shown as Legend whatever their row holds.
                ref.rarity = EUtil::Rarity::Legend;
                ref.icon = row->Icon + "_S";
                ref.name = row->NameID;
            }
            break;
        case ItemType::GlobalPiece:
            if (auto row = ItemListDatabase::I().GetGlobalPieceData(itemID)) {
                ref.icon = row->icon;
                ref.name = row->nameId;
                ref.rarity = static_cast<EUtil::Rarity>(row->rarity);
            }
            break;
        case ItemType::ConfirmBox:
            // A choose-one box: its row of the box table, as the plain boxes (none loaded: nothing).
            try {
                const ConfirmBoxData row = BoxDataBase::I().GetConfirmBoxData(itemID);
                // This lookup returns a plain row, not an optional, so id 0 is taken as "not
                // found". Wrapping the row in an optional lets the shared helper read it.
                if (row.id != 0) box(std::optional<ConfirmBoxData>(row));
            } catch (const std::exception&) {
            }
            break;
        case ItemType::PreviewItem:
            if (auto row = ItemDataBase::I().GetPreviewItemData(itemID)) {
                ref.rarity = static_cast<EUtil::Rarity>(row->Grade);
                ref.icon = row->Icon;
                ref.name = row->Name;
            }
            break;
        case ItemType::Exp:
            ref.rarity = EUtil::Rarity::Normal;
            ref.icon = "Icon_Xp";
            ref.name = "Lab_Exp";
            break;
        default: break;
    }
    return ref;
}

std::string UnitFormulas::GetRaritySpriteName(EUtil::Rarity rType) {
    switch (rType) {
        case EUtil::Rarity::Rare: return "Icon_ItemGrade_Silver";
        case EUtil::Rarity::Hero: return "Icon_ItemGrade_Gold";
        case EUtil::Rarity::Legend: return "Icon_ItemGrade_Platinum";
        case EUtil::Rarity::Event: return "Icon_ItemGrade_Event";
        // Normal and the values without a case share the bronze mark.
        default: return "Icon_ItemGrade_Bronze";
    }
}

namespace {

// The member name of a player grade, or none for the other values.
std::optional<std::string> PlayerGradeName(EUtil::Rarity rarity) {
    switch (rarity) {
        case EUtil::Rarity::Normal:
        case EUtil::Rarity::Rare:
        case EUtil::Rarity::Hero:
        case EUtil::Rarity::Legend: return base::EnumToString(rarity);
        default: return std::nullopt;
    }
}

}  // namespace

// Grades outside the four player grades fall back to the Normal text. The icon and stone names
// below do the same, while the card and piece sprites log an error and return an empty name.
std::string UnitFormulas::GetRarityString(EUtil::Rarity rarity) {
    return qoLocalization::Get("Lab_Grade_" + PlayerGradeName(rarity).value_or("Normal"));
}

std::string UnitFormulas::GetRarityStringColor(EUtil::Rarity rarity) {
    switch (rarity) {
        case EUtil::Rarity::Rare: return qoLocalization::Get("Txt_Chat_rare");
        case EUtil::Rarity::Hero: return qoLocalization::Get("Txt_Chat_Hero");
        case EUtil::Rarity::Legend: return qoLocalization::Get("Txt_Chat_Legend");
        default: return qoLocalization::Get("Txt_Chat_normal");
    }
}

std::string UnitFormulas::GetRaritySkillSprite(EUtil::Rarity rarity) {
    // The grade's member name becomes part of the sprite name: Hero gives "Icon_Card_Hero".
    // Renaming an enum member would therefore change which sprite is asked for.
    if (const auto name = PlayerGradeName(rarity)) return "Icon_Card_" + *name;
    Debug::LogError("[GetRarityCardSprite]  is null  : " + base::EnumToString(rarity));
    return {};
}

std::string UnitFormulas::GetRarityUnitSprite(EUtil::Rarity rarity) {
    if (const auto name = PlayerGradeName(rarity)) return "Img_Piece_" + *name;
    Debug::LogError("[GetRarityUnitSprite]  is null : " + base::EnumToString(rarity));
    return {};
}

std::string UnitFormulas::GetRarityIconSpriteName(EUtil::Rarity rarity) {
    return "icon_Grade_" + PlayerGradeName(rarity).value_or("Normal");
}

std::string UnitFormulas::GetRarityStoneIconSpriteName(EUtil::Rarity rarity) {
    return "Stone_" + PlayerGradeName(rarity).value_or("Normal");
}

std::string UnitFormulas::GetJobTypeSpriteName(EUtil::UnitJobType jobType) {
    return base::CsFormat::Format("Icon_Job_{0}_S", base::EnumToString(jobType));
}

std::string UnitFormulas::GetJobTypeTextureName(EUtil::UnitJobType jobType, bool isDis) {
    // A unit without a job is shown with the Leader texture, in normal and greyed form alike.
    // GetJobTypeSpriteName makes no such replacement.
    if (jobType == EUtil::UnitJobType::NONE) jobType = EUtil::UnitJobType::Leader;
    return base::CsFormat::Format(isDis ? "Icon_Job_{0}_Dis" : "Icon_Job_{0}", base::EnumToString(jobType));
}

// Levels are written with at least two digits: 7 gives "Icon_Imprinting_07" and 12 gives
// "Icon_Imprinting_12". Zero or less means no engraving and returns an empty name.
std::string UnitFormulas::GetSkillImprintingName(int32_t engrave, bool dis) {
    if (engrave <= 0) return {};
    const std::string level = engrave > 9 ? std::to_string(engrave) : "0" + std::to_string(engrave);
    return base::CsFormat::Format(dis ? "Icon_Imprinting_{0}_Dis" : "Icon_Imprinting_{0}", level);
}

std::string UnitFormulas::GetPortraitIconName(int32_t portrait, bool isDis, bool* isCostume) {
    // Values below 1 mean that no portrait was chosen, and the configured starting portrait takes
    // their place.
    if (portrait < 1) portrait = base::CastToInt32(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
    std::string name;
    // A portrait id can belong to a unit or a costume. The unit table is asked first, so it wins
    // if both know the id. When neither does, the result is empty and *isCostume keeps the
    // caller's value.
    if (auto unit = UnitDataBase::GetUnitMetaData(portrait)) {
        name = unit->Icon + "_S";
        if (isCostume) *isCostume = false;
    } else if (auto costume = CostumeDataBase::I().GetCostumeData(portrait)) {
        name = costume->Icon + "_S";
        if (isCostume) *isCostume = true;
    } else {
        return {};
    }
    // The suffix order matters: an Icon of "A" gives "A_S" and, greyed, "A_S_Dis".
    if (isDis) name += "_Dis";
    return name;
}

// Returns the icon of a monster, a costume or the unit itself, followed by add. A missing row
// leaves the icon part empty but add is still appended, so a result equal to add means that no
// icon was found.
std::string UnitFormulas::GetUnitIconString(int32_t unitId, EUtil::CostumeCheck costumeCheck, int32_t costumeId,
                                            bool isMonster, const std::string& add) {
    std::string icon;
    if (isMonster) {
        if (auto row = UnitFormulas::GetMonsterUnitModel(unitId)) icon = row->Icon;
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
        // A costume id of 0 or less means the unit's normal look. A positive id without a costume
        // row gives an empty icon and does not fall back to the unit.
        case EUtil::CostumeCheck::IdCheck: icon = costumeId > 0 ? costumeIcon(costumeId) : unitIcon(); break;
        case EUtil::CostumeCheck::MyCheck: {
            qoTables* lt = RPro::LT();
            // MyCheck ignores costumeId and asks the player's tables which costume this unit
            // wears; 0 stands for none.
            const int32_t worn = lt ? lt->EquipCostume(unitId) : 0;
            icon = worn > 0 ? costumeIcon(worn) : unitIcon();
            break;
        }
        default: icon = unitIcon(); break;
    }
    return icon + add;
}

// The 0 is a fixed part of the name and not padding to a width: grade 5 gives "Icon_Grade_05".
std::string UnitFormulas::GetChGradeName(int32_t grade, bool isDis) {
    return base::CsFormat::Format(isDis ? "Icon_Grade_0{0}_Dis" : "Icon_Grade_0{0}", grade);
}

// Pads with zeros on the left up to count characters: 7 with count 3 gives "007". Longer numbers
// are never cut, so 1234 with count 3 stays "1234", and a count of 0 or less pads nothing.
std::string UnitFormulas::GetNumber_0_Code(int64_t number, int32_t count) {
    std::string text = std::to_string(number);
    if (count > 0 && text.size() < static_cast<size_t>(count)) text.insert(0, static_cast<size_t>(count) - text.size(), '0');
    return text;
}

// Returns one decimal digit, counted from the right starting at 0: for 4725 and digitCount 2 the
// loop leaves 47 and the result is 7. Places beyond the number give 0, and the loop stops early
// once num is 0.
int32_t UnitFormulas::GetIntDigit(int32_t num, int32_t digitCount) {
    for (int32_t i = 0; i < digitCount && num != 0; ++i) num /= 10;
    return num % 10;
}

// The fair grade is the same for each rarity and for leaders and others; both parameters are
// ignored.
int32_t UnitFormulas::GetFairGrade(EUtil::Rarity rarity, bool isLeader) {
    (void)rarity;
    (void)isLeader;
    return 5;
}

void UnitFormulas::GetEnemyDataUnitInfo(const AIMonsterData& data, int32_t index, int32_t& unitId, int32_t& grade,
                                        int32_t& pos) {
    // Slots are numbered 0 to 4. Outside that range the three outputs keep the caller's values, so
    // callers should set them first. The check must precede the cast, which would turn a negative
    // index into a huge one.
    if (index < 0 || index > 4) return;
    const AIMonsterData::Slot slot = data.Slots()[static_cast<size_t>(index)];
    unitId = slot.Unit;
    grade = slot.Grade;
    pos = slot.Pos;
}

// ---- monsters --------------------------------------------------------------------------------------

namespace {

// The readers callers trust to find their row: a missing one is a data error, logged.
std::optional<AIMonsterStatData> RequiredMonsterRow(const char* who, int32_t monsterId) {
    // Same lookup as the quiet readers use, but a miss is logged under the caller's name so the
    // error line shows which reader failed.
    auto row = MonsterDataBase::I().GetAIUnitStatData(monsterId);
    if (!row) Debug::LogError(std::string(who) + " no monster row, id : " + std::to_string(monsterId));
    return row;
}

}  // namespace

// A missing monster is an ordinary answer here and logs nothing, unlike the readers that go
// through RequiredMonsterRow.
std::optional<UnitMetaData> UnitFormulas::GetMonsterUnitModel(int32_t monsterId) {
    auto row = MonsterDataBase::I().GetAIUnitStatData(monsterId);
    return row ? std::optional<UnitMetaData>(row->UnitData) : std::nullopt;
}

std::optional<UnitMetaData> UnitFormulas::GetUnitOrMonsterMetaData(int32_t id, bool isMonster) {
    if (!isMonster) return UnitDataBase::GetUnitMetaData(id);
    // The instance check comes first because GetMonsterUnitModel goes straight to the monster
    // table; before that table exists the answer is simply none.
    return MonsterDataBase::HasInstance() ? UnitFormulas::GetMonsterUnitModel(id) : std::nullopt;
}

std::optional<UnitStatRTData> UnitFormulas::GetMonsterUnitStatRTData(int32_t monsterId) {
    const auto row = RequiredMonsterRow("[GetMonsterUnitStatRTData]", monsterId);
    return row ? std::optional<UnitStatRTData>(row->UnitStatRTData) : std::nullopt;
}

int32_t UnitFormulas::GetMonsterUnitOriginId(int32_t monsterId) {
    const auto row = RequiredMonsterRow("[GetMonsterUnitOriginId]", monsterId);
    // 0 stands for "no such monster", so callers must not use it as an origin id without checking.
    return row ? row->OriginAiID : 0;
}

std::optional<UnitStatData> UnitFormulas::GetMonsterStatData(int32_t monsterId) {
    const auto row = MonsterDataBase::I().GetAIUnitStatData(monsterId);
    return row ? std::optional<UnitStatData>(row->UnitStatData) : std::nullopt;
}

// ---- equipment -------------------------------------------------------------------------------------

std::shared_ptr<qoDB::EquipmentItem> UnitFormulas::GetBestUnitInventory(EUtil::EquipmentType type, int32_t unitId) {
    using ET = EUtil::EquipmentType;
    // Finds an inventory item that beats what the unit wears in this slot. Null means nothing
    // better was found, which includes the case where the worn item is already the best.
    qoTables* lt = RPro::LT();
    if (!lt || !lt->InventoryItems) return nullptr;
    const auto unitRow = UnitDataBase::GetUnitMetaData(unitId);
    // A unit without stats is compared on zeros, so accessories, whose points depend on the unit's
    // stats, are then rated from a base of zero.
    const auto own = UnitStat::GetStatValue(unitId, false).value_or(qoDB::StatInfo{});
    const bool scored = type == ET::Attack || type == ET::Defense || type == ET::Accessory1 || type == ET::Accessory2;
    const auto worn = UnitStat::GetUnitEquipment(type, unitId);
    // Nothing worn (or a slot without scores) starts below every candidate.
    int32_t bestScore = -1;
    EUtil::Rarity bestRarity = EUtil::Rarity::None;
    if (worn) {
        // In a slot without scores the worn item sets only the rarity. bestScore stays -1, so the
        // first fitting item, at 0, is taken whatever is worn, and later ones must have a higher
        // rarity.
        if (scored) bestScore = EquipScore(type, *worn, own);
        if (auto row = qoDB::StateServices::EquipmentData(worn->EquipmentID)) bestRarity = row->Rarity;
    }
    std::shared_ptr<qoDB::EquipmentItem> best;
    for (const auto& item : *lt->InventoryItems) {
        if (!item) continue;
        const auto row = qoDB::StateServices::EquipmentData(item->EquipmentID);
        if (!row || row->Type != type) continue;
        // Items bound to a job need the unit's row to compare with. If the unit is unknown, only
        // items open to all jobs remain.
        if (row->JobType != EUtil::UnitJobType::NONE &&
            (!unitRow || static_cast<int32_t>(row->JobType) != unitRow->JobType))
            continue;
        const int32_t s = EquipScore(type, *item, own);
        // A tie goes to the higher rarity and otherwise to the item found earlier. With a worn
        // Hero item at 500, a Legend at 500 replaces it but another Hero at 500 does not. The worn
        // item cannot beat itself in a scored slot.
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
    // kind indexes tables of three texts, so other upgrade types must leave here. The tables also
    // rely on Unit, Spell and Equip having the values 0, 1 and 2, in that order.
    if (upgradeType != UT::Unit && upgradeType != UT::Spell && upgradeType != UT::Equip) return {};
    const int kind = static_cast<int>(upgradeType);
    // Equipment has no piece text of its own; its entry repeats the key used when several things
    // are lacking.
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

// Names the items a player must get before the refused upgrade can go on. A single cause returns
// one item, and other causes return the full set for the upgrade type. The id is used only for the
// piece entry of units and spells.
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
            // Equipment is not upgraded with pieces, so for it this case falls out of the switch
            // and returns the full set without a piece entry.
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

// Gathers what the next level needs and what the player holds. With an unknown unit only Piece_ID
// is filled, and with no upgrade row for this level only Piece_ID and isOver, so the needs then
// keep the form's defaults.
qoDB::LevelupCheckForm UnitFormulas::GetUnitLevelUpData(int32_t unitId, int32_t unitLv, bool isCurrentInfo) {
    qoDB::LevelupCheckForm form;
    form.Piece_ID = unitId;
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    if (!meta) return form;
    form.isOver = unitLv >= meta->MaxUpgrade;
    const auto row = UnitDataBase::GetUpGradeData(meta->nGradeAbilityID, unitLv);
    if (!row) return form;
    qoTables* lt = RPro::LT();
    // isCurrentInfo controls only the held materials. The held pieces below are read in both
    // cases.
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
    // Zeros are not ignored, so asking about id 0 would match an unreadable entry. Callers should
    // pass real ids.
    return ListHas(isUnit ? LocalSettingKeys::formationUpgradeUnitIds_Format
                          : LocalSettingKeys::formationUpgradeSkillIds_Format,
                   id, false);
}

void UnitFormulas::SetFormaionUpgradeId(int32_t newId, bool isNew, bool isUnit) {
    // This list drops zero entries whenever it is rewritten, which clears out unreadable entries
    // over time. The notice and story costume lists keep them as "0".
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
    // Id 0 means no costume and must never count as marked, hence the zero check here.
    return ListHas(LocalSettingKeys::storyCIds_Format, costumeId, true);
}

void UnitFormulas::SetStoryCostumeId(int32_t decoId, bool isNew) {
    WriteList(LocalSettingKeys::storyCIds_Format, decoId, isNew, false, "SetStoryCostumeId decoIds_2 : ",
              "SetStoryCostumeId storyCostumeIds : ");
}

void UnitFormulas::ClearFormationNotice(std::vector<int32_t> ids, bool isUnit) {
    // Each id rewrites the stored list once. Ids that are not marked do no harm, and 0 is skipped
    // by WriteList.
    for (int32_t id : ids) SetFormationNoticeId(id, false, isUnit);
}

// ---- story and voice -----------------------------------------------------------------------------------

std::optional<UnitStoryMetaData> UnitFormulas::GetUnitStoryData(int32_t unitId, EUtil::CostumeCheck costumeCheck,
                                                                int32_t costumeId, bool isMonster) {
    // Picks the story row by monster, then costume, then unit. A monster takes the story of its
    // unit model and ignores the costume arguments.
    if (isMonster) {
        auto model = UnitFormulas::GetMonsterUnitModel(unitId);
        return model ? UnitDataBase::GetUnitStoryData(model->StoryID) : std::nullopt;
    }
    auto costumeStory = [](int32_t id) -> std::optional<UnitStoryMetaData> {
        auto row = CostumeDataBase::I().GetCostumeData(id);
        return row ? UnitDataBase::GetUnitStoryData(row->StoryID) : std::nullopt;
    };
    // Once a costume is chosen its story is final: if the costume or its story has no row the
    // result is none, without falling back to the unit. An id of 0 or less goes on to the unit's
    // story.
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
            // The empty check is required: size() - 1 on an empty list would wrap round to a huge
            // upper bound. Both bounds of the distribution are inclusive, so three lines give
            // picks 0 to 2.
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
    // The second text exists only for the line spoken when a unit is obtained, and only if isSub
    // asks for it. If it is empty, the main text is used.
    const std::string sub =
        dialogueType == EUtil::DialogueType::GetUnit && isSub ? Localized(story.GetUnitSub) : std::string();
    // Without a line the sound and text are cleared, so nothing old is played or shown. aniName
    // keeps the caller's value.
    if (key.empty()) {
        sound.clear();
        storyText.clear();
        return;
    }
    // The localized line packs its fields with bars: "ani|sound|text", or "ani|text" when there is
    // no sound. In the two-part form sound keeps the caller's value, and with other counts only
    // aniName is set.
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
    // The costume id is passed as 0, so IdCheck here means the unit's own story; only MyCheck can
    // lead to a costume. Without a story the three outputs are left untouched.
    const auto story = GetUnitStoryData(unitID, costumeCheck, 0, false);
    if (!story) return;
    GetUnitStoryData(*story, dialogueType, aniName, sound, storyText, isSub);
}

// ---- spell cost and piece progress ---------------------------------------------------------------------

namespace {

// The upgrade row of a unit's ability group at a level, without the table's error line (callers
// that ask about a level a unit may not have yet answer "no" quietly).
std::optional<UnitUpgradeData> QuietUpgradeRow(int32_t groupId, int32_t grade) {
    // The instance check comes before I() so that asking too early gives "no row" instead of
    // reaching for a table that is not there.
    if (!UnitDataBase::HasInstance()) return std::nullopt;
    const auto list = UnitDataBase::I().UnitUpgradeDatabase();
    if (!list) return std::nullopt;
    for (const auto& row : *list)
        if (row.ID == groupId && static_cast<int32_t>(row.Grade) == grade) return row;
    return std::nullopt;
}

// The spell's upgrade row of a level: the engrave row at the top level, the level row below it.
std::optional<SkillUpgradeData> SpellUpgradeRow(const SkillData& skill, int32_t level, int32_t maxLv) {
    // The first argument selects the kind of row. With a top level of 10, level 10 reads kind 2
    // and level 9 reads kind 1.
    return SkillDataBase::I().GetSkillUpGradeData(level == maxLv ? 2 : 1, skill.UpgradeId, level);
}

}  // namespace

// The spell counterpart of GetUnitLevelUpData, with the top level taken from the spell's rarity.
// It stops early in the same way: an unknown spell fills only Piece_ID, and a level without a row
// adds only isOver.
qoDB::SpellImprintingCheckForm UnitFormulas::GetSkillUpgradeData(int32_t id, int32_t level) {
    qoDB::SpellImprintingCheckForm form;
    form.Piece_ID = id;
    const auto skill = SkillDataBase::I().GetSkillData(id);
    if (!skill) return form;
    const int32_t maxLv = SkillDataBase::I().FinalMaxLevelFromEngraveData(skill->Rarity);
    form.isOver = level >= maxLv;
    const auto row = SpellUpgradeRow(*skill, level, maxLv);
    if (!row) return form;
    qoTables* lt = RPro::LT();
    if (lt && lt->ItemInfos) {
        form.CurMaterial1 = static_cast<int32_t>(lt->GetItemCount(row->UpItemID));
        form.CurMaterial2 = static_cast<int32_t>(lt->GetItemCount(row->UpItemID2));
    }
    // Kept apart from the materials because held pieces come from the player's spell list and do
    // not need ItemInfos. A spell the player does not hold leaves CurPiece at its default.
    if (lt)
        if (auto mine = lt->GetMySkill(id)) form.CurPiece = mine->Piece;
    form.NextGrade = row->NextGrade;
    form.NeedGold = row->Gold;
    form.NeedPiece = row->PieceCount;
    form.NeedMaterial1 = row->UpItemCount;
    form.NeedMaterial1_ID = row->UpItemID;
    form.NeedMaterial2 = row->UpItemCount2;
    form.NeedMaterial2_ID = row->UpItemID2;
    return form;
}

void UnitFormulas::GetUnitUpgradeDataSimple(int32_t unitId, int32_t curLevel, int32_t curPieceCount,
                                            EUtil::UpGradeSimpleType& upgradeType, int32_t& needPieceCount) {
    using ST = EUtil::UpGradeSimpleType;
    // Cleared before the lookup, so an unknown unit reports a need of 0. upgradeType is not
    // written in that case, so callers should set it first.
    needPieceCount = 0;
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    if (!meta) return;
    // Levels that cost no pieces are skipped until one does. If levels 0 and 1 need 0 and level 2
    // needs 20, a unit at level 0 reports 20. The loop also ends at the first level without a row,
    // leaving 0.
    for (int32_t g = curLevel; needPieceCount == 0; ++g) {
        const auto row = UnitDataBase::GetUpGradeData(meta->nGradeAbilityID, g);
        if (!row) break;
        needPieceCount += row->PieceNum;
    }
    // The top level must be tested first, since the piece comparison says nothing useful there.
    // After it, having exactly the needed count is enough, and level 0 means the pieces obtain the
    // unit instead of raising it.
    if (curLevel >= meta->MaxUpgrade)
        upgradeType = ST::Level_Max;
    else if (needPieceCount > curPieceCount)
        upgradeType = ST::Piece_Lack;
    else
        upgradeType = curLevel == 0 ? ST::Piece_Full_EnableGet : ST::Piece_Full;
}

void UnitFormulas::GetUnitElevateDataSimple(int32_t unitId, int32_t curGrade, int32_t curPieceCount,
                                            EUtil::UpGradeSimpleType& upgradeType, int32_t& needPieceCount) {
    using ST = EUtil::UpGradeSimpleType;
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    const int32_t elevateId = meta ? meta->ElevateId : 0;
    const auto elev = UnitDataBase::GetUnitElevateData(elevateId, curGrade);
    if (!elev) {
        Debug::LogError("ElevateData is null, id : " + std::to_string(elevateId) +
                        " Grade : " + std::to_string(curGrade));
        // Neither output is written here, so the caller's starting values remain.
        return;
    }
    // A nextGrade of -1 marks the last elevate step. needPieceCount is left as the caller passed
    // it, because there is no further cost.
    if (elev->nextGrade == -1) {
        upgradeType = ST::Level_Max;
        return;
    }
    needPieceCount = elev->pieceNum;
    upgradeType = curPieceCount < elev->pieceNum ? ST::Piece_Lack : ST::Piece_Full;
}

void UnitFormulas::GetSkillUpgradeDataSimple(int32_t id, int32_t curLevel, int32_t curPieceCount,
                                             EUtil::UpGradeSimpleType& upgradeType, int32_t& needPieceCount) {
    using ST = EUtil::UpGradeSimpleType;
    const int32_t maxLv = SkillDataBase::I().FinalMaxLevelFromEngraveData(UnitStat::GetSkillRarity(id));
    // Stays 0 when the spell or its row is missing, so below the top level the count test then
    // passes with no pieces held. At the top level the count of the engrave row is still reported
    // along with Level_Max.
    needPieceCount = 0;
    if (const auto skill = SkillDataBase::I().GetSkillData(id))
        if (const auto row = SpellUpgradeRow(*skill, curLevel, maxLv)) needPieceCount = row->PieceCount;
    if (curLevel >= maxLv)
        upgradeType = ST::Level_Max;
    else if (curPieceCount < needPieceCount)
        upgradeType = ST::Piece_Lack;
    else
        upgradeType = curLevel == 0 ? ST::Piece_Full_EnableGet : ST::Piece_Full;
}

// ---- readiness -----------------------------------------------------------------------------------------

bool UnitFormulas::IsUnitUpgrade(const qoDB::Unitinfo& unit) {
    const auto meta = UnitDataBase::GetUnitMetaData(unit.UnitID);
    if (!meta) return false;
    // The synced level chooses the row and decides about materials, while the plain Level tells
    // whether the unit is owned yet. The two can differ, so they must not be swapped.
    const int32_t level = unit.SyncLevel();
    const auto row = QuietUpgradeRow(meta->nGradeAbilityID, level);
    if (!row) return false;
    if (unit.Level != 0) {
        qoTables* lt = RPro::LT();
        const int32_t exp = lt && lt->Userinfo ? lt->Userinfo->Exp() : 0;
        // RewardExp is compared with the account level, not with experience points. If the
        // player's experience gives level 7 and the row holds 8, the unit is not ready. Units
        // still to be obtained skip this gate.
        if (GetLevel(exp) < row->RewardExp) return false;
    }
    if (unit.Piece() < row->PieceNum) return false;
    if (level > 4 || unit.Level == 0) return true;  // from level 5 on, and for obtaining, no material
    // Only the first material is checked; gold and the second material do not affect this answer.
    return GetUpgradeItemCount(row->UpItemId) >= row->UpItemNum;
}

void UnitFormulas::CheckUnitUpgrade() {
    qoTables* lt = RPro::LT();
    if (!lt) return;
    const auto units = lt->Units;  // a copy: marking writes settings, never the list
    for (const auto& unit : units) {
        if (!unit || !IsUnitUpgrade(*unit)) continue;
        // A unit with either mark is left alone, so clearing just the notice does not bring it
        // back on the next call. It is marked again only after both marks are gone and it is still
        // ready.
        if (IsFormaionUpgradeId(unit->UnitID, true) || IsFormationNoticeId(unit->UnitID, true)) continue;
        SetFormaionUpgradeId(unit->UnitID, true, true);
        SetFormationNoticeId(unit->UnitID, true, true);
    }
}

int32_t UnitFormulas::UnitBornGrade(int32_t unitId) {
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    const auto row = meta ? QuietUpgradeRow(meta->nGradeAbilityID, 0) : std::nullopt;
    // Row 0 of the ability group describes obtaining the unit, and its NextGrade is the level the
    // unit starts at. 0 means the unit or the row is unknown.
    return row ? static_cast<int32_t>(row->NextGrade) : 0;
}

bool UnitFormulas::IsFirstUnitUpgrade(const qoDB::Unitinfo& unit, bool isCurrent) {
    const auto meta = UnitDataBase::GetUnitMetaData(unit.UnitID);
    const auto row = meta ? QuietUpgradeRow(meta->nGradeAbilityID, 0) : std::nullopt;
    if (!row) return false;
    // isCurrent asks before obtaining, when the level is still 0; otherwise the question is asked
    // afterwards, when the level equals the starting one. With a starting level of 3, a unit at
    // level 3 answers true only for isCurrent false.
    return isCurrent ? unit.Level == 0 : unit.Level == static_cast<int32_t>(row->NextGrade);
}

int32_t UnitFormulas::GetUnitLevelUp(int32_t unitId) {
    qoTables* lt = RPro::LT();
    // 0 means the unit is not in the player's list. For units this is the synced level, while
    // GetSkillLevelUp returns the stored level of a spell.
    int32_t level = 0;
    if (lt)
        for (const auto& unit : lt->Units)
            if (unit && unit->UnitID == unitId) level = unit->SyncLevel();
    return level;
}

int32_t UnitFormulas::GetSkillLevelUp(int32_t skillId) {
    qoTables* lt = RPro::LT();
    int32_t level = 0;
    if (lt)
        for (const auto& spell : lt->HeroSkills)
            if (spell && spell->SkillID == skillId) level = spell->Level;
    return level;
}

namespace {

// The new totals for one upgrade item as a reply gives them. They replace the held amounts and are
// not added to them.
struct UpgradeAmounts {
    int32_t itemId = 0;
    int32_t freeAmount = 0;
    int32_t paidAmount = 0;
};

// All three values read, or none (logged): a half-read entry must not change the held amount.
std::optional<UpgradeAmounts> ReadUpgradeAmounts(const SocketJSONObject& obj) {
    try {
        // The parse error leaves before a value can be returned, so a missing field in one entry
        // drops that entire entry.
        return UpgradeAmounts{qoDB::RecordFields::Int(obj, "itemId"), qoDB::RecordFields::Int(obj, "freeAmount"),
                              qoDB::RecordFields::Int(obj, "paidAmount")};
    } catch (const qoDB::RecordParseError& e) {
        Debug::LogError(std::string("[SetUpgradeItem] ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

void UnitFormulas::SetUpgradeItem(const SocketJSONObject* obj) {
    qoTables* lt = RPro::LT();
    if (!obj || !lt || !lt->ItemInfos) return;
    const auto amounts = ReadUpgradeAmounts(*obj);
    if (!amounts) return;
    for (const auto& item : *lt->ItemInfos) {
        // Updates an existing row only. An item id that the player's list does not have changes
        // nothing and no row is added.
        if (!item || item->ItemType != ItemType::UpgradeItem || item->ItemID != amounts->itemId) continue;
        item->FreeAmount = amounts->freeAmount;
        item->PaidAmount = amounts->paidAmount;
        return;
    }
}

void UnitFormulas::SetUpgradeItems(const SocketJSONObject* arr) {
    qoTables* lt = RPro::LT();
    if (!arr || !lt || !lt->ItemInfos || !arr->IsArray()) return;
    // The replies are read first and applied afterwards, so a bad entry is logged and left out
    // while the others still take effect.
    std::vector<UpgradeAmounts> entries;
    for (const auto& element : arr->list()) {
        if (!element) continue;
        if (auto amounts = ReadUpgradeAmounts(*element)) entries.push_back(*amounts);
    }
    for (const auto& item : *lt->ItemInfos) {
        if (!item || item->ItemType != ItemType::UpgradeItem) continue;
        for (const auto& e : entries) {
            if (e.itemId != item->ItemID) continue;
            item->FreeAmount = e.freeAmount;
            item->PaidAmount = e.paidAmount;
            // Stops at the first match, so if the reply names an item twice the earlier entry
            // counts. Items the reply does not name keep their amounts.
            break;
        }
    }
}

bool UnitFormulas::GetCurrencyAmountCheck(int32_t currencyItemId, int64_t value) {
    if (currencyItemId == 3) return true;  // Iap: paid with real money
    qoTables* lt = RPro::LT();
    // With no user loaded the held amount is 0, so only a price of 0 or less passes.
    const int64_t held =
        lt && lt->Userinfo ? lt->Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(currencyItemId)) : 0;
    return held >= value;
}

int32_t UnitFormulas::GetLevel(int32_t exp) {
    const auto row = UserDataBase::GetInitUserLevelData(exp);
    // Level 1 is the fallback when the table has no row for this experience, so callers never get
    // level 0 from a missing row.
    return row ? row->Level : 1;
}

// ---- formation badge -------------------------------------------------------------------------------------

bool UnitFormulas::CheckDeckNewSkill(int32_t deckIndex) {
    qoTables* lt = RPro::LT();
    if (!lt) return false;
    const auto leader = lt->GetLeader(deckIndex);
    if (!leader) return false;
    // A spell counts only if it carries the notice mark and belongs to the leader of this deck.
    // The mark is tested first, so the leader check runs just for marked spells. A deck without a
    // leader has no badge.
    for (const auto& spell : lt->HeroSkills)
        if (spell && IsFormationNoticeId(spell->SkillID, false) &&
            SkillDataBase::I().IsLeaderSkill(leader->UnitID, spell->SkillID))
            return true;
    return false;
}

bool UnitFormulas::CheckNewLeader() {
    qoTables* lt = RPro::LT();
    if (!lt) return false;
    // Looks at marked leaders only; CheckNewCh covers the marked units that are not leaders.
    // Together they split the unit list, so one unit cannot light both badges.
    for (const auto& unit : lt->Units)
        if (unit && UnitDataBase::IsLeaderUnit(unit->UnitID) && IsFormationNoticeId(unit->UnitID, true)) return true;
    return false;
}

bool UnitFormulas::CheckNewCh() {
    qoTables* lt = RPro::LT();
    if (!lt) return false;
    for (const auto& unit : lt->Units)
        if (unit && !UnitDataBase::IsLeaderUnit(unit->UnitID) && IsFormationNoticeId(unit->UnitID, true)) return true;
    return false;
}

bool UnitFormulas::IsNewInventoryItem() {
    qoTables* lt = RPro::LT();
    if (!lt || !lt->InventoryItems) return false;
    for (const auto& item : *lt->InventoryItems)
        if (item && item->CreateDtm > lt->LastViewedEquipmentDtm) return true;
    return false;
}

bool UnitFormulas::IsNewFormation() {
    const std::string notice = engine::PlayerPrefs::GetString(ListKey(LocalSettingKeys::formationNewNoticeUnitIds_Format));
    // A list holding only "0" has no real id in it, since WriteList refuses 0 and unreadable
    // entries turn into it. It therefore does not light the badge.
    if (!notice.empty() && notice != "0") return true;
    qoTables* lt = RPro::LT();
    const int32_t open = lt && lt->Userinfo ? lt->Userinfo->DeckOpenCount : 0;
    if (open < 1) return CheckDeckNewSkill(1);
    // Decks are numbered from 1 up to and including DeckOpenCount.
    for (int32_t deck = 1; deck <= open; ++deck)
        if (CheckDeckNewSkill(deck)) return true;
    for (const char* deco : {"LEADER_CARD", "EMOTICON", "TEXT_MESSAGE", "COSTUME"})
        if (engine::PlayerPrefs::GetInt(deco) != 0) return true;
    return false;
}

// ---- symbols and texts -------------------------------------------------------------------------------------

std::string UnitFormulas::GetSymbolText(int32_t id) {
    // 0 means no symbol, so the table is not asked.
    if (id == 0) return {};
    const auto row = SymbolDataBase::I().GetSkillSymbolData(id);
    return row ? qoLocalization::Get(row->name) : std::string();
}

std::string UnitFormulas::GetSymbolDungeonType(EUtil::SymbolDungeonType type) {
    const auto index = static_cast<int32_t>(type);
    // Both ends are checked before indexing, as the enum may hold a value outside the table.
    // Unknown types are looked up with an empty key.
    const bool known = index >= 0 && index < static_cast<int32_t>(std::size(kSymbolDungeonKeys));
    return qoLocalization::Get(known ? kSymbolDungeonKeys[index] : "");
}

void UnitFormulas::ClearFormationEmblemNotice() {
    qoTables* lt = RPro::LT();
    if (!lt || !lt->Emblems) return;
    // Clears the flags in the loaded list only; nothing is written to the settings or sent from
    // here.
    for (const auto& emblem : *lt->Emblems)
        if (emblem) emblem->isNew = false;
}

bool UnitFormulas::IsUnitChange(const qoDB::Unitinfo& a, const qoDB::Unitinfo& b) {
    // Only the unit and its costume count as a change. Level and other growth are not compared.
    return a.UnitID != b.UnitID || a.costumeID != b.costumeID;
}

engine::Vector3 UnitFormulas::GetDirectionVector(const engine::Vector3& from, const engine::Vector3& to) {
    // Points from the first position towards the second; swapping the arguments reverses the
    // direction.
    return (to - from).normalized();
}

std::string UnitFormulas::GetSymbolDungeonTypeName(EUtil::SymbolDungeonType type) {
    // The enum value is the index, so the order of these keys must follow SymbolDungeonType from 0
    // to 4. The 5 in the check below has to change with the table.
    static const char* const kKeys[] = {"Txt_Symbol_Tower_Destroy", "Txt_Symbol_Tower_Holy", "Txt_Symbol_Tower_Dark",
                                        "Txt_Symbol_Tower_Protect", "Txt_Symbol_Tower_Wild"};
    const auto i = static_cast<int32_t>(type);
    return qoLocalization::Get(i >= 0 && i < 5 ? kKeys[i] : "");
}

std::string UnitFormulas::GetChMainMission(int32_t unitId) {
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    if (!meta || !meta->MainContents) return {};
    std::string text;
    bool first = true;
    for (const auto& key : *meta->MainContents) {
        // The first text stands alone and each later one is joined with a comma, so three keys
        // give "A, B, C". The flag is used instead of testing for empty text, so an empty first
        // translation still counts as the first entry.
        text = first ? qoLocalization::Get(key) : base::CsFormat::Format("{0}, {1}", text, qoLocalization::Get(key));
        first = false;
    }
    return text;
}
