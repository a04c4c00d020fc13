# A library's headers are included by their folder's name ("rooms/kit/room.h"), but the folder
# that holds that name holds the other parts of the game too. So each library exports an
# include root of its own in the build tree, in which a link of that name is the only entry:
# a file sees the headers of what it links and nothing else, and an include that reaches up a
# layer fails to compile.
function(sn_export_headers target folder)
    get_filename_component(name ${folder} NAME)
    file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${place})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
