// The layout check's findings that other changes are still mending, read from
// tests/day/known_findings.txt: one a line, "screen | a part of the finding's line | who mends it",
// '#' a comment. A road's report (layout-check.txt) is clean when every finding it holds is listed.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct KnownFinding {
    std::string screen;  // a part of the picture's name
    std::string part;    // a part of the finding's line
    std::string owner;
    bool met = false;
};

// The table's rows; an unreadable table or a malformed row is named in `problems`.
inline std::vector<KnownFinding> ReadKnownFindings(std::string* problems) {
    std::vector<KnownFinding> known;
    std::ifstream in(std::string(TOV_PEERS_DIR) + "/../day/known_findings.txt");
    if (!in) *problems += "tests/day/known_findings.txt cannot be read\n";
    auto trim = [](std::string t) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        while (!t.empty() && t.front() == ' ') t.erase(0, 1);
        return t;
    };
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t a = line.find(" | "), b = a == std::string::npos ? a : line.find(" | ", a + 3);
        if (b == std::string::npos) {
            *problems += "not a row: " + line + "\n";
            continue;
        }
        known.push_back({trim(line.substr(0, a)), trim(line.substr(a + 3, b - a - 3)), trim(line.substr(b + 3))});
    }
    return known;
}

// The findings of a report the table does not list ("picture: finding" lines), with the table's
// own problems; `screens` counts the report's pictures. Rows nothing matched are printed.
inline std::string UnlistedFindings(const std::string& report, size_t* screens = nullptr) {
    std::vector<std::pair<std::string, std::string>> findings;  // the picture, the finding
    std::string picture;
    size_t pictures = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("total: ", 0) == 0) continue;
        if (line.rfind("  ", 0) == 0) {
            findings.emplace_back(picture, line);
        } else if (line.size() > 4 && line[3] == '-' && (line.ends_with(": ok") || line.ends_with(" findings"))) {
            ++pictures;
            picture = line.substr(0, line.rfind(": "));
        } else if (!findings.empty()) {
            findings.back().second += " " + line;  // a wrapped text goes on over the next lines
        }
    }
    if (screens) *screens = pictures;
    std::string unlisted;
    std::vector<KnownFinding> known = ReadKnownFindings(&unlisted);
    for (const auto& [where, line] : findings) {
        bool listed = false;
        for (KnownFinding& k : known) {
            if (where.find(k.screen) == std::string::npos || line.find(k.part) == std::string::npos) continue;
            k.met = listed = true;
        }
        if (!listed) unlisted += where + ":" + line + "\n";
    }
    for (const KnownFinding& k : known)
        if (!k.met) std::cout << "[ known    ] not found on this run: " << k.screen << " | " << k.part << "\n";
    return unlisted;
}

// A fresh folder for a road's pictures (--screenshot), named after the road and this process.
inline std::filesystem::path FreshShotsDir(const std::string& road) {
    const auto dir = std::filesystem::temp_directory_path() / ("tov-" + road + "-shots-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// The unlisted findings of the pictures a road left in `shots`; "no layout check" when it wrote none.
inline std::string ShotsFindings(const std::filesystem::path& shots) {
    std::ifstream in(shots / "layout-check.txt");
    if (!in) return "no layout check in " + shots.string();
    std::stringstream report;
    report << in.rdbuf();
    return UnlistedFindings(report.str());
}
