/*
 * Moves figure records to and from a fixed 104-byte image and tests a figure's geometry for
 * infinities and NaNs. Writer and reader walk the same sequence: a 16-byte head, then 88 bytes
 * laid out by the kind found in the head's first byte. The two switches must stay in step, since a
 * field added, dropped or reordered on one side shifts everything after it on the other. The
 * finite test is separate, and neither image function calls it.
 */
#include "model/rdata.h"

#include "kernel/numbers.h"
#include "platform/byte_io.h"

// Tests only the doubles that shape the figure. The z values, reserved doubles, a point's tdmy1 to
// tdmy3 and a triangle's own colour in pdmy1 are left out, so a NaN there does not fail the
// figure.
bool FiniteFigure(const Rdata& d)
{
    switch (d.ztyp) {
    case DrSen:
    case DrBox:
    case Drboxsen: return AllFinite({d.x1, d.y1, d.x2, d.y2});
    // ez1, katamukiz and kaitenkaku are not tested. A full circle still needs finite start and end
    // angles.
    case Dren: return AllFinite({d.ex1, d.ey1, d.r, d.kaisikaku, d.syurokaku, d.katamuki, d.henpei});
    case DrMozi: return AllFinite({d.mx1, d.my1, d.mx2, d.my2, d.kakudo});
    case DrTen: return AllFinite({d.tx1, d.ty1});
    case Drsankaku: return AllFinite({d.px1, d.py1, d.px2, d.py2, d.px3, d.py3});
    // Kinds with no case above pass without their doubles being looked at.
    default: return true;
    }
}

