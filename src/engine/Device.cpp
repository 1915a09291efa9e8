/*
 * Answers questions about the host and stands in for device actions, all from one process-wide
 * state behind a mutex. Memory, model, language and identifier are read from the host on first
 * request and then kept; a setter called earlier prevents that reading, and one called later
 * replaces its result. Platform and reachability are plain values that change only through their
 * setters and the reset. Vibrating, setting the clipboard and opening a URL touch no hardware or
 * desktop: they are recorded in a list of calls. The identifier alone is kept on disk, under a
 * second mutex that is taken before the first.
 */
#include "engine/Device.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>

#include "engine/DataPaths.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct DeviceState {
    std::mutex mutex;
    // The optionals separate a value not asked for yet from a real answer such as 0 megabytes,
    // which is kept like any other.
    std::optional<int32_t> memory;
    std::optional<std::string> model;
    std::optional<std::string> uniqueId;
    std::optional<SystemLanguage> language;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int32_t vibrations = 0;
    std::string clipboard;
    std::vector<DeviceCall> calls;

    // Held while the identifier file is read or made, so two threads never make two.
    std::mutex idMutex;
};

DeviceState& TheState() {
    static DeviceState* state = new DeviceState();  // never destroyed: late users at exit still work
    return *state;
}

int32_t HostMemoryMegabytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf answers -1 for a value it cannot give; 0 then stands for an unknown size.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying so the byte count fits where long has 32 bits. 4194304 pages of
    // 4096 bytes give 16384.
    int64_t mb = static_cast<int64_t>(pages) * pageSize / (1024 * 1024);
    return static_cast<int32_t>(std::min<int64_t>(mb, INT32_MAX));
}

// System name and machine type, such as "Linux x86_64".
std::string HostModel() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.machine;
}

SystemLanguage HostLanguage() {
    // The usual precedence of the locale variables. The first one that is set and not empty
    // decides, even when its language turns out to be Unknown; later ones are not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return Device::LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

// Accepts exactly the form NewIdentifier makes: 32 lower-case hexadecimal digits. Upper-case
// digits or another length are refused, which makes LoadOrMakeIdentifier replace the stored value.
bool IsIdentifier(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewIdentifier() {
    std::random_device source;
    std::string id;
    id.reserve(32);
    constexpr char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {  // 128 random bits
        uint32_t bits = source();
        // Takes the lowest byte first and writes its high digit before its low one, so 0x12345678
        // becomes "78563412". Four rounds of eight digits fill the 32.
        for (int j = 0; j < 4; ++j, bits >>= 8) {
            id += kDigits[(bits >> 4) & 0xf];
            id += kDigits[bits & 0xf];
        }
    }
    return id;
}

// Writes the file whole or not at all: a crash midway leaves the old file or none.
// Answers 0 or the errno of the failing step.
int WriteFileDurably(const std::filesystem::path& file, const std::string& text) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces the old file in a single step.
    std::filesystem::path temp = file;
    temp += ".tmp";
    // O_TRUNC lets a temporary file left by an interrupted run be reused.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = 0;
    // A short write counts as a failure. The data is flushed to disk before the rename, so the
    // final name is not given to contents that are still only in memory.
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
        error = errno != 0 ? errno : EIO;
    // An error from close is kept only when no earlier step failed, so the caller sees the first
    // cause.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), file.c_str()) != 0) error = errno;
    // Reached after any failure once the file was opened; the target itself has not been changed
    // then.
    if (error != 0) ::unlink(temp.c_str());
    return error;
}

// The identifier kept in folder, made and kept there when absent or unreadable. problem
// gets the line to log when the file cannot be written.
std::string LoadOrMakeIdentifier(const std::filesystem::path& folder, std::string& problem) {
    std::filesystem::path file = folder / "device_id";
    std::string text;
    {
        // Only the first line is read. A missing file leaves text empty, which fails the test
        // below like a damaged one.
        std::ifstream in(file, std::ios::binary);
        if (in) std::getline(in, text);
    }
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    if (IsIdentifier(text)) return text;

    // The new identifier is answered even when it cannot be saved; the caller then gets a problem
    // line as well.
    std::string id = NewIdentifier();
    if (int error = WriteFileDurably(file, id + "\n"); error != 0)
        problem = "Device: cannot keep the device identifier in " + file.string() + " (" +
                  std::strerror(error) + "); it changes on the next run";
    return id;
}

// The caller must hold s.mutex. Both texts are copied, so the views need not outlive the call.
void Record(DeviceState& s, std::string_view name, std::string_view argument) {
    s.calls.push_back(DeviceCall{std::string(name), std::string(argument)});
}

}  // namespace

