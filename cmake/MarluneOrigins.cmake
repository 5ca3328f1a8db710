# The client talks plain http only to a loopback host. A build whose remote host is given as a
# plain-http (or any other non-https) origin would refuse it at run time, so it is refused here,
# when the build is configured. An empty value is left to the setting's own rule.
function(marlune_require_secure_origin variable)
    string(TOLOWER "${${variable}}" _value)
    if(_value STREQUAL "" OR _value MATCHES "^https://")
        return()
    endif()
    if(_value MATCHES "^http://([^/@]*@)?(localhost|127\\.[0-9]+\\.[0-9]+\\.[0-9]+|\\[::1\\])(:[0-9]+)?(/|$)")
        return()
    endif()
    message(FATAL_ERROR "${variable} must be an https origin: the client talks plain http only to a "
        "loopback host (localhost, 127.x.x.x or [::1]), and refuses every other scheme")
endfunction()
