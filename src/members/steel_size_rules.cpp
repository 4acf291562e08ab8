/*
 * Decides whether typed dimensions can form a section and, if not, which box to correct and with
 * what message. The tests run in a fixed order and the first that fails is returned, so sizes are
 * known to be positive before they are compared with each other. A size that passes gives a
 * default SizeRefusal, whose box of -1 reads as false. Box numbers index the sizes and their
 * captions alike.
 */
#include "members/steel_size_rules.h"

#include <cmath>

namespace members {

namespace {

SizeRefusal Refuse(int box, const QString& message) { return SizeRefusal{box, message}; }

} // namespace

QString PositiveSizeMessage(const QString& box) { return QStringLiteral("%1は0より大きい数値にして下さい。").arg(box); }

QString NonNegativeSizeMessage(const QString& box) { return QStringLiteral("%1は0以上の数値にして下さい。").arg(box); }

QString UnderHalfSizeMessage(const QString& box, const QString& other)
{
    // Both captions go in with one arg call: chained calls would take a %2 inside the first
    // caption as the place for the second.
    return QStringLiteral("%1は%2の半分より小さい数値にして下さい。").arg(box, other);
}

QString UnderSizeMessage(const QString& box, const QString& other)
{
    return QStringLiteral("%1は%2より小さい数値にして下さい。").arg(box, other);
}

SizeRefusal HSectionRefusal(const SectionSizes& s, const SizeCaptions& captions, HWeb web)
{
    const double H = s[0], B = s[1], tw = s[2], tf = s[3], r = s[4];
    // The comparisons are written so that a value that is no number fails.
    for (int i : {0, 1})
        if (!(s[size_t(i)] > 0))
            return Refuse(i, PositiveSizeMessage(captions[size_t(i)]));
    // Only an exact 0 counts as no web; a negative or NaN tw fails the next test even where the
    // web is optional. Without a web r is not tested at all.
    const bool webless = web == HWeb::Optional && tw == 0;
    if (!webless && !(tw > 0))
        return Refuse(2, web == HWeb::Optional ? NonNegativeSizeMessage(captions[2]) : PositiveSizeMessage(captions[2]));
    if (!(tf > 0))
        return Refuse(3, PositiveSizeMessage(captions[3]));
    if (!webless && !(r >= 0))
        return Refuse(4, NonNegativeSizeMessage(captions[4]));
    if (!(tw < B))
        return Refuse(2, UnderSizeMessage(captions[2], captions[1]));
    if (!(2 * tf < H))
        return Refuse(3, UnderHalfSizeMessage(captions[3], captions[0]));
    // Without a web there are no fillets: the listing drops r.
    if (!webless && (2 * r > B - tw || 2 * r > H - 2 * tf))
        return Refuse(4, QStringLiteral("%1が大きすぎます。フランジとウェブの間に納まる数値にして下さい。").arg(captions[4]));
    return {};
}

SizeRefusal BoxTubeRefusal(const SectionSizes& s, const SizeCaptions& captions)
{
    const double H = s[0], B = s[1], t = s[2], r = s[3];
    for (int i : {0, 1, 2})
        if (!(s[size_t(i)] > 0))
            return Refuse(i, PositiveSizeMessage(captions[size_t(i)]));
    // On a square tube the tie goes to H, and the messages name that box. With H 100 and B 50,
    // side is 50: t must stay below 25, and r is 0 or from t to 25.
    const int smaller = H <= B ? 0 : 1;
    const double side = std::fmin(H, B);
    if (!(2 * t < side))
        return Refuse(2, UnderHalfSizeMessage(captions[2], captions[size_t(smaller)]));
    // The inner corners are rounded r − t: an outer radius below the wall
    // would leave them none to round.
    if (r != 0 && !(r >= t && 2 * r <= side))
        return Refuse(3, QStringLiteral("%1は0か、%2以上で%3の半分以下の数値にして下さい。")
                             .arg(captions[3], captions[2], captions[size_t(smaller)]));
    return {};
}

SizeRefusal PipeRefusal(const SectionSizes& s, const SizeCaptions& captions)
{
    for (int i : {0, 1})
        if (!(s[size_t(i)] > 0))
            return Refuse(i, PositiveSizeMessage(captions[size_t(i)]));
    if (!(2 * s[1] < s[0]))
        return Refuse(1, UnderHalfSizeMessage(captions[1], captions[0]));
    return {};
}

SizeRefusal NonNegativeRefusal(const SectionSizes& s, const SizeCaptions& captions, int count)
{
    // count must not exceed the five entries of the arrays, whose operator[] does not check the
    // index.
    for (int i = 0; i < count; ++i)
        if (!(s[size_t(i)] >= 0))
            return Refuse(i, NonNegativeSizeMessage(captions[size_t(i)]));
    return {};
}

} // namespace members
