#include "platform/ini_file.h"

#include "platform/cp932.h"
#include "platform/replacing_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

// Blanks and control characters (up to U+0020) off both ends; U+3000 stays.
QString TrimControls(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.sliced(b, e - b).toString();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray Bom(IniFile::Encoding e)
{
    switch (e) {
    case IniFile::Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF", 3);
    case IniFile::Encoding::Utf16LeBom:
        return QByteArray("\xFF\xFE", 2);
    case IniFile::Encoding::Utf16BeBom:
        return QByteArray("\xFE\xFF", 2);
    case IniFile::Encoding::Cp932:
        break;
    }
    return {};
}

QByteArray EncodeText(const QString& s, IniFile::Encoding e)
{
    switch (e) {
    case IniFile::Encoding::Cp932:
        return ToCp932(s);
    case IniFile::Encoding::Utf8Bom:
        return s.toUtf8();
    case IniFile::Encoding::Utf16LeBom: {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        return enc(s);
    }
    case IniFile::Encoding::Utf16BeBom: {
        QStringEncoder enc(QStringEncoder::Utf16BE);
        return enc(s);
    }
    }
    return {};
}

QString DecodeText(const QByteArray& raw, IniFile::Encoding e)
{
    switch (e) {
    case IniFile::Encoding::Cp932:
        return FromCp932(raw);
    case IniFile::Encoding::Utf8Bom:
    case IniFile::Encoding::Utf16LeBom:
    case IniFile::Encoding::Utf16BeBom: {
        // A U+FEFF at the start of a line is text here, not a mark: the
        // file's mark is gone before the lines are cut.
        QStringDecoder dec(e == IniFile::Encoding::Utf8Bom      ? QStringDecoder::Utf8
                           : e == IniFile::Encoding::Utf16LeBom ? QStringDecoder::Utf16LE
                                                                : QStringDecoder::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom);
        return dec(raw);
    }
    }
    return {};
}

qsizetype UnitSize(IniFile::Encoding e)
{
    return e == IniFile::Encoding::Utf16LeBom || e == IniFile::Encoding::Utf16BeBom ? 2 : 1;
}

// The code unit at byte `at` (a byte, or a UTF-16 unit in the file's order).
char16_t UnitAt(const QByteArray& b, qsizetype at, IniFile::Encoding e)
{
    const auto byte = [&](qsizetype k) { return static_cast<char16_t>(static_cast<uint8_t>(b[k])); };
    switch (e) {
    case IniFile::Encoding::Utf16LeBom:
        return static_cast<char16_t>(byte(at) | byte(at + 1) << 8);
    case IniFile::Encoding::Utf16BeBom:
        return static_cast<char16_t>(byte(at) << 8 | byte(at + 1));
    case IniFile::Encoding::Cp932:
    case IniFile::Encoding::Utf8Bom:
        break;
    }
    return byte(at);
}

// The bytes of the key of a key line as read: up to the first "=", without
// the blanks and control characters around it, as IniKeyValue() cuts the
// text. None of these is part of a multi-byte character in any of the
// encodings.
QByteArray RawKey(const QByteArray& raw, IniFile::Encoding e)
{
    const qsizetype unit = UnitSize(e);
    qsizetype eq = 0;
    while (eq < raw.size() && UnitAt(raw, eq, e) != u'=')
        eq += unit;
    qsizetype b = 0, end = eq;
    while (b < end && UnitAt(raw, b, e) <= 0x20)
        b += unit;
    while (end > b && UnitAt(raw, end - unit, e) <= 0x20)
        end -= unit;
    return raw.sliced(b, end - b);
}

} // namespace

QString IniSectionName(const QString& line)
{
    const QString t = TrimControls(line);
    if (t.size() < 2 || t.front() != u'[' || t.back() != u']')
        return {};
    QString name = TrimControls(QStringView(t).sliced(1, t.size() - 2));
    if (name.isNull())
        name = QStringLiteral(""); // an empty header "[]" is still a header
    return name;
}

bool IniKeyValue(const QString& line, QString& key, QString& value)
{
    const QString t = TrimControls(line);
    if (t.isEmpty() || t.front() == u';')
        return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return false;
    key = TrimControls(QStringView(t).first(eq));
    value = TrimControls(QStringView(t).sliced(eq + 1));
    return true;
}

IniFile::IniFile(const QString& fileName) : fileName_(fileName)
{
    QFile f(fileName);
    if (f.open(QIODevice::ReadOnly))
        parse(f.readAll());
}

