#pragma once

#include <QSettings>

#include "settings.h"

namespace velmar::qt {

// The settings in a QSettings file: ~/.config/velmar/velmar.conf for the game.
ui::Settings ReadStoredSettings(const QSettings& stored);
void StoreSettings(QSettings& stored, const ui::Settings& settings);

}  // namespace velmar::qt
