# How our targets are made: from every source under a folder, with a shared precompiled header.

set(TOLVAR_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <functional> <list> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant>
    <vector>)

# A target that only owns a precompiled header of the given headers, for others to reuse.
function(tolvar_precompiled_header name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/empty.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # ccache hashes this note instead of the 100 MB beside it. Only system headers go in, so it says enough.
    string(MD5 digest "${ARGN}")
    file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum"
        CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${GTest_VERSION} ${digest}")
endfunction()

tolvar_precompiled_header(standard_headers ${TOLVAR_STANDARD_HEADERS})

# Adds every source under the given folders to a target.
function(tolvar_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    set(sources)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    target_sources(${target} PRIVATE ${sources} "${PROJECT_BINARY_DIR}/empty.cpp")
endfunction()

# tolvar_library(NAME STATIC|OBJECT|SHARED FOLDER...)
function(tolvar_library name kind)
    add_library(${name} ${kind})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    tolvar_sources(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
