#pragma once

#include <functional>
#include <optional>

#include "data/server_messages.h"
#include "toolkit/scroll_view.h"
#include "ui/error_dialog.h"

namespace scenes {

/// Takes the player through the sign-in that the leaderboards need.
class TitleRankingLoginDialog final : public engine::Component {
 public:
  void SetUpLoginConfirm();
  void SetUpLoginConfirmOptionOff();
  void SetUpLoginConnecting();
  void SetUpLoginNgConfirm();

  engine::Ref<engine::Node> buttonYes, buttonNo, buttonConfirm;
  engine::Ref<toolkit::Label> labelMsg;

 private:
  enum class Buttons { None, YesNo, Confirm };

  void SetUp(std::string_view message, Buttons buttons);
};

/// Shows one piece of news, a warning or a gift. It does not hide itself.
class NewsDialog final : public engine::Component {
 public:
  NewsDialog() { Receive("OnButtonConfirm", &NewsDialog::OnButtonConfirm); }

  void SetData(const data::ServerNewsData::Data& news);
  void SetData(const data::ServerGiftData::Data& gift);
  void ResetPosition() { scrollView->ResetPosition(); }
  void OnButtonConfirm();

  float ScrollWidth() const { return scrollPanel->clip->Size().x; }
  float ScrollHeight() const { return scrollPanel->clip->Size().y; }

  engine::Ref<toolkit::Sprite> spBg;
  /// Stands in a gift's empty title.
  engine::Ref<toolkit::Sprite> spGift;
  engine::Ref<toolkit::Panel> scrollPanel;
  engine::Ref<toolkit::ScrollView> scrollView;
  engine::Ref<toolkit::Label> labelTitle, labelText;
  engine::Ref<engine::Collider> m_colliderText;
  std::function<void(int id)> m_onConfirm;

 private:
  void WhenEnabled() override { ResetPosition(); }

  std::optional<data::ServerNewsData::Data> newsData;
};

/// On the title, a connection error is only acknowledged: it does not end the app.
class TitleErrorDialog final : public ui::ErrorDialog {
 public:
  std::string GetButtonImgName(ErrorType type) const override;
  std::string GetButtonFuncName(ErrorType type) const override;
};

}  // namespace scenes
