/*
 * Pins the stored form of every record byte by byte and checks what loading makes of old, damaged
 * or impossible data. The table kSamples holds one body per record, along with the version it
 * belongs to and a check of the values it spells. Tests launch on all samples, usually with one of
 * them altered, and then compare the flushed strings or run the checks of the other records.
 * LoadAll has to run before flushed data is examined, because a record is read, and if need be
 * rewritten, when it is first asked for.
 */
#include <climits>

#include "data/records_fixture.h"

namespace data {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The bodies below are spelt out with these two, which share no code with the game's writer.
std::string Ints(const std::vector<int>& values) {
  // Four bytes per number, lowest first. The loop variable is unsigned so that negative values,
  // too, are taken apart by plain shifts.
  std::string bytes;
  for (const unsigned value : values)
    bytes += {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
  return bytes;
}
// One byte holds the length only up to 127. Longer text needs a second byte, as in kArts.
std::string Text(const std::string& shortText) { return char(shortText.size()) + shortText; }

// The s suffix keeps the zero byte, which a plain literal would take for the end of an empty
// string.
const std::string kYes = "\1", kNo = "\0"s;
const std::string kNever = Text("0001-01-01 00:00:00"), kForever = Text("9999-12-31 23:59:59");

// Both ends are included, so Span(14, 23) gives ten numbers.
std::vector<int> Span(int first, int last) {
  std::vector<int> numbers;
  while (first <= last) numbers.push_back(first++);
  return numbers;
}

/// In mid-round, with every list in use: 25 is stacked under 24.
const std::string kMatch = Ints({3, 1, 12, 2, 1, 14, 3, 40}) + Ints({2, 2, 3, 2, 5, 6}) +
                           Ints({1, 0, 1, 4, 1, 1, 1, 7}) + Ints({1, 8, 1, 12, 1, 9, 1, 10}) +
                           Ints({32}) + Ints(Span(14, 23)) + Ints(Span(26, 47)) +
                           Ints({2, 24, 11}) + Ints({1, 13}) + Ints({2, 0, 11, 16, 24}) +
                           Ints({1, 6, 1, 25}) + Ints({1, 10, 11});
// The closing 7 and 1 are one 64-bit total with the low half first: 1 * 2^32 + 7, more than an int
// can hold.
const std::string kNormalPictures =
    Ints({1}) + "\0\4a_01"s + Ints({3}) + Ints({1}) + "\0\4a_01"s + Ints({7, 1});
const std::string kStreakPictures = Ints({1}) + "\0\4c_01"s + Ints({2});
// Key 5 stands before key 0 on purpose: entries have to be written back in the order in which they
// were read.
const std::string kStatistics = Ints({2, 5, 9, 0, 30}) + Ints({1, 15, 4}) + Ints({1, 2, 6});
const std::string kPlay = Text("3/5/2021 9:7:3") + Text("WIN") + Ints({7, 2});
// Eighteen entries, each a key followed by its value. Nothing in the bytes tells the type of a
// value, so the reader must know it from the key: a date for 0, a flag for 1, 48 numbers for 2.
// Key 3 is absent. The length before the name counts bytes, 6 for two characters.
const std::string kGeneral = Ints({18, 0}) + Text("2020-02-29 01:02:03") + Ints({1}) + kYes +
                             Ints({2}) + Ints(Span(100, 147)) + Ints({4, 40, 5, 50, 6}) + kNever +
                             kForever + Ints({7, 70, 8, 80, 9, 90, 10}) + kForever + kNever +
                             Ints({11}) + "\6花子" +
                             Ints({12, 1, 13, 2, 14, 3, 15, 4, 16, 5, 17, 6, 18, 7});
// The two bytes before the long text hold its length, seven bits at a time with the low ones
// first: 0x2C + 2 * 128 = 300.
const std::string kArts = Ints({1, 9}) + Text("Pack") + Text("series") + Text("a") +
                          Ints({2, 1, 0, 3}) + kYes + Ints({4}) + Ints({1, 5}) + Text("a_01") +
                          Text("artist") + Text("title") + Text("1831") + Ints({600}) + "\xAC\x02" +
                          std::string(300, 'd') + Ints({8});

struct Sample {
  // The body is raw here. Put encodes it and adds the checksum.
  std::string label, version, body;
  /// Expects the values that `body` spells.
  void (*check)();
  // Built from the label, which must therefore stay declared before it. Records whose version key
  // depends on the environment give their own.
  std::string versionKey = label + ".version";
};

const Sample kSamples[] = {
    {"KkCommon", "0.13", kYes + kNo + kYes + kForever + kNever,
     [] {
       const KkCommonData& common = Records().commonData();
       EXPECT_THAT((std::array{common.firstPlayFlg, common.firstGachaFlg, common.reviewFlg}),
                   ElementsAre(true, false, true));
       EXPECT_EQ(common.reviewAfterDate.Split().year, 9999);
       EXPECT_EQ(common.reviewDate, base::DateTime{});
     }},
    // 639040752600000000 ticks: a minute from now.
    {"KkHeart", "0.12", "\3\0\0\0\7\0\0\0"s + "\x00\xA6\xB8\xBF\x2D\x54\xDE\x08"s,
     [] {
       EXPECT_EQ(Records().heartData().heartValue, 3);
       EXPECT_EQ(Records().heartData().heartCase, 7);
       EXPECT_EQ(Records().heartData().getRestTime().ToString(), "0001-01-01 00:01:00");
     }},
    {"KkGame", "0.118", kMatch + kYes,
     [] {
       // All 48 cards lie in exactly one place: 4 in the hands, 8 taken, 32 in the deck, 11 and 24
       // on the table, 13 in fieldGetCardIndexs and 25 under 24. A sample that breaks this would
       // be dropped on loading.
       const KkGameData& m = Records().gameData();
       EXPECT_THAT(
           (std::vector<int>{m.gameState, m.currentPlayer, m.victoryChainNum, m.koikoiNum,
                             m.playerInfoGender, m.playerInfoNameIndex, m.playerInfoLevel,
                             m.playerInfoDrawLevel, m.retryFlg}),
           ElementsAre(GAME_STATE_FIRST_ACTION, PLAYER_TYPE_ENEMY, 12, 2, 1, 14, HARD, 40, 1));
       EXPECT_THAT(m.handSelfCardIndexs, ElementsAre(2, 3));
       EXPECT_THAT(m.handEnemyCardIndexs, ElementsAre(5, 6));
       EXPECT_THAT(m.getSelfCardIndexsList[1], ElementsAre(4));
       EXPECT_THAT(m.getEnemyCardIndexsList[3], ElementsAre(10));
       EXPECT_EQ(m.deckCardIndexs.size(), 32u);
       EXPECT_THAT(m.fieldGetCardIndexs, ElementsAre(13));
       EXPECT_EQ(m.fieldEmptyDataList.ValueOr(16), 24);
       EXPECT_THAT(m.dicMonthGroupCardDataIndex.ValueOr(Month::_7), ElementsAre(25));
       EXPECT_EQ(m.winningTypeValue.ValueOr(KASU), 11);
     }},
    {"KkRule", "0.1", Ints({4, 1, 1, 2, 0, 3, 0, 4, 1}),
     [] {
       EXPECT_FALSE(Records().ruleData().IsOn(KkRuleData::HANAMI));
       EXPECT_TRUE(Records().ruleData().IsOn(KkRuleData::KUTTUKI));
     }},
    {"KkOption", "0.14",
     Ints({11, 11, 0, 1, 0, 2, 0, 3, 0, 4, 1, 5, 0, 6, 0, 7, 1, 8, 0, 9, 0, 10, 0}),
     [] {
       EXPECT_TRUE(Records().optionData().IsOn(KkOptionData::RANKING_LOGIN));
       EXPECT_TRUE(Records().optionData().IsFast());
       EXPECT_FALSE(Records().optionData().IsDeckLeft());
     }},
    {"KkCollection", "0.21", kNormalPictures + kStreakPictures + kYes,
     [] {
       const KkCollectionData& owned = Records().collectionData();
       EXPECT_THAT(owned.GetHasNums(CollectionType::NORMAL).Values(), ElementsAre(3));
       EXPECT_EQ(owned.GetHasNums(CollectionType::CHAIN).ValueOr("c_01"), 2);
       // Shows that the upper half of the total is read as well.
       EXPECT_EQ(owned.GetTotalPrice(), 0x1'0000'0007);
       EXPECT_TRUE(owned.IsNew("a_01") && owned.UpdateFlg());
     }},
    {"KkAssetBundle", "0.14", kNo + Ints({3, 0, 2, 1, 3, 2, 4}) + Ints({3, 0, 5, 1, 6, 2, 7}),
     [] {
       EXPECT_FALSE(Records().assetbundleData().clearCache);
       EXPECT_EQ(Records().assetbundleData().Window(CollectionType::NORMAL, ArtRank::RANK_A), 3);
       EXPECT_EQ(Records().assetbundleData().Window(CollectionType::CHAIN, ArtRank::RANK_B), 7);
     }},
    {"KkRecord", "0.12", kStatistics + kYes,
     [] {
       EXPECT_EQ(Records().recordData().GetDicRecordParamValue(KkRecordData::VICTORY_CHAIN_MAX), 9);
       EXPECT_EQ(Records().recordData().GetDicWinningNum(TE_SHI), 4);
       EXPECT_EQ(Records().recordData().GetDicRankNum(ArtRank::RANK_B), 6);
       EXPECT_TRUE(Records().recordData().UpdateFlg());
     }},
    {"KkLifeHistory", "0.1", Ints({1}) + Text("3/5/2021 9:7:3") + Text("PLAY_USE") + Ints({4, 5}),
     [] {
       EXPECT_THAT(Records().lifeHistoryData().GetHistoryRecords(),
                   ElementsAre(testing::FieldsAre("3/5/2021 9:7:3", "PLAY_USE", 4, 5)));
     }},
    {"KkPlayHistory", "0.11", Ints({1}) + kPlay + kYes,
     [] {
       EXPECT_THAT(Records().playHistoryData().GetHistoryRecords(),
                   ElementsAre(testing::FieldsAre("3/5/2021 9:7:3", "WIN", 7, 2)));
       EXPECT_TRUE(Records().playHistoryData().updateFlg());
     }},
    {"KkCollectionGift", "0.1", Ints({2}) + "\2g1\2g2",
     [] { EXPECT_THAT(Records().cillectionGiftData().GetList(), ElementsAre("g1", "g2")); }},
    {"KkGeneralData", "0.2", kGeneral,
     [] {
       const KkGeneralData& general = Records().generalData();
       // The numbers run from 100 in rows of four, so [2][1] is 100 + 2 * 4 + 1 = 109.
       EXPECT_EQ(general.cardCounts().getNums[2][1], 109);
       EXPECT_EQ(general.GetInt(KkGeneralData::INHERIT_STATE), 70);
       EXPECT_EQ(general.GetInt(KkGeneralData::REVIEW_NUM), 7);
       EXPECT_EQ(general.userName(), "花子");
       // This window runs from the first to the last possible date and is open. The other has the
       // two dates swapped, so it can never be open.
       EXPECT_TRUE(
           general.Get<TimeLimitChecker>(KkGeneralData::LIFE_VARIABLE_CASE_EVENT_CHECKER).Check());
       EXPECT_FALSE(
           general.Get<TimeLimitChecker>(KkGeneralData::LIFE_VARIABLE_RECOVERY_TIME_EVENT_CHECKER)
               .Check());
     }},
    {"UserSaveData", "1", Ints({1234, 3, 1, 8, 5, 2, 3}),
     [] {
       EXPECT_EQ(UserSaveData::instance().m_id, 1234);
       EXPECT_EQ(UserSaveData::instance().GetExtendsData(UserSaveData::TOS_VER), 8);
       EXPECT_EQ(UserSaveData::instance().m_transCount(), 3);
     },
     "UserSaveData.version_res"},
    {"ServerArtData", "1", kArts,
     [] {
       ASSERT_TRUE(Catalogue().GetArtGroupData("a_01"));
       EXPECT_THAT(*Catalogue().GetArtGroupData("a_01"),
                   testing::FieldsAre(9, "Pack", "series", "a", 2, ArtRank::RANK_A,
                                      CollectionType::NORMAL, 3, true, 4));
       EXPECT_THAT(
           *Catalogue().GetArtData("a_01"),
           testing::FieldsAre(5, "a_01", "artist", "title", "1831", 600, std::string(300, 'd'), 8));
     },
     "ServerArtData.version_res"},
    {"ServerMstData", "1", Ints({12}), [] { EXPECT_EQ(ServerMstData::instance().verMst(), 12); },
     "ServerMstData.version_res"},
};

// Loads all fifteen records by asking for them. Only the twelve held by the data manager are
// returned. The other three are no part of that list, and SaveAll saves them separately.
std::vector<LocalRecord*> LoadAll() {
  KkDataManager& r = Records();
  UserSaveData::instance();
  ServerArtData::instance();
  ServerMstData::instance();
  return {&r.commonData(),      &r.heartData(),       &r.gameData(),           &r.ruleData(),
          &r.optionData(),      &r.collectionData(),  &r.assetbundleData(),    &r.recordData(),
          &r.lifeHistoryData(), &r.playHistoryData(), &r.cillectionGiftData(), &r.generalData()};
}

void SaveAll() {
  for (LocalRecord* record : LoadAll()) record->OnSave();
  UserSaveData::instance().Save();
  ServerArtData::instance().Save();
  ServerMstData::instance().Save();
}

class SaveFormat : public DataTest {
 protected:
  // The checksum is taken over the raw body, not over its encoded text. Tests that alter a body go
  // through here so that the record gets past the checksum and the parser itself is put to the
  // test.
  static void Put(Stored& stored, const std::string& label, const std::string& body) {
    stored[label + ".body"] = base::EncodeBase64(body);
    stored[label + ".crc"] = std::to_string(base::Crc32(body));
  }

  static Stored AllSamples() {
    Stored stored;
    for (const Sample& sample : kSamples) {
      stored[sample.versionKey] = sample.version;
      Put(stored, sample.label, sample.body);
    }
    return stored;
  }

  // Alters one record and leaves valid samples in place for the others. The label must be one of
  // kSamples, since the result of the search is used unchecked.
  void LaunchWith(const std::string& label, const std::string& version, const std::string& body) {
    Stored stored = AllSamples();
    stored[std::ranges::find(kSamples, label, &Sample::label)->versionKey] = version;
    Put(stored, label, body);
    Launch(stored);
    LoadAll();
  }

  // The reference belongs to the current launch. Tests that need the strings after another launch
  // copy them first.
  Stored& Flushed() { return game->preferences->flushed; }
  std::string Body(const std::string& label) {
    // Fails with an exception if the stored text cannot be decoded, so a missing or garbled body
    // is not mistaken for an empty one by accident of comparison.
    return base::DecodeBase64(Flushed()[label + ".body"]).value();
  }

  /// The lives journal their defaults, and the master version counts for nothing without a
  /// catalogue.
  static void ExpectOthersIntact(const std::string& label) {
    for (const Sample& other : kSamples) {
      const bool follows = (label == "KkHeart" && other.label == "KkLifeHistory") ||
                           (label == "ServerArtData" && other.label == "ServerMstData");
      if (other.label != label && !follows) other.check();
    }
  }
};

TEST_F(SaveFormat, EveryRecordReadsAndWritesItsExactBytes) {
  Launch(AllSamples());
  for (const Sample& sample : kSamples) sample.check();
  // Records in their current version are only read. A flush here would mean that loading rewrites
  // good data.
  EXPECT_EQ(game->preferences->flushes, 0);
  // Removes what was loaded, so that every key in the comparison, versions included, must have
  // been written by SaveAll.
  game->preferences->values.clear();
  SaveAll();
  EXPECT_EQ(Flushed(), AllSamples());
}

TEST_F(SaveFormat, AFirstLaunchStoresTheDefaultsAndAResetReturnsToThem) {
  LoadAll();
  // Fifteen records with a version, a body and a checksum each.
  EXPECT_EQ(Flushed().size(), 45u);
  // Spelt out as text because Put and Body use the game's own encoder and checksum: a change to
  // either would otherwise go unnoticed on both sides.
  EXPECT_EQ(Flushed()["KkCollectionGift.body"], "AAAAAA==");
  EXPECT_EQ(Flushed()["KkCollectionGift.crc"], "558161692");
  EXPECT_EQ(Body("KkCommon"), kNo + kNo + kNo + kNever + kNever);
  // Eight numbers, of which only the last, playerInfoDrawLevel, starts at 1. Then come 16 empty
  // lists of four bytes each and the retry flag, 65 bytes in all.
  EXPECT_EQ(Body("KkGame"), Ints({0, 0, 0, 0, 0, 0, 0, 1}) + std::string(65, '\0'));
  EXPECT_EQ(Body("KkRule"), Ints({4, 1, 0, 2, 0, 3, 1, 4, 1}));
  EXPECT_EQ(Body("KkOption"),
            Ints({11, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 1}));
  EXPECT_EQ(Body("KkAssetBundle"), kYes + Ints({3, 0, 1, 1, 1, 2, 1, 3, 0, 1, 1, 1, 2, 1}));
  // This line comes from the lives, which enter their starting values in the journal when they are
  // created.
  EXPECT_EQ(Body("KkLifeHistory"),
            Ints({1}) + Text("1/15/2026 12:0:0") + Text("INIT") + Ints({5, 5}));
  EXPECT_EQ(Body("UserSaveData"), Ints({-1, 2, 1, 0, 2, 0}));

  Stored expected = Flushed();
  // After a reset the journal is empty, unlike after a first launch, where it holds the INIT line.
  Put(expected, "KkLifeHistory", Ints({0}));
  for (const auto& [key, value] : AllSamples()) {
    // Account, catalogue and master version are not part of the reset and keep their sample
    // values.
    if (!key.starts_with("Kk")) expected[key] = value;
  }
  Launch(AllSamples());
  Records().Init();
  EXPECT_EQ(Flushed(), expected);
  EXPECT_EQ(Records().generalData().userName(), "YOU");
  EXPECT_EQ(Records().generalData().GetInt(KkGeneralData::INHERIT_STATE), 0);
}

TEST_F(SaveFormat, OtherVersionsAreReadAndRewritten) {
  // An older body with windows for the normal type only. Those of the chain type are added with 1
  // for each rank.
  const std::string windows = kNo + Ints({3, 0, 2, 1, 1, 2, 1});
  // Versions compare as decimal numbers, not part by part: 0.12 is newer than 0.118, so its flag
  // is read, while 0.11 is older and its flag is ignored. An empty or unreadable version counts as
  // the oldest. A play journal that claims INT_MAX entries keeps the one that is there. Old
  // general data loses key 3, keeps 16 and gains key 7 with 1, whereas a body from the newer 0.3
  // is given up. The last three records accept only their own version and otherwise start empty.
  const struct {
    std::string label, version, stored, rewritten;
  } kCases[] = {
      {"KkGame", "0.117", kMatch, kMatch + kNo},
      {"KkGame", "0.11", kMatch + kYes, kMatch + kNo},
      {"KkGame", "0.12", kMatch + kYes, kMatch + kYes},
      {"KkCollection", "0.20", kNormalPictures + kStreakPictures + kYes,
       kNormalPictures + kStreakPictures + kYes},
      {"KkCollection", "0.19", kNormalPictures + kYes, kNormalPictures + Ints({0}) + kYes},
      {"KkCollection", "0.11", kNormalPictures + kYes, kNormalPictures + Ints({0}) + kNo},
      {"KkCollection", "0.20", kNormalPictures + kStreakPictures,
       kNormalPictures + kStreakPictures + kNo},
      {"KkCollection", "what", kNormalPictures + kStreakPictures + kYes,
       kNormalPictures + Ints({0}) + kNo},
      {"KkAssetBundle", "0.13", windows, windows + Ints({3, 0, 1, 1, 1, 2, 1})},
      {"KkRecord", "0.11", kStatistics + kYes, kStatistics + kNo},
      {"KkRecord", "", kStatistics + kYes, kStatistics + kNo},
      {"KkPlayHistory", "0.1", Ints({1}) + kPlay + kYes, Ints({1}) + kPlay + kNo},
      {"KkPlayHistory", "0.12", Ints({INT_MAX}) + kPlay + kYes, Ints({1}) + kPlay + kNo},
      {"KkGeneralData", "0.1", Ints({3, 3, 99, 16, 2}), Ints({2, 16, 2, 7, 1})},
      {"KkGeneralData", "0.3", kGeneral, Ints({0})},
      {"UserSaveData", "", Ints({1234, 0}), Ints({-1, 2, 1, 0, 2, 0})},
      {"ServerArtData", "0", kArts, Ints({0, 0})},
      {"ServerMstData", "2", Ints({12}), Ints({0})},
  };
  for (const auto& [label, version, stored, rewritten] : kCases) {
    LaunchWith(label, version, stored);
    // Starts from the samples because the rewritten record must also carry the current version
    // again, and no other key may change.
    Stored expected = AllSamples();
    Put(expected, label, rewritten);
    EXPECT_EQ(Flushed(), expected) << label << " " << version;
  }
}

TEST_F(SaveFormat, AnotherEnvironmentHasNoAccount) {
  settings.environment = 2;
  Launch(AllSamples());
  // The version key depends on the environment. Its absence under the new one is enough to
  // disregard the stored account.
  EXPECT_FALSE(UserSaveData::instance().HasUser());
  EXPECT_EQ(Flushed()["UserSaveData.version_stg"], "1");
  // The production key is left as it was.
  EXPECT_EQ(Flushed()["UserSaveData.version_res"], "1");
}

TEST_F(SaveFormat, ABadChecksumOrEncodingIsOverwrittenWithTheDefaults) {
  LoadAll();
  // A copy, since the launches below replace the runtime that owns the strings.
  Stored defaults = Flushed();
  for (const Sample& sample : kSamples) {
    // Covers a wrong, an empty and a non-numeric checksum, a body that is not base64, and one that
    // decodes well but does not match its checksum.
    for (const auto& [key, value] :
         {std::pair{".crc", "1"}, {".crc", ""}, {".crc", "x"}, {".body", "*"}, {".body", "AQ=="}}) {
      SCOPED_TRACE(sample.label + key + value);
      Stored stored = AllSamples();
      stored[sample.label + key] = value;
      Launch(stored);
      LoadAll();
      // The journal's default is empty here, because the lives load from their intact sample and
      // so have no INIT line to add. The stored defaults of the first launch do contain one.
      EXPECT_EQ(Body(sample.label), sample.label == "KkLifeHistory"
                                        ? Ints({0})
                                        : base::DecodeBase64(defaults[sample.label + ".body"]));
      ExpectOthersIntact(sample.label);
    }
  }
}

TEST_F(SaveFormat, AnUnreadableBodyGivesTheDefaultsAndStaysStored) {
  // Two entries with the same key 1, which makes the body unreadable.
  const std::string twice = Ints({2, 1, 1, 1, 1});
  LaunchWith("KkRule", "0.0", twice);
  EXPECT_TRUE(Records().ruleData().IsOn(KkRuleData::HANAMI));
  // The old version alone would have caused a rewrite. As the body could not be read, it stays
  // untouched on the disk.
  EXPECT_EQ(game->preferences->flushes, 0);

  // February 30 does not exist. The error comes in the last field, yet firstPlayFlg, read before
  // it as true, is not kept either: a record loads as a whole or not at all.
  LaunchWith("KkCommon", "0.13", kYes + kYes + kYes + kNever + Text("2026-02-30 00:00:00"));
  EXPECT_FALSE(Records().commonData().firstPlayFlg);
  EXPECT_EQ(game->preferences->flushes, 0);
}

TEST_F(SaveFormat, ABatchReachesTheDiskWholeWhenItEnds) {
  LoadAll();
  const Stored before = game->preferences->flushed;
  {
    // Holds back the flushes of both records until the end of the block, so that the disk never
    // has one without the other.
    const SaveManager::Batch batch;
    Records().gameData().victoryChainNum = 7;
    Records().gameData().OnSave();
    Records().playHistoryData().AddHistory("WIN", 5, 7);
    // Both records have been saved by now, but nothing may have been flushed.
    EXPECT_EQ(game->preferences->flushed, before);
  }
  Relaunch();
  EXPECT_EQ(Records().gameData().victoryChainNum, 7);
  EXPECT_EQ(Records().playHistoryData().GetHistoryRecords().size(), 1u);
}

TEST_F(SaveFormat, DamageBehindAGoodChecksumCostsOnlyThatRecord) {
  for (const Sample& sample : kSamples) {
    // An odd stride meets every alignment of the long bodies.
    for (size_t at = 0; at < sample.body.size(); at += at < 48 ? 1 : 7) {
      // Near the end the patch reaches past the old body and makes it longer, which also tests
      // surplus bytes.
      const auto patched = [&](const std::string& patch) {
        return std::string{sample.body}.replace(at, patch.size(), patch);
      };
      // Cuts the body off at each position, then overwrites it with extreme numbers, which strike
      // counts, lengths, keys and values in turn.
      for (const std::string& body : {sample.body.substr(0, at), patched(Ints({INT_MAX})),
                                      patched(Ints({INT_MIN})), patched(Ints({-1, -1}))}) {
        SCOPED_TRACE(fmt::format("{} at {}", sample.label, at));
        LaunchWith(sample.label, sample.version, body);
        ExpectOthersIntact(sample.label);
        // Puts the loaded data to work, whichever record was damaged. A bad value that slipped
        // through loading would show up in this arithmetic, in these lookups or in the saving that
        // follows.
        Records().heartData().UpdateTime();
        Records().assetbundleData().CheckCollectionDownload();
        Records().collectionData().AddHasData(Catalogue().GetArtData("a_01"));
        SaveAll();
      }
    }
  }
}

TEST_F(SaveFormat, MissingOrImpossibleSwitchesGetTheirDefaults) {
  // Two entries: key 2 with the valid value 1 and key 4 with the impossible 9.
  LaunchWith("KkOption", "0.14", Ints({2, 2, 1, 4, 9}));
  // The values stand in the order of the stored keys: 2 keeps its 1 and 4 falls back to 0. The
  // nine missing keys follow with their defaults, of which only the last, key 11, is 1.
  EXPECT_THAT(Records().optionData().paramDic.Values(),
              ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));
  // Only key 3 is stored. KUTTUKI and TESHI must come from the defaults, one on and one off.
  LaunchWith("KkRule", "0.1", Ints({1, 3, 0}));
  EXPECT_TRUE(Records().ruleData().IsOn(KkRuleData::KUTTUKI));
  EXPECT_FALSE(Records().ruleData().IsOn(KkRuleData::TESHI));
}

TEST_F(SaveFormat, AMatchThatCannotBeResumedIsDropped) {
  // Changes the sample match, saves it and loads it again, so the fault passes through the real
  // writer. The result refers to the current launch and is invalid once this is called again.
  const auto reloaded = [&](void (*change)(MatchSnapshot&)) -> const KkGameData& {
    Launch(AllSamples());
    change(Records().gameData());
    Records().gameData().OnSave();
    Relaunch();
    return Records().gameData();
  };
  // One fault each: numbers out of range, a card 48 beyond the last one, card 0 twice, a deck that
  // is one short, a table place 17, a month 12, card 25 under the third month although it belongs
  // to the seventh, and a table place that holds 14 while the list of table cards still names 24.
  void (*const kFaults[])(MatchSnapshot&) = {
      [](auto& m) { m.gameState = GameState{9}; },
      [](auto& m) { m.currentPlayer = PlayerType{2}; },
      [](auto& m) { m.victoryChainNum = -1; },
      [](auto& m) { m.victoryChainNum = INT_MAX; },
      [](auto& m) { m.koikoiNum = INT_MAX; },
      [](auto& m) { m.deckCardIndexs.back() = 48; },
      [](auto& m) { m.deckCardIndexs.back() = 0; },
      [](auto& m) { m.deckCardIndexs.pop_back(); },
      [](auto& m) { m.fieldEmptyDataList = {{17, 11}, {0, 24}}; },
      [](auto& m) { m.dicMonthGroupCardDataIndex[Month{12}]; },
      [](auto& m) { m.dicMonthGroupCardDataIndex = {{Month::_3, {25}}}; },
      [](auto& m) { std::swap(m.fieldEmptyDataList[16], m.deckCardIndexs[0]); },
  };
  for (const auto& fault : kFaults) {
    // The sample has 2 here, so 0 shows that the match was dropped. The printed number is the
    // position of the fault in the table.
    EXPECT_EQ(reloaded(fault).koikoiNum, 0) << &fault - kFaults;
    // The length of a body with empty lists: 8 * 4 + 16 * 4 + 1 = 97.
    EXPECT_EQ(Body("KkGame").size(), 97u);
  }

  // An unknown name index costs only the details of the opponent, which return to their defaults.
  // The match goes on with its chain of 12.
  const KkGameData& stranger = reloaded([](MatchSnapshot& m) { m.playerInfoNameIndex = 15; });
  EXPECT_THAT((std::vector<int>{stranger.victoryChainNum, stranger.playerInfoGender,
                                stranger.playerInfoNameIndex, stranger.playerInfoLevel}),
              ElementsAre(12, 0, 0, EASY_1));
  // These two states restore no table, so they need none.
  EXPECT_EQ(reloaded([](MatchSnapshot& m) {
              // Assigning a whole snapshot also empties the card lists, which would be a fault in
              // the middle of a round.
              m = {.gameState = GAME_STATE_DEAL_START, .victoryChainNum = 3};
            }).victoryChainNum,
            3);
  EXPECT_EQ(reloaded([](MatchSnapshot& m) {
              m = {.gameState = GAME_STATE_VICTORY_CHAIN, .victoryChainNum = 10};
            }).victoryChainNum,
            10);
}

}  // namespace
}  // namespace data
