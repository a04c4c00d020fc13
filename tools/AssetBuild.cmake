# Functions of the asset build. sn_add_asset_manifest() turns a manifest into one custom
# command per output file and a target that depends on all of them.
# Cached so that a manifest added from another directory (the test fixtures) finds them.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "The asset build needs python3: apt-get install python3")
endif()
set(SN_PYTHON ${Python3_EXECUTABLE} CACHE INTERNAL "")
set(SN_ASSET_TOOLS_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")
set(SN_ASSET_PALETTE ${PROJECT_SOURCE_DIR}/assets/pictures/palette.txt CACHE INTERNAL "")
set(SN_ASSET_STYLE ${PROJECT_SOURCE_DIR}/assets/pictures/style.css CACHE INTERNAL "")
set(SN_SOUNDFONT /usr/share/sounds/sf2/FluidR3_GM.sf2 CACHE INTERNAL "")
# "web" makes the sounds smaller for a phone's network (tools/make_sound.py says how).
set(SN_SOUND_ENCODING native CACHE STRING "how the sounds are encoded: native or web")
set_property(CACHE SN_SOUND_ENCODING PROPERTY STRINGS native web)
if(NOT SN_SOUND_ENCODING MATCHES "^(native|web)$")
    message(FATAL_ERROR "SN_SOUND_ENCODING is native or web, not '${SN_SOUND_ENCODING}'")
endif()

function(sn_require_program var program package)
    find_program(${var} ${program})
    if(NOT ${var})
        message(FATAL_ERROR "The asset build needs '${program}': apt-get install ${package}")
    endif()
endfunction()

function(sn_require_file path package)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The asset build needs ${path}: apt-get install ${package}")
    endif()
endfunction()

sn_require_program(RSVG_CONVERT rsvg-convert librsvg2-bin)
sn_require_program(SOX sox sox)
sn_require_program(LAME lame lame)
sn_require_program(TEXT2WAVE text2wave festival)
sn_require_program(ABC2MIDI abc2midi abcmidi)
sn_require_program(FLUIDSYNTH fluidsynth fluidsynth)
sn_require_file(/usr/share/festival/voices/us/cmu_us_slt_arctic_hts festvox-us-slt-hts)
sn_require_file(${SN_SOUNDFONT} fluid-soundfont-gm)
# Text drawn in pictures is set in the game's font.
sn_require_file(/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf fonts-comic-neue)

# Intermediate SVG of a picture, by its asset name.
function(sn_svg_path out name)
    string(REPLACE "/" "__" flat "${name}")
    set(${out} ${asset_work_dir}/svg/${flat}.svg PARENT_SCOPE)
endfunction()

function(sn_render_png name svg)
    set(png ${SN_ASSET_DIR}/${name})
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
        COMMAND ${RSVG_CONVERT} --zoom ${SN_PICTURE_SCALE} --format png --output ${png} ${svg}
        DEPENDS ${svg}
        COMMENT "Picture ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY SN_ASSET_OUTPUTS_${asset_target} ${png})
endfunction()

# Palette and shared style into a hand-written SVG, its size checked against the manifest.
function(sn_prepare_svg svg src size)
    set(prep ${SN_ASSET_TOOLS_DIR}/svg_prep.py)
    add_custom_command(OUTPUT ${svg}
        COMMAND ${SN_PYTHON} ${prep} --palette ${SN_ASSET_PALETTE} --style ${SN_ASSET_STYLE}
                --size ${size} ${src} ${svg}
        DEPENDS ${src} ${SN_ASSET_PALETTE} ${SN_ASSET_STYLE} ${prep}
        COMMENT "Preparing ${src}" VERBATIM)
endfunction()

# Hand-drawn picture, rendered at 2x.
function(sn_asset_svg name source size)
    sn_svg_path(svg ${name})
    sn_prepare_svg(${svg} ${SN_ASSET_SOURCE_DIR}/${source} ${size})
    set_property(GLOBAL PROPERTY SN_PICTURE_SIZE_${asset_target}_${name} ${size})
    sn_render_png(${name} ${svg})
endfunction()

# Picture made from another manifest picture (shadow, thumb, piece, variant). A variant
# nests the source's drawing; the others start from its finished PNG.
function(sn_asset_derived name kind source size options)
    get_property(source_size GLOBAL PROPERTY SN_PICTURE_SIZE_${asset_target}_${source})
    if(NOT source_size)
        message(FATAL_ERROR "${name} derives from ${source}, which no earlier manifest line makes")
    endif()
    if(kind STREQUAL "variant")
        sn_svg_path(source_input ${source})
    else()
        set(source_input ${SN_ASSET_DIR}/${source})
    endif()
    sn_svg_path(svg ${name})
    set(overlay_svgs "")
    set(args "")
    foreach(option IN LISTS options)
        if(option MATCHES "^overlay=(.+)$")
            # An overlay is drawn at the thumb's size and prepared like any picture.
            sn_svg_path(overlay_svg "${name}.overlay")
            sn_prepare_svg(${overlay_svg} ${SN_ASSET_SOURCE_DIR}/${CMAKE_MATCH_1} ${size})
            list(APPEND overlay_svgs ${overlay_svg})
            list(APPEND args "overlay=${overlay_svg}")
        else()
            list(APPEND args "${option}")
        endif()
    endforeach()
    set(derive ${SN_ASSET_TOOLS_DIR}/derive_svg.py)
    add_custom_command(OUTPUT ${svg}
        COMMAND ${SN_PYTHON} ${derive} ${kind} --source ${source_input} --source-size ${source_size}
                --size ${size} --palette ${SN_ASSET_PALETTE} ${svg} ${args}
        DEPENDS ${source_input} ${overlay_svgs} ${derive} ${SN_ASSET_PALETTE}
        COMMENT "Deriving ${name} (${kind} of ${source})" VERBATIM)
    set_property(GLOBAL PROPERTY SN_PICTURE_SIZE_${asset_target}_${name} ${size})
    sn_render_png(${name} ${svg})
endfunction()

function(sn_asset_sound name kind source)
    set(src ${SN_ASSET_SOURCE_DIR}/${source})
    set(mp3 ${SN_ASSET_DIR}/${name})
    set(soundfont "")
    if(kind STREQUAL "abc")
        set(soundfont --soundfont ${SN_SOUNDFONT})
    endif()
    add_custom_command(OUTPUT ${mp3}
        COMMAND ${SN_PYTHON} ${SN_ASSET_TOOLS_DIR}/make_sound.py ${kind} ${src} ${mp3}
                --work ${asset_work_dir}/sound --encoding ${SN_SOUND_ENCODING} ${soundfont}
        DEPENDS ${src} ${SN_ASSET_TOOLS_DIR}/make_sound.py
        COMMENT "Sound ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY SN_ASSET_OUTPUTS_${asset_target} ${mp3})
endfunction()

# Particle descriptions ship as written; the engine's own parser vets them on the way.
function(sn_asset_plist name source)
    set(src ${SN_ASSET_SOURCE_DIR}/${source})
    set(out ${SN_ASSET_DIR}/${name})
    set(check "")
    set(check_dep "")
    if(TARGET particle_check AND SN_VET_PARTICLES)
        set(check COMMAND $<TARGET_FILE:particle_check> ${src})
        set(check_dep particle_check)
    endif()
    add_custom_command(OUTPUT ${out}
        ${check}
        COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out}
        DEPENDS ${src} ${check_dep}
        COMMENT "Particles ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY SN_ASSET_OUTPUTS_${asset_target} ${out})
endfunction()

# A file that a Debian package installs (the font and its licence). With the option "link"
# an install links it to that package's copy (which it then depends on) instead of copying it.
function(sn_asset_system name source options)
    set(package "")
    foreach(option IN LISTS options)
        if(option MATCHES "^package=(.+)$")
            set(package ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if("link" IN_LIST options)
        set_property(GLOBAL APPEND PROPERTY SN_LINKED_ASSETS "${name}")
        set_property(GLOBAL PROPERTY SN_LINKED_ASSET_SOURCE_${name} "${source}")
        set_property(GLOBAL APPEND PROPERTY SN_LINKED_ASSET_PACKAGES "${package}")
    endif()
    sn_require_file("${source}" "${package}")
    set(out "${SN_ASSET_DIR}/${name}")
    get_filename_component(out_dir "${out}" DIRECTORY)
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${out}"
        DEPENDS "${source}"
        COMMENT "Installing ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY SN_ASSET_OUTPUTS_${asset_target} "${out}")
endfunction()

# Every line of MANIFEST becomes a custom command making one file in OUTPUT_DIR; sources are
# read from SOURCE_DIR; TARGET depends on all of them (and is part of ALL when ALL follows).
function(sn_add_asset_manifest asset_target manifest SN_ASSET_SOURCE_DIR SN_ASSET_DIR)
    cmake_parse_arguments(PARSE_ARGV 4 manifest_build "ALL" "" "")
    set(asset_work_dir ${CMAKE_CURRENT_BINARY_DIR}/${asset_target}-work)
    file(MAKE_DIRECTORY ${asset_work_dir}/svg ${asset_work_dir}/sound ${SN_ASSET_DIR})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
    file(STRINGS ${manifest} manifest_lines)
    foreach(line IN LISTS manifest_lines)
        if(line MATCHES "^[ \t]*(#|$)")
            continue()
        endif()
        separate_arguments(fields UNIX_COMMAND "${line}")
        list(LENGTH fields count)
        if(count LESS 4)
            message(FATAL_ERROR "${manifest}: expected 'name kind source size [options]': ${line}")
        endif()
        list(POP_FRONT fields name kind source size)
        if(kind STREQUAL "svg")
            sn_asset_svg("${name}" "${source}" "${size}")
        elseif(kind MATCHES "^(shadow|thumb|piece|variant)$")
            sn_asset_derived("${name}" "${kind}" "${source}" "${size}" "${fields}")
        elseif(kind MATCHES "^(speech|sox|abc)$")
            sn_asset_sound("${name}" "${kind}" "${source}")
        elseif(kind STREQUAL "plist")
            sn_asset_plist("${name}" "${source}")
        elseif(kind STREQUAL "system")
            sn_asset_system("${name}" "${source}" "${fields}")
        else()
            message(FATAL_ERROR "${manifest}: unknown kind '${kind}' for ${name}")
        endif()
    endforeach()
    get_property(outputs GLOBAL PROPERTY SN_ASSET_OUTPUTS_${asset_target})
    set(all "")
    if(manifest_build_ALL)
        set(all ALL)
    endif()
    add_custom_target(${asset_target} ${all} DEPENDS ${outputs})
endfunction()
