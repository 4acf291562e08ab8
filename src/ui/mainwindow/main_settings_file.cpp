#include "ui/mainwindow/main_settings_file.h"

#include "canvas/cursor_ring.h"
#include "canvas/tcadbox.h"
#include "kernel/format.h"
#include "kernel/numbers.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "members/finish_schedule/finish_schedule_settings.h"
#include "model/command_settings.h"
#include "model/dimension_settings.h"
#include "model/main_settings_records.h"
#include "model/program_records.h"
#include "model/settings_record.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "ui/dialogs/system_settings_dialog.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/mainwindow/main_window_fields.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <limits>
#include <map>
#include <variant>

namespace ui {

namespace {

using platform::IniFile;

enum class Kind : uint8_t { Int, Bool, Real, Text };

// Fields of the packed dimension settings image.
struct SunpoByteAt {
    int offset;
};
struct SunpoSingleAt {
    int offset;
};
// A text field reached through functions (names kept as packed strings,
// comma lines of the layer settings).
struct TextAccess {
    std::function<void(const QString&)> set;
    std::function<QString()> get;
};

using Target = std::variant<uint8_t*, int8_t*, uint16_t*, int16_t*, int32_t*, uint32_t*, bool*,
                            double*, float*, QString*, SunpoByteAt, SunpoSingleAt, TextAccess>;

enum class Fix : uint8_t {
    None,
    ZeroIsDefault,      // a stored 0 reads as the default
    UpTo100000Is110000, // option codes of the figure readers
};

struct Setting {
    QString section;
    QString key;
    Kind kind = Kind::Int;
    double def = 0;  // numbers and Booleans
    QString defText; // texts
    Target target;
    int maxBytes = 0; // texts: code page 932 bytes kept (0: no limit)
    Fix fix = Fix::None;
    // Integers: the range of the field's meaning where it is narrower than
    // its type's.
    int64_t lo = std::numeric_limits<int64_t>::min();
    int64_t hi = std::numeric_limits<int64_t>::max();
};

using Custom = std::function<void(const IniFile&)>;
using Row = std::variant<Setting, Custom>;

QString N(int n) { return QString::number(n); }

template <class T>
void StoreClamped(T* p, int64_t v, int64_t lo, int64_t hi)
{
    lo = std::max<int64_t>(lo, std::numeric_limits<T>::min());
    hi = std::min<int64_t>(hi, std::numeric_limits<T>::max());
    *p = static_cast<T>(std::clamp(v, lo, hi));
}

float ToSingle(double v)
{
    // A double beyond the single range has no single value: keep the
    // largest one of its sign.
    if (v > FLT_MAX)
        return FLT_MAX;
    if (v < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(v);
}

class TableBuilder {
public:
    explicit TableBuilder(std::vector<Row>& rows) : rows_(rows) {}

    Setting& add(const QString& section, const QString& key, Kind kind, double def, Target t)
    {
        Setting s;
        s.section = section;
        s.key = key;
        s.kind = kind;
        s.def = def;
        s.target = std::move(t);
        rows_.push_back(std::move(s));
        return std::get<Setting>(rows_.back());
    }
    Setting& integer(const QString& section, const QString& key, double def, Target t)
    {
        return add(section, key, Kind::Int, def, std::move(t));
    }
    Setting& boolean(const QString& section, const QString& key, bool def, Target t)
    {
        return add(section, key, Kind::Bool, def ? 1 : 0, std::move(t));
    }
    Setting& real(const QString& section, const QString& key, double def, Target t)
    {
        return add(section, key, Kind::Real, def, std::move(t));
    }
    Setting& text(const QString& section, const QString& key, const QString& def, Target t,
                  int maxBytes = 0)
    {
        Setting& s = add(section, key, Kind::Text, 0, std::move(t));
        s.defText = def;
        s.maxBytes = maxBytes;
        return s;
    }
    void custom(Custom c) { rows_.push_back(std::move(c)); }

private:
    std::vector<Row>& rows_;
};

// "Mo" colour of text style n by default.
TColor DefaultStyleColour(int n)
{
    if (n == 0)
        return 16776960;
    static constexpr TColor byPair[5] = {16776960, 16777215, 65280, 65535, 16711935};
    return byPair[((n - 1) % 10) / 2];
}

// Default size (width and height) and spacing of style n, tenths of a mm.
int DefaultStyleSize(int n)
{
    static constexpr int bySlot[10] = {20, 25, 30, 30, 35, 40, 40, 50, 50, 60};
    return n == 0 ? 30 : bySlot[(n - 1) % 10];
}
int DefaultStylePitch(int n)
{
    static constexpr int bySlot[10] = {1, 2, 2, 5, 5, 5, 5, 5, 5, 5};
    return n == 0 ? 5 : bySlot[(n - 1) % 10];
}

int32_t ReadInt(const IniFile& ini, const QString& section, const QString& key, int32_t def)
{
    return StrToIntDef(ini.readString(section, key, QString()), def);
}

// The comma fields of a layer-settings line, trimmed; missing fields empty.
QStringList CommaFields(const QString& line, int count)
{
    QStringList f = line.split(u',');
    for (QString& s : f)
        s = Trim(s);
    while (f.size() < count)
        f.push_back(QString());
    return f;
}

uint8_t ClampedByte(const QString& text, int hi)
{
    const int32_t v = StrToIntDef(text, 0);
    return static_cast<uint8_t>(std::clamp<int32_t>(v, 0, hi));
}

// The whole table, in the reader's order.
// Row groups that the start-up table and the preview canvas's reader share.
void AddFontRows(TableBuilder& b, TcadBox& box)
{
    const QString gothic = QStringLiteral(u"ＭＳ ゴシック");
    for (int n = 0; n < TextStyleCount; ++n)
        b.text("Fontname", "FN" + N(n), gothic, &box.FMyMoziRetu[static_cast<size_t>(n)].fontname,
               80);
    for (int i = 1; i <= 5; ++i)
        b.text("Fontname", "KFN" + N(i), gothic, &box.kobetuFont.fontname[static_cast<size_t>(i)],
               80);
    for (int n = 0; n < TextStyleCount; ++n)
        b.text("Fontname", "PrFN" + N(n), gothic,
               &box.FMyMoziRetu[static_cast<size_t>(n)].Pfontname, 80);
    for (int i = 1; i <= 5; ++i)
        b.text("Fontname", "PrKFN" + N(i), gothic,
               &box.kobetuFont.Pfontname[static_cast<size_t>(i)], 80);
}

void AddScreenPenColourRows(TableBuilder& b, TcadBox& box)
{
    static constexpr TColor penColours[10] = {16776960, 16777215, 65280,   65535, 16711935,
                                              16711680, 32768,    128,     32896, 8421376};
    for (int p = 1; p <= 10; ++p)
        b.integer("PenCol", "PC" + N(p), penColours[p - 1], &box.Pen_color[static_cast<size_t>(p)]);
}

void AddStyleColourRows(TableBuilder& b, TcadBox& box)
{
    for (int n = 0; n < TextStyleCount; ++n)
        b.integer("MoziCol", "Mo" + N(n), DefaultStyleColour(n),
                  &box.FMyMoziRetu[static_cast<size_t>(n)].col);
}

void AddLayerGroupPaintRows(TableBuilder& b, TcadBox& box)
{
    for (int m = 0; m < 16; ++m) {
        Rbetanuri& bn = box.Betanuri[static_cast<size_t>(m)];
        b.integer("GamenCol", "Gcol13-" + N(m), 65535, &bn.leiya_d);
        b.integer("GamenCol", "Gcol14-" + N(m), 8421504, &bn.leiya_e);
        b.integer("GamenCol", "Gcol15-" + N(m), 12632256, &bn.leiya_f);
        b.integer("GamenCol", "Gcol132-" + N(m), 65535, &bn.leiya_d2);
        b.integer("GamenCol", "Gcol142-" + N(m), 8421504, &bn.leiya_e2);
        b.integer("GamenCol", "Gcol152-" + N(m), 12632256, &bn.leiya_f2);
        b.integer("GamenCol", "Nuru" + N(m), 0, &bn.ironuriTyp);
        b.integer("GamenCol", "betaGura_d-" + N(m), 0, &bn.beta_gura_d);
        b.integer("GamenCol", "betaGura_e-" + N(m), 0, &bn.beta_gura_e);
        b.integer("GamenCol", "betaGura_f-" + N(m), 0, &bn.beta_gura_f);
        b.integer("GamenCol", "Hkou_d-" + N(m), 0, &bn.Houkou_d);
        b.integer("GamenCol", "Hkou_e-" + N(m), 0, &bn.Houkou_e);
        b.integer("GamenCol", "Hkou_f-" + N(m), 0, &bn.Houkou_f);
    }
}

// The fill pictures go to the canvas and, when `records` is given, to the
// program-wide copy the native file carries.
void AddFillPictureRows(TableBuilder& b, TcadBox& box, model::ProgramRecords* records)
{
    for (int m = 0; m < 16; ++m) {
        Rbetanuri& bn = box.Betanuri[static_cast<size_t>(m)];
        QString* const canvasPath[3] = {&bn.Filepath_d, &bn.filepath_e, &bn.filepath_f};
        for (int i = 0; i < 3; ++i) {
            const QString key = QStringLiteral("Memo(%1,%2)").arg(m).arg(i);
            if (records)
                b.text("ColMemo", key, QString(),
                       &records->FillPicturePaths[static_cast<size_t>(m)][static_cast<size_t>(i)]);
            b.text("ColMemo", key, QString(), canvasPath[i]);
        }
    }
}

// Pens of the JW text sizes; entry 0 repeats size 1.
void AddTextPenRows(TableBuilder& b)
{
    static constexpr int moziPens[10] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    for (int i = 1; i <= 10; ++i)
        b.integer("jw_kanren", "Mozi_PenNo." + N(i), moziPens[i - 1],
                  &KomandoSettei.Mozi_PenNo[static_cast<size_t>(i)]);
    b.integer("jw_kanren", "Mozi_PenNo.1", 1, &KomandoSettei.Mozi_PenNo[0]);
}

void AddPictureRows(TableBuilder& b, TcadBox& box)
{
    b.boolean("Gazou_set", "sakuzu_zyun", false, &box.FBitDrawtyp);
    b.integer("Gazou_set", "type", 0, &box.FBittukatyp);
    b.boolean("Gazou_set", "jpgtobmp", false, &box.Fjpgtobmp);
    b.integer("Nakanuki_set", "type", 0, &box.FNakaZokuMusi);
}

// Text style sizes, tenths of a millimetre.
void AddStyleSizeRows(TableBuilder& b, TcadBox& box)
{
    for (int n = 0; n < TextStyleCount; ++n) {
        Rmoziretu2& st = box.FMyMoziRetu[static_cast<size_t>(n)];
        b.integer("PenSet", "PENH" + N(n), DefaultStyleSize(n), &st.Haba);
        b.integer("PenSet", "PENW" + N(n), DefaultStyleSize(n), &st.takasa);
        b.integer("PenSet", "PENP" + N(n), DefaultStylePitch(n), &st.Pitch);
    }
}

std::vector<Row> BuildTable(MainSettingsTargets& t, uint8_t syoki)
{
    std::vector<Row> rows;
    rows.reserve(2600);
    TableBuilder b(rows);
    TcadBox& box = t.box;
    MainWindowFields& win = t.win;
    RkoteiSun& sun = box.SunPo;
    model::ProgramRecords& rec = model::ProgramWideRecords();
    using namespace model::sunpo_offset;

    // 1. Pen widths, three sets of ten; the set in use is set 0.
    for (int i = 0; i < 30; ++i)
        b.integer("PenWidth", "PW" + N(i + 1), 1, &win.pen_w[static_cast<size_t>(i)]);
    b.custom([&win, &box](const IniFile&) {
        win.ppen_wno = 0;
        for (size_t p = 1; p <= 10; ++p) {
            win.ppen_w[p] = win.pen_w[p - 1];
            box.Pen_width[p] = win.pen_w[p - 1];
        }
    });

    // 2. Fonts.
    AddFontRows(b, box);

    // 3. Pen colours.
    AddScreenPenColourRows(b, box);
    for (int p = 1; p <= 10; ++p)
        b.integer("PenCol", "PRPC" + N(p), 0, &box.PrPen_color[static_cast<size_t>(p)]);

    // 4. Text colours, point print colours, text frame values.
    AddStyleColourRows(b, box);
    for (int n = 0; n < TextStyleCount; ++n)
        b.integer("MoziCol", "PrMo" + N(n), 0, &box.FMyMoziRetu[static_cast<size_t>(n)].Pcol);
    for (int n = 0; n < TextStyleCount; ++n)
        b.integer("MoziCol", "PrBMo" + N(n), 16777215,
                  &box.FMyMoziRetu[static_cast<size_t>(n)].PBcol);
    for (int p = 1; p <= 10; ++p)
        b.integer("MoziCol", "Prdot" + N(p), 0, &box.Prdot_color[static_cast<size_t>(p)]);
    b.real("MoziCol", "MoLR", 4.0, &sun.Mozi_LR);
    b.real("MoziCol", "MoDP", 0.5, &sun.Mozi_DP);
    b.real("MoziCol", "Moenr", 3.5, &sun.Mozi_enr);
    b.boolean("MoziCol", "Okisa", false, &box.FpriMoziOkime);

    // 5. Screen and selection colours and more.
    b.integer("PenCol", "Backcol", 0, &box.Color);
    b.integer("PenCol", "Sentakucol", 16711935, &box.FSentakucol);
    b.integer("PenCol", "Sentakucol2", 65480, &box.FSentakucol2);
    b.integer("PenCol", "Sentakucol3", 11824840, &box.FSentakucol3);
    b.integer("PenCol", "Sentakucol4", 65480, &box.FSentakucol4);
    b.integer("PenCol", "Ringkcol", 8421504, &box.FRingcol);
    b.integer("PenCol", "Gridcol1", 8421504, &box.FGridcolor1);
    b.integer("PenCol", "Gridcol2", 4605510, &box.FGridcolor2);
    b.boolean("PenCol", "Gridtype", false, &box.FGridType);
    b.integer("PenCol", "GridHHaba", 10, &box.FGridviewHaba);
    b.real("PenCol", "Grid_x", 910.0, &sun.Grd_x);
    b.real("PenCol", "Grid_y", 910.0, &sun.Grd_y);
    b.real("PenCol", "TenKei_1", 0.2, &box.Pen_Tenkei[0]); // "TenKei_1" sets pens 0 and 1
    for (int p = 1; p <= 10; ++p)
        b.real("PenCol", "TenKei_" + N(p), 0.2, &box.Pen_Tenkei[static_cast<size_t>(p)]);
    b.integer("PenCol", "RingHan", 1, &box.FRing_han);
    b.integer("PenCol", "PMoziiro", 0, &box.FPrintMoziiro);
    b.integer("PenCol", "PSeniro", 0, &box.FPrintSeniro);
    b.integer("PenCol", "PMoziNO", 1, &box.FPrintMozino).fix = Fix::ZeroIsDefault;
    b.integer("PenCol", "PSenNO", 1, &box.FPrintSenno).fix = Fix::ZeroIsDefault;
    for (int n = 0; n < TextStyleCount; ++n)
        b.integer("PenCol", "ft" + N(n), 500, &box.FMyMoziRetu[static_cast<size_t>(n)].Futosa);
    for (int n = 0; n < TextStyleCount; ++n)
        b.integer("PenCol", "fitaric" + N(n), 0, &box.FMyMoziRetu[static_cast<size_t>(n)].itaric);
    b.integer("PenCol", "Drido1", 60, &box.FDridoL1);
    b.integer("PenCol", "Drido2", 60, &box.FDridoL2);
    b.boolean("PenCol", "DGamen_LR", false, &box.FDGamen_LR);
    b.boolean("PenCol", "Upsensentaku", true, &box.FUpsensentaku);
    b.boolean("PenCol", "Dothyouzi", true, &box.FDothyouzi);
    for (int p = 7; p <= 10; ++p)
        b.integer("PenCol", "Pen" + N(p) + "_Ban", 6, SunpoByteAt{Pen7_Ban + p - 7});
    model::NativeReadOptions& ro = rec.ReadOptions;
    bool* const ryjOpen[6] = {&ro.fontNames,   &ro.textColours, &ro.textWeights,
                              &ro.lineColours, &ro.printWidths, &ro.background};
    for (int i = 0; i < 6; ++i)
        b.boolean("PenCol", "ryj_open_set" + N(i + 1), false, ryjOpen[i]);

    // 6. What an opened JWW file may replace.
    b.boolean("jw_kanren", "jww_open_set1", false, &JwwOpenSettei.fontNames);
    b.boolean("jw_kanren", "jww_open_set2", false, &JwwOpenSettei.colours);
    b.boolean("jw_kanren", "jww_open_set3", false, &JwwOpenSettei.background);

    // 7. Folders and behaviour.
    const QString root = QStringLiteral("c:\\");
    b.text("PenCol", "File_path", root, &win.SaveFilePath);
    b.text("PenCol", "Zukei_path", root, &win.ZukeiFilePath);
    b.text("PenCol", "RyZukei_path", root, &win.RyZukeiFilePath);
    b.text("PenCol", "ParaZukei_path", root, &win.ParaZukeiFilePath);
    b.text("PenCol", "JwTategu_path", root, &win.JwTateguFilePath);
    b.text("PenCol", "BatFile_Path", root, &win.BatFilePath);
    b.text("PenCol", "kigoFile_Path", root, &win.kigoFilePath);
    b.boolean("PenCol", "hozyosen_del", false, &KomandoSettei.hozyosen_del);
    b.integer("PenCol", "wheel_typ", 0, &box.FWheel_typ);
    b.integer("PenCol", "wheel_sokudo", 0, &box.FWheel_kasoku);
    b.integer("PenCol", "key_sokudo", 0, &box.Fkey_kasoku);
    b.real("PenCol", "t_time", 0.0, &win.t_time);
    b.integer("PenCol", "pw_typ", 0, &box.Fprint_htyp);
    b.integer("PenCol", "p_aki_x", 5, &box.Fpaki_x);
    b.integer("PenCol", "p_aki_y", 5, &box.Fpaki_y);
    b.boolean("PenCol", "Tansen_mabiku", false, &box.Ftensen_mabiki);

    // 8. Paint settings of the 16 groups.
    AddLayerGroupPaintRows(b, box);

    // 9. Picture files of the paint layers, kept program-wide and in the canvas.
    AddFillPictureRows(b, box, &rec);

    // 10. Screen dash pitches of line types 2-9: long dash, short dash,
    // second short dash, gap.
    b.custom([&box](const IniFile&) {
        for (size_t typ = 2; typ <= 9; ++typ) {
            box.Senpitch[typ][2] = 0;
            if (typ <= 4 || typ == 9)
                box.Senpitch[typ][1] = 0;
        }
    });
    struct Pitch {
        int typ;
        int dot;
        int shortDash; // -1: none
        int gap;
        double pdot;
        double pshort;
        double pgap;
    };
    static constexpr Pitch pitches[8] = {
        {2, 2, -1, 2, 0.5, 0, 0.8},  {3, 8, -1, 5, 4.0, 0, 0.8},   {4, 16, -1, 3, 8.0, 0, 0.8},
        {5, 16, 2, 3, 8.0, 0.8, 0.8}, {6, 40, 2, 3, 16.0, 0.8, 0.8}, {7, 16, 2, 3, 8.0, 0.8, 0.8},
        {8, 40, 2, 3, 16.0, 0.8, 0.8}, {9, 1, -1, 3, 0.2, 0, 0.8}};
    for (const Pitch& p : pitches) {
        auto& sp = box.Senpitch[static_cast<size_t>(p.typ)];
        b.integer("SenDot", "Dot" + N(p.typ), p.dot, &sp[0]);
        if (p.shortDash >= 0)
            b.integer("SenDot", "Dot2" + N(p.typ), p.shortDash, &sp[1]);
        b.integer("SenDot", "aki" + N(p.typ), p.gap, &sp[3]);
    }
    // 11. Print dash pitches, millimetres.
    for (const Pitch& p : pitches) {
        auto& sp = box.prSenpitch[static_cast<size_t>(p.typ)];
        b.real("SenDotPrint", "Dot" + N(p.typ), p.pdot, &sp[0]);
        if (p.shortDash >= 0)
            b.real("SenDotPrint", "Dot2" + N(p.typ), p.pshort, &sp[1]);
        b.real("SenDotPrint", "aki" + N(p.typ), p.pgap, &sp[3]);
    }

    // 12. DXF output.
    b.boolean("Dxf", "out1", false, &DxfSettei.out1);
    b.boolean("Dxf", "out2", false, &DxfSettei.out2);
    b.integer("Dxf", "out3", 0, &DxfSettei.out3);

    // 13. Secondary shortcuts; 14. the box histories.
    b.custom([&t](const IniFile& ini) { ApplyKeySet(ini, t.actions); });
    b.custom([&t](const IniFile& ini) {
        t.boxes.LoadSettingValue(ini.readString("dmenu", "suchibox_data", QString()));
    });

    // 15. Windows and dialogs.
    b.boolean("dmenu", "dmenu11", true, &win.CommandPanelVisible);
    b.boolean("dmenu", "dmenu12", true, &win.BottomPanelVisible);
    b.custom([&win](const IniFile& ini) {
        win.QuickWindowOpen = ReadInt(ini, "dmenu", "dmenu13", 0) != 0;
        if (win.QuickWindowOpen) {
            win.QuickWindowLeft = ReadInt(ini, "dmenu", "dleft", win.CanvasLeft);
            const int64_t top = static_cast<int64_t>(win.CanvasTop) + 60;
            win.QuickWindowTop = ReadInt(ini, "dmenu", "dTop", CheckedInt32(std::min<int64_t>(
                                                                   top, INT32_MAX)));
        }
    });
    b.integer("dmenu", "sinsyuku_r", 0, &box.FSinsikuTyp);
    b.integer("dmenu", "column_No", 0, &win.SColumnToSort);
    b.boolean("dmenu", "column_Han", false, &win.SColumn_sortHan);
    b.integer("dmenu", "Mozibox_width", 385, &win.Moziinp_width);
    b.integer("dmenu", "HikiMozi_left", 0, &win.HikiMozi_left);
    b.integer("dmenu", "HikiMozi_top", 0, &win.Hikimozi_top);
    b.integer("dmenu", "ofv_left", 0, &win.ofv_left);
    b.integer("dmenu", "ofv_top", 0, &win.ofv_top);
    b.integer("dmenu", "Stock_set", 0, &win.Stock_set).fix = Fix::UpTo100000Is110000;
    b.integer("dmenu", "Ryzukei_set", 0, &win.ryzukei_set).fix = Fix::UpTo100000Is110000;
    b.integer("dmenu", "Henkei_Height", 250, &win.Henkei_height);
    b.boolean("dmenu", "sokutei_all", false, &win.sokutei_all);
    b.real("dmenu", "memo_h", 5.0, &MemoSettei.memo_h);
    b.integer("dmenu", "memo_w", 1, &MemoSettei.memo_w);
    b.integer("dmenu", "memo_keta", 3, &MemoSettei.memo_keta);
    b.integer("dmenu", "memo_marume", 0, &MemoSettei.memo_marume);
    b.integer("dmenu", "Rcwaku_typ", 0, &RcWakuSettei.Rcwaku_typ);
    b.integer("dmenu", "RcMozino", 3, &RcWakuSettei.RcMozino);
    b.integer("dmenu", "Rclistw", 30, &RcWakuSettei.Rclistw);

    // 16. Window placement, only at start-up. A stored minimised window
    // opens maximised.
    if (syoki != 0) {
        Setting& state = b.integer("dmenu", "Main_State", WindowMaximised, &win.MainState);
        state.lo = WindowNormal;
        state.hi = WindowMaximised;
        b.integer("dmenu", "Main_top", 0, &win.MainTop);
        b.integer("dmenu", "Main_Left", 0, &win.MainLeft);
        b.integer("dmenu", "Main_width", 800, &win.MainWidth);
        b.integer("dmenu", "Main_Height", 600, &win.MainHeight);
        b.custom([&win](const IniFile& ini) {
            if (win.MainState != WindowNormal)
                win.MainState = WindowMaximised;
            win.MainBoundsStored = ini.valueExists("dmenu", "Main_width") &&
                                   ini.valueExists("dmenu", "Main_Height");
        });
    }

    // 17.
    b.boolean("dmenu", "scroll", false, &box.Fscl_han);

    // 18. Measuring.
    static const char* const taniKeys[3][2] = {{"tani", "ketasu"}, {"Mtani", "Mketasu"},
                                               {"Ztani", "Zketasu"}};
    for (size_t i = 0; i < 3; ++i) {
        b.integer("SokuteiSet", taniKeys[i][0], 0, &sun.TaniStyle[i]);
        b.integer("SokuteiSet", taniKeys[i][1], 0, &sun.Tanikazu[i]);
    }
    b.integer("SokuteiSet", "tanmarime", 0, &sun.TaniMarume);
    b.integer("SokuteiSet", "genten_ichi", 1, &sun.Skiten_typ);
    b.integer("SokuteiSet", "siki_tani", 3, &RFirstData22.susiki_tanni);
    b.integer("SokuteiSet", "siki_marume", 0, &RFirstData22.susiki_Marume);
    b.integer("SokuteiSet", "siki_haichi", 0, &RFirstData22.susiki_haichi);

    // 19. Wall-quantity table.
    RSakugaSettei& sk = SakugaSettei;
    b.integer("KaberyouSet", "ketasu", 0, &sk.KabeTani);
    b.integer("KaberyouSet", "tani", 1, &sk.KabeKeta);
    double* const bairitu[6] = {&sk.Bairitu1, &sk.Bairitu2, &sk.Bairitu3,
                                &sk.Bairitu4, &sk.Bairitu5, &sk.Bairitu6};
    static constexpr double bairituDefaults[6] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0};
    for (int i = 0; i < 6; ++i)
        b.real("KaberyouSet", "Bairitu" + N(i + 1), bairituDefaults[i], bairitu[i]);
    b.boolean("KaberyouSet", "SonZaiKei", true, &sk.SonZaiKei);
    b.integer("KaberyouSet", "Typx_u", 2, &sk.Typx_u);
    b.integer("KaberyouSet", "Typx_d", 5, &sk.Typx_d);
    b.custom([](const IniFile&) {
        SakugaSettei.Typy_u = SakugaSettei.Typx_u;
        SakugaSettei.Typy_d = SakugaSettei.Typx_d;
    });

    // 20. Line spacing.
    b.real("SunpoSet", "senkankaku", 7.0, &KomandoSettei.senkankaku);
    b.real("SunpoSet", "senkankaku", 7.0, &sun.Su_kankaku);
    b.real("SunpoSet", "senkankaku1", 14.0, &KomandoSettei.senkankaku1);
    b.real("SunpoSet", "senkankaku1", 14.0, &sun.Su_kankaku1);
    b.real("SunpoSet", "TentoEn_r", 0.2, &sun.tentoen_r);

    // 21. Leaders.
    RFirstData11Record& h = RFirstData11;
    b.real("HikidasiSet", "H_r", 0.5, &h.Hikidasi_r);
    b.real("HikidasiSet", "H_Br", 0.0, &h.Hikidasi_Brunr);
    b.real("HikidasiSet", "H_L2", 2.0, &h.Hikidasi_L2);
    b.real("HikidasiSet", "H_kaku", 15.0, &h.Hikidasi_kakudo);
    b.integer("HikidasiSet", "H_Typ", 1, &h.Hikidasi_Type);
    b.integer("HikidasiSet", "H_Typ2", 1, &h.Hikidasi_Type2);
    b.integer("HikidasiSet", "H_Muki", 0, &h.Hikidasi_Muki);
    b.integer("HikidasiSet", "H_MoziNo", 3, &h.HikiMoziNo);
    b.real("HikidasiSet", "H_L1", 0.0, &h.Hikidasi_L1);
    b.real("HikidasiSet", "H_kankaku", 4.0, &h.Hikikankaku);
    b.integer("HikidasiSet", "H_soroe", 0, &h.Hikidasi_Soroe);
    b.integer("HikidasiSet", "H_Moichi", 0, &h.Hikidasi_Moichi);

    // 22. Fittings.
    b.integer("TateguSet", "T_col1", 3, &RFirstData15.H_color1);
    b.integer("TateguSet", "T_col2", 6, &RFirstData15.H_color2);
    b.integer("TateguSet", "T_Lay", 0, &RFirstData15.H_Ley);

    // 23. Hatch.
    b.boolean("Hatch_set", "Hatch_sun", false, &sun.Hatch_sun);
    b.real("Hatch_set", "pitch1", 1000.0, &KomandSet1.Hatch_pitch1);
    b.real("Hatch_set", "pitch2", 1000.0, &KomandSet1.Hatch_pitch2);

    // 24. Paper, text style, layers of placed data.
    Setting& paper = b.integer("Papa", "P_NO", 2, &box.FPapa_No);
    paper.hi = PaperCount - 1;
    b.integer("Papa", "P_NO", 2, &win.Syo_Papano).hi = PaperCount - 1;
    b.integer("Papa", "SenKgoto", 1, &KomandSet2.Kakudo_goto_index);
    b.integer("Papa", "SyoMoziNo", 2, &box.FMozi_No).hi = TextStyleCount - 1;
    b.integer("Papa", "File_Layer", 1, &KomandSet3.File_Layer).fix = Fix::ZeroIsDefault;
    b.integer("Papa", "jwzu_Layer", 1, &MemoSettei.jwzu_Layer).fix = Fix::ZeroIsDefault;
    b.integer("Papa", "Ryzu_Layer", 1, &MemoSettei.Ryzu_Layer).fix = Fix::ZeroIsDefault;
    b.integer("Papa", "Copy_Layer", 0, &KomandSet3.Copy_Layer);

    // 25. Backup interval: what the system settings allow. A stored 0 would
    // back up after every change and a negative one not at all; the user
    // hears of it at start-up, and the interval used is stored at shutdown.
    Setting& backup = b.integer("Backup", "Timer", 900000, &win.BackupInterval);
    backup.lo = int64_t{kBackupFewestMinutes} * kBackupMsPerMinute;
    backup.hi = int64_t{kBackupMostMinutes} * kBackupMsPerMinute;
    if (syoki != 0)
        b.custom([&win, lo = backup.lo, hi = backup.hi](const IniFile& ini) {
            const QString stored = ini.readString("Backup", "Timer", QString());
            int32_t ms = 0;
            if (!TryStrToInt(stored, ms) || (ms >= lo && ms <= hi))
                return;
            platform::ShowMessage(
                QStringLiteral("設定ファイル %1 のﾊﾞｯｸｱｯﾌﾟ間隔 (Timer=%2) は範囲外のため、%3分にしました。\n")
                    .arg(ini.fileName(), stored)
                    .arg(win.BackupInterval / kBackupMsPerMinute) +
                QString::fromUtf16(kBackupRangeMessage));
        });

    // 26.
    b.integer("Kyokusen", "Bunkatu_No", 7, &KomandoSettei.Bunkatu_No);
    b.integer("Kyokusen", "Kumo_wariNo", 4, &KomandoSettei.Kumo_wariNo);
    b.integer("Kozo", "Box_R", 3, &KomandoSettei.Box_R);

    // 27. Pens of the JW text sizes.
    AddTextPenRows(b);

    // 28. Insulation lines.
    b.real("Dannetu_set", "haba", 50.0, &KomandoSettei.haba);
    b.real("Dannetu_set", "r_kei", 20.0, &KomandoSettei.r_kei);
    b.real("Dannetu_set", "r_aki", 10.0, &KomandoSettei.r_aki);

    // 29. Figure browsers.
    b.integer("Zukei_set", "Yoko", 4, &ZukeiViewSettei.Yoko);
    b.integer("Zukei_set", "tate", 4, &ZukeiViewSettei.tate);
    b.integer("Zukei_set", "PYoko", 4, &ZukeiViewSettei.PYoko);
    b.integer("Zukei_set", "Ptate", 4, &ZukeiViewSettei.Ptate);

    // 30-31. Pictures.
    AddPictureRows(b, box);

    // 32. Scale marks of the cross-line cursor.
    b.real("Memori_set", "Memori_Lx", 1000.0, &MemoriSet.Memori_Lx);
    b.real("Memori_set", "Memori_Ly", 1000.0, &MemoriSet.Memori_Ly);
    b.real("Memori_set", "Memori_de", 2.0, &MemoriSet.Memori_de);
    b.real("Memori_set", "Memori_de2", 4.0, &MemoriSet.Memori_de2);
    b.integer("Memori_set", "Memori_totukan", 5, &MemoriSet.Memori_totukan);
    b.boolean("Memori_set", "Memori_hyozi", false, &MemoriSet.Memori_hyozi);

    // 33. Text style sizes.
    AddStyleSizeRows(b, box);

    // 34. Group scales.
    for (int g = 0; g < 16; ++g)
        b.real("G_scale", "scale" + N(g + 1), 100.0, &box.FGrupe_Scale[static_cast<size_t>(g)]);

    // 35. Dimensions.
    // A value style outside the 60 styles a value can take would measure
    // and write values in a style that is not there.
    for (Target styleTarget : {Target(SunpoByteAt{strNo}), Target(&sun.Spo_strNo)}) {
        Setting& style = b.integer("SunpoSet", "strNo", 3, styleTarget);
        style.lo = 1;
        style.hi = model::SunpoMaxStyleNo;
    }
    b.integer("SunpoSet", "PenNo", 1, SunpoByteAt{PenNo});
    b.integer("SunpoSet", "PenNo", 1, &sun.Spo_SenNo);
    b.integer("SunpoSet", "TenNo", 1, SunpoByteAt{TenNo});
    b.integer("SunpoSet", "TenNo", 1, &sun.Spo_TenNo);
    b.integer("SunpoSet", "Kanma", 1, SunpoByteAt{Kanma});
    b.real("SunpoSet", "Ataiaki", 0.5, SunpoSingleAt{Ataiaki});
    b.real("SunpoSet", "AtaiDe", 0.0, SunpoSingleAt{AtaiDe});
    b.real("SunpoSet", "YaNagasa", 1.5, SunpoSingleAt{YaNagasa});
    b.real("SunpoSet", "YaKakudo", 15.0, SunpoSingleAt{YaKakudo});
    b.integer("SunpoSet", "SyosuTen", 0, SunpoByteAt{SyosuTen});
    b.integer("SunpoSet", "SyosuKeta", 0, SunpoByteAt{SyosuKeta});
    b.integer("SunpoSet", "Tani", 0, SunpoByteAt{Tani});
    b.integer("SunpoSet", "Tanbustori", 0, SunpoByteAt{Tanbustori});
    b.integer("SunpoSet", "AtaiSen", 0, &sk.AtaiSen);
    // "Enshori" (SakugaSettei.Enshori in the settings' own naming) is the
    // chain dimensions' sub-type, kept in KomandSet1.RenSunpoKinou.
    b.integer("SunpoSet", "Enshori", 0, &KomandSet1.RenSunpoKinou);
    b.integer("SunpoSet", "KakuHyouZi", 0, SunpoByteAt{KakuHyouZi});
    b.integer("SunpoSet", "Kakuketa", 0, SunpoByteAt{Kakuketa});
    b.real("SunpoSet", "AsiAki", 5.0, &KomandoSettei.AsiAki);
    b.integer("SunpoSet", "Ruisun", 0, &KomandoSettei.Ruisun);
    b.integer("SunpoSet", "hankeimozi_type", 0, &KomandoSettei.hankeimozi_type);
    b.text("SunpoSet", "hankeimozimei", QStringLiteral("R="), &KomandoSettei.hankeimozimei, 6);

    // 36. Text base-point shifts.
    static const char* const shiftKeys[6] = {"a_left", "a_Ycenter", "a_right",
                                             "a_down", "a_Tcenter", "a_up"};
    static constexpr int shiftOffsets[6] = {a_left, a_Ycenter, a_right, a_down, a_Tcenter, a_up};
    for (int i = 0; i < 6; ++i)
        b.real("Strzureset", shiftKeys[i], 0.0, SunpoSingleAt{shiftOffsets[i]});
    b.integer("Strzureset", "atr_keta", 0, &KomandoSettei.atr_keta);

    // 37. Group and layer names.
    model::LayerGroupNames& names = rec.Names;
    for (int g = 0; g < 16; ++g)
        b.text("G_Name", "GNo" + N(g), QString(),
               TextAccess{[&names, g](const QString& v) { names.setGroupName(g, v); },
                          [&names, g] { return names.groupName(g); }});
    for (int i = 0; i < 256; ++i)
        b.text("L_Name", "LNo" + N(i), QString(),
               TextAccess{[&names, i](const QString& v) { names.setLayerName(i / 16, i % 16, v); },
                          [&names, i] { return names.layerName(i / 16, i % 16); }});

    // 38. Start-up switches of the settings record.
    for (int k = 0; k < 15; ++k)
        b.boolean("setf_open", "setf_open" + N(k), true,
                  &win.sd.setf_open[static_cast<size_t>(k)]);
    b.boolean("setf_open", "kage_on", false, &win.sd.kage_on);

    // 39. Pen, line type and switch command per layer: "colour,type,label".
    for (int g = 0; g < 16; ++g)
        for (int l = 0; l < 16; ++l) {
            RLayerSetting& ls = Layya_settei.layer(g, l);
            b.text("L_ColTypName", LayerSettingKey(g, l), QStringLiteral("0,0,"),
                   TextAccess{[&ls](const QString& v) {
                                  const QStringList f = CommaFields(v, 3);
                                  ls.col = ClampedByte(f[0], 10);
                                  ls.typ = ClampedByte(f[1], 9);
                                  ls.label =
                                      model::CutToCp932Bytes(f[2], LayerSwitchCommandBytes);
                              },
                              [&ls] {
                                  return N(ls.col) + u',' + N(ls.typ) + u',' + Trim(ls.label);
                              }});
        }

    // 40. Write group and layer per command position: "group,layer" codes.
    for (int c = 0; c < CommandWritePosCount; ++c) {
        RCommandWritePos& wp = Layya_settei.commands[static_cast<size_t>(c)];
        b.text("Com_LGNo", CommandPositionKey(c), QStringLiteral("0,0"),
               TextAccess{[&wp](const QString& v) {
                              const QStringList f = CommaFields(v, 2);
                              wp.group = ClampedByte(f[0], 16);
                              wp.layer = ClampedByte(f[1], 16);
                          },
                          [&wp] { return N(wp.group) + u',' + N(wp.layer); }});
    }

    // 41. Finish schedule; "TitleH" and "Gyokan" keep their values when missing.
    b.custom([](const IniFile& ini) { members::ReadSiageSettei(ini, SiageSettei); });

    // 42. Arrows.
    b.real("YazirusiiSet", "Yas_Nagasa", 3.0, &KomandoSettei.Yas_Nagasa);
    b.real("YazirusiiSet", "Yas_Kakudo", 15.0, &KomandoSettei.Yas_Kakudo);
    b.real("YazirusiiSet", "Yas_Modori", 0.0, &KomandoSettei.Yas_Modori);

    // 43. The random set chosen by "NO".
    b.custom([](const IniFile& ini) {
        RandomSettei = ReadRandomSet(ini, ReadInt(ini, "Random_set", "NO", 0));
    });

    // 44. Deformable figures.
    henset_data& hs = win.Henkeiset;
    b.integer("henkeizukei_set", "sencolSyori", 0, &hs.sencolSyori);
    b.integer("henkeizukei_set", "sentypSyori", 0, &hs.sentypSyori);
    b.integer("henkeizukei_set", "mozinoSyori", 0, &hs.mozinoSyori);
    b.integer("henkeizukei_set", "marumeSyori", 0, &hs.marumeSyori);
    b.integer("henkeizukei_set", "suchiSyori", 0, &hs.suchiSyori);
    b.integer("henkeizukei_set", "leiyaSyori", 0, &hs.leiyaSyori);
    b.integer("henkeizukei_set", "siteicol_no", 1, &hs.siteicol_no);
    b.integer("henkeizukei_set", "siteityp_no", 1, &hs.siteityp_no);
    b.integer("henkeizukei_set", "siteimozi_no", 1, &hs.siteimozi_no);
    b.integer("henkeizukei_set", "mozikiten_no", 0, &hs.mozikiten_no);

    // 45. Direct2D.
    b.boolean("Direct2D", "Han_1", false, &box.FDi2D_han);
    b.boolean("Direct2D", "Han_2", false, &box.FDi2Dsai_han);
    return rows;
}

int32_t DefaultInt(const Setting& s)
{
    return Trunc32(s.def);
}

void Apply(const IniFile& ini, const Setting& s)
{
    switch (s.kind) {
    case Kind::Text: {
        QString v = ini.readString(s.section, s.key, s.defText);
        if (s.maxBytes > 0)
            v = model::CutToCp932Bytes(v, s.maxBytes);
        std::visit(
            [&](auto&& target) {
                using T = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<T, QString*>)
                    *target = v;
                else if constexpr (std::is_same_v<T, TextAccess>)
                    target.set(v);
            },
            s.target);
        return;
    }
    case Kind::Real: {
        const double v = StrToFloatDef(ini.readString(s.section, s.key, QString()), s.def);
        std::visit(
            [&](auto&& target) {
                using T = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<T, double*>)
                    *target = v;
                else if constexpr (std::is_same_v<T, float*>)
                    *target = ToSingle(v);
                else if constexpr (std::is_same_v<T, SunpoSingleAt>)
                    model::SetSunpoSingle(target.offset, ToSingle(v));
            },
            s.target);
        return;
    }
    case Kind::Int:
    case Kind::Bool: {
        const int32_t def = DefaultInt(s);
        int64_t v = ReadInt(ini, s.section, s.key, def);
        if (s.fix == Fix::ZeroIsDefault && v == 0)
            v = def;
        if (s.fix == Fix::UpTo100000Is110000 && v <= 100000)
            v = 110000;
        std::visit(
            [&](auto&& target) {
                using T = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<T, bool*>)
                    *target = v != 0;
                else if constexpr (std::is_same_v<T, uint32_t*>)
                    *target = static_cast<uint32_t>(static_cast<int32_t>(v)); // a colour's bits
                else if constexpr (std::is_same_v<T, SunpoByteAt>) {
                    uint8_t b = 0;
                    StoreClamped(&b, v, s.lo, s.hi);
                    model::SetSunpoByte(target.offset, b);
                } else if constexpr (std::is_pointer_v<T> &&
                                     std::is_integral_v<std::remove_pointer_t<T>>)
                    StoreClamped(target, v, s.lo, s.hi);
            },
            s.target);
        return;
    }
    }
}

