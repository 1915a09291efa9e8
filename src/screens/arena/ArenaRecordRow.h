// The replay record row of the premium arena and the fair arena's history: the record it shows
// and its two play buttons (playable, or out of date).
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

enum class GameMode : int32_t;

namespace qoDB {
class UserArenaRecordData;
}

class UIListItem_ArenaRecord : public engine::MonoBehaviour {
public:
    static constexpr const char* kOutOfDateKey = "Txt_Replay_Error_Save_Out_Of_Date";

    std::shared_ptr<qoDB::UserArenaRecordData> _data;

    // Keeps the record and shows btn_Play when it can be replayed, btn_Play_Dis otherwise.
    void Initialize(std::shared_ptr<qoDB::UserArenaRecordData> replayData);
    void OnClick_Play();
    void OnClick_Play_Dis();

    // The configured replay version written as text matches the record's, and it names a file.
    static bool IsPlayable(const qoDB::UserArenaRecordData& record, const std::string& configuredVersion);
    // The fair arena's mode for a record whose left side played slot mode 80, the real-time PvP's otherwise.
    static GameMode ReplayMode(const qoDB::UserArenaRecordData& record);
};
