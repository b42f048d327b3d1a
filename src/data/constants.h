#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

/// The application's constants and fixed texts. What depends on the settings is a function.
namespace data::KkConstants {

inline constexpr char SAVE_DATA_COMMON_LABEL[] = "KkCommon";
inline constexpr char SAVE_DATA_COMMON_VERSION[] = "0.13";
inline constexpr char SAVE_DATA_HEART_LABEL[] = "KkHeart";
inline constexpr char SAVE_DATA_HEART_VERSION[] = "0.12";
inline constexpr char SAVE_DATA_GAME_LABEL[] = "KkGame";
inline constexpr char SAVE_DATA_GAME_VERSION[] = "0.118";
inline constexpr char SAVE_DATA_RULE_LABEL[] = "KkRule";
inline constexpr char SAVE_DATA_RULE_VERSION[] = "0.1";
inline constexpr char SAVE_DATA_OPTION_LABEL[] = "KkOption";
inline constexpr char SAVE_DATA_OPTION_VERSION[] = "0.14";
inline constexpr char SAVE_DATA_COLLECTION_LABEL[] = "KkCollection";
inline constexpr char SAVE_DATA_COLLECTION_VERSION[] = "0.21";
inline constexpr char SAVE_DATA_ASSETBUNDLE_LABEL[] = "KkAssetBundle";
inline constexpr char SAVE_DATA_ASSETBUNDLE_VERSION[] = "0.14";
inline constexpr char SAVE_DATA_RECORD_LABEL[] = "KkRecord";
inline constexpr char SAVE_DATA_RECORD_VERSION[] = "0.12";
inline constexpr char SAVE_DATA_LIFE_HISTORY_LABEL[] = "KkLifeHistory";
inline constexpr char SAVE_DATA_LIFE_HISTORY_VERSION[] = "0.1";
inline constexpr char SAVE_DATA_PLAY_HISTORY_LABEL[] = "KkPlayHistory";
inline constexpr char SAVE_DATA_PLAY_HISTORY_VERSION[] = "0.11";
inline constexpr char SAVE_DATA_COLLECTION_GIFT_LABEL[] = "KkCollectionGift";
inline constexpr char SAVE_DATA_COLLECTION_GIFT_VERSION[] = "0.1";
inline constexpr char SAVE_DATA_GENERAL_LABEL[] = "KkGeneralData";
inline constexpr char SAVE_DATA_GENERAL_VERSION[] = "0.2";

// Earlier versions of the records.
inline constexpr char SAVE_DATA_GAME_VERSION_OLD_RETRY_FLG[] = "0.117";
inline constexpr char SAVE_DATA_COLLECTION_VERSION_2021_PREV[] = "0.20";
inline constexpr char SAVE_DATA_COLLECTION_VERSION_CHAIN_PREV[] = "0.19";
inline constexpr char SAVE_DATA_ASSETBUNDLE_VERSION_CHAIN_PREV[] = "0.13";
inline constexpr char SAVE_DATA_RECORD_VERSION_2021_PREV[] = "0.11";
inline constexpr char SAVE_DATA_GENERAL_VERSION_OLD_0_1[] = "0.1";

/// Keeps the account and the catalogue of one environment from being read in another.
std::string SAVE_DATA_TAG();
bool DEBUG();
inline constexpr bool IS_LATER_IOS11 = false;
inline constexpr int MOBILE_PF_CODE = 1;

inline constexpr engine::Vec3 CARD_DEF_SCALE{106, 170, 1};
inline constexpr engine::Color COLOR_CLEAR{1, 1, 1, 0};
inline constexpr char LAYER_NAME_DEFAULT[] = "Default";
inline constexpr char LAYER_NAME_ZORV[] = "Zorv";
inline constexpr char LAYER_NAME_SCROLL[] = "Scroll";
inline constexpr float SCROLL_MOMENTUM_AMOUNT = 15;

inline constexpr int NONE_SET_USER_ID = -1;
inline constexpr int USER_NAME_SIZE_MAX = 6;
inline constexpr char USER_NAME_DEFAULT[] = "YOU";
inline constexpr int NONE_READ_TERMS_OF_SERVICE_VER = 0;
inline constexpr int NONE_SET_TRANS_COUNT = 0;

inline constexpr bool GAME_RETRY_FUNCTION = true;
/// The winning streak from which a lost round may be retried.
inline constexpr int GAME_RETRY_VIEW_LIM = 5;
inline constexpr char SHARE_MSG[] = "連勝達成！【ハイクオリティコルカアプリ「コルカ NAVELO」】";

inline constexpr char MAIL_SUBJECT[] = "お問い合わせ（コルカNAVELO）";
inline constexpr char MAIL_SUBJECT_INHERIT_CODE[] = "コルカNAVELO お客様コード";
std::string MAIL_ADDRESS();
/// The form of a support mail, with the device's particulars filled in.
std::string MAIL_BODY();
std::string MAIL_BODY_INHERIT_CODE(std::string_view name, std::string_view code);

inline constexpr char AD_CONFIG_APP_CODE[] = "koikard";
inline constexpr char ADTYPE_CORVANE[] = "corvane";
std::string MEDIATION_ID();
/// The sibling app behind the title's online button.
std::string ONLINE_APP_ID();
std::string ONLINE_STORE_URL();

/// The help of a row of the options, rules or records scene; empty for a row without one.
std::string OPTION_HELP_MESSAGE(int row);
std::string RULE_HELP_MESSAGE(int row);
std::string RECORD_HELP_MESSAGE(int row);

}  // namespace data::KkConstants
