# Shared build settings and the helpers every module's CMakeLists uses.

add_library(vermora_options INTERFACE)
target_include_directories(vermora_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(vermora_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    # g++ 12 misreports std::string's own inlined copies under optimisation (GCC bug 105329).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
    # No fused multiply-add: every zloat step and presentation formula rounds as written.
    -ffp-contract=off)

if(VERMORA_SANITIZE)
    set(VERMORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(vermora_options INTERFACE ${VERMORA_SANITIZER_FLAGS})
    target_link_options(vermora_options INTERFACE ${VERMORA_SANITIZER_FLAGS})
endif()

# vermora_library(NAME DIRS dir... [LIBS lib...] [INCLUDES dir...] [EXCLUDE regex...])
# A static library of every .cpp below the given folders (relative to the calling CMakeLists).
function(vermora_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS;INCLUDES;EXCLUDE" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
        list(APPEND sources ${found})
    endforeach()
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        # No code yet: the target still links its dependencies for whoever uses it.
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(${name} ${scope} vermora_options ${ARG_LIBS})
    list(TRANSFORM ARG_INCLUDES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    target_include_directories(${name} ${scope} ${ARG_INCLUDES})
endfunction()

# Installed libraries, as imported targets.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
find_package(utf8cpp REQUIRED)
find_package(Threads REQUIRED)
