# The release artefacts, made by CPack from the windows build (scripts/package):
#   Vemo-<version>-win64.zip   Vemo.exe, the batch files the CAD host starts it from (CP932,
#                              CR LF, beside Vemo.exe), 読んでください.txt (the Japanese
#                              guide as text for Notepad: UTF-8 with BOM, CR LF) and
#                              LICENSE.txt; unzipped anywhere writable, it is installed
#   Vemo-<version>-source.zip  the sources, for authors of external commands who build the
#                              jwwgaibu library (and for anyone who builds Vemo)
# Only the "program" component goes into the zip; the library's headers and CMake package
# are installed by cmake --install, not shipped to CAD users.
if(NOT PROJECT_IS_TOP_LEVEL OR NOT WIN32 OR NOT TARGET vemo)
  return()
endif()

install(TARGETS vemo RUNTIME DESTINATION . COMPONENT program)

# The guide's Markdown becomes plain text for Notepad (pandoc): no marks, tables in
# columns, each picture its caption.
find_program(PANDOC pandoc REQUIRED)
set(guide_text ${PROJECT_BINARY_DIR}/package/読んでください.txt)
set(licence_text ${PROJECT_BINARY_DIR}/package/LICENSE.txt)
add_custom_command(OUTPUT ${guide_text} ${licence_text}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/docs/ja/README.md -DOUT=${guide_text} -DMARKDOWN=ON -DPANDOC=${PANDOC}
    -P ${PROJECT_SOURCE_DIR}/cmake/NotepadText.cmake
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${licence_text}
    -P ${PROJECT_SOURCE_DIR}/cmake/NotepadText.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/ja/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    ${PROJECT_SOURCE_DIR}/cmake/NotepadText.cmake ${PROJECT_SOURCE_DIR}/cmake/notepad-guide.lua
  COMMENT "Texts for the release zip")
# The batch files: readable UTF-8 sources in batch/, written as the host reads them.
file(GLOB batch_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/batch/*.bat.in)
set(batch_files)
foreach(source ${batch_sources})
  get_filename_component(name ${source} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  set(batch ${PROJECT_BINARY_DIR}/package/${name})
  add_custom_command(OUTPUT ${batch}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${batch} -P ${PROJECT_SOURCE_DIR}/cmake/BatchFile.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/BatchFile.cmake
    COMMENT "Batch file ${name}")
  list(APPEND batch_files ${batch})
endforeach()
add_custom_target(vemo_package_texts ALL DEPENDS ${guide_text} ${licence_text} ${batch_files})
install(FILES ${guide_text} ${licence_text} ${batch_files} DESTINATION . COMPONENT program)

set(CPACK_PACKAGE_NAME Vemo)
set(CPACK_PACKAGE_VENDOR "The Vemo authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME Vemo-${PROJECT_VERSION}-win64)
# Unpacked, the zip gives one folder named like itself, with the three files in it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Vemo;program;/")

set(CPACK_SOURCE_GENERATOR ZIP)
set(CPACK_SOURCE_PACKAGE_FILE_NAME Vemo-${PROJECT_VERSION}-source)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/out/" "/\\\\.cache/")
include(CPack)
