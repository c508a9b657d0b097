#pragma once

#include "visual/controls/IObcerstveniPrvku.h"
#include "visual/controls/LumraCustomComboBox.h"

#include <QString>
#include <QStringList>
#include <memory>

class TDataSource;
class TFieldDataLink;

// The bank accounts of the subject another field names, the default first:
// choosing one writes its number into the bound field (DataField) and its
// bank code into DataFieldSwift. With SmiBytPrazdny the first item
// "<Není zvoleno>" writes both empty. While the record is edited the combo
// is a list; a changed subject refills it and takes its first account.
// The global refresh over the focused combo only refills its list.
class TKDBComboBanUcet : public TLumraCustomComboBox, public IObcerstveniPrvku {
    Q_OBJECT
public:
    explicit TKDBComboBanUcet(QWidget* parent = nullptr);
    ~TKDBComboBanUcet() override;

    static QString TextNezvoleno() { return QStringLiteral("<Není zvoleno>"); }

    QString DataFieldSwift() const { return FDataFieldSwift; }
    void SetDataFieldSwift(const QString& value) { FDataFieldSwift = value; }
    void SetDataSourceSubjc(TDataSource* value);
    void SetDataFieldSubjc(const QString& value);
    bool SmiBytPrazdny() const { return FSmiBytPrazdny; }
    void SetSmiBytPrazdny(bool value) { FSmiBytPrazdny = value; }
    // The bank codes beside the items, in their order.
    const QStringList& Swifty() const { return FSwifty; }
    QString NactenySubjekt() const { return FNactenySubjekt; }

    // Reads the subject's accounts again and selects the bound one.
    void NaplnPolozky();
    // Writes the selected item's number and bank code into the fields.
    void UplatniVolbu();
    QString ObcerstviPrvek() override;

private:
    QString Subjekt() const;
    void ZobrazHodnotu();
    void ZmenaSubjektu();
    void ZmenaEditace();
    bool Edituje() const;

    std::unique_ptr<TFieldDataLink> FLinkSubjc;
    QString FDataFieldSwift;
    bool FSmiBytPrazdny = false;
    QStringList FSwifty;
    QString FNactenySubjekt;
    bool FPlni = false;
    bool FJakoSeznam = false;
};
