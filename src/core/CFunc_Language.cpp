// Language, text and content helpers of CFunc: language codes, small text transformations and
// the toolkit's colour mark-up, a few content lookups and the shared random generator.
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "base/Utf16.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleRandom.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/DeviceFacts.h"
#include "core/PlatformServices.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/device/Crypto.h"
#include "engine/SceneManager.h"
#include "core/LocalSettingKeys.h"
#include "engine/device/PlayerPrefs.h"

// Turns language, server and shop settings into the short codes and enum values other code needs,
// rewrites text for display, and holds the process-wide random generator. Most functions depend on
// their arguments alone and can be called in any order. The others read shared state: the mirrored
// settings, the login answer, the options object or myRand. Every random draw goes through
// SharedRandom, which builds the generator on first use unless MakeSeed has already put one there.
// Failures come back as an empty value or nullopt and do not throw here.
std::function<std::string()> CFunc::PlayerNickNameSource;
std::shared_ptr<BattleCommon::BattleRandom> CFunc::myRand;

namespace {

// Works in place from left to right. An empty pattern is refused because find would match it at
// every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Going on behind the inserted text keeps a replacement that itself holds the pattern from
        // being replaced again without end.
        pos += to.size();
    }
}

// ASCII blanks only. In UTF-8 no byte of a multi-byte character equals one of these, so trimming
// by bytes cannot cut a character apart.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// ---- language -----------------------------------------------------------------------------------

std::string CFunc::LangConverter(std::string_view sz) {
    // The names are matched exactly, case included. "English" has no line of its own and gets "EN"
    // through the fallback, as does any unknown name.
    if (sz == "ChineseSimplified") return "ZH_CN";
    if (sz == "Thai") return "TH";
    if (sz == "ChineseTraditional") return "ZH_TW";
    if (sz == "Japanese") return "JP";
    if (sz == "Korean") return "KO";
    if (sz == "Indonesian") return "ID";
    return "EN";
}

// Country codes, not language codes: English gives "US" and Korean "KO". "EN" is the answer for
// names without a line here, and Indonesian, which LangConverter knows, is one of them.
std::string CFunc::NationalConverter(std::string_view sz) {
    if (sz == "Korean") return "KO";
    if (sz == "English") return "US";
    if (sz == "Japanese") return "JP";
    if (sz == "ChineseSimplified") return "CN";
    if (sz == "ChineseTraditional") return "TW";
    if (sz == "Thai") return "TH";
    return "EN";
}

engine::SystemLanguage CFunc::CheckUserLanguage(engine::SystemLanguage check) {
    using L = engine::SystemLanguage;
    // Unknown asks for the device's language, which then passes through the same filter, so the
    // result is one of the four listed languages whatever comes in.
    if (check == L::Unknown) check = engine::Device::systemLanguage();
    switch (check) {
        case L::English:
        case L::Japanese:
        case L::Korean:
        case L::ChineseTraditional:
            return check;
        default:
            return L::English;
    }
}

std::string CFunc::GetBannerLangName() {
    switch (Mirror.Selectlanguage) {
        case engine::SystemLanguage::Japanese:
            return "_jp";
        case engine::SystemLanguage::Korean:
            return "_kr";
        case engine::SystemLanguage::ChineseTraditional:
            return "_ch_tw";
        default:
            return "_en";
    }
}

std::string CFunc::GetServerName() {
    // An empty result means either that there is no options object or that its server type has no
    // letter here; callers cannot tell the two apart.
    TovGameOption* opt = TovGameOption::Inst();
    if (!opt) return {};
    switch (opt->sType) {
        case EUtil::ServerType::gDevelop:
            return "d";
        case EUtil::ServerType::gAlpha:
            return "a";
        case EUtil::ServerType::gDq:
            return "dq";
        case EUtil::ServerType::gReview:
            return "re";
        case EUtil::ServerType::gLive:
            return "r";
        case EUtil::ServerType::gLocal:
            return "l";
        default:
            return {};
    }
}

// ---- text ---------------------------------------------------------------------------------------

std::string CFunc::OneLineText(std::string_view sz) {
    size_t b = 0, e = sz.size();
    while (b < e && IsBlank(sz[b])) ++b;
    while (e > b && IsBlank(sz[e - 1])) --e;
    // Trimming comes before the replacements, so a written-out \n at the end of the text still
    // becomes a trailing space.
    std::string text(sz.substr(b, e - b));
    // The two characters backslash and n become a space, but a real line break vanishes with
    // nothing in its place: "ab", break, "cd" gives "abcd".
    ReplaceAll(text, "\\n", " ");
    ReplaceAll(text, "\n", "");
    return text;
}

