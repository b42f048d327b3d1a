/*
 * Clears a record's pending-upload flag, and reads the later part of its body without letting a
 * format error escape.
 */
#include "data/uploaded_record.h"

#include "base/log.h"

namespace data {

void UploadedRecord::UpdateFlgOff() {
  m_updateFlg = false;
  OnSave();
}

void UploadedRecord::ReadTail(const std::function<void()>& read) {
  // Cleared first, so a reader that fails before it sets the flag leaves it off.
  m_updateFlg = false;
  try {
    read();
  } catch (const base::FormatError& error) {
    base::LogDebug("{}", error.what());
  }
}

}  // namespace data
