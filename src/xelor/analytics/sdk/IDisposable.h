/*
 * Interface for objects released by an explicit dispose call.
 */
#pragma once

namespace zandle::xelor::analytics::sdk {

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void dispose() = 0;
};

}  // namespace zandle::xelor::analytics::sdk
