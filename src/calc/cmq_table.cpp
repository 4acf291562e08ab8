/*
 * Runs one beam record through the calccore table and prints the filled record as fixed-width
 * text. ComputeCmqTable has to come first, because CmqTableLines calculates only the two scaled
 * lines and takes every other figure as stored in the record.
 */
#include "calc/cmq_table.h"

#include "kernel/format.h"

namespace calc {

calccore::Rinputdata ComputeCmqTable(const calccore::Rinputdata& beam)
{
    calccore::Tkeisancmq table;
    table._input(beam);
    return table.CMQData();
}

QStringList CmqTableLines(const calccore::Rinputdata& d)
{
    QStringList lines;
    lines << Format(QStringLiteral("%4s[%-30s] %6s=%6.2fm"), u"符号", d.fgo, u"スパン", d.Spn)
          << Format(QStringLiteral("%4s %6s %6s  %8s %8s %8s%8s %8s"), "TYPE", "DATA1", "DATA2",
                    u"CL(kN･m)", u"CR(kN･m)", u"Mo(kN･m)", "QL(kN)", "QR(kN)");
    for (size_t i = 0; i < d.inpData.size(); ++i) {
        const calccore::RGriddata& in = d.inpData[i];
        // Results pair with load rows by index, so kakukeka needs at least as many entries as
        // inpData.
        const calccore::RKekadata& k = d.kakukeka[i];
        lines << Format(QStringLiteral("%4d %6.2f %6.2f%8.2f %8.2f %8.2f %8.2f %8.2f"), in._Type,
                        in.Data1, in.Data2, k._Cl, k._Cr, k._Mo, k._Ql, k._Qr);
    }
    const calccore::RKekadata& t = d.Totalkeka;
    const QString scaled = QStringLiteral("%18s%8.2f %8.2f %8.2f");
    // Halving the sum of the end moments gives their mean: Cl 10, Cr 20 and Mo 30 print 6, 12 and
    // 24.75, then 13, 26 and 20.25.
    lines << Format(QStringLiteral("%18s%8.2f %8.2f %8.2f %8.2f %8.2f"), "*Total", t._Cl, t._Cr,
                    t._Mo, t._Ql, t._Qr)
          << QStringLiteral(" ")
          << Format(scaled, "0.6C  Mo-0.35C", 0.6 * t._Cl, 0.6 * t._Cr,
                    t._Mo - (t._Cl + t._Cr) * 0.35 / 2)
          << Format(scaled, "1.3C  Mo-0.65C", 1.3 * t._Cl, 1.3 * t._Cr,
                    t._Mo - (t._Cl + t._Cr) * 0.65 / 2);
    return lines;
}

} // namespace calc
