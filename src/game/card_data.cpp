/*
 * Builds the cards on the table and keeps track of them. `Prefab` assembles a node from shadow,
 * face and highlight; `Init` then gives it an identity, a state and a place in the registry. That
 * place is the card's index, by which other code can name a card with a plain number. The
 * remaining methods change the look, depth or position of one card, and the free functions convert
 * between lists of cards, their values and their indices.
 */
#include "game/card_data.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/screen.h"
#include "game/card_groups.h"
#include "toolkit/build.h"
#include "toolkit/painter.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using tween::MyTween;

constexpr char kAtlas[] = "Game";
constexpr float kDimTime = 0.3f;
constexpr float kScaleTime = 0.4f;

/// Every initialised card, at the position of its `cardIndex`.
struct Registry {
  // Grows by appending and is emptied as a whole, so an index keeps its meaning until
  // `ResetCardInstance`.
  CardList cards;
};

/// Falls to the lower right however the card is turned, and further the higher the card is held.
class CardShadow final : public toolkit::Sprite {
 public:
  explicit CardShadow(const CardData& card) : card(card) {}

  void Paint(toolkit::Painter& painter) const override {
    // The deck has one shadow for all its cards; theirs would add up to a black rim.
    if (card.cardState == CardData::CARD_STATE_DECK || !card.sprite->IsEnabled()) return;
    const float pixelsPerUnit = engine::Screen::Current().PixelsPerUnit();
    // The card's scale as drawn, in units, including that of its parents.
    const float size = painter.toPixels.Scale().x / pixelsPerUnit;
    // How far the scale exceeds that of a small card; a smaller one counts as lying flat.
    const float lift = std::max(size - CardData::scales[CardData::SCALE_S], 0.f);
    // Moves the origin after the rotation has been applied, which keeps the direction fixed on the
    // screen. The lift counts squared: 0.5 above the small scale adds 14 * 0.25 = 3.5 units across
    // and 26 * 0.25 = 6.5 down, and twice the lift adds four times as much.
    painter.toPixels.origin += (kRestingFall * size + kLiftedFall * lift * lift) * pixelsPerUnit;
    // Takes the face's alpha, so that the shadow fades together with the card.
    PaintBox(painter, Box(), color.WithAlpha(card.sprite->color.a));
  }

 private:
  // Right and down.
  static constexpr Vec2 kRestingFall{1, 4};
  static constexpr Vec2 kLiftedFall{14, 26};

  const CardData& card;  // on the parent node, so it lives as long as its shadow
};

CardData* FindCard(const CardList& cards, KkCard wanted) {
  const auto found = std::ranges::find(cards, wanted, [](const auto& c) { return c->card(); });
  return found == cards.end() ? nullptr : found->Get();
}

}  // namespace

void CardData::Prefab(Node& node) {
  auto& card = node.Add<CardData>();

  // At the face's depth, and drawn first because it is made first.
  card.shadow = node.AddChild("Shadow").Add<CardShadow>(card);
  card.shadow->SetAtlas(toolkit::AtlasNamed(kAtlas));
  card.shadow->SetSpriteName("card_shadow");
  card.shadow->MakePixelPerfect();

  card.sprite = toolkit::AddSprite(node, "Sprite", {.atlas = kAtlas, .sprite = SP_NAME_REVERSE});
  // A new card ignores touches until `SetTouchable` enables this collider.
  card.sprite->FitCollider().SetEnabled(false);

  auto& highlight =
      toolkit::AddSprite(node, "Effect", {.atlas = kAtlas, .sprite = "card_highlight", .depth = 1});
  card.cardEffect = highlight.GetNode().Add<CardEffect>();
  card.cardEffect->sp = highlight;
  highlight.GetNode().SetActive(false);
}

CardData& CardData::Create(Node& parent, const engine::Template& cardPrefab) {
  return *parent.Instantiate("Card", cardPrefab).Get<CardData>();
}

void CardData::Init(std::optional<KkCard> card, CardState state, int baseDepth, int newFixDepth,
                    bool reverse, Vec3 pos) {
  SetCard(card);
  fixDepth = newFixDepth;
  cardState = state;
  SetDepthGroup(baseDepth);
  // Must follow `SetCard`, which puts the face on the sprite whatever `_reverse` says.
  SetReverse(reverse);
  GetNode().position = pos;
  NormalScale(false);
  SetTouchable(false);

  CardList& registered = engine::Singleton<Registry>().cards;
  // The size before appending is the new card's position. Each call appends, so a second `Init`
  // gives the card another index while its old place still leads to it.
  cardIndex = static_cast<int>(registered.size());
  registered.emplace_back(this);
}

