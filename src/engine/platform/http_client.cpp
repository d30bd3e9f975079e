#include "engine/platform/http_client.h"

#include <list>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Release {
    void operator()(char* text) const { curl_free(text); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::string EncodeForm(const HttpClient::Form& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + EscapeUri(name) + "=" + EscapeUri(value);
    return body;
}

/// One request, which belongs to the multi handle for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, const HttpClient::Form& form, const HttpOptions& options)
        : multi(multi), options(options) {
        if (!easy) throw std::runtime_error("A request could not be made");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name lookup to end.
        if (!options.caFile.empty()) {
            Set(CURLOPT_CAINFO, options.caFile.c_str());
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Finish(bool succeeded) {
        response->isDone = true;
        if (succeeded) response->body = std::move(received);
    }

    void GiveUpIfStalled() {
        curl_off_t sent = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        const size_t moved = static_cast<size_t>(sent) + received.size();
        if (moved != std::exchange(bytesMoved, moved)) lastProgress = Clock::now();
        if (!response->isDone && Clock::now() - lastProgress > options.patience) Finish(false);
    }

    bool IsOver() const { return response->isDone || response.use_count() == 1; }

    const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.received.size() + size > self.options.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        self.received.append(data, size);
        return size;
    }

    CURLM* multi;
    HttpOptions options;
    /// Sends the body at once, without asking the server first.
    std::unique_ptr<curl_slist, Release> headers{curl_slist_append(nullptr, "Expect:")};
    CURL* easy = curl_easy_init();
    std::string received;
    size_t bytesMoved = 0;
    Clock::time_point lastProgress = Clock::now();
};

}  // namespace

class HttpClient::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() {
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result == CURLE_OK);
        }
        for (Transfer& transfer : running) transfer.GiveUpIfStalled();
        running.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    }

    CURLM* multi;
    std::list<Transfer> running;
};

HttpClient::HttpClient(HttpOptions options) : options(std::move(options)) {}
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpResponse> HttpClient::PostForm(const std::string& url, const Form& form) {
    if (url.empty()) return std::make_shared<HttpResponse>(HttpResponse{.isDone = true});
    // A release without a server never pays for starting the network library.
    if (!transfers) transfers = std::make_unique<Transfers>();
    return transfers->running.emplace_back(transfers->multi, url, form, options).response;
}

void HttpClient::Poll() {
    if (IsBusy()) transfers->Advance();
}

bool HttpClient::IsBusy() const {
    return transfers && !transfers->running.empty();
}

std::string EscapeUri(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, Release> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    if (!escaped) throw std::length_error("A text is too long to be escaped");
    return escaped.get();
}

}  // namespace engine