QString ValueText(const Setting& s)
{
    return std::visit(
        [&](auto&& target) -> QString {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool*>)
                return *target ? QStringLiteral("1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<T, uint32_t*>)
                return N(static_cast<int32_t>(*target));
            else if constexpr (std::is_same_v<T, double*>)
                return FloatToStr(*target);
            else if constexpr (std::is_same_v<T, float*>)
                return FloatToStr(static_cast<double>(*target));
            else if constexpr (std::is_same_v<T, QString*>)
                return *target;
            else if constexpr (std::is_same_v<T, SunpoByteAt>)
                return N(model::SunpoByte(target.offset));
            else if constexpr (std::is_same_v<T, SunpoSingleAt>)
                return FloatToStr(static_cast<double>(model::SunpoSingle(target.offset)));
            else if constexpr (std::is_same_v<T, TextAccess>)
                return target.get();
            else
                return QString::number(static_cast<qlonglong>(*target));
        },
        s.target);
}

QString LookupKey(const QString& section, const QString& key)
{
    return section.toLower() + u'\n' + key.toLower();
}

// The first row of every section and key.
QHash<QString, const Setting*> IndexOf(const std::vector<Row>& rows)
{
    QHash<QString, const Setting*> index;
    for (const Row& r : rows)
        if (const Setting* s = std::get_if<Setting>(&r)) {
            const QString k = LookupKey(s->section, s->key);
            if (!index.contains(k))
                index.insert(k, s);
        }
    return index;
}

} // namespace

