# Run by CPack on the staged package, before it splits the debug symbols off: the compiler's name
# and version (.comment) leave the installed programs, as Debian's own strip does.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/usr/games/* ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${OBJCOPY} --remove-section=.comment ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
