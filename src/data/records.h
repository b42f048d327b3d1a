#pragma once

#include "data/asset_bundle_data.h"

/// Short ways to the saved records.
namespace data {

inline KkDataManager& Records() { return KkDataManager::instance(); }
/// The pictures that the player has won.
inline KkCollectionData& Owned() { return Records().collectionData(); }

}  // namespace data
