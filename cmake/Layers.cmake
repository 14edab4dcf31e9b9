# Each layer sees only the folders it may include. A layer's headers are spelled from the
# repository root ("platform/TextFile.h"), yet no target gets the root itself on its include
# path: vemo_layer_include gives a target a view folder in the build tree that holds one
# link, to the one source folder, so "app/..." does not resolve where only platform is seen.
#
# vemo_layer_include(<target> <PUBLIC|PRIVATE> <folder>)
function(vemo_layer_include target scope folder)
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  if(NOT IS_SYMLINK ${view}/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${view}>)
endfunction()
