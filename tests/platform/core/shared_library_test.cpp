#include "platform/core/shared_library.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The C library is always there; a library or symbol that is not gives a reason naming it,
// and nothing bound.
TEST(SharedLibraryTest, LoadsAndBindsOrSaysWhatIsMissing) {
    std::string error;
    const SharedLibrary libc = SharedLibrary::Open("libc.so.6", error);
    ASSERT_TRUE(libc.open()) << error;
    size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(libc.Bind("strlen", length, error)) << error;
    EXPECT_EQ(length("bounce"), 6u);

    void (*missing)() = reinterpret_cast<void (*)()>(&length);
    EXPECT_FALSE(libc.Bind("bf_no_such_function", missing, error));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(error.find("libc.so.6 lacks bf_no_such_function"), std::string::npos) << error;

    error.clear();
    const SharedLibrary absent = SharedLibrary::Open("libbf-no-such-library.so.9", error);
    EXPECT_FALSE(absent.open());
    EXPECT_NE(error.find("cannot load libbf-no-such-library.so.9"), std::string::npos) << error;
    EXPECT_FALSE(absent.Bind("strlen", length, error));
    EXPECT_EQ(length, nullptr);
}

}  // namespace
}  // namespace platform
