#pragma once
// A command panel's test bench: a canvas with every command family, 200 by
// 100 pixels at one pixel per millimetre, that posts its notices to a bus of
// its own, the remembered tools and the box-history store the panel is
// built with.

#include "widget_app.h"

#include "canvas/tcadbox.h"
#include "commands/register_all_families.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/store_fixtures.h"
#include "model/tdrawinp.h"
#include "support/canvas_view.h"
#include "support/canvas_with_bus.h"
#include "ui/dialogs/base_point_picker.h"
#include "ui/mainwindow/box_history_store.h"
#include "ui/panels/panel_popups.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace uitest {

// Pop-ups that answer the base-point picker from a script and record what
// it was opened with; no keypad, no command list.
class ScriptedBasePointPopups : public ui::PanelPopups {
public:
    int kitenAnswer = 0;
    double angleAnswer = ui::NoAngleChosen;
    int basePointCalls = 0;
    int kitenSeen = -1;
    bool withAngleSeen = false;

    bool Keypad(QPoint, QString&) override { return false; }
    int CommandList(QPoint, int) override { return -1; }
    double BasePoint(QWidget*, QPoint, int& kitenNo, bool withAngle) override
    {
        ++basePointCalls;
        kitenSeen = kitenNo;
        withAngleSeen = withAngle;
        kitenNo = kitenAnswer;
        return angleAnswer;
    }

    // The batch text correction: the lists it was opened with; `correct`
    // edits the list and tells whether it closed with "OK" (none: cancelled).
    std::vector<QStringList> correctionLists;
    std::function<bool(QStringList&)> correct;
    bool BatchTextCorrection(QWidget*, TcadBox&, LayerBarState&, QStringList& texts) override
    {
        correctionLists.push_back(texts);
        return correct && correct(texts);
    }
    // The text conversion: this answer, counting the calls.
    TextConversion conversionAnswer;
    int conversionCalls = 0;
    TextConversion TextConversionChoice(QWidget*) override
    {
        ++conversionCalls;
        return conversionAnswer;
    }

    // The figure browsers: each records the folder it was opened in, moves
    // to `browserFolder` when that is set (as the user's tree would), and
    // answers as scripted.
    QString browserFolder;
    std::vector<QString> browserFoldersSeen;
    QString jwFigureAnswer;
    FittingChoice fittingAnswer;
    OwnFigureChoice ownFigureAnswer;
    LineSymbolChoice lineSymbolAnswer;
    std::vector<QRect> lineSymbolPlaces;
    QString JwFigureFile(QWidget*, const TcadBox&, QString& folder) override
    {
        browsed(folder);
        return jwFigureAnswer;
    }
    FittingChoice JwFittingEntry(QWidget*, const TcadBox&, QString& folder) override
    {
        browsed(folder);
        return fittingAnswer;
    }
    OwnFigureChoice OwnFigureFile(QWidget*, const TcadBox&, QString& folder,
                                  const ui::StockReadingFields&, bool) override
    {
        browsed(folder);
        return ownFigureAnswer;
    }
    LineSymbolChoice LineSymbolEntry(QWidget*, const TcadBox&, const QRect& place) override
    {
        lineSymbolPlaces.push_back(place);
        return lineSymbolAnswer;
    }

private:
    void browsed(QString& folder)
    {
        browserFoldersSeen.push_back(folder);
        if (!browserFolder.isEmpty())
            folder = browserFolder;
    }
};

