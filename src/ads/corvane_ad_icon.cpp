/*
 * Shows one entry for another app as a clickable picture and, on a click, opens that app or its
 * store page and then quits the game. CreateObject builds the node and hands over the entry,
 * SetImage adds the picture later, once a pack is at hand.
 */
#include "ads/corvane_ad_icon.h"

#include "data/url_constants.h"
#include "device/util_lib.h"
#include "toolkit/button.h"

namespace ads {
namespace {

constexpr char kClickMessage[] = "OnButtonEventClick";

}  // namespace

// The button sends this same message name to the node, which is how a click arrives here.
CorvaneAdIcon::CorvaneAdIcon() { Receive(kClickMessage, &CorvaneAdIcon::OnButtonEventClick); }

CorvaneAdIcon& CorvaneAdIcon::CreateObject(engine::Node& parent, IconParam param) {
  engine::Node& node = parent.AddChild("CorvaneAdIcon");
  node.SetAngle(parent.Angle());
  // One unit square: the node's scale is the icon's size.
  auto& sprite = node.Add<toolkit::Sprite>();
  sprite.SetSize(1, 1);
  // Follows SetSize, so that the collider fits the unit square.
  sprite.FitCollider();
  node.Add<toolkit::Button>(node, kClickMessage);
  auto& icon = node.Add<CorvaneAdIcon>();
  icon.SetParam(std::move(param));
  return icon;
}

void CorvaneAdIcon::SetImage(const engine::AtlasPtr& atlas) {
  if (!iconParam || !atlas) return;
  iconSp->SetAtlas(atlas);
  iconSp->SetSpriteName(iconParam->imgName);
  // The scale gives the square its real size, which differs between icons and banners.
  GetNode().scale = iconParam->iconType == IconParam::kIcon ? ICON_SIZE : BUNNER_SIZE;
}

bool CorvaneAdIcon::CheckInstalled() const {
  return iconParam && !iconParam->appId.empty() &&
         device::UtilLib::CheckInstalled(iconParam->appId);
}

void CorvaneAdIcon::OnButtonEventClick() {
  // The check also guards both routines, which use iconParam without testing it.
  if (iconParam) StartRoutine(CheckInstalled() ? LaunchApp() : LaunchStore());
}

engine::Routine CorvaneAdIcon::LaunchApp() {
  device::UtilLib::LaunchApp(iconParam->appId);
  // Lets a frame pass between the launch request and the quit.
  co_await engine::NextFrame{};
  engine::Quit();
}

engine::Routine CorvaneAdIcon::LaunchStore() {
  engine::OpenUrl(data::UrlConstants::StorePage(iconParam->storeUrl));
  co_await engine::NextFrame{};
  engine::Quit();
}

}  // namespace ads
