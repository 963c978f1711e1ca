/*
 * A proxy over the "Windows" style that delays the overflow-button icons and draws extra focus
 * marks. standardIcon hands the two extension-button icons to DeferredIconEngine, which asks the
 * base style for the real icon on first paint or measure and keeps it from then on. drawControl
 * and drawComplexControl let the base style draw first, then draw the focus mark on top: a
 * highlight-coloured double frame on a focused scroll area, and a focus rectangle inside a focused
 * scroll bar's slider.
 */
#include "widgets/program_style.h"

#include <QAbstractScrollArea>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <memory>
#include <optional>

namespace quorvex {

namespace {

// An icon of the base style, asked of it the first time the icon is drawn or
// measured. The option is kept as a copy (only its base part: the overflow
// buttons' icons read no more), the widget as a pointer that may go.
class DeferredIconEngine final : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which,
                       const QStyleOption* option, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {
        // Only the QStyleOption base of the option is copied; any subclass fields are dropped.
        if (option != nullptr)
            option_ = *option;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // A clone copies the cached icon too, when it has already been made.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!icon_) {
            // Made once on first use; if the style is gone by then, the icon is empty. The widget
            // may be null if it was destroyed.
            icon_ = style_ ? style_->standardIcon(which_, option_ ? &*option_ : nullptr, widget_)
                           : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

}  // namespace

// The base style is created by name and wrapped by this proxy.
ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Windows")) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (standardIcon) {
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            // The engine asks baseStyle(), not this style, since asking this style would return
            // another deferred engine rather than the icon.
            return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option, widget));
        default:
            return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Only a focused scroll area's shaped frame gets the mark: grids, lists and text views, not
    // plain frames.
    const bool focusedView = element == CE_ShapedFrame && (option->state & State_HasFocus) &&
                             qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
    if (!focusedView)
        return;
    // Both lines of the sunken frame, so the mark shows beside the cells or
    // the text.
    painter->save();
    painter->setPen(option->palette.color(QPalette::Active, QPalette::Highlight));
    painter->setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect covers one pixel past the rectangle's width and height, hence
    // the -1: a 100×50 frame gives an outer line on columns 0–99 and an inner one on 1–98.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !(option->state & State_HasFocus))
        return;
    QStyleOptionFocusRect focus;
    // Copies the scroll bar's base option (state, palette, direction) into the focus option; the
    // rectangle is replaced next.
    focus.QStyleOption::operator=(*option);
    // The focus frame sits 2 pixels inside the slider on every side.
    focus.rect = subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2);
    focus.backgroundColor = option->palette.color(QPalette::Button);
    drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

}  // namespace quorvex
