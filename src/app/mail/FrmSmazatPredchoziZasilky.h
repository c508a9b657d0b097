#pragma once

#include "visual/actions/TKActCinnost.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TKBitBtn;
class TKDatObjekt;

// "Odstranit předchozí zásilky": the earlier mails of a reply chain, from
// the one the reply answers back to the first, each with what hangs on it
// (replies, attachments, inboxes, open tasks); the ticked ones are deleted
// through the server. Deleted rows stay, marked, and cannot be ticked again.
class TFormSmazatPredchoziZasilky : public TKForm {
    Q_OBJECT
public:
    // A row's state, shown by its image.
    enum TStavRadku { srVypsan = -1, srSmazan = 24, srNesmazan = 98 };
    // The hidden column of the mail's ID.
    static constexpr int SloupecId = 7;

    explicit TFormSmazatPredchoziZasilky(QWidget* owner = nullptr);
    ~TFormSmazatPredchoziZasilky() override;

    // The reply whose chain is listed (null or without an ID: nothing, the
    // internal error and the dialog closes).
    void SetZasilka(const TKDatObjekt* odpoved);
    int Spust();

    QTreeWidget* ListViewMaily() const { return FList; }
    TKBitBtn* KBitBtnSmazat() const { return FSmazat; }
    TKBitBtn* KBitBtnOK() const { return FOk; }
    static TStavRadku Stav(const QTreeWidgetItem* radek);

    void KBitBtnSmazatClick();
    // Double click, Enter or Ctrl+W on the selected row.
    void OtevriVybrany();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void NaplnSeznam();
    void NactiRadek(QTreeWidgetItem* radek, const QString& id);
    void NastavStav(QTreeWidgetItem* radek, TStavRadku stav);
    void RadekZmenen(QTreeWidgetItem* radek);
    void ObnovTlacitko();
    void VyberPrvniNesmazany();

    std::unique_ptr<TKDatObjekt> FOdpoved;
    QTreeWidget* FList;
    TKBitBtn* FSmazat;
    TKBitBtn* FOk;
    bool FPlni = false;
};

// The activity of the mail's chain: enabled when the mail answers an earlier one.
class TKActCinnostOdstranitPredchoziZasilky : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostOdstranitPredchoziZasilky(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};
