/*
 * Maps a game server response code to the type of error dialog that the player sees, folding the
 * three ban codes into one type.
 */
#pragma once

#include "server/connect_web_request_object.h"
#include "ui/error_dialog.h"

namespace server {

/// The dialog that tells the player of a failed request.
inline ui::ErrorDialog::ErrorType ErrorTypeOf(ConnectWebRequestObject::ResponseCode code) {
  using Request = ConnectWebRequestObject;
  switch (code) {
    case Request::ERROR_INHERID_USER:
      return ui::ErrorDialog::ERROR_INHERID_USER;
    case Request::ERROR_BAN_ACCOUNT_COMMON:
    case Request::ERROR_BAN_ACCOUNT_ICON:
    case Request::ERROR_BAN_ACCOUNT_NAME:
      return ui::ErrorDialog::ERROR_BAN_ACCOUNT;
    case Request::ERROR_MAINTENANCE:
      return ui::ErrorDialog::ERROR_MAINTENANCE;
    case Request::ERROR_FORCE_UPDATE:
      return ui::ErrorDialog::ERROR_APP_VERSION;
    // Time-outs, failed transfers and codes without a case of their own all end here as a
    // connection error.
    default:
      return ui::ErrorDialog::ERROR_CONNECT;
  }
}

}  // namespace server
