/*
 * Checks that the JSON reader stops at its limits, counts its memory honestly and reports faults
 * in a readable way. Replaced global allocation functions keep a running total and a peak of the
 * heap, and `PeakGrowth` turns these into what one call took. Tests compare that figure with the
 * cost in the reader's own `JsonTally`, whose character count also shows how early a text was
 * refused. In a sanitized build the replacements are left out, and the checks that need them are
 * skipped.
 */
#include "engine/io/folders.h"
#include "engine/io/json.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

// A sanitizer brings an allocator of its own, whose blocks are not those that the reader counts, and keeps the global
// allocation functions to itself.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define JOVRA_SANITIZED_HEAP
#endif
#endif

// The heap that this program takes, and the most it took since the last reset, as the allocator counts it.
namespace {
// Atomic because allocations may come from any thread.
std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

/// A block's size with its header.
[[maybe_unused]] std::size_t Taken(void* memory) {
    // The usable size leaves out the size field that glibc keeps before each block. On a 64-bit
    // system a block with 24 usable bytes counts as 32.
    return malloc_usable_size(memory) + sizeof(std::size_t);
}
} // namespace

#ifndef JOVRA_SANITIZED_HEAP
// The array forms of new and delete call the plain ones by default, so arrays are counted as well.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    // The sum is taken from the addition itself, so `now` is the total right after this block even
    // if other threads allocate meanwhile.
    const std::size_t now = heapNow += Taken(memory);
    // Raises the peak to `now` unless it is already as high. A failed exchange loads the current
    // peak into `peak`, so the condition is tested afresh and a higher value from another thread
    // is kept.
    for (std::size_t peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
    }
    return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // Without this, a null pointer would still take the size of a header off the total.
    if (!memory) return;
    // Must come before the block is freed, as its size cannot be asked for afterwards.
    heapNow -= Taken(memory);
    std::free(memory);
}
// The size given is not used: the block is measured as it was on allocation, so the two amounts
// cancel out.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
#endif

namespace jovra {
namespace {

using Kind = JsonFault::Kind;

#ifdef JOVRA_SANITIZED_HEAP
constexpr bool kCountsHeap = false;
#else
constexpr bool kCountsHeap = true;
#endif

/// The most that the heap grew by while `read` ran.
template <class Read>
std::size_t PeakGrowth(Read read) {
    // What is already on the heap does not count: with 100 bytes before and a peak of 700 the
    // result is 600, even if all is freed again. Calls must not be nested, since the inner one
    // would reset the peak that the outer one reads.
    const std::size_t before = heapNow;
    heapPeak = before;
    read();
    return heapPeak - before;
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

/// A list of `count` copies of `item`, in an object.
std::string ListOf(std::string_view item, std::size_t count) {
    // Each item brings its own comma and the last comma is dropped: "7" twice becomes "7,7," and
    // then {"list":[7,7]}. `count` must be at least 1, or there is no character to drop.
    std::string text = Repeated(std::string(item) + ",", count);
    text.pop_back();
    return R"({"list":[)" + text + "]}";
}

// Takes nothing from the document, so the result depends on the reader and its limits alone.
const detail::JsonWalk kNoWalk = [](JsonCursor&) {};

struct Notes {
    std::string type;
    float scale = 1;
    Bytes icon;
    JSON_FIELDS(type, scale, icon)
};

TEST(JsonReading, WhatPassesABoundIsRefusedBeforeItsEndWithItsFieldAndAShortQuote) {
    // Over a million, far past every bound, so a reader that went on to the end would show in the
    // count of characters.
    const std::size_t kLong = 1 << 20;
    const std::size_t kBound = 4096;
    const std::size_t kShortBound = 16;
    struct Case {
        std::string text;
        Kind kind;
        std::string described;
        // Three bounds leave room for the list of numbers: 4096 items of two characters, after 9
        // for the opening, are 8201, out of some two million.
        std::size_t readAtMost = 3 * kBound; ///< Characters, for a text that is refused.
    };
    // The second text is given just 64 characters: its opening takes 19 and the bound for "type"
    // allows 16 more, so the general bound of 4096 would not stop it in time.
    const std::vector<Case> cases{
        {R"({"picture":")" + std::string(kLong, 'p') + R"("})", Kind::TextTooLong,
         "\"picture\" is a text longer than 4096 characters"},
        {R"({"scale":2,"type":")" + std::string(kLong, 't') + R"("})", Kind::TextTooLong,
         "\"type\" is a text longer than 16 characters", 64},
        {R"({")" + std::string(kLong, 'a') + R"(":1})", Kind::KeyTooLong,
         "a key \"" + std::string(40, 'a') + "…\" is longer than any field's name"},
        {R"({"scale":1)" + std::string(kLong, '0') + "}", Kind::NumberTooLong,
         "\"scale\" holds a number longer than any number needs"},
        {R"({"icon":[)" + Repeated("1,", kLong) + "1]}", Kind::ListTooLong,
         "\"icon\" is a list longer than 4096 items"},
        {"{\n\"type\": \"a\",\n  \"scale\" 2}", Kind::Broken, "Broken JSON at line 3, column 12"},
        // A field's own bound holds for its value alone: not for the texts in a list or an object under its key, nor
        // for a text "type" or the value of the key after it.
        {R"({"type":")" + std::string(kShortBound, 't') + R"(","note":"type","tag":")" + std::string(100, 'g') +
             R"(","list":{"type":[")" + std::string(100, 'l') + R"("]},"deep":{"type":{"a":")" + std::string(100, 'a') +
             R"("}},"count":{"type":7,"name":")" + std::string(100, 'n') + R"("}})",
         Kind::None, ""},
    };
    const std::array shortTexts{JsonShortText{"type", kShortBound}};
    for (const Case& each : cases) {
        JsonTally tally;
        const JsonFault fault =
            ReadJson(each.text, kNoWalk,
                     {.longestText = kBound, .shortTexts = shortTexts, .longestList = kBound, .tally = &tally});
        EXPECT_EQ(fault.kind, each.kind) << each.described;
        EXPECT_EQ(fault.Describe(), each.described);
        // Broken and accepted texts may be read to their end; the other kinds must stop before it.
        const bool isRefusedEarly = each.kind != Kind::Broken && each.kind != Kind::None;
        EXPECT_LE(tally.characters, isRefusedEarly ? each.readAtMost : each.text.size()) << each.described;
    }
}