std::string CFunc::TextLengthOverCut(std::string_view txt, int32_t len, std::string_view lastTxt) {
    // A length of 0 stands for the default of 20. Lengths count UTF-16 units, not bytes, so a
    // Korean syllable counts as one although it takes three bytes in UTF-8.
    if (len == 0) len = 20;
    if (base::Utf16Length(txt) <= len) return std::string(txt);
    // The suffix comes on top of len: with the defaults, a text of 30 units ends up as 20 plus
    // "...", 23 in all.
    std::string text = base::Utf16Substring(txt, 0, len);
    text.append(lastTxt.empty() ? std::string_view("...") : lastTxt);
    // Runs after the suffix is added, so backslashes in the suffix go too. Text that fitted within
    // len has already returned with its own intact.
    std::erase(text, '\\');
    return text;
}

// Resolves written-out escapes into the characters they mean: line break, double quote and single
// quote. Blanks at the ends stay.
void CFunc::TrimString(std::string& text) {
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\\"", "\"");
    ReplaceAll(text, "\\'", "'");
}

std::string CFunc::HexConverter(engine::Color c) {
    // Clamping keeps each channel at two hex digits: 1.2 gives 306, which would print as "132",
    // and becomes 255, "ff". Alpha is left out, so (1, 0.5, 0) gives "ff8000".
    auto channel = [](float v) { return std::clamp(base::RoundToInt(v * 255.0f), 0, 255); };
    return base::CsFormat::Format("{0:x2}{1:x2}{2:x2}", channel(c.r), channel(c.g), channel(c.b));
}

void CFunc::GetColorBBCodeText(std::string& text, engine::Color color) {
    text = "[" + HexConverter(color) + "]" + text + "[-]";
}

