// Generated JSON inputs shared by the JSON benchmarks: a table file of the pipeline's shape
// (sheets of 2000 rows with ids, 64-bit uids, rates, Korean and escaped names, reward lists).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace bench_inputs {

// The same seed and size give the same text, as each random choice is a plain remainder of the
// generator's output. The size is tested only between sheets, so bytes is a minimum: the last
// sheet is finished whole, and 0 gives "{}".
inline std::string MakeTableText(uint32_t seed, size_t bytes) {
    std::mt19937 rng(seed);
    // The words go into the text as they stand, so quotes and newlines are already in their
    // JSON-escaped form here.
    const char* words[] = {"Sword", "of",   "the",   "\\\"North\\\"", "검", "의",
                           "빛",    "Fire", "Guard", "\\n",           "Lv"};
    std::string t;
    // The extra 1 MiB leaves room for the sheet that runs past bytes.
    t.reserve(bytes + (1 << 20));
    t += '{';
    for (int sheet = 0; t.size() < bytes; ++sheet) {
        if (sheet > 0) t += ',';
        t += "\"sheet" + std::to_string(sheet) + "\":[";
        for (int row = 0; row < 2000; ++row) {
            if (row > 0) t += ',';
            t += "{\"id\":" + std::to_string(100000 + row);
            // The base is 2^53 + 1, the first whole number a double cannot hold, so reading uids
            // through a double would lose digits.
            t += ",\"uid\":" + std::to_string(int64_t{9007199254740993} + rng());
            t += ",\"rate\":" + std::to_string(static_cast<double>(rng() % 100000) / 1000.0);
            t += ",\"grade\":" + std::to_string(rng() % 7);
            t += ",\"name\":\"";
            for (unsigned w = 0, n = 1 + rng() % 4; w < n; ++w) {
                if (w > 0) t += ' ';
                t += words[rng() % std::size(words)];
            }
            t += "\",\"rewards\":\"";
            for (unsigned k = 0, n = 1 + rng() % 6; k < n; ++k) {
                if (k > 0) t += '|';
                t += std::to_string(rng() % 50000);
            }
            t += "\",\"open\":";
            t += rng() % 2 ? "true" : "false";
            t += ",\"cost\":" + std::to_string(rng() % 1000) + ".5";
            t += ",\"desc\":\"text_key_" + std::to_string(rng() % 100000) + "\"}";
        }
        t += ']';
    }
    t += '}';
    return t;
}

}  // namespace bench_inputs
