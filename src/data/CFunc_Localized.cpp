// The texts of CFunc in the player's language: durations and dates, texts named by key, cut-scene
// lines and job names. They read the text table, so they stand on its floor (declared in
// core/CFunc.h with the other helpers).
#include <string>
#include <string_view>
#include <vector>

#include "base/CSharpMath.h"
#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "base/FormatError.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/SceneManager.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"

namespace {

using base::DateTime;
using base::TimeSpan;

// A format filled with texts; one that does not fit (a damaged text table) is logged and kept.
std::string FillTexts(const std::string& format, const std::vector<std::string>& values) {
    // Each value becomes one argument in its given order, so the first fills {0}. The format comes
    // back untouched only when the formatter throws.
    std::vector<base::CsFormat::Arg> args;
    args.reserve(values.size());
    for (const auto& v : values) args.emplace_back(v);
    try {
        return base::CsFormat::FormatArgs(format, args);
    } catch (const base::FormatError& e) {
        Debug::LogError("The text \"" + format + "\" does not fit its values: " + e.what());
        return format;
    }
}

engine::Color ToColor(const ColorRGBA& c) {
    return {c.r, c.g, c.b, c.a};
}

// A format text filled with its numbers; a text that does not fit them (a damaged text table)
// is logged and shown as it stands rather than breaking the screen.
template <class... Args>
std::string Filled(std::string_view key, const std::string& format, const Args&... args) {
    // The key serves only the log line, so a damaged entry can be found by name.
    try {
        return base::CsFormat::Format(format, args...);
    } catch (const base::FormatError& e) {
        Debug::LogError("The text of " + std::string(key) + " does not fit its values: " + e.what());
        return format;
    }
}

// A text of the text store.
template <class... Args>
std::string Loc(std::string_view key, const Args&... args) {
    return Filled(key, qoLocalization::Get(key), args...);
}

// A text read directly from the toolkit's dictionary (no trimming, no missing-key warning).
template <class... Args>
std::string Tk(std::string_view key, const Args&... args) {
    // A missing key becomes an empty format, so the caller gets an empty text instead of an error.
    return Filled(key, TextStore::Lookup(key).value_or(std::string()), args...);
}

// The zero defaults matter: Split writes only the units it carries and leaves the others as they
// are.
struct Parts {
    int32_t d = 0, h = 0, m = 0, s = 0;
};

// The split with its carry rule: a unit is carried only when strictly more than it remains.
Parts Split(int64_t t) {
    // 90061 gives 1 d, 1 h, 1 m, 1 s. Because the comparisons are strict, an exact unit stays in
    // the next smaller one: 86400 becomes 24 h, 3600 becomes 60 m and 60 stays 60 s. A negative
    // input passes every test and lands whole in s.
    Parts p;
    int64_t r1 = t;
    if (t > 86400) {
        p.d = base::ClampToInt32(t / 86400);
        r1 = t % 86400;
    }
    int64_t r2 = r1;
    if (r1 > 3600) {
        p.h = base::ClampToInt32(r1 / 3600);
        r2 = r1 % 3600;
    }
    if (r2 > 60) {
        p.m = base::ClampToInt32(r2 / 60);
        p.s = base::ClampToInt32(r2 % 60);
    } else {
        p.s = base::ClampToInt32(r2);
    }
    return p;
}

// These are the span's own components, so Split's strict carry rule does not apply to durations
// that come from two moments.
Parts PartsOf(TimeSpan span) {
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
}

// At least two digits: 5 becomes "05", while 120 stays "120".
std::string TwoDigits(int64_t v) {
    return base::CsFormat::ToString(v, "00");
}

}  // namespace

void CFunc::ConverTime(int64_t totalSecond, int32_t& days, int32_t& hours, int32_t& minutes,
                       int32_t& seconds) {
    // Callers see Split's carry rule here too: 3600 comes back as 60 minutes and 0 hours.
    Parts p = Split(totalSecond);
    days = p.d;
    hours = p.h;
    minutes = p.m;
    seconds = p.s;
}

// ---- durations as texts -------------------------------------------------------------------------

