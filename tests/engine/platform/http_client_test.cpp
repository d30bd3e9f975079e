#include "engine/platform/http_client.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "support/server/https_server.h"

namespace engine {
namespace {

using support::HttpsServer;
using support::Reply;

std::optional<std::string> Post(const HttpsServer& server, const HttpClient::Form& form = {}) {
    HttpClient client({.caFile = server.CertificateFile()});
    const auto response = client.PostForm(server.Url(), form);
    for (; client.IsBusy(); std::this_thread::yield()) client.Poll();
    EXPECT_TRUE(response->isDone);
    return response->body;
}

TEST(HttpClient, FieldsArriveUnchanged) {
    const HttpClient::Form form = {{"data", "a+b/c== &d=%41\t火"}, {"empty", ""}, {"large", std::string(300'000, '+')}};
    const HttpsServer server("/", [&](const auto& received) { return Reply{received == form ? "same" : "changed"}; });
    EXPECT_EQ(Post(server, form), "same");
}

TEST(HttpClient, PassesErrorPagesOnAndFollowsNoRedirect) {
    for (const int status : {500, 307}) {
        std::atomic<int> requests = 0;
        const HttpsServer server("/", [&](const auto&) { return ++requests, Reply{"page", status}; });
        EXPECT_EQ(Post(server), "page");
        EXPECT_EQ(requests, 1);
    }
}

TEST(HttpClient, GivesUpOnAnAnswerAboveEightMegabytes) {
    const HttpsServer server("/", [](const auto& form) { return Reply{std::string(std::stoi(form.at("size")), 'x')}; });
    EXPECT_TRUE(Post(server, {{"size", "8388608"}}).has_value());
    EXPECT_FALSE(Post(server, {{"size", "8388609"}}).has_value());
}

TEST(HttpClient, LettingGoOfTheResponseCancelsTheRequest) {
    const HttpsServer server("/", [](const auto&) { return Reply{.delivery = Reply::Delivery::Stall}; });
    HttpClient client({.caFile = server.CertificateFile()});
    auto response = client.PostForm(server.Url(), {});
    client.Poll();
    EXPECT_TRUE(client.IsBusy());
    response.reset();
    client.Poll();
    EXPECT_FALSE(client.IsBusy());
}

}  // namespace
}  // namespace engine
