// The program's style defers the menu bar's overflow icon to its first
// drawing; drawn, it must be the classic style's own picture.

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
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

}  // namespace
}  // namespace quorvex::testing
