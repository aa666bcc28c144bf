/*
 * Tests the field position providers. TPozycjaPola applies template positions plus page offsets.
 * TZmiennePozycje adds per-field offsets and size changes, builds field groups, spreads fields
 * with undo, and stores everything under per-template settings keys. The file also tests the
 * millimetre text helpers, the key filter and the tool window logic that edits a provider.
 * Documents are built in memory with MakeDocument. The fixture turns the global
 * Cfg().drukNaGiloszu off for each test and sets it back to true afterwards, because field
 * adjustments apply only while it is off.
 */
#include "certificate/Positions.h"
#include "certificate/PositionsTool.h"
#include "certificate/Template.h"

#include "core/Config.h"
#include "core/SettingsStore.h"
#include "core/TConfig.h"
#include "core/Win1250.h"
#include "TempEnv.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Brace order is name, x, y, grupaX, grupaY, nrkolY, so {"b", 600, 700, 3, 1, 2} has X group 3, Y
// group 1 and ordinal 2. A null name makes an empty slot.
struct FieldSpec
{
    const char *nazwa;
    std::int32_t x, y;
    std::optional<std::int32_t> grupaX = std::nullopt, grupaY = std::nullopt, nrkolY = std::nullopt;
};

// Every field is a 300 x 50 editable text field. Each group value that is present sets its flag
// bit as well as its value, and the name is converted to Win1250 like a template's.
std::unique_ptr<TDokPole> MakeField(const FieldSpec &f)
{
    auto pole = std::make_unique<TDokPole>();
    pole->nazwa = ToWin1250(QString::fromUtf8(f.nazwa));
    pole->x = f.x;
    pole->y = f.y;
    pole->w = 300;
    pole->h = 50;
    pole->rodzaj = TRodzajPola::Tekst;
    pole->edycja = "tekst";
    if (f.grupaX) {
        pole->grupy |= MaGrupaX;
        pole->grupaX = *f.grupaX;
    }
    if (f.grupaY) {
        pole->grupy |= MaGrupaY;
        pole->grupaY = *f.grupaY;
    }
    if (f.nrkolY) {
        pole->grupy |= MaNrkolY;
        pole->nrkolY = *f.nrkolY;
    }
    return pole;
}

// Pages are numbered 0, 1, … in the order given, on a 2100 x 2970 document.
std::unique_ptr<TDokDokument> MakeDocument(const std::string &nazwa, const std::vector<std::vector<FieldSpec>> &pages)
{
    auto doc = std::make_unique<TDokDokument>();
    doc->nazwa = ToWin1250(QString::fromUtf8(nazwa));
    doc->szerokosc = 2100;
    doc->wysokosc = 2970;
    int numer = 0;
    for (const auto &fields : pages) {
        auto page = std::make_unique<TDokStrona>();
        page->numer = numer++;
        for (const FieldSpec &f : fields)
            page->pola.push_back(f.nazwa ? MakeField(f) : nullptr);
        doc->strony.push_back(std::move(page));
    }
    return doc;
}

class PositionsTest : public ::testing::Test
{
protected:
    // The setting is global state, so it is reset around each test to keep tests independent.
    void SetUp() override { Cfg().drukNaGiloszu = false; }
    void TearDown() override { Cfg().drukNaGiloszu = true; }

    // Returns (-1, -1), with a failure recorded, when the provider gives no position for the
    // index.
    QPoint At(TPozycjaPola &p, int index)
    {
        QPoint out(-1, -1);
        EXPECT_TRUE(p.Pozycja(index, out)) << index;
        return out;
    }

    TempEnv m_env;
};

