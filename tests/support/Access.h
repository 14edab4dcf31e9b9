// The tests' one door to the private members of TJGdata.
#pragma once

#include "JwwGaibu.h"

namespace JwwGaibu::detail {

struct Access {
    // Writer and reader attribute state.
    static bool& FlgLGrp(TJGdata& jg) { return jg.w_FlgLGrp; }
    static bool& FlgLay(TJGdata& jg) { return jg.w_FlgLay; }
    static bool& FlgCol(TJGdata& jg) { return jg.w_FlgCol; }
    static bool& FlgLtp(TJGdata& jg) { return jg.w_FlgLtp; }
    static bool& FlgWid(TJGdata& jg) { return jg.w_FlgWid; }
    static bool& FlgMjs(TJGdata& jg) { return jg.w_FlgMjs; }
    static bool& FlgMbs(TJGdata& jg) { return jg.w_FlgMbs; }
    static bool& FlgFont(TJGdata& jg) { return jg.w_FlgFont; }
    static bool& FlgPCol(TJGdata& jg) { return jg.w_FlgPCol; }
    static bool& FlgSCol(TJGdata& jg) { return jg.w_FlgSCol; }
    static int32_t& IPNo(TJGdata& jg) { return jg.w_IPNo; }
    static int32_t& LGrp(TJGdata& jg) { return jg.w_LGrp; }
    static int32_t& Lay(TJGdata& jg) { return jg.w_Lay; }
    static int32_t& Col(TJGdata& jg) { return jg.w_Col; }
    static int32_t& Ltp(TJGdata& jg) { return jg.w_Ltp; }
    static int32_t& Wid(TJGdata& jg) { return jg.w_Wid; }
    static int32_t& Mjs(TJGdata& jg) { return jg.w_Mjs; }
    static double& MjsW(TJGdata& jg) { return jg.w_MjsW; }
    static double& MjsH(TJGdata& jg) { return jg.w_MjsH; }
    static double& MjsD(TJGdata& jg) { return jg.w_MjsD; }
    static int32_t& MjsC(TJGdata& jg) { return jg.w_MjsC; }
    static int32_t& Mbs(TJGdata& jg) { return jg.w_Mbs; }
    static std::u16string& Font(TJGdata& jg) { return jg.w_Font; }
    static int32_t& Attr(TJGdata& jg) { return jg.w_Attr; }
    static int32_t& CrvNo(TJGdata& jg) { return jg.w_CrvNo; }
    static bool& CrvFl(TJGdata& jg) { return jg.w_CrvFl; }
    static bool& DimFl(TJGdata& jg) { return jg.w_DimFl; }
    static int32_t& PtCol(TJGdata& jg) { return jg.w_PtCol; }
    static int32_t& SlCol(TJGdata& jg) { return jg.w_SlCol; }

    // Shared private operations.
    static void AddEntNo(TJGdata& jg, int32_t yn, int32_t no) { jg.AddEntNo(yn, no); }
    static void GetCurAttr(TJGdata& jg, TJwwEntAttr& att) { jg.GetCurAttr(att); }
    static int32_t ConvCol(TJGdata& jg, int32_t col) { return jg.ConvCol(col); }
    static int32_t ConvLtp(TJGdata& jg, int32_t ltp) { return jg.ConvLtp(ltp); }
    static int32_t ColToRGB(TJGdata& jg, int32_t col) { return jg.ColToRGB(col); }
    static void ParseLine(TJGdata& jg, const std::u16string& s) { jg.ParseLine(s); }
};

} // namespace JwwGaibu::detail
