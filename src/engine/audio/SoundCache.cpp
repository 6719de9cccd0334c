// The cache of synthesised sounds.
#include "engine/audio/SoundCache.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioFiles.h"

namespace sea {

namespace {
// Raise when the synthesiser makes different samples from the same description.
constexpr uint32_t kSynthVersion = 1;
// A larger file is not even read. The longest sound the description limits allow, 30 s at 48,000
// samples a second, takes about 2.9 MB.
constexpr size_t kMostBytes = 64u * 1024u * 1024u;

// 64-bit FNV-1a over the raw bytes of each value. Add only plain values without padding: a vector
// would contribute its pointers, which differ from run to run, so soundKey walks the vectors
// itself.
class Hasher {
 public:
  template <class T>
  void add(const T& v) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    for (unsigned char c : raw) h_ = (h_ ^ c) * 1099511628211ull;
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

// Low byte first, as WAV requires, whatever the machine's own order. A sample of -2 arrives as
// 0xFFFE and is written as FE FF.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
// The fifth character is the string literal's closing zero, which is not written.
void put(std::vector<uint8_t>& out, const char (&four)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(four[i]));
}
}  // namespace

// A new description field that affects the samples must be added here, or an old file would still
// match after that field changes. Reordering the calls changes every key, so sounds already kept
// are no longer found.
uint64_t soundKey(const SoundDescription& d) {
  Hasher h;
  h.add(kSynthVersion);
  h.add(d.rate);
  h.add(d.samples);
  h.add(d.loop);
  h.add(d.peak);
  for (const SoundVoice& v : d.voices) {
    h.add(v.wave);
    for (const SoundPartial& p : v.partials) h.add(p);
    h.add(v.seed);
    h.add(v.level);
    h.add(v.envelope);
    h.add(v.sweep);
    h.add(v.throb);
    h.add(v.lowPass);
    for (const SoundNote& n : v.notes) h.add(n);
    h.add(v.notes.size());
  }
  h.add(d.voices.size());
  return h.value();
}

// The header is 44 bytes, and its first size field counts what follows the first eight. One second
// of mono at 22,050 gives 44,100 data bytes, a size field of 44,136 and a file of 44,144 bytes.
std::vector<uint8_t> wavBytes(const AudioClip& clip) {
  const auto& samples = clip.samples();
  uint32_t data = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data);
  put(out, "RIFF");
  put32(out, 36 + data);
  put(out, "WAVE");
  put(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, uint32_t(clip.channels()));
  put32(out, uint32_t(clip.sampleRate()));
  put32(out, uint32_t(clip.sampleRate() * clip.channels() * 2));
  put16(out, uint32_t(clip.channels() * 2));
  put16(out, 16);
  put(out, "data");
  put32(out, data);
  for (int16_t s : samples) put16(out, uint16_t(s));
  return out;
}

std::filesystem::path SoundCache::fileOf(const std::string& sound, const SoundDescription& d) const {
  // Sixteen hex digits, padded with zeros, and the terminator.
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(soundKey(d)));
  return folder_ / (sound + "-" + key + ".wav");
}

AudioClipPtr SoundCache::find(const std::string& clipName, const std::string& sound, const SoundDescription& d) const {
  if (folder_.empty()) return nullptr;
  std::error_code ec;
  std::filesystem::path file = fileOf(sound, d);
  // With the error code, a missing file is an ordinary miss instead of an exception.
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMostBytes) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  AudioClipPtr clip = readWav(clipName, bytes, why);
  // Only the very sound it should be: one channel, its rate and its length.
  if (!clip || clip->channels() != 1 || clip->sampleRate() != d.rate || clip->frames() != size_t(d.samples))
    return nullptr;
  return clip;
}

bool SoundCache::keep(const std::string& sound, const SoundDescription& d, const AudioClip& clip,
                      std::string& why) const {
  // Having no cache folder is a choice, not a failure, so nothing is reported.
  if (folder_.empty()) return true;
  std::error_code ec;
  // The error is not looked at here: without the folder, opening the file below fails and gives
  // the reason.
  std::filesystem::create_directories(folder_, ec);
  std::filesystem::path file = fileOf(sound, d), part = file;
  part += ".part";
  {
    // Written beside the final file, so the rename stays within one folder. The enclosing block
    // closes the stream before that rename.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    std::vector<uint8_t> bytes = wavBytes(clip);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      why = "cannot write " + part.string();
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  // Whole or not at all: another run reading the folder never sees half a file.
  std::filesystem::rename(part, file, ec);
  if (ec) {
    // The message is built before the removal, which overwrites ec.
    why = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(part, ec);
    return false;
  }
  return true;
}

}  // namespace sea
