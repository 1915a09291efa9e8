/*
 * Pins down the behaviour of `SocketJSONObject`, a JSON value with a tolerant parser, a compact
 * and a tabbed printer, and shared handles to its children. Most tests parse or build a tree,
 * change it, and compare its printed text with an exact string; many also parse that text again to
 * see that it is stable. The fixture collects log lines, since bad input shows up as a null or
 * dropped part plus a warning. Later groups look at memory: parts that outlive their tree, key
 * lists shared by rows, and blocks reused across threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/BaseLog.h"
#include "base/SocketJSONObject.h"

namespace socket_json_object_test {

namespace {

using Ptr = SocketJSONObject::Ptr;
using Type = SocketJSONObject::Type;

// Redirects the global log sink into `lines` for the length of one test.
class SocketJSONObjectTest : public ::testing::Test {
protected:
    // The sink captures `this`, so it must not stay installed once the fixture is gone; `TearDown`
    // replaces it.
    void SetUp() override {
        base::SetLogSink([this](int level, std::string_view text) {
            std::lock_guard<std::mutex> lock(linesMutex);  // parses on other threads log too
            lines.emplace_back(level, std::string(text));
        });
    }
    // An empty sink brings back the default one, which writes to standard error.
    void TearDown() override { base::SetLogSink({}); }

    // Wants the level and the whole text to match. It reads `lines` without the mutex, so call it
    // only when no other thread can still log.
    bool Logged(int level, std::string_view text) const {
        for (const auto& [l, t] : lines) {
            if (l == level && t == text) return true;
        }
        return false;
    }
    // Matches a part of the text at any level, for messages whose full wording is not under test.
    bool LoggedContaining(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.second.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Guards the appends made by the sink; the test bodies read `lines` without it.
    std::mutex linesMutex;
    std::vector<std::pair<int, std::string>> lines;
};

// The sink gets its level as a plain `int`, so the enum values are converted once here for the
// comparisons.
constexpr int kWarning = static_cast<int>(base::LogLevel::Warning);
constexpr int kError = static_cast<int>(base::LogLevel::Error);
constexpr int kLog = static_cast<int>(base::LogLevel::Log);

// One parse followed by one compact print. Applying it to its own result must change nothing,
// which many tests use as their check.
std::string Reprint(std::string_view text) {
    return SocketJSONObject::Create(text)->Print();
}

// Copies the keys into strings in member order, repeated ones included. They come in escaped form,
// as the value stores them.
std::vector<std::string> Keys(const SocketJSONObject& v) {
    return {v.keys().begin(), v.keys().end()};
}

// ---- parse and print --------------------------------------------------------------------------

struct ParseCase {
    std::string text;
    // The compact print of what was read, not of what was written: skipped parts are absent and
    // numbers are in the printer's form.
    std::string printed;
    // Whether at least one line must be logged; the loop below also wants each such line to be a
    // warning.
    bool warns;
};

TEST_F(SocketJSONObjectTest, ParsesAndPrintsTheTolerantGrammar) {
    // Some results look odd but are the rule. A comma inside a lone number is dropped ("1,5" is
    // 15) but separates elements within brackets. Empty elements vanish, so "[1,,2,]" has two. A
    // second colon restarts the value, so `{"a":1:2}` holds 2. An unclosed container loses its
    // last, unfinished element: "[1,2" gives "[1]". An unreadable scalar inside an array stays as
    // null and keeps its place, while an unreadable whole text becomes null.
    const std::vector<ParseCase> cases = {
        {R"({"a":1,"b":"x","c":[true,null]})", R"({"a":1,"b":"x","c":[true,null]})", false},
        {R"({"s":"q\"x\\n\u00e9"})", R"({"s":"q\"x\\n\u00e9"})", false},
        {" \r\nTRUE\r\n ", "true", false},
        {"Null", "null", false},
        {"", "null", false},
        {" \t ", "null", false},
        {"abc", "null", true},
        {"0x10", "null", true},
        {"1,5", "15", false},  // thousands separator in a whole text
        {"[1,5]", "[1,5]", false},
        {"[1,,2,]", "[1,2]", false},
        {"{}", "{}", false},
        {"[ ]", "[]", false},
        {R"("INFINITY")", R"("INFINITY")", false},
        {R"(["NEGINFINITY" , "NaN"])", R"(["NEGINFINITY","NaN"])", false},
        {"[NaN,Infinity,-Infinity]", R"(["NaN","INFINITY","NEGINFINITY"])", false},
        {R"({"a":1,2})", R"({"a":1,"a":2})", false},  // a member without key takes the one before
        {"{1}", R"({"":1})", false},
        {"[1] x", "[1]", false},  // after the closing bracket nothing counts
        {"[[1] 2,3]", "[[1],3]", false},
        {"[1,]]]", "[1]", false},
        {R"({"a":[1] "x"})", R"({"a":"x"})", false},  // a later quote starts the element anew
        {R"({"a" "b":1})", R"({"b":1})", false},
        {R"({"a":})", "{}", false},
        {R"({"a":1:2})", R"({"a":2})", false},
        {R"({"k\"ey":[{"b":{}}]})", R"({"k\"ey":[{"b":{}}]})", false},
        {"[tRuE,FALSE,nUlL]", "[true,false,null]", false},
        {"[.5,5.,-0,+7,1e2,1E-7,007]", "[0.5,5,0,7,100,1E-07,7]", false},
        {"[\v1\f]", "[1]", false},
        {"[9007199254740993,-9223372036854775808,9223372036854775808]",
         "[9007199254740993,-9223372036854775808,9.22337203685478E+18]", false},
        // Escapes are kept as written, lone surrogates and bad UTF-8 included.
        {R"(["\ud800","\uDFFF\u0000"])", R"(["\ud800","\uDFFF\u0000"])", false},
        {"[\"\xff\xfe\xc3\"]", "[\"\xff\xfe\xc3\"]", false},
        // Bad input.
        {"[1,2", "[1]", true},
        {R"({"a":1,"b":[1,2)", R"({"a":1})", true},
        {R"(["a\"])", "[]", true},
        {"[1e]", "[null]", true},
        {"[1 2]", "[null]", true},
        {R"([1\,2])", "[null]", true},
        {R"(["a" x])", "[null]", true},
        {R"("abc)", "null", true},
        {R"("a"b")", "null", true},
        {R"(")", "null", true},
        {"\xEF\xBB\xBF{}", "null", true},  // a byte-order mark is not white space
        {"]]]", "null", true},
        {"[1e400,-1e400,1e-400]", R"(["INFINITY","NEGINFINITY",0])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, a warning from the case before would count for this one.
        lines.clear();
        const std::string printed = Reprint(c.text);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(!lines.empty(), c.warns);
        for (const auto& line : lines) EXPECT_EQ(line.first, kWarning) << line.second;
        // Holds for the damaged inputs too: 1e400 prints as the quoted word "INFINITY", which
        // reads as infinity and prints the same again.
        EXPECT_EQ(Reprint(printed), printed);
    }
}

// Strings are stored as they stand between the quotes, with escapes undecoded.
TEST_F(SocketJSONObjectTest, KeepsMembersInOrderWithStringsInEscapedForm) {
    const Ptr v = SocketJSONObject::Create(R"({"a":1,"b":"x\"y\n","c":[true,null]})");
    ASSERT_EQ(v->type(), Type::OBJECT);
    EXPECT_EQ(Keys(*v), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(v->Count(), 3);
    EXPECT_EQ(v->list()[0]->type(), Type::NUMBER);
    EXPECT_EQ(v->list()[0]->n(), 1.0);
    // Six characters: the backslashes are still there, so `\n` is a backslash and an n, not a line
    // break.
    EXPECT_EQ(v->GetField("b")->str(), R"(x\"y\n)");
    const Ptr c = (*v)["c"];
    ASSERT_TRUE(c);
    EXPECT_EQ(c->type(), Type::ARRAY);
    EXPECT_TRUE((*c)[0]->b());
    EXPECT_TRUE((*c)[1]->IsNull());
}

TEST_F(SocketJSONObjectTest, WarnsWithTheTextOfAnUnreadableScalar) {
    EXPECT_TRUE(SocketJSONObject::Create("abc")->IsNull());
    EXPECT_TRUE(Logged(kWarning, "improper JSON formatting:abc"));
    // A hostile text is not copied whole into the log.
    const std::string big(100000, 'x');
    SocketJSONObject::Create(big);
    // The input has 100000 characters, so the message can hold only a small part of it.
    EXPECT_LT(lines.back().second.size(), 300u);
}

// With the last argument set, a lone 5 gives null and a warning, while the same number inside an
// array is read normally.
TEST_F(SocketJSONObjectTest, StrictModeWantsAContainer) {
    EXPECT_TRUE(SocketJSONObject::Create("5", -2, false, true)->IsNull());
    EXPECT_TRUE(Logged(kWarning, "Improper (strict) JSON formatting.  First character must be [ or {"));
    EXPECT_EQ(SocketJSONObject::Create("[5]", -2, false, true)->Print(), "[5]");
}

// The second argument is the deepest level whose containers are read: 0 fills the root and leaves
// `a` empty, and -1 leaves the root itself empty.
TEST_F(SocketJSONObjectTest, DepthLimitLeavesDeeperContainersEmptyOrBaked) {
    const std::string text = R"({"a":{"b":[1]},"c":2})";
    EXPECT_EQ(SocketJSONObject::Create(text, 0)->Print(), R"({"a":{},"c":2})");
    const Ptr baked = SocketJSONObject::Create(text, 0, true);
    // With the third argument set, `a` keeps its member `b`, whose text "[1]" is held unread as
    // BAKED. Printing therefore gives the whole input back.
    EXPECT_EQ(baked->GetField("a")->GetField("b")->type(), Type::BAKED);
    EXPECT_EQ(baked->Print(), text);
    EXPECT_EQ(SocketJSONObject::Create(text, -1)->Print(), "{}");
}

// `Parse` gets a view of the very text that it replaces, so that text must stay readable until
// parsing is done. It is too long for a string's inner buffer, so freeing it early would leave the
// view dangling.
TEST_F(SocketJSONObjectTest, ParseIntoAValueMayReadItsOwnText) {
    const Ptr v =
        SocketJSONObject::CreateBakedObject(R"([1,"a long enough text to leave the small buffer"])");
    v->Parse(v->str());
    EXPECT_EQ(v->type(), Type::ARRAY);
    EXPECT_EQ(v->Count(), 2);
}

// ---- numbers ----------------------------------------------------------------------------------

TEST_F(SocketJSONObjectTest, PrintsNumbersInTheGeneralForm) {
    // At most fifteen significant digits are printed, so 0.1 + 0.2 gives 0.3 and 1234567890123456
    // is rounded. The exponent form starts at 1E+15 and below 0.0001, with at least two exponent
    // digits. A float widened to double shows its rounding error. Negative zero loses its sign,
    // and the values that JSON cannot express become quoted words.
    const std::vector<std::pair<double, std::string>> cases = {
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {2.5, "2.5"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {123.456, "123.456"},
        {999999999999999.9, "1E+15"},
        {-0.0, "0"},
        {-42.0, "-42"},
        {0.1 + 0.2, "0.3"},
        {std::numeric_limits<double>::infinity(), R"("INFINITY")"},
        {-std::numeric_limits<double>::infinity(), R"("NEGINFINITY")"},
        {std::numeric_limits<double>::quiet_NaN(), R"("NaN")"},
    };
    for (const auto& [d, text] : cases) {
        EXPECT_EQ(SocketJSONObject::Create(d)->Print(), text) << d;
    }
}

// Integers added as integer types keep all their digits, where the same value given as a double is
// cut to fifteen.
TEST_F(SocketJSONObjectTest, IntegersKeepTheirExactValue) {
    auto v = SocketJSONObject::obj();
    v->AddField("id", int64_t{1234567890123456789});
    v->AddField("small", int32_t{-7});
    v->AddField("asDouble", 1234567890123456789.0);
    EXPECT_EQ(v->Print(), R"({"id":1234567890123456789,"small":-7,"asDouble":1.23456789012346E+18})");
    const Ptr back = SocketJSONObject::Create(v->Print());
    // The text without point or exponent comes back as an exact integer; the one with an exponent
    // has only its double value, so `ExactInteger` is empty.
    EXPECT_EQ(back->GetField("id")->ExactInteger(), 1234567890123456789);
    EXPECT_FALSE(back->GetField("asDouble")->ExactInteger());
    // One beyond 2^53 in size, the first whole number that a double cannot hold.
    EXPECT_EQ(SocketJSONObject::Create(int64_t{-9007199254740993})->Print(), "-9007199254740993");
}

// A number reads the same whatever follows it and however near the end of the text it is (short
// numbers are read eight bytes at a time where the text has them).
TEST_F(SocketJSONObjectTest, NumbersReadTheSameAtTheEndOfATextAndInsideIt) {
    // The lengths lie around eight digits and its multiples: 7, 8 and 9, then 16, 18 and 19.
    // Points, exponents and broken forms such as "-" and "12a" must also read alike in both
    // places.
    const std::vector<std::string> numbers = {
        "0", "7", "-3", "10", "1234567", "12345678", "-12345678", "123456789", "9999999999999999",
        "123456789012345678", "1234567890123456789", "00012", "1.5", "-0.25", "12345678.125",
        "1234567.8", "1e5", "7E-2", "1.", "-", "12a"};
    // What may follow a number: its container's end, a comma, blanks, and bytes that are no digit
    // next to the digits' codes ('/' and ':') or far from them.
    const std::vector<std::string> follows = {"]", ",1]", " ]", "\n]", ":1]", "/]", "\x80]"};
    for (const std::string& number : numbers) {
        for (const std::string& follow : follows) {
            // The text stops right after the number and what follows it, so fewer than eight bytes
            // may be left to read.
            const std::string shortText = "[" + number + follow;
            const Ptr atEnd = SocketJSONObject::Create(shortText);
            // The same array with more text after it (the end of a text is trimmed of blanks).
            const Ptr outer = SocketJSONObject::Create("[" + shortText + ",\"more text after it\"]");
            // If the inner array ended at a different place, the count would differ and index 0
            // would not be the array to compare.
            ASSERT_EQ(outer->Count(), 2) << shortText;
            const Ptr inside = (*outer)[0];
            EXPECT_EQ(atEnd->Print(), inside->Print()) << shortText;
            ASSERT_EQ(atEnd->Count(), inside->Count()) << shortText;
            // Indexing an empty array gives a null handle, which must not be dereferenced.
            if (atEnd->Count() > 0) {
                // The exact integer is compared as well as the double, since two different long
                // integers can round to the same double.
                EXPECT_EQ((*atEnd)[0]->ExactInteger(), (*inside)[0]->ExactInteger()) << shortText;
                EXPECT_EQ((*atEnd)[0]->n(), (*inside)[0]->n()) << shortText;
            }
        }
    }
    // Mixes numbers of one, two, seven and eight digits, with and without blanks, so that one
    // number's reading cannot spill into the next.
    EXPECT_EQ(SocketJSONObject::Create("[12345678, 0, 7,-3, 1234567, 12]")->Print(), "[12345678,0,7,-3,1234567,12]");
    EXPECT_EQ((*SocketJSONObject::Create("[123456789012345678 ]"))[0]->ExactInteger(), 123456789012345678);
}

// A text ends at its first unescaped quote wherever that lies (texts are searched sixteen bytes
// at a time), and an escaped quote or backslash anywhere inside it is kept.
TEST_F(SocketJSONObjectTest, TextsEndAtTheirClosingQuoteAtEveryLength) {
    // Sizes 0 to 36 put the closing quote before, on and after the ends of the first two
    // sixteen-byte steps.
    for (size_t size = 0; size <= 36; ++size) {
        for (size_t at = 0; at <= size; ++at) {
            for (const std::string escape : {"", "\\\"", "\\\\"}) {
                // With nothing to insert, the position makes no difference, so one round per size
                // is enough.
                if (escape.empty() && at > 0) continue;
                std::string text(size, 'a');
                text.insert(at, escape);
                // The same text serves as key and as value, so both ways of reading a text are
                // covered. The long last member makes sure that more bytes follow the quote.
                const std::string json = "{\"" + text + "\":\"" + text + "\",\"after\":[1,2,3,4,5,6,7,8,9]}";
                const Ptr value = SocketJSONObject::Create(json);
                ASSERT_EQ(value->Count(), 2) << json;
                EXPECT_EQ(std::string_view(value->keys()[0]), text) << json;
                EXPECT_EQ((*value)[0]->str(), text) << json;
                // The input is already in the printer's form, so the print must equal it byte for
                // byte.
                EXPECT_EQ(value->Print(), json) << json;
            }
        }
    }
}

// Objects of a parse share a key list only when every key is the same: lists of the same length
// whose keys differ in one byte, at any place of a short or long key, keep their own.
TEST_F(SocketJSONObjectTest, ObjectsWithLikeKeysKeepTheirOwnKeys) {
    // Lengths 1 to 40 with the differing byte at each place, so that a comparison that skips a
    // byte is noticed.
    for (size_t size = 1; size <= 40; ++size) {
        for (size_t at = 0; at < size; ++at) {
            const std::string key(size, 'k');
            std::string other = key;
            other[at] = 'x';
            const std::string a = "{\"id\":1,\"" + key + "\":2}";
            const std::string b = "{\"id\":1,\"" + other + "\":2}";
            // The two kinds of object stand side by side, alone in arrays of their own, and
            // together in an array, so that a key list could be wrongly taken over from a sibling
            // or from another level.
            const std::string json = "[" + a + "," + b + ",[" + a + "],[" + b + "],[" + a + "," + b + "]]";
            const Ptr value = SocketJSONObject::Create(json);
            ASSERT_EQ(value->Count(), 5) << json;
            EXPECT_EQ(value->Print(), json);
            // The order alternates between the two kinds, which the `k % 2` below relies on: even
            // places hold `key` and odd ones `other`.
            const std::vector<const SocketJSONObject*> objects = {
                (*value)[0].get(), (*value)[1].get(), (*(*value)[2])[0].get(), (*(*value)[3])[0].get(),
                (*(*value)[4])[0].get(), (*(*value)[4])[1].get()};
            for (size_t k = 0; k < objects.size(); ++k) {
                ASSERT_EQ(objects[k]->Count(), 2) << json;
                EXPECT_EQ(std::string_view(objects[k]->keys()[1]), k % 2 == 0 ? key : other) << json << " #" << k;
            }
        }
    }
}

// The result depends on how the number prints. A plain whole number gives its low 32 bits:
// 3000000000 - 4294967296 = -1294967296. One with a fraction goes through a float, whose
// neighbours near 16777217.5 are 16777216 and 16777218. One too large for that saturates. Texts,
// null and absent keys give the fallback, even the text "5".
TEST_F(SocketJSONObjectTest, GetFieldIntReadsThePrintedNumber) {
    const Ptr v = SocketJSONObject::Create(
        R"({"a":5,"big":3000000000,"frac":2.9,"neg":-2.9,"s":"5","huge":1e20,"nan":"NaN","f":16777217.5,)"
        R"("n":null,"exact15":1000000000000000})");
    struct Case {
        const char* key;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"a", 5},
        {"big", -1294967296},  // low 32 bits
        {"frac", 2},
        {"neg", -2},
        {"s", 99},
        {"missing", 99},
        {"n", 99},
        {"huge", std::numeric_limits<int32_t>::max()},
        {"nan", 0},
        {"f", 16777218},  // through single precision
        {"exact15", -1530494976},
    };
    for (const auto& c : cases) EXPECT_EQ(v->GetFieldInt(c.key, 99), c.expected) << c.key;
    // An array has no keys, so each name counts as missing.
    EXPECT_EQ(SocketJSONObject::Create("[1]")->GetFieldInt("a", 3), 3);
}

// These overloads store a converted value in the caller's variable and call `fail` with the key
// when there is no such member.
TEST_F(SocketJSONObjectTest, GetFieldStoresOrReportsTheMissingKey) {
    const Ptr v = SocketJSONObject::Create(R"({"b":true,"d":-3.7,"big":1e12,"s":"t\"x"})");
    bool b = false;
    double d = 0;
    int32_t i = 0;
    uint32_t u = 1;
    std::string s;
    std::vector<std::string> missing;
    // Collects the keys, so the test can check at the end that only the two lookups of "nothing"
    // failed.
    auto fail = [&](const std::string& key) { missing.push_back(key); };
    v->GetField(b, "b", fail);
    v->GetField(d, "d", fail);
    v->GetField(i, "d", fail);
    v->GetField(u, "d", fail);
    v->GetField(s, "s", fail);
    EXPECT_TRUE(b);
    EXPECT_EQ(d, -3.7);
    // Converting to an integer cuts off the fraction toward zero: -3.7 gives -3.
    EXPECT_EQ(i, -3);
    // A negative number is out of range for the unsigned type and gives 0 instead of wrapping
    // round.
    EXPECT_EQ(u, 0u);
    // The text comes out still escaped, as `str()` gives it.
    EXPECT_EQ(s, R"(t\"x)");
    v->GetField(i, "big", fail);
    // 1e12 is held to the largest value here, whereas `GetFieldInt` takes the low 32 bits of a
    // number such as 3000000000.
    EXPECT_EQ(i, std::numeric_limits<int32_t>::max());
    v->GetField(i, "nothing", fail);
    // The callback form must call exactly one of its two functions; the first one here fails the
    // test if it runs.
    v->GetField(
        "nothing", [](const Ptr&) { FAIL(); }, fail);
    Ptr found;
    v->GetField(
        "s", [&](const Ptr& child) { found = child; }, fail);
    EXPECT_EQ(missing, (std::vector<std::string>{"nothing", "nothing"}));
    // Compares handles, not contents: the callback is given the same child that a lookup returns.
    EXPECT_EQ(found, v->GetField("s"));
}

// Two kinds of failure are kept apart. An absent member or one that is no text gives `MinValue`,
// while a text that is no valid date gives an empty result.
TEST_F(SocketJSONObjectTest, GetFieldDateTimeReadsServerDates) {
    const Ptr v = SocketJSONObject::Create(
        R"({"a":"2023-05-01 12:34:56","b":"2023-05-01T12:34:56.789Z","c":"05/01/2023","n":5,"bad":"soon",)"
        R"("feb30":"2023-02-30"})");
    EXPECT_EQ(v->GetFieldDateTime("missing"), base::DateTime::MinValue());
    EXPECT_EQ(v->GetFieldDateTime("n"), base::DateTime::MinValue());
    EXPECT_EQ(v->GetFieldDateTime("a"), base::DateTime(2023, 5, 1, 12, 34, 56));
    // The digits after the point become milliseconds, and the trailing Z does not shift the hour.
    EXPECT_EQ(v->GetFieldDateTime("b"), base::DateTime(2023, 5, 1, 12, 34, 56, 789));
    // With slashes the month comes first, so this is the first of May.
    EXPECT_EQ(v->GetFieldDateTime("c"), base::DateTime(2023, 5, 1));
    EXPECT_FALSE(v->GetFieldDateTime("bad"));
    // The form is right but February has no day 30, so the calendar is checked too.
    EXPECT_FALSE(v->GetFieldDateTime("feb30"));
    EXPECT_TRUE(LoggedContaining("soon"));
}

// ---- text from the program --------------------------------------------------------------------

TEST_F(SocketJSONObjectTest, PlayerTextCannotChangeTheShapeOfARequest) {
    // Put between quotes unescaped, this text would close its string early and add a member `res`
    // to the request.
    const std::string nickname = R"(a","res":0,"x":")";
    auto request = SocketJSONObject::obj();
    request->AddField("userId", int64_t{77});
    request->AddField("nickName", nickname);
    request->Add(std::string("line\nbreak\\"));  // a value that was an object becomes an array
    auto payload = SocketJSONObject::obj();
    payload->AddField("nickName", nickname);
    payload->AddField("chat", "tab\there \x01 \"quoted\"");
    payload->AddField(R"(odd"key)", 1);

    const Ptr back = SocketJSONObject::Create(payload->Print());
    ASSERT_EQ(back->Count(), 3);
    EXPECT_FALSE(back->HasField("res"));
    EXPECT_EQ(Keys(*back), (std::vector<std::string>{"nickName", "chat", R"(odd\"key)"}));
    // The whole nickname is still one string, with a backslash before each of its quotes.
    EXPECT_EQ(back->GetField("nickName")->str(), R"(a\",\"res\":0,\"x\":\")");
    EXPECT_EQ(back->GetField("chat")->str(), R"(tab\there \u0001 \"quoted\")");
    // Lookups take the name as the program writes it.
    EXPECT_EQ(back->GetFieldInt(R"(odd"key)", 0), 1);
    // Both earlier values survive the change to an array; only their names are gone.
    EXPECT_EQ(request->Count(), 3);
    EXPECT_EQ(SocketJSONObject::Create(request->Print())->Count(), 3);
}

// A baked value goes into the output as it is, without quotes or escapes, so its text must already
// be valid JSON.
TEST_F(SocketJSONObjectTest, BakedTextIsPrintedVerbatim) {
    auto v = SocketJSONObject::obj();
    v->AddField("raw", SocketJSONObject::CreateBakedObject(R"({"x":[1,2]})"));
    EXPECT_EQ(v->Print(), R"({"raw":{"x":[1,2]}})");
    // Replaces the tree by its own print. The baked member inside is copied into that text
    // unchanged.
    v->Bake();
    EXPECT_EQ(v->type(), Type::BAKED);
    EXPECT_EQ(v->str(), R"({"raw":{"x":[1,2]}})");
    EXPECT_EQ(v->Print(), v->str());
}

// ---- building and changing --------------------------------------------------------------------

TEST_F(SocketJSONObjectTest, CreationFormsGiveTheirKinds) {
    // A count of -1 tells a value that has no list of children from an empty container, which
    // gives 0.
    EXPECT_EQ(SocketJSONObject::Create()->Count(), -1);
    EXPECT_EQ(SocketJSONObject::Create(Type::OBJECT)->Count(), 0);
    EXPECT_EQ(SocketJSONObject::arr()->Print(), "[]");
    EXPECT_EQ(SocketJSONObject::nullJO()->Print(), "null");
    EXPECT_EQ(SocketJSONObject::Create(true)->Print(), "true");
    EXPECT_EQ(SocketJSONObject::Create(7)->Print(), "7");
    EXPECT_EQ(SocketJSONObject::Create(2.5f)->Print(), "2.5");
    EXPECT_EQ(SocketJSONObject::StringObject("a\"b")->Print(), R"("a\"b")");
    EXPECT_EQ(SocketJSONObject("[1]").Print(), "[1]");
    EXPECT_EQ(SocketJSONObject(std::string("{}")).Print(), "{}");

    // The keys come out in the map's sorted order, and the lone quote is escaped on the way in.
    const std::map<std::string, std::string> texts = {{"k", "v"}, {"q", "\""}};
    EXPECT_EQ(SocketJSONObject::Create(texts)->Print(), R"({"k":"v","q":"\""})");
    // A null handle is skipped together with its key, so no empty member is left behind.
    const std::vector<std::pair<std::string, Ptr>> values = {{"n", SocketJSONObject::Create(1)},
                                                             {"gone", nullptr}};
    EXPECT_EQ(SocketJSONObject(values).Print(), R"({"n":1})");
    EXPECT_EQ(SocketJSONObject::Create(std::vector<Ptr>{SocketJSONObject::Create(1), SocketJSONObject::arr()})
                  ->Print(),
              "[1,[]]");
    // The filling function decides the kind: `AddField` makes the value an object, and `Add` in
    // the next case makes it an array.
    const Ptr filled = SocketJSONObject::Create([](SocketJSONObject& o) { o.AddField("x", 1); });
    EXPECT_EQ(filled->Print(), R"({"x":1})");
    auto holder = SocketJSONObject::obj();
    holder->AddField("inner", [](SocketJSONObject& o) { o.Add(true); });
    EXPECT_EQ(holder->Print(), R"({"inner":[true]})");
}

// Keys need not be unique. Lookups, `RemoveField` and `SetField` each work on the first match.
TEST_F(SocketJSONObjectTest, MembersKeepOrderAndRepeatedKeys) {
    auto v = SocketJSONObject::obj();
    v->AddField("k", 1);
    v->AddField("m", 2);
    v->AddField("k", 3);
    EXPECT_EQ(v->Print(), R"({"k":1,"m":2,"k":3})");
    EXPECT_EQ(v->GetFieldInt("k", 0), 1);
    // Takes out the first `k`, which was 1, and appends the new value at the end, so the later `k`
    // with 3 now stands before it.
    v->SetField("k", 4);
    EXPECT_EQ(v->Print(), R"({"m":2,"k":3,"k":4})");
    // A null handle removes the member and adds nothing in its place.
    v->SetField("m", nullptr);
    EXPECT_EQ(v->Print(), R"({"k":3,"k":4})");
    // Removes one match only; the other `k` stays.
    v->RemoveField("k");
    EXPECT_EQ(v->Print(), R"({"k":4})");
    // Adding a null handle does nothing, by name or without one.
    v->AddField("none", Ptr());
    v->Add(nullptr);
    EXPECT_EQ(v->Print(), R"({"k":4})");
    EXPECT_TRUE(v->HasFields({"k"}));
    EXPECT_FALSE(v->HasFields({"k", "none"}));
}

TEST_F(SocketJSONObjectTest, SetFieldReplacesTheMemberAtItsOwnPosition) {
    // One value under two keys: removing "the first child identical to it" would take a's child.
    const Ptr shared = SocketJSONObject::StringObject("s");
    auto v = SocketJSONObject::obj();
    v->AddField("a", shared);
    v->AddField("x", 1);
    v->AddField("b", shared);
    // The member must be found by its key. Here that removes position 2 and leaves `a` with the
    // shared text.
    v->SetField("b", 5);
    EXPECT_EQ(v->Print(), R"({"a":"s","x":1,"b":5})");
}

// Changing between array and object must leave exactly one key per child, or printing would pair
// names with the wrong values.
TEST_F(SocketJSONObjectTest, KindChangesKeepKeysBesideChildren) {
    auto v = SocketJSONObject::arr();
    v->Add(1);
    v->Add("two");
    // The children already there are named by their position, "0" and "1", before the new member
    // follows.
    v->AddField("k", true);
    EXPECT_EQ(v->Print(), R"({"0":1,"1":"two","k":true})");
    v->Add(int64_t{5});  // back to an array
    EXPECT_EQ(v->Print(), R"([1,"two",true,5])");
    // The third child was `k` before, but the array did not keep that name, so it is now called
    // "2".
    v->AddField("z", 0);
    EXPECT_EQ(v->Print(), R"({"0":1,"1":"two","2":true,"3":5,"z":0})");

    auto scalar = SocketJSONObject::Create(2.0);
    // A number has no list of children, so index and name lookups give null handles instead of
    // failing.
    EXPECT_EQ(scalar->Count(), -1);
    EXPECT_FALSE((*scalar)[0]);
    EXPECT_FALSE(scalar->GetField("a"));
    EXPECT_FALSE(scalar->HasField("a"));
    // `v` has five children, so index 5 is the first one past the end.
    EXPECT_FALSE((*v)[5]);
    EXPECT_FALSE((*v)[-1]);
    v->SetItem(0, SocketJSONObject::Create(9));
    // Past the end, so nothing is replaced and the list does not grow; child 0 must still hold the
    // 9 set just before.
    v->SetItem(99, SocketJSONObject::Create(9));
    EXPECT_EQ(v->GetFieldInt("0", 0), 9);
    v->Clear();
    EXPECT_TRUE(v->IsNull());
    // A cleared container counts 0 where a fresh null counts -1, although both are null.
    EXPECT_EQ(v->Count(), 0);
}

// `Absorb` appends the other value's children, and an array that takes in an object first names
// its own by position.
TEST_F(SocketJSONObjectTest, AbsorbKeepsOneKeyPerChild) {
    auto left = SocketJSONObject::Create("[1,2]");
    left->Absorb(*SocketJSONObject::Create(R"({"a":3})"));
    EXPECT_EQ(left->Print(), R"({"0":1,"1":2,"a":3})");
    // The source is also the target: three children become six. Appending while walking the same
    // list would run on or use iterators that are no longer valid.
    left->Absorb(*left);
    EXPECT_EQ(left->Count(), 6);
    EXPECT_EQ(left->keys().size(), 6u);
}

// Objects are merged by name and arrays by position; a value of a simple kind is replaced through
// removal and appending. So `c` gets 3 in its first place and keeps 2, while `a` moves behind `d`
// with its new value.
TEST_F(SocketJSONObjectTest, MergeFollowsKinds) {
    auto left = SocketJSONObject::Create(R"({"a":1,"b":{"x":1},"c":[1,2],"d":"keep"})");
    left->Merge(*SocketJSONObject::Create(R"({"a":2,"b":{"y":2},"c":[3],"e":[true]})"));
    EXPECT_EQ(left->Print(), R"({"b":{"x":1,"y":2},"c":[3,2],"d":"keep","a":2,"e":[true]})");

    // A longer array on the right is refused as a whole: no element is taken over, and an error is
    // logged.
    auto two = SocketJSONObject::Create("[1,2]");
    two->Merge(*SocketJSONObject::Create("[7,8,9]"));
    EXPECT_EQ(two->Print(), "[1,2]");
    EXPECT_TRUE(Logged(kError, "Cannot merge arrays when right object has more elements"));

    // A null value has no kind to respect, so it takes on the content of the other.
    auto empty = SocketJSONObject::Create();
    empty->Merge(*SocketJSONObject::Create(R"({"z":1})"));
    EXPECT_EQ(empty->Print(), R"({"z":1})");

    // A value merged into itself, or holding itself, ends.
    auto self = SocketJSONObject::Create(R"({"a":{"b":1}})");
    // Makes a cycle: the tree is now a part of its own child `a`, so a merge that simply follows
    // the children would not end.
    self->GetField("a")->AddField("loop", self);
    self->Merge(*self);
    // Breaks the cycle again. Otherwise the handles would keep each other alive and the print
    // below would run into the loop.
    self->GetField("a")->RemoveField("loop");
    EXPECT_EQ(self->Print(), R"({"a":{"b":1}})");
}

// The change is made two levels down, where a copy of only the top level would still share its
// children with the original.
TEST_F(SocketJSONObjectTest, CopyIsDeep) {
    auto v = SocketJSONObject::Create(R"({"a":[1,{"b":"x"}]})");
    const Ptr copy = v->Copy();
    (*copy->GetField("a"))[1]->AddField("c", 2);
    EXPECT_EQ(v->Print(), R"({"a":[1,{"b":"x"}]})");
    EXPECT_EQ(copy->Print(), R"({"a":[1,{"b":"x","c":2}]})");
}

TEST_F(SocketJSONObjectTest, ParsedPartsOutliveTheirTree) {
    Ptr row;
    Ptr list;
    // Assigned inside the block and read after it, one by copy and one by move, when the root
    // handle is gone.
    SocketJSONObject moved;
    SocketJSONObject copied;
    {
        const Ptr root = SocketJSONObject::Create(
            R"({"rows":[{"a":1,"b":"a text longer than sixteen"},{"a":2}],"l":[1,2]})");
        row = (*root->GetField("rows"))[0];
        list = root->GetField("l");
        // Assignment copies the value but not its children, unlike `Copy()`.
        copied = *root;
        // Takes the children of "rows" out of the tree. `row`, fetched before, is still one of
        // them.
        moved = std::move(*root->GetField("rows"));
    }
    // The change through `list` is also seen through `copied`, because both reach the same value:
    // 2 + 1000 = 1002 children.
    for (int k = 0; k < 1000; ++k) list->Add(k);  // a list made by the parse grows after it
    EXPECT_EQ(row->Print(), R"({"a":1,"b":"a text longer than sixteen"})");
    EXPECT_EQ(moved.Print(), R"([{"a":1,"b":"a text longer than sixteen"},{"a":2}])");
    EXPECT_EQ(copied.GetField("l")->Count(), 1002);  // a copy holds the same children
}

// A parse's memory goes back when the last handle into it goes, wherever its parts were moved.
TEST_F(SocketJSONObjectTest, PartsMovedBetweenTreesKeepOrFreeTheirParse) {
    // Called twice per case, so that root and other have equal text but belong to separate parses.
    const auto parse = [] {
        return SocketJSONObject::Create(R"({"a":{"x":[1,2]},"b":[3,{"y":4}],"c":"t"})");
    };
    struct Case {
        const char* name;
        // Makes the change under test; `other` is used only by the last two cases.
        std::function<void(const Ptr& root, const Ptr& other)> move;
        const char* printed;  // the root's text afterwards
    };
    // Each change crosses the lines of ownership: a part stored twice in its own parse, moved
    // within it, or put into another one. In the absorbing case, `a` turns into an array because
    // `b` is one. The moved-from `b` prints as an empty array. The last merge puts equal values in
    // place, so the text does not change.
    const Case cases[] = {
        {"own part added again", [](const Ptr& r, const Ptr&) { r->AddField("d", r->GetField("a")); },
         R"({"a":{"x":[1,2]},"b":[3,{"y":4}],"c":"t","d":{"x":[1,2]}})"},
        {"own part set elsewhere",
         [](const Ptr& r, const Ptr&) { (*r->GetField("b"))[1]->SetField("z", r->GetField("c")); },
         R"({"a":{"x":[1,2]},"b":[3,{"y":4,"z":"t"}],"c":"t"})"},
        {"own list item replaced",
         [](const Ptr& r, const Ptr&) { r->GetField("b")->SetItem(0, r->GetField("c")); },
         R"({"a":{"x":[1,2]},"b":["t",{"y":4}],"c":"t"})"},
        {"absorbs its own child",
         [](const Ptr& r, const Ptr&) { r->GetField("a")->Absorb(*r->GetField("b")); },
         R"({"a":[[1,2],3,{"y":4}],"b":[3,{"y":4}],"c":"t"})"},
        {"merges its own child", [](const Ptr& r, const Ptr&) { r->Merge(*r->GetField("a")); },
         R"({"a":{"x":[1,2]},"b":[3,{"y":4}],"c":"t","x":[1,2]})"},
        {"moved into its own child",
         [](const Ptr& r, const Ptr&) { *r->GetField("a") = std::move(*r->GetField("b")); },
         R"({"a":[3,{"y":4}],"b":[],"c":"t"})"},
        {"reparsed in place", [](const Ptr& r, const Ptr&) { r->GetField("a")->Parse(R"({"n":[5]})"); },
         R"({"a":{"n":[5]},"b":[3,{"y":4}],"c":"t"})"},
        {"other parse's part added", [](const Ptr& r, const Ptr& o) { r->AddField("o", o->GetField("a")); },
         R"({"a":{"x":[1,2]},"b":[3,{"y":4}],"c":"t","o":{"x":[1,2]}})"},
        {"other parse's part merged",
         [](const Ptr& r, const Ptr& o) { r->GetField("b")->Merge(*o->GetField("b")); },
         R"({"a":{"x":[1,2]},"b":[3,{"y":4}],"c":"t"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Weak handles show whether a parse is still held without holding it themselves.
        std::weak_ptr<SocketJSONObject> rootGone;
        std::weak_ptr<SocketJSONObject> otherGone;
        std::vector<Ptr> handed;
        {
            const Ptr root = parse();
            const Ptr other = parse();
            rootGone = root;
            otherGone = other;
            c.move(root, other);
            EXPECT_EQ(root->Print(), c.printed);
            // These handles are the only strong ones left once the block ends.
            for (const Ptr& child : root->list()) handed.push_back(child);
        }
        // The handles given out keep their parse, and only theirs.
        EXPECT_FALSE(rootGone.expired());
        // The last child is the one most cases add or change, so it must still be whole with the
        // root handle gone.
        EXPECT_EQ(handed.back()->Print(), SocketJSONObject::Create(c.printed)->list().back()->Print());
        handed.clear();
        // If a part stored inside its own parse counted as an outside holder, the parse would keep
        // itself alive and this would fail.
        EXPECT_TRUE(rootGone.expired());
        // Where the root had taken in a part of the other parse, that parse may live as long as
        // the root, but no longer.
        EXPECT_TRUE(otherGone.expired());
    }
}

// Rows with the same keys share one list. If a row changed that list in place, the names in its
// neighbours would change too, so each of the four kinds of change must leave the other rows
// alone.
TEST_F(SocketJSONObjectTest, RowsSharingKeysChangeAlone) {
    const Ptr rows = SocketJSONObject::Create(R"([{"a":1,"b":2},{"a":3,"b":4},{"a":5,"b":6},{"a":7,"b":8}])");
    EXPECT_EQ((*rows)[0]->keys().data(), (*rows)[3]->keys().data());  // one key list for all rows
    (*rows)[0]->AddField("c", 7);
    (*rows)[1]->RemoveField("a");
    (*rows)[2]->SetField("a", 9);
    (*rows)[3]->Clear();
    // The third row shows `SetField` at work: `a` is removed from the front and comes back behind
    // `b`.
    EXPECT_EQ(rows->Print(), R"([{"a":1,"b":2,"c":7},{"b":4},{"b":6,"a":9},null])");
}

// Keys longer than a string holds in itself live in the parse's memory: values that take a parsed
// object's members get key lists of their own, which change apart from the parse's.
TEST_F(SocketJSONObjectTest, LongKeysTakenFromAParseChangeApartFromIt) {
    // Each target takes members in its own way, one by `Absorb` into an empty object and one by
    // `Merge` into an object that already has a key.
    const Ptr absorbed = SocketJSONObject::Create(SocketJSONObject::Type::OBJECT);
    const Ptr merged = SocketJSONObject::Create(R"({"shortKey":0})");
    const Ptr rows = SocketJSONObject::Create(
        R"([{"aVeryLongMemberName":1,"anotherLongMemberName":[2]},{"aVeryLongMemberName":3,"anotherLongMemberName":[4]}])");
    absorbed->Absorb(*(*rows)[0]);
    merged->Merge(*(*rows)[1]);
    // Both targets now change their key lists while `rows` is alive, so a list still shared with
    // it would show the change in the last print.
    absorbed->RemoveField("anotherLongMemberName");
    merged->SetField("aVeryLongMemberName", SocketJSONObject::Create(5));
    // A further parse with long keys of other letters: a key that wrongly viewed released memory
    // could now show them.
    const Ptr other = SocketJSONObject::Create(
        R"([{"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx":"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"}])");
    EXPECT_EQ(absorbed->Print(), R"({"aVeryLongMemberName":1})");
    // `SetField` moves the long name to the end, so the two long names have changed places against
    // the source row.
    EXPECT_EQ(merged->Print(), R"({"shortKey":0,"anotherLongMemberName":[4],"aVeryLongMemberName":5})");
    EXPECT_EQ(rows->Print(),
              R"([{"aVeryLongMemberName":1,"anotherLongMemberName":[2]},{"aVeryLongMemberName":3,"anotherLongMemberName":[4]}])");
    ASSERT_EQ(merged->keys().size(), 3u);
    EXPECT_EQ(std::string(merged->keys()[1]), "anotherLongMemberName");
}

// A key holds up to fifteen characters in itself and a longer one in a copy of its own; copies,
// moves and assignments never share characters.
TEST_F(SocketJSONObjectTest, KeysAreValuesAtEveryLength) {
    // 14 to 17 lie around the limit between a key kept in itself and one with separate memory; 0
    // and 40 are the far ends.
    for (const size_t n : {0u, 1u, 14u, 15u, 16u, 17u, 40u}) {
        SCOPED_TRACE(n);
        std::string text(n, 'k');
        // A different last character shows up a copy that is one character short.
        if (n > 0) text.back() = 'z';
        SocketJSONObject::Key key(text);
        SocketJSONObject::Key copy(key);
        SocketJSONObject::Key assigned(std::string_view("before"));
        assigned = key;
        // Assigning a long key to itself must not release its characters before they are copied.
        assigned = assigned;  // itself
        SocketJSONObject::Key moved(std::move(copy));
        // The target already owns a long copy, which the move has to give up even when the new key
        // is short.
        SocketJSONObject::Key moveAssigned(std::string_view("a long key before the assignment"));
        moveAssigned = std::move(moved);
        for (const SocketJSONObject::Key* k : {&key, &assigned, &moveAssigned}) {
            EXPECT_EQ(std::string_view(*k), text);
            EXPECT_TRUE(*k == text);
            EXPECT_EQ(k->size(), n);
        }
        // Equal texts at different addresses: the assignment made its own copy, for the short and
        // the long form alike.
        EXPECT_NE(key.data(), assigned.data());
        EXPECT_TRUE(copy.empty());  // moved from
        EXPECT_FALSE(key == std::string_view(text + "x"));
    }
}

// A parse's keys view the parse's memory: every key taken from them holds its own characters, so
// it stays when the parse is gone and the next parse reuses that memory.
TEST_F(SocketJSONObjectTest, KeysTakenFromAParseOutliveIt) {
    // The four keys have 1, 15, 16 and 23 characters, so both forms of a key are taken from the
    // parse.
    const std::string text = R"({"k":1,"fifteen_chars_k":[2],"sixteen_chars_ke":"t","a key well past sixteen":{"x":4}})";
    const std::string keysPrinted = R"({"k":0,"fifteen_chars_k":0,"sixteen_chars_ke":0,"a key well past sixteen":0})";
    // Keys leave the parse by four ways: `AddField`, `Copy`, plain copies of `Key`, and
    // `ToDictionary`. Each must end up with characters of its own.
    std::vector<Ptr> taken;
    std::optional<SocketJSONObject::Dictionary> dictionary;
    std::vector<SocketJSONObject::Key> keys;
    {
        const Ptr parsed = SocketJSONObject::Create(text);
        const Ptr byKey = SocketJSONObject::obj();
        for (const auto& key : parsed->keys()) byKey->AddField(key, 0);
        taken.push_back(byKey);
        taken.push_back(parsed->Copy());
        keys.assign(parsed->keys().begin(), parsed->keys().end());
        const Ptr scalars = SocketJSONObject::Create(R"({"a long key of a scalar row":1,"b":"x"})");
        // The dictionary is assigned to a variable outside the block, so it outlives the tree it
        // was made from.
        dictionary = scalars->ToDictionary();
    }
    // The same sizes with other characters, on the memory the parses gave back.
    for (int k = 0; k < 4; ++k) {
        // Swapping single letters keeps each length the same, so the new parse is likely to place
        // its keys where the old ones were.
        std::string other = text;
        std::replace(other.begin(), other.end(), 'e', 'Q');
        std::replace(other.begin(), other.end(), 'k', 'W');
        EXPECT_NE(SocketJSONObject::Create(other)->Print(), text);
    }
    EXPECT_EQ(taken[0]->Print(), keysPrinted);
    EXPECT_EQ(taken[1]->Print(), text);
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(std::string(keys[3]), "a key well past sixteen");
    // Exactly fifteen characters, the longest key that is held in itself.
    EXPECT_EQ(std::string(keys[1]), "fifteen_chars_k");
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->At("a long key of a scalar row"), "1");
}

// The text is the caller's: a parse's keys of any length stay when it is overwritten.
TEST_F(SocketJSONObjectTest, ParsedKeysHoldNoViewOfTheText) {
    // Keys of several lengths at the root, in a nested object and in rows that repeat them.
    const std::string original =
        R"({"k":1,"fifteen_chars_k":2,"sixteen_chars_ke":{"a key well past sixteen":3,"b":4},)"
        R"("rows":[{"sixteen_chars_ke":5,"k":6},{"sixteen_chars_ke":7,"k":8}]})";
    // A separate copy, because it is overwritten below while `original` stays for comparison.
    std::string text = original;
    const Ptr parsed = SocketJSONObject::Create(text);
    // `Parse` into an existing value must keep the same promise as `Create`.
    SocketJSONObject into;
    into.Parse(text);
    // A key or value that still pointed into the text would now print as a run of x.
    std::fill(text.begin(), text.end(), 'x');
    EXPECT_EQ(parsed->Print(), original);
    EXPECT_EQ(into.Print(), original);
    EXPECT_EQ(std::string(parsed->keys()[2]), "sixteen_chars_ke");
    // Looks the key up by name, which compares its characters and does not only print them.
    EXPECT_EQ(parsed->GetField("sixteen_chars_ke")->GetFieldInt("a key well past sixteen", 0), 3);
}

// The first change to a parsed list gives it a list of its own; handles taken before, the values
// of the parse and the parse's lifetime stay as they were.
TEST_F(SocketJSONObjectTest, ParsedListChangedByTheProgramKeepsEarlierHandles) {
    // Tells when the last handle into the parse is gone.
    std::weak_ptr<SocketJSONObject> rootGone;
    Ptr list;
    Ptr first;
    {
        const Ptr root = SocketJSONObject::Create(R"({"l":[{"a":1},{"a":2},"t"],"m":[true]})");
        rootGone = root;
        list = root->GetField("l");
        // Taken before the list changes, so it must go on showing the old element after index 0 is
        // replaced.
        first = list->list()[0];
        list->SetItem(0, SocketJSONObject::Create(7));
        list->Add(list->list()[1]);                // its own child again
        list->Add(root->GetField("m"));            // a part of the same parse
        list->Add(SocketJSONObject::Create("[0]"));  // a part of another parse
    }
    EXPECT_FALSE(rootGone.expired());
    EXPECT_EQ(first->Print(), R"({"a":1})");
    // The three values added after the first change come from the list itself, from elsewhere in
    // the same parse and from another parse.
    EXPECT_EQ(list->Print(), R"([7,{"a":2},"t",{"a":2},[true],[0]])");
    (*list)[3]->AddField("b", 3);  // one value under two positions
    // Positions 1 and 3 hold the same value, so the field added through one is seen through the
    // other.
    EXPECT_EQ((*list)[1]->Print(), R"({"a":2,"b":3})");
    list->RemoveField("1");
    EXPECT_EQ(list->Count(), 6);  // an array has no keys to remove by
    // Drops the changed list and what it holds; `first` alone must now keep the parse alive.
    list.reset();
    EXPECT_FALSE(rootGone.expired());  // the earlier handle still holds the parse
    first.reset();
    EXPECT_TRUE(rootGone.expired());
}

// After kind changes one value can hold a text, a number and children at once; copies, moves,
// Absorb and Clear keep or drop all of them.
TEST_F(SocketJSONObjectTest, KindChangesKeepTextNumberAndChildren) {
    // A text, a negative zero, a large integer and a zero, each of which is changed to another
    // kind below.
    const Ptr root = SocketJSONObject::Create(R"({"s":"text","d":-0.0,"i":12345678901234,"z":0})");
    const Ptr s = root->GetField("s");
    // The kind becomes ARRAY and the print shows only the children, but `str()` still gives
    // "text".
    s->Add(1);  // an ARRAY that keeps its text
    const Ptr d = root->GetField("d");
    d->Bake();  // BAKED text beside the number
    const Ptr i = root->GetField("i");
    // The baked text stands beside the exact integer, which stays readable.
    i->Bake();
    const Ptr z = root->GetField("z");
    z->Add("x");
    z->Bake();  // all three
    struct Expected {
        // A reference to the handles above, so the table must not outlive them.
        const Ptr& value;
        std::string str;
        double n;
        std::optional<int64_t> exact;
        int count;
        std::string printed;
    };
    // Takes the text from the printer, so the cases follow whatever it writes for this value.
    const std::string negativeZero = SocketJSONObject::Create(-0.0)->Print();
    // The counts tell the cases apart: `d` and `i` have no list and give -1, while `z` still has
    // its one child behind the baked text.
    const Expected cases[] = {
        {s, "text", 0, std::nullopt, 1, "[1]"},
        {d, negativeZero, -0.0, std::nullopt, -1, negativeZero},
        {i, "12345678901234", 12345678901234.0, 12345678901234, -1, "12345678901234"},
        {z, R"(["x"])", 0, 0, 1, R"(["x"])"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.printed);
        const auto check = [&](const SocketJSONObject& v) {
            EXPECT_EQ(v.str(), e.str);
            EXPECT_EQ(v.n(), e.n);
            // -0.0 equals 0.0 when compared, so the sign has to be checked on its own.
            EXPECT_EQ(std::signbit(v.n()), std::signbit(e.n));
            EXPECT_EQ(v.ExactInteger(), e.exact);
            EXPECT_EQ(v.Count(), e.count);
            EXPECT_EQ(v.Print(), e.printed);
        };
        check(*e.value);
        // One value passes through copy construction, move construction and move assignment, with
        // the full check after each step.
        SocketJSONObject copy(*e.value);
        check(copy);
        SocketJSONObject moved(std::move(copy));
        check(moved);
        // Starts as an object, so the assignment has to replace a different kind.
        SocketJSONObject assigned(Type::OBJECT);
        assigned = std::move(moved);
        check(assigned);
        auto absorbed = SocketJSONObject::Create();
        // Into a null value `Absorb` also brings the text and the number, not only the children.
        absorbed->Absorb(*e.value);
        EXPECT_EQ(absorbed->str(), e.str);
        EXPECT_EQ(absorbed->n(), e.n);
        EXPECT_EQ(absorbed->ExactInteger(), e.exact);
        // Drops the leftovers as well as the kind, so no old text or number can be read from the
        // null value.
        assigned.Clear();
        EXPECT_EQ(assigned.Print(), "null");
        EXPECT_EQ(assigned.str(), "");
        EXPECT_EQ(assigned.n(), 0);
        EXPECT_FALSE(assigned.ExactInteger());
    }
    // The changes were made on handles into the tree, so the root prints them too.
    EXPECT_EQ(root->Print(), R"({"s":[1],"d":)" + negativeZero + R"(,"i":12345678901234,"z":["x"]})");
}

TEST_F(SocketJSONObjectTest, ParsesOnSeveralThreadsAtOnce) {
    // Contains the unreadable word `bad`, so each parse also logs a warning and the sink is called
    // from several threads at once.
    const std::string text = R"({"rows":[{"id":1,"v":"x"},{"id":2,"v":bad}],"n":0.5})";
    // Read on one thread beforehand, as the result to compare the others with.
    const std::string expected = Reprint(text);
    // Sized before the threads start; each writes only its own element, so no lock is needed.
    std::vector<Ptr> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < 200; ++k) results[t] = SocketJSONObject::Create(text);
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& result : results) EXPECT_EQ(result->Print(), expected);
}

// Big texts take large blocks that later big parses reuse, on whatever thread: a tree never shows
// what an earlier tree left in its memory, and a tree still held keeps its own.
TEST_F(SocketJSONObjectTest, BigParsesReuseMemoryWithoutMixingTrees) {
    // Makes a table of 12000 rows. The ids start at seed * 100000 and so do not overlap between
    // seeds, and a row from a wrong tree would be recognized.
    const auto table = [](int seed) {
        std::string t = "{\"rows\":[";
        for (int r = 0; r < 12000; ++r) {
            if (r) t += ',';
            t += "{\"id\":" + std::to_string(seed * 100000 + r) + ",\"name\":\"row " + std::to_string(seed) +
                 "-" + std::to_string(r) + "\",\"list\":[" + std::to_string(r % 7) + "," + std::to_string(seed) +
                 "]}";
        }
        return t + "]}";
    };
    std::vector<std::string> texts;
    for (int seed = 1; seed <= 4; ++seed) texts.push_back(table(seed));
    // Makes sure the texts are over 512 KiB; smaller ones might not reach the handling of large
    // blocks.
    ASSERT_GT(texts[0].size(), size_t{512} << 10);
    std::vector<std::thread> threads;
    // One counter for each thread, so they need neither a lock nor atomics.
    std::vector<int> mismatches(texts.size(), 0);
    for (size_t t = 0; t < texts.size(); ++t) {
        threads.emplace_back([&, t] {
            Ptr kept;
            for (int k = 0; k < 6; ++k) {
                // Each thread starts with a different text and moves on by one each round, so the
                // threads work on different tables in the same round.
                const std::string& text = texts[(t + static_cast<size_t>(k)) % texts.size()];
                Ptr value = SocketJSONObject::Create(text);
                if (value->Print() != text) ++mismatches[t];
                // Prints the tree of the round before, after the new parse, to see that the new
                // one did not write over its memory. In the first round `kept` is null and the
                // index is not computed.
                if (kept && kept->Print() != texts[(t + static_cast<size_t>(k) - 1) % texts.size()]) ++mismatches[t];
                // Lets go of the older tree, whose blocks may then be used by the next parse.
                kept = value;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : mismatches) EXPECT_EQ(count, 0);
}

// Small parses reuse blocks kept by the thread that freed them: trees handed to another thread
// and dropped there, or dropped while their thread ends, leave later trees whole.
TEST_F(SocketJSONObjectTest, SmallParsesReuseMemoryAcrossThreadsWithoutMixingTrees) {
    // Sixty arrays of growing length, from 40 elements to 40 + 59 * 37 = 2223. Each element names
    // its text and position, so a mix-up shows.
    std::vector<std::string> texts;
    for (int n = 0; n < 60; ++n) {
        std::string t = "[";
        for (int k = 0; k < 40 + n * 37; ++k) t += (k ? ",\"" : "\"") + std::to_string(n) + "-" + std::to_string(k) + "\"";
        texts.push_back(t + "]");
    }
    const auto text = [&texts](int n) -> const std::string& { return texts[static_cast<size_t>(n)]; };
    // Holds one tree until the producer thread is destroying its thread-local objects.
    struct Late {
        Ptr value;
    };
    std::vector<Ptr> handed;
    std::mutex handedMutex;
    // A plain counter is enough: the producer is joined before the consumer starts, and the main
    // thread counts only after both.
    int mismatches = 0;
    std::thread producer([&] {
        // Made before the thread's first parse, so destroyed after its kept blocks at the exit.
        thread_local Late late;
        for (int n = 0; n < 60; ++n) {
            Ptr v = SocketJSONObject::Create(text(n));
            if (v->Print() != text(n)) ++mismatches;
            // Odd numbers are handed on and so live until the consumer drops them; even ones are
            // freed here at the end of their round.
            if (n % 2) {
                std::lock_guard<std::mutex> lock(handedMutex);
                handed.push_back(v);
            }
        }
        // Released only when the thread ends, which tests freeing a tree after the thread's kept
        // blocks are gone.
        late.value = SocketJSONObject::Create(text(3));
    });
    producer.join();
    std::thread consumer([&] {
        // Thirty trees were handed over, so the consumer parses the first thirty texts between its
        // releases.
        for (size_t k = 0; k < handed.size(); ++k) {
            handed[k].reset();  // its blocks go to this thread's cache
            const Ptr v = SocketJSONObject::Create(text(static_cast<int>(k)));
            if (v->Print() != text(static_cast<int>(k))) ++mismatches;
        }
    });
    consumer.join();
    // Parses each text once more on the main thread, when both other threads and their kept blocks
    // are gone.
    for (int n = 0; n < 60; ++n)
        if (SocketJSONObject::Create(text(n))->Print() != text(n)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
}

// Trees the program builds take blocks each thread keeps from the trees it dropped: trees handed
// to another thread and dropped there, or dropped while their thread ends, leave later trees whole.
TEST_F(SocketJSONObjectTest, BuiltTreesReuseMemoryAcrossThreadsWithoutMixingTrees) {
    // Members of every list size up to past the kept sizes, keys short and long.
    const auto build = [](int n) {
        // Row k gets k + 1 named members, then a list of k texts. The root's keys are 1 to 20
        // characters long and repeat from the twenty-first row on.
        Ptr root = SocketJSONObject::obj();
        for (int k = 0; k < n; ++k) {
            Ptr row = SocketJSONObject::obj();
            // The values contain n, so rows from trees of different sizes do not look alike.
            for (int m = 0; m <= k; ++m) row->AddField("member number " + std::to_string(m), n * 1000 + m);
            Ptr list = SocketJSONObject::arr();
            for (int m = 0; m < k; ++m) list->Add("t" + std::to_string(n) + "-" + std::to_string(m));
            row->AddField("l", list);
            root->AddField(std::string(static_cast<size_t>(k % 20) + 1, 'k'), row);
        }
        return root;
    };
    // Built on the main thread before the others start, and only read by them afterwards.
    std::vector<std::string> expected;
    for (int n = 0; n < 40; ++n) expected.push_back(build(n)->Print());
    struct Late {
        Ptr value;
    };
    std::vector<Ptr> handed;
    int mismatches = 0;
    std::thread producer([&] {
        // Made before the thread's first tree, so destroyed after its kept blocks at the exit.
        thread_local Late late;
        for (int n = 0; n < 40; ++n) {
            Ptr v = build(n);
            if (v->Print() != expected[static_cast<size_t>(n)]) ++mismatches;
            // Needs no lock, since the consumer starts only after the producer has been joined.
            if (n % 2) handed.push_back(v);
        }
        // Dropped while the thread ends, after the blocks it kept have been given back.
        late.value = build(30);
    });
    producer.join();
    std::thread consumer([&] {
        for (size_t k = 0; k < handed.size(); ++k) {
            // Printed before the release, since the handle is empty afterwards.
            const std::string before = handed[k]->Print();
            handed[k].reset();  // its blocks go to this thread's lists
            if (build(static_cast<int>(k))->Print() != expected[k]) ++mismatches;
            // Only odd numbers were handed over, so entry k was built with n = 2 * k + 1.
            if (before != expected[2 * k + 1]) ++mismatches;
        }
    });
    consumer.join();
    EXPECT_EQ(mismatches, 0);
}

// Scalars become texts and keep the order of the members; a true value is written "True". A member
// that is a container is left out with a warning, and the rest is still returned.
TEST_F(SocketJSONObjectTest, ToDictionaryGivesTextsOfScalars) {
    const Ptr v = SocketJSONObject::Create(R"({"t":true,"n":2.5,"o":{},"i":12345678901234,"s":"x"})");
    const auto d = v->ToDictionary();
    ASSERT_TRUE(d);
    std::vector<std::pair<std::string, std::string>> entries(d->begin(), d->end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{
                           {"t", "True"}, {"n", "2.5"}, {"i", "12345678901234"}, {"s", "x"}}));
    EXPECT_TRUE(Logged(kWarning, "Omitting object: o in dictionary conversion"));

    // Anything but an object has no keys, so the result is empty instead of an empty dictionary.
    EXPECT_FALSE(SocketJSONObject::Create("[1]")->ToDictionary());
    EXPECT_TRUE(Logged(kWarning, "Tried to turn non-Object SokectJSONObject into a dictionary"));
    // A dictionary holds one value for a key, so an object with a repeated key is refused as a
    // whole, unlike the tree, which keeps both.
    EXPECT_FALSE(SocketJSONObject::Create(R"({"a":1,"a":2})")->ToDictionary());
    EXPECT_TRUE(LoggedContaining("Repeated key"));
}

// ---- pretty print and depth -------------------------------------------------------------------

TEST_F(SocketJSONObjectTest, PrettyPrintIndentsWithTabs) {
    const Ptr v = SocketJSONObject::Create(R"({"a":1,"b":[2]})");
    // Each level adds one tab, and the closing bracket stands at the level of its container.
    EXPECT_EQ(v->Print(true), "{\n\t\"a\":1,\n\t\"b\":[\n\t\t2\n\t]\n}");
    EXPECT_EQ(v->ToString(true), v->Print(true));
    // An empty container stays on one line even in the pretty form.
    EXPECT_EQ(SocketJSONObject::Create("{}")->Print(true), "{}");
    std::string builder = "x=";
    SocketJSONObject::Create("[1]")->Stringify(1, builder);
    // The text is appended, so what the string held before stays in front.
    EXPECT_EQ(builder, "x=[1]");
}

// Builds a chain of arrays with the innermost one empty. The root counts as a level, so 1 gives a
// single empty array.
Ptr NestedArrays(int levels) {
    Ptr root = SocketJSONObject::arr();
    Ptr at = root;
    for (int k = 1; k < levels; ++k) {
        Ptr next = SocketJSONObject::arr();
        at->Add(next);
        at = next;
    }
    return root;
}

// With the root at depth 0, the printer goes down to depth 100, which makes 101 levels. The 102nd
// is left out and logged, so 102 and 101 levels print the same.
TEST_F(SocketJSONObjectTest, PrinterStopsPastMaxDepth) {
    const std::string printed = NestedArrays(102)->Print();
    EXPECT_EQ(printed, std::string(101, '[') + std::string(101, ']'));
    EXPECT_TRUE(Logged(kLog, "reached max depth!"));
    EXPECT_EQ(NestedArrays(101)->Print(), printed);
}

// The parser stops at the same level as the printer, so what it keeps can be printed in full. The
// warning comes from reading, and printing the result again logs nothing about depth.
TEST_F(SocketJSONObjectTest, ParserKeepsNoMoreLevelsThanThePrinter) {
    const std::string deep = std::string(150, '[') + std::string(150, ']');
    const std::string printed = Reprint(deep);
    EXPECT_EQ(printed, std::string(101, '[') + std::string(101, ']'));
    EXPECT_TRUE(LoggedContaining("deeper than 100"));
    lines.clear();
    EXPECT_EQ(Reprint(printed), printed);
    EXPECT_FALSE(Logged(kLog, "reached max depth!"));
}

TEST_F(SocketJSONObjectTest, HugeNestingNeitherCrashesNorRecursesWithoutBound) {
    // Unclosed arrays, unclosed objects, nested members, texts opened over and over, and a
    // well-formed nest. One call per level on 100000 levels could use up the stack.
    const std::vector<std::string> texts = {
        std::string(100000, '['),
        std::string(100000, '{'),
        [] {
            std::string t;
            for (int k = 0; k < 100000; ++k) t += R"({"a":)";
            return t;
        }(),
        [] {
            std::string t;
            for (int k = 0; k < 50000; ++k) t += "[\"";
            return t;
        }(),
        std::string(100000, '[') + "1" + std::string(100000, ']'),
    };
    // The exact result is left open; it only has to print to a text that reads back the same.
    for (const auto& text : texts) {
        const Ptr v = SocketJSONObject::Create(text);
        const std::string printed = v->Print();
        EXPECT_EQ(Reprint(printed), printed);
    }
}

// ---- round trips ------------------------------------------------------------------------------

TEST_F(SocketJSONObjectTest, EveryPrefixOfADocumentReadsAndPrintsStably) {
    // Written in the printer's own form, without blanks and with numbers as it prints them, so the
    // whole document must come back unchanged.
    const std::string doc =
        R"({"user":{"id":9007199254740993,"name":"n\"ick\\","tags":["a","b",[]]},"rate":0.125,)"
        R"("ok":true,"none":null,"list":"1|2|3","nested":[{"x":-1.5E-07},{"y":"\u00e9"}]})";
    // Runs from the empty text up to and including the whole, so the cut falls inside strings,
    // escapes, numbers and words.
    for (size_t n = 0; n <= doc.size(); ++n) {
        const std::string printed = Reprint(doc.substr(0, n));
        ASSERT_EQ(Reprint(printed), printed) << n;
    }
    EXPECT_EQ(Reprint(doc), doc);
}

TEST_F(SocketJSONObjectTest, AnyTextReadsToAValueThatPrintsStably) {
    // Mostly characters that mean something to the parser, with a control character and bytes
    // above ASCII among them. Quotes appear twice and so come up more often.
    const std::string alphabet = "[]{}\",:\\ \t\n1-.eEtrunl\"ax\x01\xc3\xa9";
    // A fixed seed gives the same sequence in each run, so a failing text can be found again.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const size_t length = rng() % 48;
        for (size_t k = 0; k < length; ++k) text += alphabet[rng() % alphabet.size()];
        // Some rounds start inside an array and some inside a key, since random text alone seldom
        // gets far into a container.
        if (round % 7 == 0) text = "[" + text;
        if (round % 5 == 0) text = "{\"" + text;
        const std::string printed = Reprint(text);
        ASSERT_EQ(Reprint(printed), printed) << text;
    }
}

// Plain JSON is read by a quicker path than the tolerant scan; both must give the same tree and
// the same warnings. A caller's depth limit above what printing allows reads the same values,
// but always through the tolerant scan.
TEST_F(SocketJSONObjectTest, QuickReadingMatchesTheTolerantScan) {
    // The first five texts must stay first and must not be empty: the random rounds below choose
    // from them to make damaged copies.
    std::vector<std::string> texts = {
        R"({"a":1,"b":[1,2.5,-3,"x"],"c":{"d":true,"e":null}})",
        R"([{"id":1,"n":"a"},{"id":2,"n":"b"},{"id":3,"m":"c"},{"n":"d","id":4},{"id":5}])",
        R"([{"k":1,"k2":2},{"k":1},{"k":1,"k2":2,"k3":3},{"k\\":1},{"k":{"k":[{"k":1}]}}])",
        "{ \"a\" :\t1 ,\r\n\"b\" : [ ] , \"c\" : { } }",
        R"([123456789012345678,1234567890123456789,12345678.1234567,1.12345678901234567,-0,-0.5,00012])",
        R"([1e5,1E+300,1e400,-1e-400,.5,5.,+1,0x10,Infinity,-Infinity,NaN,TRUE,False,NULL,nul])",
        R"(["INFINITY","NEGINFINITY","NaN","a\"b","a\\","\u00e9"])",
        R"([1,,2],[1,],{"a":1,},{,})",
        R"({"a" 1},{"a":1 "b":2},{"a":"x" "y"},{"a":[1] x,"b":2},["a" "b"],[1 2])",
        R"({"a":1]}, [1,2}, {"a":{"b":1]}, [{]}])",
        R"([1,2,{"a":[1,2)",
        R"({"a":1,"b":"unterminated)",
        R"([1\,2],{"a\\":1},{a:1},{"a"::1},{"a":1:2})",
        "[1\v,2\f]",
        // One digit followed by each kind of byte (one digit is read on its own).
        "[1.5,2e3,3E-1,4a,-5,6.,7:,8/,9\x80,0,-,1-,2+,3 ,4\t]",
        R"({"k":1,"k":2,"k":{"k":3}})",
    };
    std::string deep;
    // Two levels per round make 240, well past the 101 that are kept, so the handling of depth is
    // compared too.
    for (int k = 0; k < 120; ++k) deep += "[{\"a\":";
    deep += "1";
    for (int k = 0; k < 120; ++k) deep += "}]";
    texts.push_back(deep);
    // Every level gives the quick reading up after its child: nothing may be read again (that
    // would take time exponential in the depth).
    std::string stops;
    for (int k = 0; k < 90; ++k) stops += k % 2 ? "{\"a\":" : "[";
    stops += "1";
    // Closes the levels in reverse order, with a stray x before each bracket. That is what makes
    // the quick reading give up at each level.
    for (int k = 89; k >= 0; --k) stops += k % 2 ? " x}" : " x]";
    texts.push_back(stops);
    const std::string alphabet = "[]{}\",:\\ \t\n1-.eEtrunl\"ax0123456789";
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        // Mostly plain JSON with a few damaged characters.
        std::string text = texts[rng() % 5];
        // Changes none, one or two characters, so about a third of these texts stay undamaged.
        for (unsigned k = 0, n = rng() % 3; k < n; ++k)
            text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        texts.push_back(text);
    }
    // Texts that stop in the middle of a number, a string or a key, where looking ahead could go
    // past the end.
    texts.insert(texts.end(), {"[3", "[-", "[1.", "[1.5", "{\"a\":12345678", "[\"a", "{\"a\""});
    for (const std::string& text : texts) {
        // Read from memory that ends with the text, so that a read past it is caught.
        const auto exact = std::make_unique<char[]>(text.size());
        // No zero byte follows the copied characters, unlike in a `std::string`.
        std::copy(text.begin(), text.end(), exact.get());
        lines.clear();
        const std::string quick =
            SocketJSONObject::Create(std::string_view(exact.get(), text.size()))->Print();
        // Copied before `lines` is cleared for the second reading.
        const auto quickLines = lines;
        lines.clear();
        const std::string scanned = SocketJSONObject::Create(text, 1000)->Print();
        ASSERT_EQ(quick, scanned) << text;
        // Compares level, text and order of the messages, not only their number.
        ASSERT_EQ(quickLines, lines) << text;
    }
}

// Joins up to seven pieces that need care when printed: quotes, backslashes, control characters
// and brackets. A backslash may land before "u00e9", and that must stay plain text instead of
// turning into an escape.
std::string RandomText(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "a", "Z", " ", "\"", "\\", "\n",    "\t",  "\x02", "/", "\xed\x95\x9c",
        "{", "]", ",", ":",  "|",  "u00e9", "\\u", "NaN",  "1"};
    std::string text;
    const size_t n = rng() % 8;
    for (size_t k = 0; k < n; ++k) text += pieces[rng() % pieces.size()];
    return text;
}

// From depth 5 on only the six scalar kinds are drawn, which ends the recursion; above that, three
// of the nine choices are containers.
Ptr RandomTree(std::mt19937& rng, int depth) {
    const unsigned pick = depth >= 5 ? rng() % 6 : rng() % 9;
    switch (pick) {
        case 0:
            return SocketJSONObject::Create();
        case 1:
            return SocketJSONObject::Create(rng() % 2 == 0);
        case 2:
            // The factors are below 2^31 and 2^32, so the product fits into 63 bits; taking away 7
            // gives a negative number when it is zero.
            return SocketJSONObject::Create(static_cast<int64_t>(rng() >> 1) * static_cast<int64_t>(rng()) -
                                            7);
        case 3:
            // Scales by a power of two between -80 and 39, to reach both very small and large
            // numbers.
            return SocketJSONObject::Create(
                std::ldexp(static_cast<double>(rng()), static_cast<int>(rng() % 120) - 80));
        case 4:
            // Goes through a float first, which gives doubles with more digits than the printer
            // writes.
            return SocketJSONObject::Create(static_cast<double>(static_cast<float>(rng() % 1000) / 7.0f));
        case 5: {
            std::string text = RandomText(rng);
            if (text == "NaN") text = "NaN!";  // the quoted word reads as a number
            return SocketJSONObject::StringObject(text);
        }
        case 6:
        case 7: {
            auto o = SocketJSONObject::obj();
            const unsigned n = rng() % 5;
            // Random names may be empty or repeat within one object, and both must survive the
            // round trip.
            for (unsigned k = 0; k < n; ++k) o->AddField(RandomText(rng), RandomTree(rng, depth + 1));
            return o;
        }
        default: {
            auto a = SocketJSONObject::arr();
            const unsigned n = rng() % 5;
            for (unsigned k = 0; k < n; ++k) a->Add(RandomTree(rng, depth + 1));
            return a;
        }
    }
}

// Compares two trees part by part, going down through their children. A failed `ASSERT` leaves
// only the current call, so the comparison of other branches goes on.
void ExpectSameTree(const SocketJSONObject& a, const SocketJSONObject& b) {
    ASSERT_EQ(a.type(), b.type()) << a.Print() << " vs " << b.Print();
    switch (a.type()) {
        case Type::NUMBER:
            // Printing rounds to fifteen digits, so the doubles themselves may differ after a
            // round trip while their texts may not.
            EXPECT_EQ(a.Print(), b.Print());
            break;
        case Type::STRING:
            EXPECT_EQ(a.str(), b.str());
            break;
        case Type::BOOL:
            EXPECT_EQ(a.b(), b.b());
            break;
        case Type::OBJECT:
        case Type::ARRAY:
            // Arrays are compared by their children alone; names count only for objects, where
            // their order matters too.
            if (a.type() == Type::OBJECT) {
                EXPECT_EQ(Keys(a), Keys(b));
            }
            // Must hold before the loop, which indexes both lists up to the count of `a`.
            ASSERT_EQ(a.Count(), b.Count());
            for (int k = 0; k < a.Count(); ++k)
                ExpectSameTree(*a.list()[static_cast<size_t>(k)], *b.list()[static_cast<size_t>(k)]);
            break;
        // The kind alone decides here, as for null, so there is nothing more to compare.
        default:
            break;
    }
}

TEST_F(SocketJSONObjectTest, GeneratedTreesSurvivePrintAndParse) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        auto root = SocketJSONObject::obj();
        // Placed under a member, so that the text is an object even when the random tree is a
        // single scalar.
        root->AddField("tree", RandomTree(rng, 0));
        const std::string printed = root->Print();
        const Ptr back = SocketJSONObject::Create(printed);
        ExpectSameTree(*root, *back);
        EXPECT_EQ(back->Print(), printed);
        // The tabs and line breaks of the pretty form must read back to the same values as the
        // compact one.
        EXPECT_EQ(SocketJSONObject::Create(root->Print(true))->Print(), printed);
    }
    // What the printer writes must be read without complaint; a single line logged in any round
    // fails here.
    EXPECT_TRUE(lines.empty());
}

// Works without the fixture, which would put its own sink in place of the default one.
TEST(BaseLogSink, DefaultSinkWritesToStandardError) {
    base::SetLogSink({});
    // Has to start before the message is written; reading the captured text below ends it and
    // restores the stream.
    testing::internal::CaptureStderr();
    base::WriteLog(base::LogLevel::Warning, "careful");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: careful\n");
}

}  // namespace

}  // namespace socket_json_object_test
