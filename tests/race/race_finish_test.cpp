// Places at the race finish: the balls that cross in the same frame take their slots by
// distance past the line, then by racer order, whatever order their contacts came in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/level/finish_order.h"

namespace {

struct Ball : Game::FinishCrossing {
    std::string name;
};

std::vector<std::string> PlacesOf(std::vector<Ball> crossings) {
    Game::SortIntoFinishOrder(crossings);
    std::vector<std::string> names;
    for (const Ball& ball : crossings) names.push_back(ball.name);
    return names;
}

Ball B(const char* name, float past, int order) {
    Ball ball;
    ball.name = name;
    ball.distancePastLine = past;
    ball.racerOrder = order;
    return ball;
}

TEST(FinishOrder, SameFrameFinishersArePlacedByDistancePastTheLineThenRacerOrder) {
    struct Case {
        const char* what;
        std::vector<Ball> arrivals;
        std::vector<std::string> places;
    } cases[] = {
        {"farther past the line first", {B("player", 0.1f, 0), B("r1", 0.4f, 1)}, {"r1", "player"}},
        {"a tie goes to the lower racer order (the player is 0)",
         {B("r2", 0.3f, 2), B("r1", 0.3f, 1), B("player", 0.3f, 0)},
         {"player", "r1", "r2"}},
        {"mixed", {B("r3", 0.2f, 3), B("r1", 0.2f, 1), B("r2", 0.5f, 2), B("player", 0.0f, 0)},
         {"r2", "r1", "r3", "player"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacesOf(c.arrivals), c.places) << c.what;
        std::vector<Ball> reversed(c.arrivals.rbegin(), c.arrivals.rend());
        EXPECT_EQ(PlacesOf(reversed), c.places) << c.what << " (contacts in the other order)";
    }
}

}  // namespace