// Pop-ups that also answer a panel's menu and the mirror and rotation
// pop-up from a script (which writes its choice into the canvas as the
// program's own does), counting the calls.
class ScriptedPlacementPopups : public ScriptedBasePointPopups {
public:
    // The figure panel's parametric figure dialogs: the answers given, the
    // folder the browser was opened in, the calls.
    ParametricFigureChoice parametricAnswer;
    QString parametricFolderSeen;
    bool parametricSettingsAnswer = false, reentryAnswer = false;
    QString stepAnswer;
    int parametricCalls = 0, parametricSettingsCalls = 0, reentryCalls = 0, stepCalls = 0;
    ParametricFigureChoice ParametricFigure(QWidget*, TcadBox&, const QString& folder, uint16_t&,
                                            bool) override
    {
        ++parametricCalls;
        parametricFolderSeen = folder;
        return parametricAnswer;
    }
    bool ParametricSettings(QWidget*, const TcadBox&, QPoint, ui::henset_data&, bool) override
    {
        ++parametricSettingsCalls;
        return parametricSettingsAnswer;
    }
    bool ParameterReentry(QWidget*, TcadBox&, QStringList&, bool) override
    {
        ++reentryCalls;
        return reentryAnswer;
    }
    QString ParameterStep(QWidget*, TcadBox&, QStringList&, bool, const QString&) override
    {
        ++stepCalls;
        return stepAnswer;
    }

    int menuAnswer = -1;
    int menuCalls = 0;
    MirrorChoice mirrorAnswer{-100, -100, -100};
    int mirrorCalls = 0;

    int Menu(QPoint, std::span<const ui::PopupItem>, int) override
    {
        ++menuCalls;
        return menuAnswer;
    }
    MirrorChoice MirrorRotation(QWidget*, TcadBox& canvas, QPoint) override
    {
        ++mirrorCalls;
        if (mirrorAnswer.keka_x >= -90) {
            canvas.SunPo.b_x = mirrorAnswer.keka_x;
            canvas.SunPo.b_y = mirrorAnswer.keka_y;
        }
        if (mirrorAnswer.keka_kakudo != -100)
            canvas.SunPo.H_kakudo = mirrorAnswer.keka_kakudo;
        return mirrorAnswer;
    }
};

class PanelCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWidgetApp());
        register_all_families(canvas.registry, canvas.services);
        canvas.MakeCanvas([](const QString&, int) {});
        box().Fmessage_name = QStringLiteral("TFRycad1");
        box().Resize(200, 100);
        canvastest::SetView(box(), 1, 1, 0, 0);
        kioku.fill(0);
    }

    TcadBox& box() { return *canvas.box; }

    // The box's text replaced by typing, Enter, the right click on its edit.
    static void type(QComboBox* b, const QString& text)
    {
        b->lineEdit()->selectAll();
        QTest::keyClicks(b->lineEdit(), text);
    }
    static void enter(QComboBox* b) { QTest::keyClick(b->lineEdit(), Qt::Key_Return); }
    static void rightClick(QComboBox* b)
    {
        const QPoint at(3, 3);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, b->lineEdit()->mapToGlobal(at));
        QApplication::sendEvent(b->lineEdit(), &e);
    }
    // The wheel turned at the panel with the cursor over the tool bar `bar`.
    static void wheelOver(QWidget& panel, QWidget& bar, int delta)
    {
        QWheelEvent e(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &e);
    }
    int32_t figures() { return box().MyDraw1->Fdata.Count(); }
    // A line of `length` millimetres from (x, y) at `degrees`, in the
    // drawing and in the view's draw list (the picks walk that list).
    void lineAt(double x, double y, double length, double degrees)
    {
        const double a = degrees * kDegToRad;
        Tdrawinp& drawing = *box().MyDraw1;
        drawing.BeginOperation();
        drawing.data_add(storetest::Line(x, y, x + length * std::cos(a), y + length * std::sin(a)));
        drawing.sakugaahan_kei(box().left_x, box().left_y, box().Right_x, box().Right_y,
                               box().Fbairitu, false);
    }

    // The canvas posts `n`; the panel hears it.
    void notice(int n)
    {
        box().PostNotification(n);
        canvas.bus->flush();
    }

    // A left click at the pixel, its notices handed over.
    void click(int x, int y)
    {
        box().MouseDown(MouseButton::Left, ShiftState(ssLeft), x, y);
        box().MouseUp(MouseButton::Left, ShiftState(), x, y);
        canvas.bus->flush();
    }

    canvastest::CanvasWithBus canvas;
    ui::BoxHistoryStore store;
    RFrameKioku kioku{};
};

} // namespace uitest
