// `sharksea prefs`: a session of commands on one profile, wrong usage, and
// profiles whose store is damaged or out of reach.
#include "app/PrefsCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TestEngine.h"
#include "engine/core/shell/Log.h"
#include "engine/prefs/PrefStore.h"

namespace sea {
namespace {

using testing::TempDir;

// Runs the prefs command on throwaway profiles and checks its exit code, its output and its error
// text. Each call gets the words, a profile folder and two new string streams, so what one command
// leaves for the next is looked for in the profile. Code 0 means done, 1 that a key is absent or
// the store cannot be opened, and 2 wrong usage. One test opens the same profile with PrefStore
// afterwards, to see the values as the engine reads them.
struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome runPrefs(const std::vector<std::string>& args, const std::filesystem::path& profile) {
  std::ostringstream out, err;
  int code = runPrefsCommand(args, profile, out, err);
  return {code, out.str(), err.str()};
}

// The steps build on one another: the first get fails because nothing is set yet, and the long
// list shows what every set before it left. Moving a step changes what later ones must print.
TEST(PrefsCommand, SessionOnOneProfile) {
  struct Step {
    std::vector<std::string> args;
    int code;
    std::string out;
    std::string errPart;  // must appear in err; empty: err stays empty
  };
  TempDir profile;
  const std::string emptied = "prefs: emptied " + (profile.path() / "prefs.sqlite").string() + "\n";
  // The text decides the type. A whole number that fits 32 bits prints bare: -2147483648 is the
  // lowest, while 2147483648 is one past the highest and becomes quoted text, as do "1.0.3" and "
  // 12" with its leading space. A later set may change a key's type. The list is in byte order, so
  // "VersionNum" comes before "debt".
  const Step steps[] = {
      {{"list"}, 0, "", ""},
      {{"get", "playerCash"}, 1, "", "\"playerCash\" is absent"},
      {{"set", "playerCash", "2500"}, 0, "playerCash = 2500\n", ""},
      {{"set", "debt", "-2147483648"}, 0, "debt = -2147483648\n", ""},
      {{"set", "tooBig", "2147483648"}, 0, "tooBig = \"2147483648\"\n", ""},
      {{"set", "VersionNum", "1.0.3"}, 0, "VersionNum = \"1.0.3\"\n", ""},
      {{"set", "playerName", ""}, 0, "playerName = \"\"\n", ""},
      {{"set", "motto", "say \"hi\"\n\\"}, 0, "motto = \"say \\\"hi\\\"\\n\\\\\"\n", ""},
      {{"set", "padded", " 12"}, 0, "padded = \" 12\"\n", ""},
      {{"get", "playerCash"}, 0, "2500\n", ""},
      {{"get", "VersionNum"}, 0, "\"1.0.3\"\n", ""},
      {{"set", "VersionNum", "7"}, 0, "VersionNum = 7\n", ""},
      {{"list"},
       0,
       "VersionNum = 7\n"
       "debt = -2147483648\n"
       "motto = \"say \\\"hi\\\"\\n\\\\\"\n"
       "padded = \" 12\"\n"
       "playerCash = 2500\n"
       "playerName = \"\"\n"
       "tooBig = \"2147483648\"\n",
       ""},
      {{"reset"}, 0, emptied, ""},
      {{"list"}, 0, "", ""},
  };
  for (const Step& step : steps) {
    std::string shown;
    // Brackets keep empty words visible: setting playerName to nothing is traced as "prefs [set]
    // [playerName] []".
    for (const std::string& word : step.args) shown += " [" + word + "]";
    SCOPED_TRACE("prefs" + shown);
    Outcome outcome = runPrefs(step.args, profile.path());
    EXPECT_EQ(outcome.code, step.code);
    EXPECT_EQ(outcome.out, step.out);
    // An empty errPart needs its own check, since find("") succeeds in any text and would let
    // stray errors pass.
    if (step.errPart.empty()) {
      EXPECT_EQ(outcome.err, "");
    } else {
      EXPECT_NE(outcome.err.find(step.errPart), std::string::npos) << outcome.err;
    }
  }
}

TEST(PrefsCommand, SetValuesReachTheGameWithTheirType) {
  TempDir profile;
  ASSERT_EQ(runPrefs({"set", "playerCash", "300"}, profile.path()).code, 0);
  ASSERT_EQ(runPrefs({"set", "VersionNum", "2.0"}, profile.path()).code, 0);
  Log log;
  PrefStore store(profile.path(), log);
  EXPECT_EQ(store.getInt("playerCash", 0), 300);
  EXPECT_EQ(store.getString("VersionNum", ""), "2.0");
  // A text value read as a number gives the caller's default, not 2.
  EXPECT_EQ(store.getInt("VersionNum", -1), -1);
}

TEST(PrefsCommand, WrongUsageShowsUsageAndTouchesNothing) {
  const std::vector<std::string> cases[] = {
      {},
      {"frobnicate"},
      {"list", "extra"},
      {"get"},
      {"get", "a", "b"},
      {"set", "playerCash"},
      {"set", "playerCash", "1", "2"},
      {"set", "", "5"},
      {"reset", "now"},
  };
  TempDir parent;
  // Only the parent is created, so a profile folder found after the loop must have been made by a
  // refused command.
  std::filesystem::path profile = parent.path() / "profile";
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "(no words)" : args[0] + " +" + std::to_string(args.size() - 1));
    Outcome outcome = runPrefs(args, profile);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("usage: sharksea prefs"), std::string::npos);
    EXPECT_NE(outcome.err.find("whole number"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(profile));
}

TEST(PrefsCommand, DamagedStoreIsReportedAndSetAside) {
  TempDir profile;
  { std::ofstream(profile.path() / "prefs.sqlite") << "not a store"; }
  // The stream that wrote the junk was a temporary, closed at the end of its statement, so the
  // command meets the whole file.
  Outcome outcome = runPrefs({"list"}, profile.path());
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.out, "");
  EXPECT_NE(outcome.err.find("warning: "), std::string::npos);
  EXPECT_NE(outcome.err.find("corrupt-"), std::string::npos);
}

TEST(PrefsCommand, StoreOutOfReachFailsEveryCommand) {
  TempDir profile;
  // A folder standing where the store file belongs cannot be opened as a file, whatever rights the
  // user running the test has.
  std::filesystem::create_directory(profile.path() / "prefs.sqlite");
  // The first entry spells out its type so that the list's element type can be deduced; the bare
  // braces after it are converted to that type.
  for (std::vector<std::string> args : {std::vector<std::string>{"list"},
                                        {"get", "playerCash"},
                                        {"set", "playerCash", "1"},
                                        {"reset"}}) {
    SCOPED_TRACE(args[0]);
    Outcome outcome = runPrefs(args, profile.path());
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("error: "), std::string::npos);
  }
}

}  // namespace
}  // namespace sea
