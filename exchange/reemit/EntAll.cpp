// The whole stored drawing back to the host, in index order, abortable with Esc.
#include "JwwGaibu.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace JwwGaibu {

void TJGdata::S_EntByIndex(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                           int32_t a5, int32_t a6, int32_t a7, int32_t a8)
{
    const int32_t no = EntNo[i].no;
    switch (EntNo[i].yn) {
    case 1: S_EntLine(no, a1, a2, a3, a4, a5); break;
    case 2: S_EntCircle(no, a1, a2, a3, a4, a5); break;
    case 3: S_EntArc(no, a1, a2, a3, a4, a5); break;
    case 4: S_EntText(no, a1, a2, a6, a7); break;
    case 5: S_EntPnt(no, a1, a2, a3, a5); break;
    case 6: S_EntMark(no, a1, a2, a3, a5); break;
    case 7: S_EntDim(no, a1, a2, a3, a4, a5, a6, a7); break;
    case 9: S_EntSld2(no, a1, a2, a3, a8, a5); break;
    case 10: S_EntSld3(no, a1, a2, a3, a8); break;
    case 11: S_EntSld4(no, a1, a2, a3, a8); break;
    case 12: S_EntSldC(no, a1, a2, a3, a8); break;
    case 13: S_EntSldE(no, a1, a2, a3, a8, a5); break;
    case 14: S_EntSldO(no, a1, a2, a3, a8); break;
    case 15: S_EntSldG(no, a1, a2, a3, a8); break;
    default: break; // block inserts are the host's own; unknown codes carry nothing
    }
}

void TJGdata::TakeBack(int32_t lines, const TState& state)
{
    // No half drawing: what this re-emission sent goes, what came before it stays, and the
    // attribute state is again what the host was last told.
    for (int32_t i = lines; i < t_MemN; ++i)
        t_Mem[static_cast<size_t>(i)] = std::u16string();
    t_MemN = lines;
    w = state;
}

bool TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8)
{
    const int32_t before = t_MemN;
    const TState state = w;
    if (Zusun)
        SendMem(u"bz");
    for (int32_t i = 0; i < EntN; ++i) {
        // Polling the key costs a system call: once per hundred entities is enough.
        if (i % 100 == 0 && MyFunc::EscPressed()) {
            TakeBack(before, state);
            return false;
        }
        S_EntByIndex(i, a1, a2, a3, a4, a5, a6, a7, a8);
    }
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    return true;
}

bool TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                        int32_t a7, int32_t a8)
{
    const int32_t before = t_MemN;
    const TState state = w;
    if (Zusun)
        SendMem(u"bz");
    int32_t plState = 0;
    int32_t highestCurve = 0;
    bool aborted = false;
    // Index positions of the grouped lines by curve number, in index order: the second pass
    // then costs one step per curve number and per line instead of a walk of the whole index
    // for every curve number.
    std::map<int32_t, std::vector<int32_t>> members;

    // First pass: everything except the lines of polyline groups.
    for (int32_t i = 0; i < EntN; ++i) {
        if (i % 100 == 0 && MyFunc::EscPressed()) {
            aborted = true;
            break;
        }
        if (EntNo[i].yn == 1) {
            const int32_t crv = EntLine[EntNo[i].no].CrvNo;
            if (crv > 0) {
                highestCurve = std::max(highestCurve, crv);
                members[crv].push_back(i);
            } else {
                S_EntLineP(EntNo[i].no, i, plState, a1, a2, a3, a4, a5);
            }
        } else {
            S_EntByIndex(i, a1, a2, a3, a4, a5, a6, a7, a8);
        }
    }

    // Second pass: one group per curve number, its lines in index order even where other
    // entities lie between them. Esc is polled once per curve number, lines or not.
    for (int64_t c = 1; !aborted && c <= highestCurve; ++c) {
        if (MyFunc::EscPressed()) {
            aborted = true;
            break;
        }
        plState = 0;
        const auto group = members.find(static_cast<int32_t>(c));
        if (group == members.end())
            continue;
        const std::vector<int32_t>& positions = group->second;
        for (size_t k = 0; k < positions.size(); ++k) {
            // The re-emitter keeps the group open when the entry after p is the next member.
            const int32_t p = k + 1 < positions.size() ? positions[k + 1] - 1 : EntN + 1;
            S_EntLineP(EntNo[positions[k]].no, p, plState, a1, a2, a3, a4, a5);
        }
    }

    if (aborted) {
        TakeBack(before, state);
        return false;
    }
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    return true;
}

} // namespace JwwGaibu
