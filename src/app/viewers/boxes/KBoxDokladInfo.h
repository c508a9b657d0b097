#pragma once

#include "visual/controls/KPanely.h"

#include <memory>

class QLabel;
class TKDatObjekt;
class TKLabel;

// A summary of one accounting document, not editable: its number and
// state, actor, name and total amount with the currency. Batch-entry
// windows show two side by side for the documents they compare.
class TKBoxDokladInfo : public TKGroupBox {
    Q_OBJECT
public:
    explicit TKBoxDokladInfo(QWidget* parent = nullptr);
    ~TKBoxDokladInfo() override;

    // Copies the object (none clears the copy) and fills the box.
    void SetObjekt(const TKDatObjekt* objekt);
    const TKDatObjekt& Objekt() const { return *FObjekt; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* Popisek(const QString& text, int top);
    TKLabel* Hodnota(const char* jmeno, const QString& text, int top);
    void Rozmisti();
    void NaplnKomponenty();
    // The actor row's caption, when the class names an actor field the
    // dictionary knows; empty otherwise.
    QString PopisekAktera() const;

    std::unique_ptr<TKDatObjekt> FObjekt;
    QLabel* FLblAkter;
    TKLabel* FLblCislo;
    TKLabel* FLblStav;
    TKLabel* FLblAkterHodnota;
    TKLabel* FLblNazev;
    TKLabel* FLblCastka;
    QLabel* FLblNazevPopisek = nullptr;
    QLabel* FLblCastkaPopisek = nullptr;
};
