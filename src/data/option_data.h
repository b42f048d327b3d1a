#pragma once

#include "base/ordered_map.h"
#include "data/data_manager.h"

namespace data {

/// A record of two-button rows: from a row's key to the index of its chosen button.
class SwitchRecord : public LocalRecord {
 public:
  /// The first button also stands for "normal" and "left", the second for "fast" and "right".
  static constexpr int ON = 0, OFF = 1;

  int Get(int key) const { return paramDic.ValueOr(key); }
  bool IsOn(int key) const { return Get(key) == ON; }
  /// Neither setter saves.
  void Set(int key, int button) { paramDic[key] = button; }
  void SetOn(int key, bool on) { Set(key, on ? ON : OFF); }

  /// Afterwards every key is there, with 0 or 1.
  void OnLoad() override;
  void OnSetDefault() override { paramDic = defaults; }
  void OnRead(base::ByteReader& reader, const std::string& readVersion) override;
  void OnWrite(base::ByteWriter& writer) const override;

  base::OrderedMap<int, int> paramDic;

 protected:
  SwitchRecord(const char* label, const char* version, base::OrderedMap<int, int> defaults)
      : LocalRecord(label, version), defaults(std::move(defaults)) {}

 private:
  const base::OrderedMap<int, int> defaults;
};

/// The player's settings.
class KkOptionData final : public SwitchRecord {
 public:
  enum SaveDataType : int {
    NONE,  // a row that stores nothing
    SOUND_BGM,
    SOUND_SE,
    VIBRATION,
    PLAY_SPEED,  // normal or fast
    GET_CHECK,   // touching a captured card enlarges it
    DECK_AUTO,   // the deck card turns by itself
    DECK_POS,    // left or right
    GACHA,       // picture presents
    TUBUYAKI,    // share buttons
    ORDER_AUTO,  // the field is tidied
    RANKING_LOGIN,
  };

  bool IsFast() const { return !IsOn(PLAY_SPEED); }
  bool IsDeckLeft() const { return IsOn(DECK_POS); }

 private:
  friend class KkDataManager;
  KkOptionData();
};

/// The local rules: whether each of four yaku counts.
class KkRuleData final : public SwitchRecord {
 public:
  enum SaveDataType : int { NONE, HANAMI, TUKIMI, KUTTUKI, TESHI };

 private:
  friend class KkDataManager;
  KkRuleData();
};

}  // namespace data
