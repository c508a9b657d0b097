#pragma once

#include "app/documents/model/KObsahDokladu.h"
#include "visual/forms/KDrzeneOkno.h"

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>

class IQuickRadek;
class QAction;
class QMenu;
class QModelIndex;
class QStyleOptionViewItem;
class QWidget;
class TDataSource;
class TField;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKWQueryObsah;
class TKWQueryTridaDokla;
class TFormRadekDokladu;
class TFrameQuickRadek;

// The "Obsah" page of an accounting document's viewer: the document's rows
// with the row actions its state allows, the row editor that fits its
// class, the quick view of the current row, rows moved within one item
// type and product kind while the document is editable, and the two bulk
// operations (rows rewritten by the split into periods, settlement rows for
// all open advances of the partner). The viewer hands it its document
// query and shows a document with SetAktDoklad.
class TFrameObsahDokladu : public QFrame {
    Q_OBJECT
public:
    static constexpr quint8 RezimProhlizeni = 1;
    static constexpr quint8 RezimEditace = 3;
    static constexpr quint8 RezimNovy = 4;
    enum class TSmer { Nahoru, Dolu };

    explicit TFrameObsahDokladu(QWidget* parent = nullptr);
    ~TFrameObsahDokladu() override;

    // The viewer's document query; its state changes refresh the actions.
    void SetDoklad(TKWQueryTridaDokla* doklad);
    TKWQueryTridaDokla* DejDoklad() const { return FDoklad; }
    void SetKodTridy(const QString& kodTridy);
    QString DejKodTridy() const { return FKodTridy; }
    void SetIniFile(TKIniFile* ini) { FIni = ini; }
    // The rows of this document (null: none).
    void SetAktDoklad(const TKDatObjekt* objekt);
    void ObnovObsah();
    void UlozNastaveni(TKIniFile*) {}

    // Operations the actions run; public for the viewer and tests.
    void NastavAkce();
    void EditujRadek(quint8 rezim);
    void NovyRadekProduktem();
    void ProhlizecRadku();
    void SmazRadek();
    void SmazVse();
    void PosunRadek(TSmer smer);
    void UpravRadkyDleRozpoctu();
    void VyrovnatVsechnyZalohy();
    void UlozPoradiSloupcu();
    void SetRychlyNahled(bool zobrazit);

    KObsahDokladu::TStav Stav() const;
    KObsahDokladu::TEditor Editor() const;
    TKWQueryObsah* QueObsah() const { return FQue.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    QAction* Akce(const QString& jmeno) const;
    QMenu* Menu() const { return FMenu; }
    QWidget* PanelDetail() const { return FPanel; }
    TFrameQuickRadek* QuickRadek() const { return FQuick.get(); }
    bool EditorOtevren() const { return FEditorOtevren; }
    // The question the delete action asks for the current row.
    const QString& DotazSmazani() const { return FDotazSmazani; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void VytvorAkce();
    QAction* NovaAkce(const char* jmeno, const QString& text, const QString& napoveda, const char* rutina,
                      void (TFrameObsahDokladu::*obsluha)());
    void Proved(const char* rutina, const std::function<void()>& prikaz);
    void PoOtevreni();
    void UpravMrizku();
    void PoPosunu();
    void PoEditoru(bool ulozeno);
    void ObarviBunku(const QModelIndex& index, QStyleOptionViewItem& volby) const;
    bool ZamkniDoklad();
    void OdemkniDoklad();
    void Otevri();
    void Zavri();
    KObsahDokladu::TPoradiRadku PoradiAktualniho() const;

    std::unique_ptr<TKWQueryObsah> FQue;
    std::unique_ptr<TDataSource> FDsObsah;
    std::unique_ptr<TDataSource> FDsDoklad;
    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TFrameQuickRadek> FQuick;
    // The row editor kept hidden between its openings over this content
    // and document; dropped when the document query changes.
    TKDrzeneOkno<TFormRadekDokladu> FEditorRadku;
    TKWQueryTridaDokla* FDoklad = nullptr;
    TKIniFile* FIni = nullptr;
    QString FKodTridy;
    bool FMaTridu = false;
    bool FEditorOtevren = false;
    bool FZamklJsem = false;
    bool FInsertProduktem = false;
    TField* FFldPredkontace = nullptr;
    QString FDotazSmazani;
    TKDBGrid* FGrid = nullptr;
    QWidget* FPanel = nullptr;
    QMenu* FMenu = nullptr;
};
