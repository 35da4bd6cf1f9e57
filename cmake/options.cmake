# How everything is compiled, and where it lands.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The layers also go into libostrel.so, which exports only what a Java host calls.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# The build folder has the shape of an installation, so the programs find the package the same way
# in both: at ../share/games/ostrel from where they stand (platform/files/package_folder.cpp). Not in
# share/ostrel, where the desktop keeps the player's save.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(OSTREL_PACKAGE_DIR ${CMAKE_BINARY_DIR}/share/games/ostrel)
set(OSTREL_DESKTOP_ICON ${CMAKE_BINARY_DIR}/desktop/ostrel.png)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)

# The economy depends on exact single-precision steps: no fused multiply-add, and never fast-math.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlaps that cannot happen inside std::string (GCC bug 105329).
  add_compile_options(-Wno-restrict)
endif()

option(OSTREL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(OSTREL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

option(OSTREL_FUZZ "Also build the libFuzzer targets of tools/fuzz (clang only)" OFF)
if(OSTREL_FUZZ)
  # The JSON library's parse stack offsets a null pointer before its first push.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=pointer-overflow)
  add_link_options(-fno-sanitize=pointer-overflow)
endif()
