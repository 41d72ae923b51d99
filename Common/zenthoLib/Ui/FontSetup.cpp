/*
 * Maps the Windows face names the dialogs ask for onto one substitute sans-serif family, and
 * builds fonts from Windows-style pixel heights and weights.
 */
#include "FontSetup.h"

#include <QFontInfo>
#include <QRawFont>

namespace {

constexpr const char* kRealFamily = "DejaVu Sans";
// "Areal" is kept as the original wrote it: the face its dialogs and displays ask for.
constexpr const char* kWindowsFaces[] = {"Areal", "Arial", "MS Sans Serif", "System"};

} // namespace

void installFontSubstitutes()
{
    for (const char* face : kWindowsFaces)
        QFont::insertSubstitution(QString::fromLatin1(face), QString::fromLatin1(kRealFamily));
}

bool resolvesToRealFont(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    // True only when the resolved family is the substitute and its raw font is valid with a glyph
    // for 'A'.
    return QFontInfo(font).family().contains(QLatin1String("DejaVu")) && raw.isValid() && raw.supportsCharacter(QLatin1Char('A'));
}

QFont windowsFont(const char* face, int pixelHeight, int windowsWeight, bool italic, bool underline)
{
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixelHeight);
    // Cast straight across, as QFont::Weight uses the same 100 to 900 scale: 400 is normal and 300
    // light.
    font.setWeight(static_cast<QFont::Weight>(windowsWeight));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
