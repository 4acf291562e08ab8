#include "ui/calc_sheet_service.h"

#include "calccore/calc_sheet.h"
#include "canvas/canvas_services.h"
#include "canvas/slots/text_slots.h"
#include "platform/message_box.h"

namespace ui {

void InstallCalculationSheet(CanvasServices& services)
{
    services.text().Tprogcalc_calc = [](const QStringList& sheet, int ketasu, int marume,
                                        QStringList& results, bool& ng) {
        calccore::Tprogcalc calc([](const QString& notice) { platform::ShowMessage(notice); });
        if (!calc.calc(sheet, ketasu, marume)) {
            platform::ShowMessage(calc.StopMessage());
            return false;
        }
        results = calc.kekalist();
        ng = calc.NG_Han();
        return true;
    };
}

} // namespace ui
