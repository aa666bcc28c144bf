#pragma once

// Value providers: where the text of a certificate field comes from, whether
// the field may be edited, and where an edited text goes. The painter and
// the view only ever ask a provider; the owner decides which one is used.
// Texts are Windows-1250 bytes, like the model's.

#include "group/CertificateValues.h"

#include <functional>
#include <optional>
#include <string>

namespace werdana {

class TDokPole;
class TDokStrona;
class TOcena;
class TUczen;

class TWartoscPola
{
public:
    using ZdarzenieZmiany = std::function<void(TWartoscPola *sender)>;

    TWartoscPola() = default;
    TWartoscPola(const TWartoscPola &) = delete;
    TWartoscPola &operator=(const TWartoscPola &) = delete;
    virtual ~TWartoscPola() = default;

    // The page whose slot indexes the other calls take. The painter sets it
    // before every use.
    void UstawStrone(const TDokStrona *strona) { m_strona = strona; }
    const TDokStrona *Strona() const { return m_strona; }

    // Called after a provider stored a changed value.
    void UstawZdarzenieZmiany(ZdarzenieZmiany zdarzenie) { m_zdarzenie = std::move(zdarzenie); }

    // The value of an editable field; here the template's text.
    virtual std::string Wartosc(int index);
    // Stores an edited value; true when other fields changed with it and
    // the whole page must be redrawn. Here nothing is stored.
    virtual bool UstawWartosc(int index, const std::string &text);
    // Text blocks and one-line fields not marked "brak" are editable.
    virtual bool Edytowalne(int index);

    // The template's text of a one-line field or text block, else empty.
    std::string TekstWzoru(int index) const;
    // What the field shows (and offers for editing).
    std::string TekstPola(int index);

protected:
    const TDokPole *Pole(int index) const;
    void Zmieniono();

private:
    const TDokStrona *m_strona = nullptr;
    ZdarzenieZmiany m_zdarzenie;
};

// The values of one student in one assessment of the open group.
class TWartoscPolaDoku : public TWartoscPola
{
public:
    // Either may be null. Forgets the current page.
    void UstawKontekst(TUczen *uczen, TOcena *ocena);
    TUczen *Uczen() const { return m_uczen; }
    TOcena *Ocena() const { return m_ocena; }
    bool MaKontekst() const { return m_uczen && m_ocena; }

    // The list that holds a field's value: the assessment's class-wide values
    // for scope "klasa", otherwise the student's values for the assessment
    // (created with their defaults when missing). Null without them.
    TValueList *Wartosci(const TDokPole &pole);

    std::string Wartosc(int index) override;
    bool UstawWartosc(int index, const std::string &text) override;
    bool Edytowalne(int index) override;

private:
    TUczen *m_uczen = nullptr;
    TOcena *m_ocena = nullptr;
};

// A blank certificate: every editable field is empty.
class TPustePola : public TWartoscPola
{
public:
    std::string Wartosc(int index) override;
    bool UstawWartosc(int index, const std::string &text) override;
};

// A value built from the student's personal data for a field of scope
// "uczen", or nothing when the name has no such rule or the data does not
// make one (a birth date without a month, no sex, a voivodeship number out
// of range).
std::optional<std::string> PersonalDataValue(const TUczen &uczen, const std::string &nazwa);

} // namespace werdana
