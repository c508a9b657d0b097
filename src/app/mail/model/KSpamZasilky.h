#pragma once

#include <QString>

class TKSQLConnection;

// A received mail marked as spam: the rejection rule of its sender
// address ("OR") or domain ("OK", the domain with its "@"), then the mail
// deleted with its name marked.

// Whether no real contact (the no-name person aside) has the address and
// no subject has the domain (without its "@") as its mail domain; one
// round trip for both.
bool JeOdesilatelNeznamy(TKSQLConnection& session, const QString& cistaAdresa, const QString& domenaBezZavinace);

// Create_Antispam_Rules: 1 made, 2 there but inactive, 3 there and active,
// else refused.
int ZalozAntispamovouPodminku(TKSQLConnection& session, const QString& druh, const QString& hodnota);
// The user's word for the result; empty for a refusal.
QString TextAntispamovePodminky(int vysledek);
bool JePodminkaPrijata(int vysledek);

// Deletes the mail (Delete_Objct); a mail that stays (kept by the
// server) gets "SPAM: " before its name unless it has it in any case.
// True when the mail is gone.
bool SmazJakoSpam(TKSQLConnection& session, const QString& idMailu);
bool MaPrefixSpamu(const QString& nazev);

// Drops the mail's internet image (Delete_data_email).
void OdstranDataZasilky(TKSQLConnection& session, const QString& idMailu);
// Declares a queued mail sent (the top administrator's Email_prohlas_odeslany).
void ProhlasZaOdeslanou(TKSQLConnection& session, const QString& idMailu);
