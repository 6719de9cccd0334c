// Reading the command line into Options, through CLI11: the modes are its
// subcommands, and play's options are also the program's own (play is the
// default mode) and drive's.
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/ContentLocation.h"
#include "app/bot/LevelList.h"
#include "engine/prefs/PrefStore.h"

namespace sea {

// The text is built from the constants, so messages follow a change of range. %g drops trailing
// zeros, which makes 1.0 print as 1.
std::string frameTimeRangeText() {
  char text[64];
  std::snprintf(text, sizeof text, "%g to %g", kShortestFrameTime, kLongestFrameTime);
  return text;
}

namespace {

// A number of seconds that is finite and at least `least`.
CLI::Validator secondsFrom(double least) {
  // Zero is spelled out because std::to_string(0.0) would give "0.000000".
  std::string what = "a number of seconds from " + (least == 0 ? std::string("0") : std::to_string(least)) + " up";
  // `least` and `what` are captured by value, since the validator is used long after this call has
  // returned. A validator accepts by returning an empty string; other text is the error message.
  return CLI::Validator(
      [least, what](std::string& text) -> std::string {
        double t = 0;
        // The isfinite test is needed for NaN: `t < least` is false for it, so the comparison
        // alone would let it through. It also refuses infinity.
        if (!CLI::detail::lexical_cast(text, t) || !std::isfinite(t) || t < least)
          return "wants " + what + ", got '" + text + "'";
        return {};
      },
      "");
}

// A frame time: a number of seconds within the range a frame may stand for.
const CLI::Validator kFrameTime(
    [](std::string& text) -> std::string {
      double t = 0;
      // Negating the whole range test refuses NaN too, because both comparisons are false for it.
      // Written as `t < shortest || t > longest`, it would be accepted.
      if (!CLI::detail::lexical_cast(text, t) || !(t >= kShortestFrameTime && t <= kLongestFrameTime))
        return "wants a number of seconds from " + frameTimeRangeText() + ", got '" + text + "'";
      return {};
    },
    "");

// A whole number from 0 up (CLI11 alone would let "-1" wrap round to a huge seed).
const CLI::Validator kNotNegative(
    [](std::string& text) -> std::string {
      // Only the leading minus is judged here. Text such as "abc" passes this check and is refused
      // when CLI11 converts it to a number.
      return text.starts_with('-') ? "wants a whole number from 0 up, got '" + text + "'" : std::string();
    },
    "");

// The options of play and drive, on the program itself (play is the default mode).
void addGameOptions(CLI::App& app, Options& o) {
  // This is called for the program, for play and for drive with the same Options, so `--seed 5
  // play` and `play --seed 5` both write o.seed. A new option added here appears in all three.
  app.add_option("--profile", o.profileDir, "where the preference store lives (default ~/.local/share/sharksea)")
      ->type_name("DIR");
  app.add_option("--content", o.contentDir,
                 "scenes and tables to play (default: the installed content, found beside the program)")
      ->type_name("DIR");
  app.add_option("--settings", o.settingsFile,
                 "the settings file to read and keep (default: ~/.config/sharksea/settings.json in a window; "
                 "headless runs, drive and --screenshot start from the defaults)")
      ->type_name("FILE");
  app.add_option("--seed", o.seed, "seed of the run's random numbers (default 1)")->type_name("N")->check(kNotNegative);
  app.add_option_function<std::string>(
         "--host",
         [&o](const std::string& v) {
           // Matching against hostName() keeps the spelling in one place, but a new HostKind must
           // be added to this list and to the IsMember check below as well. That check runs before
           // this callback, so an unknown name never gets here. Without --host, o.host stays
           // empty.
           for (HostKind h : {HostKind::Desktop, HostKind::Record, HostKind::Jvm})
             if (v == hostName(h)) o.host = h;
         },
         "the host the game talks to: desktop (play's default), record (drive's default) or jvm (a Java host "
         "activity through JNI; needs a Java 17 runtime)")
      ->type_name("KIND")
      ->check(CLI::IsMember({"desktop", "record", "jvm"}).description(""));
  app.add_option("--channel", o.channel, "the app's channel version the host reports (default Other)")
      ->type_name("NAME");
  app.add_option("--scene", o.scene, "start in this scene (a build-list name or a scene file)")->type_name("NAME");
  // The callback runs only when the option is given, so an empty o.level means that no level was
  // asked for.
  app.add_option_function<int>(
         "--level", [&o](int n) { o.level = n; },
         "play level N (1 to 10): in the window from its loading screen, headless for --frames frames")
      ->type_name("N")
      ->check(CLI::Range(1, 10).description(""));
  app.add_flag("--headless", o.headless, "no window, no GPU, no audio device; a fixed frame time");
  app.add_flag("--autoplay", o.autoplay, "let the bot play the levels, headless, in a fresh temporary profile");
  app.add_option_function<std::string>(
         "--levels",
         [&o](const std::string& v) {
           LevelList list = parseLevelList(v);
           // ValidationError is a ParseError, so a bad list ends up in parseOptions' error text
           // with the option's name in front. The throw comes before the assignment, leaving
           // o.levels as it was.
           if (!list.error.empty()) throw CLI::ValidationError("--levels", list.error);
           o.levels = list.levels;
         },
         "the levels the bot plays: N, N-M or a list joined by commas (default 1-10)")
      ->type_name("LIST");
  app.add_option("--record", o.record, "record the bot's run: its seed, options and every frame's input")
      ->type_name("FILE");
  app.add_option("--replay", o.replay, "play a recorded run back and check the scene state against it")
      ->type_name("FILE");
  app.add_option("--frames", o.frames, "headless play: frames to run (default 600)")
      ->type_name("N")
      ->check(kNotNegative);
  app.add_option("--frame-time", o.frameTime, "seconds of real time per frame (default 1/60)")
      ->type_name("S")
      ->check(kFrameTime);
  app.add_flag("--fullscreen", o.fullscreen, "play in a full-screen window (F11 switches while playing)");
  app.add_option("--screenshot", o.screenshot,
                 "write a PNG of the frame shown SECONDS in (--after, default 3), then quit")
      ->type_name("FILE");
  // Zero is a valid wait here, unlike for --frame-time, whose range starts above it.
  app.add_option("--after", o.screenshotAfter, "with --screenshot: seconds of play before the picture")
      ->type_name("SECONDS")
      ->check(secondsFrom(0));
}

// The whole command line; `o` receives what it reads.
struct CommandLine {
  // The app owns its subcommands; the pointers below are only views into it, valid as long as this
  // struct lives.
  CLI::App app{"A 3D action game on a shark-infested sea: steer a boat through ten levels against the clock while "
               "sharks close in.",
               "sharksea"};
  CLI::App* play = nullptr;
  CLI::App* drive = nullptr;
  CLI::App* prefs = nullptr;

