# Warnings and sanitizers for every target of the project, through one
# interface library that each target links.
add_library(korvane_options INTERFACE)

target_compile_options(korvane_options INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor
                                                 -Wold-style-cast -Woverloaded-virtual)
# GCC 12 reports impossible overlaps inside std::string concatenation
# (GCC bug 105329); the warning is noise there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(korvane_options INTERFACE -Wno-restrict)
endif()
if(KORVANE_WERROR)
  target_compile_options(korvane_options INTERFACE -Werror)
endif()

# The formulas depend on IEEE semantics of every operation: never let a
# global flag relax them.
target_compile_options(korvane_options INTERFACE -fno-fast-math)

# The hardening Debian builds its own packages with.
if(NOT KORVANE_SANITIZE AND NOT KORVANE_FUZZ)
  target_compile_definitions(korvane_options INTERFACE
                             $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  target_link_options(korvane_options INTERFACE -Wl,-z,relro,-z,now)
endif()

if(KORVANE_SANITIZE)
  target_compile_options(korvane_options INTERFACE -fsanitize=address,undefined
                                                   -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(korvane_options INTERFACE -fsanitize=address,undefined)
endif()

# Fuzzing instruments every target for coverage and checks it with the
# sanitizers, every finding fatal; the fuzz targets add libFuzzer's own main.
if(KORVANE_FUZZ)
  target_compile_options(korvane_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                   -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(korvane_options INTERFACE -fsanitize=address,undefined)
endif()
