#pragma once

#include <QHash>
#include <QString>

class TKSQLConnection;

// The answer variants of a survey (TANVAR): their numbers are the survey's
// own, so every statement names the survey too.
namespace KAnketa {

// The variants of a survey (:IdAnkety) and the answers recorded for one
// of its variants (:IdAnkety, :IdiVarianty).
QString SqlVariant();
QString SqlOdpovedi();
// The names of the users and contacts who gave the answers of one variant,
// by object id: the answers keep their ids only.
QHash<qint64, QString> JmenaOdpovidajicich(TKSQLConnection& session, qint64 idAnkety, int idi);
// The condition that finds a variant among its survey's.
QString PodminkaVarianty(int idi);

// One variant's place: its number and its order.
struct TMistoVarianty {
    int Idi = 0;
    int Poradi = 0;
};

// The two orders swapped, as one text of two statements.
QString SqlZamenyPoradi(qint64 idAnkety, TMistoVarianty prvni, TMistoVarianty druha);
// The swap in one transaction: either both variants move or neither.
void ZamenPoradi(TKSQLConnection& session, qint64 idAnkety, TMistoVarianty prvni, TMistoVarianty druha);

} // namespace KAnketa
