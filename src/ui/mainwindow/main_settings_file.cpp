/*
 * Maps the keys of the INI settings file to the program's live fields through one declarative
 * table that serves both reading and writing. Expand turns the RowSpec entries into Setting rows
 * with bound targets or into custom steps; Apply parses a stored value into its target, and
 * ValueText turns a target back into text. ReadMainSettings runs the rows in table order, which
 * matters because some steps copy fields that earlier rows filled. The writers look rows up by
 * section and key and so share the table's spelling and kinds. Shortcuts, the quick window and the
 * random sets have code of their own beside the table.
 */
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
#include <span>
#include <variant>

namespace ui {

namespace {

using platform::IniFile;

// Picks the parsing branch in Apply and the text form in KeyWriter::put. Int and Bool share
// Apply's integer branch, where a bool target stores whether the number is nonzero.
enum class Kind : uint8_t { Int, Bool, Real, Text };

// Fields of the packed dimension settings image.
struct SunpoByteAt {
    // Holds an offset instead of a pointer: the value is reached through model::SetSunpoByte and
    // model::SunpoByte. Being a type apart from SunpoSingleAt, it lets std::visit choose between
    // byte and float access.
    int offset;
};
struct SunpoSingleAt {
    int offset;
};
// A text field reached through functions (names kept as packed strings,
// comma lines of the layer settings).
struct TextAccess {
    // Parses and stores a whole value, while get builds the same value again. The two must agree
    // on field order and separators, or a line that was written would not read back.
    std::function<void(const QString&)> set;
    std::function<QString()> get;
};

using Target = std::variant<uint8_t*, int8_t*, uint16_t*, int16_t*, int32_t*, uint32_t*, bool*,
                            double*, float*, QString*, SunpoByteAt, SunpoSingleAt, TextAccess>;

// Corrections that Apply makes to an integer after parsing and before the range is applied. They
// act on reading alone; the writers put out the values as they stand.
enum class Fix : uint8_t {
    None,
    ZeroIsDefault,      // a stored 0 reads as the default
    UpTo100000Is110000, // option codes of the figure readers
};

// One key ready to be read or written. The target refers to live objects and owns nothing, so a
// table of these rows must not outlive the canvas, window fields and records it was built from.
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
    // Apply narrows both limits further to the type of the target, so the defaults mean no limit
    // beyond that type. They are not applied to bool, uint32_t, real or text targets.
    int64_t hi = std::numeric_limits<int64_t>::max();
};

using Custom = std::function<void(const IniFile&)>;
using Row = std::variant<Setting, Custom>;

QString N(int n) { return QString::number(n); }

// Narrows the wanted range to what T can hold before clamping, so the cast cannot wrap. With a
// uint8_t target and no range, 300 is stored as 255 and -5 as 0. The narrowed range must not be
// empty, because std::clamp needs lo <= hi.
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
    // NaN fails both comparisons above and arrives here, where it stays NaN. For other values the
    // checks matter because converting a double outside the range of float is undefined behaviour.
    return static_cast<float>(v);
}

// "Mo" colour of text style n by default.
TColor DefaultStyleColour(int n)
{
    if (n == 0)
        return 16776960;
    static constexpr TColor byPair[5] = {16776960, 16777215, 65280, 65535, 16711935};
    // The colours come in pairs of styles and repeat after ten: styles 1 and 2 take entry 0, and
    // style 13 gives (12 % 10) / 2 = 1, the same colour as style 3.
    return byPair[((n - 1) % 10) / 2];
}

// Default size (width and height) and spacing of style n, tenths of a mm.
int DefaultStyleSize(int n)
{
    static constexpr int bySlot[10] = {20, 25, 30, 30, 35, 40, 40, 50, 50, 60};
    // Style 0 needs its own answer, since (0 - 1) % 10 is -1 in C++ and would index before the
    // array. The others repeat every ten: style 12 takes slot 1, which is 25, or 2.5 mm.
    return n == 0 ? 30 : bySlot[(n - 1) % 10];
}
int DefaultStylePitch(int n)
{
    static constexpr int bySlot[10] = {1, 2, 2, 5, 5, 5, 5, 5, 5, 5};
    // Follows the same ten-slot cycle as DefaultStyleSize, with style 0 again kept away from the
    // index -1.
    return n == 0 ? 5 : bySlot[(n - 1) % 10];
}

int32_t ReadInt(const IniFile& ini, const QString& section, const QString& key, int32_t def)
{
    // The file is asked with an empty default, so a missing key and text that is no integer end
    // the same way, with def.
    return StrToIntDef(ini.readString(section, key, QString()), def);
}

// The comma fields of a layer-settings line, trimmed; missing fields empty.
QStringList CommaFields(const QString& line, int count)
{
    // Only short lines are padded; fields beyond count stay in the list. Callers may therefore
    // index 0 to count - 1 without checking the size, even for an empty line.
    QStringList f = line.split(u',');
    for (QString& s : f)
        s = Trim(s);
    while (f.size() < count)
        f.push_back(QString());
    return f;
}

uint8_t ClampedByte(const QString& text, int hi)
{
    // Text that is not a number counts as 0. The bound hi must not exceed 255, or the cast to a
    // byte would cut the value.
    const int32_t v = StrToIntDef(text, 0);
    return static_cast<uint8_t>(std::clamp<int32_t>(v, 0, hi));
}

// The cast to 64 bits stands before the multiplication, so the product cannot overflow an int. The
// table clamps the backup interval to these two limits, and the start-up message tests against the
// same pair.
constexpr int64_t kBackupFewestMs = int64_t{kBackupFewestMinutes} * kBackupMsPerMinute;
constexpr int64_t kBackupMostMs = int64_t{kBackupMostMinutes} * kBackupMsPerMinute;

TextAccess GroupNameAt(model::LayerGroupNames& names, int g)
{
    return TextAccess{[&names, g](const QString& v) { names.setGroupName(g, v); },
                      [&names, g] { return names.groupName(g); }};
}

TextAccess LayerNameAt(model::LayerGroupNames& names, int i)
{
    // One running index covers 16 groups of 16 layers: i = 37 is group 2, layer 5. The lambdas
    // keep a reference to names, which has to outlive the row.
    return TextAccess{[&names, i](const QString& v) { names.setLayerName(i / 16, i % 16, v); },
                      [&names, i] { return names.layerName(i / 16, i % 16); }};
}

TextAccess LayerSettingAt(int i)
{
    // Capturing this reference by reference binds the lambdas to the layer record itself and not
    // to the local name, so they remain usable after the function returns.
    RLayerSetting& ls = Layya_settei.layer(i / 16, i % 16);
    return TextAccess{[&ls](const QString& v) {
                          // A line "12, 3, ABC" stores colour 10, type 3 and label "ABC": each
                          // field is trimmed, the numbers are limited to 0-10 and 0-9, and the
                          // label is cut to LayerSwitchCommandBytes bytes of code page 932.
                          // Missing fields become 0, 0 and an empty label.
                          const QStringList f = CommaFields(v, 3);
                          ls.col = ClampedByte(f[0], 10);
                          ls.typ = ClampedByte(f[1], 9);
                          ls.label = model::CutToCp932Bytes(f[2], LayerSwitchCommandBytes);
                      },
                      [&ls] { return N(ls.col) + u',' + N(ls.typ) + u',' + Trim(ls.label); }};
}

TextAccess CommandPositionAt(int c)
{
    RCommandWritePos& wp = Layya_settei.commands[static_cast<size_t>(c)];
    return TextAccess{[&wp](const QString& v) {
                          const QStringList f = CommaFields(v, 2);
                          // Both codes accept 0 to 16 inclusive, one more value than there are
                          // groups or layers, so they cannot be used as a plain 0-15 index without
                          // looking at the value first.
                          wp.group = ClampedByte(f[0], 16);
                          wp.layer = ClampedByte(f[1], 16);
                      },
                      [&wp] { return N(wp.group) + u',' + N(wp.layer); }};
}

// What a row's field is reached through: the canvas, the window's fields
// and the program-wide records, and for the reader's steps of their own
// the targets themselves (none in a preview).
struct Fields {
    TcadBox& box;
    MainWindowFields& win;
    model::ProgramRecords& rec;
    // Null when ReadPreviewSettings builds the rows. Only the steps for the shortcuts and the box
    // histories go through it, and neither is marked for the preview.
    MainSettingsTargets* t;
};

using FieldAt = Target (*)(const Fields&, int i);
using StepAt = void (*)(const Fields&, const IniFile&);

// A row of the table: a key with its kind, default and field, a step of the
// reader of its own, or a group of rows read in turn `times` over. A row
// read `times` over (alone or as its group) is at turn `i` from 0, and "#"
// in its key stands for `from` + `i`.
struct RowSpec {
    // Section and key stay null for steps and groups. Expand takes those branches before it would
    // turn the names into strings.
    const char* section = nullptr;
    const char* key = nullptr;
    Kind kind = Kind::Int;
    double def = 0;
    // Called while the table is expanded, not while a value is read, so the address it returns is
    // fixed from then on. It gets the turn i from 0, never the number shown in the key.
    FieldAt field = nullptr;
    StepAt step = nullptr;
    // When this is not empty, Expand uses only times from the enclosing row and judges each member
    // by its own marks, so AtStartUp or InPreview set on the group has no effect. The times of a
    // member is ignored too, and a group inside a group is not expanded.
    std::span<const RowSpec> group;
    int times = 1;
    int from = 0;
    const char16_t* defText = u"";
    int maxBytes = 0;
    Fix fix = Fix::None;
    int64_t lo = std::numeric_limits<int64_t>::min();
    int64_t hi = std::numeric_limits<int64_t>::max();
    double (*defAt)(int i) = nullptr;  // a default of its own at each turn
    QString (*keyAt)(int i) = nullptr; // a key of its own at each turn
    bool (*hasAt)(int i) = nullptr;    // the turns that have the row
    bool startUpOnly = false;          // read at start-up alone
    bool preview = false;              // read by a preview canvas too

