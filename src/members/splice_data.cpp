/*
 * Converts a splice between three forms: the comma-separated list line, the row texts and the
 * numeric record, and moves the settings and list lines to and from an ini file. A stored line is
 * padded or cut to a fixed number of fields, and the fields after the name become the row texts.
 * ReadSpliceCells checks those texts before it converts them, because the conversion itself turns
 * unreadable text into 0. Row numbers start at 1 while the text lists start at 0, and the titles,
 * the conversion and the check all depend on the same row order.
 */
#include "members/splice_data.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "platform/ini_file.h"

#include <algorithm>
#include <array>

namespace {

const QString kSetSection = QStringLiteral("tugite_set");
const QString kListSection = QStringLiteral("tugite");

double Length(const QStringList& cells, int row)
{
    // The row must be at least 1, since only the upper end is tested. A row past the end of a
    // short list reads 0, just as unreadable text does.
    return row <= cells.size() ? StrToFloatDef(cells[row - 1], 0) : 0;
}

// A count, type or diameter: a whole number that fits its byte.
uint8_t Whole(const QStringList& cells, int row)
{
    // Out-of-range numbers become 0 instead of wrapping: 300 gives 0, where a bare cast would give
    // 44.
    const int32_t v = row <= cells.size() ? StrToIntDef(cells[row - 1], 0) : 0;
    return v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : 0;
}

int32_t IniInteger(const platform::IniFile& ini, const QString& key, int32_t fallback)
{
    // The fallback replaces a text that is not an integer. It does not replace a number out of
    // range, which the callers mask or clamp.
    return StrToIntDef(ini.readString(kSetSection, key), fallback);
}

// A byte key: the integer read, kept in its byte as the files expect.
uint8_t IniByte(const platform::IniFile& ini, const char* key, int32_t fallback)
{
    // The mask wraps where Whole would give 0: 256 is kept as 0 and -1 as 255.
    return static_cast<uint8_t>(IniInteger(ini, QLatin1String(key), fallback) & 0xFF);
}

// A layer key: a layer beyond the sixteen would be refused by the drawing.
uint8_t IniLayer(const platform::IniFile& ini, const char* key)
{
    // Clamping comes before the narrowing, so 256 ends as layer 15; narrowed first it would be
    // layer 0.
    return static_cast<uint8_t>(std::clamp(IniInteger(ini, QLatin1String(key), 0), 0, 15));
}

} // namespace

const QStringList& SpliceRowTitles()
{
    // Built on the first call and shared afterwards. The title at index i belongs to row i + 1, so
    // a title moved here must also move in SpliceRecordFromCells and SpliceRowIsWhole.
    static const QStringList titles = {
        QStringLiteral("H (mm)"),
        QStringLiteral("B (mm)"),
        QStringLiteral("tw(mm)"),
        QStringLiteral("tf(mm)"),
        QStringLiteral("r (mm)"),
        QStringLiteral("ﾌﾗﾝｼﾞﾀｲﾌﾟ1:1列 2:千鳥 3:2列"),
        QStringLiteral("ﾌﾗﾝｼﾞ外PL長さ(mm)"),
        QStringLiteral("ﾌﾗﾝｼﾞ外PL幅(mm)"),
        QStringLiteral("ﾌﾗﾝｼﾞ外PL厚(mm)"),
        QStringLiteral("ﾌﾗﾝｼﾞ内PL幅(mm) 無しは0"),
        QStringLiteral("ﾌﾗﾝｼﾞ内PL厚(mm) 無しは0"),
        QStringLiteral("ﾌﾗﾝｼﾞﾎﾞﾙﾄ径(mm)"),
        QStringLiteral("ﾌﾗﾝｼﾞﾎﾞﾙﾄ本数"),
        QStringLiteral("ﾌﾗﾝｼﾞはしあき①(mm) X"),
        QStringLiteral("ﾌﾗﾝｼﾞはしあき②(mm) Y"),
        QStringLiteral("ﾌﾗﾝｼﾞﾎﾞﾙﾄ間隔①(mm)"),
        QStringLiteral("ﾌﾗﾝｼﾞﾎﾞﾙﾄ間隔②(mm)千鳥･2列用"),
        QStringLiteral("ｳｴﾌﾞﾎﾞﾙﾄ配置ﾀｲﾌﾟ 1:1列 2:2列"),
        QStringLiteral("ｳｴﾌﾞPLの長さ(mm)"),
        QStringLiteral("ｳｴﾌﾞPL厚(mm)"),
        QStringLiteral("ｳｴﾌﾞﾎﾞﾙﾄ径(mm)"),
        QStringLiteral("ｳｴﾌﾞﾎﾞﾙﾄ本数"),
        QStringLiteral("ｳｴﾌﾞはしあき①(mm) X"),
        QStringLiteral("ｳｴﾌﾞはしあき②(mm) Y"),
        QStringLiteral("ｳｴﾌﾞﾎﾞﾙﾄ間隔①(mm)"),
        QStringLiteral("ｳｴﾌﾞﾎﾞﾙﾄ間隔②(mm)2列用"),
    };
    return titles;
}

