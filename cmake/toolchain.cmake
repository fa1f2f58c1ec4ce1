set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out the fields whose defaults they want.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# SDL asks for this, and the precompiled header serves only files that agree with it.
add_compile_definitions(_REENTRANT)

if(QUILLFEN_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLFEN_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUILLFEN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness lets ccache see through the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

if(QUILLFEN_SANITIZERS)
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp)
    link_libraries(keep_libraries_loaded)
endif()
