// Web sites on 127.0.0.1 for the connectivity tests: plain and TLS servers (cpp-httplib) that
// answer every GET with a fixed status and body, and the certificates they need, made with
// OpenSSL when the test runs: a test authority, a server certificate it signs for 127.0.0.1, one it
// signs for another host name, and one from an authority nobody trusts.
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace game::testing {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

/// A key and the certificate for it.
struct Identity {
    Key key;
    Cert cert;
};

inline void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

inline void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

/// A certificate for `commonName`, signed by `issuer` (itself when null). `altName` is the
/// subjectAltName of a server certificate ("IP:127.0.0.1"); empty makes an authority.
inline Identity MakeIdentity(const std::string& commonName, const Identity* issuer,
                             const std::string& altName) {
    Identity made{Key(EVP_EC_gen("P-256")), Cert(X509_new())};
    Require(made.key && made.cert, "allocation");
    X509* cert = made.cert.get();
    static long serial = 1;
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, made.key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    X509* signer = issuer != nullptr ? issuer->cert.get() : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (altName.empty()) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_subject_alt_name, altName.c_str());
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    }
    AddExtension(cert, signer, NID_authority_key_identifier, "keyid:always");
    EVP_PKEY* signingKey = issuer != nullptr ? issuer->key.get() : made.key.get();
    Require(X509_sign(cert, signingKey, EVP_sha256()) > 0, "signature");
    return made;
}

/// Writes `cert` as PEM to `path`.
inline void WritePem(const X509* cert, const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    Require(file != nullptr, "CA file");
    const bool written = PEM_write_X509(file, cert) == 1;
    std::fclose(file);
    Require(written, "PEM");
}

/// A site on 127.0.0.1 answering every GET with `status` and `body`; TLS when `identity` is given.
class LoopbackSite {
public:
    LoopbackSite(int status, std::string body, const Identity* identity = nullptr)
        : server_(identity != nullptr
                      ? std::unique_ptr<httplib::Server>(std::make_unique<httplib::SSLServer>(
                            identity->cert.get(), identity->key.get()))
                      : std::make_unique<httplib::Server>()),
          scheme_(identity != nullptr ? "https" : "http") {
        server_->Get(".*", [status, body = std::move(body)](const httplib::Request&,
                                                            httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/plain");
        });
        server_->set_keep_alive_max_count(1);  // close each connection: stop() need not wait
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("LoopbackSite: could not listen on 127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only ends a loop that has begun.
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackSite() {
        server_->stop();
        thread_.join();
    }
    LoopbackSite(const LoopbackSite&) = delete;
    LoopbackSite& operator=(const LoopbackSite&) = delete;

    std::string Url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace game::testing