QStringList SplitSpliceLine(const QString& line)
{
    // Qt splits an empty string into one empty field; this return gives no field instead.
    if (line.isEmpty())
        return {};
    return line.split(u',');
}

QStringList SpliceListFields(const QString& line)
{
    QStringList f = SplitSpliceLine(line);
    // The empty name goes in first, otherwise the padding below would make "0" the name.
    if (f.isEmpty())
        f.append(QString());
    while (f.size() < SpliceFields)
        f.append(QStringLiteral("0"));
    // After the padding the list has at least SpliceFields entries, so the start of the erased
    // range is valid. "A,400" becomes "A", "400" and 25 times "0".
    f.erase(f.begin() + SpliceFields, f.end());
    return f;
}

QString SpliceListLine(const QString& name, const QStringList& cells)
{
    QString line = name;
    for (int i = 0; i < SpliceRows; ++i) {
        // A short cell list is filled up and cells past the last row are ignored, so the number of
        // commas added is fixed. An empty cell comes back as "0" when the line is read again.
        const QString c = i < cells.size() ? cells[i] : QString();
        line += u',';
        line += c.isEmpty() ? QStringLiteral("0") : c;
    }
    return line;
}

bool SpliceTextsHaveComma(const QString& name, const QStringList& cells)
{
    // With "1,5" in row 1 the line would be read back as 1 in row 1 and 5 in row 2.
    return name.contains(u',') ||
           std::any_of(cells.begin(), cells.end(), [](const QString& c) { return c.contains(u','); });
}

Rtugutedata SpliceRecordFromCells(const QStringList& cells)
{
    Rtugutedata d;
    d.h = Length(cells, 1);
    d.b = Length(cells, 2);
    d.tw = Length(cells, 3);
    d.tf = Length(cells, 4);
    d.r = Length(cells, 5);
    // The rows read with Whole must be the same ones SpliceRowIsWhole lists. If the two differ, a
    // text can pass the check and still be read as 0.
    d.Fb_typ = Whole(cells, 6);
    d.Fpl_gw = Length(cells, 7);
    d.Fpl_gh = Length(cells, 8);
    d.Fpl_gd = Length(cells, 9);
    d.Fpl_uh = Length(cells, 10);
    d.Fpl_ud = Length(cells, 11);
    d.Fb_kei = Whole(cells, 12);
    d.Fb_hon = Whole(cells, 13);
    d.Fhasi_x = Length(cells, 14);
    d.Fhasi_y = Length(cells, 15);
    d.Fb_kankaku1 = Length(cells, 16);
    d.Fb_kankaku2 = Length(cells, 17);
    d.Wb_typ = Whole(cells, 18);
    d.WFpl_gw = Length(cells, 19);
    d.Wpl_gd = Length(cells, 20);
    d.Wb_kei = Whole(cells, 21);
    d.wb_hon = Whole(cells, 22);
    d.Whasi_x = Length(cells, 23);
    d.Whasi_y = Length(cells, 24);
    d.Wb_kankaku1 = Length(cells, 25);
    d.Wb_kankaku2 = Length(cells, 26);
    return d;
}

bool SpliceRowIsWhole(int row)
{
    constexpr int kWholeRows[] = {6, 12, 13, 18, 21, 22};
    return std::find(std::begin(kWholeRows), std::end(kWholeRows), row) != std::end(kWholeRows);
}

int SpliceRowNotANumber(const QStringList& cells)
{
    // A short list is checked only as far as it goes; its missing rows later read 0.
    for (int row = 1; row <= std::min<int>(SpliceRows, int(cells.size())); ++row) {
        const QString& text = cells[row - 1];
        // Blank rows pass because the conversion gives them 0.
        if (Trim(text).isEmpty())
            continue;
        int32_t whole = 0;
        double length = 0;
        // The range test belongs to the whole-number branch alone: "256" is refused as a bolt
        // count, while a length only has to be a number.
        const bool read = SpliceRowIsWhole(row) ? TryStrToInt(text, whole) && whole >= 0 && whole <= 255
                                                : TryStrToFloat(text, length);
        if (!read)
            return row;
    }
    return 0;
}

