// CFunc's typed helpers over the local settings store: per-player key forms, text lists,
// int lists and date markers. The key forms are stored data: changing one loses every
// device's saved value under the old form.
#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/LocalSettingKeys.h"
#include "enums/SocialEnums.h"
#include "diagnostics/Debug.h"
#include "engine/device/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A 32-bit decimal integer as the invariant culture reads one: surrounding blanks and a
// leading sign allowed, nothing else.
std::optional<int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The pieces between the separators, empty pieces kept; none for an empty text.
std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

// The ints of a text joined with ","; a piece that is not a number counts as 0.
std::vector<int32_t> IdsOfText(std::string_view text) {
    std::vector<int32_t> ids;
    for (const auto& piece : SplitKeepEmpty(text, ',')) ids.push_back(ParseInt32(piece).value_or(0));
    return ids;
}

std::string PlayerIntKey(std::string_view key) {
    return fmt::format("{}_{}", key, CFunc::PlayerObjectID());
}

std::string PlayerKey(std::string_view key) {
    return fmt::format("{}{}", key, CFunc::PlayerObjectID());
}

std::chrono::year_month_day LocalToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

void StoreDateMarker(std::string_view key, std::chrono::year_month_day day) {
    CFunc::SetLocalMemoryStringList(key, {std::to_string(static_cast<int>(day.year())),
                                          std::to_string(static_cast<unsigned>(day.month())),
                                          std::to_string(static_cast<unsigned>(day.day()))});
}

// The stored day, or none when no marker is stored. A marker that is not three numbers of a
// real day is logged and counts as none: a damaged setting must not stop the screen asking.
std::optional<std::chrono::year_month_day> ReadDateMarker(std::string_view key) {
    auto parts = CFunc::GetLocalMemoryStringList(key);
    if (!parts) return std::nullopt;
    if (parts->size() >= 3) {
        auto year = ParseInt32((*parts)[0]);
        auto month = ParseInt32((*parts)[1]);
        auto day = ParseInt32((*parts)[2]);
        if (year && month && day && *month >= 1 && *day >= 1) {
            std::chrono::year_month_day date{std::chrono::year{*year},
                                             std::chrono::month{static_cast<unsigned>(*month)},
                                             std::chrono::day{static_cast<unsigned>(*day)}};
            if (date.ok()) return date;
        }
    }
    Debug::LogError(
        fmt::format("Local setting {} is not a date marker: \"{}\"", key, PlayerPrefs::GetString(key)));
    return std::nullopt;
}

}  // namespace

// ---- Identity of the logged-in player --------------------------------------------------

std::function<int64_t()> CFunc::PlayerObjectIDSource;
std::function<std::string()> CFunc::PlayerMemberIDSource;

int64_t CFunc::PlayerObjectID() {
    return PlayerObjectIDSource ? PlayerObjectIDSource() : 0;
}

std::string CFunc::PlayerMemberID() {
    return PlayerMemberIDSource ? PlayerMemberIDSource() : std::string();
}

// ---- Typed values ------------------------------------------------------------------------

int32_t CFunc::GetLocalMemoryInt(std::string_view key, int32_t defaultValue, bool checkUserId) {
    if (checkUserId) return PlayerPrefs::GetInt(PlayerIntKey(key), defaultValue);
    return PlayerPrefs::GetInt(key, defaultValue);
}

void CFunc::SetLocalMemoryInt(std::string_view key, int32_t value, bool checkUserId) {
    if (checkUserId)
        PlayerPrefs::SetInt(PlayerIntKey(key), value);
    else
        PlayerPrefs::SetInt(key, value);
}

bool CFunc::GetLocalMemoryBool(std::string_view key, bool defaultValue, bool playerDistict) {
    const int32_t fallback = defaultValue ? 1 : 0;
    if (playerDistict) return PlayerPrefs::GetInt(PlayerKey(key), fallback) != 0;
    return PlayerPrefs::GetInt(key, fallback) != 0;
}

void CFunc::SetLocalMemoryBool(std::string_view key, bool value, bool playerDistict) {
    if (playerDistict)
        PlayerPrefs::SetInt(PlayerKey(key), value ? 1 : 0);
    else
        PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::string CFunc::GetLocalMemoryString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

void CFunc::SetLocalMemoryString(std::string_view key, std::string_view value, bool playerDistict) {
    if (playerDistict)
        PlayerPrefs::SetString(PlayerKey(key), value);
    else
        PlayerPrefs::SetString(key, value);
}

// ---- Lists ---------------------------------------------------------------------------------

std::optional<std::vector<std::string>> CFunc::GetLocalMemoryStringList(std::string_view key) {
    std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    return SplitKeepEmpty(text, ',');
}

void CFunc::SetLocalMemoryStringList(std::string_view key, const std::vector<std::string>& value) {
    if (value.empty()) {
        PlayerPrefs::DeleteKey(key);
        return;
    }
    std::string joined;
    for (size_t i = 0; i < value.size(); ++i) {
        // The separator inside an entry would split it into two on the next read.
        if (value[i].find(',') != std::string::npos)
            Debug::LogError(
                fmt::format("Local setting {}: entry \"{}\" contains the list separator", key, value[i]));
        if (i > 0) joined += ',';
        joined += value[i];
    }
    PlayerPrefs::SetString(key, joined);
}

std::vector<int32_t> CFunc::GetLocalMemoryListInt(std::string_view key, int32_t max, int32_t defaultval) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < max; ++i) {
        int32_t value = PlayerPrefs::GetInt(fmt::format("{}{}", key, i), defaultval);
        if (value != defaultval) values.push_back(value);
    }
    return values;
}

