#include "xelor/analytics/utils/DateUtils.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zandle::xelor::analytics::utils {

std::string DateUtils::getTimeUtc(Date date) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
  const std::time_t moment = static_cast<std::time_t>(seconds);
  // The zone may have changed since the last call (a phone that travels); localtime_r alone does not look.
  tzset();
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  // The whole offset, minutes included: cutting it to hours would name another instant in zones such
  // as UTC+5:30.
  const long offset = local.tm_gmtoff;
  const long magnitude = std::labs(offset);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset > 0 ? '+' : '-', magnitude / 3600,
                (magnitude % 3600) / 60);
  return text;
}

}  // namespace zandle::xelor::analytics::utils
