/*
 * Describes a file type from its extension alone, joining a format name read through the session
 * with an icon from the desktop theme.
 */
#include "visual/controls/KInfoSouboruDokumentu.h"

#include "nonvisual/model/KTypySouboru.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QStyle>

namespace {

QIcon IkonaTypu(const QString& pripona)
{
    // MatchExtension goes by the name only, so the made-up file "x.pdf" need not exist.
    const QMimeType typ = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + pripona.toLower(), QMimeDatabase::MatchExtension);
    QIcon ikona = QIcon::fromTheme(typ.iconName(), QIcon::fromTheme(typ.genericIconName()));
    if (ikona.isNull() || typ.isDefault())
        ikona = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return ikona;
}

} // namespace

TInfoSouboruDokumentu DejInfoSouboruDokumentu(TKSQLConnection& session, const QString& pripona)
{
    return {NazevFormatuSouboru(session, pripona).left(80), IkonaTypu(pripona)};
}
