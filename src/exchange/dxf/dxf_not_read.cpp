/*
 * Gathers what an open left out and words it twice: as a message for the user and as entries in
 * the drawing's inventory. ReferencesInserted picks the references, JudgeReferences then looks for
 * their files on disk, and NotReadMessage marks those judged absent, so judging has to come before
 * the message. The message cuts each of its lists at a fixed length and counts the rest, while
 * AddNotRead passes on every layout and kind.
 */
#include "exchange/dxf/dxf_not_read.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dxf {

namespace {

constexpr qsizetype kMaxKinds = 20;
constexpr size_t kLayoutsNamed = 10;
constexpr size_t kScalesNamed = 10;

// A name as the message shows it, as a save's report shows it: cut short,
// with no control character to break the message's lines.
QString Shown(const QString& name) { return model::ShownName(name); }

bool IsFile(const QString& path) { return QFileInfo(path).isFile(); }

// The kinds not read with their counts, as the open's message and the
// save's note list them: the first kMaxKinds by name, the rest counted.
void ListKinds(const std::map<QString, int64_t>& kinds, QStringList& listed)
{
    qsizetype n = 0;
    for (const auto& [name, count] : kinds) {
        // The test sees n before it is raised, so it holds at the entry after the last one listed:
        // of 23 kinds, 20 are listed and the line ends with a count of 3.
        if (n++ == kMaxKinds) {
            listed << QStringLiteral("ほか%1種類").arg(kinds.size() - size_t(kMaxKinds));
            return;
        }
        listed << QStringLiteral("%1 %2").arg(Shown(name)).arg(count);
    }
}

} // namespace

std::vector<ExternalReference> ReferencesInserted(std::span<const ExternalBlock> blocks,
                                                  const std::vector<char>& reached)
{
    std::vector<ExternalReference> found;
    QSet<QString> named;
    for (const ExternalBlock& b : blocks) {
        // The negative test comes first because the cast to size_t would turn -1 into a huge
        // index; a definition outside `reached` counts as not drawn.
        if (b.definition < 0 || size_t(b.definition) >= reached.size() || reached[size_t(b.definition)] == 0)
            continue;
        // Without a path the block's name stands in for it. Found is set to No at once, so that
        // JudgeReferences does not go looking for a file called like the block.
        ExternalReference r{b.path.isEmpty() ? b.name : b.path};
        if (b.path.isEmpty())
            r.found = ExternalReference::Found::No;
        if (named.contains(r.path))
            continue;
        named.insert(r.path);
        found.push_back(r);
    }
    return found;
}

QString ReferenceFileName(const QString& path)
{
    // lastIndexOf gives -1 for a separator that is absent, so the larger result is the last
    // separator of either sort: "..\ref\a.dwg" is cut at 6 and gives "a.dwg". A path that ends in
    // a separator is returned whole, which keeps the name from being empty.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 || cut + 1 == path.size() ? path : path.mid(cut + 1);
}

bool ReferenceFound(const QString& path, const QString& hostFolder)
{
    if (path.isEmpty())
        return false;
    // Qt's path functions work with forward slashes, and a backslash is an ordinary character of a
    // file name on some systems.
    const QString written = QString(path).replace(u'\\', u'/');
    const QDir host(hostFolder);
    if (IsFile(QDir::isAbsolutePath(written) ? written : host.filePath(written)))
        return true;
    return IsFile(host.filePath(ReferenceFileName(written)));
}

void JudgeReferences(std::vector<ExternalReference>& references, const QString& hostFolder)
{
    // Only the references the message will name are looked up, which bounds the file system calls;
    // those beyond stay Unjudged.
    for (size_t i = 0; i < references.size() && i < kReferencesNamed; ++i) {
        ExternalReference& r = references[i];
        if (r.found == ExternalReference::Found::Unjudged)
            r.found = ReferenceFound(r.path, hostFolder) ? ExternalReference::Found::Yes : ExternalReference::Found::No;
    }
}

QString ScaleText(double modelPerPaper)
{
    // Rounding to tenths first and then printing with 'g' leaves no trailing zeros: 33.333 becomes
    // 33.3 and 50 stays "50". A scale of 0.5 is inverted below and reads "2/1".
    const auto tenths = [](double x) { return QString::number(std::round(x * 10) / 10, 'g', 15); };
    return modelPerPaper >= 1 ? QStringLiteral("1/") + tenths(modelPerPaper)
                              : tenths(1 / modelPerPaper) + QStringLiteral("/1");
}

