# Pixels per design unit of the built pictures: the asset build draws them at this scale and
# the engine takes them at it. 2 keeps them sharp on tablets; the web build's own pictures use
# 1, a quarter of the download.
if(EMSCRIPTEN)
    set(sn_default_scale 1)
else()
    set(sn_default_scale 2)
endif()
set(SN_PICTURE_SCALE ${sn_default_scale} CACHE STRING "pixels per design unit of the built pictures")
add_compile_definitions(SN_PICTURE_SCALE=${SN_PICTURE_SCALE})

# Assets another build made (in <its build folder>/assets) must have been drawn at `scale`;
# checked against that build's own setting when its cache is there to read.
function(sn_check_picture_scale assets scale what)
    get_filename_component(maker ${assets} DIRECTORY)
    if(NOT EXISTS ${maker}/CMakeCache.txt)
        return()
    endif()
    load_cache(${maker} READ_WITH_PREFIX maker_ SN_PICTURE_SCALE)
    if(DEFINED maker_SN_PICTURE_SCALE AND NOT maker_SN_PICTURE_SCALE EQUAL scale)
        message(FATAL_ERROR "${what} (${assets}) were drawn at ${maker_SN_PICTURE_SCALE} pixels "
                            "per design unit, this build takes them at ${scale}")
    endif()
endfunction()
