/*
 * Runs an HTTP or HTTPS server inside the test program and hands its GET and POST requests to one
 * handler. The constructor sets up the routes, binds a port, and starts a thread that listens. It
 * then waits for the server to run, so that a test can connect as soon as it has the object.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include "support/eventually.h"

namespace torvane {
namespace {

std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server's TLS context takes its own references to both, so the local owners may let go on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler, Security security)
    : server_(security == Security::None ? std::make_unique<httplib::Server>() : selfSignedServer()) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& out) {
        const Response response =
            handler({request.method, request.path, {request.params.begin(), request.params.end()}});
        out.status = response.status;
        out.set_content(response.body, "application/octet-stream");
        if (!response.location.empty()) out.set_header("Location", response.location);
    };
    // The server's own reading of a form stops at 8 KB, which is less than a save record.
    const auto serveForm = [serve](httplib::Request request, httplib::Response& out,
                                   const httplib::ContentReader& read) {
        std::string form;
        // The comma expression appends the piece and then yields true, which asks for the next
        // one.
        read([&](const char* bytes, std::size_t length) { return form.append(bytes, length), true; });
        httplib::detail::parse_query_text(form, request.params);
        serve(request, out);
    };
    server_->Get(".*", serve).Post(".*", serveForm).set_keep_alive_max_count(1);

    // Binding comes before the thread starts, so the port is already known when the URL is put
    // together.
    const int port = server_->bind_to_any_port("127.0.0.1");
    url_ = (security == Security::None ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    eventually([this] { return server_->is_running(); });
}

LoopbackServer::~LoopbackServer() {
    // This makes listen_after_bind return. The listener is declared last and so destroyed first,
    // and its join would otherwise wait for ever.
    server_->stop();
}

}  // namespace torvane
