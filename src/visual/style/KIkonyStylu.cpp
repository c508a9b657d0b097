/*
 * Keeps standard icons by image number for one style and one theme at a time.
 */
#include "visual/style/KIkonyStylu.h"

#include <QHash>
#include <QPointer>

namespace {

struct TIkonyStylu {
    // Turns null when the style is destroyed, so a new style at the same address cannot get the
    // old icons.
    QPointer<const QStyle> Styl;
    QString Tema;
    QHash<int, QIcon> Ikony;
};

} // namespace

QIcon IkonaStylu(const QStyle& styl, QStyle::StandardPixmap obrazek)
{
    static TIkonyStylu ulozene;
    const QString tema = QIcon::themeName();
    if (ulozene.Styl != &styl || ulozene.Tema != tema) {
        ulozene.Styl = &styl;
        ulozene.Tema = tema;
        ulozene.Ikony.clear();
    }
    const auto it = ulozene.Ikony.constFind(obrazek);
    if (it != ulozene.Ikony.constEnd())
        return *it;
    return *ulozene.Ikony.insert(obrazek, styl.standardIcon(obrazek));
}