QString LayerSettingKey(int group, int layer)
{
    return QStringLiteral("LCTNNo(%1,%2)").arg(group, 2).arg(layer, 2);
}

QString CommandPositionKey(int c)
{
    return QStringLiteral("Cm_LGNo(%1)").arg(c, 2);
}

int ActionTag(const QAction* action)
{
    return action ? action->property("tag").toInt() : 0;
}

void SetActionTag(QAction* action, int tag)
{
    action->setProperty("tag", tag);
}

void ApplyKeySet(const IniFile& ini, const std::vector<QAction*>& actions)
{
    if (!ini.sectionExists("Key_Set"))
        return;
    for (QAction* a : actions) {
        const QKeySequence primary = a->shortcut();
        a->setShortcuts(QList<QKeySequence>{primary});
    }
    const int32_t total = ReadInt(ini, "Key_Set", "KTotal", 0);
    // Only the lines that exist can do anything: walk them, not the count,
    // so a huge "KTotal" costs nothing.
    std::map<int32_t, QString> lines;
    for (const QString& key : ini.readSection("Key_Set")) {
        int32_t i = 0;
        if (TryStrToInt(key, i) && i >= 1 && i <= total && QString::number(i) == key)
            lines.emplace(i, ini.readString("Key_Set", key));
    }
    for (const auto& [i, line] : lines) {
        // Every key of the line counts: a group may hold more keys than
        // fit a fixed number of fields.
        QStringList f = line.split(u',');
        for (QString& s : f) {
            s = Trim(s);
            if (s.isEmpty())
                s = QStringLiteral("#");
        }
        int32_t tag = 0;
        if (f.size() < 2 || !TryStrToInt(f[1], tag))
            continue;
        QList<QKeySequence> keys;
        for (qsizetype k = 2; k < f.size() && f[k] != u"#"; ++k) {
            const QKeySequence seq = QKeySequence::fromString(f[k], QKeySequence::PortableText);
            if (!seq.isEmpty())
                keys.push_back(seq);
        }
        for (QAction* a : actions)
            if (ActionTag(a) == tag) {
                QList<QKeySequence> all = a->shortcuts();
                if (all.isEmpty())
                    all.push_back(QKeySequence());
                all += keys;
                a->setShortcuts(all);
            }
    }
}

