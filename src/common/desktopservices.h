/*
 * Serves the game's requests from the real desktop: Qt dialogs for boxes and prompts, a 64-bit
 * Mersenne Twister for draws, and path, clock, web and folder questions passed to helpers.
 */
#pragma once

#include "services.h"

#include <random>

// The real world: Qt dialogs, a clock-seeded generator, the folders of paths.h, libcurl.
class DesktopServices : public Services
{
public:
    DesktopServices();

    // Escape answers No on a Yes/No box and Cancel on a Yes/No/Cancel box.
    MsgResult messageBox(const QString &text, const QString &title, MsgIcon icon,
                         MsgButtons buttons) override;
    QString prompt(const QString &text, const QString &title, const QString &proposed) override;
    void randomize() override;
    double rnd() override;
    void programEnd() override;
    QString programFolder() const override;
    QString driveC() const override;
    QTime timeOfDay() const override;
    QString fetchText(const QString &url) override;
    std::optional<bool> folderAnswer(const QString &folder) override;

private:
    // Seeded once from random_device and the clock; randomize() only discards draws, so the
    // sequence never restarts.
    std::mt19937_64 m_generator;
};
