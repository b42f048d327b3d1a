/*
 * Builds the title's dialogs under the scene's root and stores in the title controller what it
 * later needs to reach them. Plain questions go through AddPrompts and AddPrompt, which lay out
 * one text and one or two buttons. The login, video and news dialogs instead put a component of
 * their own on the dialog's node and fill its fields with the parts made here. Prompt and login
 * buttons send their messages to the title's node, while the video and news dialogs receive theirs
 * themselves. AddTitleDialogs is the way in, and needs a controller that already sits on its node.
 */
#include "scenes/title/title_controller.h"
#include "scenes/title/title_layout.h"
#include "ui/scroll_list.h"

namespace scenes {
namespace {

using app::SoundManager;
using engine::Node;
using engine::Vec2;
using toolkit::Pivot;

// Shared by the prompts, the login dialog and the scrolling news text; the video dialog sets its
// own size.
constexpr int kMessageSize = 26;

// The views own nothing, so they must point at text that outlives the call; here they are string
// literals.
struct Choice {
  std::string_view name, caption, message;
};

// Works out the button's style from its place instead of taking it as an argument: the left place
// gets the secondary look and the cancel sound, any other place the main look and DECODE. A lone
// button at OnlyButton() therefore looks like an accepting one, whatever message it sends.
toolkit::ImageButton& AddChoice(const ui::Dialog& dialog, const Choice& choice, Vec2 at,
                                Node& target) {
  // An exact comparison, so a declining button has to be given LeftButton() itself and not a
  // position adjusted from it.
  const bool declines = at == dialog.LeftButton();
  return ui::AddButton(dialog.node, choice.name,
                       {.look = declines ? ui::kSubButton : ui::kMainButton,
                        .caption = choice.caption,
                        .at = at,
                        .message = choice.message,
                        .target = target,
                        .sound = declines ? SoundManager::CANCEL : SoundManager::DECODE});
}

// Returns the label because the login dialog keeps it; the prompts have no further use for it.
toolkit::Label& AddMessage(const ui::Dialog& dialog, std::string_view text) {
  toolkit::Label& label = ui::AddBody(
      dialog.node, "Message", {.text = text, .at = dialog.body.Centre(), .fontSize = kMessageSize});
  label.lineSpacing = 1.45f;
  return label;
}

// Filled by designated initialisers, so whatever is left out keeps its default: no decline gives
// an empty name, which AddPrompt tests, and no dim gives 0.
struct Prompt {
  std::string_view name, heading, text;
  /// Without a way to decline, the accepting button stands alone.
  Choice decline, accept;
  /// For one that the title's own fade does not darken.
  float dim = 0;
};

// The returned node is the whole dialog, so the controller can show or hide a prompt without
// knowing its buttons.
Node& AddPrompt(Node& root, Node& target, const Prompt& prompt) {
  const ui::Dialog dialog = ui::AddDialog(
      root, prompt.name, {.heading = prompt.heading, .size = {560, 420}, .dim = prompt.dim});
  AddMessage(dialog, prompt.text);
  // DialogRanking names no decline, so its ButtonConfirm goes to OnlyButton(); DialogOnline names
  // both, so they go left and right.
  const bool alone = prompt.decline.name.empty();
  if (!alone) AddChoice(dialog, prompt.decline, dialog.LeftButton(), target);
  AddChoice(dialog, prompt.accept, alone ? dialog.OnlyButton() : dialog.RightButton(), target);
  return dialog.node;
}

// The message texts must match those registered in TitleInputManager letter for letter. They are
// joined by text alone, so a name changed on one side still compiles but no longer reaches the
// listener.
void AddPrompts(Node& root, TitleController& title) {
  Node& target = title.GetNode();
  title.dialogDownload =
      AddPrompt(root, target,
                {.name = "DialogDownload",
                 .heading = "追加データ",
                 .text = "新しい絵が手に入るようになります。\n追加データを\nダウンロードしますか？",
                 .decline = {"ButtonNo", "txt_atode", "OnButtonDialogDownloadNo"},
                 .accept = {"ButtonOk", "txt_ok", "OnButtonDialogDownloadOk"},
                 .dim = ui::kDimAlpha});
  title.dialogOnline = AddPrompt(
      root, target,
      {.name = "DialogOnline",
       .heading = "オンライン対戦",
       .text = "オンライン版のアプリを開きますか？\nお持ちでない場合は\nストアのページを開きます。",
       .decline = {"ButtonNo", "txt_iie", "OnButtonDialogOnlineNo"},
       .accept = {"ButtonYes", "txt_hai", "OnButtonDialogOnlineYes"}});
  title.dialogRanking =
      AddPrompt(root, target,
                {.name = "DialogRanking",
                 .heading = "ランキング",
                 .text = "ランキングを見るには\nログインが必要です。",
                 .accept = {"ButtonConfirm", "txt_kakunin", "OnButtonDialogRankingConf"}});
  // Its message begins with OnInput where the other prompts have OnButton; the relay table spells
  // it the same way.
  title.dialogRankingNg =
      AddPrompt(root, target,
                {.name = "DialogRankingNg",
                 .heading = "ランキング",
                 .text = "ランキングを\n表示できませんでした。",
                 .accept = {"ButtonConfirm", "txt_kakunin", "OnInputDialogRankingNgConf"}});
}

// The component sits on the dialog's node, but the buttons report to target, the title's node. The
// message starts empty, and its label and all three buttons are handed over for the component to
// work with.
TitleRankingLoginDialog& AddRankingLoginDialog(Node& root, Node& target) {
  const ui::Dialog dialog = ui::AddDialog(root, "DialogRankingLogin",
                                          {.heading = "ランキング", .size = {560, 510}, .dim = 0});
  auto& login = dialog.node.Add<TitleRankingLoginDialog>();
  login.labelMsg = AddMessage(dialog, "");
  login.buttonNo = AddChoice(dialog, {"ButtonNo", "txt_iie", "OnInputDialogGooglePlayLoginNo"},
                             dialog.LeftButton(), target)
                       .GetNode();
  login.buttonYes = AddChoice(dialog, {"ButtonYes", "txt_hai", "OnInputDialogGooglePlayLoginYes"},
                              dialog.RightButton(), target)
                        .GetNode();
  login.buttonConfirm =
      AddChoice(dialog, {"ButtonConfirm", "txt_kakunin", "OnInputDialogGooglePlayLoginNgConfirm"},
                dialog.OnlyButton(), target)
          .GetNode();
  return login;
}

/// The dialog sizes its plate and sets the heights of its text and buttons itself.
TitleAdMovieDialog& AddAdMovieDialog(Node& root) {
  const ui::Dialog dialog = ui::AddDialog(root, "AdMovieDialog", {.dim = 0});
  Node& node = dialog.node;
  // Placed on the same node that the three buttons below name as their target, which is how
  // OnCancel and OnConfirm stay within this dialog.
  auto& movie = node.Add<TitleAdMovieDialog>();
  movie.bgSp = dialog.plate;
  movie.label = ui::AddBody(node, "Message", {.pivot = Pivot::Top, .fontSize = 28});
  movie.label->lineSpacing = 1.36f;
  movie.ruleSp = toolkit::AddSprite(
      node, "Rule",
      {.atlas = "UI", .sprite = "rule_crest", .at = {0, 238}, .depth = ui::kTextDepth});
  movie.heartSp = toolkit::AddSprite(
      node, "Heart",
      {.atlas = "Title", .sprite = "life_3", .at = {0, -28}, .depth = ui::kTextDepth});
  movie.cancelButton =
      AddChoice(dialog, {"ButtonCancel", "txt_cancel", "OnCancel"}, dialog.LeftButton(), node);
  movie.viewButton =
      AddChoice(dialog, {"ButtonView", "txt_present", "OnConfirm"}, dialog.RightButton(), node);
  // Sends the same OnCancel as the cancel button, yet has the accepting look and sound, because it
  // stands in the lone button's place.
  movie.confirmButton =
      AddChoice(dialog, {"ButtonConfirm", "txt_kakunin", "OnCancel"}, dialog.OnlyButton(), node);
  // Flatter than usual, to clear the plate's border.
  for (const auto& button : {movie.cancelButton, movie.viewButton, movie.confirmButton}) {
    button->GetNode().Get<toolkit::Sprite>()->height = 72;
  }
  return movie;
}

NewsDialog& AddNewsDialog(Node& root) {
  // The inset is the window plus padding, 528 by 420, which leaves a margin of 24 at the sides and
  // 20 above and below the scrolling text. Changing kWindow moves inset, scroll bar and text
  // together.
  constexpr Vec2 kWindow{480, 380}, kWindowAt{0, -4}, kTitleAt{0, 254}, kPadding{48, 40};
  const ui::Dialog dialog = ui::AddDialog(root, "DialogNews", {.size = {590, 700}, .dim = 0});
  Node& node = dialog.node;
  auto& news = node.Add<NewsDialog>();
  news.spBg = dialog.plate;
  toolkit::Sprite& plaque = toolkit::AddSprite(node, "Plaque",
                                               {.atlas = "UI",
                                                .sprite = "plaque",
                                                .at = {0, 344},
                                                .size = {300, 76},
                                                .depth = ui::kPlateDepth + 1});
  ui::AddHeading(plaque.GetNode(), "Heading", {.text = "お知らせ"});
  // Shares kTitleAt with the gift icon below, so moving that constant moves both.
  news.labelTitle =
      ui::AddHeading(node, "Title", {.at = kTitleAt, .size = {510, 76}, .fontSize = 32});
  news.spGift = toolkit::AddSprite(
      node, "Gift",
      {.atlas = "UI", .sprite = "icon_present_off", .at = kTitleAt, .depth = ui::kTextDepth});
  toolkit::AddSprite(node, "Inset",
                     {.atlas = "UI",
                      .sprite = "panel",
                      .at = kWindowAt,
                      .size = kWindow + kPadding,
                      .depth = ui::kPlateDepth + 1});

  // The text gets a panel of its own, one above the dialog's, with exactly the size of the window.
  news.scrollPanel = toolkit::AddPanel(node, "Scroll", ui::kDialogPanel + 1, kWindowAt, kWindow);
  Node& scroll = news.scrollPanel->GetNode();
  news.scrollView = scroll.Add<toolkit::ScrollView>();
  // Half the window is 240, so the bar stands at x = 251, still within the inset's half width of
  // 264.
  news.scrollView->verticalScrollBar =
      ui::AddScrollBar(node, kWindowAt + Vec2{kWindow.x / 2 + 11, 0}, kWindow.y);
  // Pinned by its top left corner to the window's, at (-240, 190) from the centre, so that longer
  // text extends downwards from the first line.
  news.labelText = ui::AddBody(scroll, "Text",
                               {.at = {-kWindow.x / 2, kWindow.y / 2},
                                .size = {kWindow.x, 0},
                                .pivot = Pivot::TopLeft,
                                .fontSize = kMessageSize});
  news.labelText->lineSpacing = 1.5f;
  // Dragging starts on the text itself, so the label needs a collider. The label is still empty
  // when it is fitted here, and the dialog keeps hold of the collider.
  news.m_colliderText = news.labelText->FitCollider();
  news.labelText->GetNode().Add<toolkit::DragScroll>();

  // Targets the dialog's own node, so the title's listener does not hear of this button.
  AddChoice(dialog, {"ButtonConfirm", "txt_kakunin", "OnButtonConfirm"}, dialog.OnlyButton(), node);
  return news;
}

}  // namespace

void AddTitleDialogs(Node& root, TitleController& title) {
  AddPrompts(root, title);
  title.dialogRankingLogin = AddRankingLoginDialog(root, title.GetNode());
  title.adMovieDialog = AddAdMovieDialog(root);
  title.dialogNews = AddNewsDialog(root);
  title.dialogError = ui::AddErrorDialog<TitleErrorDialog>(root, title.GetNode());
  title.dialogExit = ui::AddExitDialog(root, title.GetNode());
}

}  // namespace scenes
