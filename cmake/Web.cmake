# The browser build (Emscripten): the game compiled to WebAssembly, drawn with WebGL 2, heard
# through Emscripten's OpenAL, its save file kept in the browser's IndexedDB. scripts/web.sh
# configures it; it builds the game and its page only, no tests or benchmarks.
#
# SQLite and pugixml are compiled here from the sources scripts/web.sh fetched (the host's
# libraries are native code). The toolchain's C++ library lacks two C++20 pieces the game uses;
# src/frontend/web/compat/ supplies them in front of the system headers.

set(FC_WEB_SQLITE_DIR "" CACHE PATH "folder with the SQLite amalgamation (sqlite3.c, sqlite3.h)")
set(FC_WEB_PUGIXML_DIR "" CACHE PATH "pugixml's source folder (with src/pugixml.cpp)")
if(NOT EXISTS "${FC_WEB_SQLITE_DIR}/sqlite3.c" OR NOT EXISTS "${FC_WEB_PUGIXML_DIR}/src/pugixml.cpp")
  message(FATAL_ERROR "the browser build needs -DFC_WEB_SQLITE_DIR=... and -DFC_WEB_PUGIXML_DIR=... "
                      "(scripts/web.sh fetches both)")
endif()

add_compile_options(-Wno-deprecated-experimental-coroutine)
include_directories(BEFORE ${PROJECT_SOURCE_DIR}/src/frontend/web/compat)

# Header-only libraries of the host (glm, CLI11, stb) seen through a folder of their own, so the
# host's other headers stay out of the wasm build.
set(FC_WEB_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${FC_WEB_HOST_HEADERS})
foreach(dir glm CLI stb)
  if(NOT EXISTS ${FC_WEB_HOST_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${FC_WEB_HOST_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${FC_WEB_HOST_HEADERS} ${FC_WEB_HOST_HEADERS}/stb)

# One connection on one thread, no extensions: the save file is all SQLite does here. One table
# of keys and values, read by key, written by upsert: no dates, no query planner's extras (OR,
# BETWEEN and LIKE rewrites, automatic indexes, the transfer shortcut), no incremental blobs,
# auto-vacuum, integrity check, schema pragmas or the test hooks.
add_library(fc_sqlite STATIC ${FC_WEB_SQLITE_DIR}/sqlite3.c)
target_include_directories(fc_sqlite SYSTEM PUBLIC ${FC_WEB_SQLITE_DIR})
target_compile_definitions(fc_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0
                                             SQLITE_OMIT_DEPRECATED SQLITE_OMIT_SHARED_CACHE SQLITE_DQS=0
                                             SQLITE_OMIT_JSON SQLITE_OMIT_UTF16 SQLITE_OMIT_PROGRESS_CALLBACK
                                             SQLITE_OMIT_COMPLETE SQLITE_OMIT_GET_TABLE SQLITE_OMIT_TRACE
                                             SQLITE_OMIT_WAL SQLITE_OMIT_AUTHORIZATION SQLITE_OMIT_DECLTYPE
                                             SQLITE_OMIT_INTROSPECTION_PRAGMAS SQLITE_MAX_EXPR_DEPTH=0
                                             SQLITE_OMIT_DATETIME_FUNCS SQLITE_OMIT_LOCALTIME SQLITE_OMIT_AUTOVACUUM
                                             SQLITE_OMIT_INCRBLOB SQLITE_OMIT_INTEGRITY_CHECK SQLITE_OMIT_XFER_OPT
                                             SQLITE_OMIT_AUTOMATIC_INDEX SQLITE_OMIT_OR_OPTIMIZATION
                                             SQLITE_OMIT_BETWEEN_OPTIMIZATION SQLITE_OMIT_LIKE_OPTIMIZATION
                                             SQLITE_OMIT_TCL_VARIABLE SQLITE_OMIT_BLOB_LITERAL SQLITE_OMIT_HEX_INTEGER
                                             SQLITE_OMIT_TRUNCATE_OPTIMIZATION SQLITE_OMIT_FLAG_PRAGMAS
                                             SQLITE_OMIT_SCHEMA_PRAGMAS SQLITE_OMIT_SCHEMA_VERSION_PRAGMAS
                                             SQLITE_OMIT_QUICKBALANCE SQLITE_OMIT_BTREECOUNT SQLITE_OMIT_DESERIALIZE
                                             SQLITE_OMIT_COMPILEOPTION_DIAGS SQLITE_OMIT_LOOKASIDE SQLITE_UNTESTABLE)
target_compile_options(fc_sqlite PRIVATE -Oz -w)

add_library(fc_pugixml STATIC ${FC_WEB_PUGIXML_DIR}/src/pugixml.cpp)
target_include_directories(fc_pugixml SYSTEM PUBLIC ${FC_WEB_PUGIXML_DIR}/src)
target_compile_definitions(fc_pugixml PUBLIC PUGIXML_NO_XPATH PUGIXML_NO_EXCEPTIONS)
target_compile_options(fc_pugixml PRIVATE -Oz -w)

set(FC_PLATFORM_LIBRARIES fc_sqlite fc_pugixml)

# The game's page: fuseclash.js and .wasm, the font atlas scripts/web.sh baked in fuseclash.data,
# index.html beside them.
function(fc_add_web_game)
  set(window_dir ${PROJECT_SOURCE_DIR}/src/frontend/window)
  file(GLOB renderer_sources CONFIGURE_DEPENDS ${window_dir}/*.cpp)
  list(REMOVE_ITEM renderer_sources ${window_dir}/WindowRunner.cpp)   # the desktop window's loop
  file(GLOB web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/frontend/web/*.cpp)
  add_executable(fuseclash ${web_sources} ${renderer_sources})
  target_link_libraries(fuseclash PRIVATE fc_game fc_runner)
  set_target_properties(fuseclash PROPERTIES SUFFIX .js)
  # Debian's em++ runs its JavaScript tools with node and finds their modules only through this
  set_target_properties(fuseclash PROPERTIES RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
  target_link_options(fuseclash PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -lopenal -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main   # and the EMSCRIPTEN_KEEPALIVE hooks
    -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/font-atlas.bin@/fonts/font-atlas.bin")
  set_property(TARGET fuseclash APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/font-atlas.bin)
  configure_file(${PROJECT_SOURCE_DIR}/src/frontend/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
  configure_file(${PROJECT_SOURCE_DIR}/src/frontend/web/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest
                 COPYONLY)
endfunction()
