#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace base {

/// A map that iterates in order of first insertion. Adding or erasing invalidates references.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const auto& [key, value] : initial) (*this)[key] = value;
  }

  /// Adds a default value when the key is absent.
  Value& operator[](const Key& key) {
    Add(key, Value{});
    return at(key);
  }
  /// Throws `std::out_of_range` when the key is absent.
  Value& at(const Key& key) { return entries[positions.at(key)].second; }
  const Value& at(const Key& key) const { return entries[positions.at(key)].second; }
  /// Null when the key is absent.
  Value* Find(const Key& key) { return contains(key) ? &at(key) : nullptr; }
  const Value* Find(const Key& key) const { return contains(key) ? &at(key) : nullptr; }
  Value ValueOr(const Key& key, Value absent = {}) const {
    return contains(key) ? at(key) : absent;
  }
  bool contains(const Key& key) const { return positions.contains(key); }

  /// False, with nothing changed, when the key is there already.
  bool Add(const Key& key, Value value) {
    if (!positions.try_emplace(key, entries.size()).second) return false;
    entries.emplace_back(key, std::move(value));
    return true;
  }

  /// False when the key is absent.
  bool erase(const Key& key) {
    const auto removed = positions.extract(key);
    if (!removed) return false;
    entries.erase(entries.begin() + removed.mapped());
    for (auto& [other, position] : positions) position -= position > removed.mapped();
    return true;
  }
  void clear() { *this = {}; }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(entries.size());
    for (const Entry& entry : entries) values.push_back(entry.second);
    return values;
  }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  /// Values may be changed through the iterators; keys must not be.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::vector<Entry> entries;
  std::map<Key, size_t> positions;
};

}  // namespace base
