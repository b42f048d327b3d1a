/*
 * Fills the title's dialogs with text and decides which buttons they offer. The sign-in dialog
 * passes each of its stages through SetUp. NewsDialog keeps a copy of what it shows, so that
 * OnButtonConfirm can report the id, and the error dialog departs from its base for ERROR_CONNECT
 * alone.
 */
#include "scenes/title/title_dialogs.h"

namespace scenes {
namespace {

constexpr char LABEL_MSG_LOGIN[] =
    "ランキングを見るためには\n「GooglePlay」に\nログインする必要があります。\nログインしますか？";
constexpr char LABEL_MSG_LOGIN_OPTION_OFF[] =
    "オプションでランキングの\n設定が「OFF」になっています。\n設定を「ON」にしますか？\n\n"
    "この設定は設定画面からも\n変更することが出来ます。";
constexpr char LABEL_MSG_LOGIN_NG[] = "ログインに失敗しました。\n通信状況をご確認ください。";
constexpr char LABEL_MSG_LOGIN_CONNECTING[] = "通信中です。\n少々お待ちください";

}  // namespace

void TitleRankingLoginDialog::SetUpLoginConfirm() { SetUp(LABEL_MSG_LOGIN, Buttons::YesNo); }

void TitleRankingLoginDialog::SetUpLoginConfirmOptionOff() {
  SetUp(LABEL_MSG_LOGIN_OPTION_OFF, Buttons::YesNo);
}

void TitleRankingLoginDialog::SetUpLoginConnecting() {
  SetUp(LABEL_MSG_LOGIN_CONNECTING, Buttons::None);
}

void TitleRankingLoginDialog::SetUpLoginNgConfirm() { SetUp(LABEL_MSG_LOGIN_NG, Buttons::Confirm); }

void TitleRankingLoginDialog::SetUp(std::string_view message, Buttons buttons) {
  labelMsg->text = message;
  // Each button is set at every stage, so none is left over from the one before; while connecting
  // there is none to press.
  buttonYes->SetActive(buttons == Buttons::YesNo);
  buttonNo->SetActive(buttons == Buttons::YesNo);
  buttonConfirm->SetActive(buttons == Buttons::Confirm);
}

void NewsDialog::SetData(const data::ServerNewsData::Data& news) {
  newsData = news;
  labelTitle->text = news.m_title;
  labelText->text = news.m_body;
  spGift->SetEnabled(false);

  // A drag anywhere in the window scrolls, however short the text is.
  const int height = std::lround(std::max(labelText->TextSize().y, ScrollHeight()));
  m_colliderText->size = {ScrollWidth(), height};
  // Half the height down puts the box's top edge at 0: a text 500 high in a window of 300 gives a
  // centre of -250.
  m_colliderText->center = {ScrollWidth() / 2, -(height / 2)};
  ResetPosition();
}

void NewsDialog::SetData(const data::ServerGiftData::Data& gift) {
  SetData(
      data::ServerNewsData::Data{.m_id = gift.m_id, .m_date = gift.m_date, .m_body = gift.m_body});
  // Has to follow the call above, which hides this sprite.
  spGift->SetEnabled(true);
}

void NewsDialog::OnButtonConfirm() {
  // The local copy keeps the function alive even if its own call replaces m_onConfirm. Until
  // SetData has run, nothing is reported.
  if (const auto confirm = m_onConfirm; confirm && newsData) confirm(newsData->m_id);
}

std::string TitleErrorDialog::GetButtonImgName(ErrorType type) const {
  return type == ERROR_CONNECT ? "txt_kakunin" : ErrorDialog::GetButtonImgName(type);
}

std::string TitleErrorDialog::GetButtonFuncName(ErrorType type) const {
  // Must stay the same string that TitleController registers for its handler.
  return type == ERROR_CONNECT ? "OnInputButtonErrorDirlogConfirm"
                               : ErrorDialog::GetButtonFuncName(type);
}

}  // namespace scenes