TEST_F(PositionsTest, TemplatePositionWithPageOffset)
{
    auto doc = MakeDocument("", {{{"a", 100, 200}, {nullptr, 0, 0}, {"b", -300, -100}}, {{"c", 10, 20}}});
    doc->strony[1]->numer = 5;
    TPozycjaPola p;
    p.UstawDokument(doc.get());
    p.UstawStrone(doc->strony[0].get());
    EXPECT_EQ(At(p, 0), QPoint(100, 200));
    // The far-edge values work out as 2100 - 300 = 1800 and 2970 - 100 = 2870.
    EXPECT_EQ(At(p, 2), QPoint(1800, 2870));  // negative values count from the far edges

    // The output point is left untouched for an empty slot, an index past the end and a negative
    // index.
    QPoint untouched(7, 7);
    EXPECT_FALSE(p.Pozycja(1, untouched));
    EXPECT_FALSE(p.Pozycja(3, untouched));
    EXPECT_FALSE(p.Rozmiar(-1, untouched));
    EXPECT_EQ(untouched, QPoint(7, 7));

    p.UstawPrzesuniecieBiezacejStrony(QPoint(5, -10));
    EXPECT_EQ(At(p, 0), QPoint(105, 190));
    // The field offset is ignored, so only the page offset (5, -10) shows.
    p.UstawPrzesunieciePola(0, QPoint(50, 50));  // the plain provider keeps no field offsets
    EXPECT_EQ(At(p, 0), QPoint(105, 190));

    // Page offsets are kept by page number, from 0 to the highest number.
    p.UstawStrone(doc->strony[1].get());
    // The page's own numer (5) is reported, not its position in the list.
    EXPECT_EQ(p.NumerStrony(), 5);
    EXPECT_EQ(At(p, 0), QPoint(10, 20));
    // Page 6 lies above the highest number (5) and -1 is below 0, so both settings are ignored and
    // both read back as zero.
    p.UstawPrzesuniecieStrony(6, QPoint(1, 1));
    p.UstawPrzesuniecieStrony(-1, QPoint(1, 1));
    EXPECT_EQ(p.PrzesuniecieStrony(6), QPoint());
    EXPECT_EQ(p.PrzesuniecieStrony(-1), QPoint());
    EXPECT_EQ(p.PrzesuniecieStrony(0), QPoint(5, -10));

    // A new document starts with zero offsets.
    p.UstawDokument(doc.get());
    EXPECT_EQ(p.PrzesuniecieStrony(0), QPoint());
    // The plain provider has nothing to store.
    EXPECT_FALSE(p.ZapisDostepny());
}

TEST_F(PositionsTest, GroupsAreBuiltPerPage)
{
    auto doc = MakeDocument("wzór",
        {{{"a", 100, 500, 3}, {"b", 600, 700, 3, 1, 2}, {"c", 100, 700}, {"d", 900, 700}, {"", 100, 700},
             {"e", 100, 900, {}, 1, 4}},
            {{"f", 100, 500, 3}}});
    TZmiennePozycje p;
    p.UstawDokument(doc.get());
    ASSERT_EQ(p.GrupyX().size(), 2u);  // one per page
    EXPECT_EQ(p.GrupyX()[0].Czlonkowie, (std::vector<int>{0, 1}));
    ASSERT_EQ(p.GrupyY().size(), 1u);
    EXPECT_EQ(p.GrupyY()[0].Czlonkowie, (std::vector<int>{1, 5}));
    // NajwyzszyNumer is the largest ordinal in the Y group, here e's 4.
    EXPECT_EQ(p.GrupyY()[0].NajwyzszyNumer, 4);
    // ungrouped named fields are grouped by their line; unnamed ones nowhere
    ASSERT_EQ(p.GrupyLinii().size(), 1u);
    // The line group's key is the template y shared by c and d.
    EXPECT_EQ(p.GrupyLinii()[0].Klucz, 700);
    EXPECT_EQ(p.GrupyLinii()[0].Czlonkowie, (std::vector<int>{2, 3}));
}

