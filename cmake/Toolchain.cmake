# Language level, warnings, sanitizers, and the tools that keep the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Everything is compiled alike, programs included, so that one precompiled header serves all targets.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # With optimisation, GCC 12 raises these falsely inside its own std::string (its bugs 105329 and 105651).
    set(gcc12_false_warnings -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
    list(JOIN gcc12_false_warnings " " gcc12_flags)
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " ${gcc12_flags}")
endif()
include_directories("${PROJECT_SOURCE_DIR}")

if(TOLVAR_SANITIZERS)
    add_compile_options(-fsanitize=${TOLVAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # The sanitizer builds are optimised too. GCC's flow analysis then loses its way in the sanitizers'
        # checks, and finds values used uninitialised and strings read past their end inside std::variant and
        # std::string where there are none; the release and ARM builds, compiled without the sanitizers,
        # still raise these warnings where they are true.
        add_compile_options(-Wno-maybe-uninitialized -Wno-stringop-overread ${gcc12_false_warnings})
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # At a fixed address, a program starts without first relocating the sanitizers' tables.
    add_link_options(-fsanitize=${TOLVAR_SANITIZERS} $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Paths are hashed relative to the checkout, so that several checkouts share one cache. The cache keeps
    # its check on headers changed while they are compiled: one checkout's edit in the middle of a compile
    # would store an object built from the old header under the new header's hash, and every checkout
    # that has the new header would then link it.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()
