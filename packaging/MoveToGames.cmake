# Run by CPack between installing into its staging folder and packing: the
# Debian package holds the program in /usr/games, as Debian's games do.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/sharksea")
foreach(program ${programs})
  cmake_path(GET program PARENT_PATH bin)
  cmake_path(GET bin PARENT_PATH usr)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/sharksea")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
