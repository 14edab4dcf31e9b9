# Writes a UTF-8 text as Notepad on every Windows version reads it: a byte order mark and
# CR LF line ends. With MARKDOWN=ON the Markdown becomes plain text first, through pandoc
# (-t plain) and the guide's own marks (notepad-guide.lua): no marks left for a reader of
# the text to wade through. The lines are wrapped at COLUMNS (80; 0 for none), as Notepad
# shows them with word wrap off, by the filter, not by pandoc: pandoc breaks lines only at
# spaces, which Japanese text has few of and a key name like "Alt + S" must keep.
#   cmake -DIN=<file> -DOUT=<file> [-DMARKDOWN=ON -DPANDOC=<pandoc> [-DCOLUMNS=<n>]]
#     -P NotepadText.cmake
cmake_minimum_required(VERSION 3.25)
if(MARKDOWN)
  if(NOT DEFINED COLUMNS)
    set(COLUMNS 80)
  endif()
  execute_process(COMMAND ${PANDOC} -f gfm -t plain --wrap=none -M notepad-columns=${COLUMNS}
      --lua-filter=${CMAKE_CURRENT_LIST_DIR}/notepad-guide.lua ${IN}
    OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "pandoc could not convert ${IN}")
  endif()
else()
  file(READ ${IN} text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
# The byte order mark U+FEFF, written out in UTF-8 (EF BB BF) between the quotes.
file(WRITE ${OUT} "﻿${text}")