int32_t Device::systemMemorySize() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    // The host is asked under the lock, so two threads asking first do not both do the work.
    if (!s.memory) s.memory = HostMemoryMegabytes();
    return *s.memory;
}

void Device::SetSystemMemorySize(int32_t megabytes) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.memory = megabytes;
}

std::string Device::deviceModel() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.model) s.model = HostModel();
    return *s.model;
}

void Device::SetDeviceModel(std::string_view model) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.model = std::string(model);
}

std::string Device::deviceUniqueIdentifier() {
    DeviceState& s = TheState();
    {
        std::lock_guard lock(s.mutex);
        // The common path: once the identifier is known, neither the file nor idMutex is touched.
        if (s.uniqueId) return *s.uniqueId;
    }
    // Asked before taking any lock of ours: finding the folder may log, and a log listener
    // may ask for the identifier.
    std::filesystem::path folder = DataPaths::persistentDataPath();
    std::string problem;
    std::string id;
    {
        // idMutex covers the file work, so the state mutex stays free and other Device calls do
        // not wait for the disk.
        std::lock_guard idLock(s.idMutex);
        {
            std::lock_guard lock(s.mutex);
            // Another thread may have finished the work while this one waited for idMutex.
            if (s.uniqueId) return *s.uniqueId;
        }
        id = LoadOrMakeIdentifier(folder, problem);
        std::lock_guard lock(s.mutex);
        // SetDeviceUniqueIdentifier takes only the state mutex, so it can store a value during the
        // file work. That value wins, and it is the one answered.
        if (!s.uniqueId) s.uniqueId = id;
        id = *s.uniqueId;
    }
    // Logged with both locks released, so a log listener may call back into Device.
    if (!problem.empty()) EngineLog::Write(LogType::Warning, problem);
    return id;
}

// Changes the value in memory only: the file is not written, and the text is not held to the form
// of a generated identifier.
void Device::SetDeviceUniqueIdentifier(std::string_view id) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.uniqueId = std::string(id);
}

SystemLanguage Device::systemLanguage() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.language) s.language = HostLanguage();
    return *s.language;
}

void Device::SetSystemLanguage(SystemLanguage language) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.language = language;
}