TEST_F(PositionsTest, MovingAFieldMovesItsGroups)
{
    auto doc = MakeDocument("",
        {{{"a", 100, 500, 3}, {"b", 600, 700, 3}, {"c", 100, 500}, {"d", 900, 500}, {"e", 100, 900}},
            {{"f", 100, 500, 3}}});
    TZmiennePozycje p;
    p.UstawDokument(doc.get());
    p.UstawStrone(doc->strony[0].get());

    p.UstawPrzesunieciePola(0, QPoint(20, 0));
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint(20, 0));
    EXPECT_EQ(p.PrzesunieciePola(1), QPoint(20, 0));  // same X group
    EXPECT_EQ(p.PrzesunieciePola(2), QPoint(0, 0));   // same line: only the Y change, here 0
    EXPECT_EQ(p.PrzesunieciePola(4), QPoint(0, 0));

    // Moving it up moves the fields on its template line with it, not the X group.
    p.UstawPrzesunieciePola(0, QPoint(20, -15));
    EXPECT_EQ(p.PrzesunieciePola(1), QPoint(20, 0));
    EXPECT_EQ(p.PrzesunieciePola(2), QPoint(0, -15));
    EXPECT_EQ(p.PrzesunieciePola(3), QPoint(0, -15));
    EXPECT_EQ(p.PrzesunieciePola(4), QPoint(0, 0));
    // d's position is its template (900, 500) plus the line's Y change of -15.
    EXPECT_EQ(At(p, 3), QPoint(900, 485));

    // Groups belong to their page.
    p.UstawStrone(doc->strony[1].get());
    // Index 0 on page 1 is f, which belongs to page 1's own groups and so received nothing.
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint(0, 0));

    // With only-this-field set nothing else moves.
    p.UstawStrone(doc->strony[0].get());
    p.UstawTylkoToPole(true);
    p.UstawPrzesunieciePola(0, QPoint(60, -15));
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint(60, -15));
    // With only this field moving, b keeps its earlier 20 and c keeps its earlier -15.
    EXPECT_EQ(p.PrzesunieciePola(1), QPoint(20, 0));
    EXPECT_EQ(p.PrzesunieciePola(2), QPoint(0, -15));
}

TEST_F(PositionsTest, FieldsNamedAlikeShareOneChange)
{
    // "rok" and "ROK" are treated as one name and share one change. All three fields are in X
    // group 3.
    auto doc = MakeDocument("", {{{"rok", 100, 500, 3}, {"ROK", 600, 500, 3}, {"x", 900, 300, 3}}});
    TZmiennePozycje p;
    p.UstawDokument(doc.get());
    p.UstawStrone(doc->strony[0].get());
    p.UstawPrzesunieciePola(0, QPoint(10, 0));
    EXPECT_EQ(p.PrzesunieciePola(1), QPoint(10, 0));
    // Moving another member (already at 10) moves the shared change once,
    // not once per field.
    p.UstawPrzesunieciePola(2, QPoint(20, 0));
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint(20, 0));
    EXPECT_EQ(p.PrzesunieciePola(1), QPoint(20, 0));
    // Two changes are stored, one for the shared rok name and one for x.
    EXPECT_EQ(p.LiczbaZmian(), 2);
}

TEST_F(PositionsTest, FieldAdjustmentsOnlyForPreprintedForms)
{
    auto doc = MakeDocument("", {{{"a", 100, 500}}});
    TZmiennePozycje p;
    p.UstawDokument(doc.get());
    p.UstawStrone(doc->strony[0].get());
    p.UstawPrzesunieciePola(0, QPoint(30, 40));
    p.UstawZmianeRozmiaru(0, QPoint(0, 100));
    p.UstawPrzesuniecieBiezacejStrony(QPoint(1, 2));

    Cfg().drukNaGiloszu = true;  // blank paper: stored, not applied; page offsets still apply
    // Only the page offset applies here: (100 + 1, 500 + 2).
    EXPECT_EQ(At(p, 0), QPoint(101, 502));
    QPoint size;
    ASSERT_TRUE(p.Rozmiar(0, size));
    EXPECT_EQ(size, QPoint(300, 50));

    Cfg().drukNaGiloszu = false;
    // Field and page offsets together: (100 + 30 + 1, 500 + 40 + 2). The height becomes 50 + 100 =
    // 150.
    EXPECT_EQ(At(p, 0), QPoint(131, 542));
    ASSERT_TRUE(p.Rozmiar(0, size));
    EXPECT_EQ(size, QPoint(300, 150));
}

class SpreadTest : public PositionsTest
{
protected:
    void SetUp() override
    {
        PositionsTest::SetUp();
        // o0 to o4 form Y group 1, with ordinals 0 to 4, at uneven heights. solo is in Y group 2
        // but has no ordinal, and plain is in no group.
        m_doc = MakeDocument("", {{{"o0", 100, 700, {}, 1, 0}, {"o1", 100, 950, {}, 1, 1}, {"o2", 100, 1000, {}, 1, 2},
                                     {"o3", 100, 1030, {}, 1, 3}, {"o4", 100, 1300, {}, 1, 4}, {"solo", 100, 200, {}, 2},
                                     {"plain", 100, 900}}});
        m_p.UstawDokument(m_doc.get());
        m_p.UstawStrone(m_doc->strony[0].get());
    }
    std::int32_t Y(int index) { return At(m_p, index).y(); }

