// The program's style defers the menu bar's overflow icon to its first
// drawing; drawn, it must be the classic style's own picture. It marks the
// focus where the classic style leaves no mark.

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <memory>

#include "widgets/program_style.h"

namespace quorvex::testing {
namespace {

TEST(ProgramStyle, OverflowIconsAreTheClassicStylesWhenDrawn) {
    ProgramStyle style;
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = style.standardIcon(which, nullptr, nullptr);
        const QIcon expected = classic->standardIcon(which, nullptr, nullptr);
        ASSERT_FALSE(expected.isNull());
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), expected.availableSizes());
        const QImage drawn = deferred.pixmap(16).toImage();
        EXPECT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, expected.pixmap(16).toImage());
    }
}

TEST(ProgramStyle, OtherIconsComeStraightFromTheClassicStyle) {
    ProgramStyle style;
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    const QIcon icon = style.standardIcon(QStyle::SP_MessageBoxWarning, nullptr, nullptr);
    EXPECT_EQ(
        icon.pixmap(32).toImage(),
        classic->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, nullptr).pixmap(32).toImage());
}

// The picture of a control's frame or scroll bar as the style draws it, with
// the focus or without.
QImage Drawn(const QStyle& style, QWidget& control, bool focused) {
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (auto* bar = qobject_cast<QScrollBar*>(&control)) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.rect = QRect(0, 0, 20, 80);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 10;
        option.pageStep = 4;
        option.subControls = QStyle::SC_All;
        option.state.setFlag(QStyle::State_HasFocus, focused);
        style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    } else {
        QStyleOptionFrame option;
        option.initFrom(&control);
        option.rect = picture.rect();
        option.frameShape = QFrame::StyledPanel;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = 2;
        option.state.setFlag(QStyle::State_HasFocus, focused);
        style.drawControl(QStyle::CE_ShapedFrame, &option, &painter, &control);
    }
    return picture;
}

TEST(ProgramStyle, GridsAndScrollBarsShowTheFocus) {
    ProgramStyle style;
    QTableView grid;
    QScrollBar bar(Qt::Vertical);
    for (QWidget* control : {static_cast<QWidget*>(&grid), static_cast<QWidget*>(&bar)}) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_NE(Drawn(style, *control, true), Drawn(style, *control, false));
    }
    // A frame that takes no keys looks the same either way.
    QLabel caption;
    EXPECT_EQ(Drawn(style, caption, true), Drawn(style, caption, false));
}

}  // namespace
}  // namespace quorvex::testing