// Lower-cases the language and upper-cases the region before comparing. "pt_BR.UTF-8" splits into
// "pt" and "BR" and gives Portuguese; "C.UTF-8" gives "c" and so English. The region matters only
// for Chinese.
SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // language[_REGION][.codeset][@modifier]; some systems write a hyphen before the region.
    size_t end = locale.find_first_of("_-.@");
    // With no separator end is npos, and substr then takes the whole text.
    std::string language(locale.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string region;
    // After a dot or an at sign comes a codeset or a modifier, so the region stays empty.
    if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
        std::string_view rest = locale.substr(end + 1);
        region = std::string(rest.substr(0, rest.find_first_of(".@")));
        std::transform(region.begin(), region.end(), region.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    if (language.empty() || language == "c" || language == "posix") return SystemLanguage::English;
    if (language == "zh") {
        // "zh_TW" and "zh-Hant" are both Traditional: the second carries a script name where the
        // region would stand. "zh" alone falls through to Simplified.
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }

    struct Code {
        std::string_view code;
        SystemLanguage language;
    };
    // Codes are lower-case to match the folded language. Several may share one value, such as "he"
    // and "iw" for Hebrew, or "nb", "nn" and "no" for Norwegian.
    static constexpr std::array kCodes = {
        Code{"af", SystemLanguage::Afrikaans},     Code{"ar", SystemLanguage::Arabic},
        Code{"eu", SystemLanguage::Basque},        Code{"be", SystemLanguage::Belarusian},
        Code{"bg", SystemLanguage::Bulgarian},     Code{"ca", SystemLanguage::Catalan},
        Code{"cs", SystemLanguage::Czech},         Code{"da", SystemLanguage::Danish},
        Code{"nl", SystemLanguage::Dutch},         Code{"en", SystemLanguage::English},
        Code{"et", SystemLanguage::Estonian},      Code{"fo", SystemLanguage::Faroese},
        Code{"fi", SystemLanguage::Finnish},       Code{"fr", SystemLanguage::French},
        Code{"de", SystemLanguage::German},        Code{"el", SystemLanguage::Greek},
        Code{"he", SystemLanguage::Hebrew},        Code{"iw", SystemLanguage::Hebrew},
        Code{"hu", SystemLanguage::Hungarian},     Code{"is", SystemLanguage::Icelandic},
        Code{"id", SystemLanguage::Indonesian},    Code{"in", SystemLanguage::Indonesian},
        Code{"it", SystemLanguage::Italian},       Code{"ja", SystemLanguage::Japanese},
        Code{"ko", SystemLanguage::Korean},        Code{"lv", SystemLanguage::Latvian},
        Code{"lt", SystemLanguage::Lithuanian},    Code{"nb", SystemLanguage::Norwegian},
        Code{"nn", SystemLanguage::Norwegian},     Code{"no", SystemLanguage::Norwegian},
        Code{"pl", SystemLanguage::Polish},        Code{"pt", SystemLanguage::Portuguese},
        Code{"ro", SystemLanguage::Romanian},      Code{"ru", SystemLanguage::Russian},
        Code{"sh", SystemLanguage::SerboCroatian}, Code{"sr", SystemLanguage::SerboCroatian},
        Code{"hr", SystemLanguage::SerboCroatian}, Code{"bs", SystemLanguage::SerboCroatian},
        Code{"sk", SystemLanguage::Slovak},        Code{"sl", SystemLanguage::Slovenian},
        Code{"es", SystemLanguage::Spanish},       Code{"sv", SystemLanguage::Swedish},
        Code{"th", SystemLanguage::Thai},          Code{"tr", SystemLanguage::Turkish},
        Code{"uk", SystemLanguage::Ukrainian},     Code{"vi", SystemLanguage::Vietnamese},
    };
    for (const Code& c : kCodes)
        if (c.code == language) return c.language;
    // A well-formed but unlisted language ends here, while an empty or "C" locale was already
    // answered as English.
    return SystemLanguage::Unknown;
}

RuntimePlatform Device::platform() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.platform;
}

void Device::SetPlatform(RuntimePlatform platform) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.platform = platform;
}

NetworkReachability Device::internetReachability() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.reachability;
}

void Device::SetInternetReachability(NetworkReachability reachability) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.reachability = reachability;
}

void Device::Vibrate() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    // The counter is separate from the recorded calls, so ClearRecordedCalls does not lower it;
    // ResetForTests does.
    ++s.vibrations;
    Record(s, "Vibrate", {});
}

int32_t Device::vibrateCount() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.vibrations;
}

// Answers what SetClipboardText stored last in this process; the desktop's clipboard is not read.
std::string Device::clipboardText() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.clipboard;
}

void Device::SetClipboardText(std::string_view text) {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.clipboard = std::string(text);
    Record(s, "SetClipboard", text);
}

