# Fuzzing builds: every project target is instrumented for libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, and tests/fuzz/ builds one fuzzer per parser of outside input.
# scripts/fuzz.sh configures such a build with clang and runs each fuzzer.

option(MARLUNE_BUILD_FUZZERS "Build the libFuzzer targets (needs clang)" OFF)

if(MARLUNE_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "MARLUNE_BUILD_FUZZERS needs clang (e.g. -DCMAKE_CXX_COMPILER=clang++-14)")
    endif()
    # An undefined behaviour ends the run like a crash, so the fuzzer keeps the input.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
