/*
 * Answers the calls a game makes to its phone with what a desktop has. Questions get their answer
 * directly, while saving a screenshot and picking a date report through a named callback, the
 * screenshot's on failure too.
 */
#include "desktop/phone_helpers.h"

#include <fmt/core.h>

#include <cstdlib>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "device/plugin_utility.h"
#include "engine/machine.h"
#include "engine/runtime.h"

namespace desktop {
namespace {

using device::PluginUtility;

std::string Environment(const char* variable, const std::string& otherwise) {
  // Unset, empty and relative values all give way to `otherwise`; only an absolute path is taken.
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : otherwise;
}

}  // namespace

std::string PhoneHelpers::getVersionName() { return std::string(base::VersionText()); }

std::string PhoneHelpers::getHardwareInfo() {
  return engine::Provided<engine::Host>().Device().model;
}

void PhoneHelpers::CopyClipBoard(const std::string& text) {
  engine::Provided<engine::Host>().SetClipboard(text);
}

void PhoneHelpers::saveScreenShot(const std::string& path, const std::string& folderName) {
  // "/tmp/a.png" is copied as "a.png"; without a slash, `npos + 1` wraps to 0 and the whole path
  // is the name.
  const std::string copy =
      fmt::format("{}/{}/{}", gallery, folderName, path.substr(path.rfind('/') + 1));
  const auto picture = base::ReadFile(path);
  const bool saved = picture && base::WriteFile(copy, *picture);
  PluginUtility::PostCallback("CallBackFinishSaveScreenShot",
                              saved ? PluginUtility::kScreenShotSaved : "FAILED");
}

// No dialog opens: the date passed in comes straight back as the choice, so 2024, 3, 5 posts
// "2024-03-05".
void PhoneHelpers::openDatePicker(int year, int month, int day) {
  PluginUtility::PostCallback("CallBackFinishDateSet",
                              fmt::format("{:04}-{:02}-{:02}", year, month, day));
}

void PhoneHelpers::PluginVibration(int /*milliseconds*/) { engine::Vibrate(); }

void ProvidePhoneHelpers(engine::Runtime& runtime, const std::shared_ptr<PhoneHelpers>& helpers) {
  runtime.Provide<device::NativeUtility>(helpers);
  runtime.Provide<device::NativeApplications>(helpers);
  runtime.Provide<device::Permissions>(helpers);
}

std::string UserPicturesFolder() {
  constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
  const std::string home = Environment("HOME", ".");
  const auto folders =
      base::ReadFile(Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
  for (const std::string& line : base::Split(folders.value_or(""), '\n')) {
    if (!line.starts_with(kEntry)) continue;
    // With a home of /home/me, the line XDG_PICTURES_DIR="$HOME/Bilder" gives /home/me/Bilder.
    const std::string rest = line.substr(kEntry.size());
    return base::ReplaceAll(rest.substr(0, rest.find('"')), "$HOME", home);
  }
  // Reached when the file is missing or has no such entry.
  return home + "/Pictures";
}

}  // namespace desktop
