# One precompiled header serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE glm::glm fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

function(zorvi_common target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# zorvi_layer(NAME PUBLIC libraries... PRIVATE libraries...): the library of everything under src/NAME.
function(zorvi_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} ${ARGN})
    zorvi_common(${name})
endfunction()

# zorvi_program(NAME SOURCES files or globs... LIBRARIES libraries...)
function(zorvi_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${program_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
    zorvi_common(${name})
endfunction()
