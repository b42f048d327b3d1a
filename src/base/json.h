#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/format_error.h"
#include "base/ordered_map.h"

namespace base {

/// The JSON tree that the game and its server exchange. Texts are neither unescaped by parsing nor
/// escaped by printing; an empty object prints as "null" and an empty array as nothing.
class MyJsonObject {
 public:
  enum Type : int { NULL_VALUE, STRING, NUMBER, OBJECT, ARRAY, BOOL };
  static constexpr int MAX_DEPTH = 1000;

  MyJsonObject() = default;
  explicit MyJsonObject(Type type) : type(type) {}
  explicit MyJsonObject(bool value) : type(BOOL), b(value) {}
  explicit MyJsonObject(int value) : type(NUMBER), n(value) {}
  explicit MyJsonObject(float value) : type(NUMBER), n(value) {}
  /// Parses, and never fails: what cannot be placed becomes a null node, with a warning.
  explicit MyJsonObject(std::string_view text);
  explicit MyJsonObject(const char* text) : MyJsonObject(std::string_view{text}) {}
  explicit MyJsonObject(const OrderedMap<std::string, std::string>& texts);
  static MyJsonObject nullJO() { return {}; }
  static MyJsonObject obj() { return MyJsonObject{OBJECT}; }
  static MyJsonObject arr() { return MyJsonObject{ARRAY}; }

  /// Appends a pair, even when the key is there already, and makes this node an object.
  void AddField(std::string_view name, MyJsonObject value);
  void AddField(std::string_view name, int value) { AddField(name, MyJsonObject{value}); }
  void AddField(std::string_view name, float value) { AddField(name, MyJsonObject{value}); }
  void AddField(std::string_view name, bool value) { AddField(name, MyJsonObject{value}); }
  void AddField(std::string_view name, std::string_view text);
  void AddField(std::string_view name, const char* text) { AddField(name, std::string_view{text}); }
  /// Appends an element and makes this node an array.
  void Add(MyJsonObject element);
  void AddField(int element) { Add(MyJsonObject{element}); }
  void AddField(float element) { Add(MyJsonObject{element}); }
  void AddField(bool element) { Add(MyJsonObject{element}); }
  /// Removes the first pair of that key, if any, and appends the new one.
  void SetField(std::string_view name, MyJsonObject value);
  void Clear() { *this = {}; }
  /// Takes over the pairs of another object; containers of the same key are merged in turn.
  void Merge(const MyJsonObject& other);

  bool HasField(std::string_view name) const { return GetField(name) != nullptr; }
  /// The value of the first pair with that key, or null.
  const MyJsonObject* GetField(std::string_view name) const;
  int GetSize() const { return static_cast<int>(list.size()); }
  /// Both give a null node for what is not there.
  const MyJsonObject& operator[](std::string_view name) const;
  const MyJsonObject& operator[](int index) const;

  /// The getters give `defValue` for an absent key and look through quotes, so "7" reads as 7. A
  /// value that does not read as the kind asked for throws `FormatError`.
  int GetFieldInt(std::string_view key, int defValue = 0) const;
  int64_t GetFieldLong(std::string_view key, int64_t defValue = 0) const;
  float GetFieldFloat(std::string_view key, float defValue = 0) const;
  bool GetFieldBool(std::string_view key, bool defValue = false) const;
  /// Escaped quotes are undone; every other escape stays.
  std::string GetFieldString(std::string_view key, std::string_view defValue = {}) const;
  /// With escaped slashes undone as well.
  std::string GetFieldUrl(std::string_view key, std::string_view defValue = {}) const;
  /// A free text: with escaped carriage returns and line feeds undone as well.
  std::string GetFieldLines(std::string_view key) const;
  /// Throws `FormatError` for an absent key too.
  DateTime GetFieldDate(std::string_view key) const;

  std::string print() const;
  std::string ToString() const { return print(); }
  MyJsonObject Copy() const { return MyJsonObject{print()}; }
  /// The scalar fields of an object as texts; none for any other node.
  std::optional<OrderedMap<std::string, std::string>> ToDictionary() const;

  Type type = NULL_VALUE;
  /// The values of an object or the elements of an array.
  std::vector<MyJsonObject> list;
  /// For an object, `keys[i]` names `list[i]`.
  std::vector<std::string> keys;
  std::string str;  ///< In a null node, the word that could not be read, if there was one.
  double n = 0;
  bool b = false;

 private:
  class Parser;

  std::optional<size_t> IndexOf(std::string_view name) const;
  bool IsContainer() const { return type == OBJECT || type == ARRAY; }
  void Print(std::string& out, int depth) const;

  /// A parsed integer, which may have more digits than `n` holds.
  std::optional<int64_t> integer;
};

}  // namespace base
