# Writes a batch file as the CAD host and cmd.exe read it, from its readable source in the
# repository (UTF-8, LF): CR LF line ends and the Japanese ANSI code page CP932. The host
# writes the exchange file in the batch file's encoding, and reads a UTF-8 batch file's
# Japanese as CP932; cmd.exe on a Japanese Windows reads CP932 too.
#   cmake -DIN=<file.bat.in> -DOUT=<file.bat> -P BatchFile.cmake
file(READ ${IN} text)
if(text MATCHES "\r")
  message(FATAL_ERROR "${IN}: write the source with LF line ends; CR LF is added here")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
set(crlf ${OUT}.utf8)
file(WRITE ${crlf} "${text}")
find_program(ICONV iconv REQUIRED)
# iconv fails on a character that CP932 cannot hold: better no build than a garbled line.
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP932 ${crlf} OUTPUT_FILE ${OUT}
  RESULT_VARIABLE failed ERROR_VARIABLE why)
file(REMOVE ${crlf})
if(failed)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${IN}: cannot be written in CP932: ${why}")
endif()
