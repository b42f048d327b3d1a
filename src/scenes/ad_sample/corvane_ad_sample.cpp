/*
 * Drives a developer's screen for trying out banners, interstitials and movies. In every step
 * Describe turns the current state into rows of controls for ControlRows to show, and a click
 * changes state that the next description picks up. The top page chooses an ad manager and a page
 * through OpenPage, whose Fetch routine keeps a waiting label on the page until the manager has
 * its networks. Results come back as text for a page's status label, through Reporter callbacks or
 * the ShowAlone routines.
 */
#include "scenes/ad_sample/corvane_ad_sample.h"

#include "ads/ad_config.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "device/plugin_utility.h"
#include "engine/input.h"
#include "engine/pack_request.h"
#include "ui/theme.h"

namespace scenes {
namespace {

using ads::AdConfig;
using ads::AdManager;
using ads::NameOf;

// The position is the Env number that is stored and compared, so the order matters: Staging is 1.
constexpr const char* envStrings[] = {"Development", "Staging", "Production"};
constexpr size_t kNetworkColumns = 2;

Control Label(std::string text) { return {Control::Kind::Label, std::move(text)}; }

Control Button(std::string text, std::function<void()> action, bool chosen = false) {
  return {chosen ? Control::Kind::ChosenButton : Control::Kind::Button, std::move(text),
          std::move(action)};
}

template <class Slot>
Control SlotLabel(const Slot& slot) {
  return Label(fmt::format("{}:{}", slot.priority, NameOf(slot.id)));
}

/// Readies one slot. `report` hears whether that worked.
template <class Slot>
Control ReadyButton(std::string text, engine::Ref<Slot> slot, std::function<void(bool)> report) {
  return Button(std::move(text), [=] {
    // Tests the slot at the click and again in the report, because it may be gone by the time
    // loading ends; the report then says false.
    if (slot) slot->Ready([=] { report(slot && slot->IsReady()); });
  });
}

void SetAppCode(const std::string& code) {
  AdConfig::Init(code, device::PluginUtility::BundleVersion());
}

void ChooseEnv(int env) {
  // The exchange sets the new value and returns the old one, so choosing the current environment
  // again writes nothing to the preferences.
  if (std::exchange(AdConfig::instance().env, AdConfig::Env{env}) == AdConfig::Env{env}) return;
  auto& preferences = engine::Provided<engine::Preferences>();
  preferences.Set(CorvaneAdSample::KEY_ENV, std::to_string(env));
  preferences.Flush();
}

}  // namespace

void CorvaneAdSample::WhenCreated() {
  const auto env = base::ParseNumber(engine::Provided<engine::Preferences>().Get(KEY_ENV));
  // Text that is no number, or a number outside 0 to 2, leaves the environment as configured.
  if (env && *env >= 0 && *env < std::ssize(envStrings)) {
    AdConfig::instance().env = AdConfig::Env{*env};
  }
  AdConfig::AddAdMobTestDevice(engine::Settings().adMobTestDevice);
}

void CorvaneAdSample::WhenStarted() {
  // Has to come before Describe, whose text field starts out with the app code.
  if (AdConfig::instance().appCode.empty()) SetAppCode("sample");
  statusBarHeight = AdManager::GetStatusBarHeight();
  bannerSize = AdManager::GetBannerSize();
  controls->Show(Describe());
}

void CorvaneAdSample::EachStep() {
  // The back key that puts the keyboard away does nothing more.
  const bool typed = std::exchange(wasTyping, toolkit::TextField::Focused() != nullptr);
  if (engine::Input::Current().WasBackReleased(GetNode()) && !typed) {
    if (state == State::Top) engine::Quit();
    state = State::Top;
  }
  // The field exists on the top page alone. Comparing first keeps Init out of the steps in which
  // the text was not edited.
  if (controls->field && controls->field->Value() != AdConfig::instance().appCode) {
    SetAppCode(controls->field->Value());
  }
  controls->Show(Describe());
}

CorvaneAdSample::Rows CorvaneAdSample::Describe() {
  Rows rows = {{Label(fmt::format("lib version {}", AdConfig::LIBRARY_VERSION))},
               {Label(fmt::format("status bar height {}", statusBarHeight))},
               {Label(fmt::format("banner size ({},{})", bannerSize.x, bannerSize.y))}};
  if (state == State::Top) {
    AddTopPage(rows);
  } else if (!initialized) {
    // This page has no button to leave it; the back key still returns to the top.
    rows.push_back({Label("広告会社取得中")});
  } else {
    if (state == State::Banner) AddBannerPage(rows);
    if (state == State::Interstitial) AddInterstitialPage(rows);
    if (state == State::Movie) AddMoviePage(rows);
    rows.push_back({Button("戻る", [this] { state = State::Top; })});
  }
  return rows;
}

void CorvaneAdSample::AddTopPage(Rows& rows) {
  ControlRows::Row& environments = rows.emplace_back();
  for (int env = 0; env < std::ssize(envStrings); ++env) {
    environments.push_back(Button(
        envStrings[env], [env] { ChooseEnv(env); },
        AdConfig::instance().env == AdConfig::Env{env}));
  }
  rows.push_back({{Control::Kind::Field, AdConfig::instance().appCode}});
  rows.push_back({Button(
      "ミュート", [] { AdManager::instance().isMute ^= true; }, AdManager::instance().isMute)});
  rows.push_back({Button("上部の広告", [this] {
    // Kept for the banner page, which reads it when its create button is clicked.
    position = ads::AdPlugin::Position::Top;
    OpenPage(State::Banner, AdManager::instance());
  })});
  rows.push_back({Button("下部の広告", [this] {
    position = ads::AdPlugin::Position::Bottom;
    OpenPage(State::Banner, AdManager::GetInstance(AD_TYPE_BOTTOM));
  })});
  rows.push_back({Button("インタースティシャル広告",
                         [this] { OpenPage(State::Interstitial, AdManager::instance()); })});
  rows.push_back({Button("動画広告", [this] { OpenPage(State::Movie, AdManager::instance()); })});
  rows.push_back({Button("キャッシュクリア", [] {
    engine::PackRequest::ClearCache();
    base::LogInfo("CleanCache!!");
  })});
}

void CorvaneAdSample::AddBannerPage(Rows& rows) {
  AdManager* manager = adCurrent.Get();
  for (size_t i = 0; i < manager->adNetworks.size(); ++i) {
    const engine::Ref<ads::AdNetwork> slot = manager->adNetworks[i];
    // Opens a row at every second network, so three networks fill one row and start another.
    if (i % kNetworkColumns == 0) rows.emplace_back();
    rows.back().push_back(Button(
        NameOf(slot->id), [=] { manager->SetAdNetworkCurrent(slot); },
        slot == manager->adNetworkCurrent));
  }
  rows.push_back({Button("バナー作成", [=, this] { manager->CreateBanner(position); }),
                  Button("バナー破棄", [=] { manager->DestroyBanner(); })});
  rows.push_back({Button("バナー表示", [=] { manager->SetVisible(true); }),
                  Button("バナー非表示", [=] { manager->SetVisible(false); })});
  rows.push_back({Button("リロード", [=] { manager->Reload(); })});
}

void CorvaneAdSample::AddInterstitialPage(Rows& rows) {
  constexpr auto kStatus = &CorvaneAdSample::mesasgeInterstitial;
  rows.push_back({Label(mesasgeInterstitial)});
  if (adCurrent->IsReadyInterstitial()) {
    // The callback brings no result, so bind_front supplies true and the label reads as finished
    // however the show went.
    rows.push_back({Button("準備のできた広告を表示", [this] {
      adCurrent->ShowInterstitial(
          std::bind_front(Reporter(kStatus, "Finish show interstitials", "表示終了", ""), true));
    })});
  } else {
    rows.push_back({Button("抽選してDL", [this] {
      adCurrent->ReadyInterstitial(
          Reporter(kStatus, "Finish ready interstitials", "DL成功", "DL失敗"));
    })});
  }
  for (const auto& slot : adCurrent->interstitials) rows.push_back(InterstitialRow(slot));
}

ControlRows::Row CorvaneAdSample::InterstitialRow(engine::Ref<ads::AdNetworkInterstitial> slot) {
  const auto report = Reporter(&CorvaneAdSample::mesasgeInterstitial,
                               "Finish ready " + NameOf(slot->id), "DL成功", "DL失敗");
  return {SlotLabel(*slot),
          slot->IsReady() ? Button("表示", [this, slot] { StartRoutine(ShowAlone(slot)); })
                          : ReadyButton("DL", slot, report),
          Button("破棄", [this, slot] {
            // Destroys the slot only if it was still in the list, so a second click does nothing.
            if (std::erase(adCurrent->interstitials, slot) != 0) slot->Destroy();
          })};
}

void CorvaneAdSample::AddMoviePage(Rows& rows) {
  // Added before the slots' rows, so a text that MovieRow changes appears in the next step.
  rows.push_back({Label(movieResult)});
  if (adCurrent->IsReadyMovie()) {
    // The wait that the prepare button began is over. Clearing it lets that button return when no
    // movie is ready any more.
    waitReadyMovie = false;
    rows.push_back({Button("優先順位で再生", [this] {
      adCurrent->ShowMovie(
          Reporter(&CorvaneAdSample::movieResult, "Finish show movies", "再生成功", "再生失敗"));
    })});
  } else if (waitReadyMovie) {
    rows.push_back({Label("準備中")});
  } else {
    rows.push_back({Button("動画準備", [this] {
      adCurrent->ReadyMovie();
      waitReadyMovie = true;
    })});
  }
  for (const auto& slot : adCurrent->movies) rows.push_back(MovieRow(slot));
}

// Besides building the row this may set movieResult: once a slot is ready, an empty text or one
// starting with "DL" becomes the success text, which also replaces the failure text of an earlier
// attempt.
ControlRows::Row CorvaneAdSample::MovieRow(engine::Ref<ads::AdNetworkMovie> slot) {
  if (!slot->IsReady()) {
    return {SlotLabel(*slot),
            ReadyButton("準備", slot,
                        Reporter(&CorvaneAdSample::movieResult, "Finish ready " + NameOf(slot->id),
                                 "DL成功", "DL失敗 or DL中"))};
  }
  // Movies reload by themselves, which must not wipe out the result of the last show.
  if (movieResult.empty() || movieResult.starts_with("DL")) movieResult = "DL成功";
  return {SlotLabel(*slot), Button("再生", [this, slot] { StartRoutine(ShowAlone(slot)); })};
}

void CorvaneAdSample::OpenPage(State page, AdManager& manager) {
  state = page;
  adCurrent = manager;
  mesasgeInterstitial.clear();
  movieResult.clear();
  waitReadyMovie = false;
  // An earlier Fetch could otherwise finish later and mark this page initialized on behalf of
  // another manager. A ShowAlone still waiting is dropped too, so its text cannot land on the new
  // page.
  StopRoutines();
  StartRoutine(Fetch());
}

engine::Routine CorvaneAdSample::Fetch() {
  initialized = false;
  const engine::RoutineHandle fetch = adCurrent->GetAdNetwork();
  // GetAdNetwork is called for either kind of manager, but its routine is awaited only for the
  // bottom one. The other counts as ready once its own isInitialized flag is set.
  if (adCurrent->adType == AD_TYPE_BOTTOM) {
    co_await fetch;
  } else {
    co_await engine::Until{[this] { return adCurrent->isInitialized; }};
  }
  initialized = true;
}

engine::Routine CorvaneAdSample::ShowAlone(engine::Ref<ads::AdNetworkInterstitial> slot) {
  if (slot) co_await slot->Show();
  // The slot may have been discarded while it was showing, so it is tested again before its
  // results are read.
  if (!slot) co_return;
  base::LogInfo("Finish show {}", NameOf(slot->id));
  mesasgeInterstitial =
      fmt::format("IsClick()={}, IsError()={}", NameOf(slot->IsClick()), NameOf(slot->IsError()));
}

engine::Routine CorvaneAdSample::ShowAlone(engine::Ref<ads::AdNetworkMovie> slot) {
  if (slot) co_await slot->Show();
  if (!slot) co_return;
  base::LogInfo("Finish show {}", NameOf(slot->id));
  movieResult = fmt::format("IsComplete()={}, IsError()={}", NameOf(slot->IsComplete()),
                            NameOf(slot->IsError()));
}

// Makes a callback that logs `line` and puts one of two texts into the label that `status`
// selects. The texts are kept as bare pointers, so they must outlive the callback, as string
// literals do.
std::function<void(bool)> CorvaneAdSample::Reporter(std::string CorvaneAdSample::* status,
                                                    std::string line, const char* success,
                                                    const char* failure) {
  return [=, screen = engine::Ref(*this)](bool result) {
    base::LogInfo("{}", line);
    // A result can arrive after the screen is gone; then the log line is all that remains of it.
    if (screen) (*screen).*status = result ? success : failure;
  };
}

void BuildAdSampleScene(engine::Node& root) {
  ui::AddDimmer(root, "Backdrop", 1, ui::kBackgroundDepth).color = ui::kFadedPaper;
  auto& controls = root.AddChild("Controls").Add<ControlRows>();
  // controls is handed over right after Add. WhenCreated does without it, and WhenStarted is the
  // first to use it.
  root.AddChild("CorvaneAdSample").Add<CorvaneAdSample>().controls = controls;
}

}  // namespace scenes
