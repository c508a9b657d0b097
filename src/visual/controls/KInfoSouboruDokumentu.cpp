#include "visual/controls/KInfoSouboruDokumentu.h"

#include "nonvisual/framework/TKSQLConnection.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QStyle>

namespace {

QIcon IkonaTypu(const QString& pripona)
{
    const QMimeType typ = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + pripona.toLower(), QMimeDatabase::MatchExtension);
    QIcon ikona = QIcon::fromTheme(typ.iconName(), QIcon::fromTheme(typ.genericIconName()));
    if (ikona.isNull() || typ.isDefault())
        ikona = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return ikona;
}

} // namespace

TInfoSouboruDokumentu DejInfoSouboruDokumentu(TKSQLConnection& session, const QString& pripona)
{
    const QString popis = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAME_BINFM FROM TBINFM, TCOTEX WHERE IDI_BINFM = IDI_BINFM_COTEX "
                       "AND lower(EXTENSION_COTEX) = lower(:<Pripona) ORDER BY PRIORITY_COTEX LIMIT 1)"),
        QString(), {SQLArgText(QStringLiteral("Pripona"), pripona)});
    return {popis.left(80), IkonaTypu(pripona)};
}
