#pragma once

namespace zandle::core {

// The common base of every service found through the context. Each service interface derives from it
// virtually and carries its qualified name as `QUALIFIED_NAME`, by which it is registered and found.
class IService {
 public:
  virtual ~IService() = default;
};

}  // namespace zandle::core