  // The options keep references to the fields of `o`, and parsing writes through them, so `o` must
  // outlive this object.
  explicit CommandLine(Options& o) {
    app.set_version_flag("--version", std::string("sharksea ") + SHARKSEA_VERSION);
    // No subcommand at all is allowed, which means play; two modes in one command line are not.
    app.require_subcommand(0, 1);
    app.footer(
        "Settings (volumes, window, render scale, mouse, bindings, language) are kept in "
        "$XDG_CONFIG_HOME/sharksea/settings.json (default ~/.config/sharksea/settings.json), progress in "
        "the profile's prefs.sqlite. The commands of 'sharksea drive' are described in the game's "
        "docs/driver.md.");
    addGameOptions(app, o);
    play = app.add_subcommand("play", "play the game (the default): in a window when there is a display, else "
                                      "headless");
    addGameOptions(*play, o);
    drive = app.add_subcommand("drive", "run the game from line commands on stdin, JSON lines out, as tests and "
                                        "bots do");
    addGameOptions(*drive, o);
    // Only drive has this flag, so `--window` is refused ahead of the subcommand or after play.
    drive->add_flag("--window", o.window, "play in a 1280x720 window and take its keyboard and mouse at each frame");
    prefs = app.add_subcommand("prefs", "read and change the preference store: list | get KEY | set KEY VALUE | "
                                        "reset");
    // prefs does not take the game options, so it needs its own --profile. It fills the same
    // field, and the default directory is applied to it in the same way.
    prefs->add_option("--profile", o.profileDir, "the profile whose store to use (default ~/.local/share/sharksea)")
        ->type_name("DIR");
    prefs->add_option("command", o.prefsArgs, "list | get KEY | set KEY VALUE | reset")->type_name("WORDS");
  }
};

}  // namespace

// Help, version and a bad command line each return early from their catch, with `printed` or
// `error` set. Only a good command line reaches the end, where the mode is chosen and empty
// directories get their defaults.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions result;
  Options& o = result.options;
  CommandLine line(o);
  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    // CLI11 signals help and version by throwing, and both types derive from ParseError. Their
    // catches must therefore stand before the general one, or `--help` would be reported as an
    // error.
    line.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    o.mode = Mode::Help;
    // get_subcommands() lists those met while parsing, so `drive --help` prints drive's help and a
    // plain `--help` the whole program's.
    CLI::App* asked = line.app.get_subcommands().empty() ? &line.app : line.app.get_subcommands().front();
    result.printed = asked->help();
    return result;
  } catch (const CLI::CallForVersion&) {
    o.mode = Mode::Version;
    result.printed = line.app.version() + "\n";
    return result;
  } catch (const CLI::ParseError& e) {
    result.error = e.what();
    return result;
  }
  // A subcommand converts to true when it was on the command line. Play needs no test, since it is
  // the mode's initial value.
  if (*line.drive) o.mode = Mode::Drive;
  else if (*line.prefs) o.mode = Mode::Prefs;
  // Defaults are filled in after parsing, so an empty path still means "not given" and a directory
  // named by the user wins.
  if (o.contentDir.empty()) o.contentDir = shippedContentDir();
  if (o.profileDir.empty()) o.profileDir = defaultProfileDir();
  return result;
}

std::string usageText() {
  Options ignored;
  // Building the command line needs an Options to bind to. Nothing is parsed, so this one is
  // simply thrown away.
  return CommandLine(ignored).app.help();
}

// These names are also what --host accepts, so changing one changes the command line and must be
// matched in the IsMember list.
const char* hostName(HostKind host) {
  switch (host) {
    case HostKind::Desktop: return "desktop";
    case HostKind::Record: return "record";
    case HostKind::Jvm: return "jvm";
  }
  return "?";
}

// Notices do not stop the run, and several can apply at once. Modes other than play and drive get
// none.
std::vector<std::string> unavailableNotices(const Options& o) {
  std::vector<std::string> out;
  if (o.mode != Mode::Play && o.mode != Mode::Drive) return out;
  // Giving both --levels and --record without --autoplay adds this line once, not twice.
  if ((!o.levels.empty() || !o.record.empty()) && !o.autoplay)
    out.push_back("--levels and --record go with --autoplay; without it they are ignored");
  if (o.fullscreen && o.headless) out.push_back("--fullscreen has no window to fill when headless; it is ignored");
  if (o.level && !o.scene.empty()) out.push_back("--level chooses the level's scene itself; --scene is ignored");
  return out;
}

}  // namespace sea
