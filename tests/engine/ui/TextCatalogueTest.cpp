// The catalogue of shown texts: whole texts, patterns whose "{}" is shown
// translated in turn, the own language showing everything as written, and
// catalogues that are refused with the place and the reason.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/TextCatalogue.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// Writes small catalogues to a temporary directory, loads them and asks one catalogue object for
// the shown texts. Each write() replaces the same "en" file and loads it into the same object, so
// whatever a refused load leaves behind is visible in the next lookup.
class Catalogue : public ::testing::Test {
 protected:
  bool write(const std::string& text, std::string& error) {
    std::ofstream(TextCatalogue::fileOf(dir_.path(), "en")) << text;
    return catalogue_.load(dir_.path(), "en", error);
  }
  testing::TempDir dir_;
  TextCatalogue catalogue_;
};

TEST_F(Catalogue, ShowsWholeTextsAndPatternsWithTheirPartsTranslated) {
  std::string error;
  ASSERT_TRUE(write(R"({"texts": {"木头": "Wood", "返回": "Back"},
                        "patterns": {"拾取 {}": "Pick up {}", "鲨鱼: {}/{}": "Sharks: {}/{}"}})",
                    error))
      << error;
  // "拾取 木头" fits "拾取 {}" and its part is looked up in turn, giving "Wood"; 石头 has no entry and
  // stays as written. "鲨鱼: /" would leave both parts empty and does not count as a match.
  const std::pair<const char*, const char*> shown[] = {
      {"返回", "Back"},          {"拾取 木头", "Pick up Wood"}, {"拾取 石头", "Pick up 石头"},
      {"鲨鱼: 3/10", "Sharks: 3/10"}, {"鲨鱼: /", "鲨鱼: /"},      {"未知", "未知"},
      {"2000", "2000"},
  };
  for (const auto& [text, expected] : shown) EXPECT_EQ(catalogue_.shown(text), expected) << text;
  // A matching pattern is enough to count as covered, even though 石头 itself has no translation.
  EXPECT_TRUE(catalogue_.covers("拾取 石头"));
  EXPECT_FALSE(catalogue_.covers("未知"));

  ASSERT_TRUE(catalogue_.load(dir_.path(), TextCatalogue::kOwnLanguage, error));
  EXPECT_EQ(catalogue_.shown("返回"), "返回");
  EXPECT_TRUE(catalogue_.covers("未知"));
}

TEST_F(Catalogue, ABrokenCatalogueIsRefusedAndTheOldOneStays) {
  std::string error;
  // A sound catalogue goes in first, so that each refused one below has something it could wrongly
  // replace.
  ASSERT_TRUE(write(R"({"texts": {"返回": "Back"}})", error)) << error;
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "expected an object"},
      {R"({"texts": {"返回": 3}})", "/texts/返回"},
      {R"({"texts": {}, "patterns": {"拾取": "Pick up"}})", "a pattern has 1 … 8"},
      {R"({"texts": {}, "patterns": {"拾取 {}": "Pick up"}})", "another number of"},
      {R"({"texts": {}, "patterns": {"{}{}": "{} {}"}})", "two \"{}\" in a row"},
      {R"({"words": {}})", "words"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(write(text, error));
    EXPECT_NE(error.find("texts-en.json"), std::string::npos) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(catalogue_.shown("返回"), "Back");
  }
  // For a language other than the own one, a missing file is a failure.
  EXPECT_FALSE(catalogue_.load(dir_.path() / "nowhere", "en", error));
}

}  // namespace
}  // namespace sea
