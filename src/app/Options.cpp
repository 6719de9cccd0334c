// Reading the command line into Options.
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>

#include "app/bot/LevelList.h"
#include "engine/prefs/PrefStore.h"

namespace sea {

namespace {

// The option's name and, for `--name=value`, the value written with it.
struct Spelled {
  std::string name;
  std::optional<std::string> inlineValue;
};

Spelled spell(const std::string& arg) {
  auto eq = arg.find('=');
  if (arg.rfind("--", 0) == 0 && eq != std::string::npos) return {arg.substr(0, eq), arg.substr(eq + 1)};
  return {arg, std::nullopt};
}

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// One option: whether it takes a value, whether `prefs` takes it too, and
// how it sets the options (an error text when the value is no good).
struct OptionRule {
  bool takesValue;
  bool forPrefs;
  std::function<std::string(Options&, const std::string& value)> apply;
};

// The whole number written in `v` when it lies in [least, most].
std::optional<long long> wholeNumberIn(const std::string& v, long long least, long long most) {
  long long n = 0;
  if (parseNumber(v, n) && n >= least && n <= most) return n;
  return std::nullopt;
}

}  // namespace

std::string frameTimeRangeText() {
  char text[64];
  std::snprintf(text, sizeof text, "%g to %g", kShortestFrameTime, kLongestFrameTime);
  return text;
}

namespace {

const std::map<std::string, OptionRule, std::less<>>& optionSpecs() {
  static const std::map<std::string, OptionRule, std::less<>> defs = {
      {"--profile", {true, true, [](Options& o, const std::string& v) { o.profileDir = v; return std::string(); }}},
      {"--content", {true, false, [](Options& o, const std::string& v) { o.contentDir = v; return std::string(); }}},
      {"--scene", {true, false, [](Options& o, const std::string& v) { o.scene = v; return std::string(); }}},
      {"--seed", {true, false, [](Options& o, const std::string& v) {
         if (!parseNumber(v, o.seed)) return "--seed wants a whole number from 0 up, got '" + v + "'";
         return std::string();
       }}},
      {"--frames", {true, false, [](Options& o, const std::string& v) {
         auto n = wholeNumberIn(v, 0, std::numeric_limits<long long>::max());
         if (!n) return "--frames wants a whole number from 0 up, got '" + v + "'";
         o.frames = *n;
         return std::string();
       }}},
      {"--level", {true, false, [](Options& o, const std::string& v) {
         auto n = wholeNumberIn(v, 1, 10);
         if (!n) return "--level wants a level number from 1 to 10, got '" + v + "'";
         o.level = int(*n);
         return std::string();
       }}},
      {"--levels", {true, false, [](Options& o, const std::string& v) {
         LevelList list = parseLevelList(v);
         o.levels = list.levels;
         return list.error;
       }}},
      {"--record", {true, false, [](Options& o, const std::string& v) { o.record = v; return std::string(); }}},
      {"--replay", {true, false, [](Options& o, const std::string& v) { o.replay = v; return std::string(); }}},
      {"--frame-time", {true, false, [](Options& o, const std::string& v) {
         double t = 0;
         if (!(parseNumber(v, t) && t >= kShortestFrameTime && t <= kLongestFrameTime))
           return "--frame-time wants a number of seconds from " + frameTimeRangeText() + ", got '" + v + "'";
         o.frameTime = t;
         return std::string();
       }}},
      {"--host", {true, false, [](Options& o, const std::string& v) {
         for (HostKind h : {HostKind::Desktop, HostKind::Record, HostKind::Jvm})
           if (v == hostName(h)) {
             o.host = h;
             return std::string();
           }
         return "--host wants desktop, record or jvm, got '" + v + "'";
       }}},
      {"--channel", {true, false, [](Options& o, const std::string& v) { o.channel = v; return std::string(); }}},
      {"--headless", {false, false, [](Options& o, const std::string&) { o.headless = true; return std::string(); }}},
      {"--autoplay", {false, false, [](Options& o, const std::string&) { o.autoplay = true; return std::string(); }}},
      {"--screenshot", {true, false, [](Options& o, const std::string& v) { o.screenshot = v; return std::string(); }}},
      {"--after", {true, false, [](Options& o, const std::string& v) {
         double t = 0;
         if (!(parseNumber(v, t) && std::isfinite(t) && t >= 0))
           return "--after wants a number of seconds from 0 up, got '" + v + "'";
         o.screenshotAfter = t;
         return std::string();
       }}},
      {"--fullscreen",
       {false, false, [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }}},
  };
  return defs;
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  ParsedOptions run() {
    ParsedOptions result;
    Options& o = result.options;
    size_t i = 0;
    if (!args_.empty()) {
      static const std::map<std::string, Mode, std::less<>> modeWords = {
          {"play", Mode::Play}, {"drive", Mode::Drive}, {"prefs", Mode::Prefs}};
      if (auto it = modeWords.find(args_[0]); it != modeWords.end()) {
        o.mode = it->second;
        i = 1;
      }
    }
    for (; i < args_.size() && result.error.empty(); ++i) {
      const std::string& arg = args_[i];
      // `prefs set KEY -5` takes "-5" as a word, not as an option.
      bool isOption = o.mode == Mode::Prefs ? arg.starts_with("--") || arg == "-h" : arg.size() > 1 && arg[0] == '-';
      if (!isOption) {
        if (o.mode == Mode::Prefs) o.prefsArgs.push_back(arg);
        else result.error = "unexpected argument '" + arg + "'";
        continue;
      }
      Spelled s = spell(arg);
      if (s.name == "--help" || s.name == "-h") return finish(Mode::Help);
      if (s.name == "--version") return finish(Mode::Version);
      result.error = apply(s, i, o);
    }
    if (!result.error.empty()) return result;
    if (o.contentDir.empty()) o.contentDir = SHARKSEA_DEFAULT_CONTENT;
    if (o.profileDir.empty()) o.profileDir = defaultProfileDir();
    return result;
  }

 private:
  static ParsedOptions finish(Mode mode) {
    ParsedOptions r;
    r.options.mode = mode;
    return r;
  }

  // Applies one option (its value inline or the next argument); the error, or empty.
  std::string apply(const Spelled& s, size_t& i, Options& o) {
    auto it = optionSpecs().find(s.name);
    if (it == optionSpecs().end()) return "unknown option '" + s.name + "'";
    const OptionRule& def = it->second;
    if (o.mode == Mode::Prefs && !def.forPrefs) return "option " + s.name + " does not apply to 'prefs'";
    if (!def.takesValue) return s.inlineValue ? s.name + " takes no value" : def.apply(o, "");
    std::optional<std::string> v = s.inlineValue;
    if (!v && i + 1 < args_.size()) v = args_[++i];
    if (!v || v->empty()) return s.name + " needs a value";
    return def.apply(o, *v);
  }

  const std::vector<std::string>& args_;
};

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) { return Parser(args).run(); }

const char* usageText() {
  return "usage:\n"
         "  sharksea [play]  [--headless] [--profile DIR] [--content DIR] [--seed N]\n"
         "                   [--host desktop|record|jvm] [--channel NAME] [--scene NAME]\n"
         "                   [--level N] [--autoplay] [--levels LIST] [--record FILE] [--replay FILE]\n"
         "                   [--frames N] [--frame-time S] [--fullscreen]\n"
         "                   [--screenshot FILE [--after SECONDS]]\n"
         "  sharksea drive   [same options]        line commands on stdin, JSON lines out\n"
         "  sharksea prefs   list | get KEY | set KEY VALUE | reset   [--profile DIR]\n"
         "  sharksea --help | --version\n"
         "\n"
         "  --headless        no window, no GPU, no audio device; a fixed frame time\n"
         "  --profile DIR     where the preference store lives (default ~/.local/share/sharksea)\n"
         "  --content DIR     scenes and tables to play (default: the shipped content)\n"
         "  --seed N          seed of the run's random numbers (default 1)\n"
         "  --host KIND       the host the game talks to: desktop (play's default), record\n"
         "                    (drive's default) or jvm (a Java host activity through JNI)\n"
         "  --channel NAME    the app's channel version the host reports (default Other)\n"
         "  --scene NAME      start in this scene (a build-list name or a scene file)\n"
         "  --level N         start level N (1 to 10)\n"
         "  --autoplay        let the bot play the levels, headless, in a fresh temporary profile\n"
         "  --levels LIST     the levels the bot plays: N, N-M or a list joined by commas (default 1-10)\n"
         "  --record FILE     record the bot's run: its seed, options and every frame's input\n"
         "  --replay FILE     play a recorded run back and check the scene state against it\n"
         "  --frames N        headless play: frames to run (default 600)\n"
         "  --frame-time S    seconds of real time per frame (default 1/60)\n"
         "  --fullscreen      play in a full-screen window (F11 switches while playing)\n"
         "  --screenshot FILE write a PNG of the frame shown SECONDS in (--after, default 3), then quit\n"
         "\n"
         "docs/driver.md describes the commands of 'sharksea drive'.\n";
}

const char* hostName(HostKind host) {
  switch (host) {
    case HostKind::Desktop: return "desktop";
    case HostKind::Record: return "record";
    case HostKind::Jvm: return "jvm";
  }
  return "?";
}

std::vector<std::string> unavailableNotices(const Options& o) {
  std::vector<std::string> out;
  if (o.mode != Mode::Play && o.mode != Mode::Drive) return out;
  if (o.level && !o.autoplay) out.push_back("--level is not built yet without --autoplay; it is ignored");
  if ((!o.levels.empty() || !o.record.empty()) && !o.autoplay)
    out.push_back("--levels and --record go with --autoplay; without it they are ignored");
  if (o.fullscreen && o.headless) out.push_back("--fullscreen has no window to fill when headless; it is ignored");
  return out;
}

}  // namespace sea
