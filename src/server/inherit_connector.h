#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/component.h"
#include "server/form.h"

namespace server {

/// The client of the older take-over service, which speaks in lines that begin with "@". A reply
/// may carry another device's lives and statistics, which replace the local ones.
class InheritConnector final : public engine::Component {
 public:
  enum ConnectType : int { NONE, CREATE_INHERIT_CODE, EXEC_INHERIT, SUCCESS_INHERIT };
  using Params = std::map<std::string, std::string>;

  /// Names the code among a request's parameters. An issued one goes into `KkFlashData`.
  static constexpr char kCodeKey[] = "INHERIT_CODE";
  static constexpr char kExecResultKey[] = "INHERIT_EXEC_RESULT";
  static constexpr char kSuccessResultKey[] = "INHERIT_SUCCESS_RESULT";

  /// It stays until its scene ends.
  static InheritConnector& CreateObject();

  /// A failed request ends without new results, and so does one whose code would break its line.
  engine::Routine Connect(ConnectType type, Params params = {});
  /// The same, but lasts long enough for the player to see that something is happening.
  engine::Routine ConnectVisibly(ConnectType type, Params params = {});

  /// Results are kept from one request to the next.
  std::optional<std::string> GetConnectResultParam(const std::string& key) const;
  void SetConnectResultParam(const std::string& key, std::string value);

  Form CreateForm(const Params& params) const;
  void ParseResponse(const std::string& text);

  bool isDone = false;
  ConnectType connectType = NONE;

 private:
  Params dicConnectResultParam;
  int requestCount = 0;
};

}  // namespace server
