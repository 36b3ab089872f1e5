/*
 * Checks how structs turn into JSON text and back, and what becomes of values that do not fit.
 * Most tests compare texts: a struct is read, written again with `ToJson` and held against the
 * expected text, so the structs need no comparison of their own. A value that does not fit leaves
 * its field at the default, whereas a text that is not one whole object is refused altogether.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jovra {
namespace {

// Has no list of fields, yet is written as an object with the keys r, g, b and a.
struct Tint {
    float r = 0, g = 0, b = 0, a = 1;
};

struct Piece {
    int id = -1;
    glm::vec2 place{};
    JSON_FIELDS(id, place)
};

// The fields of the base come first in the text, then `name`.
struct NamedPiece : Piece {
    std::string name;
    JSON_FIELDS_AFTER(Piece, name)
};

// Several defaults are not zero, so a field that was wrongly cleared shows up in the text.
struct Sample {
    int version = 7;
    bool on = false;
    float size = 0.5f;
    Tint tint;
    Bytes icon;
    std::vector<std::vector<int>> paths;
    std::vector<NamedPiece> pieces;
    std::optional<Piece> spare;
    JSON_FIELDS(version, on, size, tint, icon, paths, pieces, spare)
};

TEST(Json, WritesKeysInDeclaredOrderAndReadsThemBack) {
    const Sample sample{2, true, 0.1f, {1, 0.5f, 0, 1}, {0, 255}, {{1, 2}, {}}, {{{3, {4, -5.5f}}, "\"é\""}}, Piece{}};
    const std::string text = R"({"version":2,"on":true,"size":0.1,"tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
                             R"("icon":[0,255],"paths":[[1,2],[]],)"
                             R"("pieces":[{"id":3,"place":{"x":4.0,"y":-5.5},"name":"\"é\""}],)"
                             R"("spare":{"id":-1,"place":{"x":0.0,"y":0.0}}})";
    EXPECT_EQ(ToJson(sample), text);
    EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), text);
}

TEST(Json, MissingUnknownAndMistypedKeysLeaveTheDefaults) {
    // 4294967298 is 2 more than 2 to the power of 32 and would become 2 if it were cut to 32 bits.
    // One item of 256, too large for a byte, drops the whole list.
    for (const char* text : {"{}", R"({"other":[{"version":1}]})", R"({"version":"2","on":1,"size":"3","tint":[1]})",
                             R"({"version":2.5,"size":1e39,"icon":[1,256],"paths":{},"spare":null})",
                             R"({"version":4294967298,"icon":"AB"})"}) {
        EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), ToJson(Sample{})) << text;
    }
}

TEST(Json, FloatsComeBackExactlyAndAreAlwaysFinite) {
    const auto roundTrip = [](float value) { return FromJson<Piece>(ToJson(Piece{0, {value, 0}})).value().place.x; };
    for (const float value : {1.f / 3, 7.038531e-26f, 1e-45f, -16777216.f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(roundTrip(value), value);
    }
    // JSON has no way to write NaN or infinity, so both come back as 0.
    EXPECT_EQ(roundTrip(NAN), 0);
    EXPECT_EQ(roundTrip(INFINITY), 0);
}

TEST(Json, RefusesBrokenAndOversizedText) {
    std::string manyItems = R"({"paths":[0)";
    for (int i = 0; i < 500'000; ++i) manyItems += ",0";
    // Nested 100000 deep, which could exhaust the stack of a reader that calls itself for each
    // level.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";

    for (const std::string& text :
         std::vector<std::string>{"", "[]", "3", R"({"on":true)", "{}{}", deep, manyItems + "]}"}) {
        EXPECT_FALSE(FromJson<Sample>(text)) << text.substr(0, 20);
    }
}

TEST(Json, PatchingChangesOneKeyOnly) {
    // The inner "on" keeps its value, the keys keep their order, and the long number keeps every
    // digit.
    EXPECT_EQ(PatchJson(R"({"z":"1","on":true,"a":[{"on":true,"x":0.30000001192092896}]})", "on", false),
              R"({"z":"1","on":false,"a":[{"on":true,"x":0.30000001192092896}]})");
    EXPECT_FALSE(PatchJson("broken", "on", false));
}

} // namespace
} // namespace jovra