// The recorded call keeps the whole address, while the log line is cut at the first question mark.
// The inner block ends the lock before logging, so a log listener may use Device.
void Device::OpenURL(std::string_view url) {
    {
        DeviceState& s = TheState();
        std::lock_guard lock(s.mutex);
        Record(s, "OpenURL", url);
    }
    // The run's log shows what would have opened; the query (a mail body, parameters) stays out.
    EngineLog::Write(LogType::Log, "Device.OpenURL : " + std::string(url.substr(0, url.find('?'))));
}

// Answers a copy, so the caller can go through it while other threads add calls.
std::vector<DeviceCall> Device::RecordedCalls() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

void Device::ClearRecordedCalls() {
    DeviceState& s = TheState();
    std::lock_guard lock(s.mutex);
    s.calls.clear();
}

void Device::ResetForTests() {
    DeviceState& s = TheState();
    // Same order as deviceUniqueIdentifier, idMutex first, so the two cannot block each other; it
    // also waits for identifier file work in progress.
    std::lock_guard idLock(s.idMutex);
    std::lock_guard lock(s.mutex);
    s.memory.reset();
    s.model.reset();
    // Only the memory copy goes. The file stays, so the next request reads the same identifier
    // back if the folder is unchanged and the file is valid.
    s.uniqueId.reset();
    s.language.reset();
    s.platform = RuntimePlatform::LinuxPlayer;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.vibrations = 0;
    s.clipboard.clear();
    s.calls.clear();
}

// Looks the value up in a table and answers its enumerator's name. Chinese has an entry of its own
// although LanguageFromLocale answers only the Simplified and Traditional values.
std::string SystemLanguageName(SystemLanguage language) {
    using L = SystemLanguage;
    static const std::pair<L, const char*> names[] = {
        {L::Afrikaans, "Afrikaans"},
        {L::Arabic, "Arabic"},
        {L::Basque, "Basque"},
        {L::Belarusian, "Belarusian"},
        {L::Bulgarian, "Bulgarian"},
        {L::Catalan, "Catalan"},
        {L::Chinese, "Chinese"},
        {L::Czech, "Czech"},
        {L::Danish, "Danish"},
        {L::Dutch, "Dutch"},
        {L::English, "English"},
        {L::Estonian, "Estonian"},
        {L::Faroese, "Faroese"},
        {L::Finnish, "Finnish"},
        {L::French, "French"},
        {L::German, "German"},
        {L::Greek, "Greek"},
        {L::Hebrew, "Hebrew"},
        {L::Hungarian, "Hungarian"},
        {L::Icelandic, "Icelandic"},
        {L::Indonesian, "Indonesian"},
        {L::Italian, "Italian"},
        {L::Japanese, "Japanese"},
        {L::Korean, "Korean"},
        {L::Latvian, "Latvian"},
        {L::Lithuanian, "Lithuanian"},
        {L::Norwegian, "Norwegian"},
        {L::Polish, "Polish"},
        {L::Portuguese, "Portuguese"},
        {L::Romanian, "Romanian"},
        {L::Russian, "Russian"},
        {L::SerboCroatian, "SerboCroatian"},
        {L::Slovak, "Slovak"},
        {L::Slovenian, "Slovenian"},
        {L::Spanish, "Spanish"},
        {L::Swedish, "Swedish"},
        {L::Thai, "Thai"},
        {L::Turkish, "Turkish"},
        {L::Ukrainian, "Ukrainian"},
        {L::Vietnamese, "Vietnamese"},
        {L::ChineseSimplified, "ChineseSimplified"},
        {L::ChineseTraditional, "ChineseTraditional"},
        {L::Unknown, "Unknown"},
    };
    for (const auto& [value, name] : names)
        if (value == language) return name;
    // A value outside the table, such as one cast from a number, is answered as its decimal digits
    // rather than as an empty text.
    return std::to_string(static_cast<int32_t>(language));
}

}  // namespace engine
