// Writing the native drawing file: the whole file is built in memory, field
// by field, then written through a temporary file renamed over the target.

#include "model/native_file/native_file_format.h"
#include "model/native_file/ry_open_save.h"

#include "kernel/format.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/fork_join.h"
#include "platform/message_box.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace model::ryj {

double PaperDivisor(uint8_t paperNo)
{
    switch (paperNo) {
    case 0: return 1189;
    case 1: return 841;
    case 3: return 420;
    case 4: return 297;
    case 8: return 1682;
    case 9: return 2378;
    case 10: return 3364;
    case 11: return 4756;
    case 12: return 10000;
    case 13: return 50000;
    case 14: return 100000;
    default: return 594;
    }
}

double Paper_Ritu(uint8_t kpapaNo, double length) { return length * 678.0 / PaperDivisor(kpapaNo); }

} // namespace model::ryj

namespace {

using namespace model::ryj;

// The longest text a Word-counted wide string holds: (units + 1) x 2 <= 65535.
constexpr qsizetype MaxWideUnits = 32766;
// The longest text an Integer-counted wide string holds.
constexpr qsizetype MaxLongWideUnits = std::numeric_limits<int32_t>::max() / 2 - 1;

const QString& TooLongCommentMessage()
{
    static const QString m = QStringLiteral("ｺﾒﾝﾄが長すぎるため、保存できません！");
    return m;
}

void Write_AStr(platform::ByteWriter& w, const QString& s)
{
    const QByteArray b = platform::ToCp932(s);
    w.u16(static_cast<uint16_t>(b.size() + 1));
    w.bytes(b);
    w.u8(0);
}

void WriteUtf16(platform::ByteWriter& w, const QString& s)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    if constexpr (std::endian::native == std::endian::little) {
        w.bytes(p, static_cast<size_t>(s.size()) * 2);
    } else {
        for (qsizetype k = 0; k < s.size(); ++k)
            w.u16(p[k]);
    }
    w.u16(0);
}

// Callers have checked the length (MaxWideUnits).
void Write_WStr(platform::ByteWriter& w, const QString& s)
{
    w.u16(static_cast<uint16_t>((s.size() + 1) * 2));
    WriteUtf16(w, s);
}

void WriteLongWStr(platform::ByteWriter& w, const QString& s)
{
    w.i32(static_cast<int32_t>((s.size() + 1) * 2));
    WriteUtf16(w, s);
}

// ---- Figure bodies ----

// One record packed on the stack and handed to the file in one piece: a
// million figures are written field by field, and appending each field to
// the file image on its own costs more than building the fields.
class RecordPacker {
public:
    void u8(uint8_t v) { buf_[n_++] = v; }
    void u16(uint16_t v) { put(v); }
    void i32(int32_t v) { put(v); }
    void f64(double v) { put(v); }
    void zeros(size_t k)
    {
        std::memset(buf_ + n_, 0, k);
        n_ += k;
    }
    const unsigned char* data() const { return buf_; }
    size_t size() const { return n_; }

private:
    template <class T>
    void put(T v)
    {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(b, b + sizeof(T));
        std::memcpy(buf_ + n_, b, sizeof(T));
        n_ += sizeof(T);
    }

    unsigned char buf_[1 + CircleBodySize]{};
    size_t n_ = 0;
};

template <class Writer>
void WriteFigure(Writer& w, const Rdata& d, int32_t& mlisttotal)
{
    switch (d.ztyp) {
    case DrSen:
        w.u8(DrSen);
        w.u8(DrSen);
        w.u8(d.typ);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.u8(0);
        w.f64(d.x1);
        w.f64(d.y1);
        w.f64(d.x2);
        w.f64(d.y2);
        w.f64(d.z1);
        w.f64(d.z2);
        w.u8(d.sflg1);
        w.u16(d.sflg2);
        break;
    case Dren:
        w.u8(Dren);
        w.u8(Dren);
        w.u8(d.typ);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.u8(0);
        w.f64(d.ex1);
        w.f64(d.ey1);
        w.zeros(8);
        w.f64(d.r);
        w.f64(d.henpei);
        w.f64(d.kaisikaku);
        w.f64(d.syurokaku);
        w.f64(d.katamuki);
        w.zeros(17);
        w.u8(d.eflg1);
        w.u8(d.eflg2);
        w.u8(d.eflg3);
        break;
    case DrMozi:
        w.u8(DrMozi);
        w.u8(DrMozi);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.u8(0);
        w.f64(d.mx1);
        w.f64(d.my1);
        w.f64(d.mx2);
        w.f64(d.my2);
        w.zeros(16);
        w.f64(d.kakudo);
        w.i32(0); // m_h
        w.i32(0); // m_w
        w.i32(0); // m_pt
        w.i32(d.s);
        w.zeros(4);
        w.u8(d.no >= 1 && d.no <= 60 ? d.no : 60);
        w.u8(d.y_t);
        w.zeros(2);
        w.u8(d.mflg1);
        w.u8(d.itaric);
        w.u8(d.nini);
        w.u8(d.futosa);
        w.u8(d.f_no);
        mlisttotal = std::max(mlisttotal, d.s);
        break;
    case DrTen:
        w.u8(DrTen);
        w.u8(DrTen);
        w.u8(d.col);
        w.u8(d.glp);
        w.u8(d.lay);
        w.f64(d.tx1);
        w.f64(d.ty1);
        w.f64(d.tz1);
        w.zeros(25);
        w.u8(d.tflg1);
        w.u8(d.tflg2);
        break;
    default:
        break; // not a stored kind
    }
}

