#include "platform/settingsdir.h"

#include <QDir>
#include <QStandardPaths>

QString SettingsDir()
{
    // The folder keeps the name the settings have always lain under, whatever the program's
    // name as the platform knows it.
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vimsta/");
    QDir().mkpath(dir);
    return dir;
}
