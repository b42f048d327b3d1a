/*
 * Turns a form into a POST request. PostOf picks the encoding, multipart if a field is a file and
 * URL-encoded otherwise, and sets the matching header. Both encoders keep the order of the fields
 * and take their values from TextOf.
 */
#include "server/form.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/digest.h"
#include "base/text.h"
#include "data/utility.h"

namespace server {
namespace {

// Gives 32 hex digits, random so that a file's bytes will practically never contain the boundary.
constexpr size_t kBoundaryBytes = 16;

bool IsFile(const Form::value_type& field) {
  return std::holds_alternative<FormFile>(field.second);
}

std::string UrlEncoded(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += base::UrlEscape(name) + '=' + base::UrlEscape(TextOf(value));
  }
  return body;
}

// Each part opens with two dashes and the boundary, and a blank line parts its headers from the
// value. Two more dashes after the last boundary end the body.
std::string Multipart(const Form& form, const std::string& boundary) {
  std::string body;
  for (const auto& field : form) {
    const std::string name = base::UrlEscape(field.first);
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, name);
    if (IsFile(field)) {
      body += fmt::format("; filename=\"{}.dat\"\r\nContent-Type: application/octet-stream", name);
    }
    body += fmt::format("\r\n\r\n{}\r\n", TextOf(field.second));
  }
  return body + fmt::format("--{}--\r\n", boundary);
}

}  // namespace

std::string TextOf(const FormValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* file = std::get_if<FormFile>(&value)) return file->bytes;
  return std::get<std::string>(value);
}

base::HttpRequest PostOf(std::string url, const Form& form) {
  base::HttpRequest request{.method = base::HttpRequest::Method::Post, .url = std::move(url)};
  if (std::ranges::any_of(form, IsFile)) {
    // Header and body must carry the same boundary, so it is made once here.
    const std::string boundary = base::ToHex(base::SecureRandomBytes(kBoundaryBytes));
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.body = Multipart(form, boundary);
  } else {
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = UrlEncoded(form);
  }
  data::Utility::SetUserAgent(request);
  return request;
}

}  // namespace server
