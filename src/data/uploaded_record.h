#pragma once

#include <functional>

#include "data/data_manager.h"

namespace data {

/// A record that the game server mirrors, with a flag for changes that it has not yet been sent.
class UploadedRecord : public LocalRecord {
 public:
  bool UpdateFlg() const { return m_updateFlg; }
  /// Clears the flag and saves.
  void UpdateFlgOff();

 protected:
  using LocalRecord::LocalRecord;

  /// Runs the reader of what later versions added to the body. If that fails, the record keeps what
  /// was read, with the flag off.
  void ReadTail(const std::function<void()>& read);

  bool m_updateFlg = false;
};

}  // namespace data
