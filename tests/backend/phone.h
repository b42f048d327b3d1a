#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "base/text.h"

namespace backend {

using nlohmann::json;

/// Plays the game's side of the game-server protocol over any transport.
struct Phone {
  using Fields = std::map<std::string, std::string>;
  /// Posts a body to a path and returns the reply's body.
  using Post = std::function<std::string(const std::string& path, const std::string& body)>;

  /// Sends the common fields, with `fields` added or in their place, and heeds nothing in the
  /// reply.
  json Try(const std::string& action, Fields fields = {}) const {
    fields.insert({{"userid", std::to_string(id)},
                   {"appver", "10"},
                   {"mstver", "0"},
                   {"tc", std::to_string(takeOvers)},
                   {"rc", device}});
    std::string body;
    for (const auto& [name, value] : fields) body += "&" + name + "=" + base::UrlEscape(value);
    return json::parse(post("/index.php/" + action, body.substr(1)));
  }

  /// The same, but keeps the account that the reply names.
  json Send(const std::string& action, const Fields& fields = {}) {
    json reply = Try(action, fields);
    if (reply.contains("transcode")) {
      id = reply["user_data"]["id"];
      takeOvers = reply["transcode"]["count"];
      code = reply["transcode"]["code"];
    }
    return reply;
  }

  json Create() { return Send("create/top", {{"name", "YOU"}}); }
  int Lives() const { return Try("boot/top").at("life_data").at("life_current"); }

  Post post;
  std::string device;
  int id = 0;
  int takeOvers = 0;
  std::string code = "";
};

inline int CodeOf(const json& reply) { return reply.at("system").at("response"); }

}  // namespace backend
