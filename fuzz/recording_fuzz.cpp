// Recorded autoplay runs (sharksea play --replay FILE).
#include "FuzzSupport.h"
#include "app/bot/Recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sea::parseRecording(sea::fuzz::text(data, size), "fuzz.rec");
  return 0;
}
