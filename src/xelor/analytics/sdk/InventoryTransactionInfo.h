/*
 * Plain record of three texts describing an inventory transaction. The constructor and setters
 * store whatever they are given, empty texts included, without checking it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

class InventoryTransactionInfo {
 public:
  InventoryTransactionInfo(std::string id, std::string provider, std::string type)
      : id_(std::move(id)), provider_(std::move(provider)), type_(std::move(type)) {}

  const std::string& id() const { return id_; }
  void setId(std::string id) { id_ = std::move(id); }
  const std::string& provider() const { return provider_; }
  void setProvider(std::string provider) { provider_ = std::move(provider); }
  const std::string& type() const { return type_; }
  void setType(std::string type) { type_ = std::move(type); }

  // The copy constructor duplicates all three texts, so later setter calls on either object leave
  // the other unchanged.
  std::shared_ptr<InventoryTransactionInfo> clone() const { return std::make_shared<InventoryTransactionInfo>(*this); }

 private:
  std::string id_;
  std::string provider_;
  std::string type_;
};

}  // namespace zandle::xelor::analytics::sdk
