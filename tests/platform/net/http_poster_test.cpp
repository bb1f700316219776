#include <gtest/gtest.h>

#include "platform/net/http_poster.h"
#include "support/loopback_receiver.h"

namespace platform::net {
namespace {

using testing_support::LoopbackReceiver;

HttpPostRequest Request(const std::string& url, std::string body = "{}") {
    return {url, {"Content-Type: application/json", "X-Test: yes"}, std::move(body)};
}

TEST(HttpPosterTest, APostArrivesWithItsPathHeadersAndBody) {
    LoopbackReceiver receiver;
    HttpPoster poster;
    ASSERT_TRUE(poster.Post(Request(receiver.url() + "/prefix/api/thing", R"({"a":1})")));
    poster.Drain(5.0);
    ASSERT_EQ(receiver.requests().size(), 1u);
    const auto request = receiver.requests()[0];
    EXPECT_EQ(request.path, "/prefix/api/thing");
    EXPECT_EQ(request.headers.at("X-Test"), "yes");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.body, R"({"a":1})");
    EXPECT_EQ(poster.stats().answered, 1u);
    EXPECT_EQ(poster.stats().lastStatus, 200);
}

TEST(HttpPosterTest, ARefusedUrlIsNeverSent) {
    HttpPoster poster;
    EXPECT_FALSE(poster.Post(Request("http://api.studio.example/x")));
    EXPECT_EQ(poster.stats().refused, 1u);
    EXPECT_TRUE(poster.idle());
}

TEST(HttpPosterTest, ASilentReceiverNeitherHoldsAFrameNorOutlastsTheTimeOut) {
    LoopbackReceiver receiver(/*silent=*/true);
    HttpPostOptions options;
    options.totalTimeoutMs = 300;
    HttpPoster poster(options);
    poster.Post(Request(receiver.url() + "/x"));
    poster.Pump();
    EXPECT_EQ(poster.inFlight(), 1u) << "a pump must not wait for the answer";
    poster.Drain(5.0);
    EXPECT_TRUE(poster.idle());
    EXPECT_EQ(poster.stats().failed, 1u);
    EXPECT_EQ(poster.stats().answered, 0u);
}

TEST(HttpPosterTest, APortWithoutListenerCountsAFailure) {
    LoopbackReceiver receiver;
    HttpPoster poster;
    poster.Post(Request(receiver.RefusingUrl() + "/x"));
    poster.Pump();
    poster.Drain(5.0);
    EXPECT_EQ(poster.stats().failed, 1u);
    EXPECT_FALSE(poster.stats().lastError.empty());
}

TEST(HttpPosterTest, AFullQueueDropsItsOldestRequests) {
    LoopbackReceiver receiver;
    HttpPostOptions options;
    options.maxInFlight = 1;
    options.maxWaiting = 2;
    HttpPoster poster(options);
    for (int i = 0; i < 5; ++i) poster.Post(Request(receiver.url() + "/x", std::to_string(i)));
    EXPECT_EQ(poster.stats().dropped, 3u);
    EXPECT_EQ(poster.waiting(), 2u);
    poster.Drain(5.0);
    const auto requests = receiver.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "3");
    EXPECT_EQ(requests[1].body, "4");
}

}  // namespace
}  // namespace platform::net
