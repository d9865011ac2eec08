# Build settings of the phone build, checked here so a malformed value fails at configure time.
set(ZANDLE_PUBLISHER_ID "7f2c91e4b05a3d68c1e7942b5fa08d3c" CACHE STRING "Ad network publisher id (32 hex digits)")
set(ZANDLE_ANALYTICS_APP_ID "7e5b2d18-c6a3-41f7-9b2c-58e3f0a6d471" CACHE STRING "Analytics application id (GUID)")
set(ZANDLE_ANALYTICS_HOST_ID "c48f2a65-9e3b-47d1-8a5f-0b63d7e21c94" CACHE STRING "Analytics host id (GUID)")
set(ZANDLE_ANALYTICS_BASE_URL "https://analytics.zandle.invalid/" CACHE STRING
    "Analytics service base URL ending with /: https, or http only to a loopback address")
# CMake's expressions have no counted repeats: build them.
string(REPEAT "[0-9a-fA-F]" 4 hex4)
set(guid "^${hex4}${hex4}-${hex4}-${hex4}-${hex4}-${hex4}${hex4}${hex4}$")
if(NOT ZANDLE_PUBLISHER_ID MATCHES "^${hex4}${hex4}${hex4}${hex4}${hex4}${hex4}${hex4}${hex4}$")
  message(FATAL_ERROR "ZANDLE_PUBLISHER_ID must be 32 hexadecimal digits: ${ZANDLE_PUBLISHER_ID}")
endif()
foreach(id ZANDLE_ANALYTICS_APP_ID ZANDLE_ANALYTICS_HOST_ID)
  if(NOT ${id} MATCHES "${guid}")
    message(FATAL_ERROR "${id} must be a GUID of 36 characters: ${${id}}")
  endif()
endforeach()
if(NOT ZANDLE_ANALYTICS_BASE_URL MATCHES "^https://[^/\"\\\\]+/([^\"\\\\]*/)?$"
   AND NOT ZANDLE_ANALYTICS_BASE_URL MATCHES "^http://(localhost|127\\.[0-9.]+|\\[::1\\])(:[0-9]+)?/([^\"\\\\]*/)?$")
  message(FATAL_ERROR "ZANDLE_ANALYTICS_BASE_URL must be https (or http to a loopback address) and end with /: "
                      "${ZANDLE_ANALYTICS_BASE_URL}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(zandle_build_settings INTERFACE)
target_include_directories(zandle_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)

