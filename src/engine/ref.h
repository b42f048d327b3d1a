#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Anything that a `Ref` can point to.
class Object {
 public:
  Object() = default;
  virtual ~Object() { Expire(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 protected:
  /// Empties every `Ref` to this object.
  void Expire() { life.cell->alive = false; }

 private:
  template <class>
  friend class Ref;

  /// A counted handle to the flag that outlives its object.
  struct Life {
    struct Cell {
      int holders = 1;
      bool alive = true;
    };

    explicit Life(Cell* cell = nullptr) : cell(cell) {}
    Life(const Life& other) noexcept : cell(other.cell) {
      if (cell) ++cell->holders;
    }
    Life& operator=(Life other) noexcept {
      std::swap(cell, other.cell);
      return *this;
    }
    ~Life() {
      if (cell && --cell->holders == 0) delete cell;
    }

    Cell* cell;
  };

  Life life{new Life::Cell};
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle that turns empty when its target goes. Using an empty one throws, which the
/// runtime logs; it never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), life(target ? target->Object::life : Object::Life()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when empty.
  T* Get() const { return life.cell && life.cell->alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowEmptyRef();
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Object::Life life;
};

}  // namespace engine
