# The fuzzing build (make fuzz): every library and target built with AddressSanitizer and
# UndefinedBehaviorSanitizer, no recovery. With clang and its libFuzzer the targets are
# coverage-guided; otherwise (or with TAVRIN_FUZZ_DRIVER=mutation) they link the seeded
# mutation driver of tests/fuzz instead. Included before the sources, so that every library
# is instrumented alike.
include(CheckCXXSourceCompiles)

set(TAVRIN_FUZZ_DRIVER "auto" CACHE STRING "libfuzzer, mutation, or auto (libFuzzer where the compiler has it)")

set(TAVRIN_LIBFUZZER OFF)
if(NOT TAVRIN_FUZZ_DRIVER STREQUAL "mutation" AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
  check_cxx_source_compiles(
    "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    TAVRIN_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  set(TAVRIN_LIBFUZZER ${TAVRIN_HAS_LIBFUZZER})
endif()
if(TAVRIN_FUZZ_DRIVER STREQUAL "libfuzzer" AND NOT TAVRIN_LIBFUZZER)
  message(FATAL_ERROR "libFuzzer was asked for, but ${CMAKE_CXX_COMPILER} does not have it")
endif()
if(TAVRIN_LIBFUZZER)
  message(STATUS "Fuzzing targets driven by libFuzzer")
else()
  message(STATUS "Fuzzing targets driven by the seeded mutation driver")
endif()

add_compile_options(-O1 -g -fno-omit-frame-pointer
                    -fsanitize=address,undefined -fno-sanitize-recover=undefined
                    -D_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)
if(TAVRIN_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# tavrin_fuzz_target(<name> <source> DEPS <targets>...): the executable fuzz_<name>.
function(tavrin_fuzz_target name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(fuzz_${name} ${source})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE tavrin_fuzz_support ${ARG_DEPS})
  if(TAVRIN_LIBFUZZER)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(fuzz_${name} PRIVATE tavrin_mutation_driver)
  endif()
endfunction()

# Tells scripts/fuzz which driver's flags and output to expect.
if(TAVRIN_LIBFUZZER)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-driver "libfuzzer\n")
else()
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-driver "mutation\n")
endif()
