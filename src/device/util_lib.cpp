#include "device/util_lib.h"

#include <fmt/core.h>

#include "base/text.h"
#include "device/native.h"
#include "engine/runtime.h"

namespace device::UtilLib {
namespace {

NativeApplications& Native() { return engine::Provided<NativeApplications>(); }

}  // namespace

void MailTo(std::string_view address, std::string_view subject, std::string_view body) {
  engine::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", address, base::UrlEscape(subject),
                              base::UrlEscape(body)));
}

bool CheckInstalled(const std::string& id) { return Native().checkInstalledApplication(id); }
void LaunchApp(const std::string& id) { Native().launchApplication(id); }
bool CheckSimOperator(int simOperator) { return Native().checkSimOperator(simOperator); }
std::string GetBundleVersionAndroid() { return Native().getVersionName(); }

}  // namespace device::UtilLib
