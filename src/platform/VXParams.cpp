#include "platform/VXParams.h"

namespace {

template <class E, size_t N>
std::string NameOf(E value, const char* const (&names)[N]) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && static_cast<size_t>(index) < N) return names[index];
    return std::to_string(index);
}

// Adds one entry; a key already present fails the whole conversion, as the record's
// dictionary does.
void Put(ParamMap& map, bool& ok, std::string_view key, std::string value) {
    if (!map.Add(std::string(key), std::move(value))) ok = false;
}

}  // namespace

std::string ParamConstants::Name(DeviceCd v) {
    static const char* const names[] = {"IPHONE", "IPAD", "ANDROID", "WEB", "WP", "WINDOWS", "WINPC"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(PlatformCd v) {
    static const char* const names[] = {"IPHONE", "IPAD", "ANDROID", "WEB", "WP", "WINDOWS"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(Locale v) {
    static const char* const names[] = {"KR", "EN", "JP"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(SnsCd v) {
    static const char* const names[] = {"TWT",       "FB",         "GOOGLE",  "WEIBO", "KAIXIN",  "VARRO",
                                        "RENREN",    "CONTACT",    "KAKAO",   "SHARE", "GOLFZON", "DAUM",
                                        "NAVER",     "CASHSLIDE",  "ITEMBAY", "BAND",  "MOBIRIX", "GMARKET",
                                        "BEATMUSIC", "OKCASHBACK", "TMONEY"};
    return NameOf(v, names);
}

std::string ParamConstants::Name(ServiceProvider v) {
    static const char* const names[] = {"facebook",  "google", "naver",     "kakao",
                                        "varroplex", "bbm",    "gamecenter"};
    return NameOf(v, names);
}

namespace {

// The writers the parameter tables name.
void WriteText(ParamMap& map, bool& ok, std::string_view key, const std::optional<std::string>& v) {
    if (v && !v->empty()) Put(map, ok, key, *v);
}
void WriteSet(ParamMap& map, bool& ok, std::string_view key, const std::optional<std::string>& v) {
    if (v) Put(map, ok, key, *v);
}
template <class T>
void WriteNumber(ParamMap& map, bool& ok, std::string_view key, const std::optional<T>& v) {
    if (v) Put(map, ok, key, std::to_string(*v));
}
void WriteFlag(ParamMap& map, bool& ok, std::string_view key, const std::optional<bool>& v, const char* yes,
               const char* no) {
    if (v) Put(map, ok, key, *v ? yes : no);
}
void WriteYesNo(ParamMap& map, bool& ok, std::string_view key, const std::optional<bool>& v) {
    WriteFlag(map, ok, key, v, "Y", "N");
}
void WriteTrueFalse(ParamMap& map, bool& ok, std::string_view key, const std::optional<bool>& v) {
    WriteFlag(map, ok, key, v, "True", "False");
}
void WriteOneZero(ParamMap& map, bool& ok, std::string_view key, const std::optional<bool>& v) {
    WriteFlag(map, ok, key, v, "1", "0");
}
template <class E>
void WriteName(ParamMap& map, bool& ok, std::string_view key, const std::optional<E>& v) {
    if (v) Put(map, ok, key, ParamConstants::Name(*v));
}
template <class T>
void WriteUnwritten(ParamMap&, bool&, std::string_view, const std::optional<T>&) {}
#define WriteProviderName WriteText

}  // namespace

std::optional<ParamMap> VXParams::ToDictionary(std::string* error) const {
    ParamMap map;
    bool ok = true;
#define TOV_VX_WRITE(kind, T, name, key) Write##kind(map, ok, key, name##_);
    TOV_VX_PARAMS(TOV_VX_WRITE)
#undef TOV_VX_WRITE
    if (!ok) {
        if (error) *error = "An item with the same key has already been added. Key: code";
        return std::nullopt;
    }
    return map;
}

ParamMap ParamBuilder::Build() const {
    ParamMap map;
    bool ok = true;  // the builder's keys are distinct
#define TOV_PB_WRITE(kind, T, setter, member, key) Write##kind(map, ok, key, member##_);
    TOV_PARAM_BUILDER_HEAD(TOV_PB_WRITE)
    Put(map, ok, Constants::Params::DEVICE_CD, ParamConstants::Name(deviceCd_));
    Put(map, ok, Constants::Params::LOCALE, ParamConstants::Name(locale_));
    TOV_PARAM_BUILDER_TAIL(TOV_PB_WRITE)
#undef TOV_PB_WRITE
    return map;
}
