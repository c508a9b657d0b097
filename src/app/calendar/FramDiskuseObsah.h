#pragma once

#include "app/calendar/model/DotazyDiskuse.h"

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
