# Proves at configure time that the layers hold: a file of a layer that includes a header of a
# layer above it fails to compile, and one of its own compiles. Each layer sees only the
# include roots of what it links (sn_export_headers), so only they are handed to the compiler.

# Every include root `target` compiles with: its own and those of what it links, all the way down.
function(sn_include_roots target out)
    set(roots "")
    set(seen "")
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo next)
        if(next MATCHES "^\\$<" OR NOT TARGET ${next} OR next IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${next})
        foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(dirs ${next} ${property})
            if(dirs)
                list(APPEND roots ${dirs})
            endif()
        endforeach()
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(libs ${next} ${property})
            if(libs)
                list(APPEND todo ${libs})
            endif()
        endforeach()
    endwhile()
    list(FILTER roots EXCLUDE REGEX "\\$<")
    list(REMOVE_DUPLICATES roots)
    set(${out} ${roots} PARENT_SCOPE)
endfunction()

# `header` seen from `target`'s layer: compiles or not, as `expected` says.
function(sn_check_include target header expected)
    sn_include_roots(${target} roots)
    get_directory_property(definitions DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)  # compiled only, never linked
    try_compile(compiled SOURCE_FROM_CONTENT layer_probe.cpp "#include \"${header}\"\n"
        CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${roots}"
        COMPILE_DEFINITIONS ${definitions}
        CXX_STANDARD 20
        NO_CACHE
        OUTPUT_VARIABLE output)
    if(compiled AND NOT expected)
        message(FATAL_ERROR "${target} can include ${header}, a header of a layer above it")
    elseif(NOT compiled AND expected)
        message(FATAL_ERROR "${target} cannot include its own ${header}:\n${output}")
    endif()
endfunction()

# Each layer against its own header and one of the layer just above.
foreach(check
        "engine;engine/node.h;shell/app_globals.h"
        "shell;shell/app_globals.h;rooms/kit/room.h"
        "rooms;rooms/kit/room.h;screens/room_registry.h"
        "screens;screens/room_registry.h;app/native_entry.h")
    list(GET check 0 target)
    list(GET check 1 own)
    list(GET check 2 above)
    sn_check_include(${target} ${own} TRUE)
    sn_check_include(${target} ${above} FALSE)
endforeach()
message(STATUS "Layers checked: no layer can include a header of the one above it")
