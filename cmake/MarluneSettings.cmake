# Build settings: the remote hosts and local paths the client talks to. The defaults are neutral;
# a deployment sets its own, tests and the local demo point them at loopback stand-ins.

option(MARLUNE_BUILD_TESTS "Build the tests and their stand-ins" ON)
# The sanitizer builds leave out the fuzz corpora's replays: the fuzzing run starts from the same
# corpora, under the same sanitizers.
option(MARLUNE_BUILD_FUZZ_REPLAYS "Replay every fuzz corpus as a test (with the tests)" ON)
option(MARLUNE_COMPILE_QML "Compile the QML ahead of time (qmlcachegen)" ON)
option(MARLUNE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

set(MARLUNE_API_ORIGIN "https://api.marlune.invalid" CACHE STRING "Origin of the account API")
set(MARLUNE_EVENTS_ORIGIN "https://events.marlune.invalid" CACHE STRING "Origin of the analytics events endpoint")
set(MARLUNE_WEB_ORIGIN "https://www.marlune.invalid" CACHE STRING "Origin of the product's web pages")
# Updates and crash reports. Empty key: updates stay off; empty DSN: crash reports stay on disk.
set(MARLUNE_UPDATE_ORIGIN "https://www.marlune.invalid" CACHE STRING "Origin of the update appcast and its packages")
set(MARLUNE_UPDATE_PUBLIC_KEY "" CACHE STRING
    "Base64 of the Ed25519 public key that update packages are signed with (44 characters)")
set(MARLUNE_CRASH_DSN "" CACHE STRING "Crash-report DSN (https://<key>@<host>/<project>); empty: no upload")
set(MARLUNE_CHAT_ORIGIN "https://chat.marlune.invalid" CACHE STRING "Origin of the support chat")
# Shared with the service; a deployment sets its own values, the defaults only fit the stand-ins.
set(MARLUNE_API_ACCESS_KEY "MarluneDevelopmentAccessKey00000000000000000000" CACHE STRING
    "Access key of the account API's geolocation endpoint (47 letters and digits)")
set(MARLUNE_SUBSCRIPTION_SALT "marlune-dev-salt18" CACHE STRING
    "Salt of the subscription request's password digest (18 printable ASCII characters)")
set(MARLUNE_SERVICE_EXECUTABLE "" CACHE STRING
    "Full path of the background service's executable; empty: Marlune-service in the client's folder")
set(MARLUNE_SERVICE_SOCKET_DIR "/run/marlune" CACHE STRING
    "Folder holding the background service's sockets; only the service may create sockets in it")
# The service's two ad-blocking resolvers, handed to the tunnel while the ad blocker is on.
set(MARLUNE_ADBLOCK_RESOLVER_A "192.0.2.53" CACHE STRING "IPv4 address of the first ad-blocking DNS resolver")
set(MARLUNE_ADBLOCK_RESOLVER_B "192.0.2.54" CACHE STRING "IPv4 address of the second ad-blocking DNS resolver")
foreach(_marlune_resolver MARLUNE_ADBLOCK_RESOLVER_A MARLUNE_ADBLOCK_RESOLVER_B)
    if(NOT ${_marlune_resolver} MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "${_marlune_resolver} must be an IPv4 address")
    endif()
endforeach()

# The sanitizer builds raise it with their time-outs: their teardown runs many times slower.
set(MARLUNE_QUIT_GRACE_MS 5000 CACHE STRING
    "Milliseconds a quit on SIGTERM, SIGINT or SIGHUP may take before the process ends without it")
if(NOT MARLUNE_QUIT_GRACE_MS MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "MARLUNE_QUIT_GRACE_MS must be a whole number of milliseconds")
endif()

# Left empty, the build id is the source revision at each configure; a cached revision would go stale.
set(MARLUNE_BUILD_ID "" CACHE STRING "Seven-hex-digit source revision of the build (empty: git's, at configure time)")
if(NOT MARLUNE_BUILD_ID)
    execute_process(COMMAND git rev-parse --short=7 HEAD
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE _marlune_rev OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT _marlune_rev)
        set(_marlune_rev "0000000")
    endif()
    set(MARLUNE_BUILD_ID "${_marlune_rev}")
endif()

# Web pages open in the user's browser: only over https.
if(NOT MARLUNE_WEB_ORIGIN MATCHES "^https://[^/?#]+$")
    message(FATAL_ERROR "MARLUNE_WEB_ORIGIN must be an https origin without a path")
endif()
if(NOT MARLUNE_CHAT_ORIGIN MATCHES "^https://[^/?#]+$")
    message(FATAL_ERROR "MARLUNE_CHAT_ORIGIN must be an https origin without a path")
endif()

# Every remote host is reached over https; plain http only to a loopback stand-in.
include(${CMAKE_CURRENT_LIST_DIR}/MarluneOrigins.cmake)
foreach(_marlune_origin MARLUNE_API_ORIGIN MARLUNE_EVENTS_ORIGIN MARLUNE_UPDATE_ORIGIN MARLUNE_CRASH_DSN)
    marlune_require_secure_origin(${_marlune_origin})
endforeach()
if(NOT MARLUNE_UPDATE_ORIGIN MATCHES "^https?://[^/?#]+$")
    message(FATAL_ERROR "MARLUNE_UPDATE_ORIGIN must be an origin without a path")
endif()
if(MARLUNE_UPDATE_PUBLIC_KEY AND NOT MARLUNE_UPDATE_PUBLIC_KEY MATCHES "^[A-Za-z0-9+/]+=?$")
    message(FATAL_ERROR "MARLUNE_UPDATE_PUBLIC_KEY must be base64 text")
endif()

string(LENGTH "${MARLUNE_API_ACCESS_KEY}" _marlune_key_length)
if(NOT MARLUNE_API_ACCESS_KEY MATCHES "^[A-Za-z0-9]+$" OR NOT _marlune_key_length EQUAL 47)
    message(FATAL_ERROR "MARLUNE_API_ACCESS_KEY must be 47 letters and digits")
endif()
string(LENGTH "${MARLUNE_SUBSCRIPTION_SALT}" _marlune_salt_length)
if(NOT MARLUNE_SUBSCRIPTION_SALT MATCHES "^[ -~]+$" OR NOT _marlune_salt_length EQUAL 18)
    message(FATAL_ERROR "MARLUNE_SUBSCRIPTION_SALT must be 18 printable ASCII characters")
endif()
# The salt may hold a quote or a backslash; the header needs them escaped.
string(REPLACE "\\" "\\\\" MARLUNE_SUBSCRIPTION_SALT_LITERAL "${MARLUNE_SUBSCRIPTION_SALT}")
string(REPLACE "\"" "\\\"" MARLUNE_SUBSCRIPTION_SALT_LITERAL "${MARLUNE_SUBSCRIPTION_SALT_LITERAL}")

configure_file(${CMAKE_SOURCE_DIR}/src/core/buildconfig.h.in ${CMAKE_BINARY_DIR}/generated/core/buildconfig.h @ONLY)