bool StoredKind(const Rdata& d)
{
    return d.ztyp == DrSen || d.ztyp == DrMozi || d.ztyp == Dren || d.ztyp == DrTen;
}

} // namespace

// ---- The object ----

TRyOpenSaveobj::TRyOpenSaveobj(const QString& _Filename, model::ProgramRecords& records)
    : Filename(_Filename), records_(records)
{
}

TRyOpenSaveobj::~TRyOpenSaveobj() { BmpstrList.clear(); }

bool TRyOpenSaveobj::Build(RyCanvas Mycadbox, LayerBarState& _Lay, const Figures& figures,
                           const QStringList& texts, CommentKind comment, QByteArray& out)
{
    DocumentSettings& cad = Mycadbox.settings;
    Tdrawinp& store = Mycadbox.store;
    const model::ProgramRecords& rec = records_;

    // Everything that could refuse the save is looked at before a byte is
    // built: a Word length cannot count a longer text, and a wrapped count
    // would make every later field of the file unreadable.
    const QString& koment =
        comment == CommentKind::Drawing ? rec.FirstSeta.JwFile_Koment : QStringLiteral("data");
    if (koment.size() > MaxWideUnits) {
        platform::MessageDlg(TooLongCommentMessage(), platform::MsgKind::Warning, platform::MbYes);
        error_ = TooLongCommentMessage();
        return false;
    }
    for (const auto& entry : rec.FillPicturePaths)
        for (const QString& p : entry)
            if (p.size() > MaxWideUnits) {
                const QString m = QStringLiteral("ﾍﾟｲﾝﾄの画像ﾌｧｲﾙ名が長すぎるため、保存できません！");
                platform::MessageDlg(m, platform::MsgKind::Warning, platform::MbYes);
                error_ = m;
                return false;
            }
    for (const QString& t : texts)
        if (t.size() > MaxLongWideUnits) {
            const QString m = QStringLiteral("文字が長すぎるため、保存できません！");
            platform::MessageDlg(m, platform::MsgKind::Warning, platform::MbYes);
            error_ = m;
            return false;
        }

    platform::ByteWriter w;
    {
        size_t estimate = 16384;
        if (figures.list)
            estimate += figures.list->size() * 91;
        else
            estimate += figures.array.size() * 91;
        for (const QString& t : texts)
            estimate += 4 + 2 * static_cast<size_t>(t.size() + 1);
        w.reserve(estimate);
    }

    // 1-3: magic, version, comment.
    Write_AStr(w, Magic);
    Write_AStr(w, CurrentVersion);
    Write_WStr(w, koment);

    // 4: Save_Setting_bk.
    kpapaNo = cad.FPapa_No;
    w.u8(cad.FPapa_No);
    for (double s : cad.FGrupe_Scale)
        w.f64(s);
    w.u8(cad.FWriteGrupe_No);
    w.u8(cad.FWriteReiya_No);
    for (const auto& row : _Lay.Read_Check)
        w.bytes(row.data(), row.size());
    for (uint8_t& b : _Lay.FR_ban) {
        if (b > 15)
            b = 0;
        w.u8(b);
    }
    w.bytes(_Lay.LGCheck.data(), _Lay.LGCheck.size());
    for (const auto& row : _Lay.LCheck)
        w.bytes(row.data(), row.size());
    for (const Rmoziretu2& s : cad.FMyMoziRetu) {
        w.u16(s.Haba);
        w.u16(s.takasa);
        w.i16(s.Pitch);
    }
    for (const Rmoziretu2& s : cad.FMyMoziRetu) {
        w.u32(s.col);
        w.u32(s.Pcol);
        w.u32(s.PBcol);
    }
    // The font names are held in 80 bytes of code page 932 wherever they go.
    for (const Rmoziretu2& s : cad.FMyMoziRetu)
        Write_WStr(w, model::CutToCp932Bytes(s.fontname, StyleFontNameBytes));
    for (const Rmoziretu2& s : cad.FMyMoziRetu)
        Write_WStr(w, model::CutToCp932Bytes(s.Pfontname, StyleFontNameBytes));
    for (int pass = 0; pass < 2; ++pass)
        for (const Rmoziretu2& s : cad.FMyMoziRetu)
            w.u16(s.Futosa);
    cad.Pen_color[0] = cad.Color;
    for (int p = 1; p <= PenTableCount; ++p)
        w.u32(cad.Pen_color[static_cast<size_t>(p)]);
    for (int p = 1; p <= PenTableCount; ++p)
        w.u8(cad.Pen_width[static_cast<size_t>(p)]);
    for (const Rbetanuri& b : cad.Betanuri) {
        w.u32(b.leiya_d);
        w.u32(b.leiya_e);
        w.u32(b.leiya_f);
        w.u32(b.leiya_d2);
        w.u32(b.leiya_e2);
        w.u32(b.leiya_f2);
        w.u8(b.ironuriTyp);
        w.u8(b.beta_gura_d);
        w.u8(b.beta_gura_e);
        w.u8(b.beta_gura_f);
        w.u8(b.Houkou_d);
        w.u8(b.Houkou_e);
        w.u8(b.Houkou_f);
    }
    w.u8(cad.FPrintMoziiro);
    w.u8(cad.FPrintSeniro);
    for (int p = 1; p <= PenTableCount; ++p)
        w.f32(cad.Pen_Tenkei[static_cast<size_t>(p)]);
    for (int p = 1; p <= PenTableCount; ++p)
        w.u32(cad.Prdot_color[static_cast<size_t>(p)]);
    for (int i = 1; i <= LineTypeCount; ++i)
        for (int32_t d : cad.Senpitch[static_cast<size_t>(i)])
            w.i32(d);
    for (int i = 1; i <= LineTypeCount; ++i)
        for (double d : cad.prSenpitch[static_cast<size_t>(i)])
            w.f64(d);
    for (int k = 0; k < 3; ++k)
        w.u32(cad.Pen_color[0]);
    for (int32_t k = 1; k <= ReservedIntegers; ++k)
        w.i32(k);

    // 5: Save_Fixed_bk.
    w.bytes(rec.SunpoSet.data(), rec.SunpoSet.size());
    w.bytes(rec.SharedCommandSettings.data(), rec.SharedCommandSettings.size());
    w.bytes(rec.TextOutlineFont.data(), rec.TextOutlineFont.size());
    for (const auto& entry : rec.FillPicturePaths)
        for (const QString& p : entry)
            Write_WStr(w, p);
    w.bytes(rec.Names.image.data(), rec.Names.image.size());

    // 6: Save_Sub4_bk / Save_Sub4_bun.
    mlisttotal = 0;
    if (figures.list) {
        const FigureList& list = *figures.list;
        int32_t count = 0;
        for (const Rdata& d : list)
            if (StoredKind(d))
                ++count;
        w.i32(count);
        platform::forkJoin(1, [&](int) {
            for (const Rdata& d : list) {
                RecordPacker p;
                WriteFigure(p, d, mlisttotal);
                w.bytes(p.data(), p.size());
            }
        });
    } else {
        int32_t count = 0;
        for (const Rdata* d : figures.array)
            if (d && StoredKind(*d))
                ++count;
        w.i32(count);
        for (const Rdata* d : figures.array)
            if (d) {
                RecordPacker p;
                WriteFigure(p, *d, mlisttotal);
                w.bytes(p.data(), p.size());
            }
    }

    // 7: Save_Text_bk / Save_Text_bun.
    mozitotal = static_cast<int32_t>(texts.size());
    w.i32(mozitotal);
    for (const QString& t : texts)
        WriteLongWStr(w, t);

    // 8: Save_Picture_bk, slot 39 down to slot 0.
    BmpstrList.clear();
    for (int i = PictureSlotCount - 1; i >= 0; --i) {
        const RBitMapData& p = store.MyBitMapData[static_cast<size_t>(i)];
        if (p.FileName.isEmpty())
            continue;
        BmpstrList.append(Format(PictureLineFormat, p.FileName,
                                 Paper_Ritu(kpapaNo, std::fabs(p.x1 - p.x2)),
                                 Paper_Ritu(kpapaNo, std::fabs(p.y1 - p.y2)), p.x1, p.y1,
                                 static_cast<int>(p.glp), static_cast<int>(p.lay)));
    }
    w.i32(static_cast<int32_t>(BmpstrList.size()));
    for (const QString& line : BmpstrList)
        WriteLongWStr(w, line);

    // 9: Save_Grid_bk.
    grid_setdata.RGridview = cad.FGridview;
    grid_setdata.RGridType = cad.FGridType;
    grid_setdata.RGrd_x = cad.SunPo.Grd_x;
    grid_setdata.RGrd_y = cad.SunPo.Grd_y;
    grid_setdata.RGrd_kx = cad.SunPo.Grd_kx;
    grid_setdata.RGrd_ky = cad.SunPo.Grd_ky;
    grid_setdata.RGrd_Kakudo = cad.SunPo.Grd_Kakudo;
    w.i32(grid_setdata.RGridview);
    w.u8(grid_setdata.RGridType ? 1 : 0);
    w.f64(grid_setdata.RGrd_x);
    w.f64(grid_setdata.RGrd_y);
    w.f64(grid_setdata.RGrd_kx);
    w.f64(grid_setdata.RGrd_ky);
    w.f64(grid_setdata.RGrd_Kakudo);
    for (int k = 0; k < GridFillerWords; ++k)
        w.u16(GridFillerWord);

    out = w.take();
    return true;
}

