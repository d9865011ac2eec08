#pragma once

#include <string>

#include "xelor/analytics/utils/Date.h"

namespace zandle::xelor::analytics::utils {

class DateUtils {
 public:
  // The time text that stamps every message: the moment's local time as yyyy-MM-ddTHH:mm:ss, then
  // its offset from UTC at that moment as +hh:mm or -hh:mm ("-00:00" in UTC).
  static std::string getTimeUtc(Date date);
};

}  // namespace zandle::xelor::analytics::utils
