# Debian's build flags, as dpkg-buildflags gives them to every package, with all of its
# hardening: stack protector, fortified functions, format checks, read-only relocations bound
# at start-up (RELRO, BIND_NOW). Run from the source folder, whose path its prefix map turns into
# ".", so the binary does not depend on where the tree was checked out.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE DEB_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# CMake has no preprocessor flags of its own: they go with each compiler's.
string(APPEND CMAKE_C_FLAGS " ${DEB_CFLAGS} ${DEB_CPPFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${DEB_CXXFLAGS} ${DEB_CPPFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${DEB_LDFLAGS}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${DEB_LDFLAGS}")
message(STATUS "Debian's build flags: ${DEB_CXXFLAGS} ${DEB_CPPFLAGS} ${DEB_LDFLAGS}")
