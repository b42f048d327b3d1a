#pragma once

#include <string>
#include <string_view>

/// The address of everything that the game talks to or links to, as the settings give it for
/// the environment: staging shares the addresses of development.
namespace data::UrlConstants {

/// The host of the web scripts in either environment, without a closing slash.
std::string SERVER_PRODUCTION();
std::string SERVER_DEVELOPMENT();

/// The game server, with a closing slash.
std::string CONNECT_URL_BASE();
/// The folder of the picture packs, with a closing slash.
std::string ASSET_BUNDLE_1ST();
inline std::string ASSET_BUNDLE_2ND() { return ASSET_BUNDLE_1ST(); }
std::string SERVER_TIME();
std::string INHERIT();
std::string BOOT();
std::string BOOT_XML();

std::string HELP_PAGE();
std::string DL_PAGE();
/// An app's page in the store, and the game's own.
std::string StorePage(std::string_view storeId);
std::string REVIEW();
inline std::string VERSIONUP() { return REVIEW(); }
/// The same address for a machine without a store app: a store page becomes its web page.
std::string ForBrowser(const std::string& url);

/// Whether a name from outside may go into an address or a path: letters, digits, "-" and "_".
bool IsPackName(std::string_view name);
/// The address of a picture pack; empty unless `IsPackName(name)`.
std::string GetAssetBundleUrl(std::string_view urlBase, std::string_view name);

}  // namespace data::UrlConstants
