#include "platform/audio/audio_output.h"

#include <dlfcn.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace platform {
namespace {

// A run whose audio driver makes no sound opens no output and never loads the mixer, nor the
// codec libraries it pulls in.
TEST(AudioOutputTest, TheDummyDriverOpensNoOutputAndLoadsNoMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioOutput::OpenResult opened = AudioOutput::TryOpen();
    EXPECT_EQ(opened.output, nullptr);
    EXPECT_EQ(opened.error, "the dummy audio driver makes no sound");
    EXPECT_EQ(AudioOutput::Current(), nullptr);
    EXPECT_EQ(dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
}  // namespace platform
