/*
 * Makes a fresh P-256 key and a certificate signed with it, then serves HTTPS with both from a
 * background thread on a port the system picks. The constructor returns once the server runs, so
 * Host and Url can be used at once.
 */
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <thread>

namespace support {

// An HTTPS server on loopback whose certificate is signed by its own key, which no system trusts. Its one page
// answers "{}".
class SelfSignedServer {
 public:
  SelfSignedServer() {
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago to an hour ahead, so a handshake right after construction falls
    // within the range.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    server->Get(".*", [](const httplib::Request&, httplib::Response& response) { response.body = "{}"; });
    server->Post(".*", [](const httplib::Request&, httplib::Response& response) { response.body = "{}"; });
    // Binding before the thread starts means that port is set before anything can read it.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
  }
  SelfSignedServer(const SelfSignedServer&) = delete;
  ~SelfSignedServer() { server->stop(); }

  std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
  std::string Url() const { return "https://" + Host() + "/"; }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
  std::unique_ptr<httplib::SSLServer> server;
  int port = 0;
  // Declared last, so it is destroyed, and thereby joined, before the server that its function
  // uses.
  std::jthread thread;
};

}  // namespace support
