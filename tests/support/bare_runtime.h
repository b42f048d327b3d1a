#pragma once

#include <map>
#include <string>

#include "base/settings.h"
#include "engine/machine.h"
#include "engine/runtime.h"
#include "support/fake_device.h"

namespace support {

/// Preferences that are only a map, and that remember what a relaunch would find.
class MemoryPreferences final : public engine::Preferences {
 public:
  std::string Get(const std::string& key) const override { return Has(key) ? values.at(key) : ""; }
  bool Has(const std::string& key) const override { return values.contains(key); }
  void Set(const std::string& key, std::string value) override { values[key] = std::move(value); }
  void Delete(const std::string& key) override { values.erase(key); }
  void Flush() override {
    flushed = values;
    ++flushes;
  }

  std::map<std::string, std::string> values, flushed;
  int flushes = 0;
};

/// A clock that stands still until a test moves it. Its local time is UTC+9.
class FixedClock final : public engine::Clock {
 public:
  base::DateTime UtcNow() const override { return utc; }
  base::DateTime LocalNow() const override { return utc + base::kJapanOffset; }

  base::DateTime utc = *base::DateTime::Parse("2026-01-15 03:00:00");
};

/// A runtime with nothing but preferences, a clock and a fake device, for tests of rules and
/// records.
struct BareRuntime {
  explicit BareRuntime(const base::Settings& settings = {},
                       const std::map<std::string, std::string>& stored = {}, uint32_t seed = 1,
                       const std::string& dataFolder = "/nonexistent")
      : phone(std::make_shared<FakePhone>(dataFolder + "/Pictures")),
        runtime(settings, dataFolder, seed) {
    preferences->values = preferences->flushed = stored;
    runtime.Provide<engine::Preferences>(preferences);
    runtime.Provide<engine::Clock>(clock);
    runtime.Provide<engine::Host>(host);
    desktop::ProvidePhoneHelpers(runtime, phone);
  }

  void Step(int count = 1) {
    while (count-- > 0) runtime.Step();
  }

  const std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
  const std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
  const std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  const std::shared_ptr<FakePhone> phone;
  engine::Runtime runtime;
};

}  // namespace support
