// JSON text read straight into values: every kind, the file's member order,
// a member named twice, and broken text refused with where it broke; the
// corners of the grammar read as JSON says (not as another reader happens
// to), and what is not one whole JSON value refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/data/JsonValue.h"

namespace sea {
namespace {

TEST(ParseJson, ReadsEveryKindInTheFilesOrder) {
  Value v;
  std::string why;
  // The names are deliberately not in alphabetical order, so a reader that sorted its members
  // would fail on the text and on the indexes below.
  ASSERT_TRUE(parseJson(R"({"z": 1, "a": [true, null, -2.5, "鲨鱼", {"n": 7}], "m": {}})", v, why)) << why;
  EXPECT_EQ(v.toJson(), R"({"z":1,"a":[true,null,-2.5,"鲨鱼",{"n":7}],"m":{}})");
  ASSERT_EQ(v.asObject().size(), 3u);
  EXPECT_EQ(v.asObject()[0].first, "z");
  EXPECT_EQ(v.asObject()[1].first, "a");
  EXPECT_EQ(v.find("a")->asList()[3].asString(), "鲨鱼");
  EXPECT_TRUE(v.find("m")->isObject());
}

TEST(ParseJson, AMemberNamedTwiceKeepsItsFirstPlaceAndItsLastValue) {
  for (int members : {3, 200}) {  // looked along, and hashed
    SCOPED_TRACE(members);
    std::string text = R"({"speed": 1, "name": "boat")";
    for (int i = 0; i < members; ++i) text += ", \"m" + std::to_string(i) + "\": " + std::to_string(i);
    // The repeat changes the kind as well as the value, from a number to an object. For 3 members
    // the text names speed, name, m0, m1, m2 and speed again, which leaves 5 entries: members + 2.
    text += R"(, "speed": {"max": 2}})";
    Value v;
    std::string why;
    ASSERT_TRUE(parseJson(text, v, why)) << why;
    ASSERT_EQ(v.asObject().size(), size_t(members + 2));
    EXPECT_EQ(v.asObject()[0].first, "speed");
    EXPECT_EQ(v.find("speed")->find("max")->asInt(), 2);
    EXPECT_EQ(v.asObject().back().first, std::string("m").append(std::to_string(members - 1)));
  }
}

TEST(ParseJson, BrokenTextIsRefusedWithWhereItBrokeAndLeavesTheValueAlone) {
  // Covers empty input, text that stops too early, a missing value and extra text after a whole
  // value. In the last one the extra value is on the second line.
  const char* broken[] = {"", "{", R"({"a": })", "[1, 2", R"({"a": 1} x)", "nul", "[1]\n  [2]"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // Starts with a known value, so a parser that wrote its partial result before failing would be
    // noticed.
    Value v = "kept";
    std::string why;
    EXPECT_FALSE(parseJson(text, v, why));
    EXPECT_NE(why.find("line "), std::string::npos) << why;
    EXPECT_NE(why.find(", column"), std::string::npos) << why;
    EXPECT_EQ(v.asString(), "kept");
  }
}

struct Reading {
  // A std::string and not a C string, because some of the cases hold NUL bytes.
  std::string text;
  const char* value;  // as compact JSON; nullptr: refused
  const char* why = "";  // part of the reason for a refusal
};

TEST(ParseJson, ReadsTheCornersOfTheGrammarAsJsonSays) {
  const std::string deep300 = std::string(300, '[') + std::string(300, ']');
  const std::string deep256 = std::string(256, '[') + std::string(256, ']');
  // Text with a NUL needs its length given, or the string would end there: 14 characters, the NUL
  // and 12 more make 27, and the NUL is at column 15. Whole numbers from 2^63 to 2^64 - 1 turn
  // into doubles; larger ones and those below -2^63 are refused. The 256-level case points into
  // deep256, which must outlive the table.
  const Reading readings[] = {
      {"0", "0"}, {"-0", "0"}, {"-12", "-12"}, {"3.25", "3.25"}, {"-1.5e-3", "-0.0015"}, {"6.02E23", "6.02e+23"},
      {"9223372036854775807", "9223372036854775807"}, {"-9223372036854775808", "-9223372036854775808"},
      // Past int64 a whole number is the nearest double, never a wrapped negative.
      {"9223372036854775808", "9.223372036854776e+18"}, {"18446744073709551615", "1.8446744073709552e+19"},
      {R"("\u00e9\u4e2d\ud83e\udd88")", "\"é中🦈\""}, {"\"鲨鱼\"", "\"鲨鱼\""},
      {R"("tab\tnew\nline \" \\ \/")", R"("tab\tnew\nline \" \\ /")"}, {"true", "true"}, {"null", "null"},
      {"[]", "[]"}, {"{}", "{}"}, {" \t\r\n[ 1 , { \"b\" : [ ] } ]\n ", R"([1,{"b":[]}])"},
      {deep256, deep256.c_str()},
      {"1e400", nullptr, "1e400"}, {"[18446744073709551616]", nullptr, "2^64 - 1"},
      {"-9223372036854775809", nullptr, "-2^63"}, {"01", nullptr}, {"1.", nullptr},
      {".5", nullptr}, {"-", nullptr}, {"+1", nullptr}, {"1e", nullptr}, {"0x10", nullptr}, {R"("\ud83e")", nullptr},
      {R"("\udd88")", nullptr}, {R"("\u12")", nullptr}, {R"("\x")", nullptr}, {"\"a\tb\"", nullptr},
      {"\"\xc3\x28\"", nullptr}, {"\"\xe0\x80\xaf\"", nullptr}, {"\"\xed\xa0\x80\"", nullptr},
      {"\"\xf4\x90\x80\x80\"", nullptr}, {"[\"\xff\"]", nullptr}, {"[1,]", nullptr}, {"[1 2]", nullptr},
      {R"({"a" 1})", nullptr}, {"{1:2}", nullptr}, {"", nullptr}, {"   ", nullptr},
      {deep300, nullptr, "nest deeper than 256"},
      // A NUL byte is not the end of the text: the text is refused with it.
      {std::string("{\"objects\":[]}\0 garbage ]]]", 27), nullptr, "NUL byte at line 1, column 15"},
      {std::string("[1]\0[2]", 7), nullptr, "NUL byte"}, {std::string("[1]\0", 4), nullptr, "NUL byte"},
      {"[1] [2]", nullptr, "column 5"}};
  for (const Reading& r : readings) {
    // Cut to 40 characters, so that the deeply nested cases don't flood the output of a failure.
    SCOPED_TRACE(r.text.substr(0, 40));
    Value v = "untouched";
    std::string why;
    const bool read = parseJson(r.text, v, why);
    if (r.value) {
      ASSERT_TRUE(read) << why;
      EXPECT_EQ(v.toJson(), r.value);
    } else {
      EXPECT_FALSE(read) << v.toJson();
      EXPECT_EQ(v.asString(), "untouched");
      // A case without a reason has an empty string here, which is found in any text, so for those
      // the refusal alone is checked.
      EXPECT_NE(why.find(r.why), std::string::npos) << why;
    }
  }
}

TEST(ParseJson, ADepthLimitOfTheCallersOwnCountsListsAndObjects) {
  Value v;
  std::string why;
  // The outer object, the list and the inner object make three levels; the number inside adds
  // none. Putting a list in its place makes a fourth, which is one too many.
  EXPECT_TRUE(parseJson(R"({"a": [{"b": 1}]})", v, why, 3)) << why;
  EXPECT_FALSE(parseJson(R"({"a": [{"b": [1]}]})", v, why, 3));
  EXPECT_NE(why.find("nest deeper than 3"), std::string::npos) << why;
}

TEST(ParseJson, AMillionLevelsDeepIsRefusedNotACrash) {
  // Properly balanced, so the depth is the one thing wrong with it. The refusal has to come from
  // the default limit, long before the nesting could use up the stack.
  const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  Value v;
  std::string why;
  EXPECT_FALSE(parseJson(deep, v, why));
  EXPECT_NE(why.find("nest deeper"), std::string::npos) << why;
}

TEST(ParseJson, ReadsEveryContentFile) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SEA_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    // Opened as binary, so the parser gets the bytes as they are on disk, without any change of
    // line endings.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Value v;
    std::string why;
    EXPECT_TRUE(parseJson(text.str(), v, why)) << why;
    ++files;
  }
  // Without this a directory holding no JSON files would pass, since the loop would check nothing.
  EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace sea
