/*
 * Builds a two-level certificate chain with OpenSSL. The constructor makes a key and a self-signed
 * CA certificate and writes only the certificate to disk; `issue` makes a new key for each server
 * and signs its certificate with the CA key held in memory. The helpers in between report failed
 * OpenSSL and file calls through `check`, which throws.
 */
#include "support/collector/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace zandle::test {

// Defined here so that the header needs no OpenSSL types. The object owns both pointers and frees
// them in its destructor.
struct TestCertificates::Keys {
  EVP_PKEY* caKey = nullptr;
  X509* caCert = nullptr;
};

namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

EVP_PKEY* newKey() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  check(key != nullptr, "key generation");
  return key;
}

// The context lets values such as "hash" and "keyid" be computed from the two certificates. The
// subject's public key must therefore be set already, and the issuer must have its key identifier
// before a certificate that refers to it is extended.
void addExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
  check(extension != nullptr, "extension");
  // The certificate takes a copy, at the end of its list, so the extension is freed here.
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

X509* newCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
  X509* cert = X509_new();
  check(cert != nullptr, "certificate");
  // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Valid from an hour ago, so a slightly slow clock still accepts it, until seven days from now.
  // The caller sets the issuer.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                             -1, 0);
  return cert;
}

void writeFile(const std::filesystem::path& path, auto writer) {
  FILE* file = std::fopen(path.c_str(), "wb");
  check(file != nullptr, "opening an output file");
  // The result is held until the file is closed, because `check` may throw.
  const bool ok = writer(file);
  std::fclose(file);
  check(ok, "writing PEM");
}

}  // namespace

TestCertificates::TestCertificates(std::filesystem::path folder, const std::string& commonName)
    : folder_(std::move(folder)), keys_(new Keys) {
  std::filesystem::create_directories(folder_);
  keys_->caKey = newKey();
  X509* ca = newCertificate(keys_->caKey, commonName, 1);
  // Issuer and subject are the same, which makes this a self-signed root.
  X509_set_issuer_name(ca, X509_get_subject_name(ca));
  addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  addExtension(ca, ca, NID_subject_key_identifier, "hash");
  // Signing comes last because the signature covers all fields and extensions. The call gives the
  // signature's size, or 0 on failure.
  check(X509_sign(ca, keys_->caKey, EVP_sha256()) > 0, "signing the CA");
  keys_->caCert = ca;
  writeFile(caFile(), [&](FILE* file) { return PEM_write_X509(file, ca) == 1; });
}

TestCertificates::~TestCertificates() {
  X509_free(keys_->caCert);
  EVP_PKEY_free(keys_->caKey);
  delete keys_;
}

TestCertificates::ServerFiles TestCertificates::issue(const std::string& stem,
                                                      const std::vector<std::string>& subjectAltNames) const {
  // Shared by all instances and raised before use, so the first server certificate has serial 101,
  // apart from the CA's 1.
  static long serial = 100;
  EVP_PKEY* key = newKey();
  X509* cert = newCertificate(key, "zandle test server", ++serial);
  X509_set_issuer_name(cert, X509_get_subject_name(keys_->caCert));
  std::string names;
  for (const auto& name : subjectAltNames) names += (names.empty() ? "" : ",") + name;
  addExtension(cert, keys_->caCert, NID_subject_alt_name, names);
  addExtension(cert, keys_->caCert, NID_basic_constraints, "CA:FALSE");
  addExtension(cert, keys_->caCert, NID_ext_key_usage, "serverAuth");
  addExtension(cert, keys_->caCert, NID_authority_key_identifier, "keyid:always");
  check(X509_sign(cert, keys_->caKey, EVP_sha256()) > 0, "signing a server certificate");
  // The stem "server" gives server.pem and server-key.pem. The stem "ca" would overwrite the CA's
  // own file.
  ServerFiles files{folder_ / (stem + ".pem"), folder_ / (stem + "-key.pem")};
  writeFile(files.certificate, [&](FILE* file) { return PEM_write_X509(file, cert) == 1; });
  // No cipher and no passphrase: the key is written unencrypted, so a server can load it
  // unattended.
  writeFile(files.key,
            [&](FILE* file) { return PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1; });
  X509_free(cert);
  EVP_PKEY_free(key);
  return files;
}

}  // namespace zandle::test
