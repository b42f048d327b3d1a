/*
 * Builds the launch constants once from the settings and the version text, and derives the
 * environment's short names from them.
 */
#include "data/build_const.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "data/constants.h"
#include "engine/runtime.h"

namespace data::BuildConst {
namespace {

struct LaunchConstants : BuildConstData {
  LaunchConstants() {
    const base::Settings& settings = engine::Settings();
    // For 1.2.3 the value runs 1, 102, 10203. A part that is no number counts as 0, and a part
    // above 99 would spill into the one before it.
    for (const std::string& part : base::Split(base::VersionText(), '.')) {
      version = version * 100 + base::ParseNumber(part).value_or(0);
    }
    env = static_cast<ENV>(settings.environment);
    debug = settings.appDebug;
    version_setting = fmt::format("{} ({})", base::VersionText(), settings.EnvironmentName());
    version_setting_short = base::VersionText();
    outputDir = base::ProgramFolder();
  }
};

}  // namespace

const BuildConstData& constdata() { return engine::Singleton<LaunchConstants>(); }

std::string env_string() {
  if (APP_ENV() == PRODUCTION) return "prd";
  // Any other value, even one outside the enum, counts as development.
  return APP_ENV() == STAGING ? "stg" : "dev";
}

std::string CORVANEAD_CODE() {
  return APP_ENV() == PRODUCTION || APP_ENV() == STAGING ? KkConstants::AD_CONFIG_APP_CODE
                                                         : "sample";
}

}  // namespace data::BuildConst
