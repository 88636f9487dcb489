# The fuzzing build: every library instrumented for libFuzzer and built with the address and
# undefined-behaviour sanitizers, and one program per reader of outside bytes in fuzz/. It needs
# clang and a build folder of its own; scripts/fuzz.sh configures one.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZILUN_FUZZ needs clang++: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# Clang 14 cannot emit the function-type check of the coroutine frames together with the fuzzer's
# coverage ("Cannot represent a difference across sections"), so that one check is left out.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                    -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)

# The tree is kept free of GCC's warnings; clang's own (such as -Woverloaded-virtual) are shown
# here but do not stop the build.
add_compile_options(-Wno-error)
