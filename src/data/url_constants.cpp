/*
 * Builds each address from the settings when it is asked for, so a changed setting takes effect at
 * the next call. Outside production a configured development host takes precedence over a
 * service's own address; most functions get this choice from `Address`, while the help and
 * download pages make it themselves. The pack functions check a name before it becomes part of an
 * address.
 */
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

constexpr std::string_view kStorePage = "market://details?id=";

bool IsProduction() { return BuildConst::APP_ENV() == BuildConst::PRODUCTION; }
// Production ignores a development address even when the settings hold one.
bool UsesDevelopmentHost() { return !IsProduction() && !Settings().developmentServerUrl.empty(); }

std::string Address(const std::string& own, std::string_view path) {
  return UsesDevelopmentHost() ? SERVER_DEVELOPMENT().append(path)
                               : Settings().ServiceUrl(own, path);
}

std::string AsFolder(const std::string& url) { return url.ends_with('/') ? url : url + '/'; }

}  // namespace

std::string SERVER_PRODUCTION() { return Settings().ServiceUrl({}, ""); }

std::string SERVER_DEVELOPMENT() {
  std::string host = Settings().ServiceUrl(Settings().developmentServerUrl, "");
  // The paths appended to the host begin with a slash, so one left here would be doubled.
  if (host.ends_with('/')) host.pop_back();
  return host;
}

std::string CONNECT_URL_BASE() {
  const std::string& development = Settings().developmentGameServerUrl;
  // The game server has a development address of its own, which comes before the general
  // development host. With only this one set, the other services keep their usual addresses.
  if (!IsProduction() && !development.empty()) return AsFolder(development);
  return AsFolder(Address(Settings().gameServerUrl, "/"));
}

std::string ASSET_BUNDLE_1ST() {
  return AsFolder(Address(Settings().packsUrl, "/AssetBundles/v_5_6/"));
}
std::string SERVER_TIME() { return Address(Settings().clockUrl, "/get_date.php"); }
std::string INHERIT() { return Address(Settings().inheritUrl, "/koikard_inherit.php"); }
std::string BOOT() { return Address({}, "/koikard.php"); }
std::string BOOT_XML() { return Address({}, "/koikard.xml"); }

std::string HELP_PAGE() {
  if (UsesDevelopmentHost()) return SERVER_DEVELOPMENT() + "/help/help.html";
  if (!Settings().helpUrl.empty()) return Settings().helpUrl;
  // The last resort is the page among the game's assets. Escaping also turns the folder's slashes
  // into "%2F", so they are restored: "/a/b" becomes "%2Fa%2Fb" and then "/a/b" again.
  return "file://" + base::ReplaceAll(base::UrlEscape(base::AssetFolder()), "%2F", "/") +
         "/help.html";
}

std::string DL_PAGE() {
  if (UsesDevelopmentHost()) return SERVER_DEVELOPMENT() + "/help/download.html";
  if (!Settings().downloadPageUrl.empty()) return Settings().downloadPageUrl;
  return IsProduction() ? "https://example.com/download.html"
                        : "https://dev.example.com/help/download.html";
}

std::string StorePage(std::string_view storeId) { return std::string(kStorePage).append(storeId); }
std::string REVIEW() { return StorePage(Settings().storeId); }

std::string ForBrowser(const std::string& url) {
  // Swaps the store prefix for `storeUrl` and keeps the id; any other address is returned
  // unchanged.
  return url.starts_with(kStorePage) ? Settings().storeUrl + url.substr(kStorePage.size()) : url;
}

bool IsPackName(std::string_view name) {
  // Lowercasing first lets "Card_01" pass. Dots and slashes fail, so a name cannot step out of its
  // folder.
  return !name.empty() && base::ToLower(name).find_first_not_of(
                              "abcdefghijklmnopqrstuvwxyz0123456789-_") == name.npos;
}

std::string GetAssetBundleUrl(std::string_view urlBase, std::string_view name) {
  if (!IsPackName(name)) return "";
  // Puts no slash between the two, so `urlBase` must end with one, as `ASSET_BUNDLE_1ST` does.
  // "Card_01" becomes "card_01_android" plus the extension.
  return fmt::format("{}{}_android{}", urlBase, base::ToLower(name), engine::kPackExtension);
}

}  // namespace data::UrlConstants
