#pragma once
// Installs an empty remote configuration for one test and starts from empty read caches,
// as a fresh process would.

#include <gtest/gtest.h>

#include "platform/services/remote/remote_config.h"
#include "remote/publisher_extension.h"

namespace Game {

class RemoteReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RemoteConfig::SetCurrent(&_config);
        PublisherExtension::ResetCachesForTesting();
    }
    void TearDown() override {
        PublisherExtension::ResetCachesForTesting();
        platform::RemoteConfig::SetCurrent(nullptr);
    }

    platform::RemoteConfig _config;
};

}  // namespace Game
