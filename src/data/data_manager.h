#pragma once

#include <array>
#include <memory>

#include "data/save_manager.h"

namespace data {

class KkAssetBundleData;
class KkCollectionData;
class KkCollectionGiftData;
class KkCommonData;
class KkGameData;
class KkGeneralData;
class KkHeartData;
class KkLifeHistoryData;
class KkOptionData;
class KkPlayHistoryData;
class KkRecordData;
class KkRuleData;

/// The way to every local record. Each is built and loaded on first access and stays the same
/// object for the whole launch. Change a record, then call its `OnSave`.
class KkDataManager {
 public:
  class KkDataListener {
   public:
    virtual ~KkDataListener() = default;
    virtual void OnLoad() = 0;
    virtual void OnSave() = 0;
    /// Deletes the stored keys.
    virtual void OnClear() = 0;
    virtual void OnSetDefault() = 0;
  };

  static KkDataManager& instance();

  KkCommonData& commonData();
  KkHeartData& heartData();
  KkGameData& gameData();
  KkRuleData& ruleData();
  KkOptionData& optionData();
  KkCollectionData& collectionData();
  KkAssetBundleData& assetbundleData();
  KkRecordData& recordData();
  KkLifeHistoryData& lifeHistoryData();
  KkPlayHistoryData& playHistoryData();
  KkCollectionGiftData& cillectionGiftData();
  KkGeneralData& generalData();

  /// Resets and stores all twelve. The account and the catalogue are not among them.
  void Init();

 private:
  template <class Record>
  Record& Loaded(int slot);

  std::array<std::unique_ptr<KkDataListener>, 12> slots;
};

/// The base of the registry's records. Only the registry constructs them and none can be copied, so
/// the record that is saved is always the one that everybody reads.
class LocalRecord : public KkDataManager::KkDataListener, public SaveManager::SaveDataListener {
 public:
  void OnLoad() override { SaveManager::Load(label, version, *this); }
  void OnSave() final { SaveManager::Save(label, version, *this); }
  void OnClear() final { SaveManager::Delete(label); }
  void OnSetDefault() override = 0;

 protected:
  LocalRecord(const char* label, const char* version) : label(label), version(version) {}

 private:
  const char* label;
  const char* version;
};

}  // namespace data
