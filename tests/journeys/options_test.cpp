/*
 * Drives the options screen, the rule screen and the extra rows of a debug build as a player
 * would, then compares what is shown with what is stored or sent. The usual path launches to the
 * title, opens the options, presses numbered rows and leaves, and only then reads the records or
 * the form data kept in `wire`. Switch changes are stored on leaving, while resets take effect at
 * once, so the place of each back press or relaunch is part of what is tested. Server trouble is
 * staged through `wire->broken` or `wire->stalled`, which must be set before the press that leads
 * to the request.
 */
#include <filesystem>

#include "app/sound_manager.h"
#include "base/random.h"
#include "base/text.h"
#include "data/asset_bundle_data.h"
#include "data/common_data.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/history_data.h"
#include "journeys/list_scenes.h"
#include "scenes/options/option_controller.h"

namespace journeys {
namespace {

using data::KkFlashData;
using driver::Key;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Rows are addressed by their number from the top, counted from 0. The first switch is row 2 and
// is stored under key 1, so switching row 4 changes the third digit of both `Shown()` and
// `Stored()`.
class Options : public ListScenes {
 protected:
  void Arrive() {
    LaunchToTitle();
    OpenOptions();
    // Drops the events that launching left behind, so a later `Take("sound")` or `Take("url")`
    // reports only what the test itself caused.
    game->TakeEvents();
  }
  void RelaunchToOptions() {
    RelaunchToTitle();
    OpenOptions();
  }
  // Works for rows that ask a question first. The notice that may follow is left open, so a test
  // that carries on with the list has to call `Dismiss()` next.
  void Confirm(int row) {
    PressRow(row);
    game->Press("OnConfirmDialogOkButton");
  }
  /// The text of the help dialog, which is then closed.
  std::string Dismiss() {
    // The notice may appear only after a request has finished, so its button is awaited rather
    // than pressed straight away. The text must be read before the press, which closes the dialog.
    EXPECT_TRUE(game->WaitUntil([this] { return game->CanPress("HelpDialog/Foot/Ok"); }));
    const std::string text = game->TextOf("HelpDialog/Text");
    game->Press("HelpDialog/Foot/Ok");
    return text;
  }

