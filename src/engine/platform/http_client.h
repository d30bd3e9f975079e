#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/system.h"

namespace engine {

struct HttpOptions {
    /// When set, the only certificates that are trusted.
    std::string caFile;
    /// Real time for which a server may leave a request without any progress.
    std::chrono::milliseconds patience = std::chrono::seconds(15);
    /// Real time within which a request must be answered, however steadily its answer comes.
    std::chrono::milliseconds deadline = std::chrono::seconds(30);
    size_t maxBodyBytes = 8 << 20;
};

struct HttpResponse {
    bool isDone = false;
    /// Absent when the connection failed, stalled or ran out of time, when the status was outside 2xx, and when the
    /// body was cut or too large.
    std::optional<std::string> body;
};

/// HTTPS requests that never hold up a frame, and that each end by their deadline. Certificates are always checked,
/// and no redirect is followed.
class HttpClient : public System {
public:
    using Form = std::map<std::string, std::string>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient() override;

    /// A later Poll() fills the response in; letting go of it cancels the request. An empty `url` fails at once.
    std::shared_ptr<const HttpResponse> PostForm(const std::string& url, const Form& form);

    /// Moves the requests along; a world that holds the client does so once a frame.
    void Poll();
    void BeginFrame() override { Poll(); }

    /// Whether a request is under way.
    bool IsBusy() const;

    HttpOptions options;

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers;
};

/// Percent-escapes all but letters, digits and "-._~".
std::string EscapeUri(std::string_view text);

}  // namespace engine
