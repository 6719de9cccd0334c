// The game's sounds, heard through OpenAL's loopback device as a player
// would hear them: each event the game makes a sound for (a shark's warning
// and bite, a weapon's shot, a hit, a footstep, a pick-up, a finished
// craft, a fire, a button's click, the level's end, its music) comes out
// above a floor of energy, and from the side it happens on; the engine
// note rises and swells with the throttle; the mix's volumes scale what
// they own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/input/InputService.h"
#include "enemies/EntitySounds.h"
#include "kits/boat/BoatController.h"
#include "kits/survival/Crafting.h"
#include "kits/survival/QueueElement.h"
#include "kits/survival/World.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "progress/LevelMusic.h"
#include "setup/BoatSounds.h"
#include "setup/PlayerPositionManager.h"
#include "sharks/SharkSounds.h"
#include "support/TestEngine.h"
#include "survival/PlayerSounds.h"

namespace sea {
namespace {

// Both render helpers turn seconds into a buffer size with this number, so it has to match the
// rate the device mixes at, or the lengths and the crossings per second would be off.
constexpr int kRate = 44100;  // the loopback device's

// Root mean square level of each ear. The louder ear is what gets held against the floor, since a
// sound from one side may hardly reach the other.
struct Heard {
  double left = 0, right = 0;
  double loudest() const { return std::max(left, right); }
};

// An engine that mixes into memory, with the game's content, and ears at
// the origin looking along +Z (so -X is the left).
class LoopbackGame {
 public:
  // The engine comes before the ears, because createObject is given no engine and puts its object
  // in the running one. Profile and cache share one scratch folder, so nothing kept by another run
  // is picked up.
  LoopbackGame() {
    EngineConfig c;
    c.contentDir = SEA_CONTENT_DIR;
    c.profileDir = profile_.path();
    c.cacheDir = profile_.path();
    c.audioDevice = "loopback";
    engine_ = std::make_unique<Engine>(c);
    ears_ = &createObject("Ears");
    ears_->addComponent<AudioListener>();
  }
  Engine& operator*() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  SceneObject& ears() { return *ears_; }

  // What comes out over the next `seconds`, channel by channel (RMS).
  Heard listen(float seconds) {
    // Left and right samples alternate, hence two floats a frame: 0.05 s is 2205 frames and 4410
    // floats.
    std::vector<float> stereo(size_t(seconds * kRate) * 2);
    EXPECT_TRUE(engine_->audio().render(stereo));
    Heard h;
    for (size_t i = 0; i < stereo.size(); i += 2) {
      h.left += double(stereo[i]) * stereo[i];
      h.right += double(stereo[i + 1]) * stereo[i + 1];
    }
    // The mean is taken over frames, half the buffer's size, because each ear owns every other
    // float.
    h.left = std::sqrt(h.left / double(stereo.size() / 2));
    h.right = std::sqrt(h.right / double(stereo.size() / 2));
    return h;
  }

