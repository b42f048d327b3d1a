#include "base/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"

namespace base {
namespace {

const MyJsonObject kAbsent;

void WarnImproper(std::string_view text) {
  // Only the beginning: a reply can be huge, and further in it holds the account's codes.
  constexpr size_t kShownBytes = 32;
  LogWarning("improper JSON formatting:{}", text.substr(0, kShownBytes));
}

template <class Number>
std::optional<Number> ParseSigned(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<Number>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string UnescapeQuotes(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '"') plain += '\\';
    }
    plain += text[i];
  }
  return plain;
}

/// What the getters read: a text's contents, or else the print, cut to its first quoted piece.
std::string Piece(const MyJsonObject& value) {
  if (value.type == MyJsonObject::STRING) return UnescapeQuotes(value.str);
  const std::vector<std::string> pieces = Split(value.print(), '"');
  return pieces[pieces.size() > 1 ? 1 : 0];
}

template <class T>
T Required(std::optional<T> value, std::string_view key, std::string_view kind) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", key, kind));
  return *value;
}

template <class Number>
Number NumberField(const MyJsonObject& object, std::string_view key, Number absent) {
  const MyJsonObject* value = object.GetField(key);
  if (!value) return absent;
  if (value->print().empty()) return 0;
  return Required(ParseSigned<Number>(Piece(*value)), key, "a number of the expected kind");
}

}  // namespace

/// One pass over a text. Throws `FormatError` when its structure is broken.
class MyJsonObject::Parser {
 public:
  explicit Parser(std::string_view text) : rest(text) {}

  MyJsonObject Value(int depth) {
    if (depth > MAX_DEPTH) throw FormatError("nested too deeply");
    if (Skip('{')) return Container(OBJECT, '}', depth);
    if (Skip('[')) return Container(ARRAY, ']', depth);
    if (!Skip('"')) return Scalar();
    MyJsonObject text{STRING};
    text.str = RestOfText();
    return text;
  }

 private:
  MyJsonObject Container(Type kind, char closing, int depth) {
    MyJsonObject node{kind};
    if (Skip(closing)) return node;
    do {
      if (kind == OBJECT) {
        Expect('"');
        node.keys.emplace_back(RestOfText());
        Expect(':');
      }
      node.list.push_back(Value(depth + 1));
    } while (Skip(','));
    Expect(closing);
    return node;
  }

  MyJsonObject Scalar() {
    const std::string_view word = Trim(Take(std::min(rest.find_first_of(",]}"), rest.size())));
    if (word.empty() || word == "null") return {};
    if (const auto flag = ParseBool(word)) return MyJsonObject{*flag};
    const auto number = ParseSigned<double>(word);
    if (!number || !std::isfinite(*number)) {
      WarnImproper(word);
      MyJsonObject unreadable;
      unreadable.str = word;
      return unreadable;
    }
    MyJsonObject node{NUMBER};
    node.n = *number;
    node.integer = ParseSigned<int64_t>(word);
    return node;
  }

  std::string_view RestOfText() {
    for (size_t i = 0; i < rest.size(); i += rest[i] == '\\' ? 2 : 1) {
      if (rest[i] == '"') return Take(i + 1).substr(0, i);
    }
    throw FormatError("a text is not closed");
  }

  std::string_view Take(size_t size) {
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
  }

  bool Skip(char token) {
    rest = Trim(rest);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char token) {
    if (!Skip(token)) throw FormatError("a token is missing");
  }

  std::string_view rest;
};

MyJsonObject::MyJsonObject(std::string_view text) {
  try {
    *this = Parser{text}.Value(0);
  } catch (const FormatError&) {
    WarnImproper(text);
  }
}

MyJsonObject::MyJsonObject(const OrderedMap<std::string, std::string>& texts) : type(OBJECT) {
  for (const auto& [key, text] : texts) AddField(key, text);
}

void MyJsonObject::AddField(std::string_view name, MyJsonObject value) {
  type = OBJECT;
  keys.resize(list.size());  // the elements of a former array have no keys
  keys.emplace_back(name);
  list.push_back(std::move(value));
}

void MyJsonObject::AddField(std::string_view name, std::string_view text) {
  MyJsonObject value{STRING};
  value.str = text;
  AddField(name, std::move(value));
}

void MyJsonObject::Add(MyJsonObject element) {
  type = ARRAY;
  list.push_back(std::move(element));
}

