// Animation assets: controller and clip data refused with the JSON pointer
// and the reason, scene files naming a broken controller refused whole,
// humanoid rigs from files and from the generated layouts, and generated
// clips that fit the layouts they are made for.
#include <nlohmann/json.hpp>

#include "engine/anim/AnimTest.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/HumanRig.h"
#include "engine/anim/ProceduralClips.h"
#include "engine/anim/ProceduralRigs.h"
#include "engine/core/data/JsonValue.h"
#include "support/TestEngine.h"
#include "engine/core/shell/Log.h"
#include "engine/core/scene/SceneManager.h"
#include "support/SceneLookup.h"

namespace sea {
namespace {

using Assets = testing::AnimTest;

Value json(const char* text) { return testing::jsonValue(text); }

TEST_F(Assets, BrokenControllersAreRefusedWithThePointerAndTheReason) {
  struct Case {
    const char* doc;
    const char* error;
  };
  // Where a case pairs another mistake with an empty layers list, which is refused on its own in
  // the first case, the other mistake must be the one reported. So generatedBy, parameters and
  // clips have to be checked before the rule of at least one layer.
  const Case cases[] = {
      {R"({"layers": []})", "/layers: a controller needs at least one layer"},
      {R"({"generatedBy": ["tools"], "layers": []})", "/generatedBy: expected text, got list"},
      {R"({"layers": [{"name": "Base", "wieght": 1, "states": [{"name": "A"}]}]})",
       "/layers/0/wieght: unknown member 'wieght'"},
      {R"({"parameters": [{"name": "x", "type": "double"}], "layers": []})",
       "/parameters/0/type: expected float, int, bool or trigger, got 'double'"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "Nowhere", "exitTime": 1}]}]}]})",
       "/layers/0/states/0/transitions/0/to: no state or machine 'Nowhere' in layer 'Base'"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 1}]}]}]}]})",
       "/layers/0/states/0/transitions/0/conditions/0/parameter: no parameter 'speed'"},
      {R"({"parameters": [{"name": "dead", "type": "bool"}], "layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "dead", "mode": "greater", "threshold": 1}]}]}]}]})",
       "/conditions/0/mode: 'greater' does not apply to bool parameter 'dead'"},
      {R"({"parameters": [{"name": "hit", "type": "trigger"}], "layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "hit", "mode": "ifNot"}]}]}]}]})",
       "'ifNot' does not apply to trigger parameter 'hit'"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
       "/layers/0/states/0/transitions/0: a transition needs conditions or an exit time"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A", "motion": "missing"}]}]})",
       "/layers/0/states/0/motion: no clip 'missing'"},
      {R"({"parameters": [{"name": "dead", "type": "bool"}], "layers": [{"name": "Base", "states": [{"name": "A", "motion": {"blend": "1d", "parameter": "dead", "children": [{"motion": "slide", "threshold": 0}]}}]}]})",
       "/layers/0/states/0/motion/parameter: blend parameter 'dead' must be a float"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "A"}]}]})",
       "/layers/0/states/1/name: 'A' is already taken in this layer"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A.B"}]}]})", "/layers/0/states/0/name: a state name"},
      {R"({"clips": {"c": {"curves": [{"path": "Bone", "property": "position", "keys": [[0, 0, 0, 0], [0, 1, 0, 0]]}]}}, "layers": []})",
       "/clips/c/curves/0/keys/1: key times must increase"},
      {R"({"clips": {"c": {"curves": [{"path": "Bone", "property": "size", "keys": [[0, 0, 0, 0]]}]}}, "layers": []})",
       "/clips/c/curves/0/property: expected position, rotation or scale, got 'size'"},
      {R"({"clips": {"c": {"events": [{"time": 1.5, "function": "Attack"}]}}, "layers": []})",
       "/clips/c/events/0/time: an event's time is normalised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    // Fresh for each case, so a message left by the one before cannot match.
    std::string why;
    EXPECT_FALSE(engine->anim().defineController("bad", json(c.doc), why));
    // Searched for as part of the message, so a case may give only the tail of the pointer, as
    // '/conditions/0/mode' does, or only the start of the reason.
    EXPECT_NE(why.find(c.error), std::string::npos) << why;
  }
}

TEST_F(Assets, AControllerFileNamesItselfInItsError) {
  Animator& a = createObject("Dummy").addComponent<Animator>();
  // setController() takes no error argument here: it returns false and the reason goes to the log,
  // led by the file's name because the pointer alone does not say which file it points into.
  EXPECT_FALSE(a.setController("broken"));
  EXPECT_TRUE(engine->log().contains("animators/broken.json: /layers/0/states/0/transitions/0/to: no state"));
  EXPECT_FALSE(a.setController("absent"));
  EXPECT_TRUE(engine->log().contains("animator controller 'absent'"));
}

TEST_F(Assets, ASceneNamingAnUnknownControllerIsRefusedWhole) {
  // A good scene is loaded first so that there is something to lose: its Swimmer must still be
  // found after the refused load.
  ASSERT_TRUE(engine->scenes().loadNow("rigged"));
  std::string error;
  EXPECT_FALSE(engine->scenes().loadNow("badController", &error));
  EXPECT_NE(error.find("/objects/0/components/0/fields/controller"), std::string::npos) << error;
  EXPECT_NE(error.find("animator controller 'nope'"), std::string::npos) << error;
  EXPECT_NE(findPath("/Swimmer"), nullptr);
}