void IniFile::parse(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding_ = Encoding::Utf8Bom;
        body = bytes.sliced(3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding_ = Encoding::Utf16LeBom;
        body = bytes.sliced(2);
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding_ = Encoding::Utf16BeBom;
        body = bytes.sliced(2);
    } else {
        encoding_ = Encoding::Cp932;
    }

    // Lines are cut in the bytes, not in the decoded text, so that each line
    // keeps its exact bytes, also those that do not decode: code page 932
    // trail bytes and UTF-8 sequence bytes are never CR or LF, and UTF-16 is
    // cut at its CR and LF code units.
    const qsizetype unit = UnitSize(encoding_);
    if (body.size() % unit != 0) {
        oddTail_ = body.last(1);
        body.chop(1);
    }
    const qsizetype n = body.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && UnitAt(body, j, encoding_) != u'\n' && UnitAt(body, j, encoding_) != u'\r')
            j += unit;
        Line line;
        line.raw = body.sliced(i, j - i);
        line.text = DecodeText(line.raw, encoding_);
        line.kind = KindOf(line.text);
        line.rawValid = true;
        if (j < n) {
            if (UnitAt(body, j, encoding_) == u'\r' && j + unit < n
                && UnitAt(body, j + unit, encoding_) == u'\n')
                line.eol = "\r\n";
            else
                line.eol = UnitAt(body, j, encoding_) == u'\r' ? QByteArray("\r") : QByteArray("\n");
        }
        i = j + line.eol.size() * unit;
        lines_.push_back(std::move(line));
    }
}

const IniFile::Index& IniFile::index() const
{
    if (indexValid_)
        return index_;
    index_ = Index{};
    QHash<QString, int>* keys = nullptr;
    bool firstOfSection = false;
    QString k, v;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == KindOther)
            continue;
        const QString name = IniSectionName(lines_[i].text);
        if (!name.isNull()) {
            const QString lower = name.toLower();
            // A repeated header: its keys follow the first one's, as the
            // lookups of a section only ever see its first header.
            firstOfSection = !index_.sections.contains(lower);
            if (firstOfSection)
                index_.sections.insert(lower, static_cast<int>(i));
            keys = &index_.keys[lower];
            continue;
        }
        if (keys && firstOfSection && IniKeyValue(lines_[i].text, k, v)) {
            const QString lower = k.toLower();
            if (!keys->contains(lower))
                keys->insert(lower, static_cast<int>(i));
        }
    }
    indexValid_ = true;
    return index_;
}

int IniFile::findSection(const QString& section) const
{
    return index().sections.value(section.toLower(), -1);
}

int IniFile::sectionEnd(int start) const
{
    int i = start + 1;
    while (i < static_cast<int>(lines_.size()) && lines_[static_cast<size_t>(i)].kind != KindHeader)
        ++i;
    return i;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    if (sectionLine < 0)
        return -1;
    const QString section = IniSectionName(lines_[static_cast<size_t>(sectionLine)].text).toLower();
    const auto it = index().keys.constFind(section);
    if (it == index().keys.constEnd())
        return -1;
    return it->value(key.toLower(), -1);
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findKey(findSection(section), key) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const
{
    const int i = findKey(findSection(section), key);
    if (i < 0)
        return fallback;
    QString k, v;
    IniKeyValue(lines_[static_cast<size_t>(i)].text, k, v);
    return v;
}

QStringList IniFile::readSection(const QString& section) const
{
    QStringList keys;
    const int s = findSection(section);
    if (s < 0)
        return keys;
    const int end = sectionEnd(s);
    QString k, v;
    for (int i = s + 1; i < end; ++i) {
        if (!IniKeyValue(lines_[static_cast<size_t>(i)].text, k, v))
            continue;
        bool seen = false;
        for (const QString& e : keys)
            seen = seen || SameName(e, k);
        if (!seen)
            keys.push_back(k);
    }
    return keys;
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Line& l : lines_) {
        const QString name = IniSectionName(l.text);
        if (!name.isNull())
            out.push_back(name);
    }
    return out;
}

QByteArray IniFile::newLineEnd() const
{
    for (const Line& l : lines_)
        if (!l.eol.isEmpty())
            return l.eol;
    return QByteArrayLiteral("\r\n");
}

