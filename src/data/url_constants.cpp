#include "data/url_constants.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "data/build_const.h"
#include "engine/pack_request.h"
#include "engine/runtime.h"

namespace data::UrlConstants {
namespace {

using engine::Settings;

std::string FolderUrl(const std::string& own, std::string_view path) {
  const std::string url = Settings().ServiceUrl(own, path);
  return url.ends_with('/') ? url : url + '/';
}

}  // namespace

std::string CONNECT_URL_BASE() { return FolderUrl(Settings().gameServerUrl, "/"); }
std::string ASSET_BUNDLE_1ST() { return FolderUrl(Settings().packsUrl, "/AssetBundles/v_5_6/"); }
std::string SERVER_TIME() { return Settings().ServiceUrl(Settings().clockUrl, "/get_date.php"); }
std::string INHERIT() {
  return Settings().ServiceUrl(Settings().inheritUrl, "/koikard_inherit.php");
}
std::string BOOT() { return Settings().ServiceUrl({}, "/koikard.php"); }
std::string BOOT_XML() { return Settings().ServiceUrl({}, "/koikard.xml"); }

std::string HELP_PAGE() {
  if (!Settings().helpUrl.empty()) return Settings().helpUrl;
  return "file://" + base::ReplaceAll(base::UrlEscape(base::AssetFolder()), "%2F", "/") +
         "/help.html";
}

std::string DL_PAGE() {
  if (!Settings().downloadPageUrl.empty()) return Settings().downloadPageUrl;
  return BuildConst::APP_ENV() == BuildConst::PRODUCTION
             ? "https://example.com/download.html"
             : "https://dev.example.com/help/download.html";
}

std::string REVIEW() { return Settings().storeUrl + Settings().storeId; }

bool IsPackName(std::string_view name) {
  return !name.empty() && base::ToLower(name).find_first_not_of(
                              "abcdefghijklmnopqrstuvwxyz0123456789-_") == name.npos;
}

std::string GetAssetBundleUrl(std::string_view urlBase, std::string_view name) {
  if (!IsPackName(name)) return "";
  return fmt::format("{}{}_android{}", urlBase, base::ToLower(name), engine::kPackExtension);
}

}  // namespace data::UrlConstants