TEST_F(Assets, ARigFileMapsHumanoidRolesToBones) {
  ASSERT_TRUE(engine->scenes().loadNow("rigged"));
  SceneObject& swimmer = testing::findOrFail("/Swimmer");
  // Moved away from the origin so that the body position checked at the end has to follow the
  // object in world space.
  swimmer.transform().setPosition({2, 0, 0});
  auto* a = swimmer.getComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isHuman());
  // The bones carry other names than their roles, Pelvis for Hips and Skull for Head, so a search
  // by role name would not find them. Addresses are compared: it must be the very bone in the
  // scene.
  EXPECT_EQ(a->getBoneTransform(HumanBone::Hips), &testing::findOrFail("/Swimmer/Root/Pelvis").transform());
  EXPECT_EQ(a->getBoneTransform(HumanBone::Head), &testing::findOrFail("/Swimmer/Root/Pelvis/Neck/Skull").transform());
  EXPECT_EQ(a->getBoneTransform(HumanBone::RightHand), &testing::findOrFail("/Swimmer/Root/Pelvis/Arm/Hand").transform());
  // A role without a bone gives null, and the rig still counts as human.
  EXPECT_EQ(a->getBoneTransform(HumanBone::LeftHand), nullptr);
  testing::expectNear(a->bodyPosition(), {2, 1, 0});
}

TEST(HumanRigFile, AnUnknownRoleIsRefused) {
  HumanRig rig;
  std::string why;
  // Hips is present here, so the unknown role is the only reason to refuse; the second document
  // has a known role but lacks Hips.
  EXPECT_FALSE(readHumanRig(json(R"({"bones": {"Hips": "Hips", "LeftPaw": "Hips/Paw"}})"), "paws", rig, why));
  EXPECT_EQ(why, "/bones/LeftPaw: unknown humanoid role 'LeftPaw'");
  EXPECT_FALSE(readHumanRig(json(R"({"bones": {"Head": "Head"}})"), "headless", rig, why));
  // The same string is reused and the whole text is compared, so a new error has to replace the
  // old one.
  EXPECT_EQ(why, "/bones: a humanoid rig needs a Hips bone");
}

TEST_F(Assets, TheGeneratedHumanoidLayoutHasABoneForEveryRole) {
  SceneObject& model = createObject("Diver");
  buildRig(*findRigLayout("humanoid"), model);
  Animator& a = model.addComponent<Animator>();
  ASSERT_TRUE(a.setRig("humanoid"));
  // Relies on the roles being numbered from 0 without gaps and on Count coming last.
  for (int i = 0; i < int(HumanBone::Count); ++i) {
    const HumanBone role = HumanBone(i);
    Transform* bone = a.getBoneTransform(role);
    ASSERT_NE(bone, nullptr) << humanBoneName(role);
    // The generated layout names its bones after the roles. The assertion above stops the test
    // before a null bone is read.
    EXPECT_EQ(bone->object().name(), humanBoneName(role));
  }
  EXPECT_NEAR(a.getBoneTransform(HumanBone::Hips)->position().y, 0.95f, 1e-5f);
  // Left is negative x, so a layout with its sides swapped is caught.
  EXPECT_LT(a.getBoneTransform(HumanBone::LeftHand)->position().x, 0);
}

TEST_F(Assets, EveryGeneratedClipDrivesBonesOfItsLayout) {
  for (const std::string& name : generatedClipNames()) {
    SCOPED_TRACE(name);
    // The part before the slash is the layout: 'shark/swim' gives 'shark'. A clip whose prefix
    // names no layout stops the test.
    const RigLayout* layout = findRigLayout(name.substr(0, name.find('/')));
    ASSERT_NE(layout, nullptr);
    SceneObject& model = createObject(name);
    buildRig(*layout, model);
    std::shared_ptr<const Clip> clip = generatedClip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length, 0);
    EXPECT_FALSE(clip->curves.empty());
    // An empty path means the model itself and needs no lookup; other paths, such as 'Body/Tail1',
    // are resolved from the model down.
    for (const Curve& c : clip->curves) EXPECT_TRUE(c.path.empty() || model.transform().find(c.path)) << c.path;
  }
  // The layout exists but the clip does not, and the answer is null.
  EXPECT_EQ(generatedClip("humanoid/moonwalk"), nullptr);
}

TEST_F(Assets, AGeneratedClipPosesABuiltRig) {
  SceneObject& model = createObject("Shark");
  buildRig(*findRigLayout("shark"), model);
  std::string why;
  // The state's motion names a generated clip, so this controller needs no clips of its own.
  ASSERT_TRUE(engine->anim().defineController(
      "shark", json(R"({"layers": [{"name": "Base", "states": [{"name": "Swim", "motion": "shark/swim"}]}]})"), why))
      << why;
  Animator& a = model.addComponent<Animator>();
  ASSERT_TRUE(a.setController("shark"));
  run(0.25);  // a quarter beat: the tail is swung out
  const Transform* tail = model.transform().find("Body/Tail1");
  EXPECT_NEAR(tail->localRotation().eulerAngles().y, 12, 0.5f);
  // No sideways offset is expected: the swing turns the tail at its joint and does not shift it.
  testing::expectNear(tail->localPosition(), {0, 0, -0.6f});
}

}  // namespace
}  // namespace sea
