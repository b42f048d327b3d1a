/*
 * Splits a URL-encoded body into named fields and refuses a body, field or number that does not
 * fit.
 */
#include "backend/form.h"

#include <algorithm>

#include "backend/refusal.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr int kMaxFields = 64;

}  // namespace

Form::Form(std::string_view body) {
  // 63 separators make 64 fields, the most let through.
  Require(body.size() <= kMaxBodyBytes && std::ranges::count(body, '&') < kMaxFields);
  for (const std::string_view pair : base::Split(body, '&')) {
    const size_t equals = pair.find('=');
    Require(equals != std::string_view::npos);
    // Unescaping after the split keeps an escaped & inside its value. A repeated name keeps the
    // last value.
    fields[base::UrlUnescape(pair.substr(0, equals))] = base::UrlUnescape(pair.substr(equals + 1));
  }
}

const std::string& Form::Text(const std::string& name) const {
  Require(Has(name));
  return fields.at(name);
}

int Form::Integer(const std::string& name) const {
  const auto number = base::ParseNumber(Text(name));
  Require(number.has_value());
  return *number;
}

}  // namespace backend
