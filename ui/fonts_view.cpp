#include "ui/fonts_view.h"

#include <QFont>
#include <QString>

namespace plomvik {

void InstallFontSubstitutes()
{
    // insertSubstitution ignores a pair it already holds, so calling twice is harmless.
    QFont::insertSubstitution(QString::fromUtf8(kPGothicFamily), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QString::fromUtf8(kGothicFamily), QStringLiteral("IPAGothic"));
}

}  // namespace plomvik
