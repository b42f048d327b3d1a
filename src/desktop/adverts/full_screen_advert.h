#pragma once

#include <functional>
#include <vector>

#include "desktop/adverts/tips.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

namespace desktop {

/// One tip over the whole screen, still or as a short movie. It keeps touches and the back key from
/// the game, and ends by itself when its time is up.
class FullScreenAdvert final : public engine::Component {
 public:
  enum class Kind { Still, Movie, UnskippableMovie };
  enum class Ending { Finished, Skipped, Failed };
  /// All are optional. `onEnd` always comes, last and once; `onShown` does not precede a failure.
  struct Events {
    std::function<void()> onShown;
    std::function<void()> onClick;
    std::function<void(Ending)> onEnd;
  };

  static constexpr float kStillSeconds = 8, kMovieSeconds = 5;

  FullScreenAdvert(Kind kind, Events events) : kind(kind), events(std::move(events)) {}
  static void Present(Kind kind, Events events);

  void EachStep() override;

 private:
  struct Card {
    engine::Ref<engine::Node> node;
    engine::Ref<toolkit::Sprite> face;
    std::string sprite;
    /// Its place in the fan, from the middle.
    float offset;
  };

  void WhenStarted() override;
  void FollowScript();
  void Click();
  void End(Ending ending);
  float Duration() const { return kind == Kind::Still ? kStillSeconds : kMovieSeconds; }

  void AddBackdrop();
  void AddCards(const Tip& tip);
  void AddWords(const Tip& tip);
  void AddControls();
  /// Shows the movie's picture at that moment; a still shows its last.
  void Pose(float moment);

  const Kind kind;
  const Events events;
  float time = 0;
  std::vector<Card> cards;
  std::vector<engine::Ref<toolkit::Sprite>> sparkles;
  engine::Ref<toolkit::Sprite> halo;
  engine::Ref<toolkit::Panel> heading, explanation;
  engine::Ref<toolkit::Sprite> progress;
};

/// One network's supply of full-screen adverts: each load is good for one show.
class AdvertSupply final : public engine::Object {
 public:
  explicit AdvertSupply(FullScreenAdvert::Kind kind) : kind(kind) {}

  bool IsLoaded() const { return loaded; }
  void Load(std::function<void(bool loaded)> answer);
  /// Fails when nothing is loaded. No event comes once the supply has gone.
  void Show(FullScreenAdvert::Events events);

 private:
  const FullScreenAdvert::Kind kind;
  bool loaded = false;
};

}  // namespace desktop
