// Tabulations that give one value or one column each: the total length of
// the picked lines and of the picked circles and arcs, the columns of the
// table calculator, the load centroid of numbers written in texts, and the
// values of formula texts.

#include "commands/area/tabulation_object.h"

#include "kernel/expr/formula_calc.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/text/jtext_utils.h"
#include "model/main_settings_records.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The total stands left of the origin, its unit right of it.
constexpr uint8_t kTotalAnchor = 3;
constexpr uint8_t kUnitAnchor = 8;
constexpr double kUnitGap = 1.0;

// A circle whose flattening differs from 1 by this or more is an ellipse.
constexpr double kTotalCircleFlattening = 0.0001;

void TabulationMessage(const QString& text)
{
    platform::MessageDlg(text, platform::MsgKind::Information, platform::MbOK);
}

} // namespace

void TKaberyouobj::SentyouGoukei()
{
    HyouStrData.clear();
    HyouData.clear();
    double L = 0;
    for (const Rdata& d : SyukeiData)
        L += PointDistance(d.x1 * scale, d.y1 * scale, d.x2 * scale, d.y2 * scale);
    HyouText(Format(QStringLiteral("%3.4f"), L / 1000), kTotalAnchor, 0, 0);
    HyouText(Format(QStringLiteral("%s"), QStringLiteral("m")), kUnitAnchor, kUnitGap, 0);
}

void TKaberyouobj::EnsyuuGoukei()
{
    HyouStrData.clear();
    HyouData.clear();
    double L = 0;
    for (const Rdata& d : SyukeiData) {
        if (!(std::fabs(d.henpei - 1) < kTotalCircleFlattening)) {
            TabulationMessage(QStringLiteral(u"楕円は計算できません！"));
            continue;
        }
        const double a = d.kaisikaku, b = d.syurokaku;
        const double full = 2 * std::numbers::pi * d.r * scale;
        if ((a == 0 && b == 0) || std::fabs(a - b) == 360) {
            L += full;
            continue;
        }
        double sweep = b - a;
        if (sweep <= 0)
            sweep += 360;
        L += sweep / 360 * full;
    }
    HyouText(Format(QStringLiteral("%.10g"), L / 1000), kTotalAnchor, 0, 0);
    HyouText(Format(QStringLiteral("%s"), QStringLiteral("m")), kUnitAnchor, kUnitGap, 0);
}

void TKaberyouobj::HyouKeisan(const QStringList& _StrList)
{
    HyouStrData.clear();
    HyouData.clear();
    if (_StrList.isEmpty())
        return;
    const QString separator = QStringLiteral("/");
    // The sections after the first line, each ended by a "/" line.
    std::vector<std::vector<QString>> sections(1);
    for (qsizetype i = 1; i < _StrList.size() && sections.size() <= 3; ++i) {
        if (_StrList[i] == separator)
            sections.emplace_back();
        else
            sections.back().push_back(_StrList[i]);
    }
    // Results only: the third section alone, in the first column.
    const bool all = _StrList.front() == separator;
    const size_t first = all ? 0 : 2;
    for (size_t k = first; k < 3 && k < sections.size(); ++k) {
        const double x = static_cast<double>(k - first) * MemoSettei.x_pitch;
        for (size_t i = 0; i < sections[k].size(); ++i) {
            const QString s = Format(QStringLiteral("%s"), sections[k][i]);
            const double y = -static_cast<double>(i) * MemoSettei.y_pitch;
            HyouData.push_back(
                HyouMozi_Set2(Str_No, static_cast<int32_t>(HyouStrData.size()), s, 0, x, y));
            HyouStrData.append(s);
        }
    }
}

void TKaberyouobj::KajyuJyusin(const QStringList& _StrList)
{
    HyouStrData.clear();
    HyouData.clear();
    Data.clear();
    double W = 0, SXr = 0, SYr = 0, SX = 0, SY = 0;
    for (const Rdata& t : SyukeiData) {
        QString s = Trim(ToHalfWidth(_StrList.value(t.s)));
        s.remove(u',');
        double w = 0;
        if (!TryStrToFloat(s, w) || w == 0)
            continue;
        W += w;
        SXr += w * t.mx1 * scale;
        SYr += w * t.my1 * scale;
        SX += w * t.mx1;
        SY += w * t.my1;
    }
    if (W == 0)
        return;
    ResultText(Format(QStringLiteral("X:%g;Y:%g"), SXr / W, SYr / W), SX / W, SY / W);
}

void TKaberyouobj::SusikiHyou(const QStringList& _StrList)
{
    HyouStrData.clear();
    HyouData.clear();
    double top = -10000.0;
    for (const Rdata& t : SyukeiData)
        top = std::max(top, t.my1);
    const bool free = RFirstData22.susiki_haichi == 1;
    const kernel::TGPcalc calc;
    bool refused = false;
    for (const Rdata& t : SyukeiData) {
        const kernel::FormulaResult v = calc.Evaluate(_StrList.value(t.s));
        // A 0 in the result's decimals would read as a real result.
        if (!v.valid()) {
            refused = true;
            continue;
        }
        const QString s = MarumeStr(RFirstData22.susiki_tanni, RFirstData22.susiki_Marume, v.value);
        HyouData.push_back(HyouMozi_Set2(t.no, static_cast<int32_t>(HyouStrData.size()), s,
                                         t.kakudo, 0, free ? t.my1 - top : t.my1));
        HyouStrData.append(s);
    }
    if (refused)
        TabulationMessage(QStringLiteral(u"計算できない数式は出力していません。"));
}
