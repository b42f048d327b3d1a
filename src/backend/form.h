#pragma once

#include <map>
#include <string>
#include <string_view>

namespace backend {

/// No service reads a longer body. A play journal of some 25,000 entries fits.
inline constexpr size_t kMaxBodyBytes = size_t{4} << 20;

/// The fields of a URL-encoded body. Whatever is oversized, absent or of the wrong kind throws a
/// `Refusal`.
class Form {
 public:
  explicit Form(std::string_view body);

  bool Has(const std::string& name) const { return fields.contains(name); }
  /// Whether the field is there and holds "1".
  bool IsOn(const std::string& name) const { return Has(name) && Text(name) == "1"; }
  const std::string& Text(const std::string& name) const;
  int Integer(const std::string& name) const;

 private:
  std::map<std::string, std::string> fields;
};

}  // namespace backend
