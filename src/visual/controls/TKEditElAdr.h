#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/queries/KNabidkaAdresatu.h"
#include "visual/controls/KEdit.h"

#include <QListWidget>
#include <QPointer>
#include <vector>

class TDataSource;
class TKListBoxElAdr;
class TKSQLConnection;
class TSeznamAdresatu;

// The addressees of one kind of copy of a consignment (not owned) as one
// line: typing offers the matching contacts and addresses of the database
// (from two characters, at most 20 of each), Enter takes the typed or
// offered addressee, the arrows step through the offer. A line of names
// separated by ";" is taken as a whole when the edit is left (users and
// distribution lists found by their exact name); an unknown name is
// reported and the typed line stays for correcting. While it has the focus
// its own drop-down list under it shows the same addressees a row each:
// Enter there takes a row back into the edit for correcting, Delete
// removes rows. The edit and its list colour themselves by whether the
// addressees may change, and follow the consignment's dataset.
class TKEditElAdr : public TKEdit {
    Q_OBJECT
public:
    // One offered addressee and the caption the edit completes to.
    struct TNabidka {
        QString Popis;
        TAdresatZasilky Adresat;
    };

    explicit TKEditElAdr(QWidget* parent = nullptr);
    ~TKEditElAdr() override;

    TSeznamAdresatu* SeznamAdresatu() const { return FSeznam; }
    // Shows the list (not owned) and edits it from now on.
    void SetSeznamAdresatu(TSeznamAdresatu* seznam);
    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }
    TDruhPolozekElAdr DruhPolozek() const { return FDruhPolozek; }
    void SetDruhPolozek(TDruhPolozekElAdr value) { FDruhPolozek = value; }
    TDruhKopieZasilky DruhKopieZasilky() const { return FDruhKopie; }
    void SetDruhKopieZasilky(TDruhKopieZasilky value) { FDruhKopie = value; }
    // The consignment's data source: the addressees change only while it is
    // edited, and a mail only while it is a draft.
    void SetDataSource(TDataSource* value);
    bool ReadOnly() const { return FVlastniReadOnly; }
    void SetReadOnly(bool value);
    // Only the addressees whose person is the logged-in user.
    bool PouzeVlastniAdresy() const { return FPouzeVlastni; }
    void SetPouzeVlastniAdresy(bool value);

    // Whether the addressees may be changed now.
    bool LzeMenit() const;
    bool JeEditovatelny() const override { return LzeMenit(); }
    // Follows the dataset: the read-only state, the text (empty for typing
    // while focused and editable) and the colour.
    void NastavStav();
    void EditingChange() override;
    TKListBoxElAdr* RozbalovaciSeznam() const { return FRozbalovaci; }
    // The drop-down list under the edit, sized to its rows (at most 8), or
    // hidden when it has none.
    void UkazSeznam();
    void SkryjSeznam();
    // Whether the edit or its own drop-down list has the focus.
    bool MaFokus() const;
    // Shows the list's addressees of the edit's kind of copy.
    void ObnovText();
    // Turns the typed names into the list; false (the list unchanged) when
    // a name is unknown.
    bool Prevezmi();
    // The candidates for a typed text.
    void NactiNabidku(const QString& text);
    const std::vector<TNabidka>& Nabidka() const { return FNabidka; }
    int IndexNabidky() const { return FIndex; }
    // The caption in the edit with its completed part selected.
    void NabidniText(const QString& popis);
    // The typed text as an addressee of the list; false when none was added.
    bool PridejAdresu();
    // How an addressee reads in the line and in the list.
    QString DejTextAdresata(const TAdresatZasilky& adresat) const;
    // Whether the list shows the addressee (its kind of copy, its person).
    bool JeZobrazen(const TAdresatZasilky& adresat) const;

protected:
    bool DoExit() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool PredejSeznamu(QKeyEvent* event);
    void NactiJmena(const QString& text, int& pocet);
    void NactiAdresy(const QString& text);
    bool PridejKandidata(TAdresatZasilky adresat);
    void Informuj(const QString& text) const;

    TSeznamAdresatu* FSeznam = nullptr;
    int FKlicSledovani = -1;
    TKSQLConnection* FConnection = nullptr;
    QPointer<TKListBoxElAdr> FRozbalovaci;
    TDruhPolozekElAdr FDruhPolozek = dpe_ElAdr;
    TDruhKopieZasilky FDruhKopie = k_dkOrig;
    bool FVlastniReadOnly = false;
    bool FPouzeVlastni = false;
    std::vector<TNabidka> FNabidka;
    int FIndex = -1;
};

// The same addressees one a row; Delete removes the selected ones (while
// the consignment may be changed), Ctrl+Insert copies their texts. The
// drop-down list of an edit also gives a row back to its edit with Enter.
class TKListBoxElAdr : public QListWidget {
    Q_OBJECT
public:
    explicit TKListBoxElAdr(QWidget* parent = nullptr);
    ~TKListBoxElAdr() override;

    // The edit whose rules (kind of copy, items, data source) the list follows.
    TKEditElAdr* Edit() const { return FEdit; }
    void SetEdit(TKEditElAdr* edit);
    void SetSeznamAdresatu(TSeznamAdresatu* seznam);
    // Refills the rows from the list.
    void NaplnSeznam();
    // The list's indexes of the rows, in row order.
    const std::vector<int>& IndexyRadku() const { return FIndexy; }
    // Whether this is its edit's own drop-down list.
    bool JeRozbalovaci() const { return FEdit && FEdit->RozbalovaciSeznam() == this; }
    // The selected addressee out of the list and its address into the edit.
    void VezmiPolozku();
    // Its colour by whether the addressees may change and by the focus.
    void NastavBarvu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SmazVybrane();
    // An emptied drop-down list goes away and its edit takes the focus.
    void PoSmazani();
    QStringList TextyRadku() const;

    TKEditElAdr* FEdit = nullptr;
    TSeznamAdresatu* FSeznam = nullptr;
    int FKlicSledovani = -1;
    std::vector<int> FIndexy;
};
