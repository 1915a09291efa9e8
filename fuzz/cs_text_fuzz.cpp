// The C# texts of the tables: a format string with every kind of argument, number and date
// parsing of the same text. Input: the format, a line break, the value text.
#include <stdexcept>
#include <string>

#include "FuzzInput.h"
#include "base/CsDateTime.h"
#include "base/CsFormat.h"
#include "base/SocketJSONObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const auto [format, value] = fuzz::NameAndText(fuzz::Bytes(data, size));
    namespace F = base::CsFormat;
    const auto date = base::DateTime::TryCreate(2024, 2, 29, 23, 59, 58);
    try {
        (void)F::Format(format, 7, -1234567.891, std::string(value), *date, base::TimeSpan::FromHours(-26.5),
                        int64_t{-9007199254740993}, 0.1f, true, 'x');
    } catch (const std::exception&) {
        // A malformed format is an error the caller sees, as String.Format throws.
    }
    for (const auto& arg :
         {F::Arg(-42), F::Arg(3.5e300), F::Arg(1.5f), F::Arg(*date), F::Arg(base::TimeSpan::FromDays(-3.25)),
          F::Arg(uint64_t{18446744073709551615ULL})}) {
        try {
            (void)F::ToString(arg, format);
        } catch (const std::exception&) {
        }
    }
    (void)F::ParseInt32(value);
    (void)F::ParseInt64(value);
    (void)F::ParseFloat(value);
    (void)F::ParseDouble(value);
    auto cell = SocketJSONObject::obj();
    cell->AddField("d", value);
    (void)cell->GetFieldDateTime("d");
    return 0;
}
