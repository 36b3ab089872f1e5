/*
 * Keeps the latest lines and the latest faults in two bounded lists, and writes lines to stderr. A
 * fault goes into both lists, so taking the faults or clearing the lines leaves the other list as
 * it was.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace jovra {

namespace {

constexpr std::size_t kKeptLines = 500;

std::deque<std::string> lines;
std::deque<std::string> faults;

void Remember(std::deque<std::string>& list, std::string line) {
    if (list.size() == kKeptLines) list.pop_front();
    list.push_back(std::move(line));
}

std::string Bounded(std::string line) {
    if (line.size() <= kLongestLogLine) return line;
    // The ellipsis takes three bytes in UTF-8, so the cut starts at 4093 and moves back to the
    // start of a character.
    std::size_t end = kLongestLogLine - std::string_view("…").size();
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xc0) == 0x80) --end; // Not inside a character.
    line.resize(end);
    return line.append("…");
}

} // namespace

void Log(std::string line) {
    // Cut before the comparison below, since the kept lines are cut too and a long repeat would
    // otherwise never match.
    line = Bounded(std::move(line));
    // Something that goes wrong every frame would otherwise flood the terminal.
    if (lines.empty() || lines.back() != line) std::fprintf(stderr, "%s\n", line.c_str());
    Remember(lines, std::move(line));
}

void LogFault(const std::string& line) {
    Remember(faults, Bounded(line));
    Log("Error: " + line);
}

const std::deque<std::string>& LogLines() {
    return lines;
}

bool WasLogged(std::string_view text) {
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::deque<std::string> TakeFaults() {
    return std::exchange(faults, {});
}

void ClearLog() {
    lines.clear();
}

} // namespace jovra