bool TRyOpenSaveobj::WriteFile(const QByteArray& bytes)
{
    // The temporary file lies beside the target and replaces it only when
    // every byte is on disk.
    QSaveFile f(Filename);
    if (!f.open(QIODevice::WriteOnly)) {
        error_ = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        error_ = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        error_ = f.errorString();
        return false;
    }
    return true;
}

bool TRyOpenSaveobj::BuildFile(RyCanvas Mycadbox, LayerBarState& _Lay, QByteArray& out)
{
    Figures figures;
    figures.list = &Mycadbox.store.Fdata;
    return Build(Mycadbox, _Lay, figures, Mycadbox.store.FStrList, CommentKind::Drawing, out);
}

bool TRyOpenSaveobj::Ry_save_bk(RyCanvas Mycadbox, LayerBarState& _Lay)
{
    error_.clear();
    QByteArray bytes;
    if (!BuildFile(Mycadbox, _Lay, bytes))
        return false;
    return WriteFile(bytes);
}

bool TRyOpenSaveobj::Ry_save_bun(RyCanvas Mycadbox, LayerBarState& _Lay,
                                 const QStringList& _StrList, std::span<const Rdata* const> Mydata)
{
    error_.clear();
    Figures figures;
    figures.array = Mydata;
    QByteArray bytes;
    if (!Build(Mycadbox, _Lay, figures, _StrList, CommentKind::Drawing, bytes))
        return false;
    return WriteFile(bytes);
}

namespace model {

namespace {

QString WithExtension(const QString& path, const QString& ext)
{
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString folder = path.left(path.size() - name.size());
    return folder + base + ext;
}

} // namespace

QString PreviousCopyName(const QString& drawingFile, const QString& copyExtension)
{
    return WithExtension(drawingFile, copyExtension);
}

QString PeriodicBackupName(const QString& drawingFile, const QString& programFolder)
{
    if (drawingFile.isEmpty()) {
        QString folder = programFolder;
        if (!folder.isEmpty() && !folder.endsWith(u'/'))
            folder += u'/';
        return folder + QStringLiteral("noname.rbk");
    }
    return WithExtension(drawingFile, QStringLiteral(".rbk"));
}

bool IsBoundedRegularFile(const QString& path, int64_t maxBytes)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode) && st.st_size >= 0 && st.st_size <= maxBytes;
}

bool KeepPreviousCopy(const QString& drawingFile, const QString& copyExtension)
{
    if (!QFileInfo::exists(drawingFile))
        return true;
    if (!IsBoundedRegularFile(drawingFile, std::numeric_limits<int64_t>::max()))
        return false;
    QFile in(drawingFile);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    in.close();
    QSaveFile out(PreviousCopyName(drawingFile, copyExtension));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace model
