# zilun_layer(<folder> [USES <layer>...] [LIBRARIES <target>...] [PUBLIC_LIBRARIES <target>...]
#             [INCLUDES <dir>...] [DEFINITIONS <definition>...])
#
# Makes src/<folder> the library zilun_<folder>. Layers are object libraries: most components are
# named only by view templates, and a linker would drop them from an archive. A folder with no
# sources yet becomes an interface library that still passes on its includes and uses, so that the
# layers above it configure and build.
function(zilun_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" ""
                          "USES;LIBRARIES;PUBLIC_LIBRARIES;INCLUDES;DEFINITIONS")
    file(GLOB_RECURSE sources ${ZILUN_WATCH} ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND zilun_)
    set(target zilun_${folder})
    if(sources)
        add_library(${target} OBJECT ${sources})
        set(scope PUBLIC)
        target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_link_libraries(${target} ${scope} ${arg_USES} ${arg_PUBLIC_LIBRARIES})
    if(arg_INCLUDES)
        target_include_directories(${target} ${scope} ${arg_INCLUDES})
    endif()
    if(arg_DEFINITIONS)
        target_compile_definitions(${target} ${scope} ${arg_DEFINITIONS})
    endif()
endfunction()

# zilun_link(<target> <layer>...): links the code of the given layers into a program.
function(zilun_link target)
    list(TRANSFORM ARGN PREPEND zilun_)
    target_link_libraries(${target} PRIVATE ${ARGN})
    add_dependencies(${target} assets)
endfunction()

set(ZILUN_GAME_LAYERS engine host framework content services game screens app)
set(ZILUN_ALL_LAYERS ${ZILUN_GAME_LAYERS} tools)
