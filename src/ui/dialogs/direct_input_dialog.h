#pragma once
// TFinput1 "直接入力": one line of text, with buttons that turn it to full or
// half width and ASCII letters to lower or upper case. OK hands the text
// back in Finpmozi; "ｷｬﾝｾﾙ" leaves Finpmozi as the opener set it. The fitting
// panel edits the letter of a numbering button with it.
//
//     ui::TFinput1 d(panel);
//     d.Finpmozi = letterButton->text();
//     d.PlaceAt(QCursor::pos(), panelTopOnScreen);
//     d.exec();
//     if (!d.Finpmozi.isEmpty()) letterButton->setText(d.Finpmozi);

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace ui {

// The ASCII letters of a text in lower or upper case; everything else as it
// stands.
QString AsciiLower(const QString& text);
QString AsciiUpper(const QString& text);

class TFinput1 : public QDialog {
    Q_OBJECT
public:
    explicit TFinput1(QWidget* owner = nullptr);

    // Left edge two thirds of its width left of the cursor, top 74 pixels
    // below `panelTop` (screen).
    void PlaceAt(QPoint cursor, int panelTop);

    // "半角→全角", "全角→半角", "大文字→小文字", "小文字→大文字": the whole text
    // converted (any length) and selected.
    void ToFullClick();
    void ToHalfClick();
    void ToLowerClick();
    void ToUpperClick();
    void Button1Click(); // "OK": the text into Finpmozi
    void Button2Click(); // "ｷｬﾝｾﾙ"

    QString Finpmozi; // in and out

    QComboBox* ComboBox1;
    QPushButton* Button1; // "OK", Enter
    QPushButton* Button2; // "ｷｬﾝｾﾙ", Esc
    QPushButton* FullButton;
    QPushButton* HalfButton;
    QPushButton* LowerButton;
    QPushButton* UpperButton;

    void reject() override { Button2Click(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Convert(QString (*convert)(const QString&));
};

} // namespace ui
