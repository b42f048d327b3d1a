#pragma once

namespace backend {

/// The game server's response codes, as far as this server gives them.
enum class Code {
  Success = 200,
  UnknownUser = 201,
  NameEmpty = 202,
  NameTooLong = 203,
  NameRefused = 204,
  CodeUsed = 207,
  CodeUnknown = 208,
  CodeOfAnotherName = 209,
  TakenOver = 210,  // wipes the device
  NoMovie = 216,
  UserInvalid = 223,  // wipes the device
  Malformed = 400,
  StoreFailed = 410,
  Stopped = 501,
  StoppedForPicture = 502,
  StoppedForName = 503,
  NoSaveData = 511,
  NoLife = 521,
  Maintenance = 900,
  AppTooOld = 901,
};

/// Thrown to end a request with an error code. Its transaction is rolled back.
struct Refusal {
  Code code;
};

/// Refuses the request unless the condition holds.
inline void Require(bool condition, Code otherwise = Code::Malformed) {
  if (!condition) throw Refusal{otherwise};
}

}  // namespace backend