namespace {

bool HasLineBreak(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

} // namespace

bool IniFile::KeepsAsWritten(const QString& value)
{
    return !HasLineBreak(value) && TrimControls(value) == value;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // The file's lines are cut at every CR and LF: a name or value holding
    // one would write lines that read back as sections and keys of their
    // own.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    const QString text = key + u'=' + value;
    int s = findSection(section);
    if (s >= 0) {
        const int k = findKey(s, key);
        if (k >= 0) {
            // The line keeps its key as spelt in the file, and is left
            // untouched (spacing and bytes) when the value is the same.
            Line& l = lines_[static_cast<size_t>(k)];
            QString oldKey, oldValue;
            IniKeyValue(l.text, oldKey, oldValue);
            if (oldValue != value) {
                l.text = oldKey + u'=' + value;
                l.kind = KindKey;
                // The key keeps its bytes as read, also those that do not
                // decode, as long as the file's encoding holds the value.
                l.rawValid = l.rawValid && (encoding_ != Encoding::Cp932 || CanEncodeCp932(value));
                if (l.rawValid)
                    l.raw = RawKey(l.raw, encoding_) + EncodeText(u'=' + value, encoding_);
            }
            return true;
        }
    }
    const QByteArray eol = newLineEnd();
    if (s < 0) {
        if (!lines_.empty() && lines_.back().eol.isEmpty())
            lines_.back().eol = eol;
        Line header;
        header.text = u'[' + section + u']';
        header.kind = KindOf(header.text);
        header.eol = eol;
        lines_.push_back(std::move(header));
        s = static_cast<int>(lines_.size()) - 1;
        if (indexValid_) {
            index_.sections.insert(section.toLower(), s);
            index_.keys.insert(section.toLower(), {});
        }
    }
    // After the last key line of the section, so blank lines and comments
    // that close it stay at its end.
    const int end = sectionEnd(s);
    int at = s + 1;
    for (int i = s + 1; i < end; ++i)
        if (lines_[static_cast<size_t>(i)].kind == KindKey)
            at = i + 1;
    Line line;
    line.text = text;
    line.kind = KindOf(line.text);
    line.eol = eol;
    if (at == static_cast<int>(lines_.size()) && at > 0 && lines_.back().eol.isEmpty())
        lines_.back().eol = eol;
    lines_.insert(lines_.begin() + at, std::move(line));
    if (indexValid_) {
        shiftIndex(at);
        QHash<QString, int>& keys =
            index_.keys[IniSectionName(lines_[static_cast<size_t>(s)].text).toLower()];
        if (!keys.contains(key.toLower()))
            keys.insert(key.toLower(), at);
    }
    return true;
}

void IniFile::shiftIndex(int at)
{
    for (int& line : index_.sections)
        if (line >= at)
            ++line;
    for (QHash<QString, int>& keys : index_.keys)
        for (int& line : keys)
            if (line >= at)
                ++line;
}

uint8_t IniFile::KindOf(const QString& text)
{
    if (!IniSectionName(text).isNull())
        return KindHeader;
    QString k, v;
    return IniKeyValue(text, k, v) ? KindKey : KindOther;
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    const int k = findKey(findSection(section), key);
    if (k >= 0) {
        lines_.erase(lines_.begin() + k);
        invalidate();
    }
}

void IniFile::eraseSection(const QString& section)
{
    const int s = findSection(section);
    if (s >= 0) {
        lines_.erase(lines_.begin() + s, lines_.begin() + sectionEnd(s));
        invalidate();
    }
}

bool IniFile::needsUtf8() const
{
    if (encoding_ != Encoding::Cp932)
        return false;
    for (const Line& l : lines_)
        if (!l.rawValid && !CanEncodeCp932(l.text))
            return true;
    return false;
}

QByteArray IniFile::toBytes() const
{
    const Encoding out = needsUtf8() ? Encoding::Utf8Bom : encoding_;
    QByteArray bytes = Bom(out);
    for (const Line& l : lines_) {
        if (out == encoding_ && l.rawValid)
            bytes += l.raw;
        else
            bytes += EncodeText(l.text, out);
        if (out == Encoding::Utf16LeBom || out == Encoding::Utf16BeBom) {
            QString eolText = QString::fromLatin1(l.eol);
            bytes += EncodeText(eolText, out);
        } else {
            bytes += l.eol;
        }
    }
    // After every line, also after lines added behind it, so that the UTF-16
    // units before it keep their places.
    bytes += oddTail_;
    return bytes;
}

bool IniFile::updateFile()
{
    const bool toUtf8 = needsUtf8();
    const QByteArray bytes = toBytes();
    ReplacingFile f(fileName_);
    error_.clear();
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
    if (toUtf8) {
        // From now on the file is UTF-8: keep the lines as text.
        encoding_ = Encoding::Utf8Bom;
        for (Line& l : lines_)
            l.rawValid = false;
    }
    return true;
}

} // namespace platform