TEST(JsonReading, AQuoteIsShortValidUtf8) {
    // The bound on a key counts bytes: 100 emoji of 4 bytes make 400, which is past 300. The quote
    // counts characters, so it keeps 40 of them, or 160 bytes.
    const JsonFault fault = ReadJson(R"({")" + Repeated("😀", 100) + R"(":0})", kNoWalk, {.longestKey = 300});
    ASSERT_EQ(fault.kind, Kind::KeyTooLong);
    EXPECT_EQ(fault.quote, Repeated("😀", 40) + "…");

    // 50 characters of 3 bytes are 150 bytes, and exactly 10 of them fit into the bound of 30.
    const JsonFault cut = ReadJson(R"({"a":")" + Repeated("日", 50) + R"("})", kNoWalk, {.longestText = 30});
    ASSERT_EQ(cut.kind, Kind::TextTooLong);
    EXPECT_EQ(cut.key, "a");
    EXPECT_EQ(cut.quote.substr(0, 30), Repeated("日", 10)); // Cut at a character, not in one.
}

TEST(JsonReading, AStopEndsTheReadingWithinALongToken) {
    std::stop_source stop;
    // Requested before the reading starts. Each text opens with one unbroken run, of letters or of
    // spaces, so a reader that looked for a stop just between tokens would first go through all 18
    // million characters.
    stop.request_stop();
    for (const std::string& text :
         {R"(")" + std::string(18'000'000, 'x') + R"(")", std::string(18'000'000, ' ') + "{}"}) {
        JsonTally tally;
        EXPECT_EQ(ReadJson(text, kNoWalk, {.stop = stop.get_token(), .tally = &tally}).kind, Kind::Stopped);
        EXPECT_LT(tally.characters, std::size_t{100'000});
    }
}

TEST(JsonReading, OnlyFloatsRefusesANumberBeyondTheirRange) {
    const JsonLimits floats{.floatsOnly = true};
    EXPECT_EQ(ReadJson(R"({"scale":1e39})", kNoWalk, floats).Describe(),
              "\"scale\" holds a number beyond the range of a float");
    // A fault counts as true, so false means that the text was accepted. The integer is far within
    // the range of a float, although a float cannot hold it exactly.
    EXPECT_FALSE(ReadJson(R"({"scale":3.4e38,"n":18446744073709551615})", kNoWalk, floats));
    EXPECT_FALSE(ReadJson(R"({"scale":1e39})", kNoWalk));
}

// Each shape costs the allocator differently for each value: the count must not fall short of any of them.
TEST(JsonReading, TheCountedCostIsNoLessThanWhatTheHeapGrowsBy) {
    if (!kCountsHeap) GTEST_SKIP() << "the sanitizer's allocator is not the one that the reader counts";
    const std::vector<std::string> shapes{
        ListOf(R"("")", 300'000),
        ListOf("7", 300'000),
        ListOf("-7", 300'000),
        ListOf("255", 300'000),
        ListOf(R"(")" + std::string(1000, 's') + R"(")", 3000),
        ListOf(R"(")" + std::string(20, 's') + R"(")", 100'000),
        ListOf(R"({"a":0,"b":[],"a_key_that_is_longer":{}})", 50'000),
        ListOf("[[[]]]", 100'000),
        ListOf("{}", 100'000),
        R"({"picture":")" + std::string(20'000'000, 'A') + R"("})",
    };
    for (const std::string& text : shapes) {
        JsonTally tally;
        // The text exists before the measuring starts, so the growth is that of the reading alone.
        const std::size_t growth = PeakGrowth([&] { EXPECT_FALSE(ReadJson(text, kNoWalk, {.tally = &tally})); });
        EXPECT_GE(tally.peakCost, growth) << text.substr(0, 40);
        // The count may be too high by half and 4096 bytes: for a growth of 1000 bytes it must
        // stay below 5596. The fixed part matters for small documents.
        EXPECT_LT(tally.peakCost, growth + growth / 2 + 4096) << text.substr(0, 40);
    }
}

TEST(JsonReading, ADocumentPastTheBudgetIsRefusedNearIt) {
    // 11.8 million empty strings in two lists: 35 MB of text, and far more as a document.
    const std::string list = Repeated(R"("",)", 5'900'000) + R"("")";
    const std::string text = R"({"icon":[)" + list + R"(],"type":[)" + list + "]}";
    JsonTally tally;
    JsonFault fault;
    const std::size_t growth = PeakGrowth([&] { fault = ReadJson(text, kNoWalk, {.tally = &tally}); });
    EXPECT_EQ(fault.kind, Kind::OverBudget);
    EXPECT_EQ(fault.Describe(), "the document would take more than 192 MiB");
    EXPECT_LE(tally.peakCost, kJsonBudget);
    // Without the counting functions the growth is 0, and the last check would fail.
    if (!kCountsHeap) return;
    EXPECT_GE(tally.peakCost, growth);
    EXPECT_GT(growth, kJsonBudget / 2); // A list that doubles is refused at the step that would pass the budget.
}

TEST(JsonReading, ARecordTakesTheDocumentsStringsWithoutCopies) {
    if (!kCountsHeap) GTEST_SKIP() << "the sanitizer's allocator is not the one that the reader counts";
    const std::string text = R"({"type":")" + std::string(20'000'000, 'A') + R"(","icon":[1,2,3]})";
    Notes notes;
    std::size_t growth = 0;
    // Measured inside the callback, when the document is already built, so the growth is what the
    // transfer alone adds.
    EXPECT_FALSE(ReadJson(text, [&](JsonCursor& json) { growth = PeakGrowth([&] { json.Transfer(notes); }); }));
    EXPECT_EQ(notes.type.size(), 20'000'000u);
    EXPECT_EQ(notes.icon, (Bytes{1, 2, 3}));
    // A copy of the text would take 20 million bytes, far above this bound of 1048576.
    EXPECT_LT(growth, std::size_t{1 << 20});
}

TEST(JsonReading, AFileIsStreamedAndRefusedWhenTooLargeOrUnreadable) {
    TemporaryFolder folder;
    const Path file = folder / "notes.json";
    const std::string text = R"({"type":"crate","scale":2,"icon":[1,2,3]})";
    ASSERT_TRUE(WriteText(file, text));
    // The returned function refers to the caller's `notes`, which must outlive the reading.
    const auto read = [](Notes& notes) { return [&notes](JsonCursor& json) { json.Transfer(notes); }; };

    Notes notes;
    JsonTally tally;
    EXPECT_FALSE(ReadJsonFile(file, read(notes), {.tally = &tally}));
    EXPECT_EQ(ToJson(notes), ToJson(FromJson<Notes>(text).value()));
    EXPECT_EQ(tally.characters, text.size());

    // One byte less than the file needs. The message gives the bound in whole MiB, so this small
    // one shows as 0.
    EXPECT_EQ(ReadJsonFile(file, kNoWalk, {}, text.size() - 1).Describe(), "larger than 0 MiB");
    EXPECT_EQ(ReadJsonFile(folder / "missing.json", kNoWalk).kind, Kind::Unreadable);
    EXPECT_EQ(ReadJsonFile(folder.Root(), kNoWalk).kind, Kind::Unreadable);
    // Cuts the file to 10 bytes just before it is read. The fault expected is a failed reading,
    // not broken JSON. It is a `std::function` by name because the limits take its address, and a
    // pointer to a lambda would not convert.
    const std::function<void(const Path&)> shrink = [](const Path& opened) {
        std::filesystem::resize_file(opened, 10);
    };
    EXPECT_EQ(ReadJsonFile(file, kNoWalk, {.beforeReading = &shrink}).Describe(), "could not be read");
}

} // namespace
} // namespace jovra
