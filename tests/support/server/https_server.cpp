/*
 * Serves HTTPS on the loopback address, with a key and certificate made in memory and the
 * certificate also saved as a file for clients. A posted form is read whole and given to the
 * handler, and Parts::Send turns the Reply into a normal, cut, stalled or slow response. Listening
 * has a thread of its own. The `stopped` future links the two sides: slow replies wait on it, and
 * the destructor sets it before it joins that thread.
 */
#include "support/server/https_server.h"

#include <future>
#include <limits>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/scratch_folder.h"

namespace support {
namespace {

// The deleter is a type that converts to the function FREE, so the pointer needs no deleter
// argument.
template <class Value, auto FREE>
using Owned = std::unique_ptr<Value, std::integral_constant<decltype(FREE), FREE>>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

Certificate SelfSigned(const Key& key, const std::string& address) {
    Certificate certificate(X509_new());
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from an hour ago, so a clock that is slightly behind still accepts it, until a day
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Zorvi tests"), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    X509_add_ext(x509, names.get(), -1);
    // Comes last, as the signature covers all the fields set above.
    X509_sign(x509, key.get(), EVP_sha256());
    return certificate;
}

/// httplib refuses a form above 8 KB when it parses one itself, and a backup is larger.
HttpsServer::Form ReadForm(const httplib::ContentReader& read) {
    std::string body;
    // Returning true asks for the next chunk.
    read([&body](const char* data, size_t size) { return body.append(data, size), true; });
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    // The map holds one value for each name, even if the form repeats a field.
    return {fields.begin(), fields.end()};
}

}  // namespace

// Members are built in the order of their declaration, and it matters: the certificate needs the
// key, the server needs both, and `stopped` comes from `stop`.
struct HttpsServer::Parts {
    Parts(std::string path, const std::string& address)
        : path(std::move(path)), certificate(SelfSigned(key, address)) {}

    void Send(const Reply& reply, httplib::Response& response) const {
        // Holds this server thread until the destructor sets `stop`.
        if (reply.delivery == Reply::Delivery::Stall) stopped.wait();
        response.status = reply.status;
        if (reply.status / 100 == 3) response.set_header("Location", path);
        if (reply.delivery == Reply::Delivery::Cut) {
            // Promises the full length but ends after half of it, so a body of 10 bytes stops
            // after 5 and the client can tell that it is incomplete.
            return response.set_content_provider(reply.body.size(), "text/plain",
                                                 [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                                     sink.write(body.data(), body.size() / 2);
                                                     return false;
                                                 });
        }
        if (reply.delivery != Reply::Delivery::Trickle) return response.set_content(reply.body, "text/plain");
        response.set_content_provider(reply.body.size(), "text/plain",
                                      [body = reply.body, pause = reply.pause, stopped = stopped](
                                          size_t offset, size_t, httplib::DataSink& sink) {
                                          if (stopped.wait_for(pause) == std::future_status::ready) return false;
                                          return sink.write(&body[offset], 1);
                                      });
    }

    std::string path;
    ScratchFolder folder;
    Key key{EVP_EC_gen("P-256")};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::promise<void> stop;
    std::shared_future<void> stopped = stop.get_future();
    std::jthread listener;
};

HttpsServer::HttpsServer(std::string path, Handler handler, const std::string& certifiedAddress)
    : parts(std::make_unique<Parts>(std::move(path), certifiedAddress)) {
    const Owned<BIO, BIO_free> file(BIO_new_file(CertificateFile().c_str(), "w"));
    PEM_write_bio_X509(file.get(), parts->certificate.get());

    httplib::SSLServer& server = parts->server;
    server.Post(parts->path, [this, handler](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
        // An exact match: a type with a charset after it gets a 415 too, without reaching the
        // handler.
        const bool isForm = request.get_header_value("Content-Type") == "application/x-www-form-urlencoded";
        parts->Send(isForm ? handler(ReadForm(read)) : Reply{.status = 415}, response);
    });
    // A connection serves many requests, as a handshake costs far more than an answer. One that its client leaves
    // open holds the destructor up for a second at most.
    server.set_keep_alive_max_count(std::numeric_limits<size_t>::max());
    server.set_keep_alive_timeout(1);
    // Without this, small writes may be held back and joined, which would bunch up the bytes of a
    // trickle.
    server.set_tcp_nodelay(true);
    parts->port = server.bind_to_any_port("127.0.0.1");
    if (parts->port < 0) throw std::runtime_error("The stand-in server cannot listen");
    // The port is bound by now, so Url() is already right. The constructor then waits until the
    // server runs, so that clients can connect and stop() has something to stop.
    parts->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    // Must come first: it frees the threads held by stalled and trickling replies, which the
    // listener would otherwise wait for in the join.
    parts->stop.set_value();
    parts->server.stop();
    parts->listener.join();
}

std::string HttpsServer::Url() const {
    return "https://127.0.0.1:" + std::to_string(parts->port) + parts->path;
}

std::string HttpsServer::CertificateFile() const {
    return parts->folder.Path() / "server.pem";
}

}  // namespace support
