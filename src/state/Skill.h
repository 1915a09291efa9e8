// An owned skill (spell card): level, grade, engraving and pieces, with its computed model for
// the turn battle. A reference record shared by the player state and the screens.
#pragma once

#include <cstdint>
#include <memory>

#include "data/RecordFields.h"

namespace CommonModel {
class SkillCommonData;
}

namespace qoDB {

class Skill {
public:
    Skill() = default;
    // Stores the four values; Data is the skill's turn-battle model when the skill table has
    // the skill (none otherwise, and for ids below 1).
    Skill(int32_t skillId, int32_t level, int32_t grade, int32_t engrave);
    // A copy of the ids, levels and marks; IsGetCheck and IsEquip start false, Data is rebuilt.
    Skill(const Skill& skill);
    Skill& operator=(const Skill&) = delete;

    // A skill object of a reply; none for absent data.
    static std::shared_ptr<Skill> GetSkill(const JsonPtr& data);

    void SetFair() {}

    std::shared_ptr<CommonModel::SkillCommonData> Data;
    int64_t ObjectID = 0;
    int64_t UserID = 0;
    int32_t SkillID = 0;
    int32_t Level = 0;  // 0: known only by its pieces
    int32_t Grade = 0;
    int32_t Engrave = 0;
    bool IsGetCheck = false;
    int32_t Piece = 0;
    bool IsHave = false;
    bool IsNew = false;
    int32_t InGameSlot = 0;
    bool IsEquip = false;
    bool IsLock = false;
};

}  // namespace qoDB
