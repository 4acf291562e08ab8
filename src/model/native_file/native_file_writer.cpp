// Writing the native drawing file: the image is built field by field in one
// pass and goes, a buffer at a time, to a temporary file renamed over the
// target once it is complete.

#include "model/native_file/native_file_format.h"
#include "model/native_file/ry_open_save.h"

#include "kernel/format.h"
#include "platform/byte_io.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/piece_io.h"
#include "platform/replacing_file.h"

#include <QFile>
#include <QFileInfo>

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

void Write_AStr(platform::PieceWriter& w, const QString& s)
{
    const QByteArray b = platform::ToCp932(s);
    w.u16(static_cast<uint16_t>(b.size() + 1));
    w.bytes(b);
    w.u8(0);
}

void WriteUtf16(platform::PieceWriter& w, const QString& s)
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
void Write_WStr(platform::PieceWriter& w, const QString& s)
{
    w.u16(static_cast<uint16_t>((s.size() + 1) * 2));
    WriteUtf16(w, s);
}

void WriteLongWStr(platform::PieceWriter& w, const QString& s)
{
    w.i32(static_cast<int32_t>((s.size() + 1) * 2));
    WriteUtf16(w, s);
}

// ---- Figure bodies ----

// One field, little-endian, at q; returns the place after it.
template <class T>
unsigned char* Put(unsigned char* q, T v)
{
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(b, b + sizeof(T));
    std::memcpy(q, b, sizeof(T));
    return q + sizeof(T);
}

unsigned char* PutZeros(unsigned char* q, size_t n)
{
    std::memset(q, 0, n);
    return q + n;
}

// Packs one record at q, where there is room for the largest, and returns
// the end of it. The position is a local value rather than a member: every
// byte stored could otherwise be the position itself, which the compiler
// would then read back after each field.
unsigned char* PackFigure(unsigned char* q, const Rdata& d, int32_t& mlisttotal)
{
    switch (d.ztyp) {
    case DrSen:
        q = Put<uint8_t>(q, DrSen);
        q = Put<uint8_t>(q, DrSen);
        q = Put<uint8_t>(q, d.typ);
        q = Put<uint8_t>(q, d.col);
        q = Put<uint8_t>(q, d.glp);
        q = Put<uint8_t>(q, d.lay);
        q = Put<uint8_t>(q, 0);
        q = Put<double>(q, d.x1);
        q = Put<double>(q, d.y1);
        q = Put<double>(q, d.x2);
        q = Put<double>(q, d.y2);
        q = Put<double>(q, d.z1);
        q = Put<double>(q, d.z2);
        q = Put<uint8_t>(q, d.sflg1);
        q = Put<uint16_t>(q, d.sflg2);
        break;
    case Dren:
        q = Put<uint8_t>(q, Dren);
        q = Put<uint8_t>(q, Dren);
        q = Put<uint8_t>(q, d.typ);
        q = Put<uint8_t>(q, d.col);
        q = Put<uint8_t>(q, d.glp);
        q = Put<uint8_t>(q, d.lay);
        q = Put<uint8_t>(q, 0);
        q = Put<double>(q, d.ex1);
        q = Put<double>(q, d.ey1);
        q = PutZeros(q, 8);
        q = Put<double>(q, d.r);
        q = Put<double>(q, d.henpei);
        q = Put<double>(q, d.kaisikaku);
        q = Put<double>(q, d.syurokaku);
        q = Put<double>(q, d.katamuki);
        q = PutZeros(q, 17);
        q = Put<uint8_t>(q, d.eflg1);
        q = Put<uint8_t>(q, d.eflg2);
        q = Put<uint8_t>(q, d.eflg3);
        break;
    case DrMozi:
        q = Put<uint8_t>(q, DrMozi);
        q = Put<uint8_t>(q, DrMozi);
        q = Put<uint8_t>(q, d.col);
        q = Put<uint8_t>(q, d.glp);
        q = Put<uint8_t>(q, d.lay);
        q = Put<uint8_t>(q, 0);
        q = Put<double>(q, d.mx1);
        q = Put<double>(q, d.my1);
        q = Put<double>(q, d.mx2);
        q = Put<double>(q, d.my2);
        q = PutZeros(q, 16);
        q = Put<double>(q, d.kakudo);
        q = Put<int32_t>(q, 0); // m_h
        q = Put<int32_t>(q, 0); // m_w
        q = Put<int32_t>(q, 0); // m_pt
        q = Put<int32_t>(q, d.s);
        q = PutZeros(q, 4);
        q = Put<uint8_t>(q, d.no >= 1 && d.no <= 60 ? d.no : 60);
        q = Put<uint8_t>(q, d.y_t);
        q = PutZeros(q, 2);
        q = Put<uint8_t>(q, d.mflg1);
        q = Put<uint8_t>(q, d.itaric);
        q = Put<uint8_t>(q, d.nini);
        q = Put<uint8_t>(q, d.futosa);
        q = Put<uint8_t>(q, d.f_no);
        mlisttotal = std::max(mlisttotal, d.s);
        break;
    case DrTen:
        q = Put<uint8_t>(q, DrTen);
        q = Put<uint8_t>(q, DrTen);
        q = Put<uint8_t>(q, d.col);
        q = Put<uint8_t>(q, d.glp);
        q = Put<uint8_t>(q, d.lay);
        q = Put<double>(q, d.tx1);
        q = Put<double>(q, d.ty1);
        q = Put<double>(q, d.tz1);
        q = PutZeros(q, 25);
        q = Put<uint8_t>(q, d.tflg1);
        q = Put<uint8_t>(q, d.tflg2);
        break;
    default:
        break; // not a stored kind
    }
    return q;
}

