/*
 * Checks the device layer on a bare runtime, setting values on its phone and host and then
 * comparing the returned id or version, the log lines or the opened address.
 */
#include <gmock/gmock.h>

#include "base/digest.h"
#include "base/log.h"
#include "device/plugin_utility.h"
#include "device/util_lib.h"
#include "support/bare_runtime.h"

namespace device {
namespace {

TEST(PluginUtility, TakesTheFirstDeviceIdThatIsNotRefused) {
  // An engine id equal to this hash counts as no id, which sends the search on to the hardware
  // ids.
  const std::string refused = base::Md5("unknown");
  const struct {
    std::string engineId;
    std::map<std::string, std::string> hardware;
    std::string expected;
  } cases[] = {
      {"own", {{"imei", "1"}}, "own"},
      {refused, {{"imei", "1"}, {"imsi", "2"}}, base::Md5("1")},
      {refused, {{"imei", "000000000000000"}, {"imsi", "2"}, {"wlan0", "3"}}, base::Md5("2")},
      {refused, {{"wlan0", "3"}, {"eth0", "4"}}, base::Md5("3")},
      {refused, {{"wlan0", "02:00:00:00:00:00"}, {"eth0", "unknown"}}, refused},
      {refused, {}, ""},
  };
  // An all-zero imei is passed over for the imsi, giving Md5("2"). If all hardware ids are refused
  // the refused engine id comes back, yet with no hardware ids the result is empty.
  for (const auto& each : cases) {
    support::BareRuntime game;
    game.host->device.uniqueId = each.engineId;
    game.phone->hardwareIds = each.hardware;
    EXPECT_EQ(PluginUtility::GetUniqueId(), each.expected);
  }
}

TEST(PluginUtility, AlwaysHasAVersion) {
  support::BareRuntime game;
  EXPECT_EQ(PluginUtility::BundleVersion(), "1.2.3");
  game.phone->version = "";
  EXPECT_EQ(PluginUtility::BundleVersion(), "0.0.0");
}

TEST(PluginUtility, HearsThePlugInsAnswerInALaterStep) {
  support::BareRuntime game;
  std::vector<std::string> lines;
  const base::LogListener listener(
      [&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
  PluginUtility::instance().OpenDatePicker(2026, 3, 5);
  // The answer arrives with the next step, so nothing may be logged during the call itself.
  EXPECT_THAT(lines, testing::IsEmpty());
  game.Step();
  EXPECT_THAT(lines, testing::ElementsAre("2026-03-05"));
}

TEST(UtilLib, MailEscapesAllButTheAddress) {
  support::BareRuntime game;
  // An unescaped & in the body would begin another mail field.
  UtilLib::MailTo("a@example.com", "お b", "x\n&cc=y");
  EXPECT_THAT(
      game.host->urls,
      testing::ElementsAre("mailto:a@example.com?subject=%E3%81%8A%20b&body=x%0A%26cc%3Dy"));
}

}  // namespace
}  // namespace device
