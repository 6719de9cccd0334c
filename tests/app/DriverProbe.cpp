// The app tests' probe script.
#include "DriverProbe.h"

#include <stdexcept>

#include "platform/shell.h"

namespace sea::testing {

// Gives the driver tests an operation that throws and one that quits, and registers the script's
// members under the names that commands use.
void DriverProbe::explode() { throw std::runtime_error("the probe exploded"); }

void DriverProbe::leave() { Shell::quit(); }

void DriverProbe::describe(TypeInfo<DriverProbe>& t) {
  t.field("count", &DriverProbe::count);
  t.field("label", &DriverProbe::label);
  t.field("target", &DriverProbe::target);
  t.field("offset", &DriverProbe::offset);
  t.field("framesSeen", &DriverProbe::framesSeen);
  t.op("add", &DriverProbe::add);
  t.op("reset", &DriverProbe::reset);
  t.op("pathOf", &DriverProbe::pathOf);
  t.op("explode", &DriverProbe::explode);
  t.op("leave", &DriverProbe::leave);
  // Commands address this one as DriverProbe.LEVEL, without an object path.
  t.global("LEVEL", &DriverProbe::LEVEL);
}

SEA_REGISTER(DriverProbe);

}  // namespace sea::testing
