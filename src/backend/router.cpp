/*
 * Picks the service for a request by its method and path, and turns whatever goes wrong into an
 * HTTP status. Handle splits the URL into an Address and passes it to Services, which owns the
 * clock, the content, the store and the codes for the router's whole life. GET serves the date and
 * the pack files without touching the store; POST builds a Context with one fixed time and hands
 * the body to a service. A Refusal that gets this far becomes 400, another standard exception is
 * logged and becomes 500, and an unmatched path gives 404.
 */
#include "backend/router.h"

#include <algorithm>

#include "backend/advert_service.h"
#include "backend/game_request.h"
#include "backend/take_over_lines.h"
#include "base/files.h"
#include "base/log.h"

namespace backend {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

constexpr std::string_view kOutcomeUploads[] = {"exec_ad_result", "exec_ad_result_movie",
                                                "exec_ad_result_interstitial"};

struct Address {
  explicit Address(std::string_view url) {
    const size_t scheme = url.find("://");
    Require(scheme != std::string_view::npos);
    // The search starts behind the "://", so the slash it finds is the first one after the host.
    // Without one, the path is empty.
    origin = url.substr(0, url.find('/', scheme + 3));
    path = url.substr(origin.size());
    path = path.substr(0, path.find('?'));
    // A base address that ends in a slash and a path that begins with one make two.
    while (path.starts_with("//")) path.remove_prefix(1);
  }

  /// What stands between the two in the path; none when the path is not of that form.
  std::optional<std::string> Between(std::string_view prefix, std::string_view suffix = "") const {
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = path.substr(prefix.size());
    // Tested on what is left after the prefix, so prefix and suffix cannot share characters.
    if (!rest.ends_with(suffix)) return std::nullopt;
    return std::string(rest.substr(0, rest.size() - suffix.size()));
  }

  std::string_view origin;
  std::string_view path;
};

}  // namespace

// The members are initialised in the order of their declaration. `codes` is built from `store` and
// has to stay below it.
struct Router::Services {
  explicit Services(Options options)
      : utcNow(options.utcNow ? std::move(options.utcNow) : base::DateTime::SystemUtcNow),
        content(LoadContent(options.contentFile)),
        store(options.dataFolder) {}

  base::HttpReply Get(const Address& address) const {
    if (address.path == "/get_date.php") return {kOk, utcNow().ToString()};
    // Only names that the content file lists ever reach the file system.
    const auto group = address.Between("/AssetBundles/v_5_6/", "_android.pack");
    // The name must match a listed pack exactly, so one that contains slashes or dots gets no
    // further unless the content lists it.
    if (group && content.catalogue.packs.contains(*group)) return Pack("/packs/" + *group);
    const auto advert = address.Between(kHouseAdvertPath, ".pack");
    if (advert && content.adverts.house.contains(*advert)) return Pack("/adverts/" + *advert);
    return {.status = kNotFound};
  }

  base::HttpReply Post(const Address& address, const std::string& body) {
    // Read once and cut to whole seconds, so everything in one request sees the same time.
    const auto now = std::chrono::floor<std::chrono::seconds>(utcNow().SinceYearOne());
    const Context context{content, store, codes,
                          base::DateTime::FromTicks(now + base::kJapanOffset)};
    if (address.path == "/koikard_inherit.php") return {kOk, AnswerTakeOverLines(context, body)};
    const auto action = address.Between("/index.php/");
    if (!action) return {.status = kNotFound};
    if (*action == "get_adnetwork") {
      return {kOk, AnswerNetworkList(content.adverts, address.origin, body)};
    }
    if (std::ranges::count(kOutcomeUploads, *action) != 0) {
      return {kOk, AnswerOutcomeUpload(content.adverts, body)};
    }
    // An action that matched none of the cases above goes on to the game service, which receives
    // its name.
    return {kOk, AnswerGameRequest(context, *action, body)};
  }

  base::HttpReply Pack(const std::string& name) const {
    // The first folder that has the file wins, so a pack in an earlier folder hides one of the
    // same name in a later folder.
    for (const std::string& folder : content.folders) {
      if (auto bytes = base::ReadFile(folder + name + ".pack")) return {kOk, std::move(*bytes)};
    }
    return {.status = kNotFound};
  }

  const std::function<base::DateTime()> utcNow;
  const Content content;
  Store store;
  Codes codes{store};
};

Router::Router(Options options) : services(std::make_unique<Services>(std::move(options))) {}
Router::~Router() = default;

base::HttpReply Router::Handle(const base::HttpRequest& request) {
  try {
    // Inside the try, because the constructor refuses a URL without "://".
    const Address address(request.url);
    return request.method == base::HttpRequest::Method::Get ? services->Get(address)
                                                            : services->Post(address, request.body);
  } catch (const Refusal&) {
    return {.status = kBadRequest};
  } catch (const std::exception& error) {
    base::LogWarning("backend: a request failed: {}", error.what());
    return {.status = kServerError};
  }
}

}  // namespace backend
