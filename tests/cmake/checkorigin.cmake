# The configure-time origin check on one setting, without a whole configure:
#   cmake -DVARIABLE=<name> -D<name>=<value> -P checkorigin.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/MarluneOrigins.cmake)
marlune_require_secure_origin(${VARIABLE})
