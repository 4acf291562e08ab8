// Committing figure arrays: every line, circle or arc, point and text of the
// array becomes a figure of the drawing through the figure appenders, and
// the whole array is one step of undo. The new step starts at the first
// figure actually stored: an array whose first records store nothing (a
// text without a string, a kind that is not stored) still starts its own
// step, and an array that stores nothing leaves the previous step undoable.

#include "canvas/slots/member_slots.h"
#include "canvas/tcadbox.h"
#include "kernel/geometry/points.h"
#include "kernel/numbers.h"

#include <cmath>

namespace {

void CheckLayer(uint8_t glp, uint8_t lay)
{
    // Checked before the journal is touched, so a refused figure leaves no
    // operation half begun.
    if (glp > 15 || lay > 15)
        throw RangeError("layer group or layer out of range");
}

void Store(Tdrawinp& store, const Rdata& rec, bool flag)
{
    CheckLayer(rec.glp, rec.lay);
    if (flag)
        store.BeginOperation();
    store.data_add(rec);
}

enum class Committer { Plain, Member, LineSymbol };

void Commit(TcadBox& box, std::span<const Rdata> records, const QStringList& strings,
            Committer kind, bool keepJournal)
{
    const Rdata* picked = kind == Committer::LineSymbol ? box.services.member().SenkiData1(box) : nullptr;
    int joined = 0;
    bool added = false;
    for (const Rdata& rec0 : records) {
        Rdata rec = rec0; // the caller's array stays as it is
        const bool flag = !added && !keepJournal;
        try {
            switch (rec.ztyp) {
            case DrSen: {
                if (kind == Committer::LineSymbol && rec.col == 11 && picked) {
                    rec.col = picked->col;
                    rec.x1 = joined == 0 ? picked->x1 : picked->x2;
                    rec.y1 = joined == 0 ? picked->y1 : picked->y2;
                    ++joined;
                }
                const bool plain = kind == Committer::Plain;
                box.SenData_Add2(*box.MyDraw1, rec.x1, rec.y1, rec.x2, rec.y2, rec.typ, rec.col, 0,
                                 plain ? 0 : rec.lay, plain ? 0 : rec.sflg2, flag ? 1 : 0);
                added = true;
                break;
            }
            case Dren:
                box.EnData_Add2(*box.MyDraw1, rec.ex1, rec.ey1, rec.r, rec.henpei, rec.kaisikaku,
                                rec.syurokaku, rec.katamuki, rec.typ, rec.col, rec.lay, flag ? 1 : 0);
                added = true;
                break;
            case DrTen:
                box.Ten_Add2(*box.MyDraw1, rec.tx1, rec.ty1, rec.col, rec.lay, flag ? 1 : 0);
                added = true;
                break;
            case DrMozi: {
                // A string index the list does not hold counts as no text.
                const QString str =
                    rec.s >= 0 && rec.s < strings.size() ? strings.at(rec.s) : QString();
                if (str.isEmpty())
                    break;
                box.MoziData_Add(rec, str, rec.lay, flag, *box.MyDraw1);
                added = true;
                break;
            }
            default:
                break;
            }
        } catch (const RangeError&) {
            // A record the drawing cannot hold is passed over.
        }
    }
}

} // namespace

void TcadBox::MoziData_Add(const Rdata& rec, const QString& str, uint8_t lay, bool flag,
                           Tdrawinp& Drawinp)
{
    if (str.isEmpty())
        return;
    Rdata m = rec;
    m.ztyp = DrMozi;
    m.glp = FWriteGrupe_No;
    m.lay = lay != 0 ? lay : FWriteReiya_No;
    m.flg = 0;
    m.Pflg = 0;
    m.mflg1 = 0;
    CheckLayer(m.glp, m.lay);
    Drawinp.FStrList.append(str);
    m.s = static_cast<int32_t>(Drawinp.FStrList.size() - 1);
    try {
        Store(Drawinp, m, flag);
    } catch (...) {
        Drawinp.FStrList.removeLast();
        throw;
    }
}

void TcadBox::Rdata_Touroku(std::span<const Rdata> records, const QStringList& _StrList)
{
    Commit(*this, records, _StrList, Committer::Plain, false);
}

void TcadBox::Rdata_Touroku2(std::span<const Rdata> records, const QStringList& _StrList,
                             bool _han)
{
    Commit(*this, records, _StrList, Committer::Member, _han);
}

void TcadBox::Rdata_Touroku3(std::span<const Rdata> records, const QStringList& _StrList)
{
    Commit(*this, records, _StrList, Committer::LineSymbol, false);
}
