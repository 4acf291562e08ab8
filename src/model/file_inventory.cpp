/*
 * Counts what did not come through a file's reading or writing unchanged, by kind (Lack) and name,
 * and words the counts as Japanese report lines. add() merges equal pairs of kind and name into
 * one entry, found through at_, which maps the pair to a position in entries_; whatever erases
 * entries must therefore call reindex(). lines() gathers the entries by kind and has Line() fill
 * in that kind's wording from kWordings, one line for a kind. summary() shortens those lines, and
 * SaveReport::sentence() gives just their number.
 */
#include "model/file_inventory.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace model {

namespace {

// Longest name shown, in UTF-16 units, before ShownName cuts it.
constexpr qsizetype kMaxName = 32;
// Names listed on a line before the rest are counted.
constexpr qsizetype kNamesListed = 10;

// How a line is made of the entries of its kind: %C is their count, %K
// the number of names, %N the names listed, %L each name with its count.
struct Wording {
    Lack what;
    // Two marks are handled apart in Line(): %R has the whole text replaced by one phrase for each
    // renamed layer, and %S stands for a run of characters.
    const char16_t* text;
    const char16_t* quote = u""; // the marks a name is shown in, open and close
};

// Every word a report says, in the report's order (the order of Lack).
constexpr std::array kWordings{
    Wording{Lack::Layout, u"レイアウト %N"},
    Wording{Lack::ExternalReference, u"外部参照 %C件"},
    Wording{Lack::KindNotRead, u"読み込めなかった図形: %L"},
    Wording{Lack::UnusedBlock, u"使われていないブロック定義 %N を書き出していません"},
    Wording{Lack::BundledPicture, u"同梱の画像 %C個"},
    Wording{Lack::TextStyles, u"文字スタイル %C種類 とそのフォント"},
    Wording{Lack::Groups, u"グループ %C個"},
    Wording{Lack::HeaderSetting, u"図面の設定: %N"},
    Wording{Lack::FileVersion, u"ファイルのバージョン %N を 7.00 で書き出しました"},
    Wording{Lack::BlocksExploded, u"ブロック %C個 を分解して書き出しました"},
    Wording{Lack::AttributesAsTexts, u"ブロックの属性 %C個 を文字として書き出しました"},
    Wording{Lack::DimensionsAsFigures, u"寸法 %C個 を線と文字で書き出しました"},
    Wording{Lack::LeadersAsFigures, u"引出線 %C個 を線と文字で書き出しました"},
    Wording{Lack::TablesAsFigures, u"表 %C個 を線と文字で書き出しました"},
    Wording{Lack::HatchesAsFigures, u"ハッチング %C個 を線とソリッドで書き出しました"},
    Wording{Lack::GradientsAsSolids, u"グラデーション %C個 を単色で書き出しました"},
    Wording{Lack::PolylinesAsFigures, u"ポリライン %C個 を線と円弧に分けて書き出しました"},
    Wording{Lack::SplinesAsLines, u"スプライン %C個 を線分で書き出しました"},
    Wording{Lack::MultilineTexts, u"複数行文字 %C個 を1行ずつの文字で書き出しました"},
    Wording{Lack::LayersMerged, u"レイヤー %C個 を%Nにまとめました", u"「」"},
    Wording{Lack::LineTypesAsSolid, u"線種 %N を実線で書き出しました (%C個)"},
    Wording{Lack::LineTypesAsNearest, u"線種 %N を近い線種で書き出しました (%C個)"},
    Wording{Lack::LineWeights, u"線の太さ (%K種類, %C個)"},
    Wording{Lack::LineTypeScales, u"図形ごとの線種の尺度 (%C個)"},
    Wording{Lack::Transparency, u"透過 (%C個)"},
    Wording{Lack::ZCoordinates, u"Z座標 (%C個)"},
    Wording{Lack::Thickness, u"厚さ (%C個)"},
    Wording{Lack::CurveAttributes, u"曲線属性 (%C個)"},
    Wording{Lack::LayerRenamed, u"%R"},
    Wording{Lack::HiddenLayerFigures, u"書き出さなかった図形: 非表示レイヤー%L", u"「」"},
    Wording{Lack::AuxiliaryLines, u"書き出さなかった図形: 補助線 %C個"},
    Wording{Lack::EllipsesAsLines, u"楕円 %C個 を線分で書き出しました"},
    Wording{Lack::PenLeftOut, u"書き出さなかった図形: ファイルにないペンの図形 %C個"},
    Wording{Lack::NotPlottedLayer, u"R12に書けない設定: 印刷しないレイヤー%N", u"「」"},
    Wording{Lack::LayerTrueColour, u"R12に書けない設定: レイヤーのトゥルーカラー%N", u"「」"},
    Wording{Lack::CharactersEscaped, u"コードページ932にない文字（\\U+の符号で書き出し）: %S"},
    Wording{Lack::CharactersReplaced, u"コードページ932にない文字（「?」で書き出し）: %S"},
    Wording{Lack::SolidsLeftOut, u"ソリッド %C個 は %N ファイルに保存できないため、保存されていません"},
};

// lines() uses a Lack value as an index into an array as long as kWordings, so a wording out of
// its place would break that lookup.
constexpr bool InLackOrder()
{
    for (size_t i = 0; i < kWordings.size(); ++i)
        if (static_cast<size_t>(kWordings[i].what) != i)
            return false;
    return true;
}
static_assert(InLackOrder(), "one wording for each kind of entry, in the order of Lack");
// The order check alone would still pass with wordings missing at the end. This ties the length to
// the last kind, so a kind added after SolidsLeftOut has to be named here in its stead.
static_assert(static_cast<size_t>(Lack::SolidsLeftOut) + 1 == kWordings.size());

QString Quoted(const Wording& w, const QString& name)
{
    // Fewer than two marks, as with the default empty quote, leave the name bare.
    const QStringView marks(w.quote);
    if (marks.size() < 2)
        return ShownName(name);
    return marks.at(0) + ShownName(name) + marks.at(1);
}

// The names of the entries, the first kNamesListed of them and then how
// many more; with their counts for %L.
QString Names(const Wording& w, const std::vector<const InventoryEntry*>& of, bool counted)
{
    QStringList listed;
    for (size_t i = 0; i < of.size(); ++i) {
        // Reached at the eleventh name: 13 names give ten and "ほか3", while exactly ten give no
        // such ending. With counts, the ending also carries the sum of the counts not listed.
        if (qsizetype(i) == kNamesListed) {
            QString rest = QStringLiteral("ほか%1").arg(of.size() - size_t(kNamesListed));
            if (counted) {
                int64_t more = 0;
                for (size_t j = i; j < of.size(); ++j)
                    more += of[j]->count;
                rest += QStringLiteral(" %1個").arg(more);
            }
            listed << rest;
            break;
        }
        QString one = Quoted(w, of[i]->name);
        // A bare name needs a space before its count, as in "ARC 3個"; closing marks already part
        // the two, as in "「A」3個".
        if (counted)
            one += (QStringView(w.quote).isEmpty() ? QStringLiteral(" ") : QString()) +
                   QStringLiteral("%1個").arg(of[i]->count);
        listed << one;
    }
    return listed.join(QStringLiteral(", "));
}

QString Line(const Wording& w, const std::vector<const InventoryEntry*>& of)
{
    int64_t total = 0;
    for (const InventoryEntry* e : of)
        total += e->count;
    QString text = QString::fromUtf16(w.text);
    if (text.contains(u"%R")) {
        // One phrase for each name changed.
        QStringList phrases;
        for (size_t i = 0; i < of.size(); ++i) {
            if (qsizetype(i) == kNamesListed) {
                phrases << QStringLiteral("ほか%1レイヤー").arg(of.size() - size_t(kNamesListed));
                break;
            }
            // The entry's name holds the old and the new layer name with a newline between.
            // value() gives an empty string for a missing half, where an index would be out of
            // range.
            const QStringList pair = of[i]->name.split(u'\n');
            phrases << QStringLiteral("レイヤー名「%1」を「%2」として書き出しました")
                           .arg(ShownName(pair.value(0)), ShownName(pair.value(1)));
        }
        return phrases.join(QStringLiteral(", "));
    }
    if (text.contains(u"%S")) {
        // Characters, each once, one after another.
        QStringList chars;
        // Characters are not repeated because add() merges equal names; how often each occurred is
        // not shown here.
        for (const InventoryEntry* e : of)
            chars << e->name;
        const qsizetype most = 12;
        QString shown = chars.mid(0, most).join(u' ');
        if (chars.size() > most)
            shown += QStringLiteral(" ほか%1字").arg(chars.size() - most);
        text.replace(QStringLiteral("%S"), shown);
        return text;
    }
    // Each mark replaced once, so that a name holding a mark stays as it is.
    QString names = Names(w, of, false);
    // For these two kinds one name stands for the rest: three line types A, B and C read "A 他 2種類"
    // in place of %N, while a single one is shown as usual.
    if ((w.what == Lack::LineTypesAsSolid || w.what == Lack::LineTypesAsNearest) && of.size() > 1)
        names = QStringLiteral("%1 他 %2種類").arg(ShownName(of[0]->name)).arg(of.size() - 1);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A null QChar stands for "no mark", also at the last character, which has none after it.
        // It matches no branch, so the character is copied as it is, and so is a % before any
        // other letter.
        const QChar mark = i + 1 < text.size() && text.at(i) == u'%' ? text.at(i + 1) : QChar();
        if (mark == u'C')
            out += QString::number(total);
        else if (mark == u'K')
            out += QString::number(of.size());
        else if (mark == u'N')
            out += names;
        else if (mark == u'L')
            out += Names(w, of, true);
        else {
            out += text.at(i);
            continue;
        }
        // Steps over the mark's letter; the loop's own step passes the %.
        ++i;
    }
    return out;
}

} // namespace

