/*
 * Posts forms over HTTPS with libcurl's multi interface, on the caller's thread and without
 * waiting for the network. PostForm loads the library on first use, puts a Transfer into the list
 * of running ones and hands out its shared response. The request then moves only when Poll calls
 * Advance, which lets curl work, finishes the transfers it reports, gives up on stalled or late
 * ones, and drops those that are done or whose response nobody else holds. A failed request ends
 * with `isDone` set and no body.
 */
#include "engine/platform/http_client.h"

#include <list>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "engine/platform/late_library.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// The network library, loaded at the first request: a start without one does not wait for it and all it needs.
struct Curl {
    // The types come from curl's header, but the program does not link to the functions. One that
    // is needed later has to be added both here and in Load.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOpt;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;

    /// Null when the library is missing.
    static const Curl* Load() {
        // Tried once: a missing library is remembered, and later calls answer null at once.
        static const std::optional<Curl> loaded = OpenLateLibrary<Curl>("libcurl.so.4", [](Curl& curl, auto find) {
            find(curl.globalInit, "curl_global_init");
            find(curl.globalCleanup, "curl_global_cleanup");
            find(curl.easyInit, "curl_easy_init");
            find(curl.easySetOpt, "curl_easy_setopt");
            find(curl.easyGetInfo, "curl_easy_getinfo");
            find(curl.easyCleanup, "curl_easy_cleanup");
            find(curl.multiInit, "curl_multi_init");
            find(curl.multiAddHandle, "curl_multi_add_handle");
            find(curl.multiRemoveHandle, "curl_multi_remove_handle");
            find(curl.multiPerform, "curl_multi_perform");
            find(curl.multiInfoRead, "curl_multi_info_read");
            find(curl.multiCleanup, "curl_multi_cleanup");
            find(curl.slistAppend, "curl_slist_append");
            find(curl.slistFreeAll, "curl_slist_free_all");
        });
        return loaded ? &*loaded : nullptr;
    }
};

std::string EncodeForm(const HttpClient::Form& form) {
    std::string body;
    // The fields a = "1 2" and b = "x" give a=1%202&b=x, in the map's order by name.
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + EscapeUri(name) + "=" + EscapeUri(value);
    return body;
}

/// One request, which belongs to the multi handle for as long as it lives.
class Transfer {
public:
    Transfer(const Curl& curl, CURLM* multi, const std::string& url, const HttpClient::Form& form,
             const HttpOptions& options)
        : curl(curl), multi(multi), options(options) {
        // A constructor that throws gets no destructor call, so the headers are freed by hand.
        if (!easy) {
            curl.slistFreeAll(headers);
            throw std::runtime_error("A request could not be made");
        }
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        // The encoded body is a temporary, so curl must copy it; CURLOPT_POSTFIELDS would keep a
        // dangling pointer.
        Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
        Set(CURLOPT_HTTPHEADER, headers);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, here and as CURLOPT_PRIVATE, so a Transfer must not move in
        // memory. It cannot be copied, and the std::list that holds it leaves its elements in
        // place.
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name lookup to end.
        if (!options.caFile.empty()) {
            Set(CURLOPT_CAINFO, options.caFile.c_str());
            // Without this, curl's default certificate folder could be trusted as well.
            Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        curl.multiAddHandle(multi, easy);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The order matters: the handle leaves the multi handle before its cleanup, and the
        // headers outlast the handle that uses them.
        curl.multiRemoveHandle(multi, easy);
        curl.easyCleanup(easy);
        curl.slistFreeAll(headers);
    }

    void Finish(bool succeeded) {
        response->isDone = true;
        if (succeeded) response->body = std::move(received);
    }

    /// Whether the server answered, with a status of 2xx.
    bool IsAnswered(CURLcode result) const {
        long status = 0;
        curl.easyGetInfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division: 204 gives 2 and passes, 302 gives 3 and fails.
        return result == CURLE_OK && status / 100 == 2;
    }

    void GiveUpIfStalledOrLate() {
        curl_off_t sent = 0;
        curl.easyGetInfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        const size_t moved = static_cast<size_t>(sent) + received.size();
        const Clock::time_point now = Clock::now();
        if (moved != std::exchange(bytesMoved, moved)) lastProgress = now;
        // With the default 15 and 30 seconds, a server that sends a byte every 10 seconds renews
        // its patience each time, yet is given up once 30 have passed.
        const bool isOverdue = now - lastProgress > options.patience || now - started > options.deadline;
        if (!response->isDone && isOverdue) Finish(false);
    }

    // A count of one means that only this transfer still holds the response, so the caller has let
    // go of it.
    bool IsOver() const { return response->isDone || response.use_count() == 1; }

    const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The curl function is variadic and converts nothing: numbers must come as long, hence 1L,
        // and null as a typed pointer.
        curl.easySetOpt(easy, option, value);
    }

