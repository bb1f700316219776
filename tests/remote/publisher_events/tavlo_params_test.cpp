/*
 * Checks that a parameter set caps how many values of one kind it stores and that its JSON leaves
 * the custom string out.
 */
#include <gtest/gtest.h>

#include "remote/publisher_events/tavlo_params.h"

namespace Game {
namespace {

TEST(TavloParamsTest, EachKindHoldsFourValuesAndAFullKindKeepsItsValues) {
    TavloParams params;
    // The fifth key, e, finds four strings stored and is dropped, so d stays last.
    for (const char* key : {"a", "b", "c", "d", "e"}) params.Set(key, key);
    params.Set("a", "replaced in a full set");  // dropped too
    params.Set("n", 1).Set("n", 2);             // replaced: the set is not full
    params.Set("x", 0.5);
    ASSERT_EQ(params.stringVals().size(), 4u);
    EXPECT_EQ(params.stringVals()[0].second, "a");
    EXPECT_EQ(params.stringVals()[3].first, "d");
    ASSERT_EQ(params.intVals().size(), 1u);
    EXPECT_EQ(params.intVals()[0].second, 2);
    // Ints come first, then floats, then strings, though the strings were set first.
    EXPECT_EQ(params.ConvertToParams().dump(), R"({"n":2,"x":0.5,"a":"a","b":"b","c":"c","d":"d"})");
}

TEST(TavloParamsTest, CustomDataIsKeptButNeverSent) {
    TavloParams params = TavloParams::New().CustomString("note").Set("k", "v");
    EXPECT_EQ(params.customData(), "note");
    EXPECT_EQ(params.ConvertToParams().dump(), R"({"k":"v"})");
}

}  // namespace
}  // namespace Game
