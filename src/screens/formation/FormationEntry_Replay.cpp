// Watching a recorded arena battle: the record becomes a battle descriptor and its replay file
// is fetched and played by the download step of the Managers object.
#include <memory>

#include "battle/rules/GameStartInfo.h"
#include "flow/Managers.h"
#include "data/ReplayDownload.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "core/NetUtil.h"
#include "screens/formation/FormationEntry.h"
#include "state/ArenaOpponents.h"
#include "state/BattleStartRecords.h"
#include "ui/framework/UINetworkPopup.h"
#include "data/qoLocalization.h"

// Pairs the two recorded sides into a descriptor, with the left side first in UserInfo and the
// right side second. A record that lacks either side, or either side's StartInfo, gives null
// before anything is dereferenced, and PlayReplay turns that null into its refusal.
std::shared_ptr<BattleCommon::GameStartInfo> FormationEntry::ReplayStartInfo(::GameMode mode,
                                                                             const qoDB::UserArenaRecordData& record) {
    if (!record.Left || !record.Left->StartInfo || !record.Right || !record.Right->StartInfo) return nullptr;
    auto info = std::make_shared<BattleCommon::GameStartInfo>();
    info->RuleInfo = BattleCommon::BattleRuleStartInfo{};
    info->GameMode = mode;
    // Copies: the replay sets the sides' team indexes, the record keeps its own.
    info->UserInfo = {std::make_shared<BattleCommon::BattleUserStartInfo>(*record.Left->StartInfo),
                      std::make_shared<BattleCommon::BattleUserStartInfo>(*record.Right->StartInfo)};
    return info;
}

void FormationEntry::PlayReplay(::GameMode mode, std::shared_ptr<qoDB::UserArenaRecordData> replayUIData) {
    // The refusals below share this one exit: the exact reason goes to the error log, while the
    // player gets the same notice whatever failed.
    auto refuse = [](const std::string& why) {
        Debug::LogError("PlayReplay: " + why);
        UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                                  qoLocalization::Get("Txt_Replay_NotDownload"));
    };
    if (!replayUIData) return refuse("no record");
    auto startInfo = ReplayStartInfo(mode, *replayUIData);
    if (!startInfo) return refuse("the record lacks a side");
    auto url = ReplayAddress(NetUtil::szCDNUrl, replayUIData->ReplayCategory, replayUIData->ReplayName,
                             replayUIData->My);
    if (!url) return refuse("the record's replay address does not form");
    // IsInstance is asked before I() is used. Without a Managers object, or when the component is
    // not on it, the search widens to the whole scene.
    ReplayDownload* download = Managers::IsInstance() ? Managers::I()->GetComponent<ReplayDownload>() : nullptr;
    if (!download) download = engine::Object::FindObjectOfType<ReplayDownload>();
    if (!download) return refuse("no replay download on the Managers object");
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // The record is given away only here because the descriptor and the address above both read
    // it. Moving it earlier would leave replayUIData null for those reads.
    extra->ReplayUIData = std::move(replayUIData);
    download->DownLoadReplayData(*url, std::move(startInfo), std::move(extra));
}
