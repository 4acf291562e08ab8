#pragma once
// "保存の報告": what the files of the last save, or of the last batch
// conversion, lack of what their drawings' files held, or hold in another
// form, file by file in the user's words, and where each file saved over
// was kept. A list that scrolls, so that a partner's file that names a
// great deal still fits a small screen with its button.
//
//     ui::SaveReportWindow w(owner, reports);
//     w.exec();

#include "model/file_inventory.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace ui {

class SaveReportWindow : public QDialog {
    Q_OBJECT
public:
    SaveReportWindow(QWidget* owner, const std::vector<model::SaveReport>& reports);

    // The lines the window lists: for each file its name, what it lacks,
    // each on a line of its own, and where the file saved over was kept.
    static QStringList Lines(const std::vector<model::SaveReport>& reports);

    QPlainTextEdit* List;
    QPushButton* CloseButton;
};

} // namespace ui
