// TEXT, MTEXT, ATTRIB and ATTDEF: a text's string, size and where it stands
// at its points. An MTEXT's paragraphs are broken into lines that fit its
// column; an attribute is drawn unless invisible; an attribute definition
// only where constant, or, outside blocks, as its tag. An MTEXT's points and
// direction are the world's; one seen from below, as a mirror writes it,
// is drawn as a text of that plane is.

#include "exchange/dxf/dxf_kinds.h"

#include "canvas/text_extent.h"
#include "exchange/dxf/dxf_mtext_columns.h"
#include "exchange/dxf/dxf_ocs.h"
#include "exchange/dxf/dxf_text.h"
#include "exchange/dxf/dxf_text_placement.h"
#include "kernel/geometry/points.h"
#include "kernel/strings.h"
#include "model/file_inventory.h"

#include <cmath>
#include <limits>
#include <optional>

namespace dxf {

namespace {

enum class TextKind { Text, MText, Attrib, Attdef };

class TextReader final : public EntityReader {
public:
    explicit TextReader(TextKind kind) : kind_(kind) {}
    void Start(EntityScan&) override
    {
        if (kind_ == TextKind::Attdef)
            tag_.clear();
        angle_ = 0;
        byDirection_ = true;
        normalX_ = normalY_ = 0;
        normalZ_ = 1;
        vertical_ = false;
        widthFactor_ = 1;
        slant_ = 0;
        flags_ = 0;
        chunks_.clear();
        string_.clear();
        hasAlignPoint_ = embedded_ = false;
        alignH_ = alignV_ = generation_ = 0;
        attachment_ = 1;
        columnWidth_ = 0;
        lineSpacing_ = 1;
        columns_ = {};
    }
    bool Pair(EntityScan& s) override
    {
        if (placementPair(s))
            return true;
        const bool mtext = kind_ == TextKind::MText;
        switch (s.code) {
        case 10: s.x = s.number(0); return true;
        case 20: s.y = s.number(0); return true;
        case 11:
            if (mtext)
                dirX_ = s.number(0);
            return true;
        case 21:
            if (mtext) {
                dirY_ = s.number(0);
                angle_ = VectorAngleDeg(0, 0, dirX_, dirY_);
                byDirection_ = true;
            }
            return true;
        case 40: s.h = s.number(2.5); return true;
        case 41:
            (mtext ? columnWidth_ : widthFactor_) = s.number(mtext ? 0 : 1);
            return true;
        case 44:
            if (mtext)
                lineSpacing_ = s.number(1);
            return true;
        case 50:
            angle_ = s.number(0);
            byDirection_ = false;
            return true;
        case 51:
            if (!mtext)
                slant_ = s.number(0);
            return true;
        case 210:
        case 220:
        case 230:
            // A TEXT's plane is read as every kind's of a plane of its own.
            if (!mtext)
                return false;
            (s.code == 210 ? normalX_ : s.code == 220 ? normalY_ : normalZ_) = s.number(s.code == 230 ? 1 : 0);
            return true;
        case 70:
            if (kind_ == TextKind::Attrib || kind_ == TextKind::Attdef)
                flags_ = s.integer(0);
            return true;
        case 1:
            // The chunks of a long text join as they stand.
            string_ = s.text(chunks_.isEmpty() ? s.v : s.raw);
            return true;
        case 3:
            if (mtext)
                chunks_ += s.text(s.raw);
            return true;
        case 7:
            if (!mtext)
                vertical_ = Is(s.v, "TATEGAKI");
            return true;
        case 2:
            if (kind_ == TextKind::Attdef && s.stage.intoBlock < 0)
                tag_ = s.text(s.v);
            return true;
        default: return false;
        }
    }
    void Finish(EntityScan& s) override
    {
        const uint8_t pen = s.stage.attributes->col;
        switch (kind_) {
        case TextKind::Text:
        case TextKind::MText:
            add(s, kind_ == TextKind::MText, pen);
            break;
        case TextKind::Attrib:
            // A value shown goes back as a plain text; one hidden not at all.
            if ((flags_ & 1) == 0)
                add(s, false, pen);
            if (s.stage.onModel())
                ++((flags_ & 1) == 0 ? s.stage.lacks.heldAs[int(model::Lack::AttributesAsTexts)]
                                     : s.stage.lacks.attributesHidden);
            break;
        case TextKind::Attdef:
            if (s.stage.intoBlock < 0 && (flags_ & 2) == 0) {
                // Outside blocks, a definition that is not constant shows its tag.
                string_ = tag_;
                add(s, false, pen);
            } else if ((flags_ & 3) == 2) {
                // Only a constant attribute is drawn from its definition; the
                // others are drawn from the values their insertions carry.
                add(s, false, pen);
            }
            break;
        }
    }

