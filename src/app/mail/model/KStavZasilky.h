#pragma once

#include <QString>

class TKSQLConnection;

// The sending state of a mail as its activities read and change it.

// STAV_EMAIL: 1 to 99 waits in the sending queue, 0 sent, 100 a draft.
int StavZasilky(TKSQLConnection& session, const QString& idMailu);
bool JeZasilkaKoncept(TKSQLConnection& session, const QString& idMailu);
// Takes the mail out of the queue back among the drafts (its writer's
// Email_return_to_koncept, no notice).
void VratDoKonceptu(TKSQLConnection& session, const QString& idMailu);