QString ShownName(const QString& name)
{
    qsizetype n = name.size();
    // A cut after unit 32 would split a surrogate pair that begins there, so such a name is cut to
    // 31 units.
    if (n > kMaxName)
        n = name.at(kMaxName - 1).isHighSurrogate() ? kMaxName - 1 : kMaxName;
    QString shown = name.left(n);
    // A newline or other control character in a name would otherwise break up the report's line.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    return n < name.size() ? shown + QChar(0x2026) : shown;
}

void FileInventory::add(Lack what, const QString& name, int64_t count)
{
    // Keeps every stored count above zero, so has() can go by the presence of an entry alone.
    if (count <= 0)
        return;
    const auto key = std::pair(int(what), name);
    if (const auto found = at_.constFind(key); found != at_.constEnd()) {
        entries_[found.value()].count += count;
        return;
    }
    // The size before the append is the index the new entry will have, so this must come before
    // push_back.
    at_.insert(key, entries_.size());
    entries_.push_back({what, name, count});
}

void FileInventory::add(const FileInventory& other)
{
    // Entries already present only grow in count. An inventory added to itself doubles its counts
    // and appends nothing, so the loop's iterators stay valid.
    for (const InventoryEntry& e : other.entries_)
        add(e.what, e.name, e.count);
}

