#include "ui/dialogs/save_report_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

QStringList SaveReportWindow::Lines(const std::vector<model::SaveReport>& reports)
{
    QStringList lines;
    for (const model::SaveReport& r : reports) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QStringLiteral("%1 に書き出せなかった内容:").arg(QFileInfo(r.file).fileName());
        for (const QString& line : r.inventory.lines())
            lines << QStringLiteral("　・") + line;
        if (!r.previousCopy.isEmpty())
            lines << (r.copyFromOutside
                          ? QStringLiteral("　ほかのプログラムが書いた元のファイルは %1 に残してあります。")
                          : QStringLiteral("　保存する前のファイルは %1 に残してあります。"))
                         .arg(QFileInfo(r.previousCopy).fileName());
    }
    return lines;
}

SaveReportWindow::SaveReportWindow(QWidget* owner, const std::vector<model::SaveReport>& reports)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("保存の報告"));
    auto* heading = new QLabel(
        QStringLiteral("保存したファイルにない内容、ほかの形で書き出した内容です。図面には残っています。"), this);
    heading->setWordWrap(true);
    List = new QPlainTextEdit(this);
    List->setReadOnly(true);
    List->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    List->setPlainText(Lines(reports).join(u'\n'));
    auto* buttons = new QDialogButtonBox(this);
    CloseButton = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(List, 1);
    layout->addWidget(buttons);
    // Within a screen of 800 x 600 with the window's frame.
    resize(600, 400);
}

} // namespace ui
