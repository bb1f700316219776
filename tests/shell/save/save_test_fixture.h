#pragma once
// A temporary data folder and a fresh settings store installed for one test.

#include <gtest/gtest.h>

#include <memory>

#include "platform/storage/settings_store.h"
#include "platform/storage/storage_test_folder.h"

namespace save_test {

class SaveTest : public testing::Test {
protected:
    void SetUp() override {
        _settings = std::make_unique<platform::SettingsStore>(folder / "settings.json");
        platform::SettingsStore::SetCurrent(_settings.get());
    }
    void TearDown() override { platform::SettingsStore::SetCurrent(nullptr); }

    platform::SettingsStore& settings() { return *_settings; }

    storage_test::ScopedDataFolder folder;

private:
    std::unique_ptr<platform::SettingsStore> _settings;
};

}  // namespace save_test
