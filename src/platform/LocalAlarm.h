// Local alarms: reminders the device raises while the game is closed (auto-battle rewards ready,
// a dispatch back, an arena or adventure ticket refilled), scheduled and cancelled through the
// publisher SDK's alarm operations. Scheduling honours the player's push options: the day switch,
// the night switch (20:00 to 07:59, local time) and one switch per reminder kind. These are the
// game's CFunc operations of the same names.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/SystemEnums.h"

class LocalAlarm {
public:
    LocalAlarm() = delete;

    // The alarm of a ticket: ColTicket for 8000102, Adventure for 8000105, None otherwise.
    static EUtil::Push_Type GetTicketLocalPushType(int32_t ticketId);
    // Registers alarm `id` of kind `kind` to fire `delaySeconds` from now, unless an option
    // refuses it (the reason is logged). A night alarm's id joins the "nightpush" list.
    static void SetLocalPush(EUtil::Push_Type kind, int32_t id, int64_t delaySeconds);
    // Cancels the alarm of that id (an id without alarm: no effect).
    static void SetLocalPushCancel(int32_t id);
    // Cancels every alarm listed in "nightpush" (in order, a repeated id again) and empties it.
    static void CancelNightLocalPush();
    // Login reminders are not scheduled on this platform.
    static void SetLoginPush() {}
    // Turning the night option off cancels the night alarms; the player state's reminders go
    // through SetLocalPush and SetLocalPushCancel.
    static void InstallHooks();

    // The alarm message of a kind: a JSON object text with the localized title and content,
    // written by the JSON writer so a quote in a translation keeps the text valid JSON; the
    // empty text for a kind without texts.
    static std::string AlarmMessage(EUtil::Push_Type kind);
};
