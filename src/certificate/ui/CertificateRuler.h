#pragma once

// One millimetre ruler of the certificate view, along the top or the left
// edge: a band over the page's extent with a tick every 5 mm and the
// centimetre numbers, moving with the scroll position.

#include <QWidget>

namespace werdana {

class TOMDokument;

class TCertificateRuler : public QWidget
{
public:
    TCertificateRuler(TOMDokument &view, Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TOMDokument &m_view;
    Qt::Orientation m_orientation;
};

} // namespace werdana
