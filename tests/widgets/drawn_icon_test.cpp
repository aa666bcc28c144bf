/*
 * Tests DrawnIcon, an icon drawn by a painter function on demand, for each size and for the normal
 * and disabled looks. Without a disabled look of its own, the style greys the normal picture. The
 * same painters baked the tool icons when the program was built, and the tests check that the
 * baked pictures still match them. They also check that the painters ignore the application's
 * font, so the baked pictures do not depend on the building machine.
 */
#include "WidgetTestApp.h"

#include "widgets/BakedIcons.h"
#include "widgets/DrawnIcon.h"
#include "widgets/ToolIcons.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace werdana;

namespace {

// A square of one colour: red normally, grey when the painter draws the
// disabled look itself.
QPixmap Square(int size, bool disabled)
{
    QPixmap pixmap(size, size);
    pixmap.fill(disabled ? Qt::gray : Qt::red);
    return pixmap;
}

} // namespace

TEST(DrawnIcon, DrawsEachSizeAndModeOnceWhenFirstAsked)
{
    WidgetTestApp();
    QList<std::pair<int, bool>> drawn;
    // The painter records each call, so the test can see which size and mode were drawn and in
    // what order.
    const QIcon icon = DrawnIcon([&drawn](int size, bool disabled) {
        drawn.append({size, disabled});
        return Square(size, disabled);
    });
    EXPECT_TRUE(drawn.isEmpty()) << "nothing is drawn before it is shown";
    // The icon offers 16, 24 and 32 without having drawn anything yet.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32)}));

    // Asked sizes come from the nearest drawn size not below them.
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));
    // 20 is served from the 24 picture scaled down; no picture is drawn at 20.
    EXPECT_EQ(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage().pixelColor(5, 5), QColor(Qt::gray));
    // 48 is above every drawn size, so the largest, 32, is returned as it is.
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(32, 32)) << "never scaled up";
    // Each picture is drawn once: 24 normal, 24 disabled and 32 normal. The repeated requests for
    // 24 and the one for 20 reuse them.
    EXPECT_EQ(drawn, (QList<std::pair<int, bool>>{{24, false}, {24, true}, {32, false}}));
}

TEST(DrawnIcon, TheStyleGreysAPainterWithoutADisabledLook)
{
    WidgetTestApp();
    // Only size 16, and false says the painter has no disabled look, so the disabled pixmap is
    // left to the style.
    const QIcon icon = DrawnIcon([](int size, bool) { return Square(size, false); }, {16}, false);
    const QColor normal = icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8);
    const QColor disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage().pixelColor(8, 8);
    EXPECT_EQ(normal, QColor(Qt::red));
    EXPECT_NE(disabled, normal);
    // The style's greying shows as lower saturation than the red.
    EXPECT_LT(disabled.saturation(), normal.saturation());
}

// The pictures baked when the program was built are those the painters draw
// now, and the icons show them.
TEST(DrawnIcon, ToolIconsAreBakedAsTheirPaintersDrawThem)
{
    WidgetTestApp();
    // Every recipe is checked at each of its sizes in both modes.
    for (const GridRecipe &recipe : ToolIconRecipes())
        for (int size : recipe.sizes)
            for (bool disabled : {false, true}) {
                const QImage baked = BakedIcon(recipe.name, size, disabled);
                ASSERT_FALSE(baked.isNull()) << recipe.name.toStdString() << " " << size;
                EXPECT_EQ(baked, DrawGridPicture(recipe.painter, size, disabled, recipe.grid))
                    << recipe.name.toStdString() << " " << size << (disabled ? " disabled" : "");
            }
    // An unknown name, or a size that was not baked, gives a null image.
    EXPECT_TRUE(BakedIcon(u"tool-99", 16, false).isNull());
    EXPECT_TRUE(BakedIcon(ToolIconRecipe(IconKind::Save).name, 20, false).isNull());

    const QIcon save = ToolIcon(IconKind::Save);
    const QImage shown = save.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    // The shown pixmap is brought to the format of the baked image before the two are compared.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        BakedIcon(ToolIconRecipe(IconKind::Save).name, 32, true));
}

// The baked pictures must not depend on the fonts of the machine that built
// them: no tool icon takes anything from the application's font.
TEST(DrawnIcon, ToolIconsDrawAlikeWhateverTheApplicationsFont)
{
    WidgetTestApp();
    const QFont original = QGuiApplication::font();
    std::vector<QImage> before;
    for (const GridRecipe &recipe : ToolIconRecipes())
        before.push_back(DrawGridPicture(recipe.painter, 32, false, recipe.grid));
    // A distinct font and size, put back right after drawing so later tests see the original font.
    QGuiApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 17));
    std::vector<QImage> after;
    for (const GridRecipe &recipe : ToolIconRecipes())
        after.push_back(DrawGridPicture(recipe.painter, 32, false, recipe.grid));
    QGuiApplication::setFont(original);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << ToolIconRecipes()[qsizetype(i)].name.toStdString();
}
