# Runs inside cpack after the files are staged: strips every ELF file the way
# Debian's own packaging does, dropping the symbol tables and the compiler's
# .comment and .note sections that a plain strip leaves.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_KORVANE_STRIP}" --remove-section=.comment --remove-section=.note
                            --strip-unneeded "${file}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not strip ${file}")
    endif()
  endif()
endforeach()
