/*
 * Supplies the values that depend on the settings, the environment or the device. They are put
 * together on each call instead of being stored here. The mail texts combine fixed Japanese
 * wording with arguments that fill the placeholders in order.
 */
#include "data/constants.h"

#include <fmt/core.h>

#include "base/settings.h"
#include "data/build_const.h"
#include "device/plugin_utility.h"
#include "engine/machine.h"
#include "engine/runtime.h"
#include "engine/screen.h"

namespace data::KkConstants {

std::string SAVE_DATA_TAG() {
  switch (BuildConst::APP_ENV()) {
    case BuildConst::DEVELOPMENT:
      return "_dev";
    case BuildConst::STAGING:
      return "_stg";
    case BuildConst::PRODUCTION:
      return "_res";
  }
  // Reached when the setting's number matches no environment; the tag is then empty.
  return "";
}

bool DEBUG() { return BuildConst::APP_DEBUG(); }

std::string MAIL_ADDRESS() { return engine::Settings().supportAddress; }

std::string MAIL_BODY() {
  const std::string address = MAIL_ADDRESS();
  const engine::DeviceInfo info = engine::Provided<engine::Host>().Device();
  const engine::Screen& screen = engine::Screen::Current();
  // Just the part after the last @ is shown as the sender to let through. Without an @ the whole
  // text is shown, because npos + 1 wraps round to 0.
  return fmt::format(
      "この度は「コルカNAVELO」をご遊戯いただき、ありがとうございます。\n\n"
      "コルカIDは変更せずに、以下をご記入ください。\n\n"
      "あなたのお名前：\n\n"
      "お問い合わせ内容：\n\n\n"
      "※携帯電話の迷惑メール受信設定などを行なっておりますと\n"
      "返信メールが受け取れないことがございます。\n"
      "「{}」からのメールを受け取れるように設定してください。\n\n"
      "コルカID：{}\n\n"
      "Ver：{} {}\n\n"
      "環境：{} {}\n\n"
      "{}/{} {}/{}",
      address.substr(address.rfind('@') + 1), device::PluginUtility::GetUniqueId(),
      device::PluginUtility::BundleVersion(), info.operatingSystem, info.model, info.graphicsDevice,
      screen.width, screen.rootWidth, screen.height, screen.rootHeight);
}

std::string MAIL_BODY_INHERIT_CODE(std::string_view name, std::string_view code) {
  return fmt::format(
      "ユーザ名は「{}」です。\n"
      "お客様コードは「{}」です。\n"
      "大切に保管し、第三者へ教えたり公開したりしないでください。\n",
      name, code);
}

std::string MEDIATION_ID() { return engine::Settings().mediationId; }
std::string ONLINE_APP_ID() { return engine::Settings().onlineAppId; }
// The id follows with nothing in between, so storeUrl has to bring its own separator.
std::string ONLINE_STORE_URL() { return engine::Settings().storeUrl + ONLINE_APP_ID(); }

}  // namespace data::KkConstants
