// The requests that find, make, move and rename an account.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/game_request.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr size_t kMaxNameLength = 6;
constexpr char kDefaultName[] = "YOU";

/// Broken UTF-8, and what JSON would escape in a way that the game does not undo.
bool IsRefusedInName(char32_t c) { return c < U' ' || c == U'\\' || c == U'\uFFFD'; }

Code CheckName(const std::string& name) {
  const std::u32string characters = base::DecodeUtf8(name);
  if (characters.empty()) return Code::NameEmpty;
  if (characters.size() > kMaxNameLength) return Code::NameTooLong;
  return std::ranges::any_of(characters, IsRefusedInName) ? Code::NameRefused : Code::Success;
}

std::string RequireName(std::string name) {
  if (const Code fault = CheckName(name); fault != Code::Success) throw Refusal{fault};
  return name;
}

}  // namespace

void GameRequest::Restore() {
  const auto bound = accounts.FindBoundTo(device);
  reply["restore"] = {{"user_id", bound ? bound->id : -1}, {"tc", bound ? bound->takeOvers : 0}};
}

void GameRequest::Boot() {
  if (account.id == 0) return;
  if (form.IsOn("svflg")) AddProgress();
  AddAccount();
}

void GameRequest::CreateUser() {
  if (form.IsOn("svflg")) return Redeem(Codes::kOlder, "code2016");
  if (AnswerRepeat(/*withProgress=*/false)) return;
  const std::string& name = form.Text("name");
  if (form.Has("life")) {
    // The player cannot change the device's stored name from here, so it must not bar the way.
    account = accounts.Create(CheckName(name) == Code::Success ? name : kDefaultName, device);
    const SentLives sent = ParseLives(form.Text("life"));
    ChangeLives(int64_t{sent.count} - account.lives.count,
                int64_t{sent.capacity} - account.lives.capacity);
  } else {
    account = accounts.Create(RequireName(name), device);
  }
  Progress(store, account.id).Receive(form);
  account.lastRequest = digest;
  AddAccount();
}

void GameRequest::Transition() { Redeem(Codes::kCustomer, "code"); }

void GameRequest::ChangeName() {
  account.name = RequireName(form.Text("name"));
  AddUserData();
}

/// Answers again if this very request gave the device its account and the reply was lost.
bool GameRequest::AnswerRepeat(bool withProgress) {
  const auto bound = accounts.FindBoundTo(device);
  if (!bound || bound->lastRequest != digest) return false;
  account = *bound;
  if (withProgress) AddProgress();
  AddAccount();
  return true;
}

void GameRequest::Redeem(Codes::Kind kind, const std::string& field) {
  if (AnswerRepeat(/*withProgress=*/true)) return;
  const std::string& name = form.Text("name");
  const auto code = codes.Guess(kind, form.Text(field), device, now);
  if (!code) throw Refusal{Code::CodeUnknown};
  account = accounts.Find(code->account).value();
  if (account.name != name) {
    codes.NoteWrongGuess(device, now);
    throw Refusal{Code::CodeOfAnotherName};
  }
  Require(!code->used, Code::CodeUsed);
  RefuseIfStopped(account.id);

  codes.Retire(account.id);
  accounts.TakeOver(account, device);
  account.lastRequest = digest;
  AddProgress();
  AddAccount();
}

void GameRequest::AddAccount() {
  AddUserData();
  reply["transcode"] = {{"code", codes.Current(Codes::kCustomer, account.id, device)},
                        {"count", account.takeOvers}};
  AddLives();
  AddTriggers();
  AddMessages();
}

void GameRequest::AddUserData() {
  reply["user_data"] = {{"id", account.id}, {"name", account.name}};
}

}  // namespace backend
