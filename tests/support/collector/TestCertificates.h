#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zandle::test {

// A throw-away certificate authority made at run time, and server certificates it signs. Files are
// PEM; nothing is kept beyond the folder they are written to.
class TestCertificates {
 public:
  // Makes a new CA and writes its certificate to `folder`/ca.pem.
  explicit TestCertificates(std::filesystem::path folder, const std::string& commonName = "Zandle test CA");
  ~TestCertificates();
  TestCertificates(const TestCertificates&) = delete;
  TestCertificates& operator=(const TestCertificates&) = delete;

  std::filesystem::path caFile() const { return folder_ / "ca.pem"; }

  struct ServerFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
  };
  // A server certificate for the given names ("IP:127.0.0.1", "DNS:localhost"), written under `stem`.
  ServerFiles issue(const std::string& stem, const std::vector<std::string>& subjectAltNames) const;

 private:
  struct Keys;
  std::filesystem::path folder_;
  Keys* keys_;
};

}  // namespace zandle::test
