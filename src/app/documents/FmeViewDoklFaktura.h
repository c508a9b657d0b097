#pragma once

#include "app/documents/FmeViewDokl.h"
#include "app/documents/model/KSplatnostFaktury.h"
#include "app/shell/start/DmDbZakl.h"
#include "platform/Currency.h"

#include <optional>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class TKDBComboObjekt;
class TKDBEdit;
class TDataSource;

// What the issued and received invoice viewers share: the money account
// and symbols as the payment form allows them, the amount the invoice
// will pair, and the question before the first save when the firm owes
// the customer ("Z") or the supplier owes the firm ("P") money.
class TFmViewDoklFaktura : public TFmViewDokl {
    Q_OBJECT
public:
    TFmViewDoklFaktura(QWidget* owner, const QString& kodTridy, TKWQueryTridaDokla* query);

    TKDBComboObjekt* CmbPenKont() const { return FCmbPenKont; }
    TKDBEdit* EdKonsSymbol() const { return FEdKons; }
    TKDBEdit* EdSpecSymbol() const { return FEdSpes; }

    void NactiDataPoZmeneObjektu() override;

    // The question "Kontrola závazků" or "Kontrola pohledávek" over the
    // counter-party's balance of the kind; the detail shows its documents.
    // Saving goes on whatever is chosen.
    void KontrolaSaldaProtistrany(QChar druh, const QString& idProtistrany);

protected:
    // The data-aware controls of a header page, each named "DB" + its field.
    class TPrvkyDetailu {
    public:
        TPrvkyDetailu(QWidget* rodic, TDataSource* zdroj) : FRodic(rodic), FZdroj(zdroj) {}
        TKDBEdit* Edit(const char* pole) const;
        QWidget* Text(const char* pole) const;
        QWidget* Ciselnik(const char* pole, const char* ciselnik) const;
        // A contact of any class ("OBSU"), none allowed.
        QWidget* Kontakt(const char* pole) const;
        QWidget* Volba(const QString& titulek, const char* pole) const;
        QWidget* Memo(const char* pole) const;
        // A VAT period, none allowed.
        QWidget* ObdobiDph(const char* pole) const;
        // The bank account of the subject in the field, chosen from its
        // accounts into CISLO_BANUC_PARDO with its bank code in
        // SWIFT_BANUC_PARDO.
        QWidget* UcetSubjektu(const char* poleSubjektu) const;

    private:
        QWidget* FRodic;
        TDataSource* FZdroj;
    };
    static QGroupBox* Skupina(QWidget* rodic, const QString& titulek,
                              const std::vector<std::pair<QString, QWidget*>>& radky);
    // The label's colour (a style-sheet colour) and weight.
    static void NastavBarvu(QWidget* prvek, const QString& barva, bool tucne);
    // The header's page in a scroll area on "Detail".
    QWidget* StrankaDetailu();
    // The box "Základ": the number, the name (the first edit) and the issue
    // state label, then the further rows.
    QGroupBox* SkupinaZakladu(const TPrvkyDetailu& prvky, QWidget* rodic,
                              const std::vector<std::pair<QString, QWidget*>>& dalsi = {});
    // The box "Datumy, DPH"; for a firm outside VAT captioned "Datumy", its
    // fields of VAT disabled (named by their field, or the control's name).
    QGroupBox* SkupinaDatumuDph(QWidget* rodic, const std::vector<std::pair<QString, QWidget*>>& radky,
                                std::initializer_list<const char*> jenProPlatce);

    // Registers the viewer class for the class code.
    template <class TProhlizec>
    static void RegistrujFakturu(const QString& kodTridy, const QString& tridaOkna, const QString& popis)
    {
        TKTridaOkna trida;
        trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TProhlizec(vlastnik); };
        RegistrujProhlizec(kodTridy, tridaOkna, popis, trida, false, 0);
    }

    // Days from the due date to the last payment of a paid invoice, or to
    // today; none for an invoice not issued or without a due date.
    std::optional<qint64> DnyPoSplatnosti(bool& uhrazena);

    // The invoice is issued (VYSTAVEN_DOKLA): its amounts are stored.
    bool JeVystavena() const;
    // A purchase, sales or other order ("OBDMSMBD", "OBDMSMBZ", "OBDMSMBV"):
    // an invoice made for one is not linked to it when first saved.
    static bool JeObjednavka(const QString& kodTridy);
    // The viewer shows issued invoices or advances (else received ones).
    // The viewer's own class, known already while its pages are made.
    bool JeFakturaVydana() const
    {
        return FKodTridy.startsWith(QLatin1String("OBDODDPR")) || FKodTridy.startsWith(QLatin1String("OBDOZLVY"));
    }
    // The hint of the issued kinds' date of the accounting event: the part
    // accounting period that holds it ("Účetní období: ???" for none).
    void ZobrazObdobiDataVzniku();
    // Creates the money account combo and the symbol edits in the parent.
    void VytvorPrvkyPlatby(QWidget* rodic);
    // The payment controls follow the payment form; while editing the
    // account and the values the form does not allow are replaced or
    // cleared.
    void NastavFormuUhrady();
    // The amount the invoice pairs in the document currency: the stored
    // one once issued, else what the server counts from the rows.
    Currency CastkaParovani();
    QDate Datum(const char* pole) const;
    bool Edituje() const;
    void QueObjektBeforePost(TDataSet* dataSet) override;

private:
    const QString FKodTridy;
    TKDBComboObjekt* FCmbPenKont = nullptr;
    TKDBEdit* FEdKons = nullptr;
    TKDBEdit* FEdSpes = nullptr;
    bool FReakceFormyUhr = false;
    bool FMeniFormu = false;
    TKDBEdit* FEdDatVzniku = nullptr;
};
