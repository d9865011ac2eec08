#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zandle::util {

// A map from text keys to values that keeps the order of first insertion. It searches linearly: it
// serves maps of a few dozen entries (module names, service names, pool ids).
template <class V>
class SimpleMap {
 public:
  // Replaces the value in place and gives true when the key is present; otherwise appends and gives false.
  bool put(const std::string& key, V value) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i] == key) {
        values_[i] = std::move(value);
        return true;
      }
    }
    keys_.push_back(key);
    values_.push_back(std::move(value));
    return false;
  }

  // The value, or an empty value when the key is absent.
  V get(const std::string& key) const {
    const V* found = find(key);
    return found ? *found : V{};
  }

  const V* find(const std::string& key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
      if (keys_[i] == key) return &values_[i];
    return nullptr;
  }
  V* find(const std::string& key) { return const_cast<V*>(std::as_const(*this).find(key)); }

  bool has(const std::string& key) const { return find(key) != nullptr; }

  bool remove(const std::string& key) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i] == key) {
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }

  std::size_t getKeysCount() const { return keys_.size(); }
  const std::string& getKeyAt(std::size_t position) const { return keys_.at(position); }
  const V& getValueAt(std::size_t position) const { return values_.at(position); }
  const std::vector<std::string>& keys() const { return keys_; }

  void clear() {
    keys_.clear();
    values_.clear();
  }

 private:
  std::vector<std::string> keys_;
  std::vector<V> values_;
};

}  // namespace zandle::util
