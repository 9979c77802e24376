#pragma once

#include <QString>

// The files the game itself writes into its program folder's data/ and hall/, by name: a slot's
// profile, the settings, the hall of fame and a backup set written there. A start that finishes
// a broken-off write replaces, removes or puts back these alone, so that a data/ or hall/ that
// is a link to a folder of the player's keeps everything else in it as it is.
bool isGameFileName(const QString &name);
