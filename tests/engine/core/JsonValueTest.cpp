// JSON text read straight into values: every kind, the file's member order,
// a member named twice, and broken text refused with where it broke.
#include <gtest/gtest.h>

#include "engine/core/JsonValue.h"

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

}  // namespace
}  // namespace sea
