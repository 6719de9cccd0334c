// A test suite whose programs open windows: a display for the whole suite
// (the one in DISPLAY, else an Xvfb server of its own) and the drawing
// children's environment; each test fails at once when there is no display.
#pragma once

#include <gtest/gtest.h>

#include "DrawingChildren.h"
#include "VirtualDisplay.h"

namespace sea::testing {

class DisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    display_ = new VirtualDisplay();
    prepareDrawingChildren();
  }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(display_->problem().empty()) << display_->problem(); }

 private:
  static inline VirtualDisplay* display_ = nullptr;
};

}  // namespace sea::testing
