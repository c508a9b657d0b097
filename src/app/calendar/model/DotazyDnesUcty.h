#pragma once

#include <QString>
#include <Qt>

// The dashboard's sheets "Účty" and "Přehledy": the chart of accounts of
// the current accounting period with its balances, the filter of its
// controls, and the SQL overview documents a reader gets.

// Every account of the current accounting period with its opening balance,
// turnovers and balance over the period's part periods, and its synthetic
// account's kind, type, side and correction flag; with a filter, only the
// accounts it lets through.
QString SqlUctuDnes(const QString& filtr = QString());

// The filter controls: "Korekční" (greyed: either), the type ("X" none, "R",
// "V", "P"), the side of a profit account ("X", "N" costs, "V" revenues)
// and the kind ("XXX" none).
struct TFiltrUctu {
    Qt::CheckState Korekcni = Qt::PartiallyChecked;
    QString Typ = QStringLiteral("X");
    QString Strana = QStringLiteral("X");
    QString Druh = QStringLiteral("XXX");
};
// Their condition, parts joined by " AND "; empty at the start values.
QString PodminkaUctu(const TFiltrUctu& filtr);
// The type-ahead column of the grid's column: the account by its start
// while in the account's column, else the name by a part.
QString PoleHledaniUctu(const QString& poleSloupce);

// The ordinary documents with the extension SQL that the reader may read
// and whose author may publish an overview, by name.
QString SqlPrehledovychDokumentu();
// The text of the document's stored statement (:<IdDokumentu) as RESULT,
// empty when it is not such a document.
QString SqlTextuPrehledu();
// The document's annotation (:<IdDokumentu) as RESULT.
QString SqlPoznamkyPrehledu();
