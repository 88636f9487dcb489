# zilun_layer(<folder> [USES <layer>...] [LIBRARIES <target>...])
#
# Makes src/<folder> the library zilun_<folder>. Layers are object libraries: most components are
# named only by view templates, and a linker would drop them from an archive.
function(zilun_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    if(NOT sources)
        add_library(zilun_${folder} INTERFACE)
        return()
    endif()
    add_library(zilun_${folder} OBJECT ${sources})
    list(TRANSFORM arg_USES PREPEND zilun_)
    target_link_libraries(zilun_${folder} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
endfunction()

# zilun_link(<target> <layer>...): links the code of the given layers into a program.
function(zilun_link target)
    list(TRANSFORM ARGN PREPEND zilun_)
    target_link_libraries(${target} PRIVATE ${ARGN})
    add_dependencies(${target} assets)
endfunction()

set(ZILUN_GAME_LAYERS engine host framework content services game screens app)
set(ZILUN_ALL_LAYERS ${ZILUN_GAME_LAYERS} tools)
