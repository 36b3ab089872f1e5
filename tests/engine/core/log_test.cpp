/*
 * Feeds the log two texts of megabytes and a short one, and checks that the long ones are cut to
 * the limit in the stored lines, on stderr and among the faults, while the short one stays whole.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace jovra {
namespace {

TEST(Log, ALineThatQuotesAHugeTextIsCutShortBetweenCharacters) {
    std::string accents = "Unknown type: ";
    for (int i = 0; i < 1 << 20; ++i) accents += "é";
    const std::string huge = "Unknown type: " + std::string(8 << 20, 'x');
    for (const std::string& line : {huge, accents}) {
        testing::internal::CaptureStderr();
        Log(line);
        const std::string written = testing::internal::GetCapturedStderr();
        const std::string& kept = LogLines().back();
        const std::size_t end = kept.size() - std::string_view("…").size();
        EXPECT_LE(kept.size(), kLongestLogLine);
        EXPECT_TRUE(kept == line.substr(0, end) + "…") << kept.substr(end - 10);
        // This is the first byte dropped. In UTF-8 a byte of the form 10xxxxxx continues a
        // character, so finding one here would mean that its start was kept.
        EXPECT_NE(static_cast<unsigned char>(line[end]) & 0xc0, 0x80) << "cut inside a character";
        EXPECT_EQ(written, kept + "\n");
    }

    LogFault(huge);
    EXPECT_LE(TakeFaults().back().size(), kLongestLogLine);
    EXPECT_LE(LogLines().back().size(), kLongestLogLine);

    Log("Loading icon");
    EXPECT_EQ(LogLines().back(), "Loading icon");
}

} // namespace
} // namespace jovra
