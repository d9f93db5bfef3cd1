# extension_plain_sources(<folder> <out>): the sources of an extension's plain computation, the
# host-free part with its own unit tests: every .cpp of the folder but the one named after the
# folder, which holds the entry. Used by the Octave build and by the packaged builds alike.
function(extension_plain_sources folder out)
    get_filename_component(name ${folder} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/${name}.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
