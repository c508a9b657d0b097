/*
 * Edits one picture in memory and previews it in a scroll area. Two copies are kept: FObrazek is
 * the current picture and FNacteny the one last loaded. Loading replaces both, while shrinking and
 * deleting change only the current one, so Original can bring the loaded one back. Changes to
 * either copy go through Nastav, which ends by redrawing the preview through ObnovNahled.
 */
#include "app/shell/tools/FrmKDBImageDlg.h"

#include "app/shell/tools/KDBImageDlg.h"
#include "platform/Exception.h"
#include "visual/controls/TKDBImage.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TFrmKDBImageDlg::TFrmKDBImageDlg(QWidget* owner) : TKForm(owner)
{
    Vytvor();
    Loaded();
}

void TFrmKDBImageDlg::Vytvor()
{
    setObjectName(QStringLiteral("FrmKDBImageDlg"));
    setWindowTitle(QStringLiteral("Dialog pro editaci obrázku"));
    setMinimumSize(470, 330);
    FNahled = new QLabel;
    FNahled->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FPosuvnik = new QScrollArea;
    FPosuvnik->setWidget(FNahled);

    FSoubor = new QLineEdit;
    FSoubor->setObjectName(QStringLiteral("EdtSoubor"));
    // The signal comes on Enter and also when the field loses focus. A text that JeNacitelnySoubor
    // refuses stays in the field and the picture is left as it was.
    connect(FSoubor, &QLineEdit::editingFinished, this, [this] {
        if (TKDBImageSetDlg::JeNacitelnySoubor(FSoubor->text()))
            NactiSoubor(FSoubor->text());
    });
    auto* prochazet = new QToolButton;
    prochazet->setText(QStringLiteral("..."));
    connect(prochazet, &QToolButton::clicked, this, [this] { Prochazet(); });
    auto* radekSouboru = new QHBoxLayout;
    radekSouboru->addWidget(new QLabel(QStringLiteral("Soubor")));
    radekSouboru->addWidget(FSoubor, 1);
    radekSouboru->addWidget(prochazet);

    FBtnPrizpusobit = new QPushButton(QStringLiteral("Přizpůsobit prohlížeči"));
    auto* original = new QPushButton(QStringLiteral("Originál"));
    auto* smazat = new QPushButton(QStringLiteral("Smazat"));
    auto* ulozit = new QPushButton(QStringLiteral("Uložit na disk"));
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"));
    auto* pokracovat = new QPushButton(QStringLiteral("Pokračovat"));
    pokracovat->setDefault(true);
    SetCancelButton(zavrit);
    connect(FBtnPrizpusobit, &QPushButton::clicked, this, [this] { Prizpusob(); });
    connect(original, &QPushButton::clicked, this, [this] { Original(); });
    connect(smazat, &QPushButton::clicked, this, [this] { Smaz(); });
    connect(ulozit, &QPushButton::clicked, this, [this] { UlozNaDisk(); });
    connect(zavrit, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(pokracovat, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    FPrizpusobitOknu = new QCheckBox(QStringLiteral("Přizpůsobit obrázek oknu (jen náhled bez degradace)"));
    connect(FPrizpusobitOknu, &QCheckBox::toggled, this, [this] { ObnovNahled(); });

    auto* nastroje = new QHBoxLayout;
    for (QPushButton* b : {FBtnPrizpusobit, original, smazat, ulozit})
        nastroje->addWidget(b);
    nastroje->addStretch(1);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FPrizpusobitOknu, 1);
    tlacitka->addWidget(zavrit);
    tlacitka->addWidget(pokracovat);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(radekSouboru);
    layout->addWidget(FPosuvnik, 1);
    layout->addLayout(nastroje);
    layout->addLayout(tlacitka);
    resize(560, 420);
}

// With jakoNacteny true the picture also becomes what Original returns to and what the tooltip
// reports as the original size. Edits must pass false, or the loaded picture would be lost.
void TFrmKDBImageDlg::Nastav(const QImage& obrazek, bool jakoNacteny)
{
    FObrazek = obrazek;
    if (jakoNacteny) {
        FNacteny = obrazek;
        FNactenaVelikost = obrazek.size();
    }
    FBtnPrizpusobit->setEnabled(!FObrazek.isNull());
    ObnovNahled();
}

void TFrmKDBImageDlg::NactiData(const QByteArray& data)
{
    QImage obrazek;
    // A null format skips decoding and obrazek stays null. It is still set as loaded, so the
    // previous original is dropped too and Original then shows an empty dialog.
    if (const char* format = FormatObrazku(data))
        obrazek.loadFromData(data, format);
    Nastav(obrazek, true);
}

void TFrmKDBImageDlg::NactiSoubor(const QString& soubor)
{
    // The path is shown even when the load below fails. Setting the text from code does not emit
    // editingFinished, so this does not start a second load.
    FSoubor->setText(soubor);
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    // The format comes from the lowercased suffix, so "FOTO.JPG" is read as JPEG. A suffix that
    // matches neither leaves null, and the current picture stays.
    const char* format = pripona.contains(QLatin1String("bmp")) ? "BMP"
                         : pripona.contains(QLatin1String("jpg")) ? "JPEG"
                                                                   : nullptr;
    QImage obrazek;
    if (format && obrazek.load(soubor, format))
        Nastav(obrazek, true);
}

void TFrmKDBImageDlg::Prizpusob()
{
    if (FObrazek.isNull())
        return;
    const QSize velikost = VelikostProProhlizec(FObrazek.size(), FCil);
    // This format has no transparency. The white fill gives see-through parts of the source a
    // defined background; without it the new image would hold uninitialised pixels.
    QImage zmenseny(velikost, QImage::Format_RGB32);
    zmenseny.fill(Qt::white);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is handed to Nastav.
    QPainter(&zmenseny).drawImage(QRect(QPoint(), velikost), FObrazek);
    Nastav(zmenseny, false);
    FPosuvnik->ensureVisible(0, 0);
}

void TFrmKDBImageDlg::Original()
{
    Nastav(FNacteny, false);
    FPosuvnik->ensureVisible(0, 0);
}

void TFrmKDBImageDlg::Smaz()
{
    // Clears only the current picture; the loaded one remains and Original restores it.
    Nastav(QImage(), false);
}

void TFrmKDBImageDlg::ObnovNahled()
{
    FNahled->setPixmap(FObrazek.isNull() ? QPixmap() : QPixmap::fromImage(FObrazek));
    // The tooltip gives the size as loaded, not the current one: a picture loaded at 800 by 600
    // still shows 800 and 600 after shrinking.
    FNahled->setToolTip(QStringLiteral("Původní velikost:\n\nŠířka: %1\nVýška: %2")
                            .arg(FNactenaVelikost.width())
                            .arg(FNactenaVelikost.height()));
    // When fitted, the scroll area sizes the label and the label stretches its pixmap, so scroll
    // bars have no use. FObrazek is not touched, and saving still writes its real size.
    const bool vOkne = FPrizpusobitOknu->isChecked();
    FNahled->setScaledContents(vOkne);
    FPosuvnik->setWidgetResizable(vOkne);
    const Qt::ScrollBarPolicy posuvniky = vOkne ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    FPosuvnik->setHorizontalScrollBarPolicy(posuvniky);
    FPosuvnik->setVerticalScrollBarPolicy(posuvniky);
    // With widgetResizable off the scroll area leaves the label's size alone, so it must be set by
    // hand to the picture's size or the scroll range would be wrong.
    if (!vOkne)
        FNahled->resize(FObrazek.isNull() ? QSize(0, 0) : FObrazek.size());
}

void TFrmKDBImageDlg::resizeEvent(QResizeEvent* event)
{
    TKForm::resizeEvent(event);
    ObnovNahled();
}

void TFrmKDBImageDlg::Prochazet()
{
    QFileDialog dialog(this, QStringLiteral("Otevřít obrázek"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Obrázky JPG (*.jpg *.JPG)"), QStringLiteral("Obrázky BMP (*.bmp *.BMP)")});
    // Only a confirmed choice loads a file; cancelling leaves both the path field and the picture
    // alone.
    if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
        NactiSoubor(dialog.selectedFiles().constFirst());
}

void TFrmKDBImageDlg::UlozNaDisk()
{
    QFileDialog dialog(this, QStringLiteral("Uložit obrázek"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Obrázky JPG (*.jpg *.JPG)"));
    if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
        UlozDoSouboru(dialog.selectedFiles().constFirst());
}

void TFrmKDBImageDlg::UlozDoSouboru(const QString& soubor) const
{
    // "foto" becomes "foto.jpg", while a name that has a suffix is kept as typed. The format is
    // given explicitly below, so the contents are JPEG in either case.
    const QString cesta = QFileInfo(soubor).suffix().isEmpty() ? soubor + QStringLiteral(".jpg") : soubor;
    // Saving a null picture fails as well, so calling this on an empty dialog throws the same
    // exception as a write error.
    if (!FObrazek.save(cesta, "JPEG"))
        throw Exception(QStringLiteral("Obrázek se nepodařilo uložit do souboru %1.").arg(cesta));
}
