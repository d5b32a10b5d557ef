# Compiler settings, dependencies, and the two functions that make targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The rules depend on plain single precision and on real infinities.
add_compile_options(-ffp-contract=off -fno-math-errno -fpch-preprocess)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library, depending on how much it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object)

if(PEBBLIX_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    add_library(sanitizer-settings OBJECT cmake/sanitizer_settings.cpp)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(DEPENDENCIES REQUIRED
    sdl2 glesv2 box2d polyclipping freetype2 imgui stb yaml-cpp libcrypto fmt)
include_directories(SYSTEM ${DEPENDENCIES_INCLUDE_DIRS})
include_directories(src tests)

# A target that only precompiles headers, for others to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_headers(engine-headers <engine/engine.hpp>)

function(add_folder_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/engine-headers.cpp)
    target_precompile_headers(${name} REUSE_FROM engine-headers)
endfunction()

# add_program(NAME SOURCES file... LIBRARIES library... [HEADERS precompiled])
function(add_program name)
    cmake_parse_arguments(program "" HEADERS "SOURCES;LIBRARIES" ${ARGN})
    if(NOT program_HEADERS)
        set(program_HEADERS engine-headers)
    endif()
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_LIBRARIES} ${DEPENDENCIES_LINK_LIBRARIES})
    if(PEBBLIX_SANITIZE)
        target_link_libraries(${name} PRIVATE sanitizer-settings)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${program_HEADERS})
    add_dependencies(${name} bake)
endfunction()