namespace model {

namespace {

void PutBytes(platform::ByteWriter& w, const uint8_t* p, size_t n) { w.bytes(p, n); }

bool GetBytes(platform::ByteReader& rd, uint8_t* p, size_t n) { return rd.bytes(p, n); }

} // namespace

// The kind-dependent part is written and read in the layout of the record's
// kind; the kinds without a layout of their own (1, 5 and values no figure
// has) use the line layout, which names every byte as well.
void WriteRdataImage(platform::ByteWriter& w, const Rdata& r)
{
    w.u8(r.ztyp);
    w.u8(r.typ);
    w.u8(r.col);
    w.u8(r.glp);
    w.u8(r.lay);
    w.u8(r.atu);
    w.u8(r.flg);
    w.u8(r.Pflg);
    w.u8(r.UndoTyp);
    w.u8(r.head_pad[0]);
    w.u8(r.head_pad[1]);
    w.u8(r.head_pad[2]);
    // Ends the head: twelve single bytes and this four-byte word make 16. Only the table index is
    // written, not the kept values it points to.
    w.u32(r.kept);
    switch (r.ztyp) {
    case Dren:
        w.f64(r.ex1);
        w.f64(r.ey1);
        w.f64(r.ez1);
        w.f64(r.r);
        w.f64(r.kaisikaku);
        w.f64(r.syurokaku);
        w.f64(r.katamuki);
        w.f64(r.henpei);
        w.f64(r.katamukiz);
        w.f64(r.kaitenkaku);
        w.u8(r.sinen);
        w.u8(r.eflg1);
        w.u8(r.eflg2);
        w.u8(r.eflg3);
        w.u8(r.edmy1);
        w.u8(r.edmy2);
        // Ten doubles, six bytes and these two pad bytes give 80 + 6 + 2 = 88, which with the head
        // makes 104.
        PutBytes(w, r.circle_pad, sizeof r.circle_pad);
        break;
    case DrMozi:
        w.f64(r.mx1);
        w.f64(r.my1);
        w.f64(r.mx2);
        w.f64(r.my2);
        w.f64(r.mz1);
        w.f64(r.mz2);
        w.f64(r.kakudo);
        w.i32(r.m_h);
        w.i32(r.m_w);
        w.i32(r.m_pt);
        // s and Bs are indexes into string lists. The characters are not in the image, so whoever
        // moves a record elsewhere has to bring the string separately.
        w.i32(r.s);
        w.i32(r.Bs);
        w.u8(r.no);
        w.u8(r.y_t);
        w.u8(r.senmozi);
        w.u8(r.ninimozi);
        w.u8(r.mflg1);
        w.u8(r.itaric);
        w.u8(r.nini);
        w.u8(r.futosa);
        w.u8(r.f_no);
        w.u8(r.mdmy1);
        PutBytes(w, r.text_pad, sizeof r.text_pad);
        break;
    case DrTen:
        w.f64(r.tx1);
        w.f64(r.ty1);
        w.f64(r.tz1);
        w.f64(r.tr);
        w.f64(r.tkakudo);
        w.f64(r.yakakudo);
        w.f64(r.tdmy1);
        w.f64(r.tdmy2);
        w.f64(r.tdmy3);
        w.f64(r.tdmy4);
        w.u8(r.tflg1);
        w.u8(r.tflg2);
        w.u8(r.ten_en);
        w.u8(r.tdflg1);
        w.u8(r.tdflg2);
        w.u8(r.tdflg3);
        PutBytes(w, r.point_pad, sizeof r.point_pad);
        break;
    case Drsankaku:
        w.f64(r.px1);
        w.f64(r.py1);
        w.f64(r.pz1);
        w.f64(r.px2);
        w.f64(r.py2);
        w.f64(r.pz2);
        w.f64(r.px3);
        w.f64(r.py3);
        w.f64(r.pz3);
        w.f64(r.pdmy1);
        w.u8(r.psolid);
        w.u8(r.pscol);
        w.u8(r.pflg1);
        w.u8(r.pflg2);
        w.u8(r.pdflg1);
        w.u8(r.pdflg2);
        PutBytes(w, r.tri_pad, sizeof r.tri_pad);
        break;
    default:
        w.f64(r.x1);
        w.f64(r.y1);
        w.f64(r.x2);
        w.f64(r.y2);
        w.f64(r.z1);
        w.f64(r.z2);
        w.f64(r.sdmy1);
        w.f64(r.sdmy2);
        w.u8(r.sflg1);
        // This pad byte keeps sflg2 at offset 82; left out, the later fields would each move down
        // by one.
        w.u8(r.line_pad81);
        w.u16(r.sflg2);
        w.u16(r.sflg10);
        w.u8(r.sflg11);
        // Eight doubles (64), seven bytes of flags and pad, and these 17 bytes again add up to 88.
        PutBytes(w, r.line_pad87, sizeof r.line_pad87);
        break;
    }
}

bool ReadRdataImage(platform::ByteReader& rd, Rdata& out)
{
    // Asks for the whole image before the first read, so a short tail is refused before a record
    // is begun.
    if (!rd.need(RdataImageSize))
        return false;
    Rdata r;
    // The two enum fields are read through plain bytes and then cast. Their underlying type is
    // uint8_t, so a byte with no named enumerator is still a valid value and is written back
    // unchanged.
    uint8_t kind = 0, tag = 0;
    rd.u8(kind);
    r.ztyp = static_cast<ZuDrawType>(kind);
    rd.u8(r.typ);
    rd.u8(r.col);
    rd.u8(r.glp);
    rd.u8(r.lay);
    rd.u8(r.atu);
    rd.u8(r.flg);
    rd.u8(r.Pflg);
    rd.u8(tag);
    r.UndoTyp = static_cast<Blocktype>(tag);
    rd.u8(r.head_pad[0]);
    rd.u8(r.head_pad[1]);
    rd.u8(r.head_pad[2]);
    rd.u32(r.kept);
    // The kind must already be read here, as it picks the union layout for the remaining 88 bytes.
    switch (r.ztyp) {
    case Dren:
        rd.f64(r.ex1);
        rd.f64(r.ey1);
        rd.f64(r.ez1);
        rd.f64(r.r);
        rd.f64(r.kaisikaku);
        rd.f64(r.syurokaku);
        rd.f64(r.katamuki);
        rd.f64(r.henpei);
        rd.f64(r.katamukiz);
        rd.f64(r.kaitenkaku);
        rd.u8(r.sinen);
        rd.u8(r.eflg1);
        rd.u8(r.eflg2);
        rd.u8(r.eflg3);
        rd.u8(r.edmy1);
        rd.u8(r.edmy2);
        GetBytes(rd, r.circle_pad, sizeof r.circle_pad);
        break;
    case DrMozi:
        rd.f64(r.mx1);
        rd.f64(r.my1);
        rd.f64(r.mx2);
        rd.f64(r.my2);
        rd.f64(r.mz1);
        rd.f64(r.mz2);
        rd.f64(r.kakudo);
        rd.i32(r.m_h);
        rd.i32(r.m_w);
        rd.i32(r.m_pt);
        rd.i32(r.s);
        rd.i32(r.Bs);
        rd.u8(r.no);
        rd.u8(r.y_t);
        rd.u8(r.senmozi);
        rd.u8(r.ninimozi);
        rd.u8(r.mflg1);
        rd.u8(r.itaric);
        rd.u8(r.nini);
        rd.u8(r.futosa);
        rd.u8(r.f_no);
        rd.u8(r.mdmy1);
        GetBytes(rd, r.text_pad, sizeof r.text_pad);
        break;
    case DrTen:
        rd.f64(r.tx1);
        rd.f64(r.ty1);
        rd.f64(r.tz1);
        rd.f64(r.tr);
        rd.f64(r.tkakudo);
        rd.f64(r.yakakudo);
        rd.f64(r.tdmy1);
        rd.f64(r.tdmy2);
        rd.f64(r.tdmy3);
        rd.f64(r.tdmy4);
        rd.u8(r.tflg1);
        rd.u8(r.tflg2);
        rd.u8(r.ten_en);
        rd.u8(r.tdflg1);
        rd.u8(r.tdflg2);
        rd.u8(r.tdflg3);
        GetBytes(rd, r.point_pad, sizeof r.point_pad);
        break;
    case Drsankaku:
        rd.f64(r.px1);
        rd.f64(r.py1);
        rd.f64(r.pz1);
        rd.f64(r.px2);
        rd.f64(r.py2);
        rd.f64(r.pz2);
        rd.f64(r.px3);
        rd.f64(r.py3);
        rd.f64(r.pz3);
        rd.f64(r.pdmy1);
        rd.u8(r.psolid);
        rd.u8(r.pscol);
        rd.u8(r.pflg1);
        rd.u8(r.pflg2);
        rd.u8(r.pdflg1);
        rd.u8(r.pdflg2);
        GetBytes(rd, r.tri_pad, sizeof r.tri_pad);
        break;
    default:
        rd.f64(r.x1);
        rd.f64(r.y1);
        rd.f64(r.x2);
        rd.f64(r.y2);
        rd.f64(r.z1);
        rd.f64(r.z2);
        rd.f64(r.sdmy1);
        rd.f64(r.sdmy2);
        rd.u8(r.sflg1);
        rd.u8(r.line_pad81);
        rd.u16(r.sflg2);
        rd.u16(r.sflg10);
        rd.u8(r.sflg11);
        GetBytes(rd, r.line_pad87, sizeof r.line_pad87);
        break;
    }
    // The results of the single reads above are ignored; this one check turns a failed read into
    // false.
    if (!rd.ok())
        return false;
    // The caller's record is assigned only now, so it never holds a half-read figure. True means a
    // complete image, not that its layer, pen or coordinates are in range.
    out = r;
    return true;
}

} // namespace model