void ReadMainSettings(const IniFile& ini, MainSettingsTargets& t, uint8_t _syoki)
{
    const std::vector<Row> rows = BuildTable(t, _syoki);
    for (const Row& r : rows) {
        if (const Setting* s = std::get_if<Setting>(&r))
            Apply(ini, *s);
        else
            std::get<Custom>(r)(ini);
    }
}

void ReadPreviewSettings(const IniFile& ini, TcadBox& box)
{
    std::vector<Row> rows;
    TableBuilder b(rows);
    std::array<uint8_t, 30> pen_w{};
    for (int i = 0; i < 30; ++i)
        b.integer("PenWidth", "PW" + N(i + 1), 1, &pen_w[static_cast<size_t>(i)]);
    AddFontRows(b, box);
    AddScreenPenColourRows(b, box);
    AddStyleColourRows(b, box);
    AddLayerGroupPaintRows(b, box);
    AddFillPictureRows(b, box, nullptr);
    AddTextPenRows(b);
    AddPictureRows(b, box);
    AddStyleSizeRows(b, box);
    for (const Row& r : rows)
        Apply(ini, std::get<Setting>(r));
    // Only three sets of ten widths exist: another set number counts as 0.
    int set = ReadInt(ini, "PenWidth", "PWNO", 0);
    if (set < 0 || set > 2)
        set = 0;
    for (size_t p = 1; p <= 10; ++p)
        box.Pen_width[p] = pen_w[static_cast<size_t>(10 * set) + p - 1];
}

