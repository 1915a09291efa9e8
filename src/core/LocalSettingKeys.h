// Every key the client keeps in the local settings store, in one place. Devices already
// hold values under these exact names, so a key is never renamed.
//
// Each constant is named after its key. Keys that differ from another only by case keep
// their own spelling ("NightPush" the switch, "nightpush" the alarm id list).
// Kinds: int (32-bit), float, text; "bool" is an int 0/1 written through the bool helpers;
// "switch" is the text "true"/"false"; "text list" is entries joined with ","; "date marker"
// is the text list year,month,day (see CFunc's settings helpers).
// Per-player forms: "int form" is "{0}_{1}" of key and the player's ObjectID; "bool form" is
// the key followed directly by ObjectID. Other per-player keys carry their id in the format.
// Format constants use positional placeholders ({0}, {1}) as fmt::format fills them.
#pragma once

#include <cstdint>
#include <string_view>

// clang-format off
namespace LocalSettingKeys {

// ---- Language, sound and display ---------------------------------------------------------
// int language number; 42, 23 in GetSystemLanguage
inline constexpr std::string_view UserLanguage = "UserLanguage";
inline constexpr std::string_view Language = "Language";  // text; "English" (widget toolkit)
inline constexpr std::string_view BGMSound = "BGMSound";  // float; 0.5 in SoundManager, 1 in qoPlayBgmSound
inline constexpr std::string_view VoiceSound = "VoiceSound";                // float; 1
inline constexpr std::string_view Sound = "Sound";                          // float; 0.8 (widget toolkit)
inline constexpr std::string_view selectvoice = "selectvoice";              // text; "none"
inline constexpr std::string_view Vibration = "Vibration";  // int; 0 (0 lets the game vibrate)
inline constexpr std::string_view LowQuality = "LowQuality";                // bool; false
inline constexpr std::string_view IntroVideoView = "IntroVideoView";        // bool; true
inline constexpr std::string_view cutsceneauto = "cutsceneauto";            // int; 1
inline constexpr std::string_view TextScrollSpeed = "TextScrollSpeed";      // float; 0.02
inline constexpr std::string_view TextAutosize = "TextAutosize";            // int; 1
inline constexpr std::string_view TextSize = "TextSize";                    // int
inline constexpr std::string_view AutoPlay = "AutoPlay";                    // int; 0

// ---- Account, login and data --------------------------------------------------------------
inline constexpr std::string_view Clause = "Clause";  // switch; absent until the terms are answered
inline constexpr std::string_view FirstLogin = "FirstLogin";                // bool; true
inline constexpr std::string_view BeforeLogin = "BeforeLogin";              // int login type; 1
inline constexpr std::string_view MemberID = "MemberID";                    // text
inline constexpr std::string_view memKey = "memKey";                        // text nickname; empty
// + account MemberID; bool; true
inline constexpr std::string_view FirstServerSelect_ = "FirstServerSelect_";
inline constexpr std::string_view initData_ = "initData_";                  // + table file name; text ETag
inline constexpr std::string_view m_EMailID = "m_EMailID";                  // text; empty (development)
inline constexpr std::string_view m_sDataVersion = "m_sDataVersion";        // text; empty (development)
inline constexpr std::string_view m_UserKey = "m_UserKey";                  // text, written "0"
inline constexpr std::string_view m_AccessToken = "m_AccessToken";          // text, written "0"
inline constexpr std::string_view m_DualToken = "m_DualToken";              // text, written "0"
inline constexpr std::string_view m_DualServerIP = "m_DualServerIP";        // text, written "0"
inline constexpr std::string_view m_LastCheckVer = "m_LastCheckVer";        // int, written 0
// deleted by the option reset
inline constexpr std::string_view UILoad_LastLoginType = "UILoad.LastLoginType";
inline constexpr std::string_view PauseTime = "PauseTime";                  // deleted when Managers starts

// ---- Push and alarm switches (none per player) ----------------------------------------
inline constexpr std::string_view DayPush = "DayPush";                      // switch; "false"
inline constexpr std::string_view NightPush = "NightPush";                  // switch; "false"
inline constexpr std::string_view AutoHuntPush = "AutoHuntPush";            // switch; "true"
inline constexpr std::string_view FriendPush = "FriendPush";                // switch; "true"
inline constexpr std::string_view DispatchPush = "DispatchPush";            // switch; "true"
inline constexpr std::string_view GuildBattlePush = "GuildBattlePush";      // switch; "true"
inline constexpr std::string_view AdventureTicketPush = "AdventureTicketPush";  // switch; TicketPush's value
inline constexpr std::string_view ColTicketPush = "ColTicketPush";          // switch; TicketPush's value
inline constexpr std::string_view StoryTicketPush = "StoryTicketPush";      // switch; TicketPush's value
inline constexpr std::string_view TicketPush = "TicketPush";                // switch; "true" (never written)
inline constexpr std::string_view BoxPush = "BoxPush";                      // int; 0
inline constexpr std::string_view RoulettePush = "RoulettePush";            // int; 0
inline constexpr std::string_view RequestPush = "RequestPush";              // int; 0
inline constexpr std::string_view ReturnEveryDayPush = "ReturnEveryDayPush";  // int; 0
inline constexpr std::string_view ReturnSleepPush = "ReturnSleepPush";      // int; 0
inline constexpr std::string_view nightpush = "nightpush";  // text: night alarm ids joined with "|"; empty

// ---- Battle ----------------------------------------------------------------------------
inline constexpr std::string_view IngameSpeed = "IngameSpeed";              // int form; 1
inline constexpr std::string_view IngameAuto = "IngameAuto";                // bool form; false
inline constexpr std::string_view SpeedUpRT = "SpeedUpRT";                  // bool form; true
inline constexpr std::string_view ShowJobToggle = "ShowJobToggle";          // bool; false
inline constexpr std::string_view ShowConditionToggle = "ShowConditionToggle";  // bool; true
inline constexpr std::string_view ShowSlideToggle = "ShowSlideToggle";      // bool; true
inline constexpr std::string_view UseArenaEmoticon = "UseArenaEmoticon";    // bool; true
inline constexpr std::string_view MayhemMyInfo = "MayhemMyInfo";            // bool form; false
inline constexpr std::string_view MayhemEnemyInfo = "MayhemEnemyInfo";      // bool form; false
inline constexpr std::string_view StoryCutSceneShow = "StoryCutSceneShow";  // bool; false
inline constexpr std::string_view WorldRaidCutSceneShow = "WorldRaidCutSceneShow";  // bool; false
inline constexpr std::string_view ArenaMathingUser = "ArenaMathingUser";    // bool; false
inline constexpr std::string_view isbmodetuto = "isbmodetuto";              // int; 1
inline constexpr std::string_view TrainingStart = "TrainingStart";          // int, written 1
// A cut scene's own name is its key: bool form, false.

// ---- Tutorials -------------------------------------------------------------------------
inline constexpr std::string_view FirstTutoPlay = "FirstTutoPlay";          // bool; false
inline constexpr std::string_view IntroTuto_ = "IntroTuto_";                // + tutorial id; bool; false
inline constexpr std::string_view vPlay_ = "vPlay_";                        // + video file name; bool; false
// A tutorial type's name (as "PROFILE") is its key: bool, written true.

// ---- Lobby, screens and marks ------------------------------------------------------------
inline constexpr std::string_view lobbyUnits = "lobbyUnits";                // int; 0
inline constexpr std::string_view lobbyUnit_Format = "lobbyUnit_{0}_{1}";   // MemberID, deck slot; int; 0
inline constexpr std::string_view LobbyChSelect = "LobbyChSelect";          // int; 0
inline constexpr std::string_view RankNewMark = "RankNewMark";              // int; 0
inline constexpr std::string_view newBoxShopId_Format = "{0}newBoxShopId";  // MemberID; int; 0
inline constexpr std::string_view eventShopId_Format = "{0}eventShopId";    // MemberID; int; 0
inline constexpr std::string_view decoShopId_Format = "{0}decoShopId";      // MemberID; int; 0
inline constexpr std::string_view AutoAddFriend_Format = "{0}AutoAddFriend";  // MemberID; int; 0
inline constexpr std::string_view TutorialRoom_Format = "{0}TutorialRoom";  // MemberID; bool; true
inline constexpr std::string_view TutorialRoomQuest_Format = "{0}TutorialRoomQuest";  // MemberID; bool; true
// MemberID, n; text; now
inline constexpr std::string_view userRequestEndDtm_Format = "{0}userRequestEndDtm{1}";
inline constexpr std::string_view seasonStartDtm = "seasonStartDtm";        // text ticks; "0"
// ObjectID, other user; text; now
inline constexpr std::string_view PrivateChat_Format = "PrivateChat_{0}_{1}";
// raid id, ObjectID
inline constexpr std::string_view WorldRaidEarlyShow_Format = "WorldRaid_{0}_EarlyShow_{1}";
// ObjectID; text list
inline constexpr std::string_view KnightBondOpenSyncSlot_Format = "KnightBondOpenSyncSlot_{0}";
// ObjectID; text list of "position.value"
inline constexpr std::string_view NotiValue_Format = "NotiValue.{0}";
// position name, value, ObjectID; text list
inline constexpr std::string_view NotiDelete_Format = "{0}.{1}.{2}";
// + condition name; text list
inline constexpr std::string_view NotiDeleteCondition_Format = "{0}.{1}.{2}.{3}";
// ObjectID; int; 0 until the badge keys that two entries used to share were read once
inline constexpr std::string_view NotiSharedKeysRead_Format = "NotiSharedKeysRead.{0}";
inline constexpr std::string_view m_charoption0 = "m_charoption0";          // int; 1
inline constexpr std::string_view m_charoption1 = "m_charoption1";          // int; 1
inline constexpr std::string_view m_charoption2 = "m_charoption2";          // int; 1
inline constexpr std::string_view AutoRewardBreakNormal = "AutoRewardBreakNormal";  // bool; false
inline constexpr std::string_view AutoRewardBreakRare = "AutoRewardBreakRare";  // bool; false
// toggle index; bool form; true but 2
inline constexpr std::string_view EquipBreakOption_Format = "EquipBreakOption_{0}_";
inline constexpr std::string_view FirstPayment = "FirstPayment";            // text list; none
inline constexpr std::string_view formationUpgradeUnitIds_Format = "formationUpgradeUnitIds_{0}";  // MemberID
// MemberID
inline constexpr std::string_view formationUpgradeSkillIds_Format = "formationUpgradeSkillIds_{0}";
// MemberID
inline constexpr std::string_view formationNewNoticeUnitIds_Format = "formationNewNoticeUnitIds_{0}";
// MemberID
inline constexpr std::string_view formationNewNoticeSkillIds_Format = "formationNewNoticeSkillIds_{0}";
inline constexpr std::string_view storyCIds_Format = "storyCIds{0}";        // MemberID; ints joined with ","
// MemberID; ints joined with ","
inline constexpr std::string_view storyCostumeIds_Format = "{0}storyCostumeIds";
inline constexpr std::string_view storyUnitIds_Format = "{0}storyUnitIds";  // MemberID; ints joined with ","
// DecoCategory name, MemberID; ints joined
inline constexpr std::string_view NewDecoItem_Format = "New{0}{1}";
// A decoration category's name is its key: int, 0. A message box's own key: date marker.
inline constexpr std::string_view SummonGemAsk = "SummonGemAsk";            // date marker

// ---- Content and economy -------------------------------------------------------------------
inline constexpr std::string_view TowerLevel = "TowerLevel";                // int form; 1
inline constexpr std::string_view DailySweepReset = "DailySweepReset";      // date marker
// day of month, popup id; bool form; false
inline constexpr std::string_view ConPopup_Format = "ConPopup|{0}|{1}";
inline constexpr std::string_view InAppReview_Format = "InAppReview_{0}";   // ObjectID; int; -1
// ObjectID; int; 1
inline constexpr std::string_view InAppReviewStageStep_Format = "InAppReview_StageStep_{0}";
inline constexpr std::string_view purchaseCnt = "purchaseCnt";              // int; 0
inline constexpr std::string_view purchasePrice = "purchasePrice";          // int; 0, not raised past 109,999
inline constexpr std::string_view purchasePrice10000 = "purchasePrice10000";  // int; 0
inline constexpr std::string_view purchasePrice50000 = "purchasePrice50000";  // int; 0
inline constexpr std::string_view purchasePrice100000 = "purchasePrice100000";  // int; 0

}  // namespace LocalSettingKeys
// clang-format on

// The defaults the readers use where the key table gives one for the whole program.
namespace LocalSettingDefaults {

inline constexpr int32_t UserLanguage = 42;    // Unknown
inline constexpr int32_t SystemLanguage = 23;  // Korean: GetSystemLanguage's own default
inline constexpr std::string_view selectvoice = "none";
inline constexpr int32_t cutsceneauto = 1;
inline constexpr int32_t isbmodetuto = 1;
inline constexpr int32_t IngameSpeed = 1;
inline constexpr bool IngameAuto = false;
inline constexpr bool ShowSlideToggle = true;  // the game constant SlideToggleDefault
inline constexpr bool LowQuality = false;
inline constexpr int32_t Vibration = 0;
inline constexpr std::string_view PushOff = "false";  // DayPush, NightPush
inline constexpr std::string_view PushOn = "true";    // the other switches and TicketPush

}  // namespace LocalSettingDefaults
