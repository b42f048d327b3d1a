#pragma once

#include <string>

/// The values that differ from one build or installation to another.
namespace data::BuildConst {

enum ENV : int { DEVELOPMENT = 1, STAGING, PRODUCTION };

struct BuildConstData {
  /// The version as one number: 1.2.3 is 10203.
  int version = 0;
  ENV env = PRODUCTION;
  bool debug = false;
  bool forPhoto = false;
  std::string version_setting;
  std::string version_setting_short;
  int res_ver_ios = 0;
  std::string outputDir;
};

inline constexpr char CORVANEAD_VERSION[] = "1.0.0";

/// Made from the settings on first use.
const BuildConstData& constdata();

inline int APP_VERSION() { return constdata().version; }
inline ENV APP_ENV() { return constdata().env; }
inline bool APP_DEBUG() { return constdata().debug; }
inline bool APP_FORPHOTO() { return constdata().forPhoto; }
inline std::string APP_VERSION_SETTING() { return constdata().version_setting; }
inline std::string APP_SHORT_VERSION_SETTING() { return constdata().version_setting_short; }
inline int APP_RES_VER_IOS() { return constdata().res_ver_ios; }
inline std::string APP_OUTPUT_DIR() { return constdata().outputDir; }

std::string env_string();
inline std::string env_path() { return "/" + env_string(); }
std::string CORVANEAD_CODE();

}  // namespace data::BuildConst
