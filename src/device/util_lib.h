#pragma once

#include <string>
#include <string_view>

/// The mail composer and the other apps on the device.
namespace device::UtilLib {

/// With an empty address the player picks the recipient.
void MailTo(std::string_view address, std::string_view subject, std::string_view body);

bool CheckInstalled(const std::string& id);
void LaunchApp(const std::string& id);
bool CheckSimOperator(int simOperator);
std::string GetBundleVersionAndroid();

}  // namespace device::UtilLib
