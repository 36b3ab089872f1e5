#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>
#include <utility>

namespace jovra {

/// The most bytes of one line that the log keeps and writes: one that quotes a file could be megabytes.
inline constexpr std::size_t kLongestLogLine = 4096;

/// Writes a line to the engine log, cut short with an ellipsis beyond `kLongestLogLine`.
void Log(std::string line);

template <class First, class... Rest>
void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Log(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

/// Logs a mistake of the program itself, such as the use of a dead reference. Tests fail on any.
void LogFault(const std::string& line);

/// The latest lines of this run, oldest first.
const std::deque<std::string>& LogLines();

/// Whether one of the latest lines contains `text`.
bool WasLogged(std::string_view text);

/// The latest faults since the previous call.
std::deque<std::string> TakeFaults();

void ClearLog();

} // namespace jovra
