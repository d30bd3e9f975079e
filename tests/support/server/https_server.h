#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace support {

struct Reply {
    enum class Delivery {
        Whole,
        Cut,      ///< The connection drops halfway through the body.
        Stall,    ///< Nothing is ever sent.
        Trickle,  ///< The head at once, then the body a byte at a time, each `pause` after the one before.
    };

    std::string body;
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds pause{};
};

/// A real TLS server on a free loopback port, with a self-signed certificate made on the spot.
class HttpsServer {
public:
    using Form = std::map<std::string, std::string>;
    /// Runs on the server's threads.
    using Handler = std::function<Reply(const Form&)>;

    /// Answers forms posted to `path`. A redirect that it is told to give leads back to that path.
    HttpsServer(std::string path, Handler handler, const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsServer();

    std::string Url() const;
    /// What a client has to trust.
    std::string CertificateFile() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace support
