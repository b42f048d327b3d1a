#pragma once

#include "engine/runtime.h"

namespace desktop {

/// Installs a stand-in for the SDK of every advert network, all over `AdvertPresenter`.
void ProvideAdvertNetworks(engine::Runtime& runtime);

}  // namespace desktop
