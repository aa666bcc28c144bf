// The text format dialog and the position tool window over a real
// template and a small class.

#include "ViewFixture.h"

#include "MessageRecorder.h"

#include "certificate/StudentFormats.h"
#include "certificate/ui/FieldMoveWindow.h"
#include "certificate/ui/TextFontDialog.h"
#include "certificate/ui/TextFormatDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace werdana;

// Tests the text format dialog TFormatTekstu and the position window TPrzesunPole against the
// fixture's view template and two students. The fixture's helpers supply the dialog's inputs:
// students() gives the girl and the boy, wzor() gives the view's document, and kind() picks a text
// kind by its data key. Each dialog test builds a dialog over one student's textFormats list and
// an assessment number, drives its combos and buttons, and then uses FindOverride to check whether
// that list holds an override. Copying or clearing for all students first asks a question, which
// MessageRecorder answers from its queue. The last test moves a field and then the whole page
// through TPrzesunPole and checks the offsets stored in TZmiennePozycje.
class TextFormatDialogTest : public ViewFixture
{
protected:
    std::vector<TUczen *> students() const { return {girl(), boy()}; }
    const TDokDokument &wzor() const { return *m_view->Dokument(); }
    // Returns findData's index, which is -1 when the template has no format with that key; setting
    // -1 leaves the combo with nothing chosen, so tests assert on the return value where it
    // matters.
    int kind(TFormatTekstu &dialog, const char *format)
    {
        const int at = dialog.RodzajTekstu()->findData(QString::fromLatin1(format));
        dialog.RodzajTekstu()->setCurrentIndex(at);
        return at;
    }
};

TEST_F(TextFormatDialogTest, KindsFollowTheTemplatesFormats)
{
    TFormatTekstu dialog(students(), wzor(), girl()->textFormats, assessment()->Numer);
    // The fixture's template gives four kinds, but none is chosen at first, so Zmien stays
    // disabled until a kind is picked.
    EXPECT_EQ(dialog.RodzajTekstu()->count(), 4);
    EXPECT_EQ(dialog.RodzajTekstu()->currentIndex(), -1);
    EXPECT_FALSE(dialog.Zmien()->isEnabled());

    // A template without "oceny" offers three kinds.
    TDokDokument reduced;
    // Only these three formats are loaded, so the dialog lists a kind only where the document has
    // a format of that name.
    std::vector<std::unique_ptr<TDokFormat>> formats;
    for (const char *name : {"nazwisko", "strona1", "opis_memo"}) {
        auto f = std::make_unique<TDokFormat>();
        f->nazwa = name;
        formats.push_back(std::move(f));
    }
    reduced.formaty.LoadOwned(std::move(formats));
    TFormatTekstu three(students(), reduced, girl()->textFormats, assessment()->Numer);
    EXPECT_EQ(three.RodzajTekstu()->count(), 3);
    EXPECT_EQ(three.RodzajTekstu()->findText(QStringLiteral("Druga strona - oceny")), -1);
}

TEST_F(TextFormatDialogTest, AlignmentCreatesAnOverrideThatCopiesTheTemplateFont)
{
    TFormatTekstu dialog(students(), wzor(), boy()->textFormats, assessment()->Numer);
    // With "strona1" chosen and no override for the boy yet, there is nothing to remove or copy,
    // while ZlikwidujWszystkim is enabled because the dialog has students to clear.
    ASSERT_GE(kind(dialog, "strona1"), 0);
    EXPECT_TRUE(dialog.Zmien()->isEnabled());
    EXPECT_FALSE(dialog.Zlikwiduj()->isEnabled());
    EXPECT_FALSE(dialog.KopiujWszystkim()->isEnabled());
    EXPECT_TRUE(dialog.ZlikwidujWszystkim()->isEnabled());
    EXPECT_TRUE(dialog.Wyrownanie()->isEnabled());

    const int templateChoice = dialog.Wyrownanie()->currentIndex();
    // Chooses an alignment other than the template's: if the template shows index 1, index 2 is
    // used, otherwise 1, so the change always differs from the template.
    const int choice = templateChoice == 1 ? 2 : 1;
    dialog.Wyrownanie()->setCurrentIndex(choice);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to run the dialog's
    // handler as a user's choice would.
    emit dialog.Wyrownanie()->activated(choice);
    const TDokFormatWrapper *o = FindOverride(boy()->textFormats, assessment()->Numer, "strona1");
    ASSERT_NE(o, nullptr);
    // Index 1 maps to JustPrawo and index 2 to JustCentruj.
    EXPECT_EQ(o->format.alignment, choice == 1 ? JustPrawo : JustCentruj);
    const TDokFormat *base = wzor().formaty.Find("strona1");
    // The new override starts from the template's font name and size, so alignment is the only
    // thing that differs.
    EXPECT_EQ(o->format.fontName, base->czcionka);
    EXPECT_EQ(o->format.fontSize, base->rozmiar);
    EXPECT_TRUE(dialog.Zmieniono());
    EXPECT_TRUE(dialog.Zlikwiduj()->isEnabled());
    EXPECT_TRUE(dialog.KopiujWszystkim()->isEnabled());

    // Removing it shows the template's format again.
    dialog.Zlikwiduj()->click();
    EXPECT_EQ(FindOverride(boy()->textFormats, assessment()->Numer, "strona1"), nullptr);
    EXPECT_FALSE(dialog.Zlikwiduj()->isEnabled());
    // With the override gone, the combo shows the template's alignment again.
    EXPECT_EQ(dialog.Wyrownanie()->currentIndex(), templateChoice);
}

