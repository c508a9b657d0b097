/*
 * Shows the logo of one object and lets it be replaced or deleted. SetObjekt only copies the
 * object; Nacti then reads the picture bytes and the write right into FLogo and FSmiMenit, and
 * Zobraz derives the widgets from these two fields. The dialog path and the remove button both end
 * in UlozLogo, which writes TOBLOG and then calls Nacti again, so the widgets follow the stored
 * row and not the attempted change.
 */
#include "app/viewers/properties/FramObjLoga.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/shell/tools/FrmKDBImageDlg.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/forms/KModalRunner.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFrameObjLoga::TFrameObjLoga(QWidget* parent) : QWidget(parent), FObjekt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameObjLoga"));
    auto* rozvrh = new QVBoxLayout(this);
    FObrazek = new QLabel(this);
    FObrazek->setObjectName(QStringLiteral("ImgLogo"));
    FObrazek->setAlignment(Qt::AlignCenter);
    FObrazek->setMinimumSize(128, 128);
    FObrazek->setFrameShape(QFrame::StyledPanel);
    rozvrh->addWidget(FObrazek, 1);
    FPoznamka = new QLabel(QStringLiteral("Logo smí měnit jen ten, kdo smí objekt měnit."), this);
    FPoznamka->setObjectName(QStringLiteral("LbJenCteni"));
    rozvrh->addWidget(FPoznamka);
    auto* tlacitka = new QHBoxLayout;
    FBtnZmenit = new QPushButton(QStringLiteral("&Změnit logo..."), this);
    FBtnZmenit->setObjectName(QStringLiteral("BtnZmenitLogo"));
    connect(FBtnZmenit, &QPushButton::clicked, this, [this] { ZmenLogo(); });
    FBtnOdebrat = new QPushButton(QStringLiteral("&Odebrat logo"), this);
    FBtnOdebrat->setObjectName(QStringLiteral("BtnOdebratLogo"));
    connect(FBtnOdebrat, &QPushButton::clicked, this, [this] { UlozLogo({}); });
    tlacitka->addWidget(FBtnZmenit);
    tlacitka->addWidget(FBtnOdebrat);
    tlacitka->addStretch(1);
    rozvrh->addLayout(tlacitka);
}

TFrameObjLoga::~TFrameObjLoga() = default;

void TFrameObjLoga::SetObjekt(const TKDatObjekt* objekt)
{
    FObjekt->Assign(objekt);
}

void TFrameObjLoga::Nacti()
{
    const QString id = FObjekt->GetIdObjektu();
    {
        // The inner block ends the reader's life before the rights query goes to the same session.
        TKCteni cteni(&Session(), QStringLiteral("SELECT LOGO_OBLOG FROM TOBLOG WHERE ID_OBLOG = :<Id"),
                      {SQLArgId(QStringLiteral("Id"), id)});
        // No row gives an empty array, the same state that a removal leaves behind.
        FLogo = cteni.Data().Eof() ? QByteArray() : cteni.Data().Fields()[0]->AsBytes();
    }
    FSmiMenit = Session().PravoObjctUziv(id, TKSQLConnection::PristupZapis, QString());
    Zobraz();
}

void TFrameObjLoga::Zobraz()
{
    QPixmap obrazek;
    // Bytes that do not decode as a picture show the same text as no logo, yet FLogo stays filled,
    // so the remove button below remains usable for them. A QLabel holds either a pixmap or a
    // text, so setting one drops the other.
    if (!FLogo.isEmpty() && obrazek.loadFromData(FLogo))
        FObrazek->setPixmap(obrazek.scaled(FObrazek->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        FObrazek->setText(QStringLiteral("Objekt nemá logo"));
    FBtnZmenit->setEnabled(FSmiMenit);
    FBtnOdebrat->setEnabled(FSmiMenit && !FLogo.isEmpty());
    FPoznamka->setVisible(!FSmiMenit);
}

// The picture goes to the server as base64 text, bound like any value,
// and comes back as the column's bytes.
void TFrameObjLoga::UlozLogo(const QByteArray& jpeg)
{
    const TKSQLArg id = SQLArgId(QStringLiteral("Id"), FObjekt->GetIdObjektu());
    try {
        // Zero deleted rows count as a refusal only if FLogo held a picture; with nothing loaded,
        // zero is the expected result.
        if (jpeg.isEmpty()) {
            // The row rules leave a logo the user may not remove in place,
            // without an error.
            if (Session().ProvedSQL(QStringLiteral("DELETE FROM TOBLOG WHERE ID_OBLOG = :<Id"), {id}) == 0 && !FLogo.isEmpty())
                throw ExceptLumravia(QStringLiteral("Logo nelze odebrat: objekt nesmíte měnit."));
        } else {
            // One argument set serves both statements below, as each names exactly Id and Logo.
            const TKSQLArgs args{id, SQLArgText(QStringLiteral("Logo"), QString::fromLatin1(jpeg.toBase64()))};
            // The row count chooses between change and insert: a first logo updates 0 rows and is
            // then inserted, a replacement updates 1 row and the INSERT is skipped.
            if (Session().ProvedSQL(QStringLiteral("UPDATE TOBLOG SET LOGO_OBLOG = decode(:<Logo, 'base64'), "
                                                   "DT_MODIF_OBLOG = CURRENT_TIMESTAMP WHERE ID_OBLOG = :<Id"),
                                    args)
                == 0)
                Session().ProvedSQL(
                    QStringLiteral("INSERT INTO TOBLOG (ID_OBLOG, LOGO_OBLOG) VALUES (:<Id, decode(:<Logo, 'base64'))"), args);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("UlozLogo"));
    }
    // Runs after a handled failure too, which brings back the stored picture. It stands outside
    // the try, so an error in reading goes to the caller.
    Nacti();
}

void TFrameObjLoga::ZmenLogo()
{
    TFrmKDBImageDlg dialog(this);
    dialog.setWindowTitle(QStringLiteral("Logo objektu"));
    dialog.NactiData(FLogo);
    if (TKModalRunner::Current().Spust(dialog) != mrOk)
        return;
    QByteArray jpeg;
    // A dialog confirmed without a picture leaves jpeg empty, and UlozLogo takes that as a
    // removal.
    if (!dialog.Obrazek().isNull()) {
        // The buffer writes straight into jpeg; the block destroys it before the bytes are passed
        // on.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        dialog.Obrazek().save(&buffer, "JPEG");
    }
    UlozLogo(jpeg);
}