// The largest record: a kind byte and the longest body.
constexpr size_t LargestRecord = 1 + std::max({LineBodySize, CircleBodySize, TextBodySize,
                                               PointBodySize});

// Writes the record of d; 1 when d is of a stored kind, 0 when it wrote
// nothing.
int32_t WriteRecord(platform::PieceWriter& w, const Rdata& d, int32_t& mlisttotal)
{
    w.room(LargestRecord);
    unsigned char* at = w.cursor();
    unsigned char* end = PackFigure(at, d, mlisttotal);
    w.advance(end);
    return end != at ? 1 : 0;
}

// The records of a whole list, in a function of its own (inlined into the
// code of the sections around it, the loop measured slower): the count and
// the largest text index are locals here, which the bytes stored into the
// buffer cannot alias, so they stay in registers.
[[gnu::noinline]] int32_t WriteRecords(platform::PieceWriter& w, const FigureList& list,
                                       int32_t& mlisttotal)
{
    int32_t count = 0;
    int32_t largest = mlisttotal;
    for (const Rdata& d : list)
        count += WriteRecord(w, d, largest);
    mlisttotal = largest;
    return count;
}

} // namespace

// ---- The object ----

TRyOpenSaveobj::TRyOpenSaveobj(const QString& _Filename, model::ProgramRecords& records)
    : Filename(_Filename), records_(records)
{
}

TRyOpenSaveobj::~TRyOpenSaveobj() { BmpstrList.clear(); }

const QString& TRyOpenSaveobj::Comment(CommentKind comment) const
{
    static const QString workingCopy = QStringLiteral("data");
    return comment == CommentKind::Drawing ? records_.FirstSeta.JwFile_Koment : workingCopy;
}

bool TRyOpenSaveobj::CheckLengths(const QStringList& texts, CommentKind comment)
{
    const model::ProgramRecords& rec = records_;

    // Everything that could refuse the save is looked at before a byte is
    // built: a Word length cannot count a longer text, and a wrapped count
    // would make every later field of the file unreadable.
    const QString& koment = Comment(comment);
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
    return true;
}

