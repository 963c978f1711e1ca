#pragma once
// The program's widget style: the classic style (it draws frame captions on the
// frame's edge, as the windows' compact layouts expect), with the icons of the
// overflow buttons of menu bars and toolbars made only when first drawn.
//
// Qt reads a standard icon's pictures by guessing their format, which loads
// every image plug-in (and libjpeg with one) to ask each whether it reads the
// file. Every menu bar asks for its overflow button's icon as it is built,
// though the button stays hidden while the menus fit; made at once, that icon
// would load the plug-ins at every start.
//
// The classic style marks the focus on buttons, options and text fields but
// not on grids, lists, read-only pages or scroll bars; this style marks those
// too: a grid, a list or a text box with the focus has a frame in the
// highlight colour, and a scroll bar's thumb a dotted focus frame, so a
// keyboard user always sees where the keys go.

#include <QProxyStyle>

namespace quorvex {

class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

}  // namespace quorvex
