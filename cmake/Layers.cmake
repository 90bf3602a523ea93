# tovin_layer(<target> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <library>...])
#
# A static library of every source below the folders. Its files may include only their own folders and those of the
# layers it uses; anything else fails the build. Headers are named from the project's root, or from Classes/.

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(tovin_precompiled OBJECT "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_link_libraries(tovin_precompiled PRIVATE fmt::fmt)
target_precompile_headers(tovin_precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <random> <set> <span> <sstream> <string> <thread> <unordered_map> <vector> <fmt/format.h>)

# Gives any target of the project its include paths and the precompiled header.
function(tovin_target target)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/Classes")
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM tovin_precompiled)
endfunction()

function(tovin_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND "/*.h" OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    # A program's entry point belongs to its executable.
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(tovin_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")

    set(visible "")
    foreach(folder IN LISTS layer_FOLDERS)
        get_filename_component(folder "${folder}" ABSOLUTE)
        list(APPEND folders "${folder}")
        file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
        string(REGEX REPLACE "^Classes/|/$" "" folder "${folder}")
        list(APPEND visible "${folder}")
    endforeach()
    tovin_sources(files ${folders})
    foreach(used IN LISTS layer_USES)
        get_target_property(theirs ${used} TOVIN_VISIBLE_FOLDERS)
        list(APPEND visible ${theirs})
        # A layer may lie in a subfolder of one that uses it.
        get_target_property(taken ${used} TOVIN_FILES)
        list(REMOVE_ITEM files ${taken})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    list(JOIN visible "," allowed)
    list(JOIN folders "," scanned)

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DFOLDERS=${scanned}" "-DALLOWED=${allowed}" "-DSTAMP=${stamp}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        DEPENDS ${files}
        COMMENT "Checking the includes of ${target}")

    add_library(${target} STATIC ${files} "${stamp}")
    set_target_properties(${target} PROPERTIES TOVIN_VISIBLE_FOLDERS "${visible}" TOVIN_FILES "${files}")
    target_link_libraries(${target} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
    tovin_target(${target})
endfunction()
