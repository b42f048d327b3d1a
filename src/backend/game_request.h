#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "backend/context.h"
#include "backend/progress.h"

namespace backend {

/// The game server: answers the form posted to "/index.php/" + `action` with a JSON text.
std::string AnswerGameRequest(const Context& context, std::string_view action,
                              const std::string& body);

/// One request to the game server, inside its transaction. Blocks that were added to the reply
/// before a `Refusal` go out with its code.
class GameRequest : private Context {
 public:
  GameRequest(const Context& context, std::string_view action, const std::string& body,
              nlohmann::json& reply);

  void CarryOut();
  /// Whether the reply is to carry "mst_data", which is kept as text.
  bool NeedsMasterData() const { return needsMasterData; }

 private:
  struct Action;

  void Admit();
  void SignIn();
  void RefuseIfStopped(int userId);
  void AddDefinitions();

  // game_request_account.cpp
  void Restore();
  void Boot();
  void CreateUser();
  void Transition();
  void ChangeName();
  bool AnswerRepeat(bool withProgress);
  void Redeem(Codes::Kind kind, const std::string& field);
  void AddAccount();
  void AddUserData();

  // game_request_play.cpp
  void UseLife();
  void StartMovie();
  void EndMovie();
  void AddDebugLives() { ChangeDebugLives(1); }
  void TakeDebugLives() { ChangeDebugLives(-1); }
  void ChangeDebugLives(int sign);
  void Answer();
  void SaveData();
  void LoadData();
  void ChangeLives(int64_t lives, int64_t capacity = 0);
  void AddLives();
  void AddTriggers();
  bool AddProgress();

  // game_request_messages.cpp
  void ReadNews() { MarkRead(Message::kNews, "newsid"); }
  void ReadNotices() { MarkRead(Message::kNotice, "noticeid"); }
  void ReadWarning() { MarkRead(Message::kWarning, "warningid"); }
  void ReceiveGifts();
  void MarkRead(Message::Kind kind, const std::string& field);
  void MarkRead(const Message& message);
  std::vector<const Message*> Unread(Message::Kind kind);
  void AddMessages();

  const std::string_view action;
  const Form form;
  const Device device;
  /// The same for a request and its repeat.
  const std::string digest;
  nlohmann::json& reply;
  Accounts accounts;
  /// The sender's, once signed in or made. Saved at the end when it has changed.
  Account account;
  /// Whether this is the account's `lastRequest` once more.
  bool isRepeat = false;
  bool needsMasterData = false;
};

}  // namespace backend
