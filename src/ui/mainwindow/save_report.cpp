// The report of the last saves on the message line and in its window.

#include "ui/dialogs/save_report_dialog.h"
#include "ui/mainwindow/main_window.h"

#include <QToolButton>

namespace ui {

// Keeps the non-empty reports in place of the earlier ones and derives their sentence: three
// reports, one of them empty, give the count 2. Sentence and button visibility must be set before
// LayoutStatusPanels, which measures both. OpenSaveReport later shows the kept list modally.
void TFRycad1::ShowSaveReport(std::vector<model::SaveReport> reports)
{
    std::erase_if(reports, [](const model::SaveReport& r) { return r.empty(); });
    saveReports_ = std::move(reports);
    saveReportSentence_ = saveReports_.empty()      ? QString()
                          : saveReports_.size() == 1 ? saveReports_.front().sentence()
                                                     : QStringLiteral("書き出せなかった内容のあるファイル %1 件（保存の報告）")
                                                           .arg(saveReports_.size());
    if (saveReportButton_)
        saveReportButton_->setVisible(!saveReports_.empty());
    LayoutStatusPanels();
    if (!saveReports_.empty())
        ShowFileNote(saveReportSentence_);
}

void TFRycad1::OpenSaveReport()
{
    // With nothing kept, no window opens.
    if (saveReports_.empty())
        return;
    SaveReportWindow window(this, saveReports_);
    window.exec();
}

} // namespace ui
