#pragma once
// TFmtate6 "建具": the fitting panel's "作成" dialog. Its one page "入力" shows
// a drawing canvas of its own and a grid of values; OK and "ｷｬﾝｾﾙ" both close
// it, and nothing is taken from or given back to the drawing.
//
//     ui::TFmtate6 d(panel, mainCanvas);
//     d.PlaceBy(mainWindow, panelAreaWidth);
//     d.exec();

#include <QDialog>

#include <memory>

class QPushButton;
class QTabWidget;
class TCtrlGrid;
class TcadBox;

namespace ui {

class CanvasWidget;

class TFmtate6 : public QDialog {
    Q_OBJECT
public:
    // The canvas of the dialog draws as `mainCanvas` does (its back end).
    TFmtate6(QWidget* owner, const TcadBox& mainCanvas);
    ~TFmtate6() override;

    // Left edge at the main window's left plus the width of its panel area
    // plus 10, top 80 pixels below the main window's top.
    void PlaceBy(const QWidget* mainWindow, int panelAreaWidth);

    QTabWidget* PageControl1;
    CanvasWidget* tateBox1;
    TCtrlGrid* CtrlGrid1;
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "ｷｬﾝｾﾙ"

    // The canvas shown in tateBox1.
    TcadBox& Canvas() { return *canvas_; }

private:
    std::unique_ptr<TcadBox> canvas_;
};

} // namespace ui
