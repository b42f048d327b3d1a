/*
 * Drives coroutines across steps. A started routine becomes a task that owns the root frame and
 * points to the innermost one, which is the frame to resume. Awaiting a routine puts its frame at
 * the end of that chain; finishing takes it off and hands control straight to the caller. Waits
 * note on the task when to wake, and the scheduler's two passes resume it through `Advance`.
 * Ending a task only sets a flag and leaves the freeing to `Sweep`.
 */
#include "engine/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/guard.h"
#include "engine/runtime.h"

namespace engine {

/// A started routine with the chain of routines that it is awaiting.
struct Task {
  const Object* owner;
  Routine root;
  Routine::Frame innermost;
  int64_t wakeFrame = 0;
  const std::function<bool()>* condition = nullptr;  // lives in the waiting frame
  bool waitsForEndOfFrame = false;
  bool ended = false;
};

namespace {

Task& Sleep(Routine::Frame frame, int64_t steps) {
  Task& task = *frame.promise().task;
  task.wakeFrame = FrameCount() + steps;
  return task;
}

/// Abandons the routines whose object has gone. True when there were any.
bool DropOrphans(Task& task) {
  bool dropped = false;
  // Walks outwards to the root, so the outermost orphan decides. If A awaits B, B awaits C and B's
  // object has gone, A is resumed next and C is abandoned with B. An orphaned root leaves null,
  // which ends the task.
  for (Routine::Frame frame = task.innermost; frame; frame = frame.promise().caller) {
    if (frame.promise().hasSubject && !frame.promise().subject) {
      task.innermost = frame.promise().caller;
      dropped = true;
    }
  }
  return dropped;
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) noexcept {
  const Frame caller = frame.promise().caller;
  frame.promise().task->innermost = caller;
  // Null for the root; the no-op handle then returns control to `Advance`.
  if (caller) return caller;
  return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) {
  frame.promise().caller = caller;
  frame.promise().task = caller.promise().task;
  return frame.promise().task->innermost = frame;
}

void Routine::await_resume() const {
  if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void NextFrame::await_suspend(Routine::Frame frame) const { Sleep(frame, 1); }

void Seconds::await_suspend(Routine::Frame frame) const {
  // The allowance keeps 0.1f, which lies a little above a tenth, at six steps.
  const float steps = std::ceil(duration * kStepsPerSecond - 1e-3f);
  // Half a second gives ceil(29.999) = 30 steps. Zero still waits one step, and the cap keeps the
  // cast to an integer in range.
  Sleep(frame, steps > 1 ? static_cast<int64_t>(std::min(steps, 1e15f)) : 1);
}

void Until::await_suspend(Routine::Frame frame) const { Sleep(frame, 1).condition = &condition; }

void EndOfFrame::await_suspend(Routine::Frame frame) const {
  Sleep(frame, 0).waitsForEndOfFrame = true;
}

bool RoutineHandle::IsRunning() const {
  const auto held = task.lock();
  return held && !held->ended;
}

void RoutineHandle::Stop() const {
  // Only a mark: a routine that stops itself runs on to its next wait and is not resumed after it.
  if (const auto held = task.lock()) held->ended = true;
}

Until RoutineHandle::operator co_await() const {
  // Captures a copy of the handle, so the handle that was awaited may go first.
  return {[handle = *this] { return !handle.IsRunning(); }};
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine) {
  const Routine::Frame frame = routine.frame;
  // A copy of the pointer, not a reference into `tasks`: the routine may start others during
  // `Advance` and make the vector reallocate.
  const auto task = tasks.emplace_back(new Task{&owner, std::move(routine), frame});
  frame.promise().task = task.get();
  Advance(*task);
  return RoutineHandle(task);
}

void Scheduler::StopAll(const Object& owner) {
  for (const auto& task : tasks) task->ended |= task->owner == &owner;
}

void Scheduler::ResumeDue() {
  const int64_t now = FrameCount();
  // By index up to the present end, as a resumed routine may start others; those have already run
  // to their first wait.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.ended && !task.waitsForEndOfFrame && task.wakeFrame <= now) Advance(task);
  }
}

void Scheduler::ResumeAtEndOfFrame() {
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    // Cleared before resuming, so that the routine can wait for the end of a frame again, which
    // then means the next step's.
    if (!task.ended && std::exchange(task.waitsForEndOfFrame, false)) Advance(task);
  }
}

void Scheduler::Advance(Task& task) {
  const bool sound = Guarded([&task] {
    // After a drop the condition is not tested, since it may belong to an abandoned frame.
    if (!DropOrphans(task) && task.condition && !(*task.condition)()) return;
    // Resuming destroys the awaiter that holds the condition, so the pointer has to go first.
    task.condition = nullptr;
    if (task.innermost) task.innermost.resume();
    // Rethrows what escaped from the root, so that the failure reaches `Guarded` and ends the
    // task.
    task.root.await_resume();
  });
  task.ended |= !sound || !task.innermost;
}

void Scheduler::Sweep() {
  // Freeing a frame runs destructors, which may start and stop routines: take the frames out first.
  while (std::ranges::any_of(tasks, &Task::ended)) {
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : tasks) {
      if (task->ended) ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
  }
}

}  // namespace engine
