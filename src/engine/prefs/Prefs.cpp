// The platform preference calls, served by the current engine's store.
#include "platform/prefs.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"

namespace sea {

// Each call looks up the current engine's store anew and keeps nothing here, so a change of engine
// takes effect at once. An engine must be current, and a set returns only after the store has
// tried to write the file.
int Prefs::getInt(std::string_view key, int absent) {
  return Engine::current().prefs().getInt(key, absent);
}

void Prefs::setInt(std::string_view key, int value) { Engine::current().prefs().setInt(key, value); }

bool Prefs::hasKey(std::string_view key) { return Engine::current().prefs().hasKey(key); }

std::string Prefs::getString(std::string_view key, std::string_view absent) {
  return Engine::current().prefs().getString(key, absent);
}

void Prefs::setString(std::string_view key, std::string_view value) {
  Engine::current().prefs().setString(key, value);
}

}  // namespace sea
