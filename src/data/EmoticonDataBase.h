// EmoticonDataBase: the table file "emoticon": the phrases and animated emotions that players
// and the AI show in battle, each with its display and cool times. Rows are plain values;
// lookups scan in table order. A required cell that cannot be read fails the whole load
// (TableLoadError) and the database keeps what it held. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "data/SSDataBase.h"

enum class BattleEmoticonShowType : int32_t { Text = 0, Emotion = 1 };

template <>
struct base::EnumTraits<BattleEmoticonShowType> {
    static constexpr std::string_view typeName = "BattleEmoticonShowType";
    static constexpr EnumMember<BattleEmoticonShowType> members[] = {
        {BattleEmoticonShowType::Text, "Text"}, {BattleEmoticonShowType::Emotion, "Emotion"}};
};

struct EmoticonData {
    static constexpr std::string_view TypeName = "EmoticonData";
    int32_t id = 0;
    int32_t seq = 0;  // the number sent between players, within its kind
    BattleEmoticonShowType type = BattleEmoticonShowType::Text;
    int32_t showSec = 0;
    int32_t cooltimeSec = 0;
    std::string textKey;
    std::string imageName;
    std::string aniName;
};

class EmoticonDataBase : public SSDataBase<EmoticonDataBase> {
public:
    EmoticonDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    std::vector<EmoticonData> GetEmoticonDatasFromType(BattleEmoticonShowType showType) const;
    std::optional<EmoticonData> GetEmoticonDataFromTypeAndSeq(BattleEmoticonShowType showType,
                                                              int32_t seq) const;

    static void Register();
};
