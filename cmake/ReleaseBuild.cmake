# The build a release is packed from (the ci preset): Debian's hardening, as dpkg-buildflags
# gives it with every hardening feature on (fortified libc calls, stack protector, read-only
# relocations bound at start), and no path of the source or build folder in what it makes, so
# one commit built in any folder gives the same program bytes. Everyday builds stay as they
# are: quicker to debug, and their programs find a build tree's assets.
option(SN_RELEASE "Build with Debian's hardening flags and without build folder paths" OFF)
if(NOT SN_RELEASE)
    return()
endif()

if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    message(FATAL_ERROR "SN_RELEASE needs an optimised build type (fortified calls need it), "
                        "not \"${CMAKE_BUILD_TYPE}\"")
endif()
find_program(SN_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT SN_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "SN_RELEASE takes its flags from dpkg-buildflags: apt-get install dpkg-dev")
endif()

# The build type sets optimisation and debug info; dpkg-buildflags brings the rest. Run from
# the source folder, its file prefix map turns that folder into ".".
set(sn_flag_kinds CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
foreach(kind IN LISTS sn_flag_kinds)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "DEB_${kind}_MAINT_STRIP=-g -O2" ${SN_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE sn_flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(sn_${kind} UNIX_COMMAND "${sn_flags}")
    message(STATUS "Release ${kind}: ${sn_flags}")
endforeach()
add_compile_options(${sn_CPPFLAGS} "$<$<COMPILE_LANGUAGE:C>:${sn_CFLAGS}>"
                    "$<$<COMPILE_LANGUAGE:CXX>:${sn_CXXFLAGS}>")
add_link_options(${sn_LDFLAGS})
# A build folder outside the source folder (or inside it under another name) maps to one name
# too; the later, longer prefix wins where both match.
add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
