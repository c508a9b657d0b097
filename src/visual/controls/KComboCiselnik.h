#pragma once

#include "visual/controls/LumraCustomComboBox.h"

#include <QPalette>
#include <QStringList>

class QAbstractItemDelegate;
class TDataSet;
class TKStdCiselnik;

using TKOnCoCisAddItem = std::function<bool(QObject* sender, const QString& hodnotaKlice)>;

// Picks one entry of a small code list of the data dictionary: shows the
// entries' texts and exchanges their keys (Hodnota). A code list that is
// not mandatory offers "<neurčeno>" first, whose key is X repeated to the
// list's key length. Keys in DisabledItems are shown grey: choosing one
// beeps, and leaving the combo puts back the value it had on entry.
// The entry of a code-list choice left undetermined.
inline const QString NeurcenoVCiselniku = QStringLiteral("<neurčeno>");

class TKComboCiselnik : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKComboCiselnik(QWidget* parent = nullptr);

    // Always an owner-drawn list.
    void SetStyle(TComboBoxStyle value) override;
    QString JmenoCiselniku() const { return FJmenoCiselniku; }
    void SetJmenoCiselniku(const QString& value);
    QString Hodnota() const;
    void SetHodnota(const QString& klic);
    bool Povinny() const { return FPovinny; }
    void SetPovinny(bool value);
    const QStringList& DisabledItems() const { return FDisabledItems; }
    void SetDisabledItems(const QStringList& value) { FDisabledItems = value; }
    // The register's code list; null when there is none.
    TKStdCiselnik* Ciselnik() const { return FCiselnik; }
    int DelkaKlice() const { return FDelkaKlice; }
    QString NeurcenyKlic() const { return QString(FDelkaKlice, QLatin1Char('X')); }
    bool JeZakazany(int index) const;
    // Disabled keys' entries grey in the list.
    void showPopup() override;

    // What the form's loading ends with: the code list is read.
    void Loaded() { ObnovCiselnik(); }
    // Reloads the code list and the items.
    virtual void ObnovCiselnik();
    // Rebuilds the items through OnReInitItems, keeping the value.
    void ReInitItems();
    // Hides the entry of the key.
    void OdeberPolozku(const QString& klic);

    TKOnCoCisAddItem OnReInitItems;

protected:
    bool Changing() override;
    void DoEnter() override;
    void PredOpustenim() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void UlozJmenoCiselniku(const QString& value) { FJmenoCiselniku = value; }

private:
    void NactiDelkuKlice();
    void PridejNeurceno();
    // The palette with the grey text of a disabled entry or combo.
    const QPalette& SedaPaleta(const QPalette& paleta);

    QString FJmenoCiselniku;
    TKStdCiselnik* FCiselnik = nullptr;
    int FDelkaKlice = 0;
    bool FPovinny = true;
    QStringList FDisabledItems;
    QString FHodnotaPriVstupu;
    QAbstractItemDelegate* FDelegat = nullptr; // the list's, made on its first opening
    QPalette FSedaPaleta;
    qint64 FKlicPaletySede = 0;
};

// The code-list combo of a record's field: the key is the field's value,
// and without JmenoCiselniku the field's dictionary entry names the list.
// It only shows the field: the field changes by the user's choice alone,
// so a record going into edit stays unmodified. A value the list does not
// hold shows the list's default entry, else "<neurčeno>" or, in a
// mandatory list, no entry.
class TKDBComboCiselnik : public TKComboCiselnik {
    Q_OBJECT
public:
    explicit TKDBComboCiselnik(QWidget* parent = nullptr);

    void ObnovCiselnik() override;
    // Gives the empty field of a new record the default key a mandatory
    // list shows there (an optional list shows "<neurčeno>", which is no
    // value): the new-record handler of a form that wants it calls it.
    void VlozVychoziKlic();

private:
    void NactiZField();
    void UlozDoFieldu();
    // The list's default key is one of its entries.
    bool MaVychoziKlic() const;
};

// The new record of the dataset takes the default key in every empty field
// that a mandatory code-list combo under the widget shows (VlozVychoziKlic):
// for the new-record handler of a form whose new objects start with them.
void VlozVychoziKlice(const QWidget* formular, const TDataSet* dataSet);

// Makes the combo as wide as the longest text of its code list.
void NastavSirkuPodleCiselniku(TKComboCiselnik* combo);
