#pragma once

#include <string>

#include "engine/component.h"

namespace app {

/// Saves a picture of the screen to the gallery.
class CaptureScreen final : public engine::Component {
 public:
  enum Result : int { INIT, SUCCESS, FAILD_COMMON, FAILD_PERMISSION, FAILD_SCAN_ANDROID };

  /// Year, month, day, hour, minute and second.
  static constexpr char FILE_NAME_DATETIME_FORMAT[] = "{:04}-{:02}-{:02}-{:02}-{:02}-{:02}";

  static CaptureScreen& instance();
  static std::string SavePath();

  /// With an empty name the file is named after the server's time. `withScan` has no effect.
  void TakeCaptureScreen(std::string fileName = {}, bool withScan = true);

  /// `INIT` while a capture runs, which always ends.
  Result result = INIT;

 private:
  engine::Routine Capture(std::string path);
  engine::Routine RequestUserPermission(std::string_view permission);
  engine::Routine SaveToGallery(std::string path);

  bool isRequesting = false;
};

}  // namespace app
