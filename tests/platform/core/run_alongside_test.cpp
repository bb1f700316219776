#include "platform/core/run_alongside.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace platform {
namespace {

// Both pieces run, `here` on the calling thread and the other on a helper, and both are done
// when the call returns.
TEST(RunAlongsideTest, RunsBothPiecesTheOneHereOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id hereThread, alongsideThread;
    int here = 0, alongside = 0;
    RunAlongside(
        [&] {
            alongsideThread = std::this_thread::get_id();
            ++alongside;
        },
        [&] {
            hereThread = std::this_thread::get_id();
            ++here;
        });
    EXPECT_EQ(here, 1);
    EXPECT_EQ(alongside, 1);
    EXPECT_EQ(hereThread, caller);
    EXPECT_NE(alongsideThread, caller);
}

// A failure on either side reaches the caller once both have finished; the other side still
// runs to its end.
TEST(RunAlongsideTest, AFailureOfEitherPieceIsRethrownAfterBothFinished) {
    struct Case {
        bool hereFails;
        bool alongsideFails;
        const char* expected;  // what the caller catches
    };
    const Case cases[] = {
        {false, true, "alongside"},
        {true, false, "here"},
        {true, true, "here"},
    };
    for (const Case& c : cases) {
        bool hereDone = false, alongsideDone = false;
        std::string caught;
        try {
            RunAlongside(
                [&] {
                    alongsideDone = true;
                    if (c.alongsideFails) throw std::runtime_error("alongside");
                },
                [&] {
                    hereDone = true;
                    if (c.hereFails) throw std::runtime_error("here");
                });
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
        EXPECT_EQ(caught, c.expected);
        EXPECT_TRUE(hereDone);
        EXPECT_TRUE(alongsideDone);
    }
}

}  // namespace
}  // namespace platform
