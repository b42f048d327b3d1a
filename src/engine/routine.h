#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace engine {

struct Task;

/// A function that runs across steps. It does nothing until it is given to
/// `Component::StartRoutine` or awaited by another routine, and then runs at once to its first
/// wait.
///
/// Take arguments by value, and never write one as a capturing lambda. A routine that is a member
/// of an `Object` ends when that object goes, whoever awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    promise_type() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : subject(self), hasSubject(true) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Task* task = nullptr;
    Frame caller;
    Ref<const Object> subject;
    bool hasSubject = false;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// `co_await NextFrame{}` resumes in the next step.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

/// `co_await Seconds{0.5f}` resumes in the first later step by which that time has passed.
struct Seconds {
  float duration;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

/// `co_await Until{[this] { return done; }}` tests at once, then once in every step.
struct Until {
  std::function<bool()> condition;

  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

/// `co_await EndOfFrame{}` resumes in this step, after the tweens.
struct EndOfFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}
};

/// A started routine. `co_await` it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;
  Until operator co_await() const;

 private:
  std::weak_ptr<Task> task;
};

/// Runs the routines of one `Runtime`.
class Scheduler {
 public:
  RoutineHandle Start(const Object& owner, Routine routine);
  void StopAll(const Object& owner);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  /// Frees the routines that have ended. Only safe while none is executing.
  void Sweep();

 private:
  static void Advance(Task& task);

  std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace engine