    // Like its neighbours, returns a changed copy, so calls can be chained and the result has to
    // be used. Times(10, 1) gives turns 0 to 9 with keys numbered 1 to 10; this is why fields in
    // arrays counted from 1 are indexed with i + 1.
    constexpr RowSpec Times(int n, int first) const
    {
        return Changed([=](RowSpec& r) { r.times = n, r.from = first; });
    }
    // For members of a group, where the enclosing row already sets the number of turns and only
    // the first key number differs.
    constexpr RowSpec From(int first) const
    {
        return Changed([=](RowSpec& r) { r.from = first; });
    }
    // The function receives the turn and not the key number. For the text styles the two agree
    // because their keys start at 0; for the pens, turn 0 belongs to key 1.
    constexpr RowSpec Default(double (*f)(int)) const
    {
        return Changed([=](RowSpec& r) { r.defAt = f; });
    }
    constexpr RowSpec KeyAt(QString (*f)(int)) const
    {
        return Changed([=](RowSpec& r) { r.keyAt = f; });
    }
    // A turn refused here gets no row at all, so its key is neither read nor written and the field
    // keeps what an earlier step gave it.
    constexpr RowSpec Has(bool (*f)(int)) const
    {
        return Changed([=](RowSpec& r) { r.hasAt = f; });
    }
    constexpr RowSpec With(Fix f) const
    {
        return Changed([=](RowSpec& r) { r.fix = f; });
    }
    constexpr RowSpec Range(int64_t l, int64_t h) const
    {
        return Changed([=](RowSpec& r) { r.lo = l, r.hi = h; });
    }
    // Leaves the lower limit alone, so the smallest value of the target's type still bounds the
    // value from below.
    constexpr RowSpec UpTo(int64_t h) const
    {
        return Changed([=](RowSpec& r) { r.hi = h; });
    }
    // Expand drops these rows when the settings are read again later. The writers build the table
    // as for a start-up, so they can still write such keys.
    constexpr RowSpec AtStartUp() const
    {
        return Changed([](RowSpec& r) { r.startUpOnly = true; });
    }
    // Meant for key rows only: ReadPreviewSettings takes every row it gets as a Setting, and
    // std::get would throw on a step.
    constexpr RowSpec InPreview() const
    {
        return Changed([](RowSpec& r) { r.preview = true; });
    }

private:
    template <class F>
    constexpr RowSpec Changed(F change) const
    {
        // Works on a copy, which leaves the original row untouched and lets the whole chain stay
        // constexpr.
        RowSpec r = *this;
        change(r);
        return r;
    }
};

constexpr RowSpec Key(const char* section, const char* key, Kind kind, double def, FieldAt f)
{
    RowSpec r;
    r.section = section;
    r.key = key;
    r.kind = kind;
    r.def = def;
    r.field = f;
    return r;
}
constexpr RowSpec Int(const char* section, const char* key, double def, FieldAt f)
{
    return Key(section, key, Kind::Int, def, f);
}
constexpr RowSpec Bool(const char* section, const char* key, bool def, FieldAt f)
{
    // The default travels as a double like that of any number; DefaultInt turns it back into 0 or
    // 1 when the key is missing.
    return Key(section, key, Kind::Bool, def ? 1.0 : 0.0, f);
}
constexpr RowSpec Real(const char* section, const char* key, double def, FieldAt f)
{
    return Key(section, key, Kind::Real, def, f);
}
constexpr RowSpec Text(const char* section, const char* key, const char16_t* def, FieldAt f,
                       int maxBytes = 0)
{
    // The numeric default is a filler here, since the text branch of Apply looks at defText alone.
    // A maxBytes of 0 leaves the length of the text unlimited.
    RowSpec r = Key(section, key, Kind::Text, 0, f);
    r.defText = def;
    r.maxBytes = maxBytes;
    return r;
}
// A step has no key, so IndexOf leaves it out. The keys it reads are unknown to the writers that
// go through the table and need code of their own to be written.
constexpr RowSpec Step(StepAt s)
{
    RowSpec r;
    r.step = s;
    return r;
}
constexpr RowSpec Group(int times, std::span<const RowSpec> rows)
{
    RowSpec r;
    // The span only points at the rows, so they must be an array that lives as long as the table,
    // as the namespace-level arrays below do.
    r.group = rows;
    r.times = times;
    return r;
}

// The field of a row, reached from the fields `f` at turn `i`.
#define RY_AT(...)                                                                                 \
    [](const Fields& f, int i) -> Target {                                                         \
        (void)f;                                                                                   \
        (void)i;                                                                                   \
        return __VA_ARGS__;                                                                        \
    }

size_t Z(int i) { return static_cast<size_t>(i); }
Rmoziretu2& StyleAt(const Fields& f, int n) { return f.box.FMyMoziRetu[Z(n)]; }
Rbetanuri& PaintAt(const Fields& f, int m) { return f.box.Betanuri[Z(m)]; }

constexpr char16_t kGothic[] = u"ＭＳ ゴシック";
constexpr char16_t kRoot[] = u"c:\\";

constexpr TColor kPenColours[10] = {16776960, 16777215, 65280, 65535, 16711935,
                                    16711680, 32768,    128,   32896, 8421376};
// Pens of the JW text sizes 1-10.
constexpr int kTextPens[10] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
constexpr double kWallFactors[6] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0};

// Dash pitches of line types 2-9: long dash, short dash (-1: none), gap; on
// the screen and in print (millimetres).
struct Pitch {
    int dot;
    int shortDash;
    int gap;
    double pdot;
    double pshort;
    double pgap;
};
// Entry i belongs to line type i + 2, so entry 0 is line type 2 and entry 7 is line type 9.
constexpr Pitch kPitches[8] = {
    {2, -1, 2, 0.5, 0, 0.8},    {8, -1, 5, 4.0, 0, 0.8},    {16, -1, 3, 8.0, 0, 0.8},
    {16, 2, 3, 8.0, 0.8, 0.8},  {40, 2, 3, 16.0, 0.8, 0.8}, {16, 2, 3, 8.0, 0.8, 0.8},
    {40, 2, 3, 16.0, 0.8, 0.8}, {1, -1, 3, 0.2, 0, 0.8}};
// True for entries 3 to 6, that is line types 5 to 8. The step ahead of the dash groups clears the
// short dash of the other types on the screen, so a change to the -1 entries has to be matched
// there.
bool HasShortDashAt(int i) { return kPitches[i].shortDash >= 0; }

// The 48 turns cover 16 groups of three pictures: turn 7 gives "Memo(2,1)".
// RegisterStartupSettings builds the same form by hand, and the two must stay alike for the lookup
// to succeed.
QString PictureKey(int i) { return QStringLiteral("Memo(%1,%2)").arg(i / 3).arg(i % 3); }
// The picture of paint layer i % 3 (d, e, f) of group i / 3 in the canvas.
QString* CanvasPicture(const Fields& f, int i)
{
    Rbetanuri& bn = PaintAt(f, i / 3);
    // The order d, e, f is what the last number of the key means, and RegisterStartupSettings
    // lists the paths in the same order. Swapping entries in one place would exchange pictures.
    QString* const path[3] = {&bn.Filepath_d, &bn.filepath_e, &bn.filepath_f};
    return path[i % 3];
}

// The paint settings of one of the 16 groups.
const RowSpec kGroupPaint[] = {
    Int("GamenCol", "Gcol13-#", 65535, RY_AT(&PaintAt(f, i).leiya_d)).InPreview(),
    Int("GamenCol", "Gcol14-#", 8421504, RY_AT(&PaintAt(f, i).leiya_e)).InPreview(),
    Int("GamenCol", "Gcol15-#", 12632256, RY_AT(&PaintAt(f, i).leiya_f)).InPreview(),
    Int("GamenCol", "Gcol132-#", 65535, RY_AT(&PaintAt(f, i).leiya_d2)).InPreview(),
    Int("GamenCol", "Gcol142-#", 8421504, RY_AT(&PaintAt(f, i).leiya_e2)).InPreview(),
    Int("GamenCol", "Gcol152-#", 12632256, RY_AT(&PaintAt(f, i).leiya_f2)).InPreview(),
    Int("GamenCol", "Nuru#", 0, RY_AT(&PaintAt(f, i).ironuriTyp)).InPreview(),
    Int("GamenCol", "betaGura_d-#", 0, RY_AT(&PaintAt(f, i).beta_gura_d)).InPreview(),
    Int("GamenCol", "betaGura_e-#", 0, RY_AT(&PaintAt(f, i).beta_gura_e)).InPreview(),
    Int("GamenCol", "betaGura_f-#", 0, RY_AT(&PaintAt(f, i).beta_gura_f)).InPreview(),
    Int("GamenCol", "Hkou_d-#", 0, RY_AT(&PaintAt(f, i).Houkou_d)).InPreview(),
    Int("GamenCol", "Hkou_e-#", 0, RY_AT(&PaintAt(f, i).Houkou_e)).InPreview(),
    Int("GamenCol", "Hkou_f-#", 0, RY_AT(&PaintAt(f, i).Houkou_f)).InPreview(),
};

// A picture file of a paint layer, kept program-wide (for the native file)
// and in the canvas.
const RowSpec kFillPicture[] = {
    Text("ColMemo", "", u"", RY_AT(&f.rec.FillPicturePaths[Z(i / 3)][Z(i % 3)])).KeyAt(PictureKey),
    Text("ColMemo", "", u"", RY_AT(CanvasPicture(f, i))).KeyAt(PictureKey).InPreview(),
};