    std::unique_ptr<TDokDokument> m_doc;
    TZmiennePozycje m_p;
};

TEST_F(SpreadTest, SpreadsEvenlyAroundTheField)
{
    EXPECT_EQ(m_p.Rozmiesc(2, 0), 0);
    EXPECT_EQ(m_p.Rozmiesc(5, 0), -1);  // no ordinal
    EXPECT_EQ(m_p.Rozmiesc(6, 400), -1);  // no group
    // 400 is the distance from ordinal 0 to ordinal 4, giving a step of 100. The spread is
    // anchored on o2 at 1000, so each member lands at 1000 + (ordinal - 2) * 100. The return value
    // 5 matches the group's five members.
    EXPECT_EQ(m_p.Rozmiesc(2, 400), 5);
    EXPECT_EQ(Y(0), 800);
    EXPECT_EQ(Y(1), 900);
    EXPECT_EQ(Y(2), 1000);
    EXPECT_EQ(Y(3), 1100);
    EXPECT_EQ(Y(4), 1200);
    // plain is not in the group and stays at its template 900.
    EXPECT_EQ(Y(6), 900);
}

TEST_F(SpreadTest, FieldKeepsItsMovedPlace)
{
    m_p.UstawTylkoToPole(true);
    m_p.UstawPrzesunieciePola(4, QPoint(0, -100));  // o4 now at 1200
    // The step is 200 / 4 = 50, anchored on o4's moved place of 1200. So o0 lands at 1200 - 4 * 50
    // = 1000 and o2 at 1100.
    EXPECT_EQ(m_p.Rozmiesc(4, 200), 5);
    EXPECT_EQ(Y(4), 1200);
    EXPECT_EQ(Y(0), 1000);
    EXPECT_EQ(Y(2), 1100);
}

TEST_F(SpreadTest, UndoRestoresEarlierChanges)
{
    // Only this field is set so that o0's earlier move does not spread to its line or group.
    m_p.UstawTylkoToPole(true);
    m_p.UstawPrzesunieciePola(0, QPoint(7, 30));   // o0 had a change before spreading
    m_p.UstawZmianeRozmiaru(0, QPoint(0, 5));
    ASSERT_EQ(m_p.Rozmiesc(2, 400), 5);
    EXPECT_TRUE(m_p.MoznaCofnac());
    m_p.CofnijRozmieszczenie();
    EXPECT_FALSE(m_p.MoznaCofnac());
    EXPECT_EQ(m_p.PrzesunieciePola(0), QPoint(7, 30));
    EXPECT_EQ(m_p.ZmianaRozmiaru(0), QPoint(0, 5));
    // fields that had no change keep their spread offsets
    EXPECT_EQ(Y(1), 900);
    EXPECT_EQ(Y(4), 1200);
}

// --- stored adjustments ---------------------------------------------------

QString Key(const char *templ, const char *part)
{
    return WerdanaProgramKey() + QStringLiteral("Pozycje pól\\") + QString::fromUtf8(templ) + QLatin1Char('\\')
        + QLatin1String(part);
}

// A 20-byte record: the state in byte 0, zero bytes 1 to 3, then dx, dy, dw and dh as
// little-endian 32-bit values at offsets 4, 8, 12 and 16.
QByteArray FieldBytes(std::uint8_t state, std::int32_t dx, std::int32_t dy, std::int32_t dw, std::int32_t dh)
{
    QByteArray b(20, '\0');
    b[0] = char(state);
    qToLittleEndian<std::int32_t>(dx, b.data() + 4);
    qToLittleEndian<std::int32_t>(dy, b.data() + 8);
    qToLittleEndian<std::int32_t>(dw, b.data() + 12);
    qToLittleEndian<std::int32_t>(dh, b.data() + 16);
    return b;
}

