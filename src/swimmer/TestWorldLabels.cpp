// The one-time attack hint.
#include "swimmer/TestWorldLabels.h"

#include "platform/input.h"

namespace sea {

namespace {
// "Click and hold the left mouse button to perform a continuous attack."
constexpr const char* kAttackHint = "按住鼠标左键可连续攻击。";
}  // namespace

// Does nothing until sword has a parent. The first frame after that adds the hint, and later
// frames wait for the click and then its expiry.
void TestWorldLabels::onFrame() {
  if (!sword->parent()) return;
  for (LabelTransform* label : sword->object().getComponents<LabelTransform>()) destroy(*label);
  const float now = Time::time();
  if (!warriorHasLabel) {
    LabelTransform& label = warrior->object().addComponent<LabelTransform>();
    label.text = kAttackHint;
    label.offsetWorld = {0, 1.8f, 0};
    label.relativeCamera = relativeCamera;
    label.offsetScreen.x = -150;
    warriorLabel = label;
    warriorHasLabel = true;
    // Leaves the frame here, so a click made in the frame that adds the label is not counted as
    // the first one.
    return;
  }
  if (!performedFirstClick && Input::mouseButtonDown(0)) {
    leftClickTime = now;
    performedFirstClick = true;
  }
  // With a first click at 10 s, the label goes in the first frame later than 12 s. warriorHasLabel
  // stays true, which keeps the branch above from adding it again.
  if (performedFirstClick && now > leftClickTime + warriorLabelDurationAfterClick && warriorLabel)
    destroy(*warriorLabel);
}

void TestWorldLabels::describe(TypeInfo<TestWorldLabels>& t) {
  t.field("sword", &TestWorldLabels::sword);
  t.field("warrior", &TestWorldLabels::warrior);
  t.field("relativeCamera", &TestWorldLabels::relativeCamera);
  t.field("warriorHasLabel", &TestWorldLabels::warriorHasLabel);
  t.field("performedFirstClick", &TestWorldLabels::performedFirstClick);
  t.field("warriorLabel", &TestWorldLabels::warriorLabel);
  t.field("leftClickTime", &TestWorldLabels::leftClickTime);
}

SEA_REGISTER(TestWorldLabels);

}  // namespace sea
