# Language level, warnings and the instrumented builds used by .ci/run.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror)

option(SOPRALIS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SOPRALIS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  # GCC's flow analysis gives false "maybe uninitialized" alarms on
  # instrumented code (calls through member-function pointers in lambdas);
  # the uninstrumented build keeps the warning as an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# libFuzzer targets (clang only). Everything is built with fuzzer coverage so
# the readers under test are instrumented.
option(SOPRALIS_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(SOPRALIS_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

option(SOPRALIS_BENCH "Build the benchmarks in bench/" ON)

# The tests that draw or open windows (diagrams, report window, main
# window). The Windows cross build, whose tests run under Wine, leaves them
# out and runs the calculation, project-file and RTF tests.
option(SOPRALIS_TESTES_JANELAS "Build the tests of the diagrams, the report and the windows" ON)

if(WIN32)
  # The Windows build of Qt has no zstd: the host's rcc must compress the
  # resources with zlib, which every QtCore reads.
  set(CMAKE_AUTORCC_OPTIONS --no-zstd)
endif()
