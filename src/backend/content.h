#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/lives.h"
#include "backend/refusal.h"

namespace backend {

struct Message {
  /// The values are stored with the read marks.
  enum Kind : int { kNews, kNotice, kWarning, kGift };

  Kind kind = kNews;
  int id = 0;
  int userId = 0;  // 0 for everyone
  std::string date, title, body;
  // What a gift gives.
  int lives = 0;
  int lifeCase = 0;
  std::string artId;
};

struct Stop {
  Code code = Code::Stopped;
  std::string body;
};

struct Catalogue {
  /// The "mst_data" block as JSON text.
  std::string masterData;
  /// Derived from the tables, so that any edit reaches the devices.
  int version = 0;
  /// The pictures that a device can place: described, and listed by a group.
  std::set<std::string> artIds;
  /// The lower-case names of the groups that are downloaded.
  std::set<std::string> packs;
};

/// One entry of an advert list, as the keys and texts that the device is sent.
using AdvertEntry = std::map<std::string, std::string>;

struct Adverts {
  int reloadSeconds = 0;
  int resultSendMode = 0;
  std::vector<AdvertEntry> banners, interstitials, movies;
  /// By the name of the picture pack.
  std::map<std::string, AdvertEntry> house;
};

/// Everything that the backend serves and that is not an account's own. See docs/backend.md.
struct Content {
  LifeRules life;
  int surveyLives = 0;
  int lossesPerInterstitial = 0;
  bool maintenance = false;
  int leastAppVersion = 0;
  bool debugLives = false;
  std::vector<Message> messages;
  std::map<int, Stop> stops;  // by user id
  Catalogue catalogue;
  Adverts adverts;
  /// Where the folders packs/ and adverts/ are looked for, in this order.
  std::vector<std::string> folders;
};

/// The built-in content with the keys of `file`, if one is named, in place of its own.
/// Throws `base::SettingsError`.
Content LoadContent(const std::string& file);

}  // namespace backend
