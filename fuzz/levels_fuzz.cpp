// The level table: as the level controller and timer read it, and as the
// bot reads its routes.
#include "FuzzSupport.h"
#include "app/bot/LevelPlan.h"
#include "progress/MarlinorStudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (std::optional<sea::Value> v = sea::fuzz::json(data, size)) {
    sea::MarlinorStudio table;
    std::string why;
    sea::MarlinorStudio::fromData(*v, table, why);
  }
  sea::parseLevelPlans(sea::fuzz::text(data, size), "levels.json");
  return 0;
}
