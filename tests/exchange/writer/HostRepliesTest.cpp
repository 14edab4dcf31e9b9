// The host's write-back lines: "hd" first, "he" alone, "h#" never inside a polyline.
#include "JwwGaibu.h"
#include "SentLines.h"

#include <gtest/gtest.h>

namespace {

using JwwGaibu::TJGdata;
using vemo_test::RunCases;

// hd is moved to the front of the buffer whenever it is called and appears once. he discards every
// earlier line. h# is appended, except that while a polyline's pl is open it goes just before that
// pl. Texts reading pl or # neither open nor close a polyline. In the last case n therefore lands
// at the end, and m lands before the pl started afterwards, which stays open.
TEST(HostReplies, DeleteSelectionErrorAndNotice)
{
    RunCases({
        {"hd goes first wherever it is called, and once",
         [](TJGdata& jg) { jg.SendMem(u"bz"); jg.S_Ten(1, 2); jg.S_DeleteSelection(); jg.S_DeleteSelection(); },
         {u"hd", u"bz", u"pt 1 2"}},
        {"hd into an empty buffer",
         [](TJGdata& jg) { jg.S_DeleteSelection(); }, {u"hd"}},
        {"he replaces every command before it; a line break becomes a space",
         [](TJGdata& jg) { jg.SendMem(u"bz"); jg.S_Ten(1, 2); jg.S_ErrorMessage(u"円を\r\n選んでください"); },
         {u"he円を 選んでください"}},
        {"a notice after the commands",
         [](TJGdata& jg) { jg.S_Ten(1, 2); jg.S_Notice(u"1 点"); }, {u"pt 1 2", u"h#1 点"}},
        {"a notice during a polyline goes before its pl, in call order",
         [](TJGdata& jg) {
             jg.S_Ten(1, 2);
             jg.S_PLineStart();
             jg.S_Line(0, 0, 1, 0);
             jg.S_Notice(u"a");
             jg.S_Line(1, 0, 1, 1);
             jg.S_Notice(u"b");
             jg.S_PLineEnd();
         },
         {u"pt 1 2", u"h#a", u"h#b", u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}},
        {"a closed polyline, and texts reading pl and #, leave the notice at the end",
         [](TJGdata& jg) {
             jg.S_PLineStart();
             jg.S_Line(0, 0, 1, 0);
             jg.S_PLineEnd();
             jg.S_Text(0, 0, 0, 1, 0, u"pl");
             jg.S_Notice(u"n");
             jg.S_PLineStart();
             jg.S_Text(0, 0, 0, 1, 0, u"#");
             jg.S_Notice(u"m");
         },
         {u"pl", u"0 0 1 0", u"#", u"ch 0 0 1 0 \"", u"pl", u"h#n", u"h#m", u"pl",
          u"ch 0 0 1 0 \"", u"#"}},
    });
}

} // namespace
