#include "ui/calc_sheet_service.h"

#include "calccore/calc_sheet.h"
#include "canvas/canvas_services.h"
#include "canvas/slots/text_slots.h"
#include "platform/message_box.h"

#include <QTimer>

namespace ui {

namespace {

// The texts are out of the drawing while the sheet runs: what it tells is
// shown once they are back on the screen.
void ShowWhenTheTextsAreBack(const QString& message)
{
    QTimer::singleShot(0, [message] { platform::ShowMessage(message); });
}

} // namespace

void InstallCalculationSheet(CanvasServices& services)
{
    services.text().Tprogcalc_calc = [](const QStringList& sheet, int ketasu, int marume,
                                        QStringList& results, bool& ng) {
        calccore::Tprogcalc calc(ShowWhenTheTextsAreBack);
        if (!calc.calc(sheet, ketasu, marume)) {
            ShowWhenTheTextsAreBack(calc.StopMessage());
            return false;
        }
        results = calc.kekalist();
        ng = calc.NG_Han();
        return true;
    };
}

} // namespace ui