// Slots 0, 1 and 3 hold the long dash, short dash and gap; slot 2 has no key and is set to 0 by a
// step. Key names look alike but do not collide: "Dot2" is the long dash of line type 2, while
// "Dot25" is the short dash of line type 5.
const RowSpec kScreenDashes[] = {
    Int("SenDot", "Dot#", 0, RY_AT(&f.box.Senpitch[Z(i + 2)][0]))
        .From(2)
        .Default([](int i) { return double(kPitches[i].dot); }),
    Int("SenDot", "Dot2#", 0, RY_AT(&f.box.Senpitch[Z(i + 2)][1]))
        .From(2)
        .Default([](int i) { return double(kPitches[i].shortDash); })
        .Has(HasShortDashAt),
    Int("SenDot", "aki#", 0, RY_AT(&f.box.Senpitch[Z(i + 2)][3]))
        .From(2)
        .Default([](int i) { return double(kPitches[i].gap); }),
};
// Has the same key names as the screen dashes but in another section and as real numbers, so a
// lookup must always include the section.
const RowSpec kPrintDashes[] = {
    Real("SenDotPrint", "Dot#", 0, RY_AT(&f.box.prSenpitch[Z(i + 2)][0]))
        .From(2)
        .Default([](int i) { return kPitches[i].pdot; }),
    Real("SenDotPrint", "Dot2#", 0, RY_AT(&f.box.prSenpitch[Z(i + 2)][1]))
        .From(2)
        .Default([](int i) { return kPitches[i].pshort; })
        .Has(HasShortDashAt),
    Real("SenDotPrint", "aki#", 0, RY_AT(&f.box.prSenpitch[Z(i + 2)][3]))
        .From(2)
        .Default([](int i) { return kPitches[i].pgap; }),
};

// Text style sizes, tenths of a millimetre.
const RowSpec kStyleSize[] = {
    Int("PenSet", "PENH#", 0, RY_AT(&StyleAt(f, i).Haba)).Default([](int n) {
        // Width and height share one default, so a style with neither key is square: style 6
        // starts at 40 by 40, which is 4 mm each way.
        return double(DefaultStyleSize(n));
    }).InPreview(),
    Int("PenSet", "PENW#", 0, RY_AT(&StyleAt(f, i).takasa)).Default([](int n) {
        return double(DefaultStyleSize(n));
    }).InPreview(),
    Int("PenSet", "PENP#", 0, RY_AT(&StyleAt(f, i).Pitch)).Default([](int n) {
        return double(DefaultStylePitch(n));
    }).InPreview(),
};

