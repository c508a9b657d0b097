#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QTextDocument;
class QTextEdit;
class QWidget;
class TDataSet;
class TDbZakl;
class TField;
class TAdresatZasilky;
class TSeznamAdresatu;
class TKDatObjekt;

// The windows of other agendas that the services open: the agenda that
// builds one fills its slot at registration. A service whose window has no
// slot offers nothing that would need it.
struct TOknaSluzeb {
    // "Výskyt elektronické adresy" of one address row, modal.
    std::function<void(QWidget* vlastnik, const QString& idEladr)> VyskytElAdr;
    // "Elektronické adresy kontaktu" of the contact for the type letters,
    // the address selected, modal; false when it could not be shown.
    std::function<bool(QWidget* vlastnik, const QString& typy, const QString& idKontaktu, const QString& idEladr)>
        ElAdresyKontaktu;
    // The choice among a contact's addresses of the type letters: the
    // chosen ones go into the list as the kind of copy (a
    // TDruhKopieZasilky), modal.
    std::function<void(QWidget* vlastnik, const QString& typy, const QString& idKontaktu, TSeznamAdresatu& seznam,
                       int druhKopie)>
        VyberElAdresKontaktu;
    // The chosen addressee of a new mail whose viewer was just made: the
    // mail goes to him alone (the mail agenda fills it); called once the
    // viewer made its row.
    std::function<void(QWidget* prohlizec, const TAdresatZasilky& adresat)> AdresatNovehoMailu;
    // The start-up notice of the active substitutions of the user's own
    // mail addresses.
    std::function<void(QWidget* vlastnik)> AktivniZastupovani;
    // The account detail "Podrobnosti účtu", modal; the period and the part
    // periods only when above 0.
    std::function<void(QWidget* vlastnik, const QString& ucet, int obdobi, int dilciOd, int dilciDo)> DetailUctu;
    // The note window in rich-text mode, captioned; true when closed by OK
    // with the text written into the document.
    std::function<bool(QWidget* vlastnik, const QString& titulek, QTextDocument& text)> ZadejText;
    // The distribution lists with the members of the chosen one, for the
    // tab of the users' and groups' configuration (the contacts agenda
    // fills it); the widget is the owner's.
    std::function<QWidget*(QWidget* vlastnik)> SeznamyDL;

    static TOknaSluzeb& Current();
};

// The request to a module window of the template to reload its payroll
// lists: posted to every open module window after the payroll summaries
// of the open period were recalculated.
class TKUdalostPrepocetMezd : public QEvent {
public:
    TKUdalostPrepocetMezd() : QEvent(Typ()) {}
    static QEvent::Type Typ();
};

// The small services that viewers and frames of many agendas share: the
// duplicate e-mail check, the payment reminder of a communication, the
// dated text block, the order end date carried into its rows, the account
// detail and recalculation, the payroll recalculation, closing the viewers
// of one object, the folder-data notice and the clean-up of the user's
// data folder. Stateless but for the re-entry flag of the notice. One for
// the run, kept in the process context.
class TSluzbyObjektu : public QObject {
    Q_OBJECT
public:
    explicit TSluzbyObjektu(TDbZakl& dbZakl);

    static TSluzbyObjektu& Current();

    // Before an e-mail address is saved: true when it may be saved (it is
    // new, belongs to the no-name person, or the user chose to save it).
    bool UlozitDuplElAdr(const QString& adresa);
    // Records a payment reminder made through a mail, letter or call.
    void ZaznamUpominky(const TKDatObjekt& komunikace);
    // Appends a dated block signed by the user to a rich-text field: the
    // edit shows the field; the field's record is edited and, when it was
    // not in edit before, posted. The clipboard is left alone.
    void PridejTextSDatem(QTextEdit& cil, TField& pole);
    // The block's heading line: "<user>, <date and time>: ".
    QString HlavickaTextu() const;
    // The changed end date of an order into its rows, as the user chooses.
    void ZmenaKoncovehoDataObjednavky(const QString& idObjednavky, const QDateTime& nove, const QDateTime& puvodni);
    // The statement that sets the rows' date for a choice ("A", "S", "Q",
    // "Z"); empty for any other key.
    static QString SqlZmenyDataRadku(const QString& volba);
    void OtevriProhlizecUctu(const QString& ucet, QWidget* vlastnik, int obdobi, int dilciOd, int dilciDo);
    // One account, or every account for an empty one, in the period.
    void PrepocetUctu(int obdobi, const QString& ucet);
    // Every payroll summary of the open payroll period; the dataset is
    // refreshed afterwards, without one the module windows are told.
    void PrepocetVsechVycetek(TDataSet* data);
    static QString SqlPrepoctuVycetek();
    // Closes every open viewer of the object; the message, when given, is
    // shown once before the first closes.
    void ZavriProhlizeceObjektu(const QString& idObjektu, const QString& zprava);
    // Tells the open viewers but the one given that the data folder changed.
    void OznamZmenuDatFolderu(QWidget* krome);
    // Empties the user's data folder of the global settings; what could not
    // be deleted is written to the client log.
    void VycistiDatovouSlozku();
    // Deletes everything inside the folder (resolved first), the folder
    // itself stays; a symbolic link is removed as a link, never followed.
    // The paths that could not be deleted.
    static QStringList VycistiSlozku(const QString& slozka);

private:
    bool PlatnyAkter(const QString& idActor) const;

    TDbZakl& FDbZakl;
    bool FOznamuje = false;
};
