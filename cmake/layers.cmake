# The rules of who may include what, as compile errors.
#
# src/ is on nobody's include path. Each layer gets a directory that links to its own folders only, and
# sees the directories of the layers it uses. The libraries that the engine hides are in the system's
# include path, so every other layer finds a header of the same name first, which refuses to compile.

set(hidden_libraries ${PROJECT_BINARY_DIR}/include/hidden)
foreach(header SDL.h SDL2/SDL.h SDL2/SDL_stdinc.h box2d/box2d.h box2d/b2_api.h AL/al.h AL/alc.h sndfile.h
               sqlite3.h bzlib.h curl/curl.h)
    file(CONFIGURE OUTPUT ${hidden_libraries}/${header}
         CONTENT "#error \"Only the engine may include ${header}\"\n")
endforeach()

# gritwheel_layer(NAME [PATHS folders or files under src/, NAME by default] [EXCEPT files] [USES layers])
function(gritwheel_layer name)
    cmake_parse_arguments(layer "" "" "PATHS;EXCEPT;USES" ${ARGN})
    if(NOT layer_PATHS)
        set(layer_PATHS ${name})
    endif()

    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    set(sources)
    foreach(path IN LISTS layer_PATHS)
        set(real ${PROJECT_SOURCE_DIR}/src/${path})
        get_filename_component(link_dir ${include_dir}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${link_dir})
        file(CREATE_LINK ${real} ${include_dir}/${path} SYMBOLIC)
        if(IS_DIRECTORY ${real})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${real}/*.cpp)
            list(APPEND sources ${found})
        else()
            list(APPEND sources ${real})
        endif()
    endforeach()
    foreach(path IN LISTS layer_EXCEPT)
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${path})
    endforeach()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_dir})
    target_link_libraries(${name} PUBLIC ${layer_USES})
    if(NOT name STREQUAL engine)
        target_include_directories(${name} BEFORE PRIVATE ${hidden_libraries})
    endif()
endfunction()
