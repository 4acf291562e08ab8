/*
 * Turns a requested face name into an installed font family, and that into a QFont.
 * FontFamilyForFace drops a leading "@", folds the rest and tries the table, then the font system,
 * then a guess from words in the name. No result is kept, so a lookup folds the table entries anew
 * until one matches.
 */
#include "platform/font_faces.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <iterator>

namespace platform {

const FontFaceMapping kFontFaces[] = {
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {u"ＭＳ UI Gothic", u"IPAPGothic"},
    {u"MS Gothic", u"IPAGothic"},
    {u"MS PGothic", u"IPAPGothic"},
    {u"MS Mincho", u"IPAMincho"},
    {u"MS PMincho", u"IPAPMincho"},
    {u"MS UI Gothic", u"IPAPGothic"},
    {u"IPAGothic", u"IPAGothic"},
    {u"IPAPGothic", u"IPAPGothic"},
    {u"IPAMincho", u"IPAMincho"},
    {u"IPAPMincho", u"IPAPMincho"},
    {u"IPAゴシック", u"IPAGothic"},
    {u"IPA Pゴシック", u"IPAPGothic"},
    {u"IPA明朝", u"IPAMincho"},
    {u"IPA P明朝", u"IPAPMincho"},
};
const size_t kFontFaceCount = std::size(kFontFaces);

namespace {

// Folds the spellings of one face together: full-width ASCII to ASCII, no
// spaces of either width, lower case. "ＭＳ　ゴシック" and "MS ゴシック" meet.
QString foldFace(QStringView face)
{
    QString out;
    out.reserve(face.size());
    for (QChar c : face) {
        char16_t u = c.unicode();
        // The full-width forms U+FF01 to U+FF5E sit 0xFEE0 above their ASCII twins: U+FF2D less
        // 0xFEE0 is U+004D, "M". Half-width katakana lie above this range and stay as they are.
        if (u >= 0xFF01 && u <= 0xFF5E)
            u = static_cast<char16_t>(u - 0xFEE0);
        if (u == u' ' || u == 0x3000)
            continue;
        out += QChar(u).toLower();
    }
    return out;
}

bool fontSystemKnows(const QString& family)
{
    // The font database needs the application's font system.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    return QFontDatabase::hasFamily(family);
}

} // namespace

bool IsVerticalFace(QStringView face) { return face.startsWith(u'@'); }

QString HorizontalFace(QStringView face)
{
    return (IsVerticalFace(face) ? face.mid(1) : face).toString();
}

QString FontFamilyForFace(QStringView face)
{
    const QString name = HorizontalFace(face);
    const QString folded = foldFace(name);
    // Both sides are folded, so an entry may be written in either width or case; the first match
    // wins.
    for (const FontFaceMapping& m : kFontFaces)
        if (foldFace(QStringView(m.face)) == folded)
            return QString::fromUtf16(m.family);
    // The font system gets the unfolded name, since folding has removed its spaces. An empty name
    // skips this step and ends as the default family.
    if (!name.isEmpty() && fontSystemKnows(name))
        return name;
    // These tests see folded text, so their patterns must be lower case and without spaces. The
    // "sans" test keeps "Sans Serif" from counting as a Mincho.
    const bool mincho = folded.contains(u"明朝") || folded.contains(u"mincho")
                        || (folded.contains(u"serif") && !folded.contains(u"sans"));
    const bool proportional = folded.contains(u"pゴシック") || folded.contains(u"p明朝")
                              || folded.contains(u"pgothic") || folded.contains(u"pmincho")
                              || folded.contains(u"uigothic") || folded.contains(u"uiゴシック");
    if (mincho)
        return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
    return proportional ? QStringLiteral("IPAPGothic") : QString::fromUtf16(kDefaultFontFamily);
}

QFont FontForFace(QStringView face)
{
    QFont font;
    const QString family = FontFamilyForFace(face);
    font.setFamilies({family, QString::fromUtf16(kDefaultFontFamily)});
    return font;
}

} // namespace platform
