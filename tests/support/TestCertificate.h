/*
 * Makes a P-256 key and a certificate signed with that same key, then stores both as PEM files in
 * the given directory. All the work happens in the constructor, which throws std::runtime_error
 * when a checked step fails, so an existing object has both files written. The accessors just hand
 * out the paths.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace testing_support {

// A fresh self-signed certificate with its private key, written as PEM files: what a loopback https
// server presents, and the CA file a client must be given to trust it. It is made for 127.0.0.1
// unless another host name is given.
class TestCertificate {
public:
    explicit TestCertificate(const std::filesystem::path& dir, const std::string& host = "127.0.0.1")
        : cert_(dir / "cert.pem"), key_(dir / "key.pem") {
        // The deleters release both OpenSSL objects on every way out, the throws included.
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
        if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
        // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        // Valid from a minute ago, which tolerates a slightly slow clock, until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
        X509_set_issuer_name(cert.get(), name);
        const bool isAddress = host.find_first_not_of("0123456789.") == std::string::npos;
        AddExtension(cert.get(), NID_subject_alt_name, (isAddress ? "IP:" : "DNS:") + host);
        AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
        // Signing comes last because the signature covers all the fields and extensions set above.
        if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign the test certificate");
        Write(cert_, [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
        Write(key_, [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    }

    const std::filesystem::path& CertFile() const { return cert_; }
    const std::filesystem::path& KeyFile() const { return key_; }

private:
    static void AddExtension(X509* cert, int nid, const std::string& value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // The certificate is its own issuer, so it fills both roles.
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        if (!extension || X509_add_ext(cert, extension, -1) == 0) throw std::runtime_error("cannot extend the test certificate");
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }
    template <class WriteFn>
    static void Write(const std::filesystem::path& file, WriteFn write) {
        FILE* f = std::fopen(file.c_str(), "w");
        // The file is closed before the result is judged, so a failed write does not leave it
        // open.
        const bool written = f && write(f) == 1;
        if (f) std::fclose(f);
        if (!written) throw std::runtime_error("cannot write " + file.string());
    }

    std::filesystem::path cert_;
    std::filesystem::path key_;
};

}  // namespace testing_support
