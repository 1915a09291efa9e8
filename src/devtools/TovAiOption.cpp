/*
 * Keeps up to two tuning objects alive across scene changes, one for the tutorial and one for
 * everything else, and looks up values in their lists.
 */
#include "devtools/TovAiOption.h"

#include <algorithm>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace {

engine::Ref<TovAiOption> s_inst, tuto_inst;

}  // namespace

float TovAiOption::AiDataList::GetData(int32_t phase, AiOption option) const {
    for (const AiData& d : datas)
        if (d.phase == phase && d.aiOption == option) return d.data;
    Debug::Log("[AiDataList.GetData] Data Not Exist", DLogType::Log);
    return -1;
}

float TovAiOption::AiRangeData::GetData(int32_t number) const {
    if (dataList.empty()) return 0;
    const int32_t last = static_cast<int32_t>(dataList.size()) - 1;
    // Numbers count from 1 and are clamped: with three entries, 0 and 1 give the first, 2 the
    // second and 9 the third.
    return dataList[static_cast<size_t>(std::clamp(number - 1, 0, last))];
}

TovAiOption* TovAiOption::Inst() {
    return s_inst.get();
}

TovAiOption* TovAiOption::TutoInst() {
    return tuto_inst.get();
}

TovAiOption* TovAiOption::GetAiOptin(bool tutorial) {
    if (tutorial && tuto_inst) return tuto_inst.get();
    return s_inst.get();
}

void TovAiOption::Awake() {
    if (s_inst && tuto_inst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    (Tutorial ? tuto_inst : s_inst) = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TovAiOption::OnDestroy() {
    // An object that Awake turned away as surplus matches neither reference, so its destruction
    // leaves the registered ones in place.
    if (s_inst.get() == this) s_inst.reset();
    if (tuto_inst.get() == this) tuto_inst.reset();
}