std::string CFunc::TimeString_BeforeTime(double dTime) {
    // The limits are inclusive, unlike Split's: 3600 already counts as one hour. Only the largest
    // unit is shown and the rest is dropped, so 7199 still reads as one hour. A negative age falls
    // through to the last line and becomes 0 seconds.
    if (dTime >= 86400.0) return Tk("Lab_Time_ago_D", base::CastToInt64(dTime / 86400.0));
    if (dTime >= 3600.0) return Tk("Lab_Time_ago_H", base::CastToInt64(dTime / 3600.0));
    if (dTime >= 60.0) return Tk("Lab_Time_ago_M", base::CastToInt64(dTime / 60.0));
    return Tk("Lab_Time_ago_S", base::CastToInt64(dTime < 0.0 ? 0.0 : dTime));
}

std::string CFunc::TimeString_BeforeTime_NotAgo(double dTime) {
    // Same limits and rounding as TimeString_BeforeTime(double), but with the keys that lack
    // "ago"; a change to one ladder usually belongs in the other.
    if (dTime >= 86400.0) return Tk("Lab_Time_D", base::CastToInt64(dTime / 86400.0));
    if (dTime >= 3600.0) return Tk("Lab_Time_H", base::CastToInt64(dTime / 3600.0));
    if (dTime >= 60.0) return Tk("Lab_Time_M", base::CastToInt64(dTime / 60.0));
    return Tk("Lab_Time_S", base::CastToInt64(dTime < 0.0 ? 0.0 : dTime));
}

std::string CFunc::TimeString_BeforeTime(int32_t days, int32_t hours, int32_t min, int32_t sec) {
    // The first unit of at least 1 wins and smaller ones are dropped. Zero or negative parts fall
    // through every test, and negative seconds are raised to 0; both DateTime callers below rely
    // on this for moments on the wrong side of Now().
    if (days >= 1) return Tk("Lab_Time_ago_D", days);
    if (hours >= 1) return Tk("Lab_Time_ago_H", hours);
    if (min >= 1) return Tk("Lab_Time_ago_M", min);
    return Tk("Lab_Time_ago_S", sec < 0 ? 0 : sec);
}

