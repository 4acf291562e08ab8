// Value mappings between JWW records and the drawing.

#include "exchange/jww/jww_mapping.h"

#include "kernel/geometry/points.h"

bool Kakikomi_Hantei(uint16_t state)
{
    return state == 3;
}

uint16_t Zyoutai_Henkan(uint16_t state)
{
    return state <= 1 ? state : 2;
}

uint8_t Zyoutai_Jww(uint8_t state)
{
    return state <= 1 ? state : 2;
}

double Kakudo_Seiki(double degrees) { return AngleNormalize(degrees); }

PaperHalf Papa_Hanbun(uint16_t m_nZumen)
{
    switch (m_nZumen) {
    case 0: return {594.5, 420.5};
    case 1: return {420.5, 297};
    case 2: return {297, 210};
    case 3: return {210, 149};
    case 4: return {148.5, 105.5};
    case 8: return {841, 594.5};
    case 9: return {1189, 841};
    case 10: return {1681, 1189};
    case 12: return {5000, 3536.5};
    case 13: return {25000, 17683};
    case 14: return {50000, 35366};
    default: return {2378, 1682}; // 11, and the codes no paper has
    }
}

PaperHalf Papa_HanbunMinus(uint16_t m_nZumen)
{
    const PaperHalf h = Papa_Hanbun(m_nZumen);
    return {-h.x, -h.y};
}

int32_t Byte_Hani(int32_t v)
{
    if (v >= 255)
        return 255;
    return v <= 0 ? 0 : v;
}

int32_t SmallInt_Hani(int32_t v)
{
    if (v >= 32767)
        return 0;
    return v <= -32768 ? -32768 : v;
}

int32_t Word_Hani(int32_t v)
{
    if (v >= 65535)
        return 65535;
    return v <= 0 ? 0 : v;
}