void WriteMainSettingsSection(IniFile& ini, MainSettingsTargets& t, const QString& section)
{
    const std::vector<Row> rows = BuildTable(t, 1);
    const QHash<QString, const Setting*> index = IndexOf(rows);
    for (const Row& r : rows)
        if (const Setting* s = std::get_if<Setting>(&r))
            if (s->section.compare(section, Qt::CaseInsensitive) == 0 &&
                index.value(LookupKey(s->section, s->key)) == s)
                ini.writeString(s->section, s->key, ValueText(*s));
}

namespace {

// Writes values given apart from the table's targets under the table's keys.
class KeyWriter {
public:
    KeyWriter(IniFile& ini, MainSettingsTargets& t)
        : ini_(ini), rows_(BuildTable(t, 1)), index_(IndexOf(rows_)) {}

    void integer(const char* section, const QString& key, int64_t v) { put(section, key, v); }
    void colour(const char* section, const QString& key, TColor c)
    {
        put(section, key, static_cast<int64_t>(static_cast<int32_t>(c)));
    }
    void real(const char* section, const QString& key, double v) { put(section, key, v); }
    void text(const char* section, const QString& key, const QString& v) { put(section, key, v); }
    // A key the start-up reader leaves unread, so the table has no row for it.
    void unreadInteger(const char* section, const QString& key, int64_t v)
    {
        ini_.writeString(section, key, QString::number(static_cast<qlonglong>(v)));
    }

private:
    void put(const char* section, const QString& key, const std::variant<int64_t, double, QString>& v)
    {
        const Setting* s = index_.value(LookupKey(section, key));
        Q_ASSERT_X(s, "KeyWriter", "a registered key the start-up reader does not know");
        if (!s)
            return;
        QString value;
        switch (s->kind) {
        case Kind::Bool:
            value = std::visit(
                [](auto&& x) {
                    using T = std::decay_t<decltype(x)>;
                    if constexpr (std::is_same_v<T, QString>)
                        return x;
                    else
                        return x != 0 ? QStringLiteral("1") : QStringLiteral("0");
                },
                v);
            break;
        case Kind::Int:
        case Kind::Real:
        case Kind::Text:
            value = std::visit(
                [](auto&& x) {
                    using T = std::decay_t<decltype(x)>;
                    if constexpr (std::is_same_v<T, QString>)
                        return x;
                    else if constexpr (std::is_same_v<T, double>)
                        return FloatToStr(x);
                    else
                        return QString::number(static_cast<qlonglong>(x));
                },
                v);
            break;
        }
        ini_.writeString(s->section, s->key, value);
    }

