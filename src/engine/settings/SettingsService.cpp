// Reading, applying and keeping the player's settings; the platform calls.
#include "engine/settings/SettingsService.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/shell/Log.h"
#include "engine/input/InputService.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Rebinding.h"
#include "engine/render/RenderService.h"
#include "engine/settings/SettingsFile.h"
#include "engine/ui/UiService.h"

namespace sea {

// Holds the engine's current settings and pushes them to the audio, input, render and UI services.
// The constructor reads the file, or starts from defaults, and applies the result once, so those
// services and the log must exist before it runs. Later changes go through change(), which
// corrects, compares, applies and saves in that order. After a Broken file the defaults are
// applied but not written, so a file appears again only with the next change. The static Settings
// calls at the end forward to the current engine.
SettingsService::SettingsService(Engine& engine, std::filesystem::path file) : engine_(engine), file_(std::move(file)) {
  if (!file_.empty()) {
    std::string error;
    switch (readSettingsFile(file_, settings_, error)) {
      case SettingsRead::Read: break;
      case SettingsRead::Missing:
        settings_.language = languageFromLocale();
        save();
        break;
      case SettingsRead::Broken: {
        std::string moveError;
        std::filesystem::path aside = moveSettingsAside(file_, moveError);
        engine_.log().write(LogLevel::Warning, "settings: " + error + "; " +
                                                   (aside.empty() ? moveError : "moved aside as " + aside.string()) +
                                                   ", the defaults are used");
        break;
      }
    }
  }
  apply();
}

void SettingsService::change(const PlayerSettings& settings) {
  // Corrected before the comparison, so a request that comes down to the present settings does
  // nothing: with the master volume at 1, asking for 1.5 neither applies nor writes.
  PlayerSettings next = withinRanges(settings);
  if (next == settings_) return;
  settings_ = std::move(next);
  // Comes before saving, so the change holds for this run even when the file cannot be written.
  apply();
  save();
}

void SettingsService::setWindowListener(std::function<void(const PlayerSettings&)> listener) {
  windowListener_ = std::move(listener);
  // The constructor has applied the settings before a listener can be set, so without this call
  // the window would miss the values read at the start. An empty function removes the listener.
  if (windowListener_) windowListener_(settings_);
}

void SettingsService::apply() {
  engine_.audio().setMix(settings_.masterVolume, settings_.musicVolume, settings_.effectsVolume);
  engine_.input().setBindings(settings_.bindings);
  engine_.input().setLook(settings_.mouseSensitivity, settings_.invertY);
  engine_.render().setRenderScale(settings_.renderScale);
  // The texts are loaded from files, so they are read again only when the language differs from
  // the one in use, not at each change of a volume.
  if (settings_.language != engine_.ui().texts().language()) {
    std::string error;
    if (!engine_.ui().texts().load(engine_.config().contentDir, settings_.language, error))
      engine_.log().write(LogLevel::Error, "settings: the texts of language '" + settings_.language +
                                               "' are not shown: " + error);
  }
  if (windowListener_) windowListener_(settings_);
}

void SettingsService::save() {
  // No file means settings for this run only, which is no error.
  if (file_.empty()) return;
  std::string error;
  if (!writeSettingsFile(file_, settings_, error))
    engine_.log().write(LogLevel::Error, "settings: not kept for the next start: " + error);
}

const PlayerSettings& Settings::current() { return Engine::current().settings().current(); }

void Settings::change(const PlayerSettings& settings) { Engine::current().settings().change(settings); }

KeyCode Settings::boundKey(std::string_view input, bool negative, bool gamepad) {
  // Asks the input service's mapping, the one in use, rather than the list of bindings in the
  // settings.
  return boundKeyIn(Engine::current().input().mapping(), input, negative, gamepad);
}

// The same names toJson writes for bindings in the settings file.
std::string Settings::keyName(KeyCode key) { return nameOfKey(key); }

bool Settings::isGamepadButton(KeyCode key) { return isGamepadKey(key); }

}  // namespace sea
