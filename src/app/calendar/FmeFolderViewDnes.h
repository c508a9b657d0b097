#pragma once

#include "app/viewers/lists/FmeFolderView.h"

#include <QPointer>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextEdit;
class TFrameDnesFinance;
class TFrameDnesPrehledy;
class TFrameDnesSqlDocs;
class TFrameDnesUcty;
class TFrameUcetniDenik;
class TKDatObjekt;
class TKDragObject;
class TKIniFile;
class TKListViewInbox;
class TKTreeViewNarozeniny;
class TKVazba;
class TKZalozkaProhlizece;

// The dashboard of the start node ("SYS_START"): today's date and name day
// above, the sheet "Rozcestník" with the objects the user keeps at hand,
// the note of their link, the coming birthdays, the user's own mail
// counters and the notices in the InBox; the finance overview, the chart of
// accounts, the accounting journal, the favourite folders and the SQL
// overviews each on a sheet of its own, made when first shown. Everything belongs to the shown object
// (the user's own). The signpost's relations of another client come by the
// server's relation events the module window hands on: at once when the
// dashboard is in front, else when its window is activated again.
class TFmFolderViewDnes : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewDnes(QWidget* owner);
    ~TFmFolderViewDnes() override;

    static TKTridaFolderView Trida();
    static void Registruj();

    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    void RefreshData() override;
    void NactiIni(TKIniFile& nastaveni, const QString& prefixSekce) override;
    void UlozIni(TKIniFile& nastaveni) override;
    void ZpracujUdalost(TSQLQuovaEvent* udalost, bool oknoAktivni, bool zobrazeny) override;
    void ObnovPoNavratu() override;
    // The journal's and the accounts' lists closed; the accounts open again
    // at the sheet's next refresh.
    void ZrusFiltry() override;
    bool LzeFiltrovat() override { return false; }
    bool LzeVkladat() override { return false; }
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;

    // The sheet "Rozcestník" loaded again: signpost, InBox, birthdays, mail.
    void ObnovRozcestnik();
    void NactiRozcestnik();
    void ZaradDoRozcestniku(const QString& idObjektu);
    // Every dragged object with an ID is linked in, in the drag's order.
    void UpustDoRozcestniku(TKDragObject& tazeni);
    void VyradZRozcestniku();
    // The user's mail counters; prepocitat asks the server to count first.
    void NactiMailSystem(bool prepocitat);
    void ZmenaVyberu();

    QLabel* RadekDne() const { return FRadekDne; }
    QTabWidget* Zalozky() const { return FZalozky; }
    QListWidget* Rozcestnik() const { return FRozcestnik; }
    QTextEdit* Poznamka() const { return FPoznamka; }
    TKListViewInbox* Inbox() const { return FInbox; }
    TKTreeViewNarozeniny* Narozeniny() const { return FNarozeniny; }
    QCheckBox* ChBoxOsoby() const { return FOsoby; }
    QCheckBox* ChBoxOrgan() const { return FOrgan; }
    QLabel* HodnotaMailu(int radek) const { return FMail[radek]; }
    // Null before the sheet was first shown.
    TFrameDnesFinance* Finance() const;
    TFrameDnesPrehledy* OblibeneSlozky() const;
    TFrameDnesUcty* Ucty() const;
    TFrameUcetniDenik* UcetniDenik() const;
    TFrameDnesSqlDocs* SqlPrehledy() const;
    bool CekaRefresh() const { return FCekaRefresh; }
    QAction* Akce(const char* jmeno) const;
    // Whether the user agrees (tests answer it).
    std::function<bool(const QString& otazka)> OnDotaz;

protected:
    // A double click on the mail panel counts the mail again.
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Postav();
    QWidget* PostavRozcestnik();
    QWidget* PostavPravySloupec();
    void VytvorMenu();
    void ZobrazPoznamku();
    void ZobrazPropojeni();
    void OtevriObjekt(const QString& id);
    void ZaradZVyhledavace();
    void NastavZobrazeni(int typ);
    void ZobrazZalozku(int index);
    void PostavZalozky();
    // The sheets made when first shown, in their order.
    std::vector<TKZalozkaProhlizece*> LineZalozky() const;

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKZalozkaProhlizece> FZalozkaFinance;
    std::unique_ptr<TKZalozkaProhlizece> FZalozkaUcty;
    std::unique_ptr<TKZalozkaProhlizece> FZalozkaDenik;
    std::unique_ptr<TKZalozkaProhlizece> FZalozkaSlozek;
    std::unique_ptr<TKZalozkaProhlizece> FZalozkaPrehledy;
    TKIniFile* FIni = nullptr;
    QLabel* FRadekDne = nullptr;
    QTabWidget* FZalozky = nullptr;
    QWidget* FTabRozcestnik = nullptr;
    QListWidget* FRozcestnik = nullptr;
    QTextEdit* FPoznamka = nullptr;
    TKListViewInbox* FInbox = nullptr;
    TKTreeViewNarozeniny* FNarozeniny = nullptr;
    QCheckBox* FOsoby = nullptr;
    QCheckBox* FOrgan = nullptr;
    QWidget* FPanelMail = nullptr;
    QLabel* FMail[5] = {};
    QString FIdMaxZasilky;
    int FTypZobrazeni = 0;
    bool FCekaRefresh = false;
    bool FRozcestnikKObnove = true;
};