  /// The bright button of each switch row, from the top.
  static std::string Shown() {
    std::string chosen;
    for (const auto* row : engine::ActiveScene().GetInChildren<scenes::ConfigGridContents>()) {
      // Rows with a single button or none, such as those that open a page, hold no choice and
      // would add digits that match no stored key.
      if (row->dicConfButton.size() < 2) continue;
      for (const auto& [index, button] : row->dicConfButton) {
        if (button->bg->color.r == 1) chosen += std::to_string(index);
      }
    }
    return chosen;
  }
  /// The values in the order of their keys.
  static std::string Stored(const data::SwitchRecord& record) {
    // Keys start at 1 and are taken to run without gaps up to the size of the dictionary. The
    // result lines up with `Shown()` digit by digit, so one expected string serves for both.
    std::string values;
    for (int key = 1; key <= std::ssize(record.paramDic); ++key)
      values += std::to_string(record.Get(key));
    return values;
  }
  static bool MusicPlays() { return app::SoundManager::instance().IsBgmPlaying(); }
  // Finds out by trying: it clears the waiting events, opens the help of row 3 and looks for a
  // sound event. Events a test still wants to examine must be taken before this call.
  bool ButtonsSound() {
    game->TakeEvents();
    ReadHelp(3);
    return !Take("sound").empty();
  }
  // Adds up copies, not different pictures, over all collection types, so a picture held twice
  // counts as 2.
  static int Owned() {
    int copies = 0;
    for (const auto type : data::kCollectionTypes) {
      for (const auto& [artId, count] : Records().collectionData().GetHasNums(type))
        copies += count;
    }
    return copies;
  }
  static std::string Name() { return Records().generalData().userName(); }
};

// Each switch is changed in its own visit, and the whole stored string is compared every time. A
// switch that wrote to a neighbour's key would therefore fail at once instead of being hidden by a
// later change.
TEST_F(Options, EverySwitchSetsItsOwnKeyAndSurvivesARelaunch) {
  Arrive();
  Shot("options_top");
  std::string expected = "00000000001";
  EXPECT_EQ(Shown(), expected);
  EXPECT_FALSE(game->CanPress("Row2/Buttons/txt_on"));
  // The button that is not chosen in each row at the start. The last row starts on its second
  // button, which is why its entry is `txt_on` where most others are `txt_off`.
  const char* const others[] = {"txt_off", "txt_off", "txt_off",  "txt_kousoku",
                                "txt_off", "txt_off", "txt_migi", "txt_off",
                                "txt_off", "txt_off", "txt_on"};
  for (int i = 0; i < std::ssize(others); ++i) {
    PressRow(i + 2, others[i]);
    EXPECT_EQ(Stored(Records().optionData()), expected) << "stored before the back button";
    // The characters '0' and '1' differ only in their lowest bit, so this flips the digit either
    // way. After the first pass the string is "10000000001", and after the eleventh "11111111110".
    expected[i] ^= 1;
    if (i == 8) Shot("options_middle");
    GoBack();
    EXPECT_EQ(Stored(Records().optionData()), expected);
    OpenOptions();
  }
  RelaunchToOptions();
  EXPECT_EQ(Shown(), "11111111110");
  EXPECT_FALSE(MusicPlays());
  EXPECT_FALSE(ButtonsSound());

  PressRow(13);
  Shot("options_question");
  // Cancelling comes first, while all switches differ from their defaults, so a reset that ignored
  // the answer would show up in the next check.
  game->Press("OnConfirmDialogCancelButton");
  EXPECT_EQ(Shown(), "11111111110");
  Confirm(13);
  Shot("options_reset");
  EXPECT_EQ(Dismiss(), "初期化しました。");
  EXPECT_EQ(Shown(), "00000000001");
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(ButtonsSound());
  // A second relaunch without leaving by the back button proves that the reset wrote the defaults
  // itself.
  RelaunchToOptions();
  EXPECT_EQ(Shown(), "00000000001");
}

// Leaving through row 1 or row 18 is not the back button: switches and name take effect while the
// screen is open, yet both are undone on these ways out. The second round also shows that the
// first left nothing behind.
TEST_F(Options, ASideExitDropsTheSwitchesTheirSoundAndAnUnsentName) {
  Arrive();
  const std::string name = Name();
  for (const int exit : {1, 18}) {
    Fill("User/Input", "花子");
    PressRow(2, "txt_off");
    PressRow(3, "txt_off");
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(ButtonsSound());
    EXPECT_EQ(Name(), "花子");
    game->TakeEvents();
    // The name and the music are checked right after this press, before the next scene is awaited,
    // so the undoing must not depend on the scene change being complete.
    PressRow(exit);
    EXPECT_EQ(Name(), name);
    EXPECT_TRUE(MusicPlays());
    if (exit == 1) {
      game->WaitForScene("Rule");
      GoBack("Option");
    } else {
      game->WaitForScene("Boot");
      game->WaitForScene("Title");
      EXPECT_THAT(TakePackRequests(), Not(IsEmpty())) << "the packs came from the cache";
      OpenOptions();
    }
    EXPECT_EQ(Shown(), "00000000001");
    EXPECT_TRUE(ButtonsSound());
  }
}

// Covers three outcomes in turn: an empty name is dropped without a request, a long one is cut,
// and one the server refuses is taken back. Each part starts from the name the previous one left.
TEST_F(Options, RenamesInJapaneseAndRollsBackWhenTheServerFails) {
  Arrive();
  const std::string first = Name();
  Fill("User/Input", "");
  game->PressKey(Key::Back);  // only puts the keyboard away
  game->Step(5);
  EXPECT_EQ(game->TextOf("User/Input/Name"), first);
  GoBack();
  EXPECT_FALSE(wire->forms.contains("cname"));

  OpenOptions();
  // Seven characters go in and six come out: the last one is cut off. The limit counts characters,
  // not bytes, as each of these takes three bytes in UTF-8.
  Fill("User/Input", "花札の名人です");
  Shot("options_typing");
  GoBack();
  RelaunchToOptions();
  EXPECT_EQ(User().m_name, "花札の名人で");
  EXPECT_EQ(game->TextOf("User/Input/Name"), "花札の名人で");

  wire->broken = "cname";
  Fill("User/Input", "太郎");
  // A switch is changed along with the refused name to show that the two are independent. Row 4 is
  // key 3, so the stored string ends as "00100000001" although the name goes back.
  PressRow(4, "txt_off");
  game->Press("OnBackButton");
  Shot("options_renaming");
  // While the rename is under way the rows must not react, or the player could leave by another
  // way before the answer arrives.
  EXPECT_FALSE(game->CanPress("Row1/Buttons/txt_jikkou"));
  game->WaitForText("ユーザ名の変更通信で\n失敗しました");
  Shot("options_rename_failed");
  Enter("OnClickEventConfirm", "Title");
  EXPECT_EQ(Name(), "花札の名人で");
  EXPECT_EQ(Stored(Records().optionData()), "00100000001");
}

// The state is saved before the reset, so the relaunch would bring back the chain of 7 if the
// reset changed only the values in memory.
TEST_F(Options, ResetsTheMatchAndJournalsIt) {
  Arrive();
  Records().gameData().gameState = data::GAME_STATE_DEAL_START;
  Records().gameData().victoryChainNum = 7;
  Records().gameData().OnSave();
  Confirm(14);
  const auto entry = Records().playHistoryData().GetHistoryRecords().back();
  EXPECT_EQ(std::tie(entry.resultType, entry.resultPoint, entry.victoryChainNum),
            std::tuple("OPTION_INIT", 0, 0));
  Relaunch();
  EXPECT_EQ(Records().gameData().gameState, data::GAME_STATE_INIT);
  EXPECT_EQ(Records().gameData().victoryChainNum, 0);
}

// The upload must carry both the emptied collection and the one before it. Loading the data back
// afterwards shows that the server accepted the zeros and does not hand the old pictures out
// again.
TEST_F(Options, ResetsTheCollectionHereAndOnTheServer) {
  Arrive();
  PlayAndUpload();
  const std::string before = server::ServerExchangeDataManager::CreateSendDataCollection().print();
  Confirm(15);
  Dismiss();
  GoBack();
  // Builds the expected text from the real one by turning counts of 2 and 1 into 0, so an entry
  // ending in ":2" ends in ":0".
  const std::string zeroed = base::ReplaceAll(base::ReplaceAll(before, ":2", ":0"), ":1", ":0");
  // With an empty collection both texts would be equal and the checks below would prove nothing,
  // so the test stops here in that case.
  ASSERT_NE(zeroed, before);
  EXPECT_THAT(base::UrlUnescape(wire->forms["save"]),
              AllOf(HasSubstr("&collection=" + zeroed + "&"),
                    HasSubstr("&lastcollection=" + before + "&")));
  Send(Request::LOAD_DATA);
  EXPECT_EQ(Owned(), 0);
}

// The save request is held up to expose the order of things. The local reset must survive a
// relaunch during the request, and a rename or a side exit must wait until the request is over.
TEST_F(Options, ACollectionResetIsSavedAtOnceAndOthersWaitForItsRequest) {
  Arrive();
  Win("reiho_02");
  wire->stalled = "save";
  Confirm(15);
  Relaunch();
  EXPECT_EQ(Owned(), 0);

  ReachTitle();
  OpenOptions();
  wire->stalled = "save";
  Fill("User/Input", "次郎");
  Confirm(15);
  Dismiss();
  game->Press("OnBackButton");
  game->Wait(15);
  // The name request has not gone out yet because the save is still pending. Once the title
  // appears the new name is there, so the rename was delayed and not lost.
  EXPECT_FALSE(wire->forms.contains("cname"));
  game->WaitForScene("Title");
  EXPECT_EQ(User().m_name, "次郎");

  OpenOptions();
  Confirm(15);
  Dismiss();
  PressRow(1);
  game->Wait(15);
  // The back key is pressed while the exit to the rules is waiting. It must neither cancel that
  // exit nor replace it with the way to the title.
  game->PressKey(Key::Back);
  EXPECT_EQ(game->Scene(), "Option");
  game->WaitForScene("Rule");
}

TEST_F(Options, ShowsTheCustomerCodeToSaveOrMail) {
  Arrive();
  ASSERT_FALSE(User().m_transCode.empty());
  ScrollTo(18);
  Shot("options_bottom");
  // The second visit shows that the page can be opened again after closing, with its mail and
  // picture buttons still working.
  for (int visit = 0; visit < 2; ++visit) {
    PressRow(16);
    Shot("options_code");
    EXPECT_EQ(game->TextOf("LabelCode"), User().m_transCode);
    EXPECT_EQ(game->TextOf("LabelName"), User().m_name);
    game->Press("ButtonMail");
    EXPECT_THAT(Take("url"),
                ElementsAre(AllOf(StartsWith("mailto:?"), HasSubstr(User().m_transCode))));
    game->Press("ButtonCamera");
    game->WaitForText("撮影に成功しました。");
    // Two presses are needed: the first closes the notice about the picture and the second the
    // code page. In between, the back button of the options must stay covered.
    game->Press("OnButtonBack");
    EXPECT_FALSE(game->CanPress("OnBackButton"));
    game->Press("OnButtonBack");
    game->Step();
  }
  EXPECT_FALSE(std::filesystem::is_empty(options.dataFolder + "/Pictures"));
  GoBack();
}

// Checks each row's help against the row's own label and the constant for the same number, so a
// shift by one between list and texts is noticed. Rows 0 and 1 have no help, and outside a debug
// build the list ends at row 18.
TEST_F(Options, OpensTheHelpPageTheSupportMailAndEachRowsHelp) {
  Arrive();
  EXPECT_FALSE(game->Find("Row0/Help") || game->Find("Row1/Help") || game->Find("Row19"));
  PressRow(0);
  const std::vector<std::string> pages = Take("url", "file://");
  ASSERT_EQ(pages.size(), 1);
  // The page is opened as a local file, so its address is unescaped into a path and read. One word
  // from the text and one style rule show that both content and styling were written.
  EXPECT_THAT(base::ReadFile(base::UrlUnescape(pages[0])).value_or(""),
              AllOf(HasSubstr("猪鹿蝶"), HasSubstr(".card_12_4 {")));

  for (int row = 2; row <= 18; ++row) {
    const auto [title, text] = ReadHelp(row);
    EXPECT_EQ(title, game->TextOf(Row(row, "Text/Label")));
    EXPECT_EQ(text, data::KkConstants::OPTION_HELP_MESSAGE(row));
  }
  PressRow(17);
  EXPECT_THAT(Take("url"),
              ElementsAre(StartsWith("mailto:support@example.com?subject=" +
                                     base::UrlEscape("お問い合わせ（コルカNAVELO）"))));
}

// A drag that begins on a button or the name field belongs to the list: it must scroll, make no
// sound, change no switch and not open the keyboard.
TEST_F(Options, ADragFromAnyButtonScrollsAndPressesNothing) {
  Arrive();
  for (const char* start : {"Row6/Buttons/txt_off/Bg", "Row6/Buttons/txt_on/Bg", "Row6/Help",
                            "Row1/Buttons/txt_jikkou/Bg", "User/Input"}) {
    const engine::Vec2 at = game->Find(start)->centre;
    const float top = game->Find("Row3/Plate")->centre.y;
    game->Drag(at, at + engine::Vec2{0, 60});
    // The finger moves 60 and the row has to follow by more than 40, which leaves room for a part
    // of the drag that does not scroll. The start is measured anew for each button.
    EXPECT_GT(game->Find("Row3/Plate")->centre.y, top + 40) << start;
    game->Drag({0, 300}, {0, -400});
    game->Wait(2);
  }
  EXPECT_EQ(Shown(), "00000000001");
  EXPECT_THAT(Take("sound"), IsEmpty());
  EXPECT_EQ(toolkit::TextField::Focused(), nullptr);
}

// The key acts on the topmost thing: first the question, then the help, and only then the screen.
// Leaving this way stores the switch just as the back button does.
TEST_F(Options, TheBackKeyClosesADialogAndThenLeaves) {
  Arrive();
  PressRow(4, "txt_off");
  PressRow(13);
  game->PressKey(Key::Back);
  game->Press("Row13/Help");
  game->PressKey(Key::Back);
  game->PressKey(Key::Back);
  game->WaitForScene("Title");
  EXPECT_EQ(Stored(Records().optionData()), "00100000001");
}

TEST_F(Options, ASquatScreenStillReachesTheLastRowAndTheWayOut) {
  options.width = 768;
  options.height = 1024;
  options.firstScene = "Option";
  Launch();
  game->Drag({0, -300}, {0, 2000}, 1);
  game->Wait(2);
  EXPECT_TRUE(game->CanPress("Row18/Help"));
  const driver::WidgetInfo back = *game->Find("MainPanel/Back");
  // Tests the lower edge, not the centre: a button centred at -430 with a height of 100 reaches
  // exactly -480 and still passes.
  EXPECT_GE(back.centre.y - back.size.y / 2, -480);
}

// The fixed seed gives the same touches on every run, so a failing round can be repeated. Whatever
// the touches did, the title must be reachable, and the name and music must then agree with the
// records.
TEST_F(Options, RandomTouchesAlwaysLeaveAWayOut) {
  Arrive();
  base::Random random(7);
  const auto inList = [this] { return game->Scene() == "Option" || game->Scene() == "Rule"; };
  for (int round = 0; round < 12; ++round) {
    // Odd rounds break the rename and even ones the save. A name is typed in rounds 0, 3, 6 and 9,
    // so it meets both kinds of failure.
    wire->broken = round % 2 ? "cname" : "save";
    if (round % 3 == 0) Fill("User/Input", "名" + std::to_string(round));
    ScrollTo(random.Next(2, 19));
    // Stops early once a touch has led out of the options and rules. Touches 14, 29, 44 and 59 are
    // preceded by a drag, which brings other rows under the later taps.
    for (int touch = 0; touch < 60 && inList(); ++touch) {
      const engine::Vec2 at{random.Next(-300, 320), random.Next(-480, 370)};
      if (touch % 15 == 14) game->Drag(at, {0, random.Next(-400, 400)}, 2);
      game->Tap(at);
    }
    const bool out = game->WaitUntil([this] {
      // Dialogs are tried before the pages beneath them, and the loop repeats until the title
      // shows, since closing one layer may uncover another.
      for (const char* button : {"Ok", "OnButtonBack", "OnBackButton"}) {
        if (game->CanPress(button)) game->Press(button);
      }
      return game->Scene() == "Title";
    });
    ASSERT_TRUE(out) << "round " << round;
    EXPECT_EQ(Name(), User().m_name);
    EXPECT_EQ(MusicPlays(), Records().optionData().IsOn(data::KkOptionData::SOUND_BGM));
    OpenOptions();
  }
}

// A description with two button images but one brightness value is refused and leaves the row
// empty. A second valid call returns true yet keeps the first label and choice, so calling again
// does no harm.
TEST_F(Options, ARowIsBuiltOnceAndOnlyFromASoundDescription) {
  options.firstScene = "Option";
  Launch();
  auto& controller = InScene<scenes::OptionController>();
  auto& row = *engine::ActiveScene()
                   .Instantiate("Row", controller.configGridConstantsPrefub)
                   .Get<scenes::ConfigGridContents>();
  const auto init = [&](const char* label, std::vector<bool> bright) {
    return row.Init(0, label, 2, scenes::ConfigButton::BUTTON_TYPE_SELECTABLE,
                    {"txt_on", "txt_off"}, bright, &controller, false);
  };
  EXPECT_FALSE(init("short", {true}));
  EXPECT_THAT(row.dicConfButton, IsEmpty());
  EXPECT_TRUE(init("first", {false, true}));
  EXPECT_TRUE(init("second", {true, false}));
  EXPECT_EQ(row.label->text, "first");
  EXPECT_EQ(row.Chosen(), 1);
}

using Rules = Options;

// The rows start as "0011" and each pass flips one digit on leaving: 1011, 1111, 1101, 1100. The
// reset is different, as it survives a relaunch without the screen being left first.
TEST_F(Rules, SwitchesAreStoredOnLeavingAndResetAtOnce) {
  Arrive();
  Enter("Row1/Buttons/txt_jikkou", "Rule");
  Shot("rules");
  EXPECT_FALSE(game->CanPress("OnButtonStart"));
  EXPECT_EQ(Shown(), "0011");
  EXPECT_THAT(ReadHelp(1),
              testing::Pair("月見で一杯", "芒に月・菊に盃の2枚で\n成立する5文の役です。"));
  for (const int row : {0, 2, 3, 4})
    EXPECT_EQ(ReadHelp(row).second, data::KkConstants::RULE_HELP_MESSAGE(row));
  std::string expected = "0011";
  for (int row = 0; row < 4; ++row) {
    PressRow(row, row < 2 ? "txt_off" : "txt_on");
    GoBack("Option");
    expected[row] ^= 1;
    EXPECT_EQ(Stored(Records().ruleData()), expected);
    Enter("Row1/Buttons/txt_jikkou", "Rule");
  }
  RelaunchToOptions();
  Enter("Row1/Buttons/txt_jikkou", "Rule");
  EXPECT_EQ(Shown(), "1100");
  PressRow(4);
  EXPECT_FALSE(game->CanPress("OnBackButton"));
  game->Press("OnConfirmDialogOkButton");
  EXPECT_EQ(game->TextOf("HelpDialog/Top/Heading"), "ルール設定");
  EXPECT_FALSE(game->CanPress("OnBackButton"));
  EXPECT_EQ(Shown(), "0011");
  Relaunch();
  EXPECT_EQ(Stored(Records().ruleData()), "0011");
}

// Before the first game the rule screen has a start and a title button in place of the back
// button. Both store the switches, and going to the title does not use up this first visit, so the
// next start leads here again.
TEST_F(Rules, TheFirstGamePassesThroughThem) {
  LaunchToTitle();
  Enter("OnButtonGameStart", "Rule");
  Shot("rules_first_play");
  EXPECT_FALSE(game->CanPress("OnBackButton"));
  EXPECT_FALSE(KkFlashData::instance().kvs.contains("TITLE_START_GAME_BUTTON"));
  game->Press("Row0/Help");
  EXPECT_FALSE(game->CanPress("OnButtonStart") || game->CanPress("OnButtonTitle"));
  for (const std::string_view exit : {"Exits/Start", "Exits/Title"}) {
    const auto button = game->Find(exit);
    ASSERT_TRUE(button) << exit;
    // Taps the bare position instead of pressing by name, to show that the help dialog really
    // catches touches aimed at the buttons under it.
    game->Tap(button->centre);
  }
  game->Step(2);
  EXPECT_EQ(game->Scene(), "Rule");
  game->Press("OnDialogOkButton");
  // The back key closes the reset's question before it stands for the title button.
  PressRow(4);
  game->PressKey(Key::Back);
  EXPECT_EQ(game->Scene(), "Rule");
  EXPECT_FALSE(game->CanPress("OnConfirmDialogOkButton"));
  PressRow(0, "txt_off");
  Enter("OnButtonTitle", "Title");
  EXPECT_EQ(Stored(Records().ruleData()), "1011");

  Enter("OnButtonGameStart", "Rule");
  PressRow(3, "txt_on");
  Enter("OnButtonStart", "Game");
  EXPECT_EQ(Stored(Records().ruleData()), "1010");
}

struct ExitCase {
  // `button` is pressed to leave and `scene` is where that must lead; `name` labels the case in
  // test names and screenshots.
  std::string_view name, button, scene;
  /// The reset's question is answered, and its notice shows.
  bool answered;
};

// GoogleTest finds this through the namespace of `ExitCase` and prints the short name in its
// messages instead of the raw bytes.
void PrintTo(const ExitCase& exit, std::ostream* out) { *out << exit.name; }

class FirstPlayExits : public Options, public testing::WithParamInterface<ExitCase> {};

// Unlike the help dialog, the reset's question and notice leave both exits usable. Row 2 is
// switched on first, making "0001", so the stored result tells whether the reset was applied:
// "0011" if it was answered, "0001" if not.
TEST_P(FirstPlayExits, StayWithinReachOfTheResetAndLeaveWithTheSwitches) {
  const ExitCase& exit = GetParam();
  LaunchToTitle();
  Enter("OnButtonGameStart", "Rule");
  PressRow(2, "txt_on");
  PressRow(4);
  if (exit.answered) {
    game->Press("OnConfirmDialogOkButton");
    EXPECT_EQ(game->TextOf("HelpDialog/Text"), "初期化しました。");
  }
  Shot(fmt::format("rules_first_play_{}", exit.name));
  EXPECT_FALSE(game->CanPress("Row0/Help") || game->CanPress("Row2/Buttons/txt_off"));
  // Drawn over the dialog's dimmer, back to front.
  std::vector<std::string> shaded;
  for (const driver::WidgetInfo& widget : game->Widgets()) {
    // Each dimmer empties the list, so after the loop it holds the last dimmer and what is drawn
    // over it. Both exits must be among these, or they would look disabled while still working.
    if (widget.path.ends_with("Dialog/Dimmer")) shaded.clear();
    shaded.push_back(widget.path);
  }
  EXPECT_THAT(shaded, testing::IsSupersetOf({EndsWith("Exits/Start"), EndsWith("Exits/Title")}));
  ASSERT_TRUE(game->CanPress("OnButtonStart") && game->CanPress("OnButtonTitle"));
  Enter(exit.button, exit.scene);
  EXPECT_EQ(Stored(Records().ruleData()), exit.answered ? "0011" : "0001");
}

INSTANTIATE_TEST_SUITE_P(Rules, FirstPlayExits,
                         testing::Values(ExitCase{"start_asked", "OnButtonStart", "Game", false},
                                         ExitCase{"start_told", "OnButtonStart", "Game", true},
                                         ExitCase{"title_asked", "OnButtonTitle", "Title", false},
                                         ExitCase{"title_told", "OnButtonTitle", "Title", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class DebugRows : public Options {
 protected:
  // Set in the constructor because the flag has to be in place before a test launches the game.
  DebugRows() { options.settings.debugBuild = true; }

  std::string Run(int row) {
    PressRow(row);
    return Dismiss();
  }
};

// The rows build on each other: the chain goes 0, 10, 9, 0 and ends at 1, the value looked for
// after the relaunch. Changing the order of these presses changes the expected texts.
TEST_F(DebugRows, ChangeTheLocalRecords) {
  Arrive();
  GoBack();
  OpenOptions();
  EXPECT_EQ(Shown().size(), 11);
  // The debug build lists 49 rows, numbered 0 to 48, but still has only 11 switches.
  EXPECT_EQ(engine::ActiveScene().GetInChildren<scenes::ConfigGridContents>().size(), 49);
  EXPECT_EQ(Run(25), "連勝数:0 -> 10");
  EXPECT_EQ(Run(26), "連勝数:10 -> 9");
  EXPECT_EQ(Run(27), "連勝数:9 -> 0");
  EXPECT_EQ(Run(24), "連勝数:0 -> 1");
  Shot("options_debug");
  EXPECT_EQ(Run(35), "連勝コレクション\nAランク絵画を取得しました。");
  EXPECT_EQ(Records().collectionData().GetHasRankTypeNum(data::ArtRank::RANK_A,
                                                         data::CollectionType::CHAIN),
            5);
  EXPECT_THAT(Run(41), HasSubstr("盃花月"));
  EXPECT_EQ(KkFlashData::instance().GetKeyValue<int>("DEBUG_DEAL_CONTROL"), 3);
  Run(38);
  EXPECT_FALSE(KkFlashData::instance().kvs.contains("DEBUG_DEAL_CONTROL"));
  Run(45);
  PressRow(47);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Test Error log")));
  PressRow(48);
  Confirm(19);
  Dismiss();
  Confirm(20);

  options.firstScene = "";
  Relaunch();
  EXPECT_EQ(Records().gameData().victoryChainNum, 1);
  EXPECT_TRUE(Records().gameData().retryFlg);
  EXPECT_THAT(Records().generalData().cardCounts().getNums, testing::Each(testing::Each(500)));
  EXPECT_EQ(Owned(), 5);
  EXPECT_FALSE(User().HasUser());
  EXPECT_EQ(Records().generalData().GetInt(data::KkGeneralData::INHERIT_STATE), 0);
}

// Starts with full lives, so filling up is refused. Two reductions take them from 5 to 3, and
// filling up then succeeds and brings back 5.
TEST_F(DebugRows, TalkToTheServers) {
  Arrive();
  EXPECT_EQ(Run(23), "指定数エラー");
  EXPECT_EQ(Run(22), "減らしました。");
  Run(22);
  EXPECT_EQ(Lives(), 3);
  EXPECT_EQ(Run(23), "ケースと同数にしました");
  EXPECT_EQ(Lives(), 5);
  wire->stalled = "add";
  EXPECT_EQ(Run(21), "エラーが発生しました\n[ERROR_TIME_OUT]");
  PlayAndUpload();
  // Empties only the local collection after the upload, so the three copies found below can have
  // come only from the server.
  Records().collectionData().OnSetDefault();
  Confirm(28);
  EXPECT_EQ(Dismiss(), "通信しました。");
  EXPECT_EQ(Owned(), 3);

  for (const int row : {43, 44}) {
    PressRow(row);
    Shot("options_connecting");
    EXPECT_TRUE(game->ShowsText("通信中です"));
    EXPECT_TRUE(game->WaitUntil([this] { return game->CanPress("OnBackButton"); }));
  }
  EXPECT_TRUE(KkFlashData::instance().kvs.contains("INHERIT_CODE"));
  EXPECT_THAT(wire->forms["koikard_inherit.php"], HasSubstr("5E2AD0B8"));

  auto& controller = InScene<scenes::OptionController>();
  // Called directly to catch the dialog while it is open: it covers the back button, and
  // cancelling needs one more step before the button can be used again.
  controller.OnExecCreateInheritCode();
  EXPECT_FALSE(game->CanPress("OnBackButton"));
  game->Press("OnButtonEventCancel");
  game->Step();
  EXPECT_TRUE(game->CanPress("OnBackButton"));
  controller.OnExecDebugInitAll();
  Dismiss();
  EXPECT_EQ(Owned(), 0);
  PressRow(46);
  game->WaitForScene("CorvaneAdSample");
}

// Filling restarts through the boot scene, and accepting the download does so once more, hence the
// two rounds of waiting. The window grows to 2 with the full collection and falls back to 1 when
// it is emptied.
TEST_F(DebugRows, FillAndEmptyTheCollection) {
  Arrive();
  PressRow(29);
  game->WaitForScene("Boot");
  EXPECT_EQ(Owned(), 48);
  game->WaitForScene("Title");
  game->WaitAndPress("OnButtonDialogDownloadOk");
  game->WaitForScene("Boot");
  game->WaitForScene("Title");
  const auto window = [] {
    return Records().assetbundleData().Window(data::CollectionType::NORMAL, data::ArtRank::RANK_B);
  };
  EXPECT_EQ(window(), 2);
  OpenOptions();
  PressRow(30);
  game->WaitForScene("Title");
  EXPECT_EQ(Owned(), 0);
  EXPECT_EQ(window(), 1);
}

}  // namespace
}  // namespace journeys