TEST_F(PositionsTest, AdjustmentsAreStoredPerTemplate)
{
    auto doc = MakeDocument("Wzór A", {{{"nazwisko", 100, 500}, {"szkoła", 100, 800}}, {{"x", 1, 1}}});
    {
        TZmiennePozycje p;
        p.UstawDokument(doc.get());
        EXPECT_TRUE(p.ZapisDostepny());
        p.UstawStrone(doc->strony[0].get());
        p.UstawPrzesuniecieBiezacejStrony(QPoint(-3, 4));
        p.UstawPrzesunieciePola(0, QPoint(25, -35));
        p.UstawZmianeRozmiaru(1, QPoint(0, 60));
    }  // written when the provider goes away

    auto pages = RegistryKey::open(SettingsRoot::User, Key("Wzór A", "Strony"), RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->readBinary(QStringLiteral("Strona 0")), QByteArray::fromHex("fdffffff04000000"));
    // Every page gets a value, and the untouched page 1 stores eight zero bytes.
    EXPECT_EQ(pages->readBinary(QStringLiteral("Strona 1")), QByteArray(8, '\0'));
    auto fields = RegistryKey::open(SettingsRoot::User, Key("Wzór A", "Pola"), RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(fields);
    // Field values are named by the field names, and only changed fields are listed.
    EXPECT_EQ(fields->valueNames(), (QStringList{QStringLiteral("nazwisko"), QStringLiteral("szkoła")}));
    EXPECT_EQ(fields->readBinary(QStringLiteral("nazwisko")), FieldBytes(0, 25, -35, 0, 0));
    EXPECT_EQ(fields->readBinary(QStringLiteral("szkoła")), FieldBytes(0, 0, 0, 0, 60));

    TZmiennePozycje again;
    again.UstawDokument(doc.get());
    again.UstawStrone(doc->strony[0].get());
    EXPECT_EQ(again.PrzesuniecieBiezacejStrony(), QPoint(-3, 4));
    EXPECT_EQ(again.PrzesunieciePola(0), QPoint(25, -35));
    EXPECT_EQ(again.ZmianaRozmiaru(1), QPoint(0, 60));

    // Forgetting everything leaves exactly nothing stored for the fields.
    again.Wyzeruj();
    again.Zapisz();
    EXPECT_TRUE(RegistryKey::open(SettingsRoot::User, Key("Wzór A", "Pola"), RegistryKey::Access::ReadOnly)
                    ->valueNames()
                    .isEmpty());
}

TEST_F(PositionsTest, ReadOnlyProviderReadsButNeverWrites)
{
    auto doc = MakeDocument("Wzór B", {{{"nazwisko", 100, 500}}});
    {
        TZmiennePozycje p;
        p.UstawDokument(doc.get());
        p.UstawStrone(doc->strony[0].get());
        p.UstawPrzesunieciePola(0, QPoint(5, 6));
    }
    {
        TZmiennePozycje readOnly;
        readOnly.UstawTylkoOdczyt(true);
        readOnly.UstawDokument(doc.get());
        readOnly.UstawStrone(doc->strony[0].get());
        EXPECT_EQ(readOnly.PrzesunieciePola(0), QPoint(5, 6));
        // The change shows in memory, but neither Zapisz nor destroying the provider writes it.
        // The stored value stays (5, 6).
        readOnly.UstawPrzesunieciePola(0, QPoint(70, 80));
        readOnly.Zapisz();
    }
    auto fields = RegistryKey::open(SettingsRoot::User, Key("Wzór B", "Pola"), RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->readBinary(QStringLiteral("nazwisko")), FieldBytes(0, 5, 6, 0, 0));
}

TEST_F(PositionsTest, SwitchingTemplatesSavesTheOldOne)
{
    auto first = MakeDocument("Pierwszy", {{{"a", 100, 500}}});
    auto second = MakeDocument("Drugi", {{{"a", 100, 500}}});
    TZmiennePozycje p;
    p.UstawDokument(first.get());
    p.UstawStrone(first->strony[0].get());
    p.UstawPrzesunieciePola(0, QPoint(11, 12));
    // Switching must still store the old template's change under its name, even though its
    // document is already destroyed.
    first.reset();  // the old model may be gone before the provider gets the next one
    p.UstawDokument(second.get());
    p.UstawStrone(second->strony[0].get());
    // The second template's field shares the name "a" yet starts with no offset, because changes
    // are kept per template.
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint());
    EXPECT_TRUE(RegistryKey::open(SettingsRoot::User, Key("Pierwszy", "Pola"), RegistryKey::Access::ReadOnly));
}