// The whole table, in the reader's order.
const RowSpec kTable[] = {
    // 1. Pen widths, three sets of ten; the set in use is set 0.
    Int("PenWidth", "PW#", 1, RY_AT(&f.win.pen_w[Z(i)])).Times(30, 1).InPreview(),
    Step([](const Fields& f, const IniFile&) {
        // Has to follow the row that reads "PW1" to "PW30", because it copies what that row
        // stored. The source counts from 0 and the copies from 1, so pen 1 gets pen_w[0], the
        // value of "PW1". The stored "PWNO" is not consulted here.
        f.win.ppen_wno = 0;
        for (size_t p = 1; p <= 10; ++p) {
            f.win.ppen_w[p] = f.win.pen_w[p - 1];
            f.box.Pen_width[p] = f.win.pen_w[p - 1];
        }
    }),

    // 2. Fonts.
    Text("Fontname", "FN#", kGothic, RY_AT(&StyleAt(f, i).fontname), 80)
        .Times(TextStyleCount, 0)
        .InPreview(),
    Text("Fontname", "KFN#", kGothic, RY_AT(&f.box.kobetuFont.fontname[Z(i + 1)]), 80)
        .Times(5, 1)
        .InPreview(),
    Text("Fontname", "PrFN#", kGothic, RY_AT(&StyleAt(f, i).Pfontname), 80)
        .Times(TextStyleCount, 0)
        .InPreview(),
    Text("Fontname", "PrKFN#", kGothic, RY_AT(&f.box.kobetuFont.Pfontname[Z(i + 1)]), 80)
        .Times(5, 1)
        .InPreview(),

    // 3. Pen colours.
    Int("PenCol", "PC#", 0, RY_AT(&f.box.Pen_color[Z(i + 1)]))
        .Times(10, 1)
        .Default([](int i) { return double(kPenColours[i]); })
        .InPreview(),
    Int("PenCol", "PRPC#", 0, RY_AT(&f.box.PrPen_color[Z(i + 1)])).Times(10, 1),

    // 4. Text colours, point print colours, text frame values.
    Int("MoziCol", "Mo#", 0, RY_AT(&StyleAt(f, i).col))
        .Times(TextStyleCount, 0)
        .Default([](int n) { return double(DefaultStyleColour(n)); })
        .InPreview(),
    Int("MoziCol", "PrMo#", 0, RY_AT(&StyleAt(f, i).Pcol)).Times(TextStyleCount, 0),
    Int("MoziCol", "PrBMo#", 16777215, RY_AT(&StyleAt(f, i).PBcol)).Times(TextStyleCount, 0),
    Int("MoziCol", "Prdot#", 0, RY_AT(&f.box.Prdot_color[Z(i + 1)])).Times(10, 1),
    Real("MoziCol", "MoLR", 4.0, RY_AT(&f.box.SunPo.Mozi_LR)),
    Real("MoziCol", "MoDP", 0.5, RY_AT(&f.box.SunPo.Mozi_DP)),
    Real("MoziCol", "Moenr", 3.5, RY_AT(&f.box.SunPo.Mozi_enr)),
    Bool("MoziCol", "Okisa", false, RY_AT(&f.box.FpriMoziOkime)),

    // 5. Screen and selection colours and more.
    Int("PenCol", "Backcol", 0, RY_AT(&f.box.Color)),
    Int("PenCol", "Sentakucol", 16711935, RY_AT(&f.box.FSentakucol)),
    Int("PenCol", "Sentakucol2", 65480, RY_AT(&f.box.FSentakucol2)),
    Int("PenCol", "Sentakucol3", 11824840, RY_AT(&f.box.FSentakucol3)),
    Int("PenCol", "Sentakucol4", 65480, RY_AT(&f.box.FSentakucol4)),
    Int("PenCol", "Ringkcol", 8421504, RY_AT(&f.box.FRingcol)),
    Int("PenCol", "Gridcol1", 8421504, RY_AT(&f.box.FGridcolor1)),
    Int("PenCol", "Gridcol2", 4605510, RY_AT(&f.box.FGridcolor2)),
    Bool("PenCol", "Gridtype", false, RY_AT(&f.box.FGridType)),
    Int("PenCol", "GridHHaba", 10, RY_AT(&f.box.FGridviewHaba)),
    Real("PenCol", "Grid_x", 910.0, RY_AT(&f.box.SunPo.Grd_x)),
    Real("PenCol", "Grid_y", 910.0, RY_AT(&f.box.SunPo.Grd_y)),
    // "TenKei_1" sets pens 0 and 1.
    Real("PenCol", "TenKei_1", 0.2, RY_AT(&f.box.Pen_Tenkei[0])),
    Real("PenCol", "TenKei_#", 0.2, RY_AT(&f.box.Pen_Tenkei[Z(i + 1)])).Times(10, 1),
    Int("PenCol", "RingHan", 1, RY_AT(&f.box.FRing_han)),
    Int("PenCol", "PMoziiro", 0, RY_AT(&f.box.FPrintMoziiro)),
    Int("PenCol", "PSeniro", 0, RY_AT(&f.box.FPrintSeniro)),
    Int("PenCol", "PMoziNO", 1, RY_AT(&f.box.FPrintMozino)).With(Fix::ZeroIsDefault),
    Int("PenCol", "PSenNO", 1, RY_AT(&f.box.FPrintSenno)).With(Fix::ZeroIsDefault),
    Int("PenCol", "ft#", 500, RY_AT(&StyleAt(f, i).Futosa)).Times(TextStyleCount, 0),
    Int("PenCol", "fitaric#", 0, RY_AT(&StyleAt(f, i).itaric)).Times(TextStyleCount, 0),
    Int("PenCol", "Drido1", 60, RY_AT(&f.box.FDridoL1)),
    Int("PenCol", "Drido2", 60, RY_AT(&f.box.FDridoL2)),
    Bool("PenCol", "DGamen_LR", false, RY_AT(&f.box.FDGamen_LR)),
    Bool("PenCol", "Upsensentaku", true, RY_AT(&f.box.FUpsensentaku)),
    Bool("PenCol", "Dothyouzi", true, RY_AT(&f.box.FDothyouzi)),
    Int("PenCol", "Pen#_Ban", 6, RY_AT(SunpoByteAt{model::sunpo_offset::Pen7_Ban + i})).Times(4, 7),
    Bool("PenCol", "ryj_open_set1", false, RY_AT(&f.rec.ReadOptions.fontNames)),
    Bool("PenCol", "ryj_open_set2", false, RY_AT(&f.rec.ReadOptions.textColours)),
    Bool("PenCol", "ryj_open_set3", false, RY_AT(&f.rec.ReadOptions.textWeights)),
    Bool("PenCol", "ryj_open_set4", false, RY_AT(&f.rec.ReadOptions.lineColours)),
    Bool("PenCol", "ryj_open_set5", false, RY_AT(&f.rec.ReadOptions.printWidths)),
    Bool("PenCol", "ryj_open_set6", false, RY_AT(&f.rec.ReadOptions.background)),

    // 6. What an opened JWW file may replace.
    Bool("jw_kanren", "jww_open_set1", false, RY_AT(&JwwOpenSettei.fontNames)),
    Bool("jw_kanren", "jww_open_set2", false, RY_AT(&JwwOpenSettei.colours)),
    Bool("jw_kanren", "jww_open_set3", false, RY_AT(&JwwOpenSettei.background)),

    // 7. Folders and behaviour.
    Text("PenCol", "File_path", kRoot, RY_AT(&f.win.SaveFilePath)),
    Text("PenCol", "Zukei_path", kRoot, RY_AT(&f.win.ZukeiFilePath)),
    Text("PenCol", "RyZukei_path", kRoot, RY_AT(&f.win.RyZukeiFilePath)),
    Text("PenCol", "ParaZukei_path", kRoot, RY_AT(&f.win.ParaZukeiFilePath)),
    Text("PenCol", "JwTategu_path", kRoot, RY_AT(&f.win.JwTateguFilePath)),
    Text("PenCol", "BatFile_Path", kRoot, RY_AT(&f.win.BatFilePath)),
    Text("PenCol", "kigoFile_Path", kRoot, RY_AT(&f.win.kigoFilePath)),
    Bool("PenCol", "hozyosen_del", false, RY_AT(&KomandoSettei.hozyosen_del)),
    Int("PenCol", "wheel_typ", 0, RY_AT(&f.box.FWheel_typ)),
    Int("PenCol", "wheel_sokudo", 0, RY_AT(&f.box.FWheel_kasoku)),
    Int("PenCol", "key_sokudo", 0, RY_AT(&f.box.Fkey_kasoku)),
    Real("PenCol", "t_time", 0.0, RY_AT(&f.win.t_time)),
    Int("PenCol", "pw_typ", 0, RY_AT(&f.box.Fprint_htyp)),
    Int("PenCol", "p_aki_x", 5, RY_AT(&f.box.Fpaki_x)),
    Int("PenCol", "p_aki_y", 5, RY_AT(&f.box.Fpaki_y)),
    Bool("PenCol", "Tansen_mabiku", false, RY_AT(&f.box.Ftensen_mabiki)),

    // 8. Paint settings of the 16 groups.
    Group(16, kGroupPaint),

    // 9. Picture files of the paint layers, kept program-wide and in the canvas.
    Group(48, kFillPicture),

    // 10. Screen dash pitches of line types 2-9: long dash, short dash,
    // second short dash, gap; 11. print dash pitches, millimetres.
    Step([](const Fields& f, const IniFile&) {
        // Runs before the two dash groups and clears what they will not read: the second short
        // dash of every type, and the short dash of types 2-4 and 9, which HasShortDashAt leaves
        // without a row. Otherwise earlier values would remain when the settings are read again.
        for (size_t typ = 2; typ <= 9; ++typ) {
            f.box.Senpitch[typ][2] = 0;
            if (typ <= 4 || typ == 9)
                f.box.Senpitch[typ][1] = 0;
        }
    }),
    Group(8, kScreenDashes),
    Group(8, kPrintDashes),

    // 12. DXF output.
    Bool("Dxf", "out1", false, RY_AT(&DxfSettei.out1)),
    Bool("Dxf", "out2", false, RY_AT(&DxfSettei.out2)),
    Int("Dxf", "out3", 0, RY_AT(&DxfSettei.out3)),

    // 13. Secondary shortcuts; 14. the box histories.
    Step([](const Fields& f, const IniFile& ini) { ApplyKeySet(ini, f.t->actions); }),
    Step([](const Fields& f, const IniFile& ini) {
        // Hands over the stored text as a whole, with an empty text when the key is missing. Since
        // this is a step, "suchibox_data" is not among the keys the table writers can produce.
        f.t->boxes.LoadSettingValue(ini.readString("dmenu", "suchibox_data", QString()));
    }),

    // 15. Windows and dialogs.
    Bool("dmenu", "dmenu11", true, RY_AT(&f.win.CommandPanelVisible)),
    Bool("dmenu", "dmenu12", true, RY_AT(&f.win.BottomPanelVisible)),
    Step([](const Fields& f, const IniFile& ini) {
        // The stored position counts only when "dmenu13" is nonzero; with the window closed, left
        // and top keep their values. A missing position falls back to the canvas, so the canvas
        // fields must be set before the settings are read.
        MainWindowFields& win = f.win;
        win.QuickWindowOpen = ReadInt(ini, "dmenu", "dmenu13", 0) != 0;
        if (win.QuickWindowOpen) {
            win.QuickWindowLeft = ReadInt(ini, "dmenu", "dleft", win.CanvasLeft);
            // The sum is formed in 64 bits and capped at INT32_MAX before it is narrowed, so a
            // canvas top near the limit cannot overflow. A canvas top of 100 gives a default of
            // 160.
            const int64_t top = static_cast<int64_t>(win.CanvasTop) + 60;
            win.QuickWindowTop = ReadInt(ini, "dmenu", "dTop",
                                         CheckedInt32(std::min<int64_t>(top, INT32_MAX)));
        }
    }),
    Int("dmenu", "sinsyuku_r", 0, RY_AT(&f.box.FSinsikuTyp)),
    Int("dmenu", "column_No", 0, RY_AT(&f.win.SColumnToSort)),
    Bool("dmenu", "column_Han", false, RY_AT(&f.win.SColumn_sortHan)),
    Int("dmenu", "Mozibox_width", 385, RY_AT(&f.win.Moziinp_width)),
    Int("dmenu", "HikiMozi_left", 0, RY_AT(&f.win.HikiMozi_left)),
    Int("dmenu", "HikiMozi_top", 0, RY_AT(&f.win.Hikimozi_top)),
    Int("dmenu", "ofv_left", 0, RY_AT(&f.win.ofv_left)),
    Int("dmenu", "ofv_top", 0, RY_AT(&f.win.ofv_top)),
    Int("dmenu", "Stock_set", 0, RY_AT(&f.win.Stock_set)).With(Fix::UpTo100000Is110000),
    Int("dmenu", "Ryzukei_set", 0, RY_AT(&f.win.ryzukei_set)).With(Fix::UpTo100000Is110000),
    Int("dmenu", "Henkei_Height", 250, RY_AT(&f.win.Henkei_height)),
    Bool("dmenu", "sokutei_all", false, RY_AT(&f.win.sokutei_all)),
    Real("dmenu", "memo_h", 5.0, RY_AT(&MemoSettei.memo_h)),
    Int("dmenu", "memo_w", 1, RY_AT(&MemoSettei.memo_w)),
    Int("dmenu", "memo_keta", 3, RY_AT(&MemoSettei.memo_keta)),
    Int("dmenu", "memo_marume", 0, RY_AT(&MemoSettei.memo_marume)),
    Int("dmenu", "Rcwaku_typ", 0, RY_AT(&RcWakuSettei.Rcwaku_typ)),
    Int("dmenu", "RcMozino", 3, RY_AT(&RcWakuSettei.RcMozino)),
    Int("dmenu", "Rclistw", 30, RY_AT(&RcWakuSettei.Rclistw)),

    // 16. Window placement, only at start-up. A stored minimised window
    // opens maximised.
    Int("dmenu", "Main_State", WindowMaximised, RY_AT(&f.win.MainState))
        .Range(WindowNormal, WindowMaximised)
        .AtStartUp(),
    Int("dmenu", "Main_top", 0, RY_AT(&f.win.MainTop)).AtStartUp(),
    Int("dmenu", "Main_Left", 0, RY_AT(&f.win.MainLeft)).AtStartUp(),
    Int("dmenu", "Main_width", 800, RY_AT(&f.win.MainWidth)).AtStartUp(),
    Int("dmenu", "Main_Height", 600, RY_AT(&f.win.MainHeight)).AtStartUp(),
    Step([](const Fields& f, const IniFile& ini) {
        MainWindowFields& win = f.win;
        // The range of the row above lets the states between normal and maximised through.
        // Everything that is not normal becomes maximised here, so later code meets two states
        // only.
        if (win.MainState != WindowNormal)
            win.MainState = WindowMaximised;
        // Needs both size keys; the position keys are not asked for. WriteMainSettings stores the
        // bounds only for a normal window, so this stays false for a file in which no normal
        // window was ever saved.
        win.MainBoundsStored =
            ini.valueExists("dmenu", "Main_width") && ini.valueExists("dmenu", "Main_Height");
    }).AtStartUp(),

    // 17.
    Bool("dmenu", "scroll", false, RY_AT(&f.box.Fscl_han)),

    // 18. Measuring.
    Int("SokuteiSet", "tani", 0, RY_AT(&f.box.SunPo.TaniStyle[0])),
    Int("SokuteiSet", "ketasu", 0, RY_AT(&f.box.SunPo.Tanikazu[0])),
    Int("SokuteiSet", "Mtani", 0, RY_AT(&f.box.SunPo.TaniStyle[1])),
    Int("SokuteiSet", "Mketasu", 0, RY_AT(&f.box.SunPo.Tanikazu[1])),
    Int("SokuteiSet", "Ztani", 0, RY_AT(&f.box.SunPo.TaniStyle[2])),
    Int("SokuteiSet", "Zketasu", 0, RY_AT(&f.box.SunPo.Tanikazu[2])),
    Int("SokuteiSet", "tanmarime", 0, RY_AT(&f.box.SunPo.TaniMarume)),
    Int("SokuteiSet", "genten_ichi", 1, RY_AT(&f.box.SunPo.Skiten_typ)),
    Int("SokuteiSet", "siki_tani", 3, RY_AT(&RFirstData22.susiki_tanni)),
    Int("SokuteiSet", "siki_marume", 0, RY_AT(&RFirstData22.susiki_Marume)),
    Int("SokuteiSet", "siki_haichi", 0, RY_AT(&RFirstData22.susiki_haichi)),

    // 19. Wall-quantity table.
    Int("KaberyouSet", "ketasu", 0, RY_AT(&SakugaSettei.KabeTani)),
    Int("KaberyouSet", "tani", 1, RY_AT(&SakugaSettei.KabeKeta)),
    Real("KaberyouSet", "Bairitu1", kWallFactors[0], RY_AT(&SakugaSettei.Bairitu1)),
    Real("KaberyouSet", "Bairitu2", kWallFactors[1], RY_AT(&SakugaSettei.Bairitu2)),
    Real("KaberyouSet", "Bairitu3", kWallFactors[2], RY_AT(&SakugaSettei.Bairitu3)),
    Real("KaberyouSet", "Bairitu4", kWallFactors[3], RY_AT(&SakugaSettei.Bairitu4)),
    Real("KaberyouSet", "Bairitu5", kWallFactors[4], RY_AT(&SakugaSettei.Bairitu5)),
    Real("KaberyouSet", "Bairitu6", kWallFactors[5], RY_AT(&SakugaSettei.Bairitu6)),
    Bool("KaberyouSet", "SonZaiKei", true, RY_AT(&SakugaSettei.SonZaiKei)),
    Int("KaberyouSet", "Typx_u", 2, RY_AT(&SakugaSettei.Typx_u)),
    Int("KaberyouSet", "Typx_d", 5, RY_AT(&SakugaSettei.Typx_d)),
    Step([](const Fields&, const IniFile&) {
        // Typy_u and Typy_d have no keys of their own and repeat the x values, so this must come
        // after the two rows that read them.
        SakugaSettei.Typy_u = SakugaSettei.Typx_u;
        SakugaSettei.Typy_d = SakugaSettei.Typx_d;
    }),

    // 20. Line spacing.
    Real("SunpoSet", "senkankaku", 7.0, RY_AT(&KomandoSettei.senkankaku)),
    Real("SunpoSet", "senkankaku", 7.0, RY_AT(&f.box.SunPo.Su_kankaku)),
    Real("SunpoSet", "senkankaku1", 14.0, RY_AT(&KomandoSettei.senkankaku1)),
    Real("SunpoSet", "senkankaku1", 14.0, RY_AT(&f.box.SunPo.Su_kankaku1)),
    Real("SunpoSet", "TentoEn_r", 0.2, RY_AT(&f.box.SunPo.tentoen_r)),

    // 21. Leaders.
    Real("HikidasiSet", "H_r", 0.5, RY_AT(&RFirstData11.Hikidasi_r)),
    Real("HikidasiSet", "H_Br", 0.0, RY_AT(&RFirstData11.Hikidasi_Brunr)),
    Real("HikidasiSet", "H_L2", 2.0, RY_AT(&RFirstData11.Hikidasi_L2)),
    Real("HikidasiSet", "H_kaku", 15.0, RY_AT(&RFirstData11.Hikidasi_kakudo)),
    Int("HikidasiSet", "H_Typ", 1, RY_AT(&RFirstData11.Hikidasi_Type)),
    Int("HikidasiSet", "H_Typ2", 1, RY_AT(&RFirstData11.Hikidasi_Type2)),
    Int("HikidasiSet", "H_Muki", 0, RY_AT(&RFirstData11.Hikidasi_Muki)),
    Int("HikidasiSet", "H_MoziNo", 3, RY_AT(&RFirstData11.HikiMoziNo)),
    Real("HikidasiSet", "H_L1", 0.0, RY_AT(&RFirstData11.Hikidasi_L1)),
    Real("HikidasiSet", "H_kankaku", 4.0, RY_AT(&RFirstData11.Hikikankaku)),
    Int("HikidasiSet", "H_soroe", 0, RY_AT(&RFirstData11.Hikidasi_Soroe)),
    Int("HikidasiSet", "H_Moichi", 0, RY_AT(&RFirstData11.Hikidasi_Moichi)),

    // 22. Fittings.
    Int("TateguSet", "T_col1", 3, RY_AT(&RFirstData15.H_color1)),
    Int("TateguSet", "T_col2", 6, RY_AT(&RFirstData15.H_color2)),
    Int("TateguSet", "T_Lay", 0, RY_AT(&RFirstData15.H_Ley)),

    // 23. Hatch.
    Bool("Hatch_set", "Hatch_sun", false, RY_AT(&f.box.SunPo.Hatch_sun)),
    Real("Hatch_set", "pitch1", 1000.0, RY_AT(&KomandSet1.Hatch_pitch1)),
    Real("Hatch_set", "pitch2", 1000.0, RY_AT(&KomandSet1.Hatch_pitch2)),

    // 24. Paper, text style, layers of placed data.
    Int("Papa", "P_NO", 2, RY_AT(&f.box.FPapa_No)).UpTo(PaperCount - 1),
    Int("Papa", "P_NO", 2, RY_AT(&f.win.Syo_Papano)).UpTo(PaperCount - 1),
    Int("Papa", "SenKgoto", 1, RY_AT(&KomandSet2.Kakudo_goto_index)),
    Int("Papa", "SyoMoziNo", 2, RY_AT(&f.box.FMozi_No)).UpTo(TextStyleCount - 1),
    Int("Papa", "File_Layer", 1, RY_AT(&KomandSet3.File_Layer)).With(Fix::ZeroIsDefault),
    Int("Papa", "jwzu_Layer", 1, RY_AT(&MemoSettei.jwzu_Layer)).With(Fix::ZeroIsDefault),
    Int("Papa", "Ryzu_Layer", 1, RY_AT(&MemoSettei.Ryzu_Layer)).With(Fix::ZeroIsDefault),
    Int("Papa", "Copy_Layer", 0, RY_AT(&KomandSet3.Copy_Layer)),

    // 25. Backup interval: what the system settings allow. A stored 0 would
    // back up after every change and a negative one not at all; the user
    // hears of it at start-up, and the interval used is stored at shutdown.
    Int("Backup", "Timer", 900000, RY_AT(&f.win.BackupInterval))
        .Range(kBackupFewestMs, kBackupMostMs),
    Step([](const Fields& f, const IniFile& ini) {
        // Reads the raw text again, because the row above has already clamped the field and the
        // value the user stored can no longer be seen there.
        const QString stored = ini.readString("Backup", "Timer", QString());
        int32_t ms = 0;
        // Stays silent when the key is missing or is not a number, since the row then used its
        // default, and when the number lies within the limits. Only a number that was really
        // changed by the clamp leads to the message.
        if (!TryStrToInt(stored, ms) || (ms >= kBackupFewestMs && ms <= kBackupMostMs))
            return;
        platform::ShowMessage(
            QStringLiteral("設定ファイル %1 のﾊﾞｯｸｱｯﾌﾟ間隔 (Timer=%2) は範囲外のため、%3分にしました。\n")
                .arg(ini.fileName(), stored)
                .arg(f.win.BackupInterval / kBackupMsPerMinute) +
            QString::fromUtf16(kBackupRangeMessage));
    }).AtStartUp(),

    // 26.
    Int("Kyokusen", "Bunkatu_No", 7, RY_AT(&KomandoSettei.Bunkatu_No)),
    Int("Kyokusen", "Kumo_wariNo", 4, RY_AT(&KomandoSettei.Kumo_wariNo)),
    Int("Kozo", "Box_R", 3, RY_AT(&KomandoSettei.Box_R)),

    // 27. Pens of the JW text sizes; entry 0 repeats size 1.
    Int("jw_kanren", "Mozi_PenNo.#", 0, RY_AT(&KomandoSettei.Mozi_PenNo[Z(i + 1)]))
        .Times(10, 1)
        .Default([](int i) { return double(kTextPens[i]); })
        .InPreview(),
    Int("jw_kanren", "Mozi_PenNo.1", 1, RY_AT(&KomandoSettei.Mozi_PenNo[0])).InPreview(),

    // 28. Insulation lines.
    Real("Dannetu_set", "haba", 50.0, RY_AT(&KomandoSettei.haba)),
    Real("Dannetu_set", "r_kei", 20.0, RY_AT(&KomandoSettei.r_kei)),
    Real("Dannetu_set", "r_aki", 10.0, RY_AT(&KomandoSettei.r_aki)),

    // 29. Figure browsers.
    Int("Zukei_set", "Yoko", 4, RY_AT(&ZukeiViewSettei.Yoko)),
    Int("Zukei_set", "tate", 4, RY_AT(&ZukeiViewSettei.tate)),
    Int("Zukei_set", "PYoko", 4, RY_AT(&ZukeiViewSettei.PYoko)),
    Int("Zukei_set", "Ptate", 4, RY_AT(&ZukeiViewSettei.Ptate)),

    // 30-31. Pictures.
    Bool("Gazou_set", "sakuzu_zyun", false, RY_AT(&f.box.FBitDrawtyp)).InPreview(),
    Int("Gazou_set", "type", 0, RY_AT(&f.box.FBittukatyp)).InPreview(),
    Bool("Gazou_set", "jpgtobmp", false, RY_AT(&f.box.Fjpgtobmp)).InPreview(),
    Int("Nakanuki_set", "type", 0, RY_AT(&f.box.FNakaZokuMusi)).InPreview(),

    // 32. Scale marks of the cross-line cursor.
    Real("Memori_set", "Memori_Lx", 1000.0, RY_AT(&MemoriSet.Memori_Lx)),
    Real("Memori_set", "Memori_Ly", 1000.0, RY_AT(&MemoriSet.Memori_Ly)),
    Real("Memori_set", "Memori_de", 2.0, RY_AT(&MemoriSet.Memori_de)),
    Real("Memori_set", "Memori_de2", 4.0, RY_AT(&MemoriSet.Memori_de2)),
    Int("Memori_set", "Memori_totukan", 5, RY_AT(&MemoriSet.Memori_totukan)),
    Bool("Memori_set", "Memori_hyozi", false, RY_AT(&MemoriSet.Memori_hyozi)),

    // 33. Text style sizes.
    Group(TextStyleCount, kStyleSize),

    // 34. Group scales.
    Real("G_scale", "scale#", 100.0, RY_AT(&f.box.FGrupe_Scale[Z(i)])).Times(16, 1),

    // 35. Dimensions. A value style outside the 60 styles a value can take
    // would measure and write values in a style that is not there.
    Int("SunpoSet", "strNo", 3, RY_AT(SunpoByteAt{model::sunpo_offset::strNo}))
        .Range(1, model::SunpoMaxStyleNo),
    Int("SunpoSet", "strNo", 3, RY_AT(&f.box.SunPo.Spo_strNo)).Range(1, model::SunpoMaxStyleNo),
    Int("SunpoSet", "PenNo", 1, RY_AT(SunpoByteAt{model::sunpo_offset::PenNo})),
    Int("SunpoSet", "PenNo", 1, RY_AT(&f.box.SunPo.Spo_SenNo)),
    Int("SunpoSet", "TenNo", 1, RY_AT(SunpoByteAt{model::sunpo_offset::TenNo})),
    Int("SunpoSet", "TenNo", 1, RY_AT(&f.box.SunPo.Spo_TenNo)),
    Int("SunpoSet", "Kanma", 1, RY_AT(SunpoByteAt{model::sunpo_offset::Kanma})),
    Real("SunpoSet", "Ataiaki", 0.5, RY_AT(SunpoSingleAt{model::sunpo_offset::Ataiaki})),
    Real("SunpoSet", "AtaiDe", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::AtaiDe})),
    Real("SunpoSet", "YaNagasa", 1.5, RY_AT(SunpoSingleAt{model::sunpo_offset::YaNagasa})),
    Real("SunpoSet", "YaKakudo", 15.0, RY_AT(SunpoSingleAt{model::sunpo_offset::YaKakudo})),
    Int("SunpoSet", "SyosuTen", 0, RY_AT(SunpoByteAt{model::sunpo_offset::SyosuTen})),
    Int("SunpoSet", "SyosuKeta", 0, RY_AT(SunpoByteAt{model::sunpo_offset::SyosuKeta})),
    Int("SunpoSet", "Tani", 0, RY_AT(SunpoByteAt{model::sunpo_offset::Tani})),
    Int("SunpoSet", "Tanbustori", 0, RY_AT(SunpoByteAt{model::sunpo_offset::Tanbustori})),
    Int("SunpoSet", "AtaiSen", 0, RY_AT(&SakugaSettei.AtaiSen)),
    // "Enshori" (SakugaSettei.Enshori in the settings' own naming) is the
    // chain dimensions' sub-type, kept in KomandSet1.RenSunpoKinou.
    Int("SunpoSet", "Enshori", 0, RY_AT(&KomandSet1.RenSunpoKinou)),
    Int("SunpoSet", "KakuHyouZi", 0, RY_AT(SunpoByteAt{model::sunpo_offset::KakuHyouZi})),
    Int("SunpoSet", "Kakuketa", 0, RY_AT(SunpoByteAt{model::sunpo_offset::Kakuketa})),
    Real("SunpoSet", "AsiAki", 5.0, RY_AT(&KomandoSettei.AsiAki)),
    Int("SunpoSet", "Ruisun", 0, RY_AT(&KomandoSettei.Ruisun)),
    Int("SunpoSet", "hankeimozi_type", 0, RY_AT(&KomandoSettei.hankeimozi_type)),
    Text("SunpoSet", "hankeimozimei", u"R=", RY_AT(&KomandoSettei.hankeimozimei), 6),

    // 36. Text base-point shifts.
    Real("Strzureset", "a_left", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::a_left})),
    Real("Strzureset", "a_Ycenter", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::a_Ycenter})),
    Real("Strzureset", "a_right", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::a_right})),
    Real("Strzureset", "a_down", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::a_down})),
    Real("Strzureset", "a_Tcenter", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::a_Tcenter})),
    Real("Strzureset", "a_up", 0.0, RY_AT(SunpoSingleAt{model::sunpo_offset::a_up})),
    Int("Strzureset", "atr_keta", 0, RY_AT(&KomandoSettei.atr_keta)),

    // 37. Group and layer names.
    Text("G_Name", "GNo#", u"", RY_AT(GroupNameAt(f.rec.Names, i))).Times(16, 0),
    Text("L_Name", "LNo#", u"", RY_AT(LayerNameAt(f.rec.Names, i))).Times(256, 0),

    // 38. Start-up switches of the settings record.
    Bool("setf_open", "setf_open#", true, RY_AT(&f.win.sd.setf_open[Z(i)])).Times(15, 0),
    Bool("setf_open", "kage_on", false, RY_AT(&f.win.sd.kage_on)),

    // 39. Pen, line type and switch command per layer: "colour,type,label".
    Text("L_ColTypName", "", u"0,0,", RY_AT(LayerSettingAt(i)))
        .Times(256, 0)
        .KeyAt([](int i) { return LayerSettingKey(i / 16, i % 16); }),

    // 40. Write group and layer per command position: "group,layer" codes.
    Text("Com_LGNo", "", u"0,0", RY_AT(CommandPositionAt(i)))
        .Times(CommandWritePosCount, 0)
        .KeyAt(CommandPositionKey),

    // 41. Finish schedule; "TitleH" and "Gyokan" keep their values when missing.
    Step([](const Fields&, const IniFile& ini) { members::ReadSiageSettei(ini, SiageSettei); }),

    // 42. Arrows.
    Real("YazirusiiSet", "Yas_Nagasa", 3.0, RY_AT(&KomandoSettei.Yas_Nagasa)),
    Real("YazirusiiSet", "Yas_Kakudo", 15.0, RY_AT(&KomandoSettei.Yas_Kakudo)),
    Real("YazirusiiSet", "Yas_Modori", 0.0, RY_AT(&KomandoSettei.Yas_Modori)),

    // 43. The random set chosen by "NO".
    Step([](const Fields&, const IniFile& ini) {
        // "NO" becomes part of the key names of the set, and a missing or unreadable "NO" selects
        // set 0. The whole record is replaced, so nothing of the set chosen before remains.
        RandomSettei = ReadRandomSet(ini, ReadInt(ini, "Random_set", "NO", 0));
    }),

    // 44. Deformable figures.
    Int("henkeizukei_set", "sencolSyori", 0, RY_AT(&f.win.Henkeiset.sencolSyori)),
    Int("henkeizukei_set", "sentypSyori", 0, RY_AT(&f.win.Henkeiset.sentypSyori)),
    Int("henkeizukei_set", "mozinoSyori", 0, RY_AT(&f.win.Henkeiset.mozinoSyori)),
    Int("henkeizukei_set", "marumeSyori", 0, RY_AT(&f.win.Henkeiset.marumeSyori)),
    Int("henkeizukei_set", "suchiSyori", 0, RY_AT(&f.win.Henkeiset.suchiSyori)),
    Int("henkeizukei_set", "leiyaSyori", 0, RY_AT(&f.win.Henkeiset.leiyaSyori)),
    Int("henkeizukei_set", "siteicol_no", 1, RY_AT(&f.win.Henkeiset.siteicol_no)),
    Int("henkeizukei_set", "siteityp_no", 1, RY_AT(&f.win.Henkeiset.siteityp_no)),
    Int("henkeizukei_set", "siteimozi_no", 1, RY_AT(&f.win.Henkeiset.siteimozi_no)),
    Int("henkeizukei_set", "mozikiten_no", 0, RY_AT(&f.win.Henkeiset.mozikiten_no)),

    // 45. Direct2D.
    Bool("Direct2D", "Han_1", false, RY_AT(&f.box.FDi2D_han)),
    Bool("Direct2D", "Han_2", false, RY_AT(&f.box.FDi2Dsai_han)),
};

