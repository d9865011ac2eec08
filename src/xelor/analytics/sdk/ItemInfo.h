/*
 * Plain record of an item: three texts and a signed 32-bit quantity. Nothing is checked on the way
 * in, so a zero or negative quantity is stored as given.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

class ItemInfo {
 public:
  ItemInfo(std::string key, std::string name, std::string type, std::int32_t quantity)
      : key_(std::move(key)), name_(std::move(name)), type_(std::move(type)), quantity_(quantity) {}

  const std::string& key() const { return key_; }
  void setKey(std::string key) { key_ = std::move(key); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& type() const { return type_; }
  void setType(std::string type) { type_ = std::move(type); }
  std::int32_t quantity() const { return quantity_; }
  void setQuantity(std::int32_t quantity) { quantity_ = quantity; }

  // A full copy through the implicit copy constructor; a new value member is then included without
  // changing this line.
  std::shared_ptr<ItemInfo> clone() const { return std::make_shared<ItemInfo>(*this); }

 private:
  std::string key_;
  std::string name_;
  std::string type_;
  std::int32_t quantity_;
};

}  // namespace zandle::xelor::analytics::sdk
