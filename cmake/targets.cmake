# The flags of everything that runs as part of the game. The bake is left out: it only runs at
# build time, and the sanitizers would make it several times slower.
add_library(quorral_flags INTERFACE)
target_include_directories(quorral_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QUORRAL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(quorral_flags INTERFACE ${sanitizers})
    target_link_options(quorral_flags INTERFACE ${sanitizers})
endif()

# quorral_library(NAME [OPTIMISED] [PUBLIC libs...] [PRIVATE libs...])
# Makes the library quorral_NAME from every source under src/NAME. OPTIMISED keeps it fast in the
# unoptimised presets too.
function(quorral_library name)
    cmake_parse_arguments(arg "OPTIMISED" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(quorral_${name} STATIC ${sources})
    target_link_libraries(quorral_${name} PUBLIC quorral_flags ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_OPTIMISED)
        target_compile_options(quorral_${name} PRIVATE -O2)
    endif()
endfunction()