void CardData::SetCard(std::optional<KkCard> card) {
  _card = card;
  _spName = CardToSpName(card);
  sprite->SetSpriteName(_spName);
  GetNode().name = _spName;
}

void CardData::SetDepth(int depth) {
  sprite->depth = shadow->depth = depth;
  // One above the face, so that the highlight is drawn over its own card.
  cardEffect->sp->depth = depth + 1;
}

void CardData::SetReverse(bool reverse) {
  _reverse = reverse;
  sprite->SetSpriteName(reverse ? SP_NAME_REVERSE : _spName);
}

void CardData::SetDark(bool dark) {
  // Without a change there is nothing to fade, and a running fade is not restarted.
  if (std::exchange(_dark, dark) == dark) return;
  toolkit::ColorTween::Begin(sprite->GetNode(), kDimTime, dark ? DARK_COLOR : engine::kWhite);
}

bool CardData::IsTouchable() const {
  return sprite->GetNode().Get<engine::Collider>()->IsEnabled();
}

void CardData::SetTouchable(bool touchable) {
  sprite->GetNode().Get<engine::Collider>()->SetEnabled(touchable);
}

MyTween* CardData::ScaleTo(DrawScale size, bool tweenFlg) {
  if (!tweenFlg) {
    GetNode().scale = ScaleOf(size);
    return nullptr;
  }
  MyTween* existing = GetNode().Get<MyTween>();
  // Joins a tween that is already on the node, such as a move, rather than adding a second.
  // `kScaleTime` applies only to a tween made here. Callers get null when the scale was set at
  // once.
  return &(existing ? *existing : MyTween::Add(GetNode(), kScaleTime)).Scale(ScaleOf(size));
}

MyTween& CardData::MoveAndRoll(Vec3 targetPos, float targetAngle, float duration, float delay,
                               bool adjustAngle) {
  const float angle = GetNode().Angle();
  // Expresses the target relative to the present angle. At 350 with a difference of 20 the tween
  // heads for 370, going on past the full turn instead of back to 10.
  if (adjustAngle) targetAngle = angle + engine::DeltaAngle(angle, targetAngle);
  return MyTween::Move(GetNode(), targetPos, duration, delay).Rotate(targetAngle);
}

CardData* CardData::GetCardInstance(int cardIndex) {
  const CardList& registered = engine::Singleton<Registry>().cards;
  if (cardIndex < 0 || cardIndex >= std::ssize(registered)) return nullptr;
  return registered[cardIndex].Get();
}

// Numbering starts at 0 again, so indices saved earlier must not be used with the new cards. The
// cards themselves are not destroyed.
void CardData::ResetCardInstance() { engine::Singleton<Registry>().cards.clear(); }

bool CardData::ContainsOnoMichikaze(const CardList& cards) {
  return FindCard(cards, kRainMan) != nullptr;
}

CardData* CardData::ContainsSakazuki(const CardList& cards) { return FindCard(cards, kSakeCup); }

int CardData::CountInoShikaChou(const CardList& cards) {
  return Count(CardsOf(cards), IsInoShikaChou);
}

std::string CardData::CardToSpName(std::optional<KkCard> card) {
  return card ? card->GetSpName() : SP_NAME_EMPTY;
}

Cards CardsOf(const CardList& cards) {
  Cards shown;
  for (const auto& card : cards) shown.push_back(card->card());
  return shown;
}

std::vector<int> IndicesOf(const CardList& cards) {
  std::vector<int> indices;
  for (const auto& card : cards) indices.push_back(card->cardIndex);
  return indices;
}

CardList CardsAt(const std::vector<int>& cardIndices) {
  CardList cards;
  for (const int index : cardIndices) {
    // Indices without a card are skipped, so the result can be shorter than the input: with ten
    // cards registered, 3, 99, 5 yields cards 3 and 5.
    if (CardData* card = CardData::GetCardInstance(index)) cards.emplace_back(card);
  }
  return cards;
}

}  // namespace game