TEST_F(TextFormatDialogTest, TextBlocksKeepTheirJustification)
{
    TFormatTekstu dialog(students(), wzor(), girl()->textFormats, assessment()->Numer);
    kind(dialog, "opis_memo");
    // A text block such as opis_memo keeps its justification: alignment cannot be changed, but the
    // font still can.
    EXPECT_FALSE(dialog.Wyrownanie()->isEnabled());
    EXPECT_TRUE(dialog.Zmien()->isEnabled());
}

TEST_F(TextFormatDialogTest, FontForEveryStudentAfterTheQuestion)
{
    TFormatTekstu dialog(students(), wzor(), girl()->textFormats, assessment()->Numer);
    // The callback stands in for the font picker. It reports acceptance and asks for 90 points,
    // which the dialog must limit.
    dialog.UstawWyborCzcionki([](QFont &font) {
        font = QFont(QStringLiteral("Arial"));
        font.setPointSize(90);
        font.setBold(true);
        return true;
    });
    kind(dialog, "nazwisko");
    dialog.Zmien()->click();
    const TDokFormatWrapper *o = FindOverride(girl()->textFormats, assessment()->Numer, "nazwisko");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->format.fontName, "Arial");
    EXPECT_EQ(o->format.fontSize, 72);   // sizes stop at 72 points
    EXPECT_EQ(o->format.fontStyle, StylPogrub);

    // MessageRecorder answers each question from answers in order, so the first No must leave the
    // boy without an override.
    MessageRecorder messages;
    messages.answers.push_back(MessageResult::No);
    dialog.KopiujWszystkim()->click();
    EXPECT_EQ(FindOverride(boy()->textFormats, assessment()->Numer, "nazwisko"), nullptr);
    messages.answers.push_back(MessageResult::Yes);
    dialog.KopiujWszystkim()->click();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("Czy na pewno ustawić format tekstu wszystkim uczniom?"));
    // The question defaults to No, so a careless Enter copies nothing.
    EXPECT_EQ(messages.shown[1].defaultButton, MessageResult::No);
    const TDokFormatWrapper *copied = FindOverride(boy()->textFormats, assessment()->Numer, "nazwisko");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->format.fontName, "Arial");

    messages.answers.push_back(MessageResult::Yes);
    // Clearing for all removes the override from both students' lists, the girl's own included.
    dialog.ZlikwidujWszystkim()->click();
    EXPECT_EQ(FindOverride(boy()->textFormats, assessment()->Numer, "nazwisko"), nullptr);
    EXPECT_EQ(FindOverride(girl()->textFormats, assessment()->Numer, "nazwisko"), nullptr);
}

