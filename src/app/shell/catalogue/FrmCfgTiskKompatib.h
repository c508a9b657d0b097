#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QButtonGroup;

// How reports print for compatibility with older layouts: page margins
// that include the unprintable area or add to it, label placement, frames
// of edit fields. Kept per user in the report engine's settings file.
struct TKompatibilitaTisku {
    int OldVerMargin = 0;
    int OldLabels = 0;
    // 0 frames the fields as the report designs them, 1 prints no frame.
    int RamSlozek = 1;

    bool operator==(const TKompatibilitaTisku&) const = default;

    // The report engine's settings file under the user's configuration folder.
    static QString Soubor();
    static TKompatibilitaTisku Nacti(const QString& soubor = Soubor());
    void Uloz(const QString& soubor = Soubor()) const;
};

// "Kompatibilita při tisku sestav": the three choices of TKompatibilitaTisku;
// "Nastavit doporučené" chooses the first item of each, saves and closes.
class TFormCfgTiskKompatib : public TKForm {
    Q_OBJECT
public:
    explicit TFormCfgTiskKompatib(QWidget* owner = nullptr, const QString& soubor = TKompatibilitaTisku::Soubor());

    TKompatibilitaTisku Volby() const;
    void NactiNastaveni();
    void UlozNastaveni();
    void NastavDoporucene();

    QButtonGroup* Okraje() const { return FOkraje; }
    QButtonGroup* Stitky() const { return FStitky; }
    QButtonGroup* Ramy() const { return FRamy; }

private:
    QButtonGroup* Skupina(const QString& nadpis, const QString& prvni, const QString& druha);

    QString FSoubor;
    QButtonGroup* FOkraje = nullptr;
    QButtonGroup* FStitky = nullptr;
    QButtonGroup* FRamy = nullptr;
};
