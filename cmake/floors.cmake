# The headers that nearly every file reads, compiled once for the whole project.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC Boost::headers fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source file in and below a folder.
function(target_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# One floor of the house: a folder of src/ built as a library. It may include the floors that it
# STANDS_ON, and it alone includes the third-party libraries that it WRAPS.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "STANDS_ON;WRAPS")
    add_library(${name} STATIC)
    target_folder(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${floor_STANDS_ON} PRIVATE ${floor_WRAPS})
endfunction()