TEST_F(PositionsTest, DamagedStoredValuesAreAbsent)
{
    auto doc = MakeDocument("Wzór", {{{"a", 100, 500}, {"b", 100, 600}, {"c", 100, 700}, {"d", 100, 800},
                                        {"e", 100, 900}, {"f", 100, 1000}}});
    auto pages = RegistryKey::open(SettingsRoot::User, Key("Wzór", "Strony"), RegistryKey::Access::ReadWrite);
    ASSERT_TRUE(pages);
    // A page value must be 8 bytes, so this 12-byte value is ignored and the page offset stays
    // zero.
    pages->writeBinary(QStringLiteral("Strona 0"), QByteArray(12, '\x01'));  // wrong size
    auto fields = RegistryKey::open(SettingsRoot::User, Key("Wzór", "Pola"), RegistryKey::Access::ReadWrite);
    ASSERT_TRUE(fields);
    fields->writeBinary(QStringLiteral("A"), FieldBytes(0, 5, 6, 7, 8));          // letter case ignored
    fields->writeBinary(QStringLiteral("b"), FieldBytes(0, 5, 6, 7, 8) + "x");    // too long
    fields->writeString(QStringLiteral("c"), QStringLiteral("tekst"));           // wrong type
    // The five bytes supply state 0 and the first byte of dx, so the change reads back as dx 9
    // with everything else zero.
    fields->writeBinary(QStringLiteral("d"), QByteArray::fromHex("0000000009"));  // short: the rest is zero
    fields->writeBinary(QStringLiteral("e"), QByteArray());                       // empty
    fields->writeBinary(QStringLiteral("f"), FieldBytes(2, 5, 6, 7, 8));          // a state that never moves

    TZmiennePozycje p;
    p.UstawDokument(doc.get());
    p.UstawStrone(doc->strony[0].get());
    EXPECT_EQ(p.PrzesuniecieBiezacejStrony(), QPoint());
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint(5, 6));
    EXPECT_EQ(p.Zmiana("b"), nullptr);
    EXPECT_EQ(p.Zmiana("c"), nullptr);
    ASSERT_NE(p.Zmiana("d"), nullptr);
    EXPECT_EQ(*p.Zmiana("d"), (TZmienionaPozycjaOp{0, 9, 0, 0, 0}));
    EXPECT_EQ(p.Zmiana("e"), nullptr);
    // Any other state: no offset, but the size change holds, and moves are refused.
    EXPECT_EQ(p.PrzesunieciePola(5), QPoint());
    EXPECT_EQ(p.ZmianaRozmiaru(5), QPoint(7, 8));
    // This move is refused, and the stored record stays exactly as written.
    p.UstawPrzesunieciePola(5, QPoint(50, 50));
    EXPECT_EQ(*p.Zmiana("f"), (TZmienionaPozycjaOp{2, 5, 6, 7, 8}));
}

TEST_F(PositionsTest, AbsolutePositionsBecomeOffsetsAtTheNextMove)
{
    // Both fields share X group 1, and their stored values use state 1: absolute places, not
    // offsets.
    auto doc = MakeDocument("Wzór", {{{"a", 100, 500, 1}, {"b", 400, 800, 1}}});
    auto fields = RegistryKey::open(SettingsRoot::User, Key("Wzór", "Pola"), RegistryKey::Access::ReadWrite);
    ASSERT_TRUE(fields);
    fields->writeBinary(QStringLiteral("a"), FieldBytes(1, 130, 520, 0, 0));
    fields->writeBinary(QStringLiteral("b"), FieldBytes(1, 420, 800, 0, 0));

    TZmiennePozycje p;
    p.UstawDokument(doc.get());
    p.UstawStrone(doc->strony[0].get());
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint());  // not applied until moved
    p.UstawPrzesunieciePola(0, QPoint(40, 0));   // delta: (40 + 100 - 130, 0 + 500 - 520) = (10, -20)
    EXPECT_EQ(p.PrzesunieciePola(0), QPoint(40, 0));
    // the group member's stored place becomes its offset (20, 0), then moves by 10 in X
    EXPECT_EQ(p.PrzesunieciePola(1), QPoint(30, 0));
}

