// The crafting recipes.
#include "FuzzSupport.h"
#include "kits/survival/Crafting.h"

// Input that is not JSON ends early; each parsed value gets an empty book.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<sea::Value> v = sea::fuzz::json(data, size);
  if (!v) return 0;
  sea::RecipeBook book;
  std::string why;
  sea::RecipeBook::fromData(*v, book, why);
  return 0;
}
