/*
 * Checks the data helpers that build service addresses and player texts, walk and pick scene
 * nodes, and hash or encrypt text. The address tests assign settings and call Relaunch() before
 * they read an address. The text test first installs a fake host and phone, so that the device
 * values it expects are fixed. The cipher test needs none of this and runs without the fixture.
 */
#include "data/build_const.h"
#include "data/cipher.h"
#include "data/records_fixture.h"
#include "data/rijndael.h"
#include "data/url_constants.h"
#include "data/utility.h"
#include "engine/collider.h"
#include "engine/scenes.h"
#include "support/fake_device.h"
#include "toolkit/sprite.h"

namespace data {
namespace {

using Helpers = DataTest;

TEST_F(Helpers, AddressesFollowTheSharedServerUnlessSetApart) {
  settings = base::ParseSettings(
      "server_url = 'http://127.0.0.1:1/'\npacks_url = 'https://p.test/Packs'\nenvironment = "
      "'staging'",
      "");
  Relaunch();
  using namespace UrlConstants;
  EXPECT_EQ(CONNECT_URL_BASE(), "http://127.0.0.1:1/");
  EXPECT_EQ(INHERIT(), "http://127.0.0.1:1/koikard_inherit.php");
  EXPECT_THAT(DL_PAGE(), testing::EndsWith("/help/download.html"));
  EXPECT_THAT(HELP_PAGE(), testing::MatchesRegex("file:///.*/help\\.html"));
  // The name is put in lower case, a slash is added after packs_url and the platform suffix
  // follows.
  EXPECT_EQ(GetAssetBundleUrl(ASSET_BUNDLE_1ST(), "Ab-C_1"),
            "https://p.test/Packs/ab-c_1_android.pack");
  // Names that are empty or hold dots, slashes, question marks, spaces or characters outside ASCII
  // give an empty address instead of a malformed one.
  for (const char* name : {"", "../a", "a?b", "a b", "絵"})
    EXPECT_EQ(GetAssetBundleUrl("/", name), "") << name;
  EXPECT_EQ(BuildConst::env_path(), "/stg");
  EXPECT_EQ(BuildConst::CORVANEAD_CODE(), "koikard");
}

TEST_F(Helpers, OnlyProductionPassesOverTheDevelopmentHosts) {
  using namespace UrlConstants;
  // Relaunches under the given environment and lists five addresses in the order the matchers
  // below expect.
  const auto addressesIn = [this](const char* environment) {
    settings = base::ParseSettings(fmt::format(R"(environment = '{}'
        server_url = 'https://web'
        game_server_url = 'https://game'
        packs_url = 'https://res/p'
        help_url = 'https://help/help.html'
        development_game_server_url = 'https://dev-game'
        development_server_url = 'https://dev/')",
                                               environment),
                                   "");
    Relaunch();
    return std::vector{CONNECT_URL_BASE(), ASSET_BUNDLE_2ND(), SERVER_TIME(), BOOT_XML(),
                       HELP_PAGE()};
  };
  EXPECT_THAT(addressesIn("production"),
              testing::ElementsAre("https://game/", "https://res/p/", "https://web/get_date.php",
                                   "https://web/koikard.xml", "https://help/help.html"));
  // Outside production the development hosts win even over services set apart: packs_url and
  // help_url give way to paths under development_server_url.
  EXPECT_THAT(addressesIn("staging"),
              testing::ElementsAre("https://dev-game/", "https://dev/AssetBundles/v_5_6/",
                                   "https://dev/get_date.php", "https://dev/koikard.xml",
                                   "https://dev/help/help.html"));
  EXPECT_EQ(addressesIn("development"), addressesIn("staging"));
  // Whichever side of the comparison above ran last, the environment is not production here, yet
  // this still gives server_url.
  EXPECT_EQ(SERVER_PRODUCTION(), "https://web");
}

TEST_F(Helpers, TextsNameTheDeviceAndTheMonths) {
  game->runtime.Provide<engine::Host>(std::make_shared<support::FakeHost>());
  game->runtime.Provide<device::NativeUtility>(
      std::make_shared<support::FakePhone>("/nonexistent"));
  EXPECT_THAT(
      KkConstants::MAIL_BODY(),
      testing::EndsWith("「example.com」からのメールを受け取れるように設定してください。\n\n"
                        "コルカID：0123456789abcdef0123456789abcdef\n\nVer：1.2.3 TestOS 1\n\n"
                        "環境：Model Graphics\n\n640/640 1136/1136"));
  base::HttpRequest request;
  Utility::SetUserAgent(request);
  EXPECT_THAT(request.headers,
              testing::ElementsAre(testing::Pair("user-agent", "TestOS 1; Model; 1.2.3")));

  for (int row = 2; row <= 18; ++row) EXPECT_NE(KkConstants::OPTION_HELP_MESSAGE(row), "") << row;
  for (int row = 0; row <= 4; ++row) EXPECT_NE(KkConstants::RULE_HELP_MESSAGE(row), "") << row;
  // Goes one row past each end, where the text must be empty.
  for (int row = -1; row <= 43; ++row)
    EXPECT_EQ(KkConstants::RECORD_HELP_MESSAGE(row).empty(), row < 0 || row > 42) << row;
  EXPECT_EQ(KkConstants::RECORD_HELP_MESSAGE(42), "勝利時に獲得した\n12月(桐)の札の各合計です。");
}

TEST_F(Helpers, WalkAndPickNodes) {
  engine::Node& root = engine::PersistentRoot().AddChild("root");
  const auto add = [&](engine::Node& parent, const char* name, float z,
                       int depth) -> engine::Node& {
    engine::Node& node = parent.AddChild(name, {0, 0, z});
    node.Add<engine::Collider>(engine::Vec2{10});
    // Depth 0 adds no sprite, so near can be hit but is no widget.
    if (depth > 0) node.Add<toolkit::Sprite>().depth = depth;
    return node;
  };
  add(add(root, "low", 0, 1), "top", 5, 9);
  add(add(root, "near", -3, 0), "tie", -3, 9);
  const engine::Vec2 centre{320, 568};
  // The node tie is given the same z as near and the same depth as top, yet neither call returns
  // it: the node added earlier wins.
  EXPECT_EQ(Utility::PickupGameObject(centre), root.Find("near"));
  EXPECT_EQ(Utility::PickupWidget(centre), root.Find("low/top"));
  EXPECT_EQ(Utility::PickupWidget({0, 0}), nullptr);

  Utility::CreateObject<engine::Collider>(root, false);
  std::string visited;
  Utility::ActionAllChildren(
      root, [&](engine::Node& node) { visited += node.name + " "; },
      [](engine::Node& node) { return node.name == "near"; });
  // Children come before their parent. A node matched by the second function is skipped with its
  // subtree, so near and tie are missing.
  EXPECT_EQ(visited, "top low Collider root ");
}

TEST(Cipher, MatchesKnownValuesAndUndoesItself) {
  const Rijndael256::Block zeros = Rijndael256{{}}.Encrypt({});
  EXPECT_EQ(base::ToHex(std::string{zeros.begin(), zeros.end()}),
            "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
  EXPECT_EQ(Cipher::hash_md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Cipher::hash_sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // This is the well-known check value of CRC-32.
  EXPECT_EQ(Cipher::hash_crc("123456789"), "cbf43926");
  // Reserved characters such as + and / are left alone, but a percent sign is escaped.
  EXPECT_EQ(Cipher::EscapeUriString("a b+/=%"), "a%20b+/=%25");

  const std::string text = "こいこい, long enough for two blocks";
  // The text is 40 bytes and a block is 32, so it is padded to 64. Decryption leaves the padding
  // on, hence the comparison with the padded text.
  EXPECT_EQ(Cipher::decrypt_rijndael(Cipher::encrypt_rijndael(text, "pw"), "pw"),
            Cipher::padding(text, 64));
  EXPECT_NE(Cipher::encrypt_rijndael(text, "pw"), Cipher::encrypt_rijndael(text, "other"));
  // Four characters are too short to hold one 32-byte block.
  EXPECT_THROW(Cipher::decrypt_rijndael("AAAA", "pw"), base::FormatError);
}

}  // namespace
}  // namespace data