TEST_F(PositionsTest, NothingStoredForATemplateWithoutName)
{
    auto doc = MakeDocument("", {{{"a", 100, 500}}});
    {
        TZmiennePozycje p;
        p.UstawDokument(doc.get());
        EXPECT_FALSE(p.ZapisDostepny());
        p.UstawStrone(doc->strony[0].get());
        p.UstawPrzesunieciePola(0, QPoint(1, 1));
    }
    // Checking the parent key shows that the provider created no settings at all.
    EXPECT_FALSE(RegistryKey::open(SettingsRoot::User, WerdanaProgramKey() + QStringLiteral("Pozycje pól"),
        RegistryKey::Access::ReadOnly));
}

// --- millimetre texts -------------------------------------------------------

TEST(MillimetreText, ShowAndRead)
{
    // Values are in tenths of a millimetre, shown with one decimal and the given separator. Each
    // one must read back to the same number, including the most negative 32-bit value.
    const struct { std::int32_t tenths; const char *comma; } shown[] = {
        {-15, "-1,5"}, {0, "0,0"}, {5, "0,5"}, {-5, "-0,5"}, {1234, "123,4"}, {-2147483647 - 1, "-214748364,8"}};
    for (const auto &c : shown) {
        EXPECT_EQ(MmText(c.tenths, QLatin1Char(',')), QString::fromLatin1(c.comma));
        EXPECT_EQ(ReadMm(QString::fromLatin1(c.comma), QLatin1Char(',')), c.tenths) << c.comma;
    }
    EXPECT_EQ(MmText(-15, QLatin1Char('.')), QStringLiteral("-1.5"));

    // Whole numbers are millimetres, so 12 reads as 120. In 1,55 only the first decimal counts,
    // giving 15. Empty input, malformed input, a value out of range, or a period when the
    // separator is a comma all read as 0.
    const struct { const char *text; std::int32_t tenths; } read[] = {
        {"12", 120}, {"-3", -30}, {"1,55", 15}, {"0,7", 7}, {"", 0}, {"abc", 0}, {"-", 0}, {"1,", 0},
        {"1,x", 0}, {"x,5", 0}, {"99999999999", 0}, {"1.5", 0}};
    for (const auto &c : read)
        EXPECT_EQ(ReadMm(QString::fromLatin1(c.text), QLatin1Char(',')), c.tenths) << c.text;
}

TEST(MillimetreText, KeyFilter)
{
    const QChar comma(QLatin1Char(','));
    // Backspace passes and Return or Enter apply. A digit passes. A minus passes only at caret 0
    // and only when none is present yet. The separator passes only when none is present and the
    // caret is not at the start. A period, a letter or a space is dropped.
    const struct { int key; const char *keyText; const char *text; int caret; MmKeyAction action; } cases[] = {
        {Qt::Key_Backspace, "", "1,5", 3, MmKeyAction::Pass},
        {Qt::Key_Return, "\r", "1,5", 3, MmKeyAction::Apply},
        {Qt::Key_Enter, "\r", "1", 1, MmKeyAction::Apply},
        {Qt::Key_5, "5", "1,", 2, MmKeyAction::Pass},
        {Qt::Key_Minus, "-", "15", 0, MmKeyAction::Pass},
        {Qt::Key_Minus, "-", "15", 1, MmKeyAction::Drop},
        {Qt::Key_Minus, "-", "-15", 0, MmKeyAction::Drop},
        {Qt::Key_Comma, ",", "15", 2, MmKeyAction::Pass},
        {Qt::Key_Comma, ",", "15", 0, MmKeyAction::Drop},
        {Qt::Key_Comma, ",", "1,5", 1, MmKeyAction::Drop},
        {Qt::Key_Period, ".", "15", 2, MmKeyAction::Drop},
        {Qt::Key_A, "a", "15", 2, MmKeyAction::Drop},
        {Qt::Key_Space, " ", "15", 2, MmKeyAction::Drop},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilterMmKey(c.key, QString::fromLatin1(c.keyText), QString::fromLatin1(c.text), c.caret, comma),
            c.action)
            << c.keyText << " in " << c.text;
}

// --- the tool window's logic ------------------------------------------------

