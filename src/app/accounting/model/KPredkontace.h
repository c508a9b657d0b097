#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

class TKSQLConnection;

// The statements and rules of a document's pre-contations (TDOKPU) that
// the pre-contations frame runs, and of the correspondences (TUCSOU) it
// picks from.
class TKDotazyPredkontaci {
public:
    // The pre-contation becomes the default of its kind (or stops being
    // it); the others of its kind in the document stop, in the same
    // statement.
    static TKDotaz DotazVychozi(qint64 idDokpu, bool vychozi);
    // Attaches the pre-contation to a content row; the field is the row's
    // base or VAT pre-contation, any other name is refused.
    static TKDotaz DotazPripojeni(const QString& pole, qint64 idDokpu, qint64 idDokob);
    // How many rows of the document use the pre-contation, as base or VAT.
    static TKDotaz DotazPoctuRadku(qint64 idDokpu);
    // The type of the synthetic account of an account in a period ("R",
    // "V", empty when the chart lacks it).
    static TKDotaz DotazTypuUctu(const QString& ucet, int idiUcobd);
    // The warning that refuses the clearing centre on a profit-and-loss
    // account.
    static QString ChybaZuctovacihoStrediska(const QString& ucet, const QString& stredisko);
    // The question before a change of a pre-contation used by several rows.
    static QString DotazZmenyViceRadku(int pocetRadku);
};

// What a new correspondence becomes, or why it is refused.
// One node of the correspondence tree as its detail shows it.
struct TKUzelSouvztaznosti {
    QString Nazev;
    QString UcetMd;
    QString UcetDal;
    int Typ = 0;  // 0: no such node
};

struct TKNovaSouvztaznost {
    int Typ = 88;           // 88 a pair of accounts, 100 a folder
    QString Chyba;          // empty: may be saved
    bool ChybiMd = false;   // which edit the error points at
};

class TKSouvztaznosti {
public:
    static constexpr int TypSouvztaznost = 88;
    static constexpr int TypSlozka = 100;

    // With "Souvztažnost" chosen both sides must be given; a new item
    // without accounts is a folder.
    static TKNovaSouvztaznost Posud(bool jakoSouvztaznost, const QString& ucetMd, const QString& ucetDal);
    // Nodes move only onto a folder.
    static bool SmiPresunoutNa(int typCile) { return typCile == TypSlozka; }
    // The tree's condition: the nodes of the current accounting period.
    static QString FiltrStromu() { return QStringLiteral("IDI_UCOBD_UCSOU = IdAkUcObd"); }
    // The pairs (no folders) of the classes that begin with PAR_TRIDA_UCSOU
    // in the current period.
    static QString SqlSeznamu();
    // The documents whose pre-contations use the correspondence
    // :PAR_ID_UCSOU, each once.
    static QString SqlDokladu();
    // A new node under its parent, of the type its accounts give, in the
    // current period.
    static TKDotaz DotazVlozeni(qint64 id, const QString& otec, const QString& trida, const QString& nazev,
                                const QString& ucetMd, const QString& ucetDal);
    static TKUzelSouvztaznosti Nacti(TKSQLConnection& session, const QString& id);
    static TKDotaz DotazZmeny(qint64 id, const QString& nazev, const QString& ucetMd, const QString& ucetDal);
};
