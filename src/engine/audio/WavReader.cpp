// RIFF WAVE files.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioFiles.h"

namespace sea {

namespace {
// Reads a WAVE file from memory into a clip of 16-bit samples. readWav walks the chunks to find
// the format and the sample data, checks that the combination is supported, and passes each sample
// through toSample. Every refusal returns null with the reason in why.
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

int16_t toSample(const uint8_t* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return int16_t(std::lround(clamp(f, -1.0f, 1.0f) * 32767.0f));
  }
  if (bits == 16) return int16_t(le16(p));
  double full;  // -1 … 1
  // 8-bit samples are unsigned with silence at 128: 255 gives 1.0, and 0 gives just under -1,
  // which the clamp below catches.
  if (bits == 8) {
    full = (int(p[0]) - 128) / 127.0;
  } else {
    // 24 bits are moved to the top of the word, so their sign bit becomes the sign of the int32_t.
    uint32_t raw = bits == 24 ? uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24 : le32(p);
    full = double(int32_t(raw)) / 2147483647.0;
  }
  return int16_t(std::lround(std::clamp(full, -1.0, 1.0) * 32767.0));
}
}  // namespace

AudioClipPtr readWav(const std::string& name, const std::vector<uint8_t>& bytes, std::string& why) {
  const uint8_t* b = bytes.data();
  if (bytes.size() < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    why = "not a RIFF WAVE file";
    return nullptr;
  }
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  // The bound guarantees a full chunk header, so available cannot wrap below zero.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = le32(b + at + 4);
    const uint8_t* body = b + at + 8;
    size_t available = bytes.size() - (at + 8);
    if (std::memcmp(b + at, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) {
        why = "the format chunk is cut short";
        return nullptr;
      }
      format = le16(body);
      channels = le16(body + 2);
      rate = le32(body + 4);
      bits = le16(body + 14);
      // The extensible format keeps its real format code in the first two bytes of the subformat,
      // at offset 24.
      if (format == kExtensible && size >= 26 && available >= 26) format = le16(body + 24);
    } else if (std::memcmp(b + at, "data", 4) == 0) {
      data = body;
      dataSize = std::min<size_t>(size, available);  // a cut file keeps what it has
    }
    // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
    at += 8 + size_t(size) + (size & 1);
  }
  bool isFloat = format == kFloat && bits == 32;
  if (!data || format == 0) {
    why = data ? "no format chunk" : "no data chunk";
    return nullptr;
  }
  if (!(format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
    why = "sample format " + std::to_string(format) + " with " + std::to_string(bits) +
          " bits is not supported (PCM of 8, 16, 24 or 32 bits, or 32-bit float)";
    return nullptr;
  }
  if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000) {
    why = std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz is not supported (1 or 2 channels)";
    return nullptr;
  }
  size_t step = bits / 8;
  // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
  size_t count = dataSize / step / channels * channels;
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) samples[i] = toSample(data + i * step, bits, isFloat);
  return std::make_shared<AudioClip>(name, int(rate), int(channels), std::move(samples));
}

}  // namespace sea
