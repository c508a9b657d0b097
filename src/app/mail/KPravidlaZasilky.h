#pragma once

#include "platform/DateUtils.h"

#include <QChar>
#include <QString>
#include <QStringList>

// What the mail viewer lets the user change, decided by the mail alone:
// its source letter ("K" written here, "I" received, "F" a received fax),
// its draft flag, whether it is being edited, and for the "declare sent"
// command the user's top-administrator right and the sending state.
struct TPravidlaZasilky {
    // The sender combo, the addressee buttons, the options check boxes and
    // the send window.
    bool KonceptoveVolby = false;
    // The detail page (the body) for the object.
    bool Detail = false;
    // The blind-copy button.
    bool SlepaKopie = false;
    // "Dflt.charset".
    bool VychoziCharset = false;
    // "Změna cílového kódování" and the charset menu commands.
    bool ZmenaKodovani = false;
    // The shortcut Ctrl+X of the coding reset.
    bool ResetKodovani = false;
    // "Prohlásit zásilku za odeslanou" shown.
    bool ProhlasitOdeslanou = false;
    // "Odstranit příl. v této zásilce po odeslání" enabled.
    bool SmazatPrilohyPoOdeslani = false;
    // "Kontrola pravopisu", the validity picker and "<<  Právě teď".
    bool Editace = false;

    static TPravidlaZasilky Dej(QChar zdroj, bool koncept, bool edituje, bool topAdmin, int stavOdesilani);
};

// The body format shown: the stored letter ("H", "R", "T"; anything else
// reads "R"), except that a received HTML body is shown as its plain text
// ("P") while HTML may not be shown.
QChar EfektivniFormatTela(const QString& ulozeny, QChar zdroj, bool htmlPovoleno);

// The date label of a mail: "dd.mm.yyyy" beyond 90 days from now (either
// way), "dd.mm.yyyy hh:nn" beyond 14 days, else the short weekday with
// "dd.mm.yy hh:nn".
QString TextOkamzikuZasilky(TDateTime okamzik, TDateTime ted);

// The sender combo's new index after the user chose novy coming from
// predchozi: an item whose value is "." (a separator) is skipped one
// further in the direction of the move; -1 when nothing can be chosen.
int IndexOdesilatele(const QStringList& hodnoty, int novy, int predchozi);

// The code pages the viewer offers (1250 to 1258), with their menu texts.
struct TKodovaStrankaMailu {
    int Stranka;
    const char* Popis;
};
extern const TKodovaStrankaMailu KodoveStrankyMailu[9];

// The line above the quoted earlier mail of a reply.
QString HlavickaCitace(const QString& odesilatel, const QString& okamzik);
// A plain-text reply's body: an empty line for the answer, the quote
// header, an empty line and the earlier text.
QString CitovanyText(const QString& hlavicka, const QString& puvodni);
// An HTML reply's body: the quote header in bold (escaped) before the
// earlier HTML.
QString CitovaneHtml(const QString& hlavicka, const QString& puvodni);

// What a draft's addressee check found, for the user: the addresses whose
// row now holds another one ("<stored> je ve skutečnosti <current>") and
// the number of empty addresses. Empty when neither.
QString ZpravaProblemuAdresatu(const QStringList& zmenene, int prazdnych);