    IniFile& ini_;
    std::vector<Row> rows_;
    QHash<QString, const Setting*> index_;
};

} // namespace

void RegisterStartupSettings(IniFile& ini, MainSettingsTargets& t, const Tsyoki_data& sd)
{
    KeyWriter w(ini, t);
    for (int i = 0; i < 30; ++i)
        w.integer("PenWidth", "PW" + N(i + 1), sd.spen_w[static_cast<size_t>(i)]);
    // Kept for the user to see; a start always begins with set 1.
    w.unreadInteger("PenWidth", "PWNO", sd.pwno);
    for (size_t p = 1; p <= 10; ++p)
        w.colour("PenCol", "PC" + N(static_cast<int>(p)), sd.Pen_color[p]);
    for (size_t p = 1; p <= 10; ++p)
        w.colour("PenCol", "PRPC" + N(static_cast<int>(p)), sd.PrPen_color[p]);
    for (size_t p = 1; p <= 10; ++p)
        w.colour("MoziCol", "Prdot" + N(static_cast<int>(p)), sd.Prdot_color[p]);
    w.integer("MoziCol", "Okisa", sd.PriMOkime);
    w.colour("PenCol", "backcol", sd.gcolor);
    w.colour("PenCol", "Sentakucol", sd.Sentakucol);
    w.colour("PenCol", "Sentakucol2", sd.Sentakucol2);
    w.colour("PenCol", "Sentakucol3", sd.Sentakucol3);
    w.colour("PenCol", "Sentakucol4", sd.Sentakucol4);
    w.colour("PenCol", "Ringkcol", sd.Ringcol);
    w.integer("PenCol", "RingHan", sd.RingHan);
    w.integer("PenCol", "PMoziiro", sd.PrintMoziiro);
    w.integer("PenCol", "PSeniro", sd.Printseniro);
    w.integer("PenCol", "PMoziNO", sd.PrintMozino);
    w.integer("PenCol", "PSenNO", sd.PrintSenno);
    w.colour("PenCol", "Gridcol1", sd.Gridcolor1);
    w.colour("PenCol", "Gridcol2", sd.Gridcolor2);
    for (size_t p = 1; p <= 10; ++p)
        w.real("PenCol", "TenKei_" + N(static_cast<int>(p)), sd.Pen_Tenkei[p]);
    w.integer("PenCol", "Drido1", sd.DridoL1);
    w.integer("PenCol", "Drido2", sd.DridoL2);
    w.integer("PenCol", "DGamen_LR", sd.DGamen_LR);
    w.integer("PenCol", "Upsensentaku", sd.Upsensentaku);
    w.integer("PenCol", "Dothyouzi", sd.Dothyouzi);
    w.integer("PenCol", "Tansen_mabiku", sd.tensen_mabiki);
    const bool ryjOpen[6] = {sd.FontMei_Han, sd.Mozicol_Han, sd.MoziFutosa_Han,
                             sd.Sencol_Han,  sd.SenHaba_Han, sd.Gamencol_Han};
    for (int i = 0; i < 6; ++i)
        w.integer("PenCol", "ryj_open_set" + N(i + 1), ryjOpen[i]);
    const int32_t pens[4] = {sd.Pen7_HozonBan, sd.Pen8_HozonBan, sd.Pen9_HozonBan,
                             sd.Pen10_HozonBan};
    for (int p = 7; p <= 10; ++p)
        w.integer("PenCol", "Pen" + N(p) + "_Ban", pens[p - 7]);
    w.integer("PenCol", "hozyosen_del", sd.hozyosen_del);
    w.integer("PenCol", "wheel_typ", sd.wheel_typ);
    w.integer("PenCol", "wheel_sokudo", sd.wheel_kasoku);
    w.integer("PenCol", "key_sokudo", sd.key_kasoku);
    w.real("PenCol", "t_time", sd.T_time);
    w.integer("dmenu", "scroll", sd.scl_han);
    for (int m = 0; m < 16; ++m) {
        const Rbetanuri& bn = sd.Betanuri[static_cast<size_t>(m)];
        w.colour("GamenCol", "Gcol13-" + N(m), bn.leiya_d);
        w.colour("GamenCol", "Gcol14-" + N(m), bn.leiya_e);
        w.colour("GamenCol", "Gcol15-" + N(m), bn.leiya_f);
        w.colour("GamenCol", "Gcol132-" + N(m), bn.leiya_d2);
        w.colour("GamenCol", "Gcol142-" + N(m), bn.leiya_e2);
        w.colour("GamenCol", "Gcol152-" + N(m), bn.leiya_f2);
        w.integer("GamenCol", "Nuru" + N(m), bn.ironuriTyp);
        w.integer("GamenCol", "betaGura_d-" + N(m), bn.beta_gura_d);
        w.integer("GamenCol", "betaGura_e-" + N(m), bn.beta_gura_e);
        w.integer("GamenCol", "betaGura_f-" + N(m), bn.beta_gura_f);
        w.integer("GamenCol", "Hkou_d-" + N(m), bn.Houkou_d);
        w.integer("GamenCol", "Hkou_e-" + N(m), bn.Houkou_e);
        w.integer("GamenCol", "Hkou_f-" + N(m), bn.Houkou_f);
    }
    for (int m = 0; m < 16; ++m) {
        const Rbetanuri& bn = sd.Betanuri[static_cast<size_t>(m)];
        const QString* const names[3] = {&bn.Filepath_d, &bn.filepath_e, &bn.filepath_f};
        for (int k = 0; k < 3; ++k)
            w.text("ColMemo", QStringLiteral("Memo(%1,%2)").arg(m).arg(k), *names[k]);
    }
    w.integer("Dxf", "out1", sd.Hozyo_Out);
    w.integer("Dxf", "out2", sd.En_Henkan);
    w.integer("Dxf", "out3", sd.Gamen_Nomi);
    for (size_t i = 1; i <= 10; ++i)
        w.integer("jw_kanren", "Mozi_PenNo." + N(static_cast<int>(i)), sd.jww_Mozi_PenNo[i]);
    w.integer("jw_kanren", "jww_open_set1", sd.jFontMei_Han);
    w.integer("jw_kanren", "jww_open_set2", sd.jSencol_Han);
    w.integer("jw_kanren", "jww_open_set3", sd.jGamencol_Han);
    w.integer("Gazou_set", "sakuzu_zyun", sd.BitDrawtyp);
    w.integer("Gazou_set", "type", sd.Bittukatyp);
    w.integer("Gazou_set", "jpgtobmp", sd.jpgtobmp);
    w.integer("Papa", "P_NO", sd.syo_yosiNo);
    w.integer("Papa", "SenKgoto", sd.Sen_kitemindex);
    w.integer("Papa", "SyoMoziNo", sd.syo_MoziNo);
    w.integer("Papa", "File_Layer", sd.FLayer_Hozi);
    w.integer("Papa", "Copy_Layer", sd.CLayer_Hozi);
    w.integer("Papa", "jwzu_Layer", sd.jwLayer_Hozi);
    w.integer("Papa", "Ryzu_Layer", sd.RyLayer_Hozi);
    w.integer("setf_open", "kage_on", sd.kage_on);
}

