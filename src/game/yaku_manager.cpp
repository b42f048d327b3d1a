/*
 * Holds the texts and example cards that explain the yaku to the player. YAKU_DATA_INFO builds one
 * constant table on first use, GetYakuDataInfo picks a row from it by number, and YAKU_UNIT_NAME
 * names the kind of card behind extra points. Points are written out here again, apart from the
 * scoring table kYakuRows, so a change to one has to be repeated in the other.
 */
#include "game/yaku_manager.h"

namespace game {

// GetYakuDataInfo uses the type as an index, so the rows must follow the enum's order: KUTTUKI is
// 13 and has to stay the fourteenth row. The static table is built once and lives until the
// program ends, so callers may keep the reference. For KUTTUKI and TE_SHI the cards are one sample
// hand, since pairs of any four months, or all four cards of any month, would do.
const std::vector<YakuManager::YakuDataInfo>& YakuManager::YAKU_DATA_INFO() {
  using enum KkCard::Name;
  // clang-format off
  static const std::vector<YakuDataInfo> catalogue = {
      {GO_KOU, "五光", 5, 10, false, 0,
       {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, YANAGI_ONOMICHIKAZE, KIRI_HOUOU}, {},
       "光札5枚(全て)で成立します\n"
       "「四光」「雨四光」「三光」とは重複しません"},
      {SHI_KOU, "四光", 4, 8, false, 0,
       {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, KIRI_HOUOU}, {},
       "柳に小野道風を除く4枚の光札で成立します\n"
       "「三光」とは重複しません"},
      {AME_SHI_KOU, "雨四光", 4, 7, false, 0,
       {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, YANAGI_ONOMICHIKAZE, KIRI_HOUOU},
       {YANAGI_ONOMICHIKAZE},
       "柳に小野道風を含む4枚の光札で成立します\n"
       "「三光」とは重複しません"},
      {SAN_KOU, "三光", 3, 5, false, 0,
       {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, KIRI_HOUOU}, {},
       "柳に小野道風を除く3枚の光札で成立します"},
      {INO_SHIKA_CHOU, "猪鹿蝶", 3, 5, false, 1,
       {HAGI_INOSHISHI, MOMIJI_SHIKA, BOTAN_CHOU}, {},
       "萩に猪、紅葉に鹿、牡丹に蝶の3枚で成立します"},
      {AKA_AO_TAN, "赤短青短", 6, 10, true, 2,
       {MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN, BOTAN_AO_TAN, KIKU_AO_TAN, MOMIJI_AO_TAN}, {},
       "松、梅、桜、牡丹、菊、紅葉のタン札で成立します\n"
       "「赤短」「青短」「たん」とは重複しません"},
      {AKA_TAN, "赤短", 3, 5, true, 2,
       {MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN}, {},
       "松、梅、桜のタン札で成立します\n"
       "「青短」「たん」とは重複しません"},
      {AO_TAN, "青短", 3, 5, true, 2,
       {BOTAN_AO_TAN, KIKU_AO_TAN, MOMIJI_AO_TAN}, {},
       "牡丹、菊、紅葉のタン札で成立します\n"
       "「赤短」「たん」とは重複しません"},
      {TANE, "たね", 5, 1, true, 1,
       {UME_UGUISU, FUJI_HOTOTOGIS, AYAME_YATUHASHI, BOTAN_CHOU, HAGI_INOSHISHI, SUSUKI_KARI,
        KIKU_SAKADUKI, MOMIJI_SHIKA, YANAGI_TUBAME}, {},
       "タネ札9枚のうち任意の5枚で成立します"},
      {TAN, "たん", 5, 1, true, 2,
       {FUJI_TAN, AYAME_TAN, HAGI_TAN, YANAGI_TAN, MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN,
        BOTAN_AO_TAN, KIKU_AO_TAN, MOMIJI_AO_TAN}, {},
       "タン札10枚のうち任意の5枚で成立します"},
      {KASU, "かす", 10, 1, true, 3,
       {KIKU_SAKADUKI, MATU_KASU_1, UME_KASU_1, SAKURA_KASU_1, FUJI_KASU_1, AYAME_KASU_1,
        BOTAN_KASU_1, HAGI_KASU_1, SUSUKI_KASU_1, KIKU_KASU_1, MOMIJI_KASU_1, YANAGI_KASU,
        KIRI_KASU_1, MATU_KASU_2, UME_KASU_2, SAKURA_KASU_2, FUJI_KASU_2, AYAME_KASU_2,
        BOTAN_KASU_2, HAGI_KASU_2, SUSUKI_KASU_2, KIKU_KASU_2, MOMIJI_KASU_2, KIRI_KASU_2,
        KIRI_KASU_3}, {},
       "カス札24枚と菊に盃のうち任意の10枚で成立します"},
      {HANA_MI, "花見", 2, 5, false, 1,
       {KIKU_SAKADUKI, SAKURA_MAKU}, {},
       "菊に盃と桜に幕の2枚で成立します\n"
       "ルールによっては成立しない場合もあります"},
      {TUKI_MI, "月見", 2, 5, false, 1,
       {KIKU_SAKADUKI, SUSUKI_TUKI}, {},
       "菊に盃と芒に月の2枚で成立します\n"
       "ルールによっては成立しない場合もあります"},
      {KUTTUKI, "くっつき", 8, 6, false, 0,
       {MATU_TURU, MATU_AKA_TAN, UME_UGUISU, UME_AKA_TAN, SAKURA_MAKU, SAKURA_AKA_TAN,
        FUJI_HOTOTOGIS, FUJI_TAN}, {},
       "手札にて同じ月の札が2枚ずつ4組ある場合に成立します\n"
       "ルールによっては成立しない場合もあります"},
      {TE_SHI, "手四", 4, 6, false, 0,
       {MATU_TURU, MATU_AKA_TAN, MATU_KASU_1, MATU_KASU_2}, {},
       "手札にて同じ月の札が4枚ある場合に成立します\n"
       "ルールによっては成立しない場合もあります"},
  };
  // clang-format on
  return catalogue;
}

std::string_view YakuManager::YAKU_UNIT_NAME(YakuType type) {
  // The types named here are those whose row has canAddPoint set; the two must change together.
  // The views point at string literals, so callers may keep them.
  switch (type) {
    case AKA_AO_TAN:
    case AKA_TAN:
    case AO_TAN:
    case TAN:
      return "タン";
    case TANE:
      return "タネ";
    case KASU:
      return "カス";
    default:
      return "";
  }
}

}  // namespace game