void CFunc::SetLocalMemoryListInt(std::string_view key, int32_t max, const std::vector<int32_t>& values,
                                  int32_t defaultval) {
    for (int32_t i = 0; i < max; ++i) PlayerPrefs::SetInt(fmt::format("{}{}", key, i), defaultval);
    for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetInt(fmt::format("{}{}", key, i), values[i]);
}

void CFunc::SetLocalMemoryListInt(std::string_view key, int32_t max, int32_t beforeValue,
                                  int32_t afterValue) {
    for (int32_t i = 0; i < max; ++i) {
        std::string entry = fmt::format("{}{}", key, i);
        if (PlayerPrefs::GetInt(entry, 0) == beforeValue) {
            PlayerPrefs::SetInt(entry, afterValue);
            return;
        }
    }
}

// ---- Date markers ------------------------------------------------------------------------

void CFunc::TodayLocalSave(std::string_view localSaveKey) {
    StoreDateMarker(localSaveKey, LocalToday());
}

void CFunc::ResetDayLocalSave(std::string_view localSaveKey, std::chrono::year_month_day resetTime) {
    StoreDateMarker(localSaveKey, resetTime);
}

bool CFunc::TodayLocalSaveCheck(std::string_view localSaveKey) {
    return DayLocalSaveCheck(localSaveKey, LocalToday());
}

bool CFunc::DayLocalSaveCheck(std::string_view localSaveKey, std::chrono::year_month_day checkDay) {
    auto stored = ReadDateMarker(localSaveKey);
    return stored && checkDay <= *stored;
}

// ---- Named settings ------------------------------------------------------------------------

void CFunc::SetCutSceneSkipLocalSave(std::string_view cutScene, bool skip) {
    SetLocalMemoryBool(cutScene, skip, true);
}

bool CFunc::GetCutSceneSkipLocalSave(std::string_view cutScene) {
    return GetLocalMemoryBool(cutScene, false, true);
}

int32_t CFunc::IngameSpeedIndex() {
    return GetLocalMemoryInt(LocalSettingKeys::IngameSpeed, LocalSettingDefaults::IngameSpeed, true);
}

void CFunc::IngameSpeedIndex(int32_t value) {
    SetLocalMemoryInt(LocalSettingKeys::IngameSpeed, value, true);
}

bool CFunc::IngameAuto() {
    return GetLocalMemoryBool(LocalSettingKeys::IngameAuto, LocalSettingDefaults::IngameAuto, true);
}

void CFunc::IngameAuto(bool value) {
    SetLocalMemoryBool(LocalSettingKeys::IngameAuto, value, true);
}

bool CFunc::IsIngameSlide() {
    return GetLocalMemoryBool(LocalSettingKeys::ShowSlideToggle, LocalSettingDefaults::ShowSlideToggle,
                              false);
}

void CFunc::IsIngameSlide(bool value) {
    SetLocalMemoryBool(LocalSettingKeys::ShowSlideToggle, value, false);
}

void CFunc::GetSelectVoice() {
    Mirror.SelectVoice = GetLocalMemoryString(LocalSettingKeys::selectvoice, LocalSettingDefaults::selectvoice);
}

void CFunc::SetSelectVoice(std::string_view sz) {
    SetLocalMemoryString(LocalSettingKeys::selectvoice, sz, false);
    Mirror.SelectVoice = std::string(sz);
}

bool CFunc::GetIsBModeTuto() {
    Mirror.IsBModeTuto = GetLocalMemoryInt(LocalSettingKeys::isbmodetuto, LocalSettingDefaults::isbmodetuto) != 0;
    return Mirror.IsBModeTuto;
}

void CFunc::SetBModeTuto() {
    Mirror.IsBModeTuto = false;
    SetLocalMemoryInt(LocalSettingKeys::isbmodetuto, 0);
}

bool CFunc::GetCutSceneAuto() {
    Mirror.IsCutSceneAuto =
        GetLocalMemoryInt(LocalSettingKeys::cutsceneauto, LocalSettingDefaults::cutsceneauto) != 0;
    return Mirror.IsCutSceneAuto;
}

void CFunc::SetCutSceneAuto(bool bCheck) {
    Mirror.IsCutSceneAuto = bCheck;
    SetLocalMemoryInt(LocalSettingKeys::cutsceneauto, bCheck ? 1 : 0);
}

engine::SystemLanguage CFunc::GetSystemLanguage() {
    return static_cast<engine::SystemLanguage>(
        GetLocalMemoryInt(LocalSettingKeys::UserLanguage, LocalSettingDefaults::SystemLanguage));
}

void CFunc::SetStoryUnit(int32_t unitId, int32_t costumeId) {
    const bool costume = costumeId != 0;
    const int32_t id = costume ? costumeId : unitId;
    const std::string key = costume ? fmt::format(LocalSettingKeys::storyCostumeIds_Format, PlayerMemberID())
                                    : fmt::format(LocalSettingKeys::storyUnitIds_Format, PlayerMemberID());
    std::string text = GetLocalMemoryString(key, {});
    for (int32_t known : IdsOfText(text))
        if (known == id) return;
    if (!text.empty()) text += ',';
    text += std::to_string(id);
    SetLocalMemoryString(key, text, false);
    Debug::Log(text, DLogType::LOGIC);
}

bool CFunc::IsNewDecoItem(EUtil::DecoCategory decoCategory, int32_t decoId) {
    const std::string key =
        fmt::format(LocalSettingKeys::NewDecoItem_Format, base::EnumToString(decoCategory), PlayerMemberID());
    for (int32_t id : IdsOfText(GetLocalMemoryString(key, {})))
        if (id == decoId) return true;
    return false;
}
