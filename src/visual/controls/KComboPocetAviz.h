#pragma once

#include "visual/controls/LumraCustomComboBox.h"

#include <QList>
#include <memory>

class TEveActLink;
class TKDatovaTrida;
class TKUserLumra;

// How many notices the logged-in user has: the first item the total
// ("Celkem avíz: n"), then every class that has notices with its count.
// It follows the user's notice-change action: the total turns bold when
// new notices came, the classes that got them red, a class without notices
// grey; opening the list makes the font normal again. Each item's class is
// its data (DejAktTridu).
class TKComboPocetAviz : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKComboPocetAviz(QWidget* parent = nullptr);
    ~TKComboPocetAviz() override;

    // Always owner-drawn with a fixed item height.
    void SetStyle(TComboBoxStyle value) override;
    void Loaded();

    TKUserLumra* UserLumra() const { return FUser; }
    // Loads the items; a user whose registry lacks the class "OB" raises
    // its lookup error and the total stays "?".
    void SetUserLumra(TKUserLumra* value);
    // The counter of a module window's toolbar: its size, and the user's
    // counts when there is a user (a registry without "OB" leaves "?").
    static TKComboPocetAviz* VytvorProModul(QWidget* parent, TKUserLumra* user);
    // Rewrites the items from the classes' counts, the font bold or not.
    void NactiPocty(bool tucne);
    // The class of the selected item, or none.
    TKDatovaTrida* DejAktTridu() const;
    // The classes offered as items (those that have notices are shown).
    const QList<TKDatovaTrida*>& TridyAviz() const { return FTridyAviz; }

    void showPopup() override;

private:
    class TKlient;
    static QString TextCelkem(const QString& pocet);
    void Neznamy();
    void NaplnTridyAviz();
    void NastavPolozku(int index, const QString& text, TKDatovaTrida* trida);

    TKUserLumra* FUser = nullptr;
    TKDatovaTrida* FTridaCelkem = nullptr;
    QList<TKDatovaTrida*> FTridyAviz;
    std::unique_ptr<TKlient> FKlient;
    std::unique_ptr<TEveActLink> FLink;
    bool FNenacteno = true;
};
