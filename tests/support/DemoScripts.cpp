// The demonstration scene's scripts.
#include "DemoScripts.h"

namespace sea {

// Gives each demo script its behaviour and registers its fields and operations by name. Timer,
// routine, spawner and doomed object begin their work in onStart and leave results in their
// fields, while the keeper sets itself up in onCreate so that it can count scene loads.
void DemoTimer::onStart() {
  Time::setTimeScale(timeScale);
  // The delay runs in game time: at a time scale of 0.5, the default 0.7 s takes 1.4 real seconds.
  callLater("ring", delay);
}

void DemoTimer::ring() {
  ++rings;
  ++TOTAL_RINGS;
  rungAtRealTime = Time::unscaledTime();
  rungAtGameTime = Time::time();
}

void DemoTimer::describe(TypeInfo<DemoTimer>& t) {
  t.field("timeScale", &DemoTimer::timeScale);
  t.field("delay", &DemoTimer::delay);
  t.field("rungAtRealTime", &DemoTimer::rungAtRealTime);
  t.field("rungAtGameTime", &DemoTimer::rungAtGameTime);
  t.field("rings", &DemoTimer::rings);
  t.op("ring", &DemoTimer::ring);
  t.global("TOTAL_RINGS", &DemoTimer::TOTAL_RINGS);
}

void DemoRoutine::onStart() { startRoutine(tick()); }

Routine DemoRoutine::tick() {
  for (;;) {
    // Waiting comes before counting, so the first tick falls one full interval after the start.
    co_await waitSeconds(interval);
    ++ticks;
  }
}

void DemoRoutine::describe(TypeInfo<DemoRoutine>& t) {
  t.field("interval", &DemoRoutine::interval);
  t.field("ticks", &DemoRoutine::ticks);
}

void DemoSpawner::onStart() {
  // The copy becomes a sibling of the original; without an original, lastClone stays as it was.
  if (original) lastClone = &instantiate(*original, original->parent());
}

void DemoSpawner::describe(TypeInfo<DemoSpawner>& t) {
  t.field("original", &DemoSpawner::original);
  t.field("lastClone", &DemoSpawner::lastClone);
}

void DemoLink::describe(TypeInfo<DemoLink>& t) {
  t.field("inside", &DemoLink::inside);
  t.field("outside", &DemoLink::outside);
}

void DemoDoomed::onStart() { destroy(object(), lifetime); }

void DemoDoomed::describe(TypeInfo<DemoDoomed>& t) { t.field("lifetime", &DemoDoomed::lifetime); }

void DemoKeeper::onCreate() {
  keepAcrossLoads(object());
  listener_ = addSceneLoadedListener([this](const SceneInfo&) { ++loads; });
}

// The listener captures `this`, so it must not outlive the script.
void DemoKeeper::onDestroy() { removeSceneLoadedListener(listener_); }

void DemoKeeper::nextScene() { loadScene("second"); }

void DemoKeeper::describe(TypeInfo<DemoKeeper>& t) {
  t.field("loads", &DemoKeeper::loads);
  t.op("nextScene", &DemoKeeper::nextScene);
}

SEA_REGISTER(DemoTimer);
SEA_REGISTER(DemoRoutine);
SEA_REGISTER(DemoSpawner);
SEA_REGISTER(DemoLink);
SEA_REGISTER(DemoDoomed);
SEA_REGISTER(DemoKeeper);

}  // namespace sea
