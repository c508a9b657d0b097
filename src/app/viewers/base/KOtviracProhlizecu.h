#pragma once

#include <QString>

class QWidget;
class IViewObjct;
class TAdresatZasilky;
class TKDatObjekt;
class TKPopiskaProhlizece;
class TKWQuery;
class TKZadostOprohlizec;

// The one way a viewer opens: the viewer class of the request's object
// comes from the viewer registry; an open viewer of the same object (and
// link) is reused unless the request is modal; a module object asked for
// from a list opens its module; the class and the viewer class may refuse.
// A plain view (neither modal nor docked) takes the viewer of the
// registration that the user closed and that was kept hidden; else the
// viewer is made. It is handed the request and left to initialise itself
// from the event loop. Null when nothing was opened (the reason has been
// told); a missing viewer class raises ExceptLumravia. The viewer is not
// shown: the caller calls ShowProhlizec.
IViewObjct* CreateProhlizec(QWidget* vlastnik, TKZadostOprohlizec& zadost);

// The request's viewer opened modally over vlastnik; once closed it leaves
// at once, since a closing child form would refuse its owner's closing
// until its deferred deletion. The ID of the object the viewer saved into
// the request, empty when nothing was opened or saved.
QString ZobrazProhlizecModalne(QWidget* vlastnik, TKZadostOprohlizec& zadost);

// The chosen addressee of the new mail of a viewer just opened: the mail
// goes to him alone, once the viewer made its row from the event loop.
// Nothing without the mail agenda, which takes the addressee over.
void PredejAdresataNovemuMailu(IViewObjct& prohlizec, const TAdresatZasilky& adresat);

// The registered viewer of a class code (or of the wanted viewer class
// name), shortened by two characters until one is registered; with
// povolitVolbu and Shift held the user chooses among several. kodRegistrace
// gets the code it was registered under.
TKPopiskaProhlizece* DejTriduProhlizece(const QString& kodTridy, QString& kodRegistrace,
                                        const QString& nazevTridy, bool povolitVolbu);

// Whether the object is a mail of the kind: 0 an ordinary mail, 1 a
// data-box message (bit 64 of FLAGS_EMAIL). The flags come from a mail
// query when one is given, else from the server; unknown flags answer false.
bool JeDatovaZprava(TKWQuery* query, const TKDatObjekt& objekt, int druh);