#undef RY_AT

// The rows of the table as the reader and the writers take them: at
// start-up with the window placement, in a preview only those it reads.
std::vector<Row> Expand(const Fields& f, bool startUp, bool preview)
{
    std::vector<Row> rows;
    // Saves repeated growth while the rows are added. The number is only a capacity: the vector
    // still grows if the table becomes longer.
    rows.reserve(2600);
    const auto add = [&](const RowSpec& r, int i) {
        // Decides for each turn whether a row exists at all. Rows dropped here are unknown to
        // reader and writers alike, so their fields are left untouched.
        if ((r.startUpOnly && !startUp) || (preview && !r.preview) || (r.hasAt && !r.hasAt(i)))
            return;
        if (r.step) {
            // Copies f into the function, because BuildTable passes a temporary that is gone
            // before the step runs. The copy still refers to the same canvas, window fields and
            // records.
            rows.emplace_back(Custom([f, step = r.step](const IniFile& ini) { step(f, ini); }));
            return;
        }
        Setting s;
        s.section = QString::fromLatin1(r.section);
        // The number replaces the "#" wherever it stands: "Pen#_Ban" with a first number of 7
        // gives "Pen7_Ban" at turn 0. A key function takes precedence, and the text in key is then
        // ignored.
        s.key = r.keyAt ? r.keyAt(i) : QString::fromLatin1(r.key).replace(u'#', N(r.from + i));
        s.kind = r.kind;
        s.def = r.defAt ? r.defAt(i) : r.def;
        s.defText = QString::fromUtf16(r.defText);
        // The field is resolved to an address or accessor now. If an object behind f were moved or
        // destroyed later, the row would point at the old place.
        s.target = r.field(f, i);
        s.maxBytes = r.maxBytes;
        s.fix = r.fix;
        s.lo = r.lo;
        s.hi = r.hi;
        rows.emplace_back(std::move(s));
    };
    // A group runs turn by turn: all its rows for turn 0, then all for turn 1. A row alone simply
    // repeats. This order is the reading order, and for keys that occur twice it also settles
    // which row the writers use.
    for (const RowSpec& r : kTable)
        for (int i = 0; i < r.times; ++i) {
            if (r.group.empty())
                add(r, i);
            else
                for (const RowSpec& g : r.group)
                    add(g, i);
        }
    return rows;
}

