/*
 * Cuts delimited fields off a text and finds, by the parity of a run of lead bytes, whether a
 * character ends a double-byte pair.
 */
#include "kernel/token_strings.h"

#include "kernel/numbers.h"

#include <cstdint>

namespace {

bool IsLeadByte932(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

} // namespace

void TakeToken(QString& S, const QString& Delim, QString& Token)
{
    if (S.isEmpty()) {
        Token.clear();
        return;
    }
    const qsizetype at = Delim.isEmpty() ? -1 : S.indexOf(Delim);
    if (at < 0) {
        Token = S;
        S.clear();
        return;
    }
    Token = S.left(at);
    S.remove(0, at + Delim.size());
}

bool Zenkaku_Kouhan(const QString& S, int Index)
{
    if (Index < 1 || Index > S.size())
        throw RangeError("Illegal Index");
    if (Index == 1)
        return false;
    int leads = 0;
    // With low bytes 83 83 41, index 3 has two leads before it, which pair up, so false; index 2
    // has one, so true.
    for (int i = Index - 1; i >= 1; --i) {
        if (!IsLeadByte932(static_cast<uint8_t>(S[i - 1].unicode() & 0xFF)))
            break;
        ++leads;
    }
    return leads % 2 == 1;
}
