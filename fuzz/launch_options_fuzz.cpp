// The client's command line: any words are taken or refused with a reason, never a crash.
// Input: the arguments, one per line.
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "app/ClientOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    std::vector<std::string> args;
    const std::string_view input = fuzz::Bytes(data, size);
    size_t from = 0;
    while (from < input.size()) {
        size_t end = input.find('\n', from);
        if (end == std::string_view::npos) end = input.size();
        args.emplace_back(input.substr(from, end - from));
        from = end + 1;
    }
    std::vector<std::string> problems;
    const ClientOptions options = ClientOptions::Parse(args, problems);
    if (options.seconds && !(*options.seconds >= 0)) __builtin_trap();
    if (options.frames && *options.frames < 0) __builtin_trap();
    if (!problems.empty()) (void)ClientOptions::UsageError(problems);
    return 0;
}