TEST_F(SpreadTest, ToolWindowShowsAndAppliesMillimetres)
{
    // Counts the redraws the tool requests through its callback.
    int redraws = 0;
    TUstalaniePrzesuniecia tool(m_p, QLatin1Char(','), [&] { ++redraws; });
    m_p.UstawTylkoToPole(true);
    m_p.UstawPrzesunieciePola(2, QPoint(15, 20));
    m_p.UstawZmianeRozmiaru(2, QPoint(0, -5));

    tool.Pokaz(2);
    // Values are shown in millimetres with Y inverted: an offset of (15, 20) appears as 1,5 and
    // -2,0. A size change of -5 appears as -0,5.
    EXPECT_EQ(tool.Biezacy().OffsetX, QStringLiteral("1,5"));
    EXPECT_EQ(tool.Biezacy().OffsetY, QStringLiteral("-2,0"));  // down is negative in the window
    EXPECT_EQ(tool.Biezacy().ZmRozmY, QStringLiteral("-0,5"));
    EXPECT_TRUE(tool.Biezacy().PanelGrupa);
    EXPECT_FALSE(tool.Biezacy().PanelRozmiarY);
    // The group panel is hidden for index 5, solo, which has no ordinal.
    tool.Pokaz(5);
    EXPECT_FALSE(tool.Biezacy().PanelGrupa);

    tool.Pokaz(2);
    // Y is inverted on entry: 3 mm up becomes -30.
    tool.ZastosujPrzesuniecie(QStringLiteral("-1,2"), QStringLiteral("3"));
    EXPECT_EQ(m_p.PrzesunieciePola(2), QPoint(-12, -30));
    // Stepping Y down by 1 mm takes the shown 3,0 to 2,0, which is stored as -20.
    tool.Krok(TUstalaniePrzesuniecia::Pole::OffsetY, false);
    EXPECT_EQ(tool.Biezacy().OffsetY, QStringLiteral("2,0"));
    EXPECT_EQ(m_p.PrzesunieciePola(2), QPoint(-12, -20));
    tool.ZastosujWysokosc(QStringLiteral("4,5"));
    // The height is not inverted, so 4,5 mm becomes 45.
    EXPECT_EQ(m_p.ZmianaRozmiaru(2), QPoint(0, 45));
    tool.Przywroc();
    EXPECT_EQ(m_p.PrzesunieciePola(2), QPoint(0, 0));
    EXPECT_EQ(m_p.ZmianaRozmiaru(2), QPoint(0, 45));  // the height change stays
    // One redraw each for the offset, the step, the height and the restore.
    EXPECT_EQ(redraws, 4);

    // The whole page.
    tool.Pokaz(-1);
    tool.ZastosujPrzesuniecie(QStringLiteral("0,5"), QStringLiteral("1"));
    EXPECT_EQ(m_p.PrzesuniecieBiezacejStrony(), QPoint(5, -10));
    tool.ZastosujWysokosc(QStringLiteral("9"));
    // Only the page offset redrew, so a height typed for the page causes no redraw.
    EXPECT_EQ(redraws, 5);
}

TEST_F(SpreadTest, ToolWindowSpreadsAndUndoes)
{
    int redraws = 0;
    TUstalaniePrzesuniecia tool(m_p, QLatin1Char(','), [&] { ++redraws; });
    tool.Pokaz(2);
    EXPECT_TRUE(tool.Biezacy().RozmiescEnabled);
    EXPECT_FALSE(tool.Biezacy().CofnijRozmEnabled);
    // 40 mm is 400 tenths, the same spread as before, anchored on o2.
    EXPECT_EQ(tool.Rozmiesc(QStringLiteral("40")), 5);  // 40 mm
    EXPECT_EQ(Y(0), 800);
    EXPECT_EQ(Y(4), 1200);
    EXPECT_FALSE(tool.Biezacy().RozmiescEnabled);
    EXPECT_TRUE(tool.Biezacy().CofnijRozmEnabled);
    // After the placement changes, spreading is enabled again.
    tool.ZmienionoRozmieszczenie();
    EXPECT_TRUE(tool.Biezacy().RozmiescEnabled);
    tool.Cofnij();
    EXPECT_FALSE(tool.Biezacy().CofnijRozmEnabled);
    EXPECT_EQ(redraws, 2);
    // A zero distance moves nothing, so no undo becomes available.
    EXPECT_EQ(tool.Rozmiesc(QStringLiteral("0")), 0);  // nothing moves, nothing to undo
    EXPECT_FALSE(tool.Biezacy().CofnijRozmEnabled);
}

} // namespace
