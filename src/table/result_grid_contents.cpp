/*
 * Fills a row with a hand's name, points and cards and brings it in as a chain of tweens.
 * `SetWinningData` swaps the old cards for new ones parked off screen, then `SetWinningDataTween`
 * slides the name in. The end of that slide calls `DealCards`, and the landing of the last card
 * reveals the points.
 */
#include "table/result_grid_contents.h"

#include "base/text.h"
#include "data/constants.h"
#include "table/screen_parts.h"

namespace table {
namespace {

using engine::Node;
using engine::Ref;
using game::CardData;
using tween::MyTween;

constexpr float kCardWidth =
    data::KkConstants::CARD_DEF_SCALE.x * CardData::scales[CardData::SCALE_SS];
constexpr float kOffScreen = 700;
constexpr float kSlideTime = 0.1f, kCardInterval = 0.05f, kCardTime = 0.2f;
constexpr int kLongestFullSizeName = 3;
/// Brings the next row into the window.
constexpr float kWheelStep = -0.195f;

}  // namespace

float ResultGridContents::SetWinningData(const game::KkWinningHandData& winningData, float delay,
                                         toolkit::ScrollView* scrollView) {
  winningLabel->text = winningData.winningName;
  pointLabel->text = std::to_string(winningData.winningPoint) + "文";
  Remove();
  for (int i = 0; const game::KkCard card : winningData.winningCards) {
    CardData& shown = CardData::Create(*cards, cardPrefub);
    shown.Init(card, CardData::CARD_STATE_NONE, 0, i++, false, {kOffScreen, 0, 0});
    // Small from the start, so that a waiting card does not count towards the scrolled height.
    shown.GetNode().scale = CardData::ScaleOf(CardData::SCALE_SSS);
    winningCards.emplace_back(shown);
  }
  return SetWinningDataTween(delay, scrollView);
}

float ResultGridContents::SetWinningDataTween(float delay, toolkit::ScrollView* scrollView) {
  Node& name = winningLabel->GetNode();
  if (base::CountCharacters(winningLabel->text) > kLongestFullSizeName) name.scale *= 0.8f;
  // Read before the name is moved away, since it is the target of the slide and the base for
  // placing the cards.
  const engine::Vec3 rest = name.position;
  const int pointsWidth = base::CountCharacters(pointLabel->text) * pointLabel->fontSize + 10;
  const float room = pointLabel->GetNode().position.x - rest.x - pointsWidth - kCardWidth / 2;

  pointLabel->GetNode().SetActive(false);
  name.SetActive(true);
  name.position.x = -kOffScreen;
  cards->position.x = rest.x + 10;
  plate->color.a = 0;
  MyTween::Add(plate->GetNode(), kCardTime, delay).FadeIn();
  MyTween& slide = MyTween::Add(name, kSlideTime, delay).Move(rest, MyTween::EaseBackIn);
  PlaySe(slideSe);
  // Hooked to the start of the slide, so that the view scrolls once `delay` has passed and not at
  // once.
  if (scrollView) slide.OnStart += [view = Ref(scrollView)] { view->Scroll(kWheelStep); };
  slide.OnFinish += [this, room] { DealCards(room); };
  // The last card starts (count - 1) intervals after the slide. Five cards without delay take 0.1
  // + 4 * 0.05 + 0.2 = 0.5 seconds.
  return delay + kSlideTime + (std::ssize(winningCards) - 1) * kCardInterval + kCardTime;
}

void ResultGridContents::DealCards(float room) {
  const int count = static_cast<int>(winningCards.size());
  for (int i = 0; i < count; ++i) {
    Node& card = winningCards[i]->GetNode();
    MyTween& landing = MyTween::Add(card, kCardTime, i * kCardInterval);
    const Ref<toolkit::Sprite> face = winningCards[i]->sprite;
    // All tweens are added at once but start in turn, so a card stays unseen until its own begins.
    face->SetEnabled(false);
    landing.OnStart += [face] { face->SetEnabled(true); };
    card.scale = CardData::ScaleOf(CardData::SCALE_S);
    // Cards lie side by side while they fit and overlap otherwise: ten in a room of 300 are 30
    // apart if a card is wider than that. Half a card is added because the position is that of its
    // centre.
    card.position = {std::min(kCardWidth, room / count) * i + kCardWidth / 2, 0, 0};
    landing.Scale(CardData::ScaleOf(CardData::SCALE_SS));
    PlaySe(cardSe, i * kCardInterval);
    if (i + 1 < count) continue;
    landing.OnFinish += [this] {
      pointLabel->GetNode().SetActive(true);
      PlaySe(card2Se);
    };
  }
}

void ResultGridContents::Remove() {
  // The member is emptied before the loop, so the list holds no destroyed card and a second call
  // finds nothing to do.
  for (const auto& card : std::exchange(winningCards, {})) card->GetNode().Destroy();
}

void ResultGridContents::SetActive(bool active) {
  SetActiveAll({winningLabel->GetNode(), pointLabel->GetNode(), cards}, active);
}

}  // namespace table
