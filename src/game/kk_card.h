#pragma once

#include <string>
#include <vector>

namespace game {

/// One of the 48 cards of the deck. A small immutable value: pass it by copy, compare it with ==.
class KkCard {
 public:
  enum class Month : int { _1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12 };
  /// The place within the month; the first card is the most valuable.
  enum class MonthIndex : int { _1, _2, _3, _4 };
  /// Bright, animal, ribbon, chaff: a lower value is a more valuable kind.
  enum CardType : int { CARD_TYPE_KOU, CARD_TYPE_TANE, CARD_TYPE_TAN, CARD_TYPE_KASU };

  // clang-format off
  /// Every card by name, a month to a line. The value is the card index.
  enum Name : int {
    MATU_TURU,           MATU_AKA_TAN,   MATU_KASU_1,   MATU_KASU_2,
    UME_UGUISU,          UME_AKA_TAN,    UME_KASU_1,    UME_KASU_2,
    SAKURA_MAKU,         SAKURA_AKA_TAN, SAKURA_KASU_1, SAKURA_KASU_2,
    FUJI_HOTOTOGIS,      FUJI_TAN,       FUJI_KASU_1,   FUJI_KASU_2,
    AYAME_YATUHASHI,     AYAME_TAN,      AYAME_KASU_1,  AYAME_KASU_2,
    BOTAN_CHOU,          BOTAN_AO_TAN,   BOTAN_KASU_1,  BOTAN_KASU_2,
    HAGI_INOSHISHI,      HAGI_TAN,       HAGI_KASU_1,   HAGI_KASU_2,
    SUSUKI_TUKI,         SUSUKI_KARI,    SUSUKI_KASU_1, SUSUKI_KASU_2,
    KIKU_SAKADUKI,       KIKU_AO_TAN,    KIKU_KASU_1,   KIKU_KASU_2,
    MOMIJI_SHIKA,        MOMIJI_AO_TAN,  MOMIJI_KASU_1, MOMIJI_KASU_2,
    YANAGI_ONOMICHIKAZE, YANAGI_TUBAME,  YANAGI_TAN,    YANAGI_KASU,
    KIRI_HOUOU,          KIRI_KASU_1,    KIRI_KASU_2,   KIRI_KASU_3,
  };
  // clang-format on

  static constexpr int kMonths = 12;
  static constexpr int kPerMonth = 4;
  static constexpr int kCount = kMonths * kPerMonth;
  static constexpr int kTypes = 4;
  static constexpr char CARD_SP_NAME_BASE[] = "card";

  constexpr KkCard(Name name) : name(name) {}
  constexpr KkCard(Month month, MonthIndex month_index)
      : KkCard(At(static_cast<int>(month) * kPerMonth + static_cast<int>(month_index))) {}
  /// The card of a card index, 0 to 47.
  static constexpr KkCard At(int index) { return static_cast<Name>(index); }
  /// Appends the whole deck in card-index order.
  static void AddAll(std::vector<KkCard>& dest);

  constexpr int index() const { return name; }
  constexpr Month month() const { return static_cast<Month>(name / kPerMonth); }
  constexpr MonthIndex month_index() const { return static_cast<MonthIndex>(name % kPerMonth); }
  constexpr CardType cardType() const {
    return static_cast<CardType>(CARD_TYPE_DATA[name / kPerMonth][name % kPerMonth]);
  }
  /// The face sprite, "card_1_1" to "card_12_4".
  std::string GetSpName() const;

  friend constexpr bool operator==(KkCard, KkCard) = default;

 private:
  static constexpr int CARD_TYPE_DATA[kMonths][kPerMonth] = {
      {0, 2, 3, 3}, {1, 2, 3, 3}, {0, 2, 3, 3}, {1, 2, 3, 3}, {1, 2, 3, 3}, {1, 2, 3, 3},
      {1, 2, 3, 3}, {0, 1, 3, 3}, {1, 2, 3, 3}, {1, 2, 3, 3}, {0, 1, 2, 3}, {0, 3, 3, 3},
  };

  Name name;
};

using Cards = std::vector<KkCard>;

}  // namespace game
