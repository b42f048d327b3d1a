#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/http.h"

namespace server {

/// Bytes that go out as a file part, which makes the whole form a multipart one.
struct FormFile {
  std::string bytes;
};

using FormValue = std::variant<std::string, int, FormFile>;
/// Named fields, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, FormValue>>;

/// A text as it is, an integer in decimal, a file's bytes.
std::string TextOf(const FormValue& value);

/// A POST of the form, with the game's user agent.
base::HttpRequest PostOf(std::string url, const Form& form);

}  // namespace server
