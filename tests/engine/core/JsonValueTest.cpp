// JSON text read straight into values: every kind, the file's member order,
// a member named twice, and broken text refused with where it broke; the
// quick reader agreeing with nlohmann's parser on every content file and on
// the corners of the grammar, and leaving to it what it does not take.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/data/FastJson.h"
#include "engine/core/data/JsonValue.h"

namespace sea {
namespace {

TEST(ParseJson, ReadsEveryKindInTheFilesOrder) {
  Value v;
  std::string why;
  ASSERT_TRUE(parseJson(R"({"z": 1, "a": [true, null, -2.5, "鲨鱼", {"n": 18446744073709551615}], "m": {}})", v, why))
      << why;
  EXPECT_EQ(v.toJson(), fromJson(nlohmann::ordered_json::parse(
                                     R"({"z": 1, "a": [true, null, -2.5, "鲨鱼", {"n": 18446744073709551615}], "m": {}})"))
                            .toJson());
  ASSERT_EQ(v.asObject().size(), 3u);
  EXPECT_EQ(v.asObject()[0].first, "z");
  EXPECT_EQ(v.asObject()[1].first, "a");
  EXPECT_EQ(v.find("a")->asList()[3].asString(), "鲨鱼");
  EXPECT_TRUE(v.find("m")->isObject());
}

TEST(ParseJson, AMemberNamedTwiceKeepsItsFirstPlaceAndItsLastValue) {
  Value v;
  std::string why;
  ASSERT_TRUE(parseJson(R"({"speed": 1, "name": "boat", "speed": {"max": 2}})", v, why)) << why;
  ASSERT_EQ(v.asObject().size(), 2u);
  EXPECT_EQ(v.asObject()[0].first, "speed");
  EXPECT_EQ(v.find("speed")->find("max")->asInt(), 2);
}

TEST(ParseJson, BrokenTextIsRefusedWithWhereItBrokeAndLeavesTheValueAlone) {
  const char* broken[] = {"", "{", R"({"a": })", "[1, 2", R"({"a": 1} x)", "nul"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    Value v = "kept";
    std::string why;
    EXPECT_FALSE(parseJson(text, v, why));
    EXPECT_NE(why.find("line 1, column"), std::string::npos) << why;
    EXPECT_EQ(v.asString(), "kept");
  }
}

// nlohmann's reading of the text, as a Value, or nullopt when it refuses it.
std::optional<Value> nlohmannsReading(const std::string& text) {
  try {
    return fromJson(nlohmann::ordered_json::parse(text));
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

TEST(QuickJson, ReadsEveryContentFileAsNlohmannDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SEA_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Value quick;
    ASSERT_TRUE(readJsonQuickly(text.str(), quick));
    std::optional<Value> expected = nlohmannsReading(text.str());
    ASSERT_TRUE(expected);
    EXPECT_EQ(quick.toJson(), expected->toJson());
    ++files;
  }
  EXPECT_GT(files, 10);
}

// Each text is either taken by both readers with the same value, or left by
// the quick one to nlohmann's (which may still take it).
TEST(QuickJson, TakesOnlyWhatNlohmannTakesAndReadsItTheSame) {
  const std::string texts[] = {
      "0", "-0", "-12", "3.25", "-1.5e-3", "6.02E23", "1e400", "9223372036854775807", "9223372036854775808",
      "18446744073709551615", "18446744073709551616", "-9223372036854775809", "01", "1.", ".5", "-", "+1", "1e",
      "0x10", R"("\u00e9\u4e2d\ud83e\udd88")", R"("\ud83e")", R"("\udd88")", R"("\ud83e\u0041")", R"("\u12")",
      R"("tab\tnew\nline \" \\ \/ \b \f \r")", R"("\x")", "\"a\tb\"", R"("\u0000")", "\"鲨鱼\"",
      "\"\xc3\x28\"", "\"\xe0\x80\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xf0\x9f\xa6\x88\"",
      "\"\xc2\"", R"("abc)", "true", "tru", "false", "null", "nul", "[]", "[1,]", "[,1]", "[1 2]", "{}",
      R"({"a":})", R"({"a" 1})", R"({"a":1,})", "{1:2}", R"({"a":1,"a":2})", " \t\r\n[ 1 , { \"b\" : [ ] } ]\n ",
      "[1] x", "", "   ", std::string(300, '[') + std::string(300, ']'), "[\"\xff\"]"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::optional<Value> expected = nlohmannsReading(text);
    Value quick = "untouched";
    if (readJsonQuickly(text, quick)) {
      ASSERT_TRUE(expected) << "the quick reader took what nlohmann refuses";
      EXPECT_EQ(quick.toJson(), expected->toJson());
    } else {
      EXPECT_EQ(quick.asString(), "untouched");
    }
    Value v;
    std::string why;
    EXPECT_EQ(parseJson(text, v, why), expected.has_value()) << why;
    if (expected) {
      EXPECT_EQ(v.toJson(), expected->toJson());
    }
  }
}

}  // namespace
}  // namespace sea