TEST_F(TextFormatDialogTest, TheFontDialogOffersSizesFromSixToSeventyTwoPointsOnly)
{
    // Each row pairs the size given to TextFontDialog with the size it must show: 4 is raised to
    // 6, 12 is kept and 90 is lowered to 72.
    struct Row
    {
        int initial;
        int shown;
    } rows[] = {{4, 6}, {12, 12}, {90, 72}};
    for (const Row &row : rows) {
        QFont initial(QStringLiteral("Liberation Serif"));
        initial.setPointSize(row.initial);
        initial.setItalic(true);
        TextFontDialog fonts(initial);
        EXPECT_EQ(fonts.sizeBox()->value(), row.shown) << row.initial;
        EXPECT_EQ(fonts.chosenFont().pointSize(), row.shown) << row.initial;
        // Clamping the size keeps the other attributes of the font.
        EXPECT_TRUE(fonts.chosenFont().italic());
    }

    // "Zmień czcionkę" opens it; sizes outside the range cannot be typed
    // or picked.
    TFormatTekstu dialog(students(), wzor(), girl()->textFormats, assessment()->Numer);
    kind(dialog, "nazwisko");
    bool opened = false;
    // Zmien opens the font dialog modally and blocks, so a zero-delay timer inspects it from
    // inside its event loop; if no TextFontDialog is active, opened stays false and the check
    // after the click fails.
    QTimer::singleShot(0, [&opened] {
        auto *fonts = qobject_cast<TextFontDialog *>(QApplication::activeModalWidget());
        if (!fonts)
            return;
        opened = true;
        for (int i = 0; i < fonts->sizeList()->count(); ++i) {
            const int listed = fonts->sizeList()->item(i)->text().toInt();
            EXPECT_TRUE(listed >= 6 && listed <= 72) << listed;
        }
        fonts->sizeBox()->selectAll();
        // Typing 100 over the selected value cannot leave more than 72 in the box; typing 5 and
        // then interpretText checks the lower bound of 6.
        QTest::keyClicks(fonts->sizeBox(), QStringLiteral("100"));
        EXPECT_LE(fonts->sizeBox()->value(), 72);
        fonts->sizeBox()->selectAll();
        QTest::keyClicks(fonts->sizeBox(), QStringLiteral("5"));
        fonts->sizeBox()->interpretText();
        EXPECT_GE(fonts->sizeBox()->value(), 6);
        // 48 lies in range and must come back as the override's size after accept.
        fonts->sizeBox()->setValue(48);
        fonts->accept();
    });
    dialog.Zmien()->click();
    EXPECT_TRUE(opened);
    const TDokFormatWrapper *o = FindOverride(girl()->textFormats, assessment()->Numer, "nazwisko");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->format.fontSize, 48);
}

TEST_F(TextFormatDialogTest, WithoutStudentsOnlyTheEditedListChanges)
{
    // With no students and assessment 0, the only list that can change is ucz.
    TList<TDokFormatWrapper> ucz;
    TFormatTekstu dialog({}, wzor(), ucz, 0);
    kind(dialog, "strona1");
    // With no students, neither clearing nor copying for all is offered, even once an override
    // exists.
    EXPECT_FALSE(dialog.ZlikwidujWszystkim()->isEnabled());
    dialog.Wyrownanie()->setCurrentIndex(1);
    emit dialog.Wyrownanie()->activated(1);
    EXPECT_FALSE(dialog.KopiujWszystkim()->isEnabled());
    ASSERT_EQ(ucz.size(), 1u);
    // The new override carries the assessment number passed to the dialog, here 0.
    EXPECT_EQ(ucz[0]->Numer, 0);
}

TEST_F(ViewFixture, MoveWindowEditsFieldsAndThePage)
{
    Cfg().drukNaGiloszu = false;
    TZmiennePozycje positions;
    positions.UstawTylkoOdczyt(true);
    m_view->UstawPozycje(&positions);
    int redraws = 0;
    // The callback counts the redraws the window asks for.
    TPrzesunPole window(positions, [&] { ++redraws; });
    const int name = field("nazwisko");
    const QRect before = m_view->ObszarPola(name);

    window.Pokaz(name);
    EXPECT_TRUE(window.isVisible());
    // Offsets are shown in millimetres with one decimal and a comma separator.
    EXPECT_EQ(window.OffsetX()->text(), QStringLiteral("0,0"));
    EXPECT_TRUE(window.PanelGrupa()->isVisibleTo(&window));
    // For a single field, the group panel is shown and the Y size panel is hidden.
    EXPECT_FALSE(window.PanelRozmiarY()->isVisibleTo(&window));

    // Letters never reach the edit; digits and the separator do.
    window.OffsetY()->clear();
    QTest::keyClicks(window.OffsetY(), QStringLiteral("a1x,5"));
    EXPECT_EQ(window.OffsetY()->text(), QStringLiteral("1,5"));
    QTest::keyClick(window.OffsetY(), Qt::Key_Return);
    EXPECT_GT(redraws, 0);
    // Up is positive on screen: 1.5 mm up is -15 in the template's Y.
    EXPECT_EQ(positions.PrzesunieciePola(name), QPoint(0, -15));
    // Moving the field up must raise its drawn area above where it was.
    EXPECT_LT(m_view->ObszarPola(name).bottom(), before.bottom());

    window.PrzywrocButton()->click();
    EXPECT_EQ(positions.PrzesunieciePola(name), QPoint(0, 0));

    // The whole page.
    window.Pokaz(-1);
    EXPECT_FALSE(window.PanelGrupa()->isVisibleTo(&window));
    window.OffsetX()->setText(QStringLiteral("-1,0"));
    // setText does not emit editingFinished, so it is sent by hand; -1,0 mm is stored as -10, the
    // same tenths of a millimetre as the -15 above.
    emit window.OffsetX()->editingFinished();
    EXPECT_EQ(positions.PrzesuniecieBiezacejStrony(), QPoint(-10, 0));

    // Closing only hides it.
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Detaches the local positions from the view before positions is destroyed.
    m_view->UstawPozycje(nullptr);
}
