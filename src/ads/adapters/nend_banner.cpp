/*
 * Keeps one nend banner per adapter and passes show, hide and reload on to it. The key and spot
 * from SetParameter and the position from CreateBanner are copied to a component on a new child
 * node, and the SDK gets them as one colon-separated string. SetParameter has to come first, since
 * CreateBanner makes nothing while the key is empty.
 */
#include "ads/adapters/nend_banner.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/runtime.h"

namespace ads {
namespace {

namespace nend = device::nend;

/// In the order of `AdPlugin::Position`.
constexpr int kGravities[] = {
    nend::kTop | nend::kCentreHorizontal,
    nend::kBottom | nend::kCentreHorizontal,
    nend::kTop | nend::kLeft,
    nend::kTop | nend::kRight,
    nend::kBottom | nend::kLeft,
    nend::kBottom | nend::kRight,
};

/// In the order of `nend::Banner::Event`.
constexpr std::string_view kEventLines[] = {
    "広告のロードが完了しました。",
    "広告の受信に失敗しました。エラーメッセージ: ",
    "広告の受信に成功しました。",
    "広告がクリックされました。",
    "広告が画面上に復帰しました。",
    "インフォメーションボタンがクリックされオプトアウトページに遷移しました。",
};

}  // namespace

std::string NendAdBannerParams::MakeParams() const {
  // After the spot: fit to the screen, size index, gravity, four margins, four colour channels.
  return fmt::format("{}:{}:{}:true:0:{}:0:{}:0:0:0:0:0:0", GetNode().name, apiKey, spotID,
                     PositionToGravity(position), GetMarginTop(position));
}

// Index 4, for example, gives bottom left. A value beyond the table, or a negative one, which the
// cast turns into a huge index, throws instead of reading past the array.
int NendAdBannerParams::PositionToGravity(AdPlugin::Position position) {
  const auto index = static_cast<size_t>(position);
  if (index >= std::size(kGravities)) throw std::invalid_argument("position=" + NameOf(position));
  return kGravities[index];
}

// The order and types must match what GetAdInfo in connector.cpp builds for nend: an ApiKey, then
// an int.
void AdPluginNend::SetParameter(const ParameterList& parameter) {
  apiKey = std::get<ApiKey>(parameter.at(0)).text;
  spotID = std::get<int>(parameter.at(1));
}

void AdPluginNend::CreateBanner(Position at) {
  // Stored even when a banner exists; that banner stays where it is, and the next Reload uses the
  // new position.
  position = at;
  if (!banner && !apiKey.empty()) banner = CreateNendAdBanner();
}

void AdPluginNend::DestroyBanner() {
  // Clears the reference before the node goes, so the banner counts as absent from then on.
  if (banner) std::exchange(banner, nullptr)->GetNode().Destroy();
}

void AdPluginNend::SetVisible(bool visible) {
  if (!banner) return;
  if (visible) {
    banner->Resume();
    banner->Show();
  } else {
    banner->Pause();
    banner->Hide();
  }
}

void AdPluginNend::Reload() {
  if (!banner) return;
  DestroyBanner();
  banner = CreateNendAdBanner();
}

nend::Banner& AdPluginNend::CreateNendAdBanner() {
  engine::Node& node = GetNode().AddChild(fmt::format("NendAdBanner{:.3f}", engine::Now()));
  auto& params = node.Add<NendAdBannerParams>();
  params.apiKey = apiKey;
  params.spotID = spotID;
  params.position = position;
  nend::Banner& created = engine::Provided<nend::Sdk>().AddBanner(node, params.MakeParams());
  // Captures nothing, so the callback does not depend on this adapter's lifetime.
  created.onEvent = [](nend::Banner::Event event, const std::string& message) {
    base::LogDebug("{}{}", kEventLines[static_cast<size_t>(event)], message);
  };
  return created;
}

}  // namespace ads
