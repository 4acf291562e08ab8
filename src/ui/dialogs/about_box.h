#pragma once
// TAboutBox "バージョン情報": the program's name, version and build, and a
// calendar page with the year of the Japanese era. A double-click on the
// white panel shows the memory check of the drawing store.
//
//     ui::TAboutBox d(owner, [&] { canvas.Data_kakunin(); });
//     d.move(x, y);
//     d.exec();

#include <QDate>
#include <QDialog>
#include <QFrame>

#include <functional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {

// The white panel; it tells of its double-clicks.
class TAboutPanel : public QFrame {
    Q_OBJECT
public:
    explicit TAboutPanel(QWidget* parent);
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // `dataCheck`: the canvas's Data_kakunin; `today`: the calendar's day.
    TAboutBox(QWidget* owner, std::function<void()> dataCheck,
              QDate today = QDate::currentDate());

    // "unicode  %d bit版" with the build's pointer width.
    static QString BuildLine();
    // "今年は令和%2d年です" for the year.
    static QString EraYearLine(int year);

    QTabWidget* PageControl1;
    TAboutPanel* Panel2;
    QLabel* Label1; // the build line
    QLabel* Label2; // the year line
    QCalendarWidget* MonthCalendar1;
    QPushButton* OKButton;

private:
    void Panel2DblClick();
    std::function<void()> dataCheck_;
};

} // namespace ui
