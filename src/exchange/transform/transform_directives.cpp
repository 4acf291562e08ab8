#include "exchange/transform/transform_directives.h"

#include "kernel/strings.h"
#include "platform/text_file.h"

#include <algorithm>

namespace transform {

namespace {

// A directive counts only near the start of its line: its first occurrence
// begins within the first ten characters. The 0-based index of that
// occurrence, or -1.
qsizetype Present(const QString& line, QStringView d)
{
    // Such an occurrence lies within the head of the line.
    const qsizetype p = QStringView(line).left(9 + d.size()).indexOf(d);
    return p >= 0 && p < 10 ? p : -1;
}

bool Has(const QString& line, QStringView d) { return Present(line, d) >= 0; }

bool Blank(const QString& s) { return Trim(s).isEmpty(); }

// The suffixed forms of a point directive and the pick kind each sets.
struct PointForm {
    const char16_t* suffix;
    uint8_t karisen;
};
constexpr PointForm SuffixedForms[] = {{u"/", 1}, {u"-", 1}, {u"ln", 2}, {u"ci", 3}};

struct PointMatch {
    int n = -1;
    qsizetype end = 0;  // 0-based index after the matched form
    int karisen = -1;   // -1: the plain form, which leaves the pick kind
};

// The forms of each number 0-99, made once: "#n", the repeat form "#n#" and
// the four suffixed point forms.
struct NumberForms {
    QString head, repeat;
    std::array<QString, 4> suffixed;
};
const std::array<NumberForms, 100>& Forms()
{
    static const std::array<NumberForms, 100> forms = [] {
        std::array<NumberForms, 100> f;
        for (int n = 0; n < 100; ++n) {
            f[n].head = QStringLiteral("#%1").arg(n);
            f[n].repeat = f[n].head + u'#';
            for (size_t i = 0; i < 4; ++i)
                f[n].suffixed[i] = f[n].head + QString::fromUtf16(SuffixedForms[i].suffix);
        }
        return f;
    }();
    return forms;
}

// The point directive of number n in the line, if any: a suffixed form, or
// the plain form when no suffixed form of n occurs anywhere in the line.
PointMatch PointFormOf(const QString& line, int n)
{
    const NumberForms& f = Forms()[n];
    const qsizetype plain = Present(line, f.head);
    if (plain < 0)
        return {};
    for (size_t i = 0; i < 4; ++i)
        if (const qsizetype p = Present(line, f.suffixed[i]); p >= 0)
            return {n, p + f.suffixed[i].size(), SuffixedForms[i].karisen};
    for (const QString& form : f.suffixed)
        if (line.contains(form))
            return {};
    return {n, plain + f.head.size(), -1};
}

// The longest number wins: "#12" is point 12, not point 1 with a prompt
// that begins with "2". Within one length the smaller number comes first.
PointMatch PointDirective(const QString& line)
{
    for (int n = 10; n < 100; ++n)
        if (PointMatch m = PointFormOf(line, n); m.n >= 0)
            return m;
    for (int n = 0; n < 10; ++n)
        if (PointMatch m = PointFormOf(line, n); m.n >= 0)
            return m;
    return {};
}

} // namespace

QString DefaultPointPrompt(int n)
{
    return QStringLiteral("No.%1 基準点マウス指示 (L)free (R)Read").arg(n);
}

bool ReadBatchFile(const QString& path, QStringList& lines, QString* error)
{
    // The batch files of the exchange partners are code page 932; a shell
    // script written here is UTF-8. Code page 932 text of Japanese prompts
    // is practically never valid UTF-8, so each reads as it was written.
    return platform::TextFile::ReadLines(path, lines, platform::TextEncoding::Utf8, error);
}

QString BatchFileComment(const QStringList& lines, bool shellScript)
{
    // A shell script begins with its interpreter line; its first remark is
    // the line after it, written behind the shell's comment sign.
    qsizetype from = 0;
    if (shellScript && !lines.isEmpty() && lines[0].startsWith(u"#!"))
        from = 1;
    for (qsizetype i = from; i < lines.size(); ++i) {
        QString line = lines[i];
        if (shellScript && i == from && line.startsWith(u'#'))
            line = TrimLeft(line.mid(1));
        const qsizetype p = line.indexOf(u"@rem", 0, Qt::CaseInsensitive) + 1;
        const bool first = i == from && line.contains(u"rem", Qt::CaseInsensitive);
        if (p > 0 || first)
            return Trim(line.mid(p + 4));
    }
    return {};
}

QString BatchFileCommentOf(const QString& path)
{
    QStringList lines;
    if (!ReadBatchFile(path, lines))
        return {};
    return BatchFileComment(lines, path.endsWith(QStringLiteral(".sh"), Qt::CaseInsensitive));
}

TGaibuhen::TGaibuhen() = default;

TGaibuhen::~TGaibuhen() = default;

bool TGaibuhen::BatAdd(const QString& _filename, QString* error)
{
    QStringList lines;
    if (!ReadBatchFile(_filename, lines, error))
        return false;
    setLines(lines);
    return true;
}

void TGaibuhen::setLines(const QStringList& lines)
{
    FGileList1 = lines;
    BatDataBun(0);
}

void TGaibuhen::setSitei_kazu(uint8_t v)
{
    FSitei_kazu = std::min<uint8_t>(v, PointSlots);
}

void TGaibuhen::ResetFields()
{
    Fjwbat_han = Fkarent_ichi = FFilemei_out = FDeta_Sentaku = FKiten_ichi = 0;
    FSakuzyo_han = FLg_typ = Fkuri_sitei = FTano_Bat = FLg_kakikomi = FHatch_kakikomi = 0;
    Fhm_Han = FRoop_sitei = FRoop_Kazu = FSitei_kazu = FGenten_sitei = FkarisenDasu = 0;
    FZikou_Btnkazu = FZikou_kazu = FOp_kakinin = 0;
    Zikou_Fep.fill(0);
    SiteitenNo.fill(0);
    for (auto* table : {&Hmstr, &ZikouBtnstr, &Zikoustr})
        std::fill(table->begin(), table->end(), QString());
    std::fill(Siteitenstr.begin(), Siteitenstr.end(), QString());
}

void TGaibuhen::cls()
{
    ResetFields();
    FKomento.clear();
    FTano_BatMei.clear();
}

void TGaibuhen::BatDataBun(uint8_t _BunkiBan)
{
    // Every count and slot starts afresh, also for a branch: a branch read
    // after the whole file must not add its points and options to those of
    // every branch. The comment and the other batch's name stay, as the
    // lines before the branches are not read again.
    ResetFields();

    QStringList lines;
    lines.reserve(FGileList1.size());
    for (const QString& l : FGileList1)
        lines.append(Trim(l));

    if (std::none_of(lines.begin(), lines.end(), [](const QString& l) { return Has(l, u"#jw"); }))
        return;
    Fjwbat_han = 2;

    // The directives tried first, in this order; the first present ends the
    // line, except the deletion directives.
    enum class Act { Flag, Komento, Sakuzyo, TanoBat, Menu };
    struct LineDirective {
        const char16_t* d;
        Act act;
        uint8_t TGaibuhen::*field = nullptr;
        uint8_t value = 0;
    };
    static const LineDirective LineDirectives[] = {
        {u"#cd", Act::Flag, &TGaibuhen::Fkarent_ichi, 1},
        {u"#hf", Act::Flag, &TGaibuhen::FFilemei_out, 1},
        {u"#h0", Act::Flag, &TGaibuhen::FDeta_Sentaku, 0},
        {u"#h1", Act::Flag, &TGaibuhen::FDeta_Sentaku, 1},
        {u"#h2", Act::Flag, &TGaibuhen::FDeta_Sentaku, 2},
        {u"#h3", Act::Flag, &TGaibuhen::FDeta_Sentaku, 3},
        {u"#h4", Act::Flag, &TGaibuhen::FDeta_Sentaku, 4},
        {u"#h5", Act::Flag, &TGaibuhen::FDeta_Sentaku, 5},
        {u"#hp", Act::Flag, &TGaibuhen::FKiten_ichi, 1},
        {u"#hc", Act::Komento},
        {u"#ht1", Act::Sakuzyo, nullptr, 1},
        {u"#ht2", Act::Sakuzyo, nullptr, 2},
        {u"#ht3", Act::Sakuzyo, nullptr, 3},
        {u"#ht4", Act::Sakuzyo, nullptr, 4},
        {u"#g0", Act::Flag, &TGaibuhen::FLg_typ, 0},
        {u"#g1", Act::Flag, &TGaibuhen::FLg_typ, 1},
        {u"#hr", Act::Flag, &TGaibuhen::Fkuri_sitei, 1},
        {u"#h/", Act::TanoBat},
        {u"#gn", Act::Flag, &TGaibuhen::FLg_kakikomi, 1},
        {u"#zz", Act::Flag, &TGaibuhen::FHatch_kakikomi, 1},
        {u"#hm", Act::Menu},
    };

    const QString branchTag = QStringLiteral("#:%1").arg(_BunkiBan);
    bool inBranch = false;
    for (const QString& line : lines) {
        if (_BunkiBan > 0) {
            if (line.contains(branchTag))
                inBranch = true;
            if (!inBranch)
                continue;
        }
        // Every directive begins with "#" within the first ten characters.
        if (!line.contains(u"REM", Qt::CaseInsensitive) ||
            !QStringView(line).left(10).contains(u'#'))
            continue;

        bool ended = false, deletionRead = false;
        for (const LineDirective& r : LineDirectives) {
            const qsizetype p = Present(line, r.d);
            if (p < 0)
                continue;
            switch (r.act) {
            case Act::Flag:
                this->*r.field = r.value;
                break;
            case Act::Komento:
                FKomento = line.mid(p + 3);
                break;
            case Act::Sakuzyo:
                // The first digit found; the line goes on.
                if (!deletionRead)
                    FSakuzyo_han = r.value;
                deletionRead = true;
                continue;
            case Act::TanoBat:
                FTano_Bat = 1;
                FTano_BatMei = line.mid(p + 3);
                break;
            case Act::Menu:
                Fhm_Han = static_cast<uint8_t>(BarBun(line, Hmstr, MenuParts - 1));
                break;
            }
            ended = true;
            break;
        }
        if (ended)
            continue;

        // Repeat directives "#n#", "#n#/" and "#n#-" (the last two hold the
        // first): the largest number present wins.
        for (int n = 0; n < 100; ++n) {
            if (Has(line, Forms()[n].repeat)) {
                FRoop_sitei = 1;
                FRoop_Kazu = static_cast<uint8_t>(n);
            }
        }

        // Point directives.
        if (const PointMatch m = PointDirective(line); m.n >= 0 && FSitei_kazu < PointSlots) {
            const int k = FSitei_kazu;
            SiteitenNo[k] = m.n;
            if (m.n == 0)
                FGenten_sitei = 1;
            Siteitenstr[k] = line.mid(m.end);
            if (m.karisen >= 0)
                FkarisenDasu = static_cast<uint8_t>(m.karisen);
            if (Blank(Siteitenstr[k]))
                Siteitenstr[k] = DefaultPointPrompt(m.n);
            FSitei_kazu = static_cast<uint8_t>(k + 1);
        }

        // Option-button groups.
        qsizetype p = Present(line, u"#k");
        if (p < 0)
            p = Present(line, u"#i");
        if (p >= 0) {
            if (FZikou_Btnkazu < OptionSlots) {
                const int j = FZikou_Btnkazu;
                ZikouBtnstr[j] = line.mid(p + 2);
                if (!Blank(ZikouBtnstr[j]))
                    FZikou_Btnkazu = static_cast<uint8_t>(j + 1);
            }
            continue;
        }

        // Option inputs.
        if (!line.contains(u"&&")) {
            uint8_t fep = 0;
            p = Present(line, u"#c");
            if (p < 0) {
                p = Present(line, u"#f");
                fep = 1;
            }
            if (p >= 0) {
                if (FZikou_kazu < OptionSlots) {
                    const int j = FZikou_kazu;
                    Zikou_Fep[j] = fep;
                    Zikoustr[j] = line.mid(p + 2);
                    if (Blank(Zikoustr[j]))
                        Zikoustr[j] = QStringLiteral("[ESC] コマンド入力->");
                    FZikou_kazu = static_cast<uint8_t>(j + 1);
                }
                continue;
            }
        }

        if (Has(line, u"#c&&"))
            FOp_kakinin = 1;
        else if (Has(line, u"#f&&"))
            FOp_kakinin = 2;
        else if (Has(line, u"#e"))
            break;
    }

    for (int i = 1; i <= FRoop_Kazu; ++i) {
        if (i >= FSitei_kazu) {
            SiteitenNo[i - 1] = i;
            Siteitenstr[i - 1] = DefaultPointPrompt(i);
        }
    }
    FSitei_kazu = std::max(FSitei_kazu, FRoop_Kazu);
}

int TGaibuhen::BarBun(const QString& S, std::span<QString> Parts, int High, int rounds)
{
    const int count = std::clamp(High + 1, 0, static_cast<int>(Parts.size()));
    for (int i = 0; i < count; ++i)
        Parts[i].clear();
    QString rest = Trim(S);
    int stored = 0;
    for (int round = 0; round < rounds; ++round) {
        const qsizetype bar = rest.indexOf(u'|');
        if (bar < 0)
            return stored;
        const QString piece = Trim(rest.left(bar));
        rest.remove(0, bar + 1);
        if (piece.isEmpty())
            continue;
        if (stored >= count)
            return 1;
        Parts[stored++] = piece;
    }
    return 1;
}

} // namespace transform
