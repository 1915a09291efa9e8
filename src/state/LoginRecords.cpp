/*
 * Turns parsed login JSON into records: a world, the account's user in it, the pair of both, and
 * the candidates of a compare reply. Small readers answer an optional for one key, and the
 * factories either demand that value or put a default in its place. A factory that cannot build
 * its record returns null and writes the reason through the error pointer. GetWorldInfoUserData
 * calls the world and user factories and takes a failure of either as its own. Nothing is kept
 * between calls; a compare candidate's level alone comes from outside the JSON, through the
 * userLevel hook.
 */
#include "state/LoginRecords.h"

#include <charconv>
#include <cmath>

#include "data/StateServices.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/host/JsonText.h"

namespace qoDB {

namespace {

// Accepts a null error, so callers that do not want the reason can leave it out. The factories
// ignore the returned false and return null themselves.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Range-checks before narrowing, so 2147483648 gives none instead of wrapping to a negative
// number. Digits in a string pass too, because the value comes through JsonInt64.
std::optional<int32_t> Int32(const SocketJSONObject& o, std::string_view key) {
    auto v = JsonInt64(o, key);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// Takes true and false as well as numbers, where 0 is false and anything else true. A string such
// as "true" gives none, so the caller's default or its missing-key check decides.
std::optional<bool> OptionalBool(const SocketJSONObject& o, std::string_view key) {
    auto v = o.GetField(key);
    if (!v) return std::nullopt;
    if (v->IsBool()) return v->b();
    if (v->IsNumber()) return v->n() != 0;
    return std::nullopt;
}

// For users read from lists only: an unreadable date becomes MinValue and cannot be told from an
// absent one. Where a date is required, GetFieldDateTime is called directly to keep that
// difference.
base::DateTime Date(const SocketJSONObject& o, std::string_view key) {
    return o.GetFieldDateTime(key).value_or(base::DateTime::MinValue());
}

}  // namespace

std::optional<std::string> JsonText(const SocketJSONObject& o, std::string_view key) {
    auto v = o.GetField(key);
    if (!v || !v->IsString()) return std::nullopt;
    return engine::JsonText::Unescape(v->str());
}

std::optional<int64_t> JsonInt64(const SocketJSONObject& o, std::string_view key) {
    auto v = o.GetField(key);
    if (!v) return std::nullopt;
    if (v->IsNumber()) {
        if (auto i = v->ExactInteger()) return *i;
        return std::nullopt;
    }
    if (v->IsString()) {
        const std::string s(v->str());
        int64_t out = 0;
        // The whole string has to be consumed: "42" and "-42" are read, while "42a", " 42", "+42"
        // and the empty string give none. A number too large for 64 bits sets ec and gives none as
        // well.
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return out;
    }
    return std::nullopt;
}

std::shared_ptr<UserSimpleData> UserSimpleData::GetUserSimpleData(const SocketJSONObject::Ptr& data,
                                                                  std::string* error, bool whole) {
    // Null here means "no user" and leaves error untouched, whereas the failures below return the
    // same null with a reason. A caller that must tell the two apart has to pass an error string
    // and look at it.
    if (!data || data->IsNull()) return nullptr;
    if (!data->IsObject()) {
        Fail(error, "user is not an object");
        return nullptr;
    }
    auto id = JsonInt64(*data, "userId");
    if (!id) {
        Fail(error, "user has no numeric userId");
        return nullptr;
    }
    auto u = std::make_shared<UserSimpleData>();
    u->userId = *id;
    if (whole) {
        // A profile's user is read whole: a key missing or of the wrong kind fails the profile
        // with its name, and nothing of it is kept.
        auto name = JsonText(*data, "name");
        auto exp = Int32(*data, "exp");
        auto portrait = Int32(*data, "portrait");
        auto online = OptionalBool(*data, "online");
        auto login = data->HasField("loginDatetime") ? data->GetFieldDateTime("loginDatetime") : std::nullopt;
        auto guildName = JsonText(*data, "guildName");
        auto markIcon = Int32(*data, "guildmarkIcon");
        auto markBackground = Int32(*data, "guildmarkBackground");
        // Names the first failed key in this order, so a reply with both "exp" and "online" broken
        // reports "exp". The dereferences below rely on every optional being covered by this
        // chain; a newly required key must be added here too.
        const char* missing = !name ? "name" : !exp ? "exp" : !portrait ? "portrait" : !online ? "online"
                            : !login ? "loginDatetime" : !guildName ? "guildName" : !markIcon ? "guildmarkIcon"
                            : !markBackground ? "guildmarkBackground" : nullptr;
        if (missing) {
            Fail(error, "user " + std::to_string(*id) + ": \"" + missing + "\" is missing or malformed");
            return nullptr;
        }
        u->name = *name;
        u->exp = *exp;
        u->portrait = *portrait;
        u->online = *online;
        u->loginDatetime = *login;
        u->guildName = *guildName;
        u->guildmarkIcon = *markIcon;
        u->guildmarkBackground = *markBackground;
    } else {
        // The lists' users (rankings, guild-war camps, chats) carry what their reply shows; a key
        // they lack reads as empty, and the entry stays in its list.
        u->name = JsonText(*data, "name").value_or("");
        u->exp = Int32(*data, "exp").value_or(0);
        u->portrait = Int32(*data, "portrait").value_or(0);
        u->online = OptionalBool(*data, "online").value_or(false);
        u->loginDatetime = Date(*data, "loginDatetime");
        u->guildName = JsonText(*data, "guildName").value_or("");
        u->guildmarkIcon = Int32(*data, "guildmarkIcon").value_or(0);
        u->guildmarkBackground = Int32(*data, "guildmarkBackground").value_or(0);
    }
    if (data->HasField("guildId")) {
        u->guildId = JsonInt64(*data, "guildId");
        // A guildId that is present but unreadable becomes 0 for a list's user, so the failure
        // below is reached only in a whole read. An absent key leaves guildId none in both modes,
        // which stays distinct from 0.
        if (!u->guildId && !whole) u->guildId = 0;
        if (!u->guildId) {
            Fail(error, "user " + std::to_string(*id) + ": \"guildId\" is not a whole number");
            return nullptr;
        }
    }
    // Rank is optional in both modes: unless the array starts with two numbers it stays none and
    // the user is still returned. Elements after the second are ignored.
    if (auto r = data->GetField("rank"); r && r->IsArray() && r->Count() >= 2) {
        auto a = (*r)[0];
        auto b = (*r)[1];
        if (a && b && a->IsNumber() && b->IsNumber())
            u->rank = std::pair{static_cast<int32_t>(a->n()), static_cast<int32_t>(b->n())};
    }
    return u;
}

std::shared_ptr<WorldInfoSimpleData> WorldInfoSimpleData::GetWorldInfoSimpleData(
    const SocketJSONObject::Ptr& data, std::string* error) {
    if (!data || !data->IsObject()) {
        Fail(error, "world is not an object");
        return nullptr;
    }
    auto w = std::make_shared<WorldInfoSimpleData>();
    auto id = Int32(*data, "id");
    auto wid = JsonText(*data, "wid");
    auto name = JsonText(*data, "name");
    auto recommand = OptionalBool(*data, "recommand");
    auto state = Int32(*data, "state");
    auto banner = Int32(*data, "banner");
    auto traffic = Int32(*data, "traffic");
    // All seven keys are needed before any is dereferenced. Unlike the user's check, the message
    // lists every required key and not the one that failed.
    if (!id || !wid || !name || !recommand || !state || !banner || !traffic) {
        Fail(error, "world lacks one of id, wid, name, recommand, state, banner, traffic");
        return nullptr;
    }
    w->ID = *id;
    w->WID = *wid;
    w->Name = *name;
    w->Recommand = *recommand;
    w->State = static_cast<EUtil::WorldInfoState>(*state);
    w->Banner = static_cast<EUtil::WorldInfoBanner>(*banner);
    w->Traffic = static_cast<EUtil::WorldInfoTraffic>(*traffic);
    // Options never fail the world. Only strings match, so "1" counts while a bare number 1 is
    // skipped, and repeats are kept: ["ORU", "1"] adds ORU twice.
    if (auto opts = data->GetField("options"); opts && opts->IsArray()) {
        for (const auto& o : opts->list()) {
            // An option by its name or its number; None and unknown ones are skipped.
            if (o && o->IsString() && (o->str() == "ORU" || o->str() == "1"))
                w->options.push_back(WORLD_INFO_OPTION::ORU);
        }
    }
    return w;
}

std::shared_ptr<WorldInfoUserData> WorldInfoUserData::GetWorldInfoUserData(const SocketJSONObject::Ptr& data,
                                                                           std::string* error) {
    if (!data || !data->IsObject()) {
        Fail(error, "world entry is not an object");
        return nullptr;
    }
    auto e = std::make_shared<WorldInfoUserData>();
    // An entry without a readable "guest" counts as a guest, and one without a uuid gets an empty
    // one; neither fails the entry.
    e->IsGuest = OptionalBool(*data, "guest").value_or(true);
    e->UUID = JsonText(*data, "uuid").value_or("");
    e->World = WorldInfoSimpleData::GetWorldInfoSimpleData(data->GetField("world"), error);
    if (!e->World) return nullptr;
    // A separate string is used because a null user is valid here and only a reason marks a
    // failure. It also catches the failure when the caller passed no error of its own.
    std::string userError;
    e->User = UserSimpleData::GetUserSimpleData(data->GetField("user"), &userError);
    if (!userError.empty()) {
        Fail(error, userError);
        return nullptr;
    }
    return e;
}

std::shared_ptr<UserCompare> UserCompare::GetUserCompare(const SocketJSONObject::Ptr& data,
                                                         std::string* error) {
    if (!data || !data->IsObject()) {
        Fail(error, "compare candidate is not an object");
        return nullptr;
    }
    // Every key is required: a candidate the popup cannot show whole is not offered.
    auto uuid = JsonText(*data, "uuid");
    auto userId = JsonInt64(*data, "userId");
    auto name = JsonText(*data, "name");
    auto exp = Int32(*data, "exp");
    auto portrait = Int32(*data, "portrait");
    auto login = data->HasField("loginTime") ? data->GetFieldDateTime("loginTime") : std::nullopt;
    auto guest = OptionalBool(*data, "guest");
    // Works as in the user's whole read: the first failed key is named, and each optional
    // dereferenced below has to appear in this chain.
    const char* missing = !uuid ? "uuid" : !userId ? "userId" : !name ? "name" : !exp ? "exp"
                        : !portrait ? "portrait" : !login ? "loginTime" : !guest ? "guest" : nullptr;
    if (missing) {
        Fail(error, std::string("compare candidate: \"") + missing + "\" is missing or malformed");
        return nullptr;
    }
    auto c = std::make_shared<UserCompare>();
    c->UUID = *uuid;
    c->UserID = *userId;
    c->Name = *name;
    c->Exp = *exp;
    c->Portrait = *portrait;
    c->LoginTime = *login;
    c->IsGuest = *guest;
    // The level the link popup shows: the user level row of the experience, 0 without one.
    if (const auto& level = StateServices::hooks().userLevel) c->Level = level(c->Exp).value_or(0);
    return c;
}

}  // namespace qoDB