// Empty input gives nullopt, not an empty list; any other input gives at least one piece.
// Neighbouring and trailing keys yield empty pieces: "1,,2," split at the comma gives "1", "", "2"
// and "".
std::optional<std::vector<std::string>> CFunc::String::Split(std::string_view str, char key) {
    if (str.empty()) return std::nullopt;
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = str.find(key, start);
        if (at == std::string_view::npos) {
            out.emplace_back(str.substr(start));
            break;
        }
        out.emplace_back(str.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

std::string CFunc::String::ConvertToSimpleEncoding(std::string_view origin) {
    return engine::Crypto::Base64Encode(engine::Crypto::AsBytes(origin));
}

// The inverse of ConvertToSimpleEncoding. Malformed Base64 is logged and gives nullopt, so callers
// must check before using the text.
std::optional<std::string> CFunc::String::ConvertToSimpleDecoding(std::string_view modified) {
    std::string error;
    auto bytes = engine::Crypto::Base64Decode(modified, &error);
    if (!bytes) {
        Debug::LogError("ConvertToSimpleDecoding : " + error);
        return std::nullopt;
    }
    return engine::Crypto::ToText(*bytes);
}

std::vector<uint8_t> CFunc::String::StringToByte(std::string_view str) {
    auto bytes = engine::Crypto::AsBytes(str);
    return {bytes.begin(), bytes.end()};
}

std::string CFunc::String::ByteToString(std::span<const uint8_t> bt) {
    return engine::Crypto::ToText(bt);
}

std::vector<int32_t> CFunc::GetStringToListInt(std::string_view str, char parseKey) {
    std::vector<int32_t> out;
    auto pieces = String::Split(str, parseKey);
    if (!pieces) return out;
    for (const auto& piece : *pieces) {
        // A piece that is no number is logged and left out, so positions in the result can shift
        // against the text: "3,x,7" gives 3 and 7. An empty text gives an empty list.
        if (auto v = base::CsFormat::ParseInt32(piece))
            out.push_back(*v);
        else
            Debug::LogError("GetStringToListInt : not a number : " + piece + " in " + std::string(str));
    }
    return out;
}

// ---- content ------------------------------------------------------------------------------------

bool CFunc::IsCharacterBundle(std::string_view path) {
    // Matches anywhere in the path, case included. "_WorldBoss" needs its own entry because
    // "_Boss" does not occur in it. A path with none of these parts counts as a character bundle.
    for (std::string_view part : {"NPC_", "Mob_", "Mon_", "_Boss", "_WorldBoss"})
        if (path.find(part) != std::string_view::npos) return false;
    return true;
}

EUtil::UserContents CFunc::StoreUserContents(EUtil::ItemAcquisitionTargetValue targetValue) {
    using T = EUtil::ItemAcquisitionTargetValue;
    using U = EUtil::UserContents;
    switch (targetValue) {
        case T::Gold:
            return U::Store_Gold;
        case T::Dcoin:
            return U::Store_Daily;
        case T::Wcoin:
            return U::Store_Weekly;
        case T::ArenaCoin:
            return U::Store_FairArena;
        case T::Advance_Arena:
            return U::Store_AdvenceArena;
        case T::FriendShop:
            return U::Store_Friend;
        case T::GuildShop:
            return U::Store_Guild;
        case T::BlackMarket:
            return U::Store_BlackMarket;
        case T::MileageShop:
            return U::Store_Mileage;
        case T::WorldRaidShop:
            return U::WorldRaid;
        case T::FreeAdShop:
            return U::FreeAdShop;
        default:
            return U::NoContents;
    }
}

bool CFunc::IsRealTimePvp(GameMode mode) {
    return mode == GameMode::RealTimePvP || mode == GameMode::FairArena || mode == GameMode::NoSpellArena ||
           mode == GameMode::RelationArena;
}

bool CFunc::IsPvp(GameMode mode) {
    // Adds the asynchronous and AI modes to the real-time ones, so every mode IsRealTimePvp
    // accepts is accepted here too.
    return IsRealTimePvp(mode) || mode == GameMode::RealTimeAsyncPvP || mode == GameMode::FairArenaAsync ||
           mode == GameMode::AsyncPvpAttack || mode == GameMode::NoSpellArnea_AI;
}

std::string CFunc::GetEventParam() {
    const std::string platform = PlatformServices::PlatformName();
    const float memory = DeviceFacts::systemMemory;
    // Before a login there is no answer to read, so the text "NULL" takes the member's place and
    // the text keeps its five fields. The last one is always "False".
    return base::CsFormat::Format("{0}_{1}_{2}_{3}_{4}", Login.AccessLoginInfo ? Login.AccessLoginInfo->MemberID : "NULL",
                                  platform, engine::Device::deviceModel(), memory, "False");
}

void CFunc::SetDefaultDecoItem() {}

// ---- random numbers -----------------------------------------------------------------------------

namespace {
BattleCommon::BattleRandom& SharedRandom() {
    // Checked on every draw, so clearing myRand makes the next draw start a new generator. The
    // 16-bit mask allows 65536 different starting seeds.
    if (!CFunc::myRand) {
        // The lowest 16 bits of the local time's ticks, as the game seeds it.
        int32_t seed = static_cast<int32_t>(CFunc::Now().Ticks() & 0xFFFF);
        CFunc::myRand = std::make_shared<BattleCommon::BattleRandom>(seed);
    }
    return *CFunc::myRand;
}
}  // namespace

// All callers share one sequence. After a fixed seed, one extra draw anywhere shifts every later
// result.
int32_t CFunc::Range(int32_t min, int32_t max) {
    return SharedRandom().Next(min, max);
}

int32_t CFunc::Range() {
    return SharedRandom().Next();
}

void CFunc::MakeSeed(int32_t seed) {
    // Replaces the generator instead of reseeding it: code that still holds the old shared pointer
    // goes on with the old sequence.
    myRand = std::make_shared<BattleCommon::BattleRandom>(seed);
}

// ---- the language and voice choices the first-start popup, the language list and the options
// popups share ------------------------------------------------------------------------------------

std::string CFunc::SelectVoiceFromFlags(bool isVoiceKr, bool isVoiceJp) {
    std::string voice = "none";
    // A voice is chosen only when exactly one flag is set; both or neither leave "none", which is
    // passed to SetSelectVoice like the others.
    if (isVoiceKr && !isVoiceJp) {
        voice = "voicekr";
        Debug::Log("Select Voice kr !!", DLogType::Log);
    } else if (isVoiceJp && !isVoiceKr) {
        voice = "voicejp";
        Debug::Log("Select Voice jp !!", DLogType::Log);
    } else {
        Debug::Log("Select Voice none !!", DLogType::Log);
    }
    SetSelectVoice(voice);
    return voice;
}

// Gives Unknown when nothing is stored, and CheckUserLanguage takes that value as a request for
// the device's language.
engine::SystemLanguage CFunc::StoredUserLanguage() {
    return static_cast<engine::SystemLanguage>(GetLocalMemoryInt(
        LocalSettingKeys::UserLanguage, static_cast<int32_t>(engine::SystemLanguage::Unknown)));
}

std::string CFunc::AssetSizeLabel(int64_t bytes) {
    // Zero or less gives no label at all, not "(0MB)".
    if (bytes <= 0) return {};
    // A megabyte is 1024 × 1024 bytes here: 1572864 bytes give "(1.5MB)", while 1000 bytes round
    // down to "(0MB)".
    const double mb = base::RoundHalfEven(static_cast<double>(bytes) / 1024.0 / 1024.0, 2);
    return base::CsFormat::Format("({0}MB)", mb);
}