    static size_t Receive(char* data, size_t, size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // An answer other than `size` makes curl fail the transfer, so an oversized body is not
        // delivered in part.
        if (self.received.size() + size > self.options.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        self.received.append(data, size);
        return size;
    }

    const Curl& curl;
    CURLM* multi;
    // A copy, so a change to HttpClient::options affects later requests only.
    HttpOptions options;
    /// Sends the body at once, without asking the server first.
    curl_slist* headers = curl.slistAppend(nullptr, "Expect:");
    CURL* easy = curl.easyInit();
    std::string received;
    size_t bytesMoved = 0;
    const Clock::time_point started = Clock::now();
    Clock::time_point lastProgress = started;
};

}  // namespace

class HttpClient::Transfers {
public:
    explicit Transfers(const Curl& curl) : curl(curl) {
        curl.globalInit(CURL_GLOBAL_DEFAULT);
        multi = curl.multiInit();
    }

    ~Transfers() {
        // Each transfer detaches itself from the multi handle as it dies, so they must go before
        // that handle does.
        running.clear();
        curl.multiCleanup(multi);
        curl.globalCleanup();
    }

    void Advance() {
        int count = 0;
        curl.multiPerform(multi, &count);
        while (const CURLMsg* message = curl.multiInfoRead(multi, &count)) {
            Transfer* transfer = nullptr;
            curl.easyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(transfer->IsAnswered(message->data.result));
        }
        for (Transfer& transfer : running) transfer.GiveUpIfStalledOrLate();
        // Transfers leave the list only now, after the messages that refer to their handles have
        // been read.
        running.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    }

    const Curl& curl;
    CURLM* multi;
    std::list<Transfer> running;
};

HttpClient::HttpClient(HttpOptions options) : options(std::move(options)) {}
// Defined here, where Transfers is complete, as unique_ptr needs in order to delete it.
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpResponse> HttpClient::PostForm(const std::string& url, const Form& form) {
    const auto failed = [] { return std::make_shared<HttpResponse>(HttpResponse{.isDone = true}); };
    if (url.empty()) return failed();
    // A release without a server never pays for starting the network library.
    if (!transfers) {
        const Curl* curl = Curl::Load();
        if (!curl) return failed();
        transfers = std::make_unique<Transfers>(*curl);
    }
    return transfers->running.emplace_back(transfers->curl, transfers->multi, url, form, options).response;
}

void HttpClient::Poll() {
    if (IsBusy()) transfers->Advance();
}

bool HttpClient::IsBusy() const {
    return transfers && !transfers->running.empty();
}

std::string EscapeUri(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        // A char may be negative, and shifting it would index outside DIGITS. Byte 195 becomes
        // %C3: 195 >> 4 is 12 and 195 & 15 is 3.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isLetterOrDigit =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (isLetterOrDigit || letter == '-' || letter == '.' || letter == '_' || letter == '~') {
            escaped += letter;
        } else {
            escaped += '%';
            escaped += DIGITS[byte >> 4];
            escaped += DIGITS[byte & 15];
        }
    }
    return escaped;
}

}  // namespace engine
