/*
 * Tests TAboutForm, the about box. The checks cover the texts each program shows, the designed
 * look when the picture is missing, and the picture acting as background, setting the size and
 * turning the labels white. They also cover closing by Enter, Esc and OK, and dragging the box by
 * its surface. The fixture creates the shared QApplication before any widget exists. The helpers
 * read the labels in the order labels() gives them.
 */
#include "WidgetTestApp.h"

#include "core/Support.h"
#include "widgets/AboutForm.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace werdana;

namespace {

// Reads the label's own palette, since that is where the form sets the text colour for the light
// or dark background.
QColor textColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

QStringList labelTexts(const TAboutForm &form)
{
    QStringList out;
    for (const QLabel *label : form.labels())
        out.append(label->text());
    return out;
}

class AboutFormTest : public ::testing::Test
{
protected:
    // A QWidget may only be made once a QApplication exists, so every test starts by making sure
    // one does.
    AboutFormTest() { WidgetTestApp(); }
};

} // namespace

TEST_F(AboutFormTest, EachProgramShowsItsOwnTextsAndTheVersion)
{
    // A default AboutTexts gives the main program's texts: name, subtitle and the version line
    // built from FileVersion().
    const TAboutForm main(AboutTexts{});
    EXPECT_EQ(main.windowTitle(), QStringLiteral("O programie"));
    EXPECT_EQ(labelTexts(main), (QStringList{QStringLiteral("WERDANA"),
                                    QStringLiteral("dla nauczania zintegrowanego w szkole podstawowej"),
                                    QStringLiteral("ver. ") + FileVersion()}));
    EXPECT_TRUE(main.versionLabel()->font().bold());
    EXPECT_EQ(main.versionLabel()->objectName(), QStringLiteral("NumerWersji"));

    const TAboutForm editor(AboutTexts::schemeEditor());
    EXPECT_EQ(labelTexts(editor),
        (QStringList{QStringLiteral("Edytor schematów oceniania"), QStringLiteral("składnik pakietu"),
            QStringLiteral("WERDANA"), QStringLiteral("dla nauczania zintegrowanego w szkole podstawowej"),
            QStringLiteral("ver. ") + FileVersion()}));
    // Each label's accessible name repeats its text, so a screen reader reads what is shown.
    for (const QLabel *label : editor.labels())
        EXPECT_EQ(label->accessibleName(), label->text());
}

TEST_F(AboutFormTest, WithoutItsPictureTheBoxKeepsItsDesignedLook)
{
    AboutTexts texts;
    // This path cannot be loaded, so the form falls back to its designed size and black text.
    texts.picturePath = QStringLiteral("/nonexistent/about_4.bmp");
    TAboutForm form(texts);
    EXPECT_FALSE(form.hasPicture());
    // The designed size, grown only as far as the texts need on this system.
    EXPECT_GE(form.width(), TAboutForm::DesignedSize.width());
    // Growth is allowed up to a quarter more, so a designed width of 400 passes anywhere from 400
    // to 500.
    EXPECT_LE(form.width(), TAboutForm::DesignedSize.width() * 5 / 4);
    EXPECT_EQ(form.height(), TAboutForm::DesignedSize.height());
    for (const QLabel *label : form.labels())
        EXPECT_EQ(textColour(label), QColor(Qt::black)) << label->text().toStdString();
    // The window background uses the base colour of the palette, not the usual window grey.
    EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Base));
}

TEST_F(AboutFormTest, ThePictureIsTheBackgroundAndGivesTheSizeAndTheLabelsTurnWhite)
{
    QTemporaryDir dir;
    // The picture's 480 by 180 size is what the form must take.
    QImage picture(480, 180, QImage::Format_RGB32);
    picture.fill(QColor(20, 60, 120));
    const QString path = dir.filePath(QStringLiteral("about.png"));
    ASSERT_TRUE(picture.save(path));

    AboutTexts texts;
    texts.picturePath = path;
    TAboutForm form(texts);
    EXPECT_TRUE(form.hasPicture());
    EXPECT_EQ(form.size(), QSize(480, 180));
    for (const QLabel *label : form.labels())
        EXPECT_EQ(textColour(label), QColor(Qt::white)) << label->text().toStdString();
    const QImage shown = form.grab().toImage();
    // A point near the bottom-right corner is covered by no label, so it shows the picture's own
    // colour.
    EXPECT_EQ(shown.pixelColor(470, 170), QColor(20, 60, 120));

    // The shipped picture loads and holds the main program's texts.
    const TAboutForm shipped(AboutTexts::mainProgram());
    EXPECT_TRUE(shipped.hasPicture()) << AboutTexts::mainProgram().picturePath.toStdString();
}

TEST_F(AboutFormTest, OkEnterAndEscCloseTheBoxAndItCanBeDraggedByItsSurface)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        TAboutForm form(AboutTexts{});
        // A zero-delay timer fires only once exec() has started its event loop, so the key reaches
        // the open dialog; sent before exec() it would be lost and exec() would not return.
        QTimer::singleShot(0, &form, [&form, key] { QTest::keyClick(&form, key); });
        form.exec();
        EXPECT_FALSE(form.isVisible());
    }
    TAboutForm form(AboutTexts{});
    QPushButton *ok = form.findChild<QPushButton *>(QStringLiteral("OK"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->accessibleName(), QStringLiteral("OK"));
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
    // Clicking OK accepts the dialog, as opposed to just hiding it.
    EXPECT_EQ(form.exec(), QDialog::Accepted);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint before = form.pos();
    QLabel *name = form.labels().first();
    // A press on a label is a press on the box.
    const QPoint grip = name->geometry().center();
    QTest::mousePress(&form, Qt::LeftButton, {}, grip);
    // The move is built by hand so that it carries the held left button in its buttons, as a real
    // drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 25)),
        QPointF(form.mapToGlobal(grip + QPoint(40, 25))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &move);
    QTest::mouseRelease(&form, Qt::LeftButton, {}, grip + QPoint(40, 25));
    // The box moves by exactly the 40 by 25 offset of the drag.
    EXPECT_EQ(form.pos(), before + QPoint(40, 25));
    EXPECT_TRUE(name->testAttribute(Qt::WA_TransparentForMouseEvents));
}
