#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/match_types.h"
#include "game/kk_card.h"

namespace game {

/// One side's captured cards, indexed by `KkCard::CardType`.
using Piles = std::array<Cards, KkCard::kTypes>;

/// Which of the optional yaku count.
struct LocalRules {
  /// The player's switches, from the rule record.
  static LocalRules Current();

  bool hanami = true;
  bool tukimi = true;
  bool kuttuki = false;
  bool teshi = false;
};

/// One yaku, complete or one card short, and the rules that find them. Entries are plain values.
class KkWinningHandData {
 public:
  using WinningHandType = data::WinningHandType;
  using enum data::WinningHandType;
  using List = std::vector<KkWinningHandData>;

  static constexpr int kTypeCount = data::kWinningHandTypeCount;
  static constexpr int kLabelColumns = 4;
  static constexpr size_t kStartHandSize = 8;

  explicit KkWinningHandData(WinningHandType winningType, Cards cards = {}, bool reachFlg = false);
  void Init(Cards cards, bool reach);

  /// An entry without cards for every type, in type order.
  static List cache();
  static int GetLabelPosIndex(WinningHandType winningType);
  /// The points of the complete entries.
  static int TotalPoint(const List& list);

  /// The yaku in a side's piles; with `reach` also those that lack one card.
  static List GetWinningHandDataList(const Piles& cardsList, bool reach,
                                     LocalRules rules = LocalRules::Current());
  /// The yaku of a hand as it was dealt; none once a card of it has been played.
  static List GetStartWinningHandDataList(const Cards& cardsList,
                                          LocalRules rules = LocalRules::Current());
  /// Whether these piles, the other side's, put the yaku out of reach.
  static bool CheckHasWinningNeedCards(WinningHandType winningType, const Piles& cardsList);
  /// Whether capturing the pair forms or extends a yaku. `otherCards` are captures of this turn
  /// that have not reached the piles yet.
  static bool IsTakeOutCardWinning(KkCard takeoutCard, KkCard fieldCard, const Piles& getCardsList,
                                   const Cards& otherCards = {},
                                   LocalRules rules = LocalRules::Current());
  /// The same for `card` alone, counting `addCard` as taken already.
  static bool IsCardWinning(KkCard card, KkCard addCard, const Piles& getCardsList,
                            const Cards& otherCards = {}, LocalRules rules = LocalRules::Current());

  int CardCount() const { return static_cast<int>(winningCards.size()); }

  WinningHandType winningType;
  std::string winningName;
  /// Above 0, each card beyond this number adds a point.
  int winningBaseCardNum;
  /// The pile beside which its label stands.
  int winningLabelPosIndex;
  int winningPoint = 0;
  Cards winningCards;
  /// One card short, and so not scored.
  bool reachFlg = false;
};

}  // namespace game