    // A note's text, as an MTEXT of its own place, height and column.
    void AddNote(EntityScan& s, const AnnotationText& t, uint8_t pen)
    {
        Start(s);
        s.x = t.at.x;
        s.y = t.at.y;
        s.h = t.height;
        angle_ = t.angle;
        columnWidth_ = t.width;
        lineSpacing_ = t.lineSpacing;
        attachment_ = t.attachment;
        string_ = s.text(t.string);
        add(s, true, pen);
    }

private:
    // A pair of where a text stands: a TEXT's alignment point and groups
    // 72, 73 (74 of an attribute) and 71, an MTEXT's attachment point; from
    // an MTEXT's embedded object on, the pairs are that object's, not the
    // text's.
    bool placementPair(EntityScan& s)
    {
        const int code = s.code;
        if (kind_ == TextKind::MText) {
            constexpr double none = std::numeric_limits<double>::quiet_NaN();
            if (code >= 1000) {
                columns_.xdataPair(code, s.v, s.number(none));
                return true;
            }
            embedded_ = embedded_ || code == 101;
            if (embedded_) {
                columns_.embeddedPair(code, s.number(none));
                return true;
            }
            if (code == 71)
                attachment_ = s.integer(1);
            return code == 71;
        }
        const bool attribute = kind_ == TextKind::Attrib || kind_ == TextKind::Attdef;
        switch (code) {
        case 11: alignX_ = s.number(0); hasAlignPoint_ = true; return true;
        case 21: alignY_ = s.number(0); hasAlignPoint_ = true; return true;
        case 71: generation_ = s.integer(0); return true;
        case 72: alignH_ = s.integer(0); return true;
        case 73:
        case 74:
            if (code == (attribute ? 74 : 73))
                alignV_ = s.integer(0);
            return true;
        default: return false;
        }
    }

