# The installed archives show a consumer the library's namespaces and nothing else of ours:
# the C++ archive defines JwwGaibu:: and MyFunc:: (and the standard library's template
# instances), never platform:: or another helper; the import library of the Windows DLL
# only the C interface.
#   cmake -DPREFIX=<install prefix> -DLIBDIR=<lib> -DNM=<nm> -DWINDOWS=<ON|OFF> -P CheckArchives.cmake

# The global symbols an archive defines, mangled.
function(defined_symbols archive out)
  execute_process(COMMAND ${NM} -g --defined-only ${archive} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n[0-9a-f]+ [A-Za-z] [^\n]+" lines "\n${dump}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n[0-9a-f]+ [A-Za-z] " "" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

file(GLOB archives ${PREFIX}/${LIBDIR}/*.a)
list(FILTER archives EXCLUDE REGEX "\\.dll\\.a$")
if(NOT archives)
  message(FATAL_ERROR "no archive installed in ${PREFIX}/${LIBDIR}")
endif()
foreach(archive IN LISTS archives)
  defined_symbols(${archive} names)
  set(ours 0)
  foreach(name IN LISTS names)
    # mingw's reference to a symbol in another section is named after that symbol
    string(REGEX REPLACE "^(\\.refptr\\.|DW\\.ref\\.)" "" symbol "${name}")
    if(symbol MATCHES "8platform|3gui|12ExtendedMath")
      message(FATAL_ERROR "${archive} defines ${name}, which is not the library's")
    elseif(symbol MATCHES "^_Z.*(8JwwGaibu|6MyFunc)")
      math(EXPR ours "${ours} + 1")
    elseif(symbol MATCHES "^_Z(T[VIST]|GV)?Z?N?K?(St|S[abdios]|9__gnu_cxx)" OR symbol STREQUAL "__gxx_personality_v0")
      # a standard template instance, shared with the consumer's own
    else()
      message(FATAL_ERROR "${archive} defines ${name}, which is not of the library's namespaces")
    endif()
  endforeach()
  if(ours LESS 100)
    message(FATAL_ERROR "${archive}: only ${ours} symbols of the library found")
  endif()
  message(STATUS "${archive}: ${ours} symbols of JwwGaibu:: and MyFunc::, none of ours besides")
endforeach()

# The import library of the DLL: the C interface, with the import records' own names.
if(WINDOWS)
  set(import ${PREFIX}/${LIBDIR}/libjwwgaibu.dll.a)
  defined_symbols(${import} names)
  foreach(name IN LISTS names)
    if(NOT name MATCHES "^(__imp_)?jwwgaibu_[A-Za-z0-9_]+$" AND NOT name MATCHES "^_head_|_iname$")
      message(FATAL_ERROR "${import} defines ${name}, which is not of the C interface")
    endif()
  endforeach()
  message(STATUS "${import}: the C interface only")
endif()
