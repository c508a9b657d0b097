#pragma once

#include "app/shell/catalogue/KAplikacePoExportu.h"

#include <QString>
#include <QStringList>
#include <vector>

// Product labels: the helpers of the global actions' label print that ask
// nothing and send nothing. The user picks the number of labels and the
// label kind (four characters of the code list PROD_LBL_TYP) in a choice
// whose keys carry the kind and the contact; the label data file is the
// station's mask with the kind in the station's folder; the station's label
// application gets its parameters with the kind.

// "XXXX": no kind given.
extern const QString NeurcenyDruhStitku;
// The branch's transfer program and the label source it reads.
extern const QString ProgramPrenosuStitku; // "Prod_lbl_export_prg"
extern const QString ZdrojStitku;          // "Q_prod_lbl_zdroj"

// A contact's own label kind of the product (a row of TPROCI).
struct TDruhStitkuKontaktu {
    QString IdKontaktu;
    QString NazevKontaktu;
    QString Druh;
    QString NazevDruhu;
};

// The message of a label setting of this station that is not given.
QString ChybiNastaveniStitku(const QString& promenna);

// The choice's key: the kind padded (or cut) to four characters, then the
// contact's id (none: nothing), so the contact always starts at the fifth.
QString KlicVolbyStitku(const QString& druh, const QString& idKontaktu);
// What a key chose: the kind (characters 1 to 4) and the contact (5 to 24),
// each trimmed; an empty contact is none (null on the server).
struct TVolbaStitku {
    QString Druh;
    QString IdKontaktu;
};
TVolbaStitku RozlozKlicVolbyStitku(const QString& klic);

// The items ("caption|key") of the choice: the given kind (with the
// caller's contact) first; without a contact, each contact's own kind.
QStringList PolozkyVolbyStitku(const QString& druh, const QString& nazevDruhu, const QString& idKontaktu,
    const std::vector<TDruhStitkuKontaktu>& druhyKontaktu);
// The explanation above the choice; the contact's name empty: no contact.
QString InfoVolbyStitku(int pocet, const QString& nazevKontaktu, const QString& nazevDruhu);

// The label data file of the kind: the mask with the kind for "%s", in the
// folder. Raises Exception (in Czech) when the name is empty or would
// reach out of the folder (a folder separator, "." or "..").
QString SouborStitku(const QString& slozka, const QString& maska, const QString& druh);

// The label application's command: its parameters split like a command
// line (quotes group), then "%s" in each argument becomes the kind.
TPrikazAplikace PrikazTiskuStitku(const QString& program, const QString& parametry, const QString& druh);