void RegisterStartupTextStyles(IniFile& ini, MainSettingsTargets& t, const Tsyoki_data& sd)
{
    KeyWriter w(ini, t);
    const auto style = [&sd](int n) -> const Rmoziretu2& {
        return sd.SMoziRetu[static_cast<size_t>(n)];
    };
    for (int n = 0; n < TextStyleCount; ++n) {
        w.integer("PenSet", "PENH" + N(n), style(n).Haba);
        w.integer("PenSet", "PENW" + N(n), style(n).takasa);
        w.integer("PenSet", "PENP" + N(n), style(n).Pitch);
    }
    for (int n = 0; n < TextStyleCount; ++n)
        w.integer("PenCol", "ft" + N(n), style(n).Futosa);
    for (int n = 0; n < TextStyleCount; ++n)
        w.integer("PenCol", "fitaric" + N(n), style(n).itaric);
    for (int n = 0; n < TextStyleCount; ++n) {
        w.colour("MoziCol", "Mo" + N(n), style(n).col);
        w.colour("MoziCol", "PrMo" + N(n), style(n).Pcol);
        w.colour("MoziCol", "PrBMo" + N(n), style(n).PBcol);
    }
    for (int n = 0; n < TextStyleCount; ++n)
        w.text("Fontname", "FN" + N(n), style(n).fontname);
    for (size_t k = 1; k <= 5; ++k)
        w.text("Fontname", "KFN" + N(static_cast<int>(k)), sd.kbFont.fontname[k]);
    for (int n = 0; n < TextStyleCount; ++n)
        w.text("Fontname", "PrFN" + N(n), style(n).Pfontname);
    for (size_t k = 1; k <= 5; ++k)
        w.text("Fontname", "PrKFN" + N(static_cast<int>(k)), sd.kbFont.Pfontname[k]);
}