int64_t FileInventory::count(Lack what, const QString& name) const
{
    const auto found = at_.constFind(std::pair(int(what), name));
    return found == at_.constEnd() ? 0 : entries_[found.value()].count;
}

bool FileInventory::has(Lack what) const
{
    return std::any_of(entries_.begin(), entries_.end(), [what](const InventoryEntry& e) { return e.what == what; });
}

void FileInventory::drop(Lack what)
{
    std::erase_if(entries_, [what](const InventoryEntry& e) { return e.what == what; });
    reindex();
}

void FileInventory::drop(Lack what, const QString& name)
{
    std::erase_if(entries_, [&](const InventoryEntry& e) { return e.what == what && e.name == name; });
    reindex();
}

// Erasing shifts the entries behind the gap, and positions kept from before would have add() and
// count() reach the wrong entry or go past the end. The whole map is rebuilt, in time that grows
// with the number of entries.
void FileInventory::reindex()
{
    at_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        at_.insert(std::pair(int(entries_[i].what), entries_[i].name), i);
}

QStringList FileInventory::lines() const
{
    // The pointers hold because nothing here changes entries_. Within a kind the entries stay in
    // the order they were first added.
    std::array<std::vector<const InventoryEntry*>, kWordings.size()> of;
    for (const InventoryEntry& e : entries_)
        of[size_t(e.what)].push_back(&e);
    QStringList out;
    for (const Wording& w : kWordings)
        if (!of[size_t(w.what)].empty())
            out << Line(w, of[size_t(w.what)]);
    return out;
}

QString FileInventory::summary(int most) const
{
    const QStringList all = lines();
    QStringList heads;
    for (qsizetype i = 0; i < all.size() && i < most; ++i) {
        // The line up to where it says what became of it.
        QString head = all[i];
        // Both cuts are tried in turn on what is left: "楕円 3個 を線分で書き出しました" becomes "楕円 3個". A cut
        // at 0 is passed over, as it would leave an empty head.
        for (const QString& cut : {QStringLiteral(" を"), QStringLiteral(" は")}) {
            const qsizetype at = head.indexOf(cut);
            if (at > 0)
                head.truncate(at);
        }
        heads << (head.size() > 40 ? head.left(40) + QChar(0x2026) : head);
    }
    QString text = heads.join(QStringLiteral("; "));
    // With five lines and `most` at 3, three heads are followed by "ほか2項目".
    if (all.size() > most)
        text += QStringLiteral(" ほか%1項目").arg(all.size() - most);
    return text;
}

QString SaveReport::sentence() const
{
    // An empty inventory gives an empty sentence. Otherwise the number is that of lines, not
    // entries: three unused blocks with different names count as one.
    if (inventory.empty())
        return {};
    return QStringLiteral("書き出せなかった内容 %1 項目（保存の報告）")
        .arg(inventory.lines().size());
}

} // namespace model
