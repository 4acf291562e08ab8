#pragma once
// Tfontmei "ﾌｫﾝﾄ選択": picks the face name of an installed screen font. The
// faces for vertical writing (their names carry "@" or "＠") are not
// offered.
//
//     ui::Tfontmei d(owner);
//     d.exec();
//     if (d.handan) use(d.Fontnamae);

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace ui {

// `families` without every name that contains "@" or "＠", order kept.
QStringList FontNamesForPicking(const QStringList& families);

class Tfontmei : public QDialog {
    Q_OBJECT
public:
    // The list holds the installed font families, filtered.
    explicit Tfontmei(QWidget* owner);

    // "OK": with an entry selected, Fontnamae := the entry, handan := true,
    // closed; without a selection nothing happens.
    void Button1Click();
    // "ｷｬﾝｾﾙ": handan := false, closed.
    void Button2Click();

    QString Fontnamae;   // the chosen face name
    bool handan = false; // a face was chosen with OK

    QListWidget* ListBox1;
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace ui
