/*
 * Hands out one shared store, reached through the engine's singleton holder.
 */
#include "data/flash_data.h"

#include "engine/runtime.h"

namespace data {

KkFlashData& KkFlashData::instance() { return engine::Singleton<KkFlashData>(); }

}  // namespace data
