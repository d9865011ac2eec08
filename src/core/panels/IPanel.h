#pragma once

#include <any>
#include <string>

namespace zandle::core::panels {

// A panel as the manager and other code see it.
class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual const std::string& name() const = 0;
  virtual bool isInitialized() const = 0;
  virtual int layer() const = 0;
  virtual const std::any& data() const = 0;
  virtual void setData(std::any data) = 0;
  virtual int panelWidth() const = 0;
  virtual int panelHeight() const = 0;
  virtual void close() = 0;
};

}  // namespace zandle::core::panels