// The kinds are shown under the names given, without KindInUserWords. With nothing left out the
// result is an empty string.
QString NotReadMessage(const std::map<QString, int64_t>& notRead, std::span<const ExternalReference> references,
                       std::span<const LayoutLeftOut> layouts)
{
    QStringList listed;
    ListKinds(notRead, listed);
    for (size_t i = 0; i < references.size(); ++i) {
        if (i == kReferencesNamed) {
            listed << QStringLiteral("外部参照ほか%1件").arg(references.size() - kReferencesNamed);
            break;
        }
        QString named = QStringLiteral("外部参照 ") + Shown(ReferenceFileName(references[i].path));
        // An Unjudged reference gets no mark, as nothing is known of its file.
        if (references[i].found == ExternalReference::Found::No)
            named += QStringLiteral("（ファイルがありません）");
        listed << named;
    }
    QStringList lines;
    if (!listed.isEmpty())
        lines << QStringLiteral("読み込めなかった図形: ") + listed.join(QStringLiteral(", "));
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (i == kLayoutsNamed) {
            lines << QStringLiteral("ほかのレイアウト %1 件は読み込んでいません").arg(layouts.size() - kLayoutsNamed);
            break;
        }
        const LayoutLeftOut& l = layouts[i];
        if (l.scales.empty()) {
            lines << QStringLiteral("レイアウト %1 は読み込んでいません").arg(Shown(l.name));
            continue;
        }
        QStringList scales;
        for (size_t j = 0; j < l.scales.size(); ++j) {
            if (j == kScalesNamed) {
                scales << QStringLiteral("ほか%1").arg(l.scales.size() - kScalesNamed);
                break;
            }
            scales << ScaleText(l.scales[j]);
        }
        // Both values go in through one arg call, so a "%2" inside a layout's name is not taken
        // for the place of the scales.
        lines << QStringLiteral("レイアウト %1: ビューポート %2 は読み込んでいません")
                     .arg(Shown(l.name), scales.join(QStringLiteral(", ")));
    }
    return lines.join(u'\n');
}

QString KindInUserWords(const QString& kind)
{
    struct Word {
        const char* kind;
        const char16_t* words;
    };
    static constexpr Word kWords[] = {
        {"IMAGE", u"画像"},
        {"WIPEOUT", u"背景マスク"},
        {"SHAPE", u"図形 (SHAPE)"},
        {"OLE2FRAME", u"OLEオブジェクト"},
        {"OLEFRAME", u"OLEオブジェクト"},
        {"3DSOLID", u"3Dソリッド"},
        {"BODY", u"3Dソリッド"},
        {"REGION", u"リージョン"},
        {"MESH", u"メッシュ"},
        {"SURFACE", u"サーフェス"},
        {"PLANESURFACE", u"サーフェス"},
        {"EXTRUDEDSURFACE", u"サーフェス"},
        {"LOFTEDSURFACE", u"サーフェス"},
        {"REVOLVEDSURFACE", u"サーフェス"},
        {"SWEPTSURFACE", u"サーフェス"},
        {"XLINE", u"構築線"},
        {"RAY", u"放射線"},
        {"ACAD_PROXY_ENTITY", u"プロキシ図形"},
        {"PDFUNDERLAY", u"PDFの下敷き"},
        {"DWFUNDERLAY", u"DWFの下敷き"},
        {"DGNUNDERLAY", u"DGNの下敷き"},
        {"LIGHT", u"ライト"},
        {"HELIX", u"らせん"},
        {"TOLERANCE", u"幾何公差"},
        {"MLINE", u"マルチライン"},
        {"INSERT", u"定義のないブロック挿入"},
        {"DIMENSION", u"ブロックのない寸法"},
    };
    for (const Word& w : kWords)
        if (kind == QLatin1String(w.kind))
            return QString::fromUtf16(w.words);
    // A name of the reader's own is in the user's words already.
    const bool keyword = std::all_of(kind.begin(), kind.end(), [](QChar c) { return c.unicode() < 0x80; });
    // One character outside ASCII is enough to mark a name as the reader's own.
    return keyword ? QStringLiteral("図形 (%1)").arg(Shown(kind)) : kind;
}

void AddNotRead(model::FileInventory& inventory, const std::map<QString, int64_t>& notRead,
                std::span<const ExternalReference> references, std::span<const LayoutLeftOut> layouts)
{
    for (const LayoutLeftOut& l : layouts)
        inventory.add(model::Lack::Layout, l.name);
    // Every reference counts here, whether or not its file was found.
    inventory.add(model::Lack::ExternalReference, QString(), int64_t(references.size()));
    for (const auto& [kind, count] : notRead)
        inventory.add(model::Lack::KindNotRead, KindInUserWords(kind), count);
}

} // namespace dxf