void TRyOpenSaveobj::WriteImage(platform::PieceWriter& w, RyCanvas Mycadbox, LayerBarState& _Lay,
                                const Figures& figures, const QStringList& texts,
                                CommentKind comment)
{
    DocumentSettings& cad = Mycadbox.settings;
    Tdrawinp& store = Mycadbox.store;
    const model::ProgramRecords& rec = records_;
    const QString& koment = Comment(comment);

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
    // The count is known once the records are written (a figure of a kind
    // the file does not hold writes nothing): counting them first would
    // read the whole list twice.
    mlisttotal = 0;
    int32_t count = 0;
    const uint64_t countAt = w.position();
    w.i32(0);
    if (figures.list) {
        count = WriteRecords(w, *figures.list, mlisttotal);
    } else {
        for (const Rdata* d : figures.array)
            if (d)
                count += WriteRecord(w, *d, mlisttotal);
    }
    w.patchI32(countAt, count);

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
}

bool TRyOpenSaveobj::Build(RyCanvas Mycadbox, LayerBarState& _Lay, const Figures& figures,
                           const QStringList& texts, CommentKind comment, QByteArray& out)
{
    if (!CheckLengths(texts, comment))
        return false;
    platform::PieceWriter w(nullptr);
    {
        size_t estimate = 16384;
        estimate += (figures.list ? figures.list->size() : figures.array.size()) * LargestRecord;
        for (const QString& t : texts)
            estimate += 4 + 2 * static_cast<size_t>(t.size() + 1);
        w.reserve(estimate);
    }
    WriteImage(w, Mycadbox, _Lay, figures, texts, comment);
    out = w.take();
    return true;
}

bool TRyOpenSaveobj::Save(RyCanvas Mycadbox, LayerBarState& _Lay, const Figures& figures,
                          const QStringList& texts)
{
    error_.clear();
    if (!CheckLengths(texts, CommentKind::Drawing))
        return false;
    // The image goes to a temporary file beside the target as it is built;
    // that file replaces the target only when every byte is on disk, so a
    // save that fails anywhere leaves the previous file whole. A file that
    // cannot be made still has its image built: the settings the save
    // writes are taken as in a save that works.
    platform::PieceFile file(Filename);
    WriteImage(file.writer(), Mycadbox, _Lay, figures, texts, CommentKind::Drawing);
    return file.commit(&error_);
}

bool TRyOpenSaveobj::BuildFile(RyCanvas Mycadbox, LayerBarState& _Lay, QByteArray& out)
{
    Figures figures;
    figures.list = &Mycadbox.store.Fdata;
    return Build(Mycadbox, _Lay, figures, Mycadbox.store.FStrList, CommentKind::Drawing, out);
}

QByteArray TRyOpenSaveobj::SettingsImage(RyCanvas Mycadbox, LayerBarState& _Lay)
{
    platform::PieceWriter w(nullptr);
    WriteImage(w, Mycadbox, _Lay, Figures{}, QStringList{}, CommentKind::Drawing);
    return w.take();
}

bool TRyOpenSaveobj::Ry_save_bk(RyCanvas Mycadbox, LayerBarState& _Lay)
{
    Figures figures;
    figures.list = &Mycadbox.store.Fdata;
    return Save(Mycadbox, _Lay, figures, Mycadbox.store.FStrList);
}

bool TRyOpenSaveobj::Ry_save_bun(RyCanvas Mycadbox, LayerBarState& _Lay,
                                 const QStringList& _StrList, std::span<const Rdata* const> Mydata)
{
    Figures figures;
    figures.array = Mydata;
    return Save(Mycadbox, _Lay, figures, _StrList);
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

bool KeepPreviousCopy(const QString& drawingFile, const QString& copyExtension, QString* reason)
{
    if (!QFileInfo::exists(drawingFile))
        return true;
    return platform::CopyReplacing(drawingFile, PreviousCopyName(drawingFile, copyExtension), reason);
}

} // namespace model
