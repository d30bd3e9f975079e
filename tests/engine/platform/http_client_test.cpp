/*
 * Posts forms to a small HTTPS server that each case starts for itself, with an answer made to
 * measure. The tests poll the client until it is idle or its state can be judged, and a response
 * without a body stands for a failure.
 */
#include "engine/platform/http_client.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "support/server/https_server.h"

namespace engine {
namespace {

using support::HttpsServer;
using support::Reply;

using namespace std::chrono_literals;

std::optional<std::string> Post(const HttpsServer& server, const HttpClient::Form& form = {},
                                HttpOptions options = {}) {
    options.caFile = server.CertificateFile();
    HttpClient client(options);
    const auto response = client.PostForm(server.Url(), form);
    // The response is held in a local throughout, as letting go of it would cancel the request.
    for (; client.IsBusy(); std::this_thread::yield()) client.Poll();
    EXPECT_TRUE(response->isDone);
    return response->body;
}

TEST(HttpClient, FieldsArriveUnchanged) {
    // Plus, ampersand, equals and percent signs carry meaning in an encoded form, so they must be
    // sent escaped; a bare plus would be read as a space.
    const HttpClient::Form form = {{"data", "a+b/c== &d=%41\t火"}, {"empty", ""}, {"large", std::string(300'000, '+')}};
    const HttpsServer server("/", [&](const auto& received) { return Reply{received == form ? "same" : "changed"}; });
    EXPECT_EQ(Post(server, form), "same");
}

TEST(HttpClient, AnswersOutside2xxAreFailuresAndNoRedirectIsFollowed) {
    const struct {
        int status;
        std::optional<std::string> body;
    } cases[] = {{200, "1"}, {201, "1"}, {299, "1"}, {301, {}}, {302, {}}, {307, {}},
                 {308, {}},  {404, {}},  {418, {}},  {500, {}}, {503, {}}};
    for (const auto& [status, body] : cases) {
        std::atomic<int> requests = 0;
        const HttpsServer server("/", [&](const auto&) { return ++requests, Reply{"1", status}; });
        EXPECT_EQ(Post(server), body) << status;
        // One request proves that neither a redirect was followed nor a failure tried again.
        EXPECT_EQ(requests, 1) << status;
    }
}

TEST(HttpClient, AnAnswerThatNeverStallsStillEndsByTheDeadline) {
    // Four bytes, 400 ms apart: longer in all than the patience, but never without progress for as long. The
    // patience leaves room for a handshake on a busy machine.
    const HttpsServer server("/", [](const auto&) { return Reply{"slow", 200, Reply::Delivery::Trickle, 400ms}; });
    EXPECT_EQ(Post(server, {}, {.patience = 1500ms, .deadline = 10s}), "slow");
    // The deadline counts the whole request, so it cuts off an answer that is still arriving.
    EXPECT_EQ(Post(server, {}, {.patience = 1500ms, .deadline = 800ms}), std::nullopt);
}

TEST(HttpClient, GivesUpOnAnAnswerAboveEightMegabytes) {
    const HttpsServer server("/", [](const auto& form) { return Reply{std::string(std::stoi(form.at("size")), 'x')}; });
    // 8388608 is 8 * 1024 * 1024: the limit itself still passes, one byte more does not.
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
    // The cancellation takes effect by the next poll, which leaves the client idle although the
    // server still stalls.
    client.Poll();
    EXPECT_FALSE(client.IsBusy());
}

}  // namespace
}  // namespace engine
