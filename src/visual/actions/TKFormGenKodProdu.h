#pragma once

#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>

class TDataSet;

// The base of a window that composes a product code from choices in its
// controls and sets the controls back from a code, for the product
// templates it serves.
class TKFormGenKodProdu : public TKForm {
    Q_OBJECT
public:
    explicit TKFormGenKodProdu(QWidget* owner = nullptr);

    QString IdSablony() const { return FIdSablony; }
    bool LzeMenit() const { return FLzeMenit; }
    bool Skladam() const { return FSkladam; }
    bool Rozkladam() const { return FRozkladam; }
    QString GetKodProduktu() const { return FKodProduktu; }

    // A control changed: compose the code unless a code is being composed or decomposed.
    virtual void VisualChange(QObject* sender);
    // The description of the chosen parts; empty in the base.
    virtual void DejPopis(QString& text);
    virtual void SetLzeMenit(bool value) { FLzeMenit = value; }
    // Stores the code and sets the controls from it; RozlozKod's answer.
    virtual int SetKodProduktu(const QString& kod);
    virtual TDataSet* DejDataSet() { return nullptr; }
    virtual void SetDataSet(TDataSet*) {}
    virtual void SetIdSablony(const QString& idSablony) { FIdSablony = idSablony; }
    virtual double DejVyrobniCenu() { return 0; }

protected:
    // Composes KodProduktu from the controls.
    virtual void SlozKod() = 0;
    // Sets the controls from KodProduktu.
    virtual int RozlozKod() = 0;
    void SetKod(const QString& kod) { FKodProduktu = kod; }

    bool FSkladam = false;
    bool FRozkladam = false;

private:
    QString FIdSablony;
    bool FLzeMenit = false;
    QString FKodProduktu = QString(20, u' ');
};

// A generator class of the registry: whether it serves a template ("*"
// any) and its constructor; Nastaveni, when given, is the value of the
// goods setting that switches it on (compared without case).
struct TKTridaGeneratoru {
    QString Nazev;
    std::function<bool(const QString& idSablony)> JeProSablonu;
    std::function<TKFormGenKodProdu*(QWidget* owner)> Vytvor;
    QString Nastaveni;
};

// A class of a name already registered replaces the earlier one in its place.
void RegistrujGenerator(const TKTridaGeneratoru& trida);
// The first registered generator that serves the template, or null.
const TKTridaGeneratoru* DejGeneratorKoduProduktu(const QString& idSablony);
// The same for a caller that read the goods setting along with its own
// question: a class the setting does not switch on is not asked.
const TKTridaGeneratoru* DejGeneratorKoduProduktu(const QString& idSablony, const QString& nastaveni);