std::string CFunc::TimeString_BeforeTime(DateTime dTime) {
    Parts p = PartsOf(Now() - dTime);
    return TimeString_BeforeTime(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_BeforeTime_ToEnd(DateTime dTime) {
    // The subtraction is the reverse of the DateTime overload above: it counts towards dTime, so a
    // moment already past ends as 0 seconds.
    Parts p = PartsOf(dTime - Now());
    return TimeString_BeforeTime(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_RemainTime(DateTime dTime) {
    // A moment already past (an ad counter whose reset the server has not sent again yet, or none
    // at all) has nothing left, not a negative time.
    const TimeSpan left = dTime - Now();
    Parts p = PartsOf(left.Ticks() < 0 ? TimeSpan() : left);
    // Two texts are nested: the duration is built first and then becomes the single value of the
    // surrounding text.
    return Loc("Lab_Remaining_Time", TimeString_TotalSecondWithougSesconds(p.d, p.h, p.m, p.s));
}

std::string CFunc::TimeString_TotalSecondWithougSesconds(int32_t days, int32_t hours, int32_t minutes,
                                                         int32_t seconds) {
    (void)seconds;
    // Seconds are never shown, so anything under a minute reads as 0 minutes. The second unit
    // stays even when it is zero: 2 hours sharp still uses the hours-and-minutes text.
    if (days >= 1) return Loc("Lab_Time_DH", days, hours);
    if (hours >= 1) return Loc("Lab_Time_HM", hours, minutes);
    return Loc("Lab_Time_M", minutes);
}

std::string CFunc::TimeString_TotalSecond(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) {
    // At most two neighbouring units are shown, and a zero second unit switches to the one-unit
    // text. Only the direct neighbour is looked at: 1 day, 0 hours, 30 minutes reads as 1 day
    // alone.
    if (days >= 1) return hours != 0 ? Loc("Lab_Time_DH", days, hours) : Loc("Lab_Time_D", days);
    if (hours >= 1) return minutes != 0 ? Loc("Lab_Time_HM", hours, minutes) : Loc("Lab_Time_H", hours);
    if (minutes >= 1) return seconds != 0 ? Loc("Lab_Time_MS", minutes, seconds) : Loc("Lab_Time_M", minutes);
    return Loc("Lab_Time_S", seconds);
}

std::string CFunc::TimeString_TotalSecond(int64_t totalSecond) {
    // Split's rule shows in the text: 3600 reads as 60 minutes and 86400 as 24 hours.
    // TimeString_TotalSecond3 words the same values as 1 hour and as 1 day 0 hours.
    Parts p = Split(totalSecond);
    return TimeString_TotalSecond(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond(int64_t second, int32_t& term) {
    // Up to an hour the text can carry seconds, so term is 1. Above that it shows no seconds, and
    // term is what remains over the last whole minute: 3725 gives 5, while 3720 gives 60 rather
    // than 0, so term is never zero.
    if (second <= 3600) {
        term = 1;
    } else {
        int32_t rest = static_cast<int32_t>(second % 60);
        term = rest == 0 ? 60 : rest;
    }
    return TimeString_TotalSecond(second);
}

std::string CFunc::TimeString_TotalSecond_UTCMS(int64_t _nTemp) {
    // A negative stamp yields a bare "0" that does not come from the text table. Other stamps are
    // turned into a moment and measured against Now(), so the parts come from the span and not
    // from Split.
    if (_nTemp < 0) return "0";
    Parts p = PartsOf(GetDateTime_UTC(_nTemp) - Now());
    return TimeString_TotalSecond(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond2(int64_t totalSecond) {
    // Split runs first, so 7325 reads as 2 hours, but exactly 3600 reads as 60 minutes.
    Parts p = Split(totalSecond);
    return TimeString_TotalSecond2(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond2(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) {
    if (days >= 1) return Loc("Lab_Time_D", days);
    if (hours >= 1) return Loc("Lab_Time_H", hours);
    if (minutes >= 1) return Loc("Lab_Time_M", minutes);
    return Loc("Lab_Time_S", seconds);
}

std::string CFunc::TimeString_TotalSecond3(int64_t dTime) {
    // This one does its own arithmetic with inclusive limits instead of using Split: 3600 is 1
    // hour and 3660 is 1 hour 1 minute. Days always come with their hours, even 0, while a zero
    // minute or second is left out.
    if (dTime >= 86400) return Loc("Lab_Time_DH", dTime / 86400, (dTime % 86400) / 3600);
    if (dTime >= 3600) {
        int64_t minutes = (dTime % 3600) / 60;
        return minutes == 0 ? Loc("Lab_Time_H", dTime / 3600) : Loc("Lab_Time_HM", dTime / 3600, minutes);
    }
    // Tested before the minute split, so a value under 60 never shows up as 0 minutes.
    if (dTime < 60) return Loc("Lab_Time_S", dTime);
    int64_t seconds = dTime % 60;
    return seconds == 0 ? Loc("Lab_Time_M", dTime / 60) : Loc("Lab_Time_MS", dTime / 60, seconds);
}

std::string CFunc::TimeString_TotalSecond_DHMS(int64_t totalSecond) {
    Parts p = Split(totalSecond);
    return TimeString_DHMS(p.d, p.h, p.m, p.s);
}

std::string CFunc::TimeString_DHMS(int32_t day, int32_t hour, int32_t minutes, int32_t second) {
    // The smallest unit gives way as the duration grows: seconds are dropped from one hour on, yet
    // minutes are kept beside days. Zero units are shown, as each text has a fixed set of values.
    if (day >= 1) return Loc("Txt_Time_Limit_DHM", day, hour, minutes);
    if (hour >= 1) return Loc("Txt_Time_Limit_HM", hour, minutes);
    return Loc("Txt_Time_Limit_MS", minutes, second);
}

std::string CFunc::TimeString_BeforeTimeFromTimeSpan(TimeSpan time) {
    // Days must be tested first. Hours() is only the hour component, so a span of 2 days and 5
    // minutes has 0 hours and would otherwise get the minutes-and-seconds text.
    if (time.Days() > 0) return Loc("Txt_Time_Previous_D", time.Days());
    if (time.Hours() < 1) return Loc("Txt_Time_Previous_MS", time.Minutes(), time.Seconds());
    return Loc("Txt_Time_Previous_HM", time.Hours(), time.Minutes());
}

std::string CFunc::TimeString_GemFree(int32_t hour, int32_t min, int32_t sec) {
    // There is no form for days; the caller's hour is shown as given, and seconds appear only
    // during the last hour.
    if (hour < 1) return Loc("Lab_Shop_Gem_Free_Wait_2", min, sec);
    return Loc("Lab_Shop_Gem_Free_Wait_1", hour, min);
}

std::string CFunc::TimeString_StaminaTime(int64_t second) {
    // Nothing left gives an empty text, not "00:00".
    if (second < 1) return {};
    // The limits include the full unit in the smaller form: 60 is passed as "00" and "60", and
    // 3600 as "60" and "00".
    if (second <= 60) return Loc("Lab_StaminaTime_MS", std::string("00"), TwoDigits(second));
    if (second <= 3600) return Loc("Lab_StaminaTime_MS", TwoDigits(second / 60), TwoDigits(second % 60));
    // The seconds go along as a third value, for a text that wants to place them as {2}.
    return Loc("Lab_StaminaTime_HM", TwoDigits(second / 3600), TwoDigits((second % 3600) / 60),
               TwoDigits(second % 60));
}

std::string CFunc::TimeString_SlotTime(int64_t second) {
    if (second < 1) return {};
    // There is no hour field, so minutes keep counting past 59: 3725 gives "62:05". Exactly 60
    // takes the last line and gives "00:60".
    if (second > 60) return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
    return "00:" + TwoDigits(second);
}

// ---- colon forms and dates ----------------------------------------------------------------------

std::string CFunc::TimeString_TotalSecond_ColonForm_HourAndMinutesAndSecond(int64_t totalSecond) {
    Parts p = Split(totalSecond);
    // Days are folded into the hour field: 90061 gives "25:01:01". The product is widened to 64
    // bits because Split can return a day count up to the 32-bit limit, and times 24 that would
    // overflow.
    return base::CsFormat::Format("{0:00}:{1:00}:{2:00}", static_cast<int64_t>(p.d) * 24 + p.h, p.m, p.s);
}

std::string CFunc::TimeString_TotalSecond_ColonForm(int64_t totalSecond, bool isDayhour, bool showTwo) {
    Parts p = Split(totalSecond);
    return TimeString_ColonForm(p.d, p.h, p.m, p.s, isDayhour, showTwo);
}

std::string CFunc::TimeString_ColonForm(int32_t day, int32_t hour, int32_t minutes, int32_t second,
                                        bool isDayhour, bool showTwo) {
    using base::CsFormat::Format;
    if (day < 1) {
        // With two fields, the pair shifts with the size: 0 h 5 m 9 s gives "05:09" as minutes and
        // seconds, while 2 h 5 m 9 s gives "02:05" as hours and minutes.
        if (showTwo)
            return hour < 1 ? Format("{0:00}:{1:00}", minutes, second)
                            : Format("{0:00}:{1:00}", hour, minutes);
        return Format("{0:00}:{1:00}:{2:00}", hour, minutes, second);
    }
    // From one day on, isDayhour decides what the first field means. For 1 d 2 h 3 m 4 s it gives
    // "01:02:03" with days in front; without it the days are folded into hours and the result is
    // "26:03:04".
    if (isDayhour) {
        if (showTwo) return Format("{0:00}:{1:00}", day, hour);
        return Format("{0:00}:{1:00}:{2:00}", day, hour, minutes);
    }
    int64_t hours = static_cast<int64_t>(day) * 24 + hour;
    if (showTwo) return Format("{0:00}:{1:00}", hours, minutes);
    return Format("{0:00}:{1:00}:{2:00}", hours, minutes, second);
}

std::string CFunc::GetTimeTotalDateString(DateTime time) {
    // Two-digit year and padded month, but the day is not padded: 5 March 2024 gives "24.03.5".
    return base::CsFormat::Format("{0}.{1:00}.{2}", time.ToString("yy"), time.Month(), time.Day());
}

std::string CFunc::GetTimeTotalDateStringTimeMin(DateTime time) {
    return base::CsFormat::Format("{0:00}:{1:00}", time.Hour(), time.Minute());
}

std::string CFunc::GetTimeTotalString(DateTime time) {
    return base::CsFormat::Format("{0}.{1:00}.{2} {3}:{4}", time.Year(), time.Month(), time.Day(),
                                  time.Hour(), time.Minute());
}

std::string CFunc::GetTimeTotalString_02(DateTime time) {
    // The unit words are part of the format itself, so the text table is not consulted here.
    return base::CsFormat::Format("{0}년.{1:00}월.{2}일 {3}시 {4}분", time.Year(), time.Month(), time.Day(),
                                  time.Hour(), time.Minute());
}

std::string CFunc::LocalizeFunc::GetDayString(int32_t dayWeek) {
    static constexpr std::string_view keys[] = {"Lab_Monday", "Lab_Tuesday",  "Lab_Wednesday", "Lab_Thursday",
                                                "Lab_Friday", "Lab_Saturday", "Lab_Sunday"};
    // Days count from 1 for Monday to 7 for Sunday. The check also guards the array index below;
    // other numbers give an empty text.
    if (dayWeek < 1 || dayWeek > 7) return {};
    return qoLocalization::Get(keys[dayWeek - 1]);
}

// ---- texts by key, cut-scene lines, job names -----------------------------------------------------

std::string CFunc::LocalLang(std::string_view sz) {
    // A string without '@' is not a key at all and is returned as it stands.
    if (sz.find('@') == std::string_view::npos) return std::string(sz);
    std::vector<std::string> pieces;
    size_t start = 0;
    // The bound includes size() so that a trailing '@' yields one last empty piece; substr at the
    // end is valid, and the break then ends the loop.
    while (start <= sz.size()) {
        size_t at = sz.find('@', start);
        std::string_view piece =
            sz.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Empty pieces are dropped, so a leading '@' is harmless. It also means an empty value
        // cannot be passed: in "Key@@Bob", "Bob" fills {0}.
        if (!piece.empty()) pieces.emplace_back(piece);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    if (pieces.empty()) return {};
    // The first piece is the key and the others are its values: "@Key@5@Bob" looks up "Key" and
    // fills {0} with "5" and {1} with "Bob". A lone key is returned without formatting, so braces
    // in its text stay as they are.
    std::string text = qoLocalization::Get(pieces[0]);
    if (pieces.size() == 1) return text;
    return FillTexts(text, std::vector<std::string>(pieces.begin() + 1, pieces.end()));
}

void CFunc::GetCutSceneTextLocalize(const std::vector<DialogueAddProperty>& addDialouges, std::string& text,
                                    bool tutorial) {
    TrimString(text);
    // The text is edited in place. Without properties the formatter is skipped, so braces in a
    // plain line are left alone.
    if (!addDialouges.empty()) {
        std::vector<std::string> args;
        for (DialogueAddProperty p : addDialouges) {
            if (p != DialogueAddProperty::NickName) {
                // A property other than NickName still adds an empty value. Skipping it would
                // shift the later values onto the wrong placeholders.
                args.emplace_back();
            } else if (engine::SceneManager::GetActiveScene().name() == "TestCutScene") {
                args.emplace_back("NickName");
            } else {
                // The name source may be unset, in which case the name is empty. A name containing
                // "play_" anywhere is replaced by the localized Txt_Name_Summoner.
                std::string nick = PlayerNickNameSource ? PlayerNickNameSource() : std::string();
                args.push_back(nick.find("play_") != std::string::npos
                                   ? qoLocalization::Get("Txt_Name_Summoner")
                                   : nick);
            }
        }
        text = FillTexts(text, args);
    }
    // Colouring comes last and works on the filled text, so it must stay after the formatting
    // step. The tutorial flag only chooses which default colour is passed.
    GetColorBBCodeText(text, ToColor(tutorial ? TutorialCutSceneLabelDefault : CutSceneLabelDefault));
}

std::string CFunc::GetJobString(EUtil::UnitJobType jobType) {
    // NONE stands for no restriction here and gets the text for all. Other jobs build their key
    // from the enumerator's name, so renaming an enumerator also changes the key that is looked
    // up.
    if (jobType == EUtil::UnitJobType::NONE) return qoLocalization::Get("Txt_All");
    return qoLocalization::Get("Dat_Cha_Job_" + std::string(base::EnumName(jobType)));
}
