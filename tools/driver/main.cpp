// zandle-driver: the game without a window. See tools/driver/README.md.
#include <iostream>
#include <string>
#include <vector>

#include "tools/driver/Driver.h"
#include "tools/driver/DriverOptions.h"

// A usage error prints the help to stderr and exits with 2; --help prints it to stdout and exits
// with 0. Both happen before a Driver is built. Otherwise the run's own code becomes the exit
// code.
int main(int argc, char** argv) {
  using namespace zandle::tools::driver;
  DriverOptions options;
  try {
    options = DriverOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << "zandle-driver: " << error.what() << "\n" << DriverOptions::USAGE;
    return Driver::EXIT_USAGE;
  }
  if (options.help) {
    std::cout << DriverOptions::USAGE;
    return 0;
  }
  Driver driver(options);
  const int code = driver.run();
  if (code != Driver::EXIT_OK) std::cerr << "zandle-driver: " << driver.failure() << "\n";
  return code;
}