 private:
  // Declared before the engine, so it is destroyed after it and the folder outlasts the engine
  // that uses it.
  testing::TempDir profile_;
  std::unique_ptr<Engine> engine_;
  SceneObject* ears_ = nullptr;
};

// A name that is not found fails the test with the reason, but the caller goes on with an empty
// pointer.
AudioClipPtr clip(const char* name) {
  std::string why;
  AudioClipPtr c = AudioClips::find(std::string("generated:") + name, why);
  EXPECT_TRUE(c) << why;
  return c;
}

enum class Side { Left, Right, Everywhere };

// Three rooms' worth of quiet: what a sound must rise above.
constexpr double kFloor = 0.004;

// Each case gets an engine of its own, is checked for quiet, makes its event happen, runs two
// frames and is then listened to for 0.3 s. Level and side are both judged on that one stretch.
TEST(GameSounds, EachEventIsHeardFromItsSide) {
  struct Case {
    const char* event;
    Side side;
    std::function<void(LoopbackGame&)> happen;  // sets it up and makes it happen
  };
  // A shark of the game's at `at`, after the ears.
  auto shark = [](LoopbackGame& g, Vec3 at) -> SharkSounds& {
    SceneObject& s = createObject("Shark");
    s.transform().setPosition(at);
    auto& voice = s.addComponent<SharkSounds>();
    // Both clips are given to every shark, so the case chooses between them only by where it puts
    // the animal: about 20.4 units off for the warning, about 2.7 for the bite.
    voice.target = &g.ears().transform();
    voice.warning = clip("sharkWarning");
    voice.bite = clip("bite");
    return voice;
  };
  // The on-foot player's hub with its sounds, holding `item`.
  auto player = [](const std::string& item) -> PlayerEventHandler& {
    SceneObject& p = createObject("Player");
    auto& hub = p.addComponent<PlayerEventHandler>();
    auto& sounds = p.addComponent<PlayerSounds>();
    sounds.m_SandStep = clip("stepSand");
    sounds.m_WoodStep = clip("stepWood");
    sounds.m_Hurt = clip("hurt");
    // The shots are keyed by item name, so the name given to the equipped item below must match a
    // key exactly for its shot to be the one heard.
    sounds.m_AttackSounds = {{"Shotgun", clip("shotShotgun")}, {"Wooden Bow", clip("bowRelease")}};
    auto data = std::make_shared<ItemData>();
    data->Name = item;
    hub.EquippedItem.Set(std::make_shared<ItemInstance>(data, std::vector<ItemProperty>{}));
    // These tryers say yes in place of the gameplay components that would decide, which this bare
    // player does not have.
    hub.AttackOnce.SetTryer([] { return true; });
    hub.ChangeHealth.SetTryer([](const HealthEventData&) { return true; });
    hub.Walk.AddStartTryer([] { return true; });
    Engine::current().world().runStarts();  // the sounds listen from their start
    return hub;
  };
  // A negative delta is health lost, so the callers pass -10 and -25 for blows.
  auto damage = [](float delta) {
    HealthEventData hit;
    hit.Delta = delta;
    return hit;
  };
  // The entries hold the helper lambdas by reference, so the table must not outlive this scope.
  const Case cases[] = {
      {"a shark closing in warns from its side", Side::Left, [&](LoopbackGame& g) { shark(g, {-20, 0, 4}); }},
      {"a shark's bite is heard where it bites", Side::Right, [&](LoopbackGame& g) { shark(g, {2.5f, 0, 1}); }},
      {"the shotgun's shot", Side::Everywhere, [&](LoopbackGame&) { player("Shotgun").AttackOnce.Try(); }},
      {"the bow's twang", Side::Everywhere, [&](LoopbackGame&) { player("Wooden Bow").AttackOnce.Try(); }},
      {"the player is hurt", Side::Everywhere,
       [&](LoopbackGame&) { player("Shotgun").ChangeHealth.Try(damage(-10)); }},
      {"a footstep on the sand", Side::Everywhere,
       [&](LoopbackGame& g) {
         PlayerEventHandler& hub = player("Shotgun");
         // Walking starts and one frame passes at the old spot before the player is moved, so the
         // frames after that see a distance covered. The move is straight ahead, which keeps the
         // step alike in both ears.
         hub.Walk.TryStart();
         g->frame();
         hub.transform().setPosition({0, 0, 2});  // a stride on
       }},
      {"a blow lands on an enemy to the left", Side::Left,
       [&](LoopbackGame&) {
         SceneObject& e = createObject("Cannibal");
         e.transform().setPosition({-4, 0, 1});
         // The hub and its sounds sit on the same object, and starts are run before the blow so
         // that the sounds are already listening when the health changes.
         auto& hub = e.addComponent<EntityEventHandler>();
         e.addComponent<EntitySounds>().m_Hit = clip("hit");
         hub.ChangeHealth.SetTryer([](const HealthEventData&) { return true; });
         Engine::current().world().runStarts();
         hub.ChangeHealth.Try(damage(-25));
       }},
      {"a fire crackles to the right", Side::Right,
       [&](LoopbackGame&) {
         SceneObject& f = createObject("Fire");
         f.transform().setPosition({5, 0, 0});
         auto& s = f.addComponent<AudioSource>();
         s.clip = clip("fireCrackle");
         // Spatial ties the sound to the object's place, five units to the right; the looping
         // keeps it going for the whole stretch listened to.
         s.loop = s.spatial = true;
         s.play();
       }},
      {"a button clicks", Side::Everywhere,
       [&](LoopbackGame&) {
         auto& b = createObject("Button").addComponent<Button>();
         b.clickSound = clip("click");
         b.press();
       }},
      {"the level-complete panel opens", Side::Everywhere,
       [&](LoopbackGame&) {
         SceneObject& panel = createObject("LevelCompletePanel");
         // The source is added while the panel is inactive and play is not called here, so what is
         // heard comes from the panel being switched on.
         panel.setActive(false);
         panel.addComponent<AudioSource>().clip = clip("levelComplete");
         panel.setActive(true);
       }},
      {"a craft is done", Side::Everywhere,
       [&](LoopbackGame& g) {
         SceneObject& p = createObject("Player");
         auto& inventory = p.addComponent<InventoryController>();
         auto& c = createObject("Inventory", &p).addComponent<ItemContainer>();
         // The container is found by this name when the wood is added below, so the two strings
         // must agree.
         c.m_Name = "Inventory";
         c.m_SlotCount = 4;
         SceneObject& templ = createObject("ElementTemplate");
         templ.setActive(false);
         templ.addComponent<QueueElement>();
         auto book = std::make_shared<RecipeBook>();
         book->Recipes.push_back(std::make_shared<const Recipe>(Recipe{"Torch", 0, {{"Wood", 1}}}));
         auto& queue = createObject("Queue").addComponent<CraftingQueue>();
         queue.m_ElementTemplate = &templ;
         queue.m_Recipes = Asset<RecipeBook>("sound test recipes", book);
         queue.m_CompleteSound = clip("craftDone");
         // One frame lets the new components start before the inventory and the queue are used.
         g->frame();
         int added = 0;
         // A failed ASSERT leaves only this lambda, not the test: the loop goes on and listens to
         // a craft that was not queued. Two pieces of wood cover the one that a torch takes.
         ASSERT_TRUE(inventory.AddItemToCollection("Wood", 2, "Inventory", added));
         ASSERT_EQ(queue.TryCraft("Torch", 1), CraftStatus::Queued);
       }},
      {"the level's music plays", Side::Everywhere,
       [&](LoopbackGame&) {
         // This is static and outlives the case's engine, which is why the test puts it back to 0
         // after the loop.
         PlayerPositionManager::currentLevel = 1;
         SceneObject& m = createObject("LevelMusic");
         auto& source = m.addComponent<AudioSource>();
         // With this off, the music has to be started by LevelMusic and not by the source itself.
         source.playOnAwake = false;
         m.addComponent<LevelMusic>().levelClips = {clip("levelTense"), clip("levelCalm")};
         PlayerPositionManager::currentLevel = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    LoopbackGame game;
    game->frame();
    // Quiet here means under a quarter of the floor, 0.001, so a sound heard later cannot have
    // been there already.
    Heard before = game.listen(0.05f);
    EXPECT_LT(before.loudest(), kFloor / 4) << "quiet before it happens";
    c.happen(game);
    // Several cases only set the scene, and their components need these frames to notice it and
    // start their clips.
    game->frame();
    game->frame();
    Heard h = game.listen(0.3f);
    EXPECT_GT(h.loudest(), kFloor) << "it makes a sound";
    switch (c.side) {
      case Side::Left:
        EXPECT_GT(h.left, 1.5 * h.right) << "from the left";
        break;
      case Side::Right:
        EXPECT_GT(h.right, 1.5 * h.left) << "from the right";
        break;
      case Side::Everywhere:
        // The ears may differ by a tenth, so a ratio from 0.9 to 1.1 passes.
        EXPECT_NEAR(h.left / h.right, 1, 0.1) << "alike in both ears";
        break;
    }
  }
  PlayerPositionManager::currentLevel = 0;
}

// How many times a second the sound crosses zero: twice its pitch, for a hum.
double crossingsPerSecond(LoopbackGame& g, float seconds) {
  // Only the left channel is counted: the index moves by two floats and compares each left
  // sample's sign with the one before it.
  std::vector<float> stereo(size_t(seconds * kRate) * 2);
  EXPECT_TRUE(g->audio().render(stereo));
  int n = 0;
  for (size_t i = 2; i < stereo.size(); i += 2) n += (stereo[i - 2] < 0) != (stereo[i] < 0);
  return n / double(seconds);
}

TEST(GameSounds, TheEngineNoteRisesAndSwellsWithTheThrottle) {
  LoopbackGame game;
  SceneObject& boat = createObject("Boat");
  boat.transform().setPosition({0, 0, 3});
  boat.addComponent<Rigidbody>().mass = 1000;
  boat.addComponent<BoxCollider>().size = {2, 0.6f, 4};
  boat.addComponent<BoatController>();
  auto& hum = boat.addComponent<AudioSource>();
  hum.clip = clip("engineHum");
  hum.loop = true;
  hum.play();
  auto& sounds = boat.addComponent<BoatSounds>();
  sounds.engine = &hum;
  game->frames(60);
  game.listen(0.2f);  // let the gains settle
  Heard idle = game.listen(0.5f);
  double idlePitch = crossingsPerSecond(game, 0.5f);
  // Copied as a number now, because the source's pitch goes on changing with the throttle.
  float idleSetting = hum.pitch;
  game->input().set("Vertical", 1);
  game->frames(180);
  game.listen(0.2f);
  Heard full = game.listen(0.5f);
  double fullPitch = crossingsPerSecond(game, 0.5f);
  EXPECT_GT(idle.loudest(), kFloor) << "it hums at idle";
  // The setting must grow 1.8 times but the note heard only 1.5, as counting crossings is a
  // rougher measure.
  EXPECT_GT(hum.pitch, idleSetting * 1.8f);
  EXPECT_GT(fullPitch, idlePitch * 1.5) << "higher, heard";
  EXPECT_GT(full.loudest(), idle.loudest() * 1.8) << "and louder";
}

// Each step changes one thing and compares with a level measured just before: music alone, music
// muted, an effect added, then the master halved. The 0.2 s rendered and dropped after each change
// keeps the transition out of the measurement.
TEST(GameSounds, TheMixsVolumesScaleWhatEachOwns) {
  LoopbackGame game;
  auto play = [](const char* name, bool music) {
    auto& s = createObject(name).addComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = clip(music ? "levelCalm" : "engineHum");
    s.loop = true;
    // This flag decides which volume owns the source, so the muted music and the effect that still
    // plays differ in it.
    s.music = music;
    s.play();
  };
  auto mix = [](float master, float music, float effects) {
    // Starts from a copy of the current settings, so the ones not named here keep their values.
    PlayerSettings s = Settings::current();
    s.masterVolume = master;
    s.musicVolume = music;
    s.effectsVolume = effects;
    Settings::change(s);
  };
  play("Music", true);
  game->frame();
  game.listen(0.2f);
  double musicAlone = game.listen(0.4f).loudest();
  mix(1, 0, 1);
  game->frame();
  game.listen(0.2f);
  EXPECT_LT(game.listen(0.4f).loudest(), musicAlone * 0.01) << "music at 0 is silent";
  play("Engine", false);
  game->frame();
  game.listen(0.2f);
  double effectsAlone = game.listen(0.4f).loudest();
  EXPECT_GT(effectsAlone, kFloor) << "the effects still play";
  // Music stays at 0, so only the effect is compared. Volume scales amplitude, and the root mean
  // square with it: half the master gives half the level, within 0.05.
  mix(0.5f, 0, 1);
  game->frame();
  game.listen(0.2f);
  EXPECT_NEAR(game.listen(0.4f).loudest() / effectsAlone, 0.5, 0.05) << "the master over everything";
}

}  // namespace
}  // namespace sea
