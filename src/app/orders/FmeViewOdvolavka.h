#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class TDataSource;
class TKDBGrid;
class TKWQuery;

// "Prohlížeč odvolávky" (OBDMSMOD): a customer's imported call-off, read
// only: its numbers, names, customer, the order it was carried into and how
// often, its lines as a table and the imported text as it came.
class TFmViewOdvolavka : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewOdvolavka(QWidget* owner);
    ~TFmViewOdvolavka() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    void KTabShImpDataTabulkaRefreshObsahu();
    void KTabShImpDataOrigRefreshObsahu();

    QWidget* TabShTabulka() const { return FTabShTabulka; }
    QWidget* TabShOriginal() const { return FTabShOriginal; }
    TKWQuery* QueDodvo() const { return FQueDodvo.get(); }
    QLineEdit* Udaj(const char* jmeno) const;
    QPlainTextEdit* MemoOriginal() const { return FOriginal; }

private:
    QWidget* NovaZalozka(const char* jmeno, const QString& titulek);
    void ObnovZalozku();

    QWidget* FTabShTabulka = nullptr;
    QWidget* FTabShOriginal = nullptr;
    std::unique_ptr<TKWQuery> FQueDodvo;
    std::unique_ptr<TDataSource> FDsDodvo;
    TKDBGrid* FGrid = nullptr;
    QPlainTextEdit* FOriginal = nullptr;
    QString FIdRadku;
    QString FIdOriginalu;
    QMetaObject::Connection FZmenaZalozky;
};
