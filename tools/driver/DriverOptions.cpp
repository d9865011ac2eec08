/*
 * Builds the options in one pass from left to right and throws at the first argument it cannot
 * accept. An option that takes a value advances the shared index itself, so the value is not
 * examined as an option even when it starts with "--". An option given twice keeps its last value.
 */
#include "tools/driver/DriverOptions.h"

#include <charconv>

#include "platform/http/SecureUrl.h"

namespace zandle::tools::driver {
namespace {

long parseCount(const std::string& text, const std::string& option, long max) {
  long value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The conversion stops at the first character it cannot use, so "12px" is caught by the end
  // check; an empty text or a number too large for a long comes back as an error.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
    throw UsageError(option + " wants a whole number from 0 to " + std::to_string(max) + ", not \"" + text + "\"");
  return value;
}

}  // namespace

DriverOptions DriverOptions::parse(const std::vector<std::string>& arguments) {
  DriverOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Steps onto the value; the loop's own increment then moves past it to the next option.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(option + " needs a value");
      return arguments[++i];
    };
    if (option == "--assets") {
      options.assets = value();
    } else if (option == "--size") {
      const std::string& size = value();
      const auto x = size.find('x');
      if (x == std::string::npos) throw UsageError("--size wants WxH, not \"" + size + "\"");
      // "682x1024" splits into 682 and 1024. The split is at the first x, so "10x20x30" leaves
      // "20x30", which is refused as a number.
      options.width = static_cast<int>(parseCount(size.substr(0, x), "--size", 8192));
      options.height = static_cast<int>(parseCount(size.substr(x + 1), "--size", 8192));
      if (options.width == 0 || options.height == 0) throw UsageError("--size wants a stage larger than 0x0");
    } else if (option == "--data") {
      options.data = value();
    } else if (option == "--real-clock") {
      options.realClock = true;
    } else if (option == "--frames") {
      options.frames = parseCount(value(), "--frames", 100000000);
    } else if (option == "--script") {
      options.script = value();
    } else if (option == "--screenshot") {
      options.screenshot = value();
    } else if (option == "--log") {
      options.log = value();
    } else if (option == "--audio-out") {
      options.audioOut = value();
    } else if (option == "--seed") {
      options.seed = static_cast<std::uint64_t>(parseCount(value(), "--seed", 2147483647));
    } else if (option == "--analytics-url") {
      std::string url = value();
      if (!platform::http::isAllowedUrl(url))
        throw UsageError("--analytics-url wants https, or plain http to this machine, not \"" + url + "\"");
      if (url.back() != '/') url += '/';
      options.analyticsUrl = url;
    } else if (option == "--until-touch") {
      // X and Y are taken in separate statements because each call consumes the next argument, and
      // the order must be fixed.
      const double x = static_cast<double>(parseCount(value(), "--until-touch", 8192));
      const double y = static_cast<double>(parseCount(value(), "--until-touch", 8192));
      options.untilTouch = std::make_pair(x, y);
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else {
      throw UsageError("unknown option \"" + option + "\"");
    }
  }
  return options;
}

}  // namespace zandle::tools::driver
