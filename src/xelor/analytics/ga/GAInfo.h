#pragma once

#include <any>
#include <string>
#include <utility>

namespace zandle::xelor::analytics::ga {

// The web-analytics start record: the tracked domain and the account.
class GAInfo {
 public:
  GAInfo(std::string domain, std::string account) : domain_(std::move(domain)), account_(std::move(account)) {}

  const std::string& domain() const { return domain_; }
  const std::string& account() const { return account_; }
  // The web-analytics client's configuration; nothing reads it.
  const std::any& configuration() const { return configuration_; }
  void setConfiguration(std::any configuration) { configuration_ = std::move(configuration); }

 private:
  std::string domain_;
  std::string account_;
  std::any configuration_;
};

}  // namespace zandle::xelor::analytics::ga
