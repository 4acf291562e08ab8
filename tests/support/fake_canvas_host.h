#pragma once
// A window for a canvas under test: records what the canvas asks of it.

#include "canvas/canvas_host.h"

#include <QRegion>

#include <vector>

class FakeCanvasHost : public CanvasHost {
public:
    QRegion invalidated;
    int invalidateAllCount = 0;
    std::vector<QString> hints;
    std::vector<HintBox> hintBoxes; // the sized hint boxes, in order
    int hideHintCount = 0;
    std::vector<QString> statuses; // the status texts shown, in order
    int cursorShape = 0;
    QPoint cursorPos{100, 200};
    platform::InputProbe* probe = nullptr;

    void invalidate(const QRegion& region) override { invalidated += region; }
    void invalidateAll() override { ++invalidateAllCount; }
    void showHint(const QString& text, const QPoint&) override { hints.push_back(text); }
    void showHint(const HintBox& box) override
    {
        hints.push_back(box.text);
        hintBoxes.push_back(box);
    }
    void hideHint() override { ++hideHintCount; }
    void showStatus(const QString& text) override { statuses.push_back(text); }
    void setCursorShape(int number) override { cursorShape = number; }
    QPoint cursorScreenPos() const override { return cursorPos; }
    platform::InputProbe* inputProbe() override { return probe; }
    double logicalDpiX() const override { return 96.0; }
};
