# Writes a UTF-8 text as Notepad on every Windows version reads it: a byte order mark and
# CR LF line ends. Markdown pictures, which a text cannot show, become their caption.
#   cmake -DIN=<file> -DOUT=<file> -P NotepadText.cmake
file(READ ${IN} text)
string(REGEX REPLACE "!\\[([^]]*)\\]\\([^)]*\\)" "［図: \\1］" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
# The byte order mark U+FEFF, written out in UTF-8 (EF BB BF) between the quotes.
file(WRITE ${OUT} "﻿${text}")
