/*
 * Owns the player's records, one slot each, and creates and loads a record the first time its
 * accessor is called. Later calls return the same object, so a change made through one reference
 * is seen through the others. Init resets all of them in a fixed order.
 */
#include "data/data_manager.h"

#include "data/asset_bundle_data.h"
#include "data/collection_data.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"
#include "data/option_data.h"
#include "data/record_data.h"
#include "engine/runtime.h"

namespace data {

KkDataManager& KkDataManager::instance() { return engine::Singleton<KkDataManager>(); }

template <class Record>
Record& KkDataManager::Loaded(int slot) {
  if (!slots[slot]) {
    // In its slot first: a record that is loading may reach for others, and they for it.
    slots[slot].reset(new Record);
    slots[slot]->OnLoad();
  }
  // The cast is unchecked, so a slot number must belong to one record type.
  return static_cast<Record&>(*slots[slot]);
}

// Each number is used once; a new record needs a free one within slots.
KkCommonData& KkDataManager::commonData() { return Loaded<KkCommonData>(0); }
KkHeartData& KkDataManager::heartData() { return Loaded<KkHeartData>(1); }
KkGameData& KkDataManager::gameData() { return Loaded<KkGameData>(2); }
KkRuleData& KkDataManager::ruleData() { return Loaded<KkRuleData>(3); }
KkOptionData& KkDataManager::optionData() { return Loaded<KkOptionData>(4); }
KkCollectionData& KkDataManager::collectionData() { return Loaded<KkCollectionData>(5); }
KkAssetBundleData& KkDataManager::assetbundleData() { return Loaded<KkAssetBundleData>(6); }
KkRecordData& KkDataManager::recordData() { return Loaded<KkRecordData>(7); }
KkLifeHistoryData& KkDataManager::lifeHistoryData() { return Loaded<KkLifeHistoryData>(8); }
KkPlayHistoryData& KkDataManager::playHistoryData() { return Loaded<KkPlayHistoryData>(9); }
KkCollectionGiftData& KkDataManager::cillectionGiftData() {
  return Loaded<KkCollectionGiftData>(10);
}
KkGeneralData& KkDataManager::generalData() { return Loaded<KkGeneralData>(11); }

void KkDataManager::Init() {
  // The life journal comes after the lives, so it also loses the entries that their reset writes.
  KkDataListener* const records[] = {&commonData(),      &heartData(),          &gameData(),
                                     &ruleData(),        &optionData(),         &collectionData(),
                                     &assetbundleData(), &recordData(),         &lifeHistoryData(),
                                     &playHistoryData(), &cillectionGiftData(), &generalData()};
  // The list above calls each accessor, so every record has been created and loaded before the
  // first one is reset.
  for (KkDataListener* record : records) {
    // The defaults go in first, so OnClear and then OnLoad run on a record that already has them.
    record->OnSetDefault();
    record->OnClear();
    record->OnLoad();
  }
}

}  // namespace data
