/*
 * Turns a run-time type into its dotted class name and caches it per type.
 */
#include "core/poolmanager/QualifiedClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zandle::core::poolmanager {

const std::string& qualifiedClassName(const std::type_info& type) {
  // One thread: a plain cache keeps the return path of a pool free of demangling.
  static std::unordered_map<std::type_index, std::string> cache;
  auto found = cache.find(type);
  if (found != cache.end()) return found->second;
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // If demangling fails, the raw type name is used.
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Both colons are consumed for one dot: "a::B" becomes "a.B", while a single colon is copied.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  // References into an unordered_map survive rehashing, so returned names stay valid as the cache
  // grows.
  return cache.emplace(type, std::move(dotted)).first->second;
}

}  // namespace zandle::core::poolmanager
