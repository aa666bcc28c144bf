/*
 * Turns stored text formats into Qt fonts and keeps lists of formats that either own them or only
 * refer to formats held elsewhere. TFormatOverrideSlot wraps one such list and fills it either
 * from a handed-in pointer list or, lazily, from a loader run on the first Find after the loader
 * was set.
 */
#include "certificate/Template.h"

#include "core/PaperText.h"

#include "core/Win1250.h"

namespace werdana {

std::uint8_t AlignmentFromKeyword(const std::string &keyword)
{
    if (keyword == "prawo")
        return JustPrawo;
    if (keyword == "centruj")
        return JustCentruj;
    return JustLewo;
}

QFont TDokFormat::Czcionka() const
{
    QFont font(FromWin1250(czcionka));
    // A size of 0 or less becomes 1 point, so a broken format still gives a usable font.
    font.setPointSize(rozmiar > 0 ? rozmiar : 1);
    font.setBold(styl & StylPogrub);
    font.setItalic(styl & StylPochyl);
    font.setUnderline(styl & StylPodkresl);
    font.setStrikeOut(styl & StylPrzekresl);
    // Positions and widths are measured in device pixels; hinting would move
    // glyphs by different amounts on the screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return PaperTextFont(font);
}

void TDokFormatList::LoadOwned(std::vector<std::unique_ptr<TDokFormat>> formats)
{
    // Clearing first deletes any formats owned from an earlier load before the new ones are taken.
    Clear();
    m_items.reserve(formats.size());
    for (auto &format : formats)
        m_items.push_back(format.release());
    m_owning = true;
    m_loaded = true;
}

void TDokFormatList::TakeOver(const std::vector<const TDokFormat *> &formats)
{
    Clear();
    m_items = formats;
    m_owning = false;
    m_loaded = true;
}

void TDokFormatList::Clear()
{
    if (m_owning) {
        for (const TDokFormat *format : m_items)
            delete format;
    }
    m_items.clear();
    m_owning = false;
    m_loaded = false;
}

int TDokFormatList::IndexOf(const std::string &nazwa) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] && m_items[i]->nazwa == nazwa)
            return int(i);
    }
    return -1;
}

const TDokFormat *TDokFormatList::Find(const std::string &nazwa) const
{
    const int index = IndexOf(nazwa);
    return index < 0 ? nullptr : m_items[std::size_t(index)];
}

void TFormatOverrideSlot::SetList(const std::vector<const TDokFormat *> &formats)
{
    m_loader = nullptr;
    m_list.TakeOver(formats);
}

void TFormatOverrideSlot::SetLoader(Loader loader)
{
    m_list.Clear();
    m_loader = std::move(loader);
}

void TFormatOverrideSlot::Clear()
{
    m_list.Clear();
    m_loader = nullptr;
}

const TDokFormat *TFormatOverrideSlot::Find(const std::string &nazwa)
{
    // Clear resets the loaded flag, so the loader runs once per SetLoader; an empty result still
    // counts as loaded and is not retried.
    if (!m_list.Loaded() && m_loader)
        m_list.LoadOwned(m_loader());
    return m_list.Find(nazwa);
}

} // namespace werdana
