# The browser build's libraries come from the prefix tools/web-libs builds; they stand in under
# the names the desktop build finds them by, so the rest of the build is the same.
set(PURRZAP_WEB_PREFIX "" CACHE PATH "Web libraries built by tools/web-libs")
if(NOT EXISTS "${PURRZAP_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "PURRZAP_WEB_PREFIX must name the prefix tools/web-libs prints")
endif()
set(web_lib ${PURRZAP_WEB_PREFIX}/lib)

# Linked by full path: a plain -lSDL2 makes the compiler reach for a download of its own.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE
    ${PURRZAP_WEB_PREFIX}/include/SDL2 ${PURRZAP_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
    ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2_image.a
    ${web_lib}/libSDL2.a)
# The browser decodes sound and video itself.
add_library(PkgConfig::FFMPEG INTERFACE IMPORTED)
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_link_libraries(pugixml::pugixml INTERFACE ${web_lib}/libpugixml.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# The host build makes the asset pack; tools/web-site puts it into the parts the page fetches.
add_custom_target(assets)

# Exceptions are WebAssembly's own: thrown and caught in the compiled game, where the JavaScript
# kind sends every call that may throw out through a wrapper on the page, which cost the start a
# sixth of its time. Every C++ file of the game is compiled so and the link takes the compiler's
# C++ library built the same way; the libraries of tools/web-libs throw nothing the game catches.
set(PURRZAP_WEB_EXCEPTIONS -fwasm-exceptions)
set(web_dir ${CMAKE_CURRENT_LIST_DIR})
set(PURRZAP_WEB_LINK_OPTIONS
    "SHELL:--pre-js ${web_dir}/runtime.js"
    "SHELL:--pre-js ${web_dir}/saveLock.js"
    ${PURRZAP_WEB_EXCEPTIONS}
    -lidbfs.js
    # SDL draws with no WebGL extension: turning every one the browser has on costs the start
    # tens of milliseconds on a phone.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=[FS,ccall]
    -sENVIRONMENT=web)
