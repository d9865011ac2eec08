/*
 * Record of a purchase transaction: two owned texts and a link to one of the shared result
 * constants.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "xelor/analytics/sdk/TransactionResult.h"

namespace zandle::xelor::analytics::sdk {

class TransactionInfo {
 public:
  TransactionInfo(std::string id, std::string provider, const TransactionResult& result)
      : id_(std::move(id)), provider_(std::move(provider)), result_(&result) {}

  const std::string& id() const { return id_; }
  void setId(std::string id) { id_ = std::move(id); }
  const std::string& provider() const { return provider_; }
  void setProvider(std::string provider) { provider_ = std::move(provider); }
  const TransactionResult& result() const { return *result_; }
  // Stores the address only, so the argument must outlive this object; the static result members
  // do.
  void setResult(const TransactionResult& result) { result_ = &result; }

  // The texts are duplicated but the result pointer is shared, so comparing results by identity
  // still works on the clone.
  std::shared_ptr<TransactionInfo> clone() const { return std::make_shared<TransactionInfo>(*this); }

 private:
  std::string id_;
  std::string provider_;
  const TransactionResult* result_;
};

}  // namespace zandle::xelor::analytics::sdk
