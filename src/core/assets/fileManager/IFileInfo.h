#pragma once

#include <string>

namespace zandle::core::assets {

// The descriptor of one file: its name as asked for (the cache key), the url it is loaded from and
// the kind of file it is.
class IFileInfo {
 public:
  virtual ~IFileInfo() = default;
  virtual int type() const = 0;
  virtual const std::string& name() const = 0;
  virtual const std::string& url() const = 0;
  virtual const std::string& extension() const = 0;
  // Puts `value` before the url, unless the url is a remote address.
  virtual void addRootPath(const std::string& value) = 0;
  virtual bool useVersion() const = 0;
};

}  // namespace zandle::core::assets
