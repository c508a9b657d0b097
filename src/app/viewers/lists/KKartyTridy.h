#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTabWidget;
class QWidget;
class TFmManyBase;
class TKDatObjekt;

// The tabs the generic viewer adds for some classes until they get viewers
// of their own: the fields that use a field type ("Připojené fieldy") or a
// code list ("Fieldy, kde použito"), an entity's own fields in their order
// ("Fieldy"), and a contact's categories with its recapitulation
// ("Rekapitulace"). The tab's list is made when the tab is
// first shown and follows the viewer's object whenever it is shown.
class TKartyTridy : public QObject {
    Q_OBJECT
public:
    explicit TKartyTridy(QTabWidget* zalozky);
    ~TKartyTridy() override;

    // The tab of the object's class, none for other classes; closed while
    // the object is not saved.
    void ZobrazObjekt(const TKDatObjekt* objekt);
    // Closes the list: the session may end before the viewer is freed.
    void Zavri();

    QWidget* Zalozka() const { return FZalozka; }
    // The tab's list once shown, else null.
    TFmManyBase* Seznam() const { return FSeznam; }

    // A contact's recapitulation asks for the linked objects of a class
    // with the urgency key.
    std::function<void(const QString& kodTridy, QChar nalehavost)> OnZobrazSeznam;

private:
    enum class TDruh { Zadny, TypPole, Ciselnik, Entita, Kontakt };
    static TDruh DruhTridy(const QString& kodTridy);
    void NastavDruh(TDruh druh);
    void PriZmeneZalozky(int index);
    void VytvorSeznam();
    void NactiSeznam();

    QTabWidget* FZalozky;
    TDruh FDruh = TDruh::Zadny;
    QWidget* FZalozka = nullptr;
    TFmManyBase* FSeznam = nullptr;
    std::unique_ptr<TKDatObjekt> FObjekt;
    // The object the list shows.
    QString FNactenoId;
};
