// Facts about the device and the services it offers the game. On this platform the facts
// come from the host system and every value can be set, so tests can play any device; the
// services (vibration, clipboard, opening addresses) are recorded, not performed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's language numbering; stored in local settings, so the numbers are fixed.
enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language's name as the engine writes it ("Korean", "ChineseTraditional", "Unknown"); the
// number for a value the numbering lacks.
std::string SystemLanguageName(SystemLanguage language);

// The platform the client runs as, with the platform's numbering.
enum class RuntimePlatform : int32_t {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// One service call the device received: "Vibrate" (no argument), "SetClipboard" (the text)
// or "OpenURL" (the address).
struct DeviceCall {
    std::string name;
    std::string argument;
    bool operator==(const DeviceCall&) const = default;
};

// All members are safe to call from any thread.
class Device {
public:
    // Physical memory in megabytes; by default the host's.
    static int32_t systemMemorySize();
    static void SetSystemMemorySize(int32_t megabytes);

    // By default the host's kernel name and machine, such as "Linux x86_64".
    static std::string deviceModel();
    static void SetDeviceModel(std::string_view model);

    // 32 lower-case hex digits, made once from random bits and kept in the file "device_id"
    // of the persistent data folder, so it is stable per data folder (two clients on one
    // machine with their own folders are two devices). When the file cannot be written the
    // identifier lasts for the run and the problem is logged.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string_view id);

    // By default from LC_ALL, LC_MESSAGES or LANG (the first set); English when none is set
    // or the locale is "C" or "POSIX", Unknown for a language the numbering lacks.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // The language of a locale name such as "ko_KR.UTF-8" or "zh_TW"; used for the default.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // LinuxPlayer unless set.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    // ReachableViaLocalAreaNetwork unless set.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Counted and recorded; nothing vibrates.
    static void Vibrate();
    static int32_t vibrateCount();

    // A clipboard of this process, empty at start; setting it is recorded.
    static std::string clipboardText();
    static void SetClipboardText(std::string_view text);

    // Recorded and logged (without its query), never opened.
    static void OpenURL(std::string_view url);

    // The service calls since start or the last clear, oldest first.
    static std::vector<DeviceCall> RecordedCalls();
    static void ClearRecordedCalls();

    // Every value back to its default, the clipboard and the records empty, the identifier
    // read again from the data folder on next use.
    static void ResetForTests();
};

}  // namespace engine
