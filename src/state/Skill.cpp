#include "state/Skill.h"

#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"

namespace qoDB {

using namespace RecordFields;

Skill::Skill(int32_t skillId, int32_t level, int32_t grade, int32_t engrave)
    : SkillID(skillId), Level(level), Grade(grade), Engrave(engrave) {
    if (skillId >= 1 && SkillDataBase::I().GetSkillData(skillId))
        Data = CommonModel::SkillCommonData::Create(skillId, level, grade, engrave, BattleMode::Turn);
}

Skill::Skill(const Skill& skill)
    : SkillID(skill.SkillID), Level(skill.Level), Grade(skill.Grade), Engrave(skill.Engrave) {
    // The game builds the model without asking the table first; a skill the table lacks simply
    // gets no model here instead of failing the copy.
    if (SkillID > 0)
        Data = CommonModel::SkillCommonData::Create(SkillID, Level, Grade, Engrave, BattleMode::Turn);
    ObjectID = skill.ObjectID;
    UserID = skill.UserID;
    Piece = skill.Piece;
    IsHave = skill.IsHave;
    IsNew = skill.IsNew;
    InGameSlot = skill.InGameSlot;
    IsLock = skill.IsLock;
}

std::shared_ptr<Skill> Skill::GetSkill(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    const int32_t skillId = Int(d, "skillId");
    const int32_t level = Int(d, "level");
    const int32_t grade = Int(d, "grade");
    const int32_t engrave = Int(d, "engrave");
    auto skill = std::make_shared<Skill>(skillId, level, grade, engrave);
    // Ids are 64-bit on the wire and stay so.
    ReadFields(d, *skill, Req("id", &Skill::ObjectID), Opt("userId", &Skill::UserID),
               Req("piece", &Skill::Piece));
    return skill;
}

}  // namespace qoDB
