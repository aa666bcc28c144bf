#pragma once

// The values of a certificate read from a UCZ file, for viewing and printing
// only: edits live in memory and go with the record.

#include "certificate/Values.h"
#include "interchange/Ucz.h"

#include <memory>

namespace werdana {

class TWartoscPolaUCZ : public TWartoscPola
{
public:
    // Takes the record (or none) and rebuilds the values from it.
    void UstawRekord(std::unique_ptr<TUczUczen> rekord);
    const TUczUczen *Rekord() const { return m_rekord.get(); }

    bool Adnotacja() const { return m_adnotacja; }
    void UstawAdnotacje(bool adnotacja) { m_adnotacja = adnotacja; }

    const TValueList &Wartosci() const { return m_wartosci; }

    std::string Wartosc(int index) override;
    bool UstawWartosc(int index, const std::string &text) override;
    bool Edytowalne(int index) override;

private:
    std::unique_ptr<TUczUczen> m_rekord;
    TValueList m_wartosci;
    bool m_adnotacja = false;
};

} // namespace werdana
