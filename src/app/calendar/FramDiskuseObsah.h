#pragma once

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TKDatObjekt;
class TKRichEdit;
class TKSQLConnection;
class TKUdalostiObjektu;

// What decides whether the logged-in user may post to a discussion: its
// start and end day (empty when not set), the first letter of its type,
// whether the user is a member by that type and the name of the list or
// group of its members.
struct TStavDiskuse {
    QDate Zacatek;
    QDate Konec;
    QChar Typ = u' ';
    bool Clen = false;
    QString NazevClenu;
};

// The right to post on a day and, without it, why not.
struct TPravoPrispivat {
    bool Pravo = false;
    QString Duvod;
};

// Open from the start day to the end day inclusive, for members only.
TPravoPrispivat UrciPravoPrispivat(const TStavDiskuse& stav, const QDate& dnes);
// The banner over the posts: empty with the right.
QString TextBanneru(const TPravoPrispivat& pravo);
// The separator line a reply puts above the answered text.
QString HlavickaReakce(const QString& autor, const QDateTime& vytvoreno);

// One post of a discussion as the tree and the table show it.
struct TPrispevekDiskuse {
    QString Id;
    QString Nazev;
    QString Autor;
    QDateTime Vytvoreno;
    QString IdVazby;
    // The relation of the answered post; empty for a post to the topic.
    QString IdVazbyOtce;
};

// The posts of a discussion: a tree of answers and a table by time, the
// shown post, and the writing of a new post or a reply through the
// server's Vytvor_prispevek (which checks the right again). The banner
// tells why the user may not post.
class TFrameDiskuseObsah : public QFrame {
    Q_OBJECT
public:
    enum TRezim { RezimProhlizeni = 1, RezimPsani = 2 };

    TFrameDiskuseObsah(QWidget* parent, TKSQLConnection& session);
    ~TFrameDiskuseObsah() override;

    void SetDiskuse(const TKDatObjekt* diskuse);
    const TKDatObjekt* Diskuse() const { return FDiskuse.get(); }
    void PrepocitejPrava();
    // Whether the frame is (now) viewing: while writing, asks to save.
    bool LzeOpustit();
    void VyberPrispevek(const QString& id);
    // Starts a new post to the topic (the viewer's after-start offer).
    void NovyKTematu() { KActInsPrispevekExecute(); }

    TRezim Rezim() const { return FRezim; }
    bool Pravo() const { return FPravo; }
    QString IdOtce() const { return FIdOtce; }
    QString VybranyPrispevek() const;
    const std::vector<TPrispevekDiskuse>& Prispevky() const { return FPrispevky; }

    QLabel* StTxtPopis() const { return FStTxtPopis; }
    QTabWidget* PgStromTabulka() const { return FStranky; }
    QTreeWidget* KDBTVTObsahDisk() const { return FStrom; }
    QTableWidget* DBGridObsah() const { return FTabulka; }
    QLineEdit* KEdNazev() const { return FEdNazev; }
    QLabel* KLbAutor() const { return FLbAutor; }
    QLabel* KLbDatum() const { return FLbDatum; }
    TKRichEdit* KRichEditPrispevek() const { return FText; }
    QAction* KActInsPrispevek() const { return FActNovy; }
    QAction* KActInsPrispRe() const { return FActReakce; }
    QAction* ActPrispView() const { return FActZobrazit; }
    QAction* ActPrispCancel() const { return FActZrusit; }
    QAction* ActPrispSave() const { return FActUlozit; }
    QMenu* KXPopMnStrom() const { return FMenuStromu; }

    void KActInsPrispevekExecute();
    void KActInsPrispReExecute();
    void ActPrispViewExecute();
    void ActPrispCancelExecute();
    void ActPrispSaveExecute();
    void KXPopMnStromPopup();

private:
    void Vytvor();
    QWidget* VytvorPrispevek();
    void VytvorAkce();
    void NactiPrispevky();
    void NaplnStrom(const QString& vybrat);
    void NaplnTabulku(const QString& vybrat);
    void ZobrazPrispevek(const QString& id);
    void NastavRezim(TRezim rezim);
    void PoZmeneVyberu();
    bool JeTabulka() const;
    const TPrispevekDiskuse* Prispevek(const QString& id) const;
    QString NazevVybraneho() const;
    TStavDiskuse NactiStav();
    void PriUdalosti(const QString& id);

    TKSQLConnection& FSession;
    std::unique_ptr<TKDatObjekt> FDiskuse;
    TRezim FRezim = RezimProhlizeni;
    bool FPravo = false;
    QString FIdOtce;
    std::vector<TPrispevekDiskuse> FPrispevky;
    bool FPlni = false;
    std::unique_ptr<TKUdalostiObjektu> FUdalosti;

    QLabel* FStTxtPopis = nullptr;
    QTabWidget* FStranky = nullptr;
    QTreeWidget* FStrom = nullptr;
    QTableWidget* FTabulka = nullptr;
    QLineEdit* FEdNazev = nullptr;
    QLabel* FLbAutor = nullptr;
    QLabel* FLbDatum = nullptr;
    TKRichEdit* FText = nullptr;
    QAction* FActNovy = nullptr;
    QAction* FActReakce = nullptr;
    QAction* FActZobrazit = nullptr;
    QAction* FActZrusit = nullptr;
    QAction* FActUlozit = nullptr;
    QMenu* FMenuStromu = nullptr;
};
