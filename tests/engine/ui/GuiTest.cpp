// Immediate-mode labels and buttons: drawn only from onGui, kept for the
// frame that drew them, gone when the next gui phase starts.
#include <gtest/gtest.h>

#include "UiProbe.h"
#include "engine/core/shell/Log.h"
#include "engine/ui/UiService.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

class ImmediateGui : public ::testing::Test {
 protected:
  testing::TestEngine engine;
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const GuiLabel& l : engine->ui().labels()) out.push_back(l.text);
    return out;
  }
};

TEST_F(ImmediateGui, LabelsLastFromOneGuiPhaseToTheNext) {
  SceneObject& first = createObject("First");
  GuiProbe& a = first.addComponent<GuiProbe>();
  a.text = "鲨鱼";
  GuiProbe& b = createObject("Second").addComponent<GuiProbe>();
  b.text = "hint";
  b.where = {5, 6, 70, 80};
  EXPECT_TRUE(texts().empty());

  engine->frame();
  EXPECT_EQ(texts(), (std::vector<std::string>{"鲨鱼", "hint"}));
  EXPECT_EQ(engine->ui().labels()[1].rect, (Rect{5, 6, 70, 80}));
  EXPECT_FALSE(engine->ui().labels()[1].button);

  a.text = "changed";
  engine->frame();
  EXPECT_EQ(texts(), (std::vector<std::string>{"changed", "hint"}));

  first.setActive(false);
  engine->frame();
  EXPECT_EQ(texts(), (std::vector<std::string>{"hint"}));
}

TEST_F(ImmediateGui, DrawingOutsideOnGuiIsRefused) {
  GuiProbe& probe = createObject("Probe").addComponent<GuiProbe>();
  probe.drawInFrame = true;
  engine->frame();
  EXPECT_EQ(texts(), (std::vector<std::string>{"hint"}));
  EXPECT_TRUE(engine->log().contains("Gui::label may only be called from onGui"));
  EXPECT_THROW(Gui::label({0, 0, 10, 10}, "between frames"), std::logic_error);
  EXPECT_THROW(Gui::button({0, 0, 10, 10}, "between frames"), std::logic_error);
}

TEST_F(ImmediateGui, AButtonAnswersTheClickOfTheNextGuiPhaseOnly) {
  GuiProbe& probe = createObject("Probe").addComponent<GuiProbe>();
  probe.buttonAt = {100, 100, 50, 20};
  engine->frame();
  // Clicks are screen points from the bottom-left; the button's rectangle
  // runs from the top-left of the 720-pixel-high screen.
  ui::clickAt({120, 710});  // above it
  engine->frame();
  EXPECT_EQ(probe.clicks, 0);
  ui::clickAt({120, 610});
  engine->frame();
  EXPECT_EQ(probe.clicks, 1);
  engine->frame();
  EXPECT_EQ(probe.clicks, 1);
  ASSERT_EQ(engine->ui().labels().size(), 2u);
  EXPECT_EQ(engine->ui().labels()[1].text, "press");
  EXPECT_TRUE(engine->ui().labels()[1].button);
}

}  // namespace
}  // namespace sea
