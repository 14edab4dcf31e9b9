cmake_minimum_required(VERSION 3.25)
# The layer rule, checked on the sources: each folder includes only its own layer and the
# layers beneath it. Run as: cmake -DROOT=<source tree> -P CheckLayers.cmake
# Exits non-zero and names every include that reaches up or across.
#
# A file belongs to the longest folder below that contains it; the include may reach:
set(layers util platform platform/gui platform/gui/qt platform/gui/win32 exchange capi
  app/division app/options app/run app/cli app/dialog app app/render)
set(allowed_util               util platform)
set(allowed_platform           platform)
set(allowed_platform/gui       platform/gui platform)
set(allowed_platform/gui/qt    platform/gui/qt platform/gui platform)
set(allowed_platform/gui/win32 platform/gui/win32 platform/gui platform)
set(allowed_exchange           exchange util platform)
# the C interface over the library
set(allowed_capi               capi exchange util platform)
# app's rooms: the division knows no run and no option's name; the options' table sits on
# it; both runs share app/run; the dialog and the run without it know nothing of each
# other; the program block (app/) starts either.
set(allowed_app/division       app/division exchange util platform)
set(allowed_app/options        app/options app/division exchange util platform)
set(allowed_app/run            app/run app/options app/division exchange util platform)
set(allowed_app/cli            app/cli app/run app/options app/division exchange util platform)
set(allowed_app/dialog         app/dialog app/run app/options app/division exchange util platform/gui platform)
set(allowed_app                app app/cli app/dialog app/run app/options app/division exchange util platform/gui platform)
# vemo-render, a Qt program of its own on top of the form and the Qt backend's painter
set(allowed_app/render         app/render app/dialog app/run app/options app/division exchange util platform/gui/qt platform/gui platform)
# Where a quoted include is looked for after the including file's own folder: the spellings
# "platform/X.h", "exchange/detail/X.h", "app/division/X.h", and the library's public "MyFunc.h" and
# "JwwGaibu.h".
set(search_roots . util exchange)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()

function(layer_of path out)
  set(best "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" n)
    string(LENGTH "${best}" best_n)
    if(path MATCHES "^${layer}/" AND n GREATER best_n)
      set(best ${layer})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(top util platform exchange capi app)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.rc)
  foreach(source IN LISTS sources)
    layer_of(${source} from)
    get_filename_component(dir ${source} DIRECTORY)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
      set(target "")
      foreach(base ${dir} ${search_roots})
        if(EXISTS ${ROOT}/${base}/${name} AND NOT IS_DIRECTORY ${ROOT}/${base}/${name})
          file(RELATIVE_PATH target ${ROOT} ${ROOT}/${base}/${name})
          break()
        endif()
      endforeach()
      if(target STREQUAL "")
        continue() # not one of ours (a toolkit's or the system's header)
      endif()
      layer_of(${target} to)
      if(NOT to IN_LIST allowed_${from})
        list(APPEND violations "${source} (${from}) includes ${target} (${to})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that reach a higher layer:\n  ${text}")
endif()
message(STATUS "Layers kept: every include reaches only its own layer or one beneath it")