std::vector<Row> BuildTable(MainSettingsTargets& t, uint8_t syoki)
{
    // Any nonzero syoki counts as start-up. The writers pass 1 so that the start-up rows can be
    // found as well.
    return Expand(Fields{t.box, t.win, model::ProgramWideRecords(), &t}, syoki != 0, false);
}

int32_t DefaultInt(const Setting& s)
{
    return Trunc32(s.def);
}

// Target types that do not fit the kind are passed over without a word: a Real row with an integer
// field, or an Int row with a double field, would read its key and store nothing. When adding a
// row, the kind and the type of the field have to match.
void Apply(const IniFile& ini, const Setting& s)
{
    switch (s.kind) {
    case Kind::Text: {
        QString v = ini.readString(s.section, s.key, s.defText);
        // Cutting happens after the default has been put in, so a default text obeys the same
        // limit as a stored one.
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
        // Missing or unreadable text gives the default. Real values have no range; float targets
        // are merely held within what a float can represent.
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
        // Widened to 64 bits so that the corrections and limits below can be compared with the
        // full range of each target type.
        int64_t v = ReadInt(ini, s.section, s.key, def);
        // Comes before the clamp: only an exact 0 turns into the default, while a negative value
        // goes on and is bounded by the range or the type.
        if (s.fix == Fix::ZeroIsDefault && v == 0)
            v = def;
        // Values up to and including 100000, negative ones too, become 110000; 100001 is kept. A
        // missing key has the default 0 in the rows that use this, so it also ends as 110000.
        if (s.fix == Fix::UpTo100000Is110000 && v <= 100000)
            v = 110000;
        std::visit(
            [&](auto&& target) {
                using T = std::decay_t<decltype(target)>;
                // bool has to be tested before the general integer branch, since it is an integral
                // type too. Here -1 counts as true, whereas clamping it to the range of bool would
                // make it false. The uint32_t branch also comes first, so that negative numbers
                // keep their bits.
                if constexpr (std::is_same_v<T, bool*>)
                    *target = v != 0;
                else if constexpr (std::is_same_v<T, uint32_t*>)
                    *target = static_cast<uint32_t>(static_cast<int32_t>(v)); // a colour's bits
                else if constexpr (std::is_same_v<T, SunpoByteAt>) {
                    // The offset cannot be written through a pointer, so the value is clamped into
                    // a local byte first and then handed to the setter. This is where the range of
                    // the value style takes effect.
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

// The counterpart of Apply, chosen by the type of the target and not by the kind. A uint32_t is
// printed as a signed number, so 4294967295 becomes "-1", which Apply turns back into the same
// bits. Byte-sized fields are widened first so that they print as numbers and not as characters.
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
    // Lower case makes the lookup independent of spelling, so "backcol" finds the row "Backcol".
    // The line break keeps section and key apart; without it "ab" with "c" and "a" with "bc" would
    // give the same text.
    return section.toLower() + u'\n' + key.toLower();
}

// The first row of every section and key.
QHash<QString, const Setting*> IndexOf(const std::vector<Row>& rows)
{
    // The pointers lead into the vector that was passed in, so it has to stay alive and must not
    // be changed or grow while the index is in use.
    QHash<QString, const Setting*> index;
    for (const Row& r : rows)
        if (const Setting* s = std::get_if<Setting>(&r)) {
            const QString k = LookupKey(s->section, s->key);
            // Some keys fill two fields, such as "senkankaku" in "SunpoSet", which goes to
            // KomandoSettei and then to the canvas. Keeping the first row means the writers take
            // the value from the KomandoSettei field.
            if (!index.contains(k))
                index.insert(k, s);
        }
    return index;
}

} // namespace

QString LayerSettingKey(int group, int layer)
{
    // The width of 2 pads small numbers with a space: group 3 and layer 12 give "LCTNNo( 3,12)".
    // The space is part of the key, so the padding cannot be changed without losing stored lines.
    return QStringLiteral("LCTNNo(%1,%2)").arg(group, 2).arg(layer, 2);
}

QString CommandPositionKey(int c)
{
    // Padded to two places like the layer keys, so position 5 is stored under "Cm_LGNo( 5)".
    return QStringLiteral("Cm_LGNo(%1)").arg(c, 2);
}

int ActionTag(const QAction* action)
{
    // A null action and an action without the property both answer 0, so 0 cannot be told apart
    // from having no tag.
    return action ? action->property("tag").toInt() : 0;
}

void SetActionTag(QAction* action, int tag)
{
    // Needs a valid action, unlike ActionTag, which accepts null.
    action->setProperty("tag", tag);
}

// Adds the secondary shortcuts stored in "Key_Set" to the actions with matching tags. A line holds
// a first field that is not used here, then the tag, then the keys: "x,12,Ctrl+K,F6" adds two
// shortcuts to every action with tag 12. The primary shortcuts come from the actions themselves.
void ApplyKeySet(const IniFile& ini, const std::vector<QAction*>& actions)
{
    // Without the section nothing is touched, so secondary shortcuts set earlier stay in force.
    if (!ini.sectionExists("Key_Set"))
        return;
    // Cuts each action back to its first shortcut before the lines are applied. Otherwise every
    // further reading of the settings would append the same secondary keys again.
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
            // An empty field is treated like "#", which ends the list of keys below. In
            // "x,12,F5,,F6" only F5 is taken.
            if (s.isEmpty())
                s = QStringLiteral("#");
        }
        int32_t tag = 0;
        // Lines without a tag field or with a tag that is no integer are skipped, and the
        // remaining lines still apply.
        if (f.size() < 2 || !TryStrToInt(f[1], tag))
            continue;
        QList<QKeySequence> keys;
        for (qsizetype k = 2; k < f.size() && f[k] != u"#"; ++k) {
            // PortableText reads key names in the form that does not depend on the user's
            // language, so a settings file keeps its meaning on another system. Sequences that
            // come out empty are left out.
            const QKeySequence seq = QKeySequence::fromString(f[k], QKeySequence::PortableText);
            if (!seq.isEmpty())
                keys.push_back(seq);
        }
        for (QAction* a : actions)
            if (ActionTag(a) == tag) {
                // setShortcuts replaces the whole list, so the present shortcuts are fetched first
                // and the new ones are appended to them.
                QList<QKeySequence> all = a->shortcuts();
                if (all.isEmpty())
                    all.push_back(QKeySequence());
                all += keys;
                a->setShortcuts(all);
            }
    }
}

// Reads every row of the table into its field, with defaults for missing keys. A nonzero _syoki
// includes the window placement and the backup message, so a later reading with 0 neither moves
// the window nor shows the message again.
void ReadMainSettings(const IniFile& ini, MainSettingsTargets& t, uint8_t _syoki)
{
    // The rows hold pointers into t and are built afresh on every call, so nothing remains bound
    // to the fields after the return.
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
    // The three sets of pen widths are read beside the window's own.
    MainWindowFields read;
    // The rows that name window fields write into the local record, so the real window is left
    // alone. The pens of the JW text sizes are the exception to a canvas-only reading: their rows
    // point at KomandoSettei. No row here may be a step, because std::get<Setting> would throw.
    for (const Row& r : Expand(Fields{box, read, model::ProgramWideRecords(), nullptr}, false, true))
        Apply(ini, std::get<Setting>(r));
    // Only three sets of ten widths exist: another set number counts as 0.
    int set = ReadInt(ini, "PenWidth", "PWNO", 0);
    // Must come before the copy, since the set number becomes an index into 30 widths and only 0
    // to 2 keep it inside them.
    if (set < 0 || set > 2)
        set = 0;
    // Set 2 starts at pen_w[20], so pen 1 takes the width stored under "PW21". The main reader
    // always copies set 0; choosing by "PWNO" happens for the preview alone.
    for (size_t p = 1; p <= 10; ++p)
        box.Pen_width[p] = read.pen_w[static_cast<size_t>(10 * set) + p - 1];
}

// Writes the current values of all table rows of one section, whose name may be given in any case.
// Keys read by steps are not included: for "dmenu" this leaves out "dmenu13", "dleft", "dTop" and
// "suchibox_data".
void WriteMainSettingsSection(IniFile& ini, MainSettingsTargets& t, const QString& section)
{
    const std::vector<Row> rows = BuildTable(t, 1);
    // Comparing each row with the indexed one lets only the first row of a repeated key write, so
    // a second field with the same key cannot overwrite the value.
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
    // The table serves only for the kind and spelling of the keys here; the current values behind
    // t are never read for writing. Building it covers every row, so one writer is made per
    // registration and not one per key.
    KeyWriter(IniFile& ini, MainSettingsTargets& t)
        : ini_(ini), rows_(BuildTable(t, 1)), index_(IndexOf(rows_)) {}

    // Flags come through here as well and arrive as 0 or 1. Ranges and corrections are not
    // applied; the next reading takes care of them.
    void integer(const char* section, const QString& key, int64_t v) { put(section, key, v); }
    void colour(const char* section, const QString& key, TColor c)
    {
        // Goes through int32_t so that a colour with its top bit set is written as a negative
        // number, in the same form as ValueText gives and Apply expects.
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
        // A key missing from the table trips the assertion in debug builds; in release builds the
        // assertion is gone and the value is silently not written. New keys therefore need a row
        // in the table or the call for unread keys.
        const Setting* s = index_.value(LookupKey(section, key));
        Q_ASSERT_X(s, "KeyWriter", "a registered key the start-up reader does not know");
        if (!s)
            return;
        QString value;
        switch (s->kind) {
        case Kind::Bool:
            // Flags are reduced to "1" or "0" whatever number was passed, so 2 is written as "1".
            // A text is taken over unchanged.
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
            // The form depends on the type that was passed and not on the kind of the row: a
            // double goes through FloatToStr even under an Int key. Callers should choose the
            // method that fits the key.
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
        // Uses the names held in the row, so a key passed as "backcol" is stored as "Backcol" like
        // everywhere else.
        ini_.writeString(s->section, s->key, value);
    }

    IniFile& ini_;
    // Has to be declared before index_, because members are initialised in order of declaration
    // and the index is built from these rows. A copied KeyWriter would have an index that still
    // points into the rows of the original.
    std::vector<Row> rows_;
    QHash<QString, const Setting*> index_;
};

} // namespace

// Stores the values of sd in the file under the keys the table reads. The fields behind t are not
// changed, so the new values reach the program only when the settings are read again.
void RegisterStartupSettings(IniFile& ini, MainSettingsTargets& t, const Tsyoki_data& sd)
{
    KeyWriter w(ini, t);
    // spen_w counts from 0 and the keys from 1: spen_w[10], the first width of the second set, is
    // written as "PW11".
    for (int i = 0; i < 30; ++i)
        w.integer("PenWidth", "PW" + N(i + 1), sd.spen_w[static_cast<size_t>(i)]);
    // Kept for the user to see; a start always begins with set 1.
    w.unreadInteger("PenWidth", "PWNO", sd.pwno);
    // Pen arrays count from 1 like their keys, so element 0 is not stored.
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
    // Only elements 1 to 10 are written. On reading, "TenKei_1" fills both pen 0 and pen 1, so pen
    // 0 follows pen 1 without a key of its own.
    for (size_t p = 1; p <= 10; ++p)
        w.real("PenCol", "TenKei_" + N(static_cast<int>(p)), sd.Pen_Tenkei[p]);
    w.integer("PenCol", "Drido1", sd.DridoL1);
    w.integer("PenCol", "Drido2", sd.DridoL2);
    w.integer("PenCol", "DGamen_LR", sd.DGamen_LR);
    w.integer("PenCol", "Upsensentaku", sd.Upsensentaku);
    w.integer("PenCol", "Dothyouzi", sd.Dothyouzi);
    w.integer("PenCol", "Tansen_mabiku", sd.tensen_mabiki);
    // The position in this array decides the number of the key, so the order has to follow the
    // rows "ryj_open_set1" to "ryj_open_set6": font names, text colours, text weights, line
    // colours, print widths, background.
    const bool ryjOpen[6] = {sd.FontMei_Han, sd.Mozicol_Han, sd.MoziFutosa_Han,
                             sd.Sencol_Han,  sd.SenHaba_Han, sd.Gamencol_Han};
    for (int i = 0; i < 6; ++i)
        w.integer("PenCol", "ryj_open_set" + N(i + 1), ryjOpen[i]);
    // Listed for pens 7 to 10, hence the index p - 7 below; "Pen7_Ban" takes the first entry.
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
    // The groups are numbered from 0 in the keys, unlike the pens, to match the turns of the paint
    // group in the table.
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
        // Follows the order d, e, f of CanvasPicture. One stored path feeds both the program-wide
        // copy and the canvas when the table is read.
        const QString* const names[3] = {&bn.Filepath_d, &bn.filepath_e, &bn.filepath_f};
        for (int k = 0; k < 3; ++k)
            w.text("ColMemo", QStringLiteral("Memo(%1,%2)").arg(m).arg(k), *names[k]);
    }
    w.integer("Dxf", "out1", sd.Hozyo_Out);
    w.integer("Dxf", "out2", sd.En_Henkan);
    w.integer("Dxf", "out3", sd.Gamen_Nomi);
    // Entry 0 is not written: the reader fills it from the key of size 1, so the two are the same
    // after a reading.
    for (size_t i = 1; i <= 10; ++i)
        w.integer("jw_kanren", "Mozi_PenNo." + N(static_cast<int>(i)), sd.jww_Mozi_PenNo[i]);
    w.integer("jw_kanren", "jww_open_set1", sd.jFontMei_Han);
    w.integer("jw_kanren", "jww_open_set2", sd.jSencol_Han);
    w.integer("jw_kanren", "jww_open_set3", sd.jGamencol_Han);
    w.integer("Gazou_set", "sakuzu_zyun", sd.BitDrawtyp);
    w.integer("Gazou_set", "type", sd.Bittukatyp);
    w.integer("Gazou_set", "jpgtobmp", sd.jpgtobmp);
    // Written without the table's upper limit. The reader bounds the number by PaperCount - 1 and
    // gives it to both the canvas and the window field.
    w.integer("Papa", "P_NO", sd.syo_yosiNo);
    w.integer("Papa", "SenKgoto", sd.Sen_kitemindex);
    w.integer("Papa", "SyoMoziNo", sd.syo_MoziNo);
    w.integer("Papa", "File_Layer", sd.FLayer_Hozi);
    w.integer("Papa", "Copy_Layer", sd.CLayer_Hozi);
    w.integer("Papa", "jwzu_Layer", sd.jwLayer_Hozi);
    w.integer("Papa", "Ryzu_Layer", sd.RyLayer_Hozi);
    w.integer("setf_open", "kage_on", sd.kage_on);
}

// Stores the text styles and fonts of sd, apart from the other start-up settings so that either
// part can be registered alone. Like RegisterStartupSettings it changes the file and not the live
// fields.
void RegisterStartupTextStyles(IniFile& ini, MainSettingsTargets& t, const Tsyoki_data& sd)
{
    KeyWriter w(ini, t);
    const auto style = [&sd](int n) -> const Rmoziretu2& {
        return sd.SMoziRetu[static_cast<size_t>(n)];
    };
    for (int n = 0; n < TextStyleCount; ++n) {
        // "PENH" carries Haba and "PENW" carries takasa, the same pairing as in the table.
        // Changing it on one side only would exchange the two sizes on every round trip.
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
    // The individual fonts occupy elements 1 to 5 and the keys carry the same numbers, so element
    // 0 is not stored.
    for (size_t k = 1; k <= 5; ++k)
        w.text("Fontname", "KFN" + N(static_cast<int>(k)), sd.kbFont.fontname[k]);
    for (int n = 0; n < TextStyleCount; ++n)
        w.text("Fontname", "PrFN" + N(n), style(n).Pfontname);
    for (size_t k = 1; k <= 5; ++k)
        w.text("Fontname", "PrKFN" + N(static_cast<int>(k)), sd.kbFont.Pfontname[k]);
}

// Stores the present state of a fixed list of keys; keys that are not listed keep whatever the
// file holds. Steps are not in the index, so the keys of the quick window are written directly.
void WriteMainSettings(IniFile& ini, MainSettingsTargets& t)
{
    const std::vector<Row> rows = BuildTable(t, 1);
    const QHash<QString, const Setting*> index = IndexOf(rows);
    // A name without a row is skipped without any notice, in contrast to KeyWriter::put, so a
    // misspelt key in the lists below would simply never be saved.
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
    // These three keys are read by a step and so have no row to write through. An open window
    // saves its own position.
    if (win.QuickWindowOpen) {
        ini.writeString("dmenu", "dmenu13", "1");
        ini.writeString("dmenu", "dleft", N(win.QuickWindowLeft));
        ini.writeString("dmenu", "dTop", N(win.QuickWindowTop));
    } else {
        // A closed window saves the place it would get by default, 60 below the top of the canvas.
        // The reader ignores both numbers while "dmenu13" is 0, and the sum is formed in 64 bits
        // to avoid an overflow.
        ini.writeString("dmenu", "dmenu13", "0");
        ini.writeString("dmenu", "dleft", N(win.CanvasLeft));
        ini.writeString("dmenu", "dTop",
                        QString::number(static_cast<qlonglong>(win.CanvasTop) + 60));
    }
    putAll("dmenu", {"sinsyuku_r", "column_No", "column_Han", "Mozibox_width", "HikiMozi_left",
                     "HikiMozi_top", "ofv_left", "ofv_top", "Henkei_Height", "sokutei_all",
                     "memo_h", "memo_w", "memo_keta", "memo_marume", "Rcwaku_typ", "RcMozino",
                     "Rclistw", "Main_State"});
    // The bounds are saved for a normal window only, so closing a maximised window leaves the last
    // normal bounds in the file.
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
    // The values come from the live fields, so an entry that was corrected or clamped on reading
    // is stored in its corrected form from here on.
    putAll("Kyokusen", {"Bunkatu_No", "Kumo_wariNo"});
    put("Kozo", "Box_R");
    putAll("Dannetu_set", {"haba", "r_kei", "r_aki"});
    putAll("Zukei_set", {"Yoko", "tate", "PYoko", "Ptate"});
    put("Nakanuki_set", "type");
    putAll("Memori_set", {"Memori_Lx", "Memori_Ly", "Memori_de", "Memori_de2", "Memori_totukan",
                          "Memori_hyozi"});
    putAll("Direct2D", {"Han_1", "Han_2"});
}

// Reads one of several numbered sets from the same section. The set number is not checked: a set
// without keys simply yields the defaults 1, 4, 5 and 0 and a min_L of 0.
RRandomSettei ReadRandomSet(const IniFile& ini, int set)
{
    RRandomSettei r;
    auto entry = [&](const char* name, int i, int32_t def, bool zeroIsDefault) {
        // The key joins name, set and entry: entry 7 of set 2 reads "yure27". Since the entry is
        // always a single digit, the last digit is the entry and the rest the set, so no two sets
        // share a key.
        int32_t v = ReadInt(ini, "Random_set", name + N(set) + N(i), def);
        // Tested before the clamp, so a stored 0 gives the default while a negative number ends as
        // 0. Only type keeps a stored 0 as it is, which is why its call passes false.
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

// Writes one set under the key names that ReadRandomSet builds. "NO", the number of the set in
// use, is not written here, so storing a set does not select it.
void WriteRandomSet(IniFile& ini, int set, const RRandomSettei& r)
{
    for (int i = 0; i < 10; ++i) {
        const size_t k = static_cast<size_t>(i);
        const QString at = N(set) + N(i);
        // A 0 in yure, b_Min or b_Max is written as it is but comes back as 1, 4 or 5, because the
        // reader replaces a stored 0 for these three.
        ini.writeString("Random_set", "yure" + at, N(r.yure[k]));
        ini.writeString("Random_set", "b_Min" + at, N(r.b_Min[k]));
        ini.writeString("Random_set", "b_Max" + at, N(r.b_Max[k]));
        ini.writeString("Random_set", "type" + at, N(r.type[k]));
    }
    ini.writeString("Random_set", "min_L" + N(set), FloatToStr(r.min_L));
}

} // namespace ui