void WriteMainSettings(IniFile& ini, MainSettingsTargets& t)
{
    const std::vector<Row> rows = BuildTable(t, 1);
    const QHash<QString, const Setting*> index = IndexOf(rows);
    auto put = [&](const char* section, const QString& key) {
        if (const Setting* s = index.value(LookupKey(section, key)))
            ini.writeString(s->section, s->key, ValueText(*s));
    };
    auto putAll = [&](const char* section, std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            put(section, k);
    };
    const MainWindowFields& win = t.win;

    // 1.
    putAll("PenCol", {"File_path", "Zukei_path", "RyZukei_path", "ParaZukei_path",
                      "JwTategu_path", "BatFile_Path", "kigoFile_Path", "pw_typ", "p_aki_x",
                      "p_aki_y"});
    // 2.
    putAll("dmenu", {"dmenu11", "dmenu12"});
    if (win.QuickWindowOpen) {
        ini.writeString("dmenu", "dmenu13", "1");
        ini.writeString("dmenu", "dleft", N(win.QuickWindowLeft));
        ini.writeString("dmenu", "dTop", N(win.QuickWindowTop));
    } else {
        ini.writeString("dmenu", "dmenu13", "0");
        ini.writeString("dmenu", "dleft", N(win.CanvasLeft));
        ini.writeString("dmenu", "dTop",
                        QString::number(static_cast<qlonglong>(win.CanvasTop) + 60));
    }
    putAll("dmenu", {"sinsyuku_r", "column_No", "column_Han", "Mozibox_width", "HikiMozi_left",
                     "HikiMozi_top", "ofv_left", "ofv_top", "Henkei_Height", "sokutei_all",
                     "memo_h", "memo_w", "memo_keta", "memo_marume", "Rcwaku_typ", "RcMozino",
                     "Rclistw", "Main_State"});
    if (win.MainState == WindowNormal)
        putAll("dmenu", {"Main_top", "Main_Left", "Main_width", "Main_Height"});
    // 3.
    putAll("SokuteiSet", {"tani", "ketasu", "Mtani", "Mketasu", "Ztani", "Zketasu", "tanmarime",
                          "genten_ichi", "siki_tani", "siki_marume", "siki_haichi"});
    // 4.
    putAll("KaberyouSet", {"ketasu", "tani", "Bairitu1", "Bairitu2", "Bairitu3", "Bairitu4",
                           "Bairitu5", "Bairitu6", "SonZaiKei", "Typx_u", "Typx_d"});
    // 5.
    putAll("SunpoSet", {"senkankaku", "senkankaku1", "TentoEn_r"});
    // 6.
    putAll("HikidasiSet", {"H_r", "H_Br", "H_L2", "H_kaku", "H_Typ", "H_Typ2", "H_Muki",
                           "H_MoziNo", "H_L1", "H_kankaku", "H_soroe", "H_Moichi"});
    // 7-9.
    putAll("TateguSet", {"T_col1", "T_col2", "T_Lay"});
    putAll("Hatch_set", {"Hatch_sun", "pitch1", "pitch2"});
    putAll("YazirusiiSet", {"Yas_Nagasa", "Yas_Kakudo", "Yas_Modori"});
    // 10-16.
    put("Backup", "Timer");
    putAll("Kyokusen", {"Bunkatu_No", "Kumo_wariNo"});
    put("Kozo", "Box_R");
    putAll("Dannetu_set", {"haba", "r_kei", "r_aki"});
    putAll("Zukei_set", {"Yoko", "tate", "PYoko", "Ptate"});
    put("Nakanuki_set", "type");
    putAll("Memori_set", {"Memori_Lx", "Memori_Ly", "Memori_de", "Memori_de2", "Memori_totukan",
                          "Memori_hyozi"});
    putAll("Direct2D", {"Han_1", "Han_2"});
}

RRandomSettei ReadRandomSet(const IniFile& ini, int set)
{
    RRandomSettei r;
    auto entry = [&](const char* name, int i, int32_t def, bool zeroIsDefault) {
        int32_t v = ReadInt(ini, "Random_set", name + N(set) + N(i), def);
        if (zeroIsDefault && v == 0)
            v = def;
        return static_cast<uint8_t>(std::clamp<int32_t>(v, 0, 255));
    };
    for (int i = 0; i < 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        r.yure[k] = entry("yure", i, 1, true);
        r.b_Min[k] = entry("b_Min", i, 4, true);
        r.b_Max[k] = entry("b_Max", i, 5, true);
        r.type[k] = entry("type", i, 0, false);
    }
    r.min_L = StrToFloatDef(ini.readString("Random_set", "min_L" + N(set)), 0.0);
    return r;
}

void WriteRandomSet(IniFile& ini, int set, const RRandomSettei& r)
{
    for (int i = 0; i < 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        const QString at = N(set) + N(i);
        ini.writeString("Random_set", "yure" + at, N(r.yure[k]));
        ini.writeString("Random_set", "b_Min" + at, N(r.b_Min[k]));
        ini.writeString("Random_set", "b_Max" + at, N(r.b_Max[k]));
        ini.writeString("Random_set", "type" + at, N(r.type[k]));
    }
    ini.writeString("Random_set", "min_L" + N(set), FloatToStr(r.min_L));
}

} // namespace ui
