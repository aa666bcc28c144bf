// iconbake draws every icon itself: it has no baked pictures yet.

#include "widgets/BakedIcons.h"

namespace werdana {

QImage BakedIcon(QStringView, int, bool)
{
    return QImage();
}

} // namespace werdana
