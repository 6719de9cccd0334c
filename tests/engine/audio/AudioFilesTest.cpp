// Sound files: WAV in each sample format read to the same samples, broken
// files refused with the reason, an Ogg Vorbis file decoded, and a file that
// cannot be read standing in as silence, logged once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioFiles.h"
#include "engine/core/shell/Log.h"
#include "platform/audio.h"
#include "support/TestEngine.h"

namespace sea {
namespace {

// The tests build WAV files byte by byte in memory, damage some of them on purpose, and hand them
// to the readers, which return a clip or else null with a reason. put16 and put32 write numbers
// low byte first, as RIFF files store them, and wav uses them for the header and for float
// samples. The last test works from files on disk instead, through the lookup by name, where an
// unreadable file gives a silent clip rather than null.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
// The low half goes first, so the four bytes come out in little-endian order: 0x00010002 becomes
// 02 00 01 00.
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// A WAV file of the given layout holding `values` (-1 … 1) in every channel.
std::vector<uint8_t> wav(uint16_t format, uint16_t bits, uint16_t channels, const std::vector<float>& values) {
  std::vector<uint8_t> data;
  for (float v : values)
    for (int c = 0; c < channels; ++c) {
      if (format == 3) {
        // Format 3 stores IEEE floats, so the bits are copied unchanged; memcpy does this without
        // breaking the aliasing rules.
        uint32_t raw;
        std::memcpy(&raw, &v, 4);
        put32(data, raw);
      } else if (bits == 8) {
        // WAV samples of 8 bits are unsigned with silence at 128, unlike the wider ones: 0.5
        // becomes 64 + 128 = 192, and -0.5 becomes 64.
        data.push_back(uint8_t(std::lround(v * 127) + 128));
      } else {
        // Full scale is 2^(bits-1) - 1, so 0.5 at 16 bits becomes 16384 after rounding. The 64-bit
        // type leaves room for 32-bit samples, and the unsigned cast keeps the two's complement
        // bytes of negative values.
        int64_t full = std::llround(double(v) * (double(1LL << (bits - 1)) - 1));
        for (int byte = 0; byte < bits / 8; ++byte) data.push_back(uint8_t(uint64_t(full) >> (8 * byte)));
      }
    }
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data chunk's header make 36.
  put32(b, uint32_t(36 + data.size()));
  for (char ch : std::string("WAVEfmt ")) b.push_back(uint8_t(ch));
  put32(b, 16);
  put16(b, format);
  put16(b, channels);
  put32(b, 22050);
  // Bytes per second, then the bytes of one frame: 16-bit stereo gives 88200 and 4.
  put32(b, 22050u * channels * bits / 8);
  put16(b, uint16_t(channels * bits / 8));
  put16(b, bits);
  for (char ch : std::string("data")) b.push_back(uint8_t(ch));
  put32(b, uint32_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(WavFiles, EverySampleFormatReadsToTheSameSamples) {
  const std::vector<float> values = {0, 0.5f, -0.5f, 0.99f, -0.99f};
  struct Case {
    uint16_t format, bits, channels;
    int tolerance;  // in 16-bit steps
  };
  // One step of an 8-bit sample spans about 256 steps of a 16-bit one, hence the wide tolerance in
  // the first row; the others may differ only by rounding.
  const Case cases[] = {{1, 8, 1, 260}, {1, 16, 1, 1}, {1, 24, 1, 1}, {1, 32, 1, 1}, {3, 32, 1, 1}, {1, 16, 2, 1}};
  for (const Case& c : cases) {
    std::string why;
    AudioClipPtr clip = readWav("t.wav", wav(c.format, c.bits, c.channels, values), why);
    ASSERT_TRUE(clip) << c.bits << " bits: " << why;
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->channels(), c.channels);
    ASSERT_EQ(clip->frames(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
      for (int ch = 0; ch < c.channels; ++ch)
        EXPECT_NEAR(clip->samples()[i * c.channels + size_t(ch)], values[i] * 32767, c.tolerance)
            << c.format << "/" << c.bits << " sample " << i;
  }
}

TEST(WavFiles, ABrokenFileSaysWhatIsWrong) {
  std::vector<uint8_t> good = wav(1, 16, 1, {0, 0.5f});
  // The first 36 bytes are the 12-byte RIFF header and the 24-byte format chunk, so the cut falls
  // just before the data chunk.
  std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
  std::vector<uint8_t> adpcm = good;
  adpcm[20] = 2;  // the format code
  std::vector<uint8_t> surround = wav(1, 16, 1, {0});
  // Byte 22 is the low byte of the channel count.
  surround[22] = 6;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"not RIFF", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a RIFF WAVE file"},
      {"cut before the data", noData, "no data chunk"},
      {"compressed", adpcm, "sample format 2"},
      {"six channels", surround, "6 channels"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(readWav("t.wav", c.bytes, why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
  // Two bytes less removes the second 16-bit sample while the header still promises both, so one
  // frame is left.
  std::vector<uint8_t> cut(good.begin(), good.end() - 2);
  std::string why;
  AudioClipPtr partial = readWav("t.wav", cut, why);
  ASSERT_TRUE(partial) << "a cut file keeps what it has: " << why;
  EXPECT_EQ(partial->frames(), 1u);
}

TEST(OggFiles, AVorbisToneDecodes) {
  std::ifstream in(testing::fixture("audio") / "tone.ogg", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  std::string why;
  AudioClipPtr clip = readOgg("tone.ogg", bytes, why);
  ASSERT_TRUE(clip) << why;
  EXPECT_EQ(clip->sampleRate(), 22050);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
  int peak = 0;
  for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak, 16383, 1500) << "a half-scale tone";

  bytes.resize(bytes.size() / 3);
  // An Ogg page starts with the letters OggS, so changing the first byte spoils the signature as
  // well as the length.
  bytes[0] = 'X';
  EXPECT_FALSE(readOgg("bad.ogg", bytes, why));
}

TEST(SoundFileNames, AFileThatCannotBeReadPlaysAsSilenceAndIsLoggedOnce) {
  testing::TempDir content;
  std::filesystem::create_directories(content.path() / "sounds");
  std::ofstream(content.path() / "sounds/broken.wav") << "not a sound";
  std::vector<uint8_t> good = wav(1, 16, 1, {0.25f, -0.25f});
  std::ofstream(content.path() / "sounds/step.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size()));
  std::ofstream(content.path() / "soundsets.json")
      << R"({"steps": ["sounds/step.wav", "generated:click"], "bad": ["sounds/step.wav", "beep"]})";
  // The sound sets above and the list further down use generated names, which this file describes.
  std::filesystem::copy_file(std::filesystem::path(SEA_CONTENT_DIR) / "sounds.json", content.path() / "sounds.json");
  testing::TestEngine engine(content.path());

  std::string why;
  // broken.wav is asked for twice: both lookups must give a silent clip, but only the first may
  // log.
  for (const char* name : {"sounds/broken.wav", "sounds/missing.ogg", "sounds/broken.wav"}) {
    AudioClipPtr c = AudioClips::find(name, why);
    ASSERT_TRUE(c) << name;
    for (int16_t s : c->samples()) ASSERT_EQ(s, 0) << name;
  }
  size_t broken = 0, missing = 0;
  for (const LogLine& l : engine->log().all()) {
    broken += l.text.find("broken.wav: not a RIFF WAVE file") != std::string::npos;
    missing += l.text.find("missing.ogg: cannot be read") != std::string::npos;
  }
  EXPECT_EQ(broken, 1u);
  EXPECT_EQ(missing, 1u);
  EXPECT_EQ(AudioClips::find("sounds/step.wav", why)->frames(), 2u);
  // An extension that is not supported gives null, unlike a missing .ogg file, which gives
  // silence.
  EXPECT_FALSE(AudioClips::find("sounds/step.mp3", why));

  NoReferences none;
  SoundSet set;
  // A string names a set from soundsets.json, while a list gives the clips directly.
  ASSERT_TRUE(FieldCodec<SoundSet>::read(Value("steps"), set, none, why)) << why;
  EXPECT_EQ(set.clips.size(), 2u);
  ASSERT_TRUE(FieldCodec<SoundSet>::read(Value(Value::List{"generated:bite"}), set, none, why)) << why;
  EXPECT_EQ(set.clips.size(), 1u);
  // One wrong name is enough to refuse the whole set, even though its first clip is fine; the
  // reason points to the set within the file.
  EXPECT_FALSE(FieldCodec<SoundSet>::read(Value("bad"), set, none, why));
  EXPECT_NE(why.find("/bad"), std::string::npos) << why;
  EXPECT_FALSE(FieldCodec<SoundSet>::read(Value("none"), set, none, why));
  EXPECT_NE(why.find("no sound set 'none'"), std::string::npos) << why;
}

}  // namespace
}  // namespace sea
