#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zandle::platform {
class Random;
}

namespace zandle::core::sounds {

// The picker of one group's next member.
class Queue {
 public:
  Queue(std::string mainSoundName, std::vector<std::string> soundNums, std::string playBehavior,
        std::shared_ptr<platform::Random> random);

  // The next member's full name: the group id, "#" and the member.
  const std::string& next();
  void destroy() { _soundNums.clear(); }
  const std::vector<std::string>& members() const { return _soundNums; }

 private:
  std::vector<std::string> _soundNums;
  std::string _playBehavior;
  std::string _next;
  std::string _mainSoundName;
  int _count = 0;
  std::shared_ptr<platform::Random> random_;
};

}  // namespace zandle::core::sounds