void MyJsonObject::SetField(std::string_view name, MyJsonObject value) {
  if (const auto index = IndexOf(name)) {
    keys.erase(keys.begin() + *index);
    list.erase(list.begin() + *index);
  }
  AddField(name, std::move(value));
}

void MyJsonObject::Merge(const MyJsonObject& other) {
  if (other.type != OBJECT) return;
  for (size_t i = 0; i < other.list.size(); ++i) {
    const auto own = IndexOf(other.keys[i]);
    if (own && other.list[i].IsContainer()) {
      list[*own].Merge(other.list[i]);
    } else {
      SetField(other.keys[i], other.list[i]);
    }
  }
}

std::optional<size_t> MyJsonObject::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(keys, name);
  if (type != OBJECT || found == keys.end()) return std::nullopt;
  return found - keys.begin();
}

const MyJsonObject* MyJsonObject::GetField(std::string_view name) const {
  const auto index = IndexOf(name);
  return index ? &list[*index] : nullptr;
}

const MyJsonObject& MyJsonObject::operator[](std::string_view name) const {
  const MyJsonObject* value = GetField(name);
  return value ? *value : kAbsent;
}

const MyJsonObject& MyJsonObject::operator[](int index) const {
  return index >= 0 && index < GetSize() ? list[index] : kAbsent;
}

int MyJsonObject::GetFieldInt(std::string_view key, int defValue) const {
  return NumberField(*this, key, defValue);
}

int64_t MyJsonObject::GetFieldLong(std::string_view key, int64_t defValue) const {
  return NumberField(*this, key, defValue);
}

float MyJsonObject::GetFieldFloat(std::string_view key, float defValue) const {
  return NumberField(*this, key, defValue);
}

bool MyJsonObject::GetFieldBool(std::string_view key, bool defValue) const {
  const MyJsonObject* value = GetField(key);
  if (!value || value->print().empty()) return defValue;
  return Required(ParseBool(Piece(*value)), key, "true or false");
}

std::string MyJsonObject::GetFieldString(std::string_view key, std::string_view defValue) const {
  const MyJsonObject* value = GetField(key);
  return value ? Piece(*value) : std::string{defValue};
}

std::string MyJsonObject::GetFieldUrl(std::string_view key, std::string_view defValue) const {
  return ReplaceAll(GetFieldString(key, defValue), "\\/", "/");
}

std::string MyJsonObject::GetFieldLines(std::string_view key) const {
  return ReplaceAll(ReplaceAll(GetFieldString(key), "\\r", "\r"), "\\n", "\n");
}

DateTime MyJsonObject::GetFieldDate(std::string_view key) const {
  return Required(DateTime::Parse(GetFieldUrl(key)), key, "a date");
}

std::string MyJsonObject::print() const {
  std::string out;
  Print(out, 0);
  return out;
}

void MyJsonObject::Print(std::string& out, int depth) const {
  if (depth > MAX_DEPTH) {
    LogInfo("reached max depth!");
  } else if (type == STRING) {
    out += '"' + str + '"';
  } else if (type == NUMBER) {
    out += integer ? std::to_string(*integer) : fmt::format("{:.15G}", n);
  } else if (type == BOOL) {
    out += b ? "true" : "false";
  } else if (type == NULL_VALUE || list.empty()) {
    out += type == ARRAY ? "" : "null";
  } else {
    out += type == OBJECT ? '{' : '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (type == OBJECT) out += '"' + keys[i] + "\":";
      list[i].Print(out, depth + 1);
      out += ',';
    }
    out.back() = type == OBJECT ? '}' : ']';
  }
}

std::optional<OrderedMap<std::string, std::string>> MyJsonObject::ToDictionary() const {
  if (type != OBJECT) {
    LogWarning("Tried to turn non-Object MyJsonObject into a dictionary");
    return std::nullopt;
  }
  OrderedMap<std::string, std::string> texts;
  for (size_t i = 0; i < list.size(); ++i) {
    const MyJsonObject& value = list[i];
    if (value.type == NULL_VALUE || value.IsContainer()) {
      LogWarning("Omitting object: {} in dictionary conversion", keys[i]);
    } else if (value.type == BOOL) {
      texts.Add(keys[i], value.b ? "True" : "False");
    } else {
      texts.Add(keys[i], value.type == STRING ? value.str : value.print());
    }
  }
  return texts;
}

}  // namespace base