bool ReadSpliceCells(const QStringList& cells, Rtugutedata& out, int& refusedRow)
{
    // Rows count from 1, so 0 is free to mean that nothing was refused. Each output is written in
    // one outcome only: refusedRow on failure, out on success.
    if (const int row = SpliceRowNotANumber(cells)) {
        refusedRow = row;
        return false;
    }
    out = SpliceRecordFromCells(cells);
    return true;
}

SpliceSettings ReadSpliceSettings(const platform::IniFile& ini)
{
    SpliceSettings s;
    // The fallbacks here repeat the start values in SpliceSettings; change both together, or a
    // missing key and a fresh struct will disagree.
    s.NO = IniInteger(ini, QStringLiteral("NO"), 0);
    s.out_typ = IniByte(ini, "Hyozi_type", 0);
    s.out_kiten = IniByte(ini, "kizyun_ten", 0);
    // Any number except 0 counts as true, and it is written back as 1.
    s.Bozai_Han = IniInteger(ini, QStringLiteral("Bozai_Han"), 1) != 0;
    s.bozai_col = IniByte(ini, "bozai_col", 1);
    s.bozai_typ = IniByte(ini, "bozai_typ", 1);
    s.bozaiu_typ = IniByte(ini, "bozaiu_typ", 2);
    s.tugite_col = IniByte(ini, "tugite_col", 1);
    s.tugite_typ = IniByte(ini, "tugite_typ", 1);
    s.tugiteu_typ = IniByte(ini, "tugiteu_typ", 2);
    s.bmozi_no = IniByte(ini, "mozi_no", 3);
    s.bzukei_lay = IniLayer(ini, "zukei_lay");
    s.bmozi_lay = IniLayer(ini, "mozi_lay");
    s.bozai_aki = StrToFloatDef(ini.readString(kSetSection, QStringLiteral("bozai_aki")), 10);
    // A missing line reads empty; a count beyond the keys the section
    // holds at all (a hand-edited file) reads no further than they go.
    const int32_t total = StrToIntDef(ini.readString(kListSection, QStringLiteral("Total")), 0);
    const qsizetype keys = ini.readSection(kListSection).size();
    // With Total at 1000 and 6 keys in the section the loop stops after data5. A gap in the
    // numbering is appended as an empty line, so later entries keep their index, which a negative
    // Total leaves at no entries at all.
    for (int32_t i = 0; i < total && i < keys; ++i)
        s.list.append(ini.readString(kListSection, QStringLiteral("data%1").arg(i)));
    return s;
}

void WriteSpliceSettings(platform::IniFile& ini, const SpliceSettings& s)
{
    // The key names must match those in ReadSpliceSettings letter for letter; several differ from
    // the field they store, such as mozi_no for bmozi_no.
    auto put = [&](const char* key, const QString& v) { ini.writeString(kSetSection, QLatin1String(key), v); };
    auto num = [&](const char* key, int32_t v) { put(key, QString::number(v)); };
    num("NO", s.NO);
    num("Hyozi_type", s.out_typ);
    num("kizyun_ten", s.out_kiten);
    num("Bozai_Han", s.Bozai_Han ? 1 : 0);
    num("bozai_col", s.bozai_col);
    num("bozai_typ", s.bozai_typ);
    num("bozaiu_typ", s.bozaiu_typ);
    num("tugite_col", s.tugite_col);
    num("tugite_typ", s.tugite_typ);
    num("tugiteu_typ", s.tugiteu_typ);
    num("mozi_no", s.bmozi_no);
    num("zukei_lay", s.bzukei_lay);
    num("mozi_lay", s.bmozi_lay);
    put("bozai_aki", FloatToStr(s.bozai_aki));
    // When a list shrinks from 5 lines to 3, data3 and data4 would otherwise stay behind and raise
    // the key count that bounds the next read.
    ini.eraseSection(kListSection);
    ini.writeString(kListSection, QStringLiteral("Total"), QString::number(s.list.size()));
    for (qsizetype i = 0; i < s.list.size(); ++i)
        ini.writeString(kListSection, QStringLiteral("data%1").arg(i), s.list[i]);
}
