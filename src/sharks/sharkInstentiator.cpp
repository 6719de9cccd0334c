// The shark spawn point.
#include "sharks/sharkInstentiator.h"

namespace sea {

namespace {
// Schedules one clone by operation name and keeps it in shark, the reference destroyShark tests
// and destroys. Calling sharkInstentiatr again adds another clone and shark then refers to the
// newest only.
constexpr float kSpawnAfter = 1;  // game seconds after the first frame
}  // namespace

void sharkInstentiator::onStart() { callLater("sharkInstentiatr", kSpawnAfter); }

void sharkInstentiator::sharkInstentiatr() {
  // Place and facing are read when the delay ends, not when it starts.
  shark = &instantiate(*sharkTemplate, transform().position(), transform().rotation());
  shark.setLabel("shark");
}

void sharkInstentiator::destroyShark() {
  if (shark) destroy(*shark);
}

void sharkInstentiator::describe(TypeInfo<sharkInstentiator>& t) {
  t.field("sharkTemplate", &sharkInstentiator::sharkTemplate);
  t.field("shark", &sharkInstentiator::shark);
  t.op("sharkInstentiatr", &sharkInstentiator::sharkInstentiatr);
  t.op("destroyShark", &sharkInstentiator::destroyShark);
}

SEA_REGISTER(sharkInstentiator);

}  // namespace sea
