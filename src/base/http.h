#pragma once

#include <string>
#include <utility>
#include <vector>

namespace base {

/// Addresses under this origin are answered in process by the embedded backend.
inline constexpr char kEmbeddedOrigin[] = "https://embedded.invalid";

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// The transport's own last resort; callers that promise a time count it themselves.
  int timeoutSeconds = 60;
  size_t maxReplyBytes = size_t{8} << 20;
};

struct HttpReply {
  int status = 0;
  std::string body;
};

}  // namespace base
