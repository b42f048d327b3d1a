/*
 * Describes each cut-in as data and builds the GameEffect that plays them. The start, finish and
 * koi-koi cut-ins are built at once as inactive nodes. Those of the yaku are stored as templates,
 * which GameEffect runs when a yaku is first played. All of them are drawn at one depth, with the
 * lens flare on a panel above.
 */
#include "table/cut_in.h"
#include "table/game_effect.h"
#include "table/screen_parts.h"
#include "toolkit/build.h"

namespace table {
namespace {

using enum game::KkCard::Name;
using enum GameEffect::WinningHandType;
using enum Particles::Kind;

constexpr unsigned kGold = 0xffd682, kSilver = 0xc8d8ff, kRose = 0xffb0b8, kEmber = 0xff9a66,
                   kSky = 0x8fb8ff, kViolet = 0xd8a8ff, kLeaf = 0xd6e89a;
// For the start and the finish; the other cut-ins leave this value at the default of CutIn.
constexpr float kShortLength = 1.4f;
/// The flare moves in half screen heights.
constexpr float kFlareUnit = 568;

game::Cards Seasons() {
  return {MATU_TURU, UME_UGUISU, SAKURA_MAKU, BOTAN_CHOU, SUSUKI_TUKI, MOMIJI_SHIKA};
}

// The values are given by position, here and in most of the cut-ins below, so they must follow the
// order in which CutIn declares its members.
CutIn Start() {
  return {"txt_start", "band_ink", "band_gold", kGold,       motion::Spread,
          Seasons(),   Sparks,     0.34f,       kShortLength};
}

CutIn Finish() {
  return {"txt_finish",
          "band_ink",
          "band_white",
          kSilver,
          motion::Gather,
          {AYAME_YATUHASHI, HAGI_INOSHISHI, SUSUKI_KARI, KIKU_SAKADUKI, YANAGI_TUBAME, KIRI_HOUOU},
          Fireflies,
          0.3f,
          kShortLength};
}

// One card for each of the twelve months, in the order of the months.
CutIn KoiKoi() {
  return {
      "txt_koikoi",
      "band_red",
      "band_gold",
      kEmber,
      motion::Wheel,
      {MATU_TURU, UME_UGUISU, SAKURA_MAKU, FUJI_HOTOTOGIS, AYAME_YATUHASHI, BOTAN_CHOU,
       HAGI_INOSHISHI, SUSUKI_TUKI, KIKU_SAKADUKI, MOMIJI_SHIKA, YANAGI_ONOMICHIKAZE, KIRI_HOUOU},
      GoldLeaf,
      0.36f};
}

// A yaku that is missing here keeps an empty template and plays nothing. The cards stand for the
// yaku and are not the ones that the player holds: KASU shows ten, TANE and TAN five each, KUTTUKI
// a pair from each of four months. TUKI_MI names its members because it sets moon while leaving
// out the length that comes before it. Entries that end with the particles take the default
// impact.
std::map<GameEffect::WinningHandType, CutIn> YakuCutIns() {
  // clang-format off
  return {
    {GO_KOU, {"txt_go_kou", "band_red", "band_gold", kGold, motion::Spiral,
      {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, YANAGI_ONOMICHIKAZE, KIRI_HOUOU}, GoldLeaf, 0.6f}},
    {SHI_KOU, {"txt_shi_kou", "band_ink", "band_gold", kGold, motion::Slam,
      {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, KIRI_HOUOU}, GoldLeaf, 0.62f}},
    {AME_SHI_KOU, {"txt_ame_shi_kou", "band_blue", "band_white", kSilver, motion::Downpour,
      {MATU_TURU, SUSUKI_TUKI, KIRI_HOUOU, YANAGI_ONOMICHIKAZE}, Rain, 0.55f}},
    {SAN_KOU, {"txt_san_kou", "band_red", "band_ink", kGold, motion::Sunrise,
      {SAKURA_MAKU, MATU_TURU, SUSUKI_TUKI}, Sparks, 0.5f}},
    {INO_SHIKA_CHOU, {"txt_ino_shika_chou", "band_red", "band_gold", kEmber, motion::Wildlife,
      {HAGI_INOSHISHI, MOMIJI_SHIKA, BOTAN_CHOU}, GoldLeaf, 0.54f}},
    {AKA_AO_TAN, {"txt_aka_ao_tan", "band_red", "band_blue", kViolet, motion::Cross,
      {MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN, BOTAN_AO_TAN, KIKU_AO_TAN, MOMIJI_AO_TAN},
      GoldLeaf, 0.5f}},
    {AKA_TAN, {"txt_aka_tan", "band_red", "band_white", kRose, motion::Dangle,
      {MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN}, Petals}},
    {AO_TAN, {"txt_ao_tan", "band_blue", "band_white", kSky, motion::Stream,
      {BOTAN_AO_TAN, KIKU_AO_TAN, MOMIJI_AO_TAN}, Fireflies}},
    {TANE, {"txt_tane", "band_ink", "band_red", kLeaf, motion::Hop,
      {UME_UGUISU, FUJI_HOTOTOGIS, AYAME_YATUHASHI, SUSUKI_KARI, YANAGI_TUBAME}, Sparks}},
    {TAN, {"txt_tan", "band_purple", "band_red", kRose, motion::Unfold,
      {FUJI_TAN, AYAME_TAN, UME_AKA_TAN, HAGI_TAN, YANAGI_TAN}, Sparks}},
    {KASU, {"txt_kasu", "band_ink", "band_white", kLeaf, motion::Scatter,
      {MATU_KASU_1, UME_KASU_1, SAKURA_KASU_1, FUJI_KASU_1, AYAME_KASU_1, BOTAN_KASU_1,
       HAGI_KASU_1, KIKU_KASU_1, MOMIJI_KASU_1, KIRI_KASU_1}, Sparks}},
    {HANA_MI, {"txt_hana_mi", "band_red", "band_white", kRose, motion::Toast,
      {SAKURA_MAKU, KIKU_SAKADUKI}, Petals, 0.3f}},
    {TUKI_MI, {.lettering = "txt_tuki_mi", .band = "band_blue", .underBand = "band_gold",
      .light = kSilver, .motion = motion::Float, .cards = {SUSUKI_TUKI, KIKU_SAKADUKI},
      .air = Fireflies, .impact = 0.5f, .moon = true}},
    {KUTTUKI, {"txt_kuttuki", "band_purple", "band_gold", kViolet, motion::Snap,
      {MATU_TURU, MATU_AKA_TAN, UME_UGUISU, UME_AKA_TAN, SAKURA_MAKU, SAKURA_AKA_TAN,
       FUJI_HOTOTOGIS, FUJI_TAN}, Sparks, 0.54f}},
    {TE_SHI, {"txt_te_shi", "band_purple", "band_white", kGold, motion::Reveal,
      {MATU_KASU_1, MATU_KASU_2, MATU_AKA_TAN, MATU_TURU}, Sparks, 0.72f}},
  };
  // clang-format on
}

}  // namespace

// The caller gets a GameEffect with its nodes, templates, flare and jingles all set, and can play
// from it straight away.
GameEffect& AddGameEffect(engine::Node& parent) {
  // With the parent's panel at depth 10, the cut-ins get 11 and the flare 12.
  const int depth = PanelDepthOf(parent) + 1;
  engine::Node& root = parent.AddChild("GameEffect");
  // Adds the node inactive, so that nothing shows until PlayAnimation switches it on.
  const auto addCutIn = [&](std::string_view name, const CutIn& cutIn) -> engine::Node& {
    engine::Node& node = root.AddChild(name, engine::Vec3{0}, false);
    BuildCutIn(node, cutIn, depth);
    return node;
  };

  auto& effect = root.Add<GameEffect>();
  effect.gameStartEffect = addCutIn("GameStartEffect", Start());
  effect.gameFinishEffect = addCutIn("GameFinishEffect", Finish());
  effect.koikoiEffect = addCutIn("KoikoiEffect", KoiKoi());
  for (const auto& [type, cutIn] : YakuCutIns()) {
    // The description and the depth are captured by value, since the template runs long after the
    // map and this function's locals are gone.
    effect.prefabEffects.at(type) = [cutIn, depth](engine::Node& node) {
      BuildCutIn(node, cutIn, depth);
    };
  }
  // Sweep positions are multiples of kFlareUnit: the game start's -0.372 is about 211 units to the
  // left of the centre.
  effect.lensFlare =
      AddLensFlare(toolkit::AddPanel(root, "Flare", depth + 1).GetNode(), 0, kFlareUnit);
  effect.effectJingle = {"Sounds/Se/se_jingle_effect"};
  effect.koikoiJingle = {"Sounds/Se/se_jingle_koikoi"};
  return effect;
}

}  // namespace table
