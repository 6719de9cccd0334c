// The routes of the level table, and tables the bot cannot read.
#include <gtest/gtest.h>

#include <fstream>

#include "app/bot/LevelPlan.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Goes through a real file, since the reader takes a path. The stream is a temporary that closes
// at the end of its statement, so the text is on disk before it is read, and the directory lives
// until the plans have been returned.
LevelPlans plansOf(const std::string& text) {
  testing::TempDir dir;
  std::ofstream(dir.path() / "levels.json") << text;
  return readLevelPlans(dir.path() / "levels.json");
}

TEST(LevelPlan, TheShippedTableGivesEveryLevelItsTimeAndRoute) {
  LevelPlans plans = readLevelPlans(std::filesystem::path(SEA_CONTENT_DIR) / "levels.json");
  ASSERT_EQ(plans.error, "");
  // `of` counts levels from 1, so the ten entries are levels 1 to 10. Asking for level 11 gives an
  // empty route.
  ASSERT_EQ(plans.byIndex.size(), 10u);
  EXPECT_EQ(plans.of(1).seconds, 120);
  ASSERT_EQ(plans.of(2).route.size(), 2u);
  EXPECT_LT(plans.of(2).route[0].at.x, 400) << "level 2 passes west of the reef";
  EXPECT_TRUE(plans.of(5).route.back().ashore);
  EXPECT_TRUE(plans.of(11).route.empty());
}

TEST(LevelPlan, PointsReadInOrderWithTheirLandings) {
  // The two lists are matched by position: level 2 takes the second time, 200, and the second
  // route.
  LevelPlans plans = plansOf(R"({"levelTimes": [100, 200],
    "routes": [[], [{"at": [1, 2]}, {"at": [3.5, -4], "ashore": true}, {"aboard": true},
                     {"at": [5, 6], "pick": true}, {"craft": "Arrow"}]]})");
  ASSERT_EQ(plans.error, "");
  EXPECT_TRUE(plans.of(1).route.empty());
  const std::vector<RoutePoint>& r = plans.of(2).route;
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].at.x, 1);
  EXPECT_EQ(r[0].at.z, 2);
  EXPECT_FALSE(r[0].ashore);
  EXPECT_EQ(r[1].at.z, -4);
  EXPECT_TRUE(r[1].ashore);
  EXPECT_FALSE(r[1].aboard);
  EXPECT_TRUE(r[2].aboard) << "boarding again needs no place: the boat is where it was left";
  EXPECT_TRUE(r[3].pick);
  EXPECT_EQ(r[3].at.x, 5);
  EXPECT_EQ(r[4].craft, "Arrow");
  EXPECT_FALSE(r[4].pick);
  EXPECT_EQ(plans.of(2).seconds, 200);
}

// Places in the messages count from 0, unlike level numbers: "routes/1/0/ashore" is the first
// point of level 2's route. `{"aboard": false}` has the right type but says nothing to do, so the
// whole point is refused.
TEST(LevelPlan, ATableThatDoesNotReadIsRefusedNamingThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"routes": {}})", "must be lists"},
      {R"({"levelTimes": [1.5]})", "levelTimes/0: not a whole number of seconds"},
      {R"({"routes": [[{"at": [1]}]]})", "routes/0/0: a route point is"},
      {R"({"routes": [[], [{"at": [1, 2], "ashore": "yes"}]]})", "routes/1/0/ashore: not true or false"},
      {R"({"routes": [[{"aboard": 1}]]})", "routes/0/0/aboard: not true or false"},
      {R"({"routes": [[{"aboard": false}]]})", "routes/0/0: a route point is"},
      {R"({"routes": [[{"craft": ""}]]})", "routes/0/0/craft: not the name of an item"},
      {R"({"routes": [[{"at": [1, 2], "pick": "wood"}]]})", "routes/0/0/pick: not true or false"},
      {R"({"routes": [[{"at": [1e300, 2]}]]})", "routes/0/0: a route point is"},
  };
  // The brackets balance, so depth is the only thing wrong with this text.
  const std::string deep = R"({"routes": )" + std::string(20000, '[') + std::string(20000, ']') + "}";
  EXPECT_NE(plansOf(deep).error.find("nest deeper than 256"), std::string::npos) << "no stack overflow";
  for (const auto& [text, reason] : cases) {
    LevelPlans plans = plansOf(text);
    // One bad entry empties the whole table, so a caller gets no partly read plans.
    EXPECT_TRUE(plans.byIndex.empty()) << text;
    EXPECT_NE(plans.error.find(reason), std::string::npos) << plans.error;
  }
}

}  // namespace
}  // namespace sea