    // The text's lines as figures of pen `pen`. A TEXT's width is its height
    // times its width factor; an MTEXT's group 41 is the width of its
    // column, no size of its characters: its paragraphs are broken into
    // lines that fit the column, as wide as this program draws them, each
    // character as wide as the height (a half-width one half as wide).
    void add(EntityScan& s, bool mtext, uint8_t pen)
    {
        FigureStage& st = s.stage;
        const double h = s.h;
        if (!AllFinite({h, s.x, s.y, angle_}))
            return;
        // An MTEXT seen from below is made in the axes of that plane, whose
        // x runs against the world's, and put onto the plan from there: its
        // point and direction come into those axes, a rotation is of them.
        PlanMap plane;
        const bool fromBelow = mtext && PlanOfNormal(normalX_, normalY_, normalZ_, plane) && plane.mirror;
        const double x = fromBelow ? -s.x : s.x, y = s.y;
        const double angle = fromBelow && byDirection_ ? AngleNormalize(180 - angle_) : angle_;
        std::optional<Placement> mirror;
        const Placement* const toPlan = st.toPlan;
        if (fromBelow)
            st.toPlan = &mirror.emplace(Placement::OnPlan(plane, 0));
        // An MTEXT's lines are as wide as their width codes make them.
        const double factor = mtext ? 1 : widthFactor_;
        const auto runWidth = [&](const QString& run) {
            return MeasureText(s.measures, run, s.oneMillimetre, false).length * h;
        };
        const MTextColumns columns = mtext ? columns_.columns() : MTextColumns{};
        const std::vector<MTextLine> lines =
            !mtext ? std::vector<MTextLine>{TextLine(string_, h)}
                   : MTextLines(chunks_ + string_, h, std::isfinite(columnWidth_) ? columnWidth_ : 0, runWidth,
                                columns.count);
        const MTextLinePlaces places = PlaceMTextLines(lines, mtext ? LineSpacingFactor(lineSpacing_) : 1, columns.step);
        const double below = places.below;
        // A paragraph aligned otherwise than the attachment point stands in
        // the column: the one the file gives, or as wide as the longest line
        // without one.
        double column = std::isfinite(columnWidth_) && columnWidth_ > 0 ? columnWidth_ : 0;
        const TextPlacing placing =
            TextPlacingOf(mtext, x, y, hasAlignPoint_ ? Tpointdbl{alignX_, alignY_} : Tpointdbl{x, y}, alignH_,
                          alignV_, generation_, attachment_);
        if (mtext && column == 0)
            for (const MTextLine& l : lines)
                if (l.alignment >= 0 && l.alignment != placing.align.horizontal) {
                    for (const MTextLine& m : lines)
                        column = std::max(column,
                                          h > 0 ? runWidth(Trim(m.text)) * (m.height / h) * m.widthFactor : 0);
                    break;
                }
        bool added = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            const QString text = !mtext ? lines[i].text : Trim(lines[i].text);
            if (text.isEmpty())
                continue;
            Rdata d = st.record(DrMozi, 0, pen);
            d.mx1 = placing.at.x;
            d.my1 = placing.at.y;
            d.mx2 = placing.second.x;
            d.my2 = placing.second.y;
            if (i > 0) {
                const Tpointdbl top = QuarterExactPoint(placing.at.x, placing.at.y, angle, places.along[i]);
                PolarPoint(d.mx1, d.my1, angle - 90, places.down[i], top.x, top.y);
            }
            d.kakudo = angle;
            d.y_t = vertical_ ? YtVertical : 0;
            d.s = static_cast<int32_t>(st.texts.size());
            if (!FiniteFigure(d))
                continue;
            st.texts.append(text);
            st.textStrokes.Note(d.s, lines[i], text, mtext);
            TextAlignment align = placing.align;
            align.slant = std::isfinite(slant_) ? slant_ : 0;
            const double lh = lines[i].height;
            if (mtext && lh > 0 && std::isfinite(lh)) {
                align.paragraph = lines[i].alignment;
                align.column = column / lh;
                align.below = below / lh;
                align.firstHeight = lines.front().height / lh;
            }
            st.add(d, lh, mtext ? lines[i].widthFactor : factor, align);
            added = true;
        }
        // A text with nothing to show still claims the style of its size.
        if (!added) {
            Rdata d = st.record(DrMozi, 0, pen);
            d.s = -1;
            st.add(d, h, factor);
        }
        st.toPlan = toPlan;
    }

    TextKind kind_;
    double angle_ = 0, widthFactor_ = 1, slant_ = 0, dirX_ = 0, dirY_ = 0;
    // Whether an MTEXT's angle is of its direction (or the world's x, where
    // it gives neither) rather than its rotation; its plane's normal.
    bool byDirection_ = true;
    double normalX_ = 0, normalY_ = 0, normalZ_ = 1;
    bool vertical_ = false;
    int32_t flags_ = 0; // an attribute's: 1 invisible, 2 constant
    QString chunks_, string_, tag_;
    double alignX_ = 0, alignY_ = 0;
    bool hasAlignPoint_ = false, embedded_ = false;
    int32_t alignH_ = 0, alignV_ = 0, generation_ = 0, attachment_ = 1;
    // An MTEXT's column width (0: its paragraphs are not wrapped) and the
    // factor of its line spacing; its columns side by side.
    double columnWidth_ = 0, lineSpacing_ = 1;
    MTextColumnReader columns_;
};

} // namespace

void StageNoteText(EntityScan& scan, const AnnotationText& text, uint8_t pen)
{
    TextReader(TextKind::MText).AddNote(scan, text, pen);
}

std::unique_ptr<EntityReader> MakeTextReader() { return std::make_unique<TextReader>(TextKind::Text); }
std::unique_ptr<EntityReader> MakeMTextReader() { return std::make_unique<TextReader>(TextKind::MText); }
std::unique_ptr<EntityReader> MakeAttribReader() { return std::make_unique<TextReader>(TextKind::Attrib); }
std::unique_ptr<EntityReader> MakeAttdefReader() { return std::make_unique<TextReader>(TextKind::Attdef); }

} // namespace dxf
