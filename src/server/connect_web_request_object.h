#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "server/form.h"

namespace base {
class MyJsonObject;
}

namespace server {

/// Carries requests to the game server, one at a time. Every block of a reply has reached its
/// holder by the time `isDone` turns true, so callers redraw from the holders.
///
///     connector->Init(ConnectWebRequestObject::CHANGE_NAME);
///     connector->SetTypeFormData("name", name);
///     co_await connector->Send();
///     if (connector->errorFlg) ...
class ConnectWebRequestObject final : public engine::Component {
 public:
  // clang-format off
  enum ConnectType : int {
    NONE, RESTORE, BOOT, CREATE_USER, CHANGE_NAME, SEND_ERROR_LOG, GET_RANKING,
    TRANSITION = 11, USE_LIFE, GIFT_RECEIVE, READ_NEWS_ALL, READ_NEWS_USER, READ_WARNING, ENQUETE,
    REVIEW, AD_START, AD_END, RESUME, ERROR_LOG, SAVE_DATA, LOAD_DATA, DEB_LIFE_USE, DEB_LIFE_ADD,
  };
  // clang-format on

  /// The server's code, or one of the client's own: -1, -2, and 500 for a failed transfer.
  enum ResponseCode : int {
#define RESPONSE_CODE(name, value) name = (value),
#include "server/response_codes.inc"
#undef RESPONSE_CODE
  };

  struct ConnectTypeData {
    ConnectType type;
    std::string_view name;
    /// The path below the server's base address; empty for a type that is never sent.
    std::string_view typeAction;
  };

  static constexpr int DEFAULT_RETRY_CNT = 1;
  static constexpr float TIME_OUT = 10;

  /// A request that is still running is abandoned when the parent goes.
  static ConnectWebRequestObject& CreateObject(engine::Node& parent);

  /// Starts a new form with the fields that every request carries. Only while `isDone`.
  void Init(ConnectType type);
  /// Adds a field, or replaces the value of one in its place.
  void SetTypeFormData(std::string_view key, FormValue value);
  void SetTypeFormData(const Form& fields);
  void ClearTypeFormData() { dicTypeFormData.clear(); }

  /// Sends the form. An attempt that fails on the way, or takes more than `timeOut` seconds, is
  /// repeated a second later, `retries` times at most.
  void Connect(bool manualRetry = true, int retries = DEFAULT_RETRY_CNT, float timeOut = TIME_OUT);
  /// `Connect`, then waits for `isDone`.
  engine::Routine Send();
  /// The name of `responseCode`, or its number when it has none.
  std::string ResponseName() const;
  /// A whole request: `Init`, these fields, `Send`.
  engine::Routine Send(ConnectType type, Form fields = {});

  ConnectType connectType = NONE;
  /// A reply that cannot be read keeps the code that it came with: test `errorFlg` too.
  ResponseCode responseCode = ERROR_NONE_DEFINED;
  bool isDone = false;
  bool errorFlg = false;
  /// Runs when the request has ended. `Init` clears it.
  std::function<void()> onFinish;

  /// Set when this device's data was taken over, or the account stopped, with the reason.
  bool appEndFlag = false;
  bool banFlag = false;
  std::string errorMsg;

 private:
  engine::Routine SendAttempt(float delay);
  void FailAttempt(ResponseCode code);
  void Finish();
  void ReadReply(const std::string& body);
  void NoteRefusal(const base::MyJsonObject& reply);
  std::string Url() const;
  std::string DebugReport() const;

  Form dicTypeFormData;
  int retryCnt = DEFAULT_RETRY_CNT;
  float timeOutBorder = TIME_OUT;
  bool manualRetryFlag = false;
};

}  // namespace server
