# Read by CPack for each generator. Only the portable zip carries
# velmar.portable beside velmar.exe: the program that finds it there reads
# and writes no settings, so that it leaves nothing behind on the computer.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INSTALLED_DIRECTORIES "${CPACK_VELMAR_PORTABLE_DIR};.")
endif()
