#pragma once

// The style of both window programs: the one Qt chose for this desktop (or
// the one asked for with -style), with the tool bar and menu bar extension
// arrows drawn in code when first shown. Qt's own arrows are PNG files, and
// every menu bar and tool bar asks for them when it is made: the first PNG
// read loads all of Qt's image format plugins before the teacher sees the
// window. WERDANA_WITHOUT=drawn-arrows keeps Qt's (core/SpeedUps.h).

#include <QIcon>
#include <QProxyStyle>

namespace werdana {

class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    QIcon m_horizontalExtension;
    QIcon m_verticalExtension;
};

} // namespace werdana
